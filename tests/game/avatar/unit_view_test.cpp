// Unit view motion over a figure and over a bare node.
#include <gtest/gtest.h>

#include "art/models/enemies.h"
#include "art/models/enemies_seal.h"
#include "art/models/outfits.h"
#include "engine/scene/world.h"
#include "game/avatar/prop_motion.h"
#include "game/avatar/unit_view.h"

using namespace Taluma::Engine::Scene;
using Taluma::Game::Combat::UnitView;

// The spin sits on a child node. The view places the root, so a bob written to the root would mix
// with the unit's own movement; the last two checks see that the root has not moved.
TEST(UnitView, ASealWithNoAnimatorSpinsAndBobsUnderAStillRoot) {
    World world;
    Node* root = Taluma::Art::Models::SpawnEnemy(world, "mist_seal");
    ASSERT_TRUE(root);
    root->SetLocalPosition({1.5f, 0, 4});
    UnitView v(root, nullptr);
    Node* seal = root->Find(Taluma::Art::Models::SealNode);
    ASSERT_TRUE(seal && seal->Get<Taluma::Game::Combat::SealSpin>());
    EXPECT_GT(v.Height, 1.2f);
    glm::quat first = seal->LocalRotation();
    // The bounds start crossed, lowest above highest, so the first tick replaces both; the bob
    // stays far inside -1 to 1.
    float lowest = 1, highest = -1;
    for (int i = 0; i < 60; ++i) {
        v.Tick(0.05f);
        lowest = std::min(lowest, seal->LocalPosition().y);
        highest = std::max(highest, seal->LocalPosition().y);
    }
    // Three seconds at forty degrees a second have turned it, and it has risen and fallen.
    EXPECT_LT(std::abs(glm::dot(first, seal->LocalRotation())), 0.95f);
    // The bob is 0.06 either way, 0.12 from bottom to top. Three seconds at 1.6 radians a second
    // are 4.8 of the 6.28 in a full swing, so the whole range may not be seen and 0.08 is asked.
    EXPECT_GT(highest - lowest, 0.08f);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(root->LocalPosition().y, 0);
}

TEST(UnitView, MeasuresTheModelOrKeepsItsDefaults) {
    World world;
    Node& hero =
        Taluma::Art::Models::Spawn(world, *Taluma::Art::Models::OutfitFigure("hunter", false), "hero");
    UnitView v(&hero, hero.Get<Animator>());
    EXPECT_GT(v.Height, 1.8f);
    EXPECT_FLOAT_EQ(v.Plate, v.Height);
    EXPECT_GT(v.Reach, 0.1f);
    Node& bare = world.Create("bare");
    UnitView b(&bare, nullptr);
    // A node with nothing to measure keeps a height of 1.8 and a reach of 0.3.
    EXPECT_FLOAT_EQ(b.Height, 1.8f);
    EXPECT_FLOAT_EQ(b.Reach, 0.3f);
    world.Create("Crown", &bare).SetLocalPosition({0, 2.5f, 0});
    // The height is measured when a view is built, so a new one is made after the child is added.
    // The child has no mesh: its position alone raises the height to 2.5.
    EXPECT_FLOAT_EQ(UnitView(&bare, nullptr).Height, 2.5f);
}

TEST(UnitView, MovesTurnsAndSinks) {
    World world;
    Node& n = world.Create("unit");
    UnitView v(&n, nullptr);
    int arrived = 0;
    // A move that takes 0 s has to arrive without dividing by its length. The second tick shows
    // that the arrival callback does not run again.
    v.MoveTo({2, 0, 0}, 0, false, [&] { ++arrived; });
    v.Tick(0.01f);
    v.Tick(0.01f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(n.Position().x, 2, 1e-5f);
    // Facing a point above or at the unit changes nothing; 170 to -170 goes through 180.
    v.SnapFacing(n.Position() + glm::vec3(0, 3, 0));
    EXPECT_FLOAT_EQ(v.Yaw(), 0);
    // A point at (sin, cos) of an angle on x and z lies in the direction of that yaw, with 0
    // facing forward along z.
    v.SnapFacing(n.Position() + glm::vec3(std::sin(glm::radians(170.0f)), 0, std::cos(glm::radians(170.0f))));
    v.Face(n.Position() + glm::vec3(std::sin(glm::radians(-170.0f)), 0, std::cos(glm::radians(-170.0f))),
           100);
    // At 100 degrees a second, 0.05 s turns 5 degrees, from 170 to 175. The next 0.2 s would allow
    // 20, but 15 are left, so the turn stops at -170 without passing it.
    v.Tick(0.05f);
    EXPECT_NEAR(std::abs(v.Yaw()), 175, 0.01f);
    v.Tick(0.2f);
    EXPECT_NEAR(v.Yaw(), -170, 0.01f);
    v.Die(0.5f);
    for (int i = 0; i < 100; ++i) {
        v.Tick(0.02f);
    }
    EXPECT_TRUE(v.Sunk());
    // The unit sinks by its height and 0.4 more, here 2.2 in all, and the two seconds of ticks are
    // enough for that.
    EXPECT_NEAR(n.Position().y, -(1.8f + 0.4f), 1e-4f);
}

TEST(UnitView, AFlashFadesAndTheTintIsClearedOnce) {
    World world;
    Node& hero =
        Taluma::Art::Models::Spawn(world, *Taluma::Art::Models::OutfitFigure("worker", true), "hero");
    auto* body = hero.Find("Body")->Get<MeshRenderer>();
    body->Properties.SetDye(1, {1, 0, 0, 1});
    UnitView v(&hero, hero.Get<Animator>());
    v.Flash({1, 0, 0, 1}, 0.2f);
    // A tick of zero seconds writes the flash at full strength, before any fading.
    v.Tick(0);
    EXPECT_EQ(body->Properties.Tint, glm::vec4(1, 0, 0, 1));
    // Half of the 0.2 s has passed, so green is half way from the flash's 0 to white's 1. The next
    // tick runs past the end and must land on white exactly.
    v.Tick(0.1f);
    EXPECT_NEAR(body->Properties.Tint.g, 0.5f, 1e-4f);
    v.Tick(0.2f);
    EXPECT_EQ(body->Properties.Tint, glm::vec4(1));
    // Once white it is left alone, and the dyes were never touched.
    body->Properties.SetTint({0, 0, 1, 1});
    v.Tick(0.1f);
    EXPECT_EQ(body->Properties.Tint, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(body->Properties.Dyes[1], glm::vec4(1, 0, 0, 1));
}
