// Framing the fight camera and turning units towards the hero.
#include "game/arena/arena_layout.h"

#include "engine/scene/camera.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Arena::ArenaLayout {

void Frame(Engine::Scene::Camera& camera) {
    auto* node = camera.Owner();
    node->SetPositionAndRotation(CameraPosition, Engine::Scene::Euler(CameraEuler));
    camera.FieldOfView = CameraFov;
}

glm::quat FacingHero(const glm::vec3& position) {
    float dx = Hero.x - position.x;
    float dz = Hero.z - position.z;
    // The squared distance is compared, so the limit is 0.01 on the ground. Height is left out to
    // keep the unit upright: from slot 0 the direction is (0, 0, -4.9).
    if (dx * dx + dz * dz > 0.0001f) {
        return Engine::Scene::LookRotation(glm::vec3(dx, 0, dz), Engine::Scene::Up);
    }
    return glm::quat(1, 0, 0, 0);
}

} // namespace Taluma::Game::Arena::ArenaLayout
