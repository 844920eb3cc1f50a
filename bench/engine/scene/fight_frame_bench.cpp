// A fight frame: stepping six animated, skinned figures with effects in an arena of lamps and
// pieces and building the camera's draw list and effect geometry (our CPU), and drawing it all
// with shadows and post-processing at 540 x 960 (the GPU, or the software renderer).
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/scene/animator.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/effect_geometry.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/static_batch.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

namespace {

// Shared by the skeleton, the clip's tracks, the bind poses and the vertex weights, which all have
// to agree on it. Vertex indices are stored as uint8_t, so it can't go above 256.
constexpr int Bones = 22;

// A figure: a chain of bones, a skinned body of a few hundred triangles, a looping clip on every
// bone, and a trail on its hand.
void Figure(World& world, glm::vec3 at, const std::shared_ptr<AnimatorController>& controller,
            const std::shared_ptr<const Material>& material, const std::shared_ptr<Mesh>& body) {
    Node& root = world.Create("Figure");
    root.SetLocalPosition(at);
    Node* parent = &root;
    std::vector<NodeHandle> bones;
    for (int b = 0; b < Bones; ++b) {
        Node& bone = world.Create("Bone" + std::to_string(b), parent);
        bone.SetLocalPosition({0, 0.08f, 0});
        // The order matters: a vertex's bone index b means the b-th handle here and the b-th bind
        // pose.
        bones.push_back(bone.Handle());
        // Every fifth bone ends a limb and the next starts again at the root: bones 0-4, 5-9,
        // 10-14 and 15-19 form four chains, and 20-21 a short fifth.
        parent = b % 5 == 4 ? &root : &bone;
    }
    auto& skin = root.Add<MeshRenderer>();
    skin.Mesh = body;
    skin.Material = material;
    skin.Bones = bones;
    auto& anim = root.Add<Animator>();
    anim.Controller = controller;
    // After the loop parent is the last bone, Bone21, so the trail moves with the animation. With
    // a bone count divisible by five it would be the root instead.
    parent->Add<TrailRenderer>().Material = material;
}

// The scene both benchmarks use. Cam and Arena point at things created in World, so they are good
// only as long as it is.
struct Fight {
    Taluma::Engine::Scene::World World;
    Camera* Cam;
    Node* Arena;
    EffectGeometry Effects;
    DrawList List;

    Fight() {
        Node& cam = World.Create("Main Camera");
        cam.SetPositionAndRotation({0, 6.4f, -7.2f}, Euler(27, 0, 0));
        Cam = &cam.Add<Camera>();
        Cam->FieldOfView = 50;
        auto stone = std::make_shared<Material>();
        auto glow = std::make_shared<Material>();
        glow->Blend = BlendMode::Additive;
        // The arena: slabs, rows of pieces and lamps.
        Node& arena = World.Create("Arena");
        Arena = &arena;
        for (int i = 0; i < 160; ++i) {
            Node& n = World.Create("Piece", &arena);
            // Two pieces share a row, one on each side: i = 0 and 1 stand at x = 5 and -5 with z =
            // -4, and the last pair, row 79, at z = 43.4. All use the same box and material.
            const int row = i / 2;
            n.SetLocal({float(i % 2 ? -5 : 5), 1, float(row) * 0.6f - 4}, Euler(0, float(i * 37), 0),
                       glm::vec3(1.5f));
            auto& r = n.Add<MeshRenderer>();
            r.Mesh = Primitives::Box();
            r.Material = stone;
        }
        Node& moon = World.Create("Moon");
        moon.SetLocalRotation(Euler(52, -35, 0));
        auto& m = moon.Add<Light>();
        m.Type = LightType::Directional;
        // Only this light and the spot below ask for shadows; the twelve lamps leave that setting
        // alone.
        m.Shadows = Shadows::Soft;
        Node& key = World.Create("Key");
        key.SetLocalPosition({-2.5f, 6.5f, -4.5f});
        key.LookAt({0.1f, 0.6f, 5});
        auto& k = key.Add<Light>();
        k.Type = LightType::Spot;
        k.Intensity = 45;
        k.Range = 26;
        k.SpotAngle = 60;
        k.Shadows = Shadows::Soft;
        for (int i = 0; i < 12; ++i) {
            Node& n = World.Create("Light");
            n.SetLocalPosition({i % 2 ? -3.8f : 3.8f, 2.6f, float(i) * 4});
            auto& l = n.Add<Light>();
            l.Intensity = 10;
        }
        auto controller = std::make_shared<AnimatorController>();
        auto clip = std::make_shared<AnimationClip>();
        clip->Length = 1;
        // Tracks carry the names Figure gives its bones. Each turns 20 degrees by the half second
        // and is back at no rotation at 1, the clip's length, so the loop closes without a jump.
        for (int b = 0; b < Bones; ++b) {
            clip->Tracks.push_back({.Bone = "Bone" + std::to_string(b),
                                    .Rotation = {{0, glm::quat(1, 0, 0, 0)},
                                                 {0.5f, AngleAxis(20, Right)},
                                                 {1, glm::quat(1, 0, 0, 0)}}});
        }
        controller->States.push_back({.Name = "Idle", .Clip = clip});
        auto body = std::make_shared<Mesh>(Primitives::MakeSphere(0.4f, 16, 24));
        for (size_t v = 0; v < body->Positions.size(); ++v) {
            // One entry per vertex, in step with Positions. Vertex 21 takes bones 21 and 0, and
            // the weights 0.7 and 0.3 add up to 1. Neighbouring vertices follow different bones,
            // so the whole skeleton is in use.
            body->BoneIndices.push_back({uint8_t(v % Bones), uint8_t((v + 1) % Bones), 0, 0});
            body->BoneWeights.push_back({0.7f, 0.3f, 0, 0});
        }
        body->BindPoses.assign(Bones, glm::mat4(1));
        glm::vec3 spots[] = {{0, 0, 0.4f},    {0, 0, 5.3f},   {-1.6f, 0, 4.7f},
                             {1.6f, 0, 4.7f}, {-0.85f, 0, 7}, {0.9f, 0, 7.2f}};
        for (const auto& s : spots) {
            Figure(World, s, controller, stone, body);
            Node& fx = World.Create("fx");
            // The emitter stands on its own at the figure's spot, one unit up, and is not a child
            // of the figure.
            fx.SetLocalPosition(s + glm::vec3(0, 1, 0));
            auto& ps = fx.Add<ParticleSystem>();
            ps.Main.Looping = true;
            ps.Emission.RateOverTime = 40;
            ps.Look.Material = glow;
        }
    }
};

void FightFrame(benchmark::State& state) {
    Fight fight;
    // One second of fight before timing starts, so that the emitters and trails already have
    // something to draw.
    for (int i = 0; i < 60; ++i) {
        fight.World.Step(1.0f / 60);
    }
    for (auto _ : state) {
        fight.World.Step(1.0f / 60);
        // The order is fixed: the list is built from the world just stepped, and the effect
        // geometry from that list. The aspect matches the 540 x 960 target of FightFrameDrawn.
        fight.List.Build(fight.World, *fight.Cam, 9.0f / 16.0f);
        auto batches = fight.Effects.Build(fight.List);
        benchmark::DoNotOptimize(batches);
    }
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond);

void FightFrameDrawn(benchmark::State& state) {
    // Static, so one window serves both arguments and outlives each run's renderer and target. If
    // opening fails it stays null, the run is skipped with the reason, and the next run tries
    // again. Its 64 x 64 size doesn't matter, as the camera draws into its own texture.
    static std::unique_ptr<Taluma::Engine::Window> window;
    if (!window) {
        try {
            window = Taluma::Engine::Window::Open({.Headless = true, .Width = 64, .Height = 64});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    Fight fight;
    fight.Cam->Target = std::make_shared<RenderTexture>(540, 960);
    SceneRenderer renderer;
    if (state.range(0) != 0) {
        // Merging happens before the loop, so its cost is not in the time, only its effect on
        // drawing.
        CombineStatic(fight.World, *fight.Arena);
    }
    // The world is stepped just this once; every pass then draws the same moment, and no
    // simulation is timed.
    fight.World.Step(1.0f / 60);
    for (auto _ : state) {
        renderer.Render(fight.World, *fight.Cam);
        // Reading back waits for the picture, so the time is the drawing's.
        benchmark::DoNotOptimize(fight.Cam->Target->ReadPixels());
    }
    state.counters["draws"] = renderer.Stats().DrawCalls;
    state.counters["triangles"] = renderer.Stats().Triangles;
}
// Argument 1: the arena's pieces merged into static batches.
BENCHMARK(FightFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(0)->Arg(1);

} // namespace
