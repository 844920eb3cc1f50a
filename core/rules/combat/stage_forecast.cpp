// Forecasts by repeated headless fights, and the stage's threats.
#include "core/rules/combat/stage_forecast.h"

#include <set>
#include <string>

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Combat {

namespace {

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

} // namespace

StageForecast StageForecast::Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed) {
    return Estimate(hero, stage, runs, seed, FightTables::Game());
}

StageForecast StageForecast::Estimate(const HeroSetup& hero, const StageDef& stage, int runs, uint64_t seed,
                                      const FightTables& tables) {
    StageForecast f;
    f.Runs = runs < 2 ? 1 : runs;
    CombatSetup setup;
    setup.Hero = hero;
    setup.Stage = stage;
    int wins = 0;
    // Events are dropped after every step; one buffer serves every run.
    std::vector<CombatEvent> events;
    for (int j = 0; j < f.Runs; ++j) {
        CombatSim sim(setup, seed + static_cast<uint64_t>(j) * 7919u, tables);
        int32_t hp = 0;
        int32_t maxHp = 0;
        while (sim.Outcome == CombatOutcome::Running) {
            sim.Step();
            sim.TakeEvents(events);
            if (const HeroFrame* frame = sim.TakeFrame()) {
                hp = frame->Hp;
                maxHp = frame->MaxHp;
            }
        }
        if (sim.Outcome != CombatOutcome::Won)
            continue;
        wins += 1;
        f.Seconds += sim.Tick * 100 / 1000.0;
        if (maxHp > 0)
            f.HpLeft += static_cast<double>(hp) / maxHp;
    }
    f.WinChance = static_cast<double>(wins) / f.Runs;
    if (wins > 0) {
        f.HpLeft /= wins;
        f.Seconds /= wins;
    }
    return f;
}

std::vector<Threat> StageForecast::Threats(const StageDef& stage) {
    std::vector<Threat> out;
    std::set<std::string> seen;
    const auto add = [&](const EnemyDef& def, const IntentDef& i) {
        std::string key = KindName(i.Kind);
        key += "/";
        key += i.Key;
        if (seen.insert(key).second)
            out.push_back(Threat{&def, &i});
    };
    for (EnemyRank rank : {EnemyRank::Boss, EnemyRank::Elite, EnemyRank::Normal})
        for (const auto& wave : stage.Waves)
            for (const auto& id : wave.Enemies) {
                const EnemyDef* def = EnemyDB::Get(id.str());
                if (def == nullptr || def->Rank != rank)
                    continue;
                for (const auto& i : def->Intents)
                    if (i.Kind >= IntentKind::Heavy && !i.Name().empty())
                        add(*def, i);
                if (def->DeathBurst.has_value())
                    add(*def, *def->DeathBurst);
            }
    return out;
}

} // namespace Taluma::Core::Combat
