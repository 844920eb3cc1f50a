// The worms of the sewers on the worm skeleton: leeches from the brood to their mother, the
// mother's spawn, and the sewer mother herself rearing out of her pool.

#include "art/models/enemies_parts.h"
#include "art/models/worm.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

// A spindle: thin at the tail, thickest at peak, rounding off into the mouth.
auto Spindle(float girth, float peak, float tail, float mouth) {
    return [=](float u) {
        float t = u < peak ? u / peak : (1 - u) / (1 - peak);
        float end = u < peak ? tail : mouth;
        return girth * (end + (1 - end) * std::sqrt(std::max(0.0f, t * (2 - t))));
    };
}

vec3 Point(const glm::mat4& frame, const vec3& local) {
    return vec3(frame * glm::vec4(local, 1));
}

// A round sucking mouth: a thick lip split between the upper and lower mouth bones, a dark throat
// and a ring of teeth pointing inwards.
void AddSucker(Mesh& m, const Rig& r, const WormBones& b, float radius, unsigned lip, unsigned teeth,
               int count, float toothLength) {
    glm::mat4 frame = MouthFrame(r, b);
    // The lathe turns about y; the mouth looks along the frame's z.
    glm::mat4 face = frame * At({0, 0, 0}, {90, 0, 0});
    Mesh ring = Lathe({{radius * 0.95f, -radius * 0.3f},
                       {radius * 1.1f, 0},
                       {radius * 1.05f, radius * 0.18f},
                       {radius * 0.8f, radius * 0.25f},
                       {radius * 0.55f, radius * 0.1f},
                       {radius * 0.45f, -radius * 0.25f}},
                      P(lip), 16);
    AddSkinned(m, r, Moved(ring, face), {b.Upper, b.Lower}, 10);
    AddSkinned(
        m, r, Moved(Lathe({{radius * 0.5f, -radius * 0.2f}, {0.0f, -radius * 0.35f}}, P(0x1a0a0a), 12), face),
        {b.Head}, 10);
    for (int i = 0; i < count; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(count);
        vec3 dir(std::sin(a), std::cos(a), 0);
        vec3 rim = Point(frame, dir * (radius * 0.7f) + vec3(0, 0, radius * 0.12f));
        vec3 in = Point(frame, dir * (radius * 0.25f) + vec3(0, 0, radius * 0.05f + toothLength * 0.3f));
        vec3 tip = rim + glm::normalize(in - rim) * toothLength;
        AddSkinned(
            m, r,
            Loft({{rim, radius * 0.09f, radius * 0.09f}, {tip, 0.001f, 0.001f}}, P(teeth), {.Sides = 4}),
            {dir.y > 0 ? b.Upper : b.Lower}, 10);
    }
}

// Small round eyes on the head, spread across it at the given height over the mouth.
void AddEyes(Mesh& m, const Rig& r, const WormBones& b, int count, float spread, float up, float back,
             float size, unsigned colour) {
    glm::mat4 frame = MouthFrame(r, b);
    for (int i = 0; i < count; ++i) {
        float x = count == 1 ? 0 : spread * (float(i) / float(count - 1) * 2 - 1);
        AddSkinned(m, r, Ball(Point(frame, {x, up - std::abs(x) * 0.4f, -back}), vec3(size), P(colour), 3, 6),
                   {b.Head});
    }
}

struct Leech {
    WormShape Shape;
    WormCoat Coat;
    unsigned Lip;
    float Peak = 0.55f;
};

// The common body of the leeches: a ringed spindle with stripes, a rear sucker pad, the mouth and
// two pairs of eye spots.
void AddLeechBody(Mesh& m, const Rig& r, const WormBones& b, const Leech& l, int sides) {
    const WormShape& s = l.Shape;
    Add(m, WormBody(r, b, Spindle(s.Girth, l.Peak, 0.35f, 0.45f), l.Coat, sides));
    vec3 tail = r.Tip[size_t(b.Aft.back())];
    AddSkinned(m, r,
               Ball(tail + vec3(0, -s.Girth * 0.1f, s.Girth * 0.1f),
                    {s.Girth * 0.5f, s.Girth * 0.25f, s.Girth * 0.55f}, P(l.Lip), 4, 10),
               {b.Aft.back()});
    AddSucker(m, r, b, s.Girth * 0.5f, l.Lip, 0xd8c8a8, 10, s.Girth * 0.3f);
    AddEyes(m, r, b, 2, s.Girth * 0.25f, s.Girth * 0.45f, s.Girth * 0.25f, s.Girth * 0.08f, 0x100808);
    AddEyes(m, r, b, 2, s.Girth * 0.35f, s.Girth * 0.5f, s.Girth * 0.5f, s.Girth * 0.07f, 0x100808);
}

std::shared_ptr<const BeastFigure> LeechFigure() {
    // A sewer leech longer than an arm, black-green with rust stripes, its round mouth ringed with
    // teeth; drawn larger than life, so that it shows at the fight camera as more than a dark stroke.
    Leech l{.Shape = {.Fore = 4, .Aft = 3, .Length = 1.25f, .Girth = 0.13f, .Rise = 22, .Sway = 12},
            .Coat = {.Back = 0x2a3220, .Belly = 0x5a5a38, .Stripe = 0xa8642a, .Rings = 14},
            .Lip = 0x8a5a50};
    return MakeWorm("leech", l.Shape,
                    [&](Mesh& m, const Rig& r, const WormBones& b) { AddLeechBody(m, r, b, l, 16); });
}

std::shared_ptr<const BeastFigure> LeechlingFigure() {
    // A brood leech, red-brown and swollen with blood, drawn the length of an arm so that a brood
    // shows at the fight camera. Fat for its length and reared up, so that it shows its mouth and
    // bulk to the front, not a thin end.
    Leech l{.Shape = {.Fore = 3, .Aft = 2, .Length = 0.95f, .Girth = 0.135f, .Rise = 46, .Sway = 16},
            .Coat = {.Back = 0x6a2a22,
                     .Belly = 0xa8403a,
                     .Stripe = 0xc8784a,
                     .StripeFrom = 0.2f,
                     .StripeTo = 0.45f,
                     .Rings = 8},
            .Lip = 0xc88a7a,
            .Peak = 0.4f};
    return MakeWorm("leech_small", l.Shape, [&](Mesh& m, const Rig& r, const WormBones& b) {
        AddLeechBody(m, r, b, l, 14);
        // Blood showing through the thin skin of the gorged belly.
        vec3 mid = r.Rest[size_t(b.Middle)];
        AddSkinned(m, r,
                   Ball(mid + vec3(0, l.Shape.Girth * 0.15f, -l.Shape.Length * 0.12f),
                        {l.Shape.Girth * 0.85f, l.Shape.Girth * 0.8f, l.Shape.Length * 0.18f}, P(0x8a1a18), 5,
                        12),
                   {b.Middle, b.Aft[0]});
    });
}

std::shared_ptr<const BeastFigure> LeechMotherFigure() {
    // The brood mother: a leech as long as a man, bloated with her brood, eggs clustered on her back
    // glowing through their skins, young clinging to her flanks and her mouth a ring of hooks.
    Leech l{.Shape = {.Fore = 5, .Aft = 4, .Length = 1.8f, .Girth = 0.21f, .Rise = 34, .Sway = 9},
            .Coat = {.Back = 0x3a2432, .Belly = 0x6a4a4a, .Stripe = 0xc8743a, .Rings = 16},
            .Lip = 0x9a5a60,
            .Peak = 0.45f};
    return MakeWorm("leech_mother", l.Shape, [&](Mesh& m, const Rig& r, const WormBones& b) {
        AddLeechBody(m, r, b, l, 18);
        const WormShape& s = l.Shape;
        auto radius = Spindle(s.Girth, l.Peak, 0.35f, 0.45f);
        std::vector<SpinePoint> spine = WormSpine(r, b, 2);
        // The clutch of eggs along the back.
        int egg = 0;
        for (const SpinePoint& p : spine) {
            if (p.U < 0.2f || p.U > 0.68f) {
                continue;
            }
            float rad = radius(p.U);
            for (float x : {-1.0f, 0.0f, 1.0f}) {
                float size = rad * (x == 0 ? 0.42f : 0.32f) * (0.8f + 0.15f * float(egg % 3));
                vec3 at = p.At + vec3(x * rad * 0.5f, 0, 0) + p.Up * (rad * (x == 0 ? 0.92f : 0.75f));
                AddSkinned(m, r, Ball(at, vec3(size, size * 0.85f, size * 1.1f), P(0xb8c878), 4, 8),
                           {p.Bone});
                AddSkinned(m, r, Ball(at + p.Up * (size * 0.5f), vec3(size * 0.4f), P(0x8fdc7a), 3, 6),
                           {p.Bone});
                ++egg;
            }
        }
        // Young clinging to her flanks, heads up.
        for (int i = 0; i < 4; ++i) {
            const int at = 4 + 2 * i;
            const SpinePoint& p = spine[static_cast<size_t>(at)];
            float x = i % 2 == 0 ? 1.0f : -1.0f;
            float rad = radius(p.U);
            vec3 base = p.At + vec3(x * rad * 0.98f, 0, 0);
            AddSkinned(m, r,
                       Loft({{base - p.Along * 0.09f, 0.01f, 0.01f},
                             {base + vec3(x * 0.015f, 0, 0) - p.Along * 0.03f, 0.028f, 0.026f},
                             {base + vec3(x * 0.02f, 0, 0) + p.Along * 0.04f + p.Up * 0.01f, 0.03f, 0.028f},
                             {base + vec3(x * 0.01f, 0, 0) + p.Along * 0.1f + p.Up * 0.03f, 0.018f, 0.018f},
                             {base + p.Along * 0.12f + p.Up * 0.035f, 0.004f, 0.004f}},
                            P(0x6a2a22), {.Sides = 7}),
                       {p.Bone});
        }
        // Hooks round the mouth.
        glm::mat4 frame = MouthFrame(r, b);
        float g = s.Girth;
        for (int i = 0; i < 8; ++i) {
            float a = glm::two_pi<float>() * (float(i) + 0.5f) / 8.0f;
            vec3 dir(std::sin(a), std::cos(a), 0);
            AddSkinned(
                m, r,
                Loft({{Point(frame, dir * (g * 0.55f) + vec3(0, 0, -g * 0.05f)), g * 0.06f, g * 0.06f},
                      {Point(frame, dir * (g * 0.73f) + vec3(0, 0, g * 0.07f)), g * 0.035f, g * 0.035f},
                      {Point(frame, dir * (g * 0.7f) + vec3(0, 0, g * 0.25f)), 0.002f, 0.002f}},
                     P(0xd8c8a8), {.Sides = 5}),
                {dir.y > 0 ? b.Upper : b.Lower}, 10);
        }
    });
}

std::shared_ptr<const BeastFigure> SpawnlingFigure() {
    // The mother's spawn: a pale, ridged grub with a split beak of a mouth, a crest of spines,
    // stubby paddles along its belly and teal eyes that glow in the dark water.
    // Thick and reared, so that it reads head-on at the fight's distance.
    WormShape s{.Fore = 3, .Aft = 3, .Length = 0.74f, .Girth = 0.12f, .Rise = 44, .Sway = 16};
    return MakeWorm("spawnling", s, [&](Mesh& m, const Rig& r, const WormBones& b) {
        auto radius = Spindle(s.Girth, 0.7f, 0.15f, 0.7f);
        Add(m, WormBody(r, b, radius,
                        {.Back = 0x8a9a78,
                         .Belly = 0xc8c8a0,
                         .Stripe = 0x5a6a4a,
                         .StripeFrom = 0.55f,
                         .StripeTo = 1.1f,
                         .Rings = 9,
                         .RingShade = 0.7f},
                        14));
        for (const SpinePoint& p : WormSpine(r, b, 2)) {
            if (p.U < 0.1f || p.U > 0.85f) {
                continue;
            }
            float rad = radius(p.U);
            float h = rad * (0.6f + p.U * 0.7f);
            vec3 at = p.At + p.Up * (rad * 0.85f);
            AddSkinned(
                m, r,
                Loft({{at, rad * 0.14f, rad * 0.22f}, {at + p.Up * h - p.Along * (h * 0.5f), 0.002f, 0.002f}},
                     P(0x3a4030), {.Sides = 5}),
                {p.Bone});
            for (float x : {-1.0f, 1.0f}) {
                vec3 leg = p.At + vec3(x * rad * 0.8f, 0, 0) - p.Up * (rad * 0.55f);
                AddSkinned(
                    m, r,
                    Loft({{leg, rad * 0.18f, rad * 0.18f},
                          {leg + vec3(x * rad * 0.4f, 0, 0) - p.Up * (rad * 0.4f) - p.Along * (rad * 0.25f),
                           rad * 0.04f, rad * 0.04f}},
                         P(0x6a7a58), {.Sides = 5}),
                    {p.Bone});
            }
        }
        // The beak: two hooked halves on the mouth bones.
        glm::mat4 frame = MouthFrame(r, b);
        float g = s.Girth;
        for (int half = 0; half < 2; ++half) {
            float y = half == 0 ? 1.0f : -1.0f;
            AddSkinned(m, r,
                       Loft({{Point(frame, {0, y * g * 0.28f, -g * 0.35f}), g * 0.5f, g * 0.26f},
                             {Point(frame, {0, y * g * 0.26f, g * 0.25f}), g * 0.32f, g * 0.16f},
                             {Point(frame, {0, y * g * 0.02f, g * 0.7f}), 0.003f, 0.003f}},
                            P(0x2a2a20), {.Sides = 8, .Through = {0, 1, 0}}),
                       {half == 0 ? b.Upper : b.Lower}, 10);
        }
        AddEyes(m, r, b, 2, g * 0.55f, g * 0.4f, g * 0.45f, g * 0.2f, 0x3fd6c6);
    });
}

std::shared_ptr<const BeastFigure> SewerMotherFigure() {
    // The sewer mother: a vast grey worm reared out of a pool of sludge, the cult's grey stones
    // grown into her hide, spawn sacs hanging at her throat glowing green, a crest of barbs down her
    // back and a gaping maw of teeth circled by feelers.
    WormShape s{.Fore = 6, .Aft = 4, .Length = 3.6f, .Girth = 0.36f, .Rise = 84, .Sway = 5};
    auto radius = Spindle(s.Girth, 0.45f, 0.25f, 0.75f);
    return MakeWorm(
        "sewer_mother", s,
        [&](Mesh& m, const Rig& r, const WormBones& b) {
            size_t first = m.Positions.size();
            Add(m, WormBody(r, b, radius,
                            {.Back = 0x4a5240,
                             .Belly = 0x9a9a78,
                             .Stripe = 0x3a4032,
                             .StripeFrom = 0.2f,
                             .StripeTo = 0.45f,
                             .Rings = 18},
                            22));
            // Mottling.
            for (size_t v = first; v < m.Positions.size(); ++v) {
                const vec3& p = m.Positions[v];
                if (std::fmod(std::abs(p.x * 11.0f + p.z * 7.0f + p.y * 5.0f), 1.0f) < 0.14f) {
                    m.Colors[v] = Hex(0x6a7058);
                }
            }
            std::vector<SpinePoint> spine = WormSpine(r, b, 2);
            for (size_t i = 0; i < spine.size(); ++i) {
                const SpinePoint& p = spine[i];
                float rad = radius(p.U);
                // Barbs down the back, leaning towards the tail.
                if (p.U > 0.12f && p.U < 0.9f) {
                    vec3 at = p.At + p.Up * (rad * 0.9f);
                    float h = rad * 0.55f;
                    AddSkinned(
                        m, r,
                        Loft({{at, rad * 0.1f, rad * 0.22f},
                              {at + p.Up * (h * 0.7f) - p.Along * (h * 0.3f), rad * 0.05f, rad * 0.08f},
                              {at + p.Up * h - p.Along * (h * 0.75f), 0.003f, 0.003f}},
                             P(0x2a2e24), {.Sides = 6}),
                        {p.Bone});
                }
                // The cult's grey stones grown into her flanks, the flesh raw round them.
                if (i % 3 == 1 && p.U > 0.25f && p.U < 0.8f) {
                    float x = i % 2 == 0 ? 1.0f : -1.0f;
                    vec3 at = p.At + vec3(x * rad * 0.9f, 0, 0) + p.Up * (rad * 0.1f);
                    AddSkinned(m, r,
                               Ball(at - vec3(x * rad * 0.12f, 0, 0),
                                    vec3(rad * 0.36f, rad * 0.3f, rad * 0.34f), P(0x5a2a2a), 3, 7),
                               {p.Bone});
                    AddSkinned(m, r, Ball(at, vec3(rad * 0.3f, rad * 0.24f, rad * 0.28f), P(0x8a8a90), 3, 7),
                               {p.Bone});
                }
                // Spawn sacs hanging at the throat.
                if (p.U > 0.7f && p.U < 0.9f) {
                    for (float x : {-1.0f, 1.0f}) {
                        vec3 at = p.At + vec3(x * rad * 0.7f, 0, 0) - p.Up * (rad * 0.75f);
                        AddSkinned(m, r,
                                   Ball(at, vec3(rad * 0.34f, rad * 0.38f, rad * 0.32f), P(0xa8b870), 5, 10),
                                   {p.Bone});
                        AddSkinned(m, r,
                                   Ball(at - p.Up * (rad * 0.05f), vec3(rad * 0.18f), P(0x8fdc7a), 3, 6),
                                   {p.Bone});
                    }
                }
            }
            // The maw: a wide lip, rings of teeth and feelers round it.
            AddSucker(m, r, b, s.Girth * 0.62f, 0x7a4a4a, 0xe0d8b8, 18, s.Girth * 0.28f);
            glm::mat4 frame = MouthFrame(r, b);
            float g = s.Girth;
            for (int ringNo = 1; ringNo < 3; ++ringNo) {
                float rr = g * (0.5f - 0.13f * float(ringNo));
                for (int i = 0; i < 12; ++i) {
                    float a = glm::two_pi<float>() * (float(i) + 0.5f * float(ringNo)) / 12.0f;
                    vec3 dir(std::sin(a), std::cos(a), 0);
                    vec3 rim = Point(frame, dir * rr + vec3(0, 0, -g * 0.08f * float(ringNo)));
                    vec3 tip =
                        Point(frame, dir * (rr * 0.5f) + vec3(0, 0, -g * 0.08f * float(ringNo) + g * 0.08f));
                    AddSkinned(m, r,
                               Loft({{rim, g * 0.035f, g * 0.035f}, {tip, 0.002f, 0.002f}}, P(0xc8b898),
                                    {.Sides = 4}),
                               {b.Head}, 10);
                }
            }
            for (int i = 0; i < 6; ++i) {
                float a = glm::two_pi<float>() * (float(i) + 0.5f) / 6.0f;
                vec3 dir(std::sin(a), std::cos(a), 0);
                AddSkinned(
                    m, r,
                    Loft({{Point(frame, dir * (g * 0.62f) + vec3(0, 0, -g * 0.15f)), g * 0.07f, g * 0.07f},
                          {Point(frame, dir * (g * 0.92f) + vec3(0, 0, g * 0.05f)), g * 0.05f, g * 0.05f},
                          {Point(frame, dir * (g * 1.07f) + vec3(0, 0, g * 0.35f)), g * 0.03f, g * 0.03f},
                          {Point(frame, dir * (g * 1.0f) + vec3(0, 0, g * 0.65f)), 0.003f, 0.003f}},
                         P(0x6a5a50), {.Sides = 6}),
                    {dir.y > 0 ? b.Upper : b.Lower}, 10);
            }
            // A cluster of eyes over the maw.
            AddEyes(m, r, b, 5, g * 0.45f, g * 0.75f, g * 0.35f, g * 0.09f, 0xff8a70);
            // The pool she rises from: sludge spread round her tail and middle, darkest in the
            // middle, with a raised rim of paler scum so that it reads as a pool on dark ground
            // rather than a hole in it, and scum floating on it.
            vec3 base = r.Rest[size_t(b.Middle)];
            float z = base.z - s.Length * 0.08f;
            // Traced from the rim inwards, so that the surface faces up into the light.
            Mesh pool = Lathe({{1.5f, 0.0f},
                               {1.44f, 0.035f},
                               {1.32f, 0.055f},
                               {1.18f, 0.04f},
                               {0.8f, 0.028f},
                               {0.0f, 0.02f}},
                              P(0x141a10), 36, 0.8f, 5, 0.06f);
            for (size_t v = 0; v < pool.Positions.size(); ++v) {
                float out = glm::length(glm::vec2(pool.Positions[v].x, pool.Positions[v].z / 0.8f));
                if (out > 1.1f) {
                    pool.Colors[v] = Hex(0x2e3820);
                } else if (out < 0.6f) {
                    pool.Colors[v] = Hex(0x0e120a);
                }
            }
            AddSkinned(m, r, Moved(pool, At({0, 0, z})), {b.Middle});
            // Scum scattered over it at the golden angle, no two clots alike.
            for (int i = 0; i < 11; ++i) {
                float a = float(i) * 2.39996f, out = 0.45f + 0.8f * std::sqrt((float(i) + 0.5f) / 11.0f);
                vec3 at(std::sin(a) * out, 0.035f, z + std::cos(a) * out * 0.8f);
                float size = 0.05f + 0.035f * float((i * 7) % 4);
                AddSkinned(m, r,
                           Ball(at, vec3(size, 0.018f, size * 0.8f), P(i % 3 ? 0x3a4626 : 0x4a4a32), 3, 6),
                           {b.Middle});
            }
        },
        [&](std::vector<BeastClip>& clips, const WormBones& b) {
            // She does not roll over in her pool: she sinks forward into it.
            for (BeastClip& c : clips) {
                if (c.Name != "Death") {
                    continue;
                }
                for (auto& [t, pose] : c.Keys) {
                    for (auto& [bone, e] : pose.Turns) {
                        if (bone == b.Middle) {
                            e.z = 0;
                        }
                    }
                }
            }
        });
}

} // namespace

std::shared_ptr<const BeastFigure> WormEnemy(std::string_view key) {
    static Shelf<BeastFigure> shelf;
    return shelf.Get(key, {{"leech", LeechFigure},
                           {"leech_small", LeechlingFigure},
                           {"leech_mother", LeechMotherFigure},
                           {"spawnling", SpawnlingFigure},
                           {"sewer_mother", SewerMotherFigure}});
}

} // namespace Taluma::Art::Models
