// Conventions of space, node placement and the camera's projection.
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(Space, EulerTurnsAsTheConventionsSay) {
    ExpectNear(Euler(0, 90, 0) * Forward, Right);
    // Positive pitch looks down.
    EXPECT_LT((Euler(30, 0, 0) * Forward).y, -0.49f);
    // R = Ry Rx Rz: roll first, then pitch, then yaw.
    glm::quat q = Euler(20, 50, 10);
    glm::quat expected = AngleAxis(50, Up) * AngleAxis(20, Right) * AngleAxis(10, Forward);
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
    for (glm::vec3 e : {glm::vec3(27, 0, 0), glm::vec3(10, 200, 30), glm::vec3(350, 45, 5)}) {
        glm::vec3 back = ToEuler(Euler(e));
        EXPECT_NEAR(std::abs(glm::dot(Euler(back), Euler(e))), 1.0f, 1e-5f) << e.x << " " << e.y;
    }
    ExpectNear(ToEuler(Euler(27, 0, 0)), {27, 0, 0}, 1e-3f);
    ExpectNear(LookRotation({1, 0, 0}) * Forward, Right);
    ExpectNear(LookRotation({0, -1, 0}) * Forward, {0, -1, 0});
    EXPECT_NEAR(YawOf(Euler(0, -170, 0)), -170, 1e-3f);
}

TEST(Space, ParentsCarryChildrenAndMirroringIsSeen) {
    World world;
    Node& parent = world.Create("parent");
    parent.SetLocal({1, 0, 0}, Euler(0, 90, 0), glm::vec3(2));
    Node& child = world.Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.ForwardAxis(), Right);
    ExpectNear(child.LossyScale(), glm::vec3(2));

    // Re-parenting keeps the world placement unless asked not to.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.LocalScale(), glm::vec3(2));
    child.SetParent(&parent, false);
    // The kept local (3, 0, 0) at scale 2 turned by the parent's yaw of 90 degrees.
    ExpectNear(child.Position(), {1, 0, -6});

    child.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {0, 5, 0});
    EXPECT_FALSE(child.Mirrored());
    parent.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(child.Mirrored());
    child.SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(child.Mirrored());
}

// The combat camera: (0, 6.4, -7.2), pitched 27 degrees down, 50 degrees vertical, at 9:16.
TEST(Space, CombatCameraProjectsTheFightSpots) {
    World world;
    Node& node = world.Create("Main Camera");
    node.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
    Camera& cam = node.Add<Camera>();
    cam.FieldOfView = 50;
    const float aspect = 9.0f / 16.0f;
    struct Case {
        glm::vec3 World;
        glm::vec2 Expected;
    };
    const Case cases[] = {
        {{0, 0, 0.4f}, {0.500f, 0.250f}},
        {{-1.6f, 0, 4.7f}, {0.274f, 0.476f}},
        {{0.9f, 0, 7.2f}, {0.609f, 0.557f}},
    };
    for (const auto& c : cases) {
        glm::vec3 v = cam.WorldToViewport(c.World, aspect);
        EXPECT_NEAR(v.x, c.Expected.x, 0.0005f);
        EXPECT_NEAR(v.y, c.Expected.y, 0.0005f);
        EXPECT_GT(v.z, 0);
        // The viewport ray comes back through the same point.
        Ray ray = cam.ViewportRay({v.x, v.y}, aspect);
        ExpectNear(ray.Origin + ray.Direction * glm::distance(ray.Origin, c.World), c.World, 1e-3f);
    }
    EXPECT_LT(cam.WorldToViewport({0, 6.4f, -20}, aspect).z, 0);
}
