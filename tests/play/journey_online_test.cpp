// The whole journey online, against the stand-in server over a socket, by presses alone.
#include <gtest/gtest.h>

#include "core/rules/items/inventory.h"
#include "tests/play/journey_fixture.h"
#include "tests/play/trader.h"

namespace Taluma::App::Testing {
namespace {

TEST(JourneyOnline, FromFirstStartToTheRiftAndBackAgain) {
    JourneyBench bench("taluma-journey-online");
    bench.StartServer();
    Hands& hands = bench.Open();

    // A new hero: the guest account is made by itself, the hero by the gate's card.
    ASSERT_TRUE(hands.WaitFor("STWÓRZ POSTAĆ", 10)) << hands.Seen();
    ASSERT_TRUE(hands.Press("Łowczyni"));
    ASSERT_TRUE(hands.Press("Szabla"));
    ASSERT_TRUE(hands.Press("Name"));
    hands.Key(Engine::Key::SelectAll);
    hands.Type("Marzanna");
    ASSERT_TRUE(hands.Press("STWÓRZ POSTAĆ"));
    ASSERT_TRUE(hands.WaitFor("Dalej", 10)) << hands.Seen();
    EXPECT_EQ(bench.Hero().Name.str(), "Marzanna");
    EXPECT_TRUE(bench.Hero().Female);
    ASSERT_TRUE(hands.Press("Dalej"));

    // The early stages, with the dodge lesson whenever it stops the fight.
    int lessons = 0;
    int equips = 0;
    int spent = 0;
    for (int stage = 1; stage <= 5; ++stage) {
        ASSERT_EQ(bench.FightNextStage(&lessons), "won") << "stage 1-" << stage << "\n" << hands.Seen();
        ASSERT_TRUE(hands.Press("Next"));
        hands.Wait(1);
        // The briefing offers better loot and the new level's points.
        if (hands.WaitForPart("Załóż lepsze", 1)) {
            const auto before = bench.Hero().Equipped;
            ASSERT_TRUE(hands.PressPart("Załóż lepsze"));
            ASSERT_TRUE(hands.Until([&] { return bench.Hero().Equipped != before; }, 20)) << hands.Seen();
            EXPECT_FALSE(hands.FindPart("Załóż lepsze"));
            ++equips;
        }
        if (hands.PressPart("Rozdaj punkty")) {
            const int unspent = bench.Hero().UnspentPoints;
            ASSERT_GT(unspent, 0);
            ASSERT_TRUE(hands.WaitFor("Zalecane", 5)) << hands.Seen();
            ASSERT_TRUE(hands.Press("Zalecane"));
            ASSERT_TRUE(hands.Press("Zatwierdź"));
            ASSERT_TRUE(hands.Until([&] { return bench.Hero().UnspentPoints == 0; }, 5)) << hands.Seen();
            ++spent;
            // The sheet opened over the Character tab; the map is a tab away.
            ASSERT_TRUE(hands.Press("Mapa"));
        }
        if (hands.Find("Wróć")) {
            ASSERT_TRUE(hands.Press("Wróć"));
        }
        hands.Wait(1);
    }
    EXPECT_GT(lessons, 0);
    EXPECT_GT(equips, 0);
    EXPECT_GT(bench.Hero().Chronicle.HandDodges, 0);
    EXPECT_GT(spent, 0);
    EXPECT_EQ(bench.Hero().HighestStage, 5);
    // The idle chest fills while the hero is away; its gold comes home with one press.
    const int64_t goldBefore = bench.Hero().Gold;
    ASSERT_TRUE(hands.Press("Skrzynia"));
    ASSERT_TRUE(hands.WaitFor("Zabierz", 5)) << hands.Seen();
    ASSERT_TRUE(hands.Press("Zabierz"));
    ASSERT_TRUE(hands.Until([&] { return bench.Hero().Gold > goldBefore; }, 5)) << hands.Seen();
    hands.Wait(1);
    ASSERT_TRUE(hands.Press("Miasto"));
    hands.Wait(1);
    ASSERT_TRUE(hands.Press("Kowal")) << hands.Seen();
    // The smith: the worse loot broken into materials, then the worn sabre made +1.
    ASSERT_TRUE(hands.WaitForPart("Rozbierz gorsze", 5)) << hands.Seen();
    const int64_t materials = bench.Hero().Materials;
    ASSERT_TRUE(hands.PressPart("Rozbierz gorsze"));
    // The second press on the same button confirms.
    ASSERT_TRUE(hands.PressPart("Na pewno?")) << hands.Seen();
    ASSERT_TRUE(hands.Until([&] { return bench.Hero().Materials > materials; }, 5)) << hands.Seen();
    ASSERT_TRUE(hands.Press("Ulepsz do +1")) << hands.Seen();
    ASSERT_TRUE(hands.Until(
        [&] {
            const auto hero = bench.Hero();
            const auto* weapon = Core::Items::Inventory::Worn(hero, Core::Items::EquipSlot::Weapon);
            return weapon && weapon->Upgrade == 1;
        },
        5))
        << hands.Seen();
    ASSERT_TRUE(hands.Press("Mapa"));
    for (int stage = 6; stage <= 10; ++stage) {
        // The tenth is a boss the hero may still lose to; either way the journey goes on.
        ASSERT_NE(bench.FightNextStage(), "") << "stage 1-" << stage << "\n" << hands.Seen();
        ASSERT_TRUE(hands.Press("Next"));
        hands.Wait(1);
        if (hands.Find("Wróć")) {
            ASSERT_TRUE(hands.Press("Wróć"));
        }
        hands.Wait(1);
    }
    // A day's quest done by the fights above is claimed on the quests page.
    ASSERT_TRUE(hands.Press("Zlecenia"));
    ASSERT_TRUE(hands.WaitFor("Odbierz", 5)) << hands.Seen();
    const int64_t goldBeforeQuest = bench.Hero().Gold;
    ASSERT_TRUE(hands.Press("Odbierz"));
    ASSERT_TRUE(hands.Until([&] { return bench.Hero().Gold > goldBeforeQuest; }, 5)) << hands.Seen();
    const auto claimed = [](const Core::Game::CharacterState& c) {
        int n = 0;
        for (const auto& q : c.Quests.Quests)
            n += q.Claimed;
        return n;
    };
    ASSERT_EQ(claimed(bench.Hero()), 1);

    // The game quits; the hero comes back having played on to the end of the first region.
    const auto before = bench.Hero();
    bench.Close();
    bench.Prepare(before.Id, [](Core::Game::CharacterState& c) {
        c.HighestStage = 20;
        c.Gold += 50000;
    });
    Hands& again = bench.Open();
    ASSERT_TRUE(again.WaitForPart("WALCZ ", 15)) << again.Seen();
    {
        auto expected = before;
        expected.HighestStage = 20;
        ExpectKept(expected, bench.Hero());
        EXPECT_EQ(bench.Hero().Gold, before.Gold + 50000);
    }

    // A second player lists a ring on the market; the hero buys it by presses.
    Trader seller(*bench.Server);
    ASSERT_TRUE(seller.Ready());
    Core::Net::RegisterMsg reg;
    reg.User = "kupiec";
    reg.Password = "haslo-kupca-123";
    ASSERT_TRUE(seller.Ask<Core::Net::AuthOkMsg>(reg)) << int(seller.Refused);
    Core::Game::CharacterState goods = before;
    goods.Id = 0;
    goods.Name = "Kupiec";
    goods.HighestStage = 20;
    const int32_t sellerId = bench.Server->Call([&](Server::GameServer& s) {
        return s.StoreCharacter(s.Store().AccountByUser("kupiec")->Id, goods);
    });
    Core::Net::EnterWorldMsg enter;
    enter.CharacterId = sellerId;
    ASSERT_TRUE(seller.Ask<Core::Net::CharacterMsg>(enter)) << int(seller.Refused);
    const auto ware =
        *std::find_if(goods.Inventory.begin(), goods.Inventory.end(), [&](const Core::Items::ItemState& i) {
            return !i.Bound && !Core::Items::Inventory::IsWorn(goods, i.Uid);
        });
    Core::Net::ListItemMsg list;
    list.Uid = ware.Uid;
    list.Price = 100;
    auto listed = seller.Ask<Core::Net::MarketStatusMsg>(list);
    ASSERT_TRUE(listed) << int(seller.Refused);
    ASSERT_EQ(listed->Mine.size(), 1u);

    ASSERT_TRUE(again.Press("Miasto"));
    ASSERT_TRUE(again.Press("Rynek")) << again.Seen();
    // The row names its seller.
    ASSERT_TRUE(again.WaitForPart("Kupiec", 5)) << again.Seen();
    ASSERT_TRUE(again.PressPart("Kupiec"));
    const size_t bagBefore = bench.Hero().Inventory.size();
    // The card opens at once and takes the price check's answer when it comes.
    ASSERT_TRUE(again.Until([&] { return again.Shown("podobn", true) != nullptr; }, 5)) << again.Seen();
    ASSERT_TRUE(again.WaitForPart("Kup · ", 5)) << again.Seen();
    ASSERT_TRUE(again.PressPart("Kup · ")) << again.Seen();
    if (again.WaitForPart("Na pewno", 1)) {
        ASSERT_TRUE(again.PressPart("Na pewno"));
    }
    ASSERT_TRUE(again.Until([&] { return bench.Hero().Inventory.size() > bagBefore; }, 5)) << again.Seen();
    {
        const auto hero = bench.Hero();
        const auto& bought = hero.Inventory.back();
        EXPECT_EQ(bought.Base, ware.Base);
        EXPECT_EQ(bought.Rarity, ware.Rarity);
        EXPECT_EQ(bought.Affixes, ware.Affixes);
    }
    // The seller's market page collects the sale.
    auto status = seller.Ask<Core::Net::MarketStatusMsg>(Core::Net::MarketOpenMsg{});
    ASSERT_TRUE(status) << int(seller.Refused);
    EXPECT_TRUE(status->Mine.empty());
    ASSERT_TRUE(status->Character);
    EXPECT_GT(status->Character->Gold, goods.Gold);
    // The bought item's card closes with the back key.
    again.Back();
    ASSERT_TRUE(again.Press("Mapa")) << again.Seen();
    // The day's rift: one try, fought to its result.
    ASSERT_TRUE(again.Press("Wyrwa"));
    ASSERT_TRUE(again.WaitForPart("Wejdź", 5)) << again.Seen();
    const int32_t riftUsed = bench.Hero().Rift.Used;
    ASSERT_TRUE(again.PressPart("Wejdź"));
    ASSERT_TRUE(again.Until([&] { return bench.Game->Flow().RiftRun(); }, 10)) << again.Seen();
    ASSERT_TRUE(again.Until([&] { return again.Find("Next") != nullptr; }, 600)) << again.Seen();
    ASSERT_TRUE(again.Until([&] { return bench.Hero().Rift.Used == riftUsed + 1; }, 5));
    ASSERT_TRUE(again.Press("Next"));
    // The second region's letter opens over the map once.
    ASSERT_TRUE(again.WaitFor("Done", 10)) << again.Seen();
    ASSERT_TRUE(again.Press("Done"));
    // The rift's page shows again, with a try fewer; back goes to the map.
    ASSERT_TRUE(again.WaitForPart("próby: 2/3", 5)) << again.Seen();
    again.Back();
    ASSERT_TRUE(again.WaitForPart("WALCZ 2-1", 10)) << again.Seen();

    // A last restart keeps everything: the bought blade, the rift's try, the region reached.
    const auto last = bench.Hero();
    bench.Close();
    Hands& third = bench.Open();
    ASSERT_TRUE(third.WaitForPart("WALCZ 2-1", 15)) << third.Seen();
    ExpectKept(last, bench.Hero());
    EXPECT_EQ(bench.Hero().HighestStage, 20);
}

} // namespace
} // namespace Taluma::App::Testing
