// The dead and the mourners of the necropolis: skeletons and the bone reaper, the crypt's warden,
// the cult's necromancer and the priest of bones, the wraith, the mourner and the widow of the
// mists, and the archpriest who breathes the fog.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/body.h"
#include "art/models/bones.h"
#include "art/models/enemies_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_crypt.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;
using glm::vec3;

// This one pale blue-white colours every glowing part painted here: eyes, seals, halo, crown and
// trailing fog. It goes into glow sculpts, not body ones, so changing it shifts the whole
// necropolis together.
constexpr unsigned Mist = 0xd8fbff;

// Strips of rag hanging from a ring round the body at a height, swinging back as they fall.
void AddRags(Sculpt& s, float top, float length, int count, unsigned cloth, float from, float to,
             std::initializer_list<B> bones, float out = 0.02f) {
    // Callers pass top and length already multiplied by the figure's scale, while out is a bare
    // proportion that is scaled here. Mixing the two up puts the rags at the wrong height on any
    // figure whose scale is not 1.
    float k = s.K;
    for (int i = 0; i < count; ++i) {
        // Each strip hangs at the middle of its slot, so none sits on the from or to angle itself.
        // With 7 strips from -70 to 250 a slot is about 45.7 degrees wide, and the strips run from
        // about -47 to 227.
        float deg = from + (to - from) * (float(i) + 0.5f) / float(count);
        vec3 at = OnTrunk(s, top, deg, out * k);
        // The lengths vary by a fixed pattern and not by chance, so a figure comes out the same
        // each time it is built. For i = 0, 1, 2, 3 the remainder is 0, 3, 2, 1, which gives 0.75,
        // 1.0, 0.92 and 0.83 of length. No strip is longer than length.
        float len = length * (0.75f + 0.25f * float((i * 7) % 4) / 3.0f);
        // This is the level direction away from the body's axis. The tiny backward bias gives
        // normalize a direction even when the point lies on the axis itself, where a zero vector
        // would turn into NaNs.
        vec3 out2 = glm::normalize(vec3(at.x, 0, at.z) + vec3(0, 0, -0.001f));
        // Each strip moves outward a little and backward more as it falls, ending 0.07 behind its
        // root and tapering almost to nothing. The cloth shade cycles through 0.85, 0.95 and 1.05,
        // so neighbouring strips stay distinct.
        s.Add(Loft({{at, 0.035f * k, 0.006f * k},
                    {at + out2 * 0.03f * k + vec3(0, -len * 0.5f, -0.03f * k), 0.03f * k, 0.005f * k},
                    {at + out2 * 0.04f * k + vec3(0, -len, -0.07f * k), 0.004f * k, 0.003f * k}},
                   P(Shade(cloth, 0.85f + 0.1f * float(i % 3))), {.Sides = 4, .Through = out2}),
              bones, 3);
    }
}

// A spirit's shroud from the shoulders down, its hem torn into points and ending above the ground.
void AddShroud(Sculpt& s, unsigned cloth, float hem, float width, std::initializer_list<B> bones) {
    // Unlike the rags, hem and width come in unscaled and are multiplied by k below.
    float k = s.K;
    // Joint positions are already in the figure's own scale, so sh is used as it is, while the
    // fixed margins added to it still need k.
    float sh = s.J(B::RightUpperArm).x;
    // The shoulders follow the joint and width affects the body from 1.15 downward. The sections
    // must keep descending, so hem has to stay below 0.57, where hem + 0.35 would meet the section
    // at 0.92. The last value grows from 0.08 through 0.25 to 0.6, so the tearing deepens towards
    // the hem, and 21 sides give three to each of its seven points.
    s.Add(Loft({{{0, 1.49f * k, -0.01f * k}, 0.06f * k, 0.055f * k},
                {{0, 1.44f * k, -0.015f * k}, sh * 0.95f, 0.1f * k, 2.2f},
                {{0, 1.36f * k, -0.02f * k}, sh + 0.05f * k, 0.13f * k, 2.2f},
                {{0, 1.15f * k, -0.02f * k}, 0.19f * width * k, 0.13f * k},
                {{0, 0.92f * k, -0.03f * k}, 0.21f * width * k, 0.15f * k, 2, 1, 7, 0.08f},
                {{0, (hem + 0.35f) * k, -0.06f * k}, 0.2f * width * k, 0.15f * k, 2, 1, 7, 0.25f},
                {{0, (hem + 0.1f) * k, -0.09f * k}, 0.15f * width * k, 0.11f * k, 2, 1, 7, 0.6f},
                {{0, hem * k, -0.11f * k}, 0.04f * k, 0.03f * k}},
               P(cloth), {.Sides = 21}),
          bones, 3);
}

// Licks of glowing fog trailing from a height down and back, as a spirit drifts.
void AddMistTrail(Sculpt& glow, float top, int count, float spread, std::initializer_list<B> bones) {
    // Here top is unscaled and gets k below, the opposite of AddRags, so callers pass plain
    // heights such as 0.4.
    float k = glow.K;
    for (int i = 0; i < count; ++i) {
        // The licks fan evenly from -spread to +spread with both ends included: 3 licks at a
        // spread of 40 stand at -40, 0 and 40 degrees. The max keeps a single lick from dividing
        // by zero; it would then stand at -spread.
        float a = glm::radians(-spread + 2 * spread * float(i) / float(std::max(1, count - 1)));
        // The roots lie on a flattened ellipse set back by 0.06, so the middle lick starts just
        // 0.02 in front of the axis and the outer ones start behind it.
        vec3 at{std::sin(a) * 0.13f * k, top * k, std::cos(a) * 0.08f * k - 0.06f * k};
        // Lengths repeat as 0.22, 0.28 and 0.34. The longest decides how near the ground a trail
        // comes: from a top of 0.4 it ends at 0.06.
        float len = (0.22f + 0.06f * float(i % 3)) * k;
        glow.Add(Loft({{at, 0.03f * k, 0.03f * k},
                       {at + vec3(std::sin(a) * 0.02f * k, -len * 0.5f, -0.05f * k), 0.022f * k, 0.022f * k},
                       {at + vec3(std::sin(a) * 0.03f * k, -len, -0.12f * k), 0.003f * k, 0.003f * k}},
                      P(Mist), {.Sides = 5}),
                 bones, 3);
    }
}

// A long sleeve of rags over an arm, open and torn at the wrist.
void AddRagSleeves(Sculpt& s, unsigned cloth) {
    // Just the right arm's joints are read, since AddPair supplies the other side.
    float k = s.K;
    vec3 sh = s.J(B::RightUpperArm), el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
    // The sleeve widens from 0.05 at the elbow to 0.075 past the wrist, and the tearing grows from
    // 0.2 to 0.5 over the last two sections. Binding it to upper arm, forearm and hand lets the
    // cloth bend with the elbow instead of breaking there.
    s.AddPair(Loft({{sh + vec3(-0.04f, 0.03f, 0) * k, 0.06f * k, 0.065f * k},
                    {glm::mix(sh, el, 0.5f), 0.05f * k, 0.055f * k},
                    {el, 0.05f * k, 0.055f * k},
                    {wr + vec3(0, 0.04f, 0) * k, 0.065f * k, 0.07f * k, 2, 1, 5, 0.2f},
                    {wr + vec3(0, -0.02f, -0.02f) * k, 0.075f * k, 0.08f * k, 2, 1, 5, 0.5f}},
                   P(cloth), {.Sides = 10}),
              {B::RightUpperArm, B::RightLowerArm, B::RightHand}, 5);
}

// A dark hollow where a face should be under a hood, with two points of light in it.
void AddHollowFace(Sculpt& s, Sculpt& glow, float eye) {
    // Parts of the head are measured in h and not k, so they keep fitting when a build changes its
    // HeadSize.
    float h = s.K * s.S.Build.HeadSize;
    vec3 hp = s.J(B::Head);
    // The dark ball fills the hood's opening. Its front must stay just behind the eye lights: at
    // the eyes' position its surface lies at about z 0.103, and the lights are centred at 0.1 with
    // a depth of 0.006, so they show by a few thousandths.
    s.Add(Ball(hp + vec3(0, 0.07f, 0.03f) * h, vec3(0.075f, 0.1f, 0.08f) * h, P(0x0a0a0e), 4, 10), {B::Head});
    // The eye factor enlarges the lights but does not move them. At 1.4 their depth grows to
    // 0.0084, so they also stand out further from the dark ball.
    glow.Add(Symmetric(Ball(hp + vec3(0.03f, 0.08f, 0.1f) * h, vec3(0.012f, 0.008f, 0.006f) * h * eye,
                            P(Mist), 3, 6)),
             {B::Head});
}

// The figures here share one pattern: a Build gives proportions, the callback given to MakeFigure
// fills s with the solid body and g with what glows, and hand-held props are added afterwards.
// Callers receive the figure as const, so all changes have to happen before the return.
std::shared_ptr<const HumanFigure> RisenSkeleton() {
    Build b{.Height = 1.8f, .Bulk = 0.1f, .Shoulders = 1.0f, .Skin = 0xd8ccae};
    auto f = MakeFigure("skeleton", b, [](Sculpt& s, Sculpt& g) {
        BoneLook look;
        AddBones(s, g, look);
        float k = s.K;
        // A dented kettle helmet gone brown with rust, a rotten loincloth and a strap of mail.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The profile is written as radius and height in head units, from the brim at 0.15 in to
        // the closed crown. The matrix from At applies h to the whole, so these numbers must not
        // be scaled a second time. The -6 and 8 degree turns set the helmet askew.
        s.Add(Moved(Lathe({{0.15f, 0.0f},
                           {0.155f, 0.01f},
                           {0.1f, 0.03f},
                           {0.095f, 0.09f},
                           {0.07f, 0.13f},
                           {0.0f, 0.15f}},
                          P(0x6a4a32), 14),
                    At(hp + vec3(0, 0.11f, -0.005f) * h, {-6, 0, 8}, vec3(h))),
              {B::Head});
        // The arc leaves out the stretch from 250 to 290 degrees, and with the half slots at each
        // end a gap of about 86 degrees stays bare on one side. Passing 0 for out overrides the
        // default and lets the cloth hug the hips.
        AddRags(s, s.J(B::Hips).y + 0.04f * k, 0.34f * k, 7, 0x4a4032, -70, 250, {B::Hips}, 0.0f);
        // The strap runs round the body as it descends, from -60 degrees on the chest through 20
        // to 80 near the hip, which makes it a diagonal. Points taken from OnTrunk keep it on the
        // surface as the build changes.
        s.Add(Loft({{OnTrunk(s, s.J(B::Chest).y + 0.14f * k, -60, 0.01f * k), 0.025f * k, 0.006f * k},
                    {OnTrunk(s, s.J(B::Chest).y - 0.02f * k, 20, 0.0f), 0.025f * k, 0.006f * k},
                    {OnTrunk(s, s.J(B::Hips).y + 0.08f * k, 80, 0.0f), 0.025f * k, 0.006f * k}},
                   P(0x3a3430), {.Sides = 4}),
              {B::Chest, B::Spine}, 4);
        vec3 hy = vec3(0, s.J(B::Hips).y + 0.05f * k, 0);
        // This belt spans 0.035 to 0.065 above the hips, and the rags start at 0.04, so it hides
        // their upper ends. Move both together.
        s.Add(Moved(Lathe({{0.15f, -0.015f}, {0.155f, 0}, {0.15f, 0.015f}}, P(0x3a2a1e), 14, 0.7f),
                    At(hy, {}, vec3(k))),
              {B::Hips});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::RustySword(0x8a8c88, 0x7a4a2a, 0x5a4a3a)));
    return f;
}

// The bone colour appears both as the build's skin and in the BoneLook below, so a new tint has to
// be set in both places.
std::shared_ptr<const HumanFigure> BoneReaper() {
    Build b{
        .Height = 2.06f, .Bulk = 0.2f, .Shoulders = 1.1f, .HeadSize = 1.05f, .Arms = 1.1f, .Skin = 0xc8b48e};
    auto f = MakeFigure("bone_reaper", b, [](Sculpt& s, Sculpt& g) {
        BoneLook look{.Bone = 0xc8b48e, .Girth = 1.2f};
        AddBones(s, g, look);
        float k = s.K;
        // A hooded cloak of black rags over the shoulders, open at the front, and horns of bone
        // through the hood.
        W::AddMantle(s, P(0x1a1618), 0.3f);
        // The arc from 60 to 300 degrees leaves the front open. Eleven strips take about 21.8
        // degrees each, so the nearest ones hang about 71 degrees to either side of the middle.
        // The 0.09 offset holds them away from the ribs.
        AddRags(s, s.J(B::Chest).y + 0.12f * k, 0.75f * k, 11, 0x1e1a1c, 60, 300, {B::Chest, B::Spine},
                0.09f);
        W::AddHat(s, {W::HatStyle::Hood, P(0x141214), 0, 6});
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // Multiplying the sideways offsets by -1 and 1 mirrors the horn without repeating it.
        // Height and backward sweep carry no x, so both horns rise and curl back alike.
        for (float x : {-1.0f, 1.0f}) {
            vec3 root = hp + vec3(x * 0.07f, 0.17f, 0.0f) * h;
            s.Add(Loft({{root, 0.022f * h, 0.022f * h},
                        {root + vec3(x * 0.07f, 0.06f, -0.03f) * h, 0.016f * h, 0.016f * h},
                        {root + vec3(x * 0.1f, 0.15f, -0.08f) * h, 0.002f * h, 0.002f * h}},
                       P(0xd8ccae), {.Sides = 6}),
                  {B::Head});
        }
        // Spurs of bone along the forearms, a belt of skulls' teeth and knuckle-bone charms.
        vec3 el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
        // The spurs sit at 0.2, 0.45 and 0.7 of the way from elbow to wrist. Measuring along the
        // bone keeps them on the forearm however long the build's arms are. They bind to the
        // forearm alone, so they stay rigid.
        for (int i = 0; i < 3; ++i) {
            vec3 at = glm::mix(el, wr, 0.2f + 0.25f * float(i)) + vec3(0.015f, 0, -0.015f) * k;
            s.AddPair(
                Loft({{at, 0.01f * k, 0.01f * k}, {at + vec3(0.03f, 0.03f, -0.02f) * k, 0.001f, 0.001f}},
                     P(0xd8ccae), {.Sides = 4}),
                {B::RightLowerArm});
        }
        W::AddBelt(s, s.J(B::Hips).y + 0.05f * k, P(0x2a1f18), 0xc8b48e);
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::Scythe(0x3a2e24, 0x9aa0a4)));
    return f;
}

std::shared_ptr<const HumanFigure> CryptWarden() {
    Build b{.Height = 2.12f, .Bulk = 0.6f, .Shoulders = 1.25f, .HeadSize = 1.0f, .Skin = 0xc8bc9e};
    auto f = MakeFigure("crypt_warden", b, [](Sculpt& s, Sculpt& g) {
        // The skull's own eye glow is turned off because a closed helm covers it; the lights seen
        // in the slit are added separately further down.
        BoneLook look{.Bone = 0xc8bc9e, .EyeGlow = false, .Girth = 1.35f};
        AddBones(s, g, look);
        float k = s.K;
        Paint bronze = P(0x464c3e), dark = P(0x2e3228), trim = P(0xa88a4a);
        // A breastplate of green bronze over the ribs, a fauld of plates below it, pauldrons, a
        // tabard gone to rags and greaves on the shins.
        std::vector<Section> plate;
        // The breastplate is made from copies of the trunk's own sections, so it follows the
        // body's shape at any build. Each copy grows by 12 percent in width and 25 percent in
        // depth, which holds the shell clear of the ribs.
        for (const Section& t : TrunkSections(s)) {
            // The band runs from just above the hips to the base of the neck. Loft gets whatever
            // sections fall inside it, so narrowing these bounds too far would leave it no plate
            // to build.
            if (t.Center.y > s.J(B::Hips).y + 0.05f * k && t.Center.y < 1.44f * k) {
                Section p = t;
                p.Rx *= 1.12f;
                p.Rz *= 1.25f;
                plate.push_back(p);
            }
        }
        s.Add(Loft(plate, bronze, {.Sides = 16, .CapStart = true}), {B::Spine, B::Chest}, 4);
        // A thin raised line of trim down the middle of the breastplate, at angle 0, which is the
        // front. Its 0.03 offset lifts it off the trunk to meet the enlarged plate.
        s.Add(Loft({{OnTrunk(s, 1.37f * k, 0, 0.03f * k), 0.012f * k, 0.01f * k},
                    {OnTrunk(s, 1.05f * k, 0, 0.03f * k), 0.012f * k, 0.01f * k}},
                   trim, {.Sides = 4}),
              {B::Chest, B::Spine});
        // Three hoops step down by 0.07 while each is 0.075 tall, so they overlap by 0.005 and
        // show no gap. The lower edge widens from 0.21 to 0.23 and 0.25, giving the skirt its
        // flare, and the metals alternate dark, bronze, dark.
        for (int i = 0; i < 3; ++i) {
            float y = s.J(B::Hips).y + (0.04f - 0.07f * float(i)) * k;
            s.Add(Moved(Lathe({{0.2f, 0.0f},
                               {0.21f + 0.02f * float(i), -0.07f},
                               {0.2f + 0.02f * float(i), -0.075f}},
                              i % 2 == 0 ? dark : bronze, 16, 0.7f, 0, 0),
                        At({0, y, 0}, {}, vec3(k))),
                  {B::Hips}, 5);
        }
        W::AddShoulderPads(s, bronze);
        vec3 sh = s.J(B::RightUpperArm);
        // A domed cap over each shoulder pad, tilted 20 degrees to slope with the shoulder. It is
        // bound to the arm and the chest together, so it gives way partly when the arm lifts.
        s.AddPair(Moved(Lathe({{0.0f, 0.0f}, {0.09f, -0.01f}, {0.11f, -0.06f}, {0.1f, -0.1f}}, trim, 10),
                        At(sh + vec3(0.02f, 0.07f, 0) * k, {0, 0, -20}, vec3(k))),
                  {B::RightUpperArm, B::Chest});
        // The tabard starts at the front below the hips and falls 0.3. Binding it to both thighs
        // as well as the hips makes it move with the stride, so the legs do not pass straight
        // through it.
        s.Add(Loft({{OnTrunk(s, s.J(B::Hips).y - 0.1f * k, 0, 0.04f * k), 0.12f * k, 0.01f * k},
                    {OnTrunk(s, s.J(B::Hips).y - 0.1f * k, 0, 0.04f * k) + vec3(0, -0.3f, 0.02f) * k,
                     0.11f * k, 0.008f * k, 2, 1, 3, 0.4f}},
                   P(0x5a2a2a), {.Sides = 8}),
              {B::Hips, B::RightUpperLeg, B::LeftUpperLeg}, 3);
        vec3 kn = s.J(B::RightLowerLeg), an = s.J(B::RightFoot);
        // The greave stops 0.06 above the ankle joint, which leaves the foot room to bend. It
        // follows the lower leg alone, so the metal does not flex.
        s.AddPair(Loft({{kn + vec3(0, 0.02f, 0.01f) * k, 0.045f * k, 0.05f * k},
                        {glm::mix(kn, an, 0.5f) + vec3(0, 0, 0.01f) * k, 0.042f * k, 0.048f * k},
                        {an + vec3(0, 0.06f, 0.01f) * k, 0.036f * k, 0.042f * k}},
                       bronze, {.Sides = 10}),
                  {B::RightLowerLeg});
        // The great helm with its crest and the eye-slit where the light shows.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The helm goes over the complete skull made by AddBones and starts 0.06 below the head
        // joint. The exponent-like fourth value, 2.4, gives way to the default near the crown,
        // where the sections shrink to a point.
        s.Add(Loft({{hp + vec3(0, -0.06f, 0.0f) * h, 0.1f * h, 0.11f * h, 2.4f},
                    {hp + vec3(0, 0.05f, 0.005f) * h, 0.1f * h, 0.12f * h, 2.4f},
                    {hp + vec3(0, 0.16f, 0.0f) * h, 0.092f * h, 0.11f * h, 2.2f},
                    {hp + vec3(0, 0.22f, -0.01f) * h, 0.05f * h, 0.06f * h},
                    {hp + vec3(0, 0.24f, -0.01f) * h, 0.005f * h, 0.005f * h}},
                   bronze, {.Sides = 14, .CapStart = true}),
              {B::Head});
        // The slit and the eye lights that follow share the height 0.08 and nearly the same depth.
        // Shift one and the other has to follow, or the lights end up on bare bronze or inside the
        // helm.
        s.Add(Moved(Block(vec3(0.15f, 0.018f, 0.02f) * h, 0.004f * h, P(0x0a0a0c)),
                    At(hp + vec3(0, 0.08f, 0.118f) * h)),
              {B::Head});
        g.Add(Symmetric(Ball(hp + vec3(0.034f, 0.08f, 0.124f) * h, vec3(0.014f, 0.006f, 0.004f) * h, P(Mist),
                             3, 6)),
              {B::Head});
        // The crest runs front to back: it rises from 0.23 above the brow to 0.3, then drops
        // behind the helm to 0.06 at z -0.2. It is bound to the head alone and so turns as one
        // with the helm.
        s.Add(Loft({{hp + vec3(0, 0.23f, 0.08f) * h, 0.012f * h, 0.03f * h},
                    {hp + vec3(0, 0.3f, -0.02f) * h, 0.014f * h, 0.05f * h},
                    {hp + vec3(0, 0.22f, -0.16f) * h, 0.01f * h, 0.03f * h},
                    {hp + vec3(0, 0.06f, -0.2f) * h, 0.004f * h, 0.01f * h}},
                   P(0x7a2424), {.Sides = 6, .Through = {1, 0, 0}}),
              {B::Head});
        // The crypt's keys on a ring at the belt.
        W::AddBelt(s, s.J(B::Hips).y + 0.09f * k, P(0x2a2018), 0xa88a4a);
        // The ring hangs at -100 degrees, on one side and slightly to the back. Everything on it
        // is placed from this point, so moving the ring takes the keys along.
        vec3 ring = OnTrunk(s, s.J(B::Hips).y + 0.06f * k, -100, 0.04f * k);
        // A lathe turns about the upright axis, so the 90 degree roll stands the ring on edge,
        // facing sideways against the hip.
        s.Add(Moved(Lathe({{0.03f, -0.004f}, {0.034f, 0}, {0.03f, 0.004f}}, trim, 10),
                    At(ring, {0, 0, 90}, vec3(k))),
              {B::Hips});
        // The keys fan out at -0.02, 0 and 0.02 from front to back, and each starts 0.01 lower
        // than the last, so they read as three separate keys and not one bar.
        for (int i = 0; i < 3; ++i) {
            vec3 at = ring + vec3(-0.01f, -0.03f - 0.01f * float(i), 0.02f * float(i - 1)) * k;
            s.Add(Loft({{at, 0.005f * k, 0.005f * k}, {at + vec3(0, -0.09f, 0) * k, 0.005f * k, 0.005f * k}},
                       trim, {.Sides = 4, .CapEnd = true}),
                  {B::Hips});
        }
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::Halberd(0x3a2a1e, 0x6a6c6a, 0xa88a4a)));
    return f;
}

// The cult's dead-raisers in hooded robes, a book of the names they call and a staff with a skull
// whose mouth gives out the fog.
std::shared_ptr<const HumanFigure> Necromancer() {
    Build b{.Height = 1.78f, .Bulk = 0.2f, .Shoulders = 0.94f, .Skin = 0xa8a090};
    Dress d;
    d.Torso = d.Sleeves = P(0x24302a);
    d.Legs = P(0x1a201c);
    d.Boots = P(0x141010);
    d.Style = Hair::Bald;
    d.Gloves = 0x1a1614;
    // The callback captures the dress by reference, as in the other dressed figures. The dress is
    // a local, so the callback must not be kept and run after this function has returned.
    auto f = MakeFigure("necromancer", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        W::AddCoat(s, {P(0x24302a), 0.1f, 1.6f, false, false, 0, false});
        W::AddMantle(s, P(0x141a16), 0.28f);
        W::AddSash(s, P(0x6a5a3a));
        W::AddBelt(s, s.J(B::Hips).y + 0.1f * k, P(0x2a1f18), 0xd8ccae);
        // A string of finger bones round his neck.
        for (int i = 0; i < 9; ++i) {
            // Nine bones stand 15 degrees apart from -60 to 60.
            float deg = -60.0f + 120.0f * float(i) / 8.0f;
            // The cosine makes the string sag. At the middle it takes the full 0.05 off the
            // height, leaving 0.07 above the chest joint; at 60 degrees the angle becomes 84, the
            // cosine about 0.1, and the height about 0.115.
            vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.12f - 0.05f * std::cos(glm::radians(deg * 1.4f))) * k,
                              deg, 0.05f * k);
            s.Add(Ball(at, vec3(0.008f, 0.018f, 0.008f) * k, P(0xd8ccae), 3, 5), {B::Chest});
        }
        W::AddHat(s, {W::HatStyle::Hood, P(0x1a221e), 0, 0});
        // Eyes gone pale with the fog he breathes over the dead.
        AddEyesOver(g, s, P(Mist), {0.01f, 0.007f, 0.004f}, 0.099f);
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::SkullStaff(0x3a3024, 0xd8ccae)));
    // The wisp uses the staff's own socket, so it moves with the staff, and its offset of 1.12
    // places it up at the skull. The bone priest and the archpriest use the same offset with
    // larger wisps, so a change to the staff's length touches all three.
    f->Props.push_back(Glowing(RightHandSocket, Props::MistWisp({0, 1.12f, 0.08f}, 0.035f)));
    f->Props.push_back(Carried(LeftHandSocket, "Book", Props::Book(0x3a1a1a, 0xa88a4a)));
    return f;
}

std::shared_ptr<const HumanFigure> BonePriest() {
    Build b{.Height = 1.92f, .Bulk = 0.3f, .Shoulders = 1.05f, .Skin = 0xb0a494};
    Dress d;
    d.Torso = d.Sleeves = P(0x5a4a3a);
    d.Legs = P(0x3a3028);
    d.Boots = P(0x1a1412);
    d.Style = Hair::Bald;
    d.Gloves = 0x2a2420;
    auto f = MakeFigure("bone_priest", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        unsigned bone = 0xe0d4b8;
        // Robes of unbleached linen, a mantle sewn with ribs, a stole of vertebrae and a skull
        // worn over his face under a mitre of finger bones.
        W::AddCoat(s, {P(0x8a7a62), 0.1f, 1.7f, false, false, 0, false});
        W::AddMantle(s, P(0x3a2e26), 0.36f);
        for (int i = 0; i < 7; ++i) {
            // Seven places 50 degrees apart from -150 to 150 leave the back of the mantle clear.
            float deg = -150.0f + 300.0f * float(i) / 6.0f;
            for (int j = 0; j < 2; ++j) {
                // The second row hangs 0.09 lower and is turned 12 degrees, so its ribs fall
                // between those above instead of straight beneath them.
                vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.14f - 0.09f * float(j)) * k, deg + float(j) * 12,
                                  0.07f * k);
                s.Add(Loft({{at + vec3(0, 0.03f, 0) * k, 0.022f * k, 0.006f * k},
                            {at + vec3(0, -0.04f, 0) * k, 0.018f * k, 0.006f * k},
                            {at + vec3(0, -0.07f, 0) * k, 0.003f * k, 0.003f * k}},
                           P(Shade(bone, 0.95f - 0.1f * float(j))),
                           {.Sides = 4, .Through = glm::normalize(vec3(at.x, 0, at.z))}),
                      {B::Chest}, 4);
            }
        }
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 8; ++i) {
                // Each side of the stole drops in steps of 0.1, from 0.12 above the chest joint to
                // 0.58 below it. The first three vertebrae follow the chest and the rest the
                // spine, so the string bends with the waist.
                vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.12f - 0.1f * float(i)) * k, side * 14, 0.06f * k);
                s.Add(Ball(at, vec3(0.02f, 0.014f, 0.012f) * k, P(i % 2 == 0 ? bone : Shade(bone, 0.85f)), 3,
                           6),
                      {i < 3 ? B::Chest : B::Spine});
            }
        }
        BoneLook look{.Bone = bone};
        // AddBody has already made a living head, and the skull is laid over it as a mask. That is
        // why AddSkull is used here and not the full AddBones.
        AddSkull(s, g, look);
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        s.Add(Moved(Lathe({{0.09f, 0.0f}, {0.095f, 0.02f}, {0.1f, 0.12f}, {0.06f, 0.2f}, {0.0f, 0.22f}},
                          P(0x8a7a62), 12),
                    At(hp + vec3(0, 0.16f, -0.01f) * h, {}, vec3(h))),
              {B::Head});
        for (int i = 0; i < 9; ++i) {
            // Nine bones circle the front of the mitre in steps of 30 degrees, leaving the back
            // third open.
            float a = glm::radians(-120.0f + 240.0f * float(i) / 8.0f);
            vec3 at = hp + vec3(std::sin(a) * 0.1f, 0.18f, std::cos(a) * 0.1f - 0.01f) * h;
            // The tallest bone stands at the front: 0.18 at 0 degrees, 0.12 at 90 and 0.09 at 120.
            // This value already includes h, which is why the offsets below scale x but leave tall
            // alone.
            float tall = (0.12f + 0.06f * std::cos(a)) * h;
            s.Add(Loft({{at, 0.01f * h, 0.01f * h},
                        {at + vec3(std::sin(a) * 0.02f * h, tall, 0), 0.007f * h, 0.007f * h},
                        {at + vec3(std::sin(a) * 0.03f * h, tall * 1.2f, 0), 0.001f, 0.001f}},
                       P(bone), {.Sides = 4}),
                  {B::Head});
        }
        AddMistTrail(g, 1.05f, 3, 40, {B::Hips});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::SkullStaff(0xd8ccae, 0xe0d4b8)));
    f->Props.push_back(Glowing(RightHandSocket, Props::MistWisp({0, 1.12f, 0.08f}, 0.045f)));
    // The left hand holds no object, so this wisp sits just below the socket as if cupped in the
    // palm.
    f->Props.push_back(Glowing(LeftHandSocket, Props::MistWisp({0, -0.04f, 0.06f}, 0.03f)));
    return f;
}

// No body or skeleton is added for this figure. Shroud, sleeves, hands and hood make up all that
// can be seen, so taking one away leaves a real hole.
std::shared_ptr<const HumanFigure> Wraith() {
    Build b{.Height = 1.9f, .Bulk = 0.1f, .Shoulders = 0.95f, .Arms = 1.15f, .Skin = 0x8a9aa0};
    auto f = MakeFigure("wraith", b, [](Sculpt& s, Sculpt& g) {
        unsigned rag = 0x4a5258;
        // No legs under the shroud: it drifts with its rags trailing and fog dripping from them.
        AddShroud(s, rag, 0.28f, 1.0f, {B::Chest, B::Spine, B::Hips});
        // The longest rags reach down to 0.7 - 0.42 = 0.28, the same height as the shroud's hem,
        // and the shortest stop at about 0.385. Change the hem and these numbers should change
        // too.
        AddRags(s, 0.7f * s.K, 0.42f * s.K, 9, 0x3a4248, 60, 300,
                {B::Hips, B::RightUpperLeg, B::LeftUpperLeg}, 0.1f);
        AddRagSleeves(s, rag);
        AddBoneHands(s, 0x9aa8ac, 1.5f);
        W::AddHat(s, {W::HatStyle::Hood, P(0x3a4248), 0, 8});
        AddHollowFace(s, g, 1.4f);
        AddMistTrail(g, 0.4f, 6, 70, {B::Hips});
        // Each glow is placed from its own hand's joint and bound to that hand, so the two lights
        // part and meet as the arms move.
        for (float side : {-1.0f, 1.0f}) {
            vec3 w = s.J(side > 0 ? B::RightHand : B::LeftHand);
            g.Add(Ball(w + vec3(0, -0.07f, 0.02f) * s.K, vec3(0.05f, 0.06f, 0.05f) * s.K, P(Mist), 3, 8),
                  {side > 0 ? B::RightHand : B::LeftHand});
        }
    });
    return f;
}

std::shared_ptr<const HumanFigure> Mourner() {
    Build b{.Height = 1.7f, .Female = true, .Bulk = 0.3f, .Shoulders = 0.9f, .Skin = 0xc8b8ac};
    Dress d;
    d.Torso = d.Sleeves = P(0x1a1820);
    d.Legs = P(0x141218);
    d.Boots = P(0x0e0c0e);
    d.Style = Hair::Bun;
    d.Hair = 0x2a2420;
    d.Gloves = 0x1a1820;
    auto f = MakeFigure("mourner", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        // Widow's black to the ground, a crape shawl and a long black veil over the face, a white
        // handkerchief at the wrist and a grave lantern.
        W::AddCoat(s, {P(0x1a1820), 0.1f, 1.9f, false, false, 0, false});
        W::AddMantle(s, P(0x24222a), 0.34f);
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The veil falls from the crown over the face and flares out below the chin. The pale eyes
        // added later sit at z 0.12, while the veil's surface there lies at about 0.106. Deepen
        // the veil without moving the eyes and it swallows them.
        s.Add(Loft({{hp + vec3(0, 0.25f, -0.01f) * h, 0.005f * h, 0.005f * h},
                    {hp + vec3(0, 0.22f, -0.008f) * h, 0.06f * h, 0.07f * h},
                    {hp + vec3(0, 0.14f, 0.0f) * h, 0.094f * h, 0.112f * h},
                    {hp + vec3(0, 0.04f, -0.005f) * h, 0.1f * h, 0.118f * h},
                    {hp + vec3(0, -0.07f, -0.02f) * h, 0.14f * h, 0.135f * h, 2, 1, 6, 0.08f},
                    {hp + vec3(0, -0.18f, -0.03f) * h, 0.22f * h, 0.16f * h, 2, 1, 6, 0.2f}},
                   P(0x2a2830), {.Sides = 16}),
              {B::Head, B::Neck}, 4);
        vec3 w = s.J(B::LeftHand);
        // The handkerchief widens from 0.03 to 0.05 as it falls 0.1 below the left hand, and its
        // lower edge is uneven. It binds to the hand alone, so it swings stiffly with it.
        s.Add(Loft({{w + vec3(0, 0.0f, 0.02f) * k, 0.03f * k, 0.01f * k},
                    {w + vec3(0.01f, -0.1f, 0.03f) * k, 0.05f * k, 0.008f * k, 2, 1, 3, 0.3f}},
                   P(0xe8e4dc), {.Sides = 6}),
              {B::LeftHand});
        // Pale eyes glimpsed through the veil.
        g.Add(Symmetric(
                  Ball(hp + vec3(0.032f, 0.074f, 0.12f) * h, vec3(0.01f, 0.006f, 0.004f) * h, P(Mist), 3, 6)),
              {B::Head});
    });
    f->Props.push_back(Carried(RightHandSocket, "Lantern", Props::Censer(0x4a4a4c, 0x2a2a2c)));
    // The light hangs 0.27 below the hand, down where the lantern's body is. The archpriest's
    // censer uses the same offset, since both come from the same prop.
    f->Props.push_back(Glowing(RightHandSocket, Props::MistWisp({0, -0.27f, 0}, 0.03f)));
    return f;
}

std::shared_ptr<const HumanFigure> MistWidow() {
    Build b{
        .Height = 1.95f, .Female = true, .Bulk = 0.2f, .Shoulders = 0.92f, .Arms = 1.1f, .Skin = 0xb8c4c8};
    auto f = MakeFigure("mist_widow", b, [](Sculpt& s, Sculpt& g) {
        float k = s.K;
        unsigned gown = 0x3a3a4a;
        // A drowned bride's gown of grey silk that thins into fog below the knees, a veil that
        // trails to the ground behind her, a crown of mist and bone-white hands.
        std::vector<Section> bodice;
        // No dressed body lies under this gown, so the trunk's sections become the bodice itself.
        // They are narrowed by 8 percent in width and keep their depth, which slims her from the
        // front alone.
        for (const Section& t : TrunkSections(s)) {
            // The cut falls 0.05 below the hips while the skirt starts 0.04 above them, so the two
            // overlap and no gap opens at the waist.
            if (t.Center.y > s.J(B::Hips).y - 0.05f * k) {
                Section p = t;
                p.Rx *= 0.92f;
                bodice.push_back(p);
            }
        }
        s.Add(Loft(bodice, P(gown), {.Sides = 16, .CapStart = true}), {B::Hips, B::Spine, B::Chest, B::Neck},
              4);
        // The skirt is widest at 0.55, then closes to a small point at 0.26 instead of reaching
        // the floor. Its centre drifts back to -0.14 on the way down, so she seems to be moving
        // even when still. The 27 sides give three to each of the nine folds.
        s.Add(Loft({{{0, s.J(B::Hips).y + 0.04f * k, 0}, 0.15f * k, 0.1f * k},
                    {{0, s.J(B::Hips).y - 0.12f * k, -0.01f * k}, 0.24f * k, 0.19f * k, 2, 1, 9, 0.04f},
                    {{0, 0.55f * k, -0.05f * k}, 0.3f * k, 0.25f * k, 2, 1, 9, 0.12f},
                    {{0, 0.38f * k, -0.09f * k}, 0.27f * k, 0.23f * k, 2, 1, 9, 0.4f},
                    {{0, 0.26f * k, -0.14f * k}, 0.06f * k, 0.05f * k}},
                   P(0x4a4a5e), {.Sides = 27}),
              {B::Hips, B::RightUpperLeg, B::LeftUpperLeg}, 3);
        // The offset of 0.18 is large because rags are placed from the trunk, and the skirt stands
        // far outside it at this height.
        AddRags(s, 0.62f * k, 0.3f * k, 9, 0x5a5a70, 40, 320, {B::Hips, B::RightUpperLeg, B::LeftUpperLeg},
                0.18f);
        AddRagSleeves(s, 0x4a4a5e);
        AddBoneHands(s, 0xd8dcd8, 1.35f);
        // The neck and a face pale as the fog, its eyes dark and shining.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // AddSkull brings no neck, so this piece joins the bodice to the head. Its lower end is a
        // fixed height on the body and its upper end hangs on the head joint, so it stretches to
        // suit the build.
        s.Add(Loft({{{0, 1.45f * k, -0.006f * k}, 0.045f * k, 0.045f * k},
                    {hp + vec3(0, 0.02f, 0) * h, 0.04f * h, 0.045f * h}},
                   P(0xb8c4c8), {.Sides = 10}),
              {B::Neck, B::Head}, 4);
        BoneLook face{.Bone = 0xc8d0d4};
        AddSkull(s, g, face);
        // The first four sections are measured from the head in h, and the last three are set in
        // body space with k, trailing back to z -0.42. At face height the front reaches about
        // 0.08, well short of the mourner's veil at about 0.11, so the face stays uncovered.
        s.Add(Loft({{hp + vec3(0, 0.23f, -0.02f) * h, 0.01f * h, 0.01f * h},
                    {hp + vec3(0, 0.2f, -0.02f) * h, 0.09f * h, 0.1f * h},
                    {hp + vec3(0, 0.1f, -0.03f) * h, 0.1f * h, 0.11f * h},
                    {hp + vec3(0, -0.05f, -0.08f) * h, 0.15f * h, 0.1f * h},
                    {vec3(0, 1.05f * k, -0.22f * k), 0.24f * k, 0.06f * k, 2, 1, 5, 0.1f},
                    {vec3(0, 0.45f * k, -0.36f * k), 0.3f * k, 0.05f * k, 2, 1, 7, 0.35f},
                    {vec3(0, 0.24f * k, -0.42f * k), 0.05f * k, 0.02f * k}},
                   P(0x8a96a4), {.Sides = 16}),
              {B::Head, B::Neck, B::Chest, B::Spine}, 3);
        for (int i = 0; i < 7; ++i) {
            float a = glm::radians(-75.0f + 150.0f * float(i) / 6.0f);
            vec3 at = hp + vec3(std::sin(a) * 0.095f, 0.19f, std::cos(a) * 0.1f - 0.01f) * h;
            // Doubling the angle makes the points fall away quickly from the brow: 0.11 at the
            // middle, about 0.05 at 50 degrees and under 0.02 at 75. The crown goes into the glow
            // sculpt and so reads as mist, not metal.
            float tall = (0.06f + 0.05f * std::cos(a * 2.0f)) * h;
            g.Add(Loft({{at, 0.012f * h, 0.008f * h}, {at + vec3(0, tall, 0), 0.001f, 0.001f}}, P(Mist),
                       {.Sides = 4}),
                  {B::Head});
        }
        AddMistTrail(g, 0.42f, 9, 90, {B::Hips, B::RightUpperLeg, B::LeftUpperLeg});
        // The same hand glow as the wraith's, a little larger, with each ball tied to its own
        // hand.
        for (float side : {-1.0f, 1.0f}) {
            B hand = side > 0 ? B::RightHand : B::LeftHand;
            g.Add(
                Ball(s.J(hand) + vec3(0, -0.08f, 0.02f) * k, vec3(0.055f, 0.07f, 0.055f) * k, P(Mist), 3, 8),
                {hand});
        }
    });
    return f;
}

std::shared_ptr<const HumanFigure> Archpriest() {
    Build b{.Height = 2.16f, .Bulk = 0.35f, .Shoulders = 1.1f, .Skin = 0xa8aca8};
    Dress d;
    d.Torso = d.Sleeves = P(0x3a4048);
    d.Legs = P(0x2a2e34);
    d.Boots = P(0x141414);
    d.Style = Hair::Bald;
    d.Gloves = 0x2a2e34;
    d.Beard = true;
    d.Hair = 0xc8ccd0;
    auto f = MakeFigure("mist_archpriest", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        Paint trim = P(0x8a9aa0), silver = P(0x9aa6aa);
        // Layered vestments in the grey of the fog with pale trim, a cope over the shoulders with a
        // tall collar, a stole hung with the three seals and a tall mitre; a breathing mask over his
        // mouth with its hoses running to the censer at his back.
        W::AddCoat(s, {P(0x3a4048), 0.08f, 2.1f, true, false, 0, false});
        W::AddCoat(s, {P(0x5a646c), 0.5f, 1.7f, false, false, 0, true});
        W::AddMantle(s, P(0x2a3038), 0.3f);
        float sh = s.J(B::RightUpperArm).x;
        // The collar takes its width from the shoulder joint, so it suits the build. As it rises
        // from 1.42 to 1.72 it leans back and flares, and its edge changes from smooth at the base
        // to scalloped at the top.
        s.Add(Loft({{{0, 1.42f * k, -0.04f * k}, sh * 0.9f, 0.13f * k, 2.2f, 1, 0, 0},
                    {{0, 1.6f * k, -0.07f * k}, sh * 1.0f, 0.15f * k, 2.2f, 1, 5, 0.12f},
                    {{0, 1.72f * k, -0.1f * k}, sh * 1.05f, 0.14f * k, 2.2f, 1, 5, 0.25f}},
                   P(0x2a3038), {.Sides = 20}),
              {B::Chest, B::Neck}, 4);
        for (float side : {-1.0f, 1.0f}) {
            // The two bands draw together as they fall, from 22 degrees to 12. The lowest point
            // gets a further 0.1 forward, so the ends hang ahead of the body and not against it.
            s.Add(Loft({{OnTrunk(s, 1.42f * k, side * 22, 0.08f * k), 0.04f * k, 0.008f * k},
                        {OnTrunk(s, 1.0f * k, side * 14, 0.1f * k), 0.04f * k, 0.008f * k},
                        {OnTrunk(s, 0.5f * k, side * 12, 0.06f * k) + vec3(0, 0, 0.1f * k), 0.045f * k,
                         0.008f * k}},
                       trim, {.Sides = 4, .Through = {0, 0, 1}}),
                  {B::Chest, B::Spine, B::Hips}, 4);
        }
        for (int i = 0; i < 3; ++i) {
            // The seals step down by 0.16 and cross from -18 through 0 to 18 degrees, so they lie
            // on a slant and not in a column.
            vec3 at = OnTrunk(s, (1.3f - 0.16f * float(i)) * k, i == 1 ? 0.0f : (i == 0 ? -18.0f : 18.0f),
                              0.1f * k);
            // Lathes turn about the upright axis, so this quarter turn makes the disc face
            // forward. The rim and its glowing centre share the matrix and cannot drift apart.
            glm::mat4 face = At(at, {-90, 0, 0}, vec3(k));
            // The profile ends where it began, which makes a closed ring with a hole of radius
            // 0.037. The glow that fills it has a radius of 0.028, so a narrow dark gap stays
            // between light and silver.
            s.Add(Moved(Lathe({{0.04f, -0.006f},
                               {0.05f, -0.004f},
                               {0.052f, 0.0f},
                               {0.05f, 0.004f},
                               {0.04f, 0.006f},
                               {0.037f, 0.0f},
                               {0.04f, -0.006f}},
                              silver, 14),
                        face),
                  {i == 0 ? B::Chest : B::Spine});
            g.Add(Moved(Ball({0, 0, 0}, {0.028f, 0.008f, 0.028f}, P(Mist), 3, 8), face),
                  {i == 0 ? B::Chest : B::Spine});
        }
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The mitre: two tall plates meeting at a point with a seal on its front.
        s.Add(Moved(Loft({{{0, 0, 0}, 0.095f, 0.1f},
                          {{0, 0.12f, 0.0f}, 0.1f, 0.08f},
                          {{0, 0.26f, 0.0f}, 0.07f, 0.035f},
                          {{0, 0.33f, 0.0f}, 0.01f, 0.01f}},
                         P(0xb8c4c8), {.Sides = 12, .CapStart = true}),
                    At(hp + vec3(0, 0.14f, -0.01f) * h, {-4, 0, 0}, vec3(h))),
              {B::Head});
        // The strip leans back from z 0.1 to 0.04 to follow the mitre's slope.
        s.Add(Loft({{hp + vec3(0, 0.15f, 0.1f) * h, 0.014f * h, 0.004f * h},
                    {hp + vec3(0, 0.38f, 0.04f) * h, 0.012f * h, 0.004f * h}},
                   silver, {.Sides = 4}),
              {B::Head});
        // At this height the strip lies at about z 0.071, so a centre of 0.08 puts the glowing
        // seal in front of it.
        g.Add(Ball(hp + vec3(0, 0.26f, 0.08f) * h, vec3(0.025f, 0.025f, 0.01f) * h, P(Mist), 3, 8),
              {B::Head});
        // The mask is built outward from the face, from z 0.075 to 0.12, then closes to a point
        // just below. The hoses start at z 0.11 on its two sides, so they come out of the silver
        // and not out of the skin.
        s.Add(Loft({{hp + vec3(0, 0.06f, 0.075f) * h, 0.05f * h, 0.03f * h},
                    {hp + vec3(0, 0.02f, 0.115f) * h, 0.048f * h, 0.03f * h},
                    {hp + vec3(0, -0.02f, 0.12f) * h, 0.03f * h, 0.02f * h},
                    {hp + vec3(0, -0.03f, 0.115f) * h, 0.003f * h, 0.003f * h}},
                   silver, {.Sides = 10, .Through = {0, 1, 0}}),
              {B::Head});
        for (float side : {-1.0f, 1.0f}) {
            vec3 from = hp + vec3(side * 0.04f, 0.0f, 0.11f) * h;
            // Each hose drops from the mask, passes round the trunk at 120 degrees and ends at
            // height 1.34 behind the back. The censer spans 1.13 to 1.40 at the same depth, so
            // moving it means moving this last point as well. Binding to head, neck and chest lets
            // the hose stretch when the head turns.
            s.Add(Loft({{from, 0.012f * h, 0.012f * h},
                        {from + vec3(side * 0.08f, -0.1f, -0.02f) * h, 0.012f * h, 0.012f * h},
                        {OnTrunk(s, 1.4f * k, side * 120, 0.05f * k), 0.012f * k, 0.012f * k},
                        {vec3(side * 0.06f, 1.34f * k, -0.2f * k), 0.012f * k, 0.012f * k}},
                       P(0x3a3a3c), {.Sides = 5}),
                  {B::Head, B::Neck, B::Chest}, 4);
        }
        g.Add(Symmetric(
                  Ball(hp + vec3(0.032f, 0.074f, 0.1f) * h, vec3(0.012f, 0.008f, 0.005f) * h, P(Mist), 3, 6)),
              {B::Head});
        // The censer worn on his back and the halo of fog standing round his head.
        vec3 back = vec3(0, 1.25f * k, -0.2f * k);
        // Radius 0 at both ends closes the vessel above and below. It follows the chest alone, so
        // it rides stiffly on his back.
        s.Add(Moved(Lathe({{0, -0.12f},
                           {0.06f, -0.11f},
                           {0.09f, -0.04f},
                           {0.09f, 0.04f},
                           {0.06f, 0.1f},
                           {0.02f, 0.14f},
                           {0, 0.15f}},
                          silver, 12),
                    At(back, {}, vec3(k))),
              {B::Chest});
        // A closed, diamond-shaped profile around radius 0.26 gives a thin ring. The 90 degree
        // turn stands it upright, and it is set 0.16 behind the head so that it frames the mitre
        // and does not cut through it.
        g.Add(Moved(Lathe({{0.26f, -0.012f}, {0.28f, 0}, {0.26f, 0.012f}, {0.24f, 0}, {0.26f, -0.012f}},
                          P(Mist), 28),
                    At(hp + vec3(0, 0.12f, -0.16f) * h, {90, 0, 0}, vec3(h))),
              {B::Head});
        // Two trails give the fog two sources: a narrow one falling from chest height near the
        // censer, and a wide one around the hem that moves with the legs.
        AddMistTrail(g, 1.4f, 4, 30, {B::Chest});
        AddMistTrail(g, 0.25f, 8, 80, {B::Hips, B::RightUpperLeg, B::LeftUpperLeg});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::SkullStaff(0x2a2e34, 0xc8d6d8)));
    f->Props.push_back(Glowing(RightHandSocket, Props::MistWisp({0, 1.12f, 0.08f}, 0.06f)));
    f->Props.push_back(Carried(LeftHandSocket, "Censer", Props::Censer(0x9aa6aa, 0x5a5e60)));
    f->Props.push_back(Glowing(LeftHandSocket, Props::MistWisp({0, -0.27f, 0}, 0.035f)));
    return f;
}

} // namespace

std::shared_ptr<const HumanFigure> CryptPerson(std::string_view key) {
    // The static is built once, on the first call, and lives until the program ends, so whatever
    // the shelf holds outlasts the caller.
    static Shelf<HumanFigure> shelf;
    // The table pairs keys with functions and not with finished figures, so writing it out builds
    // nothing. The builders are hidden in the unnamed namespace, so a new one needs an entry here
    // to be reached from elsewhere. Each key matches the name its builder gives to MakeFigure;
    // keep the two the same.
    return shelf.Get(key, {{"skeleton", RisenSkeleton},
                           {"necromancer", Necromancer},
                           {"wraith", Wraith},
                           {"mourner", Mourner},
                           {"bone_reaper", BoneReaper},
                           {"crypt_warden", CryptWarden},
                           {"mist_widow", MistWidow},
                           {"bone_priest", BonePriest},
                           {"mist_archpriest", Archpriest}});
}

} // namespace Taluma::Art::Models
