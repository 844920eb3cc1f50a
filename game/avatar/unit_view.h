// The placement of one fighter's model on the arena: it stands, walks, hops, turns, recoils,
// flashes and dies smoothly, measured once for its height, name-plate anchor and reach.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/animator.h"
#include "engine/scene/mesh_renderer.h"

namespace Taluma::Game::Combat {

class UnitView {
public:
    UnitView(Engine::Scene::Node* root, Engine::Scene::Animator* animator);
    virtual ~UnitView() = default;

    Engine::Scene::Node* Root() const { return _root.Get(); }
    Engine::Scene::Animator* Anim() const;
    glm::vec3 Home{0};
    float Height = 1.8f;
    float Plate = 1.8f;
    float Reach = 0.3f;
    bool Dead() const { return _dead; }
    bool Moving() const { return _moveT < 1; }

    glm::vec3 Position() const { return _pos; }
    glm::vec3 Chest() const;
    glm::vec3 Top() const;
    float Yaw() const { return _yaw; }
    bool Sunk() const { return _dead && _sunk >= 1; }
    float Swell() const { return 1 + _punch; }

    void Place(const glm::vec3& position);
    void MoveTo(const glm::vec3& target, float seconds, bool hop, std::function<void()> arrived);
    void Knock(const glm::vec3& offset) { _knock += offset; }
    void Punch(float amount) { _punch = std::max(_punch, amount); }
    void Flash(const glm::vec4& color, float seconds);
    void Glow(const glm::vec4& color) { _glow = color; }
    void Face(const glm::vec3& point, float degreesPerSecond);
    void SnapFacing(const glm::vec3& point);
    void Die(float sinkAfter);
    virtual void Tick(float dt);

protected:
    void Apply();
    glm::vec3 _pos{0};

private:
    void Measure();

    Engine::Scene::NodeHandle _root;
    Engine::Scene::NodeHandle _animNode;
    // A figure with no animator that carries a seal spins it by the view's own clock.
    Engine::Scene::NodeHandle _spin;
    float _clock = 0;
    bool _dead = false;
    std::vector<Engine::Scene::NodeHandle> _renderers;
    glm::vec3 _from{0}, _to{0}, _knock{0};
    float _moveT = 1, _moveDur = 1;
    bool _hop = false;
    std::function<void()> _arrived;
    glm::vec4 _flash{1, 1, 1, 1}, _glow{1, 1, 1, 1};
    float _flashLeft = 0, _flashDur = 0;
    bool _tinted = false;
    float _yaw = 0, _yawTarget = 0, _turnSpeed = 720;
    float _sinkIn = 0, _sunk = 0, _punch = 0;
};

} // namespace Taluma::Game::Combat
