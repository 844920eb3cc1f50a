// The balance baseline: the reference hero of a level and path, and the enemy curves that
// follow from the firearm reference hero of each level.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Combat {

namespace HeroBuilder {

inline constexpr std::string_view PiercingShot = "skill_piercing_shot";
inline constexpr std::string_view UnderArmour = "skill_under_armour";
inline constexpr std::string_view BladeFrenzy = "skill_blade_frenzy";
// Levels from which the later reference skill sets apply.
inline constexpr int32_t FactoriesLevel = 27;
inline constexpr int32_t NecropolisLevel = 33;
inline constexpr int32_t ManorLevel = 41;
inline constexpr int32_t RefWeaponUpgrade = 3;

using SkillSet = std::array<std::string_view, 4>;
inline constexpr SkillSet DocksFirearm = {"skill_hex_shot", "skill_fan_the_hammer", "skill_smoke_grenade",
                                          "skill_piercing_shot"};
inline constexpr SkillSet FactoriesFirearm = {"skill_hex_shot", "skill_fan_the_hammer", "skill_smoke_grenade",
                                              "skill_explosive_round"};
inline constexpr SkillSet NecropolisFirearm = {"skill_kneecap", "skill_fan_the_hammer", "skill_smoke_grenade",
                                               "skill_explosive_round"};
inline constexpr SkillSet ManorFirearm = {"skill_kneecap", "skill_fan_the_hammer", "skill_smoke_grenade",
                                          "skill_hex_shot"};
inline constexpr SkillSet DocksBlades = {"skill_rip_open", "skill_under_armour", "skill_knife_throw",
                                         "skill_razor_whirl"};
inline constexpr SkillSet FactoriesBlades = {"skill_rip_open", "skill_backstab", "skill_knife_throw",
                                             "skill_razor_whirl"};
inline constexpr SkillSet ManorBlades = {"skill_rip_open", "skill_backstab", "skill_knife_throw",
                                         "skill_blade_frenzy"};

// A fully equipped, mastered and skilled hero of the level, built by fixed rules; a new
// character on every call. For a path without weapon or off-hand bases the missing items are
// left out.
Game::CharacterState ReferenceCharacter(int32_t level, Items::WeaponPath path);
HeroSetup Reference(int32_t level, Items::WeaponPath path);
// Upgrade of a reference item: from level 27 the weapon gains +1 a level up to +3, armour
// twice that.
int32_t RefUpgrade(int32_t level, bool weapon);

} // namespace HeroBuilder

// Enemy strength from the firearm reference hero: a normal enemy takes a fixed time to kill
// and deals a fixed share of the hero's hit points per second.
namespace CombatBalance {

inline constexpr double DpsFactor = 1.1;
inline constexpr double SecondsPerKill = 5.0;
inline constexpr double EnemyDpsShare = 0.009;
inline constexpr int32_t EnemyDefPerLevel = 3;
inline constexpr double KitStart = 0.7;
inline constexpr int32_t KitRiseFrom = 11;
inline constexpr int32_t KitFullLevel = 14;
inline constexpr int32_t FullSpreadFrom = 20;
inline constexpr int32_t FullSpreadLevels = 7;
inline constexpr double ExtraPrimary = 0.5;
inline constexpr double ExtraVitality = 0.25;
inline constexpr int32_t MaxLevel = 100;

// Enemy hit-point factor of the lowest levels: 0.7 up to level 11, 1 from level 14.
double Kit(int32_t level);
// 0 up to level 19, rising to 1 at level 26.
double FullSpread(int32_t level);
double RefPrimary(int32_t level);
double RefVitality(int32_t level);

// The firearm reference hero of a level (clamped to 1..100), built once per level and kept.
double RefDps(int32_t level);
double RefHp(int32_t level);
double RefMitigation(int32_t level);

// Base values of an enemy with every scale at 1.
double EnemyDef(int32_t level);
double EnemyHp(int32_t level);
double EnemyDps(int32_t level);

} // namespace CombatBalance

} // namespace Taluma::Core::Combat
