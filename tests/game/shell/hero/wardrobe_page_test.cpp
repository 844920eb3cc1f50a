// The wardrobe with real presses: closing unsaved puts the saved look back on the hero, buying
// takes two taps and then wears, an owned look saves offline, and a refusal changes nothing.
#include "core/net/edit_messages.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/hero/wardrobe_view.h"
#include "tests/game/shell/hero/pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace Core::Net;

class WardrobePageTest : public Testing::PagesTest {
protected:
    std::unique_ptr<WardrobeView> Wardrobe;

    void Open(const std::string& outfit = {}) {
        Wardrobe = std::make_unique<WardrobeView>(Ctx);
        Views = {Wardrobe.get()};
        Wardrobe->Open(outfit);
        Frames(0.3);
    }
    // Scrolls the strip to the card, as the player would, and taps it.
    void Pick(const std::string& outfit) {
        Engine::Ui::Node& strip = Find("Outfits");
        const auto& cards = Find("Cards", &strip).Children();
        int at = 0;
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->Name == "Card_" + outfit)
                at = static_cast<int>(i);
        const auto lay = WardrobeRules::LayStrip(1020, static_cast<int>(cards.size()));
        strip.Scroll->SetHorizontalPosition(strip, WardrobeRules::ScrollTo(lay, 1020, at));
        Press(*Find("Card_" + outfit).Child("Frame"));
        Frame();
    }
    std::string SaveWord() { return Text("Word", &Find("Save")); }
    const Engine::Scene::Node* Model() const { return Avatar->Model(); }
};

TEST_F(WardrobePageTest, ACardWithoutAPortraitShowsTheTabsFigure) {
    GoOnline(Testing::MidGame());
    OutfitCatalog catalog = Outfits();
    for (auto& e : catalog.Entries)
        if (e.Id == "hunter")
            e.PortraitMale = e.PortraitFemale = "";
        else if (e.Id == "docker")
            e.PortraitFemale = "portrait_never_drawn";
    Ctx.Outfits = &catalog;
    Open();
    const auto sprite = [this](const std::string& outfit) {
        const auto& s = Find("Portrait", &Find("Card_" + outfit)).Image->Sprite;
        return s ? s->Name : std::string("none");
    };
    EXPECT_EQ(sprite("hunter"), "tab_character");
    EXPECT_EQ(sprite("docker"), "tab_character");
    EXPECT_EQ(sprite("worker"), Outfits().Portrait("worker", true));
    EXPECT_NE(sprite("worker"), "tab_character");
    Ctx.Outfits = &Outfits();
}

TEST_F(WardrobePageTest, ClosingUnsavedPutsTheSavedLookBack) {
    GoOnline(Testing::MidGame());
    const auto* saved = Model();
    ASSERT_NE(saved, nullptr);
    Open();
    EXPECT_EQ(Sounds.back(), "page");
    EXPECT_EQ(SaveWord(), "Zapisz");
    Pick("hunter");
    EXPECT_NE(Model(), saved);
    EXPECT_EQ(std::count(Nav.Hops.begin(), Nav.Hops.end(), "HeroRedressed"), 1);
    EXPECT_NE(Text("OutfitStatus").find("Twój"), std::string::npos);
    // A dye on the body zone, then a shade.
    Press("Hue5");
    EXPECT_EQ(Wardrobe->Colors()[1], Core::Game::OutfitPalette::Index(5, 2));
    Press("Shade6");
    EXPECT_EQ(Wardrobe->Colors()[1], Core::Game::OutfitPalette::Index(5, 6));
    Press("Back");
    EXPECT_FALSE(Wardrobe->Visible());
    // The worker is back on the model, and the fight scene is told once more.
    EXPECT_EQ(std::count(Nav.Hops.begin(), Nav.Hops.end(), "HeroRedressed"), 2);
    EXPECT_EQ(Hero().Outfit, "worker");
    EXPECT_EQ(Sent<SetOutfitMsg>(), 0);
    // The next opening starts from the saved look.
    Wardrobe->Open();
    EXPECT_EQ(Wardrobe->Outfit(), "worker");
    EXPECT_EQ(Wardrobe->Colors()[1], -1);
}

TEST_F(WardrobePageTest, BuyingTakesTwoTapsThenWears) {
    GoOnline(Testing::MidGame());
    Open();
    ASSERT_TRUE(Shown("Diamonds"));
    EXPECT_EQ(Text("Count", &Find("Diamonds")), "1 000");
    Pick("plague");
    EXPECT_EQ(SaveWord(), "Kup · 600");
    EXPECT_TRUE(Shown("Diamond", &Find("Save")));
    Press("Save");
    EXPECT_EQ(SaveWord(), "Na pewno? 600");
    EXPECT_EQ(Sent<BuyOutfitMsg>(), 0);
    // The window runs out: the word comes back and the next tap asks again.
    Frames(3.1);
    EXPECT_EQ(SaveWord(), "Kup · 600");
    Press("Save");
    Frames(1);
    Press("Save");
    // The second tap disarms: while the purchase is in flight the question is gone.
    EXPECT_EQ(SaveWord(), "Kup · 600");
    Frames(0.2);
    EXPECT_EQ(Sent<BuyOutfitMsg>(), 1);
    EXPECT_EQ(Sent<SetOutfitMsg>(), 1);
    EXPECT_EQ(Hero().Outfit, "plague");
    EXPECT_EQ(Online->Diamonds(), 400);
    EXPECT_EQ(Toasts.back(), "Strój kupiony i założony.");
    const auto coins = std::find(Sounds.begin(), Sounds.end(), "coins");
    ASSERT_NE(coins, Sounds.end());
    EXPECT_NE(std::find(coins, Sounds.end(), "ready"), Sounds.end());
    EXPECT_NE(Text("OutfitStatus").find(">noszony<"), std::string::npos);
    EXPECT_EQ(SaveWord(), "Zapisz");
}

TEST_F(WardrobePageTest, NotOwnedOutfitsSayHowToEarnThem) {
    GoOnline(Testing::MidGame(), [](Server::Account& a) { a.Diamonds = 100; });
    Open();
    Pick("stoker");
    EXPECT_TRUE(Find("Card_stoker").Child("Lock")->Active);
    Press("Save");
    EXPECT_EQ(Denied.back().rfind("Nagroda za bossa 4-20 (", 0), 0u);
    Pick("plague");
    Press("Save");
    EXPECT_EQ(Denied.back(), "Za mało diamentów: ten strój kosztuje 600.");
    // The model's own colour refuses on a zone that has it; random never keeps it.
    Press("Original");
    EXPECT_EQ(Denied.back(), "Ta część ma już kolor oryginalny.");
    Press("Random");
    for (int c : Wardrobe->Colors())
        EXPECT_GE(c, 0);
}

TEST_F(WardrobePageTest, ARefusedSaveShowsItsTextAndChangesNothing) {
    GoOnline(Testing::MidGame());
    Open();
    Press("Zone2");
    Press("Hue3");
    World.Server->RefuseNext<SetOutfitMsg>(Core::Game::ErrorCode::BadRequest);
    Press("Save");
    Frames(0.2);
    ASSERT_FALSE(Denied.empty());
    EXPECT_EQ(Hero().OutfitColors[2], -1);
    EXPECT_TRUE(Wardrobe->Visible());
    // The tried colour stays on the page; a second press saves it.
    Press("Save");
    Frames(0.2);
    EXPECT_EQ(Hero().OutfitColors[2], Core::Game::OutfitPalette::Index(3, 2));
    EXPECT_EQ(Toasts.back(), "Wygląd zapisany.");
    EXPECT_EQ(Sounds.back(), "ready");
    Press("Save");
    EXPECT_EQ(Toasts.back(), "Tak już wyglądasz.");
}

TEST_F(WardrobePageTest, OfflineAnOwnedLookStillSaves) {
    GoOffline();
    Open();
    EXPECT_FALSE(Shown("Diamonds"));
    Pick("hunter");
    Press("Save");
    EXPECT_EQ(Hero().Outfit, "hunter");
    EXPECT_EQ(Toasts.back(), "Wygląd zapisany.");
}

// The dark gradient lies behind the palette, from the page's bottom edge up over the buttons
// and the colours, not below the screen.
TEST_F(WardrobePageTest, TheShadeLiesOverTheLowerPage) {
    GoOffline();
    Open();
    Engine::Ui::Node& root = Find("Wardrobe");
    const Engine::Render::Rect2 shade = Find("Shade", &root).CanvasBounds();
    const float bottom = root.LocalRect().Min.y;
    EXPECT_TRUE(shade.Contains(root.ToCanvasPoint({0, bottom})));
    EXPECT_TRUE(shade.Contains(root.ToCanvasPoint({0, bottom + 1100})));
    EXPECT_FALSE(shade.Contains(root.ToCanvasPoint({0, bottom + 1140})));
}

TEST_F(WardrobePageTest, NewOutfitsAreMarkedOnceAndTheTryOnOpensOnThem) {
    GoOnline(Testing::MidGame(), [](Server::Account& a) { a.Outfits = {"sewer"}; });
    EXPECT_EQ(WardrobeRules::StoredUnseen(Hero(), Online->Outfits()), 1);
    Open("sewer");
    EXPECT_EQ(Wardrobe->Outfit(), "sewer");
    EXPECT_TRUE(Find("Card_sewer").Child("New")->Active);
    EXPECT_FALSE(Find("Card_worker").Child("New")->Active);
    EXPECT_NE(Text("OutfitStatus").find("Twój"), std::string::npos);
    EXPECT_EQ(WardrobeRules::StoredUnseen(Hero(), Online->Outfits()), 0);
    Wardrobe->Close();
    Wardrobe->Open();
    EXPECT_FALSE(Find("Card_sewer").Child("New")->Active);
    // An id that is not an outfit falls back to the hero's own.
    Wardrobe->Close();
    Wardrobe->Open("nonsense");
    EXPECT_EQ(Wardrobe->Outfit(), "worker");
}

} // namespace
} // namespace Taluma::Game::Shell
