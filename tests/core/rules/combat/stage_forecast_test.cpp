// Forecasts by repeated fights, and the threats listed before a stage.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/stage_forecast.h"
#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

TEST(StageForecast, RunsAreRepeatableAndAverageWonRunsOnly) {
    EnemyDef pest;
    pest.Id = "pest";
    pest.AttackTicks = 10;
    IntentDef blow;
    blow.Kind = IntentKind::Attack;
    pest.Intents = {blow};
    AddEnemy(pest);
    HeroSetup hero;
    hero.MaxHp = 400;
    hero.Atk = 25;
    const auto setup = StageOf({{"pest", "pest"}}, hero);
    for (int runs : {-3, 0, 1})
        EXPECT_EQ(StageForecast::Estimate(hero, setup.Stage, runs, 1, Tables()).Runs, 1);
    const auto a = StageForecast::Estimate(hero, setup.Stage, 12, 1, Tables());
    const auto b = StageForecast::Estimate(hero, setup.Stage, 12, 1, Tables());
    EXPECT_EQ(a.Runs, 12);
    EXPECT_EQ(a.WinChance, b.WinChance);
    EXPECT_EQ(a.Seconds, b.Seconds);
    EXPECT_EQ(a.HpLeft, b.HpLeft);
    EXPECT_EQ(a.WinChance, 1);
    EXPECT_GT(a.Seconds, 2);
    EXPECT_GT(a.HpLeft, 0);
    EXPECT_LT(a.HpLeft, 1);

    HeroSetup weak = hero;
    weak.MaxHp = 5;
    const auto lost = StageForecast::Estimate(weak, setup.Stage, 4, 1, Tables());
    EXPECT_EQ(lost.WinChance, 0);
    EXPECT_EQ(lost.Seconds, 0);
    EXPECT_EQ(lost.HpLeft, 0);
}

TEST(StageForecast, ThreatsListBossesFirstEachKeyOnceWithDeathBursts) {
    const StageDef stage = Campaign::Stage(20);
    const auto threats = StageForecast::Threats(stage);
    ASSERT_FALSE(threats.empty());
    EXPECT_EQ(threats[0].Enemy->Rank, EnemyRank::Boss);
    std::set<std::string> keys;
    bool normalSeen = false;
    for (const auto& t : threats) {
        EXPECT_TRUE(
            keys.insert(std::to_string(static_cast<int>(t.Intent->Kind)) + "/" + t.Intent->Key).second);
        const bool burst = t.Enemy->DeathBurst.has_value() && t.Intent == &*t.Enemy->DeathBurst;
        if (!burst) {
            EXPECT_GE(t.Intent->Kind, IntentKind::Heavy);
            EXPECT_FALSE(t.Intent->Key.empty());
        }
        if (t.Enemy->Rank == EnemyRank::Normal)
            normalSeen = true;
        else
            EXPECT_FALSE(normalSeen); // ranks come in order
    }
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
