// The game's model catalogues filled from what is modelled here: the outfits for both sexes, the
// weapons with their tiers, and the enemies; and the prefabs that place a figure, a prop or an
// enemy for the game.
#pragma once

#include <memory>
#include <string>

#include "art/models/figure.h"
#include "game/avatar/model_catalogs.h"

namespace Taluma::Art::Models {

// A figure placed whole; its name is its body's.
std::shared_ptr<const Game::Prefab> FigurePrefab(std::shared_ptr<const HumanFigure> figure);
// A held prop placed on its own, for the game to hang in a hand; its name is the prop's.
std::shared_ptr<const Game::Prefab> PropPrefab(std::shared_ptr<const HeldProp> prop);
// An enemy by model key, its mesh made when first placed; its name is the key. A key without a
// model places an empty node.
std::shared_ptr<const Game::Prefab> EnemyPrefab(std::string key);

// All three catalogues, in the wardrobe's, the weapon table's and the enemy table's order.
Game::ModelCatalogs Catalogs();

} // namespace Taluma::Art::Models
