// The fight's scene: camera, arena, hero and presenter, and the frame order.
#include "game/combat/combat_scene.h"

#include "game/arena/arena_layout.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

// Puts a fight together in one world and advances it frame by frame. The constructor creates the
// camera, arena and hero nodes, then passes pointers to their components to the presenter, which
// the scene owns. Build fills the stage for an arena id, and Frame runs the presenter, the world
// and the HUD in that order. Enemy templates are prepared separately: a model carries a callback
// that spawns its template on the first request and returns that same node later.
std::vector<Arena::EnemyModel> EnemyTemplates(World& templates, const EnemyCatalog& enemies) {
    Node& holder = templates.Create("EnemyTemplates");
    holder.SetActive(false);
    std::vector<Arena::EnemyModel> models;
    for (const EnemyCatalog::Entry& e : enemies.Entries) {
        if (!e.Model) {
            continue;
        }
        // Shared by every copy of the entry: the stages of each scene built after a change of
        // language place the same template.
        auto made = std::make_shared<NodeHandle>();
        models.push_back({.Key = e.Key,
                          .Made = [&templates, holder = holder.Handle(), made, model = e.Model,
                                   key = e.Key]() -> const Node* {
                              if (const Node* done = made->Get()) {
                                  return done;
                              }
                              // Held as a handle rather than a reference, so a request made after
                              // the holder node was destroyed gets null instead of a dangling
                              // parent.
                              Node* parent = holder.Get();
                              if (!parent) {
                                  return nullptr;
                              }
                              *made = model->Spawn(templates, key, parent).Handle();
                              return made->Get();
                          }});
    }
    return models;
}

CombatScene::CombatScene(Engine::Scene::World& world, const CombatSceneArt& art, Hud::CombatHud* hud,
                         float aspect)
    : _world(world), _hud(hud) {
    Node& cam = world.Create("Main Camera");
    _camera = &cam.Add<Camera>();
    Arena::ArenaLayout::Frame(*_camera);
    Node& stage = world.Create("Arena");
    _stage = &stage.Add<Arena::ArenaStage>();
    _stage->Kits = art.Kits;
    _stage->Models = art.Models;
    _stage->MainCamera = _camera;
    // The arena's unmoving pieces in a few draw calls a pass.
    _stage->MergeStatic = true;
    Node& hero = world.Create("Hero");
    _avatar = &hero.Add<CharacterAvatar>();
    _avatar->Catalog = art.Outfits;
    PresenterParts parts;
    parts.Hud = hud;
    parts.Stage = _stage;
    parts.Hero = _avatar;
    parts.Fx = art.Fx;
    parts.Items = art.Items;
    parts.BladeMotion = art.BladeMotion;
    parts.MainCamera = _camera;
    parts.Aspect = aspect;
    parts.Sound = art.Sound;
    _presenter = std::make_unique<CombatPresenter>(world, parts);
}

CombatScene::~CombatScene() {
    // Only the presenter goes here; the camera, arena and hero nodes belong to the world and stay
    // in it.
    _presenter.reset();
}

void CombatScene::Build(std::string_view arenaId) {
    // With neither a kit lookup nor a kit on the stage this does nothing, so a scene can run
    // without arena art.
    if (_stage->Kits || _stage->Kit) {
        _stage->Build(arenaId);
    }
}

void CombatScene::Frame(float dt) {
    _presenter->Tick(dt);
    _world.Step(dt, [&] {
        // A frame with zero dt still steps the world but leaves the late pose out.
        if (dt > 0) {
            _presenter->LatePose();
        }
    });
    if (_hud) {
        _hud->LateUpdate(dt);
    }
    _world.FlushDestroyed();
}

} // namespace Taluma::Game::Combat
