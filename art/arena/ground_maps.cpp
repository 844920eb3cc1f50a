// The ground pictures: stones laid on a grid whose cells wrap, so every picture tiles.
#include "art/arena/ground_maps.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

std::shared_ptr<const Image> Deck(Palette p, unsigned coping, unsigned seed) {
    constexpr int S = 512;
    constexpr float Tau = 6.2831853f;
    // The coping's depth, the planks under it, the stringers' pitch and the coping blocks' length.
    constexpr int Band = 60;
    constexpr int Planks = 16;
    constexpr float PlankH = float(S - Band) / float(Planks);
    constexpr float Stringer = S / 4.0f;
    constexpr float BlockW = S / 5.0f;
    auto img = std::make_shared<Image>(S, S);
    const Rgb wood = FromHex(p.Stone);
    const Rgb tar = FromHex(p.Joint);
    const Rgb stone = FromHex(coping);
    const Rgb oakum = FromHex(0x6a5638);
    const Rgb silver = FromHex(0x5c5a54);
    const Rgb iron = FromHex(0x1c1a18);
    const Rgb rust = FromHex(0x5e3520);
    const Rgb hemp = FromHex(0x5a4830);
    auto grain = [](int x, int y, uint32_t s) {
        return Unit(Hash(uint32_t(x & (S - 1)), uint32_t(y & (S - 1)), s)) - 0.5f;
    };
    // Smooth noise over cells that wrap with the picture.
    auto smooth = [](float x, float y, int cells, uint32_t s) {
        const float cx = x / float(S) * float(cells);
        const float cy = y / float(S) * float(cells);
        const int ix = int(std::floor(cx));
        const int iy = int(std::floor(cy));
        float fx = cx - float(ix);
        float fy = cy - float(iy);
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto at = [&](int a, int b) {
            return Unit(
                Hash(uint32_t(((a % cells) + cells) % cells), uint32_t(((b % cells) + cells) % cells), s));
        };
        const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
        const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    };
    // The mooring ring lies flat half over the coping's foot, its rope run out over the boards in
    // a slack curve to a frayed end; all of it stays inside the picture so the tiles meet clean.
    const float ringX = 120 + 120 * Unit(Hash(11, 13, seed));
    const float ringY = float(Band) - 4;
    constexpr float RingR = 17;
    std::vector<std::pair<float, float>> rope;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24;
        rope.emplace_back(ringX + RingR * 0.7f + 190 * t,
                          ringY + 8 + 58 * t * t + 10 * std::sin(t * Tau * 0.8f));
    }
    constexpr float RopeR = 4.5f;
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const float fxp = float(x) + 0.5f;
            const float fyp = float(y) + 0.5f;
            Rgb c;
            if (y < Band) {
                // Granite blocks, each its own tone, domed a little by wear, tooled with speckle.
                const float bx = fxp / BlockW;
                const int col = int(bx) % 5;
                const float fx = bx - std::floor(bx);
                const uint32_t h = Hash(uint32_t(col), 91, seed);
                const float ex = std::min(fx, 1 - fx) * BlockW;
                const float ey = std::min(fyp, float(Band) - fyp);
                const float e = std::min(ex, ey);
                const float tone = 1 + (Unit(h) - 0.5f) * 0.24f;
                c = Scale(stone, tone * (0.8f + 0.3f * std::sqrt(std::clamp(e / 18.0f, 0.0f, 1.0f))));
                c = Scale(c, 1 + grain(x, y, seed + 5) * 0.3f);
                if (ex < 2.2f) {
                    c = Mix(Scale(tar, 1.4f), c, ex / 2.2f * (ex / 2.2f));
                }
                if (ey < 2.5f) {
                    c = Scale(c, 0.35f + 0.65f * ey / 2.5f);
                }
                // Rust bleeds out of the ring's staple into the stone.
                const float dr = std::hypot(fxp - ringX, fyp - (ringY - RingR));
                if (dr < 14) {
                    c = Mix(c, rust, 0.45f * (1 - dr / 14));
                }
            } else {
                const float py = fyp - float(Band);
                const int row = std::min(int(py / PlankH), Planks - 1);
                const float fy = py / PlankH - float(row);
                const uint32_t h = Hash(uint32_t(row), 7, seed);
                // Two butt joints a row, staggered from row to row; the boards between them differ.
                const float j1 = float(h % uint32_t(S));
                const float j2 = std::fmod(j1 + 170 + float((h >> 9) % 170u), float(S));
                const bool second = j1 < j2 ? (fxp >= j1 && fxp < j2) : (fxp >= j1 || fxp < j2);
                const uint32_t b = Hash(uint32_t(row), second ? 1u : 2u, seed + 3);
                const float tone = 1 + (Unit(b) - 0.5f) * 2 * p.Spread;
                c = Scale(Mix(wood, silver, Unit(b >> 8) * 0.4f), tone);
                // Streaks of grain along the board, wavering, and the board cupped at its edges.
                const float wave =
                    std::sin(fy * Tau * 2.2f + 2.2f * std::sin(fxp / float(S) * Tau * 3 + float(b % 7u)));
                const float streak = Unit(Hash(uint32_t(y), b & 0xffu, seed + 4)) - 0.5f;
                c = Scale(c, 1 + 0.07f * wave + 0.16f * streak + grain(x, y, seed + 6) * 0.08f);
                const float ey = std::min(fy, 1 - fy) * PlankH;
                c = Scale(c, 0.74f + 0.34f * std::sqrt(std::clamp(ey / (0.5f * PlankH), 0.0f, 1.0f)));
                // A knot in some boards.
                if ((b & 3u) == 0) {
                    const float kx = float((b >> 12) % uint32_t(S));
                    const float kd = std::hypot((fxp - kx) / 9, (fy - 0.5f) * PlankH / 4.5f);
                    if (kd < 1) {
                        c = Scale(c, 0.55f + 0.35f * kd);
                    }
                }
                // Tar spilt and trodden into the boards.
                const float spill =
                    smooth(fxp, fyp, 8, seed + 8) * 0.7f + smooth(fxp, fyp, 32, seed + 9) * 0.3f;
                if (spill > 0.7f) {
                    c = Mix(c, tar, std::min(1.0f, (spill - 0.7f) * 6) * 0.7f);
                }
                // Spikes into the stringers, two a board, ringed with rust.
                const float sx = std::fmod(fxp, Stringer) - Stringer / 2;
                for (float ny : {0.3f, 0.7f}) {
                    const float d = std::hypot(sx, (fy - ny) * PlankH);
                    if (d < 2.2f) {
                        c = Scale(iron, 1.6f - 0.3f * d);
                    } else if (d < 4.5f) {
                        c = Mix(c, rust, 0.4f * (4.5f - d) / 2.3f);
                    }
                }
                // Seams paid with oakum under a bead of tar, and the butt joints' thin dark line.
                if (ey < 2.8f) {
                    c = ey < 1.5f ? Scale(tar, 1 + grain(x, y, seed + 10) * 0.5f)
                                  : Mix(oakum, c, (ey - 1.5f) / 1.3f);
                }
                const float dj = std::min({std::abs(fxp - j1), std::abs(fxp - j2),
                                           float(S) - std::abs(fxp - j1), float(S) - std::abs(fxp - j2)});
                if (dj < 1.4f) {
                    c = Scale(tar, 1.2f);
                }
            }
            // The ring, lying flat, lit from the upper left.
            const float dx = fxp - ringX;
            const float dy = fyp - ringY;
            const float dr = std::hypot(dx, dy);
            if (std::abs(dr - RingR) < 3.2f) {
                const float lit = 0.5f - 0.5f * (dx + dy) / std::max(dr, 1.0f);
                c = Scale(iron, 0.9f + 1.4f * lit * (1 - std::abs(dr - RingR) / 3.2f));
            } else if (std::abs(dr - RingR) < 5.5f && y >= Band) {
                c = Scale(c, 0.6f);
            }
            // The rope: tarred hemp laid in three strands, shading to its edges, with its shadow.
            float best = 1e9f;
            float along = 0;
            float run = 0;
            for (size_t i = 0; i + 1 < rope.size(); ++i) {
                const auto [ax, ay] = rope[i];
                const auto [bx2, by2] = rope[i + 1];
                const float vx = bx2 - ax;
                const float vy = by2 - ay;
                const float len = std::hypot(vx, vy);
                const float t = std::clamp(((fxp - ax) * vx + (fyp - ay) * vy) / (len * len), 0.0f, 1.0f);
                const float d = std::hypot(fxp - (ax + vx * t), fyp - (ay + vy * t));
                if (d < best) {
                    best = d;
                    along = run + t * len;
                }
                run += len;
            }
            const float fray = along > run - 14 ? 1 + (along - (run - 14)) / 7 : 1;
            if (best < RopeR * fray && (along < run - 14 || grain(x, y, seed + 12) > -0.1f)) {
                const float strand = 0.5f + 0.5f * std::sin((along * 0.9f + best * 1.6f) * 1.1f);
                const float round =
                    std::sqrt(std::max(0.0f, 1 - best * best / (RopeR * RopeR * fray * fray)));
                c = Scale(Mix(hemp, tar, 0.35f), (0.45f + 0.7f * round) * (0.75f + 0.35f * strand));
            } else if (best < RopeR + 3 && fyp > ringY) {
                c = Scale(c, 0.55f + 0.15f * (best - RopeR));
            }
            img->Set(x, y, Pack(c));
        }
    }
    return img;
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
