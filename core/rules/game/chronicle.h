// The hero's lifetime record. Only the server counts it; offline play counts nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Combat {
class CombatSim;
}

namespace Taluma::Core::Game::Chronicle {

// Puts the chronicle right (a present bestiary, exactly five rarity counters, keeping the
// first five old ones) and returns it. Every counting rule goes through it first.
ChronicleState& Of(CharacterState& c);

// One finished fight: a rift run is neither a win nor a loss. Summoned enemies are not in the
// simulation's kill list and do not count.
void Fight(CharacterState& c, const Combat::CombatSim& sim, bool won, bool rift);
void Earned(CharacterState& c, int64_t xp, int64_t gold, int64_t materials);
void Found(CharacterState& c, std::span<const Items::ItemState> drops);
void Chest(CharacterState& c, bool fast);
void Quest(CharacterState& c, bool casket);
void Upgrade(CharacterState& c, bool success);
void Brewed(CharacterState& c, int count);
void Drunk(CharacterState& c);
void Transmuted(CharacterState& c);
// Counts the day's first gold medal: only when the medal held before this run was silver or
// lower.
void RiftGold(CharacterState& c, Combat::RiftMedal medal, Combat::RiftMedal held);

} // namespace Taluma::Core::Game::Chronicle
