// The bony body: every bone a thin loft with knobbed ends, skinned to the bone of the skeleton it
// stands for.
#include "art/models/bones.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Taluma::Art::Models {

namespace {

using B = HumanBone;
using glm::vec3;

// A long bone from a to b, thick at the ends and thin in the shaft.
Mesh LongBone(const vec3& a, const vec3& b, float r, const Paint& paint) {
    // The inner sections sit at fixed fractions of the length, so the knobs at 6% and 94% keep
    // their place on a short or a long bone, while thickness depends on r alone. With r = 0.02 the
    // knobs are 0.025 and 0.024 wide in radius and the shaft between them about 0.014.
    return Loft({{a, r * 0.7f, r * 0.7f},
                 {glm::mix(a, b, 0.06f), r * 1.25f, r * 1.15f},
                 {glm::mix(a, b, 0.22f), r * 0.75f, r * 0.75f},
                 {glm::mix(a, b, 0.78f), r * 0.7f, r * 0.7f},
                 {glm::mix(a, b, 0.94f), r * 1.2f, r * 1.1f},
                 {b, r * 0.6f, r * 0.6f}},
                paint, {.Sides = 6});
}

// Two scales run through this: k places things and g sets how thick they are. Raising Girth
// therefore fattens the bones without moving the joints they must meet.
void AddTrunkBones(Sculpt& s, const BoneLook& o) {
    float k = s.K, g = o.Girth * k;
    Paint bone = P(o.Bone), dark = P(Shade(o.Bone, 0.82f));
    // The spine behind, from the tail bone to the skull.
    float low = s.J(B::Hips).y - 0.04f * k, high = s.J(B::Head).y;
    // Thirteen balls, both ends included, so the column always spans from low to the head joint
    // whatever the figure's height. Alternate shades keep the vertebrae apart to the eye.
    for (int i = 0; i <= 12; ++i) {
        float u = float(i) / 12.0f;
        float y = low + (high - low) * u;
        // The column bows backwards (front is +z): -0.05 at the bottom, -0.0625 halfway and -0.02
        // at the skull, all times k.
        float z = (-0.05f + 0.03f * u * u - 0.02f * std::sin(u * glm::pi<float>())) * k;
        float r = (0.026f - 0.01f * u) * g;
        // Each vertebra follows one bone only. The cut-offs give balls 0 to 2 to the hips, 3 to 5
        // to the spine, 6 to 10 to the chest and the last two to the neck.
        B at = u < 0.2f ? B::Hips : u < 0.45f ? B::Spine : u < 0.85f ? B::Chest : B::Neck;
        s.Add(Ball({0, y, z}, {r * 1.2f, r * 0.7f, r}, i % 2 == 0 ? bone : dark, 3, 6), {at}, 8);
    }
    // The rib cage: six pairs curving from the spine round to the breastbone, the lower ones wider
    // and dropping towards the front.
    float top = s.J(B::Chest).y + 0.15f * k;
    for (int i = 0; i < 6; ++i) {
        float y = top - 0.042f * float(i) * k;
        // The sine makes the cage bulge: half-widths go from about 0.11k at the top rib to 0.14k
        // at the fourth and back to 0.12k at the sixth.
        float rx = (0.09f + 0.05f * std::sin(glm::pi<float>() * float(i + 1) / 7.5f)) * k;
        float rz = rx * 0.78f;
        // The angle from the front at which a rib ends. The first four come round to 20 degrees,
        // by the breastbone; the last two stop at 45 and stay free of it.
        float reach = i < 4 ? 20.0f : 45.0f;
        std::vector<Section> rib;
        for (int j = 0; j <= 6; ++j) {
            // Angles run from 170 degrees, just beside the spine, towards the front; for an upper
            // rib the middle section lies at 95, almost straight out to the side. The sine stays
            // positive throughout, so this is the right half only and AddPair supplies the left.
            float a = glm::radians(170.0f - (170.0f - reach) * float(j) / 6.0f);
            float drop = 0.05f * k * float(j) / 6.0f;
            rib.push_back({{std::sin(a) * rx, y - drop, std::cos(a) * rz}, 0.008f * g, 0.006f * g});
        }
        s.AddPair(Loft(rib, i % 2 == 0 ? bone : dark, {.Sides = 4}), {B::Chest, B::Spine}, 4);
    }
    // The breastbone has to cover the front ends of the upper four ribs, which lie between top -
    // 0.05k and top - 0.176k once their drop is counted. Its broad part reaches down to top -
    // 0.2k; move one and the other must follow.
    s.Add(Loft({{{0, top + 0.01f * k, 0.085f * k}, 0.016f * g, 0.007f * g},
                {{0, top - 0.2f * k, 0.105f * k}, 0.014f * g, 0.007f * g},
                {{0, top - 0.24f * k, 0.1f * k}, 0.004f * g, 0.004f * g}},
               bone, {.Sides = 5}),
          {B::Chest});
    // Collar bones and shoulder blades.
    vec3 sh = s.J(B::RightUpperArm);
    s.AddPair(Loft({{{0.02f * k, top + 0.02f * k, 0.07f * k}, 0.009f * g, 0.008f * g},
                    {sh + vec3(-0.05f, 0.015f, 0.04f) * k, 0.01f * g, 0.009f * g},
                    {sh + vec3(0, 0.02f, 0) * k, 0.012f * g, 0.01f * g}},
                   bone, {.Sides = 5}),
              {B::Chest}, 8);
    s.AddPair(
        Ball(vec3(0.085f * k, top - 0.06f * k, -0.075f * k), vec3(0.045f, 0.06f, 0.012f) * g, dark, 3, 6),
        {B::Chest});
    // The pelvis: an open bowl with the hip sockets at its sides.
    float hy = s.J(B::Hips).y;
    // Unlike the other pieces, this profile is written without k, and the placement scales it.
    // Girth goes into x and z only, so a heavier figure gets a wider pelvis of the same height.
    s.Add(Moved(Lathe({{0.07f, -0.07f}, {0.11f, -0.03f}, {0.14f, 0.03f}, {0.15f, 0.07f}, {0.13f, 0.09f}},
                      bone, 12, 0.62f),
                At({0, hy, -0.01f * k}, {0, 0, 0}, vec3(k * o.Girth, k, k * o.Girth))),
          {B::Hips}, 8);
    s.AddPair(Ball(s.J(B::RightUpperLeg) + vec3(0.01f, 0, 0) * k, vec3(0.032f * g), dark, 3, 6), {B::Hips});
}

// Only the right side's joints are read, with AddPair covering the left. Arms and legs are
// independent switches, and the hands go with the arms.
void AddLimbBones(Sculpt& s, const BoneLook& o) {
    float k = s.K, g = o.Girth * k;
    Paint bone = P(o.Bone), dark = P(Shade(o.Bone, 0.85f));
    if (o.Arms) {
        vec3 sh = s.J(B::RightUpperArm), el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
        s.AddPair(Ball(sh + vec3(0, 0.01f, 0) * k, vec3(0.032f * g), bone, 3, 6), {B::RightUpperArm});
        s.AddPair(LongBone(sh, el, 0.02f * g, bone), {B::RightUpperArm}, 8);
        // The two forearm bones lie one behind the other, 0.022k apart at the elbow and 0.0132k at
        // the wrist. The rear one is darker so that they read as two.
        for (float z : {-0.011f, 0.011f}) {
            s.AddPair(LongBone(el + vec3(0, -0.01f, z) * k, wr + vec3(0, 0.01f, z * 0.6f) * k, 0.012f * g,
                               z < 0 ? dark : bone),
                      {B::RightLowerArm}, 8);
        }
        // Only the colour is handed on: the hands keep the default finger length and take no
        // account of Girth.
        AddBoneHands(s, o.Bone);
    }
    if (o.Legs) {
        vec3 hp = s.J(B::RightUpperLeg), kn = s.J(B::RightLowerLeg), an = s.J(B::RightFoot);
        s.AddPair(LongBone(hp + vec3(0.01f, 0, 0) * k, kn, 0.026f * g, bone), {B::RightUpperLeg}, 8);
        s.AddPair(Ball(kn + vec3(0, 0.005f, 0.03f) * k, vec3(0.022f, 0.026f, 0.014f) * g, dark, 3, 6),
                  {B::RightLowerLeg});
        s.AddPair(LongBone(kn + vec3(0, -0.01f, 0.005f) * k, an + vec3(0, 0.02f, 0) * k, 0.02f * g, bone),
                  {B::RightLowerLeg}, 8);
        // The thin second bone of the lower leg, set outwards of the shin by 0.024k at the knee
        // and 0.02k at the ankle.
        s.AddPair(LongBone(kn + vec3(0.024f, -0.02f, -0.01f) * k, an + vec3(0.02f, 0.03f, -0.005f) * k,
                           0.009f * g, dark),
                  {B::RightLowerLeg}, 8);
        // The foot: heel, the arch and four toes, its underside on the ground.
        vec3 heel = vec3(an.x, 0.028f * k, an.z - 0.035f * k);
        s.AddPair(Ball(an + vec3(0, 0.005f, 0) * k, vec3(0.026f * g), bone, 3, 6), {B::RightFoot});
        // The heel takes x and z from the ankle but its height from y = 0, so the foot stays near
        // the ground even if the ankle joint sits higher or lower.
        s.AddPair(Loft({{heel, 0.02f * g, 0.018f * g},
                        {heel + vec3(0, 0.012f, 0.06f) * k, 0.03f * g, 0.016f * g},
                        {heel + vec3(0, -0.004f, 0.14f) * k, 0.034f * g, 0.01f * g}},
                       bone, {.Sides = 6, .Through = {0, 1, 0}}),
                  {B::RightFoot}, 8);
        // Toes run from the inner side outwards, each 0.004k shorter than the last: 0.035k for the
        // first, 0.023k for the fourth.
        for (int i = 0; i < 4; ++i) {
            float x = (-0.022f + 0.015f * float(i)) * k;
            vec3 from = heel + vec3(x, -0.004f, 0.14f * k);
            s.AddPair(
                Loft({{from, 0.007f * g, 0.006f * g},
                      {from + vec3(0, -0.008f, 0.035f - 0.004f * float(i)) * k, 0.005f * g, 0.005f * g}},
                     dark, {.Sides = 4, .CapEnd = true}),
                {B::RightFoot});
        }
    }
}

} // namespace

// Everything here is an offset from the head joint times h, which follows the head's size and not
// Girth. Of the look only Bone and EyeGlow are read, so the skull can be added without the rest of
// the body.
void AddSkull(Sculpt& s, Sculpt& glow, const BoneLook& o) {
    float h = s.K * s.S.Build.HeadSize;
    vec3 hp = s.J(B::Head);
    Paint bone = P(o.Bone), dark = P(0x141012);
    struct Ring {
        float Y, Rx, Rz, Z;
    };
    // The cranium, wider behind the brow than a living head and hollow at the temples.
    const Ring rings[] = {{0.02f, 0.05f, 0.06f, 0.02f},    {0.05f, 0.068f, 0.085f, 0.01f},
                          {0.1f, 0.078f, 0.098f, 0.0f},    {0.15f, 0.072f, 0.09f, -0.008f},
                          {0.185f, 0.05f, 0.062f, -0.01f}, {0.205f, 0.006f, 0.006f, -0.01f}};
    std::vector<Section> sections;
    // Rings go from the base up. Their Z shifts the lower ones forward and the upper ones back,
    // which puts the face ahead of the crown.
    for (const Ring& r : rings) {
        sections.push_back({hp + vec3(0, r.Y, r.Z) * h, r.Rx * h, r.Rz * h, 2.1f, 1.08f});
    }
    s.Add(Loft(sections, bone, {.Sides = 14, .CapStart = true}), {B::Head}, 8);
    // The face: cheek bones, the upper jaw with its teeth, the sockets and the nose's hole.
    s.Add(Symmetric(Ball(hp + vec3(0.045f, 0.045f, 0.07f) * h, vec3(0.022f, 0.016f, 0.02f) * h, bone, 3, 6)),
          {B::Head});
    s.Add(Ball(hp + vec3(0, 0.03f, 0.075f) * h, vec3(0.04f, 0.022f, 0.03f) * h, bone, 3, 8), {B::Head});
    // The sockets, like the nose's hole below, are dark balls sunk in the surface; the skull's
    // mesh is not cut open.
    s.Add(Symmetric(Ball(hp + vec3(0.03f, 0.075f, 0.083f) * h, vec3(0.022f, 0.02f, 0.014f) * h, dark, 3, 6)),
          {B::Head});
    s.Add(Ball(hp + vec3(0, 0.047f, 0.098f) * h, vec3(0.009f, 0.014f, 0.006f) * h, dark, 3, 4), {B::Head});
    // Seven teeth from x = -0.033 to 0.033. The squared term follows the jaw's curve, setting the
    // outermost back by about 0.0004 from the middle one.
    for (int i = -3; i <= 3; ++i) {
        float x = float(i) * 0.011f;
        s.Add(Moved(Block(vec3(0.009f, 0.014f, 0.008f) * h, 0.002f * h, P(Shade(o.Bone, 1.06f))),
                    At(hp + vec3(x, 0.012f, 0.098f - 0.35f * x * x) * h)),
              {B::Head});
    }
    // The jaw hinged below the ears, its chin forward.
    s.Add(Loft({{hp + vec3(0.05f, 0.04f, 0.01f) * h, 0.008f * h, 0.012f * h},
                {hp + vec3(0.046f, -0.01f, 0.04f) * h, 0.01f * h, 0.012f * h},
                {hp + vec3(0.025f, -0.02f, 0.08f) * h, 0.012f * h, 0.01f * h},
                {hp + vec3(0, -0.022f, 0.092f) * h, 0.014f * h, 0.011f * h},
                {hp + vec3(-0.025f, -0.02f, 0.08f) * h, 0.012f * h, 0.01f * h},
                {hp + vec3(-0.046f, -0.01f, 0.04f) * h, 0.01f * h, 0.012f * h},
                {hp + vec3(-0.05f, 0.04f, 0.01f) * h, 0.008f * h, 0.012f * h}},
               P(Shade(o.Bone, 0.94f)), {.Sides = 5, .Through = {0, 1, 0}}),
          {B::Head}, 8);
    // The lights must stand proud of the sockets or the dark balls would hide them: their front is
    // at z = 0.099 against the sockets' 0.097. The glow sculpt is left untouched when EyeGlow is
    // off.
    if (o.EyeGlow) {
        glow.Add(Symmetric(Ball(hp + vec3(0.03f, 0.074f, 0.09f) * h, vec3(0.009f) * h, P(0xd8fbff), 3, 6)),
                 {B::Head});
    }
}

// The finger factor stretches the four fingers' lengths only; palm, thumb and all thicknesses
// depend on K alone. At 2 a fingertip hangs 0.156k below its knuckle in place of 0.078k.
void AddBoneHands(Sculpt& s, unsigned boneColour, float fingers) {
    float k = s.K;
    vec3 w = s.J(B::RightHand);
    Paint bone = P(boneColour), dark = P(Shade(boneColour, 0.85f));
    s.AddPair(Ball(w + vec3(0, -0.01f, 0) * k, vec3(0.018f, 0.014f, 0.024f) * k, bone, 3, 6), {B::RightHand});
    s.AddPair(Moved(Block(vec3(0.016f, 0.06f, 0.05f) * k, 0.006f * k, dark), At(w + vec3(0, -0.045f, 0) * k)),
              {B::RightHand});
    // Four fingers curling in towards the palm and a thumb forward.
    float len = fingers * k;
    for (int i = 0; i < 4; ++i) {
        float z = (-0.018f + 0.012f * float(i)) * k;
        // The knuckles start at the palm block's lower edge: its centre is 0.045k below the wrist
        // and half its height is 0.03k. The four z values spread evenly from -0.018k to 0.018k.
        vec3 from = w + vec3(0, -0.075f * k, z);
        // The curl is towards -x, which on the right hand is towards the body; mirroring turns it
        // inwards on the left as well.
        s.AddPair(Loft({{from, 0.006f * k, 0.006f * k},
                        {from + vec3(0, -0.04f, 0) * len, 0.005f * k, 0.005f * k},
                        {from + vec3(-0.02f, -0.07f, 0) * len, 0.004f * k, 0.004f * k},
                        {from + vec3(-0.032f, -0.078f, 0) * len, 0.001f * k, 0.001f * k}},
                       bone, {.Sides = 4}),
                  {B::RightHand}, 8);
    }
    s.AddPair(Loft({{w + vec3(-0.008f, -0.03f, 0.024f) * k, 0.007f * k, 0.007f * k},
                    {w + vec3(-0.02f, -0.06f, 0.04f) * k, 0.006f * k, 0.006f * k},
                    {w + vec3(-0.03f, -0.08f, 0.036f) * k, 0.001f * k, 0.001f * k}},
                   bone, {.Sides = 4}),
              {B::RightHand}, 8);
}

// Each step places its pieces from the skeleton's joints and not from what another step added. The
// skull is always made, whichever limbs are switched off.
void AddBones(Sculpt& s, Sculpt& glow, const BoneLook& look) {
    AddTrunkBones(s, look);
    AddLimbBones(s, look);
    AddSkull(s, glow, look);
}

} // namespace Taluma::Art::Models
