// Curve and gradient lookup.
#include "engine/scene/curves.h"

#include <glm/common.hpp>

namespace Taluma::Engine::Scene {

namespace {

// Shared by Curve::At and Gradient::At: finds the first key at or after t and blends from the key
// before it, holding the end values outside the keys, which must be sorted by T.
template <class P, class V>
V Lookup(const std::vector<P>& points, float t, V fallback, V P::*value) {
    if (points.empty()) {
        return fallback;
    }
    if (t <= points.front().T) {
        return points.front().*value;
    }
    for (size_t i = 1; i < points.size(); ++i) {
        if (t <= points[i].T) {
            float span = points[i].T - points[i - 1].T;
            // Keys closer than 1e-6 act as a step instead of a division by almost 0. Between keys
            // at 0 and 0.5, t = 0.125 gives f = 0.25.
            float f = span > 1e-6f ? (t - points[i - 1].T) / span : 1.0f;
            return glm::mix(points[i - 1].*value, points[i].*value, f);
        }
    }
    return points.back().*value;
}

} // namespace

float Curve::At(float t) const {
    return Lookup(Points, t, 1.0f, &Point::Value);
}

glm::vec4 Gradient::At(float t) const {
    return Lookup(Points, t, glm::vec4(1), &Point::Color);
}

} // namespace Taluma::Engine::Scene
