// The hero screens inside the whole shell: reached from the Character tab, closed by the back
// key in the frame's order, and the item card shown over a fight that is still on screen.
#include <gtest/gtest.h>

#include "core/rules/items/inventory.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::EquipSlot;
namespace Inv = Core::Items::Inventory;

class HeroFrameTest : public Testing::ShellUiFixture {};

TEST_F(HeroFrameTest, TheCharacterTabLeadsToTheHeroScreensAndBackClosesThemInOrder) {
    SignedIn();
    Press("TabCharacter");
    EXPECT_EQ(Shell->Tab(), ShellTab::Character);
    EXPECT_TRUE(Find("BagButton").ActiveInTree());
    EXPECT_FALSE(Find("Path0").ActiveInTree());
    // A worn slot opens the card for the worn item; the ledger opens the sheet under it.
    Press(*Find("Slot0").Child("Ring"));
    EXPECT_TRUE(Layer("ItemCard").Active);
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Layer("ItemCard").Active);
    Press("BagButton");
    EXPECT_TRUE(Find("Bag").ActiveInTree());
    EXPECT_EQ(Sounds.back(), "page");
    Press("StatsButton"); // covered by the bag: the bag's backdrop takes it
    EXPECT_FALSE(Layer("Stats").Active);
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Find("Bag").ActiveInTree());
    Press("StatsButton");
    EXPECT_TRUE(Layer("Stats").Active);
    Press("AllNumbers");
    EXPECT_TRUE(Layer("Sheet").Active);
    EXPECT_TRUE(Shell->Back()); // the sheet first
    EXPECT_TRUE(Layer("Stats").Active);
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Layer("Stats").Active);
    EXPECT_TRUE(Shell->Back()); // then the Map tab
    EXPECT_EQ(Shell->Tab(), ShellTab::Map);
    // A tab switch closes the hero screens.
    Press("TabCharacter");
    Press("BagButton");
    Press("TabMap");
    EXPECT_FALSE(Find("Bag").ActiveInTree());
}

TEST_F(HeroFrameTest, TheFacePutsAHeroScreenIntoAStateAtOnce) {
    auto& game = SignedIn();
    Shell->ShowBagItem(Inv::WornUid(*game.Character(), EquipSlot::Weapon), true);
    EXPECT_TRUE(Layer("ItemCard").Active);
    EXPECT_EQ(Layer("ItemCard").Opacity, 1); // no fade left
    Shell->ShowBagItem(987654, true);        // not owned: the card stays on the last item
    EXPECT_EQ(Find("Kind", &Layer("ItemCard")).Label->Text.find("noszony") != std::string::npos, true);
    Shell->ShowSheet(true, "def");
    EXPECT_TRUE(Layer("Sheet").Active);
    EXPECT_EQ(Find("Name", &Find("Detail")).Label->Text, "Obrona");
}

TEST_F(HeroFrameTest, OfflineThePathTabsStandInForTheButtonsAndChangeThePath) {
    auto& local = Offline(25, 20);
    Press("TabCharacter");
    EXPECT_TRUE(Find("Path0").ActiveInTree());
    EXPECT_FALSE(Find("BagButton").ActiveInTree());
    EXPECT_EQ(local.Path(), Core::Items::WeaponPath::Firearm);
    Press("Path1");
    Frame();
    EXPECT_EQ(local.Path(), Core::Items::WeaponPath::Sabre);
    EXPECT_EQ(Find("Word", &Find("Path1")).Label->Color, Kit::UiSkin::GoldLight);
    // The card of the reference gear has no buttons, only its hint.
    Press(*Find("Slot0").Child("Ring"));
    EXPECT_TRUE(Find("Hint", &Layer("ItemCard")).ActiveInTree());
    EXPECT_FALSE(Find("Buttons", &Layer("ItemCard")).ActiveInTree());
}

TEST_F(HeroFrameTest, TheCardOverAFightHandsTheScreenBackOnceItsToastsAreDone) {
    auto& game = SignedIn();
    const auto c = game.Character();
    const int32_t gun = Inv::WornUid(*c, EquipSlot::Weapon);
    Shell->Hide();
    EXPECT_FALSE(Shell->Enabled());
    Shell->ShowItemOverFight(*Inv::Find(*c, gun));
    Frame();
    EXPECT_TRUE(Shell->Enabled());
    EXPECT_TRUE(Layer("ItemCard").Active);
    EXPECT_FALSE(Layer("Safe").Active); // the rest of the shell is hidden over the fight
    // A worn weapon over a fight offers no upgrade.
    EXPECT_FALSE(Find("Primary", &Layer("ItemCard")).ActiveInTree());
    Shell->Toast("Łup zebrany.");
    Frame();
    CanvasDriver::TapAt({540, 60}); // beside the card: the backdrop closes it
    Frame();
    EXPECT_FALSE(Layer("ItemCard").Active);
    EXPECT_TRUE(Shell->Enabled()); // the toast is still up
    for (int i = 0; i < 200; i++)
        Frame(0.02);
    EXPECT_FALSE(Shell->Enabled());
    EXPECT_TRUE(Layer("Safe").Active);
    // An unknown item does not enter the mode.
    Core::Items::ItemState stranger;
    stranger.Uid = 999;
    stranger.Base = "no_such_base";
    Shell->ShowItemOverFight(stranger);
    EXPECT_FALSE(Shell->Enabled());
}

TEST_F(HeroFrameTest, HidingTheShellOrShowingTheMapClosesTheCardOverAFight) {
    auto& game = SignedIn();
    const auto c = game.Character();
    const int32_t gun = Inv::WornUid(*c, EquipSlot::Weapon);
    for (const bool toMap : {false, true}) {
        Shell->Hide();
        Shell->ShowItemOverFight(*Inv::Find(*c, gun));
        Shell->Toast("Łup zebrany."); // a toast still up does not keep the card open
        Frame();
        ASSERT_TRUE(Layer("ItemCard").Active);
        if (toMap) {
            Shell->ShowMap(0);
        } else {
            Shell->Hide();
        }
        EXPECT_FALSE(Layer("ItemCard").Active) << toMap;
        EXPECT_TRUE(Layer("Safe").Active) << toMap;
        EXPECT_EQ(Shell->Enabled(), toMap);
    }
}

} // namespace
} // namespace Taluma::Game::Shell
