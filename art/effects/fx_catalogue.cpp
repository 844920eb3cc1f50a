// The 73 fight effects, each a few layers of the shared emitters, and the catalogue that lists them.
//
// Hits are built facing +z (the player turns them along the blow), loops are attached to a unit's
// feet or chest, projectiles carry a glowing head and a trail, bursts play once where they fall.
#include "art/effects/fx_catalogue.h"

#include <functional>

#include "art/effects/fx_kit.h"

namespace Taluma::Art::Effects {

using namespace Engine::Scene;

namespace {

// The art guide's effect colours.
const glm::vec4 Teal = Hex(0x3fd6c6, 1, 1.6f);
// Glow multiplies red, green and blue but leaves alpha alone, so a bright colour runs past 1 on
// purpose: here green is 255/255 * 2.2 = 2.2 and blue 212/255 * 2.2, about 1.83. Lowering alpha
// thins an effect, lowering glow dims it.
const glm::vec4 TealHot = Hex(0x08ffd4, 1, 2.2f);
const glm::vec4 Violet = Hex(0x9b5cf0, 1, 1.7f);
const glm::vec4 Acid = Hex(0x9fe04a, 1, 1.5f);
const glm::vec4 AcidSmoke = Hex(0x3f5a22, 0.7f);
const glm::vec4 Fire = Hex(0xff8a30, 1, 1.9f);
const glm::vec4 FireCore = Hex(0xffd080, 1, 2.4f);
const glm::vec4 Burning = Hex(0xff4e1a, 1, 1.8f);
const glm::vec4 Ember = Hex(0xff6424, 1, 1.9f);
const glm::vec4 Frost = Hex(0x9fd8ff, 1, 1.7f);
const glm::vec4 Ice = Hex(0xc8d6e4, 1, 1.4f);
const glm::vec4 Rage = Hex(0xff4a3a, 1, 1.7f);
const glm::vec4 Blood = Hex(0x8a1a16, 1, 1.1f);
const glm::vec4 Gold = Hex(0xf0d58c, 1, 2.0f);
const glm::vec4 Brass = Hex(0xc9a25a, 1);
const glm::vec4 Cream = Hex(0xeadfc8, 1, 1.8f);
const glm::vec4 Heal = Hex(0x8fdc7a, 1, 1.6f);
const glm::vec4 Shock = Hex(0xfff080, 1, 2.4f);
// The smoke and dust colours from here down pass no glow and stay partly clear. Their picture is
// blended by alpha, so overlapping puffs cover what lies behind them instead of adding light.
const glm::vec4 SootSmoke = Hex(0x2a2622, 0.8f);
const glm::vec4 GreySmoke = Hex(0x8a8680, 0.55f);
const glm::vec4 Dust = Hex(0x9a8668, 0.7f);
const glm::vec4 Steam = Hex(0xdde4ea, 0.55f);
const glm::vec4 Mist = Hex(0xa8b8c8, 0.6f);

// Sets the flag alone. The smoke it is used on is built with a count of 0, so its opening burst is
// empty and the caller must also set a rate, or nothing is emitted.
ParticleSystem& Loop(ParticleSystem& ps) {
    ps.Main.Looping = true;
    return ps;
}
// Replaces the rotation of the emitter's own node, turning a spray built along +z to the Upward
// direction. It leaves the position alone, so it combines with Raise in either order.
ParticleSystem& Up(ParticleSystem& ps) {
    ps.Owner()->SetLocalEuler(Upward);
    return ps;
}
// Sets the whole local position, x and z to 0 included, so a second call replaces the first height
// instead of adding to it. The height counts from the node the emitter was built under.
ParticleSystem& Raise(ParticleSystem& ps, float y) {
    ps.Owner()->SetLocalPosition({0, y, 0});
    return ps;
}
// Swaps the emitter's cone for a small ball, so the spray leaves in all directions. Speed, gravity
// and burst stay as the builder set them, and callers may still change them on the returned
// system.
ParticleSystem& AllRound(ParticleSystem& ps) {
    ps.Shape.Shape = EmitShape::Sphere;
    ps.Shape.Radius = 0.08f;
    return ps;
}

// A card lying still on the ground for as long as the effect loops, renewed without a flicker.
ParticleSystem& Sheen(Node& root, const glm::vec4& color, float size,
                      const std::shared_ptr<const Material>& material) {
    // The looping rune already overlaps its cards at the hand-over; only its picture and its
    // turning are changed here. Without the turn the old and new card lie exactly on each other,
    // so a picture with no half-turn symmetry works too.
    auto& ps = Rune(root, color, size, true);
    ps.Look.Material = material;
    ps.Main.StartAngularVelocity = 0;
    return ps;
}

// Projectiles: a head that glows, a trail, and what drifts off it.
void Projectile(Node& r, const glm::vec4& head, float size, float width) {
    // Core moves with the node while Trail marks where it has been. What drifts off is left to the
    // recipe, which adds motes or smoke after this call.
    Core(r, head, size);
    Trail(r, head, width, 0.22f);
}

// One catalogue row: Build hangs its emitters under an empty root node it is given, and keeps no
// state of its own, so it can be run again for another world.
struct Recipe {
    const char* Key;
    // Handed on with the template, not read by Build. Keep it longer than the longest particle of
    // a one-shot effect: smoke_bomb's puffs live up to 2.6 and its row says 3.
    float Life;
    std::function<void(Node&)> Build;
};

// The one table behind both BuildCatalogue and EffectKeys, which is what keeps their order the
// same. It is filled on the first call and kept until the program ends, so references to its rows
// and keys stay valid.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"aura_epic", 2,
         [](Node& r) {
             Motes(r, Violet, 14, 0.45f, 0.5f);
             Rune(r, Hex(0x9b5cf0, 0.45f, 1.2f), 1.3f, true);
         }},
        {"aura_legendary", 2,
         [](Node& r) {
             Motes(r, Gold, 18, 0.5f, 0.8f);
             Flames(r, Hex(0xf0c060, 0.5f, 1.4f), 10, 0.35f, 0.45f);
             Rune(r, Hex(0xf0d58c, 0.5f, 1.4f), 1.4f, true);
         }},
        {"blood", 1.2f,
         [](Node& r) {
             // The builder's defaults suit light sparks; gravity of 1.4 instead of 0.5 and a size
             // of 0.08 instead of 0.05 make these read as heavy drops.
             auto& spray = Sparks(r, Hex(0xc0261e, 1, 1.5f), 18, 3.2f, 40, 0.45f);
             spray.Main.Gravity = 1.4f;
             spray.Main.StartSize = 0.08f;
             Shards(r, Blood, 8, 2.2f, 0.06f);
         }},
        {"blunt", 1.2f,
         [](Node& r) {
             Flash(r, Cream, 0.8f, 0.14f);
             // A ring card lies flat, so it goes under a child tipped a quarter turn about x,
             // which stands it upright across the blow. The other hits with a Face child do the
             // same.
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Hex(0xeadfc8, 0.8f, 1.5f), 0.9f, 0.25f);
             Smoke(r, Dust, 5, 0.35f, 0.6f, 0.8f);
         }},
        {"blunt_heavy", 1.5f,
         [](Node& r) {
             Flash(r, Cream, 0.9f, 0.16f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Hex(0xeadfc8, 0.9f, 1.7f), 1.4f, 0.32f);
             Smoke(r, Dust, 7, 0.45f, 0.9f, 1.2f);
             Shards(r, Hex(0x6a5a48), 6, 2.6f, 0.06f);
         }},
        {"bolt_acid", 2,
         [](Node& r) {
             Projectile(r, Acid, 0.32f, 0.14f);
             // A negative rise makes the motes sink: at 1.2 a second over a life of 0.8 to 1.4
             // seconds the drift alone carries them 0.96 to 1.68 down.
             auto& drip = Motes(r, Acid, 18, 0.05f, -1.2f);
             drip.Main.StartSize = {0.04f, 0.08f};
         }},
        {"bolt_mist", 2,
         [](Node& r) {
             Projectile(r, Hex(0xc8d6e4, 1, 1.5f), 0.3f, 0.16f);
             // The count of 0 leaves the burst empty and the rate feeds a steady wake. With lives
             // of 0.42 to 0.6 seconds, 30 a second keeps about 15 puffs in the air.
             Loop(Smoke(r, Mist, 0, 0.22f, 0.6f, 0.1f)).Emission.RateOverTime = 30;
         }},
        {"bolt_occult", 2,
         [](Node& r) {
             Projectile(r, TealHot, 0.3f, 0.12f);
             Motes(r, Teal, 24, 0.06f, 0.2f);
         }},
        {"burn", 2,
         [](Node& r) {
             // Orange-red tongues and embers: a burning body, not a brazier's gold.
             Flames(r, Burning, 28, 0.5f, 0.3f);
             auto& embers = Motes(r, Ember, 12, 0.3f, 1.3f);
             embers.Main.StartSize = {0.07f, 0.13f};
         }},
        {"burst_acid", 2,
         [](Node& r) {
             // Gravity is set on the system AllRound returns, which is the very one Sparks built.
             // The order matters in one way: AllRound must come after Sparks, since Sparks sets
             // the cone.
             AllRound(Sparks(r, Acid, 26, 3.5f, 60, 0.5f)).Main.Gravity = 1;
             Smoke(r, AcidSmoke, 8, 0.6f, 1.4f, 1.0f);
             Ring(r, Hex(0x9fe04a, 0.8f, 1.5f), 1.8f, 0.4f);
         }},
        {"cast_acid", 2,
         [](Node& r) {
             // With loop false the disc opens once, turns and is gone after 0.9 seconds, while the
             // motes below go on streaming until the effect is stopped.
             Rune(r, Acid, 1.2f, false);
             Motes(r, Acid, 20, 0.4f, 0.9f);
         }},
        {"cast_mist", 2,
         [](Node& r) {
             Rune(r, Hex(0xc8d6e4, 1, 1.6f), 1.2f, false);
             Smoke(r, Mist, 8, 0.45f, 1.2f, 0.5f);
             Motes(r, Hex(0xdde8f4, 1, 1.5f), 14, 0.4f, 0.7f);
         }},
        {"cast_occult", 2,
         [](Node& r) {
             Rune(r, Teal, 1.25f, false);
             Motes(r, TealHot, 22, 0.4f, 1.0f);
         }},
        {"cast_support", 2,
         [](Node& r) {
             Rune(r, Gold, 1.2f, false);
             Motes(r, Cream, 18, 0.35f, 1.3f);
         }},
        {"claw", 1.2f,
         [](Node& r) {
             // Three parallel rakes, stepped along a slant: the offsets come out as (-0.14,
             // -0.05), (0, 0) and (0.14, 0.05). Each is rolled 70 degrees about z, so the
             // crescents stand steeply.
             for (int i = -1; i <= 1; ++i) {
                 Arc(Child(r, "Rake", {0.14f * float(i), 0.05f * float(i), 0}, {0, 0, 70}), Rage, 0.75f,
                     0.2f);
             }
             Sparks(r, Blood, 8, 2.5f, 30, 0.3f);
         }},
        {"crumble", 2.5f,
         [](Node& r) {
             // An angle of 80 instead of the builder's 50 opens the cone almost flat, so the
             // pieces tumble outwards rather than shoot forward.
             Shards(r, Hex(0x5a5048), 14, 1.6f, 0.09f).Shape.Angle = 80;
             Raise(Smoke(r, Dust, 10, 0.7f, 1.6f, 0.6f), 0.4f);
         }},
        {"curse", 2,
         [](Node& r) {
             // The motes sink here, since the rise is negative, where the other auras let them
             // climb.
             Motes(r, Violet, 20, 0.35f, -0.35f);
             Core(r, Hex(0x7a3ac0, 0.5f, 1.2f), 0.35f);
             Rune(Child(r, "Eye", {}, {-90, 0, 0}), Hex(0x9b5cf0, 0.9f, 1.7f), 0.9f, true);
         }},
        {"danger_zone", 2,
         [](Node& r) {
             Rune(r, Rage, 2.4f, true);
             Motes(r, Hex(0xff8a70, 1, 1.4f), 16, 1.1f, 0.4f);
         }},
        {"death_soul", 2.5f,
         [](Node& r) {
             Flash(r, Teal, 0.8f, 0.3f);
             MoteBurst(r, TealHot, 24, 0.2f, 2.2f);
         }},
        {"dodge_perfect", 1.5f,
         [](Node& r) {
             Ring(r, TealHot, 1.6f, 0.35f);
             Flash(r, Teal, 0.9f, 0.2f);
             // Turning the child a quarter about y points the narrow cone along +x, so the sparks
             // streak off sideways at 0.8 above the ground.
             Sparks(Child(r, "Side", {0, 0.8f, 0}, {0, 90, 0}), TealHot, 14, 4, 15, 0.3f);
         }},
        {"drain", 2,
         [](Node& r) {
             auto& m = Motes(r, Violet, 26, 0.5f, 0.1f);
             // Noise well above the builder's 0.3 makes the motes wander instead of rising in
             // straight lines, which matters here because their rise is only 0.1.
             m.Look.NoiseStrength = 0.8f;
             Raise(Core(r, Hex(0x6affd0, 0.7f, 1.3f), 0.45f), 1.0f);
         }},
        {"dust", 1.5f, [](Node& r) { Smoke(r, Hex(0xb09c7c, 0.75f), 10, 0.85f, 0.9f, 0.7f); }},
        {"dust_dash", 1.5f,
         [](Node& r) {
             // The half turn about y sends the dust out behind the unit. It works only together
             // with the cone set below: smoke starts out as a sphere, which has no direction to
             // turn.
             auto& s = Smoke(Child(r, "Behind", {0, 0.1f, 0}, {0, 180, 0}), Dust, 10, 0.7f, 0.9f, 1.8f);
             s.Shape.Shape = EmitShape::Cone;
             s.Shape.Angle = 30;
         }},
        {"dust_slam", 2,
         [](Node& r) {
             Ring(r, Hex(0xbfb196, 0.8f, 1.2f), 2.4f, 0.45f);
             auto& s = Smoke(r, Dust, 14, 0.8f, 1.2f, 2.4f);
             // Emitting from a disc spreads the dust outwards along the ground, following the
             // ring, where the default sphere would also throw it up and down.
             s.Shape.Shape = EmitShape::Circle;
             s.Shape.Radius = 0.3f;
         }},
        {"enrage", 2,
         [](Node& r) {
             Flames(r, Rage, 22, 0.55f, 0.4f);
             Motes(r, Hex(0xff8a70, 1, 1.6f), 14, 0.4f, 1.4f);
         }},
        {"explosion_fire", 2.5f,
         [](Node& r) {
             // An orange ball round a small white-hot heart, so the bloom does not turn it gold.
             Raise(Flash(r, Burning, 2.6f, 0.35f), 0.5f);
             Raise(Flash(r, FireCore, 0.9f, 0.18f), 0.5f);
             // Sparks carrying the flame picture. The material is replaced on this one system by
             // pointing it at another shared one, so plain sparks elsewhere are unaffected.
             // Negative gravity lets the tongues lift as they slow.
             auto& tongues = Up(Sparks(r, Burning, 14, 3.5f, 50, 0.6f));
             tongues.Look.Material = Materials().Flame;
             tongues.Main.StartSize = {0.3f, 0.5f};
             tongues.Main.Gravity = -0.3f;
             // The second spray is faster and falls back under gravity of 1, so it arcs out past
             // the tongues, which rise.
             Up(Sparks(r, Fire, 40, 7, 70, 0.7f)).Main.Gravity = 1;
             Raise(Smoke(r, SootSmoke, 12, 1.1f, 2.0f, 1.6f), 0.6f);
             Ring(r, Fire, 3.2f, 0.4f);
         }},
        {"flame_jet", 1.5f,
         [](Node& r) {
             auto& jet = Sparks(r, Fire, 36, 6, 14, 0.5f);
             jet.Look.Material = Materials().Flame;
             jet.Main.StartSize = {0.18f, 0.3f};
             jet.Main.Gravity = -0.2f;
             Flash(r, FireCore, 0.6f, 0.2f);
         }},
        {"frost", 2,
         [](Node& r) {
             // The motes start at 1.2 and drift down 0.2 a second, at most 0.28 over their longest
             // life of 1.4 seconds, so they hang about the body and do not reach the rune.
             Motes(r, Frost, 14, 0.4f, -0.2f).Owner()->SetLocalPosition({0, 1.2f, 0});
             Rune(r, Hex(0x9fd8ff, 0.55f, 1.3f), 1.1f, true);
         }},
        {"grenade", 2,
         [](Node& r) {
             Core(r, Hex(0xff8a30, 1, 1.5f), 0.14f, true);
             // Emission must keep up with a thrown object: 40 puffs a second leave a close line
             // where a lower rate would leave gaps.
             Loop(Smoke(r, GreySmoke, 0, 0.16f, 0.5f, 0.05f)).Emission.RateOverTime = 40;
             Trail(r, Hex(0x8a8680, 0.5f), 0.1f, 0.3f);
         }},
        {"guard", 2,
         [](Node& r) {
             Rune(r, Hex(0xc8d6e4, 0.7f, 1.3f), 1.3f, true);
             // Core keeps about seven cards lit on top of each other, and glow adds up, so even an
             // alpha of 0.35 gives a clear shell. Raise it with care.
             Raise(Core(r, Hex(0xc8d6e4, 0.35f, 1.2f), 1.4f, false), 1.0f);
         }},
        {"guard_break", 1.8f,
         [](Node& r) {
             Raise(Flash(r, Ice, 1.2f, 0.18f), 1.0f);
             // The child gives the height here; AllRound then changes the shape alone. Raise on
             // the shards would reach the same place.
             AllRound(Shards(Child(r, "Up", {0, 1.0f, 0}), Ice, 14, 3.2f, 0.08f));
             Ring(r, Ice, 1.8f, 0.35f);
         }},
        {"gunsmoke", 2,
         [](Node& r) {
             // Big enough to read from the fight camera, eight units off: a pale cloud rolling on.
             auto& s = Smoke(r, Hex(0xb8b4aa, 0.55f), 12, 0.8f, 1.4f, 1.6f);
             s.Shape.Shape = EmitShape::Cone;
             s.Shape.Angle = 18;
         }},
        {"heal", 2,
         [](Node& r) {
             Ring(r, Heal, 1.5f, 0.5f);
             MoteBurst(r, Heal, 22, 0.4f, 1.6f);
         }},
        {"hit_acid", 1.5f,
         [](Node& r) {
             Flash(r, Acid, 0.6f, 0.15f);
             Sparks(r, Acid, 16, 3.2f, 40, 0.4f).Main.Gravity = 1.2f;
             Smoke(r, AcidSmoke, 4, 0.35f, 0.9f, 0.5f);
         }},
        // The two hits of every fight read at phone size: a flash as wide as a fist or two, a
        // spray that carries past the body, and each its own mark: the cut's pale crescent, the
        // bullet's ring of dust and sparks. Both stay well under the critical hit's burst.
        {"hit_blade", 1.2f,
         [](Node& r) {
             Flash(r, Cream, 0.6f, 0.1f);
             Arc(r, Hex(0xf4f0ff, 1, 2.2f), 0.85f, 0.16f);
             // The size is set on the returned system because Sparks takes no size argument. Its
             // default of 0.05 is too thin to read at this distance.
             Sparks(r, Hex(0xe8f0ff, 1, 2), 20, 6.5f, 26, 0.3f).Main.StartSize = 0.08f;
             auto& blood = Sparks(r, Blood, 12, 2.6f, 40, 0.4f);
             blood.Main.Gravity = 1.5f;
             blood.Main.StartSize = 0.08f;
         }},
        {"hit_bullet", 1.2f,
         [](Node& r) {
             Flash(r, Gold, 0.65f, 0.12f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Gold, 0.7f, 0.18f);
             Sparks(r, Gold, 22, 7, 32, 0.3f).Main.StartSize = 0.07f;
             Smoke(r, GreySmoke, 3, 0.35f, 0.6f, 0.5f);
         }},
        {"hit_crit", 1.5f,
         [](Node& r) {
             Flash(r, Gold, 1.3f, 0.16f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Gold, 1.4f, 0.3f);
             AllRound(Sparks(r, Gold, 30, 7, 60, 0.4f));
         }},
        {"hit_curse", 1.5f,
         [](Node& r) {
             Flash(r, Violet, 0.7f, 0.18f);
             // Slightly negative gravity makes the sparks curl upwards, as in the fire hit, so
             // that a curse does not look like spilt blood.
             Sparks(r, Violet, 14, 3.5f, 45, 0.4f).Main.Gravity = -0.3f;
             Smoke(r, Hex(0x2a1840, 0.7f), 4, 0.4f, 0.9f, 0.4f);
         }},
        {"hit_fire", 1.5f,
         [](Node& r) {
             Flash(r, Burning, 0.9f, 0.18f);
             Flash(r, FireCore, 0.35f, 0.1f);
             Sparks(r, Ember, 18, 4.5f, 45, 0.45f).Main.Gravity = -0.2f;
             Smoke(r, SootSmoke, 4, 0.35f, 1.0f, 0.6f);
         }},
        {"hit_frost", 1.5f,
         [](Node& r) {
             Flash(r, Frost, 0.7f, 0.16f);
             Shards(r, Ice, 10, 2.8f, 0.07f);
             Sparks(r, Frost, 10, 3, 40, 0.3f);
         }},
        {"hit_occult", 1.5f,
         [](Node& r) {
             Flash(r, TealHot, 0.75f, 0.16f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Teal, 0.9f, 0.3f);
             Sparks(r, Teal, 16, 4, 40, 0.4f);
         }},
        {"hit_shock", 1.2f,
         [](Node& r) {
             Flash(r, Shock, 0.65f, 0.08f);
             // Jagged darts rather than a spray: no drag, so they keep their speed, and twice the
             // usual stretch. At up to 9 a second for up to 0.14 seconds they reach about 1.26
             // from the hit.
             auto& arcs = AllRound(Sparks(r, Shock, 20, 9, 80, 0.14f));
             arcs.Main.Drag = 0;
             arcs.Look.LengthScale = 3;
         }},
        {"interrupt", 1.5f,
         [](Node& r) {
             Flash(r, Cream, 0.9f, 0.15f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Cream, 1.3f, 0.3f);
             AllRound(Sparks(r, Gold, 18, 4, 80, 0.3f));
         }},
        {"knife", 2,
         [](Node& r) {
             Core(r, Hex(0xe8f0ff, 1, 2), 0.22f, false);
             Trail(r, Hex(0xe8f0ff, 0.9f, 1.8f), 0.1f, 0.2f);
         }},
        {"lament", 2.5f,
         [](Node& r) {
             auto& s = Loop(Smoke(r, Hex(0x4a6a80, 0.45f), 0, 0.5f, 1.6f, 0.2f));
             s.Emission.RateOverTime = 14;
             // Replaces the empty burst that the count of 0 left behind, so two puffs show at once
             // and the effect does not start bare while the rate of 14 builds up.
             s.Emission.Bursts = {Burst{0, 2}};
             // Overrides the builder's gentle 0.35 lift, so the smoke rises with the wisps instead
             // of lagging under them.
             s.Look.VelocityOverLife = {0, 0.8f, 0};
             // Wailing wisps: pale blue, drifting up and swaying.
             auto& wisps = Motes(r, Hex(0x9fd8ff, 1, 1.5f), 16, 0.35f, 1.0f);
             wisps.Look.NoiseStrength = 0.7f;
         }},
        {"muzzle", 1,
         [](Node& r) {
             Flash(r, FireCore, 0.65f, 0.08f);
             auto& tongue = Sparks(r, Gold, 10, 6, 12, 0.14f);
             tongue.Main.StartSize = 0.08f;
         }},
        {"muzzle_big", 1.5f,
         [](Node& r) {
             Flash(r, FireCore, 0.9f, 0.09f);
             Sparks(r, Fire, 14, 7, 16, 0.16f);
             auto& s = Smoke(r, GreySmoke, 5, 0.3f, 1.0f, 1.6f);
             // Smoke starts as a sphere; the cone is what makes it blow out of the barrel along
             // +z.
             s.Shape.Shape = EmitShape::Cone;
             s.Shape.Angle = 15;
         }},
        {"muzzle_occult", 1.2f,
         [](Node& r) {
             Flash(r, TealHot, 0.6f, 0.1f);
             Sparks(r, Teal, 10, 5, 14, 0.16f);
             Ring(Child(r, "Face", {}, {-90, 0, 0}), Teal, 0.5f, 0.2f);
         }},
        {"oil", 2,
         [](Node& r) {
             // A black slick read on black ground by its sheen: pools of uneven size run together
             // into a ragged spill with a dense middle, its edge catching only a faint cold glint,
             // an oily violet film lying off its middle and the lamps' light falling across it in
             // broad soft highlights, with a few glints and dark drops falling into it. No bright
             // rim: a lit ring round a dark disc reads as a door, not a puddle. It floats a little
             // over the ground, clear of the cobbles' relief.
             Node& film = Child(r, "Film", {0, 0.05f, 0});
             const glm::vec4 black = Hex(0x0a0806, 1);
             // Black needs the alpha-blended smoke picture: the rune's own material adds light,
             // and adding black shows nothing. This base card keeps the rune's slow turn, while
             // those laid with Sheen lie still.
             Rune(film, black, 1.8f, true).Look.Material = Materials().Smoke;
             Sheen(film, black, 1.3f, Materials().Smoke);
             // The child offsets climb by a few thousandths, from 0.002 up to 0.012, which keeps
             // the overlapping patches at separate heights. Give a new patch a height of its own
             // too.
             Sheen(Child(film, "Spill", {0.5f, 0.002f, 0.28f}), black, 1.0f, Materials().Smoke);
             Sheen(Child(film, "Spill", {-0.45f, 0.004f, -0.32f}), black, 0.8f, Materials().Smoke);
             Sheen(film, Hex(0xa8a8b0, 0.05f, 1.0f), 1.75f, Materials().Ring);
             // From here the cards use the glow picture, which adds light, so they can only
             // brighten the slick below them. Their low alphas keep it looking black.
             Sheen(Child(film, "Film", {-0.18f, 0.006f, 0.12f}), Hex(0x7a5cc0, 0.42f, 1.2f), 0.9f,
                   Materials().Glow);
             Sheen(Child(film, "Highlight", {0.22f, 0.01f, -0.12f}), Hex(0xf0c070, 0.32f, 1.1f), 1.0f,
                   Materials().Glow);
             Sheen(Child(film, "Highlight", {0.52f, 0.012f, 0.3f}), Hex(0xd89a48, 0.22f, 1.1f), 0.55f,
                   Materials().Glow);
             auto& glint = Motes(r, Hex(0xf0d0a0, 1, 1.6f), 5, 0.6f, 0.02f);
             glint.Main.StartSize = {0.06f, 0.1f};
             // Turned a quarter about x, the cone points straight down from 1.1 above the ground.
             auto& drops = Shards(Child(r, "Drops", {0, 1.1f, 0}, {90, 0, 0}), Hex(0x2a1c10), 0, 0.4f, 0.06f);
             drops.Main.Looping = true;
             // Clearing the burst and setting a rate turns the one-shot shards into a steady drip.
             // At 8 a second and lives of 0.5 to 0.8 seconds, about five drops fall at a time.
             drops.Emission.Bursts.clear();
             drops.Emission.RateOverTime = 8;
             drops.Shape.Angle = 10;
             drops.Shape.Radius = 0.3f;
         }},
        {"overheat", 2,
         [](Node& r) {
             auto& s = Loop(Smoke(r, Steam, 0, 0.4f, 1.0f, 0.5f));
             s.Emission.RateOverTime = 14;
             Core(r, Hex(0xff5a2a, 0.8f, 1.6f), 0.7f, true);
             Motes(r, Rage, 16, 0.3f, 0.9f);
         }},
        {"parry_spark", 1.2f,
         [](Node& r) {
             Flash(r, Hex(0xffffff, 1, 2.2f), 0.6f, 0.08f);
             AllRound(Sparks(r, Gold, 22, 6, 70, 0.3f)).Main.Gravity = 1;
         }},
        {"potion_health", 2,
         [](Node& r) {
             Ring(r, Hex(0xff6a70, 1, 1.4f), 1.2f, 0.45f);
             MoteBurst(r, Hex(0xff8a90, 1, 1.6f), 18, 0.35f, 1.4f);
         }},
        {"potion_zeal", 2,
         [](Node& r) {
             Ring(r, TealHot, 1.2f, 0.45f);
             MoteBurst(r, Teal, 20, 0.35f, 1.8f);
         }},
        {"raise", 2.5f,
         [](Node& r) {
             Rune(r, Teal, 1.4f, false);
             // A column of light rather than a fountain: with no gravity and a wide base of 0.4
             // the narrow cone rises straight, its sparks slowed by drag alone. The summon effect
             // is built the same way.
             auto& m = Up(Sparks(r, TealHot, 24, 3, 12, 0.8f));
             m.Main.Gravity = 0;
             m.Shape.Radius = 0.4f;
         }},
        {"repair", 2,
         [](Node& r) {
             // Welding sparks thrown up from the plates, and a brass ring at the feet.
             auto& sparks = Raise(Up(Sparks(r, Gold, 26, 3.2f, 40, 0.6f)), 0.6f);
             sparks.Main.Gravity = 1;
             sparks.Main.StartSize = 0.07f;
             Raise(Flash(r, Hex(0xfff0c0, 1, 2), 0.6f, 0.15f), 0.6f);
             Ring(r, Hex(0xc9a25a, 1, 1.5f), 1.5f, 0.5f);
         }},
        {"seal_burst", 2,
         [](Node& r) {
             Ring(r, Violet, 2.6f, 0.45f);
             // Raise moves the ball of sparks to the height of the flash below, so both break from
             // one point while the ring stays on the ground.
             Raise(AllRound(Sparks(r, Violet, 30, 5, 80, 0.45f)), 0.6f);
             Raise(Flash(r, Violet, 1.4f, 0.2f), 0.6f);
         }},
        {"seal_circle", 2,
         [](Node& r) {
             Rune(r, Violet, 1.8f, true);
             Motes(r, Violet, 12, 0.85f, 0.5f);
         }},
        {"seal_shatter", 2,
         [](Node& r) {
             Raise(AllRound(Shards(r, Violet, 16, 3.5f, 0.08f)), 0.6f);
             Raise(Flash(r, Hex(0xd8c0ff, 1, 2), 1.0f, 0.14f), 0.6f);
             // The one-shot rune normally opens from 0.3 of its size. Starting at full size and
             // growing to 1.6, from 1.8 to 2.88, makes it look as if the standing circle flies
             // apart.
             Rune(r, Violet, 1.8f, false).Look.SizeOverLife = Curve::Linear(1, 1.6f);
         }},
        {"shadow_step", 1.8f,
         [](Node& r) {
             // Smoke of a violet dusk, pale enough to show on wet black ground, there at once as the
             // hunter steps out of it.
             auto& smoke = Raise(Smoke(r, Hex(0x6a5c8c, 0.85f), 16, 1.1f, 1.0f, 1.4f), 0.8f);
             // The builder's smoke fades in over the first fifth of its life, up to 0.2 seconds
             // here. This gradient starts at full strength, holds to the half and then fades.
             smoke.Look.ColorOverLife = {
                 {{0, glm::vec4(1)}, {0.5f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}}};
             Raise(Flash(r, Teal, 1.1f, 0.2f), 0.9f);
             Raise(AllRound(Sparks(r, TealHot, 12, 3, 80, 0.3f)), 0.9f);
         }},
        {"shells", 1.5f,
         [](Node& r) {
             // Brass cases thrown up and to the right, each catching the light as it turns.
             auto& s = Shards(Child(r, "Eject", {}, {-50, 90, 0}), Hex(0xf0c060, 1, 1.5f), 6, 2.6f, 0.3f);
             s.Shape.Angle = 20;
             // Swaps the box for the cartridge mesh, whose length is one unit, so the start sizes
             // of 0.18 to 0.3 are the cases' lengths.
             s.Look.Mesh = Materials().CaseMesh;
             s.Main.StartLifetime = {0.7f, 1.0f};
             // Raised together with the lifetime above, so the cycle still lasts as long as the
             // longest-lived case.
             s.Main.Duration = 1.0f;
             auto& glint = Sparks(Child(r, "Glint", {}, {-50, 90, 0}), Gold, 6, 2.2f, 20, 0.35f);
             glint.Main.StartSize = 0.1f;
         }},
        {"shield", 2,
         [](Node& r) {
             Raise(Core(r, Hex(0x7fe8ff, 0.35f, 1.3f), 1.6f, false), 1.0f);
             Raise(Motes(r, Hex(0xc8f0ff, 1, 1.4f), 10, 0.6f, 0.3f), 0.3f);
         }},
        {"slash", 1, [](Node& r) { Arc(r, Hex(0xeae4d8, 1, 1.8f), 1.3f); }},
        {"slash_heavy", 1.2f,
         [](Node& r) {
             Arc(r, Hex(0xff9a70, 1, 2), 2.0f, 0.28f);
             Sparks(r, Gold, 10, 3.5f, 50, 0.3f);
         }},
        {"smoke_bomb", 3,
         [](Node& r) {
             // The longest-lived puffs in this table, 1.82 to 2.6 seconds, swelling to 1.6 times
             // their size as they go.
             Raise(Smoke(r, Hex(0xaaa69e, 0.75f), 18, 1.2f, 2.6f, 1.6f), 0.5f);
             Flash(r, Cream, 1.0f, 0.12f);
         }},
        {"splash", 1.5f,
         [](Node& r) {
             auto& spray = Up(Sparks(r, Hex(0xa8c8d8, 1, 1.6f), 30, 4.2f, 30, 0.7f));
             spray.Main.Gravity = 1.6f;
             spray.Main.StartSize = 0.08f;
             // Two rings of different size and life spread at different speeds, so they read as
             // ripples and not as one band.
             Ring(r, Hex(0xa8c8d8, 0.9f, 1.4f), 1.7f, 0.55f);
             Ring(r, Hex(0xa8c8d8, 0.6f, 1.2f), 1.0f, 0.4f);
             Smoke(r, Hex(0xc8d8e0, 0.5f), 5, 0.5f, 0.7f, 0.8f);
         }},
        {"steam_burst", 2,
         [](Node& r) {
             // Up has an effect only with the cone set below, since the default sphere sends steam
             // every way.
             auto& s = Up(Smoke(r, Steam, 12, 0.5f, 1.2f, 3.5f));
             s.Shape.Shape = EmitShape::Cone;
             s.Shape.Angle = 20;
         }},
        {"stun", 2,
         [](Node& r) {
             auto& stars = Motes(r, Gold, 16, 0.32f, 0);
             stars.Main.StartSize = {0.1f, 0.16f};
             // Births on the rim instead of across the disc make a wreath of stars with an empty
             // middle. With a rise of 0 they stay near that height, moved by the noise and their
             // small start speed.
             stars.Shape.FromShell = true;
             stars.Look.NoiseStrength = 0.6f;
             // Ring is built as a one-shot whose cycle equals its life, so looping it starts a new
             // ring just as the last fades, every 0.6 seconds.
             Ring(r, Gold, 0.75f, 0.6f).Main.Looping = true;
         }},
        {"summon", 2.5f,
         [](Node& r) {
             Rune(r, Violet, 1.6f, false);
             auto& m = Up(Sparks(r, Teal, 20, 2.5f, 10, 0.9f));
             m.Main.Gravity = 0;
             m.Shape.Radius = 0.5f;
         }},
        {"swell", 2,
         [](Node& r) {
             Raise(Core(r, Hex(0x9fe04a, 0.5f, 1.3f), 1.1f, true), 0.9f);
             auto& s = Loop(Smoke(r, AcidSmoke, 0, 0.35f, 1.0f, 0.3f));
             s.Emission.RateOverTime = 8;
             Raise(s, 0.6f);
         }},
        {"ult_charge", 2,
         [](Node& r) {
             Raise(Core(r, TealHot, 0.7f, true), 1.0f);
             Rune(r, Teal, 1.5f, true);
             Motes(r, Teal, 26, 0.6f, 1.2f);
         }},
        {"victory", 2.5f,
         [](Node& r) {
             Up(Sparks(r, Gold, 36, 5, 25, 1.0f)).Main.Gravity = 0.9f;
             Raise(Flash(r, Gold, 1.5f, 0.3f), 1.0f);
             Ring(r, Gold, 2.2f, 0.6f);
         }},
        {"warning", 2,
         [](Node& r) {
             Core(r, Hex(0xb8342c, 0.6f), 0.4f, true);
             Rune(Child(r, "Face", {}, {-90, 0, 0}), Hex(0xff4a3a, 0.95f, 1.8f), 1.1f, true);
             Motes(r, Hex(0xff8a70, 1, 1.6f), 10, 0.3f, 0.5f);
         }},
        {"wound_burst", 1.5f,
         [](Node& r) {
             Flash(r, Rage, 0.8f, 0.14f);
             AllRound(Sparks(r, Blood, 22, 4, 60, 0.5f)).Main.Gravity = 1.6f;
             Shards(r, Blood, 8, 2.5f, 0.05f);
         }},
    };
    return recipes;
}

} // namespace

// Builds the templates in table order and stores pointers to their root nodes, not copies. The
// world must therefore outlive the returned catalogue. Calling it again builds a second set under
// a second holder.
Game::Combat::CombatFx BuildCatalogue(World& templates) {
    Game::Combat::CombatFx fx;
    Node& holder = templates.Create("FxTemplates");
    // Done before any child exists, so the templates are built under an inactive parent and do not
    // play while they wait to be used.
    holder.SetActive(false);
    for (const Recipe& recipe : Recipes()) {
        Node& root = templates.Create(recipe.Key, &holder);
        recipe.Build(root);
        fx.VfxEntries.push_back({recipe.Key, &root, 1, recipe.Life});
    }
    // A copy, since the line material is shared with the trails and held as const. Changes to the
    // tracer then leave the trails alone.
    auto tracer = std::make_shared<Material>(*Materials().Line);
    tracer->Name = "Tracer";
    fx.TracerMaterial = tracer;
    return fx;
}

// Appends to whatever sounds the catalogue has, without looking for a key already there, so call
// it once per catalogue.
void AddSounds(Game::Combat::CombatFx& fx, const Art::Audio::SoundCatalogue& sounds) {
    for (const std::string& key : sounds.Keys()) {
        // The key comes from the same catalogue, which is why the entry is used without a null
        // check.
        const Art::Audio::SoundEntry* entry = sounds.Find(key);
        Game::Combat::CombatFx::Sound sound;
        sound.Key = key;
        for (auto& take : Art::Audio::LoadTakes(*entry)) {
            sound.Takes.push_back(std::move(take));
        }
        // Tested before the remaining fields are filled, so a sound with nothing to play is never
        // listed.
        if (sound.Takes.empty()) {
            continue;
        }
        sound.Volume = entry->Volume;
        sound.PitchJitter = entry->PitchJitter;
        sound.Skip = entry->Skip;
        sound.Kind = Game::Audio::SfxKindNamed(entry->Kind).value_or(Game::Audio::SfxKind::Hit);
        // The sound is moved away here, so nothing may read it after this line.
        fx.Sounds.push_back(std::move(sound));
    }
    // Runs once after the loop, when the list is complete, and also when no sound was added. Keep
    // it last.
    fx.OnEnable();
}

// Reads the table alone and builds no nodes, so it can be called without a world.
std::vector<std::string> EffectKeys() {
    std::vector<std::string> keys;
    for (const Recipe& r : Recipes()) {
        keys.push_back(r.Key);
    }
    return keys;
}

} // namespace Taluma::Art::Effects
