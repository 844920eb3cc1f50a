// Offline fights: the stage or rift put into the runner, and the settlement of its outcome.
#include "game/flow/local_fights.h"

#include <chrono>

#include "core/rules/combat/campaign.h"

namespace Taluma::Game::Flow {

using Core::Combat::CombatOutcome;

// A fight is prepared by filling the runner's public fields and then starting it. Its outcome
// comes back through the runner's Ended into Settle, which books it with the offline game and
// raises this driver's own Ended. _riftDay tells the two kinds of fight apart, and both Settle and
// Stop go by it, so each offer or start sets or clears it together with Custom before calling the
// runner.
uint64_t LocalFights::UtcTicks() {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint64_t>(ns) / 100u;
}

LocalFights::LocalFights(LocalCombat& combat, Service::LocalGame& game, SeedClock seeds)
    : _combat(combat), _game(game), _seeds(std::move(seeds)) {
    _onEnded = _combat.Ended.Subscribe([this](const Core::Combat::CombatSim& sim) { Settle(sim); });
}

void LocalFights::Offer(int32_t stage, const HeroSetup& hero, int32_t stars, bool canSpeedUp) {
    _riftDay = 0;
    // A rift's stage left here would win over the stage number in the runner's Setup.
    _combat.Custom.reset();
    _combat.Hero = hero;
    _combat.Offer(stage, stars, canSpeedUp);
}

void LocalFights::Begin(int32_t stage, const HeroSetup& hero, bool canSpeedUp, Refused) {
    _stage = stage;
    _riftDay = 0;
    _combat.Custom.reset();
    _combat.Hero = hero;
    _combat.Seed = _seeds();
    const auto character = _game.Character();
    _combat.DodgeLesson = character && Core::Combat::Campaign::DodgeLesson(*character, stage);
    _combat.Begin(stage, canSpeedUp);
}

void LocalFights::BeginRift(const HeroSetup& hero, Refused refused) {
    std::string why;
    const auto def = _game.EnterRift(why);
    // A refusal returns before anything is changed, so the runner keeps what it had.
    if (!def) {
        Service::Call(refused, why);
        return;
    }
    _riftDay = def->RiftDay;
    _riftLevel = def->Level;
    _combat.Custom = *def;
    _combat.Hero = hero;
    _combat.DodgeLesson = false;
    _combat.Seed = _seeds();
    _combat.Speed = 1;
    // Custom overrides the number, so 0 fights the rift's stage and not the model fight.
    _combat.Begin(0, false);
}

void LocalFights::Stop() {
    const auto* sim = _combat.Sim();
    // A run with an outcome has already been through Settle. This must come before the runner's
    // Stop, which drops the simulation read here.
    if (sim && _riftDay != 0 && sim->Outcome == CombatOutcome::Running) {
        // The result panel is gone: what the run paid is banked and not shown.
        Service::StageReward paid;
        std::vector<std::string> quests;
        _game.FinishRift(_riftDay, _riftLevel, *sim, paid, quests);
    }
    _riftDay = 0;
    _combat.Custom.reset();
    _combat.Stop();
}

void LocalFights::Settle(const Core::Combat::CombatSim& sim) {
    FightResult r;
    r.Won = sim.Outcome == CombatOutcome::Won;
    if (_riftDay != 0) {
        Service::StageReward paid;
        r.Rift = _game.FinishRift(_riftDay, _riftLevel, sim, paid, r.QuestsDone);
        r.Reward = std::move(paid);
    } else {
        r.Reward = _game.Finish(_stage, sim, r.QuestsDone);
        // Stars are filled in for stages only; a rift's result keeps the default.
        r.Stars = sim.Stars;
    }
    // Settled even with nobody listening; Stop never settles a run that has an outcome.
    Ended.Raise(r);
}

} // namespace Taluma::Game::Flow
