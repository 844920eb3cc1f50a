// The ground pictures: stones laid on a grid whose cells wrap, so every picture tiles.
#include "art/arena/ground_maps.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Art::Arena::GroundMaps {

using Engine::Render::Image;
using Engine::Render::Rgba8;

namespace {

constexpr int Size = 256;

uint32_t Hash(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

float Unit(uint32_t h) {
    return float(h & 0xffff) / 65535.0f;
}

struct Rgb {
    float R, G, B;
};

Rgb FromHex(unsigned v) {
    return {float((v >> 16) & 0xff), float((v >> 8) & 0xff), float(v & 0xff)};
}

Rgba8 Pack(Rgb c) {
    auto q = [](float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f)); };
    return {q(c.R), q(c.G), q(c.B), 255};
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Rgb Scale(Rgb a, float k) {
    return {a.R * k, a.G * k, a.B * k};
}

// Fine grain that wraps with the picture.
float Grain(int x, int y, uint32_t seed) {
    return Unit(Hash(uint32_t(x & (Size - 1)), uint32_t(y & (Size - 1)), seed)) - 0.5f;
}

// Paints units laid in rows; offset shifts every other row by that share of a unit. roundness
// rounds the corners (0 square, 1 round setts).
std::shared_ptr<const Image> Laid(Palette p, int rows, int columns, float offset, float roundness,
                                  float joint, unsigned seed, bool cracks) {
    auto img = std::make_shared<Image>(Size, Size);
    Rgb stone = FromHex(p.Stone);
    Rgb gap = FromHex(p.Joint);
    float ch = float(Size) / float(rows);
    float cw = float(Size) / float(columns);
    for (int y = 0; y < Size; ++y) {
        int row = int(float(y) / ch);
        float fy = float(y) / ch - float(row);
        for (int x = 0; x < Size; ++x) {
            float sx = float(x) / cw + (row % 2 ? offset : 0);
            int col = int(std::floor(sx));
            float fx = sx - float(col);
            col = ((col % columns) + columns) % columns;
            uint32_t h = Hash(uint32_t(col), uint32_t(row), seed);
            // Distance to the unit's edge in cell units, with rounded corners.
            float ex = std::min(fx, 1 - fx) * cw;
            float ey = std::min(fy, 1 - fy) * ch;
            float r = roundness * std::min(cw, ch) * 0.35f;
            float e;
            if (ex < r && ey < r) {
                e = r - std::hypot(r - ex, r - ey);
            } else {
                e = std::min(ex, ey);
            }
            float tone = 1 + (Unit(h) - 0.5f) * 2 * p.Spread;
            Rgb c = Scale(Mix(stone, FromHex(0x4a4038), Unit(h >> 8) * 0.25f), tone);
            // Worn tops: lighter towards the middle, darker at the rim.
            float dome = std::clamp(e / (0.5f * std::min(cw, ch)), 0.0f, 1.0f);
            c = Scale(c, 0.72f + 0.38f * std::sqrt(dome));
            c = Scale(c, 1 + Grain(x, y, seed) * 0.18f);
            if (cracks && (h & 7u) == 0) {
                float line = std::abs((fx - 0.5f) * 0.8f - (fy - 0.5f));
                if (line < 0.012f) {
                    c = Scale(c, 0.55f);
                }
            }
            if (e < joint) {
                float t = std::clamp(e / joint, 0.0f, 1.0f);
                c = Mix(Scale(gap, 1 + Grain(x, y, seed + 1) * 0.3f), c, t * t);
            }
            img->Set(x, y, Pack(c));
        }
    }
    return img;
}

} // namespace

std::shared_ptr<const Image> Cobbles(Palette p, int rows, int columns, unsigned seed) {
    return Laid(p, rows, columns, 0.5f, 1.0f, 3.2f, seed, false);
}

std::shared_ptr<const Image> Flags(Palette p, int rows, int columns, unsigned seed) {
    return Laid(p, rows, columns, 0.37f, 0.15f, 1.6f, seed, true);
}

std::shared_ptr<const Image> Gravel(Palette p, int pebbles, unsigned seed) {
    // Pebbles sit at one jittered point per cell; each pixel takes the nearest, so the stones are
    // irregular and the cells wrap with the picture. Faint rake lines run across the grain.
    auto img = std::make_shared<Image>(Size, Size);
    Rgb stone = FromHex(p.Stone);
    Rgb gap = FromHex(p.Joint);
    const float cell = float(Size) / float(pebbles);
    auto point = [&](int cx, int cy) {
        int wx = ((cx % pebbles) + pebbles) % pebbles, wy = ((cy % pebbles) + pebbles) % pebbles;
        uint32_t h = Hash(uint32_t(wx), uint32_t(wy), seed);
        return std::pair<float, float>{(float(cx) + 0.15f + 0.7f * Unit(h)) * cell,
                                       (float(cy) + 0.15f + 0.7f * Unit(h >> 16)) * cell};
    };
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            int cx = int(float(x) / cell), cy = int(float(y) / cell);
            float best = 1e9f, second = 1e9f;
            uint32_t id = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    auto [px, py] = point(cx + dx, cy + dy);
                    float d = std::hypot(px - (float(x) + 0.5f), py - (float(y) + 0.5f));
                    if (d < best) {
                        second = best;
                        best = d;
                        int wx = ((cx + dx) % pebbles + pebbles) % pebbles;
                        int wy = ((cy + dy) % pebbles + pebbles) % pebbles;
                        id = Hash(uint32_t(wy), uint32_t(wx), seed + 7);
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            // Between two pebbles the gap shows; each stone is a little lighter at its crown.
            float edge = std::clamp((second - best) / 1.6f, 0.0f, 1.0f);
            float crown = 1.1f - 0.35f * std::clamp(best / cell, 0.0f, 1.0f);
            float tone = 1 + (Unit(id) - 0.5f) * 2 * p.Spread;
            Rgb c = Mix(gap, Scale(stone, tone * crown), edge);
            float rake = 0.92f + 0.08f * std::sin(float(y) / float(Size) * 6.2831853f * 16 +
                                                  0.6f * std::sin(float(x) / float(Size) * 6.2831853f * 2));
            c = Scale(c, rake * (1 + Grain(x, y, seed) * 0.12f));
            img->Set(x, y, Pack(c));
        }
    }
    return img;
}

std::shared_ptr<const Image> Bricks(Palette p, int courses, int perCourse, unsigned seed) {
    return Laid(p, courses, perCourse, 0.5f, 0.1f, 1.8f, seed, false);
}

std::shared_ptr<const Image> Ripples(unsigned deep, unsigned crest, unsigned seed) {
    auto img = std::make_shared<Image>(Size, Size);
    Rgb a = FromHex(deep);
    Rgb b = FromHex(crest);
    const float k = 6.2831853f / float(Size);
    float p1 = Unit(Hash(1, 2, seed)) * 6.28f;
    float p2 = Unit(Hash(3, 4, seed)) * 6.28f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float w = std::sin(float(x) * k * 3 + std::sin(float(y) * k * 2 + p1) * 1.5f) *
                          std::sin(float(y) * k * 5 + p2) +
                      0.5f * std::sin(float(x + y) * k * 7 + p2);
            float t = std::clamp(0.5f + 0.35f * w + Grain(x, y, seed) * 0.1f, 0.0f, 1.0f);
            img->Set(x, y, Pack(Mix(a, b, t * t)));
        }
    }
    return img;
}

std::shared_ptr<const Image> PoolDisc() {
    constexpr int S = 128;
    auto img = std::make_shared<Image>(S, S);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            float dx = (float(x) + 0.5f) / S * 2 - 1;
            float dy = (float(y) + 0.5f) / S * 2 - 1;
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            float v = (1 - d) * (1 - d);
            auto q = uint8_t(std::clamp(v * 255.0f, 0.0f, 255.0f));
            img->Set(x, y, {q, q, q, 255});
        }
    }
    return img;
}

} // namespace Taluma::Art::Arena::GroundMaps
