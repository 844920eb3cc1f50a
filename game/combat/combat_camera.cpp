// The combat camera's shake and punch: smooth noise scaled by the square of the trauma.
#include "game/combat/combat_camera.h"

#include <algorithm>

#include "engine/scene/noise.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

namespace {
// Noise coordinate travelled per second: fast enough to read as a jolt, slow enough to stay smooth.
constexpr float NoiseSpeed = 28;
// Largest jitter at full trauma: ±0.21 units sideways and up, ±1.1 degrees of roll.
constexpr float Sway = 0.42f;
constexpr float Roll = 2.2f;
// A full shake dies in about 0.42 s; a punch of 0.07 in about 0.32 s.
constexpr float TraumaDecay = 2.4f;
constexpr float PunchDecay = 0.22f;
} // namespace

CombatCamera::CombatCamera(Camera* camera, float seed) : _cam(camera), _seed(seed) {}

float CombatCamera::SeedFor(int32_t stage) {
    // Spread neighbouring stages over the noise so that they do not shake alike.
    return float((int64_t(stage) * 37 % 100 + 100) % 100);
}

void CombatCamera::Shake(float amount) {
    _trauma = std::clamp(std::max(_trauma, amount), 0.0f, 1.0f);
}

void CombatCamera::Punch(float amount) {
    _punch = std::max(_punch, amount);
}

void CombatCamera::Tick(float dt) {
    if (!_cam) {
        return;
    }
    _seed += NoiseSpeed * dt;
    float a = Noise::Smooth(_seed, 0);
    float b = Noise::Smooth(0, _seed);
    float c = Noise::Smooth(_seed, _seed);
    float s = _trauma * _trauma;
    glm::quat rest = Euler(RestEuler);
    glm::vec3 offset = rest * glm::vec3((a - 0.5f) * Sway * s, (b - 0.5f) * Sway * s, 0);
    glm::quat roll = AngleAxis((c - 0.5f) * Roll * s, Forward);
    _cam->Owner()->SetPositionAndRotation(RestPosition + offset, rest * roll);
    _cam->FieldOfView = BaseFieldOfView * (1 - _punch);
    _trauma = std::max(0.0f, _trauma - TraumaDecay * dt);
    _punch = std::max(0.0f, _punch - PunchDecay * dt);
}

void CombatCamera::Reset() {
    _trauma = 0;
    _punch = 0;
    if (_cam) {
        Arena::ArenaLayout::Frame(*_cam);
    }
}

} // namespace Taluma::Game::Combat
