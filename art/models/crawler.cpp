// The many-legged skeleton: its rig, its legs and the clips every crawler shares.
#include "art/models/crawler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Taluma::Art::Models {

using glm::vec3;

namespace {

// Turns a set of proportions into a complete animated figure. MakeCrawler builds the bones first,
// lets its callback lay the mesh over them, gathers the points that may touch the ground, then
// poses the clips and hands the lot to FinishBeast for baking. The bone numbers that
// MakeCrawlerRig writes into CrawlerBones are what mesh and clips use to find their joints, so
// shape, rig and bones must belong together. Poses go through Poser, which mirrors left and right
// by Sign and lets the front legs stand in for missing claws.
const char* SideName(int side) {
    return side == 0 ? "Left" : "Right";
}

// +1 for the right side, -1 for the left.
float Sign(int side) {
    return side == 0 ? -1.0f : 1.0f;
}

// The way a leg reaches out on the ground: out to its side, the front pairs angled forward and the
// back ones back.
vec3 LegDirection(const CrawlerShape& s, int side, int pair) {
    // The angle is measured from the middle of the row, so front and back mirror each other. With
    // 4 pairs and a Sweep of 22, mid is 1.5: pair 0 points 33 degrees forward and pair 3 points 33
    // degrees back.
    float mid = float(s.Pairs - 1) * 0.5f;
    float a = glm::radians(s.Sweep * (mid - float(pair)));
    return {Sign(side) * std::cos(a), 0, std::sin(a)};
}

// Minus the side's sign turns each pincer inward, towards the other one. The result has unit
// length, so callers can multiply it by a length directly.
vec3 PincerDirection(int side) {
    return glm::normalize(vec3(-Sign(side) * 0.75f, 0.1f, 0.65f));
}

// Where a pair stands along the body: 0 at the front, 1 at the back.
float Back(const CrawlerShape& s, int pair) {
    // A single pair counts as the front one, which also avoids dividing by zero.
    return s.Pairs > 1 ? float(pair) / float(s.Pairs - 1) : 0.0f;
}

// A pair's reach against Span, and its knee's rise over its root.
float Reach(const CrawlerShape& s, int pair) {
    float u = Back(s, pair);
    // A parabola with its peak at u = 0.45. With Vary at 1 the front pair reaches 0.90 of Span, a
    // pair at the peak 1.08 and the last 0.81; with Vary at 0 every pair reaches exactly Span.
    return 1 + s.Vary * (0.08f - 0.9f * (u - 0.45f) * (u - 0.45f));
}
float KneeRise(const CrawlerShape& s, int pair) {
    return s.Knee + s.Vary * s.Height * (0.3f - 0.25f * Back(s, pair));
}

float LegZ(const CrawlerShape& s, int pair) {
    if (s.Pairs < 2) {
        return 0;
    }
    return s.Length * 0.5f - s.Length * float(pair) / float(s.Pairs - 1);
}

} // namespace

Rig MakeCrawlerRig(const CrawlerShape& s, CrawlerBones& b) {
    Rig r;
    float h = s.Height;
    // The trunk has to be the first bone added: baking writes the root's movement to track 0.
    b.Body = r.Add("Trunk", -1, {0, h, 0});
    b.Head = r.Add("Head", b.Body, {0, h * 0.1f, s.Head});
    b.Rear = r.Add("Rear", b.Body, {0, 0, -s.Rear});
    if (s.Claws) {
        for (int side = 0; side < 2; ++side) {
            float x = Sign(side);
            std::string n = std::string("Claw") + SideName(side);
            vec3 shoulder(x * s.Width * 0.6f, -h * 0.05f, s.Length * 0.5f + s.Head * 0.2f);
            // Held like a boxer's fists: out and up to the elbow, the forearm turning in, the
            // pincer pointing across the face.
            vec3 elbow(x * s.Claw * 0.4f, s.Claw * 0.14f, s.Claw * 0.32f);
            vec3 toWrist(-x * s.Claw * 0.3f, s.Claw * 0.08f, s.Claw * 0.32f);
            vec3 along = PincerDirection(side);
            b.Claw[size_t(side)][0] = r.Add(n + "Arm", b.Body, shoulder);
            b.Claw[size_t(side)][1] = r.Add(n + "Fore", b.Claw[size_t(side)][0], elbow);
            b.Claw[size_t(side)][2] = r.Add(n + "Pincer", b.Claw[size_t(side)][1], toWrist);
            // The finger is hinged 30% of the way along the pincer and a little below it, so a
            // positive turn about x opens it downward.
            b.Claw[size_t(side)][3] = r.Add(n + "Finger", b.Claw[size_t(side)][2],
                                            along * (s.Pincer * 0.3f) + vec3(0, -s.Pincer * 0.14f, 0));
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Bones handed in from an earlier rig would otherwise keep their old legs in front of the
        // new ones.
        b.Leg[size_t(side)].clear();
        for (int pair = 0; pair < s.Pairs; ++pair) {
            std::string n = std::string("Leg") + SideName(side) + std::to_string(pair + 1);
            vec3 root(Sign(side) * s.Width, -h * 0.08f, LegZ(s, pair));
            vec3 d = LegDirection(s, side, pair);
            int upper = r.Add(n + "Upper", b.Body, root);
            // The offset is relative to the upper bone: half the reach outward plus the knee's
            // rise. The foot below is placed at the full reach, so the knee stands halfway out.
            int lower = r.Add(n + "Lower", upper,
                              d * (s.Span * Reach(s, pair) * 0.5f) + vec3(0, KneeRise(s, pair), 0));
            b.Leg[size_t(side)].push_back({upper, lower});
        }
    }
    // Rest positions exist only after this call, and the tips below are built from them. Tips set
    // afterwards replace the ones Finish chose.
    r.Finish();
    r.Tip[size_t(b.Body)] = r.Rest[size_t(b.Head)];
    // Head and rear have no child bones, so Finish left their tips on their own rest positions.
    // Giving them a length gives skinning a real segment to measure against.
    r.Tip[size_t(b.Head)] = r.Rest[size_t(b.Head)] + vec3(0, 0, s.Head * 0.5f);
    r.Tip[size_t(b.Rear)] = r.Rest[size_t(b.Rear)] + vec3(0, -h * 0.1f, -s.Rear * 0.8f);
    for (int side = 0; side < 2; ++side) {
        for (int pair = 0; pair < s.Pairs; ++pair) {
            auto [upper, lower] = b.Leg[size_t(side)][size_t(pair)];
            vec3 foot = r.Rest[size_t(upper)] + LegDirection(s, side, pair) * (s.Span * Reach(s, pair));
            // The foot goes on the ground whatever the height of its root; the lower bone's tip is
            // later used both for the leg's mesh and as a contact point in baking.
            foot.y = 0;
            r.Tip[size_t(lower)] = foot;
        }
        if (s.Claws) {
            int pincer = b.Claw[size_t(side)][2], fingerBone = b.Claw[size_t(side)][3];
            r.Tip[size_t(pincer)] = r.Rest[size_t(pincer)] + PincerDirection(side) * s.Pincer;
            r.Tip[size_t(fingerBone)] =
                r.Rest[size_t(fingerBone)] + PincerDirection(side) * (s.Pincer * 0.72f);
        }
    }
    return r;
}

namespace {

// Writes joint angles into poses by side and pair. It holds references only, so shape and bones
// must outlive it. BeastPose::Turn replaces a bone's earlier turn, so the last call for a joint
// wins: set all legs first, then the single leg or claw that differs.
struct Poser {
    const CrawlerShape& S;
    const CrawlerBones& B;

    // A leg swung forward (degrees about y), lifted at the root and curled at the knee.
    void Leg(BeastPose& p, int side, int pair, float swing, float lift, float curl) const {
        // The sign mirrors the angles, so that the same positive numbers mean forward and up on
        // both sides. The curl turns against the lift, bending the shin back down.
        float x = Sign(side);
        auto [upper, lower] = B.Leg[size_t(side)][size_t(pair)];
        p.Turn(upper, {0, -x * swing, x * lift});
        p.Turn(lower, {0, 0, -x * curl});
    }
    void AllLegs(BeastPose& p, float swing, float lift, float curl) const {
        for (int side = 0; side < 2; ++side) {
            for (int pair = 0; pair < S.Pairs; ++pair) {
                Leg(p, side, pair, swing, lift, curl);
            }
        }
    }
    // A claw raised (degrees up), spread out to its side, its forearm bent in, its finger opened.
    // Without claws the front leg of that side does the same work.
    void Claw(BeastPose& p, int side, float raise, float spread, float bend, float open) const {
        float x = Sign(side);
        // Claw bones are -1 here and can't be turned. The cocked claw of "Attack" (raise 48,
        // spread 24, bend 10, open 40) becomes a front leg swung 45, lifted 48 and curled -12.
        // This replaces whatever that leg was given before.
        if (!S.Claws) {
            Leg(p, side, 0, 30 + spread * 0.5f + bend * 0.3f, raise, -open * 0.3f);
            return;
        }
        const auto& c = B.Claw[size_t(side)];
        p.Turn(c[0], {-raise, x * spread, 0});
        p.Turn(c[1], {bend * 0.3f, -x * bend, 0});
        p.Turn(c[2], {raise * 0.2f, 0, 0});
        p.Turn(c[3], {open, 0, 0});
    }
    // The neutral pose that the one-shot clips start from, and that all but "Death" return to.
    // Other poses copy it and override the joints they need.
    BeastPose Stand() const {
        BeastPose p;
        AllLegs(p, 0, 0, 0);
        Claw(p, 0, 10, 0, 0, 6);
        Claw(p, 1, 10, 0, 0, 6);
        return p;
    }
};

} // namespace

// Each block poses its keys and appends one clip. Keys are in time order from 0 to the clip's
// length, loops end on the pose they began with, and a non-zero impact time is also the time of a
// key. The names matter: baking and the controller look for "Idle", "Run" and "Death".
std::vector<BeastClip> CrawlerClips(const CrawlerShape& s, const CrawlerBones& b) {
    Poser k{s, b};
    std::vector<BeastClip> out;
    {
        // Breathing: the body sinks on its knees, the claws work and the eyes look about.
        BeastPose a = k.Stand(), c = k.Stand();
        // Lifting every leg is what lowers the body: baking puts the lowest contact point back on
        // the ground, so feet raised against the trunk bring the trunk down.
        k.AllLegs(a, 0, 6, 5);
        k.Claw(a, 0, 6, -2, 4, 16);
        k.Claw(a, 1, 14, 2, 0, 2);
        a.Turn(b.Head, {2, -8, 0}).Turn(b.Rear, {4, 0, 0});
        k.Claw(c, 0, 14, 2, 0, 3);
        k.Claw(c, 1, 6, -2, 4, 18);
        c.Turn(b.Head, {-2, 8, 0}).Turn(b.Rear, {-3, 0, 0});
        out.push_back({"Idle", 2.0f, true, 0, {{0, a}, {1.0f, c}, {2.0f, a}}});
    }
    {
        // Alternating tripods: one set of legs sweeps back on the ground while the other swings
        // forward in the air.
        auto gait = [&](float swingA, float liftA, float swingB, float liftB, float roll) {
            BeastPose p;
            for (int side = 0; side < 2; ++side) {
                for (int pair = 0; pair < s.Pairs; ++pair) {
                    // Neighbours in a row and legs facing each other fall into opposite sets: left
                    // 1 and 3 move with right 2 and 4.
                    bool a = (side + pair) % 2 == 0;
                    k.Leg(p, side, pair, a ? swingA : swingB, a ? liftA : liftB,
                          a ? liftA * 0.6f : liftB * 0.6f);
                }
            }
            // Comes after the legs on purpose: without claws it holds the front pair up in front
            // (swing 34.6, lift 24) for the whole run, in place of their steps.
            k.Claw(p, 0, 24, -4, 22, 4);
            k.Claw(p, 1, 24, -4, 22, 4);
            p.Turn(b.Body, {0, 0, roll}).Turn(b.Head, {0, -roll, 0});
            return p;
        };
        // Set B swings forward through the air from 0 to 0.2 s while set A pushes back from 16 to
        // -16 degrees; then they change places. The fifth key repeats the first, so the loop
        // closes without a jump.
        out.push_back({"Run",
                       0.4f,
                       true,
                       0,
                       {{0, gait(16, 0, -16, 0, 3)},
                        {0.1f, gait(0, 0, 0, 26, 0)},
                        {0.2f, gait(-16, 0, 16, 0, -3)},
                        {0.3f, gait(0, 26, 0, 0, 0)},
                        {0.4f, gait(16, 0, -16, 0, 3)}}});
    }
    {
        // One claw cocks back open and snaps shut forward.
        BeastPose cock = k.Stand(), strike = k.Stand(), after = k.Stand();
        k.AllLegs(cock, 0, 8, 6);
        k.Claw(cock, 1, 48, 24, 10, 40);
        k.Claw(cock, 0, 16, -4, 12, 10);
        cock.Turn(b.Body, {-6, -8, 0});
        cock.Shift = {0, 0, -0.03f};
        // The right front leg steps into the blow. The claw call must follow it, since without
        // claws that same leg does the striking.
        k.Leg(strike, 1, 0, 10, -4, 0);
        k.Claw(strike, 1, 0, -12, -12, -2);
        k.Claw(strike, 0, 14, -4, 10, 8);
        strike.Turn(b.Body, {8, 10, 0}).Turn(b.Head, {6, 0, 0});
        strike.Shift = {0, 0, 0.07f};
        k.Claw(after, 1, 22, -2, 16, 4);
        after.Turn(b.Body, {0, 4, 0});
        after.Shift = {0, 0, 0.01f};
        // The impact of 0.35 is the time of the strike key, towards which the motion speeds up.
        // Move both together when retiming the blow.
        out.push_back({"Attack",
                       0.9f,
                       false,
                       0.35f,
                       {{0, k.Stand()}, {0.18f, cock}, {0.35f, strike}, {0.55f, after}, {0.9f, k.Stand()}}});
    }
    {
        // Rears up with both claws high and open, then drives them down together.
        BeastPose rear = k.Stand(), slam = k.Stand(), after = k.Stand();
        for (int pair = 0; pair < s.Pairs; ++pair) {
            // The trunk carries the legs with it as it pitches up, so the rear ones fold and the
            // front ones reach down to stay near the ground. With 4 pairs the lifts are -6, 2.7,
            // 11.3 and 20 degrees. A lone pair counts as a rear one here, unlike in Back.
            float back = s.Pairs > 1 ? float(pair) / float(s.Pairs - 1) : 1.0f;
            for (int side = 0; side < 2; ++side) {
                k.Leg(rear, side, pair, 6, 20 * back - 6 * (1 - back), 16 * back);
            }
        }
        rear.Turn(b.Body, {-20, 0, 0}).Turn(b.Head, {-8, 0, 0}).Turn(b.Rear, {14, 0, 0});
        rear.Shift = {0, 0, -0.05f};
        k.Claw(rear, 0, 72, 18, 20, 46);
        k.Claw(rear, 1, 72, 18, 20, 46);
        k.AllLegs(slam, -4, 10, 8);
        slam.Turn(b.Body, {12, 0, 0}).Turn(b.Head, {8, 0, 0}).Turn(b.Rear, {-6, 0, 0});
        slam.Shift = {0, 0, 0.09f};
        // Claws this low can reach beneath the feet. MakeCrawler counts them among the contact
        // points, so the body is then raised to rest on them.
        k.Claw(slam, 0, -24, -8, -10, -2);
        k.Claw(slam, 1, -24, -8, -10, -2);
        k.AllLegs(after, 0, 6, 4);
        after.Turn(b.Body, {6, 0, 0});
        after.Shift = {0, 0, 0.04f};
        k.Claw(after, 0, -6, -4, 0, 4);
        k.Claw(after, 1, -6, -4, 0, 4);
        out.push_back({"Attack02",
                       1.3f,
                       false,
                       0.55f,
                       {{0, k.Stand()}, {0.35f, rear}, {0.55f, slam}, {0.8f, after}, {1.3f, k.Stand()}}});
    }
    {
        // Rears with the claws spread wide and gaping, and shakes them.
        BeastPose braced = k.Stand(), roar = k.Stand(), shake = k.Stand();
        k.AllLegs(braced, 0, 12, 10);
        k.Claw(braced, 0, 20, 10, 20, 20);
        k.Claw(braced, 1, 20, 10, 20, 20);
        auto up = [&](BeastPose& p, float open, float spread) {
            for (int pair = 0; pair < s.Pairs; ++pair) {
                float back = s.Pairs > 1 ? float(pair) / float(s.Pairs - 1) : 1.0f;
                for (int side = 0; side < 2; ++side) {
                    k.Leg(p, side, pair, 0, 22 * back - 8 * (1 - back), 18 * back);
                }
            }
            p.Turn(b.Body, {-24, 0, 0}).Turn(b.Head, {-10, 0, 0}).Turn(b.Rear, {16, 0, 0});
            k.Claw(p, 0, 58, spread, -6, open);
            k.Claw(p, 1, 58, spread, -6, open);
        };
        // The two poses differ only in how far the claws spread and open. Going from roar to shake
        // and back to roar makes the shaking.
        up(roar, 52, 40);
        up(shake, 30, 30);
        out.push_back(
            {"Taunt",
             1.4f,
             false,
             0.6f,
             {{0, k.Stand()}, {0.3f, braced}, {0.6f, roar}, {0.8f, shake}, {1.0f, roar}, {1.4f, k.Stand()}}});
    }
    {
        BeastPose flinch = k.Stand();
        k.AllLegs(flinch, -6, 14, 12);
        // Follows AllLegs so that this one leg stays higher than the rest.
        k.Leg(flinch, 0, 0, 10, 30, 10);
        flinch.Turn(b.Body, {-10, 6, 8}).Turn(b.Head, {-10, -10, 0});
        flinch.Shift = {0, 0, -0.06f};
        k.Claw(flinch, 0, 26, -14, 34, 24);
        k.Claw(flinch, 1, 30, -10, 30, 30);
        out.push_back({"Hit", 0.5f, false, 0.1f, {{0, k.Stand()}, {0.1f, flinch}, {0.5f, k.Stand()}}});
    }
    {
        // The legs give, it tips over onto its side and rolls onto its back, the legs curling up into
        // the air. The roll is keyed every 22 degrees, so that a wide or domed shell turns over on its
        // rim rather than through the ground.
        BeastPose buckle = k.Stand(), falling, down;
        std::array<BeastPose, 3> rolling;
        k.AllLegs(buckle, 0, -12, -8);
        // The second right leg gives way first; the remainder keeps the index in range when there
        // is only one pair.
        k.Leg(buckle, 1, 1 % s.Pairs, 0, 30, 20);
        buckle.Turn(b.Body, {6, 0, -14});
        k.Claw(buckle, 0, -10, 20, 0, 30);
        k.Claw(buckle, 1, -10, 20, 0, 30);
        for (int side = 0; side < 2; ++side) {
            for (int pair = 0; pair < s.Pairs; ++pair) {
                k.Leg(down, side, pair, float(pair % 2) * 8 - 4, 40 + float(pair) * 4, 70);
                k.Leg(falling, side, pair, 0, 20, 40);
                for (BeastPose& p : rolling) {
                    k.Leg(p, side, pair, 0, 30, 55);
                }
            }
            k.Claw(down, side, 30, -20, 50, 8);
            k.Claw(falling, side, 20, 0, 30, 20);
            for (BeastPose& p : rolling) {
                k.Claw(p, side, 25, -10, 40, 14);
            }
        }
        falling.Turn(b.Body, {0, 0, -90});
        down.Turn(b.Body, {0, 0, -178}).Turn(b.Head, {14, 0, 0}).Turn(b.Rear, {-10, 0, 0});
        // Lying makes baking rest the whole body on the ground instead of the feet. A sample
        // counts as lying when either of its two keys does, so this already applies from the
        // buckle at 0.3 s.
        falling.Lying = down.Lying = true;
        std::vector<std::pair<float, BeastPose>> keys{{0, k.Stand()}, {0.3f, buckle}, {0.65f, falling}};
        for (size_t i = 0; i < rolling.size(); ++i) {
            // The three keys fall at quarters of the way: -112, -134 and -156 degrees at 0.7125,
            // 0.775 and 0.8375 s, between the -90 of falling and the -178 of down.
            float u = float(i + 1) / float(rolling.size() + 1);
            rolling[i].Turn(b.Body, {0, 0, -90 - 88 * u});
            rolling[i].Lying = true;
            keys.push_back({0.65f + 0.25f * u, rolling[i]});
        }
        keys.push_back({0.9f, down});
        // The same pose twice holds the body still until the clip ends.
        keys.push_back({1.2f, down});
        out.push_back({"Death", 1.2f, false, 0, keys});
    }
    return out;
}

// Needs the finished rig, since it reads rest positions and foot tips. Each pair is thinner than
// the one in front by a tenth of the girth, so the fourth has 0.7 of it.
void AddCrawlerLegs(Mesh& mesh, const Rig& r, const CrawlerBones& b, const CrawlerShape& s,
                    const Paint& paint, float g) {
    Paint joint = Darker(paint, 0.7f);
    for (int side = 0; side < 2; ++side) {
        for (int pair = 0; pair < s.Pairs; ++pair) {
            auto [upper, lower] = b.Leg[size_t(side)][size_t(pair)];
            vec3 root = r.Rest[size_t(upper)], knee = r.Rest[size_t(lower)], foot = r.Tip[size_t(lower)];
            float taper = 1.0f - 0.1f * float(pair);
            float w = g * taper;
            AddSkinned(mesh, r,
                       Loft({{root - (knee - root) * 0.15f, w * 1.25f, w * 0.85f},
                             {glm::mix(root, knee, 0.5f) + vec3(0, s.Knee * 0.12f, 0), w * 1.3f, w * 0.75f},
                             {knee, w * 0.8f, w * 0.7f},
                             {glm::mix(knee, foot, 0.45f), w * 0.7f, w * 0.6f},
                             {glm::mix(knee, foot, 0.85f), w * 0.42f, w * 0.38f},
                             {foot, w * 0.06f, w * 0.06f}},
                            paint, {.Sides = 7}),
                       {b.Body, upper, lower}, 10);
            AddSkinned(mesh, r, Ball(knee, vec3(w * 0.9f), joint, 3, 6), {upper, lower}, 10);
        }
    }
}

// The body callback is called without a test and must be set; tweak may be empty. The callback has
// to skin everything it adds, because the bone of each sampled vertex is read below.
std::shared_ptr<const BeastFigure>
MakeCrawler(const std::string& key, const CrawlerShape& shape,
            const std::function<void(Mesh&, const Rig&, const CrawlerBones&)>& body,
            const std::function<void(std::vector<BeastClip>&, const CrawlerBones&)>& tweak) {
    CrawlerBones b;
    Rig rig = MakeCrawlerRig(shape, b);
    Mesh m;
    body(m, rig, b);
    // The feet are the legs' points; a claw brought down rests on the ground with them.
    BonePoints feet;
    for (const auto& side : b.Leg) {
        for (const auto& [upper, lower] : side) {
            feet.push_back({lower, rig.Tip[size_t(lower)] - rig.Rest[size_t(lower)]});
        }
    }
    if (shape.Claws) {
        for (const auto& claw : b.Claw) {
            // Every second vertex is enough to outline a claw and halves the points tested in each
            // sample. A vertex belongs to the first bone listed for it.
            for (size_t v = 0; v < m.Positions.size(); v += 2) {
                int bone = m.BoneIndices[v][0];
                if (bone == claw[2] || bone == claw[3]) {
                    feet.push_back({bone, m.Positions[v] - rig.Rest[size_t(bone)]});
                }
            }
        }
    }
    std::vector<BeastClip> clips = CrawlerClips(shape, b);
    // Runs before baking, so changed keys are set on the ground like the shared ones.
    if (tweak) {
        tweak(clips, b);
    }
    return FinishBeast(key, std::move(rig), std::move(m), std::move(clips), feet);
}

} // namespace Taluma::Art::Models
