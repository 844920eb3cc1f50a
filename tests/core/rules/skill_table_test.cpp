// The skill table: pools by path and unlock level, ultimates, lookups.
#include <gtest/gtest.h>
#include <set>

#include "core/rules/combat/skill_def.h"

using namespace Taluma::Core::Combat;

// Verifies the skill table through its lookups: by id, by path and by named accessor. Each path
// has a pool of eight skills ordered by unlock level plus one ultimate kept outside the pool,
// which gives 3 * 8 + 3 = 27. The lookups hand out the table's own entries, so the tests compare
// addresses as well as values.
TEST(SkillTable, HoldsTwentySevenDistinctSkills) {
    ASSERT_EQ(SkillDB::All().size(), 27u);
    std::set<std::string> ids;
    for (const SkillDef* s : SkillDB::All()) {
        ids.insert(s->Id);
        EXPECT_EQ(SkillDB::Get(s->Id), s);
        EXPECT_FALSE(s->PolishName.empty()) << s->Id;
    }
    EXPECT_EQ(ids.size(), 27u);
    // Empty, null and unknown ids all give a null pointer, so a caller must check the result
    // before using it.
    EXPECT_EQ(SkillDB::Get(""), nullptr);
    EXPECT_EQ(SkillDB::Get(Taluma::Core::Text()), nullptr);
    EXPECT_EQ(SkillDB::Get("skill_nonexistent"), nullptr);
}

TEST(SkillTable, PoolsFollowTheUnlockLevels) {
    // Rows follow the order of paths and ultimates below, since one index walks all three. Within
    // a row, position k must match Unlocks[k], so moving a skill changes the level at which it
    // opens.
    const std::vector<std::vector<std::string>> expected = {
        {"skill_slash", "skill_parry", "skill_sweep", "skill_shield_bash", "skill_riposte", "skill_bulwark",
         "skill_lunge", "skill_blade_dance"},
        {"skill_rip_open", "skill_backstab", "skill_knife_throw", "skill_razor_whirl", "skill_shadow_step",
         "skill_under_armour", "skill_blade_frenzy", "skill_artery_cut"},
        {"skill_hex_shot", "skill_fan_the_hammer", "skill_smoke_grenade", "skill_explosive_round",
         "skill_kneecap", "skill_piercing_shot", "skill_quick_reload", "skill_execution"},
    };
    const int32_t paths[] = {SkillDB::Sabre, SkillDB::Blades, SkillDB::Firearm};
    const char* ultimates[] = {"skill_iron_guard", "skill_knife_storm", "skill_dead_eye"};
    for (int i = 0; i < 3; ++i) {
        const auto& pool = SkillDB::Pool(paths[i]);
        ASSERT_EQ(pool.size(), 8u);
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(pool[k]->Id, expected[i][k]);
            EXPECT_EQ(pool[k]->Unlock, SkillDB::Unlocks[k]);
            EXPECT_EQ(pool[k]->Path, paths[i]);
            EXPECT_FALSE(pool[k]->Ultimate);
        }
        // Asking again returns the same pool object, not a fresh one.
        EXPECT_EQ(&SkillDB::Pool(paths[i]), &pool);
        const SkillDef* ult = SkillDB::UltimateOf(paths[i]);
        ASSERT_NE(ult, nullptr);
        EXPECT_EQ(ult->Id, ultimates[i]);
        EXPECT_TRUE(ult->Ultimate);
        // An ultimate has neither a cost nor an unlock level; zero in both fields is its normal
        // state.
        EXPECT_EQ(ult->Cost, 0);
        EXPECT_EQ(ult->Unlock, 0);
    }
    // Any of these other path values gets an empty pool and no ultimate, rather than an exception.
    for (int32_t other : {1, 4, 5, -1, 99}) {
        EXPECT_TRUE(SkillDB::Pool(other).empty());
        EXPECT_EQ(SkillDB::UltimateOf(other), nullptr);
    }
}

TEST(SkillTable, RowsCarryTheirValues) {
    const SkillDef& fan = SkillDB::FanTheHammer();
    EXPECT_EQ(fan.Hits, 6);
    EXPECT_TRUE(fan.Reloads);
    EXPECT_EQ(fan.ShieldDamage, 1.25);
    EXPECT_EQ(fan.Multiplier, 0.55);

    const SkillDef& storm = SkillDB::KnifeStorm();
    EXPECT_EQ(storm.TargetGapTicks, 1);
    EXPECT_EQ(storm.Hits, 3);
    // Status is held as a plain integer, so the enum value needs a cast, whereas SkillDB's own
    // status constants compare directly.
    EXPECT_EQ(storm.Status, static_cast<int32_t>(StatusKind::Bleed));
    EXPECT_TRUE(storm.StatusEveryHit);

    const SkillDef& kneecap = SkillDB::Kneecap();
    EXPECT_EQ(kneecap.Status, SkillDB::Frost);
    EXPECT_EQ(kneecap.StatusStacks, 2);

    EXPECT_EQ(SkillDB::HexShot().Damage, DamageType::Occult);
    EXPECT_EQ(SkillDB::ExplosiveRound().Status, SkillDB::Burn);
    EXPECT_EQ(SkillDB::DeadEye().Target, SkillTarget::All);
    EXPECT_TRUE(SkillDB::DeadEye().AlwaysCrit);
    // The accessor and the id lookup must reach one and the same entry.
    EXPECT_EQ(SkillDB::Get("skill_dead_eye"), &SkillDB::DeadEye());

    // Shield, guard and buff skills act on the hero alone; the rest need a target.
    std::set<std::string> selfOnly;
    for (const SkillDef* s : SkillDB::All())
        if (s->SelfOnly())
            selfOnly.insert(s->Id);
    EXPECT_EQ(selfOnly, (std::set<std::string>{"skill_quick_reload", "skill_parry", "skill_bulwark",
                                               "skill_shadow_step", "skill_blade_frenzy"}));
}
