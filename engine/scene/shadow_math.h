// Where shadow maps look: a directional light's box around the near part of the view, and a spot
// light's own cone.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Taluma::Engine::Scene {

struct DrawList;

// Light view-projection of a directional light shining along the direction, covering the view of
// the draw list up to distance (world units from the camera), with casters up to backReach behind. Snapped to
// whole texels of a map of the given size, so shadows do not crawl as the camera shakes.
glm::mat4 DirectionalShadow(const DrawList& list, float cameraNear, float cameraFar, float fieldOfView,
                            const glm::vec3& direction, int mapSize, float distance, float backReach = 30);
// Light view-projection of a spot light.
glm::mat4 SpotShadow(const glm::vec3& position, const glm::vec3& direction, float spotAngle, float range);

} // namespace Taluma::Engine::Scene
