// The reference hero and the enemy curves that follow from it.
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/item_db.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;
using Items::WeaponPath;

namespace {

// Checks the standard hero built for a level and weapon path, then the combat curves computed from
// it. HeroBuilder makes a character with fixed gear, stats and skills, turns it into a HeroSetup,
// and CombatBalance derives hit points, damage and mitigation from that setup. Enemy curves in
// turn rest on those hero values, so a change to gear or skills can move the enemies too. The two
// helpers here flatten stored and expected skills to plain strings so that they compare directly;
// a character without loadouts gives an empty list.
std::vector<std::string> StoredSkills(const Game::CharacterState& c) {
    std::vector<std::string> out;
    if (c.Loadouts.empty())
        return out;
    for (const Text& t : c.Loadouts[0].Skills)
        out.push_back(t.str());
    return out;
}

std::vector<std::string> Set(const HeroBuilder::SkillSet& set) {
    return {set.begin(), set.end()};
}

} // namespace

TEST(ReferenceHero, CharacterIsFullyEquippedByFixedRules) {
    for (WeaponPath path : {WeaponPath::Firearm, WeaponPath::Sabre, WeaponPath::Blades}) {
        const Game::CharacterState c = HeroBuilder::ReferenceCharacter(30, path);
        EXPECT_EQ(c.Name, "Ref");
        EXPECT_EQ(c.Level, 30);
        EXPECT_EQ(c.PathMastery[static_cast<size_t>(path)], Game::Mastery::AtLevel(30));
        ASSERT_EQ(c.Inventory.size(), 9u);
        EXPECT_EQ(c.NextItemUid, 10);
        // Uids are handed out in slot order from 1, so nine items take 1 to 9 and the next free
        // uid is 10.
        for (int slot = 0; slot < 9; ++slot) {
            const Items::ItemState& item = c.Inventory[slot];
            EXPECT_EQ(item.Uid, slot + 1);
            EXPECT_EQ(c.Equipped[slot], slot + 1);
            EXPECT_EQ(item.Level, 30);
            EXPECT_EQ(item.Rarity, Items::Rarity::Rare);
            EXPECT_EQ(item.Affixes.size(), 2u);
        }
        EXPECT_EQ(Items::ItemDB::Get(c.Inventory[0].Base)->Path, static_cast<int>(path));
        // Level 30 lies past the last upgrade step, so slot 0 has the full weapon value 3 and slot
        // 3 the full armour value 6, while slots 1 and 7 are not upgraded at all.
        EXPECT_EQ(c.Inventory[0].Upgrade, 3);
        EXPECT_EQ(c.Inventory[3].Upgrade, 6);
        EXPECT_EQ(c.Inventory[1].Upgrade, 0);
        EXPECT_EQ(c.Inventory[7].Upgrade, 0);
        // Stats are whole numbers, so the fractional part of the curve is cut off, not rounded.
        EXPECT_EQ(c.Stats[static_cast<size_t>(HeroBuilder::PrimaryOf(path))],
                  static_cast<int>(CombatBalance::RefPrimary(30)));
        EXPECT_EQ(c.Stats[4], static_cast<int>(CombatBalance::RefVitality(30)));
        EXPECT_EQ(c.UnspentPoints, 0);
        EXPECT_EQ(HeroBuilder::Reference(30, path), HeroBuilder::From(c));
        EXPECT_EQ(HeroBuilder::Reference(30, path).Aura, 0);
    }
}

TEST(ReferenceHero, SkillSetsFollowLevelAndUnlocks) {
    for (const HeroBuilder::SkillSet* set :
         {&HeroBuilder::DocksFirearm, &HeroBuilder::FactoriesFirearm, &HeroBuilder::NecropolisFirearm,
          &HeroBuilder::ManorFirearm, &HeroBuilder::DocksBlades, &HeroBuilder::FactoriesBlades,
          &HeroBuilder::ManorBlades})
        for (std::string_view id : *set)
            EXPECT_NE(SkillDB::Get(id), nullptr) << id;
    for (std::string_view id :
         {HeroBuilder::PiercingShot, HeroBuilder::UnderArmour, HeroBuilder::BladeFrenzy})
        EXPECT_NE(SkillDB::Get(id), nullptr) << id;
    const Game::CharacterState blades20 = HeroBuilder::ReferenceCharacter(20, WeaponPath::Blades);
    // The level 20 set depends on mastery, not on level alone: below mastery 18 no skills are
    // stored, so the expectation follows the mastery curve instead of fixing one outcome.
    const bool underArmour = Game::Mastery::AtLevel(20) >= 18;
    EXPECT_EQ(StoredSkills(blades20),
              underArmour ? Set(HeroBuilder::DocksBlades) : std::vector<std::string>{});
    EXPECT_EQ(StoredSkills(HeroBuilder::ReferenceCharacter(27, WeaponPath::Blades)),
              Set(HeroBuilder::FactoriesBlades));
    EXPECT_EQ(StoredSkills(HeroBuilder::ReferenceCharacter(60, WeaponPath::Blades)),
              Set(HeroBuilder::ManorBlades));
    EXPECT_EQ(StoredSkills(HeroBuilder::ReferenceCharacter(60, WeaponPath::Firearm)),
              Set(HeroBuilder::ManorFirearm));
    EXPECT_TRUE(StoredSkills(HeroBuilder::ReferenceCharacter(1, WeaponPath::Firearm)).empty());
    EXPECT_TRUE(StoredSkills(HeroBuilder::ReferenceCharacter(60, WeaponPath::Sabre)).empty());
}

TEST(ReferenceHero, UpgradesStartAtLevelTwentySeven) {
    // From level 27 the weapon gains one upgrade a level and armour two, until both stop at level
    // 29. Level 28 is the second step, hence 2 and 4.
    const std::tuple<int, int, int> cases[] = {{1, 0, 0},  {26, 0, 0}, {27, 1, 2},
                                               {28, 2, 4}, {29, 3, 6}, {40, 3, 6}};
    for (auto [level, weapon, armour] : cases) {
        EXPECT_EQ(HeroBuilder::RefUpgrade(level, true), weapon) << level;
        EXPECT_EQ(HeroBuilder::RefUpgrade(level, false), armour) << level;
    }
}

TEST(CombatBalance, CurvesFollowTheReferenceHero) {
    const std::pair<int, double> kit[] = {{1, 0.7}, {11, 0.7}, {14, 1}, {60, 1}};
    for (auto [level, k] : kit)
        EXPECT_EQ(CombatBalance::Kit(level), k) << level;
    // Between levels 11 and 14 the value climbs in a straight line from 0.7 to 1; level 12 is a
    // third of the way, about 0.8. The comparison is exact, so the order of the arithmetic
    // matters.
    EXPECT_EQ(CombatBalance::Kit(12), 1.0 / 3 * (1 - 0.7) + 0.7);
    EXPECT_EQ(CombatBalance::FullSpread(19), 0);
    // The spread grows by a seventh per level after 19 and is complete at 26.
    EXPECT_EQ(CombatBalance::FullSpread(20), 1.0 / 7);
    EXPECT_EQ(CombatBalance::FullSpread(26), 1);
    EXPECT_EQ(CombatBalance::RefPrimary(1), 5);
    EXPECT_EQ(CombatBalance::RefVitality(11), 20);
    EXPECT_EQ(CombatBalance::RefPrimary(26), 2.5 * 25 + 5);

    const HeroSetup h = HeroBuilder::Reference(20, WeaponPath::Firearm);
    EXPECT_EQ(CombatBalance::RefHp(20), h.MaxHp);
    EXPECT_EQ(CombatBalance::RefMitigation(20), h.Def / (h.Def + 50 + 10 * 20));
    // Critical hits enter as an average: a chance of 0.2 with multiplier 1.5 would raise damage by
    // 0.2 * 0.5, or 10%.
    EXPECT_EQ(CombatBalance::RefDps(20),
              h.Atk * (12.0 / h.AttackTicks) * 1.1 * (1 + h.CritChance * (h.CritMultiplier - 1)));
    EXPECT_EQ(CombatBalance::EnemyDps(20), h.MaxHp * 0.009 / (1 - CombatBalance::RefMitigation(20)));
    // Defence 60 at level 20 blocks 60/310 of a hit, so the enemy needs 5 / (250/310) = 6.2 times
    // the hero's damage per second as hit points.
    EXPECT_EQ(CombatBalance::EnemyHp(20), CombatBalance::RefDps(20) * 5 * 1.0 / (1 - 60.0 / (60 + 50 + 200)));
    EXPECT_EQ(CombatBalance::EnemyDef(20), 60);

    // Beyond level 100 the reference values stop, but the enemy's own defence keeps rising.
    EXPECT_EQ(CombatBalance::RefDps(150), CombatBalance::RefDps(100));
    // Here defence is 450, three per level, and blocks 450/2000 = 22.5%, while the damage factor
    // stays at its level 100 value.
    EXPECT_EQ(CombatBalance::EnemyHp(150),
              CombatBalance::RefDps(100) * 5 * 1.0 / (1 - 450.0 / (450 + 50 + 1500)));
    EXPECT_EQ(CombatBalance::RefHp(0), CombatBalance::RefHp(1));
    EXPECT_GT(CombatBalance::EnemyHp(40), CombatBalance::EnemyHp(20));
    EXPECT_GT(CombatBalance::EnemyDps(40), CombatBalance::EnemyDps(20));
}
