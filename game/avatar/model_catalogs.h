// The catalogs of the models the game places: outfits by id and sex, held items by look key and
// enemies by model key. The program fills them at start from its art; until then they are empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/material.h"
#include "game/avatar/prefab.h"

namespace Taluma::Game {

class OutfitCatalog {
public:
    struct Entry {
        std::string Id;
        std::shared_ptr<const Prefab> Male;
        std::shared_ptr<const Prefab> Female;
        // Sprite keys of the portraits; empty for none.
        std::string PortraitMale;
        std::string PortraitFemale;
    };
    std::vector<Entry> Entries;

    // The entry's female model when asked and present, else its male one; an unknown id gives the
    // first entry's male model; none in an empty catalog.
    std::shared_ptr<const Prefab> Model(std::string_view id, bool female) const;
    // The entry's portrait, no fallback to another outfit; empty when the id is unknown.
    std::string Portrait(std::string_view id, bool female) const;
};

class ItemCatalog {
public:
    struct Entry {
        std::string Key;
        // A prop named as the hand expects it ("Gun" with its "Muzzle", "Weapon", the buckler).
        std::shared_ptr<const Prefab> Model;
        std::vector<std::shared_ptr<const Engine::Scene::Material>> Tiers;
    };
    std::vector<Entry> Entries;

    std::shared_ptr<const Prefab> Model(std::string_view key) const;
    // The tier's material, capped at the last; none for tier 0 (the model's own), an empty key, an
    // unknown key or an entry without tiers.
    std::shared_ptr<const Engine::Scene::Material> Look(std::string_view key, int tier) const;
};

class EnemyCatalog {
public:
    struct Entry {
        std::string Key;
        std::shared_ptr<const Prefab> Model;
    };
    // In the enemy table's order.
    std::vector<Entry> Entries;

    // None for an unknown key.
    std::shared_ptr<const Prefab> Model(std::string_view key) const;
};

struct ModelCatalogs {
    OutfitCatalog Outfits;
    ItemCatalog Items;
    EnemyCatalog Enemies;
};

// The game's catalogs. Each lives as long as the process, so a pointer to one stays good when
// they are filled again.
const OutfitCatalog& Outfits();
const ItemCatalog& Items();
const EnemyCatalog& Enemies();
// Replaces all three; the program does this once at start, before anything is shown.
void UseModels(ModelCatalogs catalogs);

} // namespace Taluma::Game
