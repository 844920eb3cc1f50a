// The small arithmetic of colours as they are authored (rgba, each in 0..1): holding a share to
// 0..1, mixing two colours and setting an alpha.
#pragma once

#include <algorithm>
#include <glm/vec4.hpp>

namespace Taluma::Engine::Render {

// A share, a fill or an alpha held to [0, 1].
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// a at t = 0, b at t = 1, every channel alike (alpha too).
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}

inline glm::vec4 WithAlpha(glm::vec4 c, float alpha) {
    c.a = alpha;
    return c;
}

} // namespace Taluma::Engine::Render
