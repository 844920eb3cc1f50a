// Shadow map projections.
#include "engine/scene/shadow_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/draw_list.h"

namespace Taluma::Engine::Scene {

namespace {

// lookAtLH takes a cross product with the up vector, which shrinks to nothing when the two are
// parallel, so within about 8 degrees of vertical another axis stands in.
glm::vec3 UpFor(const glm::vec3& direction) {
    return std::abs(glm::dot(glm::normalize(direction), Up)) > 0.99f ? Forward : Up;
}

} // namespace

DirectionalFit FitDirectional(const DrawList& list, float cameraNear, float cameraFar, float fieldOfView,
                              const glm::vec3& direction, int mapSize, float distance, float backReach) {
    // The bounding sphere of the view's slice from near to the shadow distance.
    DirectionalFit fit;
    float far = std::min(cameraFar, distance);
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::mat4 camWorld = glm::inverse(list.View);
    glm::vec3 centre{0};
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of i picks the side in x, bit 1 in y and bit 2 the far end; the view looks along
        // +z.
        float z = (i & 4) ? far : cameraNear;
        glm::vec3 local{((i & 1) ? 1.0f : -1.0f) * t * list.Aspect * z, ((i & 2) ? 1.0f : -1.0f) * t * z, z};
        fit.Corners[size_t(i)] = glm::vec3(camWorld * glm::vec4(local, 1));
        centre += fit.Corners[size_t(i)];
    }
    centre /= 8.0f;
    float radius = 0;
    for (const auto& c : fit.Corners) {
        radius = std::max(radius, glm::distance(c, centre));
    }
    // Rounding up to whole units hides the tiny changes of the sum as the camera moves, so the
    // texel size stays put and StillServes can compare radii exactly.
    radius = std::ceil(radius);
    glm::vec3 dir = glm::normalize(direction);
    // The view sits at the origin, not at the centre, so it depends on the direction alone and
    // snapped centres of different cameras share one grid.
    fit.View = glm::lookAtLH(glm::vec3(0), dir, UpFor(dir));
    // Snap the centre to whole texels in the light's view.
    float texel = 2 * radius / float(mapSize);
    glm::vec3 lc = glm::vec3(fit.View * glm::vec4(centre, 1));
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    fit.Centre = lc;
    fit.Radius = radius;
    fit.BackReach = backReach;
    fit.MapSize = mapSize;
    return fit;
}

glm::mat4 DirectionalFit::ViewProjection() const {
    const glm::vec3& lc = Centre;
    // The near plane is drawn back towards the light by BackReach, to take in casters that stand
    // before the slice.
    glm::mat4 proj = glm::orthoLH_NO(lc.x - Radius, lc.x + Radius, lc.y - Radius, lc.y + Radius,
                                     lc.z - Radius - BackReach, lc.z + Radius);
    return proj * View;
}

bool StillServes(const DirectionalFit& kept, const DirectionalFit& fresh, int mapSize) {
    if (kept.View != fresh.View || kept.Radius != fresh.Radius || kept.BackReach != fresh.BackReach ||
        kept.MapSize != fresh.MapSize || kept.MapSize != mapSize || kept.Radius <= 0) {
        return false;
    }
    if (kept.Centre == fresh.Centre) {
        return true;
    }
    // Soft shadows read a texel and a half to each side, and filter over one more.
    const float margin = 4 * 2 * kept.Radius / float(mapSize);
    // A radius of 42 on a map of 2048 leaves a margin of about 0.16, four texels.
    const float side = kept.Radius - margin;
    for (const auto& corner : fresh.Corners) {
        glm::vec3 p = glm::vec3(kept.View * glm::vec4(corner, 1)) - kept.Centre;
        // Depth needs no margin, as the filter reads only sideways.
        if (std::abs(p.x) > side || std::abs(p.y) > side || std::abs(p.z) > kept.Radius) {
            return false;
        }
    }
    return true;
}

glm::mat4 SpotShadow(const glm::vec3& position, const glm::vec3& direction, float spotAngle, float range) {
    glm::vec3 dir = glm::normalize(direction);
    glm::mat4 view = glm::lookAtLH(position, position + dir, UpFor(dir));
    // The angle is the full cone in degrees; near 180 its tangent would run away.
    float angle = std::clamp(spotAngle, 1.0f, 170.0f);
    // The near plane is 0.05 up to a range of 10, then grows with it: 0.1 at 20.
    return glm::perspectiveLH_NO(glm::radians(angle), 1.0f, std::max(range * 0.005f, 0.05f), range) * view;
}

} // namespace Taluma::Engine::Scene
