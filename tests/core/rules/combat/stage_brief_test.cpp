// The stage brief, the skill swaps that answer enemies, and the build-power estimate they
// stand on.
#include <cmath>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/items/build_power.h"
#include "core/rules/items/gear.h"

namespace Taluma::Core::Combat {
namespace {

using Items::BuildPower::MixOf;

// Checks the figures shown before a fight: how a set of waves is summed up, how strong a build is,
// what a stage pays and which skill to swap. Waves turns lists of enemy ids into the wave setups
// that both MixOf and StageAdvice read. Power is tested by changing one stat of the reference hero
// at a time, so each difference has a single cause. The brief and the advice also read the
// character, whose progress, boss count and path mastery are altered between calls.
List<WaveSetup> Waves(const std::vector<std::vector<std::string>>& waves) {
    List<WaveSetup> out = List<WaveSetup>::Empty();
    for (auto& w : waves) {
        WaveSetup ws;
        for (auto& id : w)
            ws.Enemies.push_back(Core::Text(id));
        out.push_back(ws);
    }
    return out;
}

TEST(BuildPower, MixesWeighHealthAndCountDamageRates) {
    // No waves at all give a neutral mix, with every factor at 1 and no elites.
    const auto none = MixOf(Waves({}));
    EXPECT_EQ(none.Incoming[0], 1);
    EXPECT_EQ(none.Plain, 1);
    EXPECT_EQ(none.DefScale, 1);
    EXPECT_EQ(none.Elite, 0);
    EXPECT_EQ(none.Pressure, 1);
    // An id with no enemy behind it adds no pressure, which is not the same as having no waves: 0
    // here, 1 above.
    EXPECT_EQ(MixOf(Waves({{"nobody"}})).Pressure, 0);

    const auto mix = MixOf(Waves({{"rat", "thug"}, {"thug_boss"}}));
    double sum = 0;
    for (double share : mix.Incoming)
        sum += share;
    EXPECT_NEAR(sum, 1, 1e-12);
    const double rat = EnemyDB::Get("rat")->HpScale, thug = EnemyDB::Get("thug")->HpScale,
                 boss = EnemyDB::Get("thug_boss")->HpScale * 4;
    EXPECT_NEAR(mix.Elite, boss / (rat + thug + boss), 1e-12);
    EXPECT_GT(mix.Plain, 0);
    EXPECT_LT(mix.Plain, 1); // the thug's club blow is a special move

    Game::CharacterState c;
    // A new region opens with every twentieth stage, so 19 is still region 1 and 20 is region 2.
    // The count stops at 6, though 120 / 20 + 1 would be 7.
    for (auto [highest, region] : {std::pair{0, 1}, {19, 1}, {20, 2}, {120, 6}}) {
        c.HighestStage = highest;
        EXPECT_EQ(Items::BuildPower::RegionOf(c), region);
    }
    EXPECT_EQ(Items::BuildPower::RegionOfLevel(1), 1);
    EXPECT_EQ(Items::BuildPower::RegionOfLevel(60), 6);
}

TEST(BuildPower, PowerGrowsWithDamageAndHealthAndRegenHasAFloor) {
    const HeroSetup ref = HeroBuilder::Reference(30, Items::WeaponPath::Firearm);
    const double base = Items::Gear::Power(ref, 30, 4);
    EXPECT_GT(base, 0);
    HeroSetup stronger = ref;
    stronger.Atk *= 1.2;
    EXPECT_GT(Items::Gear::Power(stronger, 30, 4), base);
    HeroSetup tougher = ref;
    tougher.MaxHp *= 1.2;
    // Power follows the square root of health: 20 % more health gives about 9.5 % more power. For
    // attack, only the direction is checked.
    EXPECT_NEAR(Items::Gear::Power(tougher, 30, 4), base * std::sqrt(1.2), 1e-9);
    HeroSetup regen = ref, more = ref;
    // Both values are far beyond any damage taken, so the floor decides and the thousandfold
    // difference must not show.
    regen.HpRegen = 1e6;
    more.HpRegen = 1e9;
    EXPECT_EQ(Items::Gear::Power(regen, 30, 4), Items::Gear::Power(more, 30, 4)); // 5 % of the damage stays
    // Region 0 means that the region is worked out from the level.
    EXPECT_EQ(Items::Gear::Power(ref, 30, 0),
              Items::Gear::Power(ref, 30, Items::BuildPower::RegionOfLevel(30)));
}

TEST(StageBrief, PaysDoubleOnAFirstClearAndCountsBossesToALegendary) {
    Game::CharacterState c;
    c.Level = 20;
    c.HighestStage = 40;
    const HeroSetup hero = HeroBuilder::Reference(20, Items::WeaponPath::Firearm);
    const StageDef next = Campaign::Stage(41);
    const StageBrief first = StageBrief::Of(c, next, hero);
    // The same stage and hero again, now with stage 41 already cleared, so the differences below
    // come from the first clear alone.
    c.HighestStage = 41;
    const StageBrief replay = StageBrief::Of(c, next, hero);
    EXPECT_TRUE(first.FirstClear);
    EXPECT_FALSE(replay.FirstClear);
    // The first clear doubles experience but leaves gold as it is.
    EXPECT_EQ(first.Xp, 2 * replay.Xp);
    EXPECT_EQ(first.Gold, replay.Gold);
    EXPECT_EQ(replay.ItemChance, 0.25);
    EXPECT_EQ(replay.ItemFloor, Items::Rarity::Common);
    EXPECT_FALSE(first.Trophy); // a plain stage promises no trophy
    EXPECT_TRUE(first.FirstClearItem);
    EXPECT_GT(first.Moc, 0);
    EXPECT_GT(first.RecommendedMoc, 0);

    const StageDef boss = Campaign::Stage(60);
    // The count runs down from 40 with each boss that gave no legendary: 39 leaves 1. Beyond that
    // it stays at 1, so 45 shows neither 0 nor a negative number.
    for (auto [without, left] : {std::pair{0, 40}, {39, 1}, {45, 1}}) {
        c.BossesWithoutLegendary = without;
        const StageBrief b = StageBrief::Of(c, boss, hero);
        EXPECT_EQ(b.LegendaryIn, left);
        EXPECT_EQ(b.ItemChance, 1);
        EXPECT_EQ(b.ItemFloor, Items::Rarity::Epic);
    }
}

TEST(StageAdvice, TheFirstFittingSwapInTableOrderAndItsWayBack) {
    Game::CharacterState c;
    // Mastery is stored by path, so this index has to match hero.Path below for the swaps to count
    // as unlocked.
    c.PathMastery[static_cast<size_t>(Items::WeaponPath::Blades)] = 20;
    StageDef st;
    st.Waves = Waves({{"giant_crab"}, {"hold_witch"}});
    HeroSetup hero;
    hero.Path = static_cast<int32_t>(Items::WeaponPath::Blades);
    hero.Skills = {"skill_rip_open", "skill_knife_throw", "skill_backstab", Core::Text()};
    const auto swap = StageAdvice::For(c, st, hero);
    // Stops the test here if there is no swap, since the lines below dereference it.
    ASSERT_TRUE(swap.has_value());
    EXPECT_EQ(swap->Enemy, "giant_crab");
    // Apply returns the new slots, so the result has to be stored. The knife throw in slot 1 gives
    // way to the shadow step, which settles the crab and lets the next call reach the witch.
    hero.Skills = StageAdvice::Apply(hero.Skills, *swap);
    EXPECT_EQ(hero.Skills[1], "skill_shadow_step");
    const auto back = StageAdvice::For(c, st, hero);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Enemy, "hold_witch");
    // A swap whose outgoing skill is not in any slot leaves the slots as they were.
    EXPECT_EQ(StageAdvice::Apply(hero.Skills, StageAdvice::Swaps()[2]), hero.Skills); // Out absent

    c.PathMastery[static_cast<size_t>(Items::WeaponPath::Blades)] = 10; // the step is locked
    hero.Skills = {"skill_knife_throw", Core::Text(), Core::Text(), Core::Text()};
    // The crab is still in the waves and the knife throw still in a slot, but a mastery of 10 is
    // too low for the shadow step, so nothing is advised.
    EXPECT_FALSE(StageAdvice::For(c, st, hero).has_value());
    EXPECT_FALSE(StageAdvice::Holds(st, "house_fencer"));
}

} // namespace
} // namespace Taluma::Core::Combat
