// The briefing's "watch out for" list: the stage's dangerous moves and features, one line each,
// with advice that names the hero's own skill where one answers. A plain function.
#pragma once

#include "core/rules/combat/combat_records.h"
#include "game/hud/hud_records.h"

namespace Taluma::Game::Combat::ThreatWarnings {

// Replaces the card's threats; the same stage and hero always give the same list.
void Warn(Hud::HudIntro& intro, const Core::Combat::StageDef& st, const Core::Combat::HeroSetup& hero);

} // namespace Taluma::Game::Combat::ThreatWarnings
