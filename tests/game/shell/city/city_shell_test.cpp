// The city pages inside the whole shell: the signs open them, the back key leaves them in the
// frame's order, and the smith returns to the tab it was opened from.
#include "core/rules/game/market.h"
#include "core/rules/items/inventory.h"
#include "game/service/safe_prefs.h"
#include "game/shell/city/market_text.h"
#include "game/shell/frame/busy_glass.h"
#include "tests/game/shell/city/city_items.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell::Testing {
namespace {

class CityShellTest : public Taluma::Testing::ShellUiFixture {
protected:
    // Online, with the character moved on to a stage and given a few items.
    void Online(int32_t highest) {
        SignedIn();
        CharacterState c = *ShellUiFixture::Online->Character();
        c.HighestStage = highest;
        c.Level = 12;
        c.Gold = 10000;
        Give(c, Item(c.NextItemUid, "bowler", 10, Rarity::Rare));
        World.Server->Store().SaveCharacter(c);
        ShellUiFixture::Online->Enter(c.Id, {});
        Pump();
        Frame();
    }
    Node& Board(const char* shop) { return Find("Board", &Find(shop, Ctx().Layers.CityLayer)); }
};

TEST_F(CityShellTest, OfflineTheSignsRefuseWithTheirWords) {
    Offline(50, 20);
    Press("TabCity");
    Frame();
    Press(Board("Kowal"));
    Press(Board("Alchemik"));
    Press(Board("Rynek"));
    EXPECT_FALSE(Find("Smith").ActiveInTree());
    EXPECT_FALSE(Find("Market").ActiveInTree());
    EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), "deny"), 3);
}

TEST_F(CityShellTest, TheSmithLeftByTheBackKeyReturnsToItsTab) {
    Online(10);
    Ctx().Nav->Open(ShellTab::Character);
    Ctx().Nav->ShowForge(std::nullopt, ShellTab::Character);
    Frame();
    EXPECT_EQ(Shell->Tab(), ShellTab::City);
    EXPECT_TRUE(Find("Smith").ActiveInTree());
    Sounds.clear();
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Find("Smith").ActiveInTree());
    EXPECT_EQ(Shell->Tab(), ShellTab::Character);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"page"}));

    // From its sign it stays on the City tab.
    Press("TabCity");
    Press(Board("Kowal"));
    EXPECT_TRUE(Find("Smith").ActiveInTree());
    EXPECT_TRUE(Shell->Back());
    EXPECT_EQ(Shell->Tab(), ShellTab::City);
}

TEST_F(CityShellTest, BackClosesTheSellFormBeforeAnythingElse) {
    Online(15);
    const auto& c = *ShellUiFixture::Online->Character();
    const int32_t uid = c.Inventory.back().Uid;
    Press("TabCity");
    Press(Board("Rynek"));
    Pump();
    Frame();
    ASSERT_TRUE(Find("Market").ActiveInTree());
    Ctx().Nav->SellOnMarket(uid);
    Frame();
    ASSERT_TRUE(Find("MarketForm").ActiveInTree());
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Find("MarketForm").ActiveInTree());
    EXPECT_TRUE(Find("Market").ActiveInTree());
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Find("Market").ActiveInTree());
    // Another tab closes the pages.
    Pump(); // the busy glass lets presses through once the replies are in
    Frame();
    Press(Board("Kowal"));
    EXPECT_TRUE(Find("Smith").ActiveInTree());
    Press("TabMap");
    EXPECT_FALSE(Find("Smith").ActiveInTree());
}

TEST_F(CityShellTest, ThePriceCheckFillsTheOpenBuyCardInPlaceAndKeepsItsSureTap) {
    // Every offer, not only better ones: the filter is read when the shell builds its market.
    Service::SafePrefs::SetInt(MarketText::BetterKey, 0);
    Make();
    Online(15);
    Core::Game::MarketListing l;
    l.SellerId = 999;
    l.Seller = "Zbir";
    l.Item = Item(900, "bowler", 10, Rarity::Rare);
    l.Price = 700;
    l.ListedMs = World.NowMs;
    l.ExpiresMs = World.NowMs + Core::Game::Market::ListingMs;
    World.Server->Store().SaveListing(l);
    Press("TabCity");
    Press(Board("Rynek"));
    Pump();
    Frame();
    Node& row = Find("Row", &Find("List", &Find("Market")));

    // The price check is slow: the busy glass holds presses back until it gives up, then the
    // player taps "Buy" once.
    World.Server->HoldReplies(true);
    Sounds.clear();
    Press(row);
    Frame();
    Node& card = Find("ItemCard");
    ASSERT_TRUE(card.ActiveInTree());
    const uint64_t opening = Ctx().Nav->ItemOpening();
    EXPECT_EQ(Text("Market", &card).find("Podobn"), std::string::npos);
    NetClock->Advance(Game::Shell::BusyGlass::GiveUpAfter + 0.5);
    Client->Update();
    Frame();
    Press("Primary", &card);
    EXPECT_EQ(Text("Word", &Find("Primary", &card)), "Na pewno? 700");

    World.Server->HoldReplies(false);
    World.Pump();
    Pump();
    Frame();
    // The answer changed the lines where they stand: no second opening, the tap still armed.
    EXPECT_NE(Text("Market", &card).find("Podobnych nikt jeszcze nie sprzedał."), std::string::npos)
        << Text("Market", &card);
    EXPECT_NE(Text("Market", &card).find("To najtańsza podobna oferta."), std::string::npos);
    EXPECT_EQ(Ctx().Nav->ItemOpening(), opening);
    EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), "card"), 1);
    EXPECT_EQ(Text("Word", &Find("Primary", &card)), "Na pewno? 700");

    // So the second tap buys.
    const auto before = ShellUiFixture::Online->Character();
    Press("Primary", &card);
    Pump();
    Frame();
    const auto after = ShellUiFixture::Online->Character();
    EXPECT_EQ(after->Gold, before->Gold - 700);
    EXPECT_EQ(after->Inventory.size(), before->Inventory.size() + 1);
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
