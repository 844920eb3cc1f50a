// A small screen put together from every kind of part, captured at phone size: render-target
// pictures the right way up, underlines and tags in place, and a reviewable picture.
#include <gtest/gtest.h>

#include "engine/platform/headless.h"
#include "engine/render/gpu.h"
#include "engine/ui/capture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/engine/text/fonts.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Ui;
using Render::Rgba8;

class ScreenTest : public Testing::GpuTest {};

TEST_F(ScreenTest, ShowsARenderTargetUprightAndTextWithItsTags) {
    // A target drawn red on its upper half, as a camera would leave it.
    Render::RenderTarget picture(64, 64, {.Depth = false});
    {
        // The inner tree and its batch end with this block; only the picture is used afterwards.
        UiTree inner;
        Node& top = inner.Create("Top");
        top.AnchorMin = {0, 0.5f};
        top.AnchorMax = {1, 1};
        top.Size = {0, 0};
        top.AddImage().Color = {1, 0, 0, 1};
        inner.SetScreen({0, 0, 64, 64});
        picture.Bind();
        // Clears the target bound just above, so the half that Top does not cover stays blue. A
        // picture shown upside down would then have red and blue exchanged.
        Render::Gpu::Clear({0, 0, 1, 1}, false);
        Render::Batch2D batch;
        inner.Draw(batch);
    }

    UiTree ui;
    Node& bg = ui.Create("Background");
    bg.StretchToParent();
    bg.AddImage().Color = {0.08f, 0.07f, 0.06f, 1};

    Node& view = ui.Create("Portrait");
    view.Anchor({0.5f, 1});
    view.Pivot = {0.5f, 1};
    view.Pos = {0, -100};
    view.Size = {400, 400};
    // The sprite refers to a target that was drawn earlier, so the picture has to be filled before
    // the capture and must outlive it.
    view.AddImage().Sprite = Render::Sprite::OfTarget(picture);

    Node& title = ui.Create("Title");
    title.Anchor({0.5f, 0.5f});
    title.Size = {1000, 160};
    Label& label = title.AddLabel();
    label.Text = "Zwycięstwo <color=#3fd6c6>Łowcy</color> <u>nad</u> <i>mgłą</i> — 1 234 zł";
    label.Style.Font = Testing::TitleFont();
    label.Style.Size = 60;
    // The label picks a size between MinSize and MaxSize at which the line fits its 1000 by 160
    // box.
    label.Style.AutoSize = true;
    label.Style.MaxSize = 80;
    label.Style.MinSize = 24;
    label.Color = {0.918f, 0.875f, 0.784f, 1};
    label.Effects.OutlineWidth = 0.25f;
    label.Effects.OutlineColor = {0.078f, 0.067f, 0.063f, 1};
    label.Effects.Shadow = true;
    label.Effects.ShadowOffset = {0.35f, -0.55f};
    label.Effects.ShadowSoftness = 0.45f;

    Node& body = ui.Create("Body");
    body.Anchor({0.5f, 0.5f});
    body.Pos = {0, -300};
    body.Size = {900, 110}; // room for two of the three lines
    Label& text = body.AddLabel();
    text.Text =
        "Idę w\u00A0bój i\u00A0z\u00A0nim. Mgła nad portem gęstnieje, a latarnie gasną jedna po drugiej, "
        "aż zostaje tylko zapach soli i dymu z kominów fabryk.";
    text.Style.Font = Testing::BodyFont();
    text.Style.Size = 40;
    text.Style.Wrap = true;
    // The height cuts off the third line, so the text ends in an ellipsis, and Truncated() reports
    // it after the capture.
    text.Style.Overflow = Text::Overflow::Ellipsis;
    text.Style.Align = Text::HAlign::Left;
    text.Style.LineSpacing = 10;
    text.Color = {0.75f, 0.69f, 0.59f, 1};

    Render::Batch2D batch;
    const Render::Image shot = CaptureCanvas(ui, batch, {540, 960});
    EXPECT_EQ(ui.CanvasSize().x, 1080); // restored

    // The portrait spans canvas y 1420..1820 (pixels 50..250 from the top at half scale).
    const Rgba8 upper = shot.At(270, 80);
    // The portrait's middle is at row 150, so rows 80 and 220 fall well inside its upper and lower
    // halves, away from the blended edge. Column 270 is its centre.
    const Rgba8 lower = shot.At(270, 220);
    EXPECT_GT(upper.R, 200);
    EXPECT_LT(upper.B, 50);
    EXPECT_GT(lower.B, 200);
    EXPECT_LT(lower.R, 50);
    // The teal word kept its colour among cream ones.
    int teal = 0;
    // These rows are the title's box: canvas y 880 to 1040 at half scale, counted from the top.
    for (int y = 440; y < 520; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Rgba8 p = shot.At(x, y);
            // The tag's colour is 63, 214, 198 in bytes. The cream letters have a red of about 234
            // and fail the last test, and the dark background fails the first two. Blended edge
            // pixels may drop out, so the count only has to pass 50.
            teal += (p.G > 180 && p.B > 170 && p.R < 120) ? 1 : 0;
        }
    }
    EXPECT_GT(teal, 50);
    EXPECT_TRUE(text.Truncated());
    // The background, the portrait and two labels make four drawn nodes, so a separate draw for
    // each would already be too many.
    EXPECT_LT(batch.LastDrawCalls(), 4);
}

TEST(HeadlessRun, StepsOnItsOwnClockWithQueuedInput) {
    HeadlessRun run({.Width = 108, .Height = 192});
    UiTree ui;
    // The window is a tenth of the canvas in each direction, so pixel {54, 96} is the canvas
    // centre, where the button stands.
    ui.SetScreen(run.Window().Viewport());
    Node& button = ui.Create("Button");
    int clicks = 0;
    button.AddHandlers().Click = [&](const PointerEvent&) { ++clicks; };
    auto input = run.Loop().OnInput.Subscribe(
        [&](const InputQueue& q, const FrameTime& t) { ui.HandleInput(q, t.RealDelta); });
    // EndFrame has to run on each step, as this loop stands in for the game's and nothing else
    // here calls it.
    auto end = run.Loop().OnEndOfFrame.Subscribe([&](const FrameTime&) { ui.EndFrame(); });
    // A queued event reaches OnInput in the next Step, so the down and the up fall in two
    // different frames and the press has to last between them.
    run.Queue({.Kind = InputKind::PointerDown, .Position = {54, 96}});
    run.Step(1.0 / 60);
    run.Queue({.Kind = InputKind::PointerUp, .Position = {54, 96}});
    run.Step(1.0 / 60);
    // A second without input must not click again.
    run.StepFor(1.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(run.Clock().Now(), 1.0 + 2.0 / 60, 1e-9);
    // Two single steps and sixty in the full second make 62 frames. They are numbered from 0, so
    // the last is 61.
    EXPECT_EQ(run.Loop().Last().Frame, 61);
}
