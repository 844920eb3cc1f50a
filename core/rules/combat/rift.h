// The daily rift: one curse and one boon that change the fight's rules, a region no higher
// than the hero's tier and five waves of it, three tries a day, and a medal against the time
// the reference hero needs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/items/item_types.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Combat {

// A curse or a boon of the rift.
struct RiftModifier {
    std::string Id;
    std::string PolishName;
    std::string PolishText;
    bool Boon = false;

    std::string Name() const;
    std::string Text() const;
};

// One day's rift, generated and never stored.
struct RiftDef {
    int32_t Day = 0;
    int32_t Tier = 0;
    int32_t Region = 0;
    std::string Curse;
    std::string Boon;
    List<WaveSetup> Waves = List<WaveSetup>::Empty();
};

namespace RiftDB {

inline constexpr double ShieldShare = 0.25;
inline constexpr double FeverSpeed = 0.8;
inline constexpr double BondHeal = 0.12;
inline constexpr int32_t AcidTicks = 30;
inline constexpr int32_t BroodRats = 2;
inline constexpr double TideZeal = 1.5;
inline constexpr double LightHandCooldown = 0.75;
inline constexpr double WoundsDot = 2;
inline constexpr double MomentCharge = 2;
inline constexpr double SkinShield = 0.2;

const std::array<RiftModifier, 5>& Curses();
const std::array<RiftModifier, 5>& Boons();
// Curses searched first, then boons; null for an id neither holds.
const RiftModifier* Get(std::string_view id);

} // namespace RiftDB

namespace Rift {

inline constexpr int32_t UnlockStage = 20;
inline constexpr int32_t TriesPerDay = 3;
inline constexpr int32_t PlainWaves = 4;
// The time limit, 240 s, and the par when the reference hero never wins.
inline constexpr int32_t LimitTicks = 2400;
inline constexpr double GoldShare = 0.85;
inline constexpr double SilverShare = 1.15;
inline constexpr std::array<double, 4> MedalMaterials = {0, 2, 3, 4};
inline constexpr int32_t TableDays = 30;

bool Unlocked(const Game::CharacterState& c);
int32_t TriesLeft(const Game::CharacterState& c, int32_t day);
int32_t Best(const Game::CharacterState& c, int32_t day);
RiftMedal Earned(const Game::CharacterState& c, int32_t day);
// The medal held before; raises the stored one. Without a state of that day it stores nothing
// and returns the medal given, so nothing is paid.
RiftMedal Claim(Game::CharacterState& c, int32_t day, RiftMedal medal);
int32_t Tier(const Game::CharacterState& c);
// The tier fixed by the day's first try, else the hero's tier now.
int32_t TierOn(const Game::CharacterState& c, int32_t day);
RiftDef Of(const Game::CharacterState& c, int32_t day);
RiftDef Of(int32_t day, int32_t worldId, int32_t tier);
// Uses one try: RiftLocked below stage 20, DailyLimitReached with none left.
Game::ErrorCode Enter(Game::CharacterState& c, int32_t day);
// Stores a better time of the day; true when it was one.
bool Record(Game::CharacterState& c, int32_t day, int32_t ticks);
// The stage to fight, at the hero's own level.
StageDef Stage(const RiftDef& def, int32_t level, Items::WeaponPath path);
List<WaveSetup> Copy(const List<WaveSetup>& waves);
// Par ticks: the forecast of the reference hero of that level and path, kept per day,
// level, path, modifiers and waves. Safe from two threads.
int32_t Par(const RiftDef& def, int32_t level, Items::WeaponPath path);
RiftMedal Medal(int32_t ticks, int32_t par);
int32_t Threshold(RiftMedal medal, int32_t par);
int64_t Materials(int32_t level, RiftMedal medal);
// Every medal above held up to medal, paid at once.
int64_t Materials(int32_t level, RiftMedal held, RiftMedal medal);
bool PaysItem(RiftMedal medal);
// One item for each silver and gold medal newly reached, in medal order. Server only.
std::vector<Items::ItemState> Drops(Rng& rng, const RiftDef& def, int32_t level, RiftMedal held,
                                    RiftMedal medal, int32_t luck, Items::WeaponPath heldPath);

} // namespace Rift

} // namespace Taluma::Core::Combat
