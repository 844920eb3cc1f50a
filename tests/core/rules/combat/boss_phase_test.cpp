// Every boss of the campaign that has phases goes through them in a whole fight: submerging
// and surfacing, repairing and overheating, the seals and the summons.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"

namespace Taluma::Core::Combat {
namespace {

// Fights the last stage of each of the six regions to its end, collects the Phase events on the
// way and holds them against the phase definitions of the units in the simulation. An event
// belongs to a unit by Source and to a phase by A, and its Flags tell which moment of the phase it
// marks.
TEST(BossPhases, EveryPhasedBossGoesThroughItsPhases) {
    int bosses = 0;
    for (int stage = 20; stage <= Campaign::Stages; stage += 20) {
        CombatSetup setup;
        setup.Stage = Campaign::Stage(stage);
        setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, Items::WeaponPath::Firearm);
        setup.Hero.MaxHp *= 30; // lasts long enough to see every phase
        CombatSim sim(setup, static_cast<uint64_t>(stage));
        std::vector<CombatEvent> phases;
        while (sim.Outcome == CombatOutcome::Running) {
            sim.Step();
            for (auto& e : sim.TakeEvents())
                if (e.Kind == CombatEventKind::Phase)
                    phases.push_back(e);
            sim.TakeFrame();
        }
        EXPECT_EQ(sim.Outcome, CombatOutcome::Won) << "stage " << stage;
        for (const auto& u : sim.Enemies()) {
            // Summoned units are skipped, as are those without phases.
            if (u.Def->Phases.empty() || u.Summoned)
                continue;
            ++bosses;
            const int n = static_cast<int>(u.Def->Phases.size());
            // Phase has moved past the last index: with n phases it ends at n, while the events
            // carry 0 to n - 1.
            EXPECT_EQ(u.Phase, n) << u.Def->Id;
            for (int p = 0; p < n; ++p) {
                const PhaseDef& def = u.Def->Phases[p];
                // A repair needs both an amount and a duration.
                const bool repair = def.Repair > 0 && def.RepairTicks > 0;
                std::vector<int> flags;
                for (const auto& e : phases)
                    if (e.Source == u.Id && e.A == p)
                        flags.push_back(e.Flags);
                // Stops the test here, since flags[0] is read next.
                ASSERT_FALSE(flags.empty()) << u.Def->Id << " phase " << p;
                // The first event opens the phase: 1 for submerging, 3 for repairing, 0 for
                // neither. Submerging goes first if both are set.
                EXPECT_EQ(flags[0], def.Submerge ? 1 : (repair ? 3 : 0)) << u.Def->Id;
                const auto has = [&](int f) {
                    return std::find(flags.begin(), flags.end(), f) != flags.end();
                };
                // Each line reads as "if the phase has it, the event came": 2 for surfacing, 5 for
                // the end of a repair, 4 for overheating.
                EXPECT_TRUE(!def.Submerge || has(2)) << u.Def->Id << " surfaces";
                EXPECT_TRUE(!repair || has(5)) << u.Def->Id << " comes back from the repair";
                EXPECT_TRUE(!repair || def.OverheatTicks <= 0 || has(4)) << u.Def->Id << " overheats";
            }
        }
    }
    // Keeps the test from passing with nothing checked, should the bosses lose their phases.
    EXPECT_GE(bosses, 5);
}

} // namespace
} // namespace Taluma::Core::Combat
