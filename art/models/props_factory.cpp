// The factory's hand tools and weapons, grip at the origin.
#include "art/models/props_factory.h"

#include "art/models/props.h"

namespace Taluma::Art::Models::Props {

namespace {

// A band round a haft along +z at a distance, of a radius.
Mesh Band(float z, float r, float width, const Paint& paint) {
    return Along(
        {{r * 0.92f, z - width}, {r, z - width * 0.6f}, {r, z + width * 0.6f}, {r * 0.92f, z + width}}, paint,
        10);
}

} // namespace

Mesh Sledgehammer(unsigned wood, unsigned iron) {
    Mesh m = Along({{0, -0.12f},
                    {0.018f, -0.12f},
                    {0.021f, -0.08f},
                    {0.018f, 0.1f},
                    {0.02f, 0.5f},
                    {0.024f, 0.6f},
                    {0, 0.61f}},
                   P(wood), 8);
    Add(m, Band(-0.05f, 0.022f, 0.03f, P(0x2a1f18)));
    // The head: a long block across the haft, striking faces up and down, bevelled and chamfered.
    Paint head = P(iron);
    Add(m, Block({0.085f, 0.26f, 0.09f}, 0.018f, head), At({0, 0, 0.6f}));
    for (float y : {-1.0f, 1.0f}) {
        Add(m, Block({0.095f, 0.03f, 0.1f}, 0.01f, Darker(head, 0.8f)), At({0, y * 0.13f, 0.6f}));
    }
    Add(m, Band(0.6f, 0.05f, 0.05f, Darker(head, 0.7f)));
    return m;
}

Mesh StokerShovel(unsigned wood, unsigned iron) {
    Mesh m = Along({{0, -0.1f}, {0.016f, -0.1f}, {0.018f, -0.06f}, {0.016f, 0.4f}, {0.02f, 0.48f}, {0, 0.5f}},
                   P(wood), 8);
    // A D-grip at the back end.
    Add(m, Moved(Lathe({{0.045f, -0.008f}, {0.052f, 0}, {0.045f, 0.008f}}, P(wood), 10, 1.4f),
                 At({0, 0, -0.16f}, {0, 0, 90})));
    // The blade: a wide scoop with turned-up sides, sooty at its edge.
    Paint blade = P(iron);
    Add(m,
        Moved(
            Extrude({{-0.02f, 0}, {0.02f, 0}, {0.12f, 0.06f}, {0.13f, 0.3f}, {-0.13f, 0.3f}, {-0.12f, 0.06f}},
                    0.012f, 0.004f, blade),
            At({0, 0, 0.46f}, {90, 0, 0})));
    for (float x : {-1.0f, 1.0f}) {
        Add(m, Block({0.012f, 0.05f, 0.24f}, 0.004f, Darker(blade, 0.8f)), At({x * 0.13f, 0.025f, 0.64f}));
    }
    Add(m, Block({0.26f, 0.02f, 0.02f}, 0.004f, P(0x1a1612)), At({0, 0.0f, 0.76f}));
    return m;
}

Mesh MonkeyWrench(unsigned iron, unsigned brass) {
    Paint metal = P(iron);
    // The shank: a flattened bar, a knurled brass screw ring and two jaws that open forward.
    Mesh m = Moved(Extrude({{-0.022f, -0.1f}, {0.022f, -0.1f}, {0.026f, 0.42f}, {-0.026f, 0.42f}}, 0.026f,
                           0.006f, metal),
                   At({0, 0, 0}, {90, 0, 0}));
    Add(m, Moved(Lathe({{0.034f, -0.03f}, {0.04f, -0.02f}, {0.04f, 0.02f}, {0.034f, 0.03f}}, P(brass), 12),
                 At({0, 0, 0.34f})));
    Add(m, Block({0.05f, 0.16f, 0.06f}, 0.01f, metal), At({0, 0.05f, 0.45f}));
    Add(m, Block({0.05f, 0.09f, 0.05f}, 0.01f, Darker(metal, 0.85f)), At({0, -0.06f, 0.42f}));
    Add(m, Block({0.05f, 0.05f, 0.09f}, 0.01f, metal), At({0, 0.1f, 0.52f}));
    Add(m, Block({0.05f, 0.04f, 0.07f}, 0.01f, metal), At({0, -0.08f, 0.48f}));
    // A leather-wrapped grip.
    Add(m, Along({{0.03f, -0.1f}, {0.033f, -0.08f}, {0.033f, 0.08f}, {0.03f, 0.1f}}, P(0x3a2416), 8));
    return m;
}

Mesh Truncheon(unsigned iron, unsigned brass) {
    Mesh m = Along({{0, -0.08f},
                    {0.018f, -0.08f},
                    {0.02f, -0.05f},
                    {0.02f, 0.38f},
                    {0.026f, 0.46f},
                    {0.02f, 0.5f},
                    {0, 0.5f}},
                   P(iron), 8);
    for (float z : {0.0f, 0.2f, 0.42f}) {
        Add(m, Band(z, 0.026f, 0.014f, P(brass)));
    }
    Add(m, Moved(Lathe({{0.05f, -0.006f}, {0.055f, 0}, {0.05f, 0.006f}}, P(brass), 10),
                 At({0, 0, 0.06f}, {90, 0, 0})));
    return m;
}

Mesh FireLance(unsigned brass, unsigned iron, unsigned glow) {
    Paint tube = P(iron);
    // The pipe from the grip to the nozzle, a brass bell at the mouth and a pilot flame under it.
    Mesh m = Along({{0, -0.05f},
                    {0.022f, -0.05f},
                    {0.024f, 0.5f},
                    {0.03f, 0.56f},
                    {0.05f, 0.66f},
                    {0.058f, 0.7f},
                    {0.045f, 0.7f},
                    {0, 0.66f}},
                   tube, 10);
    Add(m, Moved(Lathe({{0.036f, 0.0f}, {0.06f, 0.06f}, {0.062f, 0.1f}, {0.05f, 0.1f}, {0.03f, 0.04f}},
                       P(brass), 12),
                 At({0, 0.0f, 0.6f}, {90, 0, 0})));
    for (float z : {0.12f, 0.3f, 0.46f}) {
        Add(m, Band(z, 0.03f, 0.016f, P(brass)));
    }
    // The pistol grip under the back, a trigger and the fore-grip.
    Add(m, Block({0.04f, 0.14f, 0.05f}, 0.012f, P(0x3a2416)), At({0, -0.07f, -0.01f}, {-15, 0, 0}));
    Add(m, Block({0.035f, 0.1f, 0.04f}, 0.01f, P(0x3a2416)), At({0, -0.06f, 0.3f}));
    // The pilot light under the nozzle, which never goes out.
    Add(m, Ball({0, -0.045f, 0.66f}, {0.014f, 0.014f, 0.02f}, Shine(glow), 3, 6));
    Add(m, Along({{0.012f, 0.56f}, {0.014f, 0.57f}, {0.014f, 0.64f}, {0.012f, 0.65f}}, tube, 6),
        At({0, -0.045f, 0}));
    return m;
}

Mesh CoilStaff(unsigned iron, unsigned copper, unsigned glow) {
    Paint shaft = P(iron);
    Mesh m =
        Lathe({{0, -0.5f}, {0.016f, -0.5f}, {0.018f, -0.44f}, {0.016f, 0.5f}, {0.026f, 0.56f}, {0, 0.56f}},
              shaft, 8);
    // Three prongs holding the stone, copper coils wound below it.
    for (int i = 0; i < 3; ++i) {
        float a = 120.0f * float(i);
        Add(m, Moved(Loft({{{0.02f, 0.54f, 0}, 0.009f, 0.009f},
                           {{0.07f, 0.66f, 0}, 0.008f, 0.008f},
                           {{0.03f, 0.8f, 0}, 0.004f, 0.004f}},
                          shaft, {.Sides = 5}),
                     At({0, 0, 0}, {0, a, 0})));
    }
    for (int i = 0; i < 5; ++i) {
        float y = 0.3f + 0.045f * float(i);
        Add(m, Moved(Lathe({{0.022f, -0.01f}, {0.03f, 0}, {0.022f, 0.01f}}, P(copper), 10), At({0, y, 0})));
    }
    Add(m, Ball({0, 0.68f, 0}, {0.05f, 0.065f, 0.05f}, Shine(glow), 4, 8));
    return m;
}

} // namespace Taluma::Art::Models::Props
