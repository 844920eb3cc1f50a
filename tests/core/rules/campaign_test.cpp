// The campaign: numbering and levels, stage records and titles, rewards, and recorded wins.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/regions.h"
#include "core/rules/game/progression.h"
#include "core/text/loc.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;

// Pins stage numbering, stage building, names and rewards to fixed numbers, then drives the
// functions that read or change a character's progress. A stage number is the common key: region,
// place in the region, level and the slots of StageStars and StageMarks follow from it, with stage
// 1 in slot 0. Tests build their own characters and stage definitions. The language is the shared
// state: one test switches it and has to put it back.
TEST(Campaign, LevelsAlongTheRegions) {
    const std::pair<int, int> enemy[] = {{-3, 1},  {0, 1},   {1, 1},    {2, 2},    {10, 7},   {20, 14},
                                         {21, 14}, {40, 20}, {100, 40}, {120, 47}, {125, 48}, {160, 60}};
    // Numbers below 1 get level 1, but there is no cap at stage 120: 125 gives 48 and 160 gives
    // 60.
    for (auto [stage, level] : enemy)
        EXPECT_EQ(Campaign::StageLevel(stage), level) << stage;
    // The player level falls behind the enemy level along the campaign: both are 14 at stage 20,
    // then 18 against 20 at stage 40 and 39 against 47 at stage 120.
    const std::pair<int, int> player[] = {{0, 1},   {1, 1},   {20, 14}, {21, 14}, {40, 18},
                                          {41, 18}, {60, 25}, {61, 26}, {120, 39}};
    for (auto [stage, level] : player)
        EXPECT_EQ(Campaign::PlayerLevel(stage), level) << stage;
    // A region is 20 stages: for 125, 124 / 20 + 1 = 7 and 124 % 20 + 1 = 5. The region is then
    // held to 1..8, so 999 gives 8 and not 50.
    EXPECT_EQ(Campaign::Region(125), 7);
    EXPECT_EQ(Campaign::IndexInRegion(125), 5);
    EXPECT_EQ(Campaign::Region(999), 8);
    EXPECT_EQ(Campaign::Region(-5), 1);
}

TEST(Campaign, StagesAreBuiltFreshAndClamped) {
    struct Case {
        int Asked, Stage, Region, Index, Level, Par, Limit;
        bool Elite, Boss;
    };
    // Unlike StageLevel, Stage clamps its number to 1..120, so 125 comes back as the boss stage
    // 120 with level 47. Stages 5, 10 and 15 are elite, and 20 is a boss with the longer limit.
    const Case cases[] = {
        {-2, 1, 1, 1, 1, 450, 1800, false, false},     {5, 5, 1, 5, 4, 750, 1800, true, false},
        {10, 10, 1, 10, 7, 750, 1800, true, false},    {15, 15, 1, 15, 11, 750, 1800, true, false},
        {20, 20, 1, 20, 14, 900, 2400, false, true},   {23, 23, 2, 3, 15, 450, 1800, false, false},
        {125, 120, 6, 20, 47, 900, 2400, false, true},
    };
    for (const Case& c : cases) {
        StageDef s = Campaign::Stage(c.Asked);
        EXPECT_EQ(s.Stage, c.Stage) << c.Asked;
        EXPECT_EQ(s.Region, c.Region) << c.Asked;
        EXPECT_EQ(s.Index, c.Index) << c.Asked;
        EXPECT_EQ(s.Level, c.Level) << c.Asked;
        EXPECT_EQ(s.ParTicks, c.Par) << c.Asked;
        EXPECT_EQ(s.LimitTicks, c.Limit) << c.Asked;
        EXPECT_EQ(s.Elite, c.Elite) << c.Asked;
        EXPECT_EQ(s.Boss, c.Boss) << c.Asked;
        EXPECT_EQ(s.Waves, RegionDB::Waves(c.Region, c.Index));
        EXPECT_EQ(s.RiftDay, 0);
        // No modifiers means an empty list, which is not the same as a null one.
        EXPECT_FALSE(s.Modifiers.IsNull());
        EXPECT_TRUE(s.Modifiers.empty());
    }
    StageDef a = Campaign::Stage(20);
    // Emptying the waves of one copy must not reach the next: with shared waves, stage 20 would
    // lose its enemies for later callers too.
    a.Waves[0].Enemies.clear();
    EXPECT_NE(Campaign::Stage(20).Waves[0].Enemies.size(), 0u);

    int waves = 0;
    for (int s = 1; s <= Campaign::Stages; ++s)
        waves += static_cast<int>(Campaign::Stage(s).Waves.size());
    // The sum over all 120 stages also notices changes in stages that the table above leaves out.
    EXPECT_EQ(waves, 356);
}

TEST(Campaign, NamesAndTitlesFollowTheLanguage) {
    EXPECT_EQ(Campaign::StageName(23), "Kanały  2-3");
    EXPECT_EQ(Campaign::Stage(23).Title(), "Kanały  2-3");
    // Names go past the last stage: 140 / 20 + 1 = 8, so 141 is the first of region 8.
    EXPECT_EQ(Campaign::StageName(141), "Wrzosowiska  8-1");
    StageDef rift;
    // A rift day other than 0 wins over the stage's own name.
    rift.RiftDay = 3;
    rift.Name = "Zaułki";
    EXPECT_EQ(rift.Title(), "Wyrwa");
    StageDef plain;
    plain.Name = "Próba";
    EXPECT_EQ(plain.Title(), "Próba");

    Loc::SetLanguage(Language::English);
    const auto& en = Loc::EnglishTable();
    // Falls back to the Polish text when the table has no entry, so a missing translation does not
    // fail the test.
    auto english = [&](const std::string& pl) {
        auto it = en.find(pl);
        return it == en.end() ? pl : it->second;
    };
    EXPECT_EQ(Campaign::RegionNames()[1], english("Kanały"));
    EXPECT_EQ(Campaign::StageName(23), english("Kanały") + "  2-3");
    // The title is looked up when asked for: this stage was built under Polish and still answers
    // in English.
    EXPECT_EQ(rift.Title(), english("Wyrwa"));
    Loc::SetLanguage(Language::Polish);
    EXPECT_EQ(Campaign::RegionNames()[1], "Kanały");
}

TEST(Campaign, RewardsFollowTheMonsterUnits) {
    EXPECT_EQ(Game::Progression::MonsterXp(1), 10);
    EXPECT_EQ(Game::Progression::MonsterXp(5), 75);
    EXPECT_EQ(Game::Progression::MonsterXp(20), 423);
    const EnemyDef& rat = *EnemyDB::Get("rat");
    const EnemyDef& boss = *EnemyDB::Get("rat_king");
    const EnemyDef& swarm = *EnemyDB::Get("swarm_rat");
    EXPECT_EQ(Campaign::KillXp(rat, 5), 75);
    // Each enemy multiplies the experience of its level: 4 × 75 here, 12 × 423 for the king below.
    EXPECT_EQ(Campaign::KillXp(*EnemyDB::Get("thug_boss"), 5), 300);
    EXPECT_EQ(Campaign::KillXp(boss, 20), 12 * 423);
    // 0.3 × 75 = 22.5, to even.
    EXPECT_EQ(Campaign::KillXp(swarm, 5), 22);
    EXPECT_EQ(Campaign::KillXp(*EnemyDB::Get("mist_seal"), 20), 0);
    EXPECT_EQ(Campaign::KillGold(rat, 10), 13);
    // The same factor of 12 applies to gold: 12 × 13.
    EXPECT_EQ(Campaign::KillGold(boss, 10), 156);
    EXPECT_EQ(Campaign::KillGold(*EnemyDB::Get("mist_seal"), 10), 0);
    EXPECT_EQ(Campaign::StageXp(123, false), 123);
    EXPECT_EQ(Campaign::StageXp(123, true), 246);
}

TEST(Campaign, OpenAndClearedStages) {
    Game::CharacterState c;
    // The open stages are 1 to HighestStage + 1. Stage 0 is neither open nor cleared, although 0
    // is not above HighestStage.
    c.HighestStage = 0;
    EXPECT_TRUE(Campaign::IsOpen(c, 1));
    EXPECT_FALSE(Campaign::IsOpen(c, 2));
    EXPECT_FALSE(Campaign::IsOpen(c, 0));
    EXPECT_FALSE(Campaign::IsCleared(c, 0));
    EXPECT_TRUE(Campaign::RegionOpen(c, 1));
    EXPECT_FALSE(Campaign::RegionOpen(c, 2));
    c.HighestStage = 120;
    EXPECT_TRUE(Campaign::IsOpen(c, 120));
    // Stage 121 would be next by that rule, but the campaign ends at 120, so region 7 stays shut
    // as well.
    EXPECT_FALSE(Campaign::IsOpen(c, 121));
    EXPECT_TRUE(Campaign::IsCleared(c, 120));
    EXPECT_TRUE(Campaign::RegionOpen(c, 6));
    EXPECT_FALSE(Campaign::RegionOpen(c, 7));
    // HighestStage + 1 would overflow here, so the open check has to hold without that sum.
    c.HighestStage = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(Campaign::IsOpen(c, 120));

    // The lesson covers stages 1 to 10 and goes by the stage asked for, since HighestStage is at
    // its maximum here. One dodge by hand ends it.
    EXPECT_TRUE(Campaign::DodgeLesson(c, 10));
    EXPECT_FALSE(Campaign::DodgeLesson(c, 11));
    EXPECT_FALSE(Campaign::DodgeLesson(c, 0));
    c.Chronicle.HandDodges = 1;
    EXPECT_FALSE(Campaign::DodgeLesson(c, 1));
}

TEST(Campaign, StarsAndMarks) {
    // Stars are the set bits among the lowest three: 5 is 101 and gives 2, 8 lies outside and
    // gives 0, and -1 has all bits set and gives 3.
    EXPECT_EQ(Campaign::StarsOf(7), 3);
    EXPECT_EQ(Campaign::StarsOf(8), 0);
    EXPECT_EQ(Campaign::StarsOf(5), 2);
    EXPECT_EQ(Campaign::StarsOf(-1), 3);

    Game::CharacterState c;
    c.StageStars = {2, 2, 1, 3, 0};
    c.StageMarks = {6, 6, 0};
    // Stage 1 has two stars and two stored bits, so 6 stands. Stages 3 and 4 have no usable marks,
    // and the star count decides: one star means 1, three mean 7.
    const std::pair<int, int> marks[] = {{1, 6}, {3, 1}, {4, 7}, {5, 0}, {6, 0}, {0, 0}};
    for (auto [stage, m] : marks)
        EXPECT_EQ(Campaign::MarksOn(c, stage), m) << stage;
    c.StageStars[1] = 3;
    // Three stars against the two bits of 6 do not match, so the stored marks give way to 7.
    EXPECT_EQ(Campaign::MarksOn(c, 2), 7);
    c.StageStars[1] = 2;
    c.StageMarks[1] = 0;
    // Two stars alone do not tell which two marks were earned, hence -1 for unknown.
    EXPECT_EQ(Campaign::MarksOn(c, 2), -1);
    EXPECT_EQ(Campaign::StarsInRegion(c, 1), 2 + 2 + 1 + 3);
    EXPECT_EQ(Campaign::StarsInRegion(c, 2), 0);
}

TEST(Campaign, RecordWinKeepsTheBestResult) {
    Game::CharacterState c;
    c.StageMarks.SetNull();
    // Five stars are cut to three, and the null marks list is created on the way.
    EXPECT_TRUE(Campaign::RecordWin(c, 1, 5, 7));
    EXPECT_EQ(c.HighestStage, 1);
    EXPECT_EQ(c.StageStars, (Array<int32_t>{3}));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7}));

    // Fewer stars change nothing.
    EXPECT_FALSE(Campaign::RecordWin(c, 1, 1, 1));
    EXPECT_EQ(c.StageStars, (Array<int32_t>{3}));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7}));

    // A stage that is not open changes nothing.
    const Game::CharacterState before = c;
    // After the win on stage 1 only stages 1 and 2 are open.
    EXPECT_FALSE(Campaign::RecordWin(c, 3, 3, 7));
    EXPECT_FALSE(Campaign::RecordWin(c, 0, 3, 7));
    EXPECT_EQ(c, before);

    // Two stars with marks that were never stored, then the same count with marks: filled in.
    EXPECT_TRUE(Campaign::RecordWin(c, 2, 2, 0));
    EXPECT_EQ(c.StageStars, (Array<int32_t>{3, 2}));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7}));
    // False although the marks are filled in: the result does not say whether the character
    // changed.
    EXPECT_FALSE(Campaign::RecordWin(c, 2, 2, 3));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7, 3}));
    // An equal result with other marks does not replace marks that match.
    EXPECT_FALSE(Campaign::RecordWin(c, 2, 2, 5));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7, 3}));
    // Marks that do not match the stars are never stored.
    EXPECT_TRUE(Campaign::RecordWin(c, 3, 3, 3));
    EXPECT_EQ(c.StageStars, (Array<int32_t>{3, 2, 3}));
    EXPECT_EQ(c.StageMarks, (Array<int32_t>{7, 3}));
}
