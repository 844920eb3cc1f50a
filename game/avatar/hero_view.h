// The view of a fighter that holds weapons (the hero, and enemies that carry a gun): on top of the
// unit's motion it aims the gun arm, reloads with both arms, sidesteps, leans, breathes and
// recoils, by turning humanoid bones in world space after the animator has posed them.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "game/avatar/blade_grip.h"
#include "game/avatar/unit_view.h"

namespace Taluma::Game {
class CharacterRig;
}

namespace Taluma::Game::Combat {

class PropMotion;

class HeroView : public UnitView {
public:
    // A held gun: 20 degrees about the right axis over forward-down, up-forward.
    static const glm::quat PistolGrip;
    // A strapped shield: forward down, up forward.
    static const glm::quat ShieldGrip;
    // Largest aim correction of the upper arm, degrees.
    static constexpr float Reach = 45;

    HeroView(Engine::Scene::Node* root, const CharacterRig* rig);
    HeroView(Engine::Scene::Node* root, Engine::Scene::Animator* animator, Engine::Scene::Node* socket);

    Engine::Scene::Node* Gun() const { return _gun.Get(); }
    Engine::Scene::Node* Blade() const { return _blade.Get(); }
    BladeGrip* Grip() const { return _grip.get(); }
    Engine::Scene::Node* Socket() const { return _socket.Get(); }
    glm::vec3 Muzzle() const;
    glm::vec3 OffHand() const;
    float AimWeight() const { return _aim; }
    float LeanTarget() const { return _leanTarget; }

    void Hold(Engine::Scene::Node* gun);
    void Wield(Engine::Scene::Node* blade, const PropMotion* motion);
    static void Strap(Engine::Scene::Node* shield);
    void Aim(std::optional<glm::vec3> point);
    void Recoil(float strength) { _recoil = std::max(_recoil, strength); }
    void Reload(bool on) { _reloading = on; }
    void Sidestep(const glm::vec3& offset, float seconds, bool lean);
    void Tick(float dt) override;
    void LatePose();

    // The shortest turn of from onto to, clamped to Reach degrees and scaled by weight.
    static glm::quat Onto(const glm::vec3& from, const glm::vec3& to, float weight);
    // Turns the bone in world space so the limb points toward the direction, by weight.
    static void Swing(Engine::Scene::Node* bone, const glm::vec3& limb, const glm::vec3& toward,
                      float weight);

private:
    Engine::Scene::Node* Bone(const Engine::Scene::NodeHandle& h) const { return h.Get(); }

    Engine::Scene::NodeHandle _upperArm, _lowerArm, _hand;
    Engine::Scene::NodeHandle _spine, _head;
    Engine::Scene::NodeHandle _offUpper, _offLower, _offHand;
    Engine::Scene::NodeHandle _socket;
    Engine::Scene::NodeHandle _muzzle;
    Engine::Scene::NodeHandle _gun;
    Engine::Scene::NodeHandle _blade;
    glm::vec3 _aimAt{0};
    bool _aiming = false;
    bool _reloading = false;
    float _aim = 0;
    float _reload = 0;
    float _recoil = 0;
    float _lean = 0;
    float _leanTarget = 0;
    float _breath = 0;
    float _stepLeft = -1;
    glm::vec3 _stepTo{0};
    std::unique_ptr<BladeGrip> _grip;
};

} // namespace Taluma::Game::Combat
