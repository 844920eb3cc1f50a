// The presenter's share of a fight frame: a boss fight's batches played on the arena's models with
// the game's effects, one simulated tick per frame at double speed, without drawing. Counters
// report the real-time frames per second the presenter, animators and effects leave room for.
#include <benchmark/benchmark.h>
#include <vector>

#include "art/arena/arena_kits.h"
#include "art/effects/fx_catalogue.h"
#include "art/models/catalogs.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"
#include "game/combat/combat_scene.h"

namespace {

using namespace Taluma;
using namespace Taluma::Core::Combat;

void PresenterFight(benchmark::State& state) {
    Engine::Scene::World templates;
    Game::Combat::CombatFx fx = Art::Effects::BuildCatalogue(templates);
    Game::UseModels(Art::Models::Catalogs());
    Game::Combat::CombatSceneArt art;
    art.Models = Game::Combat::EnemyTemplates(templates, Game::Enemies());
    // Every template placed before the timing, which is of the fight alone.
    for (const Game::Arena::EnemyModel& m : art.Models) {
        m.Made();
    }
    art.Kits = &Art::Arena::KitById;
    art.Outfits = &Game::Outfits();
    art.Items = &Game::Items();
    art.Fx = &fx;
    int stage = int(state.range(0));
    CombatSetup setup;
    setup.Stage = Campaign::Stage(stage);
    setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, Core::Items::WeaponPath::Firearm);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Scene::World world;
        Game::Combat::CombatScene scene(world, art);
        scene.Avatar().Show("hunter", false, Core::Array<int32_t>::Empty());
        scene.Build(std::to_string(setup.Stage.Region) + "-" + std::to_string(setup.Stage.Index));
        CombatSim sim(setup, 5);
        auto& p = scene.Presenter();
        p.Speed = 2;
        p.Begin(setup, true);
        std::vector<CombatEvent> events;
        state.ResumeTiming();
        while (sim.Outcome == CombatOutcome::Running && sim.Tick < setup.Stage.LimitTicks) {
            sim.Step();
            sim.TakeEvents(events);
            const HeroFrame* frame = sim.TakeFrame();
            p.Apply(sim.Tick, &events, frame);
            scene.Frame(0.05f);
            ++frames;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(PresenterFight)->Arg(20)->Arg(47)->Unit(benchmark::kMillisecond);

} // namespace
