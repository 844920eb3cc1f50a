// The fights a briefing of the last boss waits for, on pools of one to several threads: the
// forecast's twelve runs and the elixir advice's twelve for each elixir that answers the stage,
// for a hunter who has cleared every stage before it. Wall time; the counters give the fights.
#include <benchmark/benchmark.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"

namespace Taluma::Core::Combat {
namespace {

void BriefingFights(benchmark::State& state) {
    const StageDef stage = Campaign::Stage(Campaign::Stages);
    const HeroSetup hero = HeroBuilder::Reference(stage.PlayerLevel, Items::WeaponPath::Firearm);
    Game::CharacterState c;
    c.HighestStage = Campaign::Stages - 1;
    int answering = 0;
    for (const auto& e : Game::Alchemy::All())
        answering += Game::Alchemy::RecipeOpen(c, &e) && Game::Alchemy::Answers(&e, stage) ? 1 : 0;
    FightPool pool(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto f =
            StageForecast::Estimate(hero, stage, StageForecast::DefaultRuns, 1, FightTables::Game(), pool);
        benchmark::DoNotOptimize(
            Game::Alchemy::Advise(c, stage, hero, f.WinChance, StageForecast::DefaultRuns, pool));
    }
    state.counters["fights"] = StageForecast::DefaultRuns * (1 + answering);
}
BENCHMARK(BriefingFights)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Taluma::Core::Combat
