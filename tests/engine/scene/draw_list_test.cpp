// What a camera draws: culling by view and layer, the fifteen-light choice, shadow slots, falloff.
#include <gtest/gtest.h>

#include "engine/scene/draw_list.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

namespace {

struct View {
    Taluma::Engine::Scene::World World;
    Camera* Cam;
    std::shared_ptr<Material> Opaque = std::make_shared<Material>();

    View() {
        Node& n = World.Create("cam");
        n.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
        Cam = &n.Add<Camera>();
        Cam->FieldOfView = 50;
    }
    Node& Box(glm::vec3 at, int layer = 0) {
        Node& n = World.Create("box");
        n.SetLocalPosition(at);
        n.Layer = layer;
        auto& r = n.Add<MeshRenderer>();
        r.Mesh = Primitives::Box();
        r.Material = Opaque;
        return n;
    }
    Light& Lamp(glm::vec3 at, float intensity, LightType type = LightType::Point, int layer = 0) {
        Node& n = World.Create("lamp");
        n.SetLocalPosition(at);
        n.Layer = layer;
        auto& l = n.Add<Light>();
        l.Type = type;
        l.Intensity = intensity;
        l.Range = 8;
        return l;
    }
};

} // namespace

TEST(DrawList, CullsByViewAndLayerAndSortsBlendedFarToNear) {
    View v;
    v.Box({0, 0, 5});
    v.Box({0, 0, -30});  // behind the camera
    v.Box({0, 0, 6}, 4); // a layer the camera leaves out
    v.Box({60, 0, 5});   // far off to the side
    v.Cam->CullingMask = AllLayers & ~(1u << 4);
    Node& hidden = v.Box({1, 0, 5});
    hidden.SetActive(false);
    auto glass = std::make_shared<Material>();
    glass->Blend = BlendMode::Alpha;
    v.Box({0, 0, 3}).Get<MeshRenderer>()->Material = glass;
    v.Box({0, 0, 9}).Get<MeshRenderer>()->Material = glass;
    DrawList list;
    list.Build(v.World, *v.Cam, 9.0f / 16.0f);
    EXPECT_EQ(list.Opaque.size(), 1u);
    ASSERT_EQ(list.Transparent.size(), 2u);
    EXPECT_GT(list.Transparent[0].Distance, list.Transparent[1].Distance);
    // Casters out of view still cast (the box behind the camera may shade the ground in view).
    EXPECT_EQ(list.Casters.size(), 3u);
}

TEST(DrawList, KeepsTheFifteenLightsThatMatterAndGivesShadowSlots) {
    View v;
    auto& moon = v.Lamp({0, 10, 0}, 0.5f, LightType::Directional);
    moon.Shadows = Shadows::Soft;
    auto& key = v.Lamp({-2.5f, 6.5f, -4.5f}, 45, LightType::Spot);
    key.Shadows = Shadows::Soft;
    auto& rim = v.Lamp({0, 0, 0}, 0.45f, LightType::Directional);
    rim.Shadows = Shadows::Hard;
    for (int i = 0; i < 20; ++i) {
        v.Lamp({i % 2 ? -3.0f : 3.0f, 2.6f, float(i) * 2.5f}, 10);
    }
    v.Lamp({0, 2, 4}, 50, LightType::Point, 7); // on a layer the camera does not take
    v.Cam->CullingMask = AllLayers & ~(1u << 7);
    DrawList list;
    list.Build(v.World, *v.Cam, 9.0f / 16.0f);
    ASSERT_EQ(list.Lights.size(), size_t(MaxLights));
    // Directional lights first, then the spot and the lamps nearest the middle of the view.
    EXPECT_EQ(list.Lights[0].Light->Type, LightType::Directional);
    EXPECT_EQ(list.Lights[1].Light->Type, LightType::Directional);
    float farthest = 0;
    for (const auto& l : list.Lights) {
        EXPECT_NE(l.Light->Intensity, 50);
        if (l.Light->Type == LightType::Point) {
            farthest = std::max(farthest, l.Position.z);
        }
    }
    // Twenty lamps every 2.5 units from z 0: the twelve places left go to the twelve nearest the middle
    // of the view (about z 1.7), up to z 27.5.
    EXPECT_LT(farthest, 30);
    // The stronger shadowed directional light takes slot 0 (the moon over the rim), the spot slot 1.
    EXPECT_EQ(list.Lights[size_t(list.ShadowLight[0])].Light, &moon);
    EXPECT_EQ(list.Lights[size_t(list.ShadowLight[1])].Light, &key);
}

TEST(DrawList, FalloffIsInverseSquareAndEndsAtRange) {
    struct Case {
        float Distance, Range, Expected;
    };
    const Case cases[] = {
        {1, 100, 1},      // the window is all but 1 near the light
        {2, 100, 0.25f},  // a quarter at twice the distance
        {0.01f, 10, 100}, // no blow-up at the bulb
        {8, 8, 0},        // nothing at the range
        {4, 8, (15.0f / 16) * (15.0f / 16) / 16},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Attenuation(c.Distance, c.Range), c.Expected, c.Expected * 1e-3f + 1e-6f) << c.Distance;
    }
    EXPECT_EQ(SpotFalloff(5, 60, 20), 1.0f);
    EXPECT_EQ(SpotFalloff(31, 60, 20), 0.0f);
    EXPECT_GT(SpotFalloff(20, 60, 20), 0.0f);
    EXPECT_LT(SpotFalloff(20, 60, 20), 1.0f);
    Fog fog{.Enabled = true, .Start = 8.44f, .End = 42};
    EXPECT_EQ(fog.Amount(5), 0);
    EXPECT_NEAR(fog.Amount(25.22f), 0.5f, 1e-5f);
    EXPECT_EQ(fog.Amount(50), 1);
    fog.End = fog.Start;
    EXPECT_EQ(fog.Amount(8.44f), 1);

    Light spot;
    spot.Type = LightType::Spot;
    spot.SpotAngle = 60;
    spot.Intensity = 4;
    spot.Range = 100;
    EXPECT_NEAR(spot.Arriving({0, 0, 0}, {0, 0, 1}, {0, 0, 2}).x, 1.0f, 1e-3f);
    EXPECT_EQ(spot.Arriving({0, 0, 0}, {0, 0, 1}, {0, 0, -2}).x, 0.0f);
}

TEST(DrawList, TheLastActivePostVolumeGivesTheProfile) {
    View v;
    v.World.Environment.Post.Exposure = 0.5f;
    DrawList list;
    list.Build(v.World, *v.Cam, 1);
    EXPECT_EQ(list.Post.Exposure, 0.5f);
    auto profile = std::make_shared<PostProfile>();
    profile->Exposure = -1;
    Node& fx = v.World.Create("PostFx");
    fx.Add<PostVolume>().Profile = profile;
    list.Build(v.World, *v.Cam, 1);
    EXPECT_EQ(list.Post.Exposure, -1);
    fx.SetActive(false);
    list.Build(v.World, *v.Cam, 1);
    EXPECT_EQ(list.Post.Exposure, 0.5f);
}

TEST(DrawList, ALampReachesABoxThatComesWithinItsRange) {
    Light lamp;
    lamp.Range = 3;
    Light moon;
    moon.Type = LightType::Directional;
    const Bounds box{.Min = {-6, 0, -1}, .Max = {6, 2, 1}, .Empty = false};
    struct Case {
        glm::vec3 At;
        bool Reaches;
    };
    const Case cases[] = {
        {{0, 1, 0}, true},      // inside
        {{-8.9f, 1, 0}, true},  // beyond the end, the end within range though the middle is not
        {{-9.1f, 1, 0}, false}, // just out of range of the end
        {{8, 4, 0}, true},      // off a corner: sqrt(4 + 4) < 3
        {{8, 4.5f, 1.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reaches(LightItem{&lamp, c.At}, box), c.Reaches) << c.At.x << " " << c.At.y;
    }
    EXPECT_TRUE(Reaches(LightItem{&moon, {100, 100, 100}}, box));
    EXPECT_FALSE(Reaches(LightItem{&lamp, {0, 1, 0}}, Bounds{}));
}
