// What a character owns and wears: finding items, the bag, taking in loot, equipping and
// taking off, salvaging, locking, the automatic-salvage setting and the starter kit.
//
// The pointers that the queries return point into the character's inventory and are valid
// only until the character next changes; rules that change a character return uids instead.
#pragma once

#include <cstdint>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Items::Inventory {

using Game::CharacterState;
using Game::ErrorCode;

inline constexpr int BagSize = 60;
inline constexpr int PremiumBagBonus = 40;
inline constexpr int Slots = SlotCount;
inline constexpr int AutoSalvageMax = 1;

// The first item with that uid, worn or not; null for uid <= 0 or when none has it.
const ItemState* Find(const CharacterState& c, int32_t uid);
ItemState* Find(CharacterState& c, int32_t uid);

// The uid worn in a slot; 0 for an empty slot and for a slot the array lacks.
int32_t WornUid(const CharacterState& c, EquipSlot slot);

// The item worn in a slot; null for an empty slot or a slot outside 0..8.
const ItemState* Worn(const CharacterState& c, EquipSlot slot);

bool IsWorn(const CharacterState& c, int32_t uid);

int32_t Capacity(bool premium);
// Owned items that are not worn.
int32_t BagCount(const CharacterState& c);

// Takes in new loot (items with uid 0), in order: an item above the automatic-salvage setting
// is kept while the bag has room, and anything else of any rarity turns into materials.
// Returns the items kept, with their uids; salvaged receives the materials.
std::vector<ItemState> Add(CharacterState& c, std::vector<ItemState> items, bool premium, int64_t& salvaged);

// Wears an item. When it replaces another and was not worn before, the replaced item's upgrade
// level moves onto it if the fee can be paid (unasked); otherwise the equip goes ahead without.
ErrorCode Equip(CharacterState& c, int32_t uid, EquipSlot slot);
// May leave the bag over its capacity. The weapon can only be replaced.
ErrorCode Unequip(CharacterState& c, EquipSlot slot);
ErrorCode Salvage(CharacterState& c, const std::vector<int32_t>& uids, int64_t& materials);
ErrorCode SetLocked(CharacterState& c, int32_t uid, bool locked);
ErrorCode SetAutoSalvage(CharacterState& c, int32_t upTo);
void GiveStarterKit(CharacterState& c, WeaponPath path);

} // namespace Taluma::Core::Items::Inventory
