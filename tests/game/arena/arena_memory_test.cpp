// A merged arena's meshes and their GPU copies go with the arena: a fight built after another
// holds no more than the one before it.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "art/arena/arena_kits.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"
#include "game/arena/arena_stage.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Arena;

namespace {

class ArenaMemory : public Engine::Testing::GpuTest {};

// The merged meshes of the arena built now.
std::vector<std::weak_ptr<const Mesh>> Batches(const ArenaStage& stage) {
    std::vector<std::weak_ptr<const Mesh>> out;
    for (const MeshRenderer* r : stage.Arena()->Owner()->GetInChildren<MeshRenderer>()) {
        if (r->Enabled && r->Owner()->Name == "Batch") {
            out.emplace_back(r->Mesh);
        }
    }
    return out;
}

TEST_F(ArenaMemory, EachRebuildLetsTheLastArenasMergedMeshesAndTheirGpuCopiesGo) {
    World world;
    Node& node = world.Create("Stage");
    auto& stage = node.Add<ArenaStage>();
    stage.Kit = Art::Arena::CityNightKit();
    stage.MergeStatic = true;
    Node& eye = world.Create("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.Target = std::make_shared<RenderTexture>(36, 64);
    stage.MainCamera = &camera;
    SceneRenderer renderer;

    stage.Build("1-7");
    renderer.Render(world, camera);
    const auto first = Batches(stage);
    ASSERT_GT(first.size(), 1u);
    const int held = renderer.Stats().Meshes;
    ASSERT_GT(held, 0);

    for (int fight = 0; fight < 3; ++fight) {
        stage.Build("1-7");
        renderer.Render(world, camera);
        EXPECT_EQ(renderer.Stats().Meshes, held) << "fight " << fight << ": the GPU copies pile up";
    }
    for (const auto& mesh : first) {
        EXPECT_TRUE(mesh.expired()) << "a merged mesh outlived its arena";
    }

    // The arena gone with nothing built after it: its copies go with the next frame, but for
    // those of meshes held elsewhere too (shared primitives).
    std::set<const Mesh*> drawn;
    std::vector<std::weak_ptr<const Mesh>> meshes;
    for (const MeshRenderer* r : stage.Arena()->Owner()->GetInChildren<MeshRenderer>()) {
        if (r->Enabled && r->Mesh && drawn.insert(r->Mesh.get()).second) {
            meshes.emplace_back(r->Mesh);
        }
    }
    world.DestroyNow(*stage.Arena()->Owner());
    const auto alive =
        std::count_if(meshes.begin(), meshes.end(), [](const auto& m) { return !m.expired(); });
    EXPECT_LT(alive, held);
    renderer.Render(world, camera);
    EXPECT_EQ(renderer.Stats().Meshes, alive);
}

} // namespace
