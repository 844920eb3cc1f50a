// Enemy moves, boss phases and death: the plain blow after every other move, submerging,
// repair and overheat, summons that are bound, and death bursts.
#include <gtest/gtest.h>

#include "tests/core/rules/combat/fight_fixture.h"

namespace Taluma::Core::Combat::Testing {
namespace {

// Runs fights against hand-made enemies and reads the order and timing of their moves, phases and
// deaths from the events. Move fills in an intent, and Fighter a hero whose attack decides how
// fast enemies fall, while his 100000 hp carry him through long fights. Each test registers its
// enemies, builds a stage that names them and lets Steps gather events until the fight ends or the
// steps run out. The hero is unit 0 and enemies are numbered from 1 as they spawn; checks on
// Source and Target rely on this.
IntentDef Move(IntentKind kind, int castTicks, std::string key = {}) {
    IntentDef i;
    i.Kind = kind;
    i.CastTicks = castTicks;
    i.Key = std::move(key);
    return i;
}

HeroSetup Fighter(double atk) {
    HeroSetup h;
    h.MaxHp = 100000;
    h.Atk = atk;
    h.Drum = 0;
    return h;
}

TEST(FightEnemy, AMoveOtherThanAPlainBlowIsFollowedByOne) {
    EnemyDef caster;
    caster.Id = "caster";
    // Scales the table's 100 hp to 100000, so a hero with an attack of 1 does not cut the 600
    // steps short.
    caster.HpScale = 1000;
    caster.AttackTicks = 10;
    caster.Intents = {Move(IntentKind::Attack, 0), Move(IntentKind::Cast, 5, "Klątwa")};
    caster.Intents[1].Weight = 50;
    AddEnemy(caster);
    CombatSim sim(StageOf({{"caster"}}, Fighter(1)), 8, Tables());
    const auto intents = Of(Steps(sim, 600), CombatEventKind::Intent);
    ASSERT_GT(intents.size(), 20u);
    int casts = 0;
    // Starts at 1 because each cast is compared with the intent before it.
    for (size_t i = 1; i < intents.size(); ++i)
        if (intents[i].A == static_cast<int>(IntentKind::Cast)) {
            EXPECT_EQ(intents[i - 1].A, static_cast<int>(IntentKind::Attack));
            EXPECT_EQ(intents[i].B, 5);
            ++casts;
        }
    // Without this a run that drew no casts would pass the loop above with nothing checked.
    EXPECT_GT(casts, 5);
}

TEST(FightEnemy, ABossSubmergesThenRepairsOverheatsAndComesBack) {
    EnemyDef boss;
    boss.Id = "engine";
    boss.Rank = EnemyRank::Boss;
    boss.HpScale = 3;
    boss.AttackTicks = 20;
    boss.Intents = {Move(IntentKind::Attack, 0)};
    PhaseDef dive;
    dive.Below = 0.9;
    dive.Key = "Zanurzenie";
    dive.Submerge = true;
    dive.MaxTicks = 30;
    PhaseDef repair;
    repair.Below = 0.5;
    repair.Key = "Naprawa";
    repair.Repair = 0.05;
    repair.RepairTicks = 20;
    repair.OverheatTicks = 15;
    repair.OverheatDamage = 2;
    // The place in this list is the index that phase events carry in A: 0 for the dive, 1 for the
    // repair.
    boss.Phases = {dive, repair};
    AddEnemy(boss);
    CombatSim sim(StageOf({{"engine"}}, Fighter(15)), 5, Tables());
    const auto events = Steps(sim, 2000);
    EXPECT_EQ(sim.Outcome, CombatOutcome::Won);
    std::vector<int> flags, indexes;
    for (const auto& e : Of(events, CombatEventKind::Phase)) {
        flags.push_back(e.Flags);
        indexes.push_back(e.A);
    }
    // Flags tells the stages apart: 1 submerged, 2 surfaced, 3 repair begun, 4 overheated, 5
    // recovered. By the indexes below, the first two belong to the dive and the other three to the
    // repair.
    EXPECT_EQ(flags, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 0, 1, 1, 1}));
    const auto phases = Of(events, CombatEventKind::Phase);
    ASSERT_EQ(phases.size(), 5u);
    EXPECT_EQ(phases[0].Text, "Zanurzenie");
    EXPECT_EQ(phases[0].B, 30);
    EXPECT_EQ(phases[1].Tick, phases[0].Tick + 1); // nothing else in reach: it surfaces at once
    EXPECT_TRUE(phases[1].Text.IsNull());
    EXPECT_EQ(phases[2].B, 20);
    // The repair runs its full 20 ticks and the overheating its 15: begun at tick 200, it
    // overheats at 220 and is over at 235.
    EXPECT_EQ(phases[3].Tick, phases[2].Tick + 20);
    EXPECT_EQ(phases[3].B, 15);
    EXPECT_EQ(phases[4].Tick, phases[3].Tick + 15);
    // While overheated it takes double damage from the same swing.
    double during = 0, after = 0;
    for (const auto& e : events)
        if (e.Kind == CombatEventKind::Hit && e.Source == 0) {
            if (e.Tick > phases[3].Tick && e.Tick < phases[4].Tick)
                during = std::max(during, static_cast<double>(e.A));
            else if (e.Tick > phases[4].Tick)
                after = std::max(after, static_cast<double>(e.A));
        }
    // Compares the biggest hit of each span, leaving out hits in the very ticks where the phase
    // changes. Against a later best of 15, a hit of 30 passes and one of 22 does not, as 1.5 × 15
    // is 22.5.
    EXPECT_GT(during, 1.5 * after);
}

TEST(FightEnemy, BoundSummonsFallWithTheirMasterAndNeverCountAsKills) {
    EnemyDef imp;
    imp.Id = "imp";
    imp.AttackTicks = 30;
    imp.Intents = {Move(IntentKind::Attack, 0)};
    AddEnemy(imp);
    EnemyDef master;
    master.Id = "master";
    master.HpScale = 2;
    master.Intents = {Move(IntentKind::Cast, 3, "Wezwanie")};
    master.Intents[0].Summon = {"imp", "imp"};
    master.Intents[0].Bound = true;
    master.Intents[0].Multiplier = 0;
    AddEnemy(master);
    CombatSim sim(StageOf({{"master"}}, Fighter(8)), 6, Tables());
    // The master spawns first and so has id 1. Left to the automatic target, the hero could turn
    // to an imp in a lower slot.
    sim.Command({CombatCommandKind::Target, 1});
    const auto events = Steps(sim, 3000);
    EXPECT_EQ(sim.Outcome, CombatOutcome::Won);
    const auto bound = Of(events, CombatEventKind::Bound);
    ASSERT_GE(bound.size(), 2u);
    EXPECT_EQ(bound[0].Source, 1);
    int masterDeath = -1;
    for (const auto& e : Of(events, CombatEventKind::Death))
        if (e.Target == 1)
            masterDeath = e.Tick;
    ASSERT_GE(masterDeath, 0);
    for (const auto& e : Of(events, CombatEventKind::Death)) {
        // Looks only at deaths in the master's own tick, where Flags of 1 marks a unit that fell
        // because it was bound; an imp that died earlier is passed over.
        if (e.Target != 1 && e.Tick == masterDeath) {
            EXPECT_EQ(e.Flags, 1);
        }
    }
    ASSERT_EQ(sim.Kills.size(), 1u);
    EXPECT_EQ(sim.Kills[0].Def->Id, "master");
}

TEST(FightEnemy, ADyingEnemyBurstsAfterItsCastAndSplashesTheOthers) {
    EnemyDef popper;
    popper.Id = "popper";
    // Leaves 0.1 × 100 = 10 hp, so the popper falls early in the 80 steps.
    popper.HpScale = 0.1;
    popper.AttackTicks = 200;
    popper.Intents = {Move(IntentKind::Attack, 0)};
    IntentDef burst = Move(IntentKind::Heavy, 6, "Wybuch");
    burst.Amount = 0.5;
    burst.Damage = DamageType::Acid;
    popper.DeathBurst = burst;
    AddEnemy(popper);
    EnemyDef wall;
    wall.Id = "wall";
    wall.HpScale = 10;
    // With 200 ticks to a blow neither enemy strikes within the 80 steps, so the hit on the hero
    // from unit 1 is the burst.
    wall.AttackTicks = 200;
    // One entry for each damage type; the third is the one that halves acid.
    wall.Resist = {0, 0, 0.5, 0, 0, 0};
    wall.Intents = {Move(IntentKind::Attack, 0)};
    AddEnemy(wall);
    CombatSim sim(StageOf({{"popper", "wall"}}, Fighter(30)), 6, Tables());
    sim.Command({CombatCommandKind::Auto, 0});
    const auto events = Steps(sim, 80);
    const auto dying = Of(events, CombatEventKind::Dying);
    ASSERT_EQ(dying.size(), 1u);
    EXPECT_EQ(dying[0].B, 6);
    // Dying opens the cast, and the Death event waits for its end: an enemy dying at tick 15
    // bursts, splashes and is dead at 21.
    const int burstAt = dying[0].Tick + 6;
    bool splash = false, onHero = false, died = false;
    for (const auto& e : events) {
        if (e.Kind == CombatEventKind::Hit && e.Source == 1 && e.Target == 2 && e.Tick == burstAt) {
            EXPECT_EQ(e.A, 2); // 10 hp × 0.5, halved by the acid resistance: 2.5 shows 2
            splash = true;
        }
        if (e.Kind == CombatEventKind::Hit && e.Source == 1 && e.Target == 0 && e.Tick == burstAt)
            onHero = true;
        if (e.Kind == CombatEventKind::Death && e.Target == 1) {
            EXPECT_EQ(e.Tick, burstAt);
            EXPECT_EQ(e.Flags, 0);
            died = true;
        }
    }
    EXPECT_TRUE(splash);
    EXPECT_TRUE(onHero);
    EXPECT_TRUE(died);
}

} // namespace
} // namespace Taluma::Core::Combat::Testing
