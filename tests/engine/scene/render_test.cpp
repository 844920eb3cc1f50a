// The renderer on a real headless GL ES context, checked by pixel probes at known projections:
// fog, soft shadows, skinning, mirrored winding, dyes and transparent targets.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "engine/platform/log.h"
#include "engine/render/image.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Scene;

namespace {

constexpr int Width = 180;
constexpr int Height = 320;

std::shared_ptr<Material> Matte(glm::vec3 color) {
    auto m = std::make_shared<Material>();
    m->BaseColor = glm::vec4(color, 1);
    m->Smoothness = 0.1f;
    return m;
}

Node& Solid(World& world, std::string name, glm::vec3 at, glm::vec3 size, std::shared_ptr<const Material> m,
            Node* parent = nullptr) {
    Node& n = world.Create(std::move(name), parent);
    n.SetLocal(at, glm::quat(1, 0, 0, 0), size);
    auto& r = n.Add<MeshRenderer>();
    r.Mesh = Primitives::Box();
    r.Material = std::move(m);
    return n;
}

// A unit quad turned by the angles and scaled, such as a picture card or a decal on the ground.
Node& Card(World& world, std::string name, glm::vec3 at, glm::vec3 euler, float size,
           std::shared_ptr<const Material> m) {
    Node& n = world.Create(std::move(name));
    n.SetLocal(at, Euler(euler.x, euler.y, euler.z), glm::vec3(size));
    auto& r = n.Add<MeshRenderer>();
    r.Mesh = Primitives::Quad();
    r.Material = std::move(m);
    return n;
}

// The fight camera over a dark ground, lit by a moon from above.
struct Stage {
    Scene::World World;
    Camera* Cam = nullptr;
    Light* Moon = nullptr;
    std::shared_ptr<RenderTexture> Target = std::make_shared<RenderTexture>(Width, Height);

    Stage() {
        Node& cam = World.Create("Main Camera");
        cam.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
        Cam = &cam.Add<Camera>();
        Cam->FieldOfView = 50;
        Cam->Background = {0.02f, 0.02f, 0.03f, 1};
        Cam->Target = Target;
        Cam->PostProcessing = false;
        Cam->AntiAliasing = false;
        Solid(World, "Ground", {0, -0.05f, 20}, {20, 0.1f, 60}, Matte({0.15f, 0.15f, 0.15f}));
        Node& moon = World.Create("Moon");
        moon.SetLocalRotation(Euler(52, -35, 0));
        Moon = &moon.Add<Light>();
        Moon->Type = LightType::Directional;
        Moon->Intensity = 1.2f;
        World.Environment.AmbientSky = World.Environment.AmbientEquator = World.Environment.AmbientGround =
            glm::vec3(0.08f);
    }

    Render::Image Draw(SceneRenderer& renderer, const char* name) {
        renderer.Render(World, *Cam);
        Render::Image image = Target->ReadPixels();
        if (const char* dir = std::getenv("TALUMA_CAPTURES")) {
            image.SavePng(std::filesystem::path(dir) / (std::string(name) + ".png"));
        }
        return image;
    }

    // A spot light 4.5 units straight above the point, shining down on it.
    Light& SpotAbove(glm::vec3 at, Shadows shadows) {
        Node& key = World.Create("Key");
        key.SetPositionAndRotation(at + glm::vec3(0, 4.5f, 0), Euler(90, 0, 0));
        auto& spot = key.Add<Light>();
        spot.Type = LightType::Spot;
        spot.Intensity = 40;
        spot.Range = 20;
        spot.SpotAngle = 90;
        spot.Shadows = shadows;
        return spot;
    }

    // The pixel (top row first) where a world point shows.
    Render::Rgba8 At(const Render::Image& image, glm::vec3 world) const {
        glm::vec3 v = Cam->WorldToViewport(world, float(Width) / float(Height));
        int x = std::clamp(int(v.x * Width), 0, Width - 1);
        int y = std::clamp(int((1 - v.y) * Height), 0, Height - 1);
        return image.At(x, y);
    }
};

int Luma(Render::Rgba8 c) {
    return (c.R * 3 + c.G * 6 + c.B) / 10;
}

SceneRenderer& Renderer() {
    static SceneRenderer renderer;
    return renderer;
}

} // namespace

class SceneRender : public Testing::GpuTest {};

TEST_F(SceneRender, FogTakesFarSurfacesToItsColour) {
    Stage s;
    auto white = Matte({1, 1, 1});
    Solid(s.World, "Near", {-1, 0.5f, 3}, {1, 1, 1}, white);
    Solid(s.World, "Far", {1, 0.5f, 40}, {3, 3, 3}, white);
    Fog& fog = s.World.Environment.Fog;
    fog = {.Enabled = true, .Color = {0.3f, 0.05f, 0.05f}, .Start = 8.44f, .End = 30};
    // As in a fight: the background is the fog's colour, and far things melt into it.
    s.Cam->Background = glm::vec4(fog.Color, 1);
    Render::Image image = s.Draw(Renderer(), "fog");
    Render::Rgba8 nearBox = s.At(image, {-1, 0.6f, 2.5f});
    Render::Rgba8 farBox = s.At(image, {1, 1, 38.5f});
    Render::Rgba8 background = image.At(Width / 2, 2);
    EXPECT_GT(Luma(nearBox), 150);
    EXPECT_NEAR(nearBox.R, nearBox.G, 8);
    EXPECT_NEAR(farBox.R, background.R, 3);
    EXPECT_NEAR(farBox.G, background.G, 3);
    EXPECT_GT(farBox.R, farBox.G + 60);
    // Halfway into the fog the ground is between its own colour and the fog's.
    Render::Rgba8 mid = s.At(image, {0, 0, 12});
    EXPECT_GT(mid.R, mid.G + 15);
    EXPECT_LT(mid.R, background.R - 15);
    fog.Enabled = false;
    Render::Image clear = s.Draw(Renderer(), "fog_off");
    EXPECT_NEAR(s.At(clear, {1, 1, 38.5f}).R, s.At(clear, {1, 1, 38.5f}).G, 8);
}

TEST_F(SceneRender, TheMoonCastsASoftShadow) {
    Stage s;
    s.Moon->Shadows = Shadows::Soft;
    // A raised slab: the camera sees the ground under it, where the moon's shadow falls.
    Solid(s.World, "Slab", {0, 1.5f, 3}, {2, 0.2f, 2}, Matte({0.6f, 0.6f, 0.6f}));
    glm::vec3 d = Euler(52, -35, 0) * Forward;
    glm::vec3 centre{0, 1.5f, 3};
    glm::vec3 shadow = centre + d * (centre.y / -d.y);
    glm::vec3 lit = shadow + glm::vec3(1.8f, 0, 0);
    Render::Image image = s.Draw(Renderer(), "shadow");
    int inShadow = Luma(s.At(image, shadow));
    int inLight = Luma(s.At(image, lit));
    EXPECT_LT(inShadow * 2, inLight) << inShadow << " vs " << inLight;
    // Without shadows the same spot is lit.
    s.Moon->Shadows = Shadows::None;
    Render::Image flat = s.Draw(Renderer(), "shadow_off");
    EXPECT_NEAR(Luma(s.At(flat, shadow)), inLight, 12);
    EXPECT_GE(Renderer().Stats().DrawCalls, 2);

    // A spot light straight above the slab: its shadow lies right below, with a soft rim.
    s.Moon->Enabled = false;
    s.SpotAbove({0, 1.5f, 3}, Shadows::Soft);
    Render::Image lamp = s.Draw(Renderer(), "shadow_spot");
    EXPECT_EQ(Renderer().Stats().ShadowMaps, 1);
    int under = Luma(s.At(lamp, {0.4f, 0, 3.9f}));
    int beside = Luma(s.At(lamp, {1.9f, 0, 3.9f}));
    EXPECT_LT(under * 2, beside) << under << " vs " << beside;
}

TEST_F(SceneRender, TheMoonAndASpotShadowAtOnceEachThroughItsOwnMap) {
    Stage s;
    s.Moon->Shadows = Shadows::Soft;
    Solid(s.World, "Slab", {0, 1.5f, 3}, {2, 0.2f, 2}, Matte({0.6f, 0.6f, 0.6f}));
    Light& spot = s.SpotAbove({0, 1.5f, 3}, Shadows::Hard);
    Render::Image both = s.Draw(Renderer(), "shadow_both");
    EXPECT_EQ(Renderer().Stats().ShadowMaps, 2);
    // The spot's shadow lies right under the slab, the moon's falls off towards -x and +z; each
    // ground point is in one of them, the last in neither.
    const glm::vec3 spotOnly{0.8f, 0, 3.0f};
    const glm::vec3 moonOnly{-1.5f, 0, 4.5f};
    const glm::vec3 neither{2.5f, 0, 3.0f};
    const int free = Luma(s.At(both, neither));
    for (glm::vec3 p : {spotOnly, moonOnly}) {
        EXPECT_LT(Luma(s.At(both, p)) * 4, free * 3)
            << p.x << ", " << p.z << ": " << Luma(s.At(both, p)) << " vs " << free;
    }
    // Each point keeps the other light: turned off, the light it is shaded from leaves it as lit.
    spot.Enabled = false;
    Render::Image moon = s.Draw(Renderer(), "shadow_moon_only");
    EXPECT_NEAR(Luma(s.At(both, spotOnly)), Luma(s.At(moon, spotOnly)), 6);
    spot.Enabled = true;
    s.Moon->Enabled = false;
    Render::Image lamp = s.Draw(Renderer(), "shadow_spot_only");
    EXPECT_NEAR(Luma(s.At(both, moonOnly)), Luma(s.At(lamp, moonOnly)), 6);
}

TEST_F(SceneRender, SkinnedMeshFollowsItsBonesAndMirroringKeepsFacesOut) {
    Stage s;
    // A bar two units tall whose upper half is bound to a second bone.
    Node& root = s.World.Create("Figure");
    root.SetLocalPosition({0, 0, 0.4f});
    Node& lower = s.World.Create("Lower", &root);
    Node& upper = s.World.Create("Upper", &lower);
    upper.SetLocalPosition({0, 1, 0});
    Mesh bar;
    for (int seg = 0; seg < 4; ++seg) {
        Mesh piece = Primitives::MakeBox({0.4f, 0.5f, 0.4f});
        bar.Append(piece, Compose({0, 0.25f + 0.5f * float(seg), 0}, glm::quat(1, 0, 0, 0), glm::vec3(1)));
    }
    for (const auto& p : bar.Positions) {
        bool top = p.y > 1.0f;
        bar.BoneIndices.push_back({top ? 1 : 0, 0, 0, 0});
        bar.BoneWeights.push_back({1, 0, 0, 0});
    }
    auto& skin = root.Add<MeshRenderer>();
    skin.Bones = {lower.Handle(), upper.Handle()};
    bar.BindPoses = BindPoses(root, skin.Bones);
    skin.Mesh = std::make_shared<Mesh>(bar);
    skin.Material = Matte({0.9f, 0.8f, 0.3f});

    Render::Image rest = s.Draw(Renderer(), "skin_rest");
    glm::vec3 tip{0, 1.8f, 0.4f};
    glm::vec3 bentTip{0.8f, 1.0f, 0.4f};
    EXPECT_GT(Luma(s.At(rest, tip)), Luma(s.At(rest, bentTip)) + 30);
    // Bending the upper bone 90 degrees to the right moves the upper half there.
    upper.SetLocalRotation(AngleAxis(-90, Forward));
    Render::Image bent = s.Draw(Renderer(), "skin_bent");
    EXPECT_GT(Luma(s.At(bent, bentTip)), Luma(s.At(bent, tip)) + 30);
    EXPECT_NEAR(skin.WorldBounds().Max.x, 1.0f, 0.01f);

    // Mirrored, the near face still shows (its winding is turned back).
    root.SetLocalScale({-1, 1, 1});
    Render::Image mirrored = s.Draw(Renderer(), "skin_mirrored");
    EXPECT_GT(Luma(s.At(mirrored, {-0.8f, 1.0f, 0.4f})), Luma(s.At(mirrored, bentTip)) + 30);
}

TEST_F(SceneRender, TintEmissionAndDyesDoNotDisturbEachOtherAndTargetsStayTransparent) {
    Stage s;
    s.Cam->Background = {0, 0, 0, 0};
    s.World.DestroyNow(*s.World.Find("Ground"));
    Node& a = Solid(s.World, "Dyed", {-0.8f, 1, 2}, {1, 2, 1}, Matte({0.18f, 0.18f, 0.18f}));
    Mesh zoned = Primitives::MakeBox();
    zoned.DyeZones.assign(zoned.Positions.size(), glm::vec4(0, 1, 0, 0));
    auto& r = *a.Get<MeshRenderer>();
    r.Mesh = std::make_shared<Mesh>(zoned);
    r.Properties.SetDye(1, {0, 0, 1, 1});
    r.Properties.SetTint({1, 1, 1, 1});
    Node& b = Solid(s.World, "Glowing", {0.8f, 1, 2}, {1, 2, 1}, Matte({0.1f, 0.1f, 0.1f}));
    b.Get<MeshRenderer>()->Properties.SetEmission({0, 2, 0});
    b.Get<MeshRenderer>()->Properties.SetTint({1, 0, 0, 1});
    Render::Image image = s.Draw(Renderer(), "dyes");
    Render::Rgba8 dyed = s.At(image, {-0.8f, 1, 1.5f});
    Render::Rgba8 glow = s.At(image, {0.8f, 1, 1.5f});
    EXPECT_GT(dyed.B, dyed.R + 40);
    EXPECT_GT(glow.G, 200) << "the tint does not remove the emission";
    EXPECT_EQ(s.At(image, {0, 5, 10}).A, 0) << "nothing drawn: transparent";
    EXPECT_EQ(dyed.A, 255);
}

TEST_F(SceneRender, PicturesShowUprightAndEdgesAreSmoothed) {
    Stage s;
    s.World.DestroyNow(*s.World.Find("Ground"));
    Render::Image picture(2, 2);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {255, 0, 0, 255});
    picture.Set(0, 1, {0, 0, 255, 255});
    picture.Set(1, 1, {0, 0, 255, 255});
    auto m = std::make_shared<Material>();
    m->BaseMap = std::make_shared<Render::Image>(picture);
    m->Unlit = true;
    // A card facing the camera: its top half shows the picture's top row.
    Node& card = Card(s.World, "Card", {0, 2, 3}, {27, 0, 0}, 3, m);
    Render::Image image = s.Draw(Renderer(), "picture");
    Render::Rgba8 top = s.At(image, card.TransformPoint({0, 0.4f, 0}));
    Render::Rgba8 bottom = s.At(image, card.TransformPoint({0, -0.4f, 0}));
    EXPECT_GT(top.R, top.B + 100);
    EXPECT_GT(bottom.B, bottom.R + 100);

    // Edge smoothing: along the card's slanted edge some pixels fall between card and background.
    card.SetLocal({0, 2, 3}, Euler(27, 0, 20), glm::vec3(3));
    m->BaseMap = nullptr;
    auto between = [&](bool smooth) {
        s.Cam->AntiAliasing = smooth;
        Render::Image shot = s.Draw(Renderer(), smooth ? "edge_smooth" : "edge_hard");
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                int l = Luma(shot.At(x, y));
                count += l > 60 && l < 200;
            }
        }
        return count;
    };
    EXPECT_GT(between(true), between(false) + 20);
}

TEST_F(SceneRender, BrokenMeshesAndLostBonesAreSkippedSafely) {
    Stage s;
    auto broken = std::make_shared<Mesh>(Primitives::MakeBox());
    broken->Indices.push_back(9999);
    broken->Indices.push_back(0);
    broken->Indices.push_back(1);
    Node& bad = Solid(s.World, "Bad", {0, 1, 3}, {2, 2, 2}, Matte({1, 1, 1}));
    bad.Get<MeshRenderer>()->Mesh = broken;
    // A skinned box whose only bone is destroyed: it stays where its node is.
    Node& body = s.World.Create("Body");
    body.SetLocalPosition({1.5f, 0.5f, 2});
    Node& bone = s.World.Create("Bone", &body);
    auto box = std::make_shared<Mesh>(Primitives::MakeBox());
    box->BoneIndices.assign(box->Positions.size(), {0, 0, 0, 0});
    box->BoneWeights.assign(box->Positions.size(), {1, 0, 0, 0});
    box->BindPoses = {glm::mat4(1)};
    auto& skin = body.Add<MeshRenderer>();
    skin.Mesh = box;
    skin.Material = Matte({1, 1, 1});
    skin.Bones = {bone.Handle()};
    s.World.Destroy(bone);
    s.World.FlushDestroyed();
    // A skin with more bones than the shader holds is left out, and said so once.
    auto crowd = std::make_shared<Mesh>(*box);
    crowd->Name = "Crowd";
    crowd->BindPoses.assign(49, glm::mat4(1));
    Node& many = Solid(s.World, "Many", {-1.5f, 0.5f, 2}, {1, 1, 1}, Matte({1, 1, 1}));
    many.Get<MeshRenderer>()->Mesh = crowd;
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Warn) {
            warnings.emplace_back(text);
        }
    });
    Render::Image image = s.Draw(Renderer(), "broken");
    bad.Get<MeshRenderer>()->Enabled = false;
    Render::Image without = s.Draw(Renderer(), "broken_off");
    Log::SetListener(nullptr);
    EXPECT_NEAR(Luma(s.At(image, {0, 1, 1.9f})), Luma(s.At(without, {0, 1, 1.9f})), 2)
        << "the broken mesh is not drawn";
    EXPECT_GT(Luma(s.At(image, {1.5f, 0.5f, 1.5f})), 100);
    many.Get<MeshRenderer>()->Mesh = Primitives::Box();
    Render::Image drawn = s.Draw(Renderer(), "broken_many");
    EXPECT_GT(Luma(s.At(drawn, {-1.5f, 0.5f, 1.5f})), Luma(s.At(image, {-1.5f, 0.5f, 1.5f})) + 30)
        << "the crowded skin is not drawn";
    const auto crowded = std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("\"Crowd\": 49 bones") != std::string::npos;
    });
    EXPECT_EQ(crowded, 1) << "warned once over two frames";
}

TEST_F(SceneRender, GradingActsOnTheWholePicture) {
    Stage s;
    Solid(s.World, "Red", {0, 1, 3}, {2, 2, 2}, Matte({0.8f, 0.1f, 0.1f}));
    s.Cam->PostProcessing = true;
    auto& post = s.World.Environment.Post;
    post.VignetteIntensity = 0;
    post.BloomIntensity = 0;
    Render::Image normal = s.Draw(Renderer(), "grade_normal");
    post.Saturation = 0;
    post.Exposure = 1;
    Render::Image grey = s.Draw(Renderer(), "grade_grey");
    Render::Rgba8 a = s.At(normal, {0, 1, 1.9f});
    Render::Rgba8 b = s.At(grey, {0, 1, 1.9f});
    EXPECT_GT(a.R, a.G + 60);
    EXPECT_NEAR(b.R, b.G, 2);
    EXPECT_NEAR(b.G, b.B, 2);
    EXPECT_GT(Luma(b), Luma(a)) << "a stop brighter";
}

TEST_F(SceneRender, OutlinesRimTheSilhouetteOnly) {
    Stage s;
    Node& ball = s.World.Create("Ball");
    ball.SetLocal({0, 1, 3}, glm::quat(1, 0, 0, 0), glm::vec3(1.5f));
    auto& r = ball.Add<MeshRenderer>();
    r.Mesh = Primitives::Sphere();
    r.Material = Matte({0.9f, 0.9f, 0.9f});
    // Just beyond the sphere's left edge (radius 0.75) as seen from the camera.
    glm::vec3 rim = ball.Position() + s.Cam->Owner()->RightAxis() * -0.8f;
    Render::Image plain = s.Draw(Renderer(), "outline_off");
    r.OutlineWidth = 0.1f;
    r.OutlineColor = {0.6f, 0, 0};
    Render::Image outlined = s.Draw(Renderer(), "outline_on");
    Render::Rgba8 before = s.At(plain, rim), after = s.At(outlined, rim);
    EXPECT_GT(after.R, after.G + 60);
    EXPECT_LT(before.R, before.G + 10);
    // The middle of the ball keeps its own shading.
    EXPECT_EQ(s.At(plain, ball.Position() - glm::vec3(0, 0, 0.7f)),
              s.At(outlined, ball.Position() - glm::vec3(0, 0, 0.7f)));
}

TEST_F(SceneRender, CamerasOfTwoSizesDrawInTurnByDepth) {
    Stage s;
    Solid(s.World, "Figure", {0, 1, 0.4f}, {0.6f, 2, 0.4f}, Matte({0.9f, 0.2f, 0.2f}));
    Node& close = s.World.Create("Portrait");
    close.SetPositionAndRotation({0, 1.2f, -2}, glm::quat(1, 0, 0, 0));
    auto& portrait = close.Add<Camera>();
    portrait.FieldOfView = 40;
    portrait.Background = {0, 0, 0, 0};
    portrait.Depth = -1;
    portrait.Target = std::make_shared<RenderTexture>(64, 96);
    for (int frame = 0; frame < 2; ++frame) {
        Renderer().RenderCameras(s.World, {64, 64}, {0, 0, 64, 64});
    }
    // The main camera drew last (higher depth), so the renderer's list is its.
    EXPECT_NEAR(Renderer().LastList().Aspect, float(Width) / float(Height), 1e-5f);
    Render::Image face = portrait.Target->ReadPixels();
    Render::Rgba8 middle = face.At(32, 48);
    EXPECT_GT(middle.R, middle.G + 40);
    EXPECT_EQ(face.At(2, 2).A, 0);
    Render::Image wide = s.Target->ReadPixels();
    Render::Rgba8 figure = s.At(wide, {0, 1, 0.1f});
    EXPECT_GT(figure.R, figure.G + 40);
}

TEST_F(SceneRender, ADepthOnlyCameraDrawsOverThePictureBeforeIt) {
    Stage s;
    Solid(s.World, "Figure", {-1, 1, 0.4f}, {0.6f, 2, 0.4f}, Matte({0.9f, 0.2f, 0.2f}));
    Node& lamp = Solid(s.World, "Lamp", {1, 1, 0.4f}, {0.6f, 2, 0.4f}, Matte({0.2f, 0.9f, 0.2f}));
    lamp.Layer = 7;
    s.Cam->CullingMask = AllLayers & ~(LayerMask{1} << 7);
    const Render::Image under = s.Draw(Renderer(), "depth_only_under");
    const Render::Rgba8 ground = s.At(under, {0, 0, 8});
    EXPECT_LT(s.At(under, {1, 1, 0.1f}).G, s.At(under, {1, 1, 0.1f}).R + 40) << "the lamp is not drawn yet";

    // A camera takes the lights of the layers it sees: the overlay has its own moon.
    Node& moon = s.World.Create("Overlay Moon");
    moon.Layer = 7;
    moon.SetLocalRotation(Euler(52, -35, 0));
    auto& light = moon.Add<Light>();
    light.Type = LightType::Directional;
    light.Intensity = 1.2f;
    const Node* main = s.World.Find("Main Camera");
    Node& eye = s.World.Create("Overlay");
    eye.SetPositionAndRotation(main->Position(), main->Rotation());
    auto& over = eye.Add<Camera>();
    over.FieldOfView = s.Cam->FieldOfView;
    over.Clear = ClearMode::DepthOnly;
    over.CullingMask = LayerMask{1} << 7;
    over.Target = s.Target;
    over.PostProcessing = false;
    over.AntiAliasing = false;
    Renderer().Render(s.World, over);
    const Render::Image both = s.Target->ReadPixels();

    // The second camera adds its layer and leaves every other pixel as the first one drew it.
    const Render::Rgba8 green = s.At(both, {1, 1, 0.1f});
    EXPECT_GT(green.G, green.R + 40);
    const Render::Rgba8 red = s.At(both, {-1, 1, 0.1f});
    EXPECT_GT(red.R, red.G + 40);
    const Render::Rgba8 kept = s.At(both, {0, 0, 8});
    EXPECT_EQ(std::tie(kept.R, kept.G, kept.B), std::tie(ground.R, ground.G, ground.B));
}

TEST_F(SceneRender, ALightLightsOnlyTheLayersItNames) {
    Stage s;
    s.Moon->Enabled = false;
    Solid(s.World, "Lit", {-1, 1, 3}, {1, 2, 1}, Matte({0.9f, 0.9f, 0.9f}));
    Node& b = Solid(s.World, "Unlit", {1, 1, 3}, {1, 2, 1}, Matte({0.9f, 0.9f, 0.9f}));
    b.Layer = 5;
    Node& bulb = s.World.Create("Bulb");
    bulb.SetLocalPosition({0, 1, 1});
    auto& light = bulb.Add<Light>();
    light.Intensity = 6;
    light.CullingMask = AllLayers & ~(1u << 5);
    Render::Image image = s.Draw(Renderer(), "layers");
    int lit = Luma(s.At(image, {-1, 1, 2.45f}));
    int unlit = Luma(s.At(image, {1, 1, 2.45f}));
    EXPECT_GT(lit, unlit + 60) << lit << " vs " << unlit;
}

TEST_F(SceneRender, ALampLightsTheEndOfALongWallWithinItsReachAndNothingBeyond) {
    Stage s;
    s.Moon->Enabled = false;
    Solid(s.World, "Wall", {0, 1, 4}, {8, 2, 0.5f}, Matte({0.9f, 0.9f, 0.9f}));
    Solid(s.World, "Far", {3, 1, 1}, {1, 2, 1}, Matte({0.9f, 0.9f, 0.9f}));
    SceneRenderer renderer;
    Render::Image dark = s.Draw(renderer, "reach_dark");
    // Beside the wall's left end, reaching 2.5 units: the wall's middle is out of its range.
    Node& bulb = s.World.Create("Bulb");
    bulb.SetLocalPosition({-5, 1, 3});
    auto& light = bulb.Add<Light>();
    light.Intensity = 8;
    light.Range = 2.5f;
    Render::Image lit = s.Draw(renderer, "reach_lit");
    EXPECT_GT(Luma(s.At(lit, {-3.7f, 1, 3.74f})), Luma(s.At(dark, {-3.7f, 1, 3.74f})) + 40);
    // What the lamp cannot reach looks as it did without it.
    for (glm::vec3 p : {glm::vec3(3, 1, 0.49f), glm::vec3(2, 1.5f, 3.74f)}) {
        const auto a = s.At(lit, p);
        const auto b = s.At(dark, p);
        EXPECT_EQ(std::tie(a.R, a.G, a.B), std::tie(b.R, b.G, b.B)) << p.x;
    }
}

TEST_F(SceneRender, ADepthBiasKeepsADecalOnItsGroundWhole) {
    Stage s;
    // A glow laid flat exactly on the ground's top, far down the lane where depth is coarse.
    auto pool = std::make_shared<Material>();
    pool->BaseColor = {0.8f, 0.6f, 0.3f, 1};
    pool->Blend = BlendMode::Additive;
    pool->Unlit = true;
    pool->DepthBias = 2;
    Card(s.World, "Pool", {0, 0, 22}, {90, 0, 0}, 6, pool);
    Render::Image image = s.Draw(Renderer(), "depth_bias");
    int ground = Luma(s.At(image, {5, 0, 22}));
    int whole = 0, probes = 0;
    for (float x = -2; x <= 2; x += 0.5f) {
        for (float z = 20; z <= 24; z += 0.5f) {
            ++probes;
            whole += Luma(s.At(image, {x, 0, z})) > ground + 60;
        }
    }
    EXPECT_EQ(whole, probes);
}

TEST_F(SceneRender, TheShadowOfUnmovingCastersIsKeptUntilTheyOrTheLightChange) {
    Stage s;
    s.Moon->Shadows = Shadows::Soft;
    SceneRenderer renderer;
    Node& slab = Solid(s.World, "Slab", {0, 1.5f, 3}, {2, 0.2f, 2}, Matte({0.6f, 0.6f, 0.6f}));
    // A figure that moves every frame is drawn into each frame's map over the kept one.
    Node& walker = Solid(s.World, "Walker", {-2, 0.5f, 1}, {0.4f, 1, 0.4f}, Matte({0.5f, 0.2f, 0.2f}));
    auto shadowOf = [&](glm::vec3 centre) {
        glm::vec3 d = s.Moon->Owner()->ForwardAxis();
        return centre + d * (centre.y / -d.y);
    };
    int frame = 0;
    auto step = [&](int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i, ++frame) {
            walker.SetLocalPosition({-2 + 0.01f * float(frame % 7), 0.5f, 1});
            renderer.Render(s.World, *s.Cam);
            drawn += renderer.Stats().KeptShadowsDrawn;
        }
        return drawn;
    };
    auto dark = [&](const Render::Image& image, glm::vec3 at) {
        return Luma(s.At(image, at)) * 2 < Luma(s.At(image, at + glm::vec3(1.8f, 0, 0)));
    };
    // The slab goes into the kept map once it has stood a few frames, and that map serves on.
    EXPECT_EQ(step(12), 1);
    EXPECT_EQ(step(5), 0);
    Render::Image kept = s.Draw(renderer, "kept_shadow");
    EXPECT_EQ(renderer.Stats().KeptShadowsDrawn, 0);
    EXPECT_TRUE(dark(kept, shadowOf({0, 1.5f, 3})));
    // Kept or drawn whole, the picture is the same to the pixel.
    SceneRenderer fresh;
    Render::Image whole = s.Draw(fresh, "kept_shadow_whole");
    EXPECT_EQ(fresh.Stats().KeptShadowsDrawn, 0);
    EXPECT_TRUE(std::ranges::equal(kept.Bytes(), whole.Bytes()));

    // Moved, the slab's shadow follows at once, and the map is kept again once it stands.
    slab.SetLocalPosition({0, 1.5f, 5});
    Render::Image moved = s.Draw(renderer, "kept_shadow_moved");
    EXPECT_TRUE(dark(moved, shadowOf({0, 1.5f, 5})));
    EXPECT_FALSE(dark(moved, shadowOf({0, 1.5f, 3})));
    EXPECT_EQ(step(12), 1);
    EXPECT_TRUE(dark(s.Draw(renderer, "kept_shadow_moved_kept"), shadowOf({0, 1.5f, 5})));

    // Another piece in its place (an arena built again) is drawn anew.
    s.World.DestroyNow(slab);
    Solid(s.World, "Other", {1.5f, 1.5f, 2}, {1, 0.2f, 1}, Matte({0.6f, 0.6f, 0.6f}));
    Render::Image other = s.Draw(renderer, "kept_shadow_other");
    EXPECT_FALSE(dark(other, shadowOf({0, 1.5f, 5})));
    EXPECT_TRUE(dark(other, shadowOf({1.5f, 1.5f, 2})));
    step(12);

    // A light turned elsewhere draws its map afresh, and keeps it again.
    s.Moon->Owner()->SetLocalRotation(Euler(60, 30, 0));
    Render::Image turned = s.Draw(renderer, "kept_shadow_turned");
    EXPECT_TRUE(dark(turned, shadowOf({1.5f, 1.5f, 2})));
    EXPECT_EQ(step(12), 1);
    Render::Image turnedKept = s.Draw(renderer, "kept_shadow_turned_kept");
    EXPECT_TRUE(std::ranges::equal(turnedKept.Bytes(), s.Draw(fresh, "kept_shadow_turned_whole").Bytes()));
}
