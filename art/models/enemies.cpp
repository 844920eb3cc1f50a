// The enemy lookup by model key.
#include "art/models/enemies.h"

#include <mutex>
#include <set>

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

namespace {

// The figure of a key, of whichever family makes it; all null for a key without a model.
struct EnemyFigure {
    std::shared_ptr<const HumanFigure> Human;
    std::shared_ptr<const BeastFigure> Beast;
    std::shared_ptr<const SealFigure> Seal;
};

// The keys whose figure was asked for through Figure, for EnemyMade.
struct Made {
    std::mutex Lock;
    std::set<std::string, std::less<>> Keys;
};

Made& MadeKeys() {
    static Made made;
    return made;
}

// Each family keeps the figures it made, so this makes a key's figure once a process and hands
// it out after that; safe from any thread.
EnemyFigure Figure(std::string_view key) {
    EnemyFigure f;
    for (auto* lookup :
         {&HumanEnemy, &SewerPerson, &DocksPerson, &FactoryPerson, &Automaton, &CryptPerson, &ManorPerson}) {
        if ((f.Human = lookup(key))) {
            break;
        }
    }
    if (!f.Human) {
        for (auto* lookup : {&BeastEnemy, &CrabEnemy, &WormEnemy, &ClockworkEnemy}) {
            if ((f.Beast = lookup(key))) {
                break;
            }
        }
    }
    if (!f.Human && !f.Beast) {
        f.Seal = SealEnemy(key);
    }
    if (f.Human || f.Beast || f.Seal) {
        Made& made = MadeKeys();
        std::scoped_lock guard(made.Lock);
        made.Keys.emplace(key);
    }
    return f;
}

} // namespace

Engine::Scene::Node* SpawnEnemy(Engine::Scene::World& world, std::string_view key,
                                Engine::Scene::Node* parent) {
    const EnemyFigure f = Figure(key);
    if (f.Human) {
        return &Spawn(world, *f.Human, std::string(key), parent);
    }
    if (f.Beast) {
        return &SpawnBeast(world, *f.Beast, std::string(key), parent);
    }
    if (f.Seal) {
        return &SpawnSeal(world, *f.Seal, std::string(key), parent);
    }
    return nullptr;
}

bool MakeEnemy(std::string_view key) {
    const EnemyFigure f = Figure(key);
    if (f.Human && !f.Human->Controller) {
        // The clips a spawn would bake for the figure's build.
        HumanController(f.Human->Rig);
    }
    return f.Human || f.Beast || f.Seal;
}

bool EnemyMade(std::string_view key) {
    Made& made = MadeKeys();
    std::scoped_lock guard(made.Lock);
    return made.Keys.find(key) != made.Keys.end();
}

} // namespace Taluma::Art::Models
