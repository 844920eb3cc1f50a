// The combat camera: rest pose, shake strength, punch and its decay.
#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/space.h"
#include "engine/scene/world.h"
#include "game/combat/combat_camera.h"

using namespace Taluma::Engine::Scene;
using Taluma::Game::Combat::CombatCamera;

namespace {
// The node is created in world by the initialiser of cam, so world has to stay declared before
// cam.
struct Rig {
    World world;
    Camera* cam = &world.Create("Main").Add<Camera>();
};
} // namespace

TEST(CombatCamera, CalmTickHoldsTheRestPose) {
    Rig rig;
    CombatCamera camera(rig.cam, 12.5f);
    // Tick writes the field of view itself: the 70 set here after construction must be back at 50
    // after one calm tick.
    rig.cam->FieldOfView = 70;
    camera.Tick(1 / 60.0f);
    Node& n = *rig.cam->Owner();
    EXPECT_EQ(n.Position(), glm::vec3(0, 6.4f, -7.2f));
    glm::quat rest = Euler(27, 0, 0);
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(n.Rotation(), rest)), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(rig.cam->FieldOfView, 50);
}

TEST(CombatCamera, StrongerShakesWinAndTraumaIsClamped) {
    CombatCamera camera(nullptr, 0);
    camera.Shake(0.5f);
    // Shakes do not add up. The larger one stays, so 0.5 followed by 0.2 leaves 0.5, not 0.7.
    camera.Shake(0.2f);
    EXPECT_FLOAT_EQ(camera.Trauma(), 0.5f);
    camera.Shake(1.5f);
    EXPECT_FLOAT_EQ(camera.Trauma(), 1.0f);
    camera.Punch(0.03f);
    camera.Punch(0.07f);
    camera.Punch(0.05f);
    EXPECT_FLOAT_EQ(camera.PunchAmount(), 0.07f);
    // Without a camera a tick changes nothing, not even the decay.
    camera.Tick(1);
    EXPECT_FLOAT_EQ(camera.Trauma(), 1.0f);
}

TEST(CombatCamera, PunchNarrowsTheViewAndFadesInAThirdOfASecond) {
    Rig rig;
    CombatCamera camera(rig.cam, 3);
    camera.Punch(0.07f);
    const float dt = 1 / 60.0f;
    camera.Tick(dt);
    // The view narrows by the punch as a fraction: 50 * (1 - 0.07) = 46.5. The first tick shows it
    // in full, before any decay.
    EXPECT_NEAR(rig.cam->FieldOfView, 46.5f, 1e-4f);
    float t = dt;
    // The limit on t ends the loop even if the view never gets back to 50.
    while (rig.cam->FieldOfView < 50 && t < 1) {
        camera.Tick(dt);
        t += dt;
    }
    // The punch fades by 0.22 a second, so 0.07 lasts about 0.318 s, some 19 ticks.
    EXPECT_NEAR(t, 0.07f / 0.22f, 2 * dt);
    EXPECT_FLOAT_EQ(rig.cam->FieldOfView, 50);
}

TEST(CombatCamera, ShakeFollowsTimeAndDiesAway) {
    Rig a, b;
    CombatCamera one(a.cam, 41), two(b.cam, 41);
    one.Shake(1);
    two.Shake(1);
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        one.Tick(0.02f);
        two.Tick(0.02f);
        EXPECT_EQ(a.cam->Owner()->Position(), b.cam->Owner()->Position());
        glm::vec3 off = a.cam->Owner()->Position() - CombatCamera::RestPosition;
        largest = std::max(largest, glm::length(off));
        EXPECT_LE(std::abs(off.x), 0.21f + 1e-5f);
    }
    // Without this, a camera that never moved would pass the checks above.
    EXPECT_GT(largest, 1e-3f);
    // A full shake is gone after about 0.42 s.
    for (int i = 0; i < 30; ++i) {
        one.Tick(0.02f);
    }
    EXPECT_EQ(one.Trauma(), 0);
    one.Tick(0.02f);
    EXPECT_EQ(a.cam->Owner()->Position(), CombatCamera::RestPosition);
    one.Shake(0.8f);
    one.Punch(0.05f);
    a.cam->FieldOfView = 30;
    // Reset puts the view back at once: no tick follows before the 50 is checked.
    one.Reset();
    EXPECT_EQ(one.Trauma(), 0);
    EXPECT_EQ(one.PunchAmount(), 0);
    EXPECT_FLOAT_EQ(a.cam->FieldOfView, 50);
}

TEST(CombatCamera, AFightPlayedAgainShakesTheSameWay) {
    Rig rig;
    CombatCamera camera(rig.cam, 0);
    auto play = [&] {
        // Reset comes before the new seed and shake, so the second run does not inherit anything
        // from the first.
        camera.Reset();
        camera.Reseed(CombatCamera::SeedFor(21));
        camera.Shake(1);
        std::vector<glm::vec3> path;
        for (int i = 0; i < 8; ++i) {
            camera.Tick(0.02f);
            path.push_back(rig.cam->Owner()->Position());
        }
        return path;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    EXPECT_NE(first.front(), CombatCamera::RestPosition);
    // Seeds stay in the noise's range, and neighbouring stages start apart.
    for (int32_t stage : {-3, 0, 1, 2, 99, 120}) {
        const float seed = CombatCamera::SeedFor(stage);
        EXPECT_GE(seed, 0.0f) << stage;
        EXPECT_LT(seed, 100.0f) << stage;
        EXPECT_NE(seed, CombatCamera::SeedFor(stage + 1)) << stage;
    }
}
