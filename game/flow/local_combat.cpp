// The local runner: setting up a fight, stepping it against frame time, and the standalone
// bench's own buttons.
#include "game/flow/local_combat.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_forecast.h"
#include "engine/scene/world.h"
#include "game/combat/combat_presenter.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Flow {

namespace Campaign = Core::Combat::Campaign;
using Core::Combat::CombatCommandKind;
using Core::Combat::CombatOutcome;
using Core::Combat::CombatSetup;
using Core::Combat::StageDef;

// Setup turns a stage number into a stage and a hero. Offer shows them with a forecast and leaves
// no simulation, while Begin builds the one that Update paces against frame time. Each tick goes
// through StepOnce, which passes the events to the log and the presenter and raises Ended at the
// outcome; the presenter's commands come back through OnCommand. Custom, Hero, Seed and
// DodgeLesson are read when a fight is set up, so they must be filled in before Begin.
LocalCombat::LocalCombat(Combat::CombatPresenter& presenter, Engine::Scene::World* world)
    : _presenter(presenter), _world(world) {
    _onCommand = _presenter.Command.Subscribe([this](Core::Combat::CombatCommand c) { OnCommand(c); });
}

StageDef LocalCombat::ModelFight() {
    StageDef d;
    d.Stage = 10;
    d.Region = 1;
    d.Index = 10;
    d.Level = Campaign::StageLevel(10);
    d.PlayerLevel = Campaign::PlayerLevel(10);
    d.Name = Campaign::StageName(10);
    d.Elite = true;
    d.ParTicks = 450;
    d.LimitTicks = 1800;
    for (const auto& wave : {std::vector<const char*>{"rat", "dog", "rat"},
                             std::vector<const char*>{"acolyte", "thug", "acolyte"},
                             std::vector<const char*>{"giant_rat", "acolyte"}}) {
        Core::Combat::WaveSetup w;
        for (const char* id : wave)
            w.Enemies.push_back(Core::Text(id));
        d.Waves.push_back(std::move(w));
    }
    return d;
}

// Custom wins over the number, but Stage is overwritten even then, so a retry with Stage fights
// the same Custom as long as it is set.
CombatSetup LocalCombat::Setup(int32_t stageNo) {
    Stage = stageNo;
    CombatSetup setup;
    if (Custom)
        setup.Stage = *Custom;
    else if (stageNo <= 0)
        setup.Stage = ModelFight();
    else
        setup.Stage = Campaign::Stage(stageNo);
    if (Hero) {
        setup.Hero = *Hero;
    } else {
        auto c = Core::Combat::HeroBuilder::ReferenceCharacter(HeroLevel > 0 ? HeroLevel : setup.Stage.Level,
                                                               Path);
        // The model fight shows the path's whole skill kit.
        const auto path = static_cast<size_t>(Path);
        // Mastery is only raised: 3 becomes 12, 15 stays. A path outside the list is left alone.
        if (stageNo == 0 && path < c.PathMastery.size())
            c.PathMastery[path] = std::max(c.PathMastery[path], 12);
        setup.Hero = Core::Combat::HeroBuilder::From(c);
    }
    return setup;
}

void LocalCombat::Offer(int32_t stageNo, int32_t stars, bool canSpeedUp) {
    const CombatSetup setup = Setup(stageNo);
    _sim.reset();
    _presenter.Speed = static_cast<float>(Speed);
    const auto forecast = Core::Combat::StageForecast::Estimate(setup.Hero, setup.Stage, ForecastRuns, 1);
    _presenter.Offer(setup, &forecast, stars, canSpeedUp);
}

void LocalCombat::Begin(int32_t stageNo, bool canSpeedUp) {
    const CombatSetup setup = Setup(stageNo);
    _sim = std::make_shared<Core::Combat::CombatSim>(setup, Seed);
    _sim->DodgeLesson = DodgeLesson;
    _log = std::make_shared<Core::Combat::FightLog>();
    _reported = false;
    // Time left over from the last fight must not step this one.
    _acc = 0;
    _restartIn = 0;
    // Speed outlives a fight; a 2 from the last one would otherwise carry into a stage that does
    // not allow it.
    if (!canSpeedUp)
        Speed = 1;
    _presenter.Speed = static_cast<float>(Speed);
    _presenter.Begin(setup, canSpeedUp);
}

void LocalCombat::Stop() {
    _sim.reset();
}

void LocalCombat::Start() {
    if (!Standalone)
        return;
    if (auto* hud = _presenter.HudView()) {
        _harness.push_back(hud->StartPressed.Subscribe([this] { Begin(Stage, true); }));
        _harness.push_back(hud->RetryPressed.Subscribe([this] { Begin(Stage, true); }));
        _harness.push_back(hud->NextPressed.Subscribe([this] {
            ++Seed;
            // Stage 7 leads to 8; the last stage and the model fight are offered again, with the
            // new seed.
            Offer(Stage > 0 && Stage < Campaign::Stages ? Stage + 1 : Stage, 0, true);
        }));
        _harness.push_back(hud->LeavePressed.Subscribe([this] { Offer(Stage, 0, true); }));
    }
    if (Intro)
        Offer(Stage, 0, true);
    else
        Begin(Stage, true);
}

void LocalCombat::Update(double dt) {
    if (!_sim)
        return;
    _presenter.Speed = static_cast<float>(Speed);
    if (_sim->Outcome == CombatOutcome::Running) {
        // From an empty _acc, a frame of 0.125 s at speed 2 adds 0.25: two ticks run and 0.05
        // waits for the next frame.
        _acc += dt * Speed;
        // A long frame steps several ticks rather than dropping time.
        // The margin keeps sums like 0.25 + 0.05 from losing a tick to rounding.
        while (_acc >= TickSeconds - 1e-9 && _sim && _sim->Outcome == CombatOutcome::Running) {
            // Taken off before the step: a handler of Ended may call Begin, which zeroes _acc, and
            // subtracting after that would start the new fight 0.1 s behind.
            _acc -= TickSeconds;
            StepOnce();
        }
    }
    if (_sim && _sim->Outcome != CombatOutcome::Running && Loop) {
        _restartIn += dt;
        if (_restartIn > RestartAfter) {
            ++Seed;
            Begin(Stage, true);
        }
    }
}

void LocalCombat::StepOnce() {
    // Ended's handlers may stop or replace the simulation; this one stays alive until done.
    const std::shared_ptr<Core::Combat::CombatSim> sim = _sim;
    const std::shared_ptr<Core::Combat::FightLog> log = _log;
    sim->Step();
    sim->TakeEvents(_events);
    log->Add(_events);
    _presenter.Apply(sim->Tick, &_events, sim->TakeFrame());
    // If the simulation was dropped or replaced during Apply, its outcome is not reported, since
    // _reported then belongs to the next fight.
    if (sim->Outcome != CombatOutcome::Running && !_reported && sim == _sim) {
        // Set before the raise: a handler that calls Begin clears it again, and the new fight can
        // still report.
        _reported = true;
        Ended.Raise(*sim);
    }
}

void LocalCombat::OnCommand(const Core::Combat::CombatCommand& command) {
    if (command.Kind == CombatCommandKind::Speed) {
        // Speed stays on this side: the simulation's ticks are paced here.
        Speed = command.Arg == 2 ? 2 : 1;
        _presenter.Speed = static_cast<float>(Speed);
        return;
    }
    // Between fights there is nothing to command and the press is dropped.
    if (_sim)
        _sim->Command(command);
}

void LocalCombat::Advance(double dt) {
    const auto step = static_cast<float>(dt);
    _presenter.Tick(step);
    // Bone overrides go between the animators and the effects, so muzzle flashes and trails held by
    // a hand follow the aimed arm this frame.
    if (_world)
        _world->Step(step, [this] { _presenter.LatePose(); });
    else
        _presenter.LatePose();
    if (auto* hud = _presenter.HudView())
        hud->Redraw(dt);
}

void LocalCombat::FastForward(int ticks, int substeps) {
    _presenter.SetManual(true);
    const int parts = std::max(substeps, 0);
    for (int i = 0; i < ticks && _sim && _sim->Outcome == CombatOutcome::Running; ++i) {
        StepOnce();
        // With 4 substeps each is 0.025 s, or 0.0125 s at speed 2. With 0 substeps nothing is
        // drawn, and the 1 here only avoids dividing by zero.
        double dt = TickSeconds / std::max(parts, 1);
        if (Speed >= 2)
            dt /= Speed;
        for (int s = 0; s < parts; ++s)
            Advance(dt);
    }
}

void LocalCombat::Settle(double seconds, double dt) {
    _presenter.SetManual(true);
    // A step of zero or less would never reach the end of the loop.
    if (dt <= 0)
        return;
    // Whole steps only, so the time is rounded up: 1 s in steps of 0.3 advances four times.
    for (double t = 0; t < seconds; t += dt)
        Advance(dt);
}

} // namespace Taluma::Game::Flow
