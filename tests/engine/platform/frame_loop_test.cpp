// The frame's phases, its time steps and the lifecycle notices.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/platform/frame_loop.h"

using namespace Taluma::Engine;

TEST(FrameLoop, RunsPhasesInOrderAndDrawsOnlyWhenAsked) {
    ManualClock clock;
    FrameLoop loop(clock);
    std::vector<std::string> seen;
    auto a = loop.OnInput.Subscribe([&](const InputQueue&, const FrameTime&) { seen.push_back("input"); });
    auto b = loop.OnUpdate.Subscribe([&](const FrameTime&) { seen.push_back("update"); });
    auto c = loop.OnLateUpdate.Subscribe([&](const FrameTime&) { seen.push_back("late"); });
    auto d = loop.OnEndOfFrame.Subscribe([&](const FrameTime&) { seen.push_back("end"); });
    auto e = loop.OnDraw.Subscribe([&](const FrameTime&) { seen.push_back("draw"); });
    // One step raises the four phases in this fixed order whatever order they were subscribed in.
    // Drawing is left to a separate call, so a caller can step without drawing.
    loop.Step({});
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "update", "late", "end"}));
    loop.Draw();
    EXPECT_EQ(seen.back(), "draw");
}

TEST(FrameLoop, ScalesAndCapsTheFrameTime) {
    // The clock starts at 10 rather than 0, so a first frame wrongly measured from zero would show
    // up as a long one.
    ManualClock clock(10);
    FrameLoop loop(clock);
    EXPECT_EQ(loop.Step({}).Delta, 0.0); // the first frame has no previous one
    clock.Advance(0.1);
    loop.TimeScale = 2;
    FrameTime t = loop.Step({});
    EXPECT_NEAR(t.RealDelta, 0.1, 1e-9);
    EXPECT_NEAR(t.Delta, 0.2, 1e-9);
    clock.Advance(5);
    t = loop.Step({});
    EXPECT_NEAR(t.RealDelta, 5, 1e-9);
    // Five seconds at double speed would be 10, so the scaled step is held at a third of a second.
    // RealDelta keeps the full 5, for uses that need the true time.
    EXPECT_DOUBLE_EQ(t.Delta, 1.0 / 3.0);
    // Frames are numbered from 0, so the third step is frame 2.
    EXPECT_EQ(t.Frame, 2);
}

TEST(FrameLoop, RaisesLifecycleNotices) {
    ManualClock clock;
    FrameLoop loop(clock);
    std::string seen;
    auto p = loop.OnPause.Subscribe([&] { seen += "P"; });
    auto r = loop.OnResume.Subscribe([&] { seen += "R"; });
    auto q = loop.OnQuit.Subscribe([&] { seen += "Q"; });
    // All three arrive in a single step and are raised in the order of the input, so none replaces
    // another.
    loop.Step({{.Kind = InputKind::Pause}, {.Kind = InputKind::Resume}, {.Kind = InputKind::Quit}});
    EXPECT_EQ(seen, "PRQ");
}

TEST(Event, EndsWithItsSubscriptionAndRaisesOverASnapshot) {
    Event<int> event;
    int total = 0;
    // Declared outside the handler that fills it, so the new subscription is still held after that
    // handler returns.
    Subscription late;
    Subscription first = event.Subscribe([&](int v) {
        total += v;
        // Added during the raise: waits for the next one.
        late = event.Subscribe([&](int w) { total += 100 * w; });
    });
    event.Raise(1);
    EXPECT_EQ(total, 1);
    first.Reset();
    event.Raise(2);
    // The first handler is gone and the late one adds 100 × 2 to the 1 from before.
    EXPECT_EQ(total, 201);
    late.Reset();
    EXPECT_TRUE(event.Empty());
}

TEST(Event, HandlerMayEndAnotherDuringTheRaise) {
    Event<> event;
    Subscription second;
    int calls = 0;
    // `second` comes later in the same raise, so it is already in the snapshot when it is ended.
    // It must still be skipped: ending a subscription takes effect at once, while adding one
    // waits.
    Subscription first = event.Subscribe([&] { second.Reset(); });
    second = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 0);
}

// A handler that raises the same event again, ends its own subscription and adds another: the
// outer raise still reaches every handler it began with, the added one only from the next raise.
TEST(Event, RaisesOverItsSnapshotAlsoWhenRaisedInside) {
    Event<int> event;
    std::string seen;
    Subscription later;
    Subscription first;
    first = event.Subscribe([&](int depth) {
        seen += "a" + std::to_string(depth);
        // Only the outer raise goes in here; without the test on depth the handler would raise
        // itself without end.
        if (depth == 0) {
            event.Raise(1);
            // The handler ends itself while it is still running, and the next line uses its
            // captures, so it has to stay alive until it returns.
            first.Reset();
            later = event.Subscribe([&](int d) { seen += "c" + std::to_string(d); });
        }
    });
    auto second = event.Subscribe([&](int depth) { seen += "b" + std::to_string(depth); });
    event.Raise(0);
    // The inner raise reaches both handlers (a1, b1) before the outer one goes on to b0. The
    // handler c, added during the outer raise, does not appear.
    EXPECT_EQ(seen, "a0a1b1b0");
    seen.clear();
    event.Raise(0);
    EXPECT_EQ(seen, "b0c0");
    second.Reset();
    later.Reset();
    EXPECT_TRUE(event.Empty());
}
