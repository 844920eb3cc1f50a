// The daily rift: tries, tiers, generation, par, medals and rewards.
#include <gtest/gtest.h>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/regions.h"
#include "core/rules/combat/rift.h"

namespace Taluma::Core::Combat {
namespace {

// Checks the daily rift from entry to payout, mostly through static Rift calls on a character's
// state. Enter uses up a try and fixes the day's tier, Claim and Record then keep the best medal
// and time, and a call with a later day finds none of it. Rift::Of builds the rift from day, world
// and tier alone, and Rift::Stage turns it into a stage with a par that medals are measured
// against. Hero gives a character whose highest stage is the one thing that varies.
Game::CharacterState Hero(int highest) {
    Game::CharacterState c;
    c.HighestStage = highest;
    c.WorldId = 3;
    c.Level = 30;
    return c;
}

TEST(Rift, TriesTiersAndTheNewDay) {
    auto locked = Hero(19);
    EXPECT_EQ(Rift::TriesLeft(locked, 500), 0);
    EXPECT_EQ(Rift::Enter(locked, 500), Game::ErrorCode::RiftLocked);
    // The values fit one tier for every twenty stages: 45 / 20 gives 2, 120 / 20 gives 6. Stage
    // 19, just above, is one short of the first.
    for (auto [highest, tier] : {std::pair{20, 1}, {45, 2}, {120, 6}})
        EXPECT_EQ(Rift::Tier(Hero(highest)), tier);

    auto c = Hero(45);
    EXPECT_EQ(Rift::TriesLeft(c, 500), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rift::Enter(c, 500), Game::ErrorCode::None);
    EXPECT_EQ(Rift::Enter(c, 500), Game::ErrorCode::DailyLimitReached);
    // Claim returns the medal held before the call, so the first claim gives None and the next one
    // Gold.
    EXPECT_EQ(Rift::Claim(c, 500, RiftMedal::Gold), RiftMedal::None);
    EXPECT_EQ(Rift::Claim(c, 500, RiftMedal::Silver), RiftMedal::Gold); // kept
    EXPECT_EQ(Rift::Earned(c, 500), RiftMedal::Gold);
    // True only for a better time: the first 900 counts, an equal 900 does not, 899 does.
    EXPECT_TRUE(Rift::Record(c, 500, 900));
    EXPECT_FALSE(Rift::Record(c, 500, 900));
    EXPECT_TRUE(Rift::Record(c, 500, 899));
    c.HighestStage = 80; // a higher tier later that day keeps the rift first entered
    // Stage 80 would be tier 4, but the tier was fixed on entering at stage 45.
    EXPECT_EQ(Rift::TierOn(c, 500), 2);

    EXPECT_EQ(Rift::TriesLeft(c, 501), 3); // yesterday no longer counts
    EXPECT_EQ(Rift::Best(c, 501), 0);
    EXPECT_EQ(Rift::Earned(c, 501), RiftMedal::None);
    // No rift was entered on day 501, so the claimed medal comes back as if already held.
    // Materials gives 0 for going from Gold to Gold, so such a claim is worth nothing.
    EXPECT_EQ(Rift::Claim(c, 501, RiftMedal::Gold), RiftMedal::Gold); // nothing stored
    EXPECT_EQ(Rift::Enter(c, 501), Game::ErrorCode::None);
    EXPECT_EQ(c.Rift.Day, 501);
    EXPECT_EQ(c.Rift.Used, 1);
    // The first entry of the new day takes the tier afresh from stage 80 and clears the old medal.
    EXPECT_EQ(c.Rift.Tier, 4);
    EXPECT_EQ(c.Rift.Medal, 0);
}

TEST(Rift, ADayWorldAndTierAlwaysGiveTheSameRiftEndingInAnEliteWave) {
    int differs = 0;
    for (int day = 20000; day < 20030; ++day) {
        const RiftDef a = Rift::Of(day, 7, 4);
        const RiftDef b = Rift::Of(day, 7, 4);
        EXPECT_EQ(a.Curse, b.Curse);
        EXPECT_EQ(a.Boon, b.Boon);
        EXPECT_EQ(a.Region, b.Region);
        EXPECT_EQ(a.Waves, b.Waves);
        EXPECT_GE(a.Region, 1);
        // The region does not go above the tier; at tier 1, further down, it can only be 1.
        EXPECT_LE(a.Region, 4);
        ASSERT_EQ(a.Waves.size(), 5u);
        EXPECT_NE(RiftDB::Get(a.Curse), nullptr);
        EXPECT_FALSE(RiftDB::Get(a.Curse)->Boon);
        EXPECT_TRUE(RiftDB::Get(a.Boon)->Boon);
        bool elite = false;
        // The last wave must equal the closing wave of stage 5, 10 or 15 in the rift's region. An
        // empty list is skipped before back() is called on it.
        for (int s : {5, 10, 15}) {
            const auto line = RegionDB::Waves(a.Region, s);
            elite = elite || (!line.empty() && line.back() == a.Waves.back());
        }
        EXPECT_TRUE(elite);
        // Curse and boon follow the day and world alone.
        const RiftDef other = Rift::Of(day, 7, 1);
        EXPECT_EQ(other.Curse, a.Curse);
        EXPECT_EQ(other.Boon, a.Boon);
        EXPECT_EQ(other.Region, 1);
        const RiftDef world = Rift::Of(day, 8, 4);
        // Two worlds may draw the same rift by chance, so differing days are counted and more than
        // 20 of the 30 are asked for.
        differs += world.Curse != a.Curse || world.Boon != a.Boon || world.Waves != a.Waves ? 1 : 0;
    }
    EXPECT_GT(differs, 20);
}

TEST(Rift, MedalsThresholdsAndMaterials) {
    struct Case {
        int Ticks;
        RiftMedal Medal;
    };
    // Both limits belong to the better medal: at a par of 1000, 850 is still gold and 1150 still
    // silver. A time of 0 stands for no clear and earns nothing.
    for (const auto c : {Case{0, RiftMedal::None}, Case{850, RiftMedal::Gold}, Case{851, RiftMedal::Silver},
                         Case{1150, RiftMedal::Silver}, Case{1151, RiftMedal::Bronze}})
        EXPECT_EQ(Rift::Medal(c.Ticks, 1000), c.Medal) << c.Ticks;
    EXPECT_EQ(Rift::Threshold(RiftMedal::Gold, 1000), 850);
    EXPECT_EQ(Rift::Threshold(RiftMedal::Silver, 1000), 1150);
    EXPECT_EQ(Rift::Threshold(RiftMedal::Silver, 200), 229); // 200 × 1.15 falls just short of 230
    // Bronze does not depend on par: its limit is the 2400 ticks a rift stage lasts.
    EXPECT_EQ(Rift::Threshold(RiftMedal::Bronze, 1000), 2400);
    EXPECT_EQ(Rift::Materials(25, RiftMedal::Bronze), 7);
    EXPECT_EQ(Rift::Materials(25, RiftMedal::Silver), 11);
    EXPECT_EQ(Rift::Materials(25, RiftMedal::Gold), 14);
    // With two medals, the first is the one already held and the pay covers each step above it:
    // silver's 11 and gold's 14 make 25.
    EXPECT_EQ(Rift::Materials(25, RiftMedal::Bronze, RiftMedal::Gold), 25);
    EXPECT_EQ(Rift::Materials(25, RiftMedal::Gold, RiftMedal::Gold), 0);
    EXPECT_FALSE(Rift::PaysItem(RiftMedal::Bronze));
    EXPECT_TRUE(Rift::PaysItem(RiftMedal::Silver));

    Rng rng(5, 1);
    const RiftDef def = Rift::Of(20000, 1, 3);
    const auto items =
        Rift::Drops(rng, def, 30, RiftMedal::None, RiftMedal::Gold, 0, Items::WeaponPath::Sabre);
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items)
        EXPECT_GE(item.Rarity, Items::Rarity::Rare);
}

TEST(Rift, TheStageIsFoughtWithItsModifiersAgainstAParFromTheReferenceHero) {
    const RiftDef def = Rift::Of(20010, 2, 3);
    const StageDef stage = Rift::Stage(def, 35, Items::WeaponPath::Firearm);
    EXPECT_EQ(stage.Stage, 0);
    EXPECT_EQ(stage.RiftDay, 20010);
    EXPECT_EQ(stage.Level, 35);
    EXPECT_EQ(stage.LimitTicks, 2400);
    ASSERT_EQ(stage.Modifiers.size(), 2u);
    // The curse comes first in the list.
    EXPECT_EQ(stage.Modifiers[0], def.Curse);
    EXPECT_EQ(stage.Waves, def.Waves);
    EXPECT_GT(stage.ParTicks, 0);
    EXPECT_LE(stage.ParTicks, 2400);
    EXPECT_EQ(Rift::Par(def, 35, Items::WeaponPath::Firearm), stage.ParTicks); // kept, the same
    CombatSetup setup;
    setup.Stage = stage;
    setup.Hero = HeroBuilder::Reference(35, Items::WeaponPath::Firearm);
    CombatSim sim(setup, 9);
    // No step guard here: the loop counts on the stage's time limit to settle the outcome, which
    // the last check confirms.
    while (sim.Outcome == CombatOutcome::Running) {
        sim.Step();
        sim.TakeEvents();
        sim.TakeFrame();
    }
    EXPECT_LE(sim.Tick, 2400);
}

} // namespace
} // namespace Taluma::Core::Combat
