// The City tab: its four signs closed offline, a shop that opens online lighting the tab's
// badge until its page is seen, the guild's notice, the signs' words kept on their boards in both
// languages, and the boards swinging on the City tab.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "game/shell/frame/city_tab.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Engine::Ui::Node;

class CityTest : public Testing::ShellUiFixture {
protected:
    Node& Sign(const char* shop) { return Find(shop, Ctx().Layers.CityLayer); }
    bool Badge() { return Find("Badge", &Find("TabCity")).Active; }
};

TEST_F(CityTest, OfflineEveryShopIsClosedAndTheBadgeStaysOut) {
    Offline(60);
    Press("TabCity");
    const std::pair<const char*, const char*> soon[] = {
        {"Kowal", "po etapie 1-5"}, {"Alchemik", "po etapie 1-20"}, {"Rynek", "po etapie 1-10"}};
    for (const auto& [shop, text] : soon) {
        EXPECT_EQ(Text("Soon", &Sign(shop)), text) << shop;
        EXPECT_TRUE(Find("Seal", &Sign(shop)).Active) << shop;
        // The emblem, the name and the notice all step aside for the seal.
        const float side = shop == std::string("Alchemik") ? -1.0f : 1.0f;
        for (const char* word : {"Emblem", "Name", "Soon"})
            EXPECT_FLOAT_EQ(Find(word, &Sign(shop)).Pos.x, -25 * side) << shop << " " << word;
    }
    EXPECT_FALSE(Badge());
    Press("Board", &Sign("Gildia"));
    Frame();
    EXPECT_EQ(Text("Text", &Find("Toast", &Layer("ToastLayer"))), "Gildia otworzy się z gildiami i rajdami.");
    EXPECT_EQ(Text("Soon", &Sign("Gildia")), "wkrótce");
}

// The longest words a sign shows, closed and in English ("after stage 1-10", "Alchemist"), once
// ran over the board's brass edge: each stays within its box and on the board's iron face, which
// the drawing spans from 124 left of the sign's middle to 134 right of it (mirrored from the right).
TEST_F(CityTest, EverySignsWordsStayOnItsBoardInBothLanguages) {
    constexpr float FaceLeft = -124, FaceRight = 134;
    for (const auto language : {Core::Texts::Language::Polish, Core::Texts::Language::English}) {
        Core::Texts::Loc::SetLanguage(language);
        Make();
        Offline(60);
        Press("TabCity");
        Frame();
        for (const Shop& shop : CityTab::Shops) {
            for (const char* word : {"Name", "Soon"}) {
                Node& n = Find(word, &Sign(shop.Name));
                EXPECT_EQ(n.Size, word == std::string("Name") ? CityTab::NameBox : CityTab::SoonBox);
                const float wide = n.Label->Layout(n.Size).Size.x;
                EXPECT_GT(wide, 0) << shop.Name << " " << word;
                EXPECT_LE(wide, n.Size.x) << shop.Name << " " << word << ": " << n.Label->Text;
                const float side = shop.FromRight ? -1.0f : 1.0f;
                const float left = (n.Pos.x - wide / 2) * side, right = (n.Pos.x + wide / 2) * side;
                EXPECT_GE(std::min(left, right), FaceLeft)
                    << shop.Name << " " << word << ": " << n.Label->Text;
                EXPECT_LE(std::max(left, right), FaceRight)
                    << shop.Name << " " << word << ": " << n.Label->Text;
            }
        }
    }
    Core::Texts::Loc::SetLanguage(Core::Texts::Language::Polish);
}

TEST_F(CityTest, AShopJustOpenedLightsTheBadgeUntilItsPageIsSeen) {
    SignedIn();
    EXPECT_FALSE(Badge());
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 5; });
    EXPECT_EQ(Text("Soon", &Sign("Kowal")), "ulepszanie");
    EXPECT_EQ(Find("Soon", &Sign("Kowal")).Label->Color, Kit::UiSkin::GoldLight);
    EXPECT_FALSE(Find("Seal", &Sign("Kowal")).Active);
    for (const char* word : {"Emblem", "Name", "Soon"})
        EXPECT_FLOAT_EQ(Find(word, &Sign("Kowal")).Pos.x, 5) << word;
    EXPECT_FLOAT_EQ(Find("Name", &Sign("Rynek")).Pos.x, -25);
    EXPECT_TRUE(Find("Seal", &Sign("Rynek")).Active);
    EXPECT_TRUE(Badge());
    Ctx().Nav->SmithSeen();
    Frame();
    EXPECT_FALSE(Badge());
    // Closed again (a character below the stage), the mark goes; opened later, it lights anew.
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 2; });
    EXPECT_FALSE(Badge());
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 5; });
    EXPECT_TRUE(Badge());
}

TEST_F(CityTest, TheBoardsSwingOnlyOnTheCityTab) {
    Offline();
    Node& swing = Find("Swing", &Sign("Rynek"));
    Frame(0.5);
    EXPECT_FLOAT_EQ(swing.Rotation, 0);
    Press("TabCity");
    Frame(0.5);
    const double t = Shell->Time();
    EXPECT_NEAR(swing.Rotation, std::sin(1.7 * 2 + 1.3 * t) * 1.1, 1e-4);
    Press("TabMap");
    const float still = swing.Rotation;
    Frame(0.5);
    EXPECT_FLOAT_EQ(swing.Rotation, still);
}

} // namespace
} // namespace Taluma::Game::Shell
