// The enemy lookup by model key.
#include "art/models/enemies.h"

#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

const std::vector<std::string>& EnemyKeys() {
    static const std::vector<std::string> keys{"rat", "thug", "dog", "cultist", "thug_boss", "rat_big",
                                               "cultist_adept", "rat_king",
                                               // The docks.
                                               "hold_crab", "giant_crab"};
    return keys;
}

Engine::Scene::Node* SpawnEnemy(Engine::Scene::World& world, std::string_view key,
                                Engine::Scene::Node* parent) {
    if (auto human = HumanEnemy(key)) {
        return &Spawn(world, *human, std::string(key), parent);
    }
    for (auto* lookup : {&BeastEnemy, &CrabEnemy}) {
        if (auto beast = lookup(key)) {
            return &SpawnBeast(world, *beast, std::string(key), parent);
        }
    }
    return nullptr;
}

} // namespace Taluma::Art::Models
