// sRGB decoding.
#include "engine/scene/color_space.h"

#include <cmath>

namespace Taluma::Engine::Scene {

// Decodes sRGB to linear light one channel at a time; the vector overloads call the scalar one,
// and negative input stays on the straight segment, away from pow.
float ToLinear(float c) {
    if (c <= 0.04045f) {
        return c / 12.92f;
    }
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

glm::vec3 ToLinear(const glm::vec3& c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

glm::vec4 ToLinear(const glm::vec4& c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a};
}

} // namespace Taluma::Engine::Scene
