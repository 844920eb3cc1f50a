// From a saved character to the fighter the simulation consumes: the six attributes and
// their rating curves, the spending of attribute points, the set aura and the hero builder.
#pragma once

#include <cstdint>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Combat {

namespace Stats {

inline constexpr int Count = Items::StatCount;

// The stored attribute; 0 for one a received array lacks.
int32_t Get(const Game::CharacterState& c, Items::Stat s);
// From the stored Vitality and the level alone, without items.
int32_t MaxHp(const Game::CharacterState& c);
// Share of damage that defence stops.
double Mitigation(double defense, int32_t level);
double CritChance(double rating, int32_t level);
double DodgeChance(double rating, int32_t level);
// Spends six entries of attribute points at once; changes nothing on a refusal.
Game::ErrorCode Allocate(Game::CharacterState& c, const Array<int32_t>& points);

} // namespace Stats

namespace Gear {

// Attack and health bonus per aura level.
inline constexpr double AuraStep = 0.05;

// 2 when all nine slots hold Legendary items, 1 when the lowest is Epic, else 0; an empty
// slot or an unknown base gives 0.
int32_t AuraLevel(const Game::CharacterState& c);

} // namespace Gear

namespace HeroBuilder {

// Size of the affix sums, one per affix kind.
inline constexpr int Affixes = Items::AffixKindCount;

Items::Stat PrimaryOf(Items::WeaponPath p);
// The swing length against which a weapon's skill power is measured.
int32_t SkillTicks(Items::WeaponPath p);
// cap × r / (r + a + b × level), 0 for r <= 0: every diminishing stat of the game.
double Curve(double cap, double r, double a, double b, int32_t level);
// The stored attribute plus the worn items' affixes of it (passive nodes not included).
double StatTotal(const Game::CharacterState& c, Items::Stat s);

// The hero of the character, with its set aura unless withAura is false.
HeroSetup From(const Game::CharacterState& c, bool withAura = true);

} // namespace HeroBuilder

} // namespace Taluma::Core::Combat
