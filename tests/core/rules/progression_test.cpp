// The level curve and level-ups.
#include <gtest/gtest.h>

#include "core/rules/game/progression.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

TEST(Progression, CurveFigures) {
    const std::pair<int, int64_t> monster[] = {{1, 10}, {2, 24}, {5, 75}, {10, 178}, {20, 423}};
    for (auto [level, xp] : monster)
        EXPECT_EQ(Progression::MonsterXp(level), xp) << level;
    // Levels 1 to 99 have a cost. Level 100, zero and negative levels return 0, so a caller must
    // not read 0 as "the next level is free".
    const std::pair<int, int64_t> need[] = {
        {0, 0},     {1, 32},     {2, 94},       {5, 742},
        {10, 6176}, {20, 62877}, {59, 2577801}, {99, Progression::XpToNext(99)},
        {100, 0},   {-4, 0}};
    for (auto [level, xp] : need)
        EXPECT_EQ(Progression::XpToNext(level), xp) << level;
    EXPECT_GT(Progression::XpToNext(99), 0);
}

TEST(Progression, AddXpStopsAtTheCapAndKeepsNothingThere) {
    CharacterState c;
    c.Level = 59;
    c.Xp = 10;
    // The gain covers the level several times over, but the cap of 60 allows one level. The
    // surplus and the 10 carried in are both dropped.
    EXPECT_EQ(Progression::AddXp(c, Progression::XpToNext(59) * 3, 60), 1);
    EXPECT_EQ(c.Level, 60);
    EXPECT_EQ(c.Xp, 0);
    EXPECT_EQ(c.UnspentPoints, 5);
    EXPECT_EQ(Progression::AddXp(c, 1000, 60), 0);
    EXPECT_EQ(c.Xp, 0);
    EXPECT_EQ(Progression::AddXp(c, 0, 60), 0);
}

TEST(Progression, AddXpGivesFivePointsPerLevelAndKeepsTheRest) {
    CharacterState c;
    const int64_t three = Progression::XpToNext(1) + Progression::XpToNext(2) + Progression::XpToNext(3);
    // A fresh character starts at level 1, so the exact cost of three levels plus 7 ends at level
    // 4 with 7 left over.
    EXPECT_EQ(Progression::AddXp(c, three + 7, 60), 3);
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.Xp, 7);
    EXPECT_EQ(c.UnspentPoints, 15);
    // A negative gain is ignored and does not eat into the stored 7.
    EXPECT_EQ(Progression::AddXp(c, -50, 60), 0);
    EXPECT_EQ(c.Xp, 7);
}
