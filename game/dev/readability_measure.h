// How well a figure reads in a picture: its size, and how far its lightness stands from the ground
// at its feet and from what lies behind its outline. Plain functions over pictures and masks.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace Taluma::Game::Dev::Readability {

// CIE lightness L* (0 black .. 100 white) of an sRGB-encoded pixel.
float Lightness(Engine::Render::Rgba8 pixel);

// Which pixels of a picture a figure covers.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height) : _width(width), _height(height), _on(size_t(width) * size_t(height), 0) {}
    // The pixels a picture drawn over a transparent background covers.
    static Mask Covered(const Engine::Render::Image& picture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // False outside the picture.
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height && _on[size_t(y) * size_t(_width) + size_t(x)];
    }
    void Set(int x, int y, bool on = true);
    // Also covers what the other covers (same size).
    void Add(const Mask& other);
    int Count() const;
    // Rows from the highest covered to the lowest, both counted; 0 when nothing is covered.
    int Rows() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _on;
};

struct Reading {
    // The figure's pixels and its height in rows, as if nothing stood in front of it.
    int Pixels = 0;
    int Height = 0;
    // The figure's seen pixels' mean lightness less that of the ground around its feet: below 0
    // for a figure darker than its ground.
    float Ground = 0;
    // Mean lightness difference across its outline: the three pixels just inside against those
    // two to four pixels out, where these show neither this figure nor another.
    float Edge = 0;
};

// Reads one figure in the picture. Own: its pixels drawn alone; nearer: those of figures in front
// of it (they hide it); others: those of every other figure (nearer or not), which count neither
// as ground nor as what lies behind. Ring: pixel positions on the ground around its feet.
Reading Read(const Engine::Render::Image& picture, const Mask& own, const Mask& nearer, const Mask& others,
             std::span<const glm::ivec2> ring);

} // namespace Taluma::Game::Dev::Readability
