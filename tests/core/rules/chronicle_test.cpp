// The chronicle's counters and its repair.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/fight_tables.h"
#include "core/rules/game/chronicle.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

// Calls the chronicle's counting functions with hand-made values and with one simulated fight,
// then reads the counters back from the character. The functions change the character in place and
// repair its arrays as they go, so a null or wrongly sized one may come in. A fight is run to its
// end first and then handed over whole, as its kills and ticks are read from the simulation.
TEST(Chronicle, RepairsTheRarityCountersKeepingOldOnes) {
    CharacterState c;
    c.Chronicle.ItemsFound = Array<int32_t>{1, 2, 3};
    c.Chronicle.Bestiary = List<KillCount>::Null();
    Items::ItemState legendary;
    legendary.Rarity = Items::Rarity::Legendary;
    Items::ItemState odd;
    odd.Rarity = static_cast<Items::Rarity>(8);
    const Items::ItemState drops[] = {legendary, odd};
    Chronicle::Found(c, drops);
    // Three counters grow to five and the old ones stay. Legendary adds to index 4, while rarity 8
    // has no counter and is dropped.
    EXPECT_EQ(c.Chronicle.ItemsFound, (Array<int32_t>{1, 2, 3, 0, 1}));
    EXPECT_FALSE(c.Chronicle.Bestiary.IsNull());
    c.Chronicle.ItemsFound = Array<int32_t>{1, 2, 3, 4, 5, 6, 7};
    // Counting an elixir has nothing to do with rarities, yet it repairs them too: seven entries
    // are cut to five.
    Chronicle::Drunk(c);
    EXPECT_EQ(c.Chronicle.ItemsFound, (Array<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(c.Chronicle.ElixirsDrunk, 1);
}

TEST(Chronicle, CountsOnlyWhatItShould) {
    CharacterState c;
    // Each amount is judged alone: the negative ones are ignored and the 10 gold still count.
    Chronicle::Earned(c, -5, 10, -1);
    Chronicle::Brewed(c, -3);
    Chronicle::Brewed(c, 2);
    Chronicle::Chest(c, true);
    Chronicle::Chest(c, false);
    // Both calls count as quests done, but only one of them as a casket.
    Chronicle::Quest(c, true);
    Chronicle::Quest(c, false);
    Chronicle::Upgrade(c, false);
    using M = Combat::RiftMedal;
    // Three calls add up to one: a gold over an earlier gold is not new, and silver does not
    // count.
    Chronicle::RiftGold(c, M::Gold, M::Silver);
    Chronicle::RiftGold(c, M::Gold, M::Gold);
    Chronicle::RiftGold(c, M::Silver, M::None);
    const ChronicleState& k = c.Chronicle;
    EXPECT_EQ(k.XpEarned, 0);
    EXPECT_EQ(k.GoldEarned, 10);
    EXPECT_EQ(k.MaterialsEarned, 0);
    EXPECT_EQ(k.ElixirsBrewed, 2);
    EXPECT_EQ(k.FastLoots, 1);
    EXPECT_EQ(k.ChestsClaimed, 1);
    EXPECT_EQ(k.QuestsDone, 2);
    EXPECT_EQ(k.Caskets, 1);
    EXPECT_EQ(k.UpgradesFailed, 1);
    EXPECT_EQ(k.Upgrades, 0);
    EXPECT_EQ(k.RiftGolds, 1);
}

namespace {

// Weak enemies of a fixed strength, so the fight does not wait for the balance curves.
Combat::FightTables Tables() {
    Combat::FightTables t;
    t.Skill = Combat::SkillDB::Get;
    t.Enemy = Combat::EnemyDB::Get;
    // The level is ignored, so stage 5 meets the same 20 health and 1 damage a second as any
    // other. Skills and enemies still come from the real tables.
    t.EnemyHp = [](int) { return 20.0; };
    t.EnemyDps = [](int) { return 1.0; };
    t.EnemyDefence = [](int) { return 0.0; };
    return t;
}

} // namespace

TEST(Chronicle, CountsAFinishedFight) {
    Combat::CombatSetup setup;
    setup.Hero.MaxHp = 100000;
    setup.Hero.Atk = 500;
    setup.Stage = Combat::Campaign::Stage(5);
    const Combat::FightTables tables = Tables();
    Combat::CombatSim sim(setup, 77, tables);
    // The bound of 5000 steps ends the test even if the fight does not.
    for (int t = 0; t < 5000 && sim.Outcome == Combat::CombatOutcome::Running; ++t) {
        sim.Step();
        sim.TakeEvents();
        sim.TakeFrame();
    }
    // Without kills the sums below would compare zeros and prove nothing.
    ASSERT_FALSE(sim.Kills.empty());
    CharacterState c;
    // An entry from before the fight has to stay first and keep its 4, which the sum below
    // includes.
    c.Chronicle.Bestiary.push_back(KillCount{"someone_else", 4});
    Chronicle::Fight(c, sim, true, true);
    const ChronicleState& k = c.Chronicle;
    EXPECT_EQ(k.RiftRuns, 1);
    EXPECT_EQ(k.Wins + k.Losses, 0);
    EXPECT_EQ(k.Kills, static_cast<int32_t>(sim.Kills.size()));
    EXPECT_EQ(k.FightTicks, sim.Tick);
    int elites = 0;
    int inBestiary = 0;
    for (const Combat::KilledEnemy& kill : sim.Kills)
        elites += kill.Def->Rank == Combat::EnemyRank::Elite;
    for (const KillCount& e : k.Bestiary)
        inBestiary += e.Count;
    EXPECT_EQ(k.EliteKills, elites);
    EXPECT_EQ(inBestiary, 4 + k.Kills);
    EXPECT_EQ(k.Bestiary[0].Id, "someone_else");
    // One entry a kill would give Kills.size() + 1 with the old one, so fewer means that some kind
    // died more than once.
    EXPECT_LT(k.Bestiary.size(), sim.Kills.size() + 1); // kinds are counted once each
    // The same simulation again with both flags clear is a loss and not a rift run: the flags
    // decide.
    Chronicle::Fight(c, sim, false, false);
    EXPECT_EQ(c.Chronicle.Losses, 1);
}
