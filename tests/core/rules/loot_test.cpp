// Making items and drops: the order of draws is a rule, so the tests replay it.
#include <gtest/gtest.h>

#include "core/rules/items/affix_db.h"
#include "core/rules/items/loot.h"
#include "core/rules/numbers.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;

TEST(Loot, SalvageAndChances) {
    ItemState i;
    // The last row shows the two parts of a value: a Common item of level 10 gives 2, and its
    // three upgrades add 12.
    const std::tuple<Rarity, int, int, int64_t> salvage[] = {
        {Rarity::Rare, 3, 0, 6},         {Rarity::Epic, 31, 0, 61}, {Rarity::Rare, 24, 0, 17},
        {Rarity::Legendary, 40, 0, 250}, {Rarity::Common, 1, 0, 1}, {Rarity::Common, 10, 3, 2 + 12}};
    for (auto [rarity, level, upgrade, value] : salvage) {
        i.Rarity = rarity;
        i.Level = level;
        i.Upgrade = upgrade;
        EXPECT_EQ(Loot::SalvageValue(i), value) << level;
    }
    // The chance starts at 0.02 and fits a rise of 0.0025 per boss without a legendary: 0.02 + 38
    // * 0.0025 = 0.115. From 39 on it is certain. A negative count reads as 0.
    const std::pair<int, double> boss[] = {{0, 0.02}, {-5, 0.02}, {38, 0.115}, {39, 1.0}, {80, 1.0}};
    for (auto [without, chance] : boss)
        EXPECT_DOUBLE_EQ(Loot::BossLegendaryChance(without), chance) << without;
    EXPECT_EQ(Loot::LuckBonus(0, 10), 0);
    EXPECT_DOUBLE_EQ(Loot::LuckBonus(20, 10), 0.03);
    // The bonus approaches its cap without reaching it, even with a million luck at level 1.
    EXPECT_LT(Loot::LuckBonus(1000000, 1), Loot::LuckBonusCap);
}

TEST(Loot, RarityAndKindDrawsAreSingle) {
    Rng rng(3, 9);
    for (int n = 0; n < 500; ++n) {
        // Rng is a value, so this copy keeps the state from before the call. Advancing it by one
        // draw and comparing shows that RollRarity spent exactly one, whatever rarity came out.
        Rng twin = rng;
        const Rarity r = Loot::RollRarity(rng, 1, 0, Rarity::Rare);
        EXPECT_GE(r, Rarity::Rare);
        twin.NextUInt();
        // The draw is taken from a copy of rng, so the check itself does not shift the sequence
        // for the next round.
        EXPECT_EQ(Rng(rng).NextUInt(), twin.NextUInt());
    }
    Rng above(1, 1);
    // A minimum above the table is lowered to Legendary. The outcome is then fixed, but the draw
    // is still spent, as the comparison with the twin shows.
    EXPECT_EQ(Loot::RollRarity(above, 1, 0, static_cast<Rarity>(5)), Rarity::Legendary);
    Rng twin(1, 1);
    twin.NextUInt();
    EXPECT_EQ(above.NextUInt(), twin.NextUInt());

    // PickKind walks the weights: find draws that land on the edges of the table.
    for (uint64_t seed = 0; seed < 4000; ++seed) {
        Rng probe(seed, 1);
        // Draws from a copy, to learn the number PickKind is about to use. Weapon covers 0 to 14,
        // Offhand 15 to 23, and Ring starts at 79. In between, the expected kind is k itself, so
        // just the two ends of the table are pinned.
        const int r = Rng(probe).Next(Loot::KindWeightTotal);
        const ItemKind k = Loot::PickKind(probe);
        const ItemKind expected = r < 15    ? ItemKind::Weapon
                                  : r < 24  ? ItemKind::Offhand
                                  : r >= 79 ? ItemKind::Ring
                                            : k;
        EXPECT_EQ(k, expected) << r;
    }
}

TEST(Loot, CreateDrawsInItsOrder) {
    const int32_t blades = static_cast<int32_t>(WeaponPath::Blades);
    Rng rng(42, 7);
    // With the last flag set, the base comes from the held path alone, here Blades. The draws go
    // in a fixed order: base, effect, then a pick and a value for each affix.
    const ItemState item = Loot::Create(rng, 30, Rarity::Legendary, ItemKind::Weapon, blades, true);
    // A new item has no uid yet. Numbers come from the counter of the character who receives it.
    EXPECT_EQ(item.Uid, 0);
    EXPECT_EQ(item.Base, "bowie_knife");
    EXPECT_EQ(item.Level, 30);
    EXPECT_EQ(item.Effect, "lg_barber_razor");
    ASSERT_EQ(item.Affixes.size(), 3u);

    // The same draws by hand: the single base and the single effect each cost a draw.
    Rng twin(42, 7);
    // Next(1) can give nothing but 0, yet it moves the generator on. Skipping the draw when there
    // is a single candidate would shift each affix that follows.
    EXPECT_EQ(twin.Next(1), 0);
    EXPECT_EQ(twin.Next(1), 0);
    // The pool is a local list, and each picked definition is erased from it. The next pick draws
    // from a range one smaller, which is what keeps two affixes from sharing a kind.
    auto pool = AffixDB::For(ItemKind::Weapon);
    for (const Affix& a : item.Affixes) {
        const int pick = twin.Next(static_cast<int>(pool.size()));
        const AffixDef* def = pool[static_cast<size_t>(pick)];
        pool.erase(pool.begin() + pick);
        const double u = twin.Value();
        EXPECT_EQ(a.Kind, def->Kind);
        // A Legendary affix lies between 1.0 and 1.3 times the average for the level, kept to one
        // decimal. An average of 4 with u = 0.5 gives 1.15 * 4 = 4.6. Ties go to the even digit,
        // so a scaled 34.5 becomes 34 and the value 3.4.
        EXPECT_EQ(a.Value, Num::RoundHalfEven((1.0 + 0.3 * u) * def->Average(30) * 10) / 10);
    }
    // Equal next draws prove that Create spent no more than the draws replayed above.
    EXPECT_EQ(rng.NextUInt(), twin.NextUInt());
    EXPECT_NE(item.Affixes[0].Kind, item.Affixes[1].Kind);
    EXPECT_NE(item.Affixes[1].Kind, item.Affixes[2].Kind);
    EXPECT_NE(item.Affixes[0].Kind, item.Affixes[2].Kind);

    for (uint64_t seed = 0; seed < 50; ++seed) {
        Rng r(seed, 1);
        // Without a given kind, Create picks one itself. Level 0 is raised to 1, and a Common item
        // carries no affixes.
        const ItemState w = Loot::Create(r, 0, Rarity::Common, std::nullopt, blades, false);
        EXPECT_EQ(w.Level, 1);
        EXPECT_TRUE(w.Affixes.empty());
        Rng held(seed, 2);
        EXPECT_EQ(
            ItemDB::Get(Loot::Create(held, 40, Rarity::Rare, ItemKind::Offhand, blades, true).Base)->Path,
            blades);
    }
}

TEST(Loot, StageDrops) {
    Combat::StageDef plain;
    plain.Region = 1;
    plain.Level = 7;
    plain.PlayerLevel = 7;
    uint64_t quiet = 0;
    // Searches for a seed whose first value misses the drop chance, instead of fixing one, so the
    // test still holds when the chance is tuned.
    while (Rng(quiet, 3).Value() < Loot::StageDropChance)
        ++quiet;
    Rng rng(quiet, 3);
    EXPECT_TRUE(Loot::StageDrops(rng, plain, false, 0, 3, 7, nullptr).empty());
    Rng again(quiet, 3);
    // The same unlucky draws with the first-clear flag set give one item all the same, and at
    // least an Uncommon one.
    const auto first = Loot::StageDrops(again, plain, true, 0, 3, 7, nullptr);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GE(first[0].Rarity, Rarity::Uncommon);

    Combat::StageDef boss = plain;
    boss.Boss = true;
    Game::CharacterState c;
    // At 39 bosses without a legendary the chance is 1.0, so this outcome does not depend on the
    // seed. StageDrops writes through the pointer: the counter goes back to 0.
    c.BossesWithoutLegendary = 39;
    Rng b(5, 5);
    const auto drops = Loot::StageDrops(b, boss, false, 0, -1, 7, &c);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Rarity, Rarity::Legendary);
    EXPECT_EQ(c.BossesWithoutLegendary, 0);
    uint64_t epic = 0;
    // Finds a seed that misses the 0.02 chance of a counter at 0. The boss then drops an Epic, and
    // the counter rises to 1.
    while (Rng(epic, 4).Value() < Loot::BossLegendaryChance(0))
        ++epic;
    Rng e(epic, 4);
    const auto epicDrop = Loot::StageDrops(e, boss, false, 0, -1, 7, &c);
    EXPECT_EQ(epicDrop[0].Rarity, Rarity::Epic);
    EXPECT_EQ(c.BossesWithoutLegendary, 1);

    // The first clear of an elite stage gives a weapon of the held path that the hero can wear.
    Combat::StageDef elite = plain;
    elite.Elite = true;
    elite.PlayerLevel = 30;
    Rng el(8, 8);
    const auto eliteDrops = Loot::StageDrops(el, elite, true, 0, 0, 20, nullptr);
    // The first-clear weapon comes before the ordinary drop. Its level stops at the hero's 20,
    // although the stage offers 30. The second item takes 30 from PlayerLevel, not the 7 in Level.
    ASSERT_EQ(eliteDrops.size(), 2u);
    EXPECT_EQ(eliteDrops[0].Base, "sabre_officer");
    EXPECT_EQ(eliteDrops[0].Level, 20);
    EXPECT_GE(eliteDrops[0].Rarity, Rarity::Rare);
    EXPECT_EQ(eliteDrops[1].Level, 30);
}

TEST(Loot, ChestDropsOnePerTwoHours) {
    // Whole blocks of 120 minutes count and the remainder gives nothing: 239 / 120 is 1, and 720 /
    // 120 is 6.
    const std::pair<int, size_t> counts[] = {{119, 0}, {239, 1}, {240, 2}, {720, 6}};
    for (auto [minutes, n] : counts) {
        Rng rng(9, 9);
        EXPECT_EQ(Loot::ChestDrops(rng, minutes, 30, 10, 3).size(), n) << minutes;
    }
    Rng none(9, 9);
    Loot::ChestDrops(none, 119, 30, 10, 3);
    EXPECT_EQ(none.NextUInt(), Rng(9, 9).NextUInt()); // too short: no draws at all
}
