// One number for a built hero without running a fight: the square root of the damage it deals
// per second times the seconds it lasts, both against the enemy mix of a region.
#pragma once

#include <array>
#include <cstdint>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Items {

namespace BuildPower {

// Damage multiplier of a skill that hits all enemies.
inline constexpr double Targets = 3.0;
// Share of maximum health one health tonic is worth.
inline constexpr double HealthTonic = 0.3;
// Weight of the starting zeal on skill damage.
inline constexpr double ZealStart = 0.25;

// What a region's (or a stage's) enemies deal and resist.
struct RegionMix {
    // Share of the enemies' damage rate of each type; sums to 1.
    std::array<double, Combat::DamageTypeCount> Incoming{};
    // Share of the damage rate from plain attacks.
    double Plain = 0;
    // Weighted mean resistance to each type.
    std::array<double, Combat::DamageTypeCount> Resist{};
    double DefScale = 1;
    // Share of the enemy weight held by elites and bosses.
    double Elite = 0;
    // Damage rate per wave as a multiple of the base enemy damage per second of a level.
    double Pressure = 1;
};

// The region's mix, measured once and shared; safe from two threads.
const RegionMix& Mix(int32_t region);
RegionMix MixOf(const List<Combat::WaveSetup>& waves);
// The region of the character's next stage, 1..6.
int32_t RegionOf(const Game::CharacterState& c);
// The last region whose first stage the level is made for; 1 when none.
int32_t RegionOfLevel(int32_t level);
double Of(const Combat::HeroSetup& h, int32_t level, int32_t region);

} // namespace BuildPower

} // namespace Taluma::Core::Items
