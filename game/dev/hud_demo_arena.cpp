// Building the fake fight's arena and marking its models' plate anchors.
#include "game/dev/hud_demo_arena.h"

#include "engine/scene/animator.h"
#include "game/avatar/unit_view.h"

namespace Taluma::Game::Dev {

using namespace Engine::Scene;

HudDemoArena::HudDemoArena(World& world, std::vector<std::shared_ptr<const Arena::ArenaKit>> kits,
                           std::vector<Arena::EnemySpawn> enemies, std::string_view stageId) {
    Node& eye = world.Create("Main Camera");
    _camera = &eye.Add<Engine::Scene::Camera>();
    Node& holder = world.Create("ArenaStage");
    _stage = &holder.Add<Arena::ArenaStage>();
    _stage->Kits = Arena::KitsAmong(std::move(kits));
    _stage->Enemies = std::move(enemies);
    _stage->MainCamera = _camera;
    _stage->Build(stageId);
    for (const NodeHandle& handle : _stage->Placed()) {
        Node* model = handle.Get();
        if (!model || model->FindDeep("PlateAnchor")) {
            continue;
        }
        // Measured as the fight measures a unit, so the plate sits where it would in a fight.
        const std::vector<Animator*> animators = model->GetInChildren<Animator>();
        const Combat::UnitView view(model, animators.empty() ? nullptr : animators.front());
        Node& anchor = world.Create("PlateAnchor", model);
        anchor.SetLocalPosition({0, view.Plate / model->LocalScale().y, 0});
    }
}

} // namespace Taluma::Game::Dev
