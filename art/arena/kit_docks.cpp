// The docks: brick and timber warehouses over a granite quay, harbour water, cargo, bollards,
// moored boats, a jetty crane, harbour lamps and the diving bell.
#include <cmath>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Brick = Hex(0x5c3328);
const glm::vec4 Timber = Hex(0x3e3024);
const glm::vec4 Tarred = Hex(0x22201c);
const glm::vec4 Granite = Hex(0x5a5a58);
const glm::vec4 Iron = Hex(0x1e2124);
const glm::vec4 Rust = Hex(0x6a3a22);
const glm::vec4 Pane = Hex(0x1a2a30);
const glm::vec4 Lit = Hex(0x8a6a3a);
const glm::vec4 Canvas = Hex(0x7a6e56);
const glm::vec4 Hull = Hex(0x2a3a40);
const glm::vec4 Brass = Hex(0x8a6a2e);

// A warehouse front: the face is the plane z = 0, loading doors below, a hoist beam above.
void Warehouse(ModelKit& k, float w, float h, float d, glm::vec4 wall, int seed) {
    k.Box({0, h / 2, -d / 2}, {w, h, d}, Shade(wall, 0.8f));
    k.Box({0, 0.3f, 0.04f}, {w, 0.6f, 0.1f}, Granite);
    // Coursed brick up the ground floor, dressed granite blocks along the plinth.
    k.Masonry({0, 0.6f, 0}, w, 2.2f, wall, 0.3f, 0.66f);
    // Brick courses up the upper floors too, so the lamps pick out the whole front.
    k.Masonry({0, 3.2f, 0}, w, h - 3.5f, Shade(wall, 0.95f), 0.3f, 0.66f);
    k.Masonry({0, 0.0f, 0.09f}, w, 0.6f, Granite, 0.3f, 0.9f);
    // Pilasters divide the front into bays.
    int bays = w > 4.5f ? 3 : 2;
    float step = w / float(bays);
    for (int i = 0; i <= bays; ++i) {
        k.Box({-w / 2 + step * float(i), h / 2, 0.08f}, {0.28f, h, 0.16f}, Shade(wall, 1.12f));
    }
    for (int i = 0; i < bays; ++i) {
        float x = -w / 2 + step * (float(i) + 0.5f);
        bool door = (i + seed) % 2 == 0;
        if (door) {
            k.Box({x, 1.2f, 0.05f}, {step * 0.6f, 2.4f, 0.08f}, Shade(Timber, 0.8f));
            k.Box({x, 1.2f, 0.1f}, {0.06f, 2.4f, 0.04f}, Iron);
            // Planked leaves on strap hinges, and a worn sill of granite.
            for (float t : {-0.36f, -0.18f, 0.18f, 0.36f}) {
                k.Box({x + step * 0.6f * t, 1.2f, 0.095f}, {0.025f, 2.35f, 0.02f}, Shade(Timber, 0.6f));
            }
            for (float y : {0.5f, 1.9f}) {
                k.Box({x, y, 0.11f}, {step * 0.56f, 0.07f, 0.03f}, Iron);
            }
            k.Box({x, 0.04f, 0.22f}, {step * 0.66f, 0.08f, 0.3f}, Granite);
            k.Arch({x, 2.4f, 0.08f}, step * 0.3f, 0.14f, 0.14f, Shade(wall, 1.2f), 6);
        } else {
            k.Window({x, 1.5f, 0.05f}, {0.8f, 1.1f}, Shade(Timber, 1.3f), (i + seed) % 3 == 0 ? Lit : Pane, 2,
                     3);
        }
        for (float y = 3.4f; y + 1.5f < h; y += 2.2f) {
            k.Window({x, y + 0.6f, 0.04f}, {0.7f, 1.1f}, Granite, ((i + seed + int(y)) % 4 == 0) ? Lit : Pane,
                     2, 2);
        }
    }
    // The hoist: a beam over the top loading door with a hanging hook.
    k.Box({0, h - 1.3f, 0.05f}, {1.0f, 1.4f, 0.08f}, Shade(Timber, 0.7f));
    k.Box({0, h - 0.35f, 0.6f}, {0.2f, 0.2f, 1.3f}, Timber);
    k.Box({0, h - 1.2f, 1.15f}, {0.03f, 1.6f, 0.03f}, Iron);
    k.Box({0, h - 2.0f, 1.15f}, {0.14f, 0.14f, 0.08f}, Iron);
    k.Chain({0.12f, h - 0.45f, 1.0f}, 1.3f, Rust);
    // A downpipe from the gutter to the plinth at one end.
    k.Downpipe({w / 2 - 0.45f, 0, 0.14f}, h - 0.2f, 0.05f, Iron);
    // Goods waiting at the doors: a barrel and a framed crate, a sack slumped against them.
    const float gx = -w / 2 + step * (float(seed % 2) + 0.5f) + step * 0.42f;
    k.Barrel({gx, 0, 0.34f}, 0.22f, 0.62f, Shade(Timber, 1.2f), Iron);
    k.Crate({gx - 0.52f, 0, 0.3f}, {0.5f, 0.44f, 0.46f}, Hex(0x6a5436), float(seed * 7));
    k.Sack({gx - 0.1f, 0, 0.52f}, 0.16f, 0.36f, Canvas);
    // A painted name board over the ground floor, and a cornice under the eaves.
    k.Box({0, 2.95f, 0.1f}, {w * 0.7f, 0.42f, 0.06f}, Hex(0x2a3a34));
    k.Box({0, 2.95f, 0.135f}, {w * 0.6f, 0.12f, 0.02f}, Shade(Brass, 1.2f));
    k.Cornice({0, h, 0}, w + 0.1f, 0.32f, Granite, 0.6f);
    k.Roof({0, 0, -d / 2}, {w, h, d}, 1.4f, Hex(0x2a2c30));
}

// The warehouse as the far end of the wharf sees it: the bays, doors, windows, name board,
// cornice and hoist in plain boxes, without the brick courses and the goods at the doors.
std::shared_ptr<const Mesh> FarWarehouse(float w, float h, float d, glm::vec4 wall, int seed) {
    ModelKit k;
    k.Box({0, h / 2, -d / 2}, {w, h, d}, wall);
    k.Box({0, 0.3f, 0.04f}, {w, 0.6f, 0.1f}, Granite);
    const int bays = w > 4.5f ? 3 : 2;
    const float step = w / float(bays);
    for (int i = 0; i <= bays; ++i) {
        k.Box({-w / 2 + step * float(i), h / 2, 0.08f}, {0.28f, h, 0.16f}, Shade(wall, 1.12f));
    }
    for (int i = 0; i < bays; ++i) {
        const float x = -w / 2 + step * (float(i) + 0.5f);
        if ((i + seed) % 2 == 0) {
            k.Box({x, 1.2f, 0.05f}, {step * 0.6f, 2.4f, 0.08f}, Shade(Timber, 0.8f));
        } else {
            k.Box({x, 1.5f, 0.05f}, {0.8f, 1.1f, 0.06f}, (i + seed) % 3 == 0 ? Lit : Pane);
        }
        for (float y = 3.4f; y + 1.5f < h; y += 2.2f) {
            k.Box({x, y + 0.6f, 0.04f}, {0.7f, 1.1f, 0.06f}, ((i + seed + int(y)) % 4 == 0) ? Lit : Pane);
            k.Box({x, y + 0.02f, 0.08f}, {0.8f, 0.08f, 0.1f}, Granite);
        }
    }
    k.Box({0, 2.95f, 0.1f}, {w * 0.7f, 0.42f, 0.06f}, Hex(0x2a3a34));
    k.Box({0, h - 0.35f, 0.6f}, {0.2f, 0.2f, 1.3f}, Timber);
    k.Box({0, h - 0.1f, 0.12f}, {w + 0.1f, 0.3f, 0.3f}, Granite);
    k.Roof({0, 0, -d / 2}, {w, h, d}, 1.4f, Hex(0x2a2c30));
    return k.Done("warehouse_far");
}

void Sides(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    struct Spec {
        const char* Name;
        float W, H;
        glm::vec4 Wall;
    };
    int seed = 0;
    for (Spec s : {Spec{"Warehouse_Brick", 5.0f, 7.6f, Brick}, Spec{"Warehouse_Timber", 4.0f, 6.2f, Timber},
                   Spec{"Warehouse_Sooty", 4.6f, 8.4f, Hex(0x4a3a34)}}) {
        ModelKit k;
        Warehouse(k, s.W, s.H, 4, s.Wall, seed++);
        kit.Sides.push_back(&MakePiece(kit, s.Name, k.Done(s.Name), paint,
                                       {.Kind = PieceKind::Side,
                                        .Width = s.W,
                                        .Depth = 4,
                                        .Height = s.H,
                                        .FarMesh = FarWarehouse(s.W, s.H, 4, s.Wall, seed - 1)}));
    }
    {
        // The far end: a harbour office across the quay with a clock and a lit gate.
        ModelKit k;
        Warehouse(k, 12, 9, 4, Brick, 1);
        k.Cylinder({0, 7.2f, 0.1f}, 0.7f, 0.08f, Hex(0xc8c0a0), 12);
        k.Box({0, 1.6f, 0.12f}, {2.6f, 3.2f, 0.1f}, Lit);
        kit.EndCaps.push_back(&MakePiece(kit, "Harbour_Office", k.Done("Harbour_Office"), paint,
                                         {.Kind = PieceKind::EndCap, .Width = 12, .Depth = 4, .Height = 9}));
    }
}

void Cargo(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        // A framed crate, stencilled, with a rope sling still round it from the hook.
        ModelKit k;
        k.Crate({0, 0, 0}, {0.6f, 0.6f, 0.6f}, Hex(0x6a5436));
        k.Box({0, 0.32f, 0.31f}, {0.3f, 0.14f, 0.01f}, Hex(0x2a1a10));
        for (float x : {-0.18f, 0.18f}) {
            k.Box({x, 0.3f, 0}, {0.03f, 0.62f, 0.64f}, Hex(0x8a7450));
        }
        kit.Props.push_back(
            &MakePiece(kit, "Cargo_Crate", k.Done("Cargo_Crate"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.64f, .Depth = 0.64f, .Height = 0.6f}));
    }
    {
        // Tar barrels, one stood on end and one on its side chocked against it.
        ModelKit k;
        k.Barrel({0, 0, 0}, 0.27f, 0.85f, Hex(0x4a2c1c), Iron);
        k.Cylinder({0, 0.85f, 0}, 0.22f, 0.02f, Tarred, 10);
        k.Box({0.1f, 0.855f, 0.05f}, {0.08f, 0.01f, 0.05f}, Hex(0x0a0a08), 30);
        kit.Props.push_back(
            &MakePiece(kit, "Tar_Barrel", k.Done("Tar_Barrel"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.57f, .Depth = 0.57f, .Height = 0.87f}));
    }
    {
        // Sacks of coffee off a ship, two standing and one laid over them.
        ModelKit k;
        k.Sack({-0.22f, 0, 0}, 0.2f, 0.5f, Shade(Canvas, 0.9f));
        k.Sack({0.22f, 0, 0.04f}, 0.2f, 0.48f, Canvas);
        k.Bevelled({0, 0.56f, 0.02f}, {0.7f, 0.22f, 0.34f}, 0.09f, Shade(Canvas, 1.06f));
        kit.Props.push_back(
            &MakePiece(kit, "Sacks", k.Done("Sacks"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.9f, .Depth = 0.64f, .Height = 0.67f}));
    }
    {
        // A hawser flaked down in a coil on the boards: turns of rope laid side by side from the
        // middle out, a second layer over the outer turns, and the end run out across the deck.
        ModelKit k;
        const glm::vec4 rope = Hex(0x8a7450);
        auto turn = [&](float r, float y, float shade) {
            constexpr int Segments = 16;
            for (int i = 0; i < Segments; ++i) {
                const float a0 = 6.2831853f * float(i) / Segments;
                const float a1 = 6.2831853f * float(i + 1) / Segments;
                k.Strut({r * std::sin(a0), y, r * std::cos(a0)}, {r * std::sin(a1), y, r * std::cos(a1)},
                        0.055f, Shade(rope, shade * (i % 2 ? 1.0f : 0.93f)));
            }
        };
        for (int i = 0; i < 5; ++i) {
            turn(0.1f + 0.055f * float(i), 0.028f, 1 - 0.03f * float(i));
        }
        for (int i = 0; i < 3; ++i) {
            turn(0.21f + 0.055f * float(i), 0.08f, 1.08f - 0.04f * float(i));
        }
        k.Cylinder({0, 0, 0}, 0.08f, 0.02f, Tarred, 8);
        k.Strut({0.33f, 0.028f, 0.05f}, {0.42f, 0.028f, 0.2f}, 0.055f, rope);
        k.Strut({0.42f, 0.028f, 0.2f}, {0.36f, 0.028f, 0.34f}, 0.055f, Shade(rope, 0.93f));
        kit.Props.push_back(
            &MakePiece(kit, "Rope_Coil", k.Done("Rope_Coil"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.7f, .Depth = 0.7f, .Height = 0.12f}));
    }
    {
        ModelKit k;
        for (int i = 0; i < 5; ++i) {
            k.Box({-0.28f + 0.14f * float(i), 0.05f + 0.04f * float(i % 2), 0}, {0.1f, 0.08f, 0.2f}, Rust,
                  float(i * 30));
        }
        k.Cylinder({0.2f, 0, 0.15f}, 0.18f, 0.1f, Iron, 8);
        kit.Props.push_back(
            &MakePiece(kit, "Chain_Heap", k.Done("Chain_Heap"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.7f, .Depth = 0.5f, .Height = 0.14f}));
    }
    {
        // Kerbside: a stack of crates under a tarpaulin, lashed with rope.
        ModelKit k;
        k.Box({-0.45f, 0.4f, 0}, {0.8f, 0.8f, 0.9f}, Hex(0x6a5436));
        k.Box({0.45f, 0.35f, 0}, {0.8f, 0.7f, 0.9f}, Hex(0x5a4630));
        k.Box({-0.2f, 1.1f, 0}, {0.9f, 0.6f, 0.85f}, Hex(0x6a5436));
        k.Box({-0.2f, 1.42f, 0}, {1.0f, 0.06f, 0.95f}, Hex(0x3e4a3a));
        k.Box({-0.2f, 1.0f, 0.48f}, {1.0f, 0.9f, 0.03f}, Hex(0x3e4a3a));
        kit.Quayside.push_back(
            &MakePiece(kit, "Crate_Stack", k.Done("Crate_Stack"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.7f, .Depth = 0.95f, .Height = 1.45f}));
    }
    {
        ModelKit k;
        for (float x : {-0.8f, 0.8f}) {
            k.Box({x, 0.9f, 0}, {0.08f, 1.8f, 0.08f}, Timber);
        }
        k.Box({0, 1.75f, 0}, {1.7f, 0.06f, 0.06f}, Timber);
        k.Box({0, 1.1f, 0.02f}, {1.5f, 1.3f, 0.02f}, Hex(0x3a3a2a));
        for (int i = 0; i < 5; ++i) {
            k.Box({-0.6f + 0.3f * float(i), 1.1f, 0.04f}, {0.015f, 1.3f, 0.015f}, Hex(0x6a6a50));
        }
        kit.Quayside.push_back(
            &MakePiece(kit, "Net_Rack", k.Done("Net_Rack"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.75f, .Depth = 0.5f, .Height = 1.8f}));
    }
}

void Freight(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        // Framed crates, two on the flags and one across them, stencilled with the shipper's mark.
        ModelKit k;
        k.Crate({-0.3f, 0, 0}, {0.6f, 0.55f, 0.6f}, Hex(0x7a6040), 4);
        k.Crate({0.32f, 0, 0.04f}, {0.56f, 0.5f, 0.56f}, Hex(0x6a5436), -6);
        k.Crate({0.0f, 0.55f, 0.0f}, {0.52f, 0.42f, 0.5f}, Hex(0x806648), 12);
        k.Box({-0.3f, 0.3f, 0.32f}, {0.26f, 0.16f, 0.01f}, Hex(0x2a1a10));
        kit.Props.push_back(
            &MakePiece(kit, "Crates_Framed", k.Done("Crates_Framed"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.2f, .Depth = 0.66f, .Height = 0.97f}));
    }
    {
        // Sacks of grain on a pallet, one slumped against the heap.
        ModelKit k;
        k.Box({0, 0.06f, 0}, {0.9f, 0.12f, 0.7f}, Shade(Timber, 1.2f));
        for (float x : {-0.3f, 0.0f, 0.3f}) {
            k.Box({x, 0.06f, 0}, {0.1f, 0.13f, 0.72f}, Shade(Timber, 0.9f));
        }
        k.Sack({-0.2f, 0.12f, -0.1f}, 0.2f, 0.5f, Canvas);
        k.Sack({0.2f, 0.12f, -0.1f}, 0.19f, 0.48f, Shade(Canvas, 0.9f));
        k.Sack({0.0f, 0.12f, 0.18f}, 0.2f, 0.46f, Shade(Canvas, 1.08f));
        kit.Props.push_back(
            &MakePiece(kit, "Grain_Pallet", k.Done("Grain_Pallet"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.9f, .Depth = 0.72f, .Height = 0.62f}));
    }
}

void Edge(ArenaKit& kit, const std::shared_ptr<const Material>& iron) {
    {
        ModelKit k;
        // A cast mushroom bollard on its granite pad, a hawser's turns worn bright round its neck.
        k.Bevelled({0, 0.04f, 0}, {0.44f, 0.08f, 0.44f}, 0.02f, Granite);
        k.Tapered({0, 0.08f, 0}, 0.17f, 0.13f, 0.36f, Iron, 12);
        k.Tapered({0, 0.44f, 0}, 0.13f, 0.21f, 0.08f, Iron, 12);
        k.Tapered({0, 0.52f, 0}, 0.21f, 0.16f, 0.06f, Shade(Iron, 1.3f), 12);
        for (int i = 0; i < 3; ++i) {
            k.Cylinder({0, 0.2f + 0.055f * float(i), 0}, 0.165f - 0.006f * float(i), 0.045f,
                       Shade(Hex(0x8a7450), 1 - 0.08f * float(i)), 12);
        }
        k.Pipe({0.3f, 0.1f, 0.06f}, 0.035f, 0.36f, Hex(0x7a6446), 6);
        kit.Edge.push_back(
            &MakePiece(kit, "Bollard", k.Done("Bollard"), iron,
                       {.Kind = PieceKind::Prop, .Width = 0.44f, .Depth = 0.44f, .Height = 0.58f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.06f, 0}, {0.5f, 0.12f, 0.7f}, Iron);
        for (float z : {-0.22f, 0.22f}) {
            k.Cylinder({0, 0.12f, z}, 0.08f, 0.25f, Iron, 8);
        }
        k.Box({0, 0.38f, 0}, {0.14f, 0.08f, 0.7f}, Iron);
        k.Pipe({0, 0.2f, 0.1f}, 0.05f, 0.9f, Hex(0x8a7450), 6);
        kit.Edge.push_back(
            &MakePiece(kit, "Mooring_Cleat", k.Done("Mooring_Cleat"), iron,
                       {.Kind = PieceKind::Prop, .Width = 0.5f, .Depth = 0.7f, .Height = 0.42f}));
    }
}

// Boats lie along x (their width) with the beam along z; the builder turns them along the quay.
void Boats(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        ModelKit k;
        k.Box({0, 0.55f, 0}, {5.2f, 1.1f, 1.9f}, Hull);
        k.Box({0, 1.12f, 0}, {5.3f, 0.08f, 2.0f}, Shade(Timber, 1.2f));
        k.Box({0, 0.3f, 0}, {5.25f, 0.2f, 1.95f}, Hex(0x5a1e1a));
        k.Cone({2.6f, 0.1f, 0}, 0.95f, 1.0f, Hull, 4);
        k.Box({-0.8f, 1.6f, 0}, {1.6f, 0.9f, 1.2f}, Shade(Timber, 1.1f));
        k.Window({-0.8f, 1.75f, 0.6f}, {1.1f, 0.4f}, Shade(Timber, 1.4f), Lit, 3, 1);
        k.Roof({-0.8f, 2.05f, 0}, {1.7f, 0, 1.3f}, 0.2f, Tarred);
        // Strakes along the hull and posts along the gunwale catch the lamps in lines.
        for (float y : {0.55f, 0.8f}) {
            k.Box({0, y, 0.96f}, {5.1f, 0.05f, 0.03f}, Shade(Hull, 1.3f));
            k.Box({0, y, -0.96f}, {5.1f, 0.05f, 0.03f}, Shade(Hull, 1.3f));
        }
        for (float x = -2.4f; x < 2.5f; x += 0.6f) {
            k.Box({x, 1.25f, 0.95f}, {0.05f, 0.22f, 0.05f}, Timber);
        }
        k.Box({0, 1.36f, 0.95f}, {5.0f, 0.05f, 0.07f}, Shade(Timber, 1.2f));
        k.Cylinder({0.4f, 1.1f, 0.97f}, 0.22f, 0.06f, Hex(0xb0402e), 10);
        k.Cylinder({1.0f, 1.1f, 0}, 0.06f, 3.4f, Timber, 6);
        k.Box({1.0f, 3.4f, 0}, {0.05f, 0.05f, 1.4f}, Timber);
        k.Chain({1.0f, 3.35f, 0.65f}, 1.8f, Hex(0x8a7450), 0.12f);
        // Stays from the masthead to the bow and the stern, the boom with its furled sail, and
        // fenders of old tyres along the side.
        k.Strut({1.0f, 4.4f, 0}, {2.9f, 1.2f, 0}, 0.025f, Iron);
        k.Strut({1.0f, 4.4f, 0}, {-2.5f, 1.2f, 0}, 0.025f, Iron);
        for (float z : {-0.9f, 0.9f}) {
            k.Strut({1.0f, 4.0f, 0}, {1.0f, 1.2f, z}, 0.02f, Iron);
        }
        k.Pipe({0.0f, 1.9f, 0}, 0.05f, 2.0f, Timber, 6);
        k.Bevelled({0.0f, 2.02f, 0}, {1.9f, 0.18f, 0.22f}, 0.07f, Shade(Canvas, 0.8f));
        for (float x : {-1.6f, -0.2f, 1.4f}) {
            k.Cylinder({x, 0.55f, 1.0f}, 0.2f, 0.12f, Hex(0x141414), 10);
        }
        k.Barrel({2.0f, 1.16f, -0.4f}, 0.2f, 0.5f, Shade(Timber, 1.2f), Iron);
        k.Crate({-2.1f, 1.16f, 0.3f}, {0.6f, 0.45f, 0.5f}, Shade(Timber, 1.3f), 10);
        kit.Moored.push_back(
            &MakePiece(kit, "Boat_Fishing", k.Done("Boat_Fishing"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 5.6f, .Depth = 2.0f, .Height = 4.5f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.5f, 0}, {6.4f, 1.0f, 2.4f}, Hex(0x2e2820));
        k.Box({0, 1.02f, 0}, {6.5f, 0.08f, 2.5f}, Shade(Timber, 1.1f));
        for (float x : {-1.8f, 0.2f, 2.0f}) {
            k.Box({x, 1.35f, 0}, {1.4f, 0.6f, 1.8f}, Canvas);
        }
        k.Box({-2.9f, 1.4f, 0}, {0.6f, 0.8f, 0.8f}, Shade(Timber, 0.9f));
        // Lashings over the tarpaulins and a rubbing strake along the hull.
        for (float x : {-2.3f, -1.3f, -0.3f, 0.7f, 1.7f, 2.5f}) {
            k.Box({x, 1.36f, 0}, {0.04f, 0.64f, 1.84f}, Hex(0x8a7450));
        }
        k.Box({0, 0.75f, 1.22f}, {6.3f, 0.08f, 0.06f}, Shade(Timber, 1.3f));
        k.Box({0, 0.75f, -1.22f}, {6.3f, 0.08f, 0.06f}, Shade(Timber, 1.3f));
        k.Sack({2.9f, 1.06f, 0.5f}, 0.2f, 0.5f, Canvas);
        k.Sack({2.95f, 1.06f, -0.3f}, 0.18f, 0.42f, Shade(Canvas, 0.9f));
        kit.Moored.push_back(
            &MakePiece(kit, "Barge", k.Done("Barge"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 6.5f, .Depth = 2.5f, .Height = 1.8f}));
    }
}

void Crane(ArenaKit& kit, const std::shared_ptr<const Material>& iron) {
    // A lattice jetty crane: its braced tower on a granite pier, the cab and its counterweight on
    // a slewing ring, and the braced jib reaching out over the water (+z) with its hook.
    ModelKit k;
    k.Bevelled({0, 0.15f, 0}, {2.2f, 0.3f, 2.2f}, 0.04f, Granite);
    const float top = 5.0f;
    // The tower: four corner legs, every face braced bay by bay.
    for (float x : {-0.7f, 0.7f}) {
        for (float z : {-0.7f, 0.7f}) {
            k.Box({x, 0.36f, z}, {0.3f, 0.12f, 0.3f}, Iron);
        }
    }
    for (float s : {-0.7f, 0.7f}) {
        k.Lattice({-0.7f, 0.3f, s}, {-0.7f, top, s}, {1.4f, 0, 0}, Rust, 0.7f, 0.12f);
        k.Lattice({s, 0.3f, -0.7f}, {s, top, -0.7f}, {0, 0, 1.4f}, Rust, 0.7f, 0.1f);
    }
    k.Ladder({0, 0.3f, 0.72f}, top - 0.3f, 0.4f, Iron);
    // The slewing ring, the cab with its lit window, the counterweight behind.
    k.Cylinder({0, top, 0}, 1.0f, 0.14f, Iron, 14);
    k.Box({0, top + 0.7f, 0}, {1.8f, 1.2f, 1.8f}, Shade(Timber, 1.1f));
    k.Window({0, top + 0.8f, 0.91f}, {0.7f, 0.5f}, Shade(Timber, 1.4f), Lit, 2, 1);
    for (float x : {-0.9f, 0.9f}) {
        k.Box({x, top + 0.7f, 0.9f}, {0.08f, 1.24f, 0.08f}, Shade(Timber, 0.8f));
    }
    k.Roof({0, top + 1.3f, 0}, {1.9f, 0, 1.9f}, 0.5f, Hex(0x2a2c30));
    k.Cylinder({0.5f, top + 1.5f, -0.5f}, 0.08f, 0.7f, Iron, 6);
    k.Bevelled({0, top + 0.5f, -1.4f}, {1.1f, 0.8f, 0.8f}, 0.05f, Iron);
    for (float y : {top + 0.3f, top + 0.7f}) {
        k.Box({0, y, -1.81f}, {1.0f, 0.04f, 0.02f}, Rust);
    }
    // The jib: a box girder from the cab's foot out over the water, a stay back to the cab's top.
    const glm::vec3 foot{-0.2f, top + 0.3f, 0.9f};
    const glm::vec3 tip{-0.2f, top + 1.3f, 5.0f};
    for (float w : {0.0f, 0.4f}) {
        k.Lattice(foot + glm::vec3(w, 0, 0), tip + glm::vec3(w, 0, 0), {0, 0.36f, 0}, Rust, 0.55f, 0.08f);
    }
    for (int i = 0; i <= 7; ++i) {
        const glm::vec3 a = foot + (tip - foot) * (float(i) / 7);
        k.Strut(a, a + glm::vec3(0.4f, 0, 0), 0.05f, Rust);
    }
    for (float w : {0.0f, 0.4f}) {
        k.Strut({-0.2f + w, top + 1.9f, 0}, tip + glm::vec3(w, 0.36f, 0), 0.04f, Iron);
    }
    // The sheave at the tip, the falls and the hook block with a sling of sacks.
    k.Pipe({0, tip.y + 0.1f, tip.z}, 0.14f, 0.5f, Iron, 10);
    for (float x : {-0.05f, 0.05f}) {
        k.Box({x, tip.y - 0.8f, tip.z}, {0.02f, 1.8f, 0.02f}, Iron);
    }
    k.Bevelled({0, tip.y - 1.8f, tip.z}, {0.22f, 0.26f, 0.16f}, 0.04f, Iron);
    k.Chain({0, tip.y - 1.95f, tip.z}, 0.5f, Iron, 0.08f);
    k.Sack({-0.12f, tip.y - 3.0f, tip.z}, 0.2f, 0.5f, Canvas);
    k.Sack({0.14f, tip.y - 3.0f, tip.z + 0.05f}, 0.19f, 0.46f, Shade(Canvas, 0.9f));
    kit.Landmarks.push_back(
        &MakePiece(kit, "Jetty_Crane", k.Done("Jetty_Crane"), iron,
                   {.Kind = PieceKind::Landmark, .Width = 2.2f, .Depth = 2.2f, .Height = 7.2f}));
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    {
        ModelKit k;
        k.Tapered({0, 0, 0}, 0.2f, 0.16f, 0.1f, Iron, 12);
        k.Cylinder({0, 0.1f, 0}, 0.16f, 0.3f, Iron, 12);
        for (int i = 0; i < 8; ++i) {
            const float a = 6.2831853f * float(i) / 8;
            k.Box({0.165f * std::sin(a), 0.25f, 0.165f * std::cos(a)}, {0.03f, 0.28f, 0.03f},
                  Shade(Iron, 1.3f), glm::degrees(a));
        }
        k.Cylinder({0, 0.4f, 0}, 0.07f, 2.8f, Iron, 10);
        for (float y : {1.8f, 2.5f}) {
            k.Cylinder({0, y, 0}, 0.09f, 0.06f, Shade(Iron, 1.2f), 10);
        }
        k.Box({0, 3.0f, 0.25f}, {0.05f, 0.05f, 0.5f}, Iron);
        k.Box({0, 3.05f, 0.5f}, {0.3f, 0.06f, 0.3f}, Iron);
        k.Cage({0, 3.22f, 0.5f}, {0.27f, 0.36f, 0.27f}, Iron);
        // A scrolled bracket under the arm, and the post's fluted collar.
        k.Strut({0, 2.6f, 0.02f}, {0, 3.0f, 0.4f}, 0.04f, Iron);
        k.Tapered({0, 0.4f, 0}, 0.11f, 0.07f, 0.4f, Iron, 8);
        // A life ring hangs on the post, red with white quarters.
        constexpr int Segments = 12;
        for (int i = 0; i < Segments; ++i) {
            const float a0 = 6.2831853f * float(i) / Segments;
            const float a1 = 6.2831853f * float(i + 1) / Segments;
            k.Strut({0.21f * std::sin(a0), 1.3f + 0.21f * std::cos(a0), 0.12f},
                    {0.21f * std::sin(a1), 1.3f + 0.21f * std::cos(a1), 0.12f}, 0.08f,
                    (i / 3) % 2 ? Hex(0xb8b0a0) : Hex(0xa8382a));
        }
        ModelKit g;
        g.Box({0, 3.22f, 0.5f}, {0.24f, 0.34f, 0.24f}, GlassCore);
        g.Halo({0, 3.22f, 0.5f}, 0.34f, 0.08f);
        Node& n = MakePiece(kit, "Harbour_Lamp", k.Done("Harbour_Lamp"), paint,
                            {.Kind = PieceKind::StreetLight, .Width = 0.5f, .Depth = 0.8f, .Height = 3.6f});
        AddLamp(n, g.Done("Harbour_Lamp_glass"), glass, {0, 2.7f, 0.5f}, 14, 9);
        kit.StreetLights.push_back(&n);
    }
    {
        ModelKit k;
        k.Box({0, 0.1f, -0.26f}, {0.16f, 0.3f, 0.06f}, Iron);
        k.Box({0, 0.2f, -0.02f}, {0.04f, 0.04f, 0.5f}, Brass);
        k.Cylinder({0, -0.04f, 0.22f}, 0.14f, 0.06f, Brass, 8);
        k.Cylinder({0, -0.46f, 0.22f}, 0.14f, 0.06f, Brass, 8);
        ModelKit g;
        g.Cylinder({0, -0.42f, 0.22f}, 0.11f, 0.38f, GlassCore, 8);
        g.Halo({0, -0.23f, 0.22f}, 0.3f, 0.1f);
        Node& n = MakePiece(kit, "Ship_Lantern", k.Done("Ship_Lantern"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.56f, .Height = 0.7f});
        // The light stands out from the wall and below the glass, so the wall takes a soft splash
        // and the ground the pool, rather than a flat white disc burnt into the wall behind.
        AddLamp(n, g.Done("Ship_Lantern_glass"), glass, {0, -0.5f, 0.8f}, 6, 7);
        kit.WallLights.push_back(&n);
    }
}

void DivingBell(ArenaKit& kit, const std::shared_ptr<const Material>& iron,
                const std::shared_ptr<const Material>& glass) {
    // Faces +z: low coiled hoses and ballast at the front either side of an open middle, the
    // riveted bell hanging in its gantry behind, its portholes glowing.
    ModelKit k;
    const float d = 3.6f;
    for (float x : {-2.1f, -1.5f, 1.5f, 2.1f}) {
        k.Cylinder({x, 0, d / 2 - 0.5f}, 0.34f, 0.22f, x < 0 ? Hex(0x3a3a30) : Rust, 10);
    }
    // The gantry: braced legs of two lattices each on granite footings, raked stays down to the
    // deck behind, and a braced girder across carrying the sheave the bell hangs from.
    for (float s : {-1.0f, 1.0f}) {
        for (float z : {-1.05f, -0.75f}) {
            k.Lattice({s * 2.2f - 0.15f, 0.4f, z}, {s * 2.2f - 0.15f, 5.0f, z}, {0.3f, 0, 0}, Rust, 0.5f,
                      0.07f);
        }
        k.Strut({s * 2.2f, 3.2f, -1.05f}, {s * 2.2f, 0.4f, -2.1f}, 0.08f, Rust);
        k.Bevelled({s * 2.2f, 0.2f, -0.9f}, {0.7f, 0.4f, 0.7f}, 0.04f, Granite);
        k.Bevelled({s * 2.2f, 0.2f, -2.1f}, {0.4f, 0.4f, 0.4f}, 0.03f, Granite);
        k.Pipe({s * 1.4f, 0.15f, 0.2f}, 0.1f, 1.4f, Hex(0x4a4a3a), 8);
    }
    for (float z : {-1.08f, -0.72f}) {
        k.Lattice({-2.4f, 5.0f, z}, {2.4f, 5.0f, z}, {0, 0.36f, 0}, Rust, 0.5f, 0.07f);
    }
    k.Pipe({0, 4.85f, -0.9f}, 0.16f, 0.16f, Iron, 10);
    // The bell: a cone over a drum, brass-banded.
    k.Cylinder({0, 1.0f, -0.9f}, 1.05f, 1.4f, Shade(Brass, 0.8f), 14);
    k.Cone({0, 2.4f, -0.9f}, 1.05f, 1.0f, Shade(Brass, 0.9f), 14);
    k.Cylinder({0, 1.0f, -0.9f}, 1.1f, 0.1f, Iron, 14);
    k.Cylinder({0, 2.3f, -0.9f}, 1.1f, 0.1f, Iron, 14);
    k.Cylinder({0, 3.3f, -0.9f}, 0.14f, 0.3f, Iron, 8);
    k.Box({0, 0.5f, -0.9f}, {2.4f, 0.1f, 2.4f}, Tarred);
    // Rivets round the bands, brass rims about the portholes, the lifting chain from the gantry
    // and the air hoses coiled on the deck.
    for (float y : {1.05f, 2.35f}) {
        for (int i = 0; i < 14; ++i) {
            const float a = 6.2831853f * (float(i) + 0.5f) / 14;
            k.Box({1.12f * std::sin(a), y, -0.9f + 1.12f * std::cos(a)}, {0.05f, 0.05f, 0.05f},
                  Shade(Brass, 1.2f));
        }
    }
    for (float x : {-0.5f, 0.5f}) {
        k.Cylinder({x, 1.65f, 0.14f}, 0.22f, 0.04f, Shade(Brass, 1.3f), 10);
    }
    k.Chain({0, 5.0f, -0.9f}, 1.5f, Iron, 0.14f);
    for (float s : {-1.0f, 1.0f}) {
        k.Cylinder({s * 1.6f, 0, -0.3f}, 0.3f, 0.1f, Hex(0x3a3a30), 12);
        k.Cylinder({s * 1.6f, 0.1f, -0.3f}, 0.26f, 0.1f, Shade(Hex(0x3a3a30), 1.2f), 12);
        k.Pipe({s * 1.05f, 0.08f, -0.3f}, 0.05f, 0.9f, Hex(0x3a3a30), 6);
    }
    ModelKit g;
    for (float x : {-0.5f, 0.5f}) {
        g.Box({x, 1.65f, 0.16f}, {0.32f, 0.32f, 0.04f}, glm::vec4(1));
    }
    Node& n = MakePiece(kit, "Prop_diving_bell", k.Done("Prop_diving_bell"), iron,
                        {.Kind = PieceKind::Landmark, .Width = 4.8f, .Depth = d, .Height = 5.4f});
    AddLamp(n, g.Done("Prop_diving_bell_glass"), glass, {0, 1.65f, 0.5f}, 3, 4);
    kit.BossLandmarks.push_back(&n);
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    m.MoonAngles = {40, -50};
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood fog = Mood("fog");
    fog.Fog = {0.2f, 0.24f, 0.26f, 1};
    fog.FogStart = 8;
    fog.FogEnd = 27;
    fog.Sky = {0.28f, 0.33f, 0.36f, 1};
    fog.Equator = {0.22f, 0.25f, 0.26f, 1};
    fog.Ground = {0.12f, 0.13f, 0.13f, 1};
    fog.MoonIntensity = 0.45f;
    fog.LampScale = 1.2f;
    fog.Post = Grade(0.32f, 0.95f, 0.8f, {0.96f, 1.0f, 1.03f}, {0.025f, 0.03f, 0.035f}, 1.0f, 0.25f);
    kit.Moods.push_back(fog);

    ArenaMood night = Mood("night");
    night.Fog = {0.06f, 0.09f, 0.13f, 1};
    night.Sky = {0.22f, 0.3f, 0.42f, 1};
    night.Equator = {0.16f, 0.19f, 0.24f, 1};
    night.Ground = {0.1f, 0.1f, 0.1f, 1};
    night.Moon = {0.6f, 0.75f, 0.95f, 1};
    night.MoonIntensity = 0.75f;
    night.Post = Grade(0.35f, 1.1f, 1.0f, {0.94f, 0.99f, 1.06f}, {0.005f, 0.012f, 0.025f}, 0.85f, 0.32f);
    kit.Moods.push_back(night);

    // The drowned rise: a black sea-fog rolls in low and close, thick with the harbour's silt,
    // a brackish umber murk that smothers the moon to a sallow smudge and drains the quay of the
    // night's blue; the lamps burn on in their own amber, small pools of warmth in it. The fog is
    // never teal: that is the risen's own light, the one cold thing in the picture that glows so.
    ArenaMood deep = Mood("deep");
    deep.Fog = {0.085f, 0.076f, 0.058f, 1};
    deep.FogStart = 5;
    deep.FogEnd = 20;
    deep.Sky = {0.23f, 0.21f, 0.16f, 1};
    deep.Equator = {0.16f, 0.14f, 0.11f, 1};
    deep.Ground = {0.08f, 0.07f, 0.05f, 1};
    deep.Moon = {0.8f, 0.75f, 0.58f, 1};
    deep.MoonIntensity = 0.9f;
    deep.Lamp = {1.0f, 0.62f, 0.34f, 1};
    deep.LampScale = 1.15f;
    deep.Key = {1.0f, 0.74f, 0.5f, 1};
    deep.Wet = 1.15f;
    deep.Post = Grade(0.44f, 1.08f, 0.74f, {1.04f, 1.0f, 0.9f}, {0.012f, 0.009f, 0.003f}, 0.95f, 0.48f);
    kit.Moods.push_back(deep);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> DocksKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "docks";
        k->Layouts = {"quay"};
        k->Road = Ground("Dock_Setts", GroundMaps::Cobbles({0x4e504e, 0x121414, 0.22f}, 8, 10, 31), 0.86f,
                         glm::vec4(1), 2.5f);
        // The quay's walks are decked in timber bays between bands of granite coping.
        k->Walk = Ground("Quay_Deck", GroundMaps::Deck({0x4e443a, 0x0c0a08, 0.16f}, 0x62625e, 32), 0.72f,
                         glm::vec4(1), 1.4f);
        k->WalkTile = 8;
        k->Backlot = Ground("Dock_Boards", GroundMaps::Bricks({0x4a3a2a, 0x140e0a, 0.25f}, 14, 2, 33), 0.4f);
        k->Water =
            Ground("Harbour_Water", GroundMaps::Ripples(0x1e2428, 0x5e686e, 34), 0.97f, glm::vec4(1), 1.0f);
        k->LightPool = PoolMaterial();
        auto paint = Paint("Docks_Paint", 0.3f);
        auto iron = Paint("Docks_Iron", 0.5f, 0.4f);
        auto glass = Glass("Docks_Lamp_Glass", {1, 0.66f, 0.36f});
        Sides(*k, paint);
        Cargo(*k, paint);
        Freight(*k, paint);
        Edge(*k, iron);
        Boats(*k, paint);
        Crane(*k, iron);
        Lamps(*k, paint, glass);
        DivingBell(*k, iron, glass);
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
