// The arena kits of the six regions, each built on its first ask and checked then.
#pragma once

#include <memory>
#include <span>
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

// The kits' ids in the regions' order, known without building any.
std::span<const std::string_view> KitIds();
// The kit of the id, passed through ArenaKit::Check (a kit that fails it throws), or null for an
// unknown id. Only that kit is built, once, on its first ask. Safe from any thread: an ask for a
// kit that another thread is building waits for it.
std::shared_ptr<const Game::Arena::ArenaKit> KitById(std::string_view id);
// Whether the kit of the id has been built in this process.
bool KitBuilt(std::string_view id);
// Every region's kit, all built.
const std::vector<std::shared_ptr<const Game::Arena::ArenaKit>>& ArenaKits();

} // namespace Taluma::Art::Arena
