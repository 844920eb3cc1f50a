// The passive trees: three branches of six rows per playable path, the ranks a hero holds in
// them, and what those ranks give the hero.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Game {

enum class PassiveKind : int32_t { Affix = 0, Reload = 1, Counter = 2, Garda = 3, Keystone = 4, Wound = 5 };

struct PassiveNode {
    std::string Id; // "p_" + branch key + "_" + (row + 1)
    std::string NamePl;
    std::string TextPl; // keystones only
    int32_t Path = 0;
    int32_t Branch = 0;
    int32_t Row = 0;
    PassiveKind Kind = PassiveKind::Affix;
    Items::AffixKind Affix = Items::AffixKind::AtkPct;
    int32_t MaxRank = 5;
    std::string Effect; // keystones only

    std::string_view Name() const;
    std::string_view Text() const; // empty for all but keystones
};

namespace PassiveDB {

inline constexpr int Branches = 3;
inline constexpr int Rows = 6;
inline constexpr int KeystoneRow = 5;
inline constexpr int PointEvery = 2;
inline constexpr int MaxPoints = 50;
inline constexpr int SmallRanks = 5;
inline constexpr double RankShare = 0.2;
inline constexpr double OffhandShare = 0.5;
inline constexpr int ResetKillsPerPoint = 5;
inline constexpr double ReloadPerRank = 0.05;
inline constexpr double CounterPerRank = 0.08;
inline constexpr double WoundPerRank = 0.1;
inline constexpr int GardaTicksPerRank = 4;
// Ranks needed in the earlier rows of the branch, by row.
inline constexpr int Require[Rows] = {0, 2, 4, 7, 10, 12};

inline constexpr std::string_view FirstShot = "ks_first_shot";
inline constexpr std::string_view HotDrum = "ks_hot_drum";
inline constexpr std::string_view ShieldBreaker = "ks_shield_breaker";
inline constexpr std::string_view IronWrist = "ks_iron_wrist";
inline constexpr std::string_view LastStand = "ks_last_stand";
inline constexpr std::string_view DeepWounds = "ks_deep_wounds";
inline constexpr std::string_view Ripper = "ks_ripper";
inline constexpr std::string_view FromShadow = "ks_from_shadow";
inline constexpr std::string_view LastThrust = "ks_last_thrust";

// Null for an empty or unknown id. Points into the static table.
const PassiveNode* Get(std::string_view id);
// Every node of all trees: firearm, sabre, blades, each branch by row.
std::span<const PassiveNode> All();
// The path's eighteen nodes, branch by branch and row by row; empty for a path without a tree.
std::span<const PassiveNode> Tree(Items::WeaponPath path);
std::span<const PassiveNode> Tree(int path);
// The branch's name; empty for a path without a tree or a branch outside 0..2.
std::string_view BranchName(Items::WeaponPath path, int branch);

// The ranks of the first entry for the node, as stored (not capped).
int RankOf(const CharacterState& c, std::string_view node);
int Points(const CharacterState& c, Items::WeaponPath path);
int Spent(const CharacterState& c, Items::WeaponPath path);
int Free(const CharacterState& c, Items::WeaponPath path);
int Above(const CharacterState& c, const PassiveNode& node);
// The first keystone of the path in which the hero holds a rank; null when none.
const PassiveNode* Keystone(const CharacterState& c, Items::WeaponPath path);

ErrorCode CanAdd(const CharacterState& c, const PassiveNode* node);
ErrorCode Add(CharacterState& c, std::string_view nodeId);
int64_t ResetCost(const CharacterState& c, Items::WeaponPath path);
ErrorCode Reset(CharacterState& c, Items::WeaponPath path);
// Drops entries of unknown nodes, without ranks or repeating a node, and caps the ranks.
void Clean(CharacterState& c);

// Adds the affix nodes' shares into a sum indexed by AffixKind: in full for the weapon's
// path, half for the offhand's path.
void AddAffixes(const CharacterState& c, Items::WeaponPath weapon, int offhandPath, std::span<double> sum);
// Applies the weapon path's special nodes and keystones; replaces the hero's effects with the
// keystones' ids.
void ApplySpecials(const CharacterState& c, Items::WeaponPath weapon, Combat::HeroSetup& hero);
// Gives a reference hero its ranks: rows 0..4, five passes a row, branches in turn.
void SpendReference(CharacterState& c, Items::WeaponPath path);

} // namespace PassiveDB

} // namespace Taluma::Core::Game
