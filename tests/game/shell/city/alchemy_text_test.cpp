// The alchemist's recipe cards and brew decisions.
#include <gtest/gtest.h>

#include "core/rules/game/alchemy.h"
#include "core/text/loc.h"
#include "game/shell/city/alchemy_text.h"
#include "tests/game/shell/city/city_items.h"

namespace Taluma::Game::Shell::Testing {
namespace {

namespace Alchemy = Core::Game::Alchemy;
using namespace AlchemyText;

// Checks the card texts and brew decisions straight from a character, with no page and no server.
// RecipeCard turns a character and an elixir into what the card shows, Decide turns a press for
// some doses into a count or a refusal, and Brewed words the result. Brewer takes gold as a number
// of doses at the character's own price, so the cases don't depend on what a dose costs.
CharacterState Brewer(int stock, int doses) {
    CharacterState c = Hero(10, 30);
    c.Gold = Alchemy::Price(c.Level) * doses;
    if (stock > 0)
        Alchemy::Add(c, Alchemy::Vigil, stock);
    return c;
}

TEST(AlchemyText, ClosedRecipeIsDimmedWithItsStage) {
    const CharacterState c = Hero(10, 30);
    const Core::Game::ElixirDef* late = nullptr;
    for (const auto& e : Alchemy::All())
        if (e.OpenStage == 40)
            late = &e;
    // Ends the test if the table has no such elixir, since late is dereferenced next.
    ASSERT_NE(late, nullptr);
    const Card k = RecipeCard(c, *late);
    EXPECT_FALSE(k.Open);
    EXPECT_FLOAT_EQ(k.Alpha, 0.55f);
    EXPECT_EQ(k.Locked, "Przepis po etapie 2-20");
    EXPECT_EQ(k.Stock, "");
}

TEST(AlchemyText, StockDecidesTheWordsAndTheDoses) {
    const auto& vigil = *Alchemy::Get(Alchemy::Vigil);
    // Gold is the number of doses the hero can pay for, Press the doses asked for, Brews the doses
    // granted. At stock 9 a press for five is cut to the one that fits; at stock 0 with gold for
    // three the batch button is off, yet a single dose goes through.
    struct Case {
        int Stock, Gold;
        const char* Brew;
        const char* Batch;
        bool BrewOn, BatchOn;
        int Press, Brews;
    } cases[] = {
        {10, 10, "Pełno", "Uwarz 5", false, false, 1, 0},
        {8, 10, "Uwarz", "Uwarz 2", true, true, 5, 2},
        {9, 10, "Uwarz", "Uwarz 5", true, false, 5, 1},
        {0, 3, "Uwarz", "Uwarz 5", true, false, 1, 1},
    };
    for (const Case& c : cases) {
        const CharacterState hero = Brewer(c.Stock, c.Gold);
        const Card k = RecipeCard(hero, vigil);
        EXPECT_EQ(k.Stock, std::to_string(c.Stock) + " z 10");
        EXPECT_EQ(k.BrewWord, c.Brew) << c.Stock;
        EXPECT_EQ(k.BatchWord, c.Batch) << c.Stock;
        EXPECT_EQ(k.BrewOn, c.BrewOn) << c.Stock;
        EXPECT_EQ(k.BatchOn, c.BatchOn) << c.Stock;
        EXPECT_EQ(Decide(hero, vigil, c.Press).Count, c.Brews) << c.Stock;
    }
    EXPECT_EQ(*Decide(Brewer(10, 10), vigil, 1).Refusal, "Więcej się nie zmieści: najwyżej 10 dawek.");
}

TEST(AlchemyText, GoldShortfallsAreRefusedBeforeSending) {
    const auto& vigil = *Alchemy::Get(Alchemy::Vigil);
    const CharacterState three = Brewer(0, 3);
    const int64_t price = Alchemy::Price(three.Level);
    // An empty stock has room for all five, so gold alone refuses: 5 - 3 leaves two prices
    // missing, and the order is not cut down to three.
    const Brew five = Decide(three, vigil, 5);
    ASSERT_TRUE(five.Refusal);
    EXPECT_EQ(*five.Refusal, "5 dawek kosztuje " + Core::Loc::Grouped(price * 5) + " złota: brakuje " +
                                 Core::Loc::Grouped(price * 2) + ".");
    CharacterState poor = Brewer(0, 0);
    poor.Gold = price - 1;
    EXPECT_EQ(*Decide(poor, vigil, 1).Refusal, "Brakuje 1 złota.");
    EXPECT_FALSE(Decide(three, vigil, 1).Refusal);
    EXPECT_EQ(Brewed(vigil, 1), "Uwarzono: " + std::string(vigil.Name()) + ".");
    EXPECT_EQ(Brewed(vigil, 5), "Uwarzono: 5 × " + std::string(vigil.Name()) + ".");
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
