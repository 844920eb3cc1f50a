// The idle chest: experience and gold that fill with time once the first stage is won, the
// daily fast loot, the gold of one monster, and the day arithmetic of every daily limit.
#pragma once

#include <cstdint>
#include <optional>

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Game::IdleChest {

inline constexpr int CapMinutes = 720;
inline constexpr int PremiumCapMinutes = 960;
inline constexpr double Efficiency = 0.25;
inline constexpr int FastLootMinutes = 120;
inline constexpr int FastLootFreePerDay = 1;
inline constexpr int FastLootPremiumBonus = 1;
inline constexpr int UnlockStage = 1;
inline constexpr int XpGapFree = 0;
inline constexpr double XpGapFactor = 0.25;
inline constexpr int64_t MsPerMinute = 60000;
inline constexpr int64_t MsPerDay = 86400000;

// Gold of one normal monster of a level: the unit of many prices.
int64_t MonsterGold(int monsterLevel);

bool Unlocked(const CharacterState& c);
int StageLevel(int stage);
double XpPerMinute(int highestStage);
double GoldPerMinute(int highestStage);
// The share of experience a hero of a level gets from a stage: a quarter per level above it.
double XpShare(int heroLevel, int highestStage);
// The experience the hero is paid out of fullXp earned over minutes, following its level
// minute by minute (without a cap) as the experience comes in.
int64_t PaidXp(const CharacterState& c, int64_t fullXp, int minutes);
int Cap(bool premium);

// Whole UTC days since the epoch: the key of every daily limit.
int DayOf(int64_t unixMs);
int64_t MsToNextDay(int64_t unixMs);

void Start(CharacterState& c, int64_t nowMs);
ChestContents Peek(const CharacterState& c, int64_t nowMs, bool premium);
void Bank(CharacterState& c, int64_t nowMs, bool premium);
// Empties the chest and pays it; nothing when it holds no minute.
std::optional<ChestContents> Claim(CharacterState& c, int64_t nowMs, bool premium, int levelCap);
int FastLootPerDay(bool premium);
int FastLootLeft(const CharacterState& c, int64_t nowMs, bool premium);
ChestContents FastLootContents(const CharacterState& c);
ChestContents ContentsOf(const CharacterState& c, int minutes);
// Takes one fast loot and pays it; nothing when none is left today.
std::optional<ChestContents> FastLoot(CharacterState& c, int64_t nowMs, bool premium, int levelCap);
// Pays the experience actually due (never the full amount) to the hero and its held path.
void Pay(CharacterState& c, const ChestContents& got, int levelCap);

} // namespace Taluma::Core::Game::IdleChest
