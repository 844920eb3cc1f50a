// Skill cards, the dodge seal and the potion slots drawn from the state; presses and tips.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/hud/action_views.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

// Each test writes plain values into the shared HudState, calls Hud.Redraw so the action row takes
// them over, and then reads tints, glows and texts back from the views. A change in the state
// shows up in these checks after the next Redraw, so the two go in pairs. The last test also sends
// pointer events through the UI tree, which needs a layout pass first because it aims at the
// card's canvas bounds.
class ActionsTest : public Testing::HudTest {
protected:
    ActionRow& Row() { return *Hud.Actions(); }
};

TEST_F(ActionsTest, ACardShortOfZealThenAffordable) {
    S->Skills[0].Icon = "skill_hex_shot";
    S->Skills[0].Cost = 40;
    S->Zeal = 30;
    Hud.Redraw(0.016);
    CardView& card = Row().Card(0);
    EXPECT_EQ(card.IconTint(), Color(0.45f, 0.42f, 0.40f, 1));
    EXPECT_EQ(card.Cost().Color, UiSkin::Danger);
    EXPECT_FLOAT_EQ(card.Glow().a, 0);
    EXPECT_TRUE(card.BadgeShown());
    // Zeal equal to the cost is enough: 40 against 40 already counts as affordable.
    S->Zeal = 40;
    Hud.Redraw(0.016);
    EXPECT_EQ(card.IconTint(), Color(1, 1, 1, 1));
    EXPECT_EQ(card.Cost().Color, UiSkin::Teal);
    EXPECT_GT(card.Glow().a, 0.11f);
    EXPECT_LT(card.Glow().a, 0.23f);
    EXPECT_GT(card.Frame->Scale.x, 1); // the ready pop
    Hud.Redraw(0.25);
    EXPECT_FLOAT_EQ(card.Frame->Scale.x, 1);
}

TEST_F(ActionsTest, CooldownPieRoundsUpAndHidesTheBadge) {
    S->Skills[1].Icon = "skill_explosive_round";
    // The number rounds up, so 2.1 s left reads 3, while the shade is the exact part left: 2.1 /
    // 10 = 0.21.
    S->Skills[1].Cooldown = 2.1f;
    S->Skills[1].CooldownMax = 10;
    // Ample zeal, so the hidden badge below comes from the cooldown.
    S->Zeal = 100;
    Hud.Redraw(0.016);
    CardView& card = Row().Card(1);
    EXPECT_EQ(card.CooldownText(), "3");
    EXPECT_FLOAT_EQ(card.Shade(), 0.21f);
    EXPECT_FALSE(card.BadgeShown());
    // An empty slot is dimmed and never ready.
    EXPECT_FLOAT_EQ(Row().Card(2).Frame->Image->Color.a, 0.35f);
    EXPECT_FALSE(Row().Card(2).BadgeShown());
}

TEST_F(ActionsTest, UltimateSealAndPotions) {
    S->Ultimate.Icon = "skill_dead_eye";
    S->Ultimate.Charge = 0.5f;
    S->DodgeCooldown = 0.7f;
    S->Danger = 0.3f;
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(Row().Ultimate().Shade(), 0.5f);
    EXPECT_FLOAT_EQ(Row().Ultimate().Glow().a, 0);
    // Below a second the seal shows tenths with a decimal comma. The 2.2 s further down reads "2",
    // where a skill card would round up to 3.
    EXPECT_EQ(Row().Seal().CooldownText(), "0,7");
    // The fill is twice the danger: 0.3 gives 0.6, and 0.5 already fills it.
    EXPECT_FLOAT_EQ(Row().Seal().DangerFill(), 0.6f);
    EXPECT_LT(Row().Seal().IconTint().a, 0.5f); // the arrow steps back behind the seconds
    S->Ultimate.Charge = 1;
    S->DodgeCooldown = 2.2f;
    S->Danger = 0.5f;
    Hud.Redraw(0.016);
    EXPECT_GE(Row().Ultimate().Glow().a, 0.45f);
    EXPECT_EQ(Row().Seal().CooldownText(), "2");
    EXPECT_FLOAT_EQ(Row().Seal().DangerFill(), 1);
    EXPECT_EQ(Row().Potion(0).CountText(), "0");
    EXPECT_EQ(Row().Potion(0).IconTint(), Color(0.40f, 0.38f, 0.36f, 0.8f));
    S->DodgeCooldown = 0;
    Hud.Redraw(0.016);
    EXPECT_EQ(Row().Seal().IconTint(), UiSkin::Cream);
}

TEST_F(ActionsTest, HoldingACardShowsItsTipAndThatReleaseCastsNothing) {
    S->Skills[0].Icon = "skill_hex_shot";
    S->Skills[0].Name = "Przeklęty Strzał";
    S->Skills[0].Tip = "Opis";
    S->Skills[0].IntoGuard = "W gardę!";
    Hud.Redraw(0.016);
    Ui.ApplyLayout();
    std::vector<int> cast;
    auto sub = Hud.SkillPressed.Subscribe([&](int k) { cast.push_back(k); });
    const auto b = Row().Card(0).Frame->CanvasBounds();
    const glm::vec2 c = (b.Min + b.Max) * 0.5f;
    // Pointer positions count y from the top and the canvas from the bottom, hence the flip by the
    // fixture's height of 1920.
    const glm::vec2 px{c.x, 1920 - c.y};
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = px}}, 0);
    // Nine steps of 0.05 s hold the pointer for 0.45 s, long enough for the tip to open.
    for (int i = 0; i < 9; ++i) {
        Ui.Update(0.05);
    }
    EXPECT_EQ(Hud.TipTitle(), "Przeklęty Strzał");
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = px}}, 0);
    EXPECT_TRUE(cast.empty());
    EXPECT_EQ(Hud.TipTitle(), "");
    // A press and release with no time between them does cast. The single entry in the list also
    // shows that the long hold added none.
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = px}}, 0);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = px}}, 0);
    EXPECT_EQ(cast, std::vector<int>{0});
}

} // namespace
