// The worm skeleton: its chain of bones, its body along the spine and the clips every worm shares.
#include "art/models/worm.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/space.h"

namespace Taluma::Art::Models {

using glm::vec3;

namespace {

// Turns a worm's measurements into a finished figure: a chain of bones, a skinned tube for the
// body and a set of clips. MakeWorm drives the work: MakeWormRig fills the bone list, the caller's
// body function makes the mesh, and WormClips then poses the same chain. Middle is the root, with
// the aft bones running to -z and the fore bones climbing towards the head. The rest pose already
// stands at the shape's rise, so clips pitch the body by the difference from it.
float Segment(const WormShape& s) {
    return s.Length / float(s.Fore + s.Aft + 1);
}

} // namespace

Rig MakeWormRig(const WormShape& s, WormBones& b) {
    Rig r;
    float seg = Segment(s);
    int raised = s.Fore - 1;
    // Pitch up of the chain after fore bone i (the stretch from the middle to the first lies flat).
    auto dir = [&](float degrees) {
        float a = glm::radians(degrees);
        return vec3(0, std::sin(a), std::cos(a));
    };
    b.Middle = r.Add("Middle", -1, {0, s.Girth, 0});
    b.Fore.clear();
    b.Aft.clear();
    int parent = b.Middle;
    for (int i = 0; i < s.Fore; ++i) {
        // With Fore 4 and Rise 60 the stretches climb at 0, 20, 40 and 60 degrees. A single fore
        // bone makes raised 0 and stays flat, which also avoids dividing by zero.
        float a = raised > 0 ? s.Rise * float(i) / float(raised) : 0;
        parent = r.Add("Fore" + std::to_string(i + 1), parent, dir(a) * seg);
        b.Fore.push_back(parent);
    }
    b.Head = b.Fore.empty() ? b.Middle : b.Fore.back();
    // The head levels out to 0.45 of the neck's full rise. Poser keeps that share by turning the
    // head back by 0.55 of any rise it adds.
    float headAngle = raised > 0 ? s.Rise * 0.45f : 0;
    glm::quat tilt = Engine::Scene::Euler(-headAngle, 0, 0);
    b.Upper = r.Add("MouthUpper", b.Head, tilt * vec3(0, s.Girth * 0.15f, seg * 0.55f));
    b.Lower = r.Add("MouthLower", b.Head, tilt * vec3(0, -s.Girth * 0.2f, seg * 0.5f));
    parent = b.Middle;
    for (int i = 0; i < s.Aft; ++i) {
        parent = r.Add("Aft" + std::to_string(i + 1), parent, {0, 0, -seg});
        b.Aft.push_back(parent);
    }
    r.Finish();
    // Middle and the head can each carry several children, so their tips are chosen here: Middle
    // points at the first fore bone, the head along its own tilt. The tips are built from Rest, so
    // this follows Finish.
    r.Tip[size_t(b.Middle)] = r.Rest[size_t(b.Fore.empty() ? b.Upper : b.Fore[0])];
    r.Tip[size_t(b.Head)] = r.Rest[size_t(b.Head)] + tilt * vec3(0, 0, seg * 0.6f);
    r.Tip[size_t(b.Upper)] = r.Rest[size_t(b.Upper)] + tilt * vec3(0, 0, seg * 0.35f);
    r.Tip[size_t(b.Lower)] = r.Rest[size_t(b.Lower)] + tilt * vec3(0, 0, seg * 0.35f);
    if (!b.Aft.empty()) {
        r.Tip[size_t(b.Aft.back())] = r.Rest[size_t(b.Aft.back())] + vec3(0, 0, -seg);
    }
    return r;
}

// Walks from the tail tip to the head tip, with steps - 1 extra points between neighbouring
// joints. Two aft and two fore bones give 7 joints, so steps 3 makes 6 * 3 + 1 = 19 points.
std::vector<SpinePoint> WormSpine(const Rig& r, const WormBones& b, int steps) {
    std::vector<std::pair<vec3, int>> joints;
    if (!b.Aft.empty()) {
        joints.push_back({r.Tip[size_t(b.Aft.back())], b.Aft.back()});
    }
    for (size_t i = b.Aft.size(); i-- > 0;) {
        joints.push_back({r.Rest[size_t(b.Aft[i])], b.Aft[i]});
    }
    joints.push_back({r.Rest[size_t(b.Middle)], b.Middle});
    for (int f : b.Fore) {
        joints.push_back({r.Rest[size_t(f)], f});
    }
    joints.push_back({r.Tip[size_t(b.Head)], b.Head});
    size_t middle = b.Aft.size() + (b.Aft.empty() ? 0 : 1);
    std::vector<SpinePoint> out;
    for (size_t i = 0; i < joints.size(); ++i) {
        if (i > 0) {
            // Between two joints the bone nearer the middle carries the point.
            int bone = i <= middle ? joints[i].second : joints[i - 1].second;
            for (int k = 1; k < steps; ++k) {
                out.push_back(
                    {glm::mix(joints[i - 1].first, joints[i].first, float(k) / float(steps)), bone, 0});
            }
        }
        out.push_back({joints[i].first, joints[i].second, 0});
    }
    float total = 0;
    std::vector<float> at(out.size(), 0);
    for (size_t i = 1; i < out.size(); ++i) {
        total += glm::length(out[i].At - out[i - 1].At);
        at[i] = total;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        // U is the share of arc length, 0 at the tail and 1 at the head, so the spine must have
        // some length.
        out[i].U = at[i] / total;
        vec3 t = out[std::min(out.size() - 1, i + 1)].At - out[i == 0 ? 0 : i - 1].At;
        out[i].Along = glm::normalize(t);
        // The rest spine lies in the plane x = 0, so Along is never parallel to x and the cross
        // product can't vanish; a level stretch along +z gives +y.
        out[i].Up = glm::normalize(glm::cross(out[i].Along, vec3(1, 0, 0)));
    }
    return out;
}

// Gives a frame at the head's tip with z pointing out of the mouth, y up and x across. The head's
// tip must differ from its rest position for the direction to exist.
glm::mat4 MouthFrame(const Rig& r, const WormBones& b) {
    vec3 tip = r.Tip[size_t(b.Head)];
    vec3 fwd = glm::normalize(tip - r.Rest[size_t(b.Head)]);
    vec3 up = glm::normalize(glm::cross(fwd, vec3(1, 0, 0)));
    glm::mat4 m(1);
    m[0] = glm::vec4(1, 0, 0, 0);
    m[1] = glm::vec4(up, 0);
    m[2] = glm::vec4(fwd, 0);
    m[3] = glm::vec4(tip, 1);
    return m;
}

namespace {

struct Poser {
    const WormShape& S;
    const WormBones& B;

    // The body raised in front by rise degrees, swaying in a wave of the given size and phase,
    // the head tipped and turned, and the mouth open by degrees.
    BeastPose Pose(float rise, float phase, float wave, float open, float headPitch = 0,
                   float headYaw = 0) const {
        BeastPose p;
        // The rest already stands at the shape's rise.
        rise -= S.Rise;
        // This order from tail to head fixes the first entries of Turns: the aft bones, Middle at
        // index Aft.size(), then the fore bones. The pitch loop below and the Death clip both
        // index by it.
        std::vector<int> chain(B.Aft.rbegin(), B.Aft.rend());
        chain.push_back(B.Middle);
        chain.insert(chain.end(), B.Fore.begin(), B.Fore.end());
        for (size_t i = 0; i < chain.size(); ++i) {
            p.Turn(chain[i], {0, S.Sway * wave * std::sin(phase - float(i) * 0.9f), 0});
        }
        int raised = int(B.Fore.size()) - 1;
        for (int i = 0; i < raised; ++i) {
            glm::vec3 e = p.Turns[size_t(B.Aft.size() + 1 + size_t(i))].second;
            // Spreads the added rise over the stretches the rig raised; negative pitch lifts. A
            // shape at rise 40 asked for 60 with five fore bones turns four of them by -5 each and
            // the head by +11. The sway is passed again along with the pitch.
            p.Turn(B.Fore[size_t(i)], {-rise / float(raised), e.y, 0});
        }
        if (!B.Fore.empty()) {
            p.Turn(B.Head, {rise * 0.55f + headPitch, headYaw, 0});
        }
        p.Turn(B.Upper, {-open * 0.45f, 0, 0});
        p.Turn(B.Lower, {open * 0.55f, 0, 0});
        return p;
    }
};

} // namespace

std::vector<BeastClip> WormClips(const WormShape& s, const WormBones& b) {
    Poser k{s, b};
    float r = s.Rise, l = s.Length;
    float pi = glm::pi<float>();
    std::vector<BeastClip> out;
    {
        BeastClip c{"Idle", 2.4f, true, 0, {}};
        // The phase makes a full turn in four steps, so the fifth key equals the first and the
        // loop has no jump. Run relies on the same thing.
        for (int i = 0; i <= 4; ++i) {
            float ph = pi * 0.5f * float(i);
            c.Keys.push_back({0.6f * float(i), k.Pose(r + (i % 2 == 0 ? 4.0f : -2.0f), ph, 0.45f,
                                                      i % 2 == 0 ? 6.0f : 16.0f, 0, 6 * std::sin(ph))});
        }
        out.push_back(c);
    }
    {
        // A wave running from the head down to the tail.
        BeastClip c{"Run", 0.6f, true, 0, {}};
        for (int i = 0; i <= 4; ++i) {
            c.Keys.push_back({0.15f * float(i), k.Pose(r, pi * 0.5f * float(i), 1.0f, 8, 0, 0)});
        }
        out.push_back(c);
    }
    BeastPose rest = k.Pose(r, 0, 0.3f, 8);
    {
        // Draws back with the mouth open, then lunges and bites.
        BeastPose coil = k.Pose(r + 35, 0.6f, 0.4f, 40, -10),
                  bite = k.Pose(std::max(0.0f, r - 25), 0, 0.1f, 6, 10),
                  after = k.Pose(r + 6, 0.3f, 0.3f, 20);
        // Shifts are shares of the body length, so a longer worm lunges further: at length 4 the
        // coil goes back 0.2 and the bite forward 0.56.
        coil.Shift = {0, 0, -0.05f * l};
        bite.Shift = {0, 0, 0.14f * l};
        after.Shift = {0, 0, 0.04f * l};
        // The 0.35 is also the time of the bite key. Attack02, Taunt and Hit likewise repeat the
        // time of their main pose, so retime both numbers together.
        out.push_back({"Attack",
                       0.9f,
                       false,
                       0.35f,
                       {{0, rest}, {0.18f, coil}, {0.35f, bite}, {0.55f, after}, {0.9f, rest}}});
    }
    {
        // Rears high and gaping, then throws itself forward and latches on to drink.
        BeastPose rear = k.Pose(r + 50, 0.4f, 0.5f, 60, -16),
                  latch = k.Pose(std::max(0.0f, r - 30), 0, 0.15f, 30, 14),
                  drink = k.Pose(std::max(0.0f, r - 24), 1.6f, 0.5f, 22, 10);
        rear.Shift = {0, 0, -0.07f * l};
        latch.Shift = {0, 0, 0.2f * l};
        drink.Shift = {0, 0, 0.15f * l};
        out.push_back({"Attack02",
                       1.3f,
                       false,
                       0.55f,
                       {{0, rest}, {0.35f, rear}, {0.55f, latch}, {0.85f, drink}, {1.3f, rest}}});
    }
    {
        BeastPose coil = k.Pose(r + 20, 0.8f, 0.6f, 20), roar = k.Pose(r + 45, 0, 0.3f, 75, -22),
                  left = k.Pose(r + 42, 1.2f, 0.6f, 60, -18, 16),
                  right = k.Pose(r + 44, -1.2f, 0.6f, 70, -20, -16);
        out.push_back({"Taunt",
                       1.4f,
                       false,
                       0.6f,
                       {{0, rest}, {0.3f, coil}, {0.6f, roar}, {0.8f, left}, {1.0f, right}, {1.4f, rest}}});
    }
    {
        BeastPose flinch = k.Pose(r + 15, 1.0f, 1.6f, 35, -20, 20);
        flinch.Shift = {0, 0, -0.06f * l};
        out.push_back({"Hit", 0.5f, false, 0.1f, {{0, rest}, {0.1f, flinch}, {0.5f, rest}}});
    }
    {
        // Writhes, sinks and flops onto its side curled.
        BeastPose writhe = k.Pose(r + 25, 2.0f, 2.2f, 50, -10), falling = k.Pose(r * 0.3f, 3.0f, 1.4f, 40),
                  down = k.Pose(0, 0, 0, 30, 16);
        // Adds one equal yaw to the body bones so that the worm curls to one side; the head and
        // mouth keep their own turns.
        for (auto* p : {&falling, &down}) {
            for (auto& [bone, e] : p->Turns) {
                if (bone != b.Upper && bone != b.Lower && bone != b.Head) {
                    e.y += p == &down ? 16.0f : 8.0f;
                }
            }
            p->Lying = true;
        }
        // Comes after the loop so that the yaw handed over with the roll includes the curl. The
        // down pose has no sway, so its yaw is just the 16 added above.
        falling.Turn(b.Middle, {0, falling.Turns[b.Aft.size()].second.y, 40});
        down.Turn(b.Middle, {0, 16, 84});
        out.push_back({"Death",
                       1.4f,
                       false,
                       0,
                       {{0, rest}, {0.3f, writhe}, {0.7f, falling}, {1.0f, down}, {1.4f, down}}});
    }
    return out;
}

Mesh WormBody(const Rig& r, const WormBones& b, const std::function<float(float)>& radius, const WormCoat& c,
              int sides) {
    std::vector<SpinePoint> spine = WormSpine(r, b, 3);
    std::vector<Section> sections;
    for (const SpinePoint& p : spine) {
        float rad = radius(p.U);
        sections.push_back({p.At, rad * 1.08f, rad * 0.92f});
    }
    Mesh m = Loft(sections, P(c.Back), {.Sides = sides, .Through = {0, 1, 0}});
    // The loft lays its rings in order, sides vertices each.
    for (size_t v = 0; v < m.Positions.size(); ++v) {
        size_t k = std::min(spine.size() - 1, v / size_t(sides));
        float rad = std::max(1e-4f, radius(spine[k].U));
        // Height above the spine measured in radii, so the colour limits fit thick and thin parts
        // alike: 0.1 below the spine at radius 0.2 is -0.5. The floor on the radius avoids
        // dividing by zero where the body tapers to nothing.
        float h = glm::dot(m.Positions[v] - spine[k].At, spine[k].Up) / rad;
        glm::vec4 colour = Hex(c.Back);
        if (h < c.BellyBelow) {
            colour = Hex(c.Belly);
        } else if (c.Stripe != 0 && h > c.StripeFrom && h < c.StripeTo) {
            colour = Hex(c.Stripe);
        }
        // Shades the first 34% of each band: with 10 rings, U 0.52 leaves 0.2 and is shaded, while
        // 0.55 leaves 0.5 and isn't.
        if (c.Rings > 0 && std::fmod(spine[k].U * float(c.Rings), 1.0f) < 0.34f) {
            colour = glm::vec4(glm::vec3(colour) * c.RingShade, 1);
        }
        m.Colors[v] = colour;
    }
    // The mouth bones are left out, so the tube isn't weighted to them and opening the mouth
    // doesn't stretch it.
    std::vector<int> bones(b.Aft.begin(), b.Aft.end());
    bones.push_back(b.Middle);
    bones.insert(bones.end(), b.Fore.begin(), b.Fore.end());
    std::vector<BoneSegment> segs;
    segs.reserve(bones.size());
    for (int bone : bones) {
        segs.push_back(r.Segment(bone));
    }
    Skin(m, 0, segs, 4);
    return m;
}

// The body function must be callable and has to fill BoneIndices for the vertices it makes, since
// the ground points are read from them; tweak may be empty.
std::shared_ptr<const BeastFigure>
MakeWorm(const std::string& key, const WormShape& shape,
         const std::function<void(Mesh&, const Rig&, const WormBones&)>& body,
         const std::function<void(std::vector<BeastClip>&, const WormBones&)>& tweak) {
    WormBones b;
    Rig rig = MakeWormRig(shape, b);
    Mesh m;
    body(m, rig, b);
    // Whatever of the body is lowest touches the ground.
    BonePoints feet;
    // Samples one vertex in three and stores it relative to its first bone's rest position, so the
    // point can follow that bone.
    for (size_t v = 0; v < m.Positions.size(); v += 3) {
        int bone = m.BoneIndices[v][0];
        feet.push_back({bone, m.Positions[v] - rig.Rest[size_t(bone)]});
    }
    std::vector<BeastClip> clips = WormClips(shape, b);
    if (tweak) {
        tweak(clips, b);
    }
    return FinishBeast(key, std::move(rig), std::move(m), std::move(clips), feet);
}

} // namespace Taluma::Art::Models
