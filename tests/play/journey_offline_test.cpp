// A shorter journey, offline: a first start, the order's letter, the first stages with the dodge
// lesson, and a restart that keeps the local save, played by presses alone.
#include <gtest/gtest.h>

#include "tests/play/journey_fixture.h"

namespace Taluma::App::Testing {
namespace {

TEST(JourneyOffline, FirstStagesAndARestartThatKeepsThem) {
    JourneyBench bench("taluma-journey-offline");
    Hands& hands = bench.Open();
    // The order's letter opens the first start; the map's fight button waits behind it.
    ASSERT_TRUE(hands.WaitFor("Dalej", 5)) << hands.Seen();
    EXPECT_EQ(hands.Find("WALCZ 1-1"), nullptr) << "the letter covers the map";
    ASSERT_TRUE(hands.Press("Dalej"));

    int lessons = 0;
    for (int stage = 1; stage <= 4; ++stage) {
        ASSERT_EQ(bench.FightNextStage(&lessons), "won") << "stage 1-" << stage << "\n" << hands.Seen();
        ASSERT_TRUE(hands.Press("Next"));
        hands.Wait(1);
        if (hands.Find("Wróć")) {
            ASSERT_TRUE(hands.Press("Wróć"));
        }
    }
    // Offline fights hold for the lesson as the server's do, and the dodge it asks for counts
    // as the hero's own (the fights' seeds are the bench's, so this holds on every run).
    EXPECT_GT(lessons, 0);
    EXPECT_GT(bench.Hero().Chronicle.HandDodges, 0);
    const auto before = bench.Hero();
    EXPECT_EQ(before.HighestStage, 4);
    EXPECT_GT(before.Level, 1);

    bench.Close();
    Hands& again = bench.Open();
    ASSERT_TRUE(again.WaitFor("WALCZ 1-5", 5)) << again.Seen();
    ExpectKept(before, bench.Hero());
}

} // namespace
} // namespace Taluma::App::Testing
