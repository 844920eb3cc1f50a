// The dye blend, shared in form with the surface shader.
#include "engine/scene/material.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Taluma::Engine::Scene {

glm::vec3 Dyed(const glm::vec3& painted, const glm::vec4& zones, const std::array<glm::vec4, 4>& dyes) {
    float luma = glm::dot(painted, glm::vec3(0.2126f, 0.7152f, 0.0722f));
    // Painted zones are authored around a mid grey; a brighter vertex gives a brighter dye.
    float shade = glm::clamp(luma / 0.18f, 0.0f, 4.0f);
    glm::vec3 out = painted;
    for (int i = 0; i < 4; ++i) {
        float w = zones[i] * dyes[size_t(i)].a;
        out = glm::mix(out, glm::vec3(dyes[size_t(i)]) * shade, glm::clamp(w, 0.0f, 1.0f));
    }
    return out;
}

} // namespace Taluma::Engine::Scene
