// Enemy plates: made on first sight, gone with their record, pushed under a floor, statuses,
// a named heavy cast, empty health, taps and the tooltip.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/hud/enemy_plates.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

// Checks how enemy records in S become plates on the screen. Redraw, or PlateViews()->Render with
// a chosen floor, matches plates to records by id, places them from the record's Anchor and fades
// them in. Data also flows back: a plate pushed under the floor writes its final height into the
// record's Anchor. Plates live across frames, so a new fight that reuses ids needs ClearPlates
// first.
class PlatesTest : public Testing::HudTest {
protected:
    // The enemy starts at half health with its plate anchor above its body. The reference points
    // into S->Enemies and a later Add may move the records, so finish with it before adding
    // another.
    HudEnemy& Add(int id) {
        HudEnemy e;
        e.Id = id;
        e.Name = "Kultysta";
        e.Hp = 50;
        e.MaxHp = 100;
        e.Anchor = {0.5f, 0.6f};
        e.Body = {0.5f, 0.5f};
        S->Enemies.push_back(e);
        return S->Enemies.back();
    }
    // The lookup gives null for an id without a plate and this dereferences it, so call it only
    // after a redraw has seen the enemy.
    PlateView& Plate(int id) { return *Hud.PlateViews()->Plate(id); }
};

TEST_F(PlatesTest, MadeOnFirstSightFadingInAndGoneWithTheirRecord) {
    Add(4);
    Add(9);
    Hud.Redraw(0.1);
    EXPECT_EQ(Hud.PlateViews()->Count(), 2u);
    EXPECT_NEAR(Plate(4).Alpha(), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(Plate(4).Root->Pos.x, 540);
    EXPECT_FLOAT_EQ(Plate(4).Root->Pos.y, 0.6f * 1920);
    // Removes the first record, so enemy 9 moves to index 0. Its plate must survive, which holds
    // only if plates follow ids and not positions in the list.
    S->Enemies.erase(S->Enemies.begin());
    Hud.Redraw(0.016);
    EXPECT_EQ(Hud.PlateViews()->Count(), 1u);
    EXPECT_EQ(Hud.PlateViews()->Plate(4), nullptr);
    EXPECT_EQ(Ui.Root().Find("Enemy4"), nullptr);
}

TEST_F(PlatesTest, ANewFightsUnitUnderAnOldIdGetsAFreshPlate) {
    Add(1).Visible = true;
    Hud.Redraw(1);
    ASSERT_FLOAT_EQ(Plate(1).Alpha(), 1);
    // The next fight numbers its units from one again; its first still walks in, unseen.
    Hud.ClearPlates();
    S->Enemies[0].Visible = false;
    S->Enemies[0].Hp = 100;
    Hud.Redraw(0.016);
    // A plate kept from the old fight would start out fully shown and with half health; a fresh
    // one starts unseen and takes its fill straight from the record.
    EXPECT_FLOAT_EQ(Plate(1).Alpha(), 0);
    EXPECT_FLOAT_EQ(Plate(1).HealthFill(), 1);
}

TEST_F(PlatesTest, APlateIsPushedUnderTheFloorAndTheRecordKeepsIt) {
    HudEnemy& e = Add(1);
    e.Anchor.y = 0.9f;
    // Render is called directly to choose the floor. The plate's top lies 30 above its position,
    // so 0.9 of 1920, or 1728, comes down to 1670.
    Hud.PlateViews()->Render(*S, 0.016f, 1700.0f);
    EXPECT_FLOAT_EQ(S->Enemies[0].Anchor.y, (1700.0f - 30) / 1920);
    EXPECT_FLOAT_EQ(Plate(1).Root->Pos.y + 30, 1700);
}

TEST_F(PlatesTest, PlatesPushedUnderTheFloorStayApartInTheirOrder) {
    // A boss plate at 1500 and an add over it at 1505 would both end at 1495 under a floor at 1525.
    HudEnemy& boss = Add(1);
    boss.Boss = true;
    boss.Anchor.y = 1500.0f / 1920;
    Add(2).Anchor.y = 1505.0f / 1920;
    // Beside them, not under them: left where it is.
    HudEnemy& side = Add(3);
    side.Anchor = {0.8f, 1400.0f / 1920};
    // Under the boss, low enough that the boss's plate comes down onto it.
    Add(4).Anchor.y = 1440.0f / 1920;
    Hud.PlateViews()->Render(*S, 0.016f, 1525.0f);
    // The highest plate gets 1525 - 30 = 1495 and the ones below follow in steps of 36. The order
    // is by height, not by id: enemy 2 stood over the boss and stays over it.
    EXPECT_FLOAT_EQ(Plate(2).Root->Pos.y, 1495);
    EXPECT_FLOAT_EQ(Plate(1).Root->Pos.y, 1495 - 36);
    // The boss now sits at 1459, so this plate's own 1440 is too close and it moves down to 1423.
    EXPECT_FLOAT_EQ(Plate(4).Root->Pos.y, 1495 - 72);
    // At 0.8 of the width it does not overlap the others, and 1400 is already below the floor.
    EXPECT_FLOAT_EQ(Plate(3).Root->Pos.y, 1400);
    EXPECT_FLOAT_EQ(S->Enemies[0].Anchor.y, (1495.0f - 36) / 1920);
}

TEST_F(PlatesTest, StunComesFirstAndSixSlotsAtMost) {
    HudEnemy& e = Add(1);
    e.StunLeft = 1;
    e.Statuses = {StatusKind::Burn, StatusKind::Acid, StatusKind::Frost};
    Hud.Redraw(0.016);
    // The stun takes a slot of its own beside the three statuses. With six statuses there would be
    // seven icons, so one finds no slot.
    EXPECT_EQ(Plate(1).StatusesShown(), 4);
    S->Enemies[0].Statuses = {StatusKind::Burn,  StatusKind::Acid,  StatusKind::Frost,
                              StatusKind::Shock, StatusKind::Bleed, StatusKind::Curse};
    Hud.Redraw(0.016);
    EXPECT_EQ(Plate(1).StatusesShown(), 6);
    EXPECT_EQ(Ui.Root().Find("Enemy1")->Find("Status0")->Image->Color, UiSkin::Cream); // the stun
}

TEST_F(PlatesTest, ANamedHeavyCastAboutToLand) {
    HudEnemy& e = Add(1);
    e.Intent = IntentKind::Heavy;
    e.Cast = 0.8f;
    e.LandsIn = 0.5f;
    e.CastName = "Rozszarpanie";
    // Zero maximum health must give an empty bar and not a division of 50 by 0.
    e.MaxHp = 0;
    Hud.Redraw(0.016);
    PlateView& p = Plate(1);
    EXPECT_EQ(p.CastName().Color, UiSkin::Danger);
    EXPECT_EQ(p.CastFill().Color, UiSkin::OxbloodLight);
    EXPECT_EQ(p.Lands().Text, "0,5");
    EXPECT_EQ(p.Lands().Color, UiSkin::TealGlow);
    const Color tint = p.IntentIcon().Color;
    EXPECT_GT(tint.r, UiSkin::Danger.r - 0.1f);
    EXPECT_LT(tint.g, UiSkin::Cream.g);
    EXPECT_FLOAT_EQ(p.HealthFill(), 0);
    EXPECT_FLOAT_EQ(p.ShieldFill(), 0);
}

TEST_F(PlatesTest, TapsChooseTheTargetOnceVisibleAndTheTipReadsTheRecord) {
    HudEnemy& e = Add(3);
    e.Rank = "Elita";
    e.Guard = 2;
    e.StunLeft = 1;
    std::vector<int> taps;
    auto sub = Hud.EnemyPressed.Subscribe([&](int id) { taps.push_back(id); });
    Hud.Redraw(0.3);
    Ui.ApplyLayout();
    const auto b = Ui.Root().Find("Enemy3")->Child("BodyTap")->CanvasBounds();
    const glm::vec2 c = (b.Min + b.Max) * 0.5f;
    EXPECT_NEAR(c.y, 0.5f * 1920 + 15, 1); // placed from the centre of the 30-high root
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {c.x, 1920 - c.y}}}, 0);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {c.x, 1920 - c.y}}}, 0);
    EXPECT_EQ(taps, std::vector<int>{3});
    // One redraw is enough to stop the taps: the same point that chose the target a moment ago now
    // does nothing.
    S->Enemies[0].Visible = false;
    Hud.Redraw(0.016);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {c.x, 1920 - c.y}}}, 0);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {c.x, 1920 - c.y}}}, 0);
    EXPECT_EQ(taps.size(), 1u);

    // Tip builds its words from the record alone, so it works although the enemy is hidden by now.
    const auto [title, text] = PlateView::Tip(S->Enemies[0]);
    EXPECT_EQ(title, "Kultysta \xC2\xB7 Elita");
    EXPECT_EQ(text.find("<color=#c8d6e4>"), 0u);
    EXPECT_NE(text.find("\n<color=#eadfc8>"), std::string::npos);
}

} // namespace
