// Node placement, conversion, hierarchy and handles.
#include <gtest/gtest.h>

#include "engine/ui/row.h"
#include "engine/ui/ui_tree.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Ui;

namespace {
void ExpectNear(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
} // namespace

TEST(Node, CanvasIs1080WideAndKeepsTheScreenShape) {
    UiTree ui;
    ui.SetScreen({0, 0, 540, 1170});
    ExpectNear(ui.CanvasSize(), {1080, 2340});
    ExpectNear(ui.PixelToCanvas({270, 0}), {540, 2340}); // top of the window is the canvas top
    const Rect2 safe = ui.SafeRect({.Top = 50});
    EXPECT_NEAR(safe.Max.y, 2240, 1e-3f);
}

TEST(Node, PlacesByAnchorsPivotAndOffsets) {
    UiTree ui;
    ui.SetScreen({0, 0, 1080, 1920});
    Node& panel = ui.Create("Panel");
    panel.Anchor({0.5f, 1}); // top centre
    panel.Pivot = {0.5f, 1};
    panel.Pos = {0, -100};
    panel.Size = {600, 400};
    ExpectNear(panel.ToCanvasPoint({0, 0}), {540, 1820});

    Node& fill = ui.Create("Fill", panel);
    fill.StretchToParent({20, 10});
    ExpectNear(fill.RectSize(), {560, 380});
    ExpectNear(fill.CanvasBounds().Min, {260, 1430});

    Node& corner = ui.Create("Corner", panel);
    corner.Anchor({1, 0});
    corner.Pivot = {1, 0};
    corner.Size = {50, 50};
    ExpectNear(corner.ToCanvasPoint({0, 0}), {840, 1420});
    // Conversion between nodes: the corner's pivot seen from the panel.
    ExpectNear(corner.ConvertTo(panel, {0, 0}), {300, -400});
}

TEST(Node, RotatesAndMirrors) {
    UiTree ui;
    ui.SetScreen({0, 0, 1080, 1920});
    Node& n = ui.Create("Spin");
    n.Size = {100, 20};
    n.Rotation = 90;
    ExpectNear(n.ToCanvasPoint({50, 0}), {540, 1010});
    n.Rotation = 0;
    n.Scale = {-1, 1};
    ExpectNear(n.ToCanvasPoint({50, 0}), {490, 960});
    ExpectNear(n.FromCanvasPoint({490, 960}), {50, 0});
}

TEST(Node, KeepsSiblingOrderAndFindsByName) {
    UiTree ui;
    Node& list = ui.Create("List");
    Node& a = ui.Create("A", list);
    Node& b = ui.Create("B", list);
    Node& c = ui.Create("C", b);
    EXPECT_EQ(b.SiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(list.Children().front(), &b);
    EXPECT_EQ(ui.Root().Find("C"), &c);
    a.SetParent(c);
    EXPECT_EQ(a.Parent(), &c);
    c.SetParent(a); // under its own child: refused
    EXPECT_EQ(c.Parent(), &b);
}

TEST(Node, HandlesKnowWhenTheNodeIsGone) {
    NodeHandle outlived;
    {
        UiTree ui;
        Node& parent = ui.Create("Parent");
        Node& child = ui.Create("Child", parent);
        NodeHandle p = parent.Handle(), c = child.Handle();
        ui.Destroy(parent);
        EXPECT_FALSE(p);
        EXPECT_FALSE(c);
        ui.EndFrame();
        Node& reused = ui.Create("Reused"); // may take a freed slot
        EXPECT_FALSE(c);
        EXPECT_FALSE(p);
        outlived = reused.Handle();
        EXPECT_TRUE(outlived);
        EXPECT_EQ(ui.NodeCount(), 2); // root and the new node
    }
    EXPECT_FALSE(outlived);
    EXPECT_EQ(outlived.Get(), nullptr);
}

TEST(Node, TicksWhileActiveAndHearsWhenHidden) {
    UiTree ui;
    Node& group = ui.Create("Group");
    Node& tip = ui.Create("Tip", group);
    int ticks = 0, hidden = 0;
    tip.Tick = [&](Node&, double dt) {
        EXPECT_EQ(dt, 0.5);
        ++ticks;
    };
    tip.Hidden = [&](Node&) { ++hidden; };
    ui.Update(0.5);
    ui.Update(0.5);
    EXPECT_EQ(ticks, 2);
    group.Active = false;
    ui.Update(0.5);
    ui.Update(0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(hidden, 1);
    group.Active = true;
    ui.Update(0.5);
    EXPECT_EQ(ticks, 3);
    ui.Destroy(group);
    EXPECT_EQ(hidden, 2);
    ui.Update(0.5);
    ui.EndFrame();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(hidden, 2);
}

// The frame's walks pass over hidden subtrees; what they hold must still come out as if they did not.
TEST(Node, HiddenSubtreesKeepTheirRowsAndOweHiddenToANodeMovedIn) {
    UiTree ui;
    Node& group = ui.Create("Group");
    group.Active = false;
    Node& list = ui.Create("List", group);
    list.Size = {10, 100};
    list.AddRow().Spacing = 10;
    Node& a = ui.Create("A", list);
    a.Size = {50, 20};
    Node& b = ui.Create("B", list);
    b.Size = {30, 20};
    Node& tip = ui.Create("Tip");
    int hidden = 0, ticks = 0;
    tip.Hidden = [&](Node&) { ++hidden; };
    tip.Tick = [&](Node&, double) { ++ticks; };
    ui.Update(0.1);
    // Laid out while hidden, as a panel sliding in reads its children's places before it shows.
    ExpectNear(b.CanvasBounds().Min - a.CanvasBounds().Min, {60, 0});
    // A row taken by a hidden node long after it was made.
    Node& later = ui.Create("Later", group);
    ui.Update(0.1);
    Node& c = ui.Create("C", later);
    c.Size = {40, 20};
    Node& d = ui.Create("D", later);
    d.Size = {40, 20};
    ui.Update(0.1);
    later.AddRow().Spacing = 5;
    ui.Update(0.1);
    ExpectNear(d.CanvasBounds().Min - c.CanvasBounds().Min, {45, 0});
    // Shown, then moved under the hidden group: it hears that once, and ticks again when shown.
    tip.SetParent(group);
    ui.Update(0.1);
    ui.Update(0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(ticks, 4);
    group.Active = true;
    ui.Update(0.1);
    EXPECT_EQ(ticks, 5);
}

TEST(Node, TickMayDestroyItsSiblings) {
    UiTree ui;
    Node& a = ui.Create("A");
    Node& b = ui.Create("B");
    const NodeHandle other = b.Handle();
    int bTicks = 0;
    a.Tick = [&, other](Node&, double) { ui.Destroy(other); };
    b.Tick = [&](Node&, double) { ++bTicks; };
    ui.Update(0.1);
    ui.EndFrame();
    EXPECT_EQ(bTicks, 0);
    EXPECT_EQ(ui.NodeCount(), 2);
}
