// The view protocol: built hidden, raised and refreshed when shown, refreshed again only when
// dirty, quiet while hidden. (A new character object is seen in the frame's tests.)
#include <gtest/gtest.h>

#include "game/service/local_game.h"
#include "game/shell/frame/shell_view.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Game::Shell {
namespace {

class CountingView : public ShellView {
public:
    explicit CountingView(ShellContext& ctx) : ShellView(ctx) {
        Node& root = ctx.Kit->Full("Counting", *ctx.Layers.Safe);
        SetRoot(root);
        Close();
    }
    void Open() { Raise(); }
    int Refreshes = 0;
    double Timed = 0;

protected:
    void Refresh() override { ++Refreshes; }
    void TickTimers(double dt) override { Timed += dt; }
};

class ViewTest : public Testing::ShellFixture {};

TEST_F(ViewTest, RefreshesOnShowAndOnDirtOnlyWhileShown) {
    auto game = Service::LocalGame::Load();
    Service = game.get();
    CountingView view(Ctx);
    Kit->Full("Later", *Ctx.Layers.Safe);
    EXPECT_FALSE(view.Visible());
    view.Tick(0.1);
    EXPECT_EQ(view.Refreshes, 0);
    EXPECT_EQ(view.Timed, 0);
    view.Open();
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(Ctx.Layers.Safe->Children().back(), view.Root()); // raised over its siblings
    EXPECT_EQ(view.Refreshes, 1);
    view.Tick(0.1);
    EXPECT_EQ(view.Refreshes, 1);
    EXPECT_DOUBLE_EQ(view.Timed, 0.1);
    view.MarkDirty();
    view.Tick(0.1);
    EXPECT_EQ(view.Refreshes, 2);
    view.Close();
    view.MarkDirty();
    view.Tick(0.1);
    EXPECT_EQ(view.Refreshes, 2);
}

} // namespace
} // namespace Taluma::Game::Shell
