// GL textures.
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace Taluma::Engine::Render {
namespace {

// Creates, fills, configures and binds 2D GL textures. One format table serves both the first
// upload and later partial updates, so the pixel layout callers supply stays the same for a
// texture's whole life. Construction, updates and option changes bind the texture to whichever
// unit is active and leave it there, replacing what that unit held. The context serial taken at
// construction decides whether the destructor may delete the GL name.
struct FormatInfo {
    GLint Internal;
    GLenum Format;
    GLenum Type;
    int Bytes;
};

FormatInfo Info(TextureFormat f) {
    switch (f) {
    case TextureFormat::Rgba8:
        return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    case TextureFormat::Rgba16F:
        return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8};
    case TextureFormat::R8:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case TextureFormat::Depth:
        return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format, TextureOptions options, const void* pixels)
    : _context(Window::ContextSerial()), _width(std::max(1, width)), _height(std::max(1, height)),
      _format(format), _options(options) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // GL otherwise expects rows padded to 4 bytes: an R8 row 5 pixels wide would be read as 8
    // bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const FormatInfo info = Info(format);
    glTexImage2D(GL_TEXTURE_2D, 0, info.Internal, _width, _height, 0, info.Format, info.Type, pixels);
    // Comes after the upload because the mipmaps are generated from level 0.
    SetOptions(options);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, TextureOptions options) {
    return std::make_shared<Texture>(image.Width(), image.Height(), TextureFormat::Rgba8, options,
                                     image.Bytes().data());
}

Texture::~Texture() {
    // After a context change the same number may name another texture, so a name from an older
    // context is left alone.
    if (_id != 0 && _context == Window::ContextSerial()) {
        glDeleteTextures(1, &_id);
    }
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        return;
    }
    const FormatInfo info = Info(_format);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, info.Format, info.Type, pixels);
    // The smaller levels still hold the old picture until they are rebuilt from level 0.
    if (_options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::SetOptions(TextureOptions options) {
    _options = options;
    glBindTexture(GL_TEXTURE_2D, _id);
    const bool depth = _format == TextureFormat::Depth;
    // GL ES 3 does not filter plain depth textures linearly; with GL_LINEAR and no comparison they
    // would be incomplete.
    const GLint mag = options.Linear && !depth ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (options.Mipmaps && !depth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        min = options.Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    // With comparison on, linear filtering is allowed and blends the pass or fail results of
    // neighbouring texels. A sample passes when its reference depth is at most the stored one.
    if (depth && options.DepthCompare) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        min = GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _id);
}

} // namespace Taluma::Engine::Render
