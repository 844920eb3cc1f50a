// The bag's orders and cells, and the Character tab's ledger, aura and turning
// hero.
#include <gtest/gtest.h>

#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "game/shell/frame/shell_types.h"
#include "game/shell/hero/bag_order.h"
#include "game/shell/hero/character_ledger.h"
#include "tests/game/shell/hero/hero_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Shell;
using Core::Items::ItemState;
using Core::Items::Rarity;
using Testing::Hunter;
using Testing::Own;

namespace {

// Checks the bag's sorting and layout rules and the character tab's ledger, aura and turning hero
// as plain calls, with no server, canvas or view. Characters come from Hunter, and Own appends an
// item and returns its uid; uids grow with each call, so a later item counts as newer. Uids strips
// a listed result down to its uids, so one comparison checks both which items were kept and their
// order. The turning hero keeps state between calls, so its checks depend on the steps before
// them.
std::vector<int32_t> Uids(const std::vector<ItemState>& items) {
    std::vector<int32_t> out;
    out.reserve(items.size());
    for (const auto& i : items)
        out.push_back(i.Uid);
    return out;
}

} // namespace

// The lists are compared whole, so they also show that the starter kit Hunter comes with stays out
// of them.
TEST(BagOrder, FiltersAndOrders) {
    auto c = Hunter();
    const int32_t hat = Own(c, "bowler", Rarity::Rare, 5);
    const int32_t ring = Own(c, "signet", Rarity::Rare, 9);
    const int32_t gun = Own(c, "revolver_officer", Rarity::Epic, 3);
    const int32_t boots = Own(c, "boots_work", Rarity::Common, 9);
    Own(c, "no_such_base", Rarity::Legendary, 1); // left out everywhere
    using BagOrder::Filter;
    using BagOrder::Sort;
    const std::map<int32_t, double> none;
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::All, Sort::Rarity, none)), (std::vector{gun, ring, hat, boots}));
    // Ring and boots tie at level 9, and rarity settles it before age does: the Rare ring precedes
    // the newer Common boots.
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::All, Sort::Level, none)), (std::vector{ring, boots, hat, gun}));
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::All, Sort::Newest, none)), (std::vector{boots, gun, ring, hat}));
    // Equal gains (0 for items that are not better) fall back to rarity, then
    // newest.
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::All, Sort::Better, {{boots, 1.2}})),
              (std::vector{boots, gun, ring, hat}));
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::Weapons, Sort::Rarity, none)), (std::vector{gun}));
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::Clothes, Sort::Rarity, none)), (std::vector{hat, boots}));
    EXPECT_EQ(Uids(BagOrder::List(c, Filter::Jewellery, Sort::Rarity, none)), (std::vector{ring}));
}

TEST(BagOrder, CellsRowsAndColours) {
    EXPECT_EQ(BagOrder::Cells(0), 0);
    // Cells come in rows of five, with at least four rows once there is an item: 3 items still
    // give 20 cells, and the 21st opens a fifth row.
    EXPECT_EQ(BagOrder::Cells(3), 20);
    EXPECT_EQ(BagOrder::Cells(21), 25);
    // Gaps lie between rows only: four rows of 176 and three gaps of 14 make 746.
    EXPECT_EQ(BagOrder::GridHeight(20), 4 * 176 + 3 * 14);
    EXPECT_EQ(BagOrder::GridHeight(0), 0);
    const Taluma::Game::Kit::Color normal = Taluma::Game::Kit::UiSkin::CreamDim;
    // The warning colour starts at 90% of capacity: 53 of 60 is 88.3% and stays normal, 54 of 60
    // is exactly 90%. A full bag takes the danger colour instead.
    EXPECT_EQ(BagOrder::BagColor(53, 60, normal), normal);
    EXPECT_EQ(BagOrder::BagColor(54, 60, normal), Taluma::Game::Kit::UiSkin::Hex("ffb347"));
    EXPECT_EQ(BagOrder::BagColor(60, 60, normal), Taluma::Game::Kit::UiSkin::Danger);
    EXPECT_EQ(BagOrder::BagColor(89, 100, normal), normal);
    EXPECT_EQ(BagOrder::BagColor(90, 100, normal), Taluma::Game::Kit::UiSkin::Hex("ffb347"));
    EXPECT_EQ(BagOrder::BagColor(100, 100, normal), Taluma::Game::Kit::UiSkin::Danger);
    EXPECT_EQ(BagOrder::NextAuto(-1), 0);
    EXPECT_EQ(BagOrder::NextAuto(0), 1);
    EXPECT_EQ(BagOrder::NextAuto(1), -1);
    // A setting outside the -1, 0, 1 cycle still gets a word, the one for off.
    EXPECT_EQ(BagOrder::AutoWord(7), "wyłączone");
}

TEST(CharacterLedger, PressPicksARow) {
    struct Case {
        float X, Y;
        std::optional<std::string> Key;
    };
    // Points are measured from the ledger's centre with y upward, in rows 76 tall. An x of 0
    // belongs to the right column, and a point on the line between two rows goes to the outer one:
    // 38 gives the top row, -38 the bottom one. The outer edge at 114 still counts, 115 does not.
    const Case cases[] = {
        {-100, 0, "atk"},     {100, 0, "dodge"},         {-100, 38, "hp"},
        {-100, -38, "def"},   {0, 38, "crit"},           {-100, 114, "hp"},
        {100, -114, "tempo"}, {-100, 115, std::nullopt}, {100, -200, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterLedger::LedgerLine(c.X, c.Y), c.Key) << c.X << "," << c.Y;
}

TEST(CharacterLedger, AuraLines) {
    auto c = Hunter();
    for (int s = 0; s < 9; s++)
        c.Equipped[s] = 0;
    const char* bases[] = {"revolver_service", "holster_derringer", "bowler", "work_coat", "work_gloves",
                           "boots_work",       "medallion",         "signet", "band_brass"};
    for (int s = 0; s < 9; s++)
        c.Equipped[s] = Own(c, bases[s], s < 3 ? Rarity::Legendary : Rarity::Epic, 1);
    auto set = CharacterLedger::AuraOf(c, 1);
    EXPECT_EQ(set.Text, "Aura zestawu · +5% ataku i zdrowia · legendarna 3/9");
    EXPECT_EQ(set.Color, Frame::RarityLight(3));
    EXPECT_TRUE(set.Glow);
    // The second argument decides which aura is described: the same gear, with three legendaries
    // of nine, gave the set's text for 1 and gives the legendary text for 2.
    auto legendary = CharacterLedger::AuraOf(c, 2);
    EXPECT_EQ(legendary.Text, "Aura legendarna · +10% ataku i zdrowia");
    EXPECT_EQ(legendary.Color, Frame::RarityLight(4));
    // One empty slot and no legendaries left: eight Epics of nine, so the line counts progress and
    // does not glow.
    c.Equipped[8] = 0;
    for (int s = 0; s < 3; s++)
        Core::Items::Inventory::Find(c, c.Equipped[s])->Rarity = Rarity::Epic;
    auto count = CharacterLedger::AuraOf(c, 0);
    EXPECT_EQ(count.Text, "Aura zestawu: 8/9 Epickich lub lepszych");
    EXPECT_FALSE(count.Glow);
    EXPECT_FALSE(CharacterLedger::AuraOf(Hunter(), 0).Shown);
}

TEST(CharacterLedger, TopLevelBarIsFull) {
    auto c = Hunter();
    c.Level = 100;
    c.Xp = 0;
    // With no experience needed at the top level, the fill is a full bar instead of 0 divided by
    // 0.
    EXPECT_EQ(CharacterLedger::XpFill(c), 1);
    EXPECT_EQ(CharacterLedger::XpFigures(c), "0 / 0 XP");
}

TEST(CharacterLedger, AFlingDiesDownAndTurnsBackTheShortWay) {
    CharacterLedger::HeroTurn turn;
    turn.Drag(100, 1, 1.0 / 60);
    const float spin = turn.Spin();
    for (int i = 0; i < 8; i++) // about 0.14 s
        turn.Step(1.0 / 60, true, false);
    // Eight steps of 1/60 s last 0.133 s, in which the spin halves, within 5% of its starting
    // value.
    EXPECT_NEAR(turn.Spin(), spin / 2, spin * 0.05);
    turn.TurnTo(270);
    for (int i = 0; i < 151; i++) // rest past 2.5 s, then a first step of easing
        turn.Step(1.0 / 60, true, false);
    EXPECT_GT(turn.Yaw(), 270); // forward through 360, not back through 180
    for (int i = 0; i < 600; i++)
        turn.Step(1.0 / 60, true, false);
    // Ten more seconds end at exactly 0: the yaw wraps after the full turn and does not stay at
    // 360.
    EXPECT_EQ(turn.Yaw(), 0);
    turn.TurnTo(40);
    // With the second argument false, a single step puts the hero back to the front, skipping both
    // the rest and the easing.
    turn.Step(0.1, false, false);
    EXPECT_EQ(turn.Yaw(), 0);
}
