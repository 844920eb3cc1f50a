// A tick in which nothing happens allocates nothing, and a driver that takes events into a
// buffer of its own sees a whole fight allocate next to nothing.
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

// Once the fight is set up, what is left is a unit chunk now and then and the first texts of
// events, until the batches handed back bring theirs: far under one allocation in 20 ticks.
TEST(FightAlloc, StepsTakenIntoABufferAllocateAlmostNothing) {
    if (!Taluma::Testing::Counts())
        GTEST_SKIP() << "allocations are not counted under the sanitizer";
    std::vector<CombatEvent> events;
    // The content tables fill on their first use; a fight before the counted ones pays that.
    CombatSetup first;
    first.Stage = Campaign::Stage(12);
    first.Hero = HeroFor(SkillDB::Sabre, first.Stage.PlayerLevel, 12);
    for (CombatSim sim(first, 3, Content()); sim.Outcome == CombatOutcome::Running;) {
        sim.Step();
        sim.TakeEvents(events);
        sim.TakeFrame();
    }
    for (int stage : {12, 40, 77, 120})
        for (int path : {SkillDB::Sabre, SkillDB::Blades, SkillDB::Firearm}) {
            CombatSetup setup;
            setup.Stage = Campaign::Stage(stage);
            setup.Hero = HeroFor(path, setup.Stage.PlayerLevel, stage);
            CombatSim sim(setup, 3, Content());
            long made = 0;
            size_t taken = 0;
            while (sim.Outcome == CombatOutcome::Running) {
                Taluma::Testing::StartCounting();
                sim.Step();
                sim.TakeEvents(events);
                sim.TakeFrame();
                made += Taluma::Testing::StopCounting();
                taken += events.size();
            }
            EXPECT_GT(taken, 100u);
            EXPECT_LT(made * 20, sim.Tick) << "stage " << stage << ", path " << path << ": " << made
                                           << " allocations over " << sim.Tick << " ticks";
        }
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
