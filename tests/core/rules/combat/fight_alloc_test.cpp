// A tick in which nothing happens allocates nothing.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "tests/core/rules/combat/alloc_count.h"
#include "tests/core/rules/combat/table_fights.h"

namespace Taluma::Core::Combat::Testing {
namespace {

TEST(FightAlloc, AQuietTickAllocatesNothing) {
    if (!Taluma::Testing::Counts())
        GTEST_SKIP() << "allocations are not counted under the sanitizer";
    int quiet = 0;
    long busy = 0;
    for (int stage : {7, 33, 58, 99}) {
        CombatSetup setup;
        setup.Stage = Campaign::Stage(stage);
        setup.Hero = HeroFor(stage % 2 == 0 ? SkillDB::Firearm : SkillDB::Sabre, setup.Stage.PlayerLevel, 0);
        CombatSim sim(setup, 5, Content());
        while (sim.Outcome == CombatOutcome::Running) {
            Taluma::Testing::StartCounting();
            sim.Step();
            auto events = sim.TakeEvents();
            auto frame = sim.TakeFrame();
            const long made = Taluma::Testing::StopCounting();
            if (events.empty() && !frame) {
                ++quiet;
                EXPECT_EQ(made, 0) << "tick " << sim.Tick;
            } else {
                busy += made;
            }
        }
    }
    EXPECT_GT(quiet, 100);
    EXPECT_GT(busy, 0); // the count sees the allocations there are
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
