// Ambient blend and fog amount.
#include "engine/scene/environment.h"

#include <glm/common.hpp>

namespace Taluma::Engine::Scene {

float Fog::Amount(float distance) const {
    if (!Enabled) {
        return 0;
    }
    if (End <= Start) {
        return distance >= Start ? 1.0f : 0.0f;
    }
    return glm::clamp((distance - Start) / (End - Start), 0.0f, 1.0f);
}

glm::vec3 Environment::Ambient(const glm::vec3& n) const {
    // Upward normals take the sky, sideways the equator, downward the ground.
    float up = glm::clamp(n.y, -1.0f, 1.0f);
    return up >= 0 ? glm::mix(AmbientEquator, AmbientSky, up) : glm::mix(AmbientEquator, AmbientGround, -up);
}

} // namespace Taluma::Engine::Scene
