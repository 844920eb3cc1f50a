// Fight speed: whole fights over a mix of stages and paths, taking events and the frame
// after every step as every driver does. Counters report ticks per second.
#include <benchmark/benchmark.h>
#include <vector>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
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

void FightTicks(benchmark::State& state) {
    const auto mix = Mix();
    int64_t ticks = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        for (const auto& setup : mix) {
            CombatSim sim(setup, seed++, Testing::Content());
            while (sim.Outcome == CombatOutcome::Running) {
                sim.Step();
                auto events = sim.TakeEvents();
                benchmark::DoNotOptimize(events.data());
                auto frame = sim.TakeFrame();
                benchmark::DoNotOptimize(frame);
            }
            ticks += sim.Tick;
        }
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(FightTicks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Taluma::Core::Combat
