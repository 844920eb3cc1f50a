// The skill card's rule steps, what goes out on closing, slot placement and the card's height.
#include <gtest/gtest.h>

#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_def.h"
#include "game/shell/hero/skill_card_rules.h"
#include "tests/game/shell/hero/hero_pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace SkillCardRules;
using Core::Combat::AutoRuleKind;
namespace SkillDB = Core::Combat::SkillDB;
using K = AutoRuleKind;
using Core::Items::WeaponPath;

TEST(SkillCardRules, ThePlateStepsRoundTheKindsWithTheirStartingNumbers) {
    EXPECT_EQ(NextKind({K::Never, 0}), (RuleEdit{K::Smart, 0}));
    EXPECT_EQ(NextKind({K::Smart, 0}), (RuleEdit{K::Always, 0}));
    EXPECT_EQ(NextKind({K::Always, 0}), (RuleEdit{K::EnemiesAtLeast, 3}));
    EXPECT_EQ(NextKind({K::EnemiesAtLeast, 5}), (RuleEdit{K::HpBelow, 50}));
    EXPECT_EQ(NextKind({K::EliteOrBoss, 0}), (RuleEdit{K::ZealAtLeast, 60}));
    // Eight presses come back to the start.
    RuleEdit r;
    for (int i = 0; i < 8; ++i)
        r = NextKind(r);
    EXPECT_EQ(r, RuleEdit{});
}

TEST(SkillCardRules, NumbersStepAndStopAtTheCardsBounds) {
    struct Case {
        K Kind;
        int Arg, D;
        std::optional<int> Want;
    } cases[] = {
        {K::HpBelow, 10, -1, 10},
        {K::HpBelow, 90, +1, 90},
        {K::HpBelow, 50, +1, 60},
        {K::ZealAtLeast, 10, -1, 10},
        {K::ZealAtLeast, 100, +1, 100},
        {K::ZealAtLeast, 60, -1, 50},
        {K::EnemiesAtLeast, 5, +1, 5},
        {K::EnemiesAtLeast, 2, -1, 2},
        {K::EnemiesAtLeast, 3, +1, 4},
        {K::Always, 0, -1, std::nullopt},
        {K::EnemyCasting, 0, +1, std::nullopt},
        {K::EliteOrBoss, 0, -1, std::nullopt},
        {K::Never, 0, +1, std::nullopt},
        {K::Smart, 0, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepArg({c.Kind, c.Arg}, c.D), c.Want) << static_cast<int>(c.Kind) << " " << c.Arg;
}

TEST(SkillCardRules, OnlyAChangedRuleOfAnUnlockedSkillGoesOut) {
    auto c = Testing::Hero(10);
    const auto& hex = SkillDB::HexShot();
    EXPECT_FALSE(ShouldSave(c, hex, {})); // Smart over nothing stored
    EXPECT_TRUE(ShouldSave(c, hex, {K::HpBelow, 50}));
    c.SkillRules.push_back({hex.Id, K::HpBelow, 50});
    EXPECT_FALSE(ShouldSave(c, hex, {K::HpBelow, 50})); // changed and changed back
    EXPECT_TRUE(ShouldSave(c, hex, {}));                // back to Smart removes it
    // A skill the hero has not unlocked sends nothing.
    const auto& locked = *SkillDB::Pool(SkillDB::Firearm).back();
    EXPECT_FALSE(ShouldSave(c, locked, {K::Always, 0}));
}

TEST(SkillCardRules, SlotPressesSwapEmptyOrRefuse) {
    const auto pool = SkillDB::Pool(SkillDB::Firearm);
    const std::string a = pool[0]->Id, b = pool[1]->Id, d = pool[3]->Id;
    const auto& off = *SkillDB::Pool(SkillDB::Sabre)[0];
    const auto path = WeaponPath::Firearm;

    // An off-hand skill fits the fourth slot only.
    EXPECT_EQ(Place({a, b, "", d}, off, path, 0).What, Placement::Kind::Refuse);
    EXPECT_EQ(Place({a, b, "", d}, off, path, 2).What, Placement::Kind::Refuse);
    auto p = Place({a, b, "", d}, off, path, 3);
    ASSERT_EQ(p.What, Placement::Kind::Send);
    EXPECT_EQ(p.Skills, (std::vector<std::string>{a, b, "", off.Id}));

    // From the fourth slot to the first while the first holds a skill of the path: a swap.
    p = Place({a, b, "", d}, *pool[3], path, 0);
    EXPECT_EQ(p.Skills, (std::vector<std::string>{d, b, "", a}));
    // From the second to the fourth over an off-hand skill: the second is left empty.
    p = Place({a, b, "", off.Id}, *pool[1], path, 3);
    EXPECT_EQ(p.Skills, (std::vector<std::string>{a, "", "", b}));
    // The slot it already holds sends nothing.
    EXPECT_EQ(Place({a, b, "", d}, *pool[1], path, 1).What, Placement::Kind::Nothing);
}

TEST(SkillCardRules, TheCardGrowsWithItsTextsAndRows) {
    // Effects 100 high, rank 40, slot and rule rows.
    const auto l = Lay(100, 40, true, true, false);
    EXPECT_FLOAT_EQ(l.RankY, -285 - 100 - 12 - 38);
    EXPECT_FLOAT_EQ(l.LowerY, -285 - 100 - 12 - 40 - 26);
    ASSERT_EQ(l.RowY.size(), 2u);
    EXPECT_FLOAT_EQ(l.RowY[0], -24 - 50);
    EXPECT_FLOAT_EQ(l.RowY[1], -24 - 108 - 90);
    const float cursor = -24 - 108 - 188;
    EXPECT_FLOAT_EQ(l.DoneY, cursor - 66);
    EXPECT_FLOAT_EQ(l.Height, 184 - l.LowerY - cursor);
    // A locked skill: only the locked row.
    const auto locked = Lay(100, 40, false, false, true);
    ASSERT_EQ(locked.RowY.size(), 1u);
    EXPECT_FLOAT_EQ(locked.RowY[0], -24 - 75);
    EXPECT_LT(locked.Height, l.Height);
}

} // namespace
} // namespace Taluma::Game::Shell
