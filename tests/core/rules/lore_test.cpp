// The lore pages: how many are open, the pages themselves, epithets, and their English.
#include <gtest/gtest.h>
#include <sstream>

#include "core/rules/game/lore.h"
#include "core/text/loc.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

TEST(Lore, PagesOpenOnePerRegion) {
    // One page is open from the start and another follows every 20 stages, up to seven: stage 119
    // gives 1 + 119 / 20 = 6, and stage 400 stays at 7. A negative stage reads as the start.
    const std::pair<int, int> open[] = {{0, 1}, {19, 1}, {20, 2}, {119, 6}, {120, 7}, {400, 7}, {-3, 1}};
    for (auto [stage, pages] : open) {
        CharacterState c;
        c.HighestStage = stage;
        EXPECT_EQ(Lore::Unlocked(c), pages) << stage;
    }
    EXPECT_EQ(Lore::Page(-1), nullptr);
    EXPECT_EQ(Lore::Page(7), nullptr);
    ASSERT_NE(Lore::Page(0), nullptr);
    EXPECT_EQ(Lore::Page(0)->Region, 1);
    EXPECT_FALSE(Lore::Page(0)->Clue().has_value());
    EXPECT_EQ(Lore::Page(0)->Title(), "Mgliste Zaułki");
    // The index counts from 0 and the region from 1. Each page except the first has a clue.
    for (int i = 0; i < Lore::PageCount; ++i) {
        const LorePage& p = *Lore::Page(i);
        EXPECT_EQ(p.Region, i + 1);
        EXPECT_EQ(p.Clue().has_value(), i > 0);
        // Clue and letter share one word limit. The space between them keeps the clue's last word
        // and the letter's first from being counted as one.
        std::istringstream words(std::string(p.Clue().value_or("")) + " " + std::string(p.Letter()));
        int n = 0;
        for (std::string w; words >> w;)
            ++n;
        EXPECT_LE(n, Lore::MaxPageWords) << i;
    }
    EXPECT_TRUE(Lore::Page(6)->Letter().starts_with("Tak, Hrabia to mój brat."));
    EXPECT_FALSE(Lore::Epithet("thug").has_value());
    EXPECT_FALSE(Lore::Epithet("").has_value());
    EXPECT_EQ(*Lore::Epithet("giant_rat"), "We mgle szczury rosną szybciej niż dzieci.");
}

TEST(Lore, ReadsInEnglish) {
    // The language is global, and the test above expects Polish. The texts are read while English
    // is set, and Polish is restored before the checks.
    Loc::SetLanguage(Language::English);
    const auto epithet = Lore::Epithet("rat_king");
    const std::string title(Lore::Page(0)->Title());
    const std::string signature(Lore::Signature());
    const std::string clue(*Lore::Page(1)->Clue());
    Loc::SetLanguage(Language::Polish);
    EXPECT_EQ(*epithet, "They say he was a man once. The rats obey him, and he obeys the fog.");
    EXPECT_EQ(title, "Foggy Alleys");
    EXPECT_EQ(signature, "K. Grot, Mistress of the Order of the Lantern");
    EXPECT_TRUE(clue.starts_with("Under the Rat King's throne"));
}
