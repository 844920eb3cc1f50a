// Inventory rules: taking in loot, equipping with the carried upgrade, taking off, salvage,
// locks, the automatic-salvage setting and the starter kit.
#include <gtest/gtest.h>

#include "core/rules/items/forge.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;
using Game::CharacterState;
using Game::ErrorCode;

namespace {

// The uid is left at its default. Adding the item through the inventory is what gives it one.
ItemState New(const char* base, Rarity r = Rarity::Common, int level = 1, int upgrade = 0) {
    ItemState i;
    i.Base = base;
    i.Rarity = r;
    i.Level = level;
    i.Upgrade = upgrade;
    return i;
}

// Goes through the real intake so that the item gets a proper uid, with the flag for the larger
// bag set. If the item were salvaged instead of kept, at(0) would throw, and the test would not go
// on with a wrong uid.
int32_t Own(CharacterState& c, ItemState i) {
    int64_t salvaged = 0;
    return Inventory::Add(c, {std::move(i)}, true, salvaged).at(0).Uid;
}

} // namespace

TEST(Inventory, AddKeepsWhatFitsAndSalvagesTheRest) {
    EXPECT_EQ(Inventory::Capacity(false), 60);
    EXPECT_EQ(Inventory::Capacity(true), 100);
    CharacterState c;
    c.NextItemUid = 10;
    // At this setting the Uncommon signet is salvaged on arrival, while the Rare and the Epic are
    // kept.
    c.AutoSalvage = 1;
    int64_t salvaged = -1;
    const auto kept = Inventory::Add(
        c, {New("signet", Rarity::Rare), New("signet", Rarity::Uncommon), New("medallion", Rarity::Epic)},
        false, salvaged);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Uid, 10);
    // Uids run on without a gap: the salvaged item between the two takes none.
    EXPECT_EQ(kept[1].Uid, 11);
    EXPECT_EQ(c.NextItemUid, 12);
    EXPECT_EQ(salvaged, 2);
    EXPECT_EQ(c.Materials, 2);

    // A full bag salvages even a legendary; worn items take no room.
    CharacterState full;
    // Sixty rings fill the small bag. One of them is then worn, which leaves 59 in the bag and
    // room for one more.
    for (int n = 0; n < 60; ++n)
        full.Inventory.push_back(New("signet"));
    full.Inventory[0].Uid = 1;
    full.Equipped[7] = 1;
    EXPECT_EQ(Inventory::BagCount(full), 59);
    const auto one = Inventory::Add(full, {New("signet", Rarity::Rare), New("cameo", Rarity::Legendary, 20)},
                                    false, salvaged);
    // Items are taken in the order given and not by worth: the Rare gets the last place and the
    // Legendary after it is salvaged.
    EXPECT_EQ(one.size(), 1u);
    // The figure covers this call alone: 150, not 152 with the 2 from the call before.
    EXPECT_EQ(salvaged, 150);
}

TEST(Inventory, EquipRefusesInOrderAndChangesNothing) {
    CharacterState c;
    // One level below what the gloves need.
    c.Level = 19;
    const int32_t coat = Own(c, New("work_coat"));
    const int32_t high = Own(c, New("hunter_gloves", Rarity::Common, 20));
    const int32_t odd = Own(c, New("no_such_base"));
    const CharacterState before = c;
    // An unknown uid is refused first. A base that is not in the database fits no slot, so it is
    // refused even for the body.
    const std::tuple<int32_t, EquipSlot, ErrorCode> cases[] = {
        {99, EquipSlot::Body, ErrorCode::ItemNotFound},
        {odd, EquipSlot::Body, ErrorCode::WrongSlot},
        {high, EquipSlot::Head, ErrorCode::LevelTooLow}, // the level is checked before the slot
        {coat, EquipSlot::Head, ErrorCode::WrongSlot},
    };
    for (auto [uid, slot, code] : cases) {
        EXPECT_EQ(Inventory::Equip(c, uid, slot), code);
        // Compared after each refusal, so a change left behind by one case cannot hide in the
        // next.
        EXPECT_EQ(c, before);
    }
    EXPECT_EQ(Inventory::Equip(c, coat, EquipSlot::Body), ErrorCode::None);
    EXPECT_EQ(c.Equipped[3], coat);
}

TEST(Inventory, RingsFindTheirSlot) {
    CharacterState c;
    const int32_t a = Own(c, New("signet"));
    const int32_t b = Own(c, New("signet"));
    const int32_t d = Own(c, New("band_brass"));
    // For rings the requested slot is only a hint: asked for the weapon slot, the first signet
    // goes to the first free ring slot, 7, and the second to 8. When both are taken and the
    // request names neither, the ring in slot 7 is replaced.
    EXPECT_EQ(Inventory::Equip(c, a, EquipSlot::Weapon), ErrorCode::None);
    EXPECT_EQ(Inventory::Equip(c, b, EquipSlot::Head), ErrorCode::None);
    c.Level = 10;
    EXPECT_EQ(Inventory::Equip(c, d, EquipSlot::Amulet), ErrorCode::None);
    EXPECT_EQ(c.Equipped[7], d);
    EXPECT_EQ(c.Equipped[8], b);
    // Moving the worn ring between slots moves it and carries nothing.
    EXPECT_EQ(Inventory::Equip(c, d, EquipSlot::Ring2), ErrorCode::None);
    // The old slot is cleared so that one ring is not worn twice, and the ring that was in slot 8
    // goes back to the bag.
    EXPECT_EQ(c.Equipped[7], 0);
    EXPECT_EQ(c.Equipped[8], d);
}

TEST(Inventory, EquipCarriesTheUpgradeWhenTheFeeCanBePaid) {
    CharacterState c;
    c.Level = 20;
    c.HighestStage = 10;
    const int32_t old = Own(c, New("sabre_cavalry", Rarity::Rare, 10, 7));
    const int32_t fresh = Own(c, New("sabre_officer", Rarity::Rare, 12));
    ASSERT_EQ(Inventory::Equip(c, old, EquipSlot::Weapon), ErrorCode::None);

    // This copy has neither materials nor gold. Equipping must still succeed; only the carrying is
    // skipped, and both items keep their own upgrades.
    CharacterState poor = c;
    EXPECT_EQ(Inventory::Equip(poor, fresh, EquipSlot::Weapon), ErrorCode::None);
    EXPECT_EQ(poor.Equipped[0], fresh);
    EXPECT_EQ(Inventory::Find(poor, old)->Upgrade, 7);
    EXPECT_EQ(Inventory::Find(poor, fresh)->Upgrade, 0);

    // Worked out before equipping, because the transfer changes the upgrades that the price is
    // based on.
    const Forge::Cost cost = Forge::TransferCost(*Inventory::Find(c, old), *Inventory::Find(c, fresh));
    c.Materials = cost.Materials;
    c.Gold = cost.Gold;
    EXPECT_EQ(Inventory::Equip(c, fresh, EquipSlot::Weapon), ErrorCode::None);
    // The upgrade moves and is not copied: the new sabre gets 7 and the old one drops to 0. The
    // purse held exactly the fee, so both amounts end at 0.
    EXPECT_EQ(Inventory::Find(c, fresh)->Upgrade, 7);
    EXPECT_EQ(Inventory::Find(c, old)->Upgrade, 0);
    EXPECT_EQ(c.Materials, 0);
    EXPECT_EQ(c.Gold, 0);
    EXPECT_FALSE(Inventory::IsWorn(c, old));
}

TEST(Inventory, UnequipSalvageLocksAndSettings) {
    CharacterState c;
    Inventory::GiveStarterKit(c, WeaponPath::Firearm);
    // The weapon can be swapped but not taken off. The empty head slot, and slot 9, one past the
    // last, are bad requests instead.
    EXPECT_EQ(Inventory::Unequip(c, EquipSlot::Weapon), ErrorCode::WrongSlot);
    EXPECT_EQ(Inventory::Unequip(c, EquipSlot::Head), ErrorCode::BadRequest);
    EXPECT_EQ(Inventory::Unequip(c, static_cast<EquipSlot>(9)), ErrorCode::BadRequest);
    EXPECT_EQ(Inventory::Unequip(c, EquipSlot::Offhand), ErrorCode::None);
    CharacterState bare;
    // With no weapon worn the answer is BadRequest, so an empty slot is noticed before the rule
    // about weapons.
    EXPECT_EQ(Inventory::Unequip(bare, EquipSlot::Weapon), ErrorCode::BadRequest);

    const int32_t a = Own(c, New("signet", Rarity::Rare, 3));
    const int32_t b = Own(c, New("medallion", Rarity::Epic, 31));
    const int32_t locked = Own(c, New("cameo"));
    EXPECT_EQ(Inventory::SetLocked(c, locked, true), ErrorCode::None);
    EXPECT_EQ(Inventory::SetLocked(c, 500, true), ErrorCode::ItemNotFound);
    const CharacterState before = c;
    // Starts at −1 so that the first refusal has to write the 0 itself.
    int64_t materials = -1;
    // One bad uid refuses the whole list, even when the others could be salvaged. A uid given
    // twice must be caught, or the same item would pay twice. Uid 1 is the worn starter weapon,
    // and worn items cannot be salvaged.
    const std::pair<std::vector<int32_t>, ErrorCode> refusals[] = {
        {{}, ErrorCode::BadRequest},         {std::vector<int32_t>(101, a), ErrorCode::BadRequest},
        {{a, b, a}, ErrorCode::BadRequest},  {{a, 1}, ErrorCode::WrongSlot},
        {{a, 500}, ErrorCode::ItemNotFound}, {{a, b, locked}, ErrorCode::ItemLocked},
    };
    for (const auto& [uids, code] : refusals) {
        EXPECT_EQ(Inventory::Salvage(c, uids, materials), code);
        EXPECT_EQ(materials, 0);
        EXPECT_EQ(c, before);
    }
    EXPECT_EQ(Inventory::Salvage(c, {b, a}, materials), ErrorCode::None);
    // The yields of the two items are added together: 61 + 6 = 67.
    EXPECT_EQ(materials, 61 + 6);
    EXPECT_EQ(c.Materials, before.Materials + 67);
    EXPECT_EQ(Inventory::Find(c, a), nullptr);

    for (int bad : {2, -2})
        EXPECT_EQ(Inventory::SetAutoSalvage(c, bad), ErrorCode::BadRequest);
    EXPECT_EQ(Inventory::SetAutoSalvage(c, 0), ErrorCode::None);
    EXPECT_EQ(c.AutoSalvage, 0);
}

TEST(Inventory, StarterKits) {
    // Occult starts with the same weapon and off hand as Firearm.
    const std::tuple<WeaponPath, const char*, const char*> kits[] = {
        {WeaponPath::Firearm, "revolver_service", "holster_derringer"},
        {WeaponPath::Sabre, "sabre_cavalry", "buckler"},
        {WeaponPath::Blades, "razor_barber", "knife_belt"},
        {WeaponPath::Occult, "revolver_service", "holster_derringer"},
    };
    for (auto [path, weapon, offhand] : kits) {
        CharacterState c;
        // Starts away from the default, so the test shows that the kit draws its uids from the
        // counter.
        c.NextItemUid = 5;
        Inventory::GiveStarterKit(c, path);
        // Weapon, off hand and body take uids 5, 6 and 7 in that order, in slots 0, 1 and 3. The
        // zeros are empty slots.
        EXPECT_EQ(c.Equipped, (Array<int32_t>{5, 6, 0, 7, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Inventory::Find(c, 5)->Base, weapon);
        EXPECT_EQ(Inventory::Find(c, 6)->Base, offhand);
        EXPECT_EQ(Inventory::Find(c, 7)->Base, "work_coat");
        EXPECT_EQ(c.NextItemUid, 8);
    }
}
