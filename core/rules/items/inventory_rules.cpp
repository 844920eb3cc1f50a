// Taking in loot, equipping, taking off, salvaging, locking and the starter kit.
#include <algorithm>
#include <set>

#include "core/rules/items/forge.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/loot.h"

namespace Taluma::Core::Items::Inventory {

namespace {

// Every rule that writes Equipped writes one of the nine slots; a short array is grown first.
void EnsureSlots(CharacterState& c) {
    // New slots are filled with 0, meaning empty; a longer array is left as it is.
    if (c.Equipped.size() < static_cast<size_t>(Slots))
        c.Equipped.resize(Slots, 0);
}

} // namespace

int32_t Capacity(bool premium) {
    return premium ? BagSize + PremiumBagBonus : BagSize;
}

// Worn items stay in the Inventory list, so its size alone would overstate the bag.
int32_t BagCount(const CharacterState& c) {
    int32_t n = 0;
    for (const ItemState& i : c.Inventory)
        if (!IsWorn(c, i.Uid))
            ++n;
    return n;
}

std::vector<ItemState> Add(CharacterState& c, std::vector<ItemState> items, bool premium, int64_t& salvaged) {
    salvaged = 0;
    std::vector<ItemState> kept;
    // Can be negative when the bag is already over capacity; then nothing is kept.
    int32_t room = Capacity(premium) - BagCount(c);
    for (ItemState& item : items) {
        // With AutoSalvage 1, rarity 2 is kept and rarity 1 is salvaged. With room for one, the
        // first of two such items is kept and the second salvaged, so the order of the loot
        // counts.
        if (static_cast<int32_t>(item.Rarity) > c.AutoSalvage && room > 0) {
            // The uid is set before the item is copied into the bag, so the returned item carries
            // the same one.
            item.Uid = c.NextItemUid;
            c.NextItemUid += 1;
            c.Inventory.push_back(item);
            kept.push_back(std::move(item));
            --room;
        } else {
            salvaged += Loot::SalvageValue(item);
        }
    }
    c.Materials += salvaged;
    return kept;
}

// All refusals come before the first write, so a failed call leaves the character unchanged.
ErrorCode Equip(CharacterState& c, int32_t uid, EquipSlot slot) {
    const ItemState* item = Find(c, uid);
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    const ItemBase* base = ItemDB::Get(item->Base);
    if (base == nullptr || !ItemDB::Playable(*base))
        return ErrorCode::WrongSlot;
    if (c.Level < item->Level)
        return ErrorCode::LevelTooLow;
    if (base->Kind == ItemKind::Ring) {
        // The first free ring finger; with both worn, the first is replaced.
        if (slot != EquipSlot::Ring1 && slot != EquipSlot::Ring2)
            slot = WornUid(c, EquipSlot::Ring1) != 0 && WornUid(c, EquipSlot::Ring2) == 0 ? EquipSlot::Ring2
                                                                                          : EquipSlot::Ring1;
    } else if (slot != ItemDB::SlotOf(base->Kind)) {
        return ErrorCode::WrongSlot;
    }

    // Must precede the loop and the index below, which assume all the slots exist.
    EnsureSlots(c);
    bool wasWorn = false;
    // Clears the item from wherever it was worn, so it never fills two slots: moving a ring from
    // the first finger to the second empties the first.
    for (size_t s = 0; s < static_cast<size_t>(Slots); ++s)
        if (c.Equipped[s] == uid) {
            c.Equipped[s] = 0;
            wasWorn = true;
        }
    const auto index = static_cast<size_t>(slot);
    // Read after the clearing, so putting an item back in its own slot replaces nothing. A uid
    // whose item is no longer owned also counts as nothing.
    const int32_t previous = Find(c, c.Equipped[index]) != nullptr ? c.Equipped[index] : 0;
    c.Equipped[index] = uid;
    // An item that was already worn is only moved and takes over no upgrade. A transfer that
    // cannot be made does not fail the equip.
    if (!wasWorn && previous != 0 &&
        Forge::CanTransfer(c, Find(c, previous), Find(c, uid)) == ErrorCode::None)
        Forge::Transfer(c, previous, uid);
    return ErrorCode::None;
}

ErrorCode Unequip(CharacterState& c, EquipSlot slot) {
    const auto s = static_cast<int32_t>(slot);
    // WornUid also gives 0 for a slot beyond a short array, so the write below stays in range.
    if (s < 0 || s >= Slots || WornUid(c, slot) == 0)
        return ErrorCode::BadRequest;
    if (slot == EquipSlot::Weapon)
        return ErrorCode::WrongSlot;
    c.Equipped[static_cast<size_t>(s)] = 0;
    return ErrorCode::None;
}

// All or nothing: the first loop checks the whole list, and only then does the second remove
// items, so one locked or worn item refuses the request with materials at 0.
ErrorCode Salvage(CharacterState& c, const std::vector<int32_t>& uids, int64_t& materials) {
    materials = 0;
    if (uids.empty() || uids.size() > 100)
        return ErrorCode::BadRequest;
    std::set<int32_t> seen;
    for (int32_t uid : uids) {
        // A repeated uid would pass the other checks, yet its item would be gone when the second
        // loop reached it again.
        if (!seen.insert(uid).second)
            return ErrorCode::BadRequest;
        if (IsWorn(c, uid))
            return ErrorCode::WrongSlot;
        const ItemState* item = Find(c, uid);
        if (item == nullptr)
            return ErrorCode::ItemNotFound;
        if (item->Locked)
            return ErrorCode::ItemLocked;
    }
    for (int32_t uid : uids) {
        // Searched again for each uid because erasing shifts the items behind it. The checks above
        // guarantee a match.
        const auto it = std::ranges::find_if(c.Inventory, [&](const ItemState& i) { return i.Uid == uid; });
        materials += Loot::SalvageValue(*it);
        c.Inventory.erase(it);
    }
    c.Materials += materials;
    return ErrorCode::None;
}

ErrorCode SetLocked(CharacterState& c, int32_t uid, bool locked) {
    ItemState* item = Find(c, uid);
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    item->Locked = locked;
    return ErrorCode::None;
}

ErrorCode SetAutoSalvage(CharacterState& c, int32_t upTo) {
    // The range is -1 to AutoSalvageMax; Add keeps only rarities strictly above the setting.
    if (upTo < -1 || upTo > AutoSalvageMax)
        return ErrorCode::BadRequest;
    c.AutoSalvage = upTo;
    return ErrorCode::None;
}

void GiveStarterKit(CharacterState& c, WeaponPath path) {
    // These two serve for any path other than Sabre and Blades.
    const char* weapon = "revolver_service";
    const char* offhand = "holster_derringer";
    if (path == WeaponPath::Sabre) {
        weapon = "sabre_cavalry";
        offhand = "buckler";
    } else if (path == WeaponPath::Blades) {
        weapon = "razor_barber";
        offhand = "knife_belt";
    }
    EnsureSlots(c);
    for (const char* id : {weapon, offhand, "work_coat"}) {
        ItemState item;
        item.Base = id;
        item.Uid = c.NextItemUid;
        c.NextItemUid += 1;
        c.Inventory.push_back(item);
        // Writes the slot directly, without the checks or upgrade transfer of Equip. The three ids
        // must exist in the item table, since the result of Get is used unchecked.
        c.Equipped[static_cast<size_t>(ItemDB::SlotOf(ItemDB::Get(id)->Kind))] = item.Uid;
    }
}

} // namespace Taluma::Core::Items::Inventory
