// The item bases, what may drop, and the item number formulas.
#include <gtest/gtest.h>

#include "core/rules/items/item_db.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;

namespace {

// Flattens bases to their ids, so that a comparison checks both content and order and a failure
// prints readable names. The pointers must not be null.
std::vector<std::string> Ids(const std::vector<const ItemBase*>& bases) {
    std::vector<std::string> ids;
    ids.reserve(bases.size());
    for (const ItemBase* b : bases)
        ids.push_back(b->Id);
    return ids;
}

// Sets just these four fields and leaves the rest at their defaults. The base id is not looked up,
// so the tests can pass "x" or "" where a formula should not depend on a real base.
ItemState Item(const char* base, Rarity r, int level, int upgrade) {
    ItemState i;
    i.Base = base;
    i.Rarity = r;
    i.Level = level;
    i.Upgrade = upgrade;
    return i;
}

} // namespace

TEST(ItemDB, TableShape) {
    EXPECT_EQ(ItemDB::Bases().size(), 30u);
    int perKind[KindCount] = {};
    for (const ItemBase& b : ItemDB::Bases()) {
        // Compares addresses, not contents: Get must point into the same storage that Bases()
        // exposes. Two bases sharing one id would fail here, since Get can return one of them at
        // most.
        EXPECT_EQ(ItemDB::Get(b.Id), &b);
        EXPECT_TRUE(ItemDB::Playable(b)) << b.Id;
        ++perKind[static_cast<int>(b.Kind)];
    }
    // The counts stand in the numeric order of ItemKind and add up to the 30 bases above: 12 + 3 +
    // 3 + 4 + 2 + 2 + 2 + 2. A new base changes both figures.
    EXPECT_EQ(std::vector<int>(perKind, perKind + KindCount), (std::vector<int>{12, 3, 3, 4, 2, 2, 2, 2}));
    EXPECT_EQ(ItemDB::Get(""), nullptr);
    EXPECT_EQ(ItemDB::Get("bowler_hat"), nullptr);
    EXPECT_EQ(ItemDB::SlotOf(ItemKind::Ring), EquipSlot::Ring1);
    EXPECT_EQ(ItemDB::SlotOf(ItemKind::Amulet), EquipSlot::Amulet);
    // A kind outside the enum falls back to the ring slot, so callers get a real slot rather than
    // an error.
    EXPECT_EQ(ItemDB::SlotOf(static_cast<ItemKind>(-1)), EquipSlot::Ring1);
    const std::pair<const char*, int> tiers[] = {
        {"revolver_webley", 2}, {"razor_ivory", 1}, {"stiletto", 0}, {"bowie_knife", 1}, {"sabre_guard", 2}};
    for (auto [id, tier] : tiers)
        EXPECT_EQ(ItemDB::Get(id)->Tier, tier) << id;
    EXPECT_DOUBLE_EQ(ItemDB::Get("broadsword")->DamageFactor, 1.1);
    EXPECT_DOUBLE_EQ(ItemDB::Get("stiletto")->DamageFactor, 0.9);
}

TEST(ItemDB, DroppableKeepsTheNewestPerPathInOrder) {
    using V = std::vector<std::string>;
    // AnyPath lifts the path filter. A position in the result is not a path number: at level 11
    // below, sabre_cavalry comes last although Sabre is path 0.
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Head, 40, ItemDB::AnyPath)),
              (V{"hunter_hat", "constable_helmet"}));
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Weapon, 30, ItemDB::AnyPath)),
              (V{"bowie_knife", "broadsword", "carbine_martini"}));
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Offhand, 1, ItemDB::AnyPath)),
              (V{"buckler", "holster_derringer", "knife_belt"}));
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Weapon, 11, ItemDB::AnyPath)),
              (V{"razor_barber", "revolver_service", "sabre_cavalry"}));
    // One level higher, the sabre of path 0 is sabre_officer instead of sabre_cavalry. The newer
    // base replaces the older one rather than joining it in the list.
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Weapon, 12, 0)), (V{"sabre_officer"}));
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Ring, 5, ItemDB::AnyPath)), (V{"signet"}));
    EXPECT_EQ(Ids(ItemDB::Droppable(ItemKind::Body, 40, ItemDB::AnyPath)), (V{"breastplate", "hunter_coat"}));
    // Level 0 lies below the first weapon and gives an empty list, so a caller must raise such a
    // level before picking from the result. Loot::Create, for one, turns level 0 into 1.
    EXPECT_TRUE(ItemDB::Droppable(ItemKind::Weapon, 0, ItemDB::AnyPath).empty());
}

TEST(ItemBalance, Figures) {
    const ItemBase* revolver = ItemDB::Get("revolver_service");
    // The factor for Legendary at upgrade 5 is 1.36 * 1.25 = 1.7, which leaves 30 as the share of
    // base and level: 30 * 1.7 = 51.
    EXPECT_DOUBLE_EQ(ItemBalance::BlowDamage(Item("revolver_service", Rarity::Legendary, 10, 5), revolver),
                     51.0);
    const ItemBase* plate = ItemDB::Get("breastplate");
    EXPECT_NEAR(ItemBalance::Defense(Item("breastplate", Rarity::Epic, 40, 2), plate), 66.528, 1e-9);
    // A figure that does not fit the kind of item is 0, not an error: armour deals no blow damage,
    // and a medallion below gives no defense. A null base gives 0 as well.
    EXPECT_EQ(ItemBalance::BlowDamage(Item("breastplate", Rarity::Epic, 40, 2), plate), 0);
    EXPECT_EQ(ItemBalance::Defense(Item("medallion", Rarity::Rare, 10, 0), ItemDB::Get("medallion")), 0);
    EXPECT_DOUBLE_EQ(ItemBalance::Defense(Item("buckler", Rarity::Common, 10, 0), ItemDB::Get("buckler")),
                     7.5);
    EXPECT_EQ(ItemBalance::BlowDamage(Item("x", Rarity::Common, 10, 0), nullptr), 0);

    // The factor is the rarity's own figure times 1 plus 0.05 per upgrade. Common +15 gives 1.0 *
    // 1.75, and Legendary +15 gives 1.36 * 1.75 = 2.38. A negative upgrade counts as 0, so Rare at
    // -4 keeps its plain 1.16.
    EXPECT_DOUBLE_EQ(ItemBalance::Implicit(Item("", Rarity::Common, 1, 15)), 1.75);
    EXPECT_DOUBLE_EQ(ItemBalance::Implicit(Item("", Rarity::Legendary, 1, 15)), 2.38);
    EXPECT_DOUBLE_EQ(ItemBalance::Implicit(Item("", Rarity::Rare, 1, -4)), 1.16);
    // A rarity from outside reads as the nearest real one rather than past the table.
    EXPECT_DOUBLE_EQ(ItemBalance::Implicit(Item("", static_cast<Rarity>(9), 1, 0)), 1.36);
    EXPECT_DOUBLE_EQ(ItemBalance::Implicit(Item("", static_cast<Rarity>(-2), 1, 0)), 1.0);

    const Affix a{AffixKind::AtkPct, 4.0};
    // Upgrades raise the affixes of a ring by the same 0.05 each: 4.0 * (1 + 0.05 * 10) = 6.0.
    // Rarity takes no part here. The stiletto's affix stays at 4.0 whatever its upgrade of 10,
    // while a null base grows like the ring.
    EXPECT_DOUBLE_EQ(ItemBalance::AffixValue(Item("signet", Rarity::Rare, 1, 10), ItemDB::Get("signet"), a),
                     6.0);
    EXPECT_DOUBLE_EQ(
        ItemBalance::AffixValue(Item("stiletto", Rarity::Rare, 1, 10), ItemDB::Get("stiletto"), a), 4.0);
    EXPECT_DOUBLE_EQ(ItemBalance::AffixValue(Item("signet", Rarity::Rare, 1, -3), ItemDB::Get("signet"), a),
                     4.0);
    EXPECT_DOUBLE_EQ(ItemBalance::AffixValue(Item("x", Rarity::Rare, 1, 10), nullptr, a), 6.0);
}
