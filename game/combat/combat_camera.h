// The combat camera: trauma shake and zoom punch over the arena's fixed camera pose.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/camera.h"
#include "game/arena/arena_layout.h"

namespace Taluma::Game::Combat {

class CombatCamera {
public:
    // The rest pose is the arena's fight camera; the punch narrows the shake's own 50 degrees.
    static constexpr glm::vec3 RestPosition = Arena::ArenaLayout::CameraPosition;
    static constexpr glm::vec3 RestEuler = Arena::ArenaLayout::CameraEuler;
    static constexpr float BaseFieldOfView = 50;

    // The camera may be null: then nothing happens. The noise starts at seed in [0, 100).
    CombatCamera(Engine::Scene::Camera* camera, float seed);

    // The noise starts again at seed, so a fight shakes the same way each time it is played.
    void Reseed(float seed) { _seed = seed; }
    // The seed a stage's fights shake from.
    static float SeedFor(int32_t stage);

    // Stronger shakes win; weaker ones do not add up.
    void Shake(float amount);
    void Punch(float amount);
    void Tick(float dt);
    // Calm again, the camera back at its rest pose and field of view.
    void Reset();

    float Trauma() const { return _trauma; }
    float PunchAmount() const { return _punch; }

private:
    Engine::Scene::Camera* _cam;
    float _trauma = 0;
    float _punch = 0;
    float _seed;
};

} // namespace Taluma::Game::Combat
