// The sewer and harbour folk's tools and weapons.
#include "art/models/props_harbour.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/props.h"

namespace Taluma::Art::Models::Props {

using glm::vec3;

Mesh BoatHook(unsigned wood, unsigned iron) {
    // Each pair is a radius and a height. The profile starts and ends at radius 0, which closes
    // both ends of the wood.
    Mesh m =
        Lathe({{0, -0.55f}, {0.016f, -0.55f}, {0.018f, 0.0f}, {0.017f, 1.2f}, {0.02f, 1.22f}, {0, 1.23f}},
              P(wood), 8);
    // The socket starts at 1.18, below the wood's top at 1.23, and its 0.022 radius clears the
    // wood's 0.02, so the iron sleeves the pole with no gap between them.
    Add(m,
        Lathe({{0.022f, 1.18f}, {0.024f, 1.2f}, {0.024f, 1.28f}, {0.014f, 1.3f}, {0.008f, 1.45f}, {0, 1.47f}},
              P(iron), 8));
    // The hook sweeps out to the side and curls back down.
    Add(m, Loft({{{0, 1.26f, 0}, 0.014f, 0.012f},
                 {{0.06f, 1.29f, 0}, 0.012f, 0.011f},
                 {{0.11f, 1.26f, 0}, 0.01f, 0.009f},
                 {{0.12f, 1.2f, 0}, 0.008f, 0.007f},
                 {{0.1f, 1.16f, 0}, 0.002f, 0.002f}},
                P(iron), {.Sides = 6}));
    // Rag grip wound below the hand.
    Add(m, Lathe({{0.021f, -0.06f}, {0.024f, -0.04f}, {0.024f, 0.06f}, {0.021f, 0.08f}}, P(0x5a4a38), 8));
    return m;
}

Mesh CargoHook(unsigned steel, unsigned wood) {
    // A lathe stands along y, so the grip is turned 90 degrees about z to lie across the fist,
    // from -0.06 to 0.06 on x.
    Mesh m = Moved(Lathe({{0.016f, -0.06f}, {0.02f, -0.05f}, {0.02f, 0.05f}, {0.016f, 0.06f}}, P(wood), 8),
                   At({0, 0, 0}, {0, 0, 90}));
    // The first section lies at the origin, inside the grip's 0.02 radius, so the steel grows out
    // of the wood. The path stays in the x = 0 plane, runs out to z 0.24 and returns to 0.14,
    // where a radius of 0.001 makes the point without a cap.
    Add(m, Loft({{{0, 0, 0.0f}, 0.012f, 0.012f},
                 {{0, 0.0f, 0.1f}, 0.011f, 0.011f},
                 {{0, 0.03f, 0.2f}, 0.01f, 0.01f},
                 {{0, 0.1f, 0.24f}, 0.009f, 0.009f},
                 {{0, 0.16f, 0.2f}, 0.007f, 0.007f},
                 {{0, 0.17f, 0.14f}, 0.001f, 0.001f}},
                P(steel), {.Sides = 7}));
    return m;
}

Mesh Cutlass(unsigned blade, unsigned hilt) {
    // The blade: flat, widening to the point and curving up.
    std::vector<Section> edge;
    for (int i = 0; i <= 6; ++i) {
        float u = float(i) / 6.0f;
        // The width grows from 0.018 to 0.028 at i = 5. The last section would be 0.03 but is cut
        // to a tenth, 0.003, which draws the tip to a point in a single step.
        float w = (0.018f + 0.012f * u) * (i == 6 ? 0.1f : 1.0f);
        // The rise goes by the square of u, so the blade leaves the guard nearly straight and
        // bends towards the tip: 0.015 up at half length, 0.06 at the end.
        edge.push_back({{0, 0.06f * u * u, 0.08f + 0.5f * u}, 0.003f, w, 2});
    }
    Mesh m = Loft(edge, P(blade), {.Sides = 6, .Through = {0, 1, 0}});
    // The shell guard and the grip.
    Add(m, Ball({0, -0.01f, 0.07f}, {0.045f, 0.05f, 0.012f}, P(hilt), 4, 10));
    // The grip's front end at 0.075 is buried in the shell guard, and the pommel below covers its
    // back end at -0.06.
    Add(m, Along({{0.0f, -0.06f}, {0.016f, -0.055f}, {0.013f, 0.0f}, {0.015f, 0.07f}, {0, 0.075f}},
                 P(0x2a1f18), 8));
    Add(m, Ball({0, 0, -0.065f}, vec3(0.018f), P(hilt), 3, 6));
    return m;
}

Mesh LidShield(unsigned wood, unsigned iron) {
    Mesh m;
    // Planks side by side, bevelled, cut to the circle.
    for (int i = -3; i <= 3; ++i) {
        float x = float(i) * 0.05f;
        // Half the circle's chord at this plank: 0.2 for the middle one, about 0.132 for the
        // outermost at x 0.15. The max keeps the root from a negative number should planks be
        // added beyond the 0.2 radius.
        float half = std::sqrt(std::max(0.0f, 0.2f * 0.2f - x * x));
        // Planks 0.046 wide on a 0.05 pitch leave a dark seam of 0.004. For a negative odd i the
        // remainder is -1, not 1, so the test against 0 shades both halves alike.
        Add(m, Block({0.046f, 0.03f, half * 2}, 0.006f, P(Shade(wood, i % 2 == 0 ? 1.0f : 0.85f))),
            At({x, 0.015f, 0}));
    }
    // The profile never touches the axis, so this stays an open hoop. Its inner radius of 0.195
    // overlaps the 0.2 to which the plank ends reach.
    Add(m, Lathe({{0.195f, 0.0f}, {0.212f, 0.0f}, {0.215f, 0.02f}, {0.212f, 0.04f}, {0.195f, 0.04f}}, P(iron),
                 24));
    // Cross battens and nails.
    Add(m, Block({0.36f, 0.02f, 0.05f}, 0.005f, P(Shade(wood, 0.7f))), At({0, 0.04f, 0.08f}));
    Add(m, Block({0.36f, 0.02f, 0.05f}, 0.005f, P(Shade(wood, 0.7f))), At({0, 0.04f, -0.08f}));
    for (int i = 0; i < 6; ++i) {
        float x = -0.15f + 0.06f * float(i);
        // These are the z positions of the two battens above; move them together. The battens'
        // tops are at 0.05, so nails centred at 0.052 sink in and show just their heads.
        for (float z : {-0.08f, 0.08f}) {
            Add(m, Ball({x, 0.052f, z}, vec3(0.008f), P(iron), 3, 4));
        }
    }
    return m;
}

Mesh BelayingPin(unsigned wood, unsigned band) {
    Mesh m = Along({{0, -0.1f},
                    {0.016f, -0.1f},
                    {0.02f, -0.06f},
                    {0.017f, 0.02f},
                    {0.024f, 0.05f},
                    {0.03f, 0.2f},
                    {0.036f, 0.38f},
                    {0.03f, 0.42f},
                    {0, 0.43f}},
                   P(wood), 10);
    // The band follows the swelling wood, whose radius is 0.024 at z 0.05, and stands slightly
    // proud of it. If the pin's profile is thickened here, the band must grow too or it vanishes
    // inside.
    Add(m, Along({{0.025f, 0.03f}, {0.028f, 0.04f}, {0.028f, 0.06f}, {0.025f, 0.07f}}, P(band), 10));
    return m;
}

Mesh HarpoonGun(unsigned wood, unsigned iron, unsigned brass) {
    Mesh m;
    // The stock under the forearm, the grip in the hand.
    Add(m,
        Extrude({{-0.3f, -0.06f},
                 {-0.3f, 0.02f},
                 {-0.05f, 0.03f},
                 {0.3f, 0.03f},
                 {0.3f, 0.0f},
                 {0.02f, -0.01f},
                 {-0.02f, -0.1f},
                 {-0.07f, -0.1f},
                 {-0.08f, -0.04f}},
                0.04f, 0.01f, P(wood)),
        At({0, 0, 0}, {0, -90, 0}));
    // The barrel is modelled from 0 and then shifted, so it spans z 0.14 to 0.7. At y 0.05 its
    // underside dips to 0.024, just into the stock's top at 0.03.
    Add(m,
        Along({{0.0f, 0.0f},
               {0.026f, 0.0f},
               {0.026f, 0.5f},
               {0.032f, 0.52f},
               {0.032f, 0.56f},
               {0.02f, 0.56f},
               {0, 0.56f}},
              P(iron), 12),
        At({0, 0.05f, 0.14f}));
    Add(m, Along({{0.03f, 0.0f}, {0.034f, 0.01f}, {0.034f, 0.03f}, {0.03f, 0.04f}}, P(brass), 12),
        At({0, 0.05f, 0.3f}));
    // The harpoon's shaft and barbed head out of the mouth.
    Add(m, Along({{0.008f, 0.0f}, {0.008f, 0.12f}, {0, 0.12f}}, P(0x6a5a4a), 6), At({0, 0.05f, 0.68f}));
    // Four sides give a square, faceted head. The radius drops from 0.028 to 0.01 and flares again
    // to 0.018, which makes two steps of barbs before the point.
    Add(m, Along({{0.0f, 0.0f}, {0.028f, 0.02f}, {0.01f, 0.06f}, {0.018f, 0.07f}, {0, 0.14f}}, P(iron), 4),
        At({0, 0.05f, 0.78f}));
    // The trigger guard and the reel of line under the barrel.
    Add(m, Moved(Lathe({{0.03f, -0.02f}, {0.04f, -0.02f}, {0.04f, 0.02f}, {0.03f, 0.02f}}, P(brass), 12),
                 At({0, -0.02f, 0.2f}, {0, 0, 90})));
    // The reel shares the guard's place and turn and fills its 0.03 inner radius, so the two must
    // be moved together.
    Add(m,
        Moved(Lathe({{0.02f, -0.019f}, {0.03f, -0.015f}, {0.03f, 0.015f}, {0.02f, 0.019f}}, P(0x8a7a5a), 12),
              At({0, -0.02f, 0.2f}, {0, 0, 90})));
    return m;
}

Mesh WitchStaff(unsigned wood, unsigned cord, unsigned glow) {
    // Driftwood, bent at the top into a crook the lantern hangs from.
    Mesh m = Loft({{{0, -0.5f, 0}, 0.016f, 0.016f},
                   {{0.01f, 0.2f, 0}, 0.02f, 0.02f},
                   {{-0.01f, 0.7f, 0}, 0.022f, 0.022f},
                   {{0.0f, 0.92f, 0.02f}, 0.02f, 0.02f},
                   {{0.04f, 1.02f, 0.08f}, 0.017f, 0.017f},
                   {{0.06f, 0.98f, 0.15f}, 0.013f, 0.013f},
                   {{0.06f, 0.92f, 0.17f}, 0.004f, 0.004f}},
                  P(wood), {.Sides = 7});
    // The lantern on a short cord from the crook.
    vec3 lamp(0.06f, 0.78f, 0.17f);
    // The cord starts at the crook's last section and ends at the lantern's cap, 0.06 above lamp.
    // If the crook is reshaped, this start and lamp have to follow.
    Add(m, Loft({{{0.06f, 0.92f, 0.17f}, 0.003f, 0.003f}, {lamp + vec3(0, 0.06f, 0), 0.003f, 0.003f}},
                P(cord), {.Sides = 4}));
    // Cap, light and base are three lathes because each takes one paint. They meet at 0.04 above
    // and below lamp, where the cap and base overhang the light by 0.005.
    Add(m, Moved(Lathe({{0.0f, 0.06f}, {0.025f, 0.055f}, {0.035f, 0.04f}}, P(0x3a3430), 10), At(lamp)));
    Add(m, Moved(Lathe({{0.03f, 0.04f}, {0.038f, 0.0f}, {0.03f, -0.04f}}, P(glow), 10), At(lamp)));
    Add(m, Moved(Lathe({{0.035f, -0.04f}, {0.025f, -0.055f}, {0.0f, -0.06f}}, P(0x3a3430), 10), At(lamp)));
    // Knotted cords with charms: a bone, a shell, a brass ring.
    const unsigned charms[3] = {0xd8d0b8, 0xc8a88a, 0xc9a25a};
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(120.0f * float(i) + 20.0f);
        vec3 top(0, 0.68f, 0);
        // Each cord hangs 0.04 lower than the one before, ending at y 0.48, 0.44 and 0.4, so the
        // charms do not line up.
        vec3 end = top + vec3(std::sin(a) * 0.05f, -0.2f - 0.04f * float(i), std::cos(a) * 0.05f);
        Add(m, Loft({{top, 0.004f, 0.004f},
                     {glm::mix(top, end, 0.5f) + vec3(0, -0.01f, 0), 0.004f, 0.004f},
                     {end, 0.004f, 0.004f}},
                    P(cord), {.Sides = 4}));
        for (int k = 1; k <= 2; ++k) {
            // The knots sit at 0.33 and 0.66 of the straight line, while the cord sags up to 0.01
            // below it; their 0.008 radius still hides the difference.
            Add(m, Ball(glm::mix(top, end, 0.33f * float(k)), vec3(0.008f), P(cord), 3, 4));
        }
        Add(m, Ball(end + vec3(0, -0.015f, 0), vec3(0.012f, 0.02f, 0.008f), P(charms[i]), 3, 6));
    }
    return m;
}

Mesh LongRifle(unsigned wood, unsigned steel, unsigned brass) {
    Mesh m;
    // The outline is a side view, x running from butt to muzzle and y up. The turn of -90 degrees
    // about y carries its x onto +z.
    Add(m,
        Extrude({{-0.42f, -0.08f},
                 {-0.42f, 0.02f},
                 {-0.1f, 0.03f},
                 {0.45f, 0.03f},
                 {0.45f, 0.0f},
                 {0.0f, -0.005f},
                 {-0.03f, -0.09f},
                 {-0.08f, -0.09f},
                 {-0.12f, -0.03f}},
                0.036f, 0.01f, P(wood)),
        At({0, 0, 0}, {0, -90, 0}));
    // The shift of 0.04 plus the length of 0.82 puts the mouth at z 0.86, the point the header
    // gives; change them together.
    Add(m,
        Along({{0, 0}, {0.012f, 0}, {0.012f, 0.78f}, {0.014f, 0.8f}, {0.014f, 0.82f}, {0, 0.82f}}, P(steel),
              10),
        At({0, 0.05f, 0.04f}));
    Add(m, Block({0.03f, 0.04f, 0.14f}, 0.006f, P(steel)), At({0, 0.04f, 0.02f}));
    // The telescope sight over the barrel in its brass rings.
    Add(m,
        Along({{0.012f, 0},
               {0.016f, 0.01f},
               {0.014f, 0.02f},
               {0.014f, 0.3f},
               {0.018f, 0.32f},
               {0.018f, 0.34f},
               {0.0f, 0.34f}},
              P(0x2a2a2a), 10),
        At({0, 0.1f, -0.04f}));
    for (float z : {0.02f, 0.24f}) {
        // Each ring spans y 0.055 to 0.095, reaching from inside the barrel's top at 0.062 to
        // inside the sight's underside at 0.086.
        Add(m, Block({0.012f, 0.04f, 0.016f}, 0.003f, P(brass)), At({0, 0.075f, z}));
    }
    // The ring's upper part is buried in the stock, so only the lower bow shows as a trigger
    // guard.
    Add(m, Moved(Lathe({{0.025f, -0.004f}, {0.03f, 0}, {0.025f, 0.004f}}, P(brass), 10),
                 At({0, -0.02f, 0.02f}, {0, 0, 90})));
    return m;
}

} // namespace Taluma::Art::Models::Props
