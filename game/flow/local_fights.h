// The offline combat driver: puts the flow's hero and stage into the local runner, seeds each
// fight from the clock, and settles a finished simulation through the offline service.
#pragma once

#include <functional>

#include "game/flow/combat_driver.h"
#include "game/flow/local_combat.h"
#include "game/service/local_game.h"

namespace Taluma::Game::Flow {

class LocalFights final : public ICombatDriver {
public:
    // UTC time in 100-nanosecond ticks, the seed of each fight.
    using SeedClock = std::function<uint64_t()>;
    static uint64_t UtcTicks();

    LocalFights(LocalCombat& combat, Service::LocalGame& game, SeedClock seeds = UtcTicks);

    void Offer(int32_t stage, const HeroSetup& hero, int32_t stars, bool canSpeedUp) override;
    // Never refuses.
    void Begin(int32_t stage, const HeroSetup& hero, bool canSpeedUp, Refused refused) override;
    void BeginRift(const HeroSetup& hero, Refused refused) override;
    const FightLog& Log() const override { return _combat.Log(); }
    // An unfinished rift run is settled as lost: its try is spent and its kills still pay.
    void Stop() override;

private:
    void Settle(const Core::Combat::CombatSim& sim);

    LocalCombat& _combat;
    Service::LocalGame& _game;
    SeedClock _seeds;
    int32_t _stage = 0;
    // 0: not a rift.
    int32_t _riftDay = 0;
    int32_t _riftLevel = 0;
    Engine::Subscription _onEnded;
};

} // namespace Taluma::Game::Flow
