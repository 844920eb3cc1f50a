// Floating texts: merging, stepping aside, parsing, clearing into the pools.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/label.h"
#include "game/hud/floating_texts.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

// Hud.Float places a text at a fraction of the floats layer, and either merges it into a live one
// or adds a new one to Live(). Redraw ages the live texts by the seconds passed in, moves and
// fades them, and drops those whose time is up. ClearFloats ends them at once and puts them into
// pools that later texts draw from. The tests step time by hand, so the ages in the checks are
// sums of the Redraw arguments.
class FloatsTest : public Testing::HudTest {
protected:
    const std::vector<std::unique_ptr<FloatText>>& Live() { return Hud.Floating()->Live(); }
};

TEST_F(FloatsTest, QuickRepeatsAtOneSpotMerge) {
    Hud.Float(0.5f, 0.5f, "12", FloatKind::Damage);
    Hud.Redraw(0.1);
    Hud.Float(0.5f, 0.5f, "8", FloatKind::Damage);
    Hud.Redraw(0.1);
    Hud.Float(0.5f, 0.5f, "30", FloatKind::Damage);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0]->Shown(), "50");
    // It lives 0.7 s after the last merge (at age 0.2).
    Hud.Redraw(0.65);
    // Age 0.85 here, just short of 0.2 + 0.7 = 0.9; the next 0.1 s passes it.
    EXPECT_EQ(Live().size(), 1u);
    Hud.Redraw(0.1);
    EXPECT_EQ(Live().size(), 0u);
}

TEST_F(FloatsTest, ACritDoesNotMergeAndStepsAside) {
    Hud.Float(0.5f, 0.5f, "40", FloatKind::Damage);
    Hud.Float(0.5f, 0.5f, "120", FloatKind::Crit);
    ASSERT_EQ(Live().size(), 2u);
    const glm::vec2 a = Live()[0]->Origin, b = Live()[1]->Origin;
    // The second text moves 58 to the right and 38 up. The third goes to the other side and two
    // steps up, 2 * 38 = 76.
    EXPECT_FLOAT_EQ(b.x - a.x, 58);
    EXPECT_FLOAT_EQ(b.y - a.y, 38);
    Hud.Float(0.5f, 0.5f, "Unik", FloatKind::Resist);
    EXPECT_FLOAT_EQ(Live()[2]->Origin.x - a.x, -58);
    EXPECT_FLOAT_EQ(Live()[2]->Origin.y - a.y, 76);
}

// A word over an enemy at the screen's edge starts far enough in for the whole of it, drift
// included, to stay on screen; one in the middle keeps its place.
TEST_F(FloatsTest, AWordAtTheScreensEdgeStaysWhole) {
    const float width = Hud.Floats()->RectSize().x;
    for (const float x : {0.0f, 0.02f, 0.98f, 1.0f}) {
        // Cleared on each pass so that Live()[0] is the word just added.
        Hud.ClearFloats();
        Hud.Float(x, 0.6f, "Przerwano!", FloatKind::Notice);
        ASSERT_EQ(Live().size(), 1u);
        Engine::Ui::Node& n = *Live()[0]->Node;
        // The width is measured again at every step, since the word must fit during its drift and
        // not just at the start.
        for (int i = 0; i < 8; ++i) {
            const float half = n.Label->PreferredWidth() / 2;
            EXPECT_GE(n.Pos.x - half, 0) << x;
            EXPECT_LE(n.Pos.x + half, width) << x;
            Hud.Redraw(0.1);
        }
    }
    Hud.ClearFloats();
    Hud.Float(0.5f, 0.6f, "Przerwano!", FloatKind::Notice);
    EXPECT_NEAR(Live()[0]->Node->Pos.x, width / 2, 26);
}

TEST_F(FloatsTest, SignsOfMergedSums) {
    Hud.Float(0.2f, 0.2f, "15", FloatKind::Heal);
    // The sum carries a plus although the first text had none.
    Hud.Float(0.2f, 0.2f, "+10", FloatKind::Heal);
    Hud.Float(0.8f, 0.8f, "-5", FloatKind::Damage);
    Hud.Float(0.8f, 0.8f, "-7", FloatKind::Damage);
    Hud.Float(0.8f, 0.2f, "1 234", FloatKind::Damage);
    Hud.Float(0.8f, 0.2f, "1000", FloatKind::Damage);
    // Three spots give three texts, listed in the order their first number came.
    ASSERT_EQ(Live().size(), 3u);
    EXPECT_EQ(Live()[0]->Shown(), "+25");
    EXPECT_EQ(Live()[1]->Shown(), "-12");
    // Compared through the same grouping call, so the test does not depend on the separator in
    // use.
    EXPECT_EQ(Live()[2]->Shown(), Core::Texts::Loc::Grouped(2234));
}

TEST(FloatNumbers, Parse) {
    EXPECT_EQ(ParseFloatNumber("1 234"), 1234);
    // The minus sign U+2212 in UTF-8. The literal is split because a hex escape would take the
    // following 7 as one more digit.
    EXPECT_EQ(ParseFloatNumber("\xE2\x88\x92"
                               "7"),
              -7);
    EXPECT_EQ(ParseFloatNumber("+10"), 10);
    // A comma between digits is read as grouping, while a point makes the text no number.
    EXPECT_EQ(ParseFloatNumber("1,000"), 1000);
    EXPECT_FALSE(ParseFloatNumber("1.5"));
    EXPECT_FALSE(ParseFloatNumber("Unik"));
    EXPECT_FALSE(ParseFloatNumber("-"));
    EXPECT_FALSE(ParseFloatNumber(""));
}

TEST_F(FloatsTest, ClearReturnsEveryTextToItsPoolAndPoolsAreReused) {
    Hud.Float(0.1f, 0.1f, "1", FloatKind::Damage);
    Hud.Float(0.9f, 0.9f, "Przerwano!", FloatKind::Notice);
    Hud.ClearFloats();
    EXPECT_EQ(Live().size(), 0u);
    EXPECT_EQ(Hud.Floating()->Pooled(), 2u);
    const int nodes = Ui.NodeCount();
    Hud.Float(0.5f, 0.5f, "7", FloatKind::Crit);
    EXPECT_EQ(Ui.NodeCount(), nodes); // the number font's pooled text came back
    // The crit took the text the damage number had left; the notice's stays pooled, as it belongs
    // to another pool.
    EXPECT_EQ(Hud.Floating()->Pooled(), 1u);
}

TEST_F(FloatsTest, PopAndFade) {
    Hud.Float(0.5f, 0.5f, "9", FloatKind::Crit);
    // A redraw of zero seconds applies the look at age 0, the peak of the pop.
    Hud.Redraw(0.0);
    EXPECT_FLOAT_EQ(Live()[0]->Node->Scale.x, 1.8f);
    Hud.Redraw(0.16);
    EXPECT_FLOAT_EQ(Live()[0]->Node->Scale.x, 1.0f);
    Hud.Redraw(0.7); // age 0.86 of 1.15: a = 0.748
    // The fade takes the last 0.3 of the life: (0.748 - 0.7) / 0.3 is about 0.16, so alpha is near
    // 0.84.
    EXPECT_NEAR(Live()[0]->Node->Label->Color.a, 1 - (0.86f / 1.15f - 0.7f) / 0.3f, 1e-4);
}

} // namespace
