// Heroes for the skills, tree and wardrobe tests: masteries by path, an off-hand item worn,
// passive ranks and skill rules set directly on the state.
#pragma once

#include <string>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::Testing {

using Core::Game::CharacterState;
using Core::Items::WeaponPath;

inline CharacterState Hero(int firearm = 1, int sabre = 1, int blades = 1) {
    CharacterState c;
    c.Id = 7;
    c.Name = "Józef";
    c.Level = 20;
    c.PathMastery[static_cast<size_t>(WeaponPath::Firearm)] = firearm;
    c.PathMastery[static_cast<size_t>(WeaponPath::Sabre)] = sabre;
    c.PathMastery[static_cast<size_t>(WeaponPath::Blades)] = blades;
    return c;
}

// Wears an item of the base in a slot.
inline void Wear(CharacterState& c, const std::string& base, Core::Items::EquipSlot slot) {
    Core::Items::ItemState item;
    item.Uid = c.NextItemUid++;
    item.Base = base;
    item.Level = 1;
    c.Inventory.push_back(item);
    c.Equipped[static_cast<size_t>(slot)] = item.Uid;
}

inline void Rank(CharacterState& c, const std::string& node, int rank) {
    c.Passives.push_back(Core::Game::PassiveRank{node, rank});
}

} // namespace Taluma::Game::Shell::Testing
