// The HUD's frame and its fixed parts: the build, the cover fade, the safe area, the default
// look, the bars' trail, the drum, the wound pips, wave dots and the rift medal.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/hud/floating_texts.h"
#include "game/hud/hero_panel.h"
#include "game/hud/top_bar.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;
using Engine::Ui::Node;

namespace {

// The fixture cases change the shared state, redraw with a chosen time step and look nodes up by
// name in the built tree, so the node names are part of what is tested. The plain cases need no
// built HUD: they call the static sizing rules directly, or make a HUD of their own to watch it
// being built. Checks on fades and trails add up the seconds given to Redraw, so changing one step
// shifts the later expectations. Presses go through the UI tree and are counted by event
// subscriptions.
class FrameTest : public Testing::HudTest {};

TEST(HudRecords, PlateHeight) {
    HudEnemy plain;
    EXPECT_EQ(plain.PlateHeight(), 30);
    HudEnemy elite;
    elite.Elite = true;
    elite.Cast = 0.5f;
    elite.CastName = "Rozszarpanie";
    elite.Statuses = {StatusKind::Burn};
    EXPECT_EQ(elite.PlateHeight(), 88 + 32 + 36);
    HudEnemy unnamed;
    unnamed.Cast = 0.1f;
    unnamed.StunLeft = 1;
    // A stun without any status in the list, together with a cast without a name, makes 92,
    // against 30 for the plain enemy and 156 for the elite.
    EXPECT_EQ(unnamed.PlateHeight(), 60 + 32);
}

TEST(HudFrame, NothingIsBuiltWithoutASkinAndTheNextFrameBuildsOnceSet) {
    Engine::Testing::HeadlessWindow();
    Engine::Ui::UiTree ui;
    CombatHud hud(ui);
    int skills = 0;
    auto sub = hud.SkillPressed.Subscribe([&](int) { ++skills; });
    // Without a skin the update leaves the tree empty and can be called again. The build happens
    // in the first update after the skin is set.
    hud.LateUpdate(0.016);
    EXPECT_FALSE(hud.Built());
    EXPECT_EQ(ui.Root().Children().size(), 0u);
    hud.Float(0.5f, 0.5f, "12", FloatKind::Damage); // dropped before the build
    hud.Skin = Testing::FontSkin();
    hud.LateUpdate(0.016);
    EXPECT_TRUE(hud.Built());
    // The early text was dropped, not kept for later.
    EXPECT_EQ(hud.Floating()->Live().size(), 0u);
    // The root's children must come in this order, from the vignette to the safe layer.
    const char* order[] = {"Vignette", "Plates", "Floats", "Safe"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.Root().Children()[static_cast<size_t>(i)]->Name, order[i]);
    }
    EXPECT_EQ(skills, 0);
}

TEST(HudFrame, CanvasHeight) {
    EXPECT_FLOAT_EQ(CombatHud::CanvasHeight(9.0f / 16), 1920);
    // A zero aspect gives 1080 / 0.01, a finite height in place of a division by zero.
    EXPECT_FLOAT_EQ(CombatHud::CanvasHeight(0), 108000);
}

TEST_F(FrameTest, DefaultStateDrawsItsInitialLook) {
    int dots = 0;
    for (int i = 0; i < 5; ++i) {
        dots += Find("Wave" + std::to_string(i)).Active ? 1 : 0;
    }
    EXPECT_EQ(dots, 3);
    int rounds = 0;
    for (int i = 0; i < 8; ++i) {
        // Eight round nodes exist whatever the drum holds; those beyond its size are switched off,
        // which leaves six here.
        Node& r = Find("Round" + std::to_string(i));
        if (r.Active) {
            ++rounds;
            EXPECT_FLOAT_EQ(r.Image->Color.a, 0.55f); // none loaded
        }
    }
    EXPECT_EQ(rounds, 6);
    EXPECT_FALSE(Find("Speed").Active);
    EXPECT_FALSE(Find("Garda").Active);
    EXPECT_FALSE(Find("Wounds").Active);
    EXPECT_EQ(Find("StageName").Label->Text, "");
    EXPECT_EQ(Find("HealthText").Label->Text, "0 / 1");
    // In the channel, child 0 is the trail and child 1 the fill.
    EXPECT_FLOAT_EQ(Find("Health").Child("Channel")->Children()[1]->Image->FillAmount, 0);
}

TEST_F(FrameTest, IntroOrResultFadesTopAndBottomIn0_2Seconds) {
    Node& top = Find("Top");
    S->Intro = std::make_shared<HudIntro>();
    Hud.Redraw(0.08);
    // 0.08 s of a 0.2 s fade takes away 0.4 of the opacity.
    EXPECT_NEAR(top.Opacity, 0.6f, 1e-5);
    EXPECT_TRUE(top.SubtreeHits);
    Hud.Redraw(0.04);
    // At 0.12 s opacity is 0.4, and the layer no longer takes presses although it can still be
    // seen.
    EXPECT_FALSE(Find("Bottom").SubtreeHits); // half faded
    Hud.Redraw(0.1);
    EXPECT_FLOAT_EQ(top.Opacity, 0);
    EXPECT_FLOAT_EQ(Find("Plates").Opacity, 1);
    S->Intro = nullptr;
    // The result takes over from the briefing with no gap, so the bars stay hidden.
    S->Result = std::make_shared<HudResult>();
    Hud.Redraw(0.3);
    EXPECT_FLOAT_EQ(top.Opacity, 0);
    S->Result = nullptr;
    Hud.Redraw(0.3);
    EXPECT_FLOAT_EQ(top.Opacity, 1);
    EXPECT_TRUE(top.SubtreeHits);
}

TEST_F(FrameTest, ASafeAreaChangeMovesTheLayersOnTheNextFrame) {
    Node& safe = Find("Safe");
    EXPECT_FLOAT_EQ(safe.AnchorMax.y, 1);
    Hud.SafeArea = {.Left = 0, .Top = 96, .Right = 0, .Bottom = 48};
    Hud.Redraw(0.016);
    // The insets become fractions of the screen height: 48 / 1920 = 0.025 from the bottom and 96 /
    // 1920 = 0.05 from the top.
    EXPECT_FLOAT_EQ(safe.AnchorMin.y, 48.0f / 1920);
    EXPECT_FLOAT_EQ(safe.AnchorMax.y, 1 - 96.0f / 1920);
    EXPECT_FLOAT_EQ(Find("Top").CanvasBounds().Max.y, 1920 - 96);
}

TEST_F(FrameTest, HealthTrailWaitsThenFollows) {
    S->MaxHp = 100;
    S->Hp = 100;
    Hud.Redraw(0.016);
    S->Hp = 60;
    Node& channel = *Find("Health").Child("Channel");
    auto& trail = *channel.Children()[0]->Image;
    auto& fill = *channel.Children()[1]->Image;
    Hud.Redraw(0.1);
    // The fill jumps to the new value at once, while the trail still shows the old one.
    EXPECT_FLOAT_EQ(fill.FillAmount, 0.6f);
    EXPECT_FLOAT_EQ(trail.FillAmount, 1);
    for (int i = 0; i < 3; ++i) {
        Hud.Redraw(0.1);
    }
    EXPECT_LT(trail.FillAmount, 1); // past 0.35 s
    // These steps bring the time since the hit to 0.9 s, past the 0.35 s wait plus 0.5 s of
    // travel.
    for (int i = 0; i < 5; ++i) {
        Hud.Redraw(0.1);
    }
    EXPECT_FLOAT_EQ(trail.FillAmount, 0.6f); // 0.4 of the bar at 0.8 a second: 0.5 s
    // A new fight's briefing snaps both.
    S->Hp = 100;
    Hud.Redraw(0.016);
    S->Hp = 30;
    S->Intro = std::make_shared<HudIntro>();
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(trail.FillAmount, 0.3f);
}

TEST(HeroPanelRules, DrumAndWoundSizes) {
    // Both sizes shrink as the count grows, so that more rounds or wounds take narrower marks.
    EXPECT_FLOAT_EQ(HeroPanel::RoundWidth(6), 24);
    EXPECT_FLOAT_EQ(HeroPanel::RoundWidth(8), 17.75f);
    EXPECT_FLOAT_EQ(HeroPanel::WoundSize(5), 26);
    EXPECT_NEAR(HeroPanel::WoundSize(7), 20.571f, 1e-3);
    HudState s;
    s.AmmoMax = 6;
    s.Ammo = 0;
    s.ReloadMax = 1.5f;
    s.Reload = 1.0f; // 0.5 s into the reload
    // A third of the reload is done, so a third of the six rounds show, even though Ammo is still
    // 0.
    EXPECT_EQ(HeroPanel::RoundsShown(s), 2);
    s.Reload = 0;
    s.Ammo = 5;
    // With no reload running the count is Ammo itself.
    EXPECT_EQ(HeroPanel::RoundsShown(s), 5);
}

TEST_F(FrameTest, WaveDotsAndTheRiftMedal) {
    S->Waves = 8;
    S->Wave = 2;
    S->BossWave = true;
    Hud.Redraw(0.016);
    // Eight waves still use five dots, the last of them for the boss.
    EXPECT_TRUE(Find("Wave4").Active);
    EXPECT_EQ(Find("Wave0").Image->Color, UiSkin::Gold);
    // Wave counts from 1, so wave 2 is the dot with index 1; the dot before it is already gold.
    EXPECT_EQ(Find("Wave1").Image->Color, UiSkin::TealGlow);
    EXPECT_EQ(Find("Wave1").Size, glm::vec2(32, 32));
    EXPECT_EQ(Find("Wave4").Image->Color, UiSkin::OxbloodLight);
    S->Waves = 0;
    Hud.Redraw(0.016);
    // With no waves one dot stays.
    EXPECT_TRUE(Find("Wave0").Active);
    EXPECT_FALSE(Find("Wave1").Active);

    auto rift = std::make_shared<HudRift>();
    rift->GoldSeconds = 45;
    rift->SilverSeconds = 60;
    // The boon has the second slot to itself, so Rule1 shows while Rule0 stays hidden.
    rift->Boon = std::make_shared<HudRule>(HudRule{.Id = "boon_zeal", .Name = "Przypływ", .Boon = true});
    S->Rift = rift;
    // 40 s is within the gold limit of 45 and gives 3; 50 s is past it but within 60 and gives 2.
    S->Elapsed = 40;
    Hud.Redraw(0.016);
    EXPECT_EQ(TopBar::RiftMedal(*rift, 40), 3);
    EXPECT_TRUE(Find("Medal").Active);
    EXPECT_FALSE(Find("Rule0").Active);
    EXPECT_TRUE(Find("Rule1").Active);
    EXPECT_EQ(Find("Timer").Label->Color, UiSkin::GoldLight);
    S->Elapsed = 50;
    Hud.Redraw(0.016);
    EXPECT_EQ(TopBar::RiftMedal(*rift, 50), 2);
    EXPECT_EQ(Find("Timer").Label->Color, UiSkin::Cream);
    EXPECT_EQ(Find("Timer").Label->Text, "0:50");
}

TEST_F(FrameTest, PauseAndSpeedButtonsRaiseTheirEvents) {
    int pauses = 0, speeds = 0;
    auto a = Hud.PausePressed.Subscribe([&] { ++pauses; });
    auto b = Hud.SpeedPressed.Subscribe([&] { ++speeds; });
    S->CanSpeedUp = true;
    S->Speed = 2;
    Hud.Redraw(0.016);
    EXPECT_EQ(Find("SpeedText").Label->Text, "\xC3\x97"
                                             "2");
    EXPECT_EQ(Find("SpeedText").Label->Color, UiSkin::TealGlow);
    Ui.ApplyLayout();
    // Aims at the middle of the node's bounds, which are valid only after a layout pass.
    auto press = [&](Node& n) {
        const glm::vec2 c = (n.CanvasBounds().Min + n.CanvasBounds().Max) * 0.5f;
        const glm::vec2 px{c.x, 1920 - c.y};
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = px}}, 0);
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = px}}, 0);
    };
    press(Find("Pause"));
    EXPECT_EQ(pauses, 1);
    // The press raises the event and also opens the pause menu.
    EXPECT_TRUE(Hud.Paused());
    press(Find("Speed")); // the open menu's backdrop takes it
    EXPECT_EQ(speeds, 0);
    // Closing the menu frees the speed button; the same press now gets through.
    Hud.TogglePause();
    press(Find("Speed"));
    EXPECT_EQ(speeds, 1);
}

TEST_F(FrameTest, BadgeFontSizeRoundsHalfEvenWithAFloorOf26) {
    Node& top = Find("Top");
    EXPECT_FLOAT_EQ(Hud.Badge("A", top, {0, 0}, 44, UiSkin::Cream).Style.Size, 26);
    EXPECT_FLOAT_EQ(Hud.Badge("B", top, {0, 0}, 48, UiSkin::Cream).Style.Size, 28);
}

} // namespace
