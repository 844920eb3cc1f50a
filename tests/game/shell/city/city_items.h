// Small characters and items for the city screens' tests.
#pragma once

#include <string>

#include "core/rules/game/character_state.h"

namespace Taluma::Game::Shell::Testing {

using Core::Game::CharacterState;
using Core::Items::Affix;
using Core::Items::AffixKind;
using Core::Items::EquipSlot;
using Core::Items::ItemState;
using Core::Items::Rarity;

// Builds characters and items in plain memory for tests to compose: Item makes an item, WithAffix
// returns it with one more trait, so calls can nest, and Give puts it on a character such as
// Hero's.
inline ItemState Item(int32_t uid, std::string base, int32_t level = 1, Rarity rarity = Rarity::Common,
                      int32_t upgrade = 0) {
    ItemState i;
    i.Uid = uid;
    i.Base = std::move(base);
    i.Level = level;
    i.Rarity = rarity;
    i.Upgrade = upgrade;
    return i;
}

inline ItemState WithAffix(ItemState i, AffixKind kind, double value) {
    i.Affixes.push_back(Affix{kind, value});
    return i;
}

// Adds an item, worn in the slot when one is given.
inline void Give(CharacterState& c, ItemState i, int slot = -1) {
    if (slot >= 0)
        c.Equipped[slot] = i.Uid;
    // Keeps the next uid above that of the item given: uid 900 raises it to at least 901. The uid
    // is read before the item is moved away below.
    c.NextItemUid = std::max(c.NextItemUid, i.Uid + 1);
    c.Inventory.push_back(std::move(i));
}

inline CharacterState Hero(int32_t level = 10, int32_t highest = 50) {
    CharacterState c;
    c.Id = 7;
    c.Name = "Ada";
    c.Level = level;
    c.HighestStage = highest;
    return c;
}

} // namespace Taluma::Game::Shell::Testing
