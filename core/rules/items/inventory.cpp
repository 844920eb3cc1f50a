// The basic item queries.
#include "core/rules/items/inventory.h"

namespace Taluma::Core::Items::Inventory {

// Looks up items by uid and tells which are worn, with 0 in Equipped marking an empty slot.
const ItemState* Find(const CharacterState& c, int32_t uid) {
    if (uid <= 0)
        return nullptr;
    for (const ItemState& i : c.Inventory)
        if (i.Uid == uid)
            return &i;
    return nullptr;
}

ItemState* Find(CharacterState& c, int32_t uid) {
    // Shares the const search; the cast only restores the write access c already has here.
    return const_cast<ItemState*>(Find(static_cast<const CharacterState&>(c), uid));
}

int32_t WornUid(const CharacterState& c, EquipSlot slot) {
    const auto s = static_cast<int32_t>(slot);
    if (s < 0 || static_cast<size_t>(s) >= c.Equipped.size() || s >= Slots)
        return 0;
    return c.Equipped[static_cast<size_t>(s)];
}

const ItemState* Worn(const CharacterState& c, EquipSlot slot) {
    return Find(c, WornUid(c, slot));
}

bool IsWorn(const CharacterState& c, int32_t uid) {
    // Without this check uid 0 would match an empty slot and count as worn.
    if (uid <= 0)
        return false;
    for (size_t s = 0; s < c.Equipped.size() && s < static_cast<size_t>(Slots); ++s)
        if (c.Equipped[s] == uid)
            return true;
    return false;
}

} // namespace Taluma::Core::Items::Inventory
