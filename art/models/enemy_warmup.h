// Making the enemies' figures on a thread of their own once the game shows its map, so that a
// fight finds the figures of its enemies made instead of making them as they enter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/warmup.h"

namespace Taluma::Art::Models {

// Every modelled enemy's figure with MakeEnemy, those of the model keys in `first` ahead. The
// figures are the process's, so one warm-up serves every game in it: null when one was started
// in this process before.
std::unique_ptr<Engine::Warmup> WarmEnemies(const std::vector<std::string>& first);

} // namespace Taluma::Art::Models
