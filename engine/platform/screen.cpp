// Letterboxing of the portrait picture.
#include "engine/platform/screen.h"

#include <cmath>

namespace Taluma::Engine {

// Shortens at most one side of the window so that the picture keeps an allowed shape, and gives an
// empty rectangle for an empty window.
PixelRect FitPortrait(glm::ivec2 window) {
    if (window.x <= 0 || window.y <= 0) {
        return {};
    }
    const float aspect = static_cast<float>(window.x) / static_cast<float>(window.y);
    PixelRect fit{0, 0, window.x, window.y};
    if (aspect > WidestAspect) {
        // 1920x1080 gives 1080 * 0.5625 = 607.5, rounded to 608, and X = 656.
        fit.Width = static_cast<int>(std::lround(static_cast<float>(window.y) * WidestAspect));
        fit.X = (window.x - fit.Width) / 2;
    } else if (aspect < TallestAspect) {
        fit.Height = static_cast<int>(std::lround(static_cast<float>(window.x) / TallestAspect));
        fit.Y = (window.y - fit.Height) / 2;
    }
    return fit;
}

} // namespace Taluma::Engine
