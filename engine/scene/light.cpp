// Light falloff, shared in form with the surface shader, and lights set on nodes of their own.
#include "engine/scene/light.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/space.h"
#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

// Computes the light arriving at a point and creates lights on nodes of their own. Light::Arriving
// scales colour times intensity by Attenuation and, for spots, by SpotFalloff; directional light
// skips both. Attenuation is inverse square, windowed to reach 0 at the range, and its distance
// floor of 0.1 keeps it from exceeding 100.
float Attenuation(float distance, float range) {
    if (range <= 0 || distance >= range) {
        return 0;
    }
    float d = std::max(distance, 0.1f);
    float x = distance / range;
    float window = 1 - x * x * x * x;
    return window * window / (d * d);
}

// Takes full cone angles and blends between their half-angle cosines. A 120 degree cone with inner
// angle 0 has cosines 0.5 and 1, so a cosine of 0.75 gives t = 0.5 and a result of 0.5.
float SpotFalloff(float angleDegrees, float spotAngle, float innerSpotAngle) {
    float outer = std::cos(glm::radians(spotAngle * 0.5f));
    float inner = std::cos(glm::radians(std::min(innerSpotAngle, spotAngle) * 0.5f));
    float c = std::cos(glm::radians(angleDegrees));
    // An inner cone as wide as the outer leaves nothing to blend, so the edge is hard.
    if (inner - outer < 1e-5f) {
        return c >= outer ? 1.0f : 0.0f;
    }
    float t = std::clamp((c - outer) / (inner - outer), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

glm::vec3 Light::Arriving(const glm::vec3& lightPosition, const glm::vec3& lightForward,
                          const glm::vec3& point) const {
    glm::vec3 c = Color * Intensity;
    if (Type == LightType::Directional) {
        return c;
    }
    glm::vec3 to = point - lightPosition;
    float d = glm::length(to);
    float a = Attenuation(d, Range);
    // At the light's own position there is no direction to measure, so the cone is left out.
    if (Type == LightType::Spot && d > 1e-6f) {
        // Rounding can push the dot product just past 1, where acos gives NaN.
        float cosAngle = std::clamp(glm::dot(to / d, glm::normalize(lightForward)), -1.0f, 1.0f);
        a *= SpotFalloff(glm::degrees(std::acos(cosAngle)), SpotAngle, InnerSpotAngle);
    }
    return c * a;
}

Light& AddSun(World& world, const char* name, float pitch, float yaw, glm::vec3 colour, float intensity,
              Shadows shadows) {
    Node& n = world.Create(name);
    n.SetLocalRotation(Euler(pitch, yaw, 0));
    auto& l = n.Add<Light>();
    l.Type = LightType::Directional;
    l.Color = colour;
    l.Intensity = intensity;
    l.Shadows = shadows;
    return l;
}

Light& AddLamp(World& world, const char* name, glm::vec3 at, glm::vec3 colour, float intensity, float range) {
    Node& n = world.Create(name);
    n.SetLocalPosition(at);
    auto& l = n.Add<Light>();
    l.Color = colour;
    l.Intensity = intensity;
    l.Range = range;
    return l;
}

} // namespace Taluma::Engine::Scene
