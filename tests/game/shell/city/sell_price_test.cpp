// The sell form's price reading, steps, proceeds, warnings and second taps.
#include <gtest/gtest.h>

#include "game/shell/city/sell_price.h"
#include "tests/game/shell/city/city_items.h"

namespace Taluma::Game::Shell::Testing {
namespace {

using namespace SellPrice;
using Core::Net::MarketPricesMsg;

// Only these three fields are set; the rest keep the message's defaults. Passing zeros throughout
// is how the tests below say that nothing similar is known on the market.
MarketPricesMsg Prices(int64_t cheapest, int32_t sold, int64_t median) {
    MarketPricesMsg p;
    p.Cheapest = cheapest;
    p.SoldCount = sold;
    p.SoldMedian = median;
    return p;
}

TEST(SellPrice, ReadsTheWholeTextIn64Bits) {
    struct Case {
        const char* Typed;
        int64_t Price;
    } cases[] = {
        {"0012", 12},
        {"-5", -5},
        {" 250 ", 250},
        {"+7", 7},
        {"", 0},
        {"12a", 0},
        {"1 000", 0},
        {"-", 0},
        {"12.5", 0},
        {"9999999999", 9999999999},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", 0},
        {"-9223372036854775808", INT64_MIN},
    };
    // A text counts only when the whole of it is a number, so "12a" gives 0, not 12. One past the
    // largest 64-bit value also gives 0 instead of wrapping, while INT64_MIN, whose magnitude has
    // no positive counterpart, must still be read.
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.Typed), c.Price) << c.Typed;
    // Parse keeps the sign and does not clamp, so the range check has to follow it before a price
    // is used.
    EXPECT_FALSE(InRange(Parse("-5")));
    EXPECT_FALSE(InRange(9));
    EXPECT_TRUE(InRange(10));
    EXPECT_FALSE(InRange(1000000001));
}

TEST(SellPrice, StepsStayInRangeAndAlwaysMove) {
    const MarketPricesMsg known = Prices(300, 2, 500);
    struct Case {
        int64_t From;
        int Dir;
        int64_t To;
    } cases[] = {
        {10, -1, 10}, {1000000000, 1, 1000000000}, {11, 1, 12}, {12, -1, 11}, {5, 1, 10}, {100, -1, 91},
        {91, 1, 100},
    };
    // The pairs fit steps of about a tenth, rounded: 91 × 1.1 = 100.1 gives 100, and 100 / 1.1 =
    // 90.9 gives 91. Steps stop at 10 and 1 000 000 000, and a price below the range is lifted to
    // 10.
    for (const Case& c : cases)
        EXPECT_EQ(Step(c.From, c.Dir, &known), c.To) << c.From << " " << c.Dir;
    // An empty price starts from the suggestion, else from 100.
    EXPECT_EQ(Step(0, 1, &known), 500);
    // The direction does not matter here: the first tap only fills in the suggestion, which is the
    // median 500 and not the cheapest offer 300.
    EXPECT_EQ(Step(0, -1, &known), 500);
    EXPECT_EQ(Step(0, 1, nullptr), 100);
}

TEST(SellPrice, ProceedsAndBounds) {
    // Tax and payout add up to the price: 60 of 1000 is six percent and leaves 940.
    EXPECT_EQ(Proceeds(1000), "Dostaniesz <color=#2f6e28><b>940</b></color> · podatek 60");
    // Zero is also what Parse gives for an empty field, so it gets an invitation to type, while 9
    // is told the lower bound.
    EXPECT_EQ(Proceeds(0), "Wpisz cenę: od 10 złota.");
    EXPECT_EQ(Proceeds(9), "Cena od 10 złota.");
    EXPECT_EQ(Proceeds(1000000001), "Najwyżej 1 000 000 000 złota.");
    // The tax never falls below one gold.
    EXPECT_EQ(Proceeds(10), "Dostaniesz <color=#2f6e28><b>9</b></color> · podatek 1");
}

TEST(SellPrice, LowPriceAndFirstOfItsKindAsk) {
    const MarketPricesMsg median500 = Prices(0, 3, 500);
    // Half of the median is the line: 249 asks for a second tap, 250 goes at once.
    EXPECT_TRUE(Asks(249, Rarity::Common, &median500));
    EXPECT_FALSE(Asks(250, Rarity::Common, &median500));
    EXPECT_TRUE(WarningOf(249, Rarity::Common, &median500, false).Shown);
    EXPECT_FALSE(WarningOf(250, Rarity::Common, &median500, false).Shown);

    // An epic with nothing similar known asks, and warns only once the first tap armed it.
    const MarketPricesMsg none = Prices(0, 0, 0);
    EXPECT_TRUE(FirstOfItsKind(Rarity::Epic, &none));
    EXPECT_TRUE(FirstOfItsKind(Rarity::Legendary, nullptr));
    EXPECT_FALSE(FirstOfItsKind(Rarity::Rare, &none));
    EXPECT_FALSE(FirstOfItsKind(Rarity::Epic, &median500));
    // Unlike a low price, which warns before any tap, this case stays quiet until the last
    // argument says the form is armed.
    EXPECT_FALSE(WarningOf(5000, Rarity::Legendary, &none, false).Shown);
    const Warning armed = WarningOf(5000, Rarity::Legendary, &none, true);
    EXPECT_TRUE(armed.Shown);
    EXPECT_EQ(armed.Text, "Podobnego nikt jeszcze nie wycenił: sprawdź cenę dwa razy.");
}

TEST(SellPrice, SendWordAndLook) {
    EXPECT_EQ(SendWord(false, 1200, false), "Wystaw na 48 h");
    EXPECT_EQ(SendWord(false, 1200, true), "Zmień cenę");
    // The armed word repeats the price, so the second tap confirms a visible number.
    EXPECT_EQ(SendWord(true, 1200, false), "Na pewno? 1 200");
    EXPECT_TRUE(SendOn(100, false, false, 0));
    EXPECT_FALSE(SendOn(100, true, false, 0));
    // When changing an existing offer, the old price itself cannot be sent again; 101 against 100
    // can.
    EXPECT_FALSE(SendOn(100, false, true, 100));
    EXPECT_TRUE(SendOn(101, false, true, 100));
    EXPECT_FALSE(SendOn(5, false, false, 0));
}

TEST(SellPrice, TraitsAndKindLine) {
    ItemState coat = WithAffix(Item(1, "work_coat", 10, Rarity::Rare), AffixKind::CritMult, 12.25);
    const std::string t = Traits(coat);
    EXPECT_EQ(t.rfind("<b>Obrona ", 0), 0u) << t;
    // 12.25 is exact in binary, and printf-style rounding to even would give 12.2, so this holds
    // the text to rounding the half up, with a decimal comma.
    EXPECT_NE(t.find("\n+12,3%"), std::string::npos) << t;
    EXPECT_EQ(Traits(Item(2, "signet")), "<color=#7a6a58>Zwykły: bez dodatkowych cech</color>");
    EXPECT_EQ(KindLine(coat), "Rzadki · poziom 10 · tułów");
    // An id with no known base loses the slot part of the line instead of failing.
    EXPECT_EQ(KindLine(Item(3, "nowhere")), "Zwykły · poziom 1");
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
