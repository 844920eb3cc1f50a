// Colours are given as authored (sRGB-encoded, like hex colours); light is computed linearly.
// The renderer turns every colour it is handed into linear light with these.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Taluma::Engine::Scene {

// The sRGB curve, continued above 1 for glowing colours; alpha is left as it is.
float ToLinear(float encoded);
glm::vec3 ToLinear(const glm::vec3& encoded);
glm::vec4 ToLinear(const glm::vec4& encoded);

} // namespace Taluma::Engine::Scene
