// Lights: directional, point and spot, with inverse-square falloff and optional soft shadows.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

enum class LightType : uint8_t { Directional, Point, Spot };
enum class Shadows : uint8_t { None, Hard, Soft };

// A light shines along its node's forward (+z). Point and spot lights fall off with the inverse
// square of distance and reach zero smoothly at Range.
class Light : public ComponentOf<Light> {
public:
    LightType Type = LightType::Point;
    // As authored (sRGB-encoded); Intensity multiplies the linear light.
    glm::vec3 Color{1, 1, 1};
    float Intensity = 1;
    float Range = 10;
    // Full cone angle in degrees, and the inner cone at full strength.
    float SpotAngle = 30;
    float InnerSpotAngle = 0;
    Scene::Shadows Shadows = Scene::Shadows::None;
    float ShadowStrength = 1;
    bool Enabled = true;
    // Layers of the surfaces it lights (a camera takes the light only when the light's own node is on
    // a layer the camera draws).
    LayerMask CullingMask = AllLayers;

    // The light reaching a point from this light, before the surface's angle: colour × intensity ×
    // distance and cone falloff. Directional lights ignore the position.
    glm::vec3 Arriving(const glm::vec3& lightPosition, const glm::vec3& lightForward,
                       const glm::vec3& point) const;
};

class World;

// A directional light on a node of its own, turned by pitch and yaw (degrees).
Light& AddSun(World& world, const char* name, float pitch, float yaw, glm::vec3 colour, float intensity,
              Shadows shadows);
// A point light on a node of its own, at the place.
Light& AddLamp(World& world, const char* name, glm::vec3 at, glm::vec3 colour, float intensity, float range);

// Falloff alone: 1 / d² (d at least 0.1 so a surface at the bulb stays finite), windowed to 0 at range.
float Attenuation(float distance, float range);
// Cone falloff of a spot at the angle (degrees) between its axis and the point: 1 inside the inner
// cone, 0 outside the outer, smooth between.
float SpotFalloff(float angleDegrees, float spotAngle, float innerSpotAngle);

} // namespace Taluma::Engine::Scene
