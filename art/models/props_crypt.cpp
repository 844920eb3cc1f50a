// The necropolis's weapons and tools.
#include "art/models/props_crypt.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/props.h"

namespace Taluma::Art::Models::Props {

namespace {

using glm::vec3;

// A skull the size of a head scaled by size, facing +z, its crown at the top.
Mesh Skull(unsigned bone, float size) {
    Mesh m = Lathe({{0, -0.06f},
                    {0.05f, -0.055f},
                    {0.075f, -0.02f},
                    {0.085f, 0.03f},
                    {0.078f, 0.08f},
                    {0.05f, 0.115f},
                    {0, 0.125f}},
                   P(bone), 12, 1.15f);
    // The face: cheek bones, sockets, the nose's hole and a row of teeth.
    Add(m, Ball({0, -0.045f, 0.06f}, {0.05f, 0.03f, 0.035f}, P(Shade(bone, 0.92f)), 3, 8));
    Add(m, Symmetric(Ball({0.03f, 0.01f, 0.08f}, {0.022f, 0.02f, 0.012f}, P(0x141012), 3, 6)));
    Add(m, Ball({0, -0.02f, 0.093f}, {0.008f, 0.014f, 0.006f}, P(0x141012), 3, 4));
    for (int i = -2; i <= 2; ++i) {
        Add(m, Block({0.009f, 0.012f, 0.008f}, 0.002f, P(Shade(bone, 1.08f))),
            At({float(i) * 0.011f, -0.058f, 0.088f - 0.004f * float(i * i)}));
    }
    return Moved(m, At({0, 0, 0}, {0, 0, 0}, vec3(size)));
}

} // namespace

Mesh RustySword(unsigned blade, unsigned rust, unsigned hilt) {
    // A flat blade with a fuller, tapering to a point.
    std::vector<Section> edge;
    for (int i = 0; i <= 5; ++i) {
        float u = float(i) / 5.0f;
        float w = (0.026f - 0.01f * u) * (i == 5 ? 0.08f : 1.0f);
        edge.push_back({{0, 0, 0.1f + 0.62f * u}, 0.005f, w, 2.4f});
    }
    Mesh m = Loft(edge, P(blade), {.Sides = 6, .Through = {0, 1, 0}});
    // Rust in patches along the flats and notches bitten out of the edge.
    for (int i = 0; i < 5; ++i) {
        float z = 0.16f + 0.11f * float(i);
        Add(m, Ball({(i % 2 == 0 ? 0.006f : -0.006f), (i % 2 == 0 ? 0.012f : -0.01f), z},
                    {0.004f, 0.014f, 0.03f}, P(Shade(rust, 0.9f + 0.05f * float(i % 3))), 3, 5));
    }
    // Cross guard, grip and pommel.
    Add(m, Block({0.16f, 0.022f, 0.02f}, 0.005f, P(hilt)), At({0, 0, 0.09f}));
    Add(m, Along({{0.0f, -0.06f}, {0.015f, -0.055f}, {0.013f, 0.0f}, {0.015f, 0.08f}, {0, 0.085f}},
                 P(0x3a2a1e), 8));
    Add(m, Ball({0, 0, -0.07f}, vec3(0.022f), P(hilt), 3, 6));
    return m;
}

Mesh Scythe(unsigned wood, unsigned blade) {
    // The snath, bowed a little, with its two hand grips.
    Mesh m = Loft({{{0, -0.5f, 0}, 0.018f, 0.018f},
                   {{0, 0.2f, -0.03f}, 0.02f, 0.02f},
                   {{0, 0.9f, -0.02f}, 0.019f, 0.019f},
                   {{0, 1.32f, 0.02f}, 0.018f, 0.018f}},
                  P(wood), {.Sides = 7, .CapStart = true, .CapEnd = true});
    Add(m, Loft({{{0, 0.55f, -0.02f}, 0.012f, 0.012f}, {{0, 0.6f, 0.12f}, 0.012f, 0.012f}}, P(wood),
                {.Sides = 5, .CapEnd = true}));
    // The blade: a long crescent from the head sweeping forward and down to its point.
    std::vector<Section> edge;
    for (int i = 0; i <= 8; ++i) {
        float u = float(i) / 8.0f;
        float a = glm::radians(-10.0f + 95.0f * u);
        vec3 c{0, 1.3f - 0.12f * std::sin(a) - 0.04f * u, 0.02f + 0.62f * std::sin(a * 0.9f + 0.1f)};
        float w = (0.07f - 0.055f * u) * (i == 8 ? 0.1f : 1.0f);
        edge.push_back({c + vec3(0, -w * 0.5f, 0), 0.005f, w, 2.4f});
    }
    Add(m, Loft(edge, P(blade), {.Sides = 6, .Through = {0, 1, 0}}));
    // The ring that binds blade to snath.
    Add(m, Lathe({{0.024f, 1.25f}, {0.028f, 1.26f}, {0.028f, 1.3f}, {0.024f, 1.31f}}, P(0x3a3836), 8));
    return m;
}

Mesh Halberd(unsigned wood, unsigned iron, unsigned brass) {
    Mesh m = Lathe({{0, -0.7f}, {0.02f, -0.7f}, {0.021f, 0.0f}, {0.02f, 1.35f}, {0, 1.36f}}, P(wood), 8);
    // Brass bands up the shaft and the langets holding the head.
    for (float y : {-0.66f, 0.3f, 1.1f}) {
        Add(m,
            Lathe({{0.023f, y}, {0.026f, y + 0.01f}, {0.026f, y + 0.03f}, {0.023f, y + 0.04f}}, P(brass), 8));
    }
    // The axe blade forward, its edge a long curve; the hook behind; the spike on top.
    Add(m,
        Extrude({{0.0f, 1.12f},
                 {0.1f, 1.06f},
                 {0.22f, 1.02f},
                 {0.26f, 1.14f},
                 {0.24f, 1.3f},
                 {0.12f, 1.3f},
                 {0.0f, 1.26f}},
                0.012f, 0.004f, P(iron)),
        At({0, 0, 0}, {0, -90, 0}));
    Add(m,
        Extrude({{0.0f, 1.16f}, {-0.1f, 1.2f}, {-0.16f, 1.28f}, {-0.1f, 1.24f}, {0.0f, 1.23f}}, 0.012f,
                0.003f, P(Shade(iron, 0.85f))),
        At({0, 0, 0}, {0, -90, 0}));
    Add(m, Lathe({{0.016f, 1.34f}, {0.02f, 1.38f}, {0.012f, 1.5f}, {0, 1.62f}}, P(iron), 6));
    return m;
}

Mesh SkullStaff(unsigned wood, unsigned bone) {
    Mesh m = Loft({{{0, -0.7f, 0}, 0.016f, 0.016f},
                   {{0.01f, -0.2f, 0}, 0.019f, 0.019f},
                   {{-0.01f, 0.4f, 0.01f}, 0.018f, 0.018f},
                   {{0.012f, 0.9f, 0}, 0.02f, 0.02f},
                   {{0, 1.1f, 0}, 0.024f, 0.024f}},
                  P(wood), {.Sides = 7, .CapStart = true});
    Add(m, Skull(bone, 0.85f), At({0, 1.16f, 0.01f}));
    // The prongs holding the skull.
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(120.0f * float(i) + 30.0f);
        vec3 base{std::sin(a) * 0.02f, 1.08f, std::cos(a) * 0.02f};
        Add(m, Loft({{base, 0.008f, 0.008f},
                     {base + vec3(std::sin(a) * 0.06f, 0.06f, std::cos(a) * 0.06f), 0.006f, 0.006f},
                     {base + vec3(std::sin(a) * 0.05f, 0.13f, std::cos(a) * 0.05f), 0.002f, 0.002f}},
                    P(0x3a3836), {.Sides = 4}));
    }
    return m;
}

Mesh MistWisp(const vec3& at, float size) {
    Mesh m = Ball(at, vec3(size), P(0xd8fbff), 5, 10);
    // Licks of fog rising off it.
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(120.0f * float(i));
        vec3 off{std::sin(a) * size * 0.5f, size * 0.6f, std::cos(a) * size * 0.5f};
        Add(m, Loft({{at + off, size * 0.35f, size * 0.35f},
                     {at + off * 1.4f + vec3(0, size * 0.8f, 0), size * 0.18f, size * 0.18f},
                     {at + off * 1.2f + vec3(0, size * 1.5f, 0), size * 0.02f, size * 0.02f}},
                    P(0xbff4ff), {.Sides = 5}));
    }
    return m;
}

Mesh Censer(unsigned brass, unsigned chain) {
    Mesh m;
    // Three chains from the fist down to the bowl.
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(120.0f * float(i));
        vec3 low{std::sin(a) * 0.05f, -0.34f, std::cos(a) * 0.05f};
        Add(m, Loft({{{0, -0.02f, 0}, 0.004f, 0.004f}, {low, 0.004f, 0.004f}}, P(chain), {.Sides = 3}));
    }
    // The pierced bowl and its domed lid.
    Add(m, Lathe({{0, -0.5f},
                  {0.03f, -0.5f},
                  {0.065f, -0.46f},
                  {0.07f, -0.42f},
                  {0.06f, -0.38f},
                  {0.055f, -0.36f},
                  {0.04f, -0.33f},
                  {0.012f, -0.31f},
                  {0, -0.3f}},
                 P(brass), 12));
    for (int i = 0; i < 8; ++i) {
        float a = glm::radians(45.0f * float(i));
        Add(m, Ball({std::sin(a) * 0.058f, -0.375f, std::cos(a) * 0.058f}, vec3(0.008f), P(0x141012), 2, 4));
    }
    Add(m, Lathe({{0.04f, -0.52f}, {0.045f, -0.51f}, {0.03f, -0.5f}, {0, -0.5f}}, P(Shade(brass, 0.8f)), 10));
    return m;
}

Mesh Book(unsigned leather, unsigned brass) {
    // Held by its spine with the covers hanging along +z.
    Mesh m = Block({0.05f, 0.2f, 0.15f}, 0.008f, P(leather));
    Add(m, Block({0.04f, 0.19f, 0.14f}, 0.002f, P(0xd8ccb0)), At({0, 0, 0.006f}));
    Add(m, Block({0.056f, 0.03f, 0.02f}, 0.003f, P(brass)), At({0, 0.0f, 0.07f}));
    for (float y : {-0.09f, 0.09f}) {
        for (float z : {-0.065f, 0.065f}) {
            Add(m, Block({0.056f, 0.02f, 0.02f}, 0.003f, P(brass)), At({0, y, z}));
        }
    }
    return Moved(m, At({0, -0.02f, 0.06f}));
}

} // namespace Taluma::Art::Models::Props
