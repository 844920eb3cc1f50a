// Building heroes: a character into a fight's hero, a whole reference character, and the
// enemy curves once their level is memoised.
#include <benchmark/benchmark.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/reference_hero.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;

static void BM_HeroFromCharacter(benchmark::State& state) {
    const Game::CharacterState c = HeroBuilder::ReferenceCharacter(40, Items::WeaponPath::Firearm);
    for (auto _ : state)
        benchmark::DoNotOptimize(HeroBuilder::From(c));
}
BENCHMARK(BM_HeroFromCharacter);

static void BM_ReferenceHero(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(HeroBuilder::Reference(40, Items::WeaponPath::Firearm));
}
BENCHMARK(BM_ReferenceHero);

// What each enemy spawn asks for.
static void BM_EnemyCurvesMemoised(benchmark::State& state) {
    benchmark::DoNotOptimize(CombatBalance::EnemyHp(40));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CombatBalance::EnemyHp(40));
        benchmark::DoNotOptimize(CombatBalance::EnemyDps(40));
    }
}
BENCHMARK(BM_EnemyCurvesMemoised);

static void BM_CampaignStage(benchmark::State& state) {
    int32_t stage = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Campaign::Stage(stage++ % 120 + 1));
}
BENCHMARK(BM_CampaignStage);
