// The prefabs over the figures, props and enemies, and the catalogues made of them.
#include "art/models/catalogs.h"

#include <utility>

#include "art/models/enemies.h"
#include "art/models/outfits.h"
#include "art/models/weapons.h"

namespace Taluma::Art::Models {

using Engine::Scene::Node;
using Engine::Scene::World;

namespace {

class FigureOf final : public Game::Prefab {
public:
    explicit FigureOf(std::shared_ptr<const HumanFigure> figure) : _figure(std::move(figure)) {}

    std::string Name() const override { return _figure->Body ? _figure->Body->Name : std::string(); }

    Node& Spawn(World& world, std::string name, Node* parent) const override {
        return Models::Spawn(world, *_figure, std::move(name), parent);
    }

private:
    std::shared_ptr<const HumanFigure> _figure;
};

class PropOf final : public Game::Prefab {
public:
    explicit PropOf(std::shared_ptr<const HeldProp> prop) : _prop(std::move(prop)) {}

    std::string Name() const override { return _prop->Name; }

    Node& Spawn(World& world, std::string name, Node* parent) const override {
        Node& node = SpawnProp(world, *_prop, parent);
        node.Name = std::move(name);
        return node;
    }

private:
    std::shared_ptr<const HeldProp> _prop;
};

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

std::shared_ptr<const Game::Prefab> FigurePrefab(std::shared_ptr<const HumanFigure> figure) {
    return figure ? std::make_shared<FigureOf>(std::move(figure)) : nullptr;
}

std::shared_ptr<const Game::Prefab> PropPrefab(std::shared_ptr<const HeldProp> prop) {
    return prop ? std::make_shared<PropOf>(std::move(prop)) : nullptr;
}

std::shared_ptr<const Game::Prefab> EnemyPrefab(std::string key) {
    return std::make_shared<EnemyOf>(std::move(key));
}

Game::ModelCatalogs Catalogs() {
    Game::ModelCatalogs c;
    for (const std::string& id : OutfitIds()) {
        c.Outfits.Entries.push_back({id, FigurePrefab(OutfitFigure(id, false)),
                                     FigurePrefab(OutfitFigure(id, true)), "portrait_" + id + "_m",
                                     "portrait_" + id + "_f"});
    }
    for (const std::string& key : WeaponKeys()) {
        c.Items.Entries.push_back({key, PropPrefab(WeaponModel(key)), WeaponTiers(key)});
    }
    for (const std::string& key : EnemyKeys()) {
        c.Enemies.Entries.push_back({key, EnemyPrefab(key)});
    }
    return c;
}

} // namespace Taluma::Art::Models
