// The order the transmutation and the sell list give their items after their own first key.
#pragma once

#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::ShelfOrder {

// Rarest first, then the highest level, then the newest (highest uid).
inline bool RarerFirst(const Core::Items::ItemState& a, const Core::Items::ItemState& b) {
    if (a.Rarity != b.Rarity)
        return a.Rarity > b.Rarity;
    if (a.Level != b.Level)
        return a.Level > b.Level;
    return a.Uid > b.Uid;
}

} // namespace Taluma::Game::Shell::ShelfOrder
