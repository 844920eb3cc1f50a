// The whole journey online, against the stand-in server over a socket, by presses alone.
#include <gtest/gtest.h>
#include <iostream>

#include "tests/play/journey_fixture.h"

namespace Taluma::App::Testing {
namespace {

TEST(JourneyOnline, Explore) {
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
            if (!hands.Until([&] { return bench.Hero().Equipped != before; }, 5)) {
                std::string why = "none";
                bench.Game->Flow().Game()->EquipBest([&] { why = "done"; }, [&](const std::string& w) { why = w; });
                hands.Wait(2);
                std::cout << "DIRECT: " << why << " equipped changed " << (bench.Hero().Equipped != before) << "\n";
                FAIL();
            }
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
    EXPECT_GT(spent, 0);
    EXPECT_EQ(bench.Hero().HighestStage, 5);
    ASSERT_TRUE(hands.Press("Skrzynia"));
    hands.Wait(1);
    std::cout << "CHEST\n" << hands.Seen();
    hands.Back();
    hands.Wait(1);
    ASSERT_TRUE(hands.Press("Zlecenia"));
    hands.Wait(1);
    std::cout << "QUESTS\n" << hands.Seen();
    hands.Back();
    hands.Wait(1);
    ASSERT_TRUE(hands.Press("Miasto"));
    hands.Wait(1);
    std::cout << "CITY\n" << hands.Seen();
}

} // namespace
} // namespace Taluma::App::Testing
