// How a stage is likely to go for a hero, found by fighting it several times without a
// display, and the enemy moves of a stage that deserve a warning.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/fight_pool.h"
#include "core/rules/combat/fight_tables.h"

namespace Taluma::Core::Combat {

// An enemy and one of its moves (or its death burst).
struct Threat {
    const EnemyDef* Enemy = nullptr;
    const IntentDef* Intent = nullptr;
};

struct StageForecast {
    static constexpr int DefaultRuns = 12;

    // Share of runs won, 0 to 1.
    double WinChance = 0;
    // Over won runs: mean share of hit points left, and mean length in seconds.
    double HpLeft = 0;
    double Seconds = 0;
    int32_t Runs = 0;

    // Runs below 2 make one run; run j is seeded seed + j × 7919. The runs are fought side by
    // side on the pool and summed in their order, so the forecast is the same to the bit
    // whatever the number of threads.
    static StageForecast Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed);
    static StageForecast Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed,
                                  const FightTables& tables, FightPool& pool = FightPool::Shared());
    // A forecast for each hero on the same stage, in their order, each as Estimate gives it; the
    // runs of all of them go to the pool as one batch.
    static std::vector<StageForecast> EstimateEach(std::span<const HeroSetup> heroes, const StageDef& stage,
                                                   int runs, uint64_t seed,
                                                   const FightTables& tables = FightTables::Game(),
                                                   FightPool& pool = FightPool::Shared());
    // Heavy blows, casts, buffs and heals with a name, and death bursts: bosses first, then
    // elites, then the rest, each key once.
    static std::vector<Threat> Threats(const StageDef& stage);
};

} // namespace Taluma::Core::Combat
