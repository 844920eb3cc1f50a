// The fight report: headings, rows, share bars, the stacked layout and closing by any press.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "game/hud/report_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

class ReportTest : public Testing::HudTest {
protected:
    HudReport Sample(float seconds) {
        HudReport r;
        r.Seconds = seconds;
        r.DealtTotal = 1200;
        r.TakenTotal = 300;
        // The shares 1.4 and -0.2 lie outside 0 to 1 on purpose: the bars must clamp them to full
        // and empty.
        r.Dealt = {{"Strzał", 900, 1.4f}, {"Krwawienie", 300, -0.2f}};
        r.Facts = "Uniki: 2.";
        return r;
    }
};

TEST_F(ReportTest, RowsHeadingsAndLayout) {
    const HudReport r = Sample(1);
    Hud.OpenReport(&r);
    ReportView& v = *Hud.Report();
    EXPECT_TRUE(Hud.ReportOpen());
    const std::string total = Core::Texts::Loc::Grouped(1200);
    EXPECT_EQ(v.DealtHead(), "Zadane  ·  " + total);
    EXPECT_EQ(v.Sub(), "0:01");
    int shown = 0;
    // Rows without data stay in the list but inactive, so the active ones are counted, not the
    // size.
    for (const auto& row : v.Dealt()) {
        shown += row.Root->Active ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(v.Dealt()[0].Fill->FillAmount, 1);
    EXPECT_FLOAT_EQ(v.Dealt()[1].Fill->FillAmount, 0);
    for (const auto& row : v.Taken()) {
        EXPECT_FALSE(row.Root->Active);
    }
    // 112 + title 90 + sub 66 + heading 52 + two rows 132 + spacer 18 + heading 52 + spacer 18
    // + facts (its height + 6 + 30) + close 108.
    const float facts = Ui.Root().Find("Facts")->Size.y;
    EXPECT_FLOAT_EQ(v.Panel().Size.y, 112 + 90 + 66 + 52 + 132 + 18 + 52 + 18 + facts + 30 + 108);
    // After one second the heading gave only the total. Over four seconds it adds the rate, 1200 /
    // 4 = 300.
    const HudReport longer = Sample(4);
    Hud.OpenReport(&longer);
    EXPECT_EQ(v.DealtHead(), "Zadane  ·  " + total + "  (300 na sekundę)");
}

TEST_F(ReportTest, APressOnThePanelClosesIt) {
    const HudReport r = Sample(3);
    Hud.OpenReport(&r);
    Ui.ApplyLayout();
    const auto b = Hud.Report()->Panel().CanvasBounds();
    // A point 20 inside the panel's top left corner, with y turned to count from the top as the
    // pointer does.
    const glm::vec2 at{b.Min.x + 20, 1920 - (b.Max.y - 20)};
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = at}}, 0);
    Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = at}}, 0);
    EXPECT_FALSE(Hud.ReportOpen());
    Hud.OpenReport(nullptr);
    EXPECT_FALSE(Hud.ReportOpen());
}

} // namespace
