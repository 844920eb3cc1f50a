// The manor's weapons and household things.
#include "art/models/props_manor.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/props.h"

namespace Taluma::Art::Models::Props {

namespace {

using glm::vec3;

} // namespace

// Plain and fine rapiers share the blade, cup, quillons and grip; fine only enlarges the pommel
// and adds the swept rings. All of it lies along +z with the fist round the origin.
Mesh Rapier(unsigned blade, unsigned guard, unsigned grip, bool fine) {
    // The blade: a narrow diamond section running to a needle point.
    Mesh m = Loft({{{0, 0, 0.08f}, 0.006f, 0.013f, 2, 1},
                   {{0, 0, 0.4f}, 0.005f, 0.01f},
                   {{0, 0, 0.82f}, 0.004f, 0.006f},
                   {{0, 0, 0.96f}, 0.001f, 0.001f}},
                  P(blade), {.Sides = 4, .Through = {0, 1, 0}});
    // The cup guard, the quillons and the grip wound with wire.
    Add(m, Along({{0.0f, 0.05f},
                  {0.03f, 0.052f},
                  {0.05f, 0.065f},
                  {0.055f, 0.08f},
                  {0.05f, 0.082f},
                  {0.0f, 0.07f}},
                 P(guard), 14));
    // The bar is 0.2 long in full, so its ends fall at x -0.1 and 0.1, where the two balls cap
    // them.
    Add(m, Block({0.2f, 0.012f, 0.012f}, 0.004f, P(guard)), At({0, 0, 0.06f}));
    for (float x : {-0.1f, 0.1f}) {
        Add(m, Ball({x, 0, 0.06f}, vec3(0.01f), P(guard), 3, 5));
    }
    Add(m,
        Along({{0.0f, -0.07f}, {0.013f, -0.065f}, {0.011f, 0.0f}, {0.013f, 0.05f}, {0, 0.055f}}, P(grip), 8));
    // The larger pommel is also needed by the rings below: they end about 0.021 from its centre,
    // inside a radius of 0.024 but outside the plain 0.018.
    Add(m, Ball({0, 0, -0.08f}, vec3(fine ? 0.024f : 0.018f), P(guard), 3, 8));
    if (fine) {
        // Rings sweeping from the guard round the knuckles to the pommel.
        for (float side : {-1.0f, 1.0f}) {
            // Side mirrors the ring in x. The first and last sections have x 0, so both rings
            // spring from one point at the guard and meet again at the pommel.
            Add(m, Loft({{{0, 0, 0.065f}, 0.005f, 0.005f},
                         {{side * 0.035f, -0.04f, 0.03f}, 0.005f, 0.005f},
                         {{side * 0.03f, -0.055f, -0.03f}, 0.005f, 0.005f},
                         {{0, -0.02f, -0.075f}, 0.005f, 0.005f}},
                        P(guard), {.Sides = 5}));
            Add(m, Moved(Lathe({{0.03f, -0.003f}, {0.034f, 0}, {0.03f, 0.003f}}, P(guard), 10),
                         At({side * 0.04f, 0.0f, 0.085f}, {0, 0, 90})));
        }
    }
    return m;
}

Mesh ParryingDagger(unsigned blade, unsigned guard) {
    Mesh m = Loft({{{0, 0, 0.05f}, 0.005f, 0.02f, 2.2f},
                   {{0, 0, 0.2f}, 0.004f, 0.012f},
                   {{0, 0, 0.3f}, 0.001f, 0.001f}},
                  P(blade), {.Sides = 4, .Through = {0, 1, 0}});
    // The guard is lofted across x, its middle at z 0.045 and its tips forward at 0.07 to catch a
    // blade. The tips keep a radius of 0.006 rather than tapering, so they need caps.
    Add(m, Loft({{{-0.09f, 0.0f, 0.07f}, 0.006f, 0.006f},
                 {{0, 0, 0.045f}, 0.008f, 0.008f},
                 {{0.09f, 0.0f, 0.07f}, 0.006f, 0.006f}},
                P(guard), {.Sides = 5, .CapStart = true, .CapEnd = true}));
    Add(m, Along({{0.0f, -0.06f}, {0.012f, -0.055f}, {0.011f, 0.04f}, {0, 0.045f}}, P(0x2a1a14), 8));
    Add(m, Ball({0, 0, -0.065f}, vec3(0.016f), P(guard), 3, 6));
    return m;
}

Mesh SilverTray(unsigned silver) {
    // Held by the rim at the hand, the tray lies out forward.
    Mesh m = Lathe({{0, 0.0f},
                    {0.19f, 0.0f},
                    {0.2f, 0.015f},
                    {0.215f, 0.02f},
                    {0.2f, 0.01f},
                    {0.18f, 0.006f},
                    {0, 0.006f}},
                   P(silver), 24);
    // The ring lies from 0.007 to 0.009, just above the tray's floor at 0.006, so it reads as a
    // raised line and does not flicker against the floor.
    Add(m, Lathe({{0.14f, 0.007f}, {0.145f, 0.008f}, {0.14f, 0.009f}}, P(Shade(silver, 0.8f)), 24));
    // The tray is made round its own centre, then pushed 0.19 forward so that the origin falls
    // near its back rim. The tilt of -8 degrees lifts the far side.
    return Moved(m, At({0, 0, 0.19f}, {-8, 0, 0}));
}

Mesh OfficeStaff(unsigned wood, unsigned gold) {
    Mesh m =
        Lathe({{0, -0.85f}, {0.016f, -0.85f}, {0.018f, -0.8f}, {0.016f, 0.5f}, {0.018f, 0.55f}, {0, 0.56f}},
              P(wood), 8);
    // The ferrule is wider than the wood and reaches 0.03 below it; its upper edge narrows to
    // 0.016 and so closes into the shaft.
    Add(m, Lathe({{0, -0.88f}, {0.02f, -0.86f}, {0.02f, -0.8f}, {0.016f, -0.79f}}, P(gold), 8));
    Add(m, Lathe({{0.018f, 0.52f},
                  {0.03f, 0.56f},
                  {0.045f, 0.62f},
                  {0.04f, 0.68f},
                  {0.02f, 0.71f},
                  {0.01f, 0.74f},
                  {0, 0.75f}},
                 P(gold), 12));
    // Tassels of the house hanging below the knob.
    for (float x : {-1.0f, 1.0f}) {
        // The cord starts inside the knob, then jumps from 0.004 to 0.014 to form the tassel's
        // head. The skirt swells to 0.018 and shuts within 0.01 of height.
        Add(m, Loft({{{x * 0.02f, 0.56f, 0}, 0.004f, 0.004f},
                     {{x * 0.04f, 0.44f, 0.01f}, 0.004f, 0.004f},
                     {{x * 0.04f, 0.4f, 0.01f}, 0.014f, 0.014f},
                     {{x * 0.042f, 0.34f, 0.01f}, 0.018f, 0.018f},
                     {{x * 0.042f, 0.33f, 0.01f}, 0.002f, 0.002f}},
                    P(0x6a1a2a), {.Sides = 6}));
    }
    return m;
}

Mesh CrystalStand(unsigned brass) {
    Mesh m = Lathe({{0, -0.03f},
                    {0.05f, -0.03f},
                    {0.052f, -0.02f},
                    {0.03f, -0.01f},
                    {0.02f, 0.0f},
                    {0.035f, 0.01f},
                    {0.04f, 0.02f},
                    {0, 0.015f}},
                   P(brass), 12);
    // Three claws holding the ball.
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(120.0f * float(i));
        vec3 from{std::sin(a) * 0.03f, 0.015f, std::cos(a) * 0.03f};
        // Scaling from also scales its height of 0.015. The middle section lands at radius 0.057
        // and y 0.0635, the tip at 0.045 and 0.0925, so the claw bows out and curls back over the
        // ball.
        Add(m, Loft({{from, 0.005f, 0.005f},
                     {from * 1.9f + vec3(0, 0.035f, 0), 0.004f, 0.004f},
                     {from * 1.5f + vec3(0, 0.07f, 0), 0.001f, 0.001f}},
                    P(brass), {.Sides = 4}));
    }
    // The stand is moved as a whole once the claws are on. The mesh holds brass only, so a ball
    // set in it needs this same offset.
    return Moved(m, At({0, -0.02f, 0.1f}, {0, 0, 0}));
}

Mesh Fan(unsigned paper, unsigned sticks) {
    // Folded shut: a slim wedge of pleats between two carved guards.
    Mesh m = Loft({{{0, 0, 0.0f}, 0.008f, 0.006f},
                   {{0, 0, 0.1f}, 0.016f, 0.008f},
                   {{0, 0, 0.24f}, 0.022f, 0.009f},
                   {{0, 0, 0.25f}, 0.004f, 0.004f}},
                  P(paper), {.Sides = 6, .Through = {0, 1, 0}});
    for (float x : {-1.0f, 1.0f}) {
        // The guards follow the pleats' taper, 0.001 outside them: 0.009 against 0.008 at the
        // pivot, 0.023 against 0.022 near the tip. Widen the pleats and these must widen as well.
        Add(m, Loft({{{x * 0.009f, 0, 0}, 0.003f, 0.006f}, {{x * 0.023f, 0, 0.245f}, 0.003f, 0.008f}},
                    P(sticks), {.Sides = 4, .Through = {0, 1, 0}}));
    }
    // The rivet at the pivot bridges the pleats, which start at z 0, and the tassel's cord, which
    // starts at -0.01.
    Add(m, Ball({0, 0, -0.005f}, vec3(0.008f), P(sticks), 3, 5));
    Add(m, Loft({{{0, 0, -0.01f}, 0.003f, 0.003f},
                 {{0, -0.05f, -0.02f}, 0.003f, 0.003f},
                 {{0, -0.08f, -0.02f}, 0.01f, 0.01f},
                 {{0, -0.1f, -0.02f}, 0.001f, 0.001f}},
                P(0x6a1a2a), {.Sides = 5}));
    return m;
}

} // namespace Taluma::Art::Models::Props
