// Statuses and damage: frost's delay and freeze, stun pushing a move back, damage over time,
// shields, rounding and the zeal drain.
#include <gtest/gtest.h>

#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Pits a hero with at most one skill against a single enemy and reads the events tick by tick.
// Each test registers its enemy and any skill first, builds a CombatSim from Caster and StageOf
// over Tables(), then steps it. Tests that cast turn automatic play off, so the skill goes off in
// the tick they choose, with the command given just before the step it acts in. Many expected
// values are exact ticks and amounts, so a changed timing or rounding rule shows up here.
EnemyDef Dummy(std::string id, int attackTicks = 40) {
    EnemyDef d;
    d.Id = std::move(id);
    d.AttackTicks = attackTicks;
    d.WindupTicks = 4;
    IntentDef blow;
    blow.Kind = IntentKind::Attack;
    d.Intents = {blow};
    return d;
}

// Puts the skill in slot 0, the slot CastAt presses. The attack interval of 1000 ticks is far
// longer than the 51 ticks the longest test here steps.
HeroSetup Caster(std::string skill) {
    HeroSetup h;
    h.MaxHp = 10000;
    h.AttackTicks = 1000;
    h.Skills = {Core::Text(std::move(skill)), Core::Text(), Core::Text(), Core::Text()};
    return h;
}

// Spawns the enemies, then uses slot 0 once with automatic play off.
std::vector<CombatEvent> CastAt(CombatSim& sim, int tick) {
    sim.Command({CombatCommandKind::Auto, 0});
    // Events of these steps are dropped, so the caller gets those of the casting tick alone. On a
    // new sim, tick 12 means 11 steps of waiting and the cast in the twelfth.
    Steps(sim, tick - 1);
    sim.Command({CombatCommandKind::Skill, 0});
    return Steps(sim, 1);
}

TEST(FightStatus, TheThirdFrostFreezesAndTheFirstDelaysTheMove) {
    AddEnemy(Dummy("target"));
    SkillDef chill;
    chill.Id = "chill";
    chill.Multiplier = 0.01;
    chill.CastTicks = 0;
    chill.Status = static_cast<int>(StatusKind::Frost);
    chill.StatusTicks = 30;
    chill.StatusStacks = 3;
    AddSkill(chill);
    CombatSim sim(StageOf({{"target"}}, Caster("chill")), 4, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    Steps(sim, 11);
    // Read before the press, because the frost and the freeze both move IntentAt.
    const int due = sim.Enemies()[0].IntentAt;
    sim.Command({CombatCommandKind::Skill, 0});
    const auto events = Steps(sim, 1);
    const int now = sim.Tick;
    std::vector<std::pair<CombatEventKind, int>> seen; // kind and its A (or C for a status)
    for (const auto& e : events)
        if (e.Target == 1 && (e.Kind == CombatEventKind::Status || e.Kind == CombatEventKind::StatusEnd))
            seen.emplace_back(e.Kind, e.Kind == CombatEventKind::Status ? e.A * 10 + e.C : e.A);
    // Status 2 is the frost and C its stack count, so 21, 22, 23 are stacks one to three. The
    // third ends the frost, and status 5, the stun, takes its place with C at 1.
    const std::vector<std::pair<CombatEventKind, int>> expected = {
        {CombatEventKind::Status, 21},   {CombatEventKind::Status, 22}, {CombatEventKind::Status, 23},
        {CombatEventKind::StatusEnd, 2}, {CombatEventKind::Status, 51},
    };
    EXPECT_EQ(seen, expected);
    const auto intents = Of(events, CombatEventKind::Intent);
    ASSERT_EQ(intents.size(), 2u); // the first frost, then the stun
    // Half of the wait still left, rounded up: 7 ticks to go give (7 + 1) / 2 = 4. A move already
    // due counts as 0 and is not pushed.
    const int first = (std::max(0, due - now) + 1) / 2;
    EXPECT_EQ(intents[0].Flags, 1);
    // B counts from the current tick while IntentAt is a tick of the fight, hence the subtraction.
    // With 7 ticks left the frost shows 11, and the stun, adding its own 10, shows 21.
    EXPECT_EQ(intents[0].B, due + first - now);
    EXPECT_EQ(intents[1].B, due + first + 10 - now);
    EXPECT_EQ(sim.Enemies()[0].StunLeft, 9); // counted down once in its own turn
}

TEST(FightStatus, ShieldsTakeHitsAtTheirHardnessAndBlockedShowsTheFullDamage) {
    EnemyDef shell = Dummy("shell");
    shell.Shield = 10; // 1000 shield on 100 hp
    shell.ShieldHardness = 0.5;
    AddEnemy(shell);
    // Both passes register the id "poke", so the second one relies on the new definition taking
    // the place of the first.
    for (double shieldDamage : {1.0, 2.0}) {
        SkillDef poke;
        poke.Id = "poke";
        poke.Multiplier = 1;
        poke.CastTicks = 0;
        poke.ShieldDamage = shieldDamage;
        AddSkill(poke);
        CombatSim sim(StageOf({{"shell"}}, Caster("poke")), 9, Tables());
        const auto hits = Of(CastAt(sim, 12), CombatEventKind::Hit);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].Flags & HitFlags::Blocked, HitFlags::Blocked);
        // B is the health left: all 100, since the shield took the whole hit.
        EXPECT_EQ(hits[0].B, 100);
        // Compared with A, the hit's full damage: a hit of 10 costs the shield 5 at hardness 0.5,
        // but 20 with a ShieldDamage of 2.
        const double lost = 1000 - sim.Enemies()[0].Shield;
        // Hardness halves what a plain skill takes; a shield-breaking skill ignores it.
        EXPECT_NEAR(lost / hits[0].A, shieldDamage > 1 ? 2.0 : 0.5, 0.1);
    }
}

TEST(FightStatus, BurnTicksEveryTenAndEndsWhenItRunsOut) {
    AddEnemy(Dummy("log", 400));
    SkillDef ignite;
    ignite.Id = "ignite";
    ignite.Multiplier = 0.01;
    ignite.CastTicks = 0;
    ignite.Status = static_cast<int>(StatusKind::Burn);
    ignite.StatusTicks = 25;
    AddSkill(ignite);
    CombatSim sim(StageOf({{"log"}}, Caster("ignite")), 1, Tables());
    CastAt(sim, 11);
    // Runs on to tick 51, well past the burn's end at 35, so a further burn hit or a second end
    // would be seen.
    const auto events = Steps(sim, 40);
    std::vector<int> dotTicks;
    for (const auto& e : Of(events, CombatEventKind::Hit))
        if ((e.Flags & HitFlags::Dot) != 0) {
            dotTicks.push_back(e.Tick);
            EXPECT_EQ(e.A, 3); // attack 10 × 0.3
            EXPECT_TRUE(e.Text.IsNull());
        }
    // The burn goes on in tick 11, yet its hits come 9 and 19 ticks later, not at 21 and 31. It is
    // gone before tick 40.
    EXPECT_EQ(dotTicks, (std::vector<int>{20, 30}));
    const auto ends = Of(events, CombatEventKind::StatusEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Tick, 11 + 24); // counted down in the tick it was put on too
    EXPECT_GT(sim.UltCharge(), 0);    // damage over time on enemies charges the ultimate
}

TEST(FightStatus, ADrainTakesTheTruncatedAmountAndTheWardKeepsStatusesOff) {
    EnemyDef leech = Dummy("leech", 10);
    leech.Intents[0].DrainZeal = 7;
    leech.Intents[0].Status = static_cast<int>(StatusKind::Bleed);
    leech.Intents[0].StatusTicks = 30;
    AddEnemy(leech);
    for (bool ward : {false, true}) {
        HeroSetup h = Caster("");
        // Enough zeal to cover the drain of 7 in full.
        h.StartZeal = 10;
        if (ward)
            h.Elixir = "elixir_ward";
        CombatSim sim(StageOf({{"leech"}}, h), 2, Tables());
        const auto events = Steps(sim, 30);
        const auto drains = Of(events, CombatEventKind::Drain);
        ASSERT_FALSE(drains.empty());
        EXPECT_EQ(drains[0].A, 7);
        bool bled = false;
        for (const auto& e : Of(events, CombatEventKind::Status))
            bled = bled || e.Target == 0;
        // The pass without the ward proves that the bleed does land, which gives its absence in
        // the other pass a meaning. The drain is expected in both, so the ward stops statuses but
        // not the loss of zeal.
        EXPECT_EQ(bled, !ward);
    }
}

TEST(FightStatus, TheCooldownIsCutInOrderAndRoundedHalfToEven) {
    AddEnemy(Dummy("target"));
    SkillDef slow;
    slow.Id = "slow_cd";
    slow.Multiplier = 0.01;
    slow.CastTicks = 0;
    slow.CooldownTicks = 25;
    AddSkill(slow);
    struct Case {
        double Reduction;
        bool Quick;
        int Cooldown;
    };
    // A reduction of 0.1 alone would leave 22.5 of 25 ticks; the boon brings that down to 17. A
    // reduction of 0.5 would leave 12.5, yet 18 is expected, so a hero does not get the whole of
    // so large a cut.
    for (const auto c : {Case{0.1, true, 17}, Case{0.5, false, 18}, Case{0, false, 25}}) {
        HeroSetup h = Caster("slow_cd");
        h.CooldownReduction = c.Reduction;
        auto setup = StageOf({{"target"}}, h);
        if (c.Quick)
            setup.Stage.Modifiers = {"boon_quick"};
        CombatSim sim(setup, 1, Tables());
        CastAt(sim, 12);
        EXPECT_EQ(sim.Frame().Cooldowns[0], c.Cooldown - 1); // counted down in the same tick
    }
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
