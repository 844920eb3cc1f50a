// The household of the manor: footmen in the house's claret and gold and their gilded fellow, the
// house's fencers and their old master, the medium with her crystal, the majordomo, the lady of
// the house dressed for the ball, and Count Grot himself.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/body.h"
#include "art/models/enemies_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_crypt.h"
#include "art/models/props_manor.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;
using glm::vec3;

// The house's colours.
constexpr unsigned Claret = 0x5e1a26;
constexpr unsigned Gold = 0xc9a25a;
constexpr unsigned BrightGold = 0xf0d58c;
constexpr unsigned Linen = 0xe8e4da;
// Used for the pieces added to the second sculpt, g, in this file: the shining eyes, the medium's
// brow stone and the lady's pendant. Changing it changes them together.
constexpr unsigned Mist = 0xd8fbff;

// A powdered wig: rolls over the ears and a queue tied with a black bow behind.
void AddWig(Sculpt& s, unsigned powder) {
    // Head pieces are scaled by h rather than plain s.K, so the wig grows with HeadSize. With
    // HeadSize at 1.02 an offset of 0.1 becomes 0.102 times s.K.
    float h = s.K * s.S.Build.HeadSize;
    vec3 hp = s.J(B::Head);
    for (float side : {-1.0f, 1.0f}) {
        // The roll is turned as an upright spindle, closed at both ends by radius 0, then laid on
        // its side by the 90 degree turn about z. The profile is in unscaled units, and vec3(h)
        // brings it to head size.
        s.Add(
            Moved(Lathe({{0.0f, -0.04f}, {0.025f, -0.035f}, {0.028f, 0.0f}, {0.025f, 0.035f}, {0.0f, 0.04f}},
                        P(powder), 10),
                  At(hp + vec3(side * 0.082f, 0.085f, -0.01f) * h, {0, 0, 90}, vec3(h))),
            {B::Head});
    }
    s.Add(Ball(hp + vec3(0, 0.13f, -0.02f) * h, vec3(0.088f, 0.085f, 0.1f) * h, P(powder), 5, 12), {B::Head});
    // The queue narrows from 0.02 to 0.008 as it drops behind the head. It is bound to the neck as
    // well as the head, so it can bend where it hangs past the skull.
    s.Add(Loft({{hp + vec3(0, 0.06f, -0.095f) * h, 0.02f * h, 0.02f * h},
                {hp + vec3(0, -0.02f, -0.11f) * h, 0.018f * h, 0.018f * h},
                {hp + vec3(0, -0.1f, -0.11f) * h, 0.008f * h, 0.008f * h}},
               P(Shade(powder, 0.95f)), {.Sides = 6}),
          {B::Head, B::Neck}, 6);
    // One lobe is built and mirrored. Its centre lies 0.022 from the middle and its half-width is
    // also 0.022, so the two lobes just meet at x = 0 as a bow.
    s.Add(Symmetric(Ball(hp + vec3(0.022f, 0.04f, -0.11f) * h, vec3(0.022f, 0.014f, 0.008f) * h, P(0x141012),
                         3, 6)),
          {B::Head});
}

// A knotted neckcloth with a fall of lace down the shirt front.
void AddJabot(Sculpt& s, unsigned lace) {
    float k = s.K;
    W::AddScarf(s, P(lace));
    // Three tiers step down the shirt front, at heights 1.4, 1.35 and 1.3. They shrink from 0.04
    // to 0.028 across, and the shade factor drops from 1.0 to 0.92, which keeps the white folds
    // apart to the eye.
    for (int i = 0; i < 3; ++i) {
        // OnTrunk is given a height, an angle in degrees and a distance out from the body. Angle 0
        // is the front, positive angles go to the figure's right and negative ones to its left, a
        // convention the badges, braids and cords below rely on.
        vec3 at = OnTrunk(s, (1.4f - 0.05f * float(i)) * k, 0, 0.02f * k);
        s.Add(Ball(at, vec3(0.04f - 0.006f * float(i), 0.025f, 0.018f) * k,
                   P(Shade(lace, 1.0f - 0.04f * float(i))), 3, 8),
              {B::Chest});
    }
}

// Gold braid round the cuffs and down the coat's fronts.
void AddBraid(Sculpt& s, unsigned gold, float bottom) {
    float k = s.K;
    // Positive x is the figure's right, so side works both as a mirror sign and as the sign of the
    // OnTrunk angle.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Section> edge;
        // Only the top point, 1.42, takes the 36 degree angle. The test is strict, so 1.3 already
        // falls to 26, and the braid spreads at the collar and runs closer together down the
        // chest.
        for (float y : {1.42f, 1.3f, 1.15f, 1.0f}) {
            edge.push_back(
                {OnTrunk(s, y * k, side * (y > 1.3f ? 36.0f : 26.0f), 0.028f * k), 0.008f * k, 0.004f * k});
        }
        // The last point starts on the trunk at hip height, then the added offset cancels that
        // height and puts y at bottom * k. So bottom is an absolute height before scaling, not a
        // length: 0.62 ends the braid at 0.62 * k whatever the hip height. The extra 0.05 in z
        // carries it forward with the skirts of the coat.
        edge.push_back({OnTrunk(s, s.J(B::Hips).y, side * 30, 0.07f * k) +
                            vec3(0, bottom * k - s.J(B::Hips).y, 0.05f * k),
                        0.008f * k, 0.004f * k});
        s.Add(Loft(edge, P(gold), {.Sides = 4}), {B::Chest, B::Spine, B::Hips}, 4);
    }
    vec3 wr = s.J(B::RightHand);
    // Only the right cuff is described, and AddPair supplies the left. It sits 0.04 to 0.09 above
    // the wrist, wholly on the forearm, so it is bound to the lower arm and does not turn with the
    // hand.
    s.AddPair(Loft({{wr + vec3(0, 0.09f, 0) * k, 0.046f * k, 0.05f * k},
                    {wr + vec3(0, 0.04f, 0) * k, 0.05f * k, 0.054f * k}},
                   P(gold), {.Sides = 10}),
              {B::RightLowerArm}, 6);
}

// Cords of gold looped from the right shoulder, as a servant of rank wears them.
void AddAiguillette(Sculpt& s, unsigned gold) {
    float k = s.K;
    vec3 sh = s.J(B::RightUpperArm) + vec3(0, 0.06f, 0.02f) * k;
    // Both cords start at one point on the shoulder. The second hangs 0.06 lower, with its lowest
    // point at 1.16 instead of 1.22, but its far end drops by just 0.02, so the loops nest without
    // lying on each other.
    for (int i = 0; i < 2; ++i) {
        float low = 1.22f - 0.06f * float(i);
        // The path goes from the shoulder to the side of the chest at 70 degrees, down to its low
        // point at 35, then up to 22 near the collar. Binding to both chest and upper arm lets the
        // cord follow a raised arm.
        s.Add(Loft({{sh, 0.007f * k, 0.007f * k},
                    {OnTrunk(s, (low + 0.08f) * k, 70, 0.03f * k), 0.007f * k, 0.007f * k},
                    {OnTrunk(s, low * k, 35, 0.03f * k), 0.007f * k, 0.007f * k},
                    {OnTrunk(s, (1.36f - 0.02f * float(i)) * k, 22, 0.02f * k), 0.007f * k, 0.007f * k}},
                   P(gold), {.Sides = 4}),
              {B::Chest, B::RightUpperArm}, 4);
    }
}

// The builders below share one pattern: fill in a Build and a Dress, add pieces to the sculpt in a
// lambda, then hang props on the finished figure.
std::shared_ptr<const HumanFigure> Footman() {
    Build b{.Height = 1.84f, .Bulk = 0.5f, .Shoulders = 1.05f, .Skin = 0xd8b09a};
    Dress d;
    d.Torso = P(0xd8b060);
    d.Sleeves = P(Claret);
    d.Legs = P(Linen);
    d.Boots = P(0x141012);
    d.Gloves = 0xf0ece4;
    // The scalp is left bare because AddWig supplies the hair. A hair style here would share the
    // same space as the powdered cap.
    d.Style = Hair::Bald;
    // MakeHuman is handed the dress itself, so this lambda only adds what goes over the body. The
    // builders that use MakeFigure must call AddBody themselves.
    auto f = MakeHuman("footman", b, d, [](Sculpt& s) {
        // The house's livery: a claret tailcoat braided in gold over a yellow waistcoat, white
        // breeches and stockings, buckled shoes, a powdered wig and the silver tray.
        W::AddWaistcoat(s, P(0xd8b060), Gold);
        W::AddCoat(s, {P(Claret), 1.0f, 1.2f, true, false, Gold, true});
        AddBraid(s, Gold, 0.62f);
        AddJabot(s, Linen);
        AddWig(s, 0xe4e0d8);
        for (float side : {-1.0f, 1.0f}) {
            vec3 an = s.J(side > 0 ? B::RightFoot : B::LeftFoot);
            // The buckle is set in front of the ankle and tipped 30 degrees to follow the slope of
            // the instep. Each is bound to its own foot, so the bone has to be chosen with the
            // same side test as the position.
            s.Add(Moved(Block(vec3(0.05f, 0.03f, 0.012f) * s.K, 0.004f * s.K, P(BrightGold)),
                        At(an + vec3(0, -0.02f, 0.12f) * s.K, {-30, 0, 0})),
                  {side > 0 ? B::RightFoot : B::LeftFoot});
        }
    });
    // The tray goes under the name "Weapon", like the rapiers and the majordomo's staff, while the
    // crystal and the fan have names of their own. Code that finds props by name depends on these
    // strings.
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::SilverTray(0xc8ccd0)));
    return f;
}

std::shared_ptr<const HumanFigure> GildedFootman() {
    Build b{.Height = 1.94f, .Bulk = 0.9f, .Shoulders = 1.25f, .Skin = 0xd8b09a};
    Dress d;
    d.Torso = P(Claret);
    d.Sleeves = P(Claret);
    d.Legs = P(Linen);
    d.Boots = P(0x141012);
    d.TallBoots = true;
    d.Gloves = 0xc9a25a;
    d.Style = Hair::Bald;
    // The gilt mask built below stands in for the face, with its own eyes and mouth, so the
    // ordinary features are turned off.
    d.Face = false;
    auto f = MakeHuman("gilded_footman", b, d, [](Sculpt& s) {
        float k = s.K;
        Paint gilt = P(0xb08a3c), deep = P(0x7a5a26);
        // A footman the house has gilded: plate of gilt brass over the livery, a smooth golden
        // face with no expression, and fists of brass as big as a child's head.
        W::AddCoat(s, {P(Claret), 1.0f, 1.3f, true, false, Gold, true});
        // The breastplate is grown from the body's own cross-sections, so it follows any change of
        // Bulk or Shoulders without new numbers.
        std::vector<Section> plate;
        for (const Section& t : TrunkSections(s)) {
            // Both limits are strict: a section exactly at hip height or at 1.44 * k is left out.
            // The plate therefore needs the trunk to have several sections between them to have
            // any shape.
            if (t.Center.y > s.J(B::Hips).y && t.Center.y < 1.44f * k) {
                // A copy is widened, by 1.14 across and 1.3 front to back. A section of 0.15 by
                // 0.10 becomes 0.171 by 0.13, which gives the plate a deep, rounded chest.
                Section p = t;
                p.Rx *= 1.14f;
                p.Rz *= 1.3f;
                plate.push_back(p);
            }
        }
        s.Add(Loft(plate, gilt, {.Sides = 16, .CapStart = true}), {B::Spine, B::Chest}, 4);
        // Four dark ribs cross the plate at heights 1.1, 1.18, 1.26 and 1.34. Each stands 0.045
        // off the body in the middle and 0.035 at 40 degrees to either side, so it bows forward.
        // These offsets have to grow if the plate is made deeper.
        for (int i = 0; i < 4; ++i) {
            s.Add(Loft({{OnTrunk(s, (1.1f + 0.08f * float(i)) * k, -40, 0.035f * k), 0.006f * k, 0.004f * k},
                        {OnTrunk(s, (1.1f + 0.08f * float(i)) * k, 0, 0.045f * k), 0.006f * k, 0.004f * k},
                        {OnTrunk(s, (1.1f + 0.08f * float(i)) * k, 40, 0.035f * k), 0.006f * k, 0.004f * k}},
                       deep, {.Sides = 4}),
                  {B::Spine, B::Chest});
        }
        W::AddShoulderPads(s, gilt);
        AddAiguillette(s, BrightGold);
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The mask is one closed shell: the start is capped under the chin, and the last section
        // shrinks to 0.005 so the crown ends almost in a point beneath the wig.
        s.Add(Loft({{hp + vec3(0, -0.05f, 0.02f) * h, 0.06f * h, 0.07f * h},
                    {hp + vec3(0, 0.03f, 0.02f) * h, 0.085f * h, 0.1f * h, 2.2f, 1.1f},
                    {hp + vec3(0, 0.12f, 0.01f) * h, 0.088f * h, 0.104f * h, 2.2f, 1.1f},
                    {hp + vec3(0, 0.19f, 0) * h, 0.06f * h, 0.07f * h},
                    {hp + vec3(0, 0.215f, 0) * h, 0.005f * h, 0.005f * h}},
                   gilt, {.Sides = 14, .CapStart = true}),
              {B::Head});
        s.Add(Symmetric(Ball(hp + vec3(0.032f, 0.075f, 0.112f) * h, vec3(0.016f, 0.006f, 0.004f) * h,
                             P(0x141012), 3, 6)),
              {B::Head});
        s.Add(Ball(hp + vec3(0, 0.01f, 0.11f) * h, vec3(0.02f, 0.004f, 0.004f) * h, P(0x3a2a14), 3, 6),
              {B::Head});
        AddWig(s, 0xe4e0d8);
        // The brass fists.
        W::AddGauntlets(s, deep);
        vec3 w = s.J(B::RightHand);
        s.AddPair(Ball(w + vec3(-0.005f, -0.07f, 0) * k, vec3(0.075f, 0.09f, 0.085f) * k, gilt, 5, 10),
                  {B::RightHand});
        // The knuckles sit at z offsets -0.045, -0.015, 0.015 and 0.045, evenly about the middle
        // of the fist. They share its bone, so fist and knuckles move as one.
        for (int i = 0; i < 4; ++i) {
            s.AddPair(
                Ball(w + vec3(-0.03f, -0.12f, -0.045f + 0.03f * float(i)) * k, vec3(0.022f) * k, deep, 3, 6),
                {B::RightHand});
        }
    });
    // No prop is added here, unlike the other builders: the brass fists are part of the body.
    return f;
}

// One builder serves two people. The flag picks the build, the dress, the figure's name, the
// pieces added and the props, so a change outside the branches touches both the pupil and the
// master.
std::shared_ptr<const HumanFigure> Fencer(bool master) {
    // The u suffixes on the skin colours keep the conditional unsigned. A plain int chosen at run
    // time would be a narrowing conversion inside the braces if the field is unsigned, which the
    // language rejects. The plain assignments to the dress below have no such limit.
    Build b{.Height = master ? 1.86f : 1.8f,
            .Bulk = master ? 0.2f : 0.35f,
            .Shoulders = 1.0f,
            .Skin = master ? 0xc8a08au : 0xd8b09au};
    Dress d;
    d.Torso = P(master ? 0x1a1a1e : Linen);
    d.Sleeves = P(master ? Claret : Linen);
    d.Legs = P(master ? 0x1a1a1e : Linen);
    d.Boots = P(0x141012);
    d.TallBoots = true;
    d.Breeches = 0.15f;
    d.Gloves = master ? 0x2a1f18 : 0xf0ece4;
    // The master's grey is written again as a literal for the long ends of his moustache, so the
    // two must be changed together.
    d.Hair = master ? 0xb8b4ac : 0x3a2418;
    d.Style = master ? Hair::Braid : Hair::Short;
    d.Moustache = true;
    d.Beard = master;
    // The lambda captures by value because it needs master to choose its branch. The name given
    // here matches the key used in ManorPerson.
    auto f = MakeHuman(master ? "fencing_master" : "house_fencer", b, d, [=](Sculpt& s) {
        float k = s.K;
        if (master) {
            // The old master: a black doublet with claret sleeves and gold points, a short cape
            // on one shoulder, a plumed hat, a long grey moustache and the swept-hilt rapier.
            W::AddWaistcoat(s, P(0x1a1a1e), BrightGold);
            W::AddSash(s, P(Gold));
            W::AddBelt(s, s.J(B::Hips).y + 0.05f * k, P(0x141010), BrightGold);
            W::AddMantle(s, P(Claret), 0.32f);
            // Five gold points run down the sleeve at fractions 0.2, 0.35, 0.5, 0.65 and 0.8 of
            // the way from shoulder to elbow. Both ends are left clear, so binding to the upper
            // arm alone is enough.
            for (int i = 0; i < 5; ++i) {
                vec3 at = glm::mix(s.J(B::RightUpperArm), s.J(B::RightLowerArm), 0.2f + 0.15f * float(i));
                s.AddPair(Ball(at + vec3(0.01f, 0, 0.045f) * k, vec3(0.008f, 0.02f, 0.008f) * k,
                               P(BrightGold), 3, 5),
                          {B::RightUpperArm});
            }
            W::AddHat(s, {W::HatStyle::Feathered, P(0x141214), Claret, 6});
            float h = k * s.S.Build.HeadSize;
            vec3 hp = s.J(B::Head);
            for (float side : {-1.0f, 1.0f}) {
                // These drooping ends are added over the moustache already asked for in the dress.
                // They start beside the lip and taper outward and down to 0.002.
                s.Add(Loft({{hp + vec3(side * 0.02f, 0.02f, 0.108f) * h, 0.01f * h, 0.008f * h},
                            {hp + vec3(side * 0.07f, 0.0f, 0.1f) * h, 0.007f * h, 0.006f * h},
                            {hp + vec3(side * 0.1f, -0.04f, 0.08f) * h, 0.002f * h, 0.002f * h}},
                           P(0xb8b4ac), {.Sides = 5}),
                      {B::Head});
            }
        } else {
            // The house's fencer: white from collar to boot, a buttoned fencing jacket and white
            // breeches, with the claret sash and the house's badge on the breast.
            for (int i = 0; i < 6; ++i) {
                // The buttons climb from 1.08 to 1.38 in steps of 0.06, set off to the right at 28
                // degrees. The lower three go with the spine and the upper three, from 1.26, with
                // the chest, so the row bends with the body.
                s.Add(Ball(OnTrunk(s, (1.08f + 0.06f * float(i)) * k, 28, 0.006f * k), vec3(0.008f) * k,
                           P(Gold), 3, 5),
                      {i < 3 ? B::Spine : B::Chest});
            }
            W::AddSash(s, P(Claret));
            W::AddBelt(s, s.J(B::Hips).y + 0.04f * k, P(0x2a1f18), Gold);
            vec3 at = OnTrunk(s, 1.32f * k, -30, 0.01f * k);
            s.Add(
                Moved(Lathe({{0.0f, -0.004f}, {0.03f, -0.004f}, {0.032f, 0.0f}, {0.03f, 0.004f}, {0, 0.004f}},
                            P(Claret), 10),
                      At(at, {-90, 0, 0}, vec3(k))),
                {B::Chest});
            // The gold device is moved 0.006 forward of the disc's centre, while the disc itself
            // reaches only 0.004, so it is not buried in the claret.
            s.Add(Moved(Extrude({{0, 0.02f}, {0.012f, -0.01f}, {0, -0.004f}, {-0.012f, -0.01f}}, 0.006f,
                                0.001f, P(Gold)),
                        At(at + vec3(0, 0, 0.006f) * k, {}, vec3(k))),
                  {B::Chest});
        }
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon",
                               master ? Props::Rapier(0xd0d4d8, BrightGold, 0x2a1a14, true)
                                      : Props::Rapier(0xc8ccd0, 0x8a8c90, 0x3a2418, false)));
    // Only the master fights with two blades, and the dagger takes the left hand because the
    // rapier already holds the right.
    if (master) {
        f->Props.push_back(Carried(LeftHandSocket, "Dagger", Props::ParryingDagger(0xd0d4d8, BrightGold)));
    }
    return f;
}

std::shared_ptr<const HumanFigure> Medium() {
    Build b{.Height = 1.66f, .Female = true, .Bulk = 0.4f, .Shoulders = 0.9f, .Skin = 0xd0b09c};
    Dress d;
    d.Torso = d.Sleeves = P(0x4a3a5a);
    d.Legs = P(0x2a2234);
    d.Boots = P(0x141012);
    d.Style = Hair::Long;
    d.Hair = 0x1a1418;
    // This lambda gets two sculpts: s for the ordinary body and clothes, g for the parts that
    // shine. It holds d by reference, so it must be run before this function returns.
    auto f = MakeFigure("house_medium", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        // Violet silks to the floor, a fringed shawl, beads, a turban with a glowing stone at the
        // brow and a veil falling behind; she holds her crystal before her.
        W::AddCoat(s, {P(0x4a3a5a), 0.1f, 1.8f, false, false, 0, false});
        W::AddMantle(s, P(0x6a4a3a), 0.3f);
        // Fourteen strands are spread from -140 to 140 degrees. Dividing by 13, one less than the
        // count, puts the last strand exactly on 140, about 21.5 degrees apart, and leaves the
        // middle of the back without fringe.
        for (int i = 0; i < 14; ++i) {
            float deg = -140.0f + 280.0f * float(i) / 13.0f;
            vec3 top = OnTrunk(s, 1.17f * k, deg, 0.1f * k);
            s.Add(
                Loft({{top, 0.004f * k, 0.004f * k}, {top + vec3(0, -0.08f, 0) * k, 0.003f * k, 0.003f * k}},
                     P(Gold), {.Sides = 3}),
                {B::Chest, B::Spine});
        }
        for (int j = 0; j < 2; ++j) {
            // The cosine makes each string sag. On the first, the middle bead is 0.13 - 0.05 =
            // 0.08 above the chest point, while at 50 degrees the cosine of 75 is 0.26 and the
            // bead sits near 0.117. The second string hangs 0.04 lower throughout.
            for (int i = 0; i < 9; ++i) {
                float deg = -50.0f + 100.0f * float(i) / 8.0f;
                vec3 at =
                    OnTrunk(s,
                            s.J(B::Chest).y +
                                (0.13f - 0.04f * float(j) - 0.05f * std::cos(glm::radians(deg * 1.5f))) * k,
                            deg, 0.085f * k);
                s.Add(Ball(at, vec3(0.01f) * k, P(j == 0 ? 0x8a2a6a : Gold), 3, 5), {B::Chest});
            }
        }
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        s.Add(Loft({{hp + vec3(0, 0.1f, -0.005f) * h, 0.09f * h, 0.106f * h},
                    {hp + vec3(0, 0.17f, -0.01f) * h, 0.1f * h, 0.115f * h, 2, 1, 4, 0.06f, 20},
                    {hp + vec3(0, 0.24f, -0.02f) * h, 0.085f * h, 0.1f * h, 2, 1, 4, 0.08f, 40},
                    {hp + vec3(0, 0.28f, -0.03f) * h, 0.005f * h, 0.005f * h}},
                   P(0x6a2a5a), {.Sides = 16}),
              {B::Head});
        // The upper two sections are placed from the head and scaled by h. The last is placed from
        // the body and scaled by k, so the veil's end stays at the back whatever the head size.
        // The three bones let it stretch as the head turns.
        s.Add(Loft({{hp + vec3(0, 0.2f, -0.08f) * h, 0.08f * h, 0.02f * h},
                    {hp + vec3(0, 0.0f, -0.13f) * h, 0.12f * h, 0.02f * h},
                    {vec3(0, 1.2f * k, -0.16f * k), 0.16f * k, 0.02f * k, 2, 1, 4, 0.12f}},
                   P(0x8a7a9a), {.Sides = 10}),
              {B::Head, B::Neck, B::Chest}, 3);
        s.Add(Moved(Lathe({{0.0f, -0.006f}, {0.026f, -0.006f}, {0.03f, 0.0f}, {0.026f, 0.006f}, {0, 0.006f}},
                          P(Gold), 12),
                    At(hp + vec3(0, 0.165f, 0.105f) * h, {-80, 0, 0}, vec3(h))),
              {B::Head});
        // The stone goes into g to glow, while its gold setting stays in s. It lies 0.009 in front
        // of the setting and shares the head bone, so the two must be moved together.
        g.Add(Ball(hp + vec3(0, 0.165f, 0.114f) * h, vec3(0.018f, 0.022f, 0.01f) * h, P(Mist), 3, 8),
              {B::Head});
        AddEyesOver(g, s, P(Mist), {0.01f, 0.007f, 0.004f}, 0.099f);
    });
    f->Props.push_back(Carried(RightHandSocket, "Crystal", Props::CrystalStand(Gold)));
    // The wisp hangs from the same socket as the crystal stand, so it follows the hand with it.
    // Its offset is written out here and has to be adjusted if the crystal's place on the stand
    // changes.
    f->Props.push_back(Glowing(RightHandSocket, Props::MistWisp({0, 0.055f, 0.1f}, 0.05f)));
    return f;
}

std::shared_ptr<const HumanFigure> Majordomo() {
    Build b{.Height = 1.94f, .Bulk = 0.25f, .Shoulders = 1.0f, .HeadSize = 1.02f, .Skin = 0xd0ac98};
    Dress d;
    d.Torso = P(Claret);
    d.Sleeves = P(0x141216);
    d.Legs = P(0x141216);
    d.Boots = P(0x0e0c0c);
    d.Gloves = 0xf0ece4;
    // The side whiskers below repeat this colour as a literal, so a new hair colour has to be set
    // in both places.
    d.Hair = 0xc8c8c4;
    d.Style = Hair::Swept;
    d.Moustache = true;
    auto f = MakeHuman("majordomo", b, d, [](Sculpt& s) {
        float k = s.K;
        // Forty years in the house's black: a long tailcoat, a claret waistcoat with gold buttons,
        // a white stock, the gold chain of his office, a monocle and the keys of every room.
        W::AddWaistcoat(s, P(Claret), BrightGold);
        W::AddCoat(s, {P(0x141216), 0.6f, 1.1f, true, true, 0x3a3a3a, true});
        AddJabot(s, Linen);
        // Fifteen links from -70 to 70 degrees, 10 apart, form the chain. Its height above the
        // chest point is 0.17 - 0.13 = 0.04 at the front and about 0.164 at the ends, where the
        // cosine of 87.5 is almost 0.
        for (int i = 0; i < 15; ++i) {
            float deg = -70.0f + 140.0f * float(i) / 14.0f;
            vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.17f - 0.13f * std::cos(glm::radians(deg * 1.25f))) * k,
                              deg, 0.035f * k);
            // Every second link is turned 90 degrees about z, so neighbours lie crosswise as in a
            // real chain. The profile never reaches radius 0, which leaves each link an open ring.
            s.Add(Moved(Lathe({{0.008f, -0.003f}, {0.011f, 0}, {0.008f, 0.003f}}, P(BrightGold), 6),
                        At(at, {0, 0, i % 2 == 0 ? 0.0f : 90.0f}, vec3(k))),
                  {B::Chest});
        }
        // The badge hangs 0.01 below the lowest link and stands slightly further out, 0.04 against
        // 0.035, so it covers the foot of the chain. Move it if the chain's sag changes.
        vec3 badge = OnTrunk(s, s.J(B::Chest).y + 0.03f * k, 0, 0.04f * k);
        s.Add(Moved(Lathe({{0, 0}, {0.032f, 0}, {0.034f, 0.006f}, {0.02f, 0.012f}, {0, 0.012f}},
                          P(BrightGold), 12),
                    At(badge, {90, 0, 0}, vec3(k))),
              {B::Chest});
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // Side whiskers and the monocle on its cord.
        s.Add(Symmetric(Ball(hp + vec3(0.072f, 0.02f, 0.04f) * h, vec3(0.016f, 0.045f, 0.03f) * h,
                             P(0xc8c8c4), 3, 6)),
              {B::Head});
        // The monocle is not mirrored: it sits at positive x, over the right eye alone.
        s.Add(Moved(Lathe({{0.015f, -0.002f}, {0.018f, 0}, {0.015f, 0.002f}}, P(BrightGold), 10),
                    At(hp + vec3(0.033f, 0.074f, 0.104f) * h, {90, 0, 0}, vec3(h))),
              {B::Head});
        // The cord starts at the monocle in head units and ends on the trunk in body units. It is
        // bound to head, neck and chest so that it stays attached at both ends when he looks
        // aside.
        s.Add(Loft({{hp + vec3(0.045f, 0.064f, 0.1f) * h, 0.002f * h, 0.002f * h},
                    {hp + vec3(0.06f, -0.05f, 0.1f) * h, 0.002f * h, 0.002f * h},
                    {OnTrunk(s, 1.38f * k, 30, 0.02f * k), 0.002f * k, 0.002f * k}},
                   P(BrightGold), {.Sides = 3}),
              {B::Head, B::Neck, B::Chest}, 4);
        W::AddBelt(s, s.J(B::Hips).y + 0.08f * k, P(0x141010), 0x3a3a3a);
        vec3 ring = OnTrunk(s, s.J(B::Hips).y + 0.05f * k, -100, 0.04f * k);
        s.Add(Moved(Lathe({{0.03f, -0.004f}, {0.034f, 0}, {0.03f, 0.004f}}, P(Gold), 10),
                    At(ring, {0, 0, 90}, vec3(k))),
              {B::Hips});
        // The keys fan out from the ring: z runs from -0.015 to 0.03, since i - 1 starts at -1,
        // and each hangs 0.008 lower than the last. Bound to the hips alone, they do not swing by
        // themselves.
        for (int i = 0; i < 4; ++i) {
            vec3 at = ring + vec3(-0.01f, -0.03f - 0.008f * float(i), 0.015f * float(i - 1)) * k;
            s.Add(Loft({{at, 0.005f * k, 0.005f * k}, {at + vec3(0, -0.08f, 0) * k, 0.005f * k, 0.005f * k}},
                       P(Gold), {.Sides = 4, .CapEnd = true}),
                  {B::Hips});
        }
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::OfficeStaff(0x1a1214, BrightGold)));
    return f;
}

std::shared_ptr<const HumanFigure> LadyOfTheHouse() {
    Build b{.Height = 1.76f, .Female = true, .Bulk = 0.25f, .Shoulders = 0.9f, .Skin = 0xe8d4cc};
    Dress d;
    d.Torso = P(Claret);
    d.Sleeves = P(Claret);
    d.Legs = P(Claret);
    d.Boots = P(0x2a1018);
    d.Gloves = 0xf0ece4;
    d.Style = Hair::Bald;
    auto f = MakeFigure("lady_of_the_house", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        // Dressed for the ball that never ends: a gown of claret silk over wide hoops, gold lace at
        // the bodice and hem, long white gloves, pearls, a towering powdered wig with a claret bow
        // and a feather, and at her throat a pendant where the fog shines.
        float waist = s.J(B::Hips).y + 0.06f * k;
        Paint silk = P(Claret), lace = P(Gold);
        // The skirt is bound only to the hips, so the legs move inside it without bending the
        // silk. The last two sections share one height, which turns the surface inward at the hem
        // and closes most of the underside.
        s.Add(Loft({{{0, waist, 0}, 0.12f * k, 0.085f * k},
                    {{0, waist - 0.06f * k, 0}, 0.26f * k, 0.22f * k},
                    {{0, waist - 0.2f * k, -0.01f * k}, 0.38f * k, 0.32f * k, 2, 1, 8, 0.03f},
                    {{0, 0.4f * k, -0.02f * k}, 0.44f * k, 0.38f * k, 2, 1, 8, 0.04f},
                    {{0, 0.06f * k, -0.03f * k}, 0.48f * k, 0.42f * k, 2, 1, 8, 0.04f},
                    {{0, 0.02f * k, -0.03f * k}, 0.47f * k, 0.41f * k},
                    {{0, 0.02f * k, -0.03f * k}, 0.1f * k, 0.1f * k}},
                   silk, {.Sides = 32}),
              {B::Hips}, 4);
        // The lace repeats the skirt's trailing section values and widens to 0.49 where the silk
        // is 0.48, so it stands just outside the hem. Change the skirt's lower sections and this
        // band together.
        s.Add(Loft({{{0, 0.1f * k, -0.03f * k}, 0.475f * k, 0.415f * k, 2, 1, 8, 0.04f},
                    {{0, 0.06f * k, -0.03f * k}, 0.49f * k, 0.43f * k, 2, 1, 8, 0.04f}},
                   lace, {.Sides = 32}),
              {B::Hips}, 4);
        // A front panel of gold brocade down the skirt.
        s.Add(Loft({{{0, waist - 0.04f * k, 0.2f * k}, 0.06f * k, 0.01f * k},
                    {{0, 0.45f * k, 0.38f * k}, 0.14f * k, 0.01f * k},
                    {{0, 0.08f * k, 0.41f * k}, 0.2f * k, 0.01f * k}},
                   P(0xb08a4a), {.Sides = 6, .Through = {0, 0, 1}}),
              {B::Hips}, 4);
        // The two strips close into a V, from 70 degrees at the shoulder through 30 on the chest
        // to 6 at the waist, where they almost meet.
        for (float side : {-1.0f, 1.0f}) {
            s.Add(Loft({{OnTrunk(s, 1.38f * k, side * 70, 0.01f * k), 0.012f * k, 0.006f * k},
                        {OnTrunk(s, 1.33f * k, side * 30, 0.012f * k), 0.012f * k, 0.006f * k},
                        {OnTrunk(s, waist, side * 6, 0.012f * k), 0.012f * k, 0.006f * k}},
                       lace, {.Sides = 4}),
                  {B::Chest, B::Spine, B::Hips}, 4);
        }
        // Long gloves to above the elbow.
        vec3 el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
        // The sleeve of the glove runs from 0.06 above the elbow to just above the wrist, in the
        // same colour as the dress's gloves, so the two read as one piece. All three arm bones are
        // needed for it to bend at the elbow and follow the hand.
        s.AddPair(Loft({{el + vec3(0, 0.06f, 0) * k, 0.042f * k, 0.046f * k},
                        {el, 0.04f * k, 0.044f * k},
                        {glm::mix(el, wr, 0.6f), 0.034f * k, 0.037f * k},
                        {wr + vec3(0, 0.01f, 0) * k, 0.03f * k, 0.034f * k}},
                       P(0xf0ece4), {.Sides = 10}),
                  {B::RightUpperArm, B::RightLowerArm, B::RightHand}, 6);
        // Thirteen pearls hang in a curve from the neck: 0.06 below it at the front, and about
        // 0.006 at 70 degrees, where the cosine of 84 is near 0.1.
        for (int i = 0; i < 13; ++i) {
            float deg = -70.0f + 140.0f * float(i) / 12.0f;
            vec3 at = OnTrunk(s, s.J(B::Neck).y + (0.0f - 0.06f * std::cos(glm::radians(deg * 1.2f))) * k,
                              deg, 0.012f * k);
            s.Add(Ball(at, vec3(0.008f) * k, P(0xf0ece0), 3, 5), {B::Chest, B::Neck});
        }
        // The pendant hangs 0.02 below the lowest pearl. Its setting goes into s and its glowing
        // stone into g, both bound to the chest so they do not come apart.
        vec3 pendant = OnTrunk(s, s.J(B::Neck).y - 0.08f * k, 0, 0.015f * k);
        s.Add(Moved(Lathe({{0.0f, -0.004f}, {0.018f, -0.004f}, {0.02f, 0}, {0.018f, 0.004f}, {0, 0.004f}},
                          lace, 10),
                    At(pendant, {-90, 0, 0}, vec3(k))),
              {B::Chest});
        g.Add(Ball(pendant + vec3(0, 0, 0.005f) * k, vec3(0.012f, 0.016f, 0.008f) * k, P(Mist), 3, 8),
              {B::Chest});
        // The wig: curls piled high, a bow and a plume.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        unsigned powder = 0xe8e4e8;
        s.Add(Ball(hp + vec3(0, 0.13f, -0.015f) * h, vec3(0.09f, 0.085f, 0.1f) * h, P(powder), 5, 12),
              {B::Head});
        // The tower of curls starts inside the cap, at 0.16, where the cap reaches 0.215, so there
        // is no gap between them. It leans back as it rises and closes to almost nothing at 0.47.
        s.Add(Loft({{hp + vec3(0, 0.16f, -0.02f) * h, 0.085f * h, 0.09f * h},
                    {hp + vec3(0, 0.26f, -0.03f) * h, 0.1f * h, 0.1f * h, 2, 1, 6, 0.08f},
                    {hp + vec3(0, 0.36f, -0.04f) * h, 0.09f * h, 0.09f * h, 2, 1, 6, 0.1f, 30},
                    {hp + vec3(0, 0.43f, -0.05f) * h, 0.06f * h, 0.06f * h, 2, 1, 6, 0.1f},
                    {hp + vec3(0, 0.47f, -0.05f) * h, 0.005f * h, 0.005f * h}},
                   P(Shade(powder, 0.96f)), {.Sides = 18}),
              {B::Head});
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 2; ++i) {
                s.Add(Ball(hp + vec3(side * 0.085f, 0.05f + 0.05f * float(i), -0.02f) * h, vec3(0.028f) * h,
                           P(powder), 3, 8),
                      {B::Head});
            }
            // The bow is made of the gown's silk. Each loop is centred 0.035 from the middle with
            // the same half-width, so the pair touch at the centre.
            s.Add(Ball(hp + vec3(side * 0.035f, 0.36f, 0.07f) * h, vec3(0.035f, 0.025f, 0.015f) * h, silk, 3,
                       6),
                  {B::Head});
        }
        s.Add(Loft({{hp + vec3(0.05f, 0.38f, 0.02f) * h, 0.012f * h, 0.006f * h},
                    {hp + vec3(0.08f, 0.52f, -0.02f) * h, 0.03f * h, 0.006f * h},
                    {hp + vec3(0.06f, 0.62f, -0.09f) * h, 0.002f * h, 0.002f * h}},
                   P(0xf0ece4), {.Sides = 5, .Through = {1, 0, 0}}),
              {B::Head});
        AddEyesOver(g, s, P(Mist), {0.01f, 0.007f, 0.004f}, 0.099f);
    });
    f->Props.push_back(Carried(RightHandSocket, "Fan", Props::Fan(0xe8dcc8, Gold)));
    return f;
}

std::shared_ptr<const HumanFigure> CountGrot() {
    Build b{.Height = 1.92f, .Bulk = 0.4f, .Shoulders = 1.08f, .HeadSize = 1.02f, .Skin = 0xd8c0b0};
    Dress d;
    d.Torso = P(0xd8b060);
    d.Sleeves = P(Claret);
    d.Legs = P(0x141216);
    d.Boots = P(0x0e0c0c);
    d.TallBoots = true;
    d.Gloves = 0x1a1214;
    d.Hair = 0xe4e0d8;
    d.Style = Hair::Long;
    d.Moustache = true;
    auto f = MakeFigure("count_grot", b, [&](Sculpt& s, Sculpt& g) {
        AddBody(s, d);
        float k = s.K;
        // The old count: a long claret velvet coat to the calf, faced and braided in gold, its
        // collar standing tall behind his head; a gold waistcoat, a lace jabot and cuffs, the
        // sash and star of his order, long white hair tied with black, and the eyes the fog has
        // kept young.
        W::AddWaistcoat(s, P(0xd8b060), BrightGold);
        W::AddCoat(s, {P(Claret), 0.35f, 1.9f, false, true, BrightGold, false});
        AddBraid(s, BrightGold, 0.2f);
        AddJabot(s, Linen);
        W::AddSash(s, P(0x1a2a4a));
        // The collar: a back and two wings standing up round the neck, flaring out, open at the
        // front, edged in gold.
        float base = 1.4f * k;
        // The three panels share one formula: i = 0 is the tall back piece, and -1 and 1 are the
        // lower wings turned 62 degrees to each side. Nothing is placed at the front, which leaves
        // the throat and jabot open.
        for (int i = -1; i <= 1; ++i) {
            float wide = i == 0 ? 0.1f : 0.065f, top = i == 0 ? 0.15f : 0.1f, tall = i == 0 ? 0.34f : 0.26f;
            float yaw = 62.0f * float(i);
            float r = 0.085f * k;
            // The panels stand on a circle round the neck. At yaw 0 the point is straight behind,
            // at z = -0.095 * k; at 62 degrees it is about 0.075 * k to the side and 0.05 * k
            // behind.
            vec3 at{std::sin(glm::radians(yaw)) * r, base, -std::cos(glm::radians(yaw)) * r - 0.01f * k};
            // The turn uses -yaw so that each panel faces out from the circle, and the 14 degree
            // tilt leans its top away from the head. Since the scale k is in this matrix, the
            // outlines below stay in unscaled units.
            glm::mat4 place = At(at, {-14, -yaw, 0}, vec3(k));
            s.Add(Moved(Extrude({{-wide, 0}, {wide, 0}, {top, tall}, {-top, tall}}, 0.012f, 0.003f,
                                P(0x4a1420)),
                        place),
                  {B::Chest, B::Neck}, 4);
            // The trim is first raised by tall in the panel's own space and then placed with it,
            // so it follows the tilt and turn. Swapping the two matrices would lift it straight up
            // and off the edge. Its width of 2.04 times the half-width gives a slight overhang at
            // both ends.
            s.Add(
                Moved(Block({top * 2.04f, 0.014f, 0.016f}, 0.003f, P(BrightGold)), place * At({0, tall, 0})),
                {B::Chest, B::Neck}, 4);
        }
        // The star of the order on the left breast.
        vec3 star = OnTrunk(s, 1.28f * k, -38, 0.04f * k);
        std::vector<glm::vec2> points;
        // Sixteen corners alternate between radius 0.05 and 0.02, which makes a star of eight
        // points. The first, at angle 0, is (0, 0.05), so one point stands straight up, and the
        // corners follow every 22.5 degrees.
        for (int i = 0; i < 16; ++i) {
            float a = glm::two_pi<float>() * float(i) / 16.0f;
            float r = i % 2 == 0 ? 0.05f : 0.02f;
            points.push_back({std::sin(a) * r, std::cos(a) * r});
        }
        s.Add(Moved(Extrude(points, 0.006f, 0.002f, P(0xe0e4e8)), At(star, {0, -30, 0}, vec3(k))),
              {B::Chest});
        s.Add(Ball(star + vec3(0, 0, 0.004f) * k, vec3(0.014f, 0.014f, 0.006f) * k, P(0x9a1a2a), 3, 6),
              {B::Chest});
        // Lace at the cuffs and rings on his fingers.
        vec3 wr = s.J(B::RightHand);
        // The lace begins just above the wrist and flares from 0.045 to 0.06 below it. It crosses
        // the joint, so it is bound to both forearm and hand.
        s.AddPair(Loft({{wr + vec3(0, 0.02f, 0) * k, 0.045f * k, 0.05f * k},
                        {wr + vec3(0, -0.03f, 0) * k, 0.06f * k, 0.065f * k, 2, 1, 6, 0.2f}},
                       P(Linen), {.Sides = 12}),
                  {B::RightLowerArm, B::RightHand}, 6);
        s.AddPair(Ball(wr + vec3(0.01f, -0.1f, 0.02f) * k, vec3(0.012f) * k, P(0x9a1a2a), 3, 5),
                  {B::RightHand});
        // The ribbon in his hair, and the gaunt cheeks under the eyes that shine.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        s.Add(Symmetric(Ball(hp + vec3(0.025f, -0.03f, -0.085f) * h, vec3(0.028f, 0.018f, 0.01f) * h,
                             P(0x141012), 3, 6)),
              {B::Head});
        // The hollows of the cheeks are a darker shade of his skin, written as a literal. It must
        // be kept the same as Skin in the Build above, or they will look like patches.
        s.Add(Symmetric(Ball(hp + vec3(0.05f, 0.04f, 0.078f) * h, vec3(0.018f, 0.022f, 0.01f) * h,
                             P(Shade(0xd8c0b0, 0.78f)), 3, 6)),
              {B::Head});
        AddEyesOver(g, s, P(Mist), {0.011f, 0.008f, 0.004f}, 0.099f);
    });
    f->Props.push_back(
        Carried(RightHandSocket, "Weapon", Props::Rapier(0xe0e4e8, BrightGold, 0x4a1420, true)));
    return f;
}

} // namespace

// This is the way into the file, as the builders themselves are private to it. The keys are the
// same strings that the builders pass as figure names, so rename both together.
std::shared_ptr<const HumanFigure> ManorPerson(std::string_view key) {
    // Being static, the shelf is created on the first call and shared by later ones.
    static Shelf<HumanFigure> shelf;
    // The table holds functions rather than figures, so writing it out sculpts nothing. Fencer is
    // wrapped in lambdas because it needs its flag, while the other builders take no arguments.
    return shelf.Get(key, {{"footman", Footman},
                           {"house_fencer", [] { return Fencer(false); }},
                           {"house_medium", Medium},
                           {"gilded_footman", GildedFootman},
                           {"majordomo", Majordomo},
                           {"fencing_master", [] { return Fencer(true); }},
                           {"lady_of_the_house", LadyOfTheHouse},
                           {"count_grot", CountGrot}});
}

} // namespace Taluma::Art::Models
