// The two families of enemy figures behind the enemy lookup.
#pragma once

#include <memory>
#include <string_view>

#include "art/models/creature.h"
#include "art/models/figure.h"

namespace Taluma::Art::Models {

// A person enemy by model key, or null.
std::shared_ptr<const HumanFigure> HumanEnemy(std::string_view key);
// A four-legged enemy by model key, or null.
std::shared_ptr<const BeastFigure> BeastEnemy(std::string_view key);

} // namespace Taluma::Art::Models
