// Evasion: the perfect dodge and the sabre's garda and counter, the dodge by statistic,
// unavoidable blows, guards and the riposte.
#include <gtest/gtest.h>

#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Drives fights against a single enemy in which the hero hardly acts, so that a blow and the
// answer to it stand out in the events. Smasher builds an enemy whose one listed move is a heavy
// blow of 20 ticks, and Still a hero who rarely swings. DodgeTheHeavy steps the fight, presses the
// dodge when that blow is near and returns the events, which the tests then filter by kind. Stages
// name enemies and skills by id, so these are registered before the simulation is built.
EnemyDef Smasher(bool unavoidable = false) {
    EnemyDef d;
    d.Id = unavoidable ? "crusher" : "smasher";
    d.AttackTicks = 20;
    d.WindupTicks = 4;
    IntentDef heavy;
    heavy.Kind = IntentKind::Heavy;
    heavy.CastTicks = 20;
    heavy.Multiplier = 2;
    heavy.Key = "Młot";
    heavy.Unavoidable = unavoidable;
    d.Intents = {heavy};
    return d;
}

HeroSetup Still(int path) {
    HeroSetup h;
    h.Path = path;
    h.MaxHp = 10000;
    // Longer than any fight in this file, the longest being 300 steps.
    h.AttackTicks = 1000;
    return h;
}

// Steps until the enemy's heavy blow is due within the window, then dodges by hand.
std::vector<CombatEvent> DodgeTheHeavy(CombatSim& sim) {
    std::vector<CombatEvent> all;
    bool pressed = false;
    for (int n = 0; n < 300 && sim.Outcome == CombatOutcome::Running; ++n) {
        if (!pressed && !sim.Enemies().empty()) {
            const auto& e = sim.Enemies()[0];
            // The difference is the number of ticks left until the blow lands: for one due at tick
            // 50 the dodge is pressed once the tick reaches 46. The plain blow that opens the
            // fight is passed over, because its intent is not Heavy.
            if (e.Intent != nullptr && e.Intent->Kind == IntentKind::Heavy && e.IntentAt - sim.Tick <= 4) {
                sim.Command({CombatCommandKind::Dodge, 0});
                pressed = true;
            }
        }
        for (auto& e : Steps(sim, 1))
            all.push_back(e);
        // Goes on a little after the dodge, so that a counter landing 2 ticks later is still among
        // the events: after a dodge at tick 50 the loop stops at 54.
        if (!Of(all, CombatEventKind::Dodge).empty() &&
            sim.Tick > Of(all, CombatEventKind::Dodge)[0].Tick + 3)
            break;
    }
    return all;
}

TEST(FightDodge, ASabresPerfectDodgeGivesZealGardaAndACounterTwoTicksLater) {
    AddEnemy(Smasher());
    CombatSim sim(StageOf({{"smasher"}}, Still(0)), 11, Tables());
    // With Auto off, the dodge in the events is the one pressed by hand, which HandDodges counts
    // below.
    sim.Command({CombatCommandKind::Auto, 0});
    const auto events = DodgeTheHeavy(sim);
    const auto dodges = Of(events, CombatEventKind::Dodge);
    ASSERT_EQ(dodges.size(), 1u);
    EXPECT_EQ(dodges[0].Flags, 1);
    const int at = dodges[0].Tick;
    int taken = 0;
    for (const auto& e : Of(events, CombatEventKind::Hit))
        taken += e.Target == 0 ? 1 : 0;
    // The 15 comes from the perfect dodge itself. If the opening blow landed first, the sum is 15
    // + 4 = 19.
    EXPECT_EQ(sim.Zeal(), 15 + 4 * taken); // 4 for each blow taken before
    EXPECT_EQ(sim.HandDodges, 1);
    bool counter = false, countered = false;
    for (const auto& e : events) {
        // An A of 5 marks the counter's swing. It is announced in the tick of the dodge with its
        // delay of 2 in B, and the hit with the text garda follows after that delay.
        if (e.Kind == CombatEventKind::Attack && e.Source == 0 && e.A == 5) {
            EXPECT_EQ(e.Tick, at);
            EXPECT_EQ(e.B, 2);
            counter = true;
        }
        if (e.Kind == CombatEventKind::Hit && e.Text == "garda") {
            EXPECT_EQ(e.Tick, at + 2);
            countered = true;
        }
    }
    EXPECT_TRUE(counter);
    EXPECT_TRUE(countered);
    const auto frame = sim.Frame();
    EXPECT_TRUE(frame.Garda);
    // The guard lasts 40 ticks from the dodge, and the current tick is counted in: for a dodge at
    // 50 and a fight now at 54, 50 + 40 - 54 + 1 = 37 are left.
    EXPECT_EQ(frame.GardaLeft, at + 40 - sim.Tick + 1);
}

TEST(FightDodge, ADodgeByStatisticGivesNothingButTheMiss) {
    EnemyDef biter;
    biter.Id = "biter";
    biter.AttackTicks = 10;
    IntentDef blow;
    blow.Kind = IntentKind::Attack;
    biter.Intents = {blow};
    AddEnemy(biter);
    HeroSetup h = Still(0);
    // A chance of 1 evades each of the biter's plain blows, which is why the hp can be checked
    // against the full 10000 at the end.
    h.DodgeChance = 1;
    CombatSim sim(StageOf({{"biter"}}, h), 3, Tables());
    const auto events = Steps(sim, 60);
    const auto dodges = Of(events, CombatEventKind::Dodge);
    ASSERT_GE(dodges.size(), 2u);
    for (const auto& d : dodges)
        EXPECT_EQ(d.Flags, 0);
    for (const auto& e : Of(events, CombatEventKind::Attack))
        EXPECT_NE(e.A, 5);
    EXPECT_EQ(sim.Zeal(), 0);
    EXPECT_FALSE(sim.Frame().Garda);
    EXPECT_EQ(sim.HeroUnit().Hp, 10000);
}

TEST(FightDodge, AnUnavoidableBlowLandsThroughTheDodgeWindow) {
    AddEnemy(Smasher(true));
    CombatSim sim(StageOf({{"crusher"}}, Still(0)), 11, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    bool pressed = false;
    std::vector<CombatEvent> events;
    for (int n = 0; n < 200; ++n) {
        const auto& en = sim.Enemies();
        if (!pressed && !en.empty() && en[0].Intent != nullptr && en[0].Intent->Kind == IntentKind::Heavy &&
            en[0].IntentAt - sim.Tick <= 3) {
            sim.Command({CombatCommandKind::Dodge, 0});
            pressed = true;
        }
        for (auto& e : Steps(sim, 1))
            events.push_back(e);
    }
    ASSERT_TRUE(pressed);
    // DodgeStart shows that the press was accepted and the window opened; the missing Dodge shows
    // that no blow was evaded in it.
    EXPECT_TRUE(Of(events, CombatEventKind::Dodge).empty());
    EXPECT_FALSE(Of(events, CombatEventKind::DodgeStart).empty());
    EXPECT_FALSE(Of(events, CombatEventKind::Hit).empty());
}

TEST(FightDodge, AGuardParriesAndRipostesASkillCastIntoIt) {
    EnemyDef warden;
    warden.Id = "warden";
    warden.AttackTicks = 200;
    warden.Riposte = 2;
    IntentDef guard;
    guard.Kind = IntentKind::Buff;
    guard.CastTicks = 1;
    // Far longer than the 20 steps of this test, so the guard is still up when the skill is cast.
    guard.Guard = 300;
    guard.Self = true;
    warden.Intents = {guard};
    AddEnemy(warden);
    SkillDef stab;
    stab.Id = "stab";
    stab.Multiplier = 1;
    stab.CastTicks = 2;
    AddSkill(stab);
    HeroSetup h = Still(3);
    h.Skills = {"stab", Core::Text(), Core::Text(), Core::Text()};
    CombatSim sim(StageOf({{"warden"}}, h), 2, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    auto events = Steps(sim, 15);
    const auto guards = Of(events, CombatEventKind::Guard);
    ASSERT_FALSE(guards.empty()); // raised again every cast, never shortened
    EXPECT_EQ(guards[0].A, 300);
    sim.Command({CombatCommandKind::Skill, 0});
    // Five steps cover the cast of 2 ticks and the riposte. The list is replaced, so the checks
    // below see only what followed the press.
    events = Steps(sim, 5);
    const auto parries = Of(events, CombatEventKind::Parry);
    ASSERT_EQ(parries.size(), 1u);
    EXPECT_EQ(parries[0].Flags, 1);
    EXPECT_EQ(parries[0].Text, "stab");
    // The riposte is an unavoidable heavy blow of the enemy: it hits the hero.
    const auto hits = Of(events, CombatEventKind::Hit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Target, 0);
    EXPECT_EQ(hits[0].Source, 1);
    EXPECT_TRUE(Of(events, CombatEventKind::Dodge).empty());
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
