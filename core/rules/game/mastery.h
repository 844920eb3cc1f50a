// Path mastery: one level per weapon path, grown from earned experience, opening the path's
// skills, ranks, twist steps and passive points.
#pragma once

#include <cstdint>

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Combat {
struct SkillDef;
}

namespace Taluma::Core::Game::Mastery {

inline constexpr int Max = 100;
inline constexpr int Paths = 6;
inline constexpr double XpShare = 0.5;
inline constexpr double NeedShare = 0.4;
inline constexpr int CatchUpGap = 10;
inline constexpr int CatchUpFactor = 2;
inline constexpr int UltimateUnlock = 12;
inline constexpr double RankPerLevel = 0.01;
inline constexpr double RankCap = 0.6;
inline constexpr int TwistSteps[2] = {25, 50};
inline constexpr int TwistDrum = 1;
inline constexpr int TwistGardaTicks = 5;
inline constexpr int TwistWoundStacks = 1;

// A new character's masteries: six 1s.
Array<int32_t> NewLevels();

// The path of the worn weapon; Firearm when none is worn or its base is unknown.
Items::WeaponPath Held(const CharacterState& c);

// The stored mastery of a path, clamped to 1..Max; 1 for a path the array lacks.
int Of(const CharacterState& c, int path);
inline int Of(const CharacterState& c, Items::WeaponPath path) {
    return Of(c, static_cast<int>(path));
}
int Highest(const CharacterState& c);

// Mastery experience from mastery to mastery + 1; 0 outside 1..99.
int64_t XpToNext(int mastery);

// Counts half of earned experience (all of it for a path far behind the best one), kept in
// half units so that nothing is rounded. Returns the mastery levels gained.
int Add(CharacterState& c, Items::WeaponPath path, int64_t earnedXp);
int Add(CharacterState& c, int path, int64_t earnedXp);

// The mastery that a hero of a level has in a path it always fought with. Memoised.
int AtLevel(int level);

// Gives a hero with levels but no mastery at all the mastery of its level in its held path.
bool Backfill(CharacterState& c);

int UnlockOf(const Combat::SkillDef& s);
bool Unlocked(const CharacterState& c, const Combat::SkillDef* s);
double Rank(const CharacterState& c, const Combat::SkillDef* s);
double Rank(int mastery, int unlock);

int TwistLevel(int mastery);
int NextTwistStep(int mastery);

} // namespace Taluma::Core::Game::Mastery
