// The hero screens inside the whole shell: reached from the Character tab, closed by the back
// key in the frame's order, and the item card shown over a fight that is still on screen.
#include <gtest/gtest.h>

#include "core/rules/combat/loadout.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"
#include "core/rules/rng.h"
#include "engine/ui/image.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/frame/toasts.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::EquipSlot;
namespace Inv = Core::Items::Inventory;

class HeroFrameTest : public Testing::ShellUiFixture {
protected:
    // Signed in with a new item of that rarity and kind in the bag, whose card is then shown over
    // a fight and fully open; its uid.
    int32_t OverFightWithNew(Core::Items::Rarity rarity, Core::Items::ItemKind kind) {
        SignedIn();
        int32_t uid = 0;
        Reenter([&](Core::Game::CharacterState& c) {
            Core::Rng rng(7, static_cast<uint64_t>(kind));
            auto item = Core::Items::Loot::Create(
                rng, 1, rarity, kind, static_cast<int32_t>(Core::Items::WeaponPath::Firearm), true);
            item.Uid = uid = c.NextItemUid++;
            c.Inventory.push_back(item);
        });
        Shell->Hide();
        Shell->ShowItemOverFight(*Inv::Find(*Online->Character(), uid));
        for (int i = 0; i < 30; i++)
            Frame(0.02);
        return uid;
    }
};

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

// A tap on a card's blank parts (here its bottom margin, below the buttons) stays on the card; only
// the backdrop beside it closes it. Each kind of card is built the same way.
TEST_F(HeroFrameTest, ATapOnACardsBlankPartsKeepsItOpen) {
    SignedIn();
    Press("TabCharacter");
    for (const char* layer : {"ItemCard", "Stats"}) {
        SCOPED_TRACE(layer);
        if (std::string_view(layer) == "ItemCard")
            Press(*Find("Slot0").Child("Ring"));
        else
            Press("StatsButton");
        ASSERT_TRUE(Layer(layer).Active);
        const auto r = Find("Card", &Layer(layer)).CanvasBounds();
        CanvasDriver::TapAt({(r.Min.x + r.Max.x) / 2, r.Min.y + 12});
        Frame();
        EXPECT_TRUE(Layer(layer).Active);
        CanvasDriver::TapAt({540, 20});
        Frame();
        EXPECT_FALSE(Layer(layer).Active);
    }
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

// The open skills page follows the service's character: a point spent and a loadout swapped
// elsewhere show at once, and only the swapped cards pulse.
TEST_F(HeroFrameTest, TheOpenSkillsPageRedrawsWhenTheCharacterChanges) {
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) {
        c.Level = 30;
        c.PathMastery[static_cast<size_t>(Core::Items::WeaponPath::Firearm)] = 30;
    });
    Press("TabCharacter");
    Press("SkillsButton");
    Engine::Ui::Node& page = Find("Skills", Ctx().Layers.CharUi);
    ASSERT_TRUE(page.ActiveInTree());
    const auto slot = [&](const char* name) -> Engine::Ui::Node& { return *page.Child(name); };
    auto& points = Find("Points", &Find("TreeButton", &page));
    const int free = Core::Game::PassiveDB::Free(*Online->Character(), Core::Items::WeaponPath::Firearm);
    ASSERT_GT(free, 0);
    EXPECT_EQ(points.Label->Text, std::to_string(free));

    const Core::Game::PassiveNode* node = nullptr;
    for (const auto& n : Core::Game::PassiveDB::Tree(Core::Items::WeaponPath::Firearm))
        if (!node && Core::Game::PassiveDB::CanAdd(*Online->Character(), &n) == Core::Game::ErrorCode::None)
            node = &n;
    ASSERT_NE(node, nullptr);
    Online->AddPassive(node->Id, [](const std::string& why) { ADD_FAILURE() << why; });
    Pump();
    Frame();
    EXPECT_EQ(points.Label->Text, std::to_string(free - 1));

    auto ids = Core::Combat::Loadout::Resolve(*Online->Character(), Core::Items::WeaponPath::Firearm, 0);
    std::vector<std::string> swapped;
    for (const auto& id : ids)
        swapped.push_back(id.str());
    ASSERT_GE(swapped.size(), 2u);
    ASSERT_NE(swapped[0], swapped[1]);
    std::swap(swapped[0], swapped[1]);
    const auto* before = Find("Icon", &slot("Slot0")).Image->Sprite.get();
    Online->SetLoadout(Core::Items::WeaponPath::Firearm, swapped,
                       [](const std::string& why) { ADD_FAILURE() << why; });
    Pump();
    Frame();
    EXPECT_NE(Find("Icon", &slot("Slot0")).Image->Sprite.get(), before);
    EXPECT_TRUE(Kit::PunchOf(slot("Slot0"))->Busy());
    EXPECT_TRUE(Kit::PunchOf(slot("Slot1"))->Busy());
    EXPECT_FALSE(Kit::PunchOf(slot("Slot2"))->Busy());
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
    EXPECT_TRUE(Shell->CardOverFight()); // the fight's result panel steps aside for it
    EXPECT_FALSE(Layer("Safe").Active);  // the rest of the shell is hidden over the fight
    // A worn weapon over a fight offers no upgrade.
    EXPECT_FALSE(Find("Primary", &Layer("ItemCard")).ActiveInTree());
    Shell->Toast("Łup zebrany.");
    Frame();
    CanvasDriver::TapAt({540, 60}); // beside the card: the backdrop closes it
    Frame();
    EXPECT_FALSE(Layer("ItemCard").Active);
    EXPECT_FALSE(Shell->CardOverFight()); // the panel comes back at once
    EXPECT_TRUE(Shell->Enabled());        // the toast is still up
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

// Equipping from the card over a fight: the power toast keeps its whole life over the fight's
// result, through the reply and the card's closing, before the fight's screen is handed back.
TEST_F(HeroFrameTest, ThePowerToastOfAnItemEquippedOverAFightLivesItsWholeLife) {
    const int32_t uid = OverFightWithNew(Core::Items::Rarity::Legendary, Core::Items::ItemKind::Weapon);
    Press("Primary", &Layer("ItemCard"));
    Node& toast = *Ctx().Layers.ToastLayer->Child("Toast");
    ASSERT_GT(toast.Opacity, 0);
    const std::string said = Find("Text", &toast).Label->Text;
    EXPECT_NE(said.find("→"), std::string::npos) << said;
    // While the reply is awaited, the hourglass stays off the result panel the card gave back.
    ASSERT_TRUE(Online->Awaiting());
    double seen = 0;
    for (; seen < 0.6; seen += 0.02)
        Frame(0.02);
    EXPECT_FALSE(Layer("Busy").Active);
    for (int i = 0; i < 200 && Shell->Enabled() && toast.Opacity > 0; i++) {
        Pump(1); // the reply lands while the toast shows
        Frame(0.02);
        seen += 0.02;
    }
    EXPECT_EQ(Inv::WornUid(*Online->Character(), EquipSlot::Weapon), uid);
    EXPECT_GE(seen, Toasts::Life - 0.05);
    EXPECT_FALSE(Shell->Enabled()); // then the fight's screen is handed back
}

// Salvaging from the card over a fight: the card closes at once, but the toast comes with the
// reply, and the fight's screen comes back only once it has shown there.
TEST_F(HeroFrameTest, TheSalvageToastOverAFightShowsThereBeforeTheScreenIsHandedBack) {
    const int32_t uid = OverFightWithNew(Core::Items::Rarity::Common, Core::Items::ItemKind::Ring);
    Press("Secondary", &Layer("ItemCard"));
    EXPECT_FALSE(Layer("ItemCard").Active);
    EXPECT_FALSE(Layer("Busy").Active); // no hourglass over the result meanwhile
    Frame(0.02);
    EXPECT_TRUE(Shell->Enabled()); // the reply, and its toast, are still to come
    Pump();
    Frame(0.02);
    EXPECT_EQ(Inv::Find(*Online->Character(), uid), nullptr);
    Node& toast = *Ctx().Layers.ToastLayer->Child("Toast");
    EXPECT_TRUE(Shell->Enabled());
    EXPECT_GT(toast.Opacity, 0);
    EXPECT_EQ(Find("Text", &toast).Label->Text.rfind("+", 0), 0u) << Find("Text", &toast).Label->Text;
    for (int i = 0; i < 200 && Shell->Enabled(); i++)
        Frame(0.02);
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
