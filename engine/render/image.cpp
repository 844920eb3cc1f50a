// PNG reading and writing for Image, through stb.
#include "engine/render/image.h"

#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Taluma::Engine::Render {

// Holds a picture as one run of bytes, four to a pixel, and moves it to and from PNG through stb.
// The constructor sets the size and the buffer length together, and the index sums, the loaders
// and SavePng rely on width × height × 4 matching that length. Negative sizes become 0 and give an
// empty picture. Both loaders build an Image of the decoded size and then copy the pixels in.
Image::Image(int width, int height, Rgba8 fill)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _bytes(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
    for (std::size_t i = 0; i < _bytes.size(); i += 4) {
        _bytes[i] = fill.R;
        _bytes[i + 1] = fill.G;
        _bytes[i + 2] = fill.B;
        _bytes[i + 3] = fill.A;
    }
}

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("Pixel outside the image");
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 × 10 + 3) × 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {_bytes[i], _bytes[i + 1], _bytes[i + 2], _bytes[i + 3]};
}

void Image::Set(int x, int y, Rgba8 c) {
    // Pixels outside are dropped without an error, unlike in At, so a shape may run over the edge.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    _bytes[i] = c.R;
    _bytes[i + 1] = c.G;
    _bytes[i + 2] = c.B;
    _bytes[i + 3] = c.A;
}

Image Image::DecodePng(std::span<const std::uint8_t> data) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every picture to RGBA; channels receives the file's own count
    // and is not used.
    stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        throw std::runtime_error(std::string("Not a readable PNG: ") + stbi_failure_reason());
    }
    Image image(w, h);
    std::copy(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
              image._bytes.begin());
    // The buffer belongs to stb and must go back through its own call once copied.
    stbi_image_free(pixels);
    return image;
}

Image Image::LoadPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        throw std::runtime_error("Cannot read the picture " + path.string());
    }
    Image image(w, h);
    std::copy(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
              image._bytes.begin());
    stbi_image_free(pixels);
    return image;
}

void Image::SavePng(const std::filesystem::path& path) const {
    // An empty picture is refused before stb sees it. The last argument is the bytes from one row
    // to the next, 40 for a width of 10; stb returns 0 on failure.
    if (Empty() || stbi_write_png(path.c_str(), _width, _height, 4, _bytes.data(), _width * 4) == 0) {
        throw std::runtime_error("Cannot write the picture " + path.string());
    }
}

} // namespace Taluma::Engine::Render
