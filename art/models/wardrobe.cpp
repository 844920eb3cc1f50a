// The wardrobe's pieces, modelled over the body's rest pose.
#include "art/models/wardrobe.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "art/models/body.h"

namespace Taluma::Art::Models::Wardrobe {

namespace {

using B = HumanBone;
using glm::vec3;

// A flat band round the trunk through the heights a function gives for each angle, in steps,
// starting and ending at the angle from.
Mesh Band(const Sculpt& s, auto&& height, float halfWidth, float thickness, float push, const Paint& paint,
          int sides = 6, float from = 0, int steps = 24) {
    // Angles run round the trunk from 0 in front through 90 on the figure's right to 180 behind.
    // The loop is inclusive, giving steps + 1 sections, the last 360 degrees on from the first so
    // that the ring closes; height must therefore repeat every 360 degrees.
    std::vector<Section> path;
    for (int i = 0; i <= steps; ++i) {
        float deg = from + 360.0f * float(i) / float(steps);
        // Thickness is a radius, so the middle of the band stands push + thickness out and its
        // inner face is left push away from the trunk.
        vec3 p = OnTrunk(s, height(deg), deg, push + thickness);
        path.push_back({p, thickness, halfWidth});
    }
    return Loft(path, paint, {.Sides = sides, .Through = {0, 1, 0}});
}

} // namespace

void AddCoat(Sculpt& s, const Coat& c) {
    // Girth grows with Bulk: 0.9 for a lean figure, 1.025 at the default 0.5 and 1.15 for a heavy
    // one.
    float k = s.K, g = 0.9f + 0.25f * s.S.Build.Bulk;
    float hips = s.J(B::Hips).y;
    // Hem is a share of the knee's height, so a smaller number makes a longer coat: at height 1.8
    // the knee is 0.49 up and a Hem of 0.7 ends at 0.343.
    float hem = s.J(B::RightLowerLeg).y * c.Hem;
    float fx = (0.17f + 0.05f * c.Flare) * k, fz = (0.15f + 0.05f * c.Flare) * k;
    if (c.Tails) {
        // Two tails hang behind from the waist.
        for (float side : {-1.0f, 1.0f}) {
            // 180 is the middle of the back, so the tails start 28 degrees to either side of it
            // and narrow towards the hem. Each follows its own thigh besides the hips, so the two
            // can part in a stride.
            vec3 top = OnTrunk(s, hips + 0.06f * k, 180 - side * 28, 0.01f * k);
            vec3 low = vec3(side * 0.075f * k, hem, -0.16f * k);
            s.Add(Loft({{top, 0.07f * k, 0.012f * k},
                        {glm::mix(top, low, 0.5f) + vec3(0, 0, -0.02f * k), 0.068f * k, 0.012f * k},
                        {low, 0.05f * k, 0.01f * k},
                        {low + vec3(0, -0.02f * k, 0), 0.01f * k, 0.006f * k}},
                       c.Cloth, {.Sides = 8, .Through = {0, 0, 1}}),
                  {B::Hips, side > 0 ? B::RightUpperLeg : B::LeftUpperLeg}, 3);
        }
    } else {
        // A woman's coat is cut in at the waist and eased over the hips.
        bool f = s.S.Build.Female;
        // The rings run from the waist down to the hem, and the last turns back up 0.015 inside
        // it, giving the edge a thickness. The steps below count on this order: index 3 is the
        // ring halfway to the hem, 4 the hem, and the last the turn.
        std::vector<Section> skirt{
            {{0, hips + 0.07f * k, 0},
             (f ? 0.128f : 0.165f) * g * k,
             (f ? 0.1f : 0.11f) * g * k,
             2.3f,
             1.12f},
            {{0, hips, 0}, (f ? 0.205f : 0.182f) * g * k, 0.122f * g * k, 2.3f, 1.05f},
            {{0, hips - 0.15f * k, -0.01f * k}, (f ? 0.218f : 0.2f) * g * k, 0.145f * g * k, 2.2f},
            {{0, (hips - 0.15f * k + hem) * 0.5f, -0.02f * k},
             (0.2f * g * k + fx) * 0.5f,
             (0.145f * g * k + fz) * 0.5f,
             2.1f},
            {{0, hem, -0.03f * k}, fx, fz, 2},
            {{0, hem + 0.015f * k, -0.03f * k}, fx * 0.965f, fz * 0.96f, 2},
        };
        // A band of facing turned up inside the hem shows below the cloth's edge, darker, so that
        // the hem reads as finished, behind as well as in front.
        {
            const Section &mid = skirt[3], &low = skirt[4];
            // Finds the height 0.04 above the hem between the two rings. At height 1.8 with Hem 1
            // they stand at 0.65 and 0.49, so t is 0.04 / 0.16 = 0.25; the clamp stops at the
            // upper ring when the gap is smaller than 0.04.
            const float t = glm::clamp(0.04f * k / (mid.Center.y - low.Center.y), 0.0f, 1.0f);
            Section band = low;
            band.Center = glm::mix(low.Center, mid.Center, t);
            band.Rx = glm::mix(low.Rx, mid.Rx, t);
            band.Rz = glm::mix(low.Rz, mid.Rz, t);
            band.Power = glm::mix(low.Power, mid.Power, t);
            // Inserting may move the vector's storage, so mid and low must not be used after this
            // line.
            skirt.insert(skirt.begin() + 4, band);
        }
        Mesh coat = Loft(skirt, c.Cloth, {.Sides = 20});
        const glm::vec4 facing = Darker(c.Cloth, 0.72f).Color;
        for (size_t v = 0; v < coat.Positions.size(); ++v) {
            // The limit falls between the hem with its inner turn, at most 0.015 up, and the added
            // ring at 0.04. Without that ring the dark colour would fade all the way up to the
            // ring halfway to the hem.
            if (coat.Positions[v].y < hem + 0.03f * k) {
                coat.Colors[v] = facing;
            }
        }
        // A short coat moves with the shins as well; a long one only with the thighs, so that its
        // hem never sweeps into the ground.
        auto onSkirt = [&](const Mesh& part) {
            if (c.Hem >= 0.7f) {
                s.Add(part, {B::Hips, B::RightUpperLeg, B::LeftUpperLeg, B::RightLowerLeg, B::LeftLowerLeg},
                      3);
            } else {
                s.Add(part, {B::Hips, B::RightUpperLeg, B::LeftUpperLeg}, 3);
            }
        };
        onSkirt(coat);
        const Paint seam = Darker(c.Cloth, 0.7f);
        // The front edges of the open coat, skinned as the skirt is, so the edges stay on it.
        for (float side : {-1.0f, 1.0f}) {
            vec3 top = OnTrunk(s, hips + 0.06f * k, side * 6, 0.004f * k);
            vec3 bottom{side * 0.03f * k, hem + 0.01f * k, fz * 0.98f - 0.03f * k};
            onSkirt(Loft({{top, 0.012f * k, 0.006f * k}, {bottom, 0.012f * k, 0.006f * k}}, seam,
                         {.Sides = 6, .Through = {0, 0, 1}}));
        }
        // Behind, a seam runs down from the waist and parts in a vent over the last third. Thin as
        // they are, they go without the figure's dark rim, which drew each as a black line down
        // the coat, and only a shade darker than the cloth.
        const Paint backSeam = Fine(Darker(c.Cloth, 0.82f));
        // The skirt's rings from the hem up to the waist, without the inner turn, which would
        // break the steady rise in height. The seams take their points from this surface, so they
        // lie on the cloth and not on the trunk within.
        const std::vector<Section> rising(skirt.rbegin() + 1, skirt.rend());
        auto back = [&](float y, float deg, float out) { return OnSections(rising, y, 180 + deg, out * k); };
        const float vent = hem + (hips - hem) * 0.36f;
        onSkirt(Loft({{back(hips - 0.04f * k, 0, 0.003f), 0.005f * k, 0.003f * k},
                      {back((hips - 0.04f * k + vent) * 0.5f, 0, 0.003f), 0.005f * k, 0.003f * k},
                      {back(vent, 0, 0.003f), 0.005f * k, 0.003f * k}},
                     backSeam, {.Sides = 4, .Through = {0, 0, 1}}));
        // Both edges start at the seam's lower end and part to 5 degrees either side, stopping
        // 0.035 above the hem, higher than the vertices darkened for the facing.
        for (float side : {-1.0f, 1.0f}) {
            onSkirt(Loft({{back(vent, 0, 0.003f), 0.005f * k, 0.003f * k},
                          {back((vent + hem) * 0.5f, side * 3, 0.004f), 0.006f * k, 0.003f * k},
                          {back(hem + 0.035f * k, side * 5, 0.004f), 0.006f * k, 0.003f * k}},
                         backSeam, {.Sides = 4, .Through = {0, 0, 1}}));
        }
    }
    if (c.Collar) {
        // Stood up round the neck, hers slender and lower, and parted in front where the coat
        // opens: it falls away from the nape to the throat, so that no cloth sits under the chin
        // like a beard. It stands inside the figure's outline, between the hair and the scarf, so
        // it goes without the dark rim, which pushed out through both in black spikes.
        const bool f = s.S.Build.Female;
        const float n = f ? 0.92f : 1.0f;
        const float top = f ? 1.495f : 1.545f;
        Mesh collar =
            Loft({{{0, 1.43f * k, -0.012f * k}, 0.09f * n * k, 0.078f * n * k, 2, 0.92f},
                  {{0, (f ? 1.47f : 1.5f) * k, -0.022f * k}, 0.094f * n * k, 0.086f * n * k, 2, 0.9f},
                  {{0, top * k, -0.03f * k}, 0.104f * n * k, 0.094f * n * k, 2, 0.85f},
                  {{0, (top - 0.01f) * k, -0.03f * k}, 0.096f * n * k, 0.086f * n * k, 2, 0.85f}},
                 Fine(c.Cloth), {.Sides = 16});
        // The drop grows from none at z = -0.03 to the whole at z = 0.04, and the power eases it
        // in. In front a man's top edge falls 0.135, from 1.545 to 1.41; halfway, at z = 0.005,
        // the drop is only about 0.35 of that. It is done before Add, which copies the vertices
        // into the figure and skins them where they stand.
        for (vec3& p : collar.Positions) {
            const float front = glm::clamp((p.z + 0.03f * k) / (0.07f * k), 0.0f, 1.0f);
            p.y -= (top - 1.41f) * k * std::pow(front, 1.5f);
        }
        s.Add(collar, {B::Chest, B::Neck}, 4);
    }
    if (c.Lapels) {
        for (float side : {-1.0f, 1.0f}) {
            vec3 a = OnTrunk(s, 1.42f * k, side * 28, 0.006f * k);
            vec3 b = OnTrunk(s, 1.33f * k, side * 46, 0.01f * k);
            vec3 m = OnTrunk(s, 1.3f * k, side * 30, 0.012f * k);
            vec3 d = OnTrunk(s, 1.16f * k, side * 10, 0.008f * k);
            s.Add(Loft({{a, 0.02f * k, 0.006f * k},
                        {b, 0.03f * k, 0.007f * k},
                        {m, 0.035f * k, 0.007f * k},
                        {d, 0.012f * k, 0.006f * k}},
                       Darker(c.Cloth, 0.82f), {.Sides = 6, .Through = {0, 0, 1}}),
                  {B::Chest, B::Spine}, 4);
        }
    }
    // 0 means no buttons, so pure black cannot be asked for. Otherwise there are four rows, from
    // 1.08 up to 1.275, in two columns 14 degrees to either side of the middle.
    if (c.Buttons) {
        for (int i = 0; i < 4; ++i) {
            float y = (1.08f + 0.065f * float(i)) * k;
            for (float side : {-1.0f, 1.0f}) {
                s.Add(Ball(OnTrunk(s, y, side * 14, 0.004f * k), vec3(0.011f, 0.011f, 0.007f) * k,
                           P(c.Buttons), 3, 6),
                      {B::Spine, B::Chest});
            }
        }
    }
}

void AddWaistcoat(Sculpt& s, const Paint& cloth, unsigned buttons) {
    float k = s.K;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Section> path;
        // Above 1.3 the two fronts swing from 20 to 34 degrees off the middle, which opens the
        // neck in a V.
        for (float y : {1.02f, 1.12f, 1.22f, 1.32f, 1.4f}) {
            path.push_back(
                {OnTrunk(s, y * k, side * (y > 1.3f ? 34.0f : 20.0f), 0.006f * k), 0.05f * k, 0.006f * k});
        }
        s.Add(Loft(path, cloth, {.Sides = 6, .Through = {0, 0, 1}}), {B::Hips, B::Spine, B::Chest}, 4);
    }
    for (int i = 0; i < 4; ++i) {
        s.Add(Ball(OnTrunk(s, (1.06f + 0.07f * float(i)) * k, 0, 0.008f * k),
                   vec3(0.009f, 0.009f, 0.006f) * k, P(buttons), 3, 6),
              {B::Spine, B::Chest});
    }
}

// The height is a finished one in the figure's space and is not scaled here: the caller multiplies
// by the build's scale, as AddApron does.
void AddBelt(Sculpt& s, float height, const Paint& leather, unsigned buckle) {
    float k = s.K;
    s.Add(Band(
              s, [&](float) { return height; }, 0.024f * k, 0.008f * k, 0.004f * k, leather),
          {B::Hips, B::Spine}, 4);
    s.Add(Moved(Block(vec3(0.05f, 0.042f, 0.012f) * k, 0.006f * k, P(buckle)),
                At(OnTrunk(s, height, 0, 0.014f * k))),
          {B::Hips, B::Spine});
}

void AddBandolier(Sculpt& s, const Paint& leather, unsigned loops) {
    float k = s.K;
    // Highest over the right shoulder (90 degrees), lowest at the left hip.
    auto height = [&](float deg) { return (1.2f + 0.2f * std::cos(glm::radians(deg - 90))) * k; };
    s.Add(Band(s, height, 0.026f * k, 0.008f * k, 0.008f * k, leather), {B::Hips, B::Spine, B::Chest}, 4);
    // Six loops from -40 to 30 degrees climb with the strap, from about 1.07 to 1.3. The push of
    // 0.024 is the strap's own 0.008 plus twice its thickness, which is its outer face, and each
    // loop is turned by deg to face outwards.
    for (int i = 0; i < 6; ++i) {
        float deg = -40 + 14 * float(i);
        s.Add(Moved(Block(vec3(0.018f, 0.04f, 0.018f) * k, 0.004f * k, P(loops)),
                    At(OnTrunk(s, height(deg), deg, 0.024f * k), {0, deg, 0})),
              {B::Spine, B::Chest});
    }
}

void AddSatchel(Sculpt& s, const Paint& leather) {
    float k = s.K;
    // -100 degrees is the left side, a little behind. Bound to the hips alone, the bag stays rigid
    // and does not bend with the thigh.
    vec3 at = OnTrunk(s, s.J(B::Hips).y - 0.02f * k, -100, 0.04f * k);
    s.Add(Moved(Block(vec3(0.06f, 0.14f, 0.17f) * k, 0.02f * k, leather), At(at, {0, 0, 0})), {B::Hips});
    // The flap is a darker block slightly larger than the bag, 0.066 against 0.06 and 0.175
    // against 0.17, so that their side faces do not coincide and flicker.
    s.Add(Moved(Block(vec3(0.066f, 0.06f, 0.175f) * k, 0.01f * k, Darker(leather, 0.8f)),
                At(at + vec3(0, 0.05f * k, 0))),
          {B::Hips});
}

void AddMantle(Sculpt& s, const Paint& cloth, float length) {
    float k = s.K;
    // The joint's x is half the shoulder width with Shoulders, Bulk and height already in it, so
    // the rings below use it without k and the mantle widens with the body. The length, in
    // contrast, is given for a 1.8 figure and is scaled.
    float sh = s.J(B::RightUpperArm).x;
    // Its neck opens low and wide, showing the throat: drawn up round the neck it sits under the
    // chin as a dark beard.
    s.Add(Loft({{{0, 1.462f * k, -0.014f * k}, 0.08f * k, 0.074f * k},
                {{0, 1.445f * k, -0.016f * k}, sh * 0.9f, 0.105f * k, 2.2f},
                {{0, 1.42f * k, -0.02f * k}, sh + 0.07f * k, 0.15f * k, 2.2f},
                {{0, (1.42f - length) * k, -0.03f * k}, sh + 0.1f * k, 0.18f * k, 2.2f},
                {{0, (1.43f - length) * k, -0.03f * k}, sh + 0.09f * k, 0.17f * k, 2.2f}},
               cloth, {.Sides = 20}),
          {B::Chest, B::RightUpperArm, B::LeftUpperArm}, 4);
}

void AddScarf(Sculpt& s, const Paint& cloth) {
    float k = s.K;
    // Wound twice round the foot of the neck, low on the collarbones and out over the shoulders,
    // so that the throat shows between it and the chin and it spreads wider than any jaw: a
    // muffler, where a roll up under the chin would read as a beard. The turns cross, the lower
    // dipping in front and the upper rising to the left, with a crease between them.
    const Paint under = Darker(cloth, 0.82f);
    // Each closes behind the neck, where the hair and the collar hide the seam.
    s.Add(Band(
              s, [&](float deg) { return (1.428f - 0.012f * std::cos(glm::radians(deg))) * k; }, 0.026f * k,
              0.011f * k, 0.002f * k, under, 4, 180, 16),
          {B::Chest, B::Neck}, 4);
    s.Add(Band(
              s, [&](float deg) { return (1.455f - 0.006f * std::sin(glm::radians(deg))) * k; }, 0.022f * k,
              0.012f * k, 0.004f * k, cloth, 4, 180, 16),
          {B::Chest, B::Neck}, 4);
    // Knotted off the middle on the right, the two ends hanging from the knot to unequal lengths,
    // each with a pale band across it above its frayed end.
    const glm::vec4 stripe = glm::mix(cloth.Color, P(0xbfb196).Color, 0.6f);
    // The push of 0.03 clears the upper turn, whose outer face stands 0.004 + 2 * 0.012 = 0.028
    // out.
    vec3 knot = OnTrunk(s, 1.44f * k, 26, 0.03f * k);
    s.Add(Moved(Ball(vec3(0), vec3(0.03f, 0.024f, 0.013f) * k, cloth, 3, 6), At(knot, {0, 20, 35})),
          {B::Chest});
    // End 0 is the longer and wider one, 18 degrees from the middle and down to 1.22; end 1 lies
    // further out at 34 degrees, reaches 1.27 and takes the darker cloth.
    for (int end = 0; end < 2; ++end) {
        const float deg = end ? 34.0f : 18.0f, low = end ? 1.27f : 1.22f, w = (end ? 0.03f : 0.034f) * k;
        auto at = [&](float y, float out) { return OnTrunk(s, y * k, deg, out * k); };
        const vec3 tip = at(low, 0.014f);
        Mesh tail = Loft({{knot + vec3(0, -0.02f * k, 0), w * 0.8f, 0.008f * k},
                          {at(low + 0.05f, 0.016f - 0.004f * float(end)), w, 0.0085f * k},
                          {at(low + 0.03f, 0.015f), w * 1.02f, 0.0085f * k},
                          {tip, w * 1.06f, 0.008f * k},
                          {tip + vec3(0, -0.012f * k, 0), w * 0.9f, 0.005f * k, 2, 1, 3, 0.4f}},
                         end ? under : cloth, {.Sides = 6, .Through = {0, 0, 1}});
        // The second and third rings carry the stripe.
        for (size_t v = 0; v < tail.Positions.size(); ++v) {
            // Dividing by k puts the height back in the units low is given in. For the longer end
            // the window is 1.245 to 1.275, which takes in the rings at 1.27 and 1.25 and leaves
            // out the tip at 1.22.
            const float y = tail.Positions[v].y / k;
            if (y < low + 0.055f && y > low + 0.025f) {
                tail.Colors[v] = stripe;
            }
        }
        s.Add(tail, {B::Chest}, 4);
    }
}

void AddApron(Sculpt& s, const Paint& cloth, float bottom) {
    float k = s.K;
    float hips = s.J(B::Hips).y;
    std::vector<Section> path;
    for (float y : {1.34f * k, 1.2f * k, hips + 0.06f * k, hips - 0.08f * k}) {
        path.push_back({OnTrunk(s, y, 0, 0.012f * k), 0.13f * k, 0.007f * k});
    }
    // Below the hips the cloth stops following the trunk and hangs from the front of the hips,
    // 0.03 and then 0.05 further out, so that it falls forward of the legs. The bottom is a
    // finished height in the figure's space, not scaled here.
    path.push_back({vec3(0, (hips - 0.08f * k + bottom) * 0.5f, OnTrunk(s, hips, 0).z + 0.03f * k), 0.15f * k,
                    0.007f * k});
    path.push_back({vec3(0, bottom, OnTrunk(s, hips, 0).z + 0.05f * k), 0.16f * k, 0.007f * k});
    s.Add(Loft(path, cloth, {.Sides = 8, .CapEnd = true, .Through = {0, 0, 1}}),
          {B::Chest, B::Spine, B::Hips, B::RightUpperLeg, B::LeftUpperLeg}, 3);
    AddBelt(s, hips + 0.08f * k, Darker(cloth, 0.7f), 0x8a7a60);
}

void AddGauntlets(Sculpt& s, const Paint& leather) {
    float k = s.K;
    vec3 el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
    // Only the right one is modelled. The cuff ends 0.6 of the way from wrist to elbow, so it
    // lengthens with the build's Arms, and the last ring, a little further up but 0.006 narrower,
    // turns the rim inwards.
    s.AddPair(Loft({{wr + vec3(0, -0.02f, 0) * k, 0.034f * k, 0.038f * k},
                    {wr + vec3(0, 0.03f, 0) * k, 0.04f * k, 0.044f * k},
                    {glm::mix(wr, el, 0.6f), 0.05f * k, 0.054f * k},
                    {glm::mix(wr, el, 0.62f) + vec3(0, 0.005f, 0) * k, 0.044f * k, 0.048f * k}},
                   leather, {.Sides = 12}),
              {B::RightLowerArm, B::RightHand}, 6);
}

void AddShoulderPads(Sculpt& s, const Paint& plate) {
    float k = s.K;
    vec3 sh = s.J(B::RightUpperArm);
    s.AddPair(Ball(sh + vec3(0.015f, 0.035f, 0) * k, vec3(0.085f, 0.045f, 0.09f) * k, plate, 5, 10),
              {B::Chest, B::RightUpperArm}, 4);
}

void AddBeltLantern(Sculpt& s, unsigned brass, unsigned glow) {
    float k = s.K;
    // -75 degrees is the left hip, a little forward. The pieces are stacked about this point: the
    // glow reaches from 0.085 below it to 0.005 above, so its ends are hidden in the base, whose
    // top is 0.07 below, and in the roof, which starts at the point.
    vec3 at = OnTrunk(s, s.J(B::Hips).y - 0.04f * k, -75, 0.06f * k);
    Mesh base =
        Lathe({{0.0f, 0}, {0.034f * k, 0.0f}, {0.036f * k, 0.018f * k}, {0.0f, 0.02f * k}}, P(brass), 8);
    s.Add(Moved(base, At(at + vec3(0, -0.09f * k, 0))), {B::Hips});
    s.Add(Ball(at + vec3(0, -0.04f * k, 0), vec3(0.028f, 0.045f, 0.028f) * k, P(glow), 4, 8), {B::Hips});
    s.Add(Moved(Lathe({{0.0f, 0},
                       {0.036f * k, 0.0f},
                       {0.02f * k, 0.03f * k},
                       {0.006f * k, 0.05f * k},
                       {0.0f, 0.052f * k}},
                      P(brass), 8),
                At(at + vec3(0, 0.0f, 0))),
          {B::Hips});
}

void AddBraces(Sculpt& s, const Paint& strap) {
    float k = s.K;
    for (float side : {-1.0f, 1.0f}) {
        // One strap in a single run: up the front, over the shoulder at 1.445 and down the back.
        // On the right the angles are 24 and 156, both on the same side, so the braces do not
        // cross behind.
        std::vector<Section> path;
        float hips = s.J(B::Hips).y;
        for (float y : {hips + 0.1f * k, 1.2f * k, 1.34f * k}) {
            path.push_back({OnTrunk(s, y, side * 24, 0.006f * k), 0.014f * k, 0.004f * k});
        }
        path.push_back({vec3(side * 0.1f * k, 1.445f * k, 0.0f), 0.014f * k, 0.004f * k});
        for (float y : {1.34f * k, 1.2f * k, hips + 0.1f * k}) {
            path.push_back({OnTrunk(s, y, 180 - side * 24, 0.006f * k), 0.014f * k, 0.004f * k});
        }
        s.Add(Loft(path, strap, {.Sides = 6, .Through = {0, 0, 1}}), {B::Hips, B::Spine, B::Chest}, 4);
    }
}

void AddSash(Sculpt& s, const Paint& cloth) {
    float k = s.K;
    // Slants the other way from the bandolier: 1.41 at -90 degrees, by the left shoulder, and 1.03
    // at the right hip.
    auto height = [&](float deg) { return (1.22f + 0.19f * std::cos(glm::radians(deg + 90))) * k; };
    s.Add(Band(s, height, 0.045f * k, 0.006f * k, 0.006f * k, cloth), {B::Hips, B::Spine, B::Chest}, 4);
}

void AddFurCollar(Sculpt& s, const Paint& fur) {
    float k = s.K;
    // Listed from the inside of the roll outwards and over, so that its faces look out.
    s.Add(Lathe({{0.12f * k, 1.39f * k},
                 {0.2f * k, 1.37f * k},
                 {0.23f * k, 1.42f * k},
                 {0.19f * k, 1.5f * k},
                 {0.1f * k, 1.53f * k},
                 {0.06f * k, 1.47f * k}},
                fur, 18, 0.85f, 9, 0.06f),
          {B::Chest, B::Neck, B::RightUpperArm, B::LeftUpperArm}, 4);
}

void AddHat(Sculpt& s, const Hat& hat) {
    // The hat is modelled for a head of size 1 and scaled by h only once, through the matrix at
    // the end; sizes in the cases below must not be multiplied by it.
    float h = s.K * s.S.Build.HeadSize;
    vec3 hp = s.J(B::Head);
    // Hats sit on the brow, a little back, tilted forward.
    glm::mat4 at = At(hp + vec3(0, 0.125f, -0.006f) * h, {hat.Tilt, 0, 0}, vec3(h));
    // FlatCap, Tricorne, Knit, FurHat and Hood make no use of this colour.
    Paint band = P(hat.Band);
    Mesh m;
    auto lathe = [&](const std::vector<glm::vec2>& profile, const Paint& p, int sides = 20,
                     float squash = 1.1f, int lobes = 0,
                     float depth = 0) { Add(m, Lathe(profile, p, sides, squash, lobes, depth)); };
    switch (hat.Style) {
    case HatStyle::TopHat:
        // Each pair is a radius and a height. The profile starts on the axis below, goes out round
        // the brim and climbs back to the axis on top, so the shape is closed and, listed in this
        // order, its faces look out.
        lathe({{0, -0.005f},
               {0.15f, -0.005f},
               {0.158f, 0.012f},
               {0.14f, 0.014f},
               {0.094f, 0.012f},
               {0.092f, 0.17f},
               {0.098f, 0.19f},
               {0.09f, 0.196f},
               {0, 0.198f}},
              hat.Felt);
        // The band's 0.096 stands just proud of the crown's 0.094, so that it is not buried in the
        // felt.
        lathe({{0.0935f, 0.014f}, {0.096f, 0.016f}, {0.095f, 0.045f}, {0.092f, 0.047f}}, band);
        break;
    case HatStyle::Bowler:
        lathe({{0, -0.005f},
               {0.125f, -0.005f},
               {0.132f, 0.012f},
               {0.11f, 0.008f},
               {0.092f, 0.01f},
               {0.094f, 0.06f},
               {0.08f, 0.11f},
               {0.045f, 0.132f},
               {0, 0.136f}},
              hat.Felt);
        lathe({{0.0935f, 0.01f}, {0.096f, 0.012f}, {0.0955f, 0.03f}, {0.092f, 0.032f}}, band);
        break;
    case HatStyle::FlatCap: {
        Mesh cap = Lathe(
            {{0, -0.01f}, {0.094f, -0.01f}, {0.104f, 0.02f}, {0.11f, 0.045f}, {0.085f, 0.065f}, {0, 0.07f}},
            hat.Felt, 20, 1.15f);
        Add(m, cap, At({0, 0, -0.005f}, {4, 0, 0}));
        // The peak is drawn upright in x and y and turned 86 degrees about x, which lays it almost
        // flat with its narrow edge pointing forward from the brow.
        Add(m, Extrude({{-0.075f, 0}, {0.075f, 0}, {0.06f, 0.06f}, {-0.06f, 0.06f}}, 0.01f, 0.004f, hat.Felt),
            At({0, -0.006f, 0.1f}, {86, 0, 0}));
        break;
    }
    case HatStyle::WideBrim:
        lathe({{0, -0.01f},
               {0.2f, -0.008f},
               {0.215f, 0.008f},
               {0.2f, 0.01f},
               {0.1f, 0.004f},
               {0.097f, 0.01f},
               {0.093f, 0.07f},
               {0.087f, 0.112f},
               {0.072f, 0.134f},
               {0.035f, 0.126f},
               {0, 0.124f}},
              hat.Felt, 24, 1.08f);
        // The crown narrows to a dented top, so a wide brim reads as a slouch hat, not a topper.
        lathe({{0.0985f, 0.008f}, {0.1f, 0.01f}, {0.098f, 0.036f}, {0.0955f, 0.038f}}, band);
        break;
    case HatStyle::Feathered:
        lathe({{0, -0.01f},
               {0.17f, -0.008f},
               {0.176f, 0.01f},
               {0.16f, 0.012f},
               {0.09f, 0.008f},
               {0.088f, 0.06f},
               {0.07f, 0.085f},
               {0, 0.09f}},
              hat.Felt, 22, 1.1f);
        lathe({{0.09f, 0.008f}, {0.094f, 0.01f}, {0.092f, 0.03f}, {0.088f, 0.032f}}, band);
        Add(m, Loft({{{0.08f, 0.03f, -0.02f}, 0.012f, 0.004f},
                     {{0.12f, 0.11f, -0.06f}, 0.022f, 0.005f},
                     {{0.14f, 0.19f, -0.12f}, 0.016f, 0.004f},
                     {{0.145f, 0.22f, -0.16f}, 0.002f, 0.002f}},
                    P(0xeadfc8), {.Sides = 6}));
        break;
    case HatStyle::Tricorne:
        lathe({{0.096f, 0.0f}, {0.098f, 0.09f}, {0.08f, 0.12f}, {0, 0.125f}}, hat.Felt, 20, 1.08f);
        // Three lobes of depth 0.22 draw the brim into its three corners; the crown is a separate
        // lathe without lobes, so it stays round.
        lathe({{0.085f, -0.008f},
               {0.19f, 0.0f},
               {0.2f, 0.06f},
               {0.185f, 0.065f},
               {0.17f, 0.012f},
               {0.096f, 0.004f}},
              hat.Felt, 24, 1.0f, 3, 0.22f);
        break;
    case HatStyle::Peaked:
        lathe({{0, -0.005f}, {0.096f, -0.005f}, {0.1f, 0.05f}, {0.118f, 0.075f}, {0.1f, 0.088f}, {0, 0.09f}},
              hat.Felt, 20, 1.12f);
        lathe({{0.097f, 0.0f}, {0.1f, 0.002f}, {0.1f, 0.022f}, {0.097f, 0.024f}}, band);
        Add(m,
            Extrude({{-0.08f, 0}, {0.08f, 0}, {0.065f, 0.055f}, {-0.065f, 0.055f}}, 0.008f, 0.003f,
                    P(0x17110d)),
            At({0, -0.002f, 0.1f}, {75, 0, 0}));
        break;
    case HatStyle::Knit:
        lathe({{0.098f, -0.02f},
               {0.104f, 0.0f},
               {0.102f, 0.02f},
               {0.096f, 0.025f},
               {0.09f, 0.07f},
               {0.05f, 0.105f},
               {0, 0.11f}},
              hat.Felt, 18, 1.1f, 12, 0.02f);
        break;
    case HatStyle::FurHat:
        lathe({{0.1f, -0.02f}, {0.12f, 0.0f}, {0.125f, 0.1f}, {0.11f, 0.13f}, {0, 0.135f}}, hat.Felt, 18,
              1.08f, 11, 0.05f);
        break;
    case HatStyle::Hood:
        // The lowest ring is 0.16 under the hat's origin, which is itself 0.125 above the head's
        // joint, so with no tilt the hood reaches 0.035 below the joint.
        Add(m, Loft({{{0, -0.16f, -0.04f}, 0.12f, 0.11f, 2, 0.3f},
                     {{0, -0.08f, -0.02f}, 0.105f, 0.12f, 2, 0.45f},
                     {{0, 0.0f, -0.01f}, 0.1f, 0.12f, 2, 0.5f},
                     {{0, 0.07f, -0.02f}, 0.088f, 0.11f, 2, 0.55f},
                     {{0, 0.1f, -0.04f}, 0.05f, 0.07f},
                     {{0, 0.11f, -0.05f}, 0.005f, 0.005f}},
                    hat.Felt, {.Sides = 16}));
        break;
    case HatStyle::DiverHelmet:
        Add(m, Ball({0, -0.04f, 0.0f}, {0.15f, 0.16f, 0.155f}, hat.Felt, 8, 16));
        for (float yaw : {0.0f, 90.0f, -90.0f}) {
            // Read from right to left: the plate's axis is turned from y to z, moved out to the
            // helmet's face, then swung by yaw about the helmet's middle. In the other order the
            // plates would not land on its front and sides.
            glm::mat4 face = At({0, -0.04f, 0}, {0, yaw, 0}) * At({0, 0, 0.148f}, {90, 0, 0});
            Add(m,
                Lathe({{0.0f, 0.0f}, {0.05f, 0.0f}, {0.058f, 0.012f}, {0.05f, 0.02f}, {0, 0.02f}}, band, 14),
                face);
            Add(m, Lathe({{0.0f, 0.006f}, {0.046f, 0.006f}, {0, 0.01f}}, P(0x1c2a2c), 14), face);
        }
        Add(m, Lathe({{0.13f, -0.2f}, {0.17f, -0.19f}, {0.175f, -0.15f}, {0.14f, -0.14f}}, band, 18));
        break;
    }
    // The hat is placed by a matrix, which Sculpt::Add does not take, so its steps are repeated
    // here: count, append, skin. Only the head is named, so the hat stays rigid. A style with no
    // case adds nothing.
    size_t first = s.M.Positions.size();
    Models::Add(s.M, m, at);
    Skin(s.M, first, s.S.Segments({B::Head}), 6);
}

void AddMask(Sculpt& s, MaskStyle style, const Paint& paint, unsigned trim) {
    float h = s.K * s.S.Build.HeadSize;
    vec3 hp = s.J(B::Head);
    // Offsets are taken from the head's joint for a head of size 1, so height and HeadSize carry
    // the mask along with the face.
    auto at = [&](float x, float y, float z) { return hp + vec3(x, y, z) * h; };
    switch (style) {
    case MaskStyle::Beak:
        s.Add(Loft({{at(0, 0.05f, 0.06f), 0.06f * h, 0.05f * h},
                    {at(0, 0.04f, 0.12f), 0.04f * h, 0.036f * h},
                    {at(0, 0.01f, 0.2f), 0.022f * h, 0.02f * h},
                    {at(0, -0.03f, 0.27f), 0.008f * h, 0.008f * h},
                    {at(0, -0.04f, 0.28f), 0.001f * h, 0.001f * h}},
                   paint, {.Sides = 12}),
              {B::Head});
        for (float side : {-1.0f, 1.0f}) {
            s.Add(Moved(Lathe({{0.0f, 0.0f}, {0.024f * h, 0.0f}, {0.026f * h, 0.01f * h}, {0.0f, 0.012f * h}},
                              P(trim), 12),
                        At(at(side * 0.035f, 0.075f, 0.09f), {90, 0, 0})),
                  {B::Head});
            s.Add(Ball(at(side * 0.035f, 0.075f, 0.1f), vec3(0.019f, 0.019f, 0.006f) * h, P(0x2a3a36), 3, 8),
                  {B::Head});
        }
        break;
    case MaskStyle::Scarf:
        // Bound to the neck too, since it starts 0.06 below the head's joint. The last ring is
        // narrower and 0.006 higher, which turns the top edge in towards the face.
        s.Add(Loft({{at(0, -0.06f, 0.0f), 0.072f * h, 0.085f * h, 2, 1.1f},
                    {at(0, 0.0f, 0.012f), 0.083f * h, 0.1f * h, 2, 1.08f},
                    {at(0, 0.05f, 0.012f), 0.085f * h, 0.1f * h, 2, 1.05f},
                    {at(0, 0.056f, 0.012f), 0.07f * h, 0.085f * h}},
                   paint, {.Sides = 16}),
              {B::Head, B::Neck}, 6);
        break;
    case MaskStyle::Goggles:
        for (float side : {-1.0f, 1.0f}) {
            s.Add(Moved(Lathe({{0.0f, 0.0f},
                               {0.022f * h, 0.0f},
                               {0.024f * h, 0.02f * h},
                               {0.018f * h, 0.022f * h},
                               {0, 0.02f * h}},
                              P(trim), 12),
                        At(at(side * 0.034f, 0.075f, 0.085f), {90, 0, 0})),
                  {B::Head});
            s.Add(
                Ball(at(side * 0.034f, 0.075f, 0.106f), vec3(0.018f, 0.018f, 0.004f) * h, P(0x3fd6c6), 3, 8),
                {B::Head});
        }
        // The lathe turns round the figure's own y axis, so only hp.y is added. That works because
        // the head's joint has x and z of 0: the neck's -0.01 and the head's 0.01 cancel.
        s.Add(Lathe({{0.088f * h, hp.y + 0.065f * h},
                     {0.09f * h, hp.y + 0.07f * h},
                     {0.09f * h, hp.y + 0.09f * h},
                     {0.088f * h, hp.y + 0.095f * h}},
                    paint, 16, 1.1f),
              {B::Head});
        break;
    case MaskStyle::Domino:
        // The outline is not multiplied by h as the other masks' sizes are; the matrix scales it
        // all at once, thickness included.
        s.Add(Moved(Extrude({{-0.07f, 0.0f},
                             {-0.03f, -0.012f},
                             {0, 0.0f},
                             {0.03f, -0.012f},
                             {0.07f, 0.0f},
                             {0.07f, 0.03f},
                             {0, 0.024f},
                             {-0.07f, 0.03f}},
                            0.01f, 0.003f, paint),
                    At(at(0, 0.062f, 0.1f), {0, 0, 0}, vec3(h))),
              {B::Head});
        break;
    }
}

} // namespace Taluma::Art::Models::Wardrobe
