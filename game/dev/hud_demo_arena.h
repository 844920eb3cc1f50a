// The fake fight's ground: a stage's arena under the fight's camera with enemy models on its
// slots, each marked where its plate floats, so the HUD's plates can follow the models.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/arena/arena_stage.h"

namespace Taluma::Game::Dev {

class HudDemoArena {
public:
    // Builds the arena of the stage id with the enemies placed as listed (slot -1: the entry's
    // own index); a model that has no "PlateAnchor" gets one at the height its plate would take
    // in a fight.
    HudDemoArena(Engine::Scene::World& world, std::vector<std::shared_ptr<const Arena::ArenaKit>> kits,
                 std::vector<Arena::EnemySpawn> enemies, std::string_view stageId = "1-7");

    Engine::Scene::Camera& Camera() const { return *_camera; }
    Arena::ArenaStage& Stage() const { return *_stage; }
    // The placed models, in the order of the enemies given.
    std::vector<Engine::Scene::NodeHandle> Bodies() const { return _stage->Placed(); }

private:
    Engine::Scene::Camera* _camera = nullptr;
    Arena::ArenaStage* _stage = nullptr;
};

} // namespace Taluma::Game::Dev
