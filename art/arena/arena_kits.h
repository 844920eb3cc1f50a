// The arena kits of the six regions, built once on first use and checked when registered.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/arena/arena_kit.h"

namespace Taluma::Art::Arena {

std::shared_ptr<const Game::Arena::ArenaKit> CityNightKit();
std::shared_ptr<const Game::Arena::ArenaKit> SewerKit();
std::shared_ptr<const Game::Arena::ArenaKit> DocksKit();
std::shared_ptr<const Game::Arena::ArenaKit> IndustrialKit();
std::shared_ptr<const Game::Arena::ArenaKit> CemeteryKit();
std::shared_ptr<const Game::Arena::ArenaKit> ManorKit();

// Every region's kit, each passed through ArenaKit::Check (a kit that fails it throws).
const std::vector<std::shared_ptr<const Game::Arena::ArenaKit>>& ArenaKits();
// The kit of the id, or null.
std::shared_ptr<const Game::Arena::ArenaKit> KitById(std::string_view id);

} // namespace Taluma::Art::Arena
