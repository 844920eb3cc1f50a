// The enemies by model key: people on the humanoid skeleton, beasts on their own, and the seal that
// has no skeleton at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace Taluma::Art::Models {

// The model keys that are modelled, in the enemy table's order.
const std::vector<std::string>& EnemyKeys();
// Builds the enemy's nodes under the parent (its mesh made on first use and shared); null for a
// key that has no model.
Engine::Scene::Node* SpawnEnemy(Engine::Scene::World& world, std::string_view key,
                                Engine::Scene::Node* parent = nullptr);
// Makes the enemy's figure and its clips, as its first spawn would, without placing it anywhere:
// a spawn after this only builds nodes. Safe from any thread; false for a key that has no model.
bool MakeEnemy(std::string_view key);
// Whether the figure of the key has been made in this process.
bool EnemyMade(std::string_view key);

} // namespace Taluma::Art::Models
