// The scene's arena stage: builds the arena of a stage or rift id and places enemy models on the
// fight's slots.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/material.h"
#include "engine/scene/node.h"
#include "game/arena/arena_kit.h"

namespace Taluma::Game::Arena {

// A region's kit by its id (ArenaDef::KitOf); null when there is none. It may build the kit on
// its first ask.
using KitLookup = std::function<std::shared_ptr<const ArenaKit>(std::string_view id)>;
// A lookup over a list of kits: the last of an id wins.
KitLookup KitsAmong(std::vector<std::shared_ptr<const ArenaKit>> kits);

// An enemy model placed with every build (development scenes).
struct EnemySpawn {
    const Engine::Scene::Node* Template = nullptr;
    // Negative: the entry's own index.
    int Slot = -1;
    std::shared_ptr<const Engine::Scene::Material> Skin;
};

// An enemy model template by the rules core's model key.
struct EnemyModel {
    std::string Key;
    const Engine::Scene::Node* Template = nullptr;
    std::shared_ptr<const Engine::Scene::Material> Skin;
    float Scale = 1;
    // Asked for the template when there is none: the game's catalogue makes each template when a
    // fight first places its enemy, the same node on every ask after. On the scene's thread.
    std::function<const Engine::Scene::Node*()> Made;
};

class ArenaStage : public Engine::Scene::ComponentOf<ArenaStage> {
public:
    // Asked for the kit of every build, when set; Kit serves when it gives none.
    KitLookup Kits;
    std::shared_ptr<const ArenaKit> Kit;
    std::string StageId = "1-7";
    std::string Layout;
    std::string Mood;
    std::vector<EnemySpawn> Enemies;
    std::vector<EnemyModel> Models;
    // The scene's main camera, framed by every build; may be null.
    Engine::Scene::Camera* MainCamera = nullptr;
    // After each build the arena's pieces, which never move, are merged into a mesh per look
    // before any model is placed: a fight then draws the arena in a few calls a pass.
    bool MergeStatic = false;
    // The merged meshes are cut into squares of this many units of ground, so that each lamp of a
    // street lights only the few near it rather than one mesh the length of the arena.
    static constexpr float MergeSquare = 16;

    ArenaInstance* Arena() const;
    const std::vector<Engine::Scene::NodeHandle>& Placed() const { return _placed; }

    // Builds the arena of a stage id ("3-12") or rift id ("3-r12") under this node, replacing
    // the previous one.
    ArenaInstance& Build(std::string_view arenaId, std::optional<std::string_view> mood = std::nullopt,
                         std::optional<std::string_view> layout = std::nullopt);
    // A copy of the model of the key on the slot (clamped to 0..4), turned to the hero and scaled
    // by rank (2 boss, 1 elite); null without a model or an arena.
    Engine::Scene::Node* SpawnModel(std::string_view key, int slot, int rank);

private:
    Engine::Scene::NodeHandle _root;
    std::vector<Engine::Scene::NodeHandle> _placed;
};

} // namespace Taluma::Game::Arena
