// The alchemist: prices, brewing refusals, dose stocks, and which elixirs answer a stage.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

namespace {

// Tests the alchemist from the price of a dose to the advice before a fight. Brewer makes a
// character with a given progress and plenty of gold, and Waves makes a stage from lists of enemy
// ids; the tests then change single fields to reach one refusal or limit at a time. Expected error
// codes depend on that order, since each step clears the reason for the one before. The last tests
// run real fight forecasts with fixed inputs, so their results can be compared exactly.
CharacterState Brewer(int stage) {
    CharacterState c;
    c.HighestStage = stage;
    c.Gold = 1'000'000;
    return c;
}

// Each inner list becomes one wave, in order. The other fields of the stage keep their defaults.
Combat::StageDef Waves(std::initializer_list<std::initializer_list<const char*>> waves) {
    Combat::StageDef st;
    for (auto w : waves) {
        Combat::WaveSetup wave;
        for (const char* id : w)
            wave.Enemies.push_back(Text(id));
        st.Waves.push_back(wave);
    }
    return st;
}

} // namespace

TEST(Alchemy, PricesAndBrewing) {
    EXPECT_EQ(Alchemy::Price(1), 100);
    EXPECT_EQ(Alchemy::Price(10), 325);
    EXPECT_EQ(Alchemy::Price(60), 1875);
    // Zero costs the same as 1.
    EXPECT_EQ(Alchemy::Price(0), 100);
    ASSERT_EQ(Alchemy::All().size(), 6u);

    // Stage 19 is one short of opening the alchemist, and every elixir is refused there with the
    // same code.
    CharacterState early = Brewer(19);
    for (const ElixirDef& e : Alchemy::All())
        EXPECT_EQ(Alchemy::CanBrew(early, e.Id, 1), ErrorCode::AlchemistLocked);
    CharacterState c = Brewer(20);
    // At 20 the alchemist is open but this recipe is not; the same request passes at 40.
    EXPECT_EQ(Alchemy::CanBrew(c, Alchemy::Crush, 1), ErrorCode::RecipeLocked);
    c.HighestStage = 40;
    EXPECT_EQ(Alchemy::CanBrew(c, Alchemy::Crush, 1), ErrorCode::None);
    EXPECT_EQ(Alchemy::CanBrew(c, "elixir_none", 1), ErrorCode::BadRequest);
    EXPECT_EQ(Alchemy::CanBrew(c, Alchemy::Spark, 0), ErrorCode::BadRequest);
    // An order may hold 1 to 10 doses, so 0 and 11 are both refused.
    EXPECT_EQ(Alchemy::CanBrew(c, Alchemy::Spark, 11), ErrorCode::BadRequest);
    // Six in stock and five more make 11, one over the limit of 10. With five in stock, the same
    // order fits exactly.
    c.Elixirs.push_back(ElixirStock{"elixir_spark", 6});
    // A full copy, to show that a refused brew changes nothing at all, gold and counters included.
    const CharacterState before = c;
    EXPECT_EQ(Alchemy::Brew(c, Alchemy::Spark, 5), ErrorCode::ElixirStockFull);
    EXPECT_EQ(c, before);
    c.Elixirs[0].Count = 5;
    // Five doses cost 5 * 100 = 500. With 499 the brew is refused, and the one coin added next
    // pays for it exactly and leaves 0.
    c.Gold = 5 * Alchemy::Price(1) - 1;
    EXPECT_EQ(Alchemy::Brew(c, Alchemy::Spark, 5), ErrorCode::NotEnoughGold);
    c.Gold += 1;
    EXPECT_EQ(Alchemy::Brew(c, Alchemy::Spark, 5), ErrorCode::None);
    EXPECT_EQ(Alchemy::Stock(c, Alchemy::Spark), 10);
    EXPECT_EQ(c.Gold, 0);
    EXPECT_EQ(c.Chronicle.ElixirsBrewed, 5);
}

TEST(Alchemy, StocksAndDrinking) {
    CharacterState c = Brewer(20);
    Alchemy::Add(c, Alchemy::Ward, 1);
    EXPECT_EQ(Alchemy::Stock(c, Alchemy::Ward), 1);
    EXPECT_EQ(Alchemy::CanDrink(c, ""), ErrorCode::None);
    EXPECT_EQ(Alchemy::CanDrink(c, "elixir_none"), ErrorCode::BadRequest);
    EXPECT_EQ(Alchemy::CanDrink(c, Alchemy::Vigil), ErrorCode::NoElixir);
    EXPECT_EQ(Alchemy::CanDrink(c, Alchemy::Ward), ErrorCode::None);
    Alchemy::Drink(c, Alchemy::Ward);
    // Drinking the last dose removes the entry instead of keeping it with a count of zero.
    EXPECT_TRUE(c.Elixirs.empty());
    EXPECT_EQ(Alchemy::Stock(c, Alchemy::Ward), 0);
    EXPECT_EQ(c.Chronicle.ElixirsDrunk, 1);
    // With nothing in stock, this call leaves the counter as it was.
    Alchemy::Drink(c, Alchemy::Ward);
    EXPECT_EQ(c.Chronicle.ElixirsDrunk, 1);
    // The amount is far over the limit, and the stock stops at 10.
    Alchemy::Add(c, Alchemy::Ember, 2'000'000'000);
    EXPECT_EQ(Alchemy::Stock(c, Alchemy::Ember), 10);

    CharacterState messy;
    messy.Elixirs = {
        {"elixir_spark", 3}, {"elixir_spark", 4}, {"elixir_ward", 0}, {"nonsense", 2}, {"elixir_vigil", 12}};
    Alchemy::Clean(messy);
    // The first entry of a duplicate wins, so spark stays at 3 and is not added up to 7. The zero
    // count and the unknown id are dropped, and 12 is cut to 10.
    EXPECT_EQ(messy.Elixirs, (List<ElixirStock>{{"elixir_spark", 3}, {"elixir_vigil", 10}}));

    Combat::HeroSetup hero;
    hero.Elixir = "elixir_ward";
    // Apply returns a changed copy and leaves its argument alone. An id that is not in the table
    // clears the elixir the hero had, so the result is null and not the old ward.
    const Combat::HeroSetup none = Alchemy::Apply(hero, "nonsense");
    EXPECT_TRUE(none.Elixir.IsNull());
    EXPECT_EQ(hero.Elixir, "elixir_ward");
    EXPECT_EQ(Alchemy::Apply(hero, Alchemy::Focus).Elixir, "elixir_focus");
}

TEST(Alchemy, WhatAnswersAStage) {
    // Find a normal enemy without a death burst, and one with.
    const Combat::EnemyDef* plain = nullptr;
    const Combat::EnemyDef* bursting = nullptr;
    for (const auto& [id, e] : Combat::EnemyDB::All()) {
        if (e->Rank != Combat::EnemyRank::Normal)
            continue;
        // Enemies that summon are passed over, because a stage also counts what its enemies call
        // in, and that could change the answer for a single one.
        bool summons = false;
        for (const auto& i : e->Intents)
            summons = summons || !i.Summon.empty();
        if (summons)
            continue;
        // Keeps the first match of each sort; later ones do not replace it.
        if (e->DeathBurst && bursting == nullptr)
            bursting = e;
        if (!e->DeathBurst && plain == nullptr)
            plain = e;
    }
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(bursting, nullptr);
    const ElixirDef* vigil = Alchemy::Get(Alchemy::Vigil);
    const ElixirDef* spark = Alchemy::Get(Alchemy::Spark);
    EXPECT_FALSE(Alchemy::Answers(vigil, Waves({{plain->Id.c_str()}})));
    // One enemy with a death burst is enough, even in the second wave.
    EXPECT_TRUE(Alchemy::Answers(vigil, Waves({{plain->Id.c_str()}, {bursting->Id.c_str()}})));
    const char* five = plain->Id.c_str();
    // Five enemies in one wave call for spark, while waves of three and one do not.
    EXPECT_TRUE(Alchemy::Answers(spark, Waves({{five, five, five, five, five}})));
    EXPECT_FALSE(Alchemy::Answers(spark, Waves({{five, five, five}, {five}})));
    EXPECT_FALSE(Alchemy::Answers(nullptr, Waves({{five}})));

    // Every enemy once, in wave order, then what they summon.
    const Combat::StageDef boss = Combat::Campaign::Stage(20);
    Alchemy::Enemies walk(boss);
    std::vector<std::string> seen;
    // Next hands out one enemy per call and null at the end.
    while (const Combat::EnemyDef* e = walk.Next())
        seen.push_back(e->Id);
    // Sorting a copy brings equal ids next to each other for the duplicate check, while seen keeps
    // the order that the last check needs.
    std::vector<std::string> sorted = seen;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], boss.Waves[0].Enemies[0].str());
}

TEST(Alchemy, AdviseOnlyForCampaignStagesOfAnOpenAlchemist) {
    Combat::HeroSetup hero;
    // Stage 19 again keeps the alchemist closed, so there is no advice, however low the chance.
    CharacterState early = Brewer(19);
    EXPECT_FALSE(Alchemy::Advise(early, Combat::Campaign::Stage(19), hero, 0.2).has_value());
    Combat::StageDef rift = Combat::Campaign::Stage(30);
    // Setting a rift day turns a campaign stage into a rift one, and the advice stays away
    // although the character is far enough.
    rift.RiftDay = 3;
    EXPECT_FALSE(Alchemy::Advise(Brewer(60), rift, hero, 0.2).has_value());
    // No forecast gains a tenth over a certain win; against a sure loss, any answering elixir
    // is named, the first of the table on a tie.
    const Combat::HeroSetup strong = Combat::HeroBuilder::Reference(30, Items::WeaponPath::Firearm);
    // The 1.0 is the chance without an elixir and the 2 is the number of runs for each forecast.
    EXPECT_FALSE(Alchemy::Advise(Brewer(60), Combat::Campaign::Stage(25), strong, 1.0, 2).has_value());
    // A chance of -1 cannot occur. It makes even an elixir that wins no run a gain of 1, so the
    // result does not hang on the fights.
    const auto advice = Alchemy::Advise(Brewer(60), Combat::Campaign::Stage(25), strong, -1.0, 2);
    ASSERT_TRUE(advice.has_value());
    EXPECT_GE(advice->With, 0);
    EXPECT_EQ(advice->Without, -1.0);
    EXPECT_TRUE(Alchemy::Answers(advice->Elixir, Combat::Campaign::Stage(25)));
}

TEST(Alchemy, AdviceIsTheSameToTheBitAtAnyNumberOfThreads) {
    const Combat::StageDef stage = Combat::Campaign::Stage(58);
    const Combat::HeroSetup hero =
        Combat::HeroBuilder::Reference(stage.PlayerLevel - 2, Items::WeaponPath::Firearm);
    // A pool of one thread gives the result that the larger pools must repeat.
    Combat::FightPool one(1);
    const auto alone = Alchemy::Advise(Brewer(60), stage, hero, 0.0, 12, one);
    ASSERT_TRUE(alone.has_value());
    // The batch pairs each elixir with its own runs: the chance is that elixir's own forecast.
    EXPECT_EQ(
        alone->With,
        Combat::StageForecast::Estimate(Alchemy::Apply(hero, alone->Elixir->Id), stage, 12, 1).WinChance);
    for (int threads : {2, 6}) {
        Combat::FightPool pool(threads);
        const auto advice = Alchemy::Advise(Brewer(60), stage, hero, 0.0, 12, pool);
        ASSERT_TRUE(advice.has_value());
        // Exact comparisons on purpose: results summed in an order that depends on the threads
        // could differ in the last bit.
        EXPECT_EQ(advice->Elixir, alone->Elixir);
        EXPECT_EQ(advice->With, alone->With);
        EXPECT_EQ(advice->Without, alone->Without);
    }
}
