// A character from outside may carry short or null arrays and enumeration values beyond their
// tables; the rules must read it without leaving their arrays, with or without padding first.
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/character_fit.h"
#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/hero_sheet.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_insight.h"
#include "core/rules/items/loot.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;
using Game::CharacterState;

namespace {

// The arrays are null or too short on purpose: Stats has one of six entries and Equipped two of
// nine. Nothing is padded here, so a test can choose whether to pad first.
CharacterState Ragged() {
    CharacterState c;
    c.Level = 30;
    c.HighestStage = 60;
    c.Gold = 1'000'000;
    c.Materials = 10'000;
    c.Stats = Array<int32_t>{9};
    c.Equipped = Array<int32_t>{1, 2};
    c.PathMastery = Array<int32_t>::Null();
    c.PathMasteryXp = Array<int64_t>{4};
    c.OutfitColors = Array<int32_t>{900};
    c.Chronicle.ItemsFound = Array<int32_t>::Null();
    // Two rarities lie outside the table (77 and -3) and two inside (2 and 4), so both sorts pass
    // through each rule.
    const std::pair<const char*, int32_t> items[] = {
        {"revolver_officer", 77}, {"holster_derringer", -3}, {"signet", 2}, {"lost_base", 4}};
    for (auto [base, rarity] : items) {
        ItemState i;
        // Uids are handed out in list order. The Equipped entries 1 and 2 therefore mean the
        // revolver and the derringer, and 3 is the signet.
        i.Uid = c.NextItemUid++;
        i.Base = base;
        i.Level = 20;
        i.Rarity = static_cast<Rarity>(rarity);
        i.Upgrade = -5;
        // Two affix kinds lie beyond the table on either side, and one valid kind stands next to
        // them.
        i.Affixes = {{static_cast<AffixKind>(99), 3}, {static_cast<AffixKind>(-2), 1}, {AffixKind::Hp, 40}};
        c.Inventory.push_back(i);
    }
    return c;
}

} // namespace

TEST(Received, RulesStayInsideTheirTables) {
    CharacterState c = Ragged();
    // A missing mastery array reads as mastery 1, which by halving gives no passive points.
    EXPECT_EQ(Game::Mastery::Of(c, WeaponPath::Firearm), 1);
    EXPECT_EQ(Game::Mastery::Held(c), WeaponPath::Firearm);
    Game::Mastery::Add(c, WeaponPath::Blades, 5000);
    EXPECT_EQ(Game::PassiveDB::Points(c, WeaponPath::Sabre), 0);
    // Ring2 lies past the two stored entries and must read as empty, uid 0.
    EXPECT_EQ(Inventory::WornUid(c, EquipSlot::Ring2), 0);
    // Four items less the two worn ones leave two in the bag.
    EXPECT_EQ(Inventory::BagCount(c), 2);
    for (const ItemState& i : c.Inventory) {
        const ItemBase* b = ItemDB::Get(i.Base);
        // Even with an upgrade of -5 and a rarity off the table, the value has to stay positive.
        EXPECT_GT(Loot::SalvageValue(i), 0);
        EXPECT_GE(ItemBalance::Implicit(i), 1.0);
        (void)ItemBalance::BlowDamage(i, b);
        (void)Forge::CanUpgrade(c, &i);
        (void)Game::Transmutation::Rolls(i);
        for (const Affix& a : i.Affixes)
            EXPECT_LE(ItemInsight::Quality(i, a), 1.0);
    }
    Game::Chronicle::Found(c, std::span<const ItemState>(c.Inventory.data(), c.Inventory.size()));
    // The null array grows to five counters, and only rarities 2 and 4 are counted. The other two
    // items are skipped, not clamped into the nearest slot.
    EXPECT_EQ(c.Chronicle.ItemsFound, (Array<int32_t>{0, 0, 1, 0, 1}));
    (void)Game::IdleChest::Peek(c, 1'000'000, false);
    EXPECT_EQ(Inventory::Equip(c, 3, EquipSlot::Ring2), Game::ErrorCode::None);
    // Equipping widens the short array to all nine slots before it writes to Ring2.
    EXPECT_EQ(c.Equipped.size(), 9u);
    EXPECT_EQ(Inventory::Unequip(c, static_cast<EquipSlot>(-4)), Game::ErrorCode::BadRequest);

    // Padded first, the ragged character builds a hero and runs the gear and sheet rules.
    CharacterState padded = Ragged();
    EXPECT_FALSE(Game::CharacterFit::Pad(padded)); // rarities 77 and -3 are not usable
    // Pad fills the arrays even when it returns false, so the result speaks about the items and
    // not about whether padding was done.
    EXPECT_EQ(padded.Stats.size(), 6u);
    for (ItemState& i : padded.Inventory)
        i.Rarity = Rarity::Rare;
    // With the rarities set to Rare, the same character passes. The calls after it have their
    // results thrown away, as the point is that they finish without reading outside their arrays.
    EXPECT_TRUE(Game::CharacterFit::Pad(padded));
    (void)Combat::HeroBuilder::From(padded);
    (void)Gear::Worse(padded, Rarity::Rare);
    (void)Gear::EquipBest(padded);
    (void)HeroSheet::Sources(padded, nullptr);
}
