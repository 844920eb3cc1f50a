// The fight's inputs and outputs: the hero and stage it is given, the player's commands, the
// events it emits and the hero's gauges. The same records travel to and from the server.
#pragma once

#include "core/rules/values.h"

namespace Taluma::Core::Combat {

// Holds the plain value records that go into and come out of a fight, with almost no logic of
// their own. A CombatSetup pairs a HeroSetup with a StageDef to start a simulation; CombatCommand
// values go in while it runs, and CombatEvent values and HeroFrame gauges come out. An event is
// read by its Kind first, because the same numbered fields carry different things for different
// kinds. The wire macros list fields by name, so a field added to such a record has to be
// considered there too.
enum class CombatOutcome : int32_t { Running = 0, Won = 1, Lost = 2 };

enum class CombatCommandKind : int32_t {
    Skill = 0,
    Ultimate = 1,
    Dodge = 2,
    Potion = 3,
    Target = 4,
    // Accepted by CombatSim::Apply, which consumes it without changing the fight.
    Auto = 5,
    Speed = 6
};
TALUMA_WIRE_ENUM(CombatCommandKind, "Taluma.Core.Combat")

enum class CombatEventKind : int32_t {
    // A is the zero-based wave index and B the number of waves.
    WaveStart = 0,
    // Target is the new enemy's id; A holds its maximum HP, B its level, C its slot, D its shield,
    // Flags its EnemyRank and Text its definition id.
    Spawn = 1,
    // Source is the enemy, A its IntentKind, B and C the ticks until the move is due, and Text the
    // move's key.
    Intent = 2,
    Attack = 3,
    Hit = 4,
    Heal = 5,
    Dodge = 6,
    Interrupt = 7,
    Status = 8,
    StatusEnd = 9,
    Death = 10,
    Skill = 11,
    Reload = 12,
    Shield = 13,
    Potion = 14,
    Enrage = 15,
    // A is 1 for a win and 0 for a loss; B is the star count.
    End = 16,
    DodgeStart = 17,
    ReloadStart = 18,
    Effect = 19,
    Dying = 20,
    Phase = 21,
    Regen = 22,
    // Source is the master and Target the unit bound to it; Flags is 1 when that unit was raised.
    Bound = 23,
    Drain = 24,
    // A is 1 when the hold starts and 0 when it ends. On an end, B is 1 if a dodge released it and
    // 0 if the wait ran out.
    Lesson = 25,
    Guard = 26,
    Parry = 27
};
TALUMA_WIRE_ENUM(CombatEventKind, "Taluma.Core.Combat")

// Bits of a Hit's Flags.
namespace HitFlags {
inline constexpr int32_t None = 0;
// Each flag is a separate bit, so they combine: a hit both Crit and Weak carries 1 | 8 = 9.
inline constexpr int32_t Crit = 1;
inline constexpr int32_t Dot = 2;
inline constexpr int32_t Resisted = 4;
inline constexpr int32_t Weak = 8;
inline constexpr int32_t Blocked = 16;
inline constexpr int32_t Wound = 32;
} // namespace HitFlags

// Campaign::RankFactor turns these into reward factors 1, 4 and 12, and any rank but Normal uses
// the elite slot order when spawned.
enum class EnemyRank : int32_t { Normal = 0, Elite = 1, Boss = 2 };
// An enemy with an Attack or Heavy among its moves is treated as an attacker when it spawns;
// others open with their first listed move.
enum class IntentKind : int32_t { None = 0, Attack = 1, Heavy = 2, Cast = 3, Buff = 4, Heal = 5 };
enum class StatusKind : int32_t { Burn = 0, Acid = 1, Frost = 2, Shock = 3, Bleed = 4, Stun = 5, Curse = 6 };
enum class DamageType : int32_t { Physical = 0, Fire = 1, Acid = 2, Frost = 3, Shock = 4, Occult = 5 };
inline constexpr int DamageTypeCount = 6;
enum class SkillTarget : int32_t { Single = 0, All = 1, Self = 2 };

enum class AutoRuleKind : int32_t {
    // Also the fallback: automatic-use slots beyond the end of HeroSetup::AutoKinds get this rule.
    Smart = 0,
    Always = 1,
    EnemiesAtLeast = 2,
    HpBelow = 3,
    EnemyCasting = 4,
    EliteOrBoss = 5,
    ZealAtLeast = 6,
    Never = 7
};
TALUMA_WIRE_ENUM(AutoRuleKind, "Taluma.Core.Combat")

enum class RiftMedal : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
TALUMA_WIRE_ENUM(RiftMedal, "Taluma.Core.Combat")

struct CombatCommand {
    CombatCommandKind Kind = CombatCommandKind::Skill;
    // Read by Kind: a skill slot 0 to 3, a potion slot 0 or 1, an enemy id for Target, or zero and
    // non-zero for Auto. A slot outside its range is ignored.
    int32_t Arg = 0;

    TALUMA_WIRE(CombatCommand, "Taluma.Core.Combat", Kind, Arg)
    friend bool operator==(const CombatCommand&, const CombatCommand&) = default;
};

struct CombatEvent {
    CombatEventKind Kind = CombatEventKind::WaveStart;
    int32_t Tick = 0;
    int32_t Source = 0;
    int32_t Target = 0;
    int32_t A = 0;
    int32_t B = 0;
    int32_t C = 0;
    int32_t D = 0;
    int32_t Flags = 0;
    Core::Text Text;

    TALUMA_WIRE(CombatEvent, "Taluma.Core.Combat", Kind, Tick, Source, Target, A, B, C, D, Flags, Text)
    friend bool operator==(const CombatEvent&, const CombatEvent&) = default;
};

// The hero's gauges after a step.
struct HeroFrame {
    // Rounded up from the fractional HP, so 0.3 shows as 1 and 0 appears only when nothing is
    // left.
    int32_t Hp = 0;
    int32_t MaxHp = 0;
    int32_t Shield = 0;
    int32_t Zeal = 0;
    int32_t Ammo = 0;
    int32_t Drum = 0;
    int32_t ReloadLeft = 0;
    // Charge in thousandths: 1000 is full, and any excess is cut off there.
    int32_t Ult = 0;
    int32_t DodgeCooldown = 0;
    int32_t PotionCooldown = 0;
    bool DodgeWindow = false;
    Array<int32_t> Cooldowns = Array<int32_t>(4, 0);
    Array<int32_t> Potions = Array<int32_t>(2, 0);
    // 0 when the hero has no target.
    int32_t TargetId = 0;
    bool Auto = false;
    bool Garda = false;
    // Counts the current tick, so it reads 1 on the last active tick and 0 afterwards.
    int32_t GardaLeft = 0;

    // Whether this frame is worth sending after the previous one (null: always).
    bool DiffersFrom(const HeroFrame* previous) const;

    TALUMA_WIRE(HeroFrame, "Taluma.Core.Combat", Hp, MaxHp, Shield, Zeal, Ammo, Drum, ReloadLeft, Ult,
                DodgeCooldown, PotionCooldown, DodgeWindow, Cooldowns, Potions, TargetId, Auto, Garda,
                GardaLeft)
    friend bool operator==(const HeroFrame&, const HeroFrame&) = default;
};

// The hero of one fight, built from a character (or the reference hero of a level).
struct HeroSetup {
    Core::Text Name;
    int32_t Level = 1;
    // 0 turns on the sabre rules, and 2 turns on the blade rules if WoundStacks is above 0. The
    // default 3 does neither.
    int32_t Path = 3;
    Core::Text WeaponModel;
    int32_t WeaponTier = 0;
    Core::Text OffhandModel;
    double MaxHp = 100;
    double Atk = 10;
    double Def = 0;
    double PowerScale = 1;
    double CritChance = 0;
    double CritMultiplier = 1.5;
    double DodgeChance = 0;
    int32_t AttackTicks = 12;
    int32_t WindupTicks = 2;
    int32_t RecoverTicks = 2;
    // 0 means a hero who never reloads, which also keeps the drum-based effects off.
    int32_t Drum = 6;
    int32_t ReloadTicks = 15;
    Array<Core::Text> Skills = Array<Core::Text>(4);
    Core::Text Ultimate;
    Array<int32_t> Potions = Array<int32_t>(2, 0);
    double Penetration = 0;
    double StatusPower = 0;
    Array<double> Resist = Array<double>(6, 0.0);
    Array<double> DamageBonus = Array<double>(6, 0.0);
    double EliteBonus = 0;
    double CooldownReduction = 0;
    int32_t StartZeal = 0;
    double HpRegen = 0;
    double PotionBonus = 0;
    Array<double> SkillRanks = Array<double>(5, 0.0);
    Array<int32_t> AutoKinds = Array<int32_t>(5, 0);
    Array<int32_t> AutoArgs = Array<int32_t>(5, 0);
    double CounterBonus = 0;
    int32_t GardaTicks = 0;
    int32_t WoundStacks = 0;
    double OpenBonus = 0;
    double UltChargeScale = 1;
    // Matched by exact id when the fight is built; an id the simulation does not know has no
    // effect.
    Array<Core::Text> Effects = Array<Core::Text>::Empty();
    int32_t Aura = 0;
    Core::Text Elixir;

    double SkillAtk() const { return Atk * PowerScale; }

    TALUMA_WIRE(HeroSetup, "Taluma.Core.Combat", Name, Level, Path, WeaponModel, WeaponTier, OffhandModel,
                MaxHp, Atk, Def, PowerScale, CritChance, CritMultiplier, DodgeChance, AttackTicks,
                WindupTicks, RecoverTicks, Drum, ReloadTicks, Skills, Ultimate, Potions, Penetration,
                StatusPower, Resist, DamageBonus, EliteBonus, CooldownReduction, StartZeal, HpRegen,
                PotionBonus, SkillRanks, AutoKinds, AutoArgs, CounterBonus, GardaTicks, WoundStacks,
                OpenBonus, UltChargeScale, Effects, Aura, Elixir)
    friend bool operator==(const HeroSetup&, const HeroSetup&) = default;
};

struct WaveSetup {
    // Spawned in list order. An id missing from the tables is skipped, and so is one that finds
    // the field already full.
    List<Core::Text> Enemies = List<Core::Text>::Empty();

    TALUMA_WIRE(WaveSetup, "Taluma.Core.Combat", Enemies)
    friend bool operator==(const WaveSetup&, const WaveSetup&) = default;
};

// One stage as fought: a campaign stage or a rift.
struct StageDef {
    // Above 0 for a campaign stage. Title tests this first, then RiftDay, and otherwise translates
    // Name.
    int32_t Stage = 0;
    int32_t Region = 0;
    int32_t Index = 0;
    int32_t Level = 0;
    int32_t PlayerLevel = 0;
    Core::Text Name;
    bool Elite = false;
    bool Boss = false;
    List<WaveSetup> Waves = List<WaveSetup>::Empty();
    int32_t ParTicks = 0;
    // The fight is lost if it is still running at the end of this tick; left at 0, the first
    // completed tick would end it.
    int32_t LimitTicks = 0;
    int32_t RiftDay = 0;
    Array<Core::Text> Modifiers = Array<Core::Text>::Empty();

    // The display title; not a wire field.
    std::string Title() const;

    TALUMA_WIRE(StageDef, "Taluma.Core.Combat", Stage, Region, Index, Level, PlayerLevel, Name, Elite, Boss,
                Waves, ParTicks, LimitTicks, RiftDay, Modifiers)
    friend bool operator==(const StageDef&, const StageDef&) = default;
};

struct CombatSetup {
    HeroSetup Hero;
    StageDef Stage;

    TALUMA_WIRE(CombatSetup, "Taluma.Core.Combat", Hero, Stage)
};

// A path's four skill slots, stored in the character.
struct PathLoadout {
    int32_t Path = 0;
    Array<Core::Text> Skills = Array<Core::Text>(4);

    TALUMA_WIRE(PathLoadout, "Taluma.Core.Combat", Path, Skills)
    friend bool operator==(const PathLoadout&, const PathLoadout&) = default;
};

struct SkillRule {
    Core::Text Skill;
    AutoRuleKind Kind = AutoRuleKind::Smart;
    int32_t Arg = 0;

    TALUMA_WIRE(SkillRule, "Taluma.Core.Combat", Skill, Kind, Arg)
    friend bool operator==(const SkillRule&, const SkillRule&) = default;
};

// Today's daily-rift progress.
struct RiftState {
    int32_t Day = 0;
    int32_t Used = 0;
    int32_t BestTicks = 0;
    int32_t Medal = 0;
    int32_t Tier = 0;

    TALUMA_WIRE(RiftState, "Taluma.Core.Combat", Day, Used, BestTicks, Medal, Tier)
    friend bool operator==(const RiftState&, const RiftState&) = default;
};

} // namespace Taluma::Core::Combat
