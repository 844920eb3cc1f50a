// The skills a mastery gain unlocks, as the reward panels list them.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_def.h"
#include "game/service/fight_records.h"

namespace Taluma::Game::Service {
namespace {

using Core::Items::WeaponPath;

TEST(FightRecordsTest, UnlockedBetweenListsTheGainedSkillsThenTheUltimate) {
    EXPECT_TRUE(ChestReward::UnlockedBetween(WeaponPath::Firearm, 6, 6).empty());
    const auto& pool = Core::Combat::SkillDB::Pool(static_cast<int32_t>(WeaponPath::Firearm));
    ASSERT_GE(pool.size(), 4u);
    // Unlocks at 3, 6 and 10: from 2 to 6 gains the second and third.
    EXPECT_EQ(ChestReward::UnlockedBetween(WeaponPath::Firearm, 2, 6),
              (std::vector<std::string>{pool[1]->Name(), pool[2]->Name()}));
    const auto* ultimate = Core::Combat::SkillDB::UltimateOf(static_cast<int32_t>(WeaponPath::Firearm));
    ASSERT_NE(ultimate, nullptr);
    EXPECT_EQ(ChestReward::UnlockedBetween(WeaponPath::Firearm, 11, 12),
              std::vector<std::string>{ultimate->Name()});
    EXPECT_TRUE(ChestReward::UnlockedBetween(WeaponPath::Firearm, 12, 14).empty());
}

} // namespace
} // namespace Taluma::Game::Service
