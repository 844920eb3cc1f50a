// Fight speed: whole fights over a mix of stages and paths, taking events into a reused buffer
// and the frame after every step as every driver does. Counters report ticks per second and
// heap allocations per tick (fight setup included).
#include <benchmark/benchmark.h>
#include <vector>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_forecast.h"
#include "tests/core/rules/combat/alloc_count.h"
#include "tests/core/rules/combat/table_fights.h"

namespace Taluma::Core::Combat {
namespace {

std::vector<CombatSetup> Mix() {
    std::vector<CombatSetup> out;
    for (int stage = 3; stage <= Campaign::Stages; stage += 9)
        for (int path : {SkillDB::Sabre, SkillDB::Blades, SkillDB::Firearm}) {
            CombatSetup s;
            s.Stage = Campaign::Stage(stage);
            s.Hero = Testing::HeroFor(path, s.Stage.PlayerLevel, stage);
            out.push_back(std::move(s));
        }
    return out;
}

// The same mix fought by the reference hero of each stage over the game's own balance.
std::vector<CombatSetup> ReferenceMix() {
    std::vector<CombatSetup> out;
    for (int stage = 3; stage <= Campaign::Stages; stage += 9)
        for (auto path : {Items::WeaponPath::Sabre, Items::WeaponPath::Blades, Items::WeaponPath::Firearm}) {
            CombatSetup s;
            s.Stage = Campaign::Stage(stage);
            s.Hero = HeroBuilder::Reference(s.Stage.PlayerLevel, path);
            out.push_back(std::move(s));
        }
    return out;
}

void Ticks(benchmark::State& state, const std::vector<CombatSetup>& mix, const FightTables& tables) {
    int64_t ticks = 0;
    long allocations = 0;
    uint64_t seed = 1;
    std::vector<CombatEvent> events;
    for (auto _ : state) {
        Taluma::Testing::StartCounting();
        for (const auto& setup : mix) {
            CombatSim sim(setup, seed++, tables);
            while (sim.Outcome == CombatOutcome::Running) {
                sim.Step();
                sim.TakeEvents(events);
                benchmark::DoNotOptimize(events.data());
                auto frame = sim.TakeFrame();
                benchmark::DoNotOptimize(frame);
            }
            ticks += sim.Tick;
        }
        allocations += Taluma::Testing::StopCounting();
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    if (Taluma::Testing::Counts())
        state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
}
void FightTicks(benchmark::State& state) {
    Ticks(state, Mix(), Testing::Content());
}
BENCHMARK(FightTicks)->Unit(benchmark::kMillisecond);

void FightTicksReference(benchmark::State& state) {
    Ticks(state, ReferenceMix(), FightTables::Game());
}
BENCHMARK(FightTicksReference)->Unit(benchmark::kMillisecond);

// The reference mix again, counting how many ticks carry events and how many events a tick
// carries.
void FightTicksIntoBuffer(benchmark::State& state) {
    const auto mix = ReferenceMix();
    int64_t ticks = 0, eventful = 0, events = 0;
    uint64_t seed = 1;
    std::vector<CombatEvent> buffer;
    for (auto _ : state) {
        for (const auto& setup : mix) {
            CombatSim sim(setup, seed++, FightTables::Game());
            while (sim.Outcome == CombatOutcome::Running) {
                sim.Step();
                sim.TakeEvents(buffer);
                eventful += buffer.empty() ? 0 : 1;
                events += static_cast<int64_t>(buffer.size());
                auto frame = sim.TakeFrame();
                benchmark::DoNotOptimize(frame);
            }
            ticks += sim.Tick;
        }
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["eventful"] = static_cast<double>(eventful) / static_cast<double>(ticks);
    state.counters["events"] = static_cast<double>(events) / static_cast<double>(ticks);
}
BENCHMARK(FightTicksIntoBuffer)->Unit(benchmark::kMillisecond);

// What a briefing pays for a boss stage: twelve whole fights.
void BossForecast(benchmark::State& state) {
    const StageDef stage = Campaign::Stage(60);
    const HeroSetup hero = HeroBuilder::Reference(stage.PlayerLevel, Items::WeaponPath::Firearm);
    for (auto _ : state) {
        auto f = StageForecast::Estimate(hero, stage, StageForecast::DefaultRuns, 1);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BossForecast)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Taluma::Core::Combat
