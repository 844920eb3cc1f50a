// Lightness, figure masks and the reading of a figure against its ground and its background.
#include "game/dev/readability_measure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Taluma::Game::Dev::Readability {

namespace {

// Pixels go from sRGB bytes to linear light and on to L*, so that equal differences look about
// equally strong to the eye. Masks say which pixels belong to which figure. Read joins the two: it
// walks the figure's own mask, takes samples of the picture only where its seen and open tests
// allow, and averages them. Nothing is kept between calls.
float Linear(uint8_t v) {
    const float c = float(v) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

} // namespace

float Lightness(Engine::Render::Rgba8 p) {
    const float y = 0.2126f * Linear(p.R) + 0.7152f * Linear(p.G) + 0.0722f * Linear(p.B);
    // Both branches give 8 at the threshold 216/24389 (about 0.0089). The straight one below it
    // brings black to 0, where the cube root formula would give -16.
    return y > 216.0f / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0f / 27;
}

Mask Mask::Covered(const Engine::Render::Image& picture) {
    Mask m(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Any alpha above 0 counts, so the half-transparent pixels of a smoothed edge belong
            // to the figure too.
            if (picture.At(x, y).A > 0) {
                m.Set(x, y);
            }
        }
    }
    return m;
}

void Mask::Set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        _on[size_t(y) * size_t(_width) + size_t(x)] = on ? 1 : 0;
    }
}

void Mask::Add(const Mask& other) {
    if (other._on.size() != _on.size()) {
        return;
    }
    for (size_t i = 0; i < _on.size(); ++i) {
        _on[i] = uint8_t(_on[i] | other._on[i]);
    }
}

int Mask::Count() const {
    // Counting the value 1 is enough because Set stores 0 or 1 and the OR in Add keeps to these
    // two.
    return int(std::count(_on.begin(), _on.end(), uint8_t(1)));
}

int Mask::Rows() const {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // Bare rows in between count as well: cover in rows 10 and 14 alone gives 5.
    return top < 0 ? 0 : bottom - top + 1;
}

Reading Read(const Engine::Render::Image& picture, const Mask& own, const Mask& nearer, const Mask& others,
             std::span<const glm::ivec2> ring) {
    Reading r{.Pixels = own.Count(), .Height = own.Rows()};
    auto seen = [&](int x, int y) { return own.At(x, y) && !nearer.At(x, y); };
    auto open = [&](int x, int y) {
        // Ring positions and outward samples may lie off the picture, so the bounds are tested
        // before anything is read there.
        return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() && !own.At(x, y) &&
               !others.At(x, y);
    };
    double figure = 0;
    int figureCount = 0;
    double edge = 0;
    int edgeCount = 0;
    constexpr std::array<glm::ivec2, 4> Steps = {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The mask's coordinates are used on the picture as they are, so both must have the same size.
    for (int y = 0; y < own.Height(); ++y) {
        for (int x = 0; x < own.Width(); ++x) {
            if (!seen(x, y)) {
                continue;
            }
            const float l = Lightness(picture.At(x, y));
            figure += l;
            ++figureCount;
            for (const glm::ivec2 d : Steps) {
                // At is false off the picture, so a figure cut by the frame gets past this test
                // there, but it finds no open pixel outside and adds no edge.
                if (own.At(x + d.x, y + d.y)) {
                    continue;
                }
                // Three pixels in take the rim as the eye sees it (the dark outline and the light
                // inside it); two to four out clear the smoothing of the edge.
                double in = 0, out = 0;
                int ins = 0, outs = 0;
                for (int k = 0; k < 3; ++k) {
                    if (seen(x - k * d.x, y - k * d.y)) {
                        in += Lightness(picture.At(x - k * d.x, y - k * d.y));
                        ++ins;
                    }
                    // At x = 100 going right, the inner samples are 100, 99 and 98 and the outer
                    // ones 102, 103 and 104. Another figure at 101 voids all three outer ones,
                    // since the outline then stands against that figure.
                    const int ox = x + (k + 2) * d.x, oy = y + (k + 2) * d.y;
                    if (open(ox, oy) && !others.At(x + d.x, y + d.y)) {
                        out += Lightness(picture.At(ox, oy));
                        ++outs;
                    }
                }
                if (ins > 0 && outs > 0) {
                    edge += std::abs(in / ins - out / outs);
                    ++edgeCount;
                }
            }
        }
    }
    double ground = 0;
    int groundCount = 0;
    for (const glm::ivec2 p : ring) {
        if (open(p.x, p.y)) {
            ground += Lightness(picture.At(p.x, p.y));
            ++groundCount;
        }
    }
    // A figure averaging 35 on ground averaging 50 gets -15. With no seen pixel or no open ring
    // position the value stays 0.
    if (figureCount > 0 && groundCount > 0) {
        r.Ground = float(figure / figureCount - ground / groundCount);
    }
    r.Edge = edgeCount > 0 ? float(edge / edgeCount) : 0;
    return r;
}

} // namespace Taluma::Game::Dev::Readability
