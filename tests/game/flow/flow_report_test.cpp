// The result panel's plain pieces: the fight report and its facts line, the percentages and
// the elixir button's words.
#include <gtest/gtest.h>

#include "core/rules/game/alchemy.h"
#include "core/text/loc.h"
#include "game/flow/game_flow.h"

namespace Taluma::Game::Flow {
namespace {

using Core::Combat::FightLog;

// Seven damage lines rising from 100 to 106, so sorting and cutting both show. They add up to 721,
// not to DealtTotal, which tells a share of the total from a share of the listed lines.
FightLog Log() {
    FightLog log;
    log.Ticks = 455;
    log.DealtTotal = 1000;
    log.TakenTotal = 0;
    for (int i = 0; i < 7; ++i)
        log.Dealt.push_back(
            {.Key = "k" + std::to_string(i), .Name = "n" + std::to_string(i), .Amount = 100 + i});
    log.Kills = 9;
    return log;
}

TEST(FlowReport, TheFactsLineListsWhatHappenedAndAlwaysEndsWithTheKills) {
    struct Case {
        int Hits, Crits, Dodges, Perfect, Interrupts, Potions;
        int64_t Healed;
        const char* Facts;
    };
    // Dodges and kills are listed even at zero; the other facts drop out. With no hits there is no
    // crit rate to divide. 3 of 8 is 37.5% and gives 38, the even neighbour.
    for (const Case c : {
             Case{0, 0, 0, 0, 0, 0, 0, "Uniki 0 · zabici 9"},
             Case{8, 1, 3, 0, 0, 0, 0, "Krytyki 12% · uniki 3 · zabici 9"}, // 12.5 rounds to even
             Case{8, 3, 4, 2, 1, 2, 12345,
                  "Krytyki 38% · uniki 4 (w czasie 2) · przerwania 1 · toniki 2 · "
                  "leczenie +12 345 · zabici 9"},
         }) {
        FightLog log = Log();
        log.Hits = c.Hits;
        log.Crits = c.Crits;
        log.Dodges = c.Dodges;
        log.PerfectDodges = c.Perfect;
        log.Interrupts = c.Interrupts;
        log.Potions = c.Potions;
        log.Healed = c.Healed;
        const auto r = GameFlow::Report(&log);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Facts, c.Facts);
    }
}

TEST(FlowReport, TheReportCutsItsLinesAndSharesThemOutOfTheTotals) {
    // No log and a log with nothing in it both give no report.
    EXPECT_FALSE(GameFlow::Report(nullptr));
    FightLog empty;
    EXPECT_FALSE(GameFlow::Report(&empty));
    const FightLog log = Log();
    const auto r = GameFlow::Report(&log);
    ASSERT_TRUE(r);
    // 455 ticks are 45.5 seconds, so a second has ten ticks.
    EXPECT_FLOAT_EQ(r->Seconds, 45.5f);
    // Only the five largest of the seven lines are kept, n6 down to n2.
    ASSERT_EQ(r->Dealt.size(), 5u);
    EXPECT_EQ(r->Dealt[0].Name, "n6"); // largest first
    // 106 of the total 1000; over the listed sum it would be about 0.147.
    EXPECT_FLOAT_EQ(r->Dealt[0].Share, 0.106f);
    EXPECT_TRUE(r->Taken.empty());
    EXPECT_EQ(r->TakenTotal, 0);
}

TEST(FlowReport, PercentagesRoundHalfToEvenInSinglePrecision) {
    // 12.5 goes down to 12 while 13.5 in the next line goes up to 14: a half goes to the even
    // number.
    EXPECT_EQ(GameFlow::Pct(0.125), "12%");
    EXPECT_EQ(GameFlow::Pct(0.135), "14%");
    EXPECT_EQ(GameFlow::Pct(0.59), "59%");
    EXPECT_EQ(GameFlow::Pct(1), "100%");
    EXPECT_EQ(GameFlow::Pct(0), "0%");
}

TEST(FlowReport, TheElixirButtonDrinksFromStockOrBrewsOrSaysWhatGoldIsShort) {
    Core::Game::CharacterState c;
    c.Level = 20;
    const int64_t price = Core::Game::Alchemy::Price(20);
    // Stock comes first: no gold has been set yet, and the button still offers a drink.
    EXPECT_EQ(GameFlow::BrewOrDrink(c, 3), "Wypij (3)");
    // The button names the missing part, 1500, and not the whole price.
    c.Gold = price - 1500;
    EXPECT_EQ(GameFlow::BrewOrDrink(c, 0), "Brak 1 500 zł");
    // Gold equal to the price is enough.
    c.Gold = price;
    EXPECT_EQ(GameFlow::BrewOrDrink(c, 0), "Wypij · " + Core::Texts::Loc::Grouped(price));
    EXPECT_FALSE(GameFlow::HeldAny(c));
}

} // namespace
} // namespace Taluma::Game::Flow
