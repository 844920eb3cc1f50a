// A fake fight that drives the HUD without a simulation: a fixed sample fight kept moving by
// shots, enemy intents with cast bars, random hurts, zeal, ammunition and reloads, answering
// the HUD's presses; and a showcase frame with every kind of state at once.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/rules/rng.h"
#include "engine/platform/event.h"
#include "engine/scene/node.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Dev {

class HudDemoDriver {
public:
    // The hero's place on the screen as a viewport point.
    static constexpr glm::vec2 HeroAt{0.5f, 0.34f};

    explicit HudDemoDriver(Hud::CombatHud& hud, uint64_t seed = 1);

    // Viewport points of the enemies' plate anchors and bodies, by enemy index; none leaves the
    // sample anchors.
    std::function<bool(int index, glm::vec2& anchor, glm::vec2& body)> EnemyPoints;
    // Makes the plates follow enemy models seen by the camera at the aspect: each plate sits 10
    // canvas units above the model's "PlateAnchor", its body point 55 % of the way up to it. A
    // model without one, a model or camera that is gone, or an index past the models leaves that
    // enemy where it is.
    void FollowBodies(std::vector<Engine::Scene::NodeHandle> bodies, const Engine::Scene::NodeHandle& camera,
                      float aspect);

    void Setup();
    void Step(float dt);
    void Showcase();
    void UpdateAnchors();

    void Skill(int slot, const char* icon, int cost, float cooldown);
    Hud::HudEnemy* Target();
    void Hit(Hud::HudEnemy& enemy, int damage, bool critical);
    void Hurt(int damage);
    void AutoPlay();
    void UseSkill(int slot);
    void UseUltimate();
    void Dodge();
    void Drink(int slot);

    Hud::HudState& State() { return *_s; }
    const std::shared_ptr<Hud::HudState>& StatePtr() const { return _s; }

private:
    Hud::CombatHud& _hud;
    std::shared_ptr<Hud::HudState> _s = std::make_shared<Hud::HudState>();
    Core::Rng _rng;
    float _nextShot = 0;
    float _reload = 0;
    float _nextHurt = 0;
    std::array<float, 3> _intentTime{0, 0, 0};
    std::vector<Engine::Subscription> _subs;
};

} // namespace Taluma::Game::Dev
