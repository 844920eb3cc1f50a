// The boss bar, the hero bars' words, the tooltip and the dodge lesson.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/hud/action_views.h"
#include "game/hud/boss_bar.h"
#include "game/hud/lesson_view.h"
#include "game/hud/tip_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;
using Engine::Ui::Node;

namespace {

// Drives the HUD through the shared state record S and checks what the views show afterwards. A
// test edits S, lets Hud.Redraw advance the views by a step in seconds, then reads alpha, colours
// or texts back. Fades depend on the time passed, so the step sizes are part of the checks. The
// tooltip works differently: ShowTip and HideTip drive it directly, and Redraw only runs its fade.
// Canvas bounds are read after Ui.ApplyLayout and grow upwards from the bottom of a 1920-high
// screen.
class PanelsTest : public Testing::HudTest {
protected:
    // share is the part of 100 health left, so Boss(0.2f) has 20. Marks run from high to low and
    // pair with MarkNames by index. Each call makes a new record, which the bar takes for a new
    // boss.
    std::shared_ptr<HudBoss> Boss(float share) {
        auto b = std::make_shared<HudBoss>();
        b->Name = "Matka";
        b->MaxHp = 100;
        b->Hp = 100 * share;
        b->Marks = {0.66f, 0.33f};
        b->MarkNames = {"Szał", "Rój"};
        return b;
    }
    Color MarkColor(int i) { return Hud.BossBar()->Marks()[static_cast<size_t>(i)]->Image->Color; }
};

TEST_F(PanelsTest, BossBarMarksAndTheNextPhase) {
    BossBarView& bar = *Hud.BossBar();
    S->Boss = Boss(1);
    Hud.Redraw(0.1);
    EXPECT_NEAR(bar.Alpha(), 0.3f, 1e-5);
    EXPECT_EQ(bar.NextLine(), "Przy 66%: Szał");
    // Half health lies below the 0.66 mark and above the 0.33 one: the first mark dims as passed,
    // the second lights up as the next.
    S->Boss->Hp = 50;
    Hud.Redraw(0.1);
    EXPECT_FLOAT_EQ(MarkColor(0).a, 0.35f);
    EXPECT_EQ(MarkColor(1), UiSkin::GoldLight);
    EXPECT_EQ(bar.NextLine(), "Przy 33%: Rój");
    S->Boss->Hp = 33; // equal counts as reached
    Hud.Redraw(0.1);
    EXPECT_EQ(bar.NextLine(), "");
    S->Boss->Away = true;
    // A whole second lets the fade settle: a boss that is away keeps its bar, at 0.6 instead of
    // full.
    Hud.Redraw(1);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.6f);
    EXPECT_EQ(bar.NextLine(), "Poza zasięgiem: pokonaj wezwanych, a wróci");
    // A new record snaps the shown health; removing it hides the bar at once.
    S->Boss = Boss(0.2f);
    Hud.Redraw(0.016);
    // The old boss stood at 33%, so a bar that eased towards the new value would still be above
    // 0.2 after 16 ms.
    EXPECT_FLOAT_EQ(bar.Shown(), 0.2f);
    S->Boss = nullptr;
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0);
    // With no boss there is no floor at all, so plates are not held down by a hidden bar.
    EXPECT_FALSE(bar.Floor(*Hud.Plates()));
}

// Cream words over a bright fill (the zeal label once sat bare on teal) need the dark edge.
TEST_F(PanelsTest, EveryWordOnTheHeroBarsHasADarkEdge) {
    Node* garda = Find("Garda").Child("Label");
    ASSERT_NE(garda, nullptr);
    for (Node* n : {&Find("HealthText"), &Find("ZealLabel"), &Find("ZealText"), garda}) {
        ASSERT_NE(n->Label, nullptr) << n->Name;
        EXPECT_GT(n->Label->Effects.OutlineWidth, 0.2f) << n->Name;
        EXPECT_EQ(n->Label->Effects.OutlineColor, UiSkin::Soot) << n->Name;
    }
}

TEST_F(PanelsTest, PlatesStayUnderTheBossBar) {
    S->Boss = Boss(1);
    HudEnemy e;
    e.Id = 1;
    // 0.95 of 1920 is 1824, far above the floor at 1525, so the plate has to be pushed down.
    e.Anchor = {0.5f, 0.95f};
    S->Enemies.push_back(e);
    // One second in many frames: the pushed anchor is written back into the record, and repeated
    // redraws must not move it any further.
    for (int i = 0; i < 20; ++i) {
        Hud.Redraw(0.05);
    }
    Ui.ApplyLayout();
    const auto floor = Hud.BossBar()->Floor(*Hud.Plates());
    ASSERT_TRUE(floor);
    // The next line's bottom: 362 + 19 below the top of the 1920-high screen, less 14.
    EXPECT_NEAR(*floor, 1920 - 381 - 14, 1);
    EXPECT_NEAR(S->Enemies[0].Anchor.y * 1920 + 30, *floor, 1);
}

TEST_F(PanelsTest, TipLayoutAndPlacement) {
    TipView& tip = *Hud.Tip();
    Node& card = *Ui.Root().Find("Skill0");
    // An empty description leaves a title-only plate of fixed height; the one with text below
    // grows past it.
    Hud.ShowTip(card, "Tytuł", "");
    EXPECT_FLOAT_EQ(tip.Plate().Size.y, 102);
    Ui.ApplyLayout();
    // Near the left edge the plate keeps 16 from it; above the card.
    EXPECT_NEAR(tip.Plate().CanvasBounds().Min.x, 16, 0.5f);
    EXPECT_GT(tip.Plate().CanvasBounds().Min.y, card.CanvasBounds().Max.y);
    // Near the top it opens below.
    Node& pause = *Ui.Root().Find("Pause");
    // Showing a tip for another node takes the tip over, so from here only pause can hide it.
    Hud.ShowTip(pause, "Pauza", "Dłuższy opis, który zajmie co najmniej jedną linię tekstu.");
    EXPECT_GT(tip.Plate().Size.y, 110);
    Ui.ApplyLayout();
    EXPECT_LT(tip.Plate().CanvasBounds().Max.y, pause.CanvasBounds().Min.y);
    Hud.Redraw(0.2);
    EXPECT_FLOAT_EQ(tip.Alpha(), 1);
    Hud.HideTip(card); // replaced already: ignored
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(tip.Alpha(), 1);
    Hud.HideTip(pause);
    // Half the alpha goes in 0.0625 s, so the 0.07 s after it is enough to finish the fade.
    Hud.Redraw(0.0625);
    EXPECT_FLOAT_EQ(tip.Alpha(), 0.5f);
    Hud.Redraw(0.07);
    EXPECT_FALSE(tip.Visible());
}

TEST_F(PanelsTest, TheLessonHoldsEverythingButTheSeal) {
    S->Lesson = std::make_shared<HudLesson>(HudLesson{.Held = true});
    Hud.Redraw(0.3);
    Ui.ApplyLayout();
    LessonView& lesson = *Hud.Lesson();
    EXPECT_EQ(lesson.Title(), "Mocny cios!");
    int dodges = 0, skills = 0, pauses = 0;
    auto a = Hud.DodgePressed.Subscribe([&] { ++dodges; });
    auto b = Hud.SkillPressed.Subscribe([&](int) { ++skills; });
    auto c = Hud.PausePressed.Subscribe([&] { ++pauses; });
    // Presses and releases at the middle of the named node. Bounds count y from the bottom and
    // pointer positions from the top, hence 1920 - m.y.
    auto tap = [&](const char* name) {
        const auto r = Ui.Root().Find(name)->CanvasBounds();
        const glm::vec2 m = (r.Min + r.Max) * 0.5f;
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {m.x, 1920 - m.y}}}, 0);
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {m.x, 1920 - m.y}}}, 0);
    };
    tap("Skill0");
    tap("Pause"); // far above the bottom layer: still caught
    tap("Dodge");
    EXPECT_EQ(skills, 0);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(dodges, 1);
    S->Lesson->Held = false;
    S->Lesson->Praise = 4.5f;
    Hud.Redraw(0.05);
    EXPECT_EQ(lesson.Title(), "Właśnie tak!");
    // Praise was set only a moment ago and is not cleared here, so a held lesson has to win over
    // it.
    S->Lesson->Held = true;
    Hud.Redraw(0.05);
    EXPECT_EQ(lesson.Title(), "Mocny cios!");
    S->Lesson = nullptr;
    Hud.Redraw(0.3);
    EXPECT_FALSE(lesson.Dark().Active);
}

} // namespace
