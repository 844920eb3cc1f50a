// An enemy as the fight reads it: its moves, its phases and its death burst, and the lookups
// of the enemy table.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Combat {

// One move an enemy can choose.
struct IntentDef {
    IntentKind Kind = IntentKind::None;
    // From announcement to effect for every kind but Attack (which takes the enemy's
    // AttackTicks); anything below 1 counts as 1.
    int32_t CastTicks = 0;
    double Multiplier = 1;
    DamageType Damage = DamageType::Physical;
    // Polish name; shown through Name().
    std::string Key;
    // Anything below 1 counts as 1.
    int32_t Weight = 1;
    // A StatusKind put on the hero, or -1 for none.
    int32_t Status = -1;
    int32_t StatusTicks = 0;
    std::vector<std::string> Summon;
    // Buff: shield given; heal: hp healed; death burst: damage to the other enemies. Shares of
    // the enemy's max hp.
    double Amount = 0;
    // Share of its own max hp healed when the blow lands.
    double Leech = 0;
    // A buff or heal on the caster only rather than every enemy in reach.
    bool Self = false;
    // Regeneration per 10 ticks as a share of max hp, for RegenTicks.
    double Regen = 0;
    int32_t RegenTicks = 0;
    // Fallen bodies a cast raises.
    int32_t Raise = 0;
    bool Bound = false;
    bool Unavoidable = false;
    int32_t DrainZeal = 0;
    // The caster dies after the cast.
    bool Spent = false;
    // Buff: ticks of guard raised.
    int32_t Guard = 0;

    std::string Name() const;
    void SetName(std::string polish) { Key = std::move(polish); }
};

// A phase an enemy enters as its hp falls.
struct PhaseDef {
    // Starts when hp falls below this share of max hp.
    double Below = 0;
    std::string Key;
    std::vector<std::string> Summon;
    bool Submerge = false;
    // Longest time it stays hidden.
    int32_t MaxTicks = 200;
    // Shares of max hp: shield added, and healed every 10 ticks while repairing.
    double Shield = 0;
    double Repair = 0;
    int32_t RepairTicks = 0;
    int32_t OverheatTicks = 0;
    // Factor of damage taken while overheating; below 1 counts as 1.
    double OverheatDamage = 1.5;
    bool Bound = false;
    // Its bound summons die when the phase starts.
    bool Sacrifice = false;
    // The i-th summon's first move comes i × StaggerTicks later.
    int32_t StaggerTicks = 0;

    std::string Name() const;
    void SetName(std::string polish) { Key = std::move(polish); }
};

struct EnemyDef {
    std::string Id;
    std::string PolishName;
    std::string Model;
    EnemyRank Rank = EnemyRank::Normal;
    // Factors on the level's base hp, damage and defence.
    double HpScale = 1;
    double AtkScale = 1;
    double DefScale = 1;
    int32_t AttackTicks = 20;
    int32_t WindupTicks = 4;
    bool Ranged = false;
    std::array<double, DamageTypeCount> Resist = {0, 0, 0, 0, 0, 0};
    // Shield at spawn as a share of max hp.
    double Shield = 0;
    // Ticks unhit after which the shield grows back to full; 0 never.
    int32_t ShellRegrowTicks = 0;
    double ShieldHardness = 1;
    // Share of max hp healed every 10 ticks.
    double Regen = 0;
    // Damage to the hero every 10 ticks, as a factor of the enemy's attack.
    double Heat = 0;
    double Riposte = 0;
    bool Focus = false;
    bool Shatters = false;
    double EnrageBelow = 0;
    double EnrageSpeed = 1;
    // Factor of the experience and gold for the kill.
    double Reward = 1;
    // The move it makes while dying; none means it dies at once.
    std::optional<IntentDef> DeathBurst;
    std::vector<PhaseDef> Phases;
    std::vector<IntentDef> Intents;

    std::string Name() const;
    void SetName(std::string polish) { PolishName = std::move(polish); }
};

// The 56 enemies of the six written regions. Built once on first use; safe to read from any
// thread. A definition handed out stays valid for the life of the process.
namespace EnemyDB {

// Null for an id the table does not hold (an empty or null id included).
const EnemyDef* Get(std::string_view id);
// Enters a definition under its Id, replacing any with the same id. Definitions already handed
// out stay alive (a replaced one is kept, unchanged).
void Register(EnemyDef def);
// Every id with its definition, ordered by id.
std::map<std::string, const EnemyDef*, std::less<>> All();

} // namespace EnemyDB

} // namespace Taluma::Core::Combat
