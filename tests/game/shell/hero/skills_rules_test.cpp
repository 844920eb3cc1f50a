// The skills page's next-unlock hint, its five slot cards and its list.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_def.h"
#include "game/shell/hero/skills_rules.h"
#include "tests/game/shell/hero/hero_pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace SkillsRules;
namespace SkillDB = Core::Combat::SkillDB;
using Core::Items::WeaponPath;

TEST(SkillsRules, TheHintNamesWhatComesNext) {
    struct Case {
        int Mastery;
        WeaponPath Held;
        int Best; // mastery of another path
        std::string Want;
    } cases[] = {
        // The twist at 25 comes before the skill at 30.
        {24, WeaponPath::Firearm, 1, "Następna: bęben większy o 1 nabój na maestrii 25"},
        // Below 12 with the next skill at 15: the ultimate is next.
        {11, WeaponPath::Firearm, 1,
         "Następna: ultimate " + SkillDB::UltimateOf(SkillDB::Firearm)->Name() + " na maestrii 12"},
        {3, WeaponPath::Firearm, 1,
         "Następna: " + SkillDB::Pool(SkillDB::Firearm)[2]->Name() + " na maestrii 6"},
        {100, WeaponPath::Firearm, 1, "Wszystko odblokowane, rośnie już tylko ranga"},
        // Another path's page, and a path far behind the best one.
        {100, WeaponPath::Sabre, 1, "Wszystko odblokowane, rośnie już tylko ranga · załóż tę broń"},
        {30, WeaponPath::Firearm, 60,
         "Następna: " + SkillDB::Pool(SkillDB::Firearm)[7]->Name() + " na maestrii 40 · nadrabia ×2 do 50"},
    };
    for (const Case& k : cases) {
        auto c = Testing::Hero(k.Mastery, k.Best);
        EXPECT_EQ(Hint(c, WeaponPath::Firearm, k.Held), k.Want) << k.Mastery;
    }
}

TEST(SkillsRules, TheUltimateCardFollowsTheOffHand) {
    auto c = Testing::Hero(20, 5);
    // No off-hand: an empty fifth card.
    auto slots = Slots(c, WeaponPath::Firearm, -1);
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[4].Skill, nullptr);
    EXPECT_EQ(slots[4].Rule, "brak");
    EXPECT_EQ(slots[4].Opens(), nullptr);
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(slots[k].Skill, nullptr) << k;
        EXPECT_TRUE(slots[k].Cost);
        EXPECT_EQ(slots[k].Rule, "auto");
        EXPECT_FALSE(slots[k].RuleSet);
    }
    // A buckler of a sabre at mastery 5: its ultimate shows, locked.
    slots = Slots(c, WeaponPath::Firearm, static_cast<int>(WeaponPath::Sabre));
    EXPECT_EQ(slots[4].Skill, SkillDB::UltimateOf(SkillDB::Sabre));
    EXPECT_TRUE(slots[4].Locked);
    EXPECT_EQ(slots[4].Opens(), nullptr);
    EXPECT_EQ(slots[4].Rule, "maestria 12");
    EXPECT_FALSE(slots[4].Cost);
    // A stored rule shows briefly, in gold.
    c.SkillRules.push_back({slots[0].Skill->Id, Core::Combat::AutoRuleKind::HpBelow, 40});
    slots = Slots(c, WeaponPath::Firearm, -1);
    EXPECT_EQ(slots[0].Rule, "zdr. <40%");
    EXPECT_TRUE(slots[0].RuleSet);
}

TEST(SkillsRules, OffHandSkillsJoinOnlyTheHeldPathsList) {
    const int sabre = static_cast<int>(WeaponPath::Sabre);
    const auto held = Listed(WeaponPath::Firearm, WeaponPath::Firearm, sabre);
    ASSERT_EQ(held.size(), 16u);
    EXPECT_EQ(held[8], SkillDB::Pool(SkillDB::Sabre)[0]);
    EXPECT_EQ(Listed(WeaponPath::Blades, WeaponPath::Firearm, sabre).size(), 8u);
    EXPECT_EQ(Listed(WeaponPath::Sabre, WeaponPath::Sabre, sabre).size(), 8u);
    EXPECT_FLOAT_EQ(ListHeight(9), 1144);
    EXPECT_FLOAT_EQ(ListHeight(0), 0);
    EXPECT_EQ(RankWord(0.09), "+9%");
}

} // namespace
} // namespace Taluma::Game::Shell
