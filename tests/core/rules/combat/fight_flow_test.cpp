// Waves, the end of a fight, commands, the kept press and the dodge lesson.
#include <gtest/gtest.h>

#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Checks the course of a fight from its first wave to its end, and how it answers commands. Brute
// builds an enemy with one heavy blow, and Idle a hero who does not swing, so that what happens
// comes from the enemy, the clock or the commands. A command is sent and the fight stepped before
// its effect is read, either from the events or from the simulation's own state. Where several
// set-ups obey one rule, a table of cases runs them through the same checks, with a new simulation
// for each.
EnemyDef Brute() {
    EnemyDef d;
    d.Id = "brute";
    d.AttackTicks = 20;
    d.WindupTicks = 4;
    IntentDef heavy;
    heavy.Kind = IntentKind::Heavy;
    heavy.CastTicks = 20;
    heavy.Multiplier = 2;
    heavy.Key = "Młot";
    d.Intents = {heavy};
    return d;
}

HeroSetup Idle() {
    HeroSetup h;
    h.MaxHp = 10000;
    h.AttackTicks = 1000; // never swings within a test
    return h;
}

TEST(FightFlow, WavesEndTenTicksAfterTheyClear) {
    struct Case {
        std::vector<std::vector<std::string>> Waves;
        int Par;
        // Ten ticks pass before the first wave and ten more after each one clears: no waves end at
        // 10, two empty waves at 10 + 10 + 10 = 30.
        int EndTick;
        // A bit mask: 7 has all three marks, and 3 lacks the one of value 4, which is earned by
        // finishing within par.
        int Marks;
    };
    const Case cases[] = {
        {{}, 10, 10, 7},                        // no waves: won in tick 10, in time
        {{}, 9, 10, 3},                         // one tick over par
        {{{"nobody"}, {"nobody"}}, 100, 30, 7}, // unknown ids spawn nothing; each wave takes 10
    };
    for (const auto& c : cases) {
        auto setup = StageOf(c.Waves);
        setup.Stage.ParTicks = c.Par;
        CombatSim sim(setup, 1, Tables());
        const auto events = Steps(sim, 100);
        ASSERT_EQ(sim.Outcome, CombatOutcome::Won);
        EXPECT_EQ(sim.Tick, c.EndTick);
        EXPECT_EQ(sim.StarMarks, c.Marks);
        const auto ends = Of(events, CombatEventKind::End);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].Tick, c.EndTick);
        EXPECT_TRUE(Of(events, CombatEventKind::Spawn).empty());
        EXPECT_EQ(Of(events, CombatEventKind::WaveStart).size(), c.Waves.size());
        // A finished fight stays finished: neither a command nor a further step may add an event,
        // such as a second End.
        sim.Command({CombatCommandKind::Dodge, 0});
        sim.Step();
        EXPECT_TRUE(sim.TakeEvents().empty());
    }
}

TEST(FightFlow, TheTickLimitLosesUnlessTheWinComesFirst) {
    auto setup = StageOf({});
    // With no waves the win falls in tick 10, the very tick of the limit, so the fight is won only
    // if the win is settled first.
    setup.Stage.LimitTicks = 10;
    CombatSim won(setup, 1, Tables());
    Steps(won, 50);
    EXPECT_EQ(won.Outcome, CombatOutcome::Won);

    AddEnemy(Brute());
    auto fight = StageOf({{"brute"}}, Idle());
    fight.Stage.LimitTicks = 40;
    CombatSim lost(fight, 1, Tables());
    const auto events = Steps(lost, 100);
    EXPECT_EQ(lost.Outcome, CombatOutcome::Lost);
    EXPECT_EQ(lost.Tick, 40);
    EXPECT_EQ(lost.Stars, 0);
    EXPECT_EQ(Of(events, CombatEventKind::End).back().A, 0);
}

TEST(FightFlow, SpawnsTakeSlotsAndTheFirstMoveIsAPlainBlow) {
    AddEnemy(Brute());
    EnemyDef archer = Brute();
    archer.Id = "archer";
    archer.Ranged = true;
    AddEnemy(archer);
    CombatSim sim(StageOf({{"brute", "archer", "brute", "archer", "brute", "brute"}}, Idle()), 3, Tables());
    const auto events = Steps(sim, 10);
    const auto spawns = Of(events, CombatEventKind::Spawn);
    ASSERT_EQ(spawns.size(), 5u); // a sixth living enemy is not spawned
    // Brutes take slots 1, 2 and 0 in that order, and the ranged archers 3 and 4, so the third
    // spawn, a brute, gets slot 2 although 3 is already taken.
    const int slots[] = {1, 3, 2, 4, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(spawns[i].Target, i + 1);
        EXPECT_EQ(spawns[i].C, slots[i]);
        EXPECT_EQ(spawns[i].A, 100);
    }
    // A heavy-only enemy opens with a made-up plain blow of its attack time plus up to half.
    for (const auto& e : Of(events, CombatEventKind::Intent)) {
        EXPECT_EQ(e.A, static_cast<int>(IntentKind::Attack));
        EXPECT_GE(e.B, 20);
        EXPECT_LE(e.B, 30);
        EXPECT_TRUE(e.Text.IsNull());
    }
}

TEST(FightFlow, ThePlayersTargetStaysAndBadCommandsAreIgnored) {
    AddEnemy(Brute());
    CombatSim sim(StageOf({{"brute", "brute"}}, Idle()), 5, Tables());
    Steps(sim, 10);
    auto frame = sim.Frame();
    EXPECT_EQ(frame.TargetId, 1); // the lower slot
    sim.Command({CombatCommandKind::Target, 2});
    // No unit has id 9, and there is no skill slot 7 or potion slot 2. The valid choice of enemy
    // 2, sent just before, has to outlast all three.
    sim.Command({CombatCommandKind::Target, 9});
    sim.Command({CombatCommandKind::Skill, 7});
    sim.Command({CombatCommandKind::Potion, 2});
    Steps(sim, 1);
    EXPECT_EQ(sim.Frame().TargetId, 2);
    EXPECT_FALSE(sim.TakeFrame() && sim.TakeFrame()); // a second take with no step is null
}

TEST(FightFlow, TheAutomaticTargetIsTheLowestSlotOrTheFocusWhoseMoveLandsFirst) {
    // Spawned in this order they take slots 1, 2 and 0; the second strikes first (ticks 20 to
    // 25), the third last (50 to 70).
    struct Case {
        bool Focus[3];
        int Target;
    };
    const Case cases[] = {
        {{false, false, false}, 3}, // the lowest slot
        {{true, false, false}, 1},  // the only focus, over a lower slot
        {{false, true, true}, 2},   // of two focus enemies the one whose move lands first
    };
    const int attackTicks[] = {20, 10, 40};
    for (const auto& c : cases) {
        // The cases reuse the same three ids, so each one replaces all three definitions before
        // its fight is built.
        for (int i = 0; i < 3; ++i) {
            EnemyDef d = Brute();
            d.Id = "foe" + std::to_string(i);
            d.AttackTicks = attackTicks[i];
            d.Focus = c.Focus[i];
            AddEnemy(d);
        }
        CombatSim sim(StageOf({{"foe0", "foe1", "foe2"}}, Idle()), 7, Tables());
        Steps(sim, 10);
        EXPECT_EQ(sim.Frame().TargetId, c.Target);
    }
}

TEST(FightFlow, APressKeptWhileBusyFiresWhenFreeOrIsDropped) {
    AddEnemy(Brute());
    SkillDef slow;
    slow.Id = "slow";
    slow.Multiplier = 1;
    slow.CastTicks = 0;
    slow.RecoverTicks = 12;
    AddSkill(slow);
    SkillDef guard;
    guard.Id = "guard";
    guard.GuardTicks = 5;
    guard.CastTicks = 0;
    AddSkill(guard);
    HeroSetup h = Idle();
    // The same skill stands in slots 0 and 1, so one can be pressed while the hero is still
    // recovering from the other.
    h.Skills = {"slow", "slow", "guard", Core::Text()};
    CombatSim sim(StageOf({{"brute"}}, h), 1, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    Steps(sim, 11);
    sim.Command({CombatCommandKind::Skill, 0}); // busy for 12 ticks from here
    auto events = Steps(sim, 1);
    ASSERT_EQ(Of(events, CombatEventKind::Skill).size(), 1u);

    sim.Command({CombatCommandKind::Skill, 2}); // a guard is a reflex: at once, while busy
    sim.Command({CombatCommandKind::Skill, 1}); // kept for 8 ticks, then dropped
    events = Steps(sim, 1);
    const auto skills = Of(events, CombatEventKind::Skill);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].Text, "guard");
    EXPECT_EQ(skills[0].C, 0);
    // The first skill started in tick 12 and keeps the hero busy until 24. The press came one step
    // later and lasts only 8 ticks, so it is gone before he is free.
    events = Steps(sim, 30);
    EXPECT_TRUE(Of(events, CombatEventKind::Skill).empty());

    sim.Command({CombatCommandKind::Skill, 1});
    events = Steps(sim, 1);
    ASSERT_EQ(Of(events, CombatEventKind::Skill).size(), 1u);
    const int busyFrom = events[0].Tick;
    Steps(sim, 4);
    sim.Command({CombatCommandKind::Skill, 0}); // kept until 8 ticks later, free after 12
    events = Steps(sim, 15);
    const auto later = Of(events, CombatEventKind::Skill);
    ASSERT_EQ(later.size(), 1u);
    // The skill starts in tick 44 and the second press follows tick 48, so it is still kept when
    // the hero comes free at 44 + 12 = 56. A then names the slot that was pressed, 0.
    EXPECT_EQ(later[0].Tick, busyFrom + 12);
    EXPECT_EQ(later[0].A, 0);
}

TEST(FightFlow, TheLessonHoldsThreeHundredStepsOrUntilADodge) {
    AddEnemy(Brute());
    for (bool press : {false, true}) {
        CombatSim sim(StageOf({{"brute"}}, Idle()), 7, Tables());
        sim.DodgeLesson = true;
        sim.Command({CombatCommandKind::Auto, 0});
        std::vector<CombatEvent> events;
        // Steps one at a time to stop in the step where the hold begins. The bound of 200 ticks
        // ends the loop if no hold ever comes, and the check below then fails.
        while (!sim.Held && sim.Tick < 200)
            for (auto& e : Steps(sim, 1))
                events.push_back(e);
        ASSERT_TRUE(sim.Held);
        const auto start = Of(events, CombatEventKind::Lesson);
        ASSERT_EQ(start.size(), 1u);
        EXPECT_EQ(start[0].A, 1);
        const int frozen = sim.Tick;
        sim.Command({CombatCommandKind::Auto, 1}); // acts at once, even while held
        Steps(sim, 1);
        EXPECT_TRUE(sim.Auto);
        sim.Command({CombatCommandKind::Auto, 0});
        if (!press) {
            // One held step was already spent on the Auto check, so these make 299 in which the
            // clock stands still; the 300th moves it on and ends the lesson.
            auto held = Steps(sim, 298);
            EXPECT_EQ(sim.Tick, frozen);
            EXPECT_TRUE(held.empty());
            auto released = Steps(sim, 1);
            EXPECT_EQ(sim.Tick, frozen + 1);
            const auto end = Of(released, CombatEventKind::Lesson);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_EQ(end[0].A, 0);
            // B tells how the lesson ended: 0 when the wait ran out, 1 when the player dodged.
            EXPECT_EQ(end[0].B, 0);
            EXPECT_EQ(sim.HandDodges, 0);
        } else {
            // Waiting alone does not release the hold this early; the fight stays on the frozen
            // tick until the dodge is pressed.
            Steps(sim, 20);
            EXPECT_EQ(sim.Tick, frozen);
            sim.Command({CombatCommandKind::Dodge, 0});
            auto released = Steps(sim, 10);
            const auto end = Of(released, CombatEventKind::Lesson);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_EQ(end[0].B, 1);
            const auto dodgeStart = Of(released, CombatEventKind::DodgeStart);
            ASSERT_FALSE(dodgeStart.empty());
            // The dodge that ends the hold is also carried out, in the first tick after it.
            EXPECT_EQ(dodgeStart[0].Tick, frozen + 1);
            const auto dodges = Of(released, CombatEventKind::Dodge);
            ASSERT_EQ(dodges.size(), 1u);
            // The hold begins close enough to the blow for a dodge pressed during it to count as
            // perfect.
            EXPECT_EQ(dodges[0].Flags, 1);
            EXPECT_EQ(sim.HandDodges, 1);
        }
        // Both endings clear the flag.
        EXPECT_FALSE(sim.DodgeLesson);
    }
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
