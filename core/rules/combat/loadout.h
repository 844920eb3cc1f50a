// A hero's four fight skills per weapon path, and the rules that tell automatic play when
// to use each skill: reading, validating and storing them, repairing a saved list, and the
// skills that actually enter a fight.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Combat {

namespace Loadout {

inline constexpr int Slots = 4;
// The last slot also takes a skill of the off hand's path.
inline constexpr int OpenSlot = 3;

// The first stored loadout of the path, as a copy.
std::optional<PathLoadout> Of(const Game::CharacterState& c, Items::WeaponPath path);
// The path's first four skills by unlock level; slots beyond its pool stay empty (null).
Array<Text> Default(Items::WeaponPath path);
// Checks and stores the four skill ids of a path (empty ids are empty slots).
Game::ErrorCode Set(Game::CharacterState& c, Items::WeaponPath path, const Array<Text>& skills);
// The four skills taken into a fight: the stored choice where it still holds for the weapon
// and off hand worn, the rest filled from the weapon path's unlocked skills. Nothing is stored.
Array<Text> Resolve(const Game::CharacterState& c, Items::WeaponPath weapon, int32_t offhandPath);

} // namespace Loadout

namespace AutoRules {

inline constexpr int32_t KindCount = 8;

// The first stored rule of the skill, valid or not, as a copy.
std::optional<SkillRule> Of(const Game::CharacterState& c, std::string_view skill);
// The argument range a kind accepts, both ends included.
std::pair<int32_t, int32_t> ArgRange(AutoRuleKind kind);
bool IsKind(AutoRuleKind kind);
// Stores one rule for the skill (Smart stores none and removes the old one).
Game::ErrorCode Set(Game::CharacterState& c, std::string_view skill, AutoRuleKind kind, int32_t arg);
// Keeps the first valid rule of each skill and drops everything else.
void Clean(Game::CharacterState& c);

} // namespace AutoRules

} // namespace Taluma::Core::Combat
