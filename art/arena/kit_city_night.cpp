// The night city: tenements of brick and plaster over wet cobbles, gas lamps, barrels and crates,
// a monument, a skyline of spires and stacks, and the trash throne.
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Trim = Hex(0x8a7d68);
const glm::vec4 DarkTrim = Hex(0x4d4438);
const glm::vec4 Pane = Hex(0x18202b);
const glm::vec4 ShopPane = Hex(0x4a3a22);
const glm::vec4 Wood = Hex(0x3a2818);
const glm::vec4 Iron = Hex(0x1d1e21);
const glm::vec4 Slate = Hex(0x2a2d33);

// A façade's windows, floor bands and cornice over a body; the façade is the plane z = 0.
void Facade(ModelKit& k, float w, float h, float d, glm::vec4 wall, int seed, bool shop) {
    k.Box({0, h / 2, -d / 2}, {w, h, d}, wall);
    // A stone plinth and the ground floor: a door and a shop window or two small windows.
    k.Box({0, 0.35f, 0.03f}, {w, 0.7f, 0.08f}, DarkTrim);
    k.Box({-w * 0.3f, 1.1f, 0.04f}, {0.95f, 2.2f, 0.1f}, Shade(Wood, 0.8f));
    k.Box({-w * 0.3f, 2.3f, 0.06f}, {1.15f, 0.18f, 0.14f}, Trim);
    if (shop) {
        k.Box({w * 0.18f, 1.45f, 0.05f}, {w * 0.45f, 1.5f, 0.08f}, ShopPane);
        k.Box({w * 0.18f, 2.35f, 0.12f}, {w * 0.5f, 0.3f, 0.22f}, Hex(0x5e1c1a));
        k.Box({w * 0.18f, 0.68f, 0.1f}, {w * 0.5f, 0.1f, 0.18f}, Trim);
    } else {
        k.Box({w * 0.18f, 1.5f, 0.05f}, {0.7f, 1.1f, 0.08f}, Pane);
        k.Box({w * 0.18f, 0.92f, 0.09f}, {0.85f, 0.08f, 0.16f}, Trim);
    }
    int columns = std::max(2, int(w / 1.25f));
    float step = w / float(columns);
    for (float y = 2.8f; y + 1.9f < h; y += 2.5f) {
        k.Box({0, y - 0.12f, 0.05f}, {w, 0.16f, 0.12f}, Trim);
        for (int i = 0; i < columns; ++i) {
            float x = -w / 2 + step * (float(i) + 0.5f);
            bool shutter = ((i + seed + int(y)) % 3) == 0;
            k.Box({x, y + 0.95f, 0.03f}, {0.72f, 1.3f, 0.08f}, Pane);
            k.Box({x, y + 0.25f, 0.09f}, {0.86f, 0.08f, 0.16f}, Trim);
            k.Box({x, y + 1.68f, 0.06f}, {0.86f, 0.14f, 0.1f}, Trim);
            if (shutter) {
                k.Box({x - 0.5f, y + 0.95f, 0.06f}, {0.28f, 1.3f, 0.05f}, Hex(0x2e3a30));
                k.Box({x + 0.5f, y + 0.95f, 0.06f}, {0.28f, 1.3f, 0.05f}, Hex(0x2e3a30));
            }
        }
    }
    k.Cornice({0, h, 0}, w, 0.34f, Trim);
    // A shop's first floor has a balcony on stone brackets behind iron railings.
    if (shop && h > 5.4f) {
        float y = 2.8f + 0.02f;
        k.Box({w * 0.18f, y - 0.12f, 0.3f}, {w * 0.5f, 0.1f, 0.6f}, DarkTrim);
        for (float x : {-0.4f, 0.4f}) {
            k.Box({w * 0.18f + x * w * 0.5f, y - 0.35f, 0.18f}, {0.12f, 0.35f, 0.36f}, Trim);
        }
        k.Railing({w * 0.18f - w * 0.25f, y - 0.07f, 0.58f}, w * 0.5f, 0.9f, Iron);
    }
    // At the street, where the camera looks: steps up to the door, a cellar well behind railings
    // under a plain window, and mullions in the ground-floor glass.
    k.Box({-w * 0.3f, 0.07f, 0.2f}, {1.2f, 0.14f, 0.4f}, Shade(DarkTrim, 1.2f));
    k.Box({-w * 0.3f, 0.19f, 0.12f}, {1.05f, 0.1f, 0.24f}, Shade(DarkTrim, 1.3f));
    if (!shop) {
        k.Box({w * 0.18f, 0.02f, 0.28f}, {0.85f, 0.04f, 0.5f}, Hex(0x0c0d10));
        k.Railing({w * 0.18f - 0.45f, 0, 0.54f}, 0.9f, 0.85f, Iron);
    }
    float pane = shop ? w * 0.45f : 0.7f;
    for (float t : {-0.25f, 0.25f}) {
        k.Box({w * 0.18f + pane * t, 1.5f, 0.1f}, {0.05f, shop ? 1.5f : 1.1f, 0.04f}, Trim);
    }
    k.Roof({0, 0, -d / 2}, {w, h, d}, 1.6f, Slate);
}

// The far mesh keeps the body, the bands and the window grid but none of the small trim.
std::shared_ptr<const Mesh> FarBlock(float w, float h, float d, glm::vec4 wall) {
    ModelKit k;
    k.Box({0, h / 2, -d / 2}, {w, h, d}, wall);
    k.Box({0, 0.35f, 0.03f}, {w, 0.7f, 0.08f}, DarkTrim);
    int columns = std::max(2, int(w / 1.25f));
    float step = w / float(columns);
    for (float y = 2.8f; y + 1.9f < h; y += 2.5f) {
        k.Box({0, y - 0.12f, 0.05f}, {w, 0.16f, 0.12f}, Trim);
        for (int i = 0; i < columns; ++i) {
            k.Box({-w / 2 + step * (float(i) + 0.5f), y + 0.95f, 0.03f}, {0.72f, 1.3f, 0.08f}, Pane);
        }
    }
    k.Box({0, h - 0.2f, 0.12f}, {w + 0.1f, 0.4f, 0.3f}, Trim);
    return k.Done("tenement_far");
}

void Tenement(ArenaKit& kit, const std::shared_ptr<const Material>& paint, const char* name, float w, float h,
              glm::vec4 wall, int seed, bool shop) {
    ModelKit k;
    Facade(k, w, h, 3.2f, wall, seed, shop);
    // A drainpipe at one corner.
    k.Cylinder({w / 2 - 0.12f, 0, 0.1f}, 0.06f, h - 0.3f, Iron, 6);
    auto& n = MakePiece(kit, name, k.Done(name), paint,
                        {.Kind = PieceKind::Side,
                         .Width = w,
                         .Depth = 3.2f,
                         .Height = h,
                         .FarMesh = FarBlock(w, h, 3.2f, wall)});
    kit.Sides.push_back(&n);
}

void Overhang(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const float w = 4.0f;
    const float h = 8.5f;
    ModelKit k;
    glm::vec4 wall = Hex(0x5c4a3a);
    k.Box({0, 1.5f, -1.6f}, {w, 3, 3.2f}, Hex(0x45382c));
    k.Box({-1.1f, 1.1f, 0.04f}, {0.95f, 2.2f, 0.1f}, Shade(Wood, 0.8f));
    k.Box({0.7f, 1.5f, 0.04f}, {1.6f, 1.2f, 0.08f}, ShopPane);
    // The upper floors jut 1.2 over the street on timber brackets.
    k.Box({0, 3 + (h - 3) / 2, -1.0f}, {w, h - 3, 4.4f}, wall);
    for (float x : {-1.7f, 0.0f, 1.7f}) {
        k.Box({x, 2.75f, 0.6f}, {0.18f, 0.18f, 1.3f}, Wood);
        k.Box({x, 2.3f, 0.15f}, {0.16f, 0.9f, 0.16f}, Wood);
    }
    k.Box({0, 3.05f, 1.2f}, {w + 0.05f, 0.14f, 0.12f}, Wood);
    for (float y : {3.6f, 6.0f}) {
        for (float x : {-1.3f, 0.0f, 1.3f}) {
            k.Box({x, y + 0.9f, 1.22f}, {0.7f, 1.2f, 0.06f}, Pane);
            k.Box({x, y + 0.2f, 1.27f}, {0.84f, 0.08f, 0.12f}, Trim);
        }
        // Half-timbering on the jutting floors.
        k.Box({0, y + 2.2f, 1.23f}, {w, 0.12f, 0.05f}, Wood);
        k.Box({-2, y + 1.1f, 1.23f}, {0.12f, 2.4f, 0.05f}, Wood);
        k.Box({2, y + 1.1f, 1.23f}, {0.12f, 2.4f, 0.05f}, Wood);
    }
    k.Roof({0, 0, -1.0f}, {w, h, 4.4f}, 1.8f, Slate);
    auto& n = MakePiece(kit, "Tenement_Jettied", k.Done("Tenement_Jettied"), paint,
                        {.Kind = PieceKind::Side,
                         .Width = w,
                         .Depth = 4.4f,
                         .Height = h,
                         .Overhang = true,
                         .FarMesh = FarBlock(w, h, 3.2f, wall)});
    kit.Sides.push_back(&n);
}

void EndCap(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const float w = 12;
    const float h = 9;
    ModelKit k;
    Facade(k, w, h, 4, Hex(0x4e3426), 2, true);
    // A carriage arch through the block, dark beyond.
    k.Box({2.8f, 1.6f, 0.06f}, {2.2f, 3.2f, 0.06f}, Hex(0x0c0d10));
    k.Arch({2.8f, 3.2f, 0.1f}, 1.1f, 0.35f, 0.2f, Trim, 7);
    k.Box({1.55f, 1.6f, 0.1f}, {0.35f, 3.2f, 0.2f}, Trim);
    k.Box({4.05f, 1.6f, 0.1f}, {0.35f, 3.2f, 0.2f}, Trim);
    auto& n = MakePiece(kit, "Tenement_Block", k.Done("Tenement_Block"), paint,
                        {.Kind = PieceKind::EndCap, .Width = w, .Depth = 4, .Height = h});
    kit.EndCaps.push_back(&n);
}

void Props(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        ModelKit k;
        k.Barrel({0, 0, 0}, 0.26f, 0.9f, Hex(0x5a3c22), Iron);
        kit.Props.push_back(
            &MakePiece(kit, "Barrel", k.Done("Barrel"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.6f, .Depth = 0.6f, .Height = 0.92f}));
    }
    auto crate = [](ModelKit& k, glm::vec3 at, float s, float yaw) {
        const glm::vec4 board = Hex(0x6a4c2c), batten = Hex(0x4a3420);
        k.Box(at + glm::vec3(0, s / 2, 0), glm::vec3(s), board, yaw);
        // Battens round the edges and across the middle, standing proud of the boards.
        k.Box(at + glm::vec3(0, s / 2, 0), glm::vec3(s + 0.02f, s * 0.14f, s + 0.02f), batten, yaw);
        k.Box(at + glm::vec3(0, s / 2, 0), glm::vec3(s * 0.14f, s + 0.02f, s + 0.02f), batten, yaw);
        for (float y : {0.04f, 0.96f}) {
            k.Box(at + glm::vec3(0, s * y, 0), glm::vec3(s + 0.02f, s * 0.08f, s + 0.02f), batten, yaw);
        }
        float c = std::cos(glm::radians(yaw)) * s * 0.47f, n = std::sin(glm::radians(yaw)) * s * 0.47f;
        for (glm::vec2 corner : {glm::vec2(c - n, -n - c), glm::vec2(c + n, -n + c), glm::vec2(-c - n, n - c),
                                 glm::vec2(-c + n, n + c)}) {
            k.Box(at + glm::vec3(corner.x, s / 2, corner.y), {s * 0.09f, s + 0.01f, s * 0.09f}, batten, yaw);
        }
    };
    {
        ModelKit k;
        crate(k, {0, 0, 0}, 0.6f, 0);
        kit.Props.push_back(
            &MakePiece(kit, "Crate", k.Done("Crate"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.62f, .Depth = 0.62f, .Height = 0.6f}));
    }
    {
        ModelKit k;
        crate(k, {-0.28f, 0, 0}, 0.62f, 4);
        crate(k, {0.34f, 0, 0.05f}, 0.5f, -8);
        crate(k, {-0.22f, 0.62f, 0}, 0.48f, 12);
        kit.Props.push_back(
            &MakePiece(kit, "Crate_Stack", k.Done("Crate_Stack"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.2f, .Depth = 0.7f, .Height = 1.1f}));
    }
    {
        ModelKit k;
        for (int i = 0; i < 3; ++i) {
            float x = -0.22f + 0.22f * float(i);
            k.Bevelled({x, 0.17f, 0.04f * float(i % 2)}, {0.34f, 0.34f, 0.5f}, 0.08f,
                       Shade(Hex(0x7a6a4e), 1 - 0.08f * float(i)));
        }
        k.Bevelled({0, 0.48f, 0}, {0.36f, 0.3f, 0.48f}, 0.08f, Hex(0x6e5e44));
        kit.Props.push_back(
            &MakePiece(kit, "Sacks", k.Done("Sacks"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.8f, .Depth = 0.55f, .Height = 0.63f}));
    }
    {
        ModelKit k;
        k.Cylinder({0, 0, 0}, 0.24f, 0.8f, Hex(0x34383a), 10);
        k.Cylinder({0, 0.8f, 0}, 0.27f, 0.06f, Hex(0x484c4e), 10);
        k.Box({0, 0.9f, 0}, {0.2f, 0.05f, 0.05f}, Iron);
        k.Box({0.1f, 0.04f, 0.3f}, {0.3f, 0.08f, 0.2f}, Hex(0x3a3226), 20);
        kit.Props.push_back(
            &MakePiece(kit, "Ash_Bin", k.Done("Ash_Bin"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.54f, .Depth = 0.54f, .Height = 0.9f}));
    }
}

// Rain standing on the flags: a few overlapping thin discs of black glass that catch the lamps.
void Puddles(ArenaKit& kit, const std::shared_ptr<const Material>& water) {
    ModelKit k;
    const glm::vec4 dark = Hex(0x0e1116);
    k.Cylinder({0, 0, 0}, 0.32f, 0.006f, dark, 12);
    k.Cylinder({0.26f, 0, 0.08f}, 0.2f, 0.006f, Shade(dark, 1.1f), 10);
    k.Cylinder({-0.24f, 0, -0.06f}, 0.16f, 0.006f, Shade(dark, 0.9f), 10);
    kit.Props.push_back(
        &MakePiece(kit, "Puddle", k.Done("Puddle"), water,
                   {.Kind = PieceKind::Prop, .Width = 0.9f, .Depth = 0.66f, .Height = 0.01f}));
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    {
        ModelKit k;
        // A fluted foot, a slender post with a collar and the lamplighter's ladder bar, and the
        // lantern's cage.
        k.Tapered({0, 0, 0}, 0.2f, 0.14f, 0.12f, Iron, 8);
        k.Tapered({0, 0.12f, 0}, 0.14f, 0.08f, 0.5f, Iron, 8);
        k.Cylinder({0, 0.62f, 0}, 0.06f, 2.3f, Iron, 8);
        k.Cylinder({0, 1.1f, 0}, 0.09f, 0.12f, Hex(0x2c2a26), 8);
        k.Tapered({0, 2.8f, 0}, 0.06f, 0.12f, 0.16f, Iron, 8);
        k.Box({0, 2.86f, 0}, {0.56f, 0.05f, 0.05f}, Iron);
        for (float x : {-0.26f, 0.26f}) {
            k.Cone({x, 2.88f, 0}, 0.035f, 0.08f, Iron, 4);
        }
        k.Cage({0, 3.25f, 0}, {0.28f, 0.46f, 0.28f}, Iron);
        ModelKit g;
        g.Box({0, 3.25f, 0}, {0.25f, 0.42f, 0.25f}, glm::vec4(1));
        Node& n = MakePiece(kit, "Gas_Lamp", k.Done("Gas_Lamp"), paint,
                            {.Kind = PieceKind::StreetLight, .Width = 0.5f, .Depth = 0.5f, .Height = 3.72f});
        AddLamp(n, g.Done("Gas_Lamp_glass"), glass, {0, 3.2f, 0}, 14, 9);
        kit.StreetLights.push_back(&n);
    }
    {
        ModelKit k;
        k.Box({0, 0.1f, -0.26f}, {0.14f, 0.3f, 0.06f}, Iron);
        k.Box({0, 0.2f, -0.02f}, {0.04f, 0.04f, 0.5f}, Iron);
        // A scroll under the arm, then the lantern hanging in its cage.
        k.Box({0, 0.05f, -0.12f}, {0.03f, 0.03f, 0.26f}, Iron);
        k.Box({0, 0.1f, 0.22f}, {0.04f, 0.2f, 0.04f}, Iron);
        k.Cage({0, -0.22f, 0.22f}, {0.22f, 0.36f, 0.22f}, Iron);
        k.Cone({0, -0.42f, 0.22f}, 0.14f, -0.12f, Iron, 4);
        ModelKit g;
        g.Box({0, -0.22f, 0.22f}, {0.2f, 0.34f, 0.2f}, glm::vec4(1));
        Node& n = MakePiece(kit, "Wall_Lamp", k.Done("Wall_Lamp"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.56f, .Height = 0.7f});
        AddLamp(n, g.Done("Wall_Lamp_glass"), glass, {0, -0.25f, 0.3f}, 9, 7);
        kit.WallLights.push_back(&n);
    }
}

void Monument(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    ModelKit k;
    glm::vec4 granite = Hex(0x6e6a62);
    k.Bevelled({0, 0.2f, 0}, {3.0f, 0.4f, 3.0f}, 0.08f, Shade(granite, 0.8f));
    k.Bevelled({0, 0.6f, 0}, {2.2f, 0.4f, 2.2f}, 0.08f, granite);
    k.Bevelled({0, 1.6f, 0}, {1.2f, 1.6f, 1.2f}, 0.1f, Shade(granite, 1.1f));
    k.Box({0, 1.6f, 0.61f}, {0.7f, 0.5f, 0.03f}, Hex(0x8a6a3a));
    // A cloaked founder holding up a lantern, in verdigris bronze.
    glm::vec4 bronze = Hex(0x3f6a5e);
    k.Cone({0, 2.4f, 0}, 0.5f, 1.9f, bronze, 8);
    k.Cylinder({0, 2.4f, 0}, 0.34f, 1.3f, Shade(bronze, 0.9f), 8);
    k.Cylinder({0, 3.9f, 0}, 0.16f, 0.36f, Shade(bronze, 1.1f), 8);
    k.Cylinder({0, 4.22f, 0}, 0.24f, 0.04f, Shade(bronze, 0.8f), 8);
    k.Cone({0, 4.26f, 0}, 0.16f, 0.24f, Shade(bronze, 0.8f), 8);
    k.Box({0.34f, 3.8f, 0.1f}, {0.1f, 0.9f, 0.1f}, bronze);
    k.Box({0.34f, 4.36f, 0.1f}, {0.2f, 0.26f, 0.2f}, Hex(0xc9a25a));
    auto& n = MakePiece(kit, "Monument", k.Done("Monument"), stone,
                        {.Kind = PieceKind::Landmark, .Width = 3, .Depth = 3, .Height = 4.6f});
    kit.Landmarks.push_back(&n);
}

void TrashThrone(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    // Faces +z. The front 1.2 stays under knee height and the middle open: two foes stand there.
    ModelKit k;
    const float d = 3.2f;
    auto junk = [&](glm::vec3 at, glm::vec3 size, unsigned c, float yaw) { k.Box(at, size, Hex(c), yaw); };
    for (int i = 0; i < 7; ++i) {
        float x = -2.1f + 0.7f * float(i);
        if (std::abs(x) < 1.3f) {
            continue;
        }
        junk({x, 0.12f, d / 2 - 0.5f}, {0.5f, 0.24f, 0.6f}, i % 2 ? 0x3a3226 : 0x4a3a28,
             float(i * 23 % 40) - 20);
    }
    // Heaps either side and behind.
    for (float s : {-1.0f, 1.0f}) {
        junk({s * 1.95f, 0.5f, -0.5f}, {1.1f, 1.0f, 1.4f}, 0x3b3024, s * 12);
        junk({s * 1.75f, 1.2f, -0.7f}, {0.7f, 0.6f, 0.8f}, 0x5a4630, s * -18);
        k.Cylinder({s * 2.2f, 0, 0.2f}, 0.28f, 0.9f, Hex(0x4c3a22), 8);
        k.Box({s * 1.45f, 2.3f, -1.1f}, {0.08f, 2.2f, 0.08f}, Wood);
        // Tattered cult banners with the circled eye in pale paint.
        k.Box({s * 1.45f, 2.6f, -1.05f}, {0.6f, 1.4f, 0.03f}, Hex(0x5e1c1a));
        k.Box({s * 1.45f, 2.75f, -1.02f}, {0.26f, 0.26f, 0.02f}, Hex(0xbfb196));
        k.Box({s * 1.45f, 2.75f, -1.0f}, {0.1f, 0.1f, 0.02f}, Hex(0x141110));
    }
    // The throne: a seat of crates and a tall back of planks crowned by a gilt hoop.
    junk({0, 0.45f, -1.0f}, {1.3f, 0.9f, 0.9f}, 0x5a4428, 0);
    junk({0, 2.0f, -1.45f}, {1.5f, 2.4f, 0.2f}, 0x4a3622, 0);
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        k.Box({x, 2.2f, -1.33f}, {0.12f, 2.6f, 0.06f}, Shade(Wood, 1.2f));
    }
    k.Arch({0, 3.0f, -1.3f}, 0.55f, 0.12f, 0.08f, Hex(0xc9a25a), 8);
    k.Cylinder({-0.9f, 0, -0.9f}, 0.05f, 1.3f, Iron, 6);
    k.Cylinder({0.9f, 0, -0.9f}, 0.05f, 1.3f, Iron, 6);
    auto& n = MakePiece(kit, "Prop_trash_throne", k.Done("Prop_trash_throne"), paint,
                        {.Kind = PieceKind::Landmark, .Width = 4.6f, .Depth = d, .Height = 3.8f});
    kit.BossLandmarks.push_back(&n);
}

void Skyline(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        ModelKit k;
        glm::vec4 stone = Hex(0x3a3a40);
        k.Box({0, 5, 0}, {3, 10, 3}, stone);
        k.Box({0, 10.6f, 0}, {2.4f, 1.2f, 2.4f}, Shade(stone, 1.1f));
        k.Cone({0, 11.2f, 0}, 1.6f, 5, Slate, 4);
        k.Box({0, 8.5f, 1.52f}, {0.9f, 1.8f, 0.04f}, Pane);
        kit.Skyline.push_back(
            &MakePiece(kit, "Skyline_Spire", k.Done("Skyline_Spire"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 3, .Depth = 3, .Height = 16}));
    }
    {
        ModelKit k;
        k.Box({0, 3, 0}, {6, 6, 4}, Hex(0x3a2a22));
        for (float x : {-2.0f, 0.4f, 2.2f}) {
            k.Cylinder({x, 6, 0}, 0.45f, 6 + x, Hex(0x4a3228), 8);
        }
        kit.Skyline.push_back(
            &MakePiece(kit, "Skyline_Stacks", k.Done("Skyline_Stacks"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 6, .Depth = 4, .Height = 14}));
    }
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood night = Mood("night");
    night.Fog = {0.09f, 0.1f, 0.14f, 1};
    night.Sky = {0.26f, 0.3f, 0.42f, 1};
    night.Equator = {0.2f, 0.2f, 0.24f, 1};
    night.Ground = {0.12f, 0.1f, 0.09f, 1};
    night.MoonIntensity = 0.7f;
    night.Post = Grade(0.35f, 1.08f, 1.05f, {0.96f, 0.98f, 1.04f}, {0.01f, 0.012f, 0.02f}, 0.8f, 0.3f);
    kit.Moods.push_back(night);

    ArenaMood fog = Mood("fog");
    fog.Fog = {0.24f, 0.25f, 0.27f, 1};
    fog.FogStart = 9;
    fog.FogEnd = 28;
    fog.Sky = {0.3f, 0.32f, 0.36f, 1};
    fog.Equator = {0.24f, 0.24f, 0.26f, 1};
    fog.Ground = {0.14f, 0.13f, 0.12f, 1};
    fog.MoonIntensity = 0.45f;
    fog.Wet = 0.9f;
    fog.LampScale = 1.15f;
    fog.Post = Grade(0.3f, 0.95f, 0.85f, {1.0f, 1.0f, 1.02f}, {0.03f, 0.03f, 0.035f}, 1.0f, 0.25f);
    kit.Moods.push_back(fog);

    ArenaMood dusk = Mood("dusk");
    dusk.Fog = {0.26f, 0.17f, 0.17f, 1};
    dusk.Sky = {0.4f, 0.3f, 0.34f, 1};
    dusk.Equator = {0.3f, 0.2f, 0.18f, 1};
    dusk.Ground = {0.14f, 0.1f, 0.08f, 1};
    dusk.Moon = {0.95f, 0.62f, 0.5f, 1};
    dusk.MoonAngles = {24, -60};
    dusk.MoonIntensity = 0.9f;
    dusk.Wet = 0.7f;
    dusk.LampScale = 0.8f;
    dusk.Post = Grade(0.3f, 1.05f, 1.1f, {1.05f, 0.97f, 0.92f}, {0.02f, 0.01f, 0.01f}, 0.6f, 0.3f);
    kit.Moods.push_back(dusk);

    ArenaMood occult = Mood("occult");
    occult.Fog = {0.06f, 0.12f, 0.13f, 1};
    occult.Sky = {0.18f, 0.3f, 0.34f, 1};
    occult.Equator = {0.14f, 0.18f, 0.2f, 1};
    occult.Moon = {0.6f, 0.48f, 0.95f, 1};
    occult.MoonIntensity = 0.8f;
    occult.Lamp = {0.35f, 0.95f, 0.85f, 1};
    occult.Key = {0.9f, 0.75f, 0.55f, 1};
    occult.Post = Grade(0.35f, 1.12f, 1.1f, {0.92f, 1.02f, 1.04f}, {0.0f, 0.02f, 0.02f}, 1.1f, 0.4f);
    kit.Moods.push_back(occult);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> CityNightKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "city_night";
        k->Layouts = {"street"};
        using GroundMaps::Palette;
        k->Road = Ground("Cobbles", GroundMaps::Cobbles({0x5e5952, 0x17140f, 0.24f}, 9, 11, 11), 0.86f);
        k->Walk = Ground("Flags", GroundMaps::Flags({0x6e675c, 0x1e1a15, 0.12f}, 4, 3, 12), 0.6f);
        k->Backlot = Ground("Yard", GroundMaps::Cobbles({0x3a342c, 0x120f0c, 0.3f}, 6, 7, 13), 0.35f);
        k->Water = Ground("Gutter_Water", GroundMaps::Ripples(0x10161c, 0x2a3844, 14), 0.95f);
        k->LightPool = PoolMaterial();
        auto paint = Paint("City_Paint", 0.25f);
        auto stone = Paint("City_Stone", 0.45f);
        auto glass = Glass("City_Lamp_Glass", {1, 0.66f, 0.36f});
        Tenement(*k, paint, "Tenement_Brick", 4.2f, 8.2f, Hex(0x5a3426), 1, true);
        Tenement(*k, paint, "Tenement_Plaster", 3.6f, 7.4f, Hex(0x55606a), 2, false);
        Tenement(*k, paint, "Tenement_Narrow", 3.0f, 9.2f, Hex(0x6b5a44), 3, false);
        Tenement(*k, paint, "Tenement_Ochre", 4.6f, 7.8f, Hex(0x7a5c36), 4, true);
        Overhang(*k, paint);
        EndCap(*k, paint);
        Props(*k, paint);
        Puddles(*k, Paint("City_Puddle", 0.97f));
        Lamps(*k, paint, glass);
        Monument(*k, stone);
        TrashThrone(*k, paint);
        Skyline(*k, paint);
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
