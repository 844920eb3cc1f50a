// The skills page, skill card, tree and wardrobe inside the whole shell: reached from the
// Character tab, closed by the back key in the frame's order, and put into a state by the face.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/passive_db.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::WeaponPath;
namespace SkillDB = Core::Combat::SkillDB;

class PagesFrameTest : public Testing::ShellUiFixture {
protected:
    bool Up(std::string_view name) { return Find(name).ActiveInTree(); }
};

TEST_F(PagesFrameTest, BackClosesTheCardsThenTheTreeThenThePage) {
    SignedIn();
    Press("TabCharacter");
    Press("SkillsButton");
    ASSERT_TRUE(Up("Skills"));
    EXPECT_EQ(Sounds.back(), "page");
    Press("Slot0");
    ASSERT_TRUE(Layer("SkillCard").Active);
    EXPECT_EQ(Sounds.back(), "card");
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Layer("SkillCard").Active);
    Press("TreeButton");
    ASSERT_TRUE(Up("Tree"));
    Press(*Find("Node_" + Core::Game::PassiveDB::Tree(WeaponPath::Firearm)[0].Id).Child("Ring"));
    ASSERT_TRUE(Layer("NodeCard").Active);
    EXPECT_TRUE(Shell->Back()); // the node card
    EXPECT_FALSE(Layer("NodeCard").Active);
    EXPECT_TRUE(Up("Tree"));
    EXPECT_TRUE(Shell->Back()); // the tree
    EXPECT_FALSE(Up("Tree"));
    EXPECT_TRUE(Up("Skills"));
    EXPECT_TRUE(Shell->Back()); // the page
    EXPECT_FALSE(Up("Skills"));
    EXPECT_EQ(Shell->Tab(), ShellTab::Character);

    // A tab switch closes the page, and the page its card and the tree with it.
    Shell->ShowNode(Core::Game::PassiveDB::Tree(WeaponPath::Firearm)[1].Id, true);
    Shell->ShowSkill(SkillDB::HexShot().Id, true);
    EXPECT_TRUE(Layer("SkillCard").Active);
    EXPECT_TRUE(Layer("NodeCard").Active);
    EXPECT_TRUE(Up("Tree"));
    Ctx().Nav->Open(ShellTab::Map);
    EXPECT_FALSE(Layer("SkillCard").Active);
    EXPECT_FALSE(Layer("NodeCard").Active);
    EXPECT_FALSE(Find("Tree").Active);
    EXPECT_FALSE(Find("Skills").Active);
}

TEST_F(PagesFrameTest, TheWardrobeOpensFromTheLookPlateAndBackRestoresTheLook) {
    SignedIn();
    Press("TabCharacter");
    Press("Look");
    ASSERT_TRUE(Up("Wardrobe"));
    EXPECT_TRUE(Shell->TryingOn());
    Shell->PickInWardrobe("hunter", 0, 4, 5);
    int redressed = 0;
    auto sub = Shell->HeroRedressed.Subscribe([&] { ++redressed; });
    Sounds.clear();
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Up("Wardrobe"));
    EXPECT_FALSE(Shell->TryingOn());
    EXPECT_EQ(redressed, 1); // the saved worker goes back on
    EXPECT_EQ(Sounds, (std::vector<std::string>{"page"}));
    // Seen outfits raise no badge.
    EXPECT_FALSE(Shell->NewOutfits());
}

// The fight result's tree advice goes back to the map and opens both pages over the Character tab.
TEST_F(PagesFrameTest, TheSkillsAdviceOpensThePageAndTheTreeOfTheHeldPath) {
    SignedIn();
    Shell->ShowMap(0);
    Shell->Context().Nav->Open(ShellTab::Character);
    Shell->ShowSkills(WeaponPath::Firearm);
    Shell->ShowTree(WeaponPath::Firearm);
    Frame();
    EXPECT_EQ(Shell->Tab(), ShellTab::Character);
    EXPECT_TRUE(Up("Skills"));
    EXPECT_TRUE(Up("Tree"));
}

} // namespace
} // namespace Taluma::Game::Shell
