// The palette's index arithmetic and its colours.
#include <cmath>

#include "core/rules/game/outfit_db.h"

namespace Taluma::Core::Game::OutfitPalette {

namespace {

// Maps a palette index to a hue column and a brightness row, and from there to a colour. Shades
// gives each row its value and saturation, which Rgb uses for the coloured columns, while Clean
// repairs a stored set of zone colours.
struct Shade {
    float V;
    float S;
};
constexpr Shade Shades[Rows] = {{1.0f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.75f, 0.667f},
                                {1.0f, 1.0f},  {0.75f, 1.0f},  {0.5f, 1.0f}};

} // namespace

bool Valid(int i) {
    return i >= Painted && i < Count;
}

int Index(int hue, int row) {
    // Hue 18 in row 6 gives 18 + 6 * 19 = 132, the last index.
    return hue + row * Hues;
}

int HueOf(int i) {
    return i < 0 ? 0 : i % Hues;
}

int RowOf(int i) {
    return i < 0 ? 0 : i / Hues;
}

Color Rgb(int i) {
    // Painted and out-of-range indices read as index 0, which is white.
    if (i < 0 || i >= Count)
        i = 0;
    const int row = i / Hues;
    const int hue = i - Hues * row;
    Color c;
    if (hue == 0) {
        // In this column i is 19 * row, so v is 1 - row / 7; row 1 gives 0.857, cut to 218 / 255.
        const float v = static_cast<float>(i) / -19.0f / 7.0f + 1.0f;
        const float grey = v <= 0 ? 0.0f : std::trunc(v * 255.0f) / 255.0f;
        c.R = c.G = c.B = grey;
        return c;
    }
    const float h = static_cast<float>(hue) / 18.0f;
    const float v = Shades[row].V;
    // The weakest channel: value 0.75 at saturation 0.5 gives 0.375.
    const float low = v * (1.0f - Shades[row].S);
    const float span = v - low;
    // Each sixth of the circle holds one channel at v and one at low while the third moves between
    // them. Hue 18 gives h = 1 and ends on red.
    if (h < 1.0f / 6.0f) {
        c.R = v;
        c.B = low;
        c.G = low + h * (span * 6.0f);
    } else if (h < 1.0f / 3.0f) {
        c.G = v;
        c.B = low;
        c.R = v - (h * 6.0f - 1.0f) * span;
    } else if (h < 1.0f / 2.0f) {
        c.G = v;
        c.R = low;
        c.B = low + (h * 6.0f - 2.0f) * span;
    } else if (h < 2.0f / 3.0f) {
        c.B = v;
        c.R = low;
        c.G = v - (h * 6.0f - 3.0f) * span;
    } else if (h < 5.0f / 6.0f) {
        c.B = v;
        c.G = low;
        c.R = low + (h * 6.0f - 4.0f) * span;
    } else {
        c.R = v;
        c.G = low;
        c.B = v - (h * 6.0f - 5.0f) * span;
    }
    return c;
}

Array<int32_t> Clean(const Array<int32_t>& colors) {
    Array<int32_t> out(static_cast<size_t>(Regions), Painted);
    // With a wrong count no zone can be matched, so none of the colours is kept.
    if (colors.IsNull() || colors.size() != static_cast<size_t>(Regions))
        return out;
    for (size_t z = 0; z < out.size(); ++z)
        out[z] = Valid(colors[z]) ? colors[z] : Painted;
    return out;
}

} // namespace Taluma::Core::Game::OutfitPalette
