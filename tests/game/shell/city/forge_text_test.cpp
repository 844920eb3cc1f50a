// The smith's costs, chances, previews, words, lists and button places.
#include <gtest/gtest.h>

#include "core/rules/items/forge.h"
#include "core/rules/items/item_db.h"
#include "game/shell/city/forge_text.h"
#include "tests/game/shell/city/city_items.h"

namespace Taluma::Game::Shell::Testing {
namespace {

namespace Forge = Core::Items::Forge;
using namespace ForgeText;

// Materials, Gold and Chance all take the step being aimed at first, so an item at +6 is asked
// about with 7. The second argument is the item's level for the two costs, but the number of
// earlier failures for the chance.
TEST(ForgeText, LevelTenAtSixCostsAndChances) {
    // The next step of a level-10 item at +6 is the first risky one.
    EXPECT_EQ(Forge::Materials(7, 10), 28);
    EXPECT_EQ(Forge::Gold(7, 10), 1470);
    EXPECT_EQ(ChanceWords(Forge::Chance(7, 0)), "szansa 90%");
    // A failure adds ten points: the next try is sure.
    EXPECT_EQ(UpgradeResult(false, 7, 1), "Nie udało się. Następna próba: 100%.");
    EXPECT_EQ(UpgradeResult(true, 7, 0), "Udało się: +7.");
    // Step 15 after three failures gives 50%, which at ten points a failure puts its starting
    // chance at 20%. Eight failures bring it to 20 + 80 = 100, and there the words change from a
    // percentage to a sure upgrade.
    struct Case {
        int Step, Fails;
        std::string Words;
    } cases[] = {
        {1, 0, "pewne ulepszenie"}, {6, 0, "pewne ulepszenie"}, {8, 0, "szansa 80%"},
        {14, 0, "szansa 25%"},      {15, 3, "szansa 50%"},      {15, 8, "pewne ulepszenie"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChanceWords(Forge::Chance(c.Step, c.Fails)), c.Words) << c.Step << " " << c.Fails;
}

TEST(ForgeText, ListsWornInSlotOrderAndBagByUpgradeRarityAge) {
    CharacterState c = Hero();
    Give(c, Item(1, "work_coat"), int(EquipSlot::Body));
    Give(c, Item(2, "revolver_service"), int(EquipSlot::Weapon));
    Give(c, Item(3, "signet")); // a ring without traits: nothing to strengthen
    Give(c, Item(4, "bowler", 1, Rarity::Rare, 2));
    Give(c, Item(5, "bowler", 1, Rarity::Epic, 2));
    Give(c, Item(6, "bowler", 1, Rarity::Epic, 2));
    Give(c, Item(7, "bowler", 1, Rarity::Legendary, 0));
    // An item given with a slot is worn and one given without goes to the bag. The coat is given
    // before the revolver, so the expected order of the worn shelf can't come from the order of
    // giving.
    const Lists l = Shelves(c);
    ASSERT_EQ(l.Worn.size(), 2u);
    EXPECT_EQ(l.Worn[0]->Uid, 2);
    EXPECT_EQ(l.Worn[1]->Uid, 1);
    std::vector<int32_t> bag;
    for (const auto* i : l.Bag)
        bag.push_back(i->Uid);
    // Upgrade counts before rarity: the legendary bowler at +0 comes last, behind a rare one at
    // +2. Items 5 and 6 are equal in both, so the higher Uid, the newer item, goes first.
    EXPECT_EQ(bag, (std::vector<int32_t>{6, 5, 4, 7}));
}

TEST(ForgeText, GainPreviewsTheNextStep) {
    const ItemState gun = Item(1, "revolver_service", 10, Rarity::Common, 6);
    const auto* gunBase = Core::Items::ItemDB::Get("revolver_service");
    const std::string line = Gain(gun, gunBase, false);
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    // The numbers after the word are left open.
    EXPECT_EQ(line.rfind("Obrażenia ", 0), 0u) << line;
    EXPECT_NE(line.find(" → <color=#2F6E28>"), std::string::npos) << line;
    // With the last argument true the line shows no arrow, so no next value is promised.
    EXPECT_EQ(Gain(gun, gunBase, true).find("→"), std::string::npos);

    // A jewel speaks through its first trait; its value grows five percent a step.
    ItemState ring =
        WithAffix(WithAffix(Item(2, "signet", 10, Rarity::Rare), AffixKind::Hp, 100), AffixKind::Luck, 3);
    const auto* ringBase = Core::Items::ItemDB::Get("signet");
    const std::string r = Gain(ring, ringBase, false);
    // The Hp trait was put on first, so it is the one shown: 100 × 1.05 = 105. Luck is folded into
    // the closing words about the other traits.
    EXPECT_NE(r.find("+100 → <color=#2F6E28>+105</color> i pozostałe cechy"), std::string::npos) << r;
    // A signet without traits has nothing to preview, which agrees with its absence from the
    // shelves above.
    EXPECT_EQ(Gain(Item(3, "signet"), ringBase, false), "");
}

TEST(ForgeText, MoveTakesTheHighestUpgradeOfTheKind) {
    CharacterState c = Hero();
    Give(c, Item(1, "bowler", 1, Rarity::Rare, 9));
    Give(c, Item(2, "constable_helmet", 1, Rarity::Rare, 12), int(EquipSlot::Head));
    Give(c, Item(3, "work_coat", 1, Rarity::Rare, 14));
    Give(c, Item(4, "bowler", 1, Rarity::Rare, 4));
    // The target is the +4 bowler. The coat at +14 is higher but of another kind, and the helmet
    // at +12 beats the bowler at +9 although it has another base and is being worn.
    const ItemState* from = MoveSource(c, c.Inventory[3]);
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->Uid, 2);
    // The helmet already holds the highest upgrade among the head items, so it has no source to
    // take from.
    EXPECT_EQ(MoveSource(c, c.Inventory[1]), nullptr);
}

TEST(ForgeText, ButtonPlaces) {
    // X lists the places of the upgrade, move and salvage buttons in that order. W0 is the width
    // of the first button alone, and DoneX is checked on each row, even where nothing is maxed.
    struct Case {
        bool Up, Move, Salvage, Maxed;
        float X[3];
        float W0;
        float DoneX;
    } cases[] = {
        {true, true, true, false, {-320, 0, 320}, 300, 0},
        {true, false, true, false, {-250, 0, 226}, 416, 0},
        {false, true, true, false, {0, -250, 226}, 416, 0},
        {true, false, false, false, {0, 0, 0}, 416, 0},
        {false, false, true, true, {0, 0, 226}, 416, -250},
        {false, false, false, true, {0, 0, 0}, 416, 0},
    };
    for (const Case& c : cases) {
        const Layout l = LayButtons(c.Up, c.Move, c.Salvage, c.Maxed);
        const bool shown[3] = {c.Up, c.Move, c.Salvage};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l.Buttons[i].Shown, shown[i]);
            // A zero in the table for a hidden button is a filler, so its place is not compared.
            if (shown[i]) {
                EXPECT_EQ(l.Buttons[i].X, c.X[i]) << i;
            }
        }
        // The first button narrows to 300 only when all three are shown; the other rows expect
        // 416, even those where it is hidden.
        EXPECT_EQ(l.Buttons[0].W, c.W0);
        EXPECT_EQ(l.DoneX, c.DoneX);
    }
}

TEST(ForgeText, ShortfallAndSalvageWords) {
    EXPECT_EQ(Shortfall(0, 0, 0, true), "");
    // Salvage brings materials, so its 50 are not offered when only gold is short.
    EXPECT_EQ(Shortfall(0, 1200, 50, true), "Brakuje 1 200 złota.");
    EXPECT_EQ(Shortfall(5, 0, 40, true), "Brakuje 5 materiałów. Rozbierz gorsze: +40 mat.");
    // Nothing worse is left to take apart here, but the last argument still allows a general hint
    // about the bag. With it false, as in the next check, the hint is dropped.
    EXPECT_EQ(Shortfall(1, 30, 0, true), "Brakuje 1 materiału i 30 złota. Rozbierz coś z torby.");
    EXPECT_EQ(Shortfall(2, 0, 0, false), "Brakuje 2 materiałów.");

    ItemState epic = Item(1, "bowler", 1, Rarity::Epic);
    EXPECT_TRUE(SalvageAsks(epic));
    EXPECT_FALSE(SalvageAsks(Item(2, "bowler", 1, Rarity::Rare)));
    // One upgrade step is enough to ask, even on a common item; the rare one at +0 goes without a
    // question.
    EXPECT_TRUE(SalvageAsks(Item(3, "bowler", 1, Rarity::Common, 1)));
    EXPECT_EQ(SalvageWord(epic, true), "Na pewno?");
    epic.Locked = true;
    EXPECT_EQ(SalvageWord(epic, false), "Zablokowany");
    EXPECT_EQ(WorseWord(false, 0, 0), "Rozbierz gorsze");
    EXPECT_EQ(WorseWord(false, 3, 12), "Rozbierz gorsze (3)");
    // The armed word names both the count and the yield, so the player sees what the second tap
    // will do.
    EXPECT_EQ(WorseWord(true, 3, 1200), "Na pewno? 3 za +1 200");
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
