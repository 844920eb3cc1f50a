// The enemy lookup by model key.
#include "art/models/enemies.h"

#include "art/models/enemies_parts.h"
#include "art/models/enemies_seal.h"

namespace Taluma::Art::Models {

const std::vector<std::string>& EnemyKeys() {
    // clang-format off
    static const std::vector<std::string> keys{
        // The alleys.
        "rat", "thug", "dog", "cultist", "thug_boss", "rat_big", "cultist_adept", "rat_king",
        // The sewers.
        "rat_swarm", "scavenger", "leech", "ghoul", "bloater", "leech_small", "spawnling", "scavenger_boss",
        "leech_mother", "ghoul_alpha", "sewer_mother",
        // The docks.
        "smuggler", "marksman", "hold_crab", "docker", "drowned", "boatswain", "giant_crab", "hold_witch",
        "glass_eye",
        // The factories.
        "husk", "factory_guard", "boiler_master", "brass_spider", "steam_thrower", "foreman", "siege_automaton",
        "heretic_engineer", "forge_colossus",
        // The necropolis.
        "skeleton", "necromancer", "wraith", "mourner", "bone_reaper", "mist_seal", "crypt_warden", "mist_widow",
        "bone_priest", "mist_archpriest",
        // The manor.
        "footman", "house_fencer", "greyhound", "house_medium", "gilded_footman", "majordomo", "fencing_master",
        "lady_of_the_house", "count_grot"};
    // clang-format on
    return keys;
}

Engine::Scene::Node* SpawnEnemy(Engine::Scene::World& world, std::string_view key,
                                Engine::Scene::Node* parent) {
    for (auto* lookup :
         {&HumanEnemy, &SewerPerson, &DocksPerson, &FactoryPerson, &Automaton, &CryptPerson, &ManorPerson}) {
        if (auto human = lookup(key)) {
            return &Spawn(world, *human, std::string(key), parent);
        }
    }
    for (auto* lookup : {&BeastEnemy, &CrabEnemy, &WormEnemy, &ClockworkEnemy}) {
        if (auto beast = lookup(key)) {
            return &SpawnBeast(world, *beast, std::string(key), parent);
        }
    }
    if (auto seal = SealEnemy(key)) {
        return &SpawnSeal(world, *seal, std::string(key), parent);
    }
    return nullptr;
}

} // namespace Taluma::Art::Models
