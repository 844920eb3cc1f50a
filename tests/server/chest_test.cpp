// The idle chest: claims and the daily fast loot pay, drop items and are counted.
#include "core/rules/game/idle_chest.h"
#include "core/rules/items/inventory.h"
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

namespace IdleChest = Core::Game::IdleChest;

// Drives the chest through a World whose clock the test sets by hand, with two clients: a new
// account that is refused, and a hero past stage 12 who peeks, claims and then takes the fast
// loot. The steps build on each other. The claim empties what the peek showed, the refusal of a
// second claim rests on that, and the fast loot still pays on the emptied chest until its use for
// the day is spent.
TEST(Chest, ClaimsAndTheFastLootPayOnceEach) {
    World w;
    Client fresh(w);
    fresh.Join("chest_locked", "Zamknięty");
    EXPECT_EQ(fresh.Refusal(ChestClaimMsg()), ErrorCode::ChestLocked);

    Client c(w);
    CharacterState hero;
    hero.Name = "Skrzynia";
    hero.HighestStage = 12;
    hero.Level = 10;
    Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Firearm);
    // Backdating the start by 10 * 60 minutes puts exactly the 600 minutes into the chest that the
    // peek and the claim expect.
    IdleChest::Start(hero, w.NowMs - 10 * 60 * IdleChest::MsPerMinute);
    c.Play("chest_owner", hero);

    auto peek = c.Ask<ChestStatusMsg>(ChestPeekMsg());
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(peek->Contents.Minutes, 600);
    EXPECT_EQ(peek->CapMinutes, IdleChest::CapMinutes);

    auto claim = c.Ask<ChestRewardMsg>(ChestClaimMsg());
    ASSERT_NE(claim, nullptr) << int(c.Error);
    EXPECT_FALSE(claim->Fast);
    EXPECT_EQ(claim->Reward.Minutes, 600);
    ASSERT_TRUE(claim->Character);
    const auto& after = *claim->Character;
    // Holds only because the hero enters with no gold.
    EXPECT_EQ(after.Gold, claim->Reward.Gold);
    EXPECT_EQ(after.Chronicle.ChestsClaimed, 1);
    EXPECT_EQ(after.Chronicle.GoldEarned, claim->Reward.Gold);
    EXPECT_EQ(after.Chronicle.MaterialsEarned, claim->Salvaged);
    for (const auto& item : claim->Items)
        EXPECT_NE(Core::Items::Inventory::Find(after, item.Uid), nullptr) << "kept drops are in the bag";
    ASSERT_TRUE(claim->Status);
    EXPECT_EQ(claim->Status->Contents.Minutes, 0);
    EXPECT_EQ(c.Refusal(ChestClaimMsg()), ErrorCode::NothingToClaim);

    auto fast = c.Ask<ChestRewardMsg>(ChestFastLootMsg());
    ASSERT_NE(fast, nullptr) << int(c.Error);
    EXPECT_TRUE(fast->Fast);
    EXPECT_EQ(fast->Reward.Minutes, IdleChest::FastLootMinutes);
    EXPECT_EQ(fast->Character->Chronicle.FastLoots, 1);
    EXPECT_EQ(c.Refusal(ChestFastLootMsg()), ErrorCode::DailyLimitReached);
    // Adding a full day reaches the next day whatever hour the clock began at.
    w.NowMs += IdleChest::MsPerDay;
    EXPECT_NE(c.Ask<ChestRewardMsg>(ChestFastLootMsg()), nullptr) << "a new day, a new fast loot";
}

} // namespace
} // namespace Taluma::Server::Testing
