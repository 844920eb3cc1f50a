// The four-legged enemies: sewer rats from the common to the crowned king, the stray hound and the
// manor's greyhound.
// All stand on one four-legged skeleton sized by their proportions and share its clips.
#include <algorithm>

#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

struct Proportions {
    // Shoulder height, spine length (hips to chest), half the width between the legs.
    float Height = 0.3f, Length = 0.45f, Width = 0.08f;
    float Neck = 0.12f, Head = 0.14f, Tail = 0.5f;
    // Girth of the rump, the belly and the chest, against the height.
    float Rump = 0.45f, Belly = 0.5f, Chest = 0.4f;
    float LegGirth = 0.1f;
    // The trunk's width against its depth: a hound's chest is deep and narrow, a rat's round.
    float Breadth = 1;
    // How much higher the neck carries the head, and how far each joint of the tail falls, both
    // against the height.
    float Carriage = 0, TailDroop = 0;
    // How far each joint of the tail swings to the right, against the tail's length: a tail drawn
    // round beside the body shows from in front, where a straight one hides behind the rump.
    float TailSweep = 0;
    // The muscle of the shoulders and the thighs over the legs, against the height (0: none).
    float Haunch = 0;
    // Degrees more the legs fold when it stands, so it squats low over its feet.
    float Squat = 0;
};

struct Bones {
    int Hips, Chest, Neck, Head, Jaw, Tail1, Tail2, Tail3;
    int Leg[4][3]; // front left, front right, back left, back right: upper, lower, paw
};

Rig MakeRig(const Proportions& p, Bones& b) {
    Rig r;
    float h = p.Height;
    b.Hips = r.Add("Hips", -1, {0, h * 0.95f, -p.Length * 0.5f});
    b.Chest = r.Add("Chest", b.Hips, {0, h * 0.05f, p.Length});
    b.Neck = r.Add("Neck", b.Chest, {0, h * (0.12f + p.Carriage), p.Neck * 0.6f});
    b.Head = r.Add("Head", b.Neck, {0, h * (0.06f + p.Carriage * 0.4f), p.Neck * 0.6f});
    b.Jaw = r.Add("Jaw", b.Head, {0, -p.Head * 0.18f, p.Head * 0.12f});
    b.Tail1 = r.Add("Tail1", b.Hips, {0, h * 0.02f, -p.Length * 0.3f});
    b.Tail2 = r.Add("Tail2", b.Tail1, {p.TailSweep * p.Tail / 3, -h * (0.04f + p.TailDroop), -p.Tail / 3});
    b.Tail3 = r.Add("Tail3", b.Tail2,
                    {p.TailSweep * p.Tail * 0.6f, -h * (0.05f + p.TailDroop * 1.3f), -p.Tail / 3});
    const char* names[4] = {"FrontLeft", "FrontRight", "BackLeft", "BackRight"};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        int parent = front ? b.Chest : b.Hips;
        float top = front ? h * 1.0f : h * 0.95f;
        b.Leg[i][0] = r.Add(std::string(names[i]) + "Upper", parent,
                            {side * p.Width, front ? -h * 0.1f : -h * 0.05f, 0});
        b.Leg[i][1] =
            r.Add(std::string(names[i]) + "Lower", b.Leg[i][0], {0, -top * 0.45f, front ? 0.0f : -h * 0.06f});
        b.Leg[i][2] =
            r.Add(std::string(names[i]) + "Paw", b.Leg[i][1], {0, -top * 0.39f, front ? 0.0f : h * 0.04f});
    }
    r.Finish();
    r.Tip[size_t(b.Head)] = r.Rest[size_t(b.Head)] + vec3(0, -p.Head * 0.1f, p.Head);
    r.Tip[size_t(b.Jaw)] = r.Rest[size_t(b.Jaw)] + vec3(0, -p.Head * 0.05f, p.Head * 0.8f);
    r.Tip[size_t(b.Tail3)] =
        r.Rest[size_t(b.Tail3)] + vec3(p.TailSweep * p.Tail * 0.8f, -h * 0.03f, -p.Tail / 3);
    for (int i = 0; i < 4; ++i) {
        r.Tip[size_t(b.Leg[i][2])] = r.Rest[size_t(b.Leg[i][2])] + vec3(0, -h * 0.06f, h * 0.1f);
    }
    return r;
}

struct Coat {
    unsigned Fur = 0x4a3e36, Belly = 0x6a5a4c, Skin = 0xb07a74, Eye = 0x8a2420, Teeth = 0xd8c890;
    bool PointedEars = false;
    bool ThinTail = true;
    float Snout = 1;
};

Mesh Body(const Rig& r, const Bones& b, const Proportions& p, const Coat& c) {
    Mesh m;
    float h = p.Height;
    auto add = [&](const Mesh& part, std::initializer_list<int> bones, float sharp = 6) {
        size_t first = m.Positions.size();
        Add(m, part);
        Skin(m, first, r.Segments(bones), sharp);
    };
    vec3 hips = r.Rest[size_t(b.Hips)], chest = r.Rest[size_t(b.Chest)], neck = r.Rest[size_t(b.Neck)],
         head = r.Rest[size_t(b.Head)];
    Paint fur = P(c.Fur), belly = P(c.Belly), skin = P(c.Skin);
    // The trunk along the spine, deepest at the belly.
    const float wide = h * p.Breadth;
    std::vector<Section> trunk{
        {hips + vec3(0, 0, -p.Length * 0.32f), wide * p.Rump * 0.3f, h * p.Rump * 0.3f},
        {hips + vec3(0, 0, -p.Length * 0.22f), wide * p.Rump * 0.85f, h * p.Rump * 0.8f},
        {hips + vec3(0, -h * 0.03f, p.Length * 0.1f), wide * p.Rump, h * p.Rump * 0.95f},
        {glm::mix(hips, chest, 0.5f) + vec3(0, -h * 0.06f, 0), wide * p.Belly * 0.9f, h * p.Belly},
        {chest + vec3(0, -h * 0.06f, -p.Length * 0.05f), wide * p.Chest, h * p.Chest * 1.1f},
        {chest + vec3(0, 0.0f, p.Neck * 0.2f), wide * p.Chest * 0.8f, h * p.Chest * 0.9f},
        {neck + vec3(0, 0, 0), h * p.Chest * 0.55f, h * p.Chest * 0.6f},
        {head + vec3(0, 0, -p.Head * 0.15f), h * p.Chest * 0.5f, h * p.Chest * 0.52f},
    };
    Mesh body = Loft(trunk, fur, {.Sides = 14, .Through = {0, 1, 0}});
    // A paler belly.
    for (size_t i = 0; i < body.Positions.size(); ++i) {
        float below = body.Positions[i].y - (hips.y - h * 0.1f);
        if (below < 0 && body.Positions[i].z > hips.z - p.Length * 0.1f) {
            body.Colors[i] = belly.Color;
        }
    }
    add(body, {b.Hips, b.Chest, b.Neck, b.Head}, 4);
    // The head: a skull narrowing into a snout, with a jaw below it.
    float sn = p.Head * c.Snout;
    add(Loft({{head + vec3(0, 0, -p.Head * 0.2f), h * p.Chest * 0.5f, h * p.Chest * 0.52f},
              {head + vec3(0, p.Head * 0.02f, p.Head * 0.15f), p.Head * 0.42f, p.Head * 0.42f},
              {head + vec3(0, -p.Head * 0.02f, sn * 0.55f), p.Head * 0.26f, p.Head * 0.26f},
              {head + vec3(0, -p.Head * 0.08f, sn * 0.9f), p.Head * 0.12f, p.Head * 0.12f},
              {head + vec3(0, -p.Head * 0.1f, sn * 0.98f), p.Head * 0.02f, p.Head * 0.02f}},
             fur, {.Sides = 12, .Through = {0, 1, 0}}),
        {b.Head}, 8);
    vec3 jaw = r.Rest[size_t(b.Jaw)];
    add(Loft({{jaw + vec3(0, 0, -p.Head * 0.1f), p.Head * 0.2f, p.Head * 0.12f},
              {jaw + vec3(0, -p.Head * 0.02f, sn * 0.45f), p.Head * 0.16f, p.Head * 0.08f},
              {jaw + vec3(0, -p.Head * 0.0f, sn * 0.72f), p.Head * 0.02f, p.Head * 0.02f}},
             belly, {.Sides = 8, .Through = {0, 1, 0}}),
        {b.Jaw}, 8);
    add(Ball(head + vec3(0, -p.Head * 0.09f, sn * 0.99f), vec3(p.Head * 0.05f), skin, 3, 6), {b.Head});
    // Fangs, eyes and ears.
    for (float side : {-1.0f, 1.0f}) {
        add(Loft({{head + vec3(side * p.Head * 0.06f, -p.Head * 0.14f, sn * 0.82f), p.Head * 0.025f,
                   p.Head * 0.02f},
                  {head + vec3(side * p.Head * 0.05f, -p.Head * 0.26f, sn * 0.84f), p.Head * 0.002f,
                   p.Head * 0.002f}},
                 P(c.Teeth), {.Sides = 5}),
            {b.Head});
        add(Ball(head + vec3(side * p.Head * 0.26f, p.Head * 0.14f, p.Head * 0.32f), vec3(p.Head * 0.075f),
                 P(c.Eye), 3, 6),
            {b.Head});
        if (c.PointedEars) {
            vec3 base = head + vec3(side * p.Head * 0.25f, p.Head * 0.32f, p.Head * 0.0f);
            add(Loft({{base, p.Head * 0.12f, p.Head * 0.05f},
                      {base + vec3(side * p.Head * 0.05f, p.Head * 0.25f, -p.Head * 0.02f), p.Head * 0.07f,
                       p.Head * 0.03f},
                      {base + vec3(side * p.Head * 0.08f, p.Head * 0.42f, -p.Head * 0.04f), p.Head * 0.005f,
                       p.Head * 0.005f}},
                     fur, {.Sides = 6}),
                {b.Head});
        } else {
            add(Ball(head + vec3(side * p.Head * 0.3f, p.Head * 0.34f, -p.Head * 0.05f),
                     vec3(p.Head * 0.2f, p.Head * 0.2f, p.Head * 0.06f), skin, 4, 8),
                {b.Head});
        }
    }
    // Legs: thick at the top, thin at the paw, the hind thighs heavier.
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        vec3 up = r.Rest[size_t(b.Leg[i][0])], lo = r.Rest[size_t(b.Leg[i][1])],
             paw = r.Rest[size_t(b.Leg[i][2])];
        float g = h * p.LegGirth * (front ? 1.0f : 1.35f);
        // With haunches the top of the leg is a broad flat blade of muscle (the shoulder over a
        // foreleg, the thigh over a hind one) tapering into it, so the leg grows out of the trunk.
        float muscle = std::max(g * 1.8f, h * p.Haunch * (front ? 0.7f : 0.85f));
        std::vector<Section> leg;
        if (p.Haunch > 0) {
            // Rounded off inside the trunk, so no edge of the blade shows over the back.
            leg.push_back({up + vec3(0, h * 0.24f, 0), g * 0.7f, muscle * 0.45f});
            leg.push_back({up + vec3(0, h * 0.17f, 0), g * 1.3f, muscle * 0.9f});
            leg.push_back({up + vec3(0, h * 0.06f, 0), g * 1.5f, muscle});
        } else {
            leg.push_back({up + vec3(0, h * 0.12f, 0), g * 1.5f, muscle});
            leg.push_back({up, g * 1.3f, muscle * 0.85f});
        }
        leg.insert(leg.end(), {{glm::mix(up, lo, 0.6f), g * 0.9f, std::max(g, muscle * 0.4f)},
                               {lo, g * 0.6f, g * 0.65f},
                               {glm::mix(lo, paw, 0.6f), g * 0.45f, g * 0.5f},
                               {paw + vec3(0, h * 0.01f, 0), g * 0.45f, g * 0.5f}});
        add(Loft(leg, fur, {.Sides = 8}), {front ? b.Chest : b.Hips, b.Leg[i][0], b.Leg[i][1], b.Leg[i][2]},
            6);
        add(Loft({{paw + vec3(0, 0, -h * 0.03f), g * 0.55f, g * 0.5f},
                  {paw + vec3(0, -h * 0.035f, h * 0.04f), g * 0.7f, g * 0.45f},
                  {paw + vec3(0, -h * 0.045f, h * 0.09f), g * 0.55f, g * 0.25f},
                  {paw + vec3(0, -h * 0.045f, h * 0.1f), g * 0.05f, g * 0.05f}},
                 skin, {.Sides = 8, .Through = {0, 1, 0}}),
            {b.Leg[i][2]}, 8);
    }
    // The tail.
    vec3 t1 = r.Rest[size_t(b.Tail1)], t2 = r.Rest[size_t(b.Tail2)], t3 = r.Rest[size_t(b.Tail3)],
         tip = r.Tip[size_t(b.Tail3)];
    float tg = h * (c.ThinTail ? 0.05f : 0.09f);
    add(Loft({{t1 + vec3(0, 0, p.Length * 0.05f), tg * 1.3f, tg * 1.3f},
              {t2, tg, tg},
              {t3, tg * 0.7f, tg * 0.7f},
              {tip, tg * 0.15f, tg * 0.15f}},
             c.ThinTail ? skin : fur, {.Sides = 6}),
        {b.Hips, b.Tail1, b.Tail2, b.Tail3}, 6);
    return m;
}

std::vector<BeastClip> Clips(const Bones& b, float squat) {
    std::vector<BeastClip> out;
    auto legs = [&](BeastPose& p, float fl, float fr, float bl, float br, float bend) {
        float a[4] = {fl, fr, bl, br};
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            p.Turn(b.Leg[i][0], {a[i], 0, 0});
            p.Turn(b.Leg[i][1], {front ? -bend * 0.5f : bend, 0, 0});
            p.Turn(b.Leg[i][2], {-(a[i] + (front ? -bend * 0.5f : bend)) * 0.8f, 0, 0});
        }
    };
    auto stand = [&] {
        BeastPose p;
        legs(p, squat * 0.5f, squat * 0.5f, -squat * 0.3f, -squat * 0.3f, 8 + squat);
        return p;
    };
    {
        BeastPose a = stand(), c = stand();
        a.Turn(b.Chest, {-2, 0, 0})
            .Turn(b.Head, {4, -8, 0})
            .Turn(b.Tail1, {0, -14, 0})
            .Turn(b.Tail2, {0, -10, 0});
        c.Turn(b.Chest, {1, 0, 0})
            .Turn(b.Head, {0, 10, 0})
            .Turn(b.Tail1, {0, 14, 0})
            .Turn(b.Tail2, {0, 12, 0});
        out.push_back({"Idle", 2.0f, true, 0, {{0, a}, {1.0f, c}, {2.0f, a}}});
    }
    {
        BeastPose reach, gather;
        legs(reach, -42, -30, 38, 28, 14);
        reach.Turn(b.Hips, {-4, 0, 0})
            .Turn(b.Chest, {6, 0, 0})
            .Turn(b.Head, {-8, 0, 0})
            .Turn(b.Tail1, {-10, 0, 0});
        legs(gather, 34, 24, -40, -30, 40);
        gather.Turn(b.Hips, {6, 0, 0})
            .Turn(b.Chest, {-8, 0, 0})
            .Turn(b.Head, {6, 0, 0})
            .Turn(b.Tail1, {10, 0, 0});
        out.push_back({"Run", 0.5f, true, 0, {{0, reach}, {0.25f, gather}, {0.5f, reach}}});
    }
    {
        BeastPose crouch = stand(), bite = stand(), after = stand();
        legs(crouch, 10, 10, -14, -14, 30);
        crouch.Turn(b.Chest, {8, 0, 0})
            .Turn(b.Neck, {-10, 0, 0})
            .Turn(b.Jaw, {34, 0, 0})
            .Turn(b.Tail1, {-20, 0, 0});
        crouch.Shift = {0, 0, -0.04f};
        legs(bite, -36, -30, 22, 22, 10);
        bite.Turn(b.Chest, {6, 0, 0}).Turn(b.Neck, {14, 0, 0}).Turn(b.Head, {6, 0, 0}).Turn(b.Jaw, {2, 0, 0});
        bite.Shift = {0, 0, 0.1f};
        legs(after, -20, -16, 12, 12, 12);
        after.Turn(b.Neck, {10, 0, 0}).Turn(b.Head, {-6, 12, 0});
        out.push_back({"Attack",
                       0.9f,
                       false,
                       0.35f,
                       {{0, stand()}, {0.18f, crouch}, {0.35f, bite}, {0.55f, after}, {0.9f, stand()}}});
    }
    {
        BeastPose rear = stand(), slam = stand(), after = stand();
        legs(rear, -70, -55, 20, 20, 30);
        rear.Turn(b.Hips, {-34, 0, 0})
            .Turn(b.Neck, {-16, 0, 0})
            .Turn(b.Jaw, {38, 0, 0})
            .Turn(b.Tail1, {30, 0, 0});
        legs(slam, -46, -40, 16, 16, 26);
        slam.Turn(b.Hips, {10, 0, 0}).Turn(b.Neck, {18, 0, 0}).Turn(b.Jaw, {4, 0, 0});
        slam.Shift = {0, 0, 0.08f};
        legs(after, -24, -20, 8, 8, 20);
        after.Turn(b.Hips, {6, 0, 0}).Turn(b.Neck, {12, 0, 0});
        out.push_back({"Attack02",
                       1.3f,
                       false,
                       0.55f,
                       {{0, stand()}, {0.35f, rear}, {0.55f, slam}, {0.8f, after}, {1.3f, stand()}}});
    }
    {
        BeastPose roar = stand(), braced = stand();
        legs(braced, -14, -14, 10, 10, 18);
        braced.Turn(b.Neck, {10, 0, 0}).Turn(b.Jaw, {10, 0, 0});
        roar = braced;
        roar.Turn(b.Neck, {-34, 0, 0})
            .Turn(b.Head, {-14, 0, 0})
            .Turn(b.Jaw, {44, 0, 0})
            // A beast that squats low over its feet lashes its tail up: lashed down, it would go
            // through the ground.
            .Turn(b.Tail1, {squat > 0 ? 24.0f : -30.0f, 0, 0});
        out.push_back({"Taunt",
                       1.4f,
                       false,
                       0.6f,
                       {{0, stand()}, {0.3f, braced}, {0.6f, roar}, {1.0f, roar}, {1.4f, stand()}}});
    }
    {
        BeastPose flinch = stand();
        legs(flinch, 10, 8, -6, -6, 22);
        flinch.Turn(b.Chest, {-10, 0, 0}).Turn(b.Neck, {-16, 12, 0}).Turn(b.Jaw, {22, 0, 0});
        flinch.Shift = {0, 0, -0.04f};
        out.push_back({"Hit", 0.5f, false, 0.1f, {{0, stand()}, {0.1f, flinch}, {0.5f, stand()}}});
    }
    {
        BeastPose buckle = stand(), down;
        legs(buckle, -10, 10, 20, -10, 60);
        buckle.Turn(b.Neck, {-20, 0, 0}).Turn(b.Jaw, {30, 0, 0});
        legs(down, -30, -10, 20, 36, 20);
        down.Turn(b.Hips, {0, 0, 86})
            .Turn(b.Neck, {10, 0, 0})
            .Turn(b.Head, {0, 0, 0})
            .Turn(b.Jaw, {20, 0, 0});
        down.Turn(b.Tail1, {0, 20, 0});
        down.Lying = true;
        BeastPose falling = down;
        falling.Turn(b.Hips, {0, 0, 40});
        out.push_back({"Death",
                       1.2f,
                       false,
                       0,
                       {{0, stand()}, {0.3f, buckle}, {0.7f, falling}, {0.95f, down}, {1.2f, down}}});
    }
    return out;
}

std::shared_ptr<const BeastFigure> Make(const std::string& key, const Proportions& p, const Coat& c,
                                        auto&& extra) {
    Bones b{};
    Rig rig = MakeRig(p, b);
    Mesh m = Body(rig, b, p, c);
    extra(m, rig, b);
    // The paws' own vertices are what touches the ground.
    BonePoints feet;
    for (size_t v = 0; v < m.Positions.size(); ++v) {
        for (int i = 0; i < 4; ++i) {
            int paw = b.Leg[i][2];
            if (m.BoneIndices[v][0] == paw && m.BoneWeights[v][0] > 0.9f) {
                feet.push_back({paw, m.Positions[v] - rig.Rest[size_t(paw)]});
            }
        }
    }
    std::vector<BeastClip> clips = Clips(b, p.Squat);
    return FinishBeast(key, std::move(rig), std::move(m), std::move(clips), feet);
}

} // namespace

std::shared_ptr<const BeastFigure> BeastEnemy(std::string_view key) {
    static Shelf<BeastFigure> shelf;
    return shelf.Get(key, [](std::string_view key) {
        std::shared_ptr<const BeastFigure> f;
        auto none = [](Mesh&, const Rig&, const Bones&) {};
        if (key == "rat") {
            // A sewer rat: a heavy rump over strong hind legs, tapering to the shoulders and snout.
            // Drawn a third bigger than life, so that from the fight camera it is a beast on the
            // cobbles rather than a dark brown blob among them.
            constexpr float g = 1.3f;
            Proportions p{.Height = 0.3f * g,
                          .Length = 0.45f * g,
                          .Width = 0.08f * g,
                          .Neck = 0.12f * g,
                          .Head = 0.14f * g,
                          .Tail = 0.5f * g,
                          .Rump = 0.56f,
                          .Belly = 0.5f,
                          .Chest = 0.36f,
                          .Haunch = 0.34f};
            f = Make("rat", p, {}, none);
        } else if (key == "rat_swarm") {
            // One of the swarm a whistle calls: lean, grey and balding, with a
            // torn ear, a hunched bristling back and eyes red as coals. Its legs are a rat's even so:
            // thick haunches, short shanks and broad pink feet it squats on, so that from the fight
            // camera it crouches on the ground instead of standing on sticks. The swarm comes five at
            // a time, so each is drawn as big as a terrier: any smaller and a wave reads as specks.
            constexpr float g = 1.6f;
            Proportions p{.Height = 0.22f * g,
                          .Length = 0.4f * g,
                          .Width = 0.07f * g,
                          .Neck = 0.1f * g,
                          .Head = 0.18f * g,
                          .Tail = 0.5f * g,
                          .Rump = 0.62f,
                          .Belly = 0.5f,
                          .Chest = 0.32f,
                          .LegGirth = 0.21f,
                          .Breadth = 1.1f,
                          .TailSweep = 0.5f,
                          .Haunch = 0.4f,
                          .Squat = 55};
            // A warm grey-brown as light as the cobbles' lit stone: a cold pale grey turned near white
            // under the amber lamps.
            Coat c{.Fur = 0x5c4e42, .Belly = 0x74665a, .Skin = 0xc89088, .Eye = 0xff8a70, .Teeth = 0xe0d090};
            f = Make("rat_swarm", p, c, [&](Mesh& m, const Rig& r, const Bones& b) {
                vec3 hips = r.Rest[size_t(b.Hips)], chest = r.Rest[size_t(b.Chest)];
                // The back arches up to a high rump over the hind legs and falls to the shoulders.
                const vec3 rump = vec3(0.13f, 0.125f, 0.17f) * g;
                AddSkinned(m, r, Ball(hips + vec3(0, 0.04f * g, 0), rump, P(c.Fur), 6, 12),
                           {b.Hips, b.Chest});
                for (int i = 0; i < 7; ++i) {
                    // On the line of the back, from the top of the rump down to the shoulders.
                    const float t = float(i) / 6.0f;
                    vec3 at = glm::mix(hips, chest, t) +
                              vec3(0, glm::mix(0.03f * g + rump.y, p.Height * p.Chest * 0.9f, t), 0);
                    AddSkinned(m, r,
                               Loft({{at, 0.014f * g, 0.018f * g},
                                     {at + vec3(0, 0.045f, -0.02f) * g, 0.002f * g, 0.002f * g}},
                                    P(0x3a322e), {.Sides = 4}),
                               {b.Hips, b.Chest});
                }
                // Bald patches of pink skin on the flanks.
                for (float x : {-1.0f, 1.0f}) {
                    vec3 at = glm::mix(hips, chest, 0.4f + 0.2f * x) +
                              vec3(x * p.Height * p.Breadth * p.Belly * 0.9f, 0, 0);
                    AddSkinned(m, r, Ball(at, vec3(0.012f, 0.025f, 0.03f) * g, P(0xa87870), 4, 8),
                               {b.Hips, b.Chest});
                }
                // Big thin ears that show over the head at the fight's distance, the left one torn
                // short.
                vec3 head = r.Rest[size_t(b.Head)];
                for (float x : {-1.0f, 1.0f}) {
                    float e = p.Head * (x < 0 ? 0.22f : 0.3f);
                    vec3 at = head + vec3(x * p.Head * 0.34f, p.Head * 0.36f, -p.Head * 0.08f);
                    AddSkinned(m, r,
                               Moved(Ball(vec3(0), {e, e, p.Head * 0.06f}, P(0x9a6e68), 4, 10),
                                     At(at, {0, x * 25, 0})),
                               {b.Head});
                }
            });
        } else if (key == "rat_big") {
            // Twice the size, mangy and scarred, drooling acid.
            Proportions p{.Height = 0.5f,
                          .Length = 0.72f,
                          .Width = 0.13f,
                          .Neck = 0.18f,
                          .Head = 0.24f,
                          .Tail = 0.8f,
                          .Rump = 0.58f,
                          .Belly = 0.52f,
                          .Chest = 0.38f,
                          .LegGirth = 0.11f,
                          .Haunch = 0.34f};
            Coat c{.Fur = 0x5a4a32, .Belly = 0x7a6a4a, .Skin = 0x9a6a5a, .Eye = 0x8fdc7a, .Teeth = 0xc8c070};
            f = Make("rat_big", p, c, [&](Mesh& m, const Rig& r, const Bones& b) {
                // Bristles along the spine and a dribble of green acid at the jaw.
                for (int i = 0; i < 6; ++i) {
                    // On the line of the back, from the high rump down to the shoulders.
                    float t = float(i) / 5.0f;
                    vec3 at = glm::mix(r.Rest[size_t(b.Hips)], r.Rest[size_t(b.Chest)], t) +
                              vec3(0, p.Height * glm::mix(p.Rump * 0.88f, p.Chest * 0.9f, t), 0);
                    AddSkinned(m, r,
                               Loft({{at, 0.03f, 0.04f}, {at + vec3(0, 0.07f, -0.03f), 0.004f, 0.004f}},
                                    P(0x3a3024), {.Sides = 5}),
                               {b.Hips, b.Chest});
                }
                vec3 jaw = r.Rest[size_t(b.Jaw)] + vec3(0, -0.04f, p.Head * 0.5f);
                AddSkinned(m, r, Ball(jaw, {0.018f, 0.04f, 0.018f}, P(0x8fdc7a), 3, 6), {b.Jaw});
            });
        } else if (key == "rat_king") {
            // A huge crowned rat whose knotted tails drag a ring of smaller tails behind it.
            Proportions p{.Height = 0.85f,
                          .Length = 1.0f,
                          .Width = 0.22f,
                          .Neck = 0.28f,
                          .Head = 0.4f,
                          .Tail = 0.9f,
                          .Rump = 0.56f,
                          .Belly = 0.5f,
                          .Chest = 0.38f,
                          .LegGirth = 0.12f,
                          .Haunch = 0.3f};
            Coat c{.Fur = 0x3a3230, .Belly = 0x5a4a40, .Skin = 0xa07070, .Eye = 0xff8a70, .Teeth = 0xe0d090};
            f = Make("rat_king", p, c, [&](Mesh& m, const Rig& r, const Bones& b) {
                vec3 head = r.Rest[size_t(b.Head)];
                // The crown: a brass band with points and a red jewel.
                Mesh crown =
                    Lathe({{0.1f, 0}, {0.11f, 0.005f}, {0.11f, 0.05f}, {0.1f, 0.055f}}, P(0xc9a25a), 14);
                for (int i = 0; i < 6; ++i) {
                    float a = glm::radians(60.0f * float(i));
                    vec3 at(std::sin(a) * 0.105f, 0.05f, std::cos(a) * 0.105f);
                    Add(crown, Loft({{at, 0.018f, 0.012f}, {at + vec3(0, 0.06f, 0), 0.002f, 0.002f}},
                                    P(0xf0d58c), {.Sides = 4}));
                }
                Add(crown, Ball({0, 0.03f, 0.11f}, vec3(0.02f), P(0xb8342c), 3, 6));
                AddSkinned(m, r, Moved(crown, At(head + vec3(0, p.Head * 0.36f, p.Head * 0.05f), {-8, 0, 0})),
                           {b.Head});
                // The knot of tails: a tangle at the base and six tails drawn out behind it in a
                // narrow bunch, some higher and some lower, each snaking its own way and curling up
                // at the tip. From behind that reads as a tassel of tails, never as a spider's legs.
                // They hang clear of the ground, which the rear of a rearing rat comes down towards.
                vec3 knot = r.Rest[size_t(b.Tail2)];
                AddSkinned(m, r, Ball(knot, {0.13f, 0.1f, 0.13f}, P(0x6a4a44), 5, 10), {b.Tail1, b.Tail2});
                for (float x : {-1.0f, 1.0f}) {
                    AddSkinned(m, r,
                               Ball(knot + vec3(x * 0.06f, -0.04f, -0.06f), {0.07f, 0.07f, 0.08f},
                                    P(0x7a5650), 4, 8),
                               {b.Tail1, b.Tail2});
                }
                for (int i = 0; i < 6; ++i) {
                    float a = glm::radians(-30.0f + 12.0f * float(i));
                    vec3 dir(std::sin(a), 0, -std::cos(a));
                    vec3 side = glm::normalize(glm::cross(dir, vec3(0, 1, 0)));
                    // Alternately above and below the knot's middle.
                    float lift = (i % 2 ? 0.05f : -0.06f) + 0.01f * float(i % 3);
                    std::vector<Section> tail;
                    for (int k = 0; k <= 5; ++k) {
                        const float t = float(k) / 5;
                        const float wave = 0.06f * std::sin(5.0f * t + 1.7f * float(i)) * t;
                        const float sag = -0.2f * std::sin(2.6f * t) + 0.06f * t * t;
                        const float w = glm::mix(0.03f, 0.003f, t);
                        tail.push_back(
                            {knot + dir * (0.04f + 0.66f * t) + side * wave + vec3(0, lift * t + sag, 0), w,
                             w});
                    }
                    AddSkinned(m, r, Loft(tail, P(0x8a625c), {.Sides = 6}), {b.Tail1, b.Tail2});
                }
                // Scars and a mantle of rags over the shoulders.
                AddSkinned(m, r,
                           Loft({{r.Rest[size_t(b.Chest)] + vec3(0, p.Height * 0.1f, -0.25f), 0.3f, 0.05f},
                                 {r.Rest[size_t(b.Chest)] + vec3(0, p.Height * 0.18f, 0.0f), 0.32f, 0.06f},
                                 {r.Rest[size_t(b.Chest)] + vec3(0, p.Height * 0.14f, 0.16f), 0.26f, 0.05f}},
                                P(0x5a1e1a), {.Sides = 10, .Through = {0, 1, 0}}),
                           {b.Chest, b.Hips});
            });
        } else if (key == "dog") {
            // A lean, long-legged stray with a deep chest, a long muzzle and pricked ears.
            Proportions p{.Height = 0.62f,
                          .Length = 0.6f,
                          .Width = 0.09f,
                          .Neck = 0.2f,
                          .Head = 0.24f,
                          .Tail = 0.36f,
                          .Rump = 0.26f,
                          .Belly = 0.26f,
                          .Chest = 0.34f,
                          .LegGirth = 0.07f,
                          .Breadth = 0.7f,
                          .Carriage = 0.18f,
                          .TailDroop = 0.07f,
                          .Haunch = 0.22f};
            Coat c{.Fur = 0x5a4630,
                   .Belly = 0x8a7458,
                   .Skin = 0x2a2018,
                   .Eye = 0xf0d58c,
                   .Teeth = 0xe0d8c0,
                   .PointedEars = true,
                   .ThinTail = false,
                   .Snout = 1.25f};
            f = Make("dog", p, c, [&](Mesh& m, const Rig& r, const Bones& b) {
                // A frayed rope collar.
                vec3 neck = r.Rest[size_t(b.Neck)];
                AddSkinned(m, r,
                           Moved(Lathe({{0.07f, -0.015f}, {0.078f, 0}, {0.07f, 0.015f}}, P(0x8a7a60), 12),
                                 At(neck, {-60, 0, 0})),
                           {b.Neck});
            });
        } else if (key == "greyhound") {
            // The house's hound: lean and long in the leg, a deep chest over a tucked waist, a
            // narrow head with a long muzzle, a whip of a tail and the house's collar.
            Proportions p{.Height = 0.72f,
                          .Length = 0.62f,
                          .Width = 0.08f,
                          .Neck = 0.26f,
                          .Head = 0.23f,
                          .Tail = 0.56f,
                          .Rump = 0.2f,
                          .Belly = 0.15f,
                          .Chest = 0.3f,
                          .LegGirth = 0.05f,
                          .Breadth = 0.6f,
                          .Carriage = 0.22f,
                          .TailDroop = 0.1f,
                          .Haunch = 0.18f};
            Coat c{.Fur = 0x6a6a70,
                   .Belly = 0xa8a49c,
                   .Skin = 0x5a5458,
                   .Eye = 0xd8a040,
                   .Teeth = 0xe8e0d0,
                   .PointedEars = true,
                   .ThinTail = true,
                   .Snout = 1.6f};
            f = Make("greyhound", p, c, [&](Mesh& m, const Rig& r, const Bones& b) {
                // A claret collar with gold studs and a tag.
                vec3 neck = r.Rest[size_t(b.Neck)];
                glm::mat4 at = At(neck, {-55, 0, 0});
                AddSkinned(
                    m, r, Moved(Lathe({{0.122f, -0.02f}, {0.132f, 0}, {0.122f, 0.02f}}, P(0x5e1a26), 14), at),
                    {b.Neck});
                for (int i = 0; i < 8; ++i) {
                    float a = glm::radians(45.0f * float(i));
                    AddSkinned(m, r,
                               Moved(Ball({std::sin(a) * 0.132f, 0, std::cos(a) * 0.132f}, vec3(0.007f),
                                          P(0xc9a25a), 2, 4),
                                     at),
                               {b.Neck});
                }
                AddSkinned(m, r,
                           Moved(Ball({0, -0.01f, 0.142f}, {0.014f, 0.018f, 0.004f}, P(0xf0d58c), 3, 6), at),
                           {b.Neck});
            });
        }
        return f;
    });
}

} // namespace Taluma::Art::Models
