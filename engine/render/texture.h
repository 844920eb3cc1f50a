// A 2D GL texture owned by this object. Rows are uploaded top row first, so texture
// coordinate v = 0 is the top of an uploaded picture. What is rendered into a target follows
// GL instead (v = 0 at the bottom), so whoever samples a target flips v.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace Taluma::Engine::Render {

enum class TextureFormat : std::uint8_t {
    Rgba8,   // 8-bit colour with straight alpha
    Rgba16F, // half floats: linear HDR colour
    R8,      // one channel: distance fields, masks
    Depth,   // 24-bit depth, for shadow maps
};

struct TextureOptions {
    bool Linear = true;  // filtering; false gives nearest
    bool Repeat = false; // wrapping; false clamps to the edge
    bool Mipmaps = false;
    bool DepthCompare = false; // a depth texture sampled with a shadow sampler
};

class Texture {
public:
    // pixels may be null (contents undefined); otherwise rows of the format's size, top first.
    Texture(int width, int height, TextureFormat format, TextureOptions options = {},
            const void* pixels = nullptr);
    static std::shared_ptr<Texture> FromImage(const Image& image, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a region (x, y from the top left) with rows of the format's size.
    void Update(int x, int y, int width, int height, const void* pixels);
    void Update(const Image& image) { Update(0, 0, image.Width(), image.Height(), image.Bytes().data()); }
    void SetOptions(TextureOptions options);
    void Bind(int unit) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    std::uint32_t Id() const { return _id; }

private:
    std::uint32_t _id = 0;
    std::uint64_t _context = 0; // the GL context it was made in: only there is its name deleted
    int _width = 0;
    int _height = 0;
    TextureFormat _format;
    TextureOptions _options;
};

} // namespace Taluma::Engine::Render
