// The idle chest: whole minutes, the cap, claims that keep a begun minute, fast loot per UTC
// day, and the experience share of a hero above the stage level.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/progression.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

namespace {

// A fixed start in milliseconds, so that no result depends on the real clock.
constexpr int64_t T0 = 1'700'000'000'000;
constexpr int64_t Minute = IdleChest::MsPerMinute;

// The first stage whose monsters are of a level.
int StageOfLevel(int level) {
    // Searches upwards and stops at the first match, since several stages may share a level. A
    // result of 0 means that no stage in the range has that level.
    for (int s = 1; s <= 120; ++s)
        if (Combat::Campaign::StageLevel(s) == level)
            return s;
    return 0;
}

// The level is the hero's alone; the stage stays at monster level 10. Opened(10) is thus level
// with the stage and Opened(12) is two levels above it.
CharacterState Opened(int level = 1) {
    CharacterState c;
    c.Level = level;
    c.HighestStage = StageOfLevel(10);
    IdleChest::Start(c, T0);
    return c;
}

} // namespace

TEST(IdleChest, Figures) {
    const std::pair<int, int64_t> gold[] = {{1, 4},   {5, 8},   {10, 13},  {20, 25},
                                            {40, 49}, {60, 75}, {100, 130}};
    for (auto [level, g] : gold)
        EXPECT_EQ(IdleChest::MonsterGold(level), g) << level;
    // Days change exactly at 86,400,000 ms: one millisecond earlier still belongs to day 0 and has
    // 1 ms left.
    EXPECT_EQ(IdleChest::DayOf(86'399'999), 0);
    EXPECT_EQ(IdleChest::DayOf(86'400'000), 1);
    EXPECT_EQ(IdleChest::MsToNextDay(0), 86'400'000);
    EXPECT_EQ(IdleChest::MsToNextDay(86'399'999), 1);
    // Before the epoch the remainder must be floored. The plain % of C++ gives −1 here, and the
    // result would be more than a whole day.
    EXPECT_EQ(IdleChest::MsToNextDay(-1), 1);
    EXPECT_EQ(IdleChest::Cap(false), 720);
    EXPECT_EQ(IdleChest::Cap(true), 960);
}

TEST(IdleChest, FillsByWholeMinutesUpToTheCap) {
    CharacterState c = Opened(10);
    // One millisecond short of a minute counts as nothing.
    EXPECT_EQ(IdleChest::Peek(c, T0 + 59'999, false).Minutes, 0);
    const ChestContents one = IdleChest::Peek(c, T0 + 60'000, false);
    EXPECT_EQ(one.Minutes, 1);
    EXPECT_EQ(one.XpFull, 445); // 178 × 2.5
    EXPECT_EQ(one.Gold, 32);    // floor(13 × 2.5)
    // A clock set back before the start gives an empty chest, not negative minutes.
    EXPECT_EQ(IdleChest::Peek(c, T0 - Minute * 50, false).Minutes, 0);

    // 700 banked and 180 new minutes make 880, cut to the cap of 720.
    c.Chest.BankedMinutes = 700;
    const ChestContents full = IdleChest::Peek(c, T0 + 180 * Minute, false);
    EXPECT_EQ(full.Minutes, 720);
    EXPECT_TRUE(full.Full);
    EXPECT_TRUE(IdleChest::Claim(c, T0 + 180 * Minute, false, 60).has_value());
    // A claim on a full chest starts again from the moment of the claim: minutes beyond the cap
    // are lost and do not carry over.
    EXPECT_EQ(c.Chest.FillingSinceMs, T0 + 180 * Minute);
    EXPECT_EQ(c.Chest.BankedMinutes, 0);

    CharacterState over = Opened(10); // banked beyond the cap after losing the premium flag
    over.Chest.BankedMinutes = 900;
    const ChestContents read = IdleChest::Peek(over, T0 + 60 * Minute, false);
    // The cap limits new minutes but does not cut what is already banked: 900 stays 900, and the
    // 60 minutes since then add nothing.
    EXPECT_EQ(read.Minutes, 900);
    EXPECT_TRUE(read.Full);
}

TEST(IdleChest, ClaimKeepsTheBegunMinute) {
    CharacterState c = Opened(10);
    // The claim pays 30 minutes and moves the start to T0 plus 30 minutes, not to the present. The
    // 40 seconds left over still count, so 20 seconds later the next minute is ready.
    const int64_t at = T0 + 30 * Minute + 40'000;
    const auto got = IdleChest::Claim(c, at, false, 60);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Minutes, 30);
    EXPECT_EQ(c.Chest.FillingSinceMs, T0 + 30 * Minute);
    EXPECT_EQ(c.Gold, got->Gold);
    EXPECT_EQ(IdleChest::Peek(c, at + 20'000, false).Minutes, 1);

    const CharacterState before = c;
    // Only 40 + 10 = 50 seconds have passed by then. With no whole minute to pay, the claim is
    // refused and the state is left as it was.
    EXPECT_FALSE(IdleChest::Claim(c, at + 10'000, false, 60).has_value());
    EXPECT_EQ(c, before);

    CharacterState locked;
    IdleChest::Start(locked, T0);
    EXPECT_EQ(IdleChest::Peek(locked, T0 + 600 * Minute, false), ChestContents{});
    EXPECT_FALSE(IdleChest::Claim(locked, T0 + 600 * Minute, false, 60).has_value());
    IdleChest::Bank(locked, T0 + 5 * Minute, false);
    // While the chest is locked, banking stores nothing and moves the start up to now, so time
    // spent before the chest opens cannot be paid out later.
    EXPECT_EQ(locked.Chest.FillingSinceMs, T0 + 5 * Minute);
    EXPECT_EQ(IdleChest::FastLootLeft(locked, T0, true), 0);
}

TEST(IdleChest, BankKeepsTheOldRate) {
    CharacterState c = Opened(10);
    IdleChest::Bank(c, T0 + 10 * Minute + 5'000, false);
    EXPECT_EQ(c.Chest.BankedMinutes, 10);
    // 10 minutes × 445 at the rate of the old stage. The 5 seconds left over stay in the filling
    // time. Banking has to come before the stage changes, or these minutes would be paid at the
    // new rate.
    EXPECT_EQ(c.Chest.BankedXp, 4450);
    EXPECT_EQ(c.Chest.FillingSinceMs, T0 + 10 * Minute);
    c.HighestStage = 100; // a new stage's rate counts only from here on
    const ChestContents later = IdleChest::Peek(c, T0 + 11 * Minute, false);
    EXPECT_EQ(later.Minutes, 11);
    // Of the 11 minutes, 10 keep the banked amount and just one is worth the rate of stage 100.
    EXPECT_EQ(later.XpFull, 4450 + IdleChest::ContentsOf(c, 1).XpFull);
}

TEST(IdleChest, FastLootCountsPerUtcDay) {
    CharacterState c = Opened(10);
    const int64_t noon = 20000 * IdleChest::MsPerDay + IdleChest::MsPerDay / 2;
    // Two uses a day with the flag. Without it there is one, as the check further down shows:
    // after one use nothing is left.
    EXPECT_EQ(IdleChest::FastLootLeft(c, noon, true), 2);
    EXPECT_TRUE(IdleChest::FastLoot(c, noon, true, 60).has_value());
    EXPECT_TRUE(IdleChest::FastLoot(c, noon + 1, true, 60).has_value());
    EXPECT_EQ(IdleChest::FastLootLeft(c, noon, true), 0);
    const CharacterState before = c;
    EXPECT_FALSE(IdleChest::FastLoot(c, noon + 2, true, 60).has_value());
    EXPECT_EQ(c, before);
    // Noon plus half a day is midnight exactly, the first millisecond of the next day, when the
    // count of used loots starts again.
    const int64_t next = noon + IdleChest::MsPerDay / 2;
    EXPECT_TRUE(IdleChest::FastLoot(c, next, true, 60).has_value());
    EXPECT_EQ(IdleChest::FastLootLeft(c, next, true), 1);
    EXPECT_EQ(IdleChest::FastLootLeft(c, next, false), 0);
    EXPECT_EQ(c.Chest.FastLootUsed, 1);
    EXPECT_EQ(c.Chest.FillingSinceMs, T0); // the filling chest is not touched
}

TEST(IdleChest, HeroAboveTheStageGetsAShare) {
    CharacterState ten = Opened(10);
    const ChestContents a = IdleChest::FastLootContents(ten);
    // Worth 120 minutes: 445 × 120 = 53400. Gold is 13 × 2.5 × 120 = 3900, rounded down only at
    // the end; using the floored 32 a minute would give 3840.
    EXPECT_EQ(a.XpFull, 53400);
    EXPECT_EQ(a.Gold, 3900);
    EXPECT_EQ(a.Xp, 15519);
    CharacterState twelve = Opened(12);
    // The full amount is the same, but two levels above the stage the share falls to 3337, which
    // is a sixteenth of 53400 rounded down.
    EXPECT_EQ(IdleChest::FastLootContents(twelve).Xp, 3337);

    // Pay gives only the share, to the hero and to the held path's mastery.
    Items::Inventory::GiveStarterKit(twelve, Items::WeaponPath::Sabre);
    // Taken after the kit is given, so the differences below come from the loot alone.
    const CharacterState before = twelve;
    ASSERT_TRUE(IdleChest::FastLoot(twelve, T0, false, 60).has_value());
    EXPECT_EQ(twelve.Xp, before.Xp + 3337);
    EXPECT_EQ(twelve.Gold, before.Gold + 3900);
    // The expected mastery is made by adding the share to a copy by hand, so the check holds even
    // if the amount crosses a mastery level.
    CharacterState pathOnly = before;
    Mastery::Add(pathOnly, Items::WeaponPath::Sabre, 3337);
    EXPECT_EQ(twelve.PathMastery, pathOnly.PathMastery);
    EXPECT_EQ(twelve.PathMasteryXp, pathOnly.PathMasteryXp);
}
