// Building an arena once its kit is loaded: a plain stage and the boss stage of every region,
// with the triangles of the built arena as a counter.
#include <benchmark/benchmark.h>

#include "art/arena/arena_kits.h"
#include "engine/scene/world.h"
#include "game/arena/arena_budget.h"
#include "game/arena/arena_builder.h"

using namespace Taluma;
using namespace Taluma::Game::Arena;

namespace {

void BuildArena(benchmark::State& state, const std::string& stage) {
    auto kit = Art::Arena::KitById(ArenaDef::KitOf(stage));
    if (!kit) {
        state.SkipWithError("no kit for the stage");
        return;
    }
    ArenaDef def = ArenaDef::ForStage(stage);
    int triangles = 0;
    for (auto _ : state) {
        Engine::Scene::World world;
        ArenaInstance& arena = ArenaBuilder::Build(kit, def, world.Create("Stage"));
        benchmark::DoNotOptimize(&arena);
        state.PauseTiming();
        triangles = ArenaBudget::Measure(arena).Triangles;
        state.ResumeTiming();
    }
    state.counters["triangles"] = triangles;
}

} // namespace

BENCHMARK_CAPTURE(BuildArena, street, std::string("1-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, square_boss, std::string("1-20"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, tunnel, std::string("2-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, cistern_boss, std::string("2-20"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, quay, std::string("3-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, wharf_boss, std::string("3-20"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, works, std::string("4-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, square_forge, std::string("4-20"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, graves, std::string("5-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, square_crypt, std::string("5-20"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, garden, std::string("6-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, square_palace, std::string("6-20"))->Unit(benchmark::kMillisecond);
