// Affix definitions and legendary effects.
#include <gtest/gtest.h>

#include "core/rules/items/affix_db.h"
#include "core/rules/items/legendary_db.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;

// Checks the item tables through their lookups: which affixes each kind of item may carry, how an
// affix's average grows with the level, and which legendary effect belongs to which base. The
// expected sizes and names are written out, so an edit to the tables has to be repeated here.
// Lookups that find nothing are tested as well: they give a null pointer, an empty list or a null
// text. The draw test also fixes how much randomness a roll uses.
TEST(AffixDB, PoolsPerKind) {
    const std::pair<ItemKind, size_t> sizes[] = {
        {ItemKind::Weapon, 19}, {ItemKind::Offhand, 17}, {ItemKind::Head, 11},   {ItemKind::Body, 11},
        {ItemKind::Hands, 11},  {ItemKind::Feet, 9},     {ItemKind::Amulet, 28}, {ItemKind::Ring, 28}};
    for (auto [kind, size] : sizes) {
        const auto pool = AffixDB::For(kind);
        EXPECT_EQ(pool.size(), size) << static_cast<int>(kind);
        // Strictly rising kinds mean that a pool is sorted and has no duplicate. The loop starts
        // at 1, as each entry is compared with the one before it.
        for (size_t i = 1; i < pool.size(); ++i)
            EXPECT_LT(pool[i - 1]->Kind, pool[i]->Kind);
    }
    const auto weapon = AffixDB::For(ItemKind::Weapon);
    EXPECT_EQ(weapon[0]->Kind, AffixKind::AtkPct);
    EXPECT_EQ(weapon[1]->Kind, AffixKind::CritRating);
    EXPECT_EQ(weapon[2]->Kind, AffixKind::CritMult);
    EXPECT_EQ(AffixDB::For(ItemKind::Feet).back()->Kind, AffixKind::Dodge);
    // These four stay out of the ring's pool of 28.
    for (AffixKind k : {AffixKind::Defense, AffixKind::StartZeal, AffixKind::HpRegen, AffixKind::PotionPct})
        EXPECT_FALSE(AffixDB::Get(k)->Carries(ItemKind::Ring));
    // Numbers just past either end of the affix kinds find no definition, and an item kind without
    // a name has an empty pool.
    EXPECT_EQ(AffixDB::Get(static_cast<AffixKind>(32)), nullptr);
    EXPECT_EQ(AffixDB::Get(static_cast<AffixKind>(-1)), nullptr);
    EXPECT_TRUE(AffixDB::For(static_cast<ItemKind>(12)).empty());
}

TEST(AffixDB, Averages) {
    EXPECT_EQ(AffixDB::Get(AffixKind::Hp)->Average(10), 48);
    // Compared with the small tolerance of EXPECT_DOUBLE_EQ, since these averages may carry a
    // rounding error.
    EXPECT_DOUBLE_EQ(AffixDB::Get(AffixKind::AtkPct)->Average(50), 8.0);
    EXPECT_DOUBLE_EQ(AffixDB::Get(AffixKind::CooldownPct)->Average(20), 4.0);
    EXPECT_DOUBLE_EQ(AffixDB::Get(AffixKind::HpRegen)->Average(10), 4.0);
    EXPECT_TRUE(AffixDB::Get(AffixKind::ResistFrost)->Percent);
    EXPECT_FALSE(AffixDB::Get(AffixKind::Luck)->Percent);
}

TEST(LegendaryDB, CandidatesAndTheirDraw) {
    ASSERT_EQ(LegendaryDB::Effects().size(), 10u);
    const std::pair<const char*, std::string_view> only[] = {{"sabre_guard", LegendaryDB::Executioner},
                                                             {"buckler", LegendaryDB::AlchemistBelt},
                                                             {"signet", LegendaryDB::CultSignet},
                                                             {"carbine_martini", LegendaryDB::WidowDrum}};
    for (auto [base, effect] : only) {
        const auto list = LegendaryDB::For(ItemDB::Get(base));
        ASSERT_EQ(list.size(), 1u) << base;
        EXPECT_EQ(list[0]->Id, effect);
    }
    // Every base has exactly one candidate, so a legendary always gets an effect.
    for (const ItemBase& b : ItemDB::Bases())
        EXPECT_EQ(LegendaryDB::For(&b).size(), 1u) << b.Id;
    EXPECT_TRUE(LegendaryDB::For(nullptr).empty());

    // Both generators start in the same state. After one Roll and one plain draw they must agree
    // again, which shows that Roll took exactly one number. Skipping the draw for a lone candidate
    // would shift all later results for the same seed.
    Rng rng(7, 3);
    Rng twin(7, 3);
    EXPECT_EQ(LegendaryDB::Roll(rng, ItemDB::Get("signet")), LegendaryDB::CultSignet);
    twin.NextUInt();
    EXPECT_EQ(rng.NextUInt(), twin.NextUInt()); // the single candidate still cost one draw
    // Without a base there is nothing to choose from, and the result is a null text.
    EXPECT_TRUE(LegendaryDB::Roll(rng, nullptr).IsNull());
    EXPECT_EQ(LegendaryDB::Get(""), nullptr);
    EXPECT_EQ(LegendaryDB::Get("lg_nothing"), nullptr);
}

TEST(LegendaryDB, NameOfFallsBackToTheBaseAndThenItsId) {
    ItemState i;
    i.Base = "hunter_coat";
    i.Effect = "lg_mist_cloak";
    // A known effect gives the name and the base is not looked at. An unknown effect falls back to
    // the base's name, and when the base is unknown too, its id is shown as it is.
    EXPECT_EQ(LegendaryDB::NameOf(i), "Płaszcz Mgły");
    i.Effect = "lg_unknown";
    EXPECT_EQ(LegendaryDB::NameOf(i), "Płaszcz łowcy");
    i.Base = "coat_of_nothing";
    i.Effect = Text::Null();
    EXPECT_EQ(LegendaryDB::NameOf(i), "coat_of_nothing");
    EXPECT_EQ(AffixDB::Get(AffixKind::ResistShock)->Name(), "Odporność: iskra");
}
