// The works: brick halls with sawtooth roofs and iron sheds, a works gate, gantries over the
// road, chimneys, machines, coal and scrap, arc lamps, the founder's statue and the forge furnace.
#include <string_view>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Brick = Hex(0x5e2e22);
const glm::vec4 Soot = Hex(0x2a2420);
const glm::vec4 Iron = Hex(0x1c1e20);
const glm::vec4 Rust = Hex(0x6e3a1e);
const glm::vec4 Sheet = Hex(0x44484a);
const glm::vec4 Pane = Hex(0x1e2628);
const glm::vec4 Glow = Hex(0xb0642a);
const glm::vec4 Stone = Hex(0x6a645a);
const glm::vec4 Coal = Hex(0x141312);

// A works hall: the face is the plane z = 0, tall arched windows, some lit by the fires within.
void Hall(ModelKit& k, float w, float h, float d, glm::vec4 wall, int seed, bool sawtooth) {
    k.Box({0, h / 2, -d / 2}, {w, h, d}, Shade(wall, 0.82f));
    k.Box({0, 0.4f, 0.04f}, {w, 0.8f, 0.1f}, Soot);
    // Coursed brick (or riveted plates on an iron shed) up to the window sills.
    if (wall == Sheet) {
        k.Masonry({0, 0.8f, 0}, w, h * 0.25f - 0.8f, wall, 0.6f, 1.0f);
    } else {
        k.Masonry({0, 0.8f, 0}, w, h * 0.25f - 0.8f, wall, 0.26f, 0.6f);
        k.Masonry({0, h * 0.75f + 0.3f, 0}, w, h * 0.25f - 0.6f, Shade(wall, 0.9f), 0.26f, 0.6f);
    }
    // A steam main along the front on brackets, an iron ladder to the roof and a hoist chain.
    k.PipeRun({0, 1.45f + 0.3f * float(seed % 2), 0.42f}, w, 0.11f, Rust, 1.1f, 0.4f);
    k.Ladder({w / 2 - 0.55f, 0.8f, 0.2f}, h - 0.8f, 0.4f, Iron);
    k.Chain({-w / 2 + 0.7f, h - 0.4f, 0.6f}, 2.2f, Iron);
    int bays = w > 4.5f ? 3 : 2;
    float step = w / float(bays);
    for (int i = 0; i <= bays; ++i) {
        k.Box({-w / 2 + step * float(i), h / 2, 0.1f}, {0.3f, h, 0.2f}, Shade(wall, 1.1f));
    }
    for (int i = 0; i < bays; ++i) {
        float x = -w / 2 + step * (float(i) + 0.5f);
        bool lit = (i + seed) % 2 == 0;
        // Many-paned iron factory glazing.
        k.Window({x, h * 0.5f, 0.04f}, {step * 0.55f, h * 0.5f}, Iron, lit ? Glow : Pane, 4, 6);
        k.Arch({x, h * 0.75f, 0.08f}, step * 0.275f, 0.14f, 0.14f, Shade(wall, 1.25f), 6);
    }
    k.Box({0, h - 0.15f, 0.12f}, {w + 0.1f, 0.3f, 0.3f}, Shade(wall, 0.8f));
    // Rain off the roof down the inner piers, and what waits at the hall's foot for the cart.
    for (int i = 1; i < bays; ++i) {
        k.Downpipe({-w / 2 + step * float(i), 0, 0.32f}, h - 0.3f, 0.07f, Iron);
    }
    if (seed % 3 == 0) {
        k.Barrel({-w / 2 + 0.55f, 0, 0.55f}, 0.24f, 0.8f, Hex(0x3a4238), Iron);
        k.Barrel({-w / 2 + 1.05f, 0, 0.5f}, 0.24f, 0.8f, Hex(0x4a3a2a), Iron);
    } else if (seed % 3 == 1) {
        k.Crate({w / 2 - 0.9f, 0, 0.55f}, {0.6f, 0.55f, 0.6f}, Hex(0x5a4a32), 6);
        k.Sack({w / 2 - 0.35f, 0, 0.6f}, 0.2f, 0.5f, Hex(0x5a4c36));
    } else {
        k.Rubble({-w / 2 + 0.8f, 0, 0.5f}, 0.35f, 10, Coal, 53);
    }
    if (sawtooth) {
        for (int i = 0; i < 3; ++i) {
            float z = -d / 6 - d / 3 * float(i);
            k.Box({0, h + 0.6f, z + d / 6 - 0.05f}, {w, 1.2f, 0.1f}, Pane);
            k.Roof({0, h, z}, {w, 0, d / 3}, 1.2f, Sheet);
        }
    } else {
        k.Roof({0, 0, -d / 2}, {w, h, d}, 1.2f, Sheet);
    }
}

std::shared_ptr<const Mesh> FarHall(float w, float h, float d, glm::vec4 wall) {
    ModelKit k;
    k.Box({0, h / 2, -d / 2}, {w, h, d}, wall);
    k.Box({0, h * 0.5f, 0.04f}, {w * 0.7f, h * 0.5f, 0.08f}, Pane);
    k.Roof({0, 0, -d / 2}, {w, h, d}, 1.2f, Sheet);
    return k.Done("hall_far");
}

void Halls(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    struct Spec {
        const char* Name;
        float W, H;
        glm::vec4 Wall;
        bool Sawtooth;
    };
    int seed = 0;
    for (Spec s :
         {Spec{"Hall_Brick", 5.2f, 7.0f, Brick, true}, Spec{"Hall_Sooty", 5.0f, 8.0f, Hex(0x3e2e28), false},
          Spec{"Shed_Iron", 4.8f, 5.4f, Sheet, true}}) {
        ModelKit k;
        Hall(k, s.W, s.H, 4, s.Wall, seed++, s.Sawtooth);
        if (s.Wall == Sheet) {
            // Corrugations on the iron shed.
            for (int i = 0; i < int(s.W / 0.28f); ++i) {
                k.Box({-s.W / 2 + 0.14f + 0.28f * float(i), 0.6f, 0.1f}, {0.06f, 1.2f, 0.03f},
                      Shade(Sheet, 0.8f));
            }
        }
        Node& hall = MakePiece(kit, s.Name, k.Done(s.Name), paint,
                               {.Kind = PieceKind::Side,
                                .Width = s.W,
                                .Depth = 4,
                                .Height = s.H,
                                .FarMesh = FarHall(s.W, s.H, 4, s.Wall)});
        // The tall mill's fires behind its lit bays, glowing from within, so a mill down the lane
        // still shows its windows through the smog instead of sinking into one even haze; the far
        // mesh keeps them, as it keeps no panes of its own. The other halls go without, within the
        // arena's renderers.
        if (std::string_view(s.Name) != "Hall_Sooty") {
            kit.Sides.push_back(&hall);
            continue;
        }
        ModelKit fires;
        const int bays = s.W > 4.5f ? 3 : 2;
        const float step = s.W / float(bays);
        for (int i = 0; i < bays; ++i) {
            if ((i + seed - 1) % 2 == 0) {
                fires.Fade({-s.W / 2 + step * (float(i) + 0.5f), s.H * 0.5f, 0.06f},
                           {step * 0.5f, s.H * 0.46f}, Hex(0xd8843a), Hex(0x7a3a16));
            }
        }
        AddWindowGlow(hall, fires.Done((std::string(s.Name) + "_fires").c_str()));
        kit.Sides.push_back(&hall);
    }
    {
        // The works gate across the far end: brick piers, iron gates ajar, a lit gatehouse.
        ModelKit k;
        k.Box({0, 3, -0.8f}, {14, 6, 1.6f}, Shade(Brick, 0.9f));
        for (float s : {-1.0f, 1.0f}) {
            k.Masonry({s * 4.9f, 0.3f, 0}, 4.0f, 5.4f, Brick, 0.26f, 0.6f);
        }
        k.Cornice({0, 6.2f, 0}, 14, 0.4f, Shade(Brick, 0.8f), 0.7f);
        k.Box({0, 1.8f, 0.02f}, {4.4f, 3.6f, 0.04f}, Hex(0x0c0a08));
        for (float s : {-1.0f, 1.0f}) {
            k.Bevelled({s * 2.5f, 2.4f, 0.3f}, {0.8f, 4.8f, 0.8f}, 0.06f, Stone);
            k.Box({s * 1.2f, 1.6f, 0.15f}, {2.0f, 3.0f, 0.06f}, Iron, s * 12);
            for (int i = 0; i < 6; ++i) {
                k.Box({s * (0.4f + 0.3f * float(i)), 1.7f, 0.2f}, {0.04f, 3.2f, 0.04f}, Iron, s * 12);
            }
            k.Box({s * 4.5f, 1.5f, 0.05f}, {1.2f, 0.9f, 0.06f}, Glow);
        }
        k.Box({0, 4.6f, 0.1f}, {5.8f, 0.7f, 0.2f}, Iron);
        kit.EndCaps.push_back(
            &MakePiece(kit, "Works_Gate", k.Done("Works_Gate"), paint,
                       {.Kind = PieceKind::EndCap, .Width = 14, .Depth = 1.6f, .Height = 6}));
    }
}

void Gantries(ArenaKit& kit, const std::shared_ptr<const Material>& iron) {
    {
        // A pipe bridge over the road, 4 wide; the builder stretches it from kerb to kerb.
        ModelKit k;
        for (float s : {-1.0f, 1.0f}) {
            k.Box({s * 1.9f, 2.4f, 0}, {0.22f, 4.8f, 0.4f}, Rust);
            k.Box({s * 1.9f, 0.1f, 0}, {0.5f, 0.2f, 0.6f}, Iron);
        }
        k.Box({0, 4.9f, 0}, {4, 0.3f, 0.5f}, Rust);
        k.Pipe({0, 5.2f, 0.1f}, 0.14f, 4, Iron, 8);
        k.Pipe({0, 5.15f, -0.2f}, 0.09f, 4, Hex(0x6a5a3a), 8);
        kit.Ribs.push_back(
            &MakePiece(kit, "Pipe_Bridge", k.Done("Pipe_Bridge"), iron,
                       {.Kind = PieceKind::Landmark, .Width = 4, .Depth = 0.6f, .Height = 5.4f}));
    }
    {
        ModelKit k;
        for (float s : {-1.0f, 1.0f}) {
            k.Box({s * 1.9f, 2.6f, 0}, {0.3f, 5.2f, 0.3f}, Iron);
        }
        k.Box({0, 5.0f, 0}, {4, 0.4f, 0.3f}, Iron);
        for (int i = 0; i < 5; ++i) {
            k.Box({-1.6f + 0.8f * float(i), 4.6f, 0}, {0.06f, 0.5f, 0.06f}, Rust, 35);
        }
        k.Box({0.6f, 4.0f, 0}, {0.04f, 1.0f, 0.04f}, Iron);
        k.Box({0.6f, 3.45f, 0}, {0.2f, 0.12f, 0.2f}, Rust);
        kit.Ribs.push_back(
            &MakePiece(kit, "Crane_Gantry", k.Done("Crane_Gantry"), iron,
                       {.Kind = PieceKind::Landmark, .Width = 4, .Depth = 0.4f, .Height = 5.2f}));
    }
}

void Chimneys(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        ModelKit k;
        k.Box({0, 1, 0}, {2.4f, 2, 2.4f}, Soot);
        k.Cylinder({0, 2, 0}, 0.9f, 14, Brick, 10);
        k.Cylinder({0, 15.6f, 0}, 1.05f, 0.5f, Soot, 10);
        for (float y : {6.0f, 10.0f}) {
            k.Cylinder({0, y, 0}, 0.95f, 0.2f, Iron, 10);
        }
        kit.Skyline.push_back(
            &MakePiece(kit, "Chimney_Tall", k.Done("Chimney_Tall"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 2.4f, .Depth = 2.4f, .Height = 16}));
    }
    {
        ModelKit k;
        k.Box({0, 2, 0}, {4, 4, 2.4f}, Shade(Brick, 0.8f));
        for (float x : {-1.1f, 1.1f}) {
            k.Cylinder({x, 4, 0}, 0.55f, 7.5f, Brick, 8);
            k.Cylinder({x, 11.3f, 0}, 0.65f, 0.4f, Soot, 8);
        }
        kit.Skyline.push_back(
            &MakePiece(kit, "Chimney_Pair", k.Done("Chimney_Pair"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 4, .Depth = 2.4f, .Height = 11.7f}));
    }
}

void Machines(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
              const std::shared_ptr<const Material>& iron) {
    {
        // A kerbside steam winch: boiler drum, flywheel and piston.
        ModelKit k;
        k.Box({0, 0.1f, 0}, {1.0f, 0.2f, 0.8f}, Iron);
        k.Pipe({0, 0.55f, 0}, 0.3f, 0.9f, Hex(0x2e3a2e), 10);
        k.Cylinder({0.3f, 0.85f, 0}, 0.08f, 0.5f, Iron, 6);
        k.Arch({-0.2f, 0.7f, 0.35f}, 0.4f, 0.08f, 0.06f, Rust, 8);
        kit.Quayside.push_back(
            &MakePiece(kit, "Steam_Winch", k.Done("Steam_Winch"), iron,
                       {.Kind = PieceKind::Prop, .Width = 1.0f, .Depth = 0.8f, .Height = 1.35f}));
    }
    {
        ModelKit k;
        k.Cone({0, 0, 0}, 0.42f, 0.38f, Coal, 7);
        k.Cone({0.22f, 0, 0.1f}, 0.26f, 0.24f, Shade(Coal, 1.3f), 6);
        // Lumps rolled off the heap, and the shovel left in it.
        k.Rubble({0, 0, 0}, 0.5f, 12, Shade(Coal, 1.5f), 41);
        k.Box({-0.1f, 0.3f, 0.05f}, {0.05f, 0.7f, 0.05f}, Hex(0x5a4a32), 20);
        k.Box({-0.05f, 0.02f, 0.08f}, {0.22f, 0.03f, 0.26f}, Iron, 20);
        kit.Props.push_back(
            &MakePiece(kit, "Coal_Heap", k.Done("Coal_Heap"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.84f, .Depth = 0.84f, .Height = 0.38f}));
    }
    {
        ModelKit k;
        k.Barrel({0, 0, 0}, 0.25f, 0.85f, Hex(0x3a4238), Iron);
        k.Cylinder({0.12f, 0.85f, 0.05f}, 0.04f, 0.05f, Rust, 6);
        kit.Props.push_back(
            &MakePiece(kit, "Oil_Drum", k.Done("Oil_Drum"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.57f, .Depth = 0.57f, .Height = 0.85f}));
    }
    {
        ModelKit k;
        k.Cylinder({0, 0, 0}, 0.38f, 0.1f, Rust, 12);
        for (int i = 0; i < 8; ++i) {
            k.Box({0, 0.05f, 0}, {0.92f, 0.1f, 0.1f}, Rust, float(i) * 22.5f);
        }
        k.Box({0.2f, 0.14f, 0.3f}, {0.5f, 0.08f, 0.12f}, Iron, 30);
        kit.Props.push_back(
            &MakePiece(kit, "Scrap_Gear", k.Done("Scrap_Gear"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.92f, .Depth = 0.92f, .Height = 0.2f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.25f, 0}, {0.8f, 0.5f, 0.55f}, Hex(0x5a4a32));
        k.Box({0, 0.52f, 0}, {0.7f, 0.06f, 0.45f}, Iron);
        for (int i = 0; i < 3; ++i) {
            k.Pipe({0, 0.6f + 0.08f * float(i), -0.12f + 0.12f * float(i)}, 0.04f, 0.75f, Rust, 6);
        }
        kit.Props.push_back(
            &MakePiece(kit, "Ingot_Cart", k.Done("Ingot_Cart"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.8f, .Depth = 0.55f, .Height = 0.7f}));
    }
}

void Stores(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        // Scrap waiting for the furnace: bent pipe, plates and a length of chain on a heap.
        ModelKit k;
        k.Rubble({0, 0, 0}, 0.45f, 14, Rust, 43);
        k.PipeRun({0.05f, 0.14f, 0.1f}, 0.8f, 0.06f, Shade(Rust, 1.2f), 0.4f, 0);
        k.Box({-0.15f, 0.2f, -0.1f}, {0.5f, 0.03f, 0.35f}, Shade(Iron, 1.6f), 25);
        k.Chain({0.25f, 0.32f, -0.15f}, 0.3f, Iron, 0.08f);
        kit.Props.push_back(
            &MakePiece(kit, "Scrap_Heap", k.Done("Scrap_Heap"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.95f, .Depth = 0.95f, .Height = 0.36f}));
    }
    {
        // Crates of bolts and castings, one opened.
        ModelKit k;
        k.Crate({-0.28f, 0, 0}, {0.55f, 0.5f, 0.55f}, Hex(0x5a4a32), -5);
        k.Crate({0.3f, 0, 0.02f}, {0.5f, 0.4f, 0.5f}, Hex(0x4e4230), 8);
        k.Rubble({0.3f, 0.42f, 0.02f}, 0.18f, 8, Shade(Iron, 1.8f), 47);
        kit.Props.push_back(
            &MakePiece(kit, "Crates_Castings", k.Done("Crates_Castings"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.1f, .Depth = 0.6f, .Height = 0.55f}));
    }
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    {
        // An arc lamp on a works standard: a plinth, a tapered post with collars, a
        // braced arm reaching over the road, and the globe hanging under its enamelled
        // reflector with the carbons' housing on top.
        ModelKit k;
        k.Bevelled({0, 0.18f, 0}, {0.36f, 0.36f, 0.36f}, 0.04f, Shade(Iron, 1.2f));
        k.Tapered({0, 0.36f, 0}, 0.09f, 0.055f, 3.1f, Iron, 8);
        for (float y : {0.5f, 2.9f}) {
            k.Cylinder({0, y, 0}, 0.085f, 0.06f, Shade(Iron, 1.3f), 8);
        }
        k.Strut({0, 3.4f, 0}, {0, 3.52f, 0.62f}, 0.06f, Iron);
        k.Strut({0, 2.95f, 0.02f}, {0, 3.44f, 0.4f}, 0.035f, Iron);
        k.Cylinder({0, 3.4f, 0.6f}, 0.05f, 0.16f, Iron, 8);
        k.Cone({0, 3.3f, 0.6f}, 0.26f, 0.16f, Shade(Hex(0x3a3e3a), 1.2f), 10);
        ModelKit g;
        g.Tapered({0, 3.06f, 0.6f}, 0.07f, 0.11f, 0.12f, GlassCore, 8);
        g.Tapered({0, 3.18f, 0.6f}, 0.11f, 0.07f, 0.1f, GlassCore, 8);
        g.Halo({0, 3.16f, 0.6f}, 0.22f, 0.06f);
        Node& n = MakePiece(kit, "Arc_Lamp", k.Done("Arc_Lamp"), paint,
                            {.Kind = PieceKind::StreetLight, .Width = 0.4f, .Depth = 1.0f, .Height = 3.6f});
        AddLamp(n, g.Done("Arc_Lamp_glass"), glass, {0, 3.1f, 0.6f}, 15, 9.5f);
        kit.StreetLights.push_back(&n);
    }
    {
        ModelKit k;
        k.Box({0, 0, -0.24f}, {0.34f, 0.34f, 0.08f}, Iron);
        k.Pipe({0, 0, -0.05f}, 0.16f, 0.3f, Iron, 8);
        for (float x : {-0.1f, 0.0f, 0.1f}) {
            k.Box({x, 0, 0.12f}, {0.02f, 0.3f, 0.02f}, Iron);
        }
        ModelKit g;
        g.Box({0, 0, 0.02f}, {0.24f, 0.24f, 0.16f}, GlassCore);
        g.Halo({0, 0, 0.1f}, 0.26f, 0.08f);
        Node& n = MakePiece(kit, "Bulkhead_Lamp", k.Done("Bulkhead_Lamp"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.5f, .Height = 0.4f});
        // The light stands out from the wall and below the glass, so the wall takes a soft splash
        // and the ground the pool, rather than a flat white disc burnt into the wall behind.
        AddLamp(n, g.Done("Bulkhead_Lamp_glass"), glass, {0, -0.4f, 0.8f}, 6, 7);
        kit.WallLights.push_back(&n);
    }
}

void Monument(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // The founder on a plinth with a cast flywheel at his feet, railed round with iron and his
    // name on a moulded die.
    ModelKit k;
    const glm::vec4 bronze = Hex(0x3a4a40);
    k.Bevelled({0, 0.4f, 0}, {1.8f, 0.8f, 1.8f}, 0.08f, Stone);
    k.Bevelled({0, 1.4f, 0}, {1.1f, 1.2f, 1.1f}, 0.06f, Shade(Stone, 1.1f));
    k.Cornice({0, 2.05f, 0.55f}, 1.1f, 0.12f, Shade(Stone, 1.2f), 0.3f);
    k.Box({0, 1.4f, 0.56f}, {0.7f, 0.3f, 0.02f}, bronze);
    k.Cylinder({0, 2.0f, 0}, 0.28f, 1.4f, bronze, 8);
    k.Cylinder({0, 3.4f, 0}, 0.16f, 0.3f, bronze, 8);
    k.Box({0.35f, 2.8f, 0}, {0.5f, 0.12f, 0.12f}, bronze, -25);
    k.Arch({0, 0.8f, 0.92f}, 0.45f, 0.08f, 0.06f, bronze, 8);
    for (float s : {-1.0f, 1.0f}) {
        k.Railing({-0.85f, 0.8f, s * 0.85f}, 1.7f, 0.45f, Iron, 0.14f);
    }
    kit.Landmarks.push_back(
        &MakePiece(kit, "Founder_Statue", k.Done("Founder_Statue"), stone,
                   {.Kind = PieceKind::Landmark, .Width = 1.8f, .Depth = 1.8f, .Height = 3.7f}));
}

void ForgeFurnace(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
                  const std::shared_ptr<const Material>& glass) {
    // Faces +z: low anvils and quench troughs at the front either side of an open middle, the
    // furnace's brick mouth glowing behind with its chimney above.
    ModelKit k;
    const float d = 3.6f;
    for (float s : {-1.0f, 1.0f}) {
        k.Box({s * 1.9f, 0.3f, d / 2 - 0.5f}, {0.7f, 0.6f, 0.4f}, Iron);
        k.Box({s * 1.9f, 0.65f, d / 2 - 0.5f}, {0.9f, 0.12f, 0.3f}, Iron);
        k.Box({s * 1.4f, 0.25f, 0.4f}, {0.5f, 0.5f, 1.0f}, Soot);
        k.Box({s * 1.4f, 0.5f, 0.4f}, {0.4f, 0.02f, 0.9f}, Hex(0x1a2a30));
        k.Box({s * 1.9f, 2.0f, -1.0f}, {1.0f, 4.0f, 1.6f}, Brick);
        // The piers' fire brick, banded with iron straps against the heat.
        k.Masonry({s * 1.9f, 0.2f, -0.2f}, 1.0f, 3.6f, Shade(Brick, 1.1f), 0.24f, 0.5f);
        for (float y : {1.1f, 2.6f}) {
            k.Box({s * 1.9f, y, -0.17f}, {1.06f, 0.1f, 0.06f}, Iron);
        }
        // The iron doors swung back from the mouth, and the coal heaped ready by the piers.
        k.Box({s * 1.25f, 1.25f, -0.05f}, {0.9f, 1.9f, 0.08f}, Shade(Iron, 1.3f), s * -70);
        k.Rubble({s * 2.3f, 0, 0.6f}, 0.4f, 12, Coal, s < 0 ? 57u : 59u);
    }
    k.Box({0, 3.4f, -1.0f}, {2.8f, 1.2f, 1.6f}, Brick);
    k.Masonry({0, 2.85f, -0.2f}, 2.8f, 1.1f, Shade(Brick, 0.95f), 0.24f, 0.5f);
    k.Arch({0, 2.5f, -0.15f}, 0.9f, 0.3f, 0.2f, Stone, 8);
    k.Box({0, 1.25f, -1.0f}, {1.8f, 2.5f, 1.6f}, Hex(0x140c08));
    k.Cylinder({0, 4.0f, -1.0f}, 0.6f, 3.5f, Shade(Brick, 0.85f), 10);
    k.Cylinder({0, 7.5f, -1.0f}, 0.7f, 0.3f, Soot, 10);
    for (float y : {5.0f, 6.3f}) {
        k.Cylinder({0, y, -1.0f}, 0.64f, 0.12f, Iron, 10);
    }
    // The blast main from the blower, and the chain of the damper.
    k.PipeRun({0, 4.3f, -0.1f}, 3.6f, 0.14f, Rust, 1.2f, 0.3f);
    k.Chain({0.9f, 4.1f, -0.05f}, 1.2f, Iron);
    ModelKit g;
    g.Box({0, 1.0f, -0.5f}, {1.5f, 1.6f, 0.1f}, glm::vec4(1));
    Node& n = MakePiece(kit, "Prop_forge_furnace", k.Done("Prop_forge_furnace"), paint,
                        {.Kind = PieceKind::Landmark, .Width = 4.8f, .Depth = d, .Height = 7.8f});
    AddLamp(n, g.Done("Prop_forge_furnace_glass"), glass, {0, 1.0f, 0.2f}, 6, 6);
    kit.BossLandmarks.push_back(&n);
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    m.MoonAngles = {48, 30};
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood smog = Mood("smog");
    smog.Fog = {0.22f, 0.19f, 0.14f, 1};
    smog.FogStart = 7;
    smog.FogEnd = 26;
    smog.Sky = {0.32f, 0.28f, 0.22f, 1};
    smog.Equator = {0.24f, 0.2f, 0.16f, 1};
    smog.Ground = {0.13f, 0.11f, 0.09f, 1};
    smog.Moon = {0.9f, 0.78f, 0.55f, 1};
    smog.MoonIntensity = 0.45f;
    smog.Wet = 0.75f;
    smog.LampScale = 1.15f;
    smog.Post = Grade(0.32f, 0.97f, 0.8f, {1.04f, 0.99f, 0.9f}, {0.03f, 0.025f, 0.015f}, 0.95f, 0.3f);
    kit.Moods.push_back(smog);

    ArenaMood night = Mood("night");
    night.Fog = {0.08f, 0.08f, 0.1f, 1};
    night.Sky = {0.24f, 0.26f, 0.34f, 1};
    night.Equator = {0.18f, 0.17f, 0.18f, 1};
    night.Ground = {0.11f, 0.09f, 0.08f, 1};
    night.MoonIntensity = 0.8f;
    night.Post = Grade(0.35f, 1.1f, 0.95f, {0.98f, 0.98f, 1.02f}, {0.01f, 0.01f, 0.015f}, 0.8f, 0.32f);
    kit.Moods.push_back(night);

    // The furnaces' glow is in the fog and the lamps; the moon stays a pale, warm grey, so the
    // picture keeps its contrast and the fighters their colours.
    ArenaMood forge = Mood("forge");
    forge.Fog = {0.17f, 0.09f, 0.06f, 1};
    forge.FogStart = 9;
    forge.FogEnd = 30;
    forge.Sky = {0.32f, 0.25f, 0.21f, 1};
    forge.Equator = {0.22f, 0.16f, 0.12f, 1};
    forge.Ground = {0.12f, 0.09f, 0.07f, 1};
    forge.Moon = {0.9f, 0.72f, 0.58f, 1};
    forge.MoonIntensity = 0.7f;
    forge.Lamp = {1.0f, 0.52f, 0.22f, 1};
    forge.LampScale = 1.3f;
    forge.Wet = 0.6f;
    forge.Post = Grade(0.32f, 1.1f, 1.02f, {1.03f, 0.98f, 0.93f}, {0.012f, 0.008f, 0.004f}, 1.15f, 0.4f);
    kit.Moods.push_back(forge);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> IndustrialKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "industrial";
        k->Layouts = {"works"};
        // Granite setts pale enough, and dull enough when wet, that the lane still reads on a
        // clear night and in the rift's smoulder.
        k->Road = Ground("Works_Setts", GroundMaps::Cobbles({0x605a52, 0x2a2620, 0.2f}, 8, 9, 41), 0.7f,
                         glm::vec4(1), 2.5f);
        // Blue engineering bricks, hard and dark, so a red coat or a furnace's glow stands out on them.
        k->Walk = Ground("Works_Bricks", GroundMaps::Bricks({0x4a4244, 0x121012, 0.2f}, 14, 5, 42), 0.55f,
                         glm::vec4(1), 1.5f);
        k->Backlot = Ground("Cinder_Yard", GroundMaps::Flags({0x2e2a26, 0x0e0c0a, 0.35f}, 3, 3, 43), 0.3f);
        k->Water = Ground("Slag_Water", GroundMaps::Ripples(0x141210, 0x3a3024, 44), 0.9f);
        k->LightPool = PoolMaterial();
        auto paint = Paint("Works_Paint", 0.28f);
        auto iron = Paint("Works_Iron", 0.5f, 0.45f);
        auto stone = Paint("Works_Stone", 0.4f);
        // A little below the other kits' glass: the arc lamps hang over the lane close to the
        // camera, where a full glow blooms wider than the globe.
        auto glass = Glass("Works_Lamp_Glass", {0.85f, 0.6f, 0.34f});
        Halls(*k, paint);
        Gantries(*k, iron);
        Chimneys(*k, paint);
        Machines(*k, paint, iron);
        Stores(*k, paint);
        Lamps(*k, paint, glass);
        Monument(*k, stone);
        ForgeFurnace(*k, paint, glass);
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
