// Where shadow maps look: a directional light's box around the near part of the view, and a spot
// light's own cone.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Taluma::Engine::Scene {

struct DrawList;

// A directional light's map fitted to a view: a square around the view's slice in the light's
// view, its centre on whole texels.
struct DirectionalFit {
    glm::mat4 View{1};
    // The square's centre in the light's view (x and y on whole texels) and its half size.
    glm::vec3 Centre{0};
    float Radius = 0;
    float BackReach = 0;
    int MapSize = 0; // the map's side in texels the centre was snapped for
    // The corners of the view's slice the map serves, in the world.
    std::array<glm::vec3, 8> Corners{};

    glm::mat4 ViewProjection() const;
};

// The map of a directional light shining along the direction, covering the view of the draw list
// up to distance (world units from the camera), with casters up to backReach behind. Snapped to
// whole texels of a map of the given size, so shadows do not crawl as the camera shakes.
DirectionalFit FitDirectional(const DrawList& list, float cameraNear, float cameraFar, float fieldOfView,
                              const glm::vec3& direction, int mapSize, float distance, float backReach = 30);
// Whether a map fitted as kept serves the view fresh was fitted for as well as fresh would: the
// same light, map size and texel size, so its texels fall on the same places, and every corner of fresh's
// slice inside it, clear of its edges by a few texels. A camera that shakes about its rest can so
// keep one map, and the map's unmoving casters need not be drawn again.
bool StillServes(const DirectionalFit& kept, const DirectionalFit& fresh, int mapSize);

// Light view-projection of a spot light.
glm::mat4 SpotShadow(const glm::vec3& position, const glm::vec3& direction, float spotAngle, float range);

} // namespace Taluma::Engine::Scene
