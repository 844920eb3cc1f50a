// Particles (nesting, play, stop, clear, manual steps, turning), trails, ribbons and smooth noise.
#include <gtest/gtest.h>

#include "engine/scene/effect_geometry.h"
#include "engine/scene/noise.h"
#include "engine/scene/particles.h"
#include "engine/scene/primitives.h"
#include "engine/scene/space.h"
#include "engine/scene/trail.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

namespace {

// A two-level effect built afresh for each test: a 0.5 s root that fires 12 sparks at once, and a
// child that loops and emits 20 smoke particles a second. The pointers lead into World, so they
// hold only as long as this object does.
struct Effect {
    Taluma::Engine::Scene::World World;
    Node* Root;
    ParticleSystem* Sparks;
    ParticleSystem* Smoke;

    Effect() {
        Root = &World.Create("hit");
        Sparks = &Root->Add<ParticleSystem>();
        Sparks->Main.Duration = 0.5f;
        Sparks->Main.StartLifetime = 0.3f;
        // With no steady rate the burst is the only source of sparks, so tests can expect exact
        // counts.
        Sparks->Emission.RateOverTime = 0;
        Sparks->Emission.Bursts = {{.Time = 0, .Count = 12}};
        Node& child = World.Create("smoke", Root);
        Smoke = &child.Add<ParticleSystem>();
        Smoke->Main.Looping = true;
        Smoke->Main.StartLifetime = 2;
        Smoke->Emission.RateOverTime = 20;
    }
};

} // namespace

TEST(Particles, NestedSystemsPlayStopAndClearTogetherOrAlone) {
    Effect fx;
    // 0.1 s at 20 a second makes 2 smoke particles, while the burst at time 0 gives all 12 sparks.
    fx.World.Step(0.1f);
    EXPECT_EQ(fx.Sparks->ParticleCount(), 12u);
    EXPECT_EQ(fx.Smoke->ParticleCount(), 2u);

    // Stopping the root stops emission below it; live particles stay until their life ends.
    fx.Sparks->Stop();
    EXPECT_FALSE(fx.Smoke->IsEmitting());
    fx.World.Step(0.1f);
    // Had the child kept emitting, this step would have added two more. Smoke lives 2 s, so none
    // is lost to age either.
    EXPECT_EQ(fx.Smoke->ParticleCount(), 2u);
    EXPECT_TRUE(fx.Sparks->IsAlive());
    // This brings the sparks to 0.45 s, past their 0.3 s life, while the smoke is still far from
    // its 2 s.
    fx.World.Step(0.25f);
    EXPECT_EQ(fx.Sparks->ParticleCount(), 0u);

    // This system only: clear leaves the child's particles.
    fx.Sparks->Clear(false);
    EXPECT_EQ(fx.Smoke->ParticleCount(), 2u);
    fx.Sparks->Clear();
    EXPECT_EQ(fx.Smoke->ParticleCount(), 0u);
    // IsAlive needs both steps: emission was stopped above, and now neither system holds a
    // particle.
    EXPECT_FALSE(fx.Sparks->IsAlive());

    // Playing again starts over: the burst fires anew.
    fx.Sparks->Play(false);
    fx.World.Step(0.05f);
    EXPECT_EQ(fx.Sparks->ParticleCount(), 12u);
    // Play(false) starts the root alone. A restarted child would have emitted one particle in
    // these 0.05 s.
    EXPECT_EQ(fx.Smoke->ParticleCount(), 0u);
    // The sparks are only 0.05 s into a 0.3 s life, so a plain Stop would leave them. With both
    // arguments true they go at once.
    fx.Sparks->Stop(true, true);
    EXPECT_EQ(fx.Sparks->ParticleCount(), 0u);
}

TEST(Particles, ManualStepsMatchAndBillboardsMove) {
    // Builds its own effect, advances it by hand and returns the particles. The deduced return
    // type is a value, so the list is a copy that outlives fx.
    auto run = [](float step, int steps) {
        Effect fx;
        fx.Sparks->Manual = fx.Smoke->Manual = true;
        fx.Sparks->Main.Gravity = 1;
        fx.World.Step(1); // manual systems ignore the world's step
        EXPECT_EQ(fx.Sparks->ParticleCount(), 0u);
        fx.Sparks->Simulate(0, true, true);
        for (int i = 0; i < steps; ++i) {
            fx.Sparks->Simulate(step);
        }
        return fx.Sparks->Particles();
    };
    // Both runs cover 0.2 s, once in a single step and once in ten. That is short of the 0.3 s
    // life, so all 12 sparks are there to compare.
    auto coarse = run(0.2f, 1);
    auto fine = run(0.02f, 10);
    ASSERT_EQ(coarse.size(), 12u);
    ASSERT_EQ(fine.size(), 12u);
    // Particles are paired by index, which relies on both runs making the same random draws in the
    // same order.
    for (size_t i = 0; i < coarse.size(); ++i) {
        // Same draws, and long manual steps are cut into short ones: near the same place.
        EXPECT_NEAR(glm::distance(coarse[i].Position, fine[i].Position), 0, 0.05f);
        EXPECT_LT(coarse[i].Velocity.y, 2.0f); // gravity pulled
        EXPECT_NEAR(coarse[i].Age, 0.2f, 1e-4f);
    }
    // Two runs in which nothing moved would agree as well, so one spark must have travelled.
    EXPECT_GT(glm::length(coarse[0].Position), 0.2f);
}

TEST(Particles, LoopingSystemsBurstEveryCycle) {
    Effect fx;
    fx.Sparks->Main.Looping = true;
    // Outlasts the whole test, so the particle count is the total emitted so far.
    fx.Sparks->Main.StartLifetime = 10;
    // Fires 5 at 0.12 s and 5 more at 0.17 s, so each 0.5 s cycle of the system gives 10.
    fx.Sparks->Emission.Bursts = {{.Time = 0.12f, .Count = 5, .Cycles = 2, .Interval = 0.05f}};
    for (int i = 0; i < 11; ++i) {
        fx.World.Step(0.1f); // to 1.1 s: cycles start at 0, 0.5 and 1.0
    }
    // By 1.1 s the bursts at 0.12, 0.17, 0.62 and 0.67 have fired. The third cycle's are due at
    // 1.12 and 1.17, which the next step covers.
    EXPECT_EQ(fx.Sparks->ParticleCount(), 5u * 2u * 2u);
    fx.World.Step(0.1f);
    EXPECT_EQ(fx.Sparks->ParticleCount(), 5u * 2u * 3u);
    // One long step across a cycle's end still fires what that cycle owed.
    Effect late;
    late.Sparks->Main.Looping = true;
    late.Sparks->Main.StartLifetime = 10;
    late.Sparks->Emission.Bursts = {{.Time = 0.45f, .Count = 5}};
    late.Sparks->Update(0.3f);
    late.Sparks->Update(0.3f); // from 0.3 to 0.6 s, over the burst at 0.45 and the cycle's end at 0.5
    EXPECT_EQ(late.Sparks->ParticleCount(), 5u);
    // Bursts changed while playing are taken up safely.
    late.Sparks->Emission.Bursts.push_back({.Time = 0.2f, .Count = 3});
    // The system is 0.1 s into its second cycle, and this update takes it to 0.2, where the new
    // burst adds 3. The older one is not due again until 0.95 s.
    late.Sparks->Update(0.1f);
    EXPECT_EQ(late.Sparks->ParticleCount(), 8u);
}

TEST(Particles, LifeCurvesAndMaxParticles) {
    Effect fx;
    // The burst asks for 12, so the cap must cut it to 5.
    fx.Sparks->Main.MaxParticles = 5;
    // Equal ends leave no spread in the start colour, so the checks below can name exact values.
    fx.Sparks->Main.StartColorA = fx.Sparks->Main.StartColorB = {1, 0.5f, 0, 1};
    fx.Sparks->Look.ColorOverLife = Gradient::Fade({1, 1, 1, 1}, {1, 1, 1, 0});
    fx.Sparks->Look.SizeOverLife = Curve::Linear(1, 0);
    // Half of the 0.3 s life, so both curves are read at their midpoint: alpha and the size factor
    // are each 0.5.
    fx.World.Step(0.15f);
    ASSERT_EQ(fx.Sparks->ParticleCount(), 5u);
    const Particle& p = fx.Sparks->Particles()[0];
    EXPECT_NEAR(fx.Sparks->ColorOf(p).a, 0.5f, 1e-4f);
    // The start colour's green of 0.5 is multiplied by the gradient's 1; the gradient does not
    // replace it.
    EXPECT_NEAR(fx.Sparks->ColorOf(p).g, 0.5f, 1e-4f);
    // The size factor is 0.5 here, so 0.15 rests on a default start size of 0.3, which this test
    // does not set.
    EXPECT_NEAR(fx.Sparks->SizeOf(p), 0.15f, 1e-4f);
}

TEST(Trails, PointsFollowTheNodeAndAgeOut) {
    World world;
    Node& n = world.Create("blade");
    auto& trail = n.Add<TrailRenderer>();
    trail.Time = 0.1f;
    for (int i = 0; i < 5; ++i) {
        // The node moves before each step, so the point laid in that step is at the new place. The
        // last, at 0.15 s, is at x 0.4.
        n.SetPosition({float(i) * 0.1f, 0, 0});
        world.Step(0.03f);
    }
    // Points younger than 0.1 s: laid at 0.06, 0.09, 0.12 and 0.15.
    ASSERT_EQ(trail.Points().size(), 4u);
    EXPECT_NEAR(trail.Points().back().Position.x, 0.4f, 1e-6f);
    world.Step(0.03f); // standing still lays nothing new
    // At 0.18 s the point from 0.06 is 0.12 s old and drops out; the one from 0.09 is still just
    // young enough.
    EXPECT_EQ(trail.Points().size(), 3u);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

TEST(Trails, RibbonsFaceTheEyeWithTheirWidth) {
    std::vector<RibbonVertex> v;
    std::vector<uint32_t> idx;
    std::vector<RibbonPoint> pts = {{{0, 0, 0}, 0.2f, glm::vec4(1), 0}, {{1, 0, 0}, 0.4f, glm::vec4(1), 1}};
    BuildRibbon(pts, {0, 0, -5}, 0, v, idx);
    // Two vertices for each point, and two triangles for the one stretch between them.
    ASSERT_EQ(v.size(), 4u);
    ASSERT_EQ(idx.size(), 6u);
    // Seen from -z the strip spreads along y, by each end's width.
    EXPECT_NEAR(std::abs(v[1].Position.y - v[0].Position.y), 0.2f, 1e-5f);
    EXPECT_NEAR(std::abs(v[3].Position.y - v[2].Position.y), 0.4f, 1e-5f);
    EXPECT_NEAR(v[0].Position.z, 0, 1e-6f);
    BuildRibbon(pts, {0, 0, -5}, 3, v, idx);
    // BuildRibbon appends: the first ribbon's 4 vertices stay, the second strip adds 4, and asking
    // for 3 instead of 0 adds 2 x 4 at the ends.
    EXPECT_EQ(v.size(), 4u + 4u + 2u * 4u);
    for (uint32_t i : idx) {
        ASSERT_LT(i, v.size());
    }
}

TEST(Noise, SmoothInRangeContinuousAndRepeatable) {
    // Each bound starts at the opposite end of the range, so samples can only pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = float(i) * 0.173f, y = float(i % 37) * 0.29f;
        float n = Noise::Smooth(x, y);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        // A move of 0.001 may change the value by 0.01 at most, so a jump between cells would show
        // up here.
        EXPECT_NEAR(Noise::Smooth(x + 1e-3f, y), n, 0.01f);
        // Exact equality: the same input must give the same bits, with no state carried between
        // calls.
        EXPECT_EQ(Noise::Smooth(x, y), n);
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    // A constant would pass every check above, so the samples must also spread over more than half
    // the range.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_FLOAT_EQ(Noise::Smooth(3, 4), 0.5f);
}

TEST(Particles, GeometryFacesTheCameraOrCopiesTheMesh) {
    Effect fx;
    auto glow = std::make_shared<Material>();
    glow->Blend = BlendMode::Additive;
    fx.Sparks->Look.Material = glow;
    fx.Sparks->Main.StartSize = 0.5f;
    fx.Smoke->Look.Material = glow;
    fx.Smoke->Look.Mode = ParticleRenderMode::Mesh;
    fx.Smoke->Look.Mesh = Primitives::Box();
    Node& cam = fx.World.Create("cam");
    cam.SetPositionAndRotation({0, 0, -10}, glm::quat(1, 0, 0, 0));
    auto& camera = cam.Add<Camera>();
    fx.World.Step(0.1f);
    DrawList list;
    list.Build(fx.World, camera, 1);
    EffectGeometry geometry;
    auto batches = geometry.Build(list);
    ASSERT_EQ(batches.size(), 2u);
    size_t sparks = fx.Sparks->ParticleCount(), smoke = fx.Smoke->ParticleCount();
    for (const auto& b : batches) {
        bool mesh = b.VertexCount == smoke * Primitives::Box()->VertexCount();
        EXPECT_TRUE(mesh || b.VertexCount == sparks * 4);
        for (size_t i = 0; i < b.IndexCount; ++i) {
            // Indices count from the batch's own first vertex, so the limit is its VertexCount and
            // not the size of the shared array.
            ASSERT_LT(geometry.Indices[b.FirstIndex + i], b.VertexCount);
        }
        if (!mesh) {
            // Billboards seen along +z lie in the xy plane, as wide as their size.
            const auto& v = geometry.Vertices;
            EXPECT_NEAR(v[b.FirstVertex].Position.z, v[b.FirstVertex + 2].Position.z, 1e-4f);
            EXPECT_NEAR(glm::distance(v[b.FirstVertex].Position, v[b.FirstVertex + 3].Position), 0.5f, 1e-4f);
        }
    }
}

TEST(Particles, FlatCardsLieInTheirNodesPlane) {
    // Unturned, a flat card lies on the ground; under a node pitched upright it stands facing -z.
    for (float pitch : {0.0f, -90.0f}) {
        World world;
        Node& node = world.Create("disc");
        node.SetLocalRotation(Euler(pitch, 0, 0));
        auto& disc = node.Add<ParticleSystem>();
        // No speed and a point shape keep the single card on the node, so the extents measured
        // below are those of the card alone.
        disc.Main.StartSpeed = 0;
        disc.Main.StartSize = 2;
        disc.Shape.Shape = EmitShape::Point;
        disc.Emission.RateOverTime = 0;
        disc.Emission.Bursts = {{.Time = 0, .Count = 1}};
        disc.Look.Mode = ParticleRenderMode::Horizontal;
        disc.Look.Material = std::make_shared<Material>();
        Node& cam = world.Create("cam");
        cam.SetPositionAndRotation({0, 0, -10}, glm::quat(1, 0, 0, 0));
        auto& camera = cam.Add<Camera>();
        world.Step(0.05f);
        DrawList list;
        list.Build(world, camera, 1);
        EffectGeometry geometry;
        auto batches = geometry.Build(list);
        ASSERT_EQ(batches.size(), 1u);
        // Starting far outside on the wrong side makes the first vertex replace both bounds.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (size_t i = 0; i < batches[0].VertexCount; ++i) {
            lo = glm::min(lo, geometry.Vertices[batches[0].FirstVertex + i].Position);
            hi = glm::max(hi, geometry.Vertices[batches[0].FirstVertex + i].Position);
        }
        glm::vec3 extent = hi - lo;
        EXPECT_NEAR(extent.x, 2, 1e-4f) << pitch;
        // Unturned, the card measures 2 x 0 x 2. Pitched by -90 degrees its depth becomes height,
        // giving 2 x 2 x 0, so the card follows its node and not the world's ground.
        EXPECT_NEAR(extent.y, pitch == 0 ? 0 : 2, 1e-4f) << pitch;
        EXPECT_NEAR(extent.z, pitch == 0 ? 2 : 0, 1e-4f) << pitch;
    }
}

TEST(Particles, EffectsOnABoneFollowTheLatePoseOfThisFrame) {
    World world;
    Node& hand = world.Create("hand");
    Node& muzzle = world.Create("muzzle", &hand);
    auto& flash = muzzle.Add<ParticleSystem>();
    // Without speed or radius the particle is born exactly at the muzzle, so its position tells
    // where the muzzle was when it was emitted.
    flash.Main.StartSpeed = 0;
    flash.Shape.Radius = 0;
    flash.Emission.RateOverTime = 0;
    flash.Emission.Bursts = {{.Time = 0, .Count = 1}};
    auto& trail = muzzle.Add<TrailRenderer>();

    // The late pose moves the bone after the animators; the flash and the trail must see it.
    world.Step(0.02f, [&] { hand.SetPosition({2, 1, 0}); });
    ASSERT_EQ(flash.ParticleCount(), 1u);
    // The muzzle has no offset of its own, so x is the hand's 2. Emitting before the callback ran
    // would leave it at 0.
    EXPECT_NEAR(flash.WorldPosition(flash.Particles()[0]).x, 2, 1e-4);
    ASSERT_FALSE(trail.Points().empty());
    EXPECT_NEAR(trail.Points().back().Position.x, 2, 1e-4);
}

TEST(Particles, TurnAtTheirAngularVelocityFromBirth) {
    Effect fx;
    fx.Sparks->Main.StartRotation = 10;
    fx.Sparks->Main.StartAngularVelocity = 90;
    fx.World.Step(0.15f);
    ASSERT_GT(fx.Sparks->ParticleCount(), 0u);
    // Born during the step and already that old, so already turned as far.
    for (const Particle& p : fx.Sparks->Particles()) {
        // A spark 0.15 s old stands at 10 + 90 x 0.15 = 23.5 degrees.
        EXPECT_NEAR(p.Rotation, 10 + 90 * p.Age, 1e-3f);
    }
    // At 0.25 s the sparks are still within their 0.3 s life, so there are particles left for the
    // second loop, now at 32.5 degrees.
    fx.World.Step(0.1f);
    for (const Particle& p : fx.Sparks->Particles()) {
        EXPECT_NEAR(p.Rotation, 10 + 90 * p.Age, 1e-3f);
    }
}
