// The one measure of a hero's strength wherever items are judged, and the power score shown
// to players.
#pragma once

#include <cstdint>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Items::Gear {

// An item is better only when it raises power above the current power times this.
inline constexpr double BetterBy = 1.005;

// Power of a setup at a level against a region (0 or less: the region suited to the level).
double Power(const Combat::HeroSetup& h, int32_t level, int32_t region);
// At the character's level, against the region of its next stage.
double Power(const Game::CharacterState& c, const Combat::HeroSetup& h);
// Ten times the power, rounded half to even.
int32_t Moc(const Game::CharacterState& c, const Combat::HeroSetup& h);

} // namespace Taluma::Core::Items::Gear
