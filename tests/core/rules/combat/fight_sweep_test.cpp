// Every campaign stage on every path, and a rift with each modifier, fought to the end with
// the game's skills and enemies under a stream of random commands: each fight ends cleanly,
// its events are sound, and the same seed and commands give the same fight.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"
#include "tests/core/rules/combat/table_fights.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Plays whole fights and checks what holds for any of them, whatever the hero, stage or commands.
// Fight steps a CombatSim until it has an outcome, gathering the events of each step into a
// Fought, and ExpectSound then checks that record against the stage. The tests differ in what they
// feed in: campaign stages with two kinds of hero, rifts with paired modifiers, and repeated
// seeds. Everything random comes from the seed passed to Fight, so a failing fight can be played
// again.
struct Fought {
    std::vector<CombatEvent> Events;
    CombatOutcome Outcome;
    int Ticks;
};

Fought Fight(const CombatSetup& setup, uint64_t seed, bool randomCommands,
             const FightTables& tables = Content()) {
    CombatSim sim(setup, seed, tables);
    // On for campaign stages 1 to 3 only; a rift has Stage 0 and so goes without.
    sim.DodgeLesson = setup.Stage.Stage > 0 && setup.Stage.Stage <= 3;
    // The commands have a generator of their own, built from the same seed, so one number fixes
    // both the fight and what is pressed in it.
    Rng commands(seed, 99);
    Fought f;
    int guard = 0;
    // The guard stops a fight that never ends after 99999 steps. Its outcome is then still
    // Running, which ExpectSound reports as a failure instead of the test hanging.
    while (sim.Outcome == CombatOutcome::Running && ++guard < 100000) {
        if (randomCommands && commands.Chance(0.2)) {
            const int kind = commands.Next(7);
            // Starts at -1 and goes beyond the four skill slots, so the sim also has to cope with
            // commands that name no slot.
            const int arg = commands.Range(-1, 8);
            sim.Command({static_cast<CombatCommandKind>(kind), arg});
        }
        sim.Step();
        for (auto& e : sim.TakeEvents())
            f.Events.push_back(std::move(e));
        // Taken and dropped, as the checks here read events alone.
        sim.TakeFrame();
    }
    f.Outcome = sim.Outcome;
    f.Ticks = sim.Tick;
    return f;
}

void ExpectSound(const Fought& f, const StageDef& stage) {
    // A failed ASSERT leaves this function but not the calling test, which goes on to its next
    // fight.
    ASSERT_NE(f.Outcome, CombatOutcome::Running);
    EXPECT_LE(f.Ticks, stage.LimitTicks);
    int ends = 0, spawned = 0;
    for (const auto& e : f.Events) {
        switch (e.Kind) {
        case CombatEventKind::End:
            ++ends;
            EXPECT_EQ(e.A, f.Outcome == CombatOutcome::Won ? 1 : 0);
            break;
        case CombatEventKind::Spawn:
            // Enemies are numbered from 1 in the order they spawn, without gaps; 0 is the hero.
            EXPECT_EQ(e.Target, ++spawned);
            EXPECT_GE(e.C, 0);
            EXPECT_LE(e.C, 4);
            break;
        case CombatEventKind::Hit:
            EXPECT_GE(e.A, 1);
            EXPECT_GE(e.B, 0);
            EXPECT_GE(e.Target, 0);
            // A hit may land on the hero or on an enemy whose spawn came earlier in the list, so
            // the order of events matters here.
            EXPECT_LE(e.Target, spawned);
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(ends, 1);
    // Together with the count above, this means that nothing is reported once the fight is over.
    EXPECT_EQ(f.Events.back().Kind, CombatEventKind::End);
}

TEST(FightSweep, EveryStageOnEveryPathEndsCleanly) {
    const int paths[] = {SkillDB::Sabre, SkillDB::Blades, SkillDB::Firearm};
    int won = 0, fights = 0;
    for (int stage = 1; stage <= Campaign::Stages; ++stage) {
        const StageDef def = Campaign::Stage(stage);
        for (int p = 0; p < 3; ++p) {
            CombatSetup setup;
            setup.Hero = HeroFor(paths[p], def.PlayerLevel, stage + p);
            setup.Stage = def;
            // Three seeds per stage, none shared: stage 1 takes 3 to 5, stage 2 takes 6 to 8. Even
            // stages get random commands, odd ones are left to play by themselves.
            const Fought f =
                Fight(setup, static_cast<uint64_t>(stage) * 3 + static_cast<uint64_t>(p), stage % 2 == 0);
            ExpectSound(f, def);
            won += f.Outcome == CombatOutcome::Won ? 1 : 0;
            ++fights;
        }
    }
    EXPECT_GT(won, 0);
    // 120 stages on 3 paths; a change in the length of the campaign has to be made here too.
    EXPECT_EQ(fights, 360);
}

TEST(FightSweep, TheReferenceHeroFightsEveryStageOnEveryPath) {
    const Items::WeaponPath paths[] = {Items::WeaponPath::Sabre, Items::WeaponPath::Blades,
                                       Items::WeaponPath::Firearm};
    int won = 0;
    for (int stage = 1; stage <= Campaign::Stages; ++stage) {
        const StageDef def = Campaign::Stage(stage);
        for (int p = 0; p < 3; ++p) {
            CombatSetup setup;
            setup.Hero = HeroBuilder::Reference(def.PlayerLevel, paths[p]);
            setup.Stage = def;
            // All three paths share the stage's seed, and every third stage gets random commands.
            // The tables are passed in here, in place of the default Content().
            const Fought f = Fight(setup, static_cast<uint64_t>(stage), stage % 3 == 0, FightTables::Game());
            ExpectSound(f, def);
            won += f.Outcome == CombatOutcome::Won ? 1 : 0;
        }
    }
    // The reference hero is the measure of the enemies: it wins most of the campaign.
    EXPECT_GT(won, 180) << won;
}

TEST(FightSweep, ARiftWithEachModifierEndsCleanly) {
    for (int m = 0; m < 10; ++m) {
        StageDef stage = Campaign::Stage(45 + m * 7);
        // With Stage at 0 and a RiftDay set, a campaign stage is fought as a rift. The stages
        // borrowed run from 45 to 108.
        stage.Stage = 0;
        stage.RiftDay = 100 + m;
        // Each modifier comes first once and second once: 2 is paired with 7, and later 7 with 2.
        stage.Modifiers = {Modifiers[m], Modifiers[(m + 5) % 10]};
        for (int path : {SkillDB::Sabre, SkillDB::Blades, SkillDB::Firearm}) {
            CombatSetup setup;
            setup.Hero = HeroFor(path, stage.PlayerLevel, m);
            setup.Stage = stage;
            ExpectSound(Fight(setup, 700 + m, true), stage);
        }
    }
}

TEST(FightSweep, TheSameSeedAndCommandsGiveTheSameFight) {
    for (int stage : {5, 20, 60, 100, 120}) {
        CombatSetup setup;
        setup.Stage = Campaign::Stage(stage);
        setup.Hero = HeroFor(SkillDB::Firearm, setup.Stage.PlayerLevel, stage);
        const Fought a = Fight(setup, 42, true);
        const Fought b = Fight(setup, 42, true);
        EXPECT_EQ(a.Events, b.Events);
        // Another seed must change the events, or the equality above would also hold for a sim
        // that ignored its seed.
        const Fought c = Fight(setup, 43, true);
        EXPECT_NE(a.Events, c.Events);
    }
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
