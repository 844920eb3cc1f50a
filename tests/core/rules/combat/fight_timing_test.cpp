// Move timing: stuns pushing a move back by what they add, enrage's floor, frost's half again,
// and a stunned hero's hits waiting with it.
#include <gtest/gtest.h>

#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

IntentDef Blow() {
    IntentDef i;
    i.Kind = IntentKind::Attack;
    return i;
}

TEST(FightTiming, AStunDelaysTheMoveByWhatItAddsOnly) {
    EnemyDef post;
    post.Id = "post";
    post.HpScale = 100;
    post.AttackTicks = 60;
    post.Intents = {Blow()};
    AddEnemy(post);
    SkillDef bash;
    bash.Id = "bash";
    bash.CastTicks = 0;
    bash.StunTicks = 4;
    bash.RecoverTicks = 0; // never busy, so both later presses act in one tick
    AddSkill(bash);
    SkillDef knock = bash;
    knock.Id = "knock";
    knock.StunTicks = 10;
    AddSkill(knock);
    SkillDef tap = bash;
    tap.Id = "tap";
    tap.StunTicks = 3;
    AddSkill(tap);
    HeroSetup h;
    h.MaxHp = 10000;
    h.AttackTicks = 1000;
    h.Skills = {"bash", "knock", "tap", Core::Text()};
    CombatSim sim(StageOf({{"post"}}, h), 3, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    Steps(sim, 11);
    sim.Command({CombatCommandKind::Skill, 0});
    Steps(sim, 1);
    ASSERT_EQ(sim.Enemies()[0].StunLeft, 3); // 4, counted down once in its own turn
    const int due = sim.Enemies()[0].IntentAt;
    sim.Command({CombatCommandKind::Skill, 1});
    sim.Command({CombatCommandKind::Skill, 2});
    const auto events = Steps(sim, 1);
    std::vector<std::pair<int, int>> stuns; // B of each stun status, delay of each intent push
    for (const auto& e : events)
        if (e.Kind == CombatEventKind::Status && e.A == static_cast<int>(StatusKind::Stun))
            stuns.emplace_back(e.B, 0);
        else if (e.Kind == CombatEventKind::Intent && e.Flags == 1)
            stuns.emplace_back(-1, e.B + sim.Tick);
    // 10 on 3 left adds 7; then 3 on 10 left shows 10 and delays nothing.
    const std::vector<std::pair<int, int>> expected = {{10, 0}, {-1, due + 7}, {10, 0}};
    EXPECT_EQ(stuns, expected);
}

TEST(FightTiming, EnrageHasAFloorOfThreeAndFrostAddsHalfAgain) {
    EnemyDef fury;
    fury.Id = "fury";
    fury.HpScale = 100;
    fury.AttackTicks = 5;
    fury.EnrageBelow = 2; // enraged from its first turn
    fury.EnrageSpeed = 0.5;
    fury.Intents = {Blow()};
    AddEnemy(fury);
    HeroSetup h;
    h.MaxHp = 100000;
    h.AttackTicks = 1000;
    CombatSim sim(StageOf({{"fury"}}, h), 3, Tables());
    const auto intents = Of(Steps(sim, 60), CombatEventKind::Intent);
    ASSERT_GT(intents.size(), 5u);
    for (size_t i = 1; i < intents.size(); ++i)
        EXPECT_EQ(intents[i].B, 3); // 5 × 0.5 rounds to 2, the floor makes it 3

    EnemyDef cold;
    cold.Id = "cold";
    cold.HpScale = 100;
    cold.AttackTicks = 10;
    cold.Intents = {Blow()};
    AddEnemy(cold);
    SkillDef chill;
    chill.Id = "chill_once";
    chill.CastTicks = 0;
    chill.Status = static_cast<int>(StatusKind::Frost);
    chill.StatusTicks = 500;
    AddSkill(chill);
    h.Skills = {"chill_once", Core::Text(), Core::Text(), Core::Text()};
    CombatSim frosted(StageOf({{"cold"}}, h), 3, Tables());
    frosted.Command({CombatCommandKind::Auto, 0});
    Steps(frosted, 11);
    frosted.Command({CombatCommandKind::Skill, 0});
    const auto later = Of(Steps(frosted, 80), CombatEventKind::Intent);
    int fifteen = 0;
    for (const auto& e : later)
        fifteen += e.Flags == 0 && e.B == 15 ? 1 : 0;
    EXPECT_GE(fifteen, 3); // every move chosen while frosted: 10 + 5
}

TEST(FightTiming, AStunnedHerosHitsAndBusyTimeWaitWithIt) {
    EnemyDef stunner;
    stunner.Id = "stunner";
    stunner.HpScale = 100;
    stunner.AttackTicks = 15;
    IntentDef blow = Blow();
    blow.Status = static_cast<int>(StatusKind::Stun);
    blow.StatusTicks = 6;
    stunner.Intents = {blow};
    AddEnemy(stunner);
    SkillDef slow;
    slow.Id = "slow_shot";
    slow.Multiplier = 1;
    slow.CastTicks = 20;
    slow.CooldownTicks = 30;
    AddSkill(slow);
    HeroSetup h;
    h.MaxHp = 100000;
    h.AttackTicks = 1000;
    h.Skills = {"slow_shot", Core::Text(), Core::Text(), Core::Text()};
    CombatSim sim(StageOf({{"stunner"}}, h), 3, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    Steps(sim, 11);
    sim.Command({CombatCommandKind::Skill, 0});
    auto events = Steps(sim, 1);
    const int cast = sim.Tick;
    events = Steps(sim, 60);
    int stunned = 0;
    int landed = -1;
    for (const auto& e : events) {
        if (e.Kind == CombatEventKind::Status && e.Target == 0 && e.A == static_cast<int>(StatusKind::Stun) &&
            e.Tick < cast + 20)
            stunned += 1;
        if (e.Kind == CombatEventKind::Hit && e.Source == 0 && e.Text == "slow_shot" && landed < 0)
            landed = e.Tick;
    }
    ASSERT_GE(stunned, 1);
    EXPECT_GT(landed, cast + 20); // pushed back one tick per stunned tick
    EXPECT_EQ(sim.Frame().Cooldowns[0], std::max(0, 30 - (sim.Tick - cast) - 1)); // cooldowns still ran
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
