// The shared effect textures, drawn in code, and the emitters built over them.
#include "art/effects/fx_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/noise.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Effects {

using namespace Engine::Scene;
using Engine::Render::Image;
using Engine::Render::Rgba8;

// Takes the colour as 0xRRGGBB; bits above the lowest 24 are ignored. The result is not clamped:
// Hex(0xff8a30, 1, 1.9) gives about (1.9, 1.03, 0.36, 1).
glm::vec4 Hex(unsigned rgb, float alpha, float glow) {
    auto c = [&](int shift) { return float((rgb >> shift) & 0xff) / 255.0f * glow; };
    return {c(16), c(8), c(0), alpha};
}

namespace {
constexpr int Size = 64;

// A white picture whose alpha is the shape: the particle's colour tints it.
std::shared_ptr<const Image> Paint(const std::function<float(float, float)>& alpha) {
    // Samples are taken at pixel centres, so u and v run from -0.984 to 0.984 and never touch the
    // edge. Row 0 is v = -1, which the flame treats as its root.
    auto img = std::make_shared<Image>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float u = (float(x) + 0.5f) / Size * 2 - 1;
            float v = (float(y) + 0.5f) / Size * 2 - 1;
            // The clamp lets the shape functions go below 0 or above 1: smoke is negative in the
            // corners, and the rune adds overlapping lines.
            float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            img->Set(x, y, Rgba8{255, 255, 255, uint8_t(std::lround(a * 255))});
        }
    }
    return img;
}

std::shared_ptr<Material> Effect(const char* name, std::shared_ptr<const Image> map, BlendMode blend) {
    auto m = std::make_shared<Material>();
    m->Name = name;
    m->BaseMap = std::move(map);
    // Without this, filtering at the border could pull in colour from the opposite side and draw a
    // faint line there.
    m->BaseMapRepeat = false;
    m->Blend = blend;
    m->Unlit = true;
    // Cards hang under nodes turned every way, so they must show from behind as well.
    m->TwoSided = true;
    // Glows carry through the fog so a hit reads at the far side of the arena.
    m->Fog = blend != BlendMode::Additive;
    return m;
}

// Soft to the middle and exactly clear at the card's edge, so bright glows show no square.
float Falloff(float d) {
    // Reaches 0 at d = 1 and stays there beyond it, which the exponential alone would not.
    // Halfway, at d = 0.5, the result is about 0.47 * 0.56 = 0.27.
    float edge = std::max(0.0f, 1 - d * d);
    return std::exp(-d * d * 3.0f) * edge * edge;
}
} // namespace

// Painted once on the first call, then shared by all the emitters. The materials are const for
// that reason: to vary one, point a system at another or copy it, as the tracer does.
const FxMaterials& Materials() {
    static const FxMaterials kit = [] {
        FxMaterials k;
        k.Glow = Effect("FxGlow", Paint([](float u, float v) { return Falloff(std::hypot(u, v)); }),
                        BlendMode::Additive);
        // A hot core with a long thin body, laid along the card's length.
        k.Spark = Effect("FxSpark", Paint([](float u, float v) {
                             return Falloff(std::abs(u) * 3.5f) * (1 - std::abs(v)) * 1.4f;
                         }),
                         BlendMode::Additive);
        k.Smoke = Effect("FxSmoke", Paint([](float u, float v) {
                             float d = std::hypot(u, v);
                             float lumps = Noise::Smooth(u * 3 + 7, v * 3 + 3);
                             // The disc factor multiplies the lumps, so the puff ends at d = 1
                             // whatever the noise gives.
                             return (1 - d * d) * (0.45f + 0.75f * lumps);
                         }),
                         BlendMode::Alpha);
        k.Ring = Effect("FxRing", Paint([](float u, float v) {
                            float d = std::hypot(u, v);
                            // A soft band centred at 0.78 of the half-width. At the card's edge it
                            // is down to about 0.02, so no cut shows.
                            return std::exp(-std::pow((d - 0.78f) * 9, 2.0f));
                        }),
                        BlendMode::Additive);
        // A tongue: wide and soft at the root (bottom), narrowing to a point.
        k.Flame = Effect("FxFlame", Paint([](float u, float v) {
                             float t = (v + 1) * 0.5f;
                             // Half-width at height t: 0.51 at the root, about 0.63 near the
                             // middle and 0 at the tip. The tests below keep that last value from
                             // dividing by zero.
                             float w = 0.85f * std::sqrt(std::max(0.0f, 1 - t)) * (0.6f + t * 0.9f);
                             float edge = w > 0 ? 1 - std::abs(u) / std::max(w, 1e-3f) : 0;
                             return std::max(0.0f, edge) * (1.2f - t * 0.6f) *
                                    (0.7f + 0.5f * Noise::Smooth(u * 4, v * 5 + 2));
                         }),
                         BlendMode::Additive);
        // A crescent open towards -z: its bright edge leads the swing.
        k.Crescent = Effect("FxCrescent", Paint([](float u, float v) {
                                float outer = std::hypot(u, v + 0.25f);
                                float inner = std::hypot(u, v + 0.55f);
                                // Lit where a point is inside the outer circle and outside the
                                // inner one, whose centre lies further back. Along u = 0 that
                                // leaves v from 0.23 to 0.70, with soft ramps on both sides.
                                float band = std::clamp((0.95f - outer) * 8, 0.0f, 1.0f) *
                                             std::clamp((inner - 0.78f) * 6, 0.0f, 1.0f);
                                return band * (0.35f + 0.65f * std::clamp(v + 0.6f, 0.0f, 1.0f)) *
                                       (1 - std::abs(u) * 0.6f);
                            }),
                            BlendMode::Additive);
        // The cult's circled eye as a rune disc: two rings, spokes and a pupil.
        k.Rune =
            Effect("FxRune", Paint([](float u, float v) {
                       float d = std::hypot(u, v);
                       float a = std::atan2(v, u);
                       float rings = std::exp(-std::pow((d - 0.86f) * 16, 2.0f)) +
                                     std::exp(-std::pow((d - 0.62f) * 20, 2.0f));
                       // The sine is zero at twelve angles, so twelve spokes stand 30 degrees
                       // apart between the rings. Any change to this picture must look the same
                       // after half a turn, because the looping Rune relies on it.
                       float spokes =
                           d > 0.62f && d < 0.86f ? std::exp(-std::pow(std::sin(a * 6) * 5, 2.0f)) * 0.8f : 0;
                       float eye = std::exp(-std::pow((std::hypot(u * 0.6f, v * 1.4f) - 0.32f) * 14, 2.0f));
                       float pupil = std::exp(-d * d * 60);
                       return rings + spokes + eye + pupil;
                   }),
                   BlendMode::Additive);
        auto shard = std::make_shared<Material>();
        shard->Name = "FxShard";
        shard->Smoothness = 0.7f;
        // Shards are lit, unlike the cards, and this small emission keeps them from going black in
        // shadow.
        shard->Emission = true;
        shard->EmissionColor = {0.2f, 0.2f, 0.2f};
        k.Shard = shard;
        k.ShardMesh = Primitives::Box();
        {
            // A case with its rim: as long as the particle's size, a third as thick.
            Mesh m = Primitives::MakeCylinder(0.17f, 1, 10);
            Mesh rim = Primitives::MakeCylinder(0.21f, 0.12f, 10);
            for (auto& v : rim.Positions) {
                // Half the case's length less half the rim's is 0.5 - 0.06 = 0.44, so the rim ends
                // flush with the case.
                v.y -= 0.44f;
            }
            m.Append(rim);
            // Must follow the append, so the bounds take in the wider rim.
            m.RecalculateBounds();
            k.CaseMesh = std::make_shared<const Mesh>(std::move(m));
        }
        auto line =
            Effect("FxLine",
                   Paint([](float u, float v) { return Falloff(std::abs(v) * 1.2f) * (1 - u * u * 0.2f); }),
                   BlendMode::Additive);
        k.Line = line;
        return k;
    }();
    return kit;
}

// Position and angles are relative to root, and the scale is 1. Names need not be unique: several
// recipes give the same one to more than one child.
Node& Child(Node& root, const char* name, const glm::vec3& position, const glm::vec3& euler) {
    Node& n = root.Owner().Create(name, &root);
    n.SetLocal(position, Euler(euler), glm::vec3(1));
    return n;
}

namespace {
ParticleSystem& System(Node& root, const char* name, const std::shared_ptr<const Material>& material,
                       uint32_t seed) {
    // A node for each emitter is what lets Raise and Up move one layer without its neighbours.
    Node& n = Child(root, name);
    auto& ps = n.Add<ParticleSystem>();
    ps.Look.Material = material;
    ps.Seed = seed;
    // Silent until the builder adds a burst or a rate.
    ps.Emission.RateOverTime = 0;
    return ps;
}

// Unsigned overflow wraps by definition, so the sequence repeats from run to run. Seeds follow
// call order: adding a layer changes those of the layers built after it. The state is a plain
// static, so build from one thread at a time. The last bit is forced on, so a seed is never 0.
uint32_t NextSeed() {
    static uint32_t seed = 17;
    seed = seed * 1664525u + 1013904223u;
    return seed | 1u;
}

// Keeps the colour and lowers alpha alone, so the fade does not darken on its way out. Builders
// pass white here, because the tint already sits in the start colours.
Gradient FadeOut(const glm::vec4& c, float hold = 0.2f) {
    glm::vec4 clear = c;
    clear.a = 0;
    return {{{0, c}, {hold, c}, {1, clear}}};
}
Gradient FadeInOut(const glm::vec4& c) {
    glm::vec4 clear = c;
    clear.a = 0;
    return {{{0, clear}, {0.2f, c}, {0.7f, c}, {1, clear}}};
}

// One card born at once and living for life seconds: flashes, rings, arcs and runes.
ParticleSystem& Single(Node& root, const char* name, const std::shared_ptr<const Material>& material,
                       const glm::vec4& color, float size, float life, ParticleRenderMode mode) {
    auto& ps = System(root, name, material, NextSeed());
    // Callers refine this card afterwards, so their settings must come after the call: Arc gives
    // it speed and Rune a cycle shorter than its life.
    ps.Main.Duration = life;
    ps.Main.StartLifetime = life;
    ps.Main.StartSpeed = 0;
    ps.Main.StartSize = size;
    ps.Main.StartColorA = ps.Main.StartColorB = color;
    ps.Shape.Shape = EmitShape::Point;
    ps.Emission.Bursts = {Burst{0, 1}};
    ps.Look.Mode = mode;
    ps.Look.ColorOverLife = FadeOut(glm::vec4(1), 0.3f);
    return ps;
}
} // namespace

ParticleSystem& Flash(Node& root, const glm::vec4& color, float size, float life) {
    auto& ps = Single(root, "Flash", Materials().Glow, color, size, life, ParticleRenderMode::Billboard);
    // Springs open from half size in the first quarter, then creeps on: a flash of 2.6 goes from
    // 1.3 to 2.86 to 3.38.
    ps.Look.SizeOverLife = {{{0, 0.5f}, {0.25f, 1.1f}, {1, 1.3f}}};
    ps.Look.ColorOverLife = FadeOut(glm::vec4(1), 0.15f);
    return ps;
}

ParticleSystem& Sparks(Node& root, const glm::vec4& color, int count, float speed, float angle, float life) {
    auto& ps = System(root, "Sparks", Materials().Spark, NextSeed());
    ps.Main.Duration = life;
    // Life and speed are ranges up to the given values, so the burst breaks up instead of moving
    // as a shell. The second colour is 1.4 times brighter for the same reason.
    ps.Main.StartLifetime = {life * 0.6f, life};
    ps.Main.StartSpeed = {speed * 0.5f, speed};
    ps.Main.StartSize = 0.05f;
    ps.Main.StartColorA = color;
    ps.Main.StartColorB = glm::vec4(glm::vec3(color) * 1.4f, color.a);
    ps.Main.Gravity = 0.5f;
    ps.Main.Drag = 1.5f;
    ps.Shape.Shape = EmitShape::Cone;
    ps.Shape.Angle = angle;
    ps.Shape.Radius = 0.05f;
    ps.Emission.Bursts = {Burst{0, float(count)}};
    ps.Look.Mode = ParticleRenderMode::Stretched;
    ps.Look.LengthScale = 1.5f;
    ps.Look.SpeedScale = 0.05f;
    ps.Look.ColorOverLife = FadeOut(glm::vec4(1), 0.4f);
    ps.Look.SizeOverLife = Curve::Linear(1, 0.3f);
    return ps;
}

ParticleSystem& Smoke(Node& root, const glm::vec4& color, int count, float size, float life, float speed) {
    auto& ps = System(root, "Smoke", Materials().Smoke, NextSeed());
    ps.Main.Duration = life;
    ps.Main.StartLifetime = {life * 0.7f, life};
    ps.Main.StartSpeed = {speed * 0.4f, speed};
    ps.Main.StartSize = {size * 0.6f, size};
    ps.Main.StartRotation = {0, 360};
    ps.Main.StartColorA = color;
    ps.Main.StartColorB = glm::vec4(glm::vec3(color) * 0.8f, color.a);
    ps.Main.Drag = 2;
    // Puffs leave in all directions. A recipe that wants a jet sets a cone, and one that wants a
    // ground wave sets a circle.
    ps.Shape.Shape = EmitShape::Sphere;
    ps.Shape.Radius = size * 0.3f;
    ps.Emission.Bursts = {Burst{0, float(count)}};
    ps.Look.VelocityOverLife = {0, 0.35f, 0};
    ps.Look.SizeOverLife = Curve::Linear(0.6f, 1.6f);
    ps.Look.ColorOverLife = FadeInOut(glm::vec4(1));
    ps.Look.NoiseStrength = 0.2f;
    return ps;
}

ParticleSystem& Ring(Node& root, const glm::vec4& color, float size, float life) {
    auto& ps = Single(root, "Ring", Materials().Ring, color, size, life, ParticleRenderMode::Horizontal);
    // The size given is the final width. Four fifths of it is reached in the first 40 percent of
    // the life: a ring of 2.4 over 0.45 seconds is 1.92 wide after 0.18.
    ps.Look.SizeOverLife = {{{0, 0.15f}, {0.4f, 0.8f}, {1, 1}}};
    return ps;
}

namespace {
// A looping stream from a disc on the ground: flames, motes and embers.
ParticleSystem& Stream(Node& root, const char* name, const std::shared_ptr<const Material>& material,
                       const glm::vec4& color, const glm::vec4& hot, float rate, float radius, MinMax life,
                       MinMax speed, MinMax size) {
    auto& ps = System(root, name, material, NextSeed());
    ps.Main.Looping = true;
    ps.Main.Duration = 1;
    ps.Main.StartLifetime = life;
    ps.Main.StartSpeed = speed;
    ps.Main.StartSize = size;
    ps.Main.StartColorA = color;
    ps.Main.StartColorB = hot;
    ps.Shape.Shape = EmitShape::Circle;
    ps.Shape.Radius = radius;
    ps.Emission.RateOverTime = rate;
    // Fading at both ends hides births and deaths, so the stream looks continuous.
    ps.Look.ColorOverLife = FadeInOut(glm::vec4(1));
    return ps;
}
} // namespace

// Size comes before radius here, while Motes takes radius and then rise; swapped numbers still
// compile.
ParticleSystem& Flames(Node& root, const glm::vec4& color, float rate, float size, float radius) {
    // Tongues lick up from their colour towards a hot, paler core.
    glm::vec4 hot = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.9f, 1.1f, 0.45f), 0.45f), color.a);
    auto& ps = Stream(root, "Flames", Materials().Flame, color, hot, rate, radius, {0.35f, 0.6f},
                      {0.2f, 0.5f}, {size * 0.6f, size});
    ps.Look.Mode = ParticleRenderMode::Vertical;
    ps.Look.VelocityOverLife = {0, 1.4f, 0};
    ps.Look.SizeOverLife = {{{0, 0.5f}, {0.3f, 1}, {1, 0.2f}}};
    return ps;
}

ParticleSystem& Motes(Node& root, const glm::vec4& color, float rate, float radius, float rise) {
    auto& ps = Stream(root, "Motes", Materials().Glow, color, glm::vec4(glm::vec3(color) * 1.5f, color.a),
                      rate, radius, {0.8f, 1.4f}, {0.05f, 0.2f}, {0.06f, 0.12f});
    // A negative rise makes the motes sink, which several recipes use.
    ps.Look.VelocityOverLife = {0, rise, 0};
    ps.Look.NoiseStrength = 0.3f;
    ps.Look.NoiseFrequency = 2;
    return ps;
}

ParticleSystem& MoteBurst(Node& root, const glm::vec4& color, int count, float radius, float rise) {
    // Reuses the look of the stream with a rate of 0, then replaces the flow with a single burst.
    auto& ps = Motes(root, color, 0, radius, rise);
    ps.Main.Looping = false;
    ps.Emission.Bursts = {Burst{0, float(count)}};
    return ps;
}

ParticleSystem& Shards(Node& root, const glm::vec4& color, int count, float speed, float size) {
    auto& ps = System(root, "Shards", Materials().Shard, NextSeed());
    ps.Main.Duration = 0.8f;
    ps.Main.StartLifetime = {0.5f, 0.8f};
    ps.Main.StartSpeed = {speed * 0.5f, speed};
    ps.Main.StartSize = {size * 0.6f, size};
    ps.Main.StartRotation = {0, 360};
    ps.Main.StartColorA = color;
    ps.Main.StartColorB = glm::vec4(glm::vec3(color) * 0.7f, 1);
    ps.Main.Gravity = 1.2f;
    ps.Shape.Shape = EmitShape::Cone;
    ps.Shape.Angle = 50;
    ps.Emission.Bursts = {Burst{0, float(count)}};
    ps.Look.Mode = ParticleRenderMode::Mesh;
    ps.Look.Mesh = Materials().ShardMesh;
    // The pieces shrink away over the last fifth of their life, since this builder sets no fade
    // for them.
    ps.Look.SizeOverLife = {{{0, 1}, {0.8f, 1}, {1, 0}}};
    return ps;
}

ParticleSystem& Core(Node& root, const glm::vec4& color, float size, bool pulse) {
    auto& ps = System(root, "Core", Materials().Glow, NextSeed());
    ps.Main.Looping = true;
    ps.Main.Duration = 1;
    ps.Main.StartLifetime = 0.3f;
    ps.Main.StartSpeed = 0;
    ps.Main.StartSize = pulse ? MinMax(size * 0.8f, size * 1.2f) : MinMax(size);
    ps.Main.StartColorA = ps.Main.StartColorB = color;
    // Keeps the glow on a moving node; in world space a projectile would leave its cards behind.
    ps.Main.Space = SimulationSpace::Local;
    ps.Shape.Shape = EmitShape::Point;
    // At 24 a second and 0.3 seconds of life about seven cards overlap, which hides the single
    // births and makes the glow brighter than its colour suggests.
    ps.Emission.RateOverTime = 24;
    ps.Look.ColorOverLife = FadeInOut(glm::vec4(1));
    return ps;
}

ParticleSystem& Arc(Node& root, const glm::vec4& color, float size, float life) {
    auto& ps = Single(root, "Arc", Materials().Crescent, color, size, life, ParticleRenderMode::Billboard);
    // Thrown forward along +z as it opens.
    ps.Main.StartSpeed = 0.8f;
    ps.Shape.Shape = EmitShape::Cone;
    // A cone with no angle and no width is a straight line along +z. At 0.8 a second, an arc of
    // 0.2 seconds travels 0.16.
    ps.Shape.Angle = 0;
    ps.Shape.Radius = 0;
    ps.Look.SizeOverLife = {{{0, 0.6f}, {0.3f, 1}, {1, 1.1f}}};
    return ps;
}

ParticleSystem& Rune(Node& root, const glm::vec4& color, float size, bool loop) {
    // A looping disc is renewed as the last one fades; it turns half a round each cycle, so the
    // two cards of the hand-over line up (the circled eye repeats every half turn).
    constexpr float Cycle = 3.0f;
    // 60 degrees a second, so a card has turned exactly 180 when the next one is born.
    constexpr float Turn = 180 / Cycle;
    auto& ps = Single(root, "Rune", Materials().Rune, color, size, loop ? Cycle + 0.2f : 0.9f,
                      ParticleRenderMode::Horizontal);
    ps.Main.Looping = loop;
    // The cycle is 0.2 seconds shorter than the card's life of 3.2. The next card fades in over
    // 0.19 seconds while the old one fades from 3.01 on, so together they hold steady.
    ps.Main.Duration = loop ? Cycle : 0.9f;
    ps.Main.Space = SimulationSpace::Local;
    ps.Main.StartAngularVelocity = loop ? Turn : Turn * 1.5f;
    if (loop) {
        glm::vec4 clear(1, 1, 1, 0);
        ps.Look.ColorOverLife = {{{0, clear}, {0.06f, glm::vec4(1)}, {0.94f, glm::vec4(1)}, {1, clear}}};
        ps.Look.SizeOverLife = Curve::Linear(0.97f, 1.03f);
    } else {
        ps.Look.ColorOverLife = FadeInOut(glm::vec4(1));
        ps.Look.SizeOverLife = Curve{{{0, 0.3f}, {0.35f, 1}, {1, 1.1f}}};
    }
    return ps;
}

TrailRenderer& Trail(Node& root, const glm::vec4& color, float width, float time) {
    Node& n = Child(root, "Trail");
    auto& t = n.Add<TrailRenderer>();
    t.Material = Materials().Line;
    t.Time = time;
    t.StartWidth = width;
    t.EndWidth = 0;
    // The tail keeps the head's colour and loses its alpha, so the ribbon thins out without
    // darkening.
    glm::vec4 tail = color;
    tail.a = 0;
    t.Color = Gradient::Fade(color, tail);
    t.MinVertexDistance = 0.03f;
    return t;
}

} // namespace Taluma::Art::Effects
