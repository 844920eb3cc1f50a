// The crabs of the docks on the many-legged skeleton: the rust-red crab of the cargo holds and the
// great barnacled crab that came over from the colonies as a stowaway.
#include "art/models/crawler.h"
#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

struct Shell {
    unsigned Top = 0x8a3e24, Belly = 0xc89a6a, Tips = 0x2a1410, Eye = 0x141012, Spots = 0xa85a30;
    // Spines along the front rim, and how long.
    int Spines = 4;
    float SpineLength = 0.04f;
    // The right claw's hand against the left's (a crusher on one side).
    float RightHand = 1, LeftHand = 1;
    float StalkLength = 0.06f;
    // How high the carapace domes over its rim, against a flat plate (1).
    float Dome = 1;
};

// A claw: the arm and forearm as tubes, a swollen hand ending in its fixed finger, and the moving
// finger under it; size is the hand's half-thickness.
void AddClaw(Mesh& m, const Rig& r, const CrawlerBones& b, int side, const Shell& c, float size) {
    const auto& bones = b.Claw[size_t(side)];
    vec3 shoulder = r.Rest[size_t(bones[0])], elbow = r.Rest[size_t(bones[1])],
         wrist = r.Rest[size_t(bones[2])];
    vec3 tip = r.Tip[size_t(bones[2])], finger = r.Rest[size_t(bones[3])],
         fingerTip = r.Tip[size_t(bones[3])];
    Paint top = P(c.Top), tips = P(c.Tips), belly = P(c.Belly);
    float g = size * 0.45f;
    AddSkinned(m, r,
               Loft({{shoulder - (elbow - shoulder) * 0.1f, g * 0.9f, g * 0.8f},
                     {glm::mix(shoulder, elbow, 0.5f), g, g * 0.9f},
                     {elbow, g * 0.85f, g * 0.8f}},
                    top, {.Sides = 8}),
               {bones[0]}, 10);
    AddSkinned(m, r, Ball(elbow, vec3(g * 0.95f), Darker(top, 0.8f), 3, 7), {bones[0], bones[1]}, 10);
    AddSkinned(m, r,
               Loft({{elbow, g * 0.85f, g * 0.8f},
                     {glm::mix(elbow, wrist, 0.5f), g * 1.15f, g},
                     {wrist, g * 0.9f, g * 0.85f}},
                    top, {.Sides = 8}),
               {bones[1]}, 10);
    // The hand: a palm flattened sideways, spotted on top, paler beneath, darkening to its point.
    vec3 along = tip - wrist;
    Mesh hand = Loft({{wrist - along * 0.05f, size * 0.55f, size * 0.6f},
                      {wrist + along * 0.25f, size * 0.8f, size * 1.0f},
                      {wrist + along * 0.5f, size * 0.7f, size * 0.85f},
                      {wrist + along * 0.7f + vec3(0, size * 0.2f, 0), size * 0.4f, size * 0.4f},
                      {wrist + along * 0.9f + vec3(0, size * 0.15f, 0), size * 0.2f, size * 0.2f},
                      {tip + vec3(0, size * 0.05f, 0), size * 0.03f, size * 0.03f}},
                     top, {.Sides = 10, .Through = {0, 1, 0}});
    for (size_t v = 0; v < hand.Positions.size(); ++v) {
        float u = glm::dot(hand.Positions[v] - wrist, along) / glm::dot(along, along);
        if (u > 0.72f) {
            hand.Colors[v] = tips.Color;
        } else if (hand.Positions[v].y < wrist.y - size * 0.3f) {
            hand.Colors[v] = belly.Color;
        }
    }
    AddSkinned(m, r, hand, {bones[2]}, 10);
    // Teeth along the fixed finger's inner edge.
    for (int i = 0; i < 3; ++i) {
        vec3 at = wrist + along * (0.55f + 0.12f * float(i)) + vec3(0, -size * 0.05f, 0);
        AddSkinned(m, r,
                   Loft({{at, size * 0.08f, size * 0.08f}, {at + vec3(0, -size * 0.18f, 0), 0.002f, 0.002f}},
                        P(c.Belly), {.Sides = 4}),
                   {bones[2]}, 10);
    }
    vec3 fa = fingerTip - finger;
    AddSkinned(m, r,
               Loft({{finger - fa * 0.1f, size * 0.3f, size * 0.28f},
                     {finger + fa * 0.4f + vec3(0, -size * 0.1f, 0), size * 0.28f, size * 0.24f},
                     {finger + fa * 0.8f, size * 0.14f, size * 0.12f},
                     {fingerTip + vec3(0, size * 0.1f, 0), size * 0.02f, size * 0.02f}},
                    tips, {.Sides = 7, .Through = {0, 1, 0}}),
               {bones[3]}, 10);
}

// A crab's walking legs: broad flattened armour in three segments with dark knuckles between, each
// segment swelling in its middle, and a short pointed tip, so that they read as plated, not as a
// spider's threads. Girth is the thigh's half-width.
void AddCrabLegs(Mesh& m, const Rig& r, const CrawlerBones& b, const CrawlerShape& s, const Shell& c,
                 float g) {
    Paint top = P(c.Top), tips = P(c.Tips), knuckle = Darker(P(c.Top), 0.6f);
    for (int side = 0; side < 2; ++side) {
        for (int pair = 0; pair < s.Pairs; ++pair) {
            auto [upper, lower] = b.Leg[size_t(side)][size_t(pair)];
            vec3 root = r.Rest[size_t(upper)], knee = r.Rest[size_t(lower)], foot = r.Tip[size_t(lower)];
            float w = g * (1.0f - 0.08f * float(pair));
            vec3 shin = glm::mix(knee, foot, 0.72f);
            // Flattened up and down, the way a crab's legs are: wide across, thin through.
            LoftOptions flat{.Sides = 8, .Through = {0, 1, 0}};
            AddSkinned(
                m, r,
                Loft({{root - (knee - root) * 0.12f, w * 1.0f, w * 0.7f, 2.6f},
                      {glm::mix(root, knee, 0.5f) + vec3(0, s.Knee * 0.1f, 0), w * 1.25f, w * 0.8f, 2.6f},
                      {knee, w * 0.9f, w * 0.62f, 2.6f}},
                     top, flat),
                {b.Body, upper}, 10);
            AddSkinned(m, r, Ball(knee, vec3(w * 0.85f, w * 0.7f, w * 0.85f), knuckle, 3, 6), {upper, lower},
                       10);
            AddSkinned(m, r,
                       Loft({{knee, w * 0.85f, w * 0.6f, 2.6f},
                             {glm::mix(knee, shin, 0.5f), w * 1.05f, w * 0.66f, 2.6f},
                             {shin, w * 0.72f, w * 0.5f, 2.6f}},
                            top, flat),
                       {lower}, 10);
            AddSkinned(m, r, Ball(shin, vec3(w * 0.62f, w * 0.52f, w * 0.62f), knuckle, 3, 6), {lower}, 10);
            AddSkinned(m, r,
                       Loft({{shin, w * 0.6f, w * 0.45f, 2.4f},
                             {glm::mix(shin, foot, 0.55f), w * 0.5f, w * 0.38f, 2.4f},
                             {foot + vec3(0, 0.004f, 0), w * 0.12f, w * 0.1f}},
                            tips, flat),
                       {lower}, 10);
        }
    }
}

void AddShell(Mesh& m, const Rig& r, const CrawlerBones& b, const CrawlerShape& s, const Shell& c) {
    vec3 body = r.Rest[size_t(b.Body)], head = r.Rest[size_t(b.Head)];
    float w = s.Width, l = s.Length, h = s.Height, d = c.Dome;
    Paint top = P(c.Top), belly = P(c.Belly);
    // The carapace: wide at the front shoulders, narrowing to the back, domed on top.
    // Wide and flat: a crab's back is a plate broader than it is long, not a dome.
    std::vector<Section> shell{
        {body + vec3(0, h * 0.05f, -l * 0.62f), w * 0.45f, h * 0.05f * d, 2.6f},
        {body + vec3(0, h * 0.1f * d, -l * 0.5f), w * 1.1f, h * 0.16f * d, 2.6f},
        {body + vec3(0, h * 0.14f * d, -l * 0.2f), w * 1.5f, h * 0.26f * d, 2.4f},
        {body + vec3(0, h * 0.16f * d, l * 0.15f), w * 1.72f, h * 0.28f * d, 2.4f},
        {body + vec3(0, h * 0.12f * d, l * 0.45f), w * 1.6f, h * 0.22f * d, 2.6f},
        {body + vec3(0, h * 0.07f * d, l * 0.6f), w * 1.15f, h * 0.1f * d, 2.6f},
        {body + vec3(0, h * 0.05f, l * 0.64f), w * 0.4f, h * 0.03f, 2.6f},
    };
    Mesh carapace = Loft(shell, top, {.Sides = 18, .Through = {0, 1, 0}});
    for (size_t v = 0; v < carapace.Positions.size(); ++v) {
        const vec3& p = carapace.Positions[v];
        if (p.y < body.y + h * 0.08f) {
            carapace.Colors[v] = belly.Color;
        } else if (std::fmod(std::abs(p.x * 37.0f + p.z * 23.0f), 1.0f) < 0.18f) {
            carapace.Colors[v] = Hex(c.Spots);
        }
    }
    AddSkinned(m, r, carapace, {b.Body, b.Rear}, 4);
    // The belly and its folded tail flap.
    AddSkinned(m, r, Ball(body + vec3(0, -h * 0.02f, 0), {w * 1.05f, h * 0.16f, l * 0.5f}, belly, 4, 12),
               {b.Body});
    vec3 rear = r.Rest[size_t(b.Rear)];
    AddSkinned(m, r,
               Ball(rear + vec3(0, -h * 0.04f, -l * 0.05f), {w * 0.5f, h * 0.1f, l * 0.28f},
                    Darker(belly, 0.85f), 3, 8),
               {b.Rear});
    // Spines on the front rim, growing towards the corners.
    for (int i = 0; i < c.Spines; ++i) {
        for (float x : {-1.0f, 1.0f}) {
            float u = (float(i) + 0.5f) / float(c.Spines);
            vec3 at = body + vec3(x * w * (0.55f + 0.8f * u), h * 0.18f, l * (0.55f - 0.35f * u * u));
            vec3 out = glm::normalize(vec3(x * (0.3f + u), 0.15f, 1.0f - u * 0.6f));
            float len = c.SpineLength * (0.6f + u);
            AddSkinned(m, r,
                       Loft({{at, len * 0.3f, len * 0.25f}, {at + out * len, 0.002f, 0.002f}}, P(c.Tips),
                            {.Sides = 5}),
                       {b.Body});
        }
    }
    // Eyes on stalks and the mouthparts under the front rim.
    for (float x : {-1.0f, 1.0f}) {
        vec3 base = head + vec3(x * w * 0.22f, h * 0.05f, 0);
        vec3 top2 = base + vec3(x * c.StalkLength * 0.2f, c.StalkLength, c.StalkLength * 0.15f);
        AddSkinned(m, r,
                   Loft({{base, h * 0.05f, h * 0.05f}, {top2, h * 0.03f, h * 0.03f}}, P(c.Top), {.Sides = 6}),
                   {b.Head});
        AddSkinned(m, r, Ball(top2 + vec3(0, h * 0.03f, 0), vec3(h * 0.055f), P(c.Eye), 4, 8), {b.Head});
        AddSkinned(m, r,
                   Ball(head + vec3(x * w * 0.1f, -h * 0.12f, -s.Head * 0.1f),
                        {w * 0.1f, h * 0.12f, h * 0.05f}, Darker(belly, 0.75f), 3, 6),
                   {b.Head});
    }
}

std::shared_ptr<const BeastFigure> HoldCrab() {
    // A rust-red crab the size of a dog that has made the cargo holds its own: broad, squat and
    // armoured, its claws held before it like a boxer's.
    // Low on its legs, the feet far out to the sides, the pairs fanned a little less than the giant's.
    CrawlerShape s{.Height = 0.23f,
                   .Length = 0.36f,
                   .Width = 0.28f,
                   .Span = 0.36f,
                   .Knee = 0.06f,
                   .Sweep = 30,
                   .Vary = 0.6f,
                   .Claw = 0.34f,
                   .Pincer = 0.24f,
                   .Head = 0.24f,
                   .Rear = 0.2f};
    Shell c;
    return MakeCrawler("hold_crab", s, [&](Mesh& m, const Rig& r, const CrawlerBones& b) {
        AddShell(m, r, b, s, c);
        AddCrabLegs(m, r, b, s, c, 0.062f);
        AddClaw(m, r, b, 0, c, 0.075f);
        AddClaw(m, r, b, 1, c, 0.075f);
    });
}

std::shared_ptr<const BeastFigure> GiantCrab() {
    // A colonial crab as big as a cart: a blue-black shell crusted with barnacles and weed, a long
    // crown of spines, one crushing claw twice the other, and a torn cargo net still on its back.
    // Squat under the weight of its shell: a high dome on short, thick legs fanned wide, the front
    // pairs reaching forward with their knees over the rim, the back ones swept behind.
    CrawlerShape s{.Height = 0.3f,
                   .Length = 0.6f,
                   .Width = 0.5f,
                   .Span = 0.48f,
                   .Knee = 0.1f,
                   .Sweep = 36,
                   .Vary = 1,
                   .Claw = 0.6f,
                   .Pincer = 0.42f,
                   .Head = 0.46f,
                   .Rear = 0.4f};
    Shell c{.Top = 0x243446,
            .Belly = 0xb8a088,
            .Tips = 0xb8342c,
            .Eye = 0xff8a70,
            .Spots = 0x3a5060,
            .Spines = 6,
            .SpineLength = 0.12f,
            .StalkLength = 0.14f,
            .Dome = 1.6f};
    return MakeCrawler("giant_crab", s, [&](Mesh& m, const Rig& r, const CrawlerBones& b) {
        AddShell(m, r, b, s, c);
        AddCrabLegs(m, r, b, s, c, 0.1f);
        AddClaw(m, r, b, 0, c, 0.1f);
        AddClaw(m, r, b, 1, c, 0.19f);
        vec3 body = r.Rest[size_t(b.Body)];
        // Barnacles crusted over the back.
        for (int i = 0; i < 14; ++i) {
            float a = float(i) * 2.4f, rad = 0.12f + 0.022f * float(i);
            vec3 at = body + vec3(std::sin(a) * rad * 1.3f, s.Height * 0.36f * c.Dome - rad * 0.35f,
                                  std::cos(a) * rad - 0.05f);
            AddSkinned(
                m, r,
                Moved(Lathe({{0.032f, 0}, {0.028f, 0.03f}, {0.012f, 0.04f}, {0.0f, 0.035f}}, P(0xd8cdb0), 7),
                      At(at)),
                {b.Body});
        }
        // Weed trailing off the rim.
        for (float x : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i) {
                vec3 at = body + vec3(x * s.Width * (1.1f - 0.2f * float(i)), s.Height * 0.12f,
                                      -0.1f - 0.15f * float(i));
                AddSkinned(m, r,
                           Loft({{at, 0.03f, 0.01f},
                                 {at + vec3(x * 0.05f, -0.12f, -0.03f), 0.022f, 0.008f},
                                 {at + vec3(x * 0.03f, -0.22f, -0.07f), 0.004f, 0.004f}},
                                P(0x3a5a2a), {.Sides = 5}),
                           {b.Body});
            }
        }
        // The cargo net: ropes across the back, knotted where they cross.
        for (int i = 0; i < 3; ++i) {
            float z = -0.2f + 0.18f * float(i);
            std::vector<Section> rope;
            for (int k = 0; k <= 6; ++k) {
                float u = float(k) / 6.0f * 2 - 1;
                rope.push_back({body + vec3(u * s.Width * 1.2f, s.Height * c.Dome * (0.42f - 0.22f * u * u),
                                            z + u * 0.06f),
                                0.012f, 0.012f});
            }
            AddSkinned(m, r, Loft(rope, P(0x8a7a5a), {.Sides = 5}), {b.Body});
        }
    });
}

} // namespace

std::shared_ptr<const BeastFigure> CrabEnemy(std::string_view key) {
    static Shelf<BeastFigure> shelf;
    return shelf.Get(key, {{"hold_crab", HoldCrab}, {"giant_crab", GiantCrab}});
}

} // namespace Taluma::Art::Models
