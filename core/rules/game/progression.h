// The hero's level curve: the experience of one monster, the need of each level, level-ups.
#pragma once

#include <cstdint>

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Game::Progression {

inline constexpr int MaxLevel = 100;
inline constexpr double TBase = 0.3;
inline constexpr double TCoef = 0.02;
inline constexpr double TExp = 2.2;
inline constexpr int KillsPerMinute = 10;

// Experience of one normal monster of a level: the unit of every reward and price.
int64_t MonsterXp(int monsterLevel);

// Minutes of killing monsters of one's own level that a level takes.
double MinutesPerLevel(int level);

// Experience from level to level + 1; 0 for level <= 0 or >= MaxLevel.
int64_t XpToNext(int level);

// Adds experience and levels up to the cap (at most MaxLevel), 5 points a level; at the cap
// no experience is kept. Returns the levels gained.
int AddXp(CharacterState& c, int64_t xp, int levelCap);

} // namespace Taluma::Core::Game::Progression
