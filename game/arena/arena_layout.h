// The fixed fight geometry: the camera, the hero's spot, the enemy slots and the lane.
#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Taluma::Engine::Scene {
class Camera;
}

namespace Taluma::Game::Arena::ArenaLayout {

inline constexpr glm::vec3 CameraPosition{0, 6.4f, -7.2f};
inline constexpr glm::vec3 CameraEuler{27, 0, 0};
inline constexpr float CameraFov = 50;
inline constexpr glm::vec3 Hero{0, 0, 0.4f};
// Slot 0 is the front centre, slot 4 the farthest.
inline constexpr std::array<glm::vec3, 5> EnemySlots = {glm::vec3{0, 0, 5.3f}, glm::vec3{-1.6f, 0, 4.7f},
                                                        glm::vec3{1.6f, 0, 4.7f}, glm::vec3{-0.85f, 0, 7},
                                                        glm::vec3{0.9f, 0, 7.2f}};
// The fight lane runs from x -2 to 2.
inline constexpr float LaneHalfWidth = 2;

// Puts the camera's node at the fight pose with the fight's field of view.
void Frame(Engine::Scene::Camera& camera);
// Turns a unit at the position towards the hero; identity on the hero's own spot.
glm::quat FacingHero(const glm::vec3& position);

} // namespace Taluma::Game::Arena::ArenaLayout
