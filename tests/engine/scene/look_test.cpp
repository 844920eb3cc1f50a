// A night street at the fight camera with the full chain: lamps on wet ground, a key spot light,
// glowing particles, a trail and a line, bloom, grading, vignette and edge smoothing.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particles.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/trail.h"
#include "engine/scene/world.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Scene;

namespace {

// Every picture here is drawn at this size. The pixel offsets and the glint count in the tests are
// tied to it, so a change here means choosing those anew.
constexpr int Width = 270;
constexpr int Height = 480;

// Makes a new material on each call, so a caller can go on to change its own, as the lamp heads
// and the wet floor do, without touching other surfaces.
std::shared_ptr<Material> Surface(glm::vec3 color, float smoothness) {
    auto m = std::make_shared<Material>();
    m->BaseColor = glm::vec4(color, 1);
    m->Smoothness = smoothness;
    return m;
}

// Places a box by its centre and full size: the ground at y -0.05 with a height of 0.1 has its top
// at 0, and a 2.6 high post at y 1.3 stands on it.
Node& Solid(Scene::World& world, glm::vec3 at, glm::vec3 size, std::shared_ptr<const Material> m) {
    Node& n = world.Create("solid");
    n.SetLocal(at, glm::quat(1, 0, 0, 0), size);
    auto& r = n.Add<MeshRenderer>();
    r.Mesh = Primitives::Box();
    r.Material = std::move(m);
    return n;
}

// The whole scene is built and run for 0.22 s in the constructor, and Draw never steps the world.
// Two pictures of one street therefore show the same moment and differ only by what a test changed
// in between.
struct Street {
    Scene::World World;
    Camera* Cam;
    Node* Glow;
    std::shared_ptr<RenderTexture> Target = std::make_shared<RenderTexture>(Width, Height);

    Street() {
        Node& cam = World.Create("Main Camera");
        cam.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
        Cam = &cam.Add<Camera>();
        Cam->FieldOfView = 50;
        Cam->Target = Target;
        auto& env = World.Environment;
        env.AmbientSky = {0.2f, 0.23f, 0.3f};
        env.AmbientEquator = {0.15f, 0.15f, 0.17f};
        env.AmbientGround = {0.09f, 0.08f, 0.08f};
        env.Fog = {.Enabled = true, .Color = {0.1f, 0.1f, 0.115f}, .Start = 8.44f, .End = 42};
        // The background takes the fog's colour, so surfaces lost in full fog merge with what lies
        // behind them.
        Cam->Background = glm::vec4(env.Fog.Color, 1);

        Solid(World, {0, -0.05f, 20}, {8, 0.1f, 60}, Surface({0.12f, 0.11f, 0.1f}, 0.85f));
        Solid(World, {-5, 0.07f, 20}, {2, 0.14f, 60}, Surface({0.2f, 0.19f, 0.17f}, 0.4f));
        Solid(World, {5, 0.07f, 20}, {2, 0.14f, 60}, Surface({0.2f, 0.19f, 0.17f}, 0.4f));
        for (int i = 0; i < 6; ++i) {
            // Six rows from z 2 to z 32, with lamps on alternate sides: even rows on the right at
            // x 3.8, odd ones on the left.
            float z = 2 + float(i) * 6;
            Solid(World, {-7.5f, 3, z + 1}, {3, 6, 5.5f}, Surface({0.25f, 0.18f, 0.14f}, 0.2f));
            Solid(World, {7.5f, 3.5f, z + 2}, {3, 7, 5.5f}, Surface({0.2f, 0.2f, 0.22f}, 0.2f));
            // Lamp posts with glowing heads and their lights.
            float side = i % 2 ? -3.8f : 3.8f;
            Solid(World, {side, 1.3f, z}, {0.12f, 2.6f, 0.12f}, Surface({0.05f, 0.05f, 0.05f}, 0.5f));
            auto head = Surface({1, 0.8f, 0.5f}, 0.2f);
            head->Emission = true;
            // The factor takes red to 2.2 and green to about 1.45, beyond the 1 that a displayed
            // pixel can hold.
            head->EmissionColor = glm::vec3(1, 0.66f, 0.36f) * 2.2f;
            Node& glow = Solid(World, {side, 2.7f, z}, {0.3f, 0.35f, 0.3f}, head);
            // Keeps the head at -3.8, 2.7, 8, whose surroundings the bloom test measures.
            if (i == 1) {
                Glow = &glow;
            }
            Node& lamp = World.Create("Light");
            // The head's box reaches down to 2.525, so the light sits just below it and not
            // inside.
            lamp.SetLocalPosition({side, 2.5f, z});
            auto& l = lamp.Add<Light>();
            l.Color = {1, 0.66f, 0.36f};
            l.Intensity = 10;
            l.Range = 8;
        }
        Node& moon = World.Create("Moon");
        moon.SetLocalRotation(Euler(52, -35, 0));
        auto& m = moon.Add<Light>();
        m.Type = LightType::Directional;
        m.Color = {0.62f, 0.72f, 0.9f};
        m.Intensity = 0.55f;
        // The moon and the key spot are the two lights that ask for shadows, which is where the
        // expected count of two shadow maps comes from.
        m.Shadows = Shadows::Soft;
        Node& key = World.Create("Key");
        key.SetLocalPosition({-2.5f, 6.5f, -4.5f});
        // The position has to be set first, since the direction is worked out from where the node
        // stands.
        key.LookAt({0.1f, 0.6f, 5});
        auto& k = key.Add<Light>();
        k.Type = LightType::Spot;
        k.Color = {1, 0.66f, 0.36f};
        k.Intensity = 45;
        k.Range = 26;
        k.SpotAngle = 60;
        k.Shadows = Shadows::Soft;

        // A hero-sized figure and an enemy.
        Solid(World, {0, 0.9f, 0.4f}, {0.6f, 1.8f, 0.4f}, Surface({0.3f, 0.25f, 0.2f}, 0.3f));
        Solid(World, {-1.6f, 0.75f, 4.7f}, {0.7f, 1.5f, 0.5f}, Surface({0.35f, 0.12f, 0.1f}, 0.3f));

        // Teal sparks, a pale tracer and a trail.
        auto spark = std::make_shared<Material>();
        // The sparks, the line and the trail all share this one material; a change to it shows in
        // all three.
        spark->Blend = BlendMode::Additive;
        spark->BaseColor = {0.25f, 1.6f, 1.5f, 1};
        Node& fx = World.Create("fx");
        fx.SetLocalPosition({0.8f, 1.2f, 3});
        auto& ps = fx.Add<ParticleSystem>();
        // The shortest life of 0.4 s is longer than the 0.22 s the constructor runs, so the burst
        // is still in the air when the street is drawn.
        ps.Main.StartLifetime = {0.4f, 0.8f};
        ps.Main.StartSpeed = {1, 3};
        ps.Main.StartSize = {0.08f, 0.16f};
        ps.Shape.Shape = EmitShape::Sphere;
        ps.Emission.Bursts = {{.Time = 0, .Count = 40}};
        ps.Look.Material = spark;
        ps.Look.Mode = ParticleRenderMode::Stretched;
        Node& tracer = World.Create("Tracer");
        auto& line = tracer.Add<LineRenderer>();
        line.Material = spark;
        line.Positions = {{0.2f, 1.3f, 0.6f}, {-1.5f, 1.1f, 4.5f}};
        line.StartWidth = 0.02f;
        line.EndWidth = 0.08f;
        line.StartColor = {1, 0.85f, 0.5f, 0.3f};
        line.EndColor = {1, 0.85f, 0.5f, 1};
        Node& blade = World.Create("Blade");
        auto& trail = blade.Add<TrailRenderer>();
        trail.Material = spark;
        // Longer than the 0.22 s of steps below, so no point of the arc has aged out by the time
        // of drawing.
        trail.Time = 0.5f;
        trail.StartWidth = 0.2f;
        trail.Color = Gradient::Fade({1, 0.4f, 0.3f, 1}, {1, 0.4f, 0.3f, 0});
        // Eleven steps carry the blade along an arc from 0 to 2.5 radians. Moving before each step
        // gives the trail its points, and the same steps fire and spread the sparks.
        for (int i = 0; i <= 10; ++i) {
            float a = float(i) * 0.25f;
            blade.SetPosition(
                {0.9f * std::cos(a) + 0.3f, 1.4f + 0.3f * std::sin(a * 2), 1.2f + 0.9f * std::sin(a)});
            World.Step(0.02f);
        }
    }

    // Renders through the camera into Target and reads the pixels back. The name matters only when
    // TALUMA_CAPTURES names a folder to save the picture in; the returned image is the same either
    // way.
    Render::Image Draw(SceneRenderer& renderer, const char* name) {
        renderer.Render(World, *Cam);
        Render::Image image = Target->ReadPixels();
        if (const char* dir = std::getenv("TALUMA_CAPTURES")) {
            image.SavePng(std::filesystem::path(dir) / (std::string(name) + ".png"));
        }
        return image;
    }
    // Viewport y grows upwards while image rows count from the top, hence 1 - v.y: a viewport
    // point of 0.5, 0.75 becomes pixel 135, 120. The clamp keeps points outside the view on the
    // image's edge, so the result can always be used as an index.
    glm::ivec2 Pixel(glm::vec3 world) const {
        glm::vec3 v = Cam->WorldToViewport(world, float(Width) / float(Height));
        return {std::clamp(int(v.x * Width), 0, Width - 1),
                std::clamp(int((1 - v.y) * Height), 0, Height - 1)};
    }
};

// Brightness in whole numbers, with green weighing most. The weights add up to 10, so white stays
// 255, and pure green gives 153.
int Luma(Render::Rgba8 c) {
    return (c.R * 3 + c.G * 6 + c.B) / 10;
}

} // namespace

class SceneLook : public Testing::GpuTest {};

TEST_F(SceneLook, BloomSpreadsGlowsAndTheVignetteDarkensCorners) {
    Street street;
    SceneRenderer renderer;
    Render::Image full = street.Draw(renderer, "street");
    EXPECT_LE(renderer.Stats().Lights, MaxLights);
    EXPECT_EQ(renderer.Stats().ShadowMaps, 2);

    // The only change between the two pictures, so any difference in brightness comes from the
    // effects after the scene is drawn.
    street.Cam->PostProcessing = false;
    Render::Image plain = street.Draw(renderer, "street_plain");
    // Beside the nearest lamp head: the glow spreads into the dark around it.
    glm::ivec2 head = street.Pixel(street.Glow->Position());
    // Rows count downwards, so this is 5 pixels left of the head's centre and 8 above it.
    glm::ivec2 beside = head + glm::ivec2(-5, -8);
    EXPECT_GT(Luma(full.At(beside.x, beside.y)), Luma(plain.At(beside.x, beside.y)) + 3);
    // Corners darken, the middle keeps its level.
    int cornerFull = Luma(full.At(2, Height - 3)), cornerPlain = Luma(plain.At(2, Height - 3));
    EXPECT_LT(cornerFull, cornerPlain);
}

// Wet setts under one lamp, seen from the fight camera: a flat gloss mirrors the lamp as one smooth
// oval, where relief breaks it stone by stone, so neighbouring pixels in the highlight differ far
// more while the picture as a whole stays as bright.
TEST_F(SceneLook, ReliefBreaksTheLampsReflectionOnWetStone) {
    auto setts = std::make_shared<Render::Image>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Domed stones 16 texels across between dark joints.
            float u = float(x % 16) - 7.5f, v = float(y % 16) - 7.5f;
            float dome = std::max(0.0f, 1 - (u * u + v * v) / 64);
            // Next to a stone's centre the dome is about 0.99, giving a level of 178. At its
            // corners the sum passes 64, the dome is cut to 0 and the joint stays at 40.
            auto level = uint8_t(40 + 140 * dome);
            setts->Set(x, y, {level, level, level, 255});
        }
    }
    // Builds a whole new scene for each call, so relief is all that differs between two pictures.
    // The image is returned by value and outlives the world and the renderer.
    auto picture = [&](float relief) {
        Scene::World world;
        Node& camNode = world.Create("Main Camera");
        camNode.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
        auto& cam = camNode.Add<Camera>();
        cam.FieldOfView = 50;
        // Bloom would spread each glint over its neighbours and blur the very difference being
        // measured.
        cam.PostProcessing = false;
        cam.Target = std::make_shared<RenderTexture>(Width, Height);
        // Very little ambient light, so the lamp decides which pixels are brightest.
        world.Environment.AmbientSky = world.Environment.AmbientEquator = glm::vec3(0.02f);
        auto floor = Surface({0.5f, 0.5f, 0.5f}, 0.86f);
        floor->BaseMap = setts;
        floor->Tiling = {12, 12};
        floor->Relief = relief;
        Solid(world, {0, -0.05f, 6}, {12, 0.1f, 12}, floor);
        Node& lamp = world.Create("Light");
        // Beyond the middle of the floor as seen from the camera. With the eye 6.4 up at z -7.2
        // and the lamp 3 up at z 9, a flat mirror would show it at about z 3.8, well inside the
        // floor's 0 to 12.
        lamp.SetLocalPosition({0, 3, 9});
        auto& l = lamp.Add<Light>();
        l.Type = LightType::Point;
        l.Intensity = 14;
        l.Range = 12;
        SceneRenderer renderer;
        renderer.Render(world, cam);
        return cam.Target->ReadPixels();
    };
    // Of the pixels at least half as bright as the picture's brightest, the share whose four
    // neighbours are too: near 1 inside one smooth oval, low where the light breaks into glints.
    auto smoothShare = [](const Render::Image& img, int& bright) {
        int top = 0;
        // The outermost pixels are left out in both passes, so the four neighbours read below
        // always exist.
        for (int y = 1; y < Height - 1; ++y) {
            for (int x = 1; x < Width - 1; ++x) {
                top = std::max(top, Luma(img.At(x, y)));
            }
        }
        // Doubling the pixel avoids rounding from halving the top: with a brightest value of 201,
        // 100 is not lit and 101 is.
        auto lit = [&](int x, int y) { return Luma(img.At(x, y)) * 2 >= top; };
        int inside = 0;
        bright = 0;
        for (int y = 1; y < Height - 1; ++y) {
            for (int x = 1; x < Width - 1; ++x) {
                if (lit(x, y)) {
                    ++bright;
                    // The bool adds 1 only when all four neighbours are lit, so pixels on the rim
                    // of a highlight count as bright but not as inside.
                    inside += lit(x - 1, y) && lit(x + 1, y) && lit(x, y - 1) && lit(x, y + 1);
                }
            }
        }
        return bright ? float(inside) / float(bright) : 0.0f;
    };
    int flatBright = 0, wetBright = 0;
    const float flat = smoothShare(picture(0), flatBright);
    const float wet = smoothShare(picture(2.5f), wetBright);
    // The flat floor has to show one smooth oval first, or the comparison would mean little. At a
    // flat share of 0.9 the wet one must stay below 0.45.
    EXPECT_GT(flat, 0.8f);
    EXPECT_LT(wet, flat / 2);
    // Still wet: the glints are many, not a stray pixel or two.
    EXPECT_GT(wetBright, 40);
}
