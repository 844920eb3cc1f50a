// The city pages inside the whole shell: the signs open them, the back key leaves them in the
// frame's order, and the smith returns to the tab it was opened from.
#include "core/rules/items/inventory.h"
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

} // namespace
} // namespace Taluma::Game::Shell::Testing
