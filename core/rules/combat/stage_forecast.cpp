// Forecasts by repeated headless fights, and the stage's threats.
#include "core/rules/combat/stage_forecast.h"

#include <set>
#include <string>

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Combat {

namespace {

// Plays whole battles without a display and averages them into a forecast, and separately picks
// out the enemy moves worth a warning. Both Estimate overloads end in EstimateEach, which prepares
// one setup per hero and hands every run to the pool as a single batch. Each run builds its own
// simulation and writes only its own slot of the results. Once the pool returns, Sum folds each
// hero's slice in run order. Threats runs no fights: it walks the stage's waves and reads the
// enemy definitions.
const char* KindName(IntentKind kind) {
    switch (kind) {
    case IntentKind::None:
        return "None";
    case IntentKind::Attack:
        return "Attack";
    case IntentKind::Heavy:
        return "Heavy";
    case IntentKind::Cast:
        return "Cast";
    case IntentKind::Buff:
        return "Buff";
    case IntentKind::Heal:
        return "Heal";
    }
    return "";
}

// What one run gave, kept apart until every run of the forecast is in.
struct RunResult {
    bool Won = false;
    double Seconds = 0;
    // Share of hit points left, when the run ended on a frame with hit points to share.
    std::optional<double> HpShare;
};

// The result is at least 1 even for zero or negative input; EstimateEach divides by it and Sum
// divides by the number of runs it yields.
int RunsOf(int runs) {
    return runs < 2 ? 1 : runs;
}

RunResult Fight(const CombatSetup& setup, uint64_t seed, const FightTables& tables) {
    CombatSim sim(setup, seed, tables);
    // Events are dropped after every step; one buffer serves the whole run.
    std::vector<CombatEvent> events;
    int32_t hp = 0;
    int32_t maxHp = 0;
    while (sim.Outcome == CombatOutcome::Running) {
        sim.Step();
        sim.TakeEvents(events);
        // A step may yield no frame, so the last one received supplies the closing hit points.
        if (const HeroFrame* frame = sim.TakeFrame()) {
            hp = frame->Hp;
            maxHp = frame->MaxHp;
        }
    }
    RunResult r;
    r.Won = sim.Outcome == CombatOutcome::Won;
    // A tick is 100 ms, so 45 ticks give 4.5 seconds.
    r.Seconds = sim.Tick * 100 / 1000.0;
    if (maxHp > 0)
        r.HpShare = static_cast<double>(hp) / maxHp;
    return r;
}

// The runs summed in their order, as one thread fighting them one after another would.
StageForecast Sum(std::span<const RunResult> runs) {
    StageForecast f;
    f.Runs = static_cast<int32_t>(runs.size());
    int wins = 0;
    for (const RunResult& r : runs) {
        // Lost runs count only towards the win chance: 9 wins in 12 runs give 0.75, and both means
        // are then taken over those 9.
        if (!r.Won)
            continue;
        wins += 1;
        f.Seconds += r.Seconds;
        if (r.HpShare)
            f.HpLeft += *r.HpShare;
    }
    f.WinChance = static_cast<double>(wins) / f.Runs;
    // Without a single win both means stay 0, which also avoids dividing by zero.
    if (wins > 0) {
        f.HpLeft /= wins;
        f.Seconds /= wins;
    }
    return f;
}

} // namespace

StageForecast StageForecast::Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed) {
    return Estimate(hero, stage, runs, seed, FightTables::Game());
}

StageForecast StageForecast::Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed,
                                      const FightTables& tables, FightPool& pool) {
    return EstimateEach(std::span(&hero, 1), stage, runs, seed, tables, pool).front();
}

std::vector<StageForecast> StageForecast::EstimateEach(std::span<const HeroSetup> heroes,
                                                       const StageDef& stage, int runs, uint64_t seed,
                                                       const FightTables& tables, FightPool& pool) {
    const auto perHero = static_cast<size_t>(RunsOf(runs));
    std::vector<CombatSetup> setups(heroes.size());
    for (size_t h = 0; h < heroes.size(); ++h) {
        setups[h].Hero = heroes[h];
        setups[h].Stage = stage;
    }
    // Sized before the batch starts, so no slot moves while runs are writing to theirs.
    std::vector<RunResult> results(heroes.size() * perHero);
    // One flat index covers hero and run. With 12 runs per hero, index 29 is hero 2, run 5, seeded
    // seed + 39595. The seed depends on the run alone, so the heroes are compared over the same
    // set of seeds.
    pool.Run(results.size(), [&](size_t i) {
        const uint64_t j = i % perHero;
        results[i] = Fight(setups[i / perHero], seed + j * 7919u, tables);
    });
    std::vector<StageForecast> out;
    out.reserve(heroes.size());
    for (size_t h = 0; h < heroes.size(); ++h)
        out.push_back(Sum(std::span(results).subspan(h * perHero, perHero)));
    return out;
}

std::vector<Threat> StageForecast::Threats(const StageDef& stage) {
    std::vector<Threat> out;
    std::set<std::string> seen;
    // The key joins kind and move key, so when enemies share a move the first one met stands for
    // it. The pointers refer to the enemy's own definition; nothing is copied.
    const auto add = [&](const EnemyDef& def, const IntentDef& i) {
        std::string key = KindName(i.Kind);
        key += "/";
        key += i.Key;
        if (seen.insert(key).second)
            out.push_back(Threat{&def, &i});
    };
    // One full pass over the waves per rank puts bosses first; inside a rank the stage's own order
    // holds.
    for (EnemyRank rank : {EnemyRank::Boss, EnemyRank::Elite, EnemyRank::Normal})
        for (const auto& wave : stage.Waves)
            for (const auto& id : wave.Enemies) {
                const EnemyDef* def = EnemyDB::Get(id.str());
                if (def == nullptr || def->Rank != rank)
                    continue;
                // The comparison leans on the order of the enumeration: moving or inserting a kind
                // there changes which moves are listed.
                for (const auto& i : def->Intents)
                    if (i.Kind >= IntentKind::Heavy && !i.Name().empty())
                        add(*def, i);
                // A death burst is listed whatever its kind or name, but still only once per key.
                if (def->DeathBurst.has_value())
                    add(*def, *def->DeathBurst);
            }
    return out;
}

} // namespace Taluma::Core::Combat
