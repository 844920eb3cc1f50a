// The skill table: eight skills and an ultimate for each playable path.
#include <algorithm>
#include <map>

#include "core/rules/combat/skill_def.h"

namespace Taluma::Core::Combat::SkillDB {

namespace {

using enum DamageType;
// Builds a fixed list of skill definitions once and answers lookups into it by id, by path and by
// row. Rows() supplies the literal data, and Table() keeps it in a static Indexes and derives a
// full list, an id map, per-path pools and the ultimates, which are all pointers into that one
// vector. The public functions go through Table(), so the first call to any of them builds
// everything. The named accessors skip the maps and index the vector by Row, which ties the enum's
// order to the order of the literals in Rows().
constexpr int32_t BleedStatus = static_cast<int32_t>(StatusKind::Bleed);
// Rows hold a status as int32_t, hence the casts here. The skill text code takes a value of zero
// or more as a status and casts it back to StatusKind.
constexpr int32_t BurnStatus = static_cast<int32_t>(StatusKind::Burn);
constexpr int32_t FrostStatus = static_cast<int32_t>(StatusKind::Frost);
constexpr int32_t CurseStatus = static_cast<int32_t>(StatusKind::Curse);

// In table order; the named accessors index into it.
// clang-format off
enum Row {
    // Values count up from 0, nine to a path: RowHexShot is 0, RowDeadEye 8, RowSlash 9,
    // RowIronGuard 17, RowRipOpen 18 and RowKnifeStorm 26. A row added, removed or moved in Rows()
    // needs the same change here, otherwise the accessors after that point return a neighbouring
    // skill and the compiler does not notice.
    RowHexShot, RowFanTheHammer, RowSmokeGrenade, RowExplosiveRound, RowKneecap, RowPiercingShot,
    RowQuickReload, RowExecution, RowDeadEye,
    RowSlash, RowParry, RowSweep, RowShieldBash, RowRiposte, RowBulwark, RowLunge, RowBladeDance,
    RowIronGuard,
    RowRipOpen, RowBackstab, RowKnifeThrow, RowRazorWhirl, RowShadowStep, RowUnderArmour, RowBladeFrenzy,
    RowArteryCut, RowKnifeStorm,
};
// clang-format on

// Rows read as a table, so the formatter leaves them alone.
// clang-format off
std::vector<SkillDef> Rows() {
    // Designated initialisers have to follow the member order of SkillDef, and a field left out
    // takes its default there. In each path the eight ordinary skills unlock at 1, 3, 6, 10, 15,
    // 18, 30 and 40. An ultimate has Ultimate set and zero for Unlock, Cost and CooldownTicks. A
    // Multiplier of 0 marks a skill that deals no direct damage, and with several Hits the
    // Multiplier applies to one hit: 6 hits at 0.55 add up to 3.3 times attack.
    return {
        // Firearm
        {.Id = "skill_hex_shot", .PolishName = "Przeklęty Strzał", .Path = Firearm, .Unlock = 1, .Cost = 20,
            .CooldownTicks = 60, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 2.4,
            .Target = SkillTarget::Single, .Damage = Occult, .Status = CurseStatus, .StatusTicks = 60},
        {.Id = "skill_fan_the_hammer", .PolishName = "Wachlarz", .Path = Firearm, .Unlock = 3, .Cost = 25,
            .CooldownTicks = 80, .CastTicks = 2, .RecoverTicks = 2, .Multiplier = 0.55, .Hits = 6,
            .Target = SkillTarget::Single, .Damage = Physical, .Reloads = true, .ShieldDamage = 1.25},
        {.Id = "skill_smoke_grenade", .PolishName = "Granat Dymny", .Path = Firearm, .Unlock = 6, .Cost = 30,
            .CooldownTicks = 140, .CastTicks = 5, .RecoverTicks = 2, .Multiplier = 0.3,
            .Target = SkillTarget::All, .Damage = Physical, .Interrupts = true, .StunTicks = 10},
        {.Id = "skill_explosive_round", .PolishName = "Pocisk Wybuchowy", .Path = Firearm, .Unlock = 10,
            .Cost = 35, .CooldownTicks = 100, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 1.3,
            .Target = SkillTarget::All, .Damage = Fire, .Status = BurnStatus, .StatusTicks = 40},
        {.Id = "skill_kneecap", .PolishName = "Strzał w Kolano", .Path = Firearm, .Unlock = 15, .Cost = 20,
            .CooldownTicks = 70, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 1.6,
            .Target = SkillTarget::Single, .Damage = Physical, .Status = FrostStatus, .StatusTicks = 50,
            .StatusStacks = 2},
        {.Id = "skill_piercing_shot", .PolishName = "Strzał Przebijający", .Path = Firearm, .Unlock = 18,
            .Cost = 30, .CooldownTicks = 45, .CastTicks = 4, .RecoverTicks = 2, .Multiplier = 2,
            .Target = SkillTarget::Single, .Damage = Physical, .ShieldDamage = 5, .Pierce = 0.5},
        {.Id = "skill_quick_reload", .PolishName = "Szybkie Ręce", .Path = Firearm, .Unlock = 30, .Cost = 15,
            .CooldownTicks = 160, .CastTicks = 0, .RecoverTicks = 3, .Multiplier = 0,
            .Target = SkillTarget::Self, .Damage = Physical, .Reloads = true, .BuffTicks = 60,
            .BuffSpeed = 0.35},
        {.Id = "skill_execution", .PolishName = "Egzekucja", .Path = Firearm, .Unlock = 40, .Cost = 35,
            .CooldownTicks = 110, .CastTicks = 4, .RecoverTicks = 2, .Multiplier = 2.2,
            .Target = SkillTarget::Single, .Damage = Physical, .ExecuteBelow = 0.3, .ExecuteBonus = 1},
        {.Id = "skill_dead_eye", .PolishName = "Martwe Oko", .Path = Firearm, .Unlock = 0, .Ultimate = true,
            .Cost = 0, .CooldownTicks = 0, .CastTicks = 5, .RecoverTicks = 3, .TargetGapTicks = 2,
            .Multiplier = 3.5, .Target = SkillTarget::All, .Damage = Physical, .AlwaysCrit = true},

        // Sabre
        {.Id = "skill_slash", .PolishName = "Cięcie", .Path = Sabre, .Unlock = 1, .Cost = 20,
            .CooldownTicks = 50, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 2.3,
            .Target = SkillTarget::Single, .Damage = Physical, .Status = BleedStatus, .StatusTicks = 50},
        {.Id = "skill_parry", .PolishName = "Parada", .Path = Sabre, .Unlock = 3, .Cost = 15,
            .CooldownTicks = 70, .CastTicks = 0, .RecoverTicks = 0, .Multiplier = 0,
            .Target = SkillTarget::Self, .Damage = Physical, .GuardTicks = 12},
        {.Id = "skill_sweep", .PolishName = "Zamaszyste Cięcie", .Path = Sabre, .Unlock = 6, .Cost = 30,
            .CooldownTicks = 90, .CastTicks = 4, .RecoverTicks = 2, .Multiplier = 1.4,
            .Target = SkillTarget::All, .Damage = Physical},
        {.Id = "skill_shield_bash", .PolishName = "Uderzenie Puklerzem", .Path = Sabre, .Unlock = 10,
            .Cost = 25, .CooldownTicks = 120, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 1.3,
            .Target = SkillTarget::Single, .Damage = Physical, .Interrupts = true, .StunTicks = 15,
            .ShieldDamage = 3},
        {.Id = "skill_riposte", .PolishName = "Riposta", .Path = Sabre, .Unlock = 15, .Cost = 20,
            .CooldownTicks = 60, .CastTicks = 2, .RecoverTicks = 2, .Multiplier = 1.6,
            .Target = SkillTarget::Single, .Damage = Physical, .GardaBonus = 1},
        {.Id = "skill_bulwark", .PolishName = "Mur", .Path = Sabre, .Unlock = 18, .Cost = 30,
            .CooldownTicks = 160, .CastTicks = 0, .RecoverTicks = 3, .Multiplier = 0,
            .Target = SkillTarget::Self, .Damage = Physical, .SelfShield = 0.22},
        {.Id = "skill_lunge", .PolishName = "Wypad", .Path = Sabre, .Unlock = 30, .Cost = 30,
            .CooldownTicks = 90, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 2.4,
            .Target = SkillTarget::Single, .Damage = Physical, .Pierce = 0.6},
        {.Id = "skill_blade_dance", .PolishName = "Taniec Ostrzy", .Path = Sabre, .Unlock = 40, .Cost = 40,
            .CooldownTicks = 130, .CastTicks = 3, .HitGapTicks = 3, .RecoverTicks = 2, .Multiplier = 0.7,
            .Hits = 2, .Target = SkillTarget::All, .Damage = Physical, .Status = BleedStatus,
            .StatusTicks = 50},
        {.Id = "skill_iron_guard", .PolishName = "Żelazna Garda", .Path = Sabre, .Unlock = 0,
            .Ultimate = true, .Cost = 0, .CooldownTicks = 0, .CastTicks = 4, .RecoverTicks = 3,
            .Multiplier = 1.5, .Target = SkillTarget::All, .Damage = Physical, .GuardTicks = 15},

        // Blades
        {.Id = "skill_rip_open", .PolishName = "Rozpłatanie", .Path = Blades, .Unlock = 1, .Cost = 20,
            .CooldownTicks = 50, .CastTicks = 2, .RecoverTicks = 2, .Multiplier = 1.5,
            .Target = SkillTarget::Single, .Damage = Physical, .OpenPerStack = 0.8},
        {.Id = "skill_backstab", .PolishName = "Zdradzieckie Pchnięcie", .Path = Blades, .Unlock = 3,
            .Cost = 20, .CooldownTicks = 60, .CastTicks = 2, .RecoverTicks = 2, .Multiplier = 3,
            .Target = SkillTarget::Single, .Damage = Physical, .AlwaysCrit = true},
        {.Id = "skill_knife_throw", .PolishName = "Rzut Nożem", .Path = Blades, .Unlock = 6, .Cost = 25,
            .CooldownTicks = 100, .CastTicks = 2, .RecoverTicks = 2, .Multiplier = 1.6,
            .Target = SkillTarget::Single, .Damage = Physical, .Interrupts = true, .StunTicks = 10},
        {.Id = "skill_razor_whirl", .PolishName = "Wir Brzytew", .Path = Blades, .Unlock = 10, .Cost = 30,
            .CooldownTicks = 90, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 1.6,
            .Target = SkillTarget::All, .Damage = Physical, .Status = BleedStatus, .StatusTicks = 50},
        {.Id = "skill_shadow_step", .PolishName = "Krok w Cień", .Path = Blades, .Unlock = 15, .Cost = 15,
            .CooldownTicks = 80, .CastTicks = 0, .RecoverTicks = 0, .Multiplier = 0,
            .Target = SkillTarget::Self, .Damage = Physical, .GuardTicks = 12, .BuffTicks = 30,
            .BuffAtk = 0.25},
        {.Id = "skill_under_armour", .PolishName = "Pod Pancerz", .Path = Blades, .Unlock = 18, .Cost = 30,
            .CooldownTicks = 50, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 3.4,
            .Target = SkillTarget::Single, .Damage = Physical, .ShieldDamage = 6, .Pierce = 0.5},
        {.Id = "skill_blade_frenzy", .PolishName = "Szał Ostrzy", .Path = Blades, .Unlock = 30, .Cost = 15,
            .CooldownTicks = 160, .CastTicks = 0, .RecoverTicks = 2, .Multiplier = 0,
            .Target = SkillTarget::Self, .Damage = Physical, .BuffTicks = 60, .BuffSpeed = 0.4},
        {.Id = "skill_artery_cut", .PolishName = "Cięcie Tętnicy", .Path = Blades, .Unlock = 40, .Cost = 35,
            .CooldownTicks = 100, .CastTicks = 3, .RecoverTicks = 2, .Multiplier = 2.6,
            .Target = SkillTarget::Single, .Damage = Physical, .PerBleedStack = 0.25},
        {.Id = "skill_knife_storm", .PolishName = "Grad Noży", .Path = Blades, .Unlock = 0, .Ultimate = true,
            .Cost = 0, .CooldownTicks = 0, .CastTicks = 4, .RecoverTicks = 3, .TargetGapTicks = 1,
            .Multiplier = 2, .Hits = 3, .Target = SkillTarget::All, .Damage = Physical, .Status = BleedStatus,
            .StatusTicks = 50, .StatusEveryHit = true},
    };
}

// clang-format on

struct Indexes {
    // Owns the definitions. The other members point into this vector's buffer, so it must not
    // grow, shrink or be reordered once they are filled.
    std::vector<SkillDef> Rows;
    // Table order, ultimates included.
    std::vector<const SkillDef*> All;
    // The transparent std::less<> lets Get() search with a string_view without building a
    // std::string first.
    std::map<std::string, const SkillDef*, std::less<>> ById;
    // Keyed by path and sorted by Unlock. Ultimates are left out, so code that reads a pool never
    // meets one.
    std::map<int32_t, std::vector<const SkillDef*>> Pools;
    // Holds one skill per path. A second ultimate on the same path would replace the first here,
    // though both would still be in All.
    std::map<int32_t, const SkillDef*> Ultimates;
};

// Sole way to the data for the functions below. As a function-local static it is ready whenever it
// is first asked for, even from a static initialiser in another source file.
const Indexes& Table() {
    // Built on first use (the first call is thread-safe) and never changed, so the pointers
    // it hands out stay valid.
    static const Indexes table = [] {
        // Filled as a local and returned whole, so the finished object can be const.
        Indexes t;
        // The vector must have its final content before the loop takes addresses. Adding a row
        // later could reallocate the buffer and leave the stored pointers dangling.
        t.Rows = Rows();
        // The loop variable has to be a reference: with a copy, &s would point at a temporary that
        // is gone after each pass.
        for (const SkillDef& s : t.Rows) {
            t.All.push_back(&s);
            // Assignment through operator[] means the last row wins if two share an id, so ids
            // must be unique for Get() to reach each of them.
            t.ById[s.Id] = &s;
            // Splits the rows in two: an ultimate is found only through Ultimates, any other skill
            // through its path's pool.
            if (s.Ultimate)
                t.Ultimates[s.Path] = &s;
            else
                t.Pools[s.Path].push_back(&s);
        }
        // Pools come out in unlock order even if the literals are not. The stable sort keeps table
        // order between skills with the same Unlock.
        for (auto& [path, pool] : t.Pools)
            std::stable_sort(pool.begin(), pool.end(),
                             [](const SkillDef* a, const SkillDef* b) { return a->Unlock < b->Unlock; });
        // Returning the local either builds it in place or moves it, and a moved vector keeps its
        // buffer, so the pointers into Rows survive. Copying an Indexes would not be equivalent:
        // the copy's pointers would still refer to the source's rows.
        return t;
    }();
    return table;
}

} // namespace

// Returns null for an unknown id, so callers that take ids from data must check. The match is
// exact, including case. A pointer that is returned stays good for as long as the table lives.
const SkillDef* Get(std::string_view id) {
    const auto& byId = Table().ById;
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Gives the path's ordinary skills from the lowest unlock up, without its ultimate. An unknown
// path gives an empty list, not an error.
const std::vector<const SkillDef*>& Pool(int32_t path) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<const SkillDef*> none;
    const auto& pools = Table().Pools;
    // Uses find because operator[] would insert a missing path, which the const map does not
    // allow.
    auto it = pools.find(path);
    return it == pools.end() ? none : it->second;
}

// Returns null when the path has no ultimate. The three paths in the table have one each.
const SkillDef* UltimateOf(int32_t path) {
    const auto& ultimates = Table().Ultimates;
    auto it = ultimates.find(path);
    return it == ultimates.end() ? nullptr : it->second;
}

// Twenty-seven entries in table order: nine for Firearm, nine for Sabre, then nine for Blades,
// each group ending with its ultimate.
const std::vector<const SkillDef*>& All() {
    return Table().All;
}

// This accessor and those below return a reference and have no failure case. The index is not
// range-checked, so it relies wholly on Row matching the literals.
const SkillDef& HexShot() {
    return Table().Rows[RowHexShot];
}
const SkillDef& FanTheHammer() {
    return Table().Rows[RowFanTheHammer];
}
const SkillDef& SmokeGrenade() {
    return Table().Rows[RowSmokeGrenade];
}
const SkillDef& ExplosiveRound() {
    return Table().Rows[RowExplosiveRound];
}
const SkillDef& Kneecap() {
    return Table().Rows[RowKneecap];
}
const SkillDef& PiercingShot() {
    return Table().Rows[RowPiercingShot];
}
const SkillDef& QuickReload() {
    return Table().Rows[RowQuickReload];
}
const SkillDef& Execution() {
    return Table().Rows[RowExecution];
}
// Row 8, the last of the Firearm block. UltimateOf(Firearm) leads to the same object.
const SkillDef& DeadEye() {
    return Table().Rows[RowDeadEye];
}
const SkillDef& Slash() {
    return Table().Rows[RowSlash];
}
const SkillDef& Parry() {
    return Table().Rows[RowParry];
}
const SkillDef& Sweep() {
    return Table().Rows[RowSweep];
}
const SkillDef& ShieldBash() {
    return Table().Rows[RowShieldBash];
}
const SkillDef& Riposte() {
    return Table().Rows[RowRiposte];
}
const SkillDef& Bulwark() {
    return Table().Rows[RowBulwark];
}
const SkillDef& Lunge() {
    return Table().Rows[RowLunge];
}
// Two hits of 0.7 each, so 1.4 times attack in total on each target before other factors.
const SkillDef& BladeDance() {
    return Table().Rows[RowBladeDance];
}
const SkillDef& IronGuard() {
    return Table().Rows[RowIronGuard];
}
const SkillDef& RipOpen() {
    return Table().Rows[RowRipOpen];
}
const SkillDef& Backstab() {
    return Table().Rows[RowBackstab];
}
const SkillDef& KnifeThrow() {
    return Table().Rows[RowKnifeThrow];
}
const SkillDef& RazorWhirl() {
    return Table().Rows[RowRazorWhirl];
}
const SkillDef& ShadowStep() {
    return Table().Rows[RowShadowStep];
}
const SkillDef& UnderArmour() {
    return Table().Rows[RowUnderArmour];
}
const SkillDef& BladeFrenzy() {
    return Table().Rows[RowBladeFrenzy];
}
const SkillDef& ArteryCut() {
    return Table().Rows[RowArteryCut];
}
// Row 26, the last one. A new row placed after it leaves the existing indexes as they are, while
// one placed earlier shifts them.
const SkillDef& KnifeStorm() {
    return Table().Rows[RowKnifeStorm];
}

} // namespace Taluma::Core::Combat::SkillDB
