// Pictures in memory: 8-bit RGBA, top row first. PNG in and out, and pixel probes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Taluma::Engine::Render {

struct Rgba8 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 color);
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::span<std::uint8_t> Bytes() { return _bytes; }

    // Throws std::runtime_error naming the file when it cannot be read or written.
    static Image LoadPng(const std::filesystem::path& path);
    static Image DecodePng(std::span<const std::uint8_t> data);
    void SavePng(const std::filesystem::path& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace Taluma::Engine::Render
