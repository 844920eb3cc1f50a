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

} // namespace Taluma::Core::Items::Inventory
