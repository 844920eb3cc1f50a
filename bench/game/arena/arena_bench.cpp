// Building an arena once its kit is loaded: for every region a plain stage, an elite stage, the
// boss stage and a rift, with the built arena's triangles and renderers as counters.
#include <benchmark/benchmark.h>
#include <memory>

#include "art/arena/arena_kits.h"
#include "engine/scene/static_batch.h"
#include "engine/scene/world.h"
#include "game/arena/arena_budget.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_stage.h"

using namespace Taluma;
using namespace Taluma::Game::Arena;

namespace {

// The rift of the region on a fixed day, or the stage of the id.
ArenaDef DefOf(const std::string& id, int riftRegion) {
    return riftRegion > 0 ? ArenaDef::ForRift(riftRegion, 12) : ArenaDef::ForStage(id);
}

void BuildArena(benchmark::State& state, const std::string& id, int riftRegion, bool merge) {
    const ArenaDef def = DefOf(id, riftRegion);
    const std::string arenaId = riftRegion > 0 ? ArenaDef::RiftId(riftRegion, 12) : id;
    // Loading the kits (their meshes and ground pictures) happens once in a game; it is not timed.
    auto kit = Art::Arena::KitById(ArenaDef::KitOf(arenaId));
    if (!kit) {
        state.SkipWithError("no kit for the arena");
        return;
    }
    ArenaBudget budget;
    for (auto _ : state) {
        auto world = std::make_unique<Engine::Scene::World>();
        ArenaInstance& arena = ArenaBuilder::Build(kit, def, world->Create("Stage"));
        if (merge) {
            Engine::Scene::CombineStatic(*world, *arena.Owner(), ArenaStage::MergeSquare);
        }
        benchmark::DoNotOptimize(&arena);
        state.PauseTiming();
        budget = ArenaBudget::Measure(arena);
        world.reset();
        state.ResumeTiming();
    }
    state.counters["triangles"] = budget.Triangles;
    state.counters["renderers"] = budget.Renderers;
}

} // namespace

#define TALUMA_ARENA_BENCH(name, id, rift)                                                                   \
    BENCHMARK_CAPTURE(BuildArena, name, std::string(id), rift, false)->Unit(benchmark::kMillisecond)

TALUMA_ARENA_BENCH(street, "1-7", 0);
TALUMA_ARENA_BENCH(street_late, "1-13", 0);
TALUMA_ARENA_BENCH(square_elite, "1-15", 0);
TALUMA_ARENA_BENCH(square_boss, "1-20", 0);
TALUMA_ARENA_BENCH(city_rift, "", 1);
TALUMA_ARENA_BENCH(tunnel, "2-7", 0);
TALUMA_ARENA_BENCH(tunnel_late, "2-13", 0);
TALUMA_ARENA_BENCH(cistern_elite, "2-15", 0);
TALUMA_ARENA_BENCH(cistern_boss, "2-20", 0);
TALUMA_ARENA_BENCH(sewer_rift, "", 2);
TALUMA_ARENA_BENCH(quay, "3-7", 0);
TALUMA_ARENA_BENCH(quay_late, "3-13", 0);
TALUMA_ARENA_BENCH(wharf_elite, "3-15", 0);
TALUMA_ARENA_BENCH(wharf_boss, "3-20", 0);
TALUMA_ARENA_BENCH(docks_rift, "", 3);
TALUMA_ARENA_BENCH(works, "4-7", 0);
TALUMA_ARENA_BENCH(works_late, "4-13", 0);
TALUMA_ARENA_BENCH(square_forge_elite, "4-15", 0);
TALUMA_ARENA_BENCH(square_forge, "4-20", 0);
TALUMA_ARENA_BENCH(works_rift, "", 4);
TALUMA_ARENA_BENCH(graves, "5-7", 0);
TALUMA_ARENA_BENCH(graves_late, "5-13", 0);
TALUMA_ARENA_BENCH(square_crypt_elite, "5-15", 0);
TALUMA_ARENA_BENCH(square_crypt, "5-20", 0);
TALUMA_ARENA_BENCH(cemetery_rift, "", 5);
TALUMA_ARENA_BENCH(garden, "6-7", 0);
TALUMA_ARENA_BENCH(garden_late, "6-13", 0);
TALUMA_ARENA_BENCH(square_palace_elite, "6-15", 0);
TALUMA_ARENA_BENCH(square_palace, "6-20", 0);
TALUMA_ARENA_BENCH(manor_rift, "", 6);

// The same and the merging of its unmoving pieces into batches, as a merged fight does after each
// build, for the lightest and the heaviest arenas.
BENCHMARK_CAPTURE(BuildArena, street_merged, std::string("1-7"), 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, square_forge_merged, std::string("4-20"), 0, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildArena, graves_merged, std::string("5-7"), 0, true)->Unit(benchmark::kMillisecond);
