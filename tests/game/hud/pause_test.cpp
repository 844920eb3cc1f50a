// The pause menu: toggled, closed by a result, the leave button, the rift's rules.
#include <gtest/gtest.h>

#include "game/hud/pause_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

// Opens the pause menu with Hud.TogglePause and closes it by its buttons or by a fight result. The
// buttons act on the press itself, while a result in S closes the menu only when the next Redraw
// sees it. The menu's texts come from S as well, and a rift in it changes the rules, the note and
// the panel's height.
class PauseTest : public Testing::HudTest {
protected:
    // Looks the button up inside PauseMenu, so a node of the same name elsewhere is not hit. The
    // layout runs first because the menu may have been opened just before.
    void Tap(const char* name) {
        Ui.ApplyLayout();
        const auto r = Ui.Root().Find("PauseMenu")->Find(name)->CanvasBounds();
        const glm::vec2 m = (r.Min + r.Max) * 0.5f;
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {m.x, 1920 - m.y}}}, 0);
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {m.x, 1920 - m.y}}}, 0);
    }
};

TEST_F(PauseTest, LeaveClosesTheMenuAndRaisesLeave) {
    int leaves = 0;
    auto sub = Hud.LeavePressed.Subscribe([&] { ++leaves; });
    Hud.TogglePause();
    Hud.Redraw(0.016);
    EXPECT_TRUE(Hud.Paused());
    EXPECT_EQ(Hud.Pause()->Note(), "Wyjście to porażka bez nagród");
    Tap("Leave");
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(Hud.Paused());
    Hud.TogglePause();
    Tap("Back");
    EXPECT_FALSE(Hud.Paused());
    // Back closes the menu without raising LeavePressed, so the count stays at the one real leave.
    EXPECT_EQ(leaves, 1);
}

TEST_F(PauseTest, AResultClosesTheMenuInItsFirstFrame) {
    Hud.TogglePause();
    S->Elapsed = 10;
    Hud.Redraw(0.016);
    EXPECT_TRUE(Hud.Paused());
    S->Result = std::make_shared<HudResult>();
    Hud.Redraw(0.016);
    EXPECT_FALSE(Hud.Paused());
}

TEST_F(PauseTest, ARiftRunShowsItsRulesAndACurseAloneLeavesAnEmptyLine) {
    auto rift = std::make_shared<HudRift>();
    rift->Curse =
        std::make_shared<HudRule>(HudRule{.Id = "curse_fever", .Name = "Gorączka", .Text = "Szybciej."});
    S->Rift = rift;
    Hud.TogglePause();
    Hud.Redraw(0.016);
    // The text ends in a line break with nothing after it: the curse fills the first line and the
    // second stays empty.
    EXPECT_EQ(Hud.Pause()->Rules(), "<color=#FF9C88>Gorączka.</color> Szybciej.\n");
    EXPECT_FLOAT_EQ(Hud.Pause()->Panel().Size.y, 740);
    EXPECT_EQ(Hud.Pause()->Note(), "Wyjście kończy próbę: płacą tylko zabici");
    // The backdrop outside the panel swallows a press.
    int pauses = 0;
    auto sub = Hud.PausePressed.Subscribe([&] { ++pauses; });
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {540, 1800}}}, 0);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {540, 1800}}}, 0);
    EXPECT_TRUE(Hud.Paused());
}

} // namespace
