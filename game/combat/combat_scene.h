// The fight's scene assembled in one place: the main camera, the arena stage, the hero's avatar
// and the presenter over them, stepped a frame at a time in the fight's order. Needs no window, so
// tests and tools build it over the offscreen driver and draw only the frames they capture.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/arena/arena_stage.h"
#include "game/avatar/character_avatar.h"
#include "game/combat/combat_presenter.h"

namespace Taluma::Game::Combat {

// What the scene is dressed with; all optional.
struct CombatSceneArt {
    // Asked for a region's kit when its arena is first built, not before.
    Arena::KitLookup Kits;
    std::vector<Arena::EnemyModel> Models;
    const OutfitCatalog* Outfits = nullptr;
    const ItemCatalog* Items = nullptr;
    const CombatFx* Fx = nullptr;
    const PropMotion* BladeMotion = nullptr;
    ISoundPlayer* Sound = nullptr;
};

// Each enemy of the catalogue, in its order, for the stage to copy: its template is placed under an
// inactive "EnemyTemplates" node of the world when a fight first asks for it, not before. The
// world must outlive the models and every stage given them.
std::vector<Arena::EnemyModel> EnemyTemplates(Engine::Scene::World& templates, const EnemyCatalog& enemies);

class CombatScene {
public:
    CombatScene(Engine::Scene::World& world, const CombatSceneArt& art, Hud::CombatHud* hud = nullptr,
                float aspect = 9.0f / 16.0f);
    ~CombatScene();
    CombatScene(const CombatScene&) = delete;
    CombatScene& operator=(const CombatScene&) = delete;

    // Builds the arena of a stage or rift id ("3-12", "3-r12").
    void Build(std::string_view arenaId);
    // One frame: the presenter's pacing, then the world's animators and particles, then the late
    // pose, then the HUD's update; nodes destroyed in the frame are freed at its end.
    void Frame(float dt);

    Engine::Scene::World& World() const { return _world; }
    Engine::Scene::Camera& MainCamera() const { return *_camera; }
    Arena::ArenaStage& Stage() const { return *_stage; }
    CharacterAvatar& Avatar() const { return *_avatar; }
    CombatPresenter& Presenter() const { return *_presenter; }

private:
    Engine::Scene::World& _world;
    Hud::CombatHud* _hud;
    Engine::Scene::Camera* _camera = nullptr;
    Arena::ArenaStage* _stage = nullptr;
    CharacterAvatar* _avatar = nullptr;
    std::unique_ptr<CombatPresenter> _presenter;
};

} // namespace Taluma::Game::Combat
