// Framebuffer objects, resolving and reading back.
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/window.h"

namespace Taluma::Engine::Render {
namespace {

// Draws into an off-screen framebuffer and hands the result back as a texture or as pixels.
// Without multisampling the drawing lands straight in the colour texture; with it, the drawing
// lands in renderbuffers, and Resolve copies the colour across. Bind marks that copy as stale, and
// Color and both readers resolve before they use the texture. The constructor, Resolve and the
// readers rebind the framebuffer that was bound for drawing, while Bind leaves its own in place.
GLenum ColorStorage(TextureFormat f) {
    switch (f) {
    case TextureFormat::Rgba16F:
        return GL_RGBA16F;
    case TextureFormat::R8:
        return GL_R8;
    default:
        return GL_RGBA8;
    }
}

// Looks at whichever framebuffer is bound, so it must be called while the one in question still
// is.
void Check(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("Render target incomplete (") + what +
                                 "): " + std::to_string(status));
    }
}

} // namespace

// Sizes below 1 are raised to 1, since an attachment without area makes a framebuffer incomplete.
RenderTarget::RenderTarget(int width, int height, RenderTargetOptions options)
    : _width(std::max(1, width)), _height(std::max(1, height)), _options(options),
      _context(Window::ContextSerial()) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    _color =
        std::make_shared<Texture>(_width, _height, options.Color, TextureOptions{.Linear = options.Linear});
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Id(), 0);
    if (options.Samples > 0) {
        GLint most = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // Asking for more samples than the context allows is a GL error; a request for 8 where the
        // limit is 4 gets 4.
        const int samples = std::min(options.Samples, static_cast<int>(most));
        glGenFramebuffers(1, &_msFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer);
        glGenRenderbuffers(1, &_msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
        // GL ES resolves a multisampled buffer only into one of the same format, so this storage
        // has to match the colour texture's.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, ColorStorage(options.Color), _width,
                                         _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
        if (options.Depth) {
            glGenRenderbuffers(1, &_depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
            // Depth needs the same sample count as the colour buffer, or the framebuffer is
            // incomplete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, _width, _height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      _depthBuffer);
        }
        Check("multisampled");
    } else if (options.Depth) {
        _depthTexture = std::make_shared<Texture>(_width, _height, TextureFormat::Depth, TextureOptions{});
        // Attached as depth alone, so this kind of target has no stencil, unlike the multisampled
        // one.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depthTexture->Id(), 0);
    }
    // The multisampled framebuffer may still be bound here; the second check is for the one that
    // holds the texture.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Check("colour");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

RenderTarget::~RenderTarget() {
    // In another context the same numbers may name other objects, so nothing is deleted there.
    if (_context != Window::ContextSerial()) {
        return;
    }
    if (_depthBuffer != 0) {
        glDeleteRenderbuffers(1, &_depthBuffer);
    }
    if (_msColor != 0) {
        glDeleteRenderbuffers(1, &_msColor);
    }
    if (_msFramebuffer != 0) {
        glDeleteFramebuffers(1, &_msFramebuffer);
    }
    // The textures are not deleted here: they are shared, and one handed out by Color can outlive
    // the target.
    glDeleteFramebuffers(1, &_framebuffer);
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer != 0 ? _msFramebuffer : _framebuffer);
    glViewport(0, 0, _width, _height);
    // Only Bind sets this. Drawing that goes on after a Resolve without a new Bind is not copied,
    // and the texture keeps the earlier picture.
    _dirty = true;
}

void RenderTarget::Resolve() {
    // Without multisampling the texture already is the drawing, and an unchanged one need not be
    // copied twice.
    if (_msFramebuffer == 0 || !_dirty) {
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // A blit is cut to the scissor rectangle too. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    // Resolving samples needs equal rectangles on both sides. Only colour is copied; depth stays
    // in the multisampled buffer.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    _dirty = false;
}

const std::shared_ptr<Texture>& RenderTarget::Color() {
    Resolve();
    return _color;
}

std::vector<glm::vec4> RenderTarget::ReadFloatPixels() {
    Resolve();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    std::vector<glm::vec4> raw(count);
    if (_options.Color == TextureFormat::Rgba16F) {
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_FLOAT, raw.data());
    } else {
        std::vector<std::uint8_t> bytes(count * 4);
        // GL ES allows this read for R8 as well, giving 0 for green and blue and 255 for alpha, so
        // four bytes a pixel fit either format.
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        for (std::size_t i = 0; i < count; ++i) {
            // Puts bytes on the 0..1 scale: 51 becomes 0.2.
            raw[i] = glm::vec4(bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]) / 255.0f;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    std::vector<glm::vec4> out(count);
    const auto w = static_cast<std::size_t>(_width);
    for (int y = 0; y < _height; ++y) {
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(w * static_cast<std::size_t>(_height - 1 - y)),
                    w, out.begin() + static_cast<std::ptrdiff_t>(w * static_cast<std::size_t>(y)));
    }
    return out;
}

Image RenderTarget::ReadPixels() {
    Image image(_width, _height);
    if (_options.Color == TextureFormat::Rgba16F) {
        // These values are already resolved and top row first, so only the conversion to bytes is
        // left.
        const auto values = ReadFloatPixels();
        auto bytes = image.Bytes();
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (int c = 0; c < 4; ++c) {
                const float v = std::clamp(values[i][c], 0.0f, 1.0f);
                // Rounds to the nearest byte: 0.5 × 255 = 127.5 becomes 128, where a plain cast
                // would give 127.
                bytes[i * 4 + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(std::lround(v * 255.0f));
            }
        }
        return image;
    }
    Resolve();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    auto bytes = image.Bytes();
    for (int y = 0; y < _height; ++y) {
        // Turns GL's bottom-up rows over: with 3 rows, y = 0 takes row 2.
        std::copy_n(raw.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(_height - 1 - y)),
                    row, bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return image;
}

} // namespace Taluma::Engine::Render
