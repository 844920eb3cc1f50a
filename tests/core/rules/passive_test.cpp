// The passive trees: points from mastery, the row and keystone gates, resets and repairs, and
// what the ranks give a hero.
#include <gtest/gtest.h>

#include "core/rules/game/passive_db.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;
using Items::WeaponPath;

namespace {

// Slot 0 of PathMastery is the sabre path, so the heroes made here have points to spend in that
// tree only through this number.
CharacterState Hero(int sabreMastery) {
    CharacterState c;
    c.PathMastery[0] = sabreMastery;
    return c;
}

// Ranks are appended directly, past the gates, caps and duplicate handling of PassiveDB::Add.
// Tests use this to build states that Add would refuse.
void Give(CharacterState& c, const char* node, int ranks) {
    c.Passives.push_back(PassiveRank{node, ranks});
}

} // namespace

TEST(PassiveDB, TreesHoldFiftyFourNodes) {
    EXPECT_EQ(PassiveDB::All().size(), 54u);
    for (WeaponPath p : {WeaponPath::Firearm, WeaponPath::Sabre, WeaponPath::Blades}) {
        const auto tree = PassiveDB::Tree(p);
        ASSERT_EQ(tree.size(), 18u);
        for (size_t i = 0; i < tree.size(); ++i) {
            // Nodes lie branch by branch, six rows each: index 11 is branch 1, row 5. Reordering
            // the table breaks this layout.
            EXPECT_EQ(tree[i].Branch, static_cast<int>(i) / 6);
            EXPECT_EQ(tree[i].Row, static_cast<int>(i) % 6);
            // Comparing addresses shows that Get hands out the table's own entry and not a copy.
            EXPECT_EQ(PassiveDB::Get(tree[i].Id), &tree[i]);
            // Row 5 is the keystone row: one rank, and a text of its own. The rows above it have
            // five ranks and an empty text.
            EXPECT_EQ(tree[i].MaxRank, tree[i].Row == 5 ? 1 : 5);
            EXPECT_EQ(tree[i].Kind == PassiveKind::Keystone, tree[i].Row == 5);
            EXPECT_EQ(tree[i].Text().empty(), tree[i].Row != 5);
        }
    }
    EXPECT_EQ(PassiveDB::Get("p_sabre_wall_4")->Affix, Items::AffixKind::ResistPhysical);
    EXPECT_EQ(PassiveDB::Get("p_blades_assassin_6")->Effect, PassiveDB::LastThrust);
    EXPECT_EQ(PassiveDB::BranchName(WeaponPath::Blades, 1), "Cień");
    // A path without a tree, or a branch index one past the last (3), gives an empty result and
    // not a failure.
    EXPECT_TRUE(PassiveDB::Tree(WeaponPath::Heavy).empty());
    EXPECT_TRUE(PassiveDB::BranchName(WeaponPath::Heavy, 0).empty());
    EXPECT_TRUE(PassiveDB::BranchName(WeaponPath::Sabre, 3).empty());
    EXPECT_EQ(PassiveDB::Get("p_nothing_1"), nullptr);
}

TEST(PassiveDB, PointsFollowMastery) {
    // Points are half the mastery, rounded down: 3 gives 1 and 41 gives 20.
    const std::pair<int, int> points[] = {{1, 0}, {2, 1}, {3, 1}, {41, 20}, {100, 50}};
    for (auto [mastery, n] : points)
        EXPECT_EQ(PassiveDB::Points(Hero(mastery), WeaponPath::Sabre), n) << mastery;
}

TEST(PassiveDB, RowsOpenWithRanksInTheirOwnBranch) {
    CharacterState c = Hero(100);
    Give(c, "p_sabre_wall_1", 2);
    // Two ranks in the wall branch open its second row but leave the fencer's second row locked.
    EXPECT_EQ(PassiveDB::CanAdd(c, PassiveDB::Get("p_sabre_fencer_2")), ErrorCode::PassiveLocked);
    EXPECT_EQ(PassiveDB::CanAdd(c, PassiveDB::Get("p_sabre_wall_2")), ErrorCode::None);
    EXPECT_EQ(PassiveDB::Add(c, "p_sabre_wall_2"), ErrorCode::None);
    EXPECT_EQ(PassiveDB::Add(c, "p_sabre_wall_2"), ErrorCode::None);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_wall_2"), 2);
    // The second Add raises the rank in the existing entry, so the list holds two entries: the one
    // given and the one added.
    EXPECT_EQ(c.Passives.size(), 2u);
    EXPECT_EQ(PassiveDB::Add(c, "p_no_such_node"), ErrorCode::BadRequest);
}

TEST(PassiveDB, RefusalsInOrderChangeNothing) {
    // One keystone per path; a second rank in the held one is a bad request.
    CharacterState c = Hero(100);
    // The fencer and wall branches each hold 5 + 5 + 2 = 12 ranks below the keystone. With the
    // wall keystone that is 25 of 50 points, so a shortage of points cannot explain the refusals.
    Give(c, "p_sabre_fencer_1", 5);
    Give(c, "p_sabre_fencer_2", 5);
    Give(c, "p_sabre_fencer_3", 2);
    Give(c, "p_sabre_wall_1", 5);
    Give(c, "p_sabre_wall_2", 5);
    Give(c, "p_sabre_wall_3", 2);
    Give(c, "p_sabre_wall_6", 1);
    const CharacterState before = c;
    EXPECT_EQ(PassiveDB::Add(c, "p_sabre_fencer_6"), ErrorCode::PassiveLocked);
    EXPECT_EQ(PassiveDB::Add(c, "p_sabre_wall_6"), ErrorCode::BadRequest);
    EXPECT_EQ(PassiveDB::Add(c, "p_sabre_fencer_1"), ErrorCode::BadRequest); // full, though points are free
    EXPECT_EQ(c, before);
    EXPECT_EQ(PassiveDB::Keystone(c, WeaponPath::Sabre)->Id, "p_sabre_wall_6");

    // Out of points comes before a locked row.
    CharacterState poor = Hero(4);
    // Mastery 4 gives 2 points and both are spent here, while row 4 is also still closed. The code
    // returned shows which check runs first.
    Give(poor, "p_sabre_fencer_1", 2);
    EXPECT_EQ(PassiveDB::Free(poor, WeaponPath::Sabre), 0);
    EXPECT_EQ(PassiveDB::Add(poor, "p_sabre_fencer_4"), ErrorCode::NotEnoughPoints);
    // Ranks beyond the points (old data) read as negative free points.
    Give(poor, "p_sabre_butcher_1", 3);
    // Two points less 2 + 3 ranks is -3. Free does not clamp at zero, so callers must test for
    // "not above zero" and not for "equals zero".
    EXPECT_EQ(PassiveDB::Free(poor, WeaponPath::Sabre), -3);
}

TEST(PassiveDB, ResetPaysAndKeepsOtherPaths) {
    CharacterState c = Hero(100);
    c.Level = 10;
    // The sabre path holds 20 ranks over three branches. The gun node and the unknown node show
    // what a sabre reset does to entries outside its tree.
    Give(c, "p_sabre_fencer_1", 5);
    Give(c, "p_sabre_wall_1", 5);
    Give(c, "p_sabre_butcher_1", 5);
    Give(c, "p_sabre_butcher_2", 5);
    Give(c, "p_gun_hands_1", 3);
    Give(c, "p_unknown_1", 3);
    EXPECT_EQ(PassiveDB::ResetCost(c, WeaponPath::Sabre), 1300);
    // One gold short must leave the character untouched; the exact price must go through and end
    // at 0.
    c.Gold = 1299;
    const CharacterState before = c;
    EXPECT_EQ(PassiveDB::Reset(c, WeaponPath::Sabre), ErrorCode::NotEnoughGold);
    EXPECT_EQ(c, before);
    c.Gold = 1300;
    EXPECT_EQ(PassiveDB::Reset(c, WeaponPath::Sabre), ErrorCode::None);
    EXPECT_EQ(c.Gold, 0);
    ASSERT_EQ(c.Passives.size(), 1u);
    // Reset drops the unknown node along with the sabre ones, and the gun entry survives.
    EXPECT_EQ(c.Passives[0].Node, "p_gun_hands_1");
    // With nothing spent on the path, there is nothing to reset, and the call is refused.
    EXPECT_EQ(PassiveDB::Reset(c, WeaponPath::Blades), ErrorCode::BadRequest);
}

TEST(PassiveDB, CleanKeepsTheFirstOfANodeAndCapsRanks) {
    CharacterState c;
    // Rank 7 is capped to 5 and the second entry of the same node is dropped, not added up. Rank 0
    // and the unknown node vanish, and a keystone at 3 is cut to 1.
    Give(c, "p_gun_marksman_1", 7);
    Give(c, "p_gun_marksman_1", 2);
    Give(c, "p_gun_marksman_2", 0);
    Give(c, "p_gun_gone_1", 2);
    Give(c, "p_gun_marksman_6", 3);
    PassiveDB::Clean(c);
    EXPECT_EQ(c.Passives, (List<PassiveRank>{{"p_gun_marksman_1", 5}, {"p_gun_marksman_6", 1}}));
    CharacterState none;
    // A null list comes out as a real, empty one, so code after Clean can go through it.
    none.Passives = List<PassiveRank>::Null();
    PassiveDB::Clean(none);
    EXPECT_FALSE(none.Passives.IsNull());
}

TEST(PassiveDB, AffixesAndSpecialsReachTheHero) {
    CharacterState c = Hero(100);
    c.Level = 10;
    Give(c, "p_sabre_wall_1", 5);    // Hp, weapon path
    Give(c, "p_gun_calibre_3", 3);   // Hp, offhand path
    Give(c, "p_blades_shadow_5", 5); // Hp, neither
    Give(c, "p_sabre_fencer_2", 2);  // Counter
    Give(c, "p_sabre_fencer_4", 9);  // Garda, capped at 5
    Give(c, "p_sabre_fencer_6", 1);
    // The sums are indexed by affix kind, so the vector needs one slot for each kind; Hp is slot
    // 1.
    std::vector<double> sum(Items::AffixKindCount, 0.0);
    // The fourth argument is the offhand path as a number, or -1 for none. Main path nodes count
    // in full, offhand nodes by half, and the blades node adds nothing.
    PassiveDB::AddAffixes(c, WeaponPath::Sabre, static_cast<int>(WeaponPath::Firearm), sum);
    // 48 average health at level 10: 5 × 0.2 × 48, then 0.5 × 3 × 0.2 × 48.
    EXPECT_DOUBLE_EQ(sum[1], 48 + 14.4);
    PassiveDB::AddAffixes(c, WeaponPath::Sabre, -1, std::span<double>(sum).first(1)); // too short: skipped
    // The short span looks into the same vector, so a second helping of health would show here.
    EXPECT_DOUBLE_EQ(sum[1], 48 + 14.4);

    Combat::HeroSetup hero;
    // The old effect must be gone afterwards: ApplySpecials replaces the list, it does not append
    // to it.
    hero.Effects = Array<Text>{"lg_old"};
    PassiveDB::ApplySpecials(c, WeaponPath::Sabre, hero);
    EXPECT_DOUBLE_EQ(hero.CounterBonus, 0.16);
    // The stored rank of 9 counts as 5 here too, even though Clean has not run on this character.
    EXPECT_EQ(hero.GardaTicks, 20);
    EXPECT_EQ(hero.Effects, (Array<Text>{"ks_iron_wrist"}));

    // The figures match 5% off 15 ticks per rank, rounded to the nearest: rank 2 gives 13.5 and so
    // 14, rank 3 gives 12.75 and so 13.
    const std::pair<int, int> reload[] = {{1, 14}, {2, 14}, {3, 13}, {4, 12}, {5, 11}};
    for (auto [rank, ticks] : reload) {
        CharacterState g;
        Give(g, "p_gun_hands_2", rank);
        Combat::HeroSetup h;
        h.ReloadTicks = 15;
        PassiveDB::ApplySpecials(g, WeaponPath::Firearm, h);
        EXPECT_EQ(h.ReloadTicks, ticks) << rank;
        EXPECT_TRUE(h.Effects.empty());
        // Even without a keystone the list is set to an empty one, not left null.
        EXPECT_FALSE(h.Effects.IsNull());
    }
}

TEST(PassiveDB, ReferenceSpendingFillsRowsInTurn) {
    CharacterState c = Hero(100);
    // This keystone must be cleared before the spending, while the gun ranks must stay, as they
    // belong to another path.
    Give(c, "p_sabre_wall_6", 1);
    Give(c, "p_gun_hands_1", 2);
    PassiveDB::SpendReference(c, WeaponPath::Sabre);
    // Fifty points fill three rows in all three branches (3 × 15 = 45). The last five go round row
    // 4 in turn: 2, 2 and 1.
    EXPECT_EQ(PassiveDB::Spent(c, WeaponPath::Sabre), 50);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_wall_6"), 0);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_gun_hands_1"), 2);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_fencer_4"), 2);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_wall_4"), 2);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_butcher_4"), 1);
    EXPECT_EQ(PassiveDB::RankOf(c, "p_sabre_butcher_3"), 5);

    // Mastery 15 gives 7 points, dealt one at a time across the first row: 3, 2 and 2.
    CharacterState few = Hero(15); // 7 points
    PassiveDB::SpendReference(few, WeaponPath::Sabre);
    EXPECT_EQ(PassiveDB::RankOf(few, "p_sabre_fencer_1"), 3);
    EXPECT_EQ(PassiveDB::RankOf(few, "p_sabre_wall_1"), 2);
    EXPECT_EQ(PassiveDB::RankOf(few, "p_sabre_butcher_1"), 2);
}
