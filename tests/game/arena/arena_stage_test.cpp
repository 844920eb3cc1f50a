// The arena stage: one arena at a time, the kit and definition an id picks, and enemy models on
// the slots.
#include <gtest/gtest.h>

#include "art/arena/arena_kits.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_stage.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Arena;

TEST(ArenaStage, BuildsOneArenaForTheIdsKit) {
    World world;
    Node& node = world.Create("Stage");
    auto& stage = node.Add<ArenaStage>();
    auto first = std::make_shared<ArenaKit>(*Art::Arena::SewerKit());
    stage.Kit = Art::Arena::CityNightKit();
    stage.Kits = KitsAmong({Art::Arena::SewerKit(), first});
    Node& camNode = world.Create("Main Camera");
    stage.MainCamera = &camNode.Add<Camera>();

    ArenaInstance& a = stage.Build("2-7");
    std::string name = a.Owner()->Name;
    // The later of two kits with one id wins.
    EXPECT_EQ(a.Kit, first);
    ArenaInstance& b = stage.Build("2-7");
    EXPECT_EQ(b.Owner()->Name, name);
    EXPECT_EQ(node.Children().size(), 1u);
    EXPECT_EQ(stage.Arena(), &b);
    EXPECT_EQ(camNode.Position(), ArenaLayout::CameraPosition);
    EXPECT_EQ(stage.MainCamera->FieldOfView, 50);
    EXPECT_EQ(glm::vec3(stage.MainCamera->Background), world.Environment.Fog.Color);

    // A rift id takes the rift's definition; a stage of the same region the stage's.
    stage.Build("3-r12");
    EXPECT_EQ(stage.Arena()->Def.Mood, "rift");
    EXPECT_EQ(stage.Arena()->Kit, stage.Kit);
    stage.Build("3-12", "", "tunnel");
    EXPECT_EQ(stage.Arena()->Layout, "tunnel");
    EXPECT_EQ(stage.Layout, "tunnel");
}

TEST(ArenaStage, EnemiesAndModelsOnTheSlots) {
    World world;
    Node& library = world.Create("Library");
    Node& rat = world.Create("Rat", &library);
    Node& hound = world.Create("Hound", &library);
    Node& node = world.Create("Stage");
    auto& stage = node.Add<ArenaStage>();
    stage.Kit = Art::Arena::CityNightKit();
    EXPECT_EQ(stage.SpawnModel("rat", 0, 0), nullptr);
    stage.Enemies = {{&rat, 4}, {&hound, 7}, {&rat, -1}};
    stage.Models = {{"rat", &rat, nullptr, 0.8f}, {"hound", &hound, nullptr, 1}};
    stage.Build("1-3");
    ASSERT_EQ(stage.Placed().size(), 2u);
    EXPECT_EQ(stage.Placed()[0].Get()->Name, "Enemy1_Rat");
    EXPECT_EQ(stage.Placed()[0].Get()->LocalPosition(), ArenaLayout::EnemySlots[4]);
    EXPECT_EQ(stage.Placed()[1].Get()->Name, "Enemy3_Rat");
    EXPECT_EQ(stage.Placed()[1].Get()->LocalPosition(), ArenaLayout::EnemySlots[2]);

    Node* boss = stage.SpawnModel("ghoul", 9, 2);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Name, "ghoul_9");
    EXPECT_EQ(boss->LocalPosition(), ArenaLayout::EnemySlots[4]);
    EXPECT_FLOAT_EQ(boss->LocalScale().x, 0.8f * 1.5f);
    Node* elite = stage.SpawnModel("hound", 0, 1);
    EXPECT_FLOAT_EQ(elite->LocalScale().y, 1.2f);
    EXPECT_EQ(elite->Parent(), stage.Arena()->Owner());
    // Turned to face the hero: its forward points back down the lane.
    EXPECT_LT((elite->LocalRotation() * glm::vec3(0, 0, 1)).z, -0.99f);
    EXPECT_EQ(ArenaLayout::FacingHero(ArenaLayout::Hero), glm::quat(1, 0, 0, 0));
}

namespace {
// Counts the drawn renderers under a node and their triangles.
std::pair<size_t, size_t> Drawn(const Node& root) {
    size_t renderers = 0, triangles = 0;
    for (const MeshRenderer* r : root.GetInChildren<MeshRenderer>()) {
        if (r->Enabled && r->Mesh) {
            ++renderers;
            triangles += r->Mesh->TriangleCount();
        }
    }
    return {renderers, triangles};
}
} // namespace

TEST(ArenaStage, MergedPiecesKeepEveryTriangleInFewerRenderersAndLeaveTheModels) {
    World world;
    Node& library = world.Create("Library");
    library.SetActive(false);
    Node& rat = world.Create("Rat", &library);
    rat.Add<MeshRenderer>().Mesh = std::make_shared<Mesh>(Primitives::MakeSphere(0.3f, 8, 8));
    const auto build = [&](bool merge) {
        Node& node = world.Create("Stage");
        auto& stage = node.Add<ArenaStage>();
        stage.Kit = Art::Arena::CityNightKit();
        stage.MergeStatic = merge;
        stage.Enemies = {{&rat, 0}};
        stage.Build("1-7");
        return &stage;
    };
    ArenaStage* apart = build(false);
    ArenaStage* merged = build(true);
    const auto [pieces, triangles] = Drawn(*apart->Arena()->Owner());
    const auto [batches, mergedTriangles] = Drawn(*merged->Arena()->Owner());
    EXPECT_EQ(mergedTriangles, triangles);
    // Merged by look within squares of ground: well under half as many renderers on this street.
    EXPECT_LT(batches * 5, pieces * 2);
    // The model placed after the merge is still its own renderer, free to move.
    Node* model = merged->Placed().at(0).Get();
    EXPECT_TRUE(model->Get<MeshRenderer>()->Enabled);
    EXPECT_EQ(model->Parent(), merged->Arena()->Owner());
}
