// The top bar's counting with hold and release, the experience point and the flyer curve.
#include <gtest/gtest.h>

#include "core/rules/game/progression.h"
#include "game/shell/map/top_count.h"

namespace Taluma::Game::Shell {
namespace {

TEST(TopCount, CountsWithEaseOut) {
    TopCount bar;
    auto s = bar.Step(0, 995, 1.0f);
    EXPECT_EQ(s.Gold, 995);
    EXPECT_FALSE(s.LevelUp);
    bar.Step(1.0, 1245, 1.0f); // a count starts now
    s = bar.Step(1.4, 1245, 1.0f);
    // Half the time gives three quarters of the way: 1182.5, shown to the even 1182.
    EXPECT_EQ(s.Gold, 1182);
    EXPECT_DOUBLE_EQ(bar.ShownGoldNow(), 1182.5);
    EXPECT_EQ(bar.Step(1.9, 1245, 1.0f).Gold, 1245);
    EXPECT_FALSE(bar.Counting());
}

TEST(TopCount, HoldFreezesUntilReleaseAndALevelReachedPunchesOnce) {
    TopCount bar;
    bar.Step(0, 100, 3.5f);
    bar.Hold();
    for (double t = 0.1; t < 2; t += 0.1)
        EXPECT_EQ(bar.Step(t, 500, 4.25f).Gold, 100);
    bar.Release(2.0, 0.6);
    EXPECT_EQ(bar.Step(2.5, 500, 4.25f).Gold, 100); // waits for the first coin to land
    int ups = 0;
    TopCount::Shown s;
    for (double t = 2.6; t <= 3.45; t += 0.05) {
        s = bar.Step(t, 500, 4.25f);
        ups += s.LevelUp ? 1 : 0;
    }
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(s.Gold, 500);
    EXPECT_EQ(s.Level, 4);
    EXPECT_NEAR(s.Fill, 0.25f, 1e-5);
    // A release without a hold does nothing; a refused claim only unholds.
    bar.Release(5, 0.6);
    EXPECT_FALSE(bar.Counting());
    bar.Hold();
    bar.Unhold();
    bar.Step(6, 700, 4.25f);
    EXPECT_TRUE(bar.Counting());

    // After a new binding the numbers jump without a punch.
    bar.Reset();
    s = bar.Step(7, 5, 9.0f);
    EXPECT_EQ(s.Gold, 5);
    EXPECT_FALSE(s.LevelUp);
}

TEST(TopMath, PointPunchAndFlyer) {
    Core::Game::CharacterState c;
    c.Level = 3;
    c.Xp = Core::Game::Progression::XpToNext(3) / 2;
    EXPECT_NEAR(TopMath::XpPoint(c), 3 + 0.4995f, 1e-4);
    c.Xp = Core::Game::Progression::XpToNext(3) * 4;
    EXPECT_NEAR(TopMath::XpPoint(c), 3.999f, 1e-4);
    // The bar follows its formula at the level cap: no experience there, an empty bar.
    c.Level = 60;
    c.Xp = 0;
    EXPECT_FLOAT_EQ(TopMath::XpPoint(c), 60.0f);

    EXPECT_FLOAT_EQ(TopMath::Punch(1.175, 1.0, 0.35, 0.4f), 1.4f);
    EXPECT_FLOAT_EQ(TopMath::Punch(0.9, 1.0, 0.35, 0.4f), 1);
    EXPECT_FLOAT_EQ(TopMath::Punch(1.35, 1.0, 0.35, 0.4f), 1);

    const glm::vec2 from{0, 0}, mid{0, 200}, to{400, 0};
    EXPECT_EQ(TopMath::FlyerAt(from, mid, to, 0), from);
    EXPECT_EQ(TopMath::FlyerAt(from, mid, to, 1), to);
    EXPECT_FLOAT_EQ(TopMath::FlyerScale(0), 0.4f);
    EXPECT_FLOAT_EQ(TopMath::FlyerScale(0.5f), 1);
    EXPECT_FLOAT_EQ(TopMath::FlyerScale(1), 0.6f);
}

} // namespace
} // namespace Taluma::Game::Shell
