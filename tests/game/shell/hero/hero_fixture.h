// Small characters for the hero screens' tests: a hunter with the starter kit and items put
// into its bag.
#pragma once

#include "core/rules/game/character_state.h"
#include "core/rules/items/inventory.h"

namespace Taluma::Game::Shell::Testing {

inline Core::Game::CharacterState Hunter(Core::Items::WeaponPath path = Core::Items::WeaponPath::Firearm,
                                         int level = 20, int highest = 30) {
    Core::Game::CharacterState c;
    c.Level = level;
    c.HighestStage = highest;
    Core::Items::Inventory::GiveStarterKit(c, path);
    return c;
}

inline int32_t Own(Core::Game::CharacterState& c, const char* base, Core::Items::Rarity rarity, int level) {
    Core::Items::ItemState i;
    i.Uid = c.NextItemUid++;
    i.Base = base;
    i.Rarity = rarity;
    i.Level = level;
    c.Inventory.push_back(i);
    return i.Uid;
}

} // namespace Taluma::Game::Shell::Testing
