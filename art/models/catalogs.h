// The game's model catalogues filled from what is modelled here: the outfits for both sexes, the
// weapons with their tiers, and the enemies; and the prefabs that place a figure, a prop or an
// enemy for the game.
#pragma once

#include <memory>
#include <string>

#include "art/models/figure.h"
#include "game/avatar/model_catalogs.h"

namespace Taluma::Art::Models {

// An outfit's figure placed whole, made when first placed or named; its name is its body's.
std::shared_ptr<const Game::Prefab> OutfitPrefab(std::string id, bool female);
// A weapon's prop placed on its own, for the game to hang in a hand, made when first placed or
// named; its name is the prop's.
std::shared_ptr<const Game::Prefab> WeaponPrefab(std::string key);
// An enemy by model key, its mesh made when first placed; its name is the key. A key without a
// model places an empty node.
std::shared_ptr<const Game::Prefab> EnemyPrefab(std::string key);

// All three catalogues, in the wardrobe's, the weapon table's and the enemy table's order; no
// model is made until it is placed.
Game::ModelCatalogs Catalogs();

} // namespace Taluma::Art::Models
