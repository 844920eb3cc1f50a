// The effects player: lookups, pooling, stale stops, destroyed units, missiles, tracers and sounds.
#include <gtest/gtest.h>

#include "engine/scene/particles.h"
#include "engine/scene/trail.h"
#include "engine/scene/world.h"
#include "game/combat/effects_player.h"

using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Combat;
using Taluma::Core::Text;

namespace {

struct Played {
    size_t takes;
    float volume, jitter, skip, pitch;
    SfxKind kind;
};
class FakeSound : public ISoundPlayer {
public:
    void PlayAny(const std::vector<Clip>& takes, float volume, float pitchJitter, SfxKind kind, float skip,
                 float pitch) override {
        Calls.push_back({takes.size(), volume, pitchJitter, skip, pitch, kind});
    }
    std::vector<Played> Calls;
};

// A catalogue of two effects: "spark" (a burst with a mesh child and a trail) and "glow" (a loop).
struct Stage {
    World world;
    World templates;
    CombatFx fx;
    FakeSound sound;
    Node* spark = nullptr;
    Node* glow = nullptr;

    Stage() {
        spark = &templates.Create("spark");
        auto& ps = spark->Add<ParticleSystem>();
        ps.Main.Duration = 0.5f;
        ps.Emission.Bursts = {Burst{0, 5}};
        auto& shards = templates.Create("shards", spark).Add<ParticleSystem>();
        shards.Look.Mode = ParticleRenderMode::Mesh;
        shards.Emission.Bursts = {Burst{0, 3}};
        shards.Main.StartLifetime = 5;
        templates.Create("trail", spark).Add<TrailRenderer>();
        spark->SetLocalScale(glm::vec3(2));
        glow = &templates.Create("glow");
        auto& loop = glow->Add<ParticleSystem>();
        loop.Main.Looping = true;
        loop.Emission.RateOverTime = 30;
        fx.VfxEntries = {{"spark", spark, 0.5f, 1},
                         {"", glow, 1, 2},
                         {"glow", spark, 1, 2},
                         {"glow", glow, 1, 2},
                         {"hollow", nullptr, 1, 2}};
        fx.Sounds = {{"gunshot", {nullptr, nullptr}, 0.5f, 0.03f, 0.1f, SfxKind::Spell}};
        fx.TracerMaterial = std::make_shared<Material>();
    }
};

} // namespace

TEST(EffectsPlayer, LookupsByKey) {
    Stage s;
    EXPECT_EQ(s.fx.GetVfx("glow")->Model, s.glow); // the later entry wins
    EXPECT_EQ(s.fx.GetVfx(""), nullptr);
    EXPECT_EQ(s.fx.GetVfx(Text::Null()), nullptr);
    EXPECT_EQ(s.fx.GetVfx("hollow"), nullptr);
    EXPECT_EQ(s.fx.GetSound("nothing"), nullptr);
    s.fx.VfxEntries.push_back({"late", s.glow, 1, 2});
    EXPECT_EQ(s.fx.GetVfx("late"), nullptr); // built on first use...
    s.fx.OnEnable();
    EXPECT_NE(s.fx.GetVfx("late"), nullptr); // ...and again once reloaded

    FxPlayer player(s.world, &s.fx);
    EXPECT_EQ(player.First({"hit_crit", "glow", "spark"}), "glow");
    EXPECT_TRUE(player.First({"hit_crit"}).IsNull());
    size_t before = s.world.NodeCount();
    EXPECT_FALSE(player.Spawn("hit_crit", {0, 0, 0}));
    EXPECT_EQ(s.world.NodeCount(), before);

    FxPlayer none(s.world, nullptr);
    EXPECT_FALSE(none.Has("glow"));
    bool landed = false;
    none.Missile("glow", {0, 0, 0}, nullptr, 1, [&] { landed = true; });
    EXPECT_TRUE(landed);
}

TEST(EffectsPlayer, OneShotsArePooledAndRestarted) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    FxHandle first = player.Spawn("spark", {1, 2, 3}, std::nullopt, 3);
    ASSERT_TRUE(first);
    Node* copy = first.Get();
    EXPECT_EQ(copy->Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->LocalScale(), glm::vec3(2 * 0.5f * 3)); // model × entry × call
    EXPECT_TRUE(copy->ActiveSelf());
    s.world.Step(0.1f);
    EXPECT_GT(copy->Get<ParticleSystem>()->ParticleCount(), 0u);
    player.Tick(0.6f);
    EXPECT_TRUE(player.IsLive(first));
    player.Tick(0.5f);
    EXPECT_FALSE(player.IsLive(first));
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(player.IdleCopies(s.spark), 1u);

    FxHandle second = player.Spawn("spark", {0, 0, 0});
    EXPECT_EQ(second.Get(), copy); // reused, not made again
    EXPECT_EQ(copy->Get<ParticleSystem>()->ParticleCount(), 0u);
    EXPECT_TRUE(copy->Get<ParticleSystem>()->IsPlaying());

    // The first use's delayed stop must not reach the second use.
    player.Stop(first, 0);
    player.Tick(0.01f);
    EXPECT_TRUE(player.IsLive(second));
    EXPECT_TRUE(copy->Get<ParticleSystem>()->IsEmitting());
    // Nor may a stale stop destroy an idle copy.
    player.Clear();
    player.Stop(second, 0);
    player.Stop(copy, 0);
    s.world.FlushDestroyed();
    EXPECT_EQ(player.IdleCopies(s.spark), 1u);
    // A node the player never made is destroyed at once.
    Node& stray = s.world.Create("stray");
    NodeHandle strayHandle = stray.Handle();
    player.Stop(&stray, 1);
    EXPECT_FALSE(strayHandle);
}

TEST(EffectsPlayer, ACopyClearedWhileItPlayedBurstsAgainWhenReused) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    FxHandle first = player.Spawn("spark", {0, 0, 0});
    Node* copy = first.Get();
    s.world.Step(0.1f);
    const size_t fresh = copy->Get<ParticleSystem>()->ParticleCount();
    ASSERT_GT(fresh, 5u); // the burst and what the rate adds
    // A fight's end clears the copy before its system is done; the next fight's first use of it
    // must show its burst again, not carry on from the old clock.
    player.Clear();
    FxHandle again = player.Spawn("spark", {0, 0, 0});
    ASSERT_EQ(again.Get(), copy);
    s.world.Step(0.1f);
    EXPECT_EQ(copy->Get<ParticleSystem>()->ParticleCount(), fresh);
}

TEST(EffectsPlayer, StopFadesWherePlacedAndReleasesAfterTheFade) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    Node& unit = s.world.Create("unit");
    unit.SetLocalPosition({4, 0, 0});
    FxHandle aura = player.Attach("glow", &unit, {0, 1, 0});
    ASSERT_TRUE(aura);
    player.Tick(100);
    EXPECT_TRUE(player.IsLive(aura)); // attached effects live until stopped
    player.Stop(aura, 0);
    EXPECT_EQ(aura.Get()->Parent(), nullptr);
    EXPECT_EQ(aura.Get()->Position(), glm::vec3(4, 1, 0));
    EXPECT_FALSE(aura.Get()->Get<ParticleSystem>()->IsEmitting());
    EXPECT_TRUE(player.IsLive(aura));
    player.Tick(0);
    EXPECT_FALSE(player.IsLive(aura));
}

TEST(EffectsPlayer, AttachedSizeIgnoresTheUnitsScaleAndSurvivesItsDeath) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    Node& small = s.world.Create("small");
    Node& big = s.world.Create("big");
    big.SetLocalScale(glm::vec3(2));
    FxHandle a = player.Attach("spark", &small, {0, 0, 0}, 1.5f);
    FxHandle b = player.Attach("spark", &big, {0, 0, 0}, 1.5f);
    glm::vec3 sa = a.Get()->LossyScale(), sb = b.Get()->LossyScale();
    EXPECT_NEAR(sa.x, sb.x, 1e-5f);
    EXPECT_NEAR(sa.x, 2 * 0.5f * 1.5f, 1e-5f);

    // The unit dies with its effects on it: they are dropped, and the pool makes a new copy.
    s.world.Destroy(big);
    s.world.FlushDestroyed();
    player.Tick(0.1f);
    EXPECT_EQ(player.LiveCount(), 1u);
    player.Stop(a, 0);
    player.Tick(0.1f);
    s.world.Destroy(*a.Get()); // an idle copy destroyed elsewhere
    s.world.FlushDestroyed();
    FxHandle c = player.Spawn("spark", {0, 0, 0});
    ASSERT_TRUE(c);
    EXPECT_EQ(player.IdleCopies(s.spark), 0u);
}

TEST(EffectsPlayer, MissilesFollowTheirTargetAndLandOnce) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    glm::vec3 target{10, 0, 0};
    int landed = 0;
    player.Missile(
        "spark", {0, 0, 0}, [&] { return target; }, 1, [&] { ++landed; }, 2);
    player.Tick(0.5f);
    ASSERT_EQ(player.LiveCount(), 1u);
    target = {0, 0, 10}; // the target moved (or died where it stood)
    player.Tick(0.25f);
    EXPECT_EQ(landed, 0);
    player.Tick(0.25f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(player.MissileCount(), 0u);
    player.Tick(1);
    EXPECT_EQ(landed, 1);

    // A zero duration flies for 0.04 s; landing stops the burst and clears mesh particles at once.
    player.Missile(
        "spark", {0, 0, 0}, [&] { return target; }, 0, [&] { ++landed; });
    s.world.Step(0.01f);
    player.Tick(0.03f);
    EXPECT_EQ(landed, 1);
    player.Tick(0.011f);
    EXPECT_EQ(landed, 2);
    ASSERT_EQ(player.LiveCount(), 1u);
}

TEST(EffectsPlayer, LandingCallbacksMayFlyAgainOrClear) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    int landed = 0;
    auto to = [] { return glm::vec3(0, 0, 5); };
    // Three missiles: the last lands first and flies another; the middle one clears everything.
    player.Missile("spark", {0, 0, 0}, to, 0.1f, [&] { ++landed; });
    player.Missile("spark", {0, 0, 0}, to, 0.1f, [&] { ++landed, player.Clear(); });
    player.Missile("spark", {0, 0, 0}, to, 0.1f, [&] {
        ++landed;
        player.Missile("spark", {0, 0, 0}, to, 0.1f, [&] { ++landed; });
    });
    player.Tick(0.2f);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(player.MissileCount(), 0u);
    EXPECT_EQ(player.LiveCount(), 0u);
    player.Tick(0.2f);
    EXPECT_EQ(landed, 2);
}

TEST(EffectsPlayer, TracersThinFromTheShooterAndReturnToThePool) {
    Stage s;
    FxPlayer player(s.world, &s.fx);
    player.Tracer({0, 1, 0}, {0, 1, 8}, {1, 0.86f, 0.55f, 1}, 0.1f, 0.09f);
    Node* node = s.world.Find("Tracer");
    ASSERT_NE(node, nullptr);
    auto* line = node->Get<LineRenderer>();
    EXPECT_FLOAT_EQ(line->EndWidth, 0.1f);
    EXPECT_FLOAT_EQ(line->StartWidth, 0.05f);
    EXPECT_FLOAT_EQ(line->StartColor.a, 1);
    EXPECT_EQ(line->Positions[1], glm::vec3(0, 1, 8));
    EXPECT_EQ(line->CapVertices, 2);
    player.Tick(0.045f);
    EXPECT_LT(line->StartColor.a, line->EndColor.a);
    EXPECT_LT(line->StartWidth, 0.05f);
    player.Tick(0.05f);
    EXPECT_EQ(player.StreakCount(), 0u);
    EXPECT_EQ(player.IdleLines(), 1u);
    EXPECT_FALSE(node->ActiveSelf());
    player.Tracer({0, 0, 0}, {1, 0, 0}, glm::vec4(1), 0.1f, 0.1f);
    EXPECT_TRUE(node->ActiveSelf()); // the same line again
    EXPECT_EQ(player.IdleLines(), 0u);

    LineRenderer* tie = player.Link({0.6f, 0.36f, 0.94f, 1}, 0.04f);
    ASSERT_NE(tie, nullptr);
    NodeHandle tieNode = tie->Owner()->Handle();
    player.Clear();
    EXPECT_TRUE(tieNode); // tie lines belong to their owner
    player.Unlink(tie);
    player.Unlink(nullptr);
    EXPECT_FALSE(tieNode);

    s.fx.TracerMaterial = nullptr;
    EXPECT_EQ(player.Link(glm::vec4(1), 0.1f), nullptr);
    player.Tracer({0, 0, 0}, {1, 0, 0}, glm::vec4(1), 0.1f, 0.1f);
    EXPECT_EQ(player.StreakCount(), 0u);
}

TEST(EffectsPlayer, SoundsAndManualStepping) {
    Stage s;
    FxPlayer player(s.world, &s.fx, nullptr, &s.sound);
    player.Play("gunshot", 0.5f, 1.08f);
    player.Play("unknown");
    ASSERT_EQ(s.sound.Calls.size(), 1u);
    const Played& p = s.sound.Calls[0];
    EXPECT_EQ(p.takes, 2u);
    EXPECT_FLOAT_EQ(p.volume, 0.25f);
    EXPECT_FLOAT_EQ(p.jitter, 0.03f);
    EXPECT_FLOAT_EQ(p.skip, 0.1f);
    EXPECT_FLOAT_EQ(p.pitch, 1.08f);
    EXPECT_EQ(p.kind, SfxKind::Spell);

    player.Manual = true;
    player.Play("gunshot");
    EXPECT_EQ(s.sound.Calls.size(), 1u);
    FxHandle h = player.Spawn("glow", {0, 0, 0});
    auto* ps = h.Get()->Get<ParticleSystem>();
    s.world.Step(0.5f); // the world leaves manual systems alone
    EXPECT_EQ(ps->Time(), 0);
    player.Tick(0.25f);
    EXPECT_NEAR(ps->Time(), 0.25f, 1e-5f);
    EXPECT_GT(ps->ParticleCount(), 0u);
}
