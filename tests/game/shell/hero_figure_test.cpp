// The scene's hero inside the whole shell: the portrait's pictures on the Character tab and the
// wardrobe's pedestal, the wardrobe dressing that hero, the look plate's mark and the smith's quest
// toast, with presses on the headless canvas; both hero screens captured in both languages.
#include <gtest/gtest.h>

#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"
#include "game/avatar/character_avatar.h"
#include "game/dev/hud_capture.h"
#include "game/dev/ui_audit.h"
#include "game/shell/portrait/hero_portrait.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Core::Texts::Language;

class HeroFigure : public Testing::ShellUiFixture {
protected:
    Engine::Scene::World Scene;
    std::unique_ptr<Engine::Scene::SceneRenderer> Renderer;
    CharacterAvatar* Avatar = nullptr;
    std::unique_ptr<HeroPortrait> Portrait;

    void SetUp() override {
        Engine::Testing::HeadlessWindow();
        Testing::ShellUiFixture::SetUp();
        Renderer = std::make_unique<Engine::Scene::SceneRenderer>();
        Engine::Scene::Node& hero = Scene.Create("Hero");
        Avatar = &hero.Add<CharacterAvatar>();
        Avatar->Catalog = &Game::Outfits();
        Portrait = std::make_unique<HeroPortrait>(Scene, *Renderer);
        Portrait->SetHero(&hero);
        Shell->SetPortrait(Portrait.get());
    }
    void TearDown() override {
        Testing::ShellUiFixture::TearDown();
        Portrait.reset();
        Renderer.reset();
        Loc::SetLanguage(Language::Polish);
    }
    // The flow dresses the hero from the bound character, as it does on every change.
    void Dress() { Avatar->Show(*Ctx().Game()->Character()); }
    void Frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }
    Node& Figure() { return Find("Hero", &Find("Stage", Ctx().Layers.CharUi)); }
    Node& WardrobeFigure() { return Find("Hero", &Find("Figure", &Find("Wardrobe"))); }
    void Capture(const std::string& name) {
        Frames(20);
        const std::string lang(Loc::Code());
        const auto path = std::filesystem::path(TALUMA_CAPTURE_DIR) / lang / ("shell_hero_" + name + ".png");
        // The game's draw phase draws the hero's pictures before the interface.
        Portrait->Draw();
        Engine::Render::Batch2D batch;
        Dev::HudCapture::CaptureCanvas(Ui, batch, path, 1080, 1920);
        EXPECT_EQ(Dev::UiAudit::Texts(Ui.Root(), name), "") << lang;
    }
    // Today's quests of the stored online character, as the server would have drawn them.
    void QuestsToday(std::vector<Core::Game::QuestProgress> quests) {
        const int32_t day = Online->Today();
        Reenter([&](Core::Game::CharacterState& c) {
            c.Quests.Day = day;
            c.Quests.Quests = Core::List<Core::Game::QuestProgress>(quests);
        });
    }
};

TEST_F(HeroFigure, TheCharacterTabShowsTheDrawnHeroOnItsPedestalAndTurnsIt) {
    Offline(25, 18);
    Dress();
    Frames(2);
    // The top bar's head is asked for on every tab, the body only on the Character tab; the
    // shell's update only asks, and the draw phase draws.
    EXPECT_NE(Portrait->Head(), nullptr);
    EXPECT_EQ(Ctx().HeroBody(), nullptr);
    EXPECT_EQ(Portrait->HeadDraws(), 0);
    EXPECT_TRUE(Portrait->HeadDue());
    Portrait->Draw();
    EXPECT_EQ(Portrait->HeadDraws(), 1);
    Press("TabCharacter");
    Frames(2);
    ASSERT_NE(Portrait->Body(), nullptr);
    Node& figure = Figure();
    ASSERT_NE(figure.Image->Sprite, nullptr);
    EXPECT_EQ(figure.Image->Color.a, 1.0f);
    EXPECT_EQ(Ctx().HeroBody(), figure.Image->Sprite) << "the wardrobe shows the same picture";
    // The feet the portrait found stand on the pedestal: the figure moves by their offset.
    const glm::vec2 feet = Portrait->FeetViewport();
    EXPECT_EQ(Ctx().HeroFeet(), feet);
    const Node& pedestal = Find("Pedestal", &Find("Stage", Ctx().Layers.CharUi));
    EXPECT_NEAR(figure.Pos.x, pedestal.Pos.x - figure.Size.x * (feet.x - 0.5f), 0.01f);

    // A drag on the figure turns the body camera; back on the map the yaw returns to 0.
    Drag(figure, {-300, 0});
    Frames(2, 1.0 / 60);
    EXPECT_GT(std::abs(Portrait->Yaw), 10.0f);
    Press("TabMap");
    Frames(1);
    EXPECT_EQ(Portrait->Yaw, 0.0f);
}

TEST_F(HeroFigure, TheWardrobeStandsTheHeroOnItsPedestalAndDressesIt) {
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) {
        c.HighestStage = 30;
        c.Level = 20;
    });
    Dress();
    Shell->ShowWardrobe();
    Frames(4);
    Node& hero = WardrobeFigure();
    ASSERT_NE(hero.Image->Sprite, nullptr) << "the pedestal is not empty";
    EXPECT_EQ(hero.Image->Color.a, 1.0f);
    ASSERT_TRUE(Shell->TryingOn());

    // Trying another outfit on changes the scene's hero; leaving puts the worn one back.
    ASSERT_NE(Avatar->Model(), nullptr);
    const Engine::Scene::NodeHandle worn = Avatar->Model()->Handle();
    std::string other;
    for (const auto& e : Game::Outfits().Entries) {
        if (e.Id != Online->Character()->Outfit.str()) {
            other = e.Id;
            break;
        }
    }
    ASSERT_FALSE(other.empty());
    Shell->PickInWardrobe(other, -1, -1, -1);
    Frames(1);
    ASSERT_NE(Avatar->Model(), nullptr);
    const Engine::Scene::NodeHandle trial = Avatar->Model()->Handle();
    EXPECT_FALSE(trial == worn) << "the wardrobe dressed the hero";
    EXPECT_TRUE(Shell->Back());
    Frames(1);
    EXPECT_FALSE(Shell->TryingOn());
    ASSERT_NE(Avatar->Model(), nullptr);
    EXPECT_FALSE(Avatar->Model()->Handle() == trial) << "back in the worn outfit";
}

TEST_F(HeroFigure, TheLookPlateMarksOutfitsTheWardrobeHasNotShownYet) {
    Offline(45, 30); // past stage 40: the sewer district outfit is earned
    ASSERT_TRUE(Shell->NewOutfits());
    Press("TabCharacter");
    Frames(2);
    Node& badge = Find("Badge", &Find("Look", &Find("Stage", Ctx().Layers.CharUi)));
    EXPECT_TRUE(badge.ActiveInTree());
    Press(Find("Look", &Find("Stage", Ctx().Layers.CharUi)));
    Frames(4);
    ASSERT_TRUE(Shell->TryingOn());
    EXPECT_TRUE(Shell->Back());
    Frames(2);
    EXPECT_FALSE(Shell->NewOutfits());
    EXPECT_FALSE(badge.ActiveInTree()) << "seen once, the mark goes";
}

TEST_F(HeroFigure, TheSmithNamesTheQuestItsUpgradeFinished) {
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) {
        c.HighestStage = 12;
        c.Level = 12;
        c.Gold = 50000;
        c.Materials = 500;
    });
    QuestsToday({{"q_forge", {}, 1, 0, false}, {"q_wins", {}, 3, 3, false}});
    EXPECT_EQ(Ctx().QuestsDoneNow(), (std::vector<std::string>{"q_wins"}));
    ASSERT_EQ(Ctx().QuestsDoneLine({"q_forge"}),
              Loc::F("Zlecenie wykonane: {0}  ·  nagroda w Zleceniach",
                     std::string(Core::Game::QuestDB::Get("q_forge")->Name())));
    const int32_t weapon = Online->Character()->Equipped[0];
    ASSERT_GT(weapon, 0);
    Ctx().Nav->ShowForge(weapon, std::nullopt);
    Pump();
    Frames(10);
    Press("Upgrade", &Find("Smith"));
    Pump();
    Frames(2);
    EXPECT_EQ(Ctx().QuestsDoneNow(), (std::vector<std::string>{"q_forge", "q_wins"}));
    Node& toast = Find("Toast", Ctx().Layers.ToastLayer);
    EXPECT_TRUE(toast.ActiveInTree());
    EXPECT_EQ(Find("Text", &toast).Label->Text, *Ctx().QuestsDoneLine({"q_forge"}))
        << "only the quest the upgrade finished";
}

class HeroFigureCaptures : public HeroFigure, public ::testing::WithParamInterface<Language> {};

TEST_P(HeroFigureCaptures, CharacterTabAndWardrobeWithTheHeroStandingThere) {
    Loc::SetLanguage(GetParam());
    Make();
    Shell->SetPortrait(Portrait.get());
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) {
        c.HighestStage = 30;
        c.Level = 20;
    });
    Dress();
    Press("TabCharacter");
    Capture("character");
    Shell->ShowWardrobe();
    Capture("wardrobe");
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroFigureCaptures,
                         ::testing::Values(Language::Polish, Language::English));

} // namespace
} // namespace Taluma::Game::Shell
