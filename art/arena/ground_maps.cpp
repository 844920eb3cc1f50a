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

// Fine grain that wraps with a picture of size pixels a side (a power of two).
float Grain(int x, int y, uint32_t seed, int size = Size) {
    return Unit(Hash(uint32_t(x & (size - 1)), uint32_t(y & (size - 1)), seed)) - 0.5f;
}

// Smooth noise over cells that wrap with a picture of size pixels a side.
float Smooth(float x, float y, int size, int cells, uint32_t s) {
    const float cx = x / float(size) * float(cells);
    const float cy = y / float(size) * float(cells);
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
}

// Paints units laid in rows; offset shifts every other row by that share of a unit. roundness
// rounds the corners (0 square, 1 round setts).
std::shared_ptr<Image> Laid(Palette p, int rows, int columns, float offset, float roundness, float joint,
                            unsigned seed, bool cracks, int size = Size) {
    auto img = std::make_shared<Image>(size, size);
    Rgb stone = FromHex(p.Stone);
    Rgb gap = FromHex(p.Joint);
    float ch = float(size) / float(rows);
    float cw = float(size) / float(columns);
    for (int y = 0; y < size; ++y) {
        int row = int(float(y) / ch);
        float fy = float(y) / ch - float(row);
        for (int x = 0; x < size; ++x) {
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
            c = Scale(c, 1 + Grain(x, y, seed, size) * 0.18f);
            if (cracks && (h & 7u) == 0) {
                float line = std::abs((fx - 0.5f) * 0.8f - (fy - 0.5f));
                if (line < 0.012f) {
                    c = Scale(c, 0.55f);
                }
            }
            if (e < joint) {
                float t = std::clamp(e / joint, 0.0f, 1.0f);
                c = Mix(Scale(gap, 1 + Grain(x, y, seed + 1, size) * 0.3f), c, t * t);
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

std::shared_ptr<const Image> Churchyard(Palette p, unsigned seed) {
    constexpr int S = 1024;
    constexpr float Tau = 6.2831853f;
    auto img = Laid(p, 16, 8, 0.37f, 0.15f, 1.6f, seed, true, S);
    const Rgb stone = FromHex(p.Stone);
    const Rgb gap = FromHex(p.Joint);
    const Rgb moss = FromHex(0x3a4a22);
    const Rgb lichen = FromHex(0x8c8e72);
    // Wet and darkened, rust and umber more than gold.
    const Rgb leafColours[] = {FromHex(0x5a3418), FromHex(0x6e4c22), FromHex(0x4a2216), FromHex(0x5e5428),
                               FromHex(0x3e2a16)};
    // Three ledger stones let into the paving, lying along the path: a paler, finer stone than
    // the flags, each with an engraved border, a cross and its lines of worn lettering. The map is
    // laid from the world's origin, so its middle across (0.36 to 0.64 of a tile) falls beside the
    // fight lane on either side and never under the fighters.
    struct Ledger {
        float X, Y, W, H;
        uint32_t Hash;
    };
    const Ledger ledgers[] = {
        {372 + 70 * Unit(Hash(41, 1, seed)), 40 + 120 * Unit(Hash(41, 2, seed)), 104, 218, Hash(41, 3, seed)},
        {380 + 70 * Unit(Hash(43, 1, seed)), 400 + 100 * Unit(Hash(43, 2, seed)), 96, 200, Hash(43, 3, seed)},
        {376 + 70 * Unit(Hash(47, 1, seed)), 730 + 60 * Unit(Hash(47, 2, seed)), 100, 206, Hash(47, 3, seed)},
    };
    // Leaves drift in one to a cell, more where the drifts lie, none where the wind swept.
    constexpr int Cells = 44;
    constexpr float Cell = float(S) / float(Cells);
    auto leafAt = [&](int cx, int cy) {
        const int wx = ((cx % Cells) + Cells) % Cells;
        const int wy = ((cy % Cells) + Cells) % Cells;
        return Hash(uint32_t(wx), uint32_t(wy), seed + 50);
    };
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const float fx = float(x) + 0.5f;
            const float fy = float(y) + 0.5f;
            const auto px = img->At(x, y);
            Rgb c{float(px.R), float(px.G), float(px.B)};
            const float lum = (c.R + c.G + c.B) / 3;
            const float mossy =
                Smooth(fx, fy, S, 16, seed + 40) * 0.6f + Smooth(fx, fy, S, 80, seed + 41) * 0.4f;
            bool onLedger = false;
            for (const Ledger& l : ledgers) {
                const float lx = fx - l.X;
                const float ly = fy - l.Y;
                if (lx < -2.5f || ly < -2.5f || lx > l.W + 2.5f || ly > l.H + 2.5f) {
                    continue;
                }
                onLedger = true;
                const float e = std::min({lx, ly, l.W - lx, l.H - ly});
                if (e < 0) {
                    c = Scale(gap, 1 + Grain(x, y, seed + 42, S) * 0.3f);
                    continue;
                }
                const float tone = 0.98f + (Unit(l.Hash) - 0.5f) * 0.12f;
                c = Scale(Mix(stone, FromHex(0x84807a), 0.4f), tone);
                // A bevelled edge lit from the upper left, and the slab worn hollow in its middle.
                if (e < 5) {
                    const bool lit = e == lx || e == ly;
                    c = Scale(c, lit ? 1.12f : 0.7f);
                }
                c = Scale(c, 1 + Grain(x, y, seed + 43, S) * 0.1f - 0.05f * Smooth(fx, fy, S, 32, seed + 44));
                // The engraving: a border, a cross in the upper third, lines of lettering below.
                const float u = lx / l.W;
                const float v = ly / l.H;
                bool cut = std::abs(e - 10) < 1.2f;
                cut = cut || (std::abs(u - 0.5f) * l.W < 2.2f && v > 0.12f && v < 0.4f);
                cut = cut || (std::abs(v - 0.2f) * l.H < 2.2f && std::abs(u - 0.5f) < 0.16f);
                for (int line = 0; line < 4; ++line) {
                    const float lv = 0.5f + 0.1f * float(line);
                    const float half = line == 0 ? 0.28f : 0.34f - 0.04f * float(line % 2);
                    if (std::abs(v - lv) * l.H < 2.6f && std::abs(u - 0.5f) < half) {
                        // Letters as short strokes with gaps between the words.
                        const int glyph = int(lx / 5);
                        const uint32_t g = Hash(uint32_t(glyph), uint32_t(line), l.Hash);
                        cut = cut || (g % 5u != 0 && std::fmod(lx, 5.0f) < 3.2f);
                    }
                }
                // Worn away where feet have crossed it most.
                if (cut && Smooth(fx, fy, S, 48, seed + 45) > 0.3f) {
                    c = Scale(c, 0.5f);
                }
                // Grey-green lichen in rosettes over the slab.
                const float lic = Smooth(fx, fy, S, 96, l.Hash % 97u + seed);
                if (lic > 0.68f) {
                    c = Mix(c, lichen, std::min(1.0f, (lic - 0.68f) * 8) * 0.55f);
                }
            }
            // Moss grows out of the joints and over the flags' worn rims where the shade keeps
            // them damp.
            const float dark =
                onLedger ? 0 : std::clamp((0.85f * (stone.R + stone.G + stone.B) / 3 - lum) / 20, 0.0f, 1.0f);
            if (mossy > 0.36f) {
                c = Mix(c, Scale(moss, 0.8f + 0.5f * Grain(x, y, seed + 46, S)),
                        dark * std::min(1.0f, (mossy - 0.36f) * 4));
            }
            // Damp darkens the paving in broad patches, so the square is not one even floor.
            c = Scale(c, 0.86f + 0.22f * Smooth(fx, fy, S, 5, seed + 47));
            // Fallen leaves: each a pointed oval on its stalk with a darker midrib, turned its own
            // way, lying on top of everything.
            const int cx = int(fx / Cell);
            const int cy = int(fy / Cell);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const uint32_t h = leafAt(cx + dx, cy + dy);
                    const float lcx = (float(cx + dx) + 0.2f + 0.6f * Unit(h)) * Cell;
                    const float lcy = (float(cy + dy) + 0.2f + 0.6f * Unit(h >> 16)) * Cell;
                    const float drift = Smooth(lcx, lcy, S, 9, seed + 51);
                    if (Unit(Hash(h, 3, seed)) > drift * drift * 1.6f - 0.15f) {
                        continue;
                    }
                    const float a = Unit(h >> 5) * Tau;
                    const float len = 6 + 5 * Unit(h >> 9);
                    const float ox = fx - lcx;
                    const float oy = fy - lcy;
                    const float lu = (ox * std::cos(a) + oy * std::sin(a)) / len;
                    const float lv = (-ox * std::sin(a) + oy * std::cos(a)) / (len * 0.45f);
                    const bool blade = std::abs(lu) < 1 && std::abs(lv) < 1 - lu * lu;
                    const bool stalk = lu >= 1 && lu < 1.45f && std::abs(lv) * len * 0.45f < 0.7f;
                    if (blade || stalk) {
                        const Rgb leaf = leafColours[h % 5u];
                        const float shade =
                            blade ? 1.1f - 0.4f * std::abs(lv) / std::max(0.05f, 1 - lu * lu) : 0.6f;
                        c = Scale(leaf, (std::abs(lv) < 0.12f ? 0.7f : shade) *
                                            (1 + Grain(x, y, seed + 52, S) * 0.15f));
                    }
                }
            }
            img->Set(x, y, Pack(c));
        }
    }
    return img;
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
    constexpr int S = 1024;
    constexpr float Tau = 6.2831853f;
    // Two bays a picture, each a band of coping over its planks, so the eye finds no repeat
    // within eight units; the stringers' pitch and the coping blocks' length stay a unit's share.
    constexpr int Bay = S / 2;
    // The second bay's coping is a narrower course of longer blocks, so the bands differ too.
    constexpr int Bands[2] = {60, 44};
    constexpr float BlockWs[2] = {S / 10.0f, S / 7.0f};
    constexpr int Band = Bands[0];
    constexpr int Planks = 16;
    constexpr int Rows = 2 * Planks;
    constexpr float Stringer = S / 8.0f;
    auto img = std::make_shared<Image>(S, S);
    const Rgb wood = FromHex(p.Stone);
    const Rgb tar = FromHex(p.Joint);
    const Rgb stone = FromHex(coping);
    const Rgb oakum = FromHex(0x6a5638);
    const Rgb silver = FromHex(0x5c5a54);
    const Rgb fresh = FromHex(0x5e4a36);
    const Rgb iron = FromHex(0x1c1a18);
    const Rgb rust = FromHex(0x5e3520);
    const Rgb hemp = FromHex(0x5a4830);
    const Rgb lichen = FromHex(0x3e4430);
    auto grain = [](int x, int y, uint32_t s) {
        return Unit(Hash(uint32_t(x & (S - 1)), uint32_t(y & (S - 1)), s)) - 0.5f;
    };
    auto smooth = [](float x, float y, int cells, uint32_t s) { return Smooth(x, y, S, cells, s); };
    // Each row's butt joints: boards of two to four units, the first joint anywhere, so the
    // ends fall at no place twice and no two rows line up.
    std::vector<std::vector<float>> joints(Rows);
    for (int row = 0; row < Rows; ++row) {
        const uint32_t h = Hash(uint32_t(row), 7, seed);
        const float first = float(h % uint32_t(S));
        float at = first;
        for (uint32_t n = 0;; ++n) {
            joints[size_t(row)].push_back(std::fmod(at, float(S)));
            at += 230 + float(Hash(uint32_t(row), n + 100, seed) % 300u);
            if (at > first + float(S) - 200) {
                break;
            }
        }
        std::sort(joints[size_t(row)].begin(), joints[size_t(row)].end());
    }
    // The mooring ring lies flat half over the first bay's coping, its rope run out over the
    // boards in a slack curve to a frayed end; the second bay has an iron hatch let into its
    // boards instead. All of it stays inside the picture so the tiles meet clean.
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
    // The hatch lies an eighth of the picture in from its left edge and near the top of its bay:
    // a pier decked from the left of its boards in tiles of eight units shows it at the pier's
    // side beside the foes, off the fighting lane, never between the hero and them.
    const float hatchX = 120 + 40 * Unit(Hash(17, 19, seed));
    const float hatchY = float(Bay + Band) + 60 + 40 * Unit(Hash(23, 29, seed));
    constexpr float HatchR = 50;
    for (int y = 0; y < S; ++y) {
        const int bay = y / Bay;
        for (int x = 0; x < S; ++x) {
            const float fxp = float(x) + 0.5f;
            const float fyp = float(y) + 0.5f;
            const float ly = fyp - float(bay * Bay);
            const float band = float(Bands[bay]);
            const float blockW = BlockWs[bay];
            const float plankH = (float(Bay) - band) / float(Planks);
            // Weather over the whole picture: boards bleached silver where they dry, darker where
            // the spray lies, in patches larger than a bay.
            const float dry = smooth(fxp, fyp, 3, seed + 20) * 0.6f + smooth(fxp, fyp, 7, seed + 21) * 0.4f;
            const float damp = smooth(fxp, fyp, 5, seed + 22);
            Rgb c;
            if (ly < band) {
                // Granite blocks, each its own tone, domed a little by wear, tooled with speckle.
                const float bx = fxp / blockW;
                const int col = int(bx);
                const float fx = bx - std::floor(bx);
                const uint32_t h = Hash(uint32_t(col), 91 + uint32_t(bay), seed);
                const float ex = std::min(fx, 1 - fx) * blockW;
                const float ey = std::min(ly, band - ly);
                const float e = std::min(ex, ey);
                const float tone = 1 + (Unit(h) - 0.5f) * 0.24f;
                c = Scale(stone, tone * (0.8f + 0.3f * std::sqrt(std::clamp(e / 18.0f, 0.0f, 1.0f))));
                c = Scale(c, 1 + grain(x, y, seed + 5) * 0.3f);
                // Lichen creeps along the blocks' joints and the sheltered foot of the coping.
                const float moss = smooth(fxp, fyp, 40, seed + 23);
                const float shelter = std::max(1 - ex / 8, 1 - (band - ly) / 10);
                if (moss > 0.5f && shelter > 0) {
                    c = Mix(c, lichen, std::min(1.0f, (moss - 0.5f) * 5) * 0.6f * shelter);
                }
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
                const float py = ly - band;
                const int plank = std::min(int(py / plankH), Planks - 1);
                const int row = bay * Planks + plank;
                const float fy = py / plankH - float(plank);
                const std::vector<float>& js = joints[size_t(row)];
                // The board this pixel lies on, counted from the row's first joint round the wrap.
                size_t board = js.size() - 1;
                for (size_t i = 0; i < js.size(); ++i) {
                    if (fxp >= js[i]) {
                        board = i;
                    }
                }
                const uint32_t b = Hash(uint32_t(row), uint32_t(board) + 1, seed + 3);
                const float tone = 1 + (Unit(b) - 0.5f) * 2 * p.Spread;
                c = Scale(Mix(wood, silver, Unit(b >> 8) * 0.4f), tone);
                // Now and then a board put in since, still brown and not yet greyed.
                if (b % 13u == 0) {
                    c = Scale(Mix(c, fresh, 0.6f), 0.95f + 0.15f * Unit(b >> 4));
                }
                c = Mix(c, silver, std::clamp((dry - 0.55f) * 1.6f, 0.0f, 0.45f));
                c = Scale(c, 0.84f + 0.3f * damp);
                // Streaks of grain along the board, wavering, and the board cupped at its edges.
                const float wave =
                    std::sin(fy * Tau * 2.2f + 2.2f * std::sin(fxp / float(S) * Tau * 6 + float(b % 7u)));
                const float streak = Unit(Hash(uint32_t(y), b & 0xffu, seed + 4)) - 0.5f;
                c = Scale(c, 1 + 0.07f * wave + 0.16f * streak + grain(x, y, seed + 6) * 0.08f);
                const float ey = std::min(fy, 1 - fy) * plankH;
                c = Scale(c, 0.74f + 0.34f * std::sqrt(std::clamp(ey / (0.5f * plankH), 0.0f, 1.0f)));
                // A knot in some boards.
                if ((b & 3u) == 0) {
                    const float kx = float((b >> 12) % uint32_t(S));
                    const float kd = std::hypot((fxp - kx) / 9, (fy - 0.5f) * plankH / 4.5f);
                    if (kd < 1) {
                        c = Scale(c, 0.55f + 0.35f * kd);
                    }
                }
                // Tar spilt and trodden into the boards, thicker where the barrels stood.
                const float spill = smooth(fxp, fyp, 16, seed + 8) * 0.55f +
                                    smooth(fxp, fyp, 64, seed + 9) * 0.25f +
                                    smooth(fxp, fyp, 4, seed + 24) * 0.2f;
                if (spill > 0.66f) {
                    c = Mix(c, tar, std::min(1.0f, (spill - 0.66f) * 6) * 0.7f);
                }
                // Spikes into the stringers, two a board, ringed with rust.
                const float sx = std::fmod(fxp, Stringer) - Stringer / 2;
                for (float ny : {0.3f, 0.7f}) {
                    const float d = std::hypot(sx, (fy - ny) * plankH);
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
                float dj = 1e9f;
                for (float j : js) {
                    const float d = std::abs(fxp - j);
                    dj = std::min({dj, d, float(S) - d});
                }
                if (dj < 1.4f) {
                    c = Scale(tar, 1.2f);
                }
            }
            // The hatch in the second bay: a chequered iron plate in a rim, bolted at its
            // corners, with rust weeping out over the boards about it.
            const float hx = fxp - hatchX;
            const float hy = fyp - hatchY;
            const float hm = std::max(std::abs(hx), std::abs(hy));
            if (hm < HatchR) {
                const float lit = 0.5f - 0.25f * (hx + hy) / HatchR;
                if (hm > HatchR - 5) {
                    c = Scale(iron, 1.2f + 0.9f * lit);
                } else {
                    const float u = std::fmod(hx + hy + 200, 14.0f);
                    const float v = std::fmod(hx - hy + 200, 14.0f);
                    const bool tread = (int((hx + 200) / 14) + int((hy + 200) / 14)) % 2 == 0 ? u < 3 : v < 3;
                    c = Scale(Mix(iron, rust, 0.35f * smooth(fxp, fyp, 64, seed + 25)),
                              (tread ? 1.5f + lit : 0.9f + 0.4f * lit) * (1 + grain(x, y, seed + 26) * 0.2f));
                    for (float bx : {-1.0f, 1.0f}) {
                        for (float by : {-1.0f, 1.0f}) {
                            const float d = std::hypot(hx - bx * (HatchR - 11), hy - by * (HatchR - 11));
                            if (d < 3.5f) {
                                c = Scale(iron, 2.2f - 0.4f * d);
                            }
                        }
                    }
                }
            } else if (hm < HatchR + 14) {
                c = Mix(c, rust, 0.4f * (1 - (hm - HatchR) / 14) * smooth(fxp, fyp, 32, seed + 27));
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
            if (bay == 0 && y < Bay / 2) {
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
