// The passive tree's node states and card texts against real ranks, and its field layout.
#include <gtest/gtest.h>

#include "core/rules/game/passive_db.h"
#include "core/text/loc.h"
#include "game/shell/hero/tree_rules.h"
#include "tests/game/shell/hero/hero_pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace TreeRules;
using Core::Items::WeaponPath;
namespace PassiveDB = Core::Game::PassiveDB;
using Core::Game::PassiveKind;

// The returned reference points into the passive tree's own data. A branch and row without a node
// throw, so a mistyped position fails the test at once.
const PassiveNode& NodeAt(int branch, int row) {
    for (const auto& n : PassiveDB::Tree(WeaponPath::Firearm))
        if (n.Branch == branch && n.Row == row)
            return n;
    throw std::runtime_error("no node");
}

TEST(TreeRules, ARowOpensOnceTheRowsAboveHoldItsRequirement) {
    auto c = Testing::Hero(100);
    const auto& row3 = NodeAt(0, 3);
    // Six ranks above a row that needs seven.
    Testing::Rank(c, NodeAt(0, 0).Id, 5);
    Testing::Rank(c, NodeAt(0, 1).Id, 1);
    auto s = StateOf(c, row3);
    EXPECT_TRUE(s.Blocked);
    EXPECT_FALSE(s.Open);
    EXPECT_EQ(NeedText(c, row3), "Wymaga 7 punktów wyżej w tej gałęzi (masz 6).");
    EXPECT_EQ(AddRefusal(c, row3), "Ten węzeł jest jeszcze zamknięty.");
    // Passives[1] is the second node ranked above, so this relies on the order of the Rank calls.
    // Its new rank makes 5 + 2 = 7, exactly the requirement.
    c.Passives[1].Rank = 2;
    // The state is a snapshot of the hero, so it has to be asked for again after the rank changes.
    s = StateOf(c, row3);
    EXPECT_TRUE(s.Open);
    // An empty refusal means the add is allowed.
    EXPECT_EQ(AddRefusal(c, row3), "");
}

TEST(TreeRules, AKeystoneLocksTheOtherTwo) {
    auto c = Testing::Hero(100);
    // Twelve ranks above the keystone row in each branch.
    for (int b = 0; b < 3; ++b)
        for (int r = 0; r < 3; ++r)
            Testing::Rank(c, NodeAt(b, r).Id, 4);
    const auto& taken = NodeAt(1, 5);
    ASSERT_EQ(taken.Kind, PassiveKind::Keystone);
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(StateOf(c, NodeAt(b, 5)).Open) << b;
    Testing::Rank(c, taken.Id, 1);
    // The taken keystone stays open: the lock comes from a different keystone being held, not from
    // its own rank.
    EXPECT_TRUE(StateOf(c, taken).Open);
    EXPECT_EQ(NeedText(c, taken), "Wybrany zwornik tej ścieżki.");
    for (int b : {0, 2}) {
        const auto& other = NodeAt(b, 5);
        EXPECT_FALSE(StateOf(c, other).Open) << b;
        EXPECT_EQ(NeedText(c, other),
                  "Ścieżka ma już zwornik: " + std::string(taken.Name()) + ". Inny weźmiesz po resecie.");
        EXPECT_EQ(AddRefusal(c, other), "Ten węzeł jest jeszcze zamknięty.");
    }
}

TEST(TreeRules, CardTextsFollowTheRank) {
    // A point comes every 2 mastery levels, so mastery 1 gives none. The first row needs nothing
    // above it, which leaves the missing points as the only obstacle.
    auto c = Testing::Hero(1);
    const auto& first = NodeAt(0, 0);
    // Mastery 1: no points.
    EXPECT_EQ(NextText(c, first), "Tyle da pierwsza ranga.");
    EXPECT_EQ(NeedText(c, first), "Nie masz wolnych punktów: punkt przychodzi co 2 poziomy maestrii.");
    EXPECT_EQ(AddRefusal(c, first), "Za mało punktów do rozdania.");
    // A whole new hero replaces the old one; at mastery 100 there are points to spare, so the
    // refusal below comes from the rank alone.
    c = Testing::Hero(100);
    Testing::Rank(c, first.Id, 5);
    EXPECT_EQ(NextText(c, first), "Najwyższa ranga.");
    EXPECT_EQ(NeedText(c, first), "");
    // At the top rank the add is refused as closed.
    EXPECT_EQ(AddRefusal(c, first), "Ten węzeł jest jeszcze zamknięty.");
    EXPECT_NE(SubLine(c, first).find("ranga 5/5"), std::string::npos);
    // The word depends on the node's kind only, so no hero is passed in.
    EXPECT_EQ(AddWord(NodeAt(0, 5)), "Weź zwornik");
    EXPECT_EQ(AddWord(first), "Dodaj punkt");
}

TEST(TreeRules, TheResetWordNamesItsPriceOnceAPointIsSpent) {
    auto c = Testing::Hero(100);
    // No price is named while nothing is spent, though the hero has mastery 100.
    EXPECT_EQ(ResetWord(c, WeaponPath::Firearm), "Rozdaj od nowa");
    Testing::Rank(c, NodeAt(0, 0).Id, 2);
    EXPECT_EQ(ResetWord(c, WeaponPath::Firearm),
              "Od nowa: " + Core::Loc::Grouped(PassiveDB::ResetCost(c, WeaponPath::Firearm)) + " złota");
    EXPECT_EQ(Title(WeaponPath::Sabre), "Drzewko: szabla i puklerz");
}

// Six rows need 242 + 5 * 172 = 1102. Below that the step stays at 172 and the whole field is
// scaled, so 800 gives about 0.73. Above it the scale stays 1 and the step grows: 1300 gives
// 211.6, while 2000 would give 351.6 and stops at 250.
TEST(TreeRules, TheFieldShrinksBelowItsHeightAndKeepsItsStepInBounds) {
    struct Case {
        float H, Scale, Step;
    } cases[] = {{1102, 1, 172}, {800, 800.f / 1102, 172}, {1300, 1, (1300 - 242) / 5.f}, {2000, 1, 250}};
    for (const Case& k : cases) {
        const Field f = LayField(k.H);
        EXPECT_FLOAT_EQ(f.Scale, k.Scale) << k.H;
        EXPECT_FLOAT_EQ(f.Step, k.Step) << k.H;
    }
    const Field f = LayField(1102);
    EXPECT_FLOAT_EQ(RowY(f, 0), -72);
    // The keystone row sits 40 lower than an even step would put it, at -972.
    EXPECT_FLOAT_EQ(RowY(f, 5), -72 - 5 * 172 - 40);
    // The link under row 0 runs from 34 below its node to 4 inside the next one.
    const Link l = LinkAbove(f, 1);
    // Y is the link's centre and grows upwards, so adding half the height gives the top edge. The
    // link runs from -172 to -182, 10 high; 66 is half a plain node's height.
    EXPECT_FLOAT_EQ(l.Y + l.Height / 2, -72 - 66 - 34);
    EXPECT_FLOAT_EQ(l.Y - l.Height / 2, -72 - 172 + 66 - 4);
    const Link k = LinkAbove(f, 5);
    // A keystone is taller, with a half height of 86 instead of 66, so its link must end higher,
    // at -890.
    EXPECT_FLOAT_EQ(k.Y - k.Height / 2, RowY(f, 5) + 86 - 4);
    EXPECT_FLOAT_EQ(ColumnX(0), -330);
    // Five pips 16 across, 7 apart, centred.
    EXPECT_FLOAT_EQ(PipX(0, 5), -46);
    // Pip centres lie 16 + 7 = 23 apart, so the four gaps span 92, which puts the outer two at -46
    // and 46.
    EXPECT_FLOAT_EQ(PipX(4, 5), 46);
}

} // namespace
} // namespace Taluma::Game::Shell
