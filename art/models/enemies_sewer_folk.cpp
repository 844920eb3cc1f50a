// The people of the sewers and what became of some of them: the scavengers who fish the drains
// and their chief, the ghouls and their eldest, and the bloated drowned.

#include "art/models/enemies_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_harbour.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;
using glm::vec3;

// Long curved claws out of the fingers of both hands.
void AddClaws(Sculpt& s, float length, unsigned colour) {
    float k = s.K;
    vec3 hand = s.J(B::RightHand), tip = s.S.Tip[size_t(B::RightHand)];
    // The claws grow along the line from the hand to its tip. The two points must differ, since a
    // vector of no length cannot be normalized.
    vec3 down = glm::normalize(tip - hand);
    for (int i = 0; i < 4; ++i) {
        // Centring on 1.5 spreads the four roots evenly about the tip, at -0.021, -0.007, 0.007
        // and 0.021 K along x.
        vec3 root = tip + vec3((float(i) - 1.5f) * 0.014f * k, 0.01f * k, 0.01f * k);
        // The curve comes from the offsets added to the straight line: at 0.6 of the length the
        // claw is pushed 0.012 K forward, at the end 0.03 K forward and 0.01 K up. Only the right
        // hand is worked out here, and AddPair supplies the left.
        s.AddPair(Loft({{root, 0.007f * k, 0.006f * k},
                        {root + down * (length * 0.6f * k) + vec3(0, 0, 0.012f * k), 0.005f * k, 0.004f * k},
                        {root + down * (length * k) + vec3(0, 0.01f * k, 0.03f * k), 0.0008f, 0.0008f}},
                       P(colour), {.Sides = 5}),
                  {B::RightHand}, 10);
    }
}

// Eyes that shine in the dark, laid over the painted ones.
void AddShiningEyes(Sculpt& s, unsigned colour, float size = 1) {
    // The body is passed both as the sculpt to add to and as the one measured, so the eyes become
    // part of it. The depth repeats the declared default because the size comes after it in the
    // argument list.
    AddEyesOver(s, s, P(colour), {0.013f, 0.009f, 0.006f}, 0.097f, size);
}

// Rags hanging from the waist, each a narrow strip.
void AddRags(Sculpt& s, const Paint& cloth, int count, float length) {
    float k = s.K, hips = s.J(B::Hips).y;
    for (int i = 0; i < count; ++i) {
        // The strips run from -150 to 150 degrees, leaving a gap of 60 at the back. Seven of them
        // stand 50 degrees apart and nine 37.5. The count must be at least 2, as the divisor is
        // one less.
        float deg = -150.0f + 300.0f * float(i) / float(count - 1);
        vec3 top = OnTrunk(s, hips + 0.02f * k, deg, 0.01f * k);
        vec3 out = top - vec3(0, top.y, 0);
        // Each strip flares 0.04 K away from the body's axis as it falls. The remainder by 3
        // varies the drop between 0.8, 1.0 and 1.2 of the length, so 0.3 gives 0.24, 0.30 and 0.36
        // K, and the hem looks torn.
        vec3 low = top + glm::normalize(vec3(out.x, 0, out.z)) * 0.04f * k +
                   vec3(0, -length * k * (0.8f + 0.2f * float(i % 3)), 0);
        // Sharing the strip between the hips and the thigh on its own side lets it move with that
        // leg. A strip exactly in the middle, with x at 0, goes to the left one.
        B leg = top.x > 0 ? B::RightUpperLeg : B::LeftUpperLeg;
        s.Add(Loft({{top, 0.03f * k, 0.006f * k},
                    {glm::mix(top, low, 0.6f), 0.026f * k, 0.005f * k},
                    {low, 0.012f * k, 0.004f * k}},
                   Darker(cloth, 0.8f + 0.1f * float(i % 3)), {.Sides = 5, .Through = {0, 0, 1}}),
              {B::Hips, leg}, 4);
    }
}

// Spurs of bone breaking out along the spine and the shoulders.
void AddBoneSpurs(Sculpt& s, unsigned bone, float size) {
    float k = s.K;
    for (int i = 0; i < 5; ++i) {
        // The five spurs stand 0.08 K apart, from 0.08 to 0.40 K above the Spine bone. The lower
        // two follow Spine and the upper three Chest, so each moves with the part of the back it
        // grows from.
        float y = s.J(B::Spine).y + (0.08f + 0.08f * float(i)) * k;
        // The negative offset sinks the root below the surface of the trunk, so no gap shows where
        // the spur comes out.
        vec3 at = OnTrunk(s, y, 180, -0.01f * k);
        float l = (0.05f + 0.02f * float(i % 3)) * size * k;
        s.Add(Loft({{at, 0.02f * k * size, 0.02f * k * size}, {at + vec3(0, l * 0.6f, -l), 0.001f, 0.001f}},
                   P(bone), {.Sides = 5}),
              {i < 2 ? B::Spine : B::Chest});
    }
    vec3 shoulder = s.J(B::RightUpperArm) + vec3(0, 0.05f * k, -0.02f * k);
    // Each step moves 0.03 K inward and 0.02 K back from the right shoulder, making a row towards
    // the neck that AddPair repeats on the left. The size changes thickness and height but not
    // this spacing.
    for (int i = 0; i < 3; ++i) {
        vec3 at = shoulder + vec3(-0.03f * k * float(i), 0.0f, -0.02f * k * float(i));
        s.AddPair(Loft({{at, 0.018f * k * size, 0.018f * k * size},
                        {at + vec3(0.03f * k, 0.08f * k * size, -0.04f * k), 0.001f, 0.001f}},
                       P(bone), {.Sides = 5}),
                  {B::RightUpperArm, B::Chest});
    }
}

// A sack or basket of pickings strapped to the back.
void AddBackLoad(Sculpt& s, const Paint& wicker, float size) {
    // This k includes the size and is for the load alone. Heights on the trunk and the straps use
    // s.K, so they still fit the body when the load is made larger or smaller.
    float k = s.K * size;
    vec3 back = OnTrunk(s, s.J(B::Chest).y - 0.02f * s.K, 180, 0.11f * k);
    s.Add(Loft({{back + vec3(0, -0.2f * k, 0), 0.14f * k, 0.1f * k, 3},
                {back + vec3(0, 0.0f, -0.01f * k), 0.17f * k, 0.12f * k, 3},
                {back + vec3(0, 0.2f * k, -0.02f * k), 0.18f * k, 0.13f * k, 3},
                {back + vec3(0, 0.22f * k, -0.02f * k), 0.16f * k, 0.11f * k, 3}},
               wicker, {.Sides = 10, .CapStart = true}),
          {B::Chest});
    for (int i = 0; i < 3; ++i) {
        s.Add(Moved(Lathe({{0.185f * k, -0.012f * k}, {0.19f * k, 0}, {0.185f * k, 0.012f * k}},
                          Darker(wicker, 0.7f), 10, 0.7f),
                    At(back + vec3(0, (-0.15f + 0.15f * float(i)) * k, -0.01f * k))),
              {B::Chest});
    }
    // What sticks out of it: a bent pipe, a broken chair leg, a bottle.
    s.Add(Loft({{back + vec3(0.06f * k, 0.15f * k, 0), 0.015f * k, 0.015f * k},
                {back + vec3(0.1f * k, 0.42f * k, -0.04f * k), 0.015f * k, 0.015f * k},
                {back + vec3(0.16f * k, 0.46f * k, -0.02f * k), 0.014f * k, 0.014f * k}},
               P(0x6a6a66), {.Sides = 6}),
          {B::Chest});
    // The leg, like the pipe, starts at 0.15 k, below the basket's rim at 0.22 k, so its lower end
    // is hidden inside. Its top comes out at 0.38 k, the pipe's at 0.46 k.
    s.Add(Loft({{back + vec3(-0.07f * k, 0.15f * k, 0), 0.016f * k, 0.016f * k},
                {back + vec3(-0.12f * k, 0.38f * k, 0.02f * k), 0.012f * k, 0.012f * k}},
               P(0x6a4a2e), {.Sides = 6}),
          {B::Chest});
    // The bottle is modelled standing on its own origin, then leaned and set 0.18 k up. Its base
    // is thus 0.04 k under the rim, while its neck ends near 0.33 k, in plain view.
    s.Add(Moved(Lathe({{0.0f, 0},
                       {0.03f * k, 0.0f},
                       {0.03f * k, 0.08f * k},
                       {0.012f * k, 0.11f * k},
                       {0.01f * k, 0.15f * k},
                       {0, 0.15f * k}},
                      P(0x2a4a2a), 8),
                At(back + vec3(0.0f, 0.18f * k, -0.04f * k), {-10, 0, 8})),
          {B::Chest});
    // The straps over the shoulders.
    for (float x : {-1.0f, 1.0f}) {
        // The strap's three points lie at 30, 90 and 150 degrees on one side, or their negatives
        // on the other: front, over the shoulder, back. The middle one stands 0.03 K off the trunk
        // against 0.01 K for the ends, to clear the shoulder.
        vec3 top = OnTrunk(s, s.J(B::Neck).y - 0.03f * s.K, x * 150, 0.01f * s.K);
        vec3 front = OnTrunk(s, s.J(B::Chest).y - 0.05f * s.K, x * 30, 0.01f * s.K);
        vec3 over = OnTrunk(s, s.J(B::Neck).y - 0.02f * s.K, x * 90, 0.03f * s.K);
        s.Add(Loft({{front, 0.02f * s.K, 0.005f * s.K},
                    {over, 0.02f * s.K, 0.005f * s.K},
                    {top, 0.02f * s.K, 0.005f * s.K}},
                   P(0x2a1f18), {.Sides = 4}),
              {B::Chest});
    }
}

// A string of rat skulls across the chest.
void AddSkullString(Sculpt& s, int count) {
    float k = s.K;
    for (int i = 0; i < count; ++i) {
        // The skulls spread from -60 to 60 degrees, so five stand 30 apart. As with the rags, the
        // count must be at least 2.
        float deg = -60.0f + 120.0f * float(i) / float(count - 1);
        // The cosine makes the string sag. At 60 degrees it is the cosine of 90, so the end skulls
        // hang 0.10 K above the Chest bone; at 0 it is 1, so the middle one hangs at 0.05 K.
        float y = s.J(B::Chest).y + (0.1f - 0.05f * std::cos(glm::radians(deg * 1.5f))) * k;
        vec3 at = OnTrunk(s, y, deg, 0.02f * k);
        s.Add(Ball(at, vec3(0.018f, 0.016f, 0.026f) * k, P(0xd8d0b8), 3, 6), {B::Chest});
        // The snout is pushed along z and not outward from the trunk, so the skulls at the sides
        // face forward too.
        s.Add(Ball(at + vec3(0, 0, 0.02f * k), vec3(0.008f) * k, P(0xd8d0b8), 3, 4), {B::Chest});
    }
}

std::shared_ptr<const HumanFigure> Scavenger() {
    Build b{.Height = 1.74f, .Bulk = 0.45f, .Shoulders = 1.0f, .Skin = 0xc0987e};
    Dress d;
    // The body under the coat is painted in the coat's own colour, so the two read as one garment.
    // Change it here and in AddCoat together.
    d.Torso = d.Sleeves = P(0x8a7a3a);
    d.Legs = P(0x2e3a2a);
    d.Boots = P(0x1e2a1e);
    d.TallBoots = true;
    d.Breeches = 0.3f;
    d.Gloves = 0x3a3a2a;
    d.Hair = 0x3a2a1e;
    auto f = MakeHuman("scavenger", b, d, [](Sculpt& s) {
        // An oilskin smock over waders, a kerchief over the mouth against the stink.
        W::AddCoat(s, {P(0x8a7a3a), 1.6f, 1.2f, true, false, 0x5a5a4a, false});
        W::AddBelt(s, s.J(B::Hips).y + 0.05f * s.K, P(0x3a2a1e), 0x6a6a66);
        W::AddSatchel(s, P(0x4a3a28));
        W::AddBeltLantern(s, 0x6a5a3a, 0xf0b860);
        W::AddMask(s, W::MaskStyle::Scarf, P(0x5a4a3a), 0);
        W::AddHat(s, {W::HatStyle::Knit, P(0x4a3a30), 0, 0});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::BoatHook(0x5a4028, 0x4a4a48)));
    return f;
}

std::shared_ptr<const HumanFigure> ScavengerBoss() {
    Build b{.Height = 1.92f, .Bulk = 0.9f, .Shoulders = 1.15f, .Skin = 0xb88c72};
    Dress d;
    // A fisherman's yellow oilskin, the one bright thing in the tunnels, so the rats' master is
    // seen before his pack.
    d.Torso = d.Sleeves = P(0xb0922c);
    d.Legs = P(0x26301e);
    d.Boots = P(0x1a2216);
    d.TallBoots = true;
    d.Breeches = 0.4f;
    d.Gloves = 0x2a2418;
    d.Beard = true;
    d.Moustache = true;
    d.Hair = 0x4a3a2a;
    auto f = MakeHuman("scavenger_boss", b, d, [](Sculpt& s) {
        // A long oilskin, a sou'wester, goggles, rat skulls strung on
        // his chest and a basket of the sewer's pickings on his back.
        W::AddCoat(s, {P(0xb0922c), 0.75f, 1.6f, true, true, 0xc9a25a, false});
        W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x2a1f18), 0xc9a25a);
        // The skulls stand 0.02 K off the trunk and the whistle below 0.03 K, so the whistle hangs
        // in front of the string.
        AddSkullString(s, 5);
        AddBackLoad(s, P(0x7a6440), 1.0f);
        W::AddMask(s, W::MaskStyle::Goggles, P(0x3a3430), 0xc9a25a);
        W::AddHat(s, {W::HatStyle::WideBrim, P(0xa8902a), 0x5a4a1e, -6});
        // The brass whistle that calls the rats, on a chain.
        vec3 at = OnTrunk(s, s.J(B::Chest).y + 0.02f * s.K, -20, 0.03f * s.K);
        // The whistle is modelled in plain units and takes K from the matrix, unlike its place,
        // which already has K in it.
        s.Add(Moved(Lathe({{0.0f, 0.0f}, {0.008f, 0.0f}, {0.01f, 0.05f}, {0.0f, 0.055f}}, P(0xf0d58c), 8),
                    At(at, {20, 0, 10}, glm::vec3(s.K))),
              {B::Chest});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::BoatHook(0x3a2a1a, 0x6a6a66)));
    return f;
}

// One builder makes both ghouls. The common one is shorter and thinner yet stoops more, 34 against
// 24, while the eldest has the longer arms.
std::shared_ptr<const HumanFigure> Ghoul(bool alpha) {
    unsigned skin = alpha ? 0xbcc4ae : 0x96a290;
    Build b{.Height = alpha ? 1.94f : 1.72f,
            .Bulk = alpha ? 0.55f : 0.1f,
            .Shoulders = alpha ? 1.15f : 0.95f,
            .HeadSize = alpha ? 0.95f : 0.92f,
            .Arms = alpha ? 1.32f : 1.25f,
            .Skin = skin,
            .Stoop = alpha ? 24.0f : 34.0f};
    Dress d;
    // Torso and sleeves take the skin colour, and the boots a darker shade of it, so the figure
    // looks bare and barefoot without a body of its own. The ribs and ears are shaded from the
    // same value, so a new skin colour carries through.
    d.Torso = d.Sleeves = P(skin);
    d.Legs = P(alpha ? 0x2a2624 : 0x3a3430);
    d.Boots = P(Shade(skin, 0.85f));
    d.Style = alpha ? Hair::Long : Hair::Bald;
    d.Hair = 0xd8d8cc;
    auto f = MakeHuman(alpha ? "ghoul_alpha" : "ghoul", b, d, [=](Sculpt& s) {
        // Bare grey skin over ribs, rags at the waist, claws, and eyes that catch the light.
        float k = s.K;
        for (int i = 0; i < 4; ++i) {
            float y = s.J(B::Chest).y + (-0.08f + 0.045f * float(i)) * k;
            // The sides are looped over by the sign of the angle because the rib's points are
            // found on the trunk itself. Each rib runs from 25 to 85 degrees round the side and
            // drops 0.025 K on the way.
            for (float side : {-1.0f, 1.0f}) {
                s.Add(Loft({{OnTrunk(s, y, side * 25, 0.003f * k), 0.004f * k, 0.004f * k},
                            {OnTrunk(s, y - 0.01f * k, side * 55, 0.003f * k), 0.005f * k, 0.005f * k},
                            {OnTrunk(s, y - 0.025f * k, side * 85, 0.003f * k), 0.004f * k, 0.004f * k}},
                           P(Shade(skin, 0.75f)), {.Sides = 4}),
                      {B::Chest});
            }
        }
        AddRags(s, P(alpha ? 0x3a2a24 : 0x4a4234), alpha ? 9 : 7, alpha ? 0.36f : 0.3f);
        AddClaws(s, alpha ? 0.12f : 0.09f, alpha ? 0x2a2620 : 0x3a3428);
        AddShiningEyes(s, alpha ? 0xff8a70 : 0xf0d58c, alpha ? 1.2f : 1.0f);
        // Pointed ears and a jaw of needle teeth.
        float h = k * s.S.Build.HeadSize;
        // Ears and teeth are placed from the head in units of h, which includes HeadSize, so they
        // stay on the face when the head is made larger or smaller.
        vec3 hp = s.J(B::Head);
        s.Add(Symmetric(Loft({{hp + vec3(0.078f, 0.065f, 0.0f) * h, 0.012f * h, 0.025f * h},
                              {hp + vec3(0.11f, 0.1f, -0.03f) * h, 0.006f * h, 0.012f * h},
                              {hp + vec3(0.13f, 0.13f, -0.05f) * h, 0.001f, 0.001f}},
                             P(Shade(skin, 0.9f)), {.Sides = 5})),
              {B::Head});
        // Centring on 2.5 sets the six teeth from -0.0175 to 0.0175 across the jaw, each narrowing
        // downward to a point.
        for (int i = 0; i < 6; ++i) {
            float x = (float(i) - 2.5f) * 0.007f;
            s.Add(Loft({{hp + vec3(x, 0.012f, 0.1f) * h, 0.003f * h, 0.002f * h},
                        {hp + vec3(x, -0.005f, 0.102f) * h, 0.0005f, 0.0005f}},
                       P(0xd8c890), {.Sides = 3}),
                  {B::Head});
        }
        if (alpha) {
            // The eldest: bone breaking through his back, a mane gone white, the rotted waistcoat he
            // wore when he was a man, and a scar across the chest.
            AddBoneSpurs(s, 0xd8d0b8, 1.3f);
            W::AddWaistcoat(s, P(0x3a2420), 0x8a7a60);
            // The scar starts above the Chest bone on one side and ends near the Spine bone on the
            // other. It is bound to both, so it bends with the trunk.
            s.Add(Loft({{OnTrunk(s, s.J(B::Chest).y + 0.08f * k, -40, 0.004f * k), 0.006f * k, 0.004f * k},
                        {OnTrunk(s, s.J(B::Chest).y - 0.02f * k, 0, 0.006f * k), 0.007f * k, 0.004f * k},
                        {OnTrunk(s, s.J(B::Spine).y + 0.02f * k, 40, 0.004f * k), 0.005f * k, 0.004f * k}},
                       P(0x7e1f1d), {.Sides = 4}),
                  {B::Chest, B::Spine});
            s.Add(Ball(s.J(B::Head) + vec3(0, 0.14f, -0.06f) * k, vec3(0.09f, 0.06f, 0.08f) * k, P(0xd8d8cc),
                       4, 8),
                  {B::Head});
        }
    });
    // No prop is added, as the claws are part of the body and move with the hand bones.
    return f;
}

std::shared_ptr<const HumanFigure> Bloater() {
    unsigned skin = 0x8aa090;
    Build b{.Height = 1.76f, .Bulk = 1.0f, .Shoulders = 1.05f, .HeadSize = 1.08f, .Skin = skin};
    Dress d;
    d.Torso = P(0x9aa0a0);
    d.Sleeves = P(skin);
    d.Legs = P(0x2a3440);
    d.Boots = P(0x1a1e22);
    d.Style = Hair::Short;
    d.Hair = 0x2a3028;
    auto f = MakeHuman("bloater", b, d, [=](Sculpt& s) {
        // A drowned man swollen with the sewer's gas: a belly that splits his shirt, acid boils
        // ready to burst, braces cutting into him and weed hanging off him.
        float k = s.K;
        // The negative offset sets the belly's centre 0.06 K inside the trunk. With a half depth
        // of 0.22 K it swells 0.16 K out in front, and the rest is buried so that it joins the
        // body.
        vec3 belly = OnTrunk(s, s.J(B::Spine).y + 0.02f * k, 0, -0.06f * k);
        s.Add(Ball(belly, vec3(0.25f, 0.26f, 0.22f) * k, P(skin), 8, 14), {B::Spine, B::Hips, B::Chest}, 4);
        // This second ball, in the shirt's colour, covers the upper belly. At its own height it
        // reaches 0.22 K forward where the skin reaches about 0.20, so it hides it; it ends 0.04 K
        // below the belly's centre, and the skin shows from there down.
        s.Add(Ball(belly + vec3(0, 0.1f, 0.02f) * k, vec3(0.24f, 0.14f, 0.2f) * k, P(0x9aa0a0), 6, 12),
              {B::Chest, B::Spine}, 4);
        W::AddBraces(s, P(0x3a2a20));
        W::AddBelt(s, s.J(B::Hips).y + 0.03f * k, P(0x2a2018), 0x6a6a66);
        const vec3 boils[] = {{0.12f, 0.05f, 0.2f},
                              {-0.08f, -0.08f, 0.22f},
                              {0.02f, -0.14f, 0.19f},
                              {-0.16f, 0.02f, 0.15f},
                              {0.18f, -0.1f, 0.12f}};
        for (const vec3& o : boils) {
            s.Add(Ball(belly + o * k, vec3(0.035f) * k, P(0x8fdc7a), 3, 6), {B::Spine});
            // The darker ball is wider but flatter, so it shows as a rim with the bright boil
            // rising through it. For the first boil the bright one reaches 0.235 K forward and the
            // rim 0.224.
            s.Add(Ball(belly + o * k * 1.02f, vec3(0.05f, 0.05f, 0.02f) * k, P(0x5a7a4a), 3, 6), {B::Spine});
        }
        for (float side : {-1.0f, 1.0f}) {
            vec3 cheek = s.J(B::Head) + vec3(side * 0.06f, 0.05f, 0.06f) * k;
            s.Add(Ball(cheek, vec3(0.035f, 0.03f, 0.03f) * k, P(Shade(skin, 1.05f)), 3, 6), {B::Head});
        }
        AddShiningEyes(s, 0xc8d6e4, 0.8f);
        for (int i = 0; i < 6; ++i) {
            // Steps of 48 degrees put the strands at 24, 72 and 120 on either side, leaving the
            // middle of the front clear.
            float deg = -120.0f + 48.0f * float(i);
            vec3 top = OnTrunk(s, s.J(B::Chest).y + 0.12f * k, deg, 0.02f * k);
            s.Add(Loft({{top, 0.012f * k, 0.004f * k},
                        {top + vec3(0, -0.18f, 0.02f) * k, 0.01f * k, 0.004f * k},
                        {top + vec3(0.02f, -0.34f, 0.0f) * k, 0.002f, 0.002f}},
                       P(0x3a5a2a), {.Sides = 4, .Through = {0, 0, 1}}),
                  {B::Chest}, 4);
        }
    });
    return f;
}

} // namespace

// This shelf is separate from the one in HumanEnemy. Being static, it keeps each figure it has
// made until the program ends. A new person needs a line here, because the name given to MakeHuman
// plays no part in the lookup.
std::shared_ptr<const HumanFigure> SewerPerson(std::string_view key) {
    static Shelf<HumanFigure> shelf;
    return shelf.Get(key, {{"scavenger", Scavenger},
                           {"scavenger_boss", ScavengerBoss},
                           {"ghoul", [] { return Ghoul(false); }},
                           {"ghoul_alpha", [] { return Ghoul(true); }},
                           {"bloater", Bloater}});
}

} // namespace Taluma::Art::Models
