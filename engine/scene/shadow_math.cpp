// Shadow map projections.
#include "engine/scene/shadow_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/draw_list.h"

namespace Taluma::Engine::Scene {

namespace {

glm::vec3 UpFor(const glm::vec3& direction) {
    return std::abs(glm::dot(glm::normalize(direction), Up)) > 0.99f ? Forward : Up;
}

} // namespace

glm::mat4 DirectionalShadow(const DrawList& list, float cameraNear, float cameraFar, float fieldOfView,
                            const glm::vec3& direction, int mapSize, float distance, float backReach) {
    // The bounding sphere of the view's slice from near to the shadow distance.
    float far = std::min(cameraFar, distance);
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::mat4 camWorld = glm::inverse(list.View);
    glm::vec3 centre{0};
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        float z = (i & 4) ? far : cameraNear;
        glm::vec3 local{((i & 1) ? 1.0f : -1.0f) * t * list.Aspect * z, ((i & 2) ? 1.0f : -1.0f) * t * z, z};
        corners[i] = glm::vec3(camWorld * glm::vec4(local, 1));
        centre += corners[i];
    }
    centre /= 8.0f;
    float radius = 0;
    for (const auto& c : corners) {
        radius = std::max(radius, glm::distance(c, centre));
    }
    radius = std::ceil(radius);
    glm::vec3 dir = glm::normalize(direction);
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), dir, UpFor(dir));
    // Snap the centre to whole texels in the light's view.
    float texel = 2 * radius / float(mapSize);
    glm::vec3 lc = glm::vec3(view * glm::vec4(centre, 1));
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    glm::mat4 proj = glm::orthoLH_NO(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                                     lc.z - radius - backReach, lc.z + radius);
    return proj * view;
}

glm::mat4 SpotShadow(const glm::vec3& position, const glm::vec3& direction, float spotAngle, float range) {
    glm::vec3 dir = glm::normalize(direction);
    glm::mat4 view = glm::lookAtLH(position, position + dir, UpFor(dir));
    float angle = std::clamp(spotAngle, 1.0f, 170.0f);
    return glm::perspectiveLH_NO(glm::radians(angle), 1.0f, std::max(range * 0.005f, 0.05f), range) * view;
}

} // namespace Taluma::Engine::Scene
