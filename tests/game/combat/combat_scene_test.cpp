// The enemies' templates are placed when a fight first asks for them, once for every scene the
// models are handed to.
#include <gtest/gtest.h>

#include "art/arena/arena_kits.h"
#include "engine/scene/mesh_renderer.h"
#include "game/arena/arena_stage.h"
#include "game/combat/combat_scene.h"
#include "tests/support/art_models.h"

namespace Taluma::Game::Combat {
namespace {

using Engine::Scene::Node;
using Engine::Scene::World;

TEST(CombatScene, EnemyTemplatesArePlacedWhenAStageFirstAsksAndSharedAfter) {
    Testing::UseArtModels();
    World templates;
    const std::vector<Arena::EnemyModel> models = EnemyTemplates(templates, Game::Enemies());
    ASSERT_EQ(models.size(), Game::Enemies().Entries.size());
    const Node* holder = templates.Find("EnemyTemplates");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(holder->Children().empty());

    // Two scenes, as a change of language makes: each is handed its own copy of the models.
    World first;
    World second;
    auto stage = [](World& world, const std::vector<Arena::EnemyModel>& given) -> Arena::ArenaStage& {
        auto& s = world.Create("Stage").Add<Arena::ArenaStage>();
        s.Kit = Art::Arena::KitById("city_night");
        s.Models = given;
        s.Build("1-3");
        return s;
    };
    Arena::ArenaStage& one = stage(first, models);
    Arena::ArenaStage& two = stage(second, models);
    const Node* rat = one.SpawnModel("rat", 0, 0);
    ASSERT_NE(rat, nullptr);
    EXPECT_FALSE(rat->GetInChildren<Engine::Scene::MeshRenderer>().empty());
    ASSERT_NE(one.SpawnModel("rat", 1, 0), nullptr);
    ASSERT_NE(two.SpawnModel("rat", 2, 1), nullptr);
    ASSERT_EQ(holder->Children().size(), 1u);
    EXPECT_EQ(holder->Children().front()->Name, "rat");

    // A key without a model gets the first entry's as its stand-in; another key its own.
    ASSERT_NE(two.SpawnModel("no_such_enemy", 3, 0), nullptr);
    ASSERT_NE(two.SpawnModel("ghoul", 4, 2), nullptr);
    ASSERT_EQ(holder->Children().size(), 2u);
    EXPECT_EQ(holder->Children().back()->Name, "ghoul");
}

} // namespace
} // namespace Taluma::Game::Combat
