// The game's own skills and enemies with simple enemy curves, and hand-built heroes that
// use them: fights over the real tables that stand on the tables alone.
#pragma once

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Combat::Testing {

// The game's tables with simple enemy curves, so the sweep stands on the tables alone.
inline const FightTables& Content() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. At level 10 the curves give 310 health, 10 damage per second and 30 defence.
    static const FightTables t{
        .Skill = &SkillDB::Get,
        .Enemy = &EnemyDB::Get,
        .EnemyHp = [](int level) { return 60.0 + 25.0 * level; },
        .EnemyDps = [](int level) { return 2.0 + 0.8 * level; },
        .EnemyDefence = [](int level) { return 3.0 * level; },
    };
    return t;
}

// HeroFor wraps its picks with a literal 19, the length of this list; change both together.
inline const char* const Effects[] = {
    "ks_first_shot",    "ks_hot_drum",         "ks_shield_breaker", "ks_iron_wrist",  "ks_last_stand",
    "ks_deep_wounds",   "ks_ripper",           "ks_from_shadow",    "ks_last_thrust", "lg_widow_drum",
    "lg_executioner",   "lg_alchemist_belt",   "lg_gambler_hat",    "lg_mist_cloak",  "lg_docker_knuckles",
    "lg_courier_boots", "lg_hunter_medallion", "lg_cult_signet",    "lg_barber_razor"};
inline const char* const Elixirs[] = {"elixir_vigil", "elixir_spark", "elixir_ward",
                                      "elixir_crush", "elixir_ember", "elixir_focus"};
inline const char* const Modifiers[] = {"curse_shield", "curse_fever", "curse_bond", "curse_acid",
                                        "curse_brood",  "boon_zeal",   "boon_quick", "boon_wounds",
                                        "boon_ult",     "boon_skin"};

// Depends on its arguments alone, with no random draws, so the same three numbers rebuild the same
// hero. Variant must not be negative, since it feeds array indexes through a remainder.
inline HeroSetup HeroFor(int path, int level, int variant) {
    HeroSetup h;
    h.Level = level;
    h.Path = path;
    h.MaxHp = 150 + 40.0 * level;
    h.Atk = 9 + 2.5 * level;
    h.Def = 2.0 * level;
    h.PowerScale = 1.1;
    h.CritChance = 0.15;
    h.DodgeChance = 0.05;
    h.Drum = path == SkillDB::Firearm ? 6 : 0;
    h.AttackTicks = path == SkillDB::Blades ? 8 : 12;
    h.WoundStacks = path == SkillDB::Blades ? 8 : 0;
    h.GardaTicks = path == SkillDB::Sabre ? 10 : 0;
    h.Potions = {2, 1};
    h.HpRegen = 0.5;
    const auto& pool = SkillDB::Pool(path);
    // Takes four neighbours from the path's pool, wrapping at its end; they differ only if the
    // pool holds at least four skills.
    for (int i = 0; i < 4; ++i)
        h.Skills[i] = pool[(i + variant) % pool.size()]->Id;
    h.Ultimate = SkillDB::UltimateOf(path)->Id;
    h.AutoKinds = {variant % 8, 0, 0, (variant + 3) % 8, variant % 3};
    h.AutoArgs = {2, 0, 0, 50, 40};
    // Variant 1 picks entries 1, 10 and 16. Picks can coincide: variant 9 gives 9, 9 and 18, the
    // same effect twice.
    h.Effects = {Effects[variant % 19], Effects[(variant * 7 + 3) % 19], Effects[(variant * 5 + 11) % 19]};
    h.Elixir = Elixirs[variant % 6];
    return h;
}

} // namespace Taluma::Core::Combat::Testing
