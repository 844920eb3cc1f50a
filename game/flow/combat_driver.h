// The one seam through which the flow runs a fight: the server's driver online, the local one
// offline. Both play through the same presenter, so what the player sees does not depend on
// the mode.
//
// The promise to the flow: Ended is raised once per finished fight, on the main thread, after
// the fight's last events reached the presenter. A refused start raises nothing. A fight left
// with Stop raises nothing offline; online the server's answer to the leave still raises
// Ended, after the flow has gone back to the map.
#pragma once

#include <cstdint>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/fight_log.h"
#include "engine/platform/event.h"
#include "game/service/fight_records.h"
#include "game/service/game_service.h"

namespace Taluma::Game::Flow {

using Core::Combat::FightLog;
using Core::Combat::HeroSetup;
using Service::FightResult;
using Service::Refused;

class ICombatDriver {
public:
    virtual ~ICombatDriver() = default;

    // Puts the stage's briefing (with a 12-run forecast) on the presenter without a fight.
    virtual void Offer(int32_t stage, const HeroSetup& hero, int32_t stars, bool canSpeedUp) = 0;
    // Starts the stage with this hero, the elixir already applied.
    virtual void Begin(int32_t stage, const HeroSetup& hero, bool canSpeedUp, Refused refused) = 0;
    // Starts today's rift at speed 1, with no briefing.
    virtual void BeginRift(const HeroSetup& hero, Refused refused) = 0;
    // The current or last fight's log, fed with every batch.
    virtual const FightLog& Log() const = 0;
    // Leaves the current fight: none of its events reach the presenter any more.
    virtual void Stop() = 0;

    Engine::Event<FightResult> Ended;
};

} // namespace Taluma::Game::Flow
