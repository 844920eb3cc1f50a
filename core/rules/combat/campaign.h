// The shape of the campaign: stage numbers, regions, levels, stage records, names, kill
// rewards and the wins, stars and star marks kept in a character.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Combat::Campaign {

// Regions with a name; the last two are announced and have no content.
inline constexpr int32_t Regions = 8;
// Regions with enemies and wave lines.
inline constexpr int32_t Written = 6;
inline constexpr int32_t Stages = 120;
inline constexpr int32_t Planned = 160;
inline constexpr int32_t StagesPerRegion = 20;
// Share of the kill experience added on a first clear.
inline constexpr double FirstClearXp = 1.0;
inline constexpr int32_t DodgeLessonUntil = 10;

// Star marks of a won fight.
inline constexpr int32_t MarkWon = 1;
inline constexpr int32_t MarkNoTonic = 2;
inline constexpr int32_t MarkInTime = 4;

// Per region (index region − 1): Polish names, enemy levels and recommended hero levels of
// the first and twentieth stage.
inline constexpr std::array<const char*, Regions> RegionNamesPl = {
    "Mgliste Zaułki",    "Kanały",       "Doki",       "Dzielnica Fabryk", "Nekropolia",
    "Dzielnica Bogaczy", "Przedmieścia", "Wrzosowiska"};
inline constexpr std::array<int32_t, Regions> LevelFrom = {1, 14, 20, 26, 32, 40, 47, 54};
inline constexpr std::array<int32_t, Regions> LevelTo = {14, 20, 26, 32, 40, 47, 54, 60};
inline constexpr std::array<int32_t, Regions> PlayerFrom = {1, 14, 18, 26, 30, 36, 40, 44};
inline constexpr std::array<int32_t, Regions> PlayerTo = {14, 18, 25, 29, 35, 39, 43, 47};

// Stage clamped to 1..160 (planned) and to 1..120 (playable).
int32_t Plan(int32_t stage);
int32_t Clamp(int32_t stage);
// 1..8 and 1..20, through Plan.
int32_t Region(int32_t stage);
int32_t IndexInRegion(int32_t stage);
bool IsWritten(int32_t region);

// A level along a region: from its first to its twentieth stage, rounded half to even; 1
// below stage 1.
int32_t Along(int32_t stage, const std::array<int32_t, Regions>& from,
              const std::array<int32_t, Regions>& to);
int32_t StageLevel(int32_t stage);
int32_t PlayerLevel(int32_t stage);

// The region names in the current language.
const std::array<std::string, Regions>& RegionNames();
// "<region name>  <region>-<index>".
std::string StageName(int32_t stage);

// A fresh campaign stage (clamped to 1..120) with its own copy of the waves.
StageDef Stage(int32_t stage);

int32_t RankFactor(const EnemyDef& e);
int64_t KillXp(const EnemyDef& e, int32_t level);
int64_t KillGold(const EnemyDef& e, int32_t level);
// A first clear doubles the experience of the kills.
int64_t StageXp(int64_t killsXp, bool firstClear);

bool IsOpen(const Game::CharacterState& c, int32_t stage);
bool IsCleared(const Game::CharacterState& c, int32_t stage);
bool RegionOpen(const Game::CharacterState& c, int32_t region);
int32_t StarsOn(const Game::CharacterState& c, int32_t stage);
int32_t StarsInRegion(const Game::CharacterState& c, int32_t region);
// Set bits among the three marks; higher bits are ignored.
int32_t StarsOf(int32_t marks);
// The stored marks when they match the stars, else those the stars imply: 0, 1, 7, or -1 for
// two stars whose marks cannot be told.
int32_t MarksOn(const Game::CharacterState& c, int32_t stage);
// Keeps the stage's best stars and marks that describe them; true when it was the next
// uncleared stage. A stage that is not open changes nothing.
bool RecordWin(Game::CharacterState& c, int32_t stage, int32_t stars, int32_t marks);
// Whether the dodge lesson would run: an early stage and a hero who never dodged by hand.
bool DodgeLesson(const Game::CharacterState& c, int32_t stage);

} // namespace Taluma::Core::Combat::Campaign
