// Path mastery: its growth in half units, the memo of the mastery of a level, and the gates
// it opens.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/progression.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;
using Items::WeaponPath;

namespace {

// Fills one path and leaves the others at their defaults. That matters for Add, which compares a
// path with the hero's best one.
CharacterState WithMastery(WeaponPath path, int mastery, int64_t xp) {
    CharacterState c;
    c.PathMastery[static_cast<size_t>(path)] = mastery;
    c.PathMasteryXp[static_cast<size_t>(path)] = xp;
    return c;
}

void Wear(CharacterState& c, const char* base) {
    Items::ItemState i;
    i.Uid = c.NextItemUid++;
    i.Base = base;
    c.Inventory.push_back(i);
    // Puts the item straight into the weapon slot without asking whether it belongs there, so the
    // tests can wear a coat or an unknown base as a weapon. Items worn before stay in the
    // inventory.
    c.Equipped[0] = i.Uid;
}

} // namespace

TEST(Mastery, CurveAndLevelFigures) {
    // The 0 at mastery 100 means there is no further level, not a free one. Numbers outside the
    // range give 0 too.
    const std::pair<int, int64_t> need[] = {{1, 13},     {2, 38},  {5, 297}, {10, 2470},
                                            {20, 25151}, {100, 0}, {0, 0}};
    for (auto [m, xp] : need)
        EXPECT_EQ(Mastery::XpToNext(m), xp) << m;
    // Mastery keeps pace with the level up to 19 and then runs ahead, so level 96 already stands
    // for 100. Results stay within 1 to 100.
    const std::pair<int, int> at[] = {{1, 1},   {2, 2},   {5, 5},   {10, 10},  {19, 19}, {20, 21},
                                      {40, 42}, {60, 63}, {80, 84}, {96, 100}, {0, 1},   {300, 100}};
    for (auto [level, m] : at)
        EXPECT_EQ(Mastery::AtLevel(level), m) << level;
}

TEST(Mastery, AddCountsHalfAndCarriesTheRest) {
    CharacterState a = WithMastery(WeaponPath::Sabre, 10, 100);
    EXPECT_EQ(Mastery::Add(a, WeaponPath::Sabre, 3000), 0);
    EXPECT_EQ(a.PathMastery[0], 10);
    // Half of 3000 is added to the stored 100, giving 1600, short of the 2470 that mastery 10
    // needs. With 5000 below, 100 + 2500 = 2600 pays for the level and 130 carries over.
    EXPECT_EQ(a.PathMasteryXp[0], 1600);

    CharacterState b = WithMastery(WeaponPath::Sabre, 10, 100);
    EXPECT_EQ(Mastery::Add(b, WeaponPath::Sabre, 5000), 1);
    EXPECT_EQ(b.PathMastery[0], 11);
    EXPECT_EQ(b.PathMasteryXp[0], 130);

    // Far behind the best path, earned experience counts in full.
    CharacterState c = WithMastery(WeaponPath::Blades, 20, 0);
    c.PathMastery[3] = 40;
    EXPECT_EQ(Mastery::Add(c, WeaponPath::Blades, 5000), 0);
    EXPECT_EQ(c.PathMasteryXp[2], 5000);
}

TEST(Mastery, StoredBeyondTheNeedSpendsItsCeiling) {
    // A received state can hold more than the level needs; the level then takes back the
    // surplus, rounded up, from what was earned. Mastery 1 needs 13, 26 in half units.
    struct Case {
        int best, stored;
        int64_t earned;
        int mastery, left;
    } const cases[] = {
        {20, 15, 1, 2, 3},  // catching up: the rest -4 spends -2
        {20, 30, 1, 2, 18}, // catching up: the rest -34 spends -17
        {20, 14, 1, 2, 2},  // catching up: the rest -2 spends -1
        {1, 15, 1, 2, 2},   // no catch-up: the rest -4 spends -4
        {20, 0, 13, 2, 0},  // a positive rest is unchanged
        {20, 1, 13, 2, 1},
    };
    for (const Case& k : cases) {
        // Sabre sets the best mastery and Firearm is the path under test. With a best of 20 it
        // counts in full; with 1 it counts half. In the fourth case the surplus of 4 half units
        // joins the 1 earned, and half of 5, rounded down, leaves 2.
        CharacterState c = WithMastery(WeaponPath::Firearm, 1, k.stored);
        c.PathMastery[0] = k.best;
        EXPECT_EQ(Mastery::Add(c, WeaponPath::Firearm, k.earned), 1) << k.stored;
        EXPECT_EQ(c.PathMastery[3], k.mastery) << k.stored;
        EXPECT_EQ(c.PathMasteryXp[3], k.left) << k.stored;
    }
}

TEST(Mastery, TopLevelDropsTheRest) {
    CharacterState c = WithMastery(WeaponPath::Firearm, 99, 5);
    EXPECT_EQ(Mastery::Add(c, WeaponPath::Firearm, 1'000'000'000), 1);
    EXPECT_EQ(c.PathMastery[3], 100);
    EXPECT_EQ(c.PathMasteryXp[3], 0);
    // At 100 nothing more is stored, so the experience stays at 0 instead of piling up.
    EXPECT_EQ(Mastery::Add(c, WeaponPath::Firearm, 50), 0);
    EXPECT_EQ(c.PathMasteryXp[3], 0);
}

TEST(Mastery, OutOfRangeChangesNothing) {
    const CharacterState before = WithMastery(WeaponPath::Sabre, 7, 3);
    // There are six paths, 0 to 5. A number on either side is ignored and leaves the whole state
    // as it was.
    for (int path : {6, -1}) {
        CharacterState c = before;
        EXPECT_EQ(Mastery::Add(c, path, 500), 0);
        EXPECT_EQ(c, before);
    }
    CharacterState c = before;
    EXPECT_EQ(Mastery::Add(c, WeaponPath::Sabre, 0), 0);
    EXPECT_EQ(c, before);
    // A stored mastery beyond 1..100 reads clamped, and a short array reads as 1.
    CharacterState odd = WithMastery(WeaponPath::Sabre, 250, 0);
    EXPECT_EQ(Mastery::Of(odd, WeaponPath::Sabre), 100);
    odd.PathMastery = Array<int32_t>{4};
    EXPECT_EQ(Mastery::Of(odd, WeaponPath::Firearm), 1);
    // 13 would pay for mastery 1 if counted in full. The gain of 0 shows that a best path of 4 is
    // not far enough ahead to lift the halving.
    EXPECT_EQ(Mastery::Add(odd, WeaponPath::Firearm, 13), 0); // pads rather than writing past the end
    EXPECT_EQ(odd.PathMastery.size(), 6u);
}

TEST(Mastery, HeldPathNeedsAKnownWeapon) {
    CharacterState c;
    // Firearm is the answer when no path can be read: an empty slot, a known base that is no
    // weapon, or an unknown base. The character summary below follows the same rule.
    EXPECT_EQ(Mastery::Held(c), WeaponPath::Firearm);
    Wear(c, "work_coat");
    EXPECT_EQ(Mastery::Held(c), WeaponPath::Firearm);
    Wear(c, "no_such_base");
    EXPECT_EQ(Mastery::Held(c), WeaponPath::Firearm);
    Wear(c, "stiletto");
    EXPECT_EQ(Mastery::Held(c), WeaponPath::Blades);

    const CharacterSummary s = CharacterSummary::Of(c);
    EXPECT_EQ(s.Path, WeaponPath::Blades);
    CharacterSummary bare = CharacterSummary::Of(CharacterState{});
    EXPECT_EQ(bare.Path, WeaponPath::Firearm);
    // Writing to the summary's colors must not reach the defaults of a character created
    // afterwards, which a shared array would allow.
    bare.OutfitColors[0] = 5;
    EXPECT_EQ(CharacterState{}.OutfitColors[0], -1);
}

TEST(Mastery, BackfillOnlyAHeroWithoutAnyMastery) {
    CharacterState fresh;
    EXPECT_FALSE(Mastery::Backfill(fresh));
    CharacterState c;
    c.Level = 20;
    Wear(c, "sabre_cavalry");
    CharacterState some = c;
    // A single point of experience on another path is enough to stop the backfill, so earned
    // mastery is not overwritten.
    some.PathMasteryXp[5] = 1;
    EXPECT_FALSE(Mastery::Backfill(some));
    EXPECT_TRUE(Mastery::Backfill(c));
    // The hero's level is turned into mastery for the held path, using the same figures as
    // AtLevel: level 20 gives 21.
    EXPECT_EQ(c.PathMastery[0], 21);
}

TEST(Mastery, SkillGatesRanksAndTwists) {
    // Each mastery point above the unlock adds 0.01, so 70 - 12 gives 0.58. The rank stops at 0.6,
    // and below the unlock it is 0 rather than negative.
    EXPECT_DOUBLE_EQ(Mastery::Rank(70, 12), 0.58);
    EXPECT_EQ(Mastery::Rank(80, 12), 0.6);
    EXPECT_EQ(Mastery::Rank(10, 12), 0);
    // Twists open at 25 and 50. After the second, the next step reads 0 because none is left.
    const std::tuple<int, int, int> twists[] = {{24, 0, 25}, {25, 1, 50}, {49, 1, 50}, {50, 2, 0}};
    for (auto [m, level, next] : twists) {
        EXPECT_EQ(Mastery::TwistLevel(m), level) << m;
        EXPECT_EQ(Mastery::NextTwistStep(m), next) << m;
    }
    Combat::SkillDef ult;
    ult.Path = 3;
    ult.Ultimate = true;
    // An ultimate has a gate of its own: even with an unlock of 0 it stays shut at mastery 11 and
    // opens at 12. A null skill is locked and has rank 0.
    ult.Unlock = 0;
    CharacterState c = WithMastery(WeaponPath::Firearm, 11, 0);
    EXPECT_FALSE(Mastery::Unlocked(c, &ult));
    c.PathMastery[3] = 12;
    EXPECT_TRUE(Mastery::Unlocked(c, &ult));
    EXPECT_FALSE(Mastery::Unlocked(c, nullptr));
    EXPECT_EQ(Mastery::Rank(c, nullptr), 0);
}
