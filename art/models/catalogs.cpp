// The prefabs over the outfits, weapons and enemies, and the catalogues made of them.
#include "art/models/catalogs.h"

#include <utility>

#include "art/models/enemies.h"
#include "art/models/outfits.h"
#include "art/models/weapons.h"

namespace Taluma::Art::Models {

using Engine::Scene::Node;
using Engine::Scene::World;

namespace {

// An outfit's figure, made when first placed or named.
class OutfitOf final : public Game::Prefab {
public:
    // Only the id is stored here, so making a prefab costs no model; the figure is asked for in
    // Name and Spawn.
    OutfitOf(std::string id, bool female) : _id(std::move(id)), _female(female) {}

    std::string Name() const override {
        // Asking for the name can build the figure. A missing figure or body gives an empty name.
        const auto figure = Figure();
        return figure && figure->Body ? figure->Body->Name : std::string();
    }

    Node& Spawn(World& world, std::string name, Node* parent) const override {
        const auto figure = Figure();
        // The Models:: prefix is needed, since this class's own Spawn hides the namespace's
        // function. Without a figure an empty node is created, as the caller must get a valid
        // reference.
        return figure ? Models::Spawn(world, *figure, std::move(name), parent)
                      : world.Create(std::move(name), parent);
    }

private:
    // The prefab keeps no figure of its own; each caller holds the shared pointer while it uses
    // it.
    std::shared_ptr<const HumanFigure> Figure() const { return OutfitFigure(_id, _female); }

    std::string _id;
    bool _female;
};

// A weapon's prop, made when first placed or named.
class WeaponOf final : public Game::Prefab {
public:
    explicit WeaponOf(std::string key) : _key(std::move(key)) {}

    std::string Name() const override {
        const auto prop = WeaponModel(_key);
        return prop ? prop->Name : std::string();
    }

    Node& Spawn(World& world, std::string name, Node* parent) const override {
        const auto prop = WeaponModel(_key);
        // The name is copied into Create and not moved, because the next line still needs it.
        // SpawnProp takes no name, so the node is renamed afterwards in both cases.
        Node& node = prop ? SpawnProp(world, *prop, parent) : world.Create(name, parent);
        node.Name = std::move(name);
        return node;
    }

private:
    std::string _key;
};

// An enemy's prefab. Its name is the key itself, so asking for it builds nothing, unlike with
// outfits and weapons.
class EnemyOf final : public Game::Prefab {
public:
    explicit EnemyOf(std::string key) : _key(std::move(key)) {}

    std::string Name() const override { return _key; }

    Node& Spawn(World& world, std::string name, Node* parent) const override {
        Node* root = SpawnEnemy(world, _key, parent);
        if (!root) {
            return world.Create(std::move(name), parent);
        }
        root->Name = std::move(name);
        return *root;
    }

private:
    std::string _key;
};

} // namespace

std::shared_ptr<const Game::Prefab> OutfitPrefab(std::string id, bool female) {
    return std::make_shared<OutfitOf>(std::move(id), female);
}

std::shared_ptr<const Game::Prefab> WeaponPrefab(std::string key) {
    return std::make_shared<WeaponOf>(std::move(key));
}

std::shared_ptr<const Game::Prefab> EnemyPrefab(std::string key) {
    return std::make_shared<EnemyOf>(std::move(key));
}

// Builds a fresh set at each call, holding prefabs and keys but no models made through them.
Game::ModelCatalogs Catalogs() {
    Game::ModelCatalogs c;
    for (const std::string& id : OutfitIds()) {
        // The order matters: the first prefab (female = false) goes with the "_m" portrait, the
        // second with "_f". An id "guard" would give "portrait_guard_m" and "portrait_guard_f".
        c.Outfits.Entries.push_back({id, OutfitPrefab(id, false), OutfitPrefab(id, true),
                                     "portrait_" + id + "_m", "portrait_" + id + "_f"});
    }
    for (const std::string& key : WeaponKeys()) {
        c.Items.Entries.push_back({key, WeaponPrefab(key), WeaponTiers(key)});
    }
    for (const std::string& key : EnemyKeys()) {
        c.Enemies.Entries.push_back({key, EnemyPrefab(key)});
    }
    return c;
}

} // namespace Taluma::Art::Models
