// A hero skill as the fight reads it, and the lookups of the skill table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Combat {

struct SkillDef {
    std::string Id;
    // Polish display name; shown through Name().
    std::string PolishName;
    int32_t Path = 0;
    // Path mastery level that unlocks it; 0 for an ultimate.
    int32_t Unlock = 0;
    bool Ultimate = false;
    int32_t Cost = 0;
    int32_t CooldownTicks = 0;
    int32_t CastTicks = 3;
    // Between successive hits on one target; anything below 1 counts as 1.
    int32_t HitGapTicks = 1;
    int32_t RecoverTicks = 2;
    // For an all-target skill: between the hits on successive targets.
    int32_t TargetGapTicks = 0;
    // Damage factor of each hit; 0 or less deals no hit damage.
    double Multiplier = 0;
    int32_t Hits = 1;
    SkillTarget Target = SkillTarget::Single;
    DamageType Damage = DamageType::Physical;
    bool Interrupts = false;
    int32_t StunTicks = 0;
    // A StatusKind, or -1 for none.
    int32_t Status = -1;
    int32_t StatusTicks = 0;
    int32_t StatusStacks = 1;
    bool StatusEveryHit = false;
    bool Reloads = false;
    bool AlwaysCrit = false;
    double ExecuteBelow = 0;
    double ExecuteBonus = 0;
    double ShieldDamage = 1;
    double Pierce = 0;
    double GardaBonus = 0;
    double OpenPerStack = 0;
    double PerBleedStack = 0;
    // Shares of the hero's max hp.
    double SelfShield = 0;
    double SelfHeal = 0;
    int32_t GuardTicks = 0;
    int32_t BuffTicks = 0;
    double BuffAtk = 0;
    double BuffSpeed = 0;
    int32_t ZealGain = 0;

    // The name in the current language.
    std::string Name() const;
    void SetName(std::string polish) { PolishName = std::move(polish); }

    // Acts on the hero alone, so it may be used with no enemy in reach.
    bool SelfOnly() const { return Multiplier <= 0 && !Interrupts && Status < 0 && StunTicks == 0; }
};

// The 27 hero skills: eight per playable path, unlocked by mastery, and one ultimate each.
// Built once on first use and never changed; safe to read from any thread.
namespace SkillDB {

inline constexpr int32_t Sabre = 0;
inline constexpr int32_t Blades = 2;
inline constexpr int32_t Firearm = 3;

inline constexpr int32_t Burn = 0;
inline constexpr int32_t Frost = 2;
inline constexpr int32_t Bleed = 4;
inline constexpr int32_t Curse = 6;

// Mastery levels at which a path's eight skills unlock, one skill each.
inline constexpr std::array<int32_t, 8> Unlocks = {1, 3, 6, 10, 15, 18, 30, 40};

// Null for an id the table does not hold (an empty or null id included).
const SkillDef* Get(std::string_view id);
// The path's eight skills by ascending Unlock; empty for a path without skills. Always the
// table's own list.
const std::vector<const SkillDef*>& Pool(int32_t path);
// Null for a path without an ultimate.
const SkillDef* UltimateOf(int32_t path);
// Every skill in table order.
const std::vector<const SkillDef*>& All();

// The skills by name, for callers that mean one in particular.
const SkillDef& HexShot();
const SkillDef& FanTheHammer();
const SkillDef& SmokeGrenade();
const SkillDef& ExplosiveRound();
const SkillDef& Kneecap();
const SkillDef& PiercingShot();
const SkillDef& QuickReload();
const SkillDef& Execution();
const SkillDef& DeadEye();
const SkillDef& Slash();
const SkillDef& Parry();
const SkillDef& Sweep();
const SkillDef& ShieldBash();
const SkillDef& Riposte();
const SkillDef& Bulwark();
const SkillDef& Lunge();
const SkillDef& BladeDance();
const SkillDef& IronGuard();
const SkillDef& RipOpen();
const SkillDef& Backstab();
const SkillDef& KnifeThrow();
const SkillDef& RazorWhirl();
const SkillDef& ShadowStep();
const SkillDef& UnderArmour();
const SkillDef& BladeFrenzy();
const SkillDef& ArteryCut();
const SkillDef& KnifeStorm();

} // namespace SkillDB

} // namespace Taluma::Core::Combat
