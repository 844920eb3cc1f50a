// A held blade that follows the recorded prop motion of the animation playing, by turning the
// wrist, and rests in the hand when nothing is recorded for the state.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/animator.h"
#include "engine/scene/node.h"

namespace Taluma::Game::Combat {

class PropMotion;

class BladeGrip {
public:
    // Largest wrist correction, degrees.
    static constexpr float WristReach = 100;

    BladeGrip(Engine::Scene::Node* blade, Engine::Scene::Animator* animator, const PropMotion* motion);

    // Blends toward following the motion while the state has a track, else toward rest.
    void Tick(float dt);
    // After the animation: seats the blade and turns the wrist onto the sampled track.
    void Late();

    Engine::Scene::Node* Blade() const { return _blade.Get(); }
    float Weight() const { return _weight; }
    bool Live() const { return _live; }

private:
    Engine::Scene::NodeHandle _blade;
    Engine::Scene::NodeHandle _hand;
    Engine::Scene::NodeHandle _animNode;
    const PropMotion* _motion;
    glm::quat _toSource{1, 0, 0, 0};
    glm::quat _rest{1, 0, 0, 0};
    glm::quat _rot{1, 0, 0, 0};
    float _weight = 0;
    bool _live = false;
};

} // namespace Taluma::Game::Combat
