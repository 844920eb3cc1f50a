// The daily rift: tries spent at the start, every run paid for its kills and answered with
// the rift's status, and the day's board.
#include "core/rules/combat/rift.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {
namespace {

namespace Rift = Core::Combat::Rift;

// HighestStage is set to exactly Rift::UnlockStage, so this hero may start a rift, while the newly
// created one in the first test is refused with RiftLocked.
CharacterState RiftRunner() {
    auto c = Trader("Szczelina", 0, 0);
    c.HighestStage = Rift::UnlockStage;
    c.Level = 20;
    Core::Items::Inventory::GiveStarterKit(c, Core::Items::WeaponPath::Firearm);
    return c;
}

TEST(Rift, TriesAreSpentAtTheStartAndEveryRunIsAnswered) {
    World w;
    Client fresh(w);
    fresh.Join("too_early", "Nowicjusz");
    EXPECT_EQ(fresh.Refusal(RiftPeekMsg()), ErrorCode::RiftLocked);
    EXPECT_EQ(fresh.Refusal(StartRiftMsg()), ErrorCode::RiftLocked);

    Client c(w);
    c.Play("rift_runner", RiftRunner());
    auto peek = c.Ask<RiftStatusMsg>(RiftPeekMsg());
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(peek->TriesLeft, Rift::TriesPerDay);
    // The day is the number of whole days since the Unix epoch: 1,800,000,000,000 / 86,400,000
    // gives 20833, with eight hours of that day already gone. The runs below take one second each
    // and have to stay within this day for the count of tries to add up.
    EXPECT_EQ(peek->Day, static_cast<int32_t>(w.NowMs / 86400000));

    for (int run = 0; run < Rift::TriesPerDay; ++run) {
        auto start = c.Ask<CombatStartMsg>(StartRiftMsg());
        ASSERT_NE(start, nullptr) << int(c.Error);
        EXPECT_FALSE(start->CanSpeedUp);
        auto during = c.Ask<RiftStatusMsg>(RiftPeekMsg());
        ASSERT_NE(during, nullptr);
        // On the first pass run is 0, so a peek made in the middle of the fight already shows
        // TriesPerDay - 1.
        EXPECT_EQ(during->TriesLeft, Rift::TriesPerDay - run - 1) << "spent at the start";
        CombatCommandMsg speed;
        speed.FightId = start->FightId;
        speed.Command.Kind = Core::Combat::CombatCommandKind::Speed;
        speed.Command.Arg = 2;
        c.Tell(speed);
        // Count covers everything since the connection opened, so the difference is what this one
        // second brought: ten messages in 1000 ms, one for each 100 ms, even after a command
        // asking for speed 2.
        const int before = c.Count<CombatEventsMsg>();
        w.Advance(1000);
        EXPECT_EQ(c.Count<CombatEventsMsg>() - before, 10) << "a rift never runs faster";
        auto end = c.Ask<CombatEndMsg>(LeaveCombatMsg());
        ASSERT_NE(end, nullptr) << int(c.Error);
        // Leaving ends the run as not won, yet the end message still carries its Rift part: no
        // medal and no materials, but a par time above zero.
        EXPECT_FALSE(end->Won);
        ASSERT_TRUE(end->Rift);
        ASSERT_TRUE(end->Rift->Status);
        EXPECT_EQ(end->Rift->Status->TriesLeft, Rift::TriesPerDay - run - 1);
        EXPECT_EQ(end->Rift->Medal, Core::Combat::RiftMedal::None);
        EXPECT_GT(end->Rift->ParTicks, 0);
        EXPECT_EQ(end->Rift->Materials, 0);
        // A left run still pays its kills.
        ASSERT_TRUE(end->Character);
        EXPECT_EQ(end->Character->Chronicle.RiftRuns, run + 1);
        // XpEarned adds up over the runs, so it can exceed the Xp of the run just left; hence at
        // least, not equal.
        EXPECT_EQ(end->Character->Chronicle.XpEarned >= end->Xp, true);
    }
    // The hero is still past the unlock stage, so the refusal now names the daily limit and not
    // the lock.
    EXPECT_EQ(c.Refusal(StartRiftMsg()), ErrorCode::DailyLimitReached);
}

// A hero far above the rift: legendary gear of its level in every slot, worn.
CharacterState Champion(const std::string& name) {
    auto c = RiftRunner();
    c.Name = name;
    c.Level = 30;
    Core::Rng rng(99, 3);
    // Ring stands twice to fill both ring slots. With the weapon made separately, nine pieces are
    // added.
    const Core::Items::ItemKind kinds[] = {Core::Items::ItemKind::Offhand, Core::Items::ItemKind::Head,
                                           Core::Items::ItemKind::Body,    Core::Items::ItemKind::Hands,
                                           Core::Items::ItemKind::Feet,    Core::Items::ItemKind::Amulet,
                                           Core::Items::ItemKind::Ring,    Core::Items::ItemKind::Ring};
    auto weapon =
        Core::Items::Loot::Create(rng, 30, Core::Items::Rarity::Legendary, Core::Items::ItemKind::Weapon,
                                  static_cast<int32_t>(Core::Items::WeaponPath::Firearm), true);
    std::vector<Core::Items::ItemState> gear{weapon};
    for (const auto k : kinds)
        gear.push_back(Core::Items::Loot::Create(rng, 30, Core::Items::Rarity::Legendary, k,
                                                 static_cast<int32_t>(Core::Items::WeaponPath::Firearm),
                                                 true));
    for (auto& item : gear) {
        // The starter kit from RiftRunner is already in the character, so each new piece takes the
        // next free Uid from the character's own counter. The loop runs by reference, so the Uid
        // is set before the copy goes into the inventory.
        item.Uid = c.NextItemUid++;
        c.Inventory.push_back(item);
    }
    // This has to come after the loop: until here the legendary pieces only lie in the inventory
    // and the hero does not wear them.
    Core::Items::Gear::EquipBest(c);
    return c;
}

TEST(Rift, AWonRunPaysItsMedalAndEntersTheBoard) {
    World w;
    Client c(w);
    c.Play("rift_champion", Champion("Mistrzyni"));
    auto start = c.Ask<CombatStartMsg>(StartRiftMsg());
    ASSERT_NE(start, nullptr) << int(c.Error);
    w.Advance(10 * 60 * 1000);
    // The fight ends by itself within the ten minutes, so its end message answers no request and
    // is read with Take, not Ask.
    auto end = c.Take<CombatEndMsg>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->Won) << "a champion wins the rift";
    ASSERT_TRUE(end->Rift);
    EXPECT_NE(end->Rift->Medal, Core::Combat::RiftMedal::None);
    EXPECT_TRUE(end->Rift->Best);
    EXPECT_GT(end->Rift->Materials, 0);
    EXPECT_GT(end->Xp, 0);
    ASSERT_TRUE(end->Rift->Status);
    const auto& status = *end->Rift->Status;
    EXPECT_EQ(status.BestTicks, end->Ticks);
    EXPECT_EQ(status.Rank, 1);
    EXPECT_EQ(status.Entries, 1);
    ASSERT_EQ(status.Top.size(), 1u);
    EXPECT_TRUE(status.Top[0].You);
    EXPECT_EQ(status.Top[0].Name, "Mistrzyni");
    EXPECT_EQ(status.Top[0].Ticks, end->Ticks);
    // Salvaged is an amount of its own, not part of Rift->Materials; the chronicle holds the sum
    // of both.
    EXPECT_EQ(end->Character->Chronicle.MaterialsEarned, end->Rift->Materials + end->Salvaged);

    // Another player sees the board without their own row.
    Client other(w);
    other.Play("rift_watcher", RiftRunner());
    auto seen = other.Ask<RiftStatusMsg>(RiftPeekMsg());
    ASSERT_NE(seen, nullptr);
    // Boards are kept per tier. The watcher is level 20 and the champion level 30, so the
    // champion's row is expected only if both fall into the same tier. Rank 0 means the player has
    // no entry.
    if (seen->Tier == status.Tier) {
        ASSERT_EQ(seen->Top.size(), 1u);
        EXPECT_FALSE(seen->Top[0].You);
        EXPECT_EQ(seen->Rank, 0);
    }
}

TEST(Rift, TheBoardKeepsEachBestTimeInOrder) {
    auto s = Storage::InMemory();
    const int32_t day = 20000;
    // The fields are the character's id, name, level, path and ticks. The id decides whose entry
    // it is, as the second record for id 1 shows.
    s->RecordRift(day, 2, {1, "Ala", 20, 3, 900});
    s->RecordRift(day, 2, {2, "Ola", 21, 0, 800});
    s->RecordRift(day, 2, {3, "Ela", 22, 2, 900});
    s->RecordRift(day, 2, {1, "Ala", 20, 3, 950}); // slower: kept at 900
    s->RecordRift(day, 3, {4, "Iza", 30, 3, 100}); // another tier
    // One day older than the table keeps. Its 10 ticks would lead the board if days were mixed up.
    s->RecordRift(day - Rift::TableDays - 1, 2, {5, "Stara", 20, 3, 10});
    const auto board = s->RiftBoard(day, 2, GameServer::RiftTop);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].Name, "Ola");
    EXPECT_EQ(board[1].Name, "Ala") << "ties by the earlier entry";
    EXPECT_EQ(board[1].Ticks, 900);
    EXPECT_EQ(board[2].Name, "Ela");
    EXPECT_EQ(s->RiftRank(day, 2, 3), 3);
    // Character 4 has a time only in tier 3, so in tier 2 it has no rank, which is 0.
    EXPECT_EQ(s->RiftRank(day, 2, 4), 0);
    EXPECT_EQ(s->RiftEntries(day, 2), 3);
    EXPECT_EQ(s->RiftBoard(day, 2, 2).size(), 2u);
    // The bound itself is kept: only days before day - TableDays go, which takes the entry of 10
    // ticks and leaves today's.
    s->ForgetRiftsBefore(day - Rift::TableDays);
    EXPECT_TRUE(s->RiftBoard(day - Rift::TableDays - 1, 2, 20).empty());
    EXPECT_EQ(s->RiftEntries(day, 3), 1);
}

} // namespace
} // namespace Taluma::Server::Testing
