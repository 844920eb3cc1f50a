// The local fight runner: owns one rules-core simulation at a time, steps it in real time at
// the chosen speed and hands each step's events and hero frame to the presenter, exactly as the
// server's batches would be. Offline it serves the local driver; built without the flow
// (standalone) it offers and restarts fights by itself, as a test bench for the fight scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/fight_log.h"
#include "core/rules/items/item_types.h"
#include "engine/platform/event.h"

namespace Taluma::Engine::Scene {
class World;
}

namespace Taluma::Game::Combat {
class CombatPresenter;
}

namespace Taluma::Game::Flow {

class LocalCombat {
public:
    // One simulation tick is this much fight time.
    static constexpr double TickSeconds = 0.1;
    static constexpr int ForecastRuns = 12;
    // Standalone: seconds after an outcome before the fight restarts by itself.
    static constexpr double RestartAfter = 4;

    // The world is the one whose animators the manual stepping advances; may be null.
    LocalCombat(Combat::CombatPresenter& presenter, Engine::Scene::World* world);
    LocalCombat(const LocalCombat&) = delete;
    LocalCombat& operator=(const LocalCombat&) = delete;

    // Stage of the current offer or fight; 0 or less is the built-in model fight.
    int32_t Stage = 0;
    // Level of the reference hero when no hero is given; 0 or less: the stage's level.
    int32_t HeroLevel = 0;
    Core::Items::WeaponPath Path = Core::Items::WeaponPath::Firearm;
    // 1 or 2.
    int32_t Speed = 1;
    // Standalone: restart a finished fight by itself; start on the briefing, not the fight.
    bool Loop = false;
    bool Intro = true;
    uint64_t Seed = 1;
    // The runner drives itself; the flow clears it.
    bool Standalone = true;
    // A stage to fight instead of a campaign stage (the rift).
    std::optional<Core::Combat::StageDef> Custom;
    // The hero to fight with; none: a reference hero.
    std::optional<Core::Combat::HeroSetup> Hero;
    // The next fight holds before a dodgeable blow until the dodge is pressed, as the server's
    // fights do for a hero who has never dodged by hand in the early stages.
    bool DodgeLesson = false;

    // Raised once, from inside the step that reached the outcome.
    Engine::Event<const Core::Combat::CombatSim&> Ended;

    // The running or finished simulation; null between fights.
    const Core::Combat::CombatSim* Sim() const { return _sim.get(); }
    // The current fight's log; a new one at every Begin.
    const Core::Combat::FightLog& Log() const { return *_log; }
    Combat::CombatPresenter& Presenter() const { return _presenter; }

    // The built-in elite fight of stage 10 with three fixed waves.
    static Core::Combat::StageDef ModelFight();
    // What a stage number is fought with: the stage (custom, model or campaign) and the hero.
    Core::Combat::CombatSetup Setup(int32_t stageNo);

    // The briefing: drops any simulation and puts the card with a forecast on the presenter.
    void Offer(int32_t stageNo, int32_t stars, bool canSpeedUp);
    void Begin(int32_t stageNo, bool canSpeedUp);
    // Drops the simulation: no more steps, no Ended.
    void Stop();

    // Standalone start: offers or begins the fight and answers the HUD's buttons itself.
    void Start();
    // Each frame, with the scaled frame time.
    void Update(double dt);

    // Manual stepping for captures and tests; the game's own flow never calls these.
    void Advance(double dt);
    void FastForward(int ticks, int substeps);
    void Settle(double seconds, double dt);

private:
    void StepOnce();
    void OnCommand(const Core::Combat::CombatCommand& command);

    Combat::CombatPresenter& _presenter;
    Engine::Scene::World* _world;
    std::shared_ptr<Core::Combat::FightLog> _log = std::make_shared<Core::Combat::FightLog>();
    std::shared_ptr<Core::Combat::CombatSim> _sim;
    // One step's events; the buffer goes back to the simulation at every take.
    std::vector<Core::Combat::CombatEvent> _events;
    double _acc = 0;
    double _restartIn = 0;
    bool _reported = false;
    Engine::Subscription _onCommand;
    std::vector<Engine::Subscription> _harness;
};

} // namespace Taluma::Game::Flow
