// Building the arena kits on a thread of their own once the game shows its map, so that a region's
// first briefing finds its kit made instead of building it in the press.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/warmup.h"

namespace Taluma::Art::Arena {

// Every region's kit with KitById, those of `first` ahead. The kits are the process's, so one
// warm-up serves every game in it: null when one was started in this process before.
std::unique_ptr<Engine::Warmup> WarmKits(const std::vector<std::string>& first);

} // namespace Taluma::Art::Arena
