// Camera matrices and viewport conversions.
#include "engine/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Taluma::Engine::Scene {

// Builds view and projection matrices from the node's pose and the lens fields, and maps between
// world and viewport. ViewportRay derives its direction from the field of view rather than
// inverting Projection, so the two must agree.
glm::mat4 Camera::View() const {
    // The node's world matrix without scale, inverted.
    const Node& n = *Owner();
    glm::mat4 m = glm::mat4_cast(n.Rotation());
    m[3] = glm::vec4(n.Position(), 1);
    return glm::inverse(m);
}

glm::mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far);
}

glm::vec3 Camera::WorldToViewport(const glm::vec3& world, float aspect) const {
    glm::vec4 view = View() * glm::vec4(world, 1);
    glm::vec4 clip = Projection(aspect) * view;
    // In the camera's own plane w is near 0, so the centre stands in for a division by zero.
    if (std::abs(clip.w) < 1e-9f) {
        return {0.5f, 0.5f, view.z};
    }
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Ray Camera::ViewportRay(const glm::vec2& viewport, float aspect) const {
    float t = std::tan(glm::radians(FieldOfView) * 0.5f);
    // Viewport 0..1 becomes -1..1 on a plane one unit ahead: x = 0.75 gives 0.5 * t * aspect.
    glm::vec3 local{(viewport.x * 2 - 1) * t * aspect, (viewport.y * 2 - 1) * t, 1};
    const Node& n = *Owner();
    return {n.Position(), glm::normalize(n.Rotation() * local)};
}

} // namespace Taluma::Engine::Scene
