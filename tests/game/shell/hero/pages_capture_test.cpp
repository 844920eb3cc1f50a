// Pictures of the skills page, the skill card, the passive tree with its node card and the
// wardrobe for a mid-game hero in both languages, each passing the text audit.
#include <filesystem>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/passive_db.h"
#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "game/dev/hud_capture.h"
#include "game/dev/ui_audit.h"
#include "game/shell/hero/skill_card.h"
#include "game/shell/hero/skills_view.h"
#include "game/shell/hero/tree_view.h"
#include "game/shell/hero/wardrobe_view.h"
#include "tests/game/shell/hero/pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::WeaponPath;
namespace SkillDB = Core::Combat::SkillDB;
namespace PassiveDB = Core::Game::PassiveDB;

// Opens each hero page in turn for one prepared character, saves a picture of it and fails if the
// audit finds fault with its texts. The language is the test's parameter, so the whole walk runs
// once in each. Hero builds the character, GoOnline from the base fixture puts it on the server,
// and Shoot then lets the frames run, captures and audits. Views must list the pages, since the
// fixture ticks only those. The language is global, so TearDown returns it to Polish for the tests
// that follow.
class PagesCaptureTest : public Testing::PagesTest, public ::testing::WithParamInterface<Core::Language> {
protected:
    void TearDown() override {
        Core::Loc::SetLanguage(Core::Language::Polish);
        PagesTest::TearDown();
    }
    // Writes the canvas and audits the texts under the view's root.
    void Shoot(const std::string& name, Engine::Ui::Node& root) {
        // Half a second of frames, about thirty, lets opening movements and server replies settle
        // before the picture.
        Frames(0.5);
        // Each language has its own directory, so the second run does not overwrite the first
        // one's pictures.
        const auto dir = std::filesystem::path(TALUMA_CAPTURE_DIR) / std::string(Core::Loc::Code());
        std::filesystem::create_directories(dir);
        Engine::Render::Batch2D batch;
        Dev::HudCapture::CaptureCanvas(Ui, batch, dir / (name + ".png"), 1080, 1920);
        // The picture takes in the whole canvas, while the audit covers only the texts under root;
        // an empty result means no complaint.
        EXPECT_EQ(Dev::UiAudit::Texts(root, name), "") << Core::Loc::Code();
    }
    static Core::Game::CharacterState Hero() {
        auto c = Testing::MidGame();
        const auto tree = PassiveDB::Tree(WeaponPath::Firearm);
        // Twelve of the fifteen points of mastery 30 spent.
        for (const auto& n : tree) {
            // The twelve points come from 5 + 3 in branch 0 and 2 in the first row of each of the
            // two other branches.
            const int rank = n.Branch == 0 ? (n.Row == 0 ? 5 : n.Row == 1 ? 3 : 0) : (n.Row == 0 ? 2 : 0);
            if (rank > 0)
                Testing::Rank(c, n.Id, rank);
        }
        // A rule with a number gives the pages a longer text to fit, "health below 40%" in
        // English.
        c.SkillRules.push_back({SkillDB::FanTheHammer().Id, Core::Combat::AutoRuleKind::HpBelow, 40});
        c.PathMasteryXp[static_cast<size_t>(WeaponPath::Firearm)] = 1200;
        return c;
    }
};

TEST_P(PagesCaptureTest, EveryPageIsCapturedAndFitsItsTexts) {
    // Set before the views are built, so that texts made during construction are in this language
    // too.
    Core::Loc::SetLanguage(GetParam());
    GoOnline(Hero(), [](Server::Account& a) { a.Outfits = {"sewer", "plague"}; });
    SkillsView page(Ctx);
    SkillCard card(Ctx);
    TreeView tree(Ctx);
    WardrobeView wardrobe(Ctx);
    Views = {&page, &card, &tree, &wardrobe};

    page.Open(WeaponPath::Firearm);
    Shoot("hero_skills", *page.Root());
    page.ShowPath(WeaponPath::Sabre);
    Shoot("hero_skills_sabre", *page.Root());
    page.ShowPath(WeaponPath::Blades);
    Shoot("hero_skills_blades", *page.Root());
    page.ShowPath(WeaponPath::Firearm);
    card.Open(SkillDB::FanTheHammer().Id, WeaponPath::Firearm);
    Shoot("hero_skill_card", *card.Root());
    card.Open(SkillDB::Pool(SkillDB::Firearm).back()->Id, WeaponPath::Firearm);
    Shoot("hero_skill_card_locked", *card.Root());
    // An ultimate of the sabre path opened with the firearm path, so the card shows a skill from
    // outside the path passed in.
    card.Open(SkillDB::UltimateOf(SkillDB::Sabre)->Id, WeaponPath::Firearm);
    Shoot("hero_skill_card_ultimate", *card.Root());
    card.Close();
    page.Close();

    tree.Open(WeaponPath::Firearm);
    Shoot("hero_tree", *tree.Root());
    // Nodes are picked by position in the tree, so reordering the table changes which card is
    // pictured here and for the keystone below.
    tree.OpenCard(PassiveDB::Tree(WeaponPath::Firearm)[1]);
    Frames(0.3);
    Shoot("hero_tree_node", *Find("NodeCard").Child("Card"));
    tree.OpenCard(PassiveDB::Tree(WeaponPath::Firearm)[5]);
    Frames(0.3);
    Shoot("hero_tree_keystone", *Find("NodeCard").Child("Card"));
    tree.Close();
    // The longest path names.
    tree.Open(WeaponPath::Blades);
    Shoot("hero_tree_blades", *tree.Root());
    tree.Open(WeaponPath::Sabre);
    Shoot("hero_tree_sabre", *tree.Root());
    tree.Close();

    wardrobe.Open("sewer");
    wardrobe.PickZone(1);
    wardrobe.PickHue(7);
    Shoot("hero_wardrobe", *wardrobe.Root());
    wardrobe.PickOutfit("plague");
    // The account was given only "sewer" and "plague", so this outfit is one the hero does not
    // own.
    wardrobe.PickOutfit("stoker");
    Shoot("hero_wardrobe_locked", *wardrobe.Root());
    wardrobe.Close();
}

INSTANTIATE_TEST_SUITE_P(Languages, PagesCaptureTest,
                         ::testing::Values(Core::Language::Polish, Core::Language::English),
                         [](const auto& info) {
                             // The returned word ends the test's name, so it may hold only
                             // letters, digits and underscores and must differ between the
                             // languages.
                             return info.param == Core::Language::Polish ? "Polish" : "English";
                         });

} // namespace
} // namespace Taluma::Game::Shell
