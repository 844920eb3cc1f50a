// One item's tile, as the bag and the city's shelves show it: the plate rimmed in the rarity's
// colour with the item's icon, its rarity stones and its level, and its upgrade when asked.
// The screens add their own marks and presses.
#pragma once

#include <string>

#include "core/rules/items/item_types.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

inline constexpr float ItemTileSize = 176;

// Anchored at the parent's top centre, at `at`.
Node& ItemTile(const ShellKit& kit, const std::string& name, Node& parent, const Core::Items::ItemState& item,
               glm::vec2 at, bool upgrade);

} // namespace Taluma::Game::Shell
