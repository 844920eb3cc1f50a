// Forecasts by repeated fights, and the threats listed before a stage.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_forecast.h"
#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Runs fights on a stage and checks the averages and the threat list that come back. A small stage
// over the fixture's tables, with a strong and a weak hero, shows how runs are counted and what a
// hopeless fight reports. The campaign stages then go through the game's tables, where batches on
// pools of several sizes are compared with one reference made on a single thread. The seed is
// passed in with each call, so equal arguments must give equal forecasts.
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
    // A count below one is raised to one: -3 and 0 both report a single run.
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
    // With 5 health no run is won, so there is nothing to average; time and health left must come
    // out as plain zeros rather than the result of dividing by no wins.
    weak.MaxHp = 5;
    const auto lost = StageForecast::Estimate(weak, setup.Stage, 4, 1, Tables());
    EXPECT_EQ(lost.WinChance, 0);
    EXPECT_EQ(lost.Seconds, 0);
    EXPECT_EQ(lost.HpLeft, 0);
}

void ExpectSame(const StageForecast& a, const StageForecast& b, const std::string& what) {
    EXPECT_EQ(a.Runs, b.Runs) << what;
    // To the bit: the same doubles, not merely close ones.
    EXPECT_EQ(a.WinChance, b.WinChance) << what;
    EXPECT_EQ(a.HpLeft, b.HpLeft) << what;
    EXPECT_EQ(a.Seconds, b.Seconds) << what;
}

TEST(StageForecast, TheSameToTheBitAtAnyNumberOfThreads) {
    // Heroes from well short of the stage's level to at it: one of them wins some runs and
    // loses others, so the sums over the won runs depend on which runs they are.
    const StageDef stage = Campaign::Stage(58);
    std::vector<HeroSetup> heroes;
    // Steps of two from PlayerLevel - 8 up to PlayerLevel give five heroes.
    for (int level = stage.PlayerLevel - 8; level <= stage.PlayerLevel; level += 2)
        heroes.push_back(HeroBuilder::Reference(level, Items::WeaponPath::Firearm));
    FightPool one(1);
    const auto alone = StageForecast::EstimateEach(heroes, stage, 12, 5, FightTables::Game(), one);
    ASSERT_EQ(alone.size(), heroes.size());
    // Guards the test itself: if balance changes leave each hero winning all or nothing, the
    // comparison below loses its hardest case.
    EXPECT_TRUE(std::ranges::any_of(
        alone, [](const StageForecast& f) { return f.WinChance > 0 && f.WinChance < 1; }));
    for (int threads : {2, 5}) {
        FightPool pool(threads);
        const auto each = StageForecast::EstimateEach(heroes, stage, 12, 5, FightTables::Game(), pool);
        ASSERT_EQ(each.size(), heroes.size());
        for (size_t h = 0; h < heroes.size(); ++h) {
            const std::string what = std::to_string(threads) + " threads, hero " + std::to_string(h);
            ExpectSame(each[h], alone[h], what);
            // The same hero forecast alone must match its entry in the batch, so neither its index
            // nor its neighbours may affect its rolls.
            ExpectSame(StageForecast::Estimate(heroes[h], stage, 12, 5, FightTables::Game(), pool), alone[h],
                       what + " alone");
        }
    }
    EXPECT_TRUE(StageForecast::EstimateEach({}, stage, 12, 5).empty());
}

TEST(StageForecast, ThreatsListBossesFirstEachKeyOnceWithDeathBursts) {
    const StageDef stage = Campaign::Stage(20);
    const auto threats = StageForecast::Threats(stage);
    ASSERT_FALSE(threats.empty());
    EXPECT_EQ(threats[0].Enemy->Rank, EnemyRank::Boss);
    std::set<std::string> keys;
    bool normalSeen = false;
    for (const auto& t : threats) {
        // The key joins kind and name, so one name may appear under two kinds, but a repeated pair
        // makes insert report false.
        EXPECT_TRUE(
            keys.insert(std::to_string(static_cast<int>(t.Intent->Kind)) + "/" + t.Intent->Key).second);
        // Compares addresses, not contents: the threat must point at the enemy's own burst. The
        // has_value check comes first because an empty optional must not be dereferenced.
        const bool burst = t.Enemy->DeathBurst.has_value() && t.Intent == &*t.Enemy->DeathBurst;
        if (!burst) {
            // Relies on the order of IntentKind: kinds declared before Heavy are not listed unless
            // they are a death burst.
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
