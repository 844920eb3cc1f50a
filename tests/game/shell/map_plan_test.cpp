// The map's plain decisions: roads, node spreading and looks, dots, header words, focus and pop.
#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "game/shell/map/map_plan.h"
#include "game/shell/map/region_paths.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Game::CharacterState;

// Checks the road geometry and the map's decisions as plain function calls, with no canvas, server
// or frames. A hero here is a character with nothing but its highest won stage set, and the
// expected looks, locks and words follow from that number. Points pass from the region's road
// through the spreading of nodes to the dots drawn between them, so the road tests feed one result
// into the next. The expected texts are Polish and no test here picks a language, so they rely on
// Polish being the one in force.
CharacterState Hero(int32_t highest) {
    CharacterState c;
    c.HighestStage = highest;
    return c;
}

TEST(RegionPaths, AlleysSpreadEvenlyFromFirstPointToBoss) {
    // Twenty nodes leave 19 equal gaps when the boss gap is 1. The second node's expected offset
    // of (52, 100) from the first is about 112.7 long, which agrees with the 112.5 step along the
    // road.
    const auto line = RegionPaths::Of(1);
    const auto spots = RegionPaths::Spread(line, 20, RegionPaths::BossGap(1));
    ASSERT_EQ(spots.size(), 20u);
    EXPECT_EQ(spots.front(), glm::vec2(515, 1730));
    EXPECT_EQ(spots.back(), glm::vec2(372, 175));
    EXPECT_NEAR(RegionPaths::Length(line) / 19, 112.5f, 1.0f);
    EXPECT_NEAR(spots[1].x, 463, 2);
    EXPECT_NEAR(spots[1].y, 1630, 2);
}

TEST(RegionPaths, SewersLeaveTheLongerGapBeforeTheBoss) {
    const auto line = RegionPaths::Of(2);
    const auto spots = RegionPaths::Spread(line, 20, RegionPaths::BossGap(2));
    // The last gap counts as 1.3 steps, so the road holds 18 + 1.3 = 19.3 of them: with a step of
    // about 108.4 the boss stands some 141 after node 19.
    const float step = RegionPaths::Length(line) / 19.3f;
    EXPECT_NEAR(step, 108.4f, 0.5f);
    EXPECT_EQ(spots.back(), glm::vec2(540, 240));
    // Node 19 lies 18 steps in: walk the road to check it is on it at that arc length.
    EXPECT_NEAR(glm::distance(spots[18], RegionPaths::At(line, 18 * step)), 0, 0.01f);
    EXPECT_EQ(RegionPaths::Of(7).size(), 9u); // the generic road
    EXPECT_EQ(RegionPaths::BossGap(1), 1.0f);
    EXPECT_EQ(RegionPaths::BossGap(7), 1.0f);
    // No nodes give an empty list. A single node has no gap to divide the road by, and it takes
    // the road's end, the boss's place, not its start.
    EXPECT_TRUE(RegionPaths::Spread(line, 0, 1).empty());
    EXPECT_EQ(RegionPaths::Spread(line, 1, 1).front(), line.back());
}

TEST(MapPlan, NodeLooksFollowProgress) {
    const auto fresh = Hero(0);
    const auto one = MapPlan::Look(fresh, 1);
    EXPECT_TRUE(one.Next);
    EXPECT_FALSE(MapPlan::Look(fresh, 2).Open);
    // A stage has one rank: stage 20 must come out as a boss and not as an elite too, since size
    // and star places depend on it.
    const auto elite = MapPlan::Look(fresh, 5);
    EXPECT_TRUE(elite.Elite);
    EXPECT_EQ(elite.Size, 124);
    const auto boss = MapPlan::Look(fresh, 20);
    EXPECT_TRUE(boss.Boss);
    EXPECT_FALSE(boss.Elite);
    EXPECT_EQ(boss.Size, 204);
    EXPECT_EQ(MapPlan::Look(fresh, 21).Size, 108);
    // Stars stand above the boss seal, low under an elite's wreath, just under any other node.
    EXPECT_EQ(MapPlan::StarSpot(boss, 0), glm::vec2(-30, 110));
    // Star indexes run from 0, left to right, and y points up from the node's centre. The boss's
    // half size is 102, so 105 is just over its rim; an elite's -0.74 * 124 is about -91.8, some
    // 30 below its rim at -62.
    EXPECT_EQ(MapPlan::StarSpot(boss, 1), glm::vec2(0, 105));
    EXPECT_FLOAT_EQ(MapPlan::StarSpot(elite, 2).y, -0.74f * 124);
    EXPECT_EQ(MapPlan::StarSpot(one, 2), glm::vec2(30, -52));

    // The next stage is the highest won plus one, also across a region's border: with 20 won,
    // stage 21 of the second region is next.
    const auto won = Hero(20);
    EXPECT_TRUE(MapPlan::Look(won, 20).Cleared);
    EXPECT_FALSE(MapPlan::Look(won, 20).Next);
    EXPECT_TRUE(MapPlan::Look(won, 21).Next);
    // The words name the stage to win now, whichever locked node was pressed. With 24 won that is
    // stage 25, the fifth of region 2, hence 2-5.
    EXPECT_EQ(MapPlan::LockedWords(fresh), "Najpierw pokonaj etap 1-1.");
    EXPECT_EQ(MapPlan::LockedWords(Hero(24)), "Najpierw pokonaj etap 2-5.");
}

TEST(MapPlan, RoadIsLitUpToTheLastOpenNodeAndClearOfNodes) {
    const glm::vec2 drawn = MapPlan::PictureSize();
    const auto line = RegionPaths::Of(1);
    const auto spots = RegionPaths::Spread(line, 20, 1);

    // LastOpen gives an index from 0 within the region, not a stage number, so 0 here means that
    // node 1 is open.
    const auto fresh = MapPlan::Road(line, spots, MapPlan::LastOpen(Hero(0), 1), drawn);
    ASSERT_FALSE(fresh.empty());
    for (const auto& d : fresh)
        EXPECT_FALSE(d.Lit); // the one dot in the lit length lies under node 1
    for (const auto& d : fresh)
        for (size_t k = 0; k < spots.size(); ++k) {
            const glm::vec2 c = MapPlan::OnPlan(spots[k], drawn);
            // Nodes are indexed from 0 but sized by stage number, hence the + 1.
            const float r = MapPlan::NodeSize(static_cast<int32_t>(k) + 1) / 2;
            // A dot keeps 8 clear of the node's rim, and 72 from the rim's lowest point, where the
            // stars hang. The second rule is the wider one below a node: an ordinary node of 108
            // has its stars around 54 under its centre.
            EXPECT_GE(glm::distance(d.Pos, c), r + 8);
            EXPECT_GE(glm::distance(d.Pos, c - glm::vec2(0, r)), 72);
        }

    const auto done = MapPlan::Road(line, spots, MapPlan::LastOpen(Hero(40), 1), drawn);
    for (const auto& d : done)
        EXPECT_TRUE(d.Lit);
    EXPECT_EQ(MapPlan::LastOpen(Hero(0), 1), 0);
    // A region still closed gives -1, which differs from 0, its first node open. With 25 won the
    // next stage is 26, the sixth of region 2, so index 5.
    EXPECT_EQ(MapPlan::LastOpen(Hero(0), 2), -1);
    EXPECT_EQ(MapPlan::LastOpen(Hero(25), 2), 5);
}

// Counted apart from the code, on the road tables: of about 140 dot places only those clear of
// every node and of the stars under it are drawn, and the lit share counts nodes, not road.
TEST(MapPlan, RoadDotsDrawnAndLitByProgress) {
    // One row of the table: the region, the index of its last open node (-1 for none), then how
    // many dots are drawn and how many of those are lit.
    struct Case {
        int32_t Region, LastOpen;
        size_t Drawn, Lit;
    };
    // Progress changes the lit count and never the drawn one: region 1 keeps its 20 dots in each
    // row. At index 10, 11 of the 20 nodes are open but 7 dots are lit, because dots are not
    // spaced evenly among the nodes.
    for (const auto& [region, lastOpen, drawnDots, litDots] : std::vector<Case>{
             {1, -1, 20, 0}, {1, 0, 20, 0}, {1, 5, 20, 4}, {1, 10, 20, 7}, {1, 19, 20, 20}, {2, 10, 13, 6}}) {
        const auto line = RegionPaths::Of(region);
        const auto spots = RegionPaths::Spread(line, 20, RegionPaths::BossGap(region));
        const auto dots = MapPlan::Road(line, spots, lastOpen, MapPlan::PictureSize());
        EXPECT_EQ(dots.size(), drawnDots) << region << " " << lastOpen;
        EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const auto& d) { return d.Lit; }),
                  static_cast<std::ptrdiff_t>(litDots))
            << region << " " << lastOpen;
    }
}

TEST(MapPlan, HeaderWords) {
    const auto fresh = Hero(0);
    // Twenty stages of three stars make 60. A region that is announced but has no stages shows a
    // dash instead of a count.
    EXPECT_EQ(MapPlan::StarsText(fresh, 1), "0/60");
    EXPECT_EQ(MapPlan::StarsText(fresh, 7), "–");
    EXPECT_FALSE(MapPlan::LockText(fresh, 1));
    EXPECT_EQ(MapPlan::LockText(fresh, 7), "Wkrótce: ta dzielnica dopiero się otworzy");
    EXPECT_EQ(MapPlan::LockText(fresh, 2), "Zamknięte: pokonaj " + MapPlan::BossName(20) + " (1-20)");
    // The line above builds its expected text from BossName itself, so it would also pass on a
    // bare "Boss"; this one demands a real name.
    EXPECT_NE(MapPlan::BossName(20), "Boss");
    EXPECT_EQ(MapPlan::FightWord(fresh), "WALCZ 1-1");
    EXPECT_EQ(MapPlan::FightWord(Hero(120)), "WALCZ 6-20");
    // After the last stage there is no 121: the next stage stays at 120, and the fight button
    // names 6-20 again.
    EXPECT_EQ(MapPlan::NextStage(Hero(120)), 120);
    EXPECT_EQ(MapPlan::Step(1, -1), 1);
    EXPECT_EQ(MapPlan::Step(6, 1), 7);
    EXPECT_EQ(MapPlan::Step(7, 1), 7);
}

TEST(MapPlan, TheMapOpensOnTheNextStagesRegionAndItsPicture) {
    // The region is that of the next stage, not of the last one won: 20 wins open region 2, while
    // 120 stays in region 6 because the next stage is held there.
    EXPECT_EQ(MapPlan::OpeningRegion(Hero(0)), 1);
    EXPECT_EQ(MapPlan::OpeningRegion(Hero(20)), 2);
    EXPECT_EQ(MapPlan::OpeningRegion(Hero(120)), 6);
    EXPECT_STREQ(MapPlan::RegionPicture(1), "map_alleys");
    EXPECT_STREQ(MapPlan::RegionPicture(6), "map_manor");
    // The announced regions have no picture of their own.
    EXPECT_FALSE(MapPlan::HasPicture(7));
    EXPECT_STREQ(MapPlan::RegionPicture(7), "map_alleys");
    EXPECT_STREQ(MapPlan::RegionPicture(0), "map_alleys");
}

TEST(MapPlan, FocusKeepsTheBossInViewWhenTheTargetFits) {
    MapPlan::FocusInput in{.TargetDepth = 1800,
                           .TargetSize = 108,
                           .BandTop = 400,
                           .BandBottom = 1500,
                           .ContentHeight = 4000,
                           .ViewportHeight = 1920};
    // The band's middle is (400 + 1500) / 2 = 950, and the scroll of 850 puts the target on it.
    EXPECT_FLOAT_EQ(MapPlan::FocusScroll(in), 1800 - 950);
    // A boss whose top fits on the band's top while the target still clears the bottom by 40.
    in.BossDepth = 1300;
    in.BossSize = 204;
    // The boss's top, 1300 - 102 = 1198, goes to the band's top at 400, a scroll of 798. The
    // target's lower edge is then at 1800 + 54 - 798 = 1056, well above 1460.
    EXPECT_FLOAT_EQ(MapPlan::FocusScroll(in), 1300 - 102 - 400);
    // Too far above: the target would fall under the band, so the centring holds.
    in.BossDepth = 600;
    // Showing this boss would need a scroll of 98, leaving the target's lower edge at 1756, past
    // 1460.
    EXPECT_FLOAT_EQ(MapPlan::FocusScroll(in), 850);
    in.TargetDepth = 100;
    in.BossDepth.reset();
    // Centring would ask for 100 - 950 = -850, so the scroll stops at the content's top.
    EXPECT_FLOAT_EQ(MapPlan::FocusScroll(in), 0);
    EXPECT_FLOAT_EQ(MapPlan::FitPadding(std::nullopt, 500, 3385), 200);
    // Half of 3000 less 1600 is -100, so the padding comes to 500 + 120 + 100 = 720. With no depth
    // given, as above, it is 200.
    EXPECT_FLOAT_EQ(MapPlan::FitPadding(-1600, 500, 3000), 500 + 120 - (1500 - 1600));
}

TEST(MapPlan, PopCelebrationAndBadge) {
    EXPECT_FLOAT_EQ(MapPlan::PopScale(0), 0.2f);
    EXPECT_FLOAT_EQ(MapPlan::PopScale(0.6f), 1.18f);
    // The node grows from 0.2, overshoots to 1.18 and settles; a value near 1 just before the end
    // shows that it does not jump on landing.
    EXPECT_NEAR(MapPlan::PopScale(0.999f), 1.0f, 0.001f);
    EXPECT_FLOAT_EQ(MapPlan::PopScale(1), 1);
    EXPECT_EQ(MapPlan::CelebrationText(21, true), "Nowa dzielnica: Kanały");
    // The flag adds the City's news, and only where the stage brings some: 6 names the smith, 7
    // has nothing to add. A region's first stage announces the district instead.
    EXPECT_EQ(MapPlan::CelebrationText(6, true), "Otwarty etap 1-6. W Mieście otworzył się Kowal.");
    EXPECT_EQ(MapPlan::CelebrationText(6, false), "Otwarty etap 1-6");
    EXPECT_EQ(MapPlan::CelebrationText(7, true), "Otwarty etap 1-7");

    Core::Game::ChestContents chest{.Minutes = 59};
    // The first flag admits the chest and the third the quests. A chest counts from 60 minutes, a
    // quest once its count reaches the target and until it is claimed.
    EXPECT_FALSE(MapPlan::BadgeWanted(true, chest, false, {}));
    chest.Minutes = 60;
    EXPECT_TRUE(MapPlan::BadgeWanted(true, chest, false, {}));
    EXPECT_FALSE(MapPlan::BadgeWanted(false, chest, false, {}));
    Core::Game::QuestProgress q;
    q.Target = 2;
    q.Count = 2;
    EXPECT_TRUE(MapPlan::BadgeWanted(false, {}, true, std::span(&q, 1)));
    q.Claimed = true;
    EXPECT_FALSE(MapPlan::BadgeWanted(false, {}, true, std::span(&q, 1)));
}

TEST(MapPlan, ChestPanel) {
    // Before the first win the XP line carries the hint, dimmed, and the gold line stays empty.
    const auto locked = MapPlan::Chest(false, {}, false);
    EXPECT_EQ(locked.Xp, "po etapie 1-1");
    EXPECT_TRUE(locked.XpDim);
    EXPECT_TRUE(locked.Gold.empty());
    EXPECT_EQ(MapPlan::Chest(true, {}, false).Xp, "napełnia się…");

    const auto hour = MapPlan::Chest(true, {.Minutes = 60, .Xp = 1234, .Gold = 56}, false);
    EXPECT_TRUE(hour.Ready);
    EXPECT_EQ(hour.Xp, "+1 234 XP");
    EXPECT_EQ(hour.Gold, "+56 złota");
    EXPECT_FALSE(MapPlan::Chest(true, {.Minutes = 59}, false).Ready);
    // A premium chest of 800 minutes still counts against 720.
    EXPECT_FLOAT_EQ(MapPlan::Chest(true, {.Minutes = 800, .Full = false}, false).Fill, 1);
    // A chest being claimed shows as taken and empty even though its contents still hold 300
    // minutes.
    const auto busy = MapPlan::Chest(true, {.Minutes = 300, .Xp = 5}, true);
    EXPECT_EQ(busy.Xp, "odebrana");
    EXPECT_EQ(busy.Fill, 0);
}

} // namespace
} // namespace Taluma::Game::Shell
