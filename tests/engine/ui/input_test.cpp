// Press routing, drags, scroll views with inertia, the slider and the text input.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/row.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/engine/text/fonts.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Ui;

namespace {

// A 1080 × 1920 screen where window pixels are canvas units with y flipped.
class InputTest : public ::testing::Test {
protected:
    UiTree Ui;
    std::string Log;

    void SetUp() override { Ui.SetScreen({0, 0, 1080, 1920}); }

    // Input events count y down from the top of the window and the canvas counts it up from the
    // bottom, so canvas {540, 1000} becomes pixel {540, 920}. The middle row, 960, maps to itself.
    static glm::vec2 Px(glm::vec2 canvas) { return {canvas.x, 1920 - canvas.y}; }
    // Hands over a queue of one event with its own dt, so successive calls act as successive
    // frames. The drag test needs this, because the scroll velocity comes from distance over time.
    void Send(InputKind kind, glm::vec2 canvas, int pointer = 0, double dt = 1.0 / 60) {
        Ui.HandleInput({{.Kind = kind, .Pointer = pointer, .Position = Px(canvas)}}, dt);
    }
    void Tap(glm::vec2 canvas) {
        Send(InputKind::PointerDown, canvas);
        Send(InputKind::PointerUp, canvas);
    }
    // Pos counts from the middle of the parent until the caller sets other anchors: a box at
    // {-300, 0} under the root is centred on canvas {240, 960}.
    Node& Box(const char* name, Node& parent, glm::vec2 pos, glm::vec2 size) {
        Node& n = Ui.Create(name, parent);
        n.Pos = pos;
        n.Size = size;
        return n;
    }
    // The closures copy the name, so logging does not read the node again. Each entry ends in a
    // space, which is why the expected strings do too.
    void Record(Node& n) {
        Handlers& h = n.AddHandlers();
        const std::string name = n.Name;
        h.Down = [this, name](const PointerEvent&) { Log += name + ".down "; };
        h.Up = [this, name](const PointerEvent&) { Log += name + ".up "; };
        h.Exit = [this, name](const PointerEvent&) { Log += name + ".exit "; };
        h.Click = [this, name](const PointerEvent&) { Log += name + ".click "; };
    }
};

} // namespace

TEST_F(InputTest, TopmostTargetTakesThePressWhichClimbsToItsHandler) {
    Node& back = Box("back", Ui.Root(), {0, 0}, {400, 400});
    Record(back);
    Node& button = Box("button", Ui.Root(), {0, 0}, {200, 200});
    Record(button);
    Node& icon = Box("icon", button, {0, 0}, {50, 50});
    icon.AddImage().Color = {1, 1, 1, 0}; // transparent, still takes hits
    icon.HitTarget = true;
    // All three rectangles cover this point. The icon is hit first but has no handlers, so the
    // press goes up to its parent, the button; the back, a sibling underneath, hears nothing.
    Tap({540, 960});
    EXPECT_EQ(Log, "button.down button.up button.click ");
    Log.clear();
    // x is 690 here: the button covers 440 to 640 and the back 340 to 740.
    Tap({540 + 150, 960}); // outside the button, on the back
    EXPECT_EQ(Log, "back.down back.up back.click ");
}

TEST_F(InputTest, TwoFingersPressTwoButtonsAtOnce) {
    Node& left = Box("left", Ui.Root(), {-300, 0}, {200, 200});
    Record(left);
    Node& right = Box("right", Ui.Root(), {300, 0}, {200, 200});
    Record(right);
    Send(InputKind::PointerDown, {240, 960}, 1);
    Send(InputKind::PointerDown, {840, 960}, 2);
    Send(InputKind::PointerUp, {840, 960}, 2);
    // y 1000 is still inside the button, which covers 860 to 1060, so the exit comes from the
    // distance moved and not from leaving the rectangle. The finger keeps its press and still gets
    // the up, without a click.
    Send(InputKind::PointerMove, {240, 1000}, 1); // the first finger drags: cancelled
    Send(InputKind::PointerUp, {240, 1000}, 1);
    EXPECT_EQ(Log, "left.down right.down right.up right.click left.exit left.up ");
}

TEST_F(InputTest, ClipsAndGroupsCutHitsButParentBoundsDoNot) {
    Node& parent = Box("parent", Ui.Root(), {0, 0}, {100, 100});
    Node& outside = Box("outside", parent, {300, 0}, {100, 100}); // beyond its parent's rectangle
    Record(outside);
    // The parent covers x 490 to 590 and its child 790 to 890, so x 840 hits the child alone.
    Tap({540 + 300, 960});
    EXPECT_EQ(Log, "outside.down outside.up outside.click ");

    Log.clear();
    parent.Clip = std::make_unique<Clip>();
    Tap({540 + 300, 960});
    EXPECT_EQ(Log, "");

    // The clip goes first, so that SubtreeHits alone accounts for the missing hit.
    parent.Clip.reset();
    parent.SubtreeHits = false;
    Tap({540 + 300, 960});
    EXPECT_EQ(Log, "");
}

TEST_F(InputTest, ClickNeedsTheUpOverTheSameHandler) {
    Node& a = Box("a", Ui.Root(), {-300, 0}, {200, 200});
    Record(a);
    Send(InputKind::PointerDown, {540 - 300, 960});
    // The handler that took the press gets its up wherever the pointer ends. No exit is logged,
    // since no move came before it, and no click, since x 840 is outside a, which covers 140 to
    // 340.
    Ui.HandleInput({{.Kind = InputKind::PointerUp, .Position = Px({540 + 300, 960})}}, 0); // jumped, no move
    EXPECT_EQ(Log, "a.down a.up ");
}

TEST_F(InputTest, TenPixelDragCancelsThePressAndScrolls) {
    Node& view = Box("view", Ui.Root(), {0, 0}, {600, 800});
    view.Clip = std::make_unique<Clip>();
    view.Scroll = std::make_unique<ScrollView>();
    Node& content = Ui.Create("content", view);
    // Anchored along the view's top edge with its pivot there, the content is as wide as the view,
    // and Pos.y 0 is the start of the list. Scrolling on raises Pos.y, up to 3000 - 800 = 2200.
    content.AnchorMin = {0, 1};
    content.AnchorMax = {1, 1};
    content.Pivot = {0.5f, 1};
    content.Size = {0, 3000};
    view.Scroll->Content = content.Handle();
    Node& item = Box("item", content, {0, -100}, {400, 100});
    item.Anchor({0.5f, 1});
    Record(item);

    // Taken once, before anything scrolls: the item moves with the content, while the finger's
    // path has to be measured from a fixed point, here {540, 1260}.
    const glm::vec2 at = item.ToCanvasPoint({0, 0});
    Send(InputKind::PointerDown, at);
    Send(InputKind::PointerMove, at + glm::vec2(0, 6));
    EXPECT_EQ(Log, "item.down ");
    EXPECT_EQ(content.Pos.y, 0); // below the threshold nothing scrolls
    // The threshold counts from the press, not from the last move: 12 in all, though this step is
    // only 6. Once it is passed, the content catches up with the whole 12.
    Send(InputKind::PointerMove, at + glm::vec2(0, 12));
    EXPECT_EQ(Log, "item.down item.exit ");
    EXPECT_NEAR(content.Pos.y, 12, 1e-3f);
    for (int i = 1; i <= 5; ++i) {
        // Each step is 20 units in 1/60 s, about 1200 units per second, and the last one ends at
        // 112. The up comes at that same point, so it adds no movement.
        Send(InputKind::PointerMove, at + glm::vec2(0, 12 + 20 * i));
    }
    Send(InputKind::PointerUp, at + glm::vec2(0, 112));
    EXPECT_EQ(Log, "item.down item.exit item.up ");
    EXPECT_NEAR(content.Pos.y, 112, 1e-3f);

    // It glides on: the velocity falls by DecelerationRate per second.
    const float v0 = view.Scroll->Velocity.y;
    EXPECT_GT(v0, 300);
    Ui.Update(0.5);
    EXPECT_NEAR(view.Scroll->Velocity.y, v0 * std::pow(0.135f, 0.5f), 0.5f);
    // The step moves by the velocity it began with and the decay shows only in the next one.
    // Decaying first would cover about 0.37 of this distance, as 0.135 to the power 0.5 is 0.367.
    EXPECT_NEAR(content.Pos.y, 112 + v0 * 0.5f, 0.5f);

    // And stops at the start.
    view.Scroll->SetVerticalPosition(view, 1);
    EXPECT_NEAR(content.Pos.y, 0, 1e-3f);
    // Unchecked, this would carry the content to -500 in 0.1 s. The limit has to hold the position
    // at 0 and also clear the velocity, or the list would go on pushing against its end.
    view.Scroll->Velocity = {0, -5000};
    Ui.Update(0.1);
    EXPECT_NEAR(content.Pos.y, 0, 1e-3f);
    EXPECT_EQ(view.Scroll->Velocity.y, 0);
    // The wheel scrolls too.
    Ui.HandleInput({{.Kind = InputKind::Wheel, .Position = Px(at), .Wheel = {0, -2}}}, 0);
    // A wheel of -2 moves the content on by 120, which is 60 units for each step.
    EXPECT_NEAR(content.Pos.y, 120, 1e-3f);
    // And a drag on an empty part of the list.
    const glm::vec2 empty = view.ToCanvasPoint({250, -300});
    // The point is canvas {790, 660}, inside the view but to the right of the item, which ends at
    // x 740. The view has to take the press itself. No Update follows the release, so no glide is
    // added to 120 + 50.
    Send(InputKind::PointerDown, empty);
    Send(InputKind::PointerMove, empty + glm::vec2(0, 50));
    Send(InputKind::PointerUp, empty + glm::vec2(0, 50));
    EXPECT_NEAR(content.Pos.y, 170, 1e-3f);
}

TEST_F(InputTest, NodeDestroyedInItsOwnPressIsSafe) {
    Node& button = Box("button", Ui.Root(), {0, 0}, {200, 200});
    const NodeHandle self = button.Handle();
    int clicks = 0;
    Handlers& h = button.AddHandlers();
    // The handler destroys the node that owns it and then reads its own captured handle, so the
    // closure must stay alive until the call returns. The handle reads as empty right after
    // Destroy, before EndFrame.
    h.Down = [&, self](const PointerEvent&) {
        Ui.Destroy(self);
        EXPECT_FALSE(self);
    };
    h.Click = [&](const PointerEvent&) { ++clicks; };
    Tap({540, 960});
    Ui.EndFrame();
    EXPECT_EQ(clicks, 0); // gone before the press ended
    Tap({540, 960});
    // Only the root is left, and the second tap found nothing to press.
    EXPECT_EQ(Ui.NodeCount(), 1);
}

TEST_F(InputTest, SliderFollowsPressAndDrag) {
    Node& track = Box("track", Ui.Root(), {0, 0}, {500, 40});
    Node& fill = Ui.Create("fill", track);
    fill.AddImage().Type = ImageType::Filled;
    fill.StretchToParent();
    Node& knob = Box("knob", track, {0, 0}, {40, 40});
    Slider& slider = Slider::Attach(track);
    slider.Fill = fill.Handle();
    slider.Knob = knob.Handle();
    slider.Min = 0;
    slider.Max = 10;
    slider.WholeNumbers = true;
    // Outside the slider's range of 0 to 10, so a Changed that was not raised would show.
    float seen = -1;
    auto sub = slider.Changed.Subscribe([&](float v) { seen = v; });
    // The track covers x 290 to 790, so 390 is 100 / 500 = 0.2 of the way, and 0.2 of the range 0
    // to 10 is 2.
    Send(InputKind::PointerDown, {540 - 250 + 100, 960}); // 20 % along
    EXPECT_EQ(slider.Value(), 2);
    Send(InputKind::PointerMove, {540 + 250 - 50, 960}); // dragged to 90 %
    EXPECT_EQ(slider.Value(), 9);
    // x 940 is past the track's end. The slider keeps following the pointer it was pressed with
    // and holds the value at Max.
    Send(InputKind::PointerMove, {540 + 400, 960});
    Send(InputKind::PointerUp, {540 + 400, 960});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(fill.Image->FillAmount, 1);
    // The knob is placed by its anchor, which takes the same 0 to 1 fraction as the fill, so it
    // keeps its place if the track changes width.
    EXPECT_EQ(knob.AnchorMin.x, 1);
}

TEST_F(InputTest, RowsPlaceChildrenWithSpacing) {
    Node& row = Box("row", Ui.Root(), {0, 0}, {10, 100});
    Row& layout = row.AddRow();
    layout.Spacing = 10;
    layout.Padding = {5, 5, 0, 0};
    layout.FitContent = true;
    Box("a", row, {}, {100, 50});
    Node& hidden = Box("hidden", row, {}, {999, 50});
    hidden.Active = false;
    Node& b = Box("b", row, {}, {60, 50});
    Ui.ApplyLayout();
    // The inactive child adds neither its 999 nor a second gap; counted, the row would be 1189
    // wide instead of 180.
    EXPECT_NEAR(row.Size.x, 5 + 100 + 10 + 60 + 5, 1e-3f);
    // Measured from the row's own left edge, because fitting the content changes the row's width
    // from 10 to 180 and so moves that edge.
    EXPECT_NEAR(b.CanvasBounds().Min.x, row.CanvasBounds().Min.x + 5 + 100 + 10, 1e-3f);
}

class TextInputTest : public Testing::GpuTest {
protected:
    UiTree Ui;
    Node* Field = nullptr;
    void SetUp() override {
        // This override replaces the base class's SetUp, so the base has to be called by name,
        // before the field is built.
        Testing::GpuTest::SetUp();
        Ui.SetScreen({0, 0, 1080, 1920});
        Field = &Ui.Create("Field");
        Field->Size = {600, 80};
        TextInput::Attach(*Field, {.Font = Testing::BodyFont(), .Size = 40});
    }
    TextInput& In() { return *Field->Input; }
    // Press and Type pass no time. Text() and Caret() can be read straight after them, but the
    // tests call Ui.Update before they look at the field's child nodes.
    void Press(Taluma::Engine::Key k, bool shift = false) {
        Ui.HandleInput({{.Kind = InputKind::Key, .Key = k, .Shift = shift}}, 0);
    }
    void Type(const char* s) { Ui.HandleInput({{.Kind = InputKind::Text, .Text = s}}, 0); }
};

TEST_F(TextInputTest, EditsWithCaretSelectionAndLimits) {
    Type("ignored"); // not focused yet
    EXPECT_EQ(In().Text(), "");
    // Down and up arrive in one queue and are handled in order. The point is the middle of the
    // screen, which is the same in pixels and canvas units, so it needs no flip.
    Ui.HandleInput({{.Kind = InputKind::PointerDown, .Position = {540, 960}},
                    {.Kind = InputKind::PointerUp, .Position = {540, 960}}},
                   0);
    ASSERT_TRUE(In().Focused());
    EXPECT_TRUE(Ui.WantsTextInput());
    std::string changed;
    auto sub = In().Changed.Subscribe([&](const std::string& s) { changed = s; });
    Type("Zażółć <b>");
    EXPECT_EQ(In().Text(), "Zażółć <b>");
    // The caret counts characters, not bytes: the four Polish letters take two bytes each in
    // UTF-8, so the text is 14 bytes long but 10 characters.
    EXPECT_EQ(In().Caret(), 10);
    Press(Key::Left, true);
    Press(Key::Left, true);
    Press(Key::Left, true);
    // Three steps left with shift held select "<b>", and one Backspace removes the whole
    // selection.
    Press(Key::Backspace);
    EXPECT_EQ(In().Text(), "Zażółć ");
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(changed, "ażółć ");
    Ui.Update(0.1);
    EXPECT_FALSE(Field->Child("Text")->Label->Style.Rich); // typed text never parses tags
    EXPECT_FALSE(Field->Child("Placeholder")->Active);

    In().CharacterLimit = 8;
    // The caret stands at 0 and the text has 6 characters, so two more fit. The typed text is cut
    // to "xy" and what was already there stays whole.
    Type("xyz\n");
    EXPECT_EQ(In().Text(), "xyażółć "); // cut at the limit, line breaks dropped
    In().SetText("");
    In().DigitsOnly = true;
    Type("12a3 4");
    EXPECT_EQ(In().Text(), "1234");
    Press(Key::SelectAll);
    EXPECT_EQ(In().SelectionEnd() - In().SelectionBegin(), 4);
    Type("9");
    EXPECT_EQ(In().Text(), "9");
    In().SetText("");
    In().Placeholder = "Nazwa";
    Ui.Update(0.1);
    EXPECT_TRUE(Field->Child("Placeholder")->Active);
}

TEST_F(TextInputTest, CentredTextAndPlaceholderStandInTheMiddleWithTheCaretAtTheirEnd) {
    TextInputLook look = In().Look();
    look.Centered = true;
    In().Restyle(*Field, look);
    In().Placeholder = "cena";
    Ui.Update(0.1);
    const auto& style = Field->Child("Text")->Label->Style;
    const float place = Text::PreferredWidth("cena", style);
    // The field is 600 wide with a margin of 16 on each side, which leaves 568. Half of what the
    // text does not fill goes to its left.
    EXPECT_NEAR(Field->Child("Placeholder")->Pos.x, 16 + (568 - place) / 2, 0.5f);

    Ui.HandleInput({{.Kind = InputKind::PointerDown, .Position = {540, 960}},
                    {.Kind = InputKind::PointerUp, .Position = {540, 960}}},
                   0);
    Ui.Update(0.1);
    EXPECT_NEAR(Field->Child("Caret")->Pos.x, Field->Child("Placeholder")->Pos.x, 0.5f); // before the hint
    Type("50");
    Ui.Update(0.1);
    const float wide = Text::PreferredWidth("50", style);
    const Node& text = *Field->Child("Text");
    const Node& caret = *Field->Child("Caret");
    // Centring moves the node and leaves the text left-aligned inside it, so the caret's place is
    // simply the text's left edge plus the width before the caret.
    EXPECT_EQ(text.Label->Style.Align, Text::HAlign::Left);
    EXPECT_NEAR(text.Pos.x, 16 + (568 - wide) / 2, 0.5f);
    EXPECT_NEAR(caret.Pos.x, text.Pos.x + wide, 0.5f);
    // A tap left of the middle puts the caret before the digits, one right of it after them.
    Ui.HandleInput({{.Kind = InputKind::PointerDown, .Position = {540 - wide, 960}},
                    {.Kind = InputKind::PointerUp, .Position = {540 - wide, 960}}},
                   0);
    // The digits cover half their width on each side of 540, so a tap a full width away lies
    // beyond them, and the caret goes to the nearer end.
    EXPECT_EQ(In().Caret(), 0);
    Ui.HandleInput({{.Kind = InputKind::PointerDown, .Position = {540 + wide, 960}},
                    {.Kind = InputKind::PointerUp, .Position = {540 + wide, 960}}},
                   0);
    EXPECT_EQ(In().Caret(), 2);

    // Text wider than the box scrolls as left-aligned text does, keeping the caret in view.
    Type(std::string(60, '8').c_str());
    Ui.Update(0.1);
    // With 62 digits there is no room left to centre. The text's left edge moves to the margin or
    // past it, until the caret stands at the right end of the box, 16 + 568 = 584.
    EXPECT_LE(Field->Child("Text")->Pos.x, 16);
    EXPECT_NEAR(Field->Child("Caret")->Pos.x, 16 + 568, 0.5f);
}
