// The night city: tenements of brick and plaster over wet cobbles, gas lamps, barrels and crates,
// a monument, a skyline of spires and stacks, and the trash throne.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Trim = Hex(0x8a7d68);
const glm::vec4 Pane = Hex(0x18202b);
const glm::vec4 ShopPane = Hex(0x4a3a22);
const glm::vec4 Wood = Hex(0x3a2818);
const glm::vec4 Iron = Hex(0x1d1e21);
const glm::vec4 Slate = Hex(0x2a2d33);

// Lamplight behind curtains, as bright as the unlit glow draws it.
const glm::vec4 Glow = Hex(0xe0a05a);
const glm::vec4 Stone = Hex(0x5a554c);

// What sets one tenement apart from the next.
struct Front {
    float W;
    float H;
    float D;
    glm::vec4 Wall;
    int Seed;
    bool Shop;
    // Whether some of its rooms are lit (its panes go on the glow).
    bool Lit;
};

// Where the window of a column and floor is, and whether it is lit.
bool LitAt(const Front& f, int column, int floor) {
    return f.Lit && (column * 5 + floor * 3 + f.Seed) % 4 == 1;
}

int Columns(float w) {
    return std::max(2, int(w / 1.25f));
}

// The floors above the ground storey, 2.5 apart from 2.8 up to just under the cornice.
template <typename F>
void ForEachFloor(const Front& f, F&& each) {
    int floor = 0;
    for (float y = 2.8f; y + 1.9f < f.H; y += 2.5f) {
        each(y, floor++);
    }
}

// A tenement's street front over its body; the façade is the plane z = 0. A ground storey of
// coursed stone with a panelled door and a shopfront or a window over a cellar well, framed
// windows on every floor above between string courses, a cornice and the slate roof. Lit panes
// go on glow, drawn unlit.
void Facade(ModelKit& k, ModelKit& glow, const Front& f) {
    const float w = f.W;
    const float h = f.H;
    k.Box({0, h / 2, -f.D / 2}, {w, h, f.D}, f.Wall);
    k.Bevelled({0, 0.2f, 0.05f}, {w, 0.4f, 0.14f}, 0.03f, Shade(Stone, 0.75f));
    k.Masonry({0, 0.4f, 0}, w, 2.3f, Stone, 0.29f, 0.62f);
    const float doorX = -w * 0.3f;
    const bool fanLit = f.Lit && f.Seed % 2 == 0;
    k.Door({doorX, 0.3f, 0.06f}, {0.95f, 2.15f}, Trim, Shade(Wood, 0.85f), fanLit ? Pane : Hex(0x2a2418));
    if (fanLit) {
        glow.Box({doorX, 2.23f, 0.1f}, {0.9f, 0.4f, 0.02f}, Shade(Glow, 0.9f));
    }
    k.Bevelled({doorX, 0.08f, 0.3f}, {1.3f, 0.16f, 0.42f}, 0.03f, Shade(Stone, 1.1f));
    k.Bevelled({doorX, 0.22f, 0.18f}, {1.15f, 0.14f, 0.26f}, 0.03f, Shade(Stone, 1.2f));
    const float shopX = w * 0.18f;
    if (f.Shop) {
        // The shopfront: pilasters, a stall riser, a display window in three lights and the fascia
        // with its gilt edge.
        const float sw = w * 0.46f;
        const glm::vec4 paintwork = f.Seed % 2 ? Hex(0x2e3f33) : Hex(0x5e1c1a);
        for (float s : {-1.0f, 1.0f}) {
            k.Bevelled({shopX + s * (sw / 2 + 0.1f), 1.35f, 0.1f}, {0.2f, 2.7f, 0.2f}, 0.03f, paintwork);
        }
        k.Bevelled({shopX, 0.45f, 0.09f}, {sw, 0.6f, 0.14f}, 0.03f, paintwork);
        const bool lit = f.Lit;
        k.Window({shopX, 1.5f, 0.08f}, {sw - 0.1f, 1.5f}, Shade(paintwork, 1.2f), lit ? Pane : ShopPane, 3,
                 2);
        if (lit) {
            glow.Box({shopX, 1.5f, 0.1f}, {sw - 0.12f, 1.48f, 0.02f}, Glow);
        }
        k.Box({shopX, 2.5f, 0.14f}, {sw + 0.4f, 0.34f, 0.16f}, paintwork);
        k.Box({shopX, 2.5f, 0.23f}, {sw * 0.7f, 0.16f, 0.02f}, Hex(0xc9a25a));
        k.Box({shopX, 2.7f, 0.16f}, {sw + 0.5f, 0.06f, 0.22f}, Trim);
    } else {
        const bool lit = LitAt(f, 1, 0);
        k.Window({shopX, 1.5f, 0.06f}, {0.72f, 1.1f}, Trim, lit ? Pane : Hex(0x141a22), 2, 2);
        if (lit) {
            glow.Box({shopX, 1.5f, 0.08f}, {0.7f, 1.08f, 0.02f}, Shade(Glow, 0.85f));
        }
        // A cellar well behind railings under the window.
        k.Box({shopX, 0.02f, 0.3f}, {0.9f, 0.04f, 0.5f}, Hex(0x0c0d10));
        k.Railing({shopX - 0.45f, 0, 0.56f}, 0.9f, 0.85f, Iron);
    }
    const int columns = Columns(w);
    const float step = w / float(columns);
    ForEachFloor(f, [&](float y, int floor) {
        k.Box({0, y - 0.1f, 0.06f}, {w, 0.18f, 0.12f}, Trim);
        for (int i = 0; i < columns; ++i) {
            const float x = -w / 2 + step * (float(i) + 0.5f);
            const bool lit = LitAt(f, i, floor + 1);
            k.Window({x, y + 0.95f, 0.0f}, {0.7f, 1.3f}, Trim, lit ? Pane : Hex(0x18202b), 2, 3);
            if (lit) {
                glow.Box({x, y + 0.95f, 0.03f}, {0.68f, 1.28f, 0.02f},
                         Shade(Glow, 0.8f + 0.08f * float((i + floor) % 3)));
            }
            if ((i + f.Seed + floor) % 3 == 0) {
                for (float s : {-1.0f, 1.0f}) {
                    k.Box({x + s * 0.52f, y + 0.95f, 0.06f}, {0.26f, 1.34f, 0.05f}, Hex(0x2e3a30));
                }
            }
        }
    });
    k.Cornice({0, h, 0}, w, 0.34f, Trim);
    // A shop hangs its sign on chains from an iron bracket beside the door.
    if (f.Shop) {
        const float sx = doorX - 0.85f;
        k.Box({sx, 3.02f, 0.45f}, {0.05f, 0.05f, 0.9f}, Iron);
        k.Box({sx, 2.84f, 0.2f}, {0.04f, 0.4f, 0.04f}, Iron, 0);
        k.Box({sx, 2.86f, 0.4f}, {0.03f, 0.03f, 0.5f}, Iron);
        for (float z : {0.5f, 0.82f}) {
            k.Chain({sx, 3.0f, z}, 0.22f, Iron, 0.07f);
        }
        k.Bevelled({sx, 2.55f, 0.66f}, {0.05f, 0.42f, 0.5f}, 0.015f,
                   f.Seed % 2 ? Hex(0x5e1c1a) : Hex(0x2e3f33));
        k.Box({sx, 2.55f, 0.66f}, {0.07f, 0.2f, 0.28f}, Hex(0xc9a25a));
    }
    // A balcony on stone brackets behind iron railings over the first floor's middle.
    if ((f.Shop || f.Seed % 2 == 1) && h > 5.4f) {
        const float bx = f.Shop ? shopX : 0.0f;
        const float bw = std::min(w * 0.5f, 2.2f);
        k.Bevelled({bx, 2.72f, 0.32f}, {bw, 0.1f, 0.64f}, 0.02f, Shade(Stone, 1.1f));
        for (float u : {-0.4f, 0.0f, 0.4f}) {
            k.Tapered({bx + u * bw, 2.36f, 0.16f}, 0.05f, 0.12f, 0.32f, Trim, 4);
        }
        k.Railing({bx - bw / 2, 2.77f, 0.6f}, bw, 0.9f, Iron);
    }
    // A downpipe at one corner, and on plain fronts the gas main to the wall lamps.
    k.Downpipe({w / 2 - 0.16f, 0, 0.1f}, h - 0.2f, 0.06f, Iron);
    if (!f.Shop) {
        k.PipeRun({-0.1f, 2.62f, 0.08f}, w - 0.6f, 0.035f, Hex(0x3a3530), 1.3f, 0.08f);
    }
    k.Roof({0, 0, -f.D / 2}, {w, h, f.D}, 1.6f, Slate);
}

// The far mesh keeps the body, the bands and the window grid (the lit panes stay where the near
// mesh has them) but none of the small trim.
std::shared_ptr<const Mesh> FarBlock(const Front& f) {
    ModelKit k;
    k.Box({0, f.H / 2, -f.D / 2}, {f.W, f.H, f.D}, f.Wall);
    k.Box({0, 1.35f, 0.03f}, {f.W, 2.7f, 0.06f}, Shade(Stone, 0.9f));
    const int columns = Columns(f.W);
    const float step = f.W / float(columns);
    ForEachFloor(f, [&](float y, int) {
        k.Box({0, y - 0.1f, 0.05f}, {f.W, 0.18f, 0.12f}, Trim);
        for (int i = 0; i < columns; ++i) {
            k.Box({-f.W / 2 + step * (float(i) + 0.5f), y + 0.95f, 0.02f}, {0.84f, 1.44f, 0.04f}, Trim);
        }
    });
    k.Box({0, f.H - 0.2f, 0.12f}, {f.W + 0.1f, 0.4f, 0.3f}, Trim);
    return k.Done("tenement_far");
}

void Tenement(ArenaKit& kit, const std::shared_ptr<const Material>& paint, const char* name, const Front& f) {
    ModelKit k;
    ModelKit glow;
    Facade(k, glow, f);
    // The narrow house keeps an iron ladder up to its roof, and the plaster one is crumbling
    // at its foot.
    if (f.W < 3.2f) {
        k.Ladder({f.W / 2 - 0.6f, 2.9f, 0.0f}, f.H - 3.0f, 0.42f, Iron);
    }
    if (f.Seed == 2) {
        k.Rubble({f.W / 2 - 0.7f, 0, 0.35f}, 0.45f, 9, Hex(0x8a8478), 17);
    }
    auto& n = MakePiece(
        kit, name, k.Done(name), paint,
        {.Kind = PieceKind::Side, .Width = f.W, .Depth = f.D, .Height = f.H, .FarMesh = FarBlock(f)});
    if (f.Lit) {
        AddWindowGlow(n, glow.Done((std::string(name) + "_windows").c_str()));
    }
    kit.Sides.push_back(&n);
}

void Overhang(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const float w = 4.0f;
    const float h = 8.5f;
    ModelKit k;
    ModelKit glow;
    const glm::vec4 wall = Hex(0x5c4a3a);
    const glm::vec4 daub = Hex(0x8a7a60);
    k.Box({0, 1.5f, -1.6f}, {w, 3, 3.2f}, Hex(0x45382c));
    k.Masonry({0, 0, 0}, w, 2.9f, Shade(Stone, 0.9f), 0.3f, 0.55f);
    k.Door({-1.1f, 0.05f, 0.06f}, {0.9f, 2.05f}, Wood, Shade(Wood, 0.8f), Hex(0x2a2418));
    k.Window({0.75f, 1.5f, 0.06f}, {1.4f, 1.1f}, Wood, Pane, 4, 2);
    glow.Box({0.75f, 1.5f, 0.08f}, {1.38f, 1.08f, 0.02f}, Shade(Glow, 0.75f));
    // The upper floors jut 1.2 over the street on timber brackets: limewashed daub between
    // the framing, with leaded windows.
    k.Box({0, 3 + (h - 3) / 2, -1.0f}, {w, h - 3, 4.4f}, wall);
    k.Box({0, 3 + (h - 3) / 2, 1.19f}, {w, h - 3, 0.04f}, daub);
    for (float x : {-1.7f, 0.0f, 1.7f}) {
        k.Box({x, 2.78f, 0.6f}, {0.18f, 0.18f, 1.3f}, Wood);
        k.Box({x, 2.3f, 0.15f}, {0.16f, 0.9f, 0.16f}, Wood);
        k.Box({x, 2.5f, 0.42f}, {0.12f, 0.12f, 0.8f}, Wood, 0);
    }
    k.Box({0, 3.05f, 1.2f}, {w + 0.05f, 0.16f, 0.14f}, Wood);
    int floor = 0;
    for (float y : {3.4f, 5.9f}) {
        for (float x : {-1.3f, 0.0f, 1.3f}) {
            const bool lit = (floor * 2 + int(x + 2)) % 3 == 0;
            k.Window({x, y + 0.95f, 1.21f}, {0.66f, 1.1f}, Wood, lit ? Pane : Hex(0x18202b), 2, 4);
            if (lit) {
                glow.Box({x, y + 0.95f, 1.24f}, {0.64f, 1.08f, 0.02f}, Shade(Glow, 0.85f));
            }
        }
        // Half-timbering: sill and head beams, posts and a brace either side.
        k.Box({0, y + 2.25f, 1.24f}, {w, 0.14f, 0.06f}, Wood);
        k.Box({0, y + 0.2f, 1.24f}, {w, 0.12f, 0.06f}, Wood);
        for (float x : {-2.0f, -0.65f, 0.65f, 2.0f}) {
            k.Box({x, y + 1.2f, 1.24f}, {0.12f, 2.1f, 0.06f}, Wood);
        }
        for (float s : {-1.0f, 1.0f}) {
            glm::vec3 c{s * 1.55f, y + 1.25f, 1.24f};
            k.Box(c, {0.1f, 1.2f, 0.05f}, Shade(Wood, 0.9f));
        }
        ++floor;
    }
    k.Downpipe({w / 2 - 0.15f, 3.1f, 1.3f}, h - 3.3f, 0.05f, Iron);
    k.Roof({0, 0, -1.0f}, {w, h, 4.4f}, 1.8f, Slate);
    const Front far{w, h, 3.2f, wall, 0, false, false};
    auto& n = MakePiece(kit, "Tenement_Jettied", k.Done("Tenement_Jettied"), paint,
                        {.Kind = PieceKind::Side,
                         .Width = w,
                         .Depth = 4.4f,
                         .Height = h,
                         .Overhang = true,
                         .FarMesh = FarBlock(far)});
    AddWindowGlow(n, glow.Done("Tenement_Jettied_windows"));
    kit.Sides.push_back(&n);
}

void EndCap(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const Front f{12, 9, 4, Hex(0x4e3426), 2, true, true};
    ModelKit k;
    ModelKit glow;
    Facade(k, glow, f);
    // A carriage arch through the block, dark beyond.
    k.Box({2.8f, 1.6f, 0.08f}, {2.2f, 3.2f, 0.06f}, Hex(0x0c0d10));
    k.Arch({2.8f, 3.2f, 0.12f}, 1.1f, 0.35f, 0.2f, Trim, 7);
    k.Box({1.55f, 1.6f, 0.12f}, {0.35f, 3.2f, 0.2f}, Trim);
    k.Box({4.05f, 1.6f, 0.12f}, {0.35f, 3.2f, 0.2f}, Trim);
    auto& n = MakePiece(kit, "Tenement_Block", k.Done("Tenement_Block"), paint,
                        {.Kind = PieceKind::EndCap, .Width = f.W, .Depth = f.D, .Height = f.H});
    AddWindowGlow(n, glow.Done("Tenement_Block_windows"));
    kit.EndCaps.push_back(&n);
}

void Props(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const glm::vec4 board = Hex(0x6a4c2c);
    auto prop = [&](const char* name, ModelKit& k, float w, float d, float h) {
        kit.Props.push_back(&MakePiece(kit, name, k.Done(name), paint,
                                       {.Kind = PieceKind::Prop, .Width = w, .Depth = d, .Height = h}));
    };
    {
        ModelKit k;
        k.Barrel({0, 0, 0}, 0.26f, 0.9f, Hex(0x5a3c22), Iron);
        prop("Barrel", k, 0.6f, 0.6f, 0.92f);
    }
    {
        // Two barrels and a third lying before them on a chock.
        ModelKit k;
        k.Barrel({-0.28f, 0, -0.12f}, 0.24f, 0.84f, Hex(0x5a3c22), Iron);
        k.Barrel({0.3f, 0, -0.1f}, 0.24f, 0.84f, Hex(0x4e3420), Iron);
        k.Pipe({0.0f, 0.22f, 0.3f}, 0.2f, 0.76f, Hex(0x5e4226), 10);
        for (float x : {-0.38f, -0.2f, 0.2f, 0.38f}) {
            k.Pipe({x, 0.22f, 0.3f}, 0.215f, 0.04f, Iron, 10);
        }
        k.Box({0, 0.03f, 0.3f}, {0.8f, 0.06f, 0.12f}, Shade(Wood, 0.9f));
        prop("Barrels", k, 1.1f, 0.9f, 0.86f);
    }
    {
        ModelKit k;
        k.Crate({0, 0, 0}, glm::vec3(0.6f), board);
        prop("Crate", k, 0.62f, 0.62f, 0.6f);
    }
    {
        ModelKit k;
        k.Crate({-0.28f, 0, 0}, glm::vec3(0.62f), board, 4);
        k.Crate({0.34f, 0, 0.05f}, glm::vec3(0.5f), Shade(board, 0.9f), -8);
        k.Crate({-0.22f, 0.62f, 0}, glm::vec3(0.48f), Shade(board, 1.1f), 12);
        prop("Crate_Stack", k, 1.2f, 0.7f, 1.1f);
    }
    {
        // Sacks of coal and meal against a crate.
        ModelKit k;
        k.Crate({0.2f, 0, -0.12f}, {0.55f, 0.45f, 0.45f}, Shade(board, 0.95f), 6);
        k.Sack({-0.22f, 0, 0.08f}, 0.2f, 0.62f, Hex(0x7a6a4e));
        k.Sack({0.08f, 0, 0.18f}, 0.19f, 0.55f, Hex(0x6e5e44));
        k.Sack({0.2f, 0.45f, -0.12f}, 0.17f, 0.5f, Hex(0x3a3632));
        prop("Sacks", k, 0.8f, 0.6f, 0.95f);
    }
    {
        ModelKit k;
        k.Cylinder({0, 0, 0}, 0.24f, 0.8f, Hex(0x34383a), 10);
        k.Cylinder({0, 0.8f, 0}, 0.27f, 0.06f, Hex(0x484c4e), 10);
        k.Box({0, 0.9f, 0}, {0.2f, 0.05f, 0.05f}, Iron);
        k.Rubble({0.12f, 0, 0.3f}, 0.18f, 5, Hex(0x3a3226), 23);
        prop("Ash_Bin", k, 0.54f, 0.54f, 0.9f);
    }
    {
        // A heap of fallen stone and a split crate where a chimney came down.
        ModelKit k;
        k.Rubble({0, 0, 0}, 0.5f, 14, Hex(0x7a7468), 31);
        k.Rubble({0.1f, 0.08f, -0.05f}, 0.25f, 6, Hex(0x5a3426), 37);
        k.Box({-0.3f, 0.06f, 0.25f}, {0.5f, 0.04f, 0.12f}, board, 30);
        prop("Rubble", k, 1.1f, 1.0f, 0.35f);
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
        g.Box({0, 3.25f, 0}, {0.25f, 0.42f, 0.25f}, GlassCore);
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
        k.Chain({0, 0.2f, 0.22f}, 0.18f, Iron, 0.06f);
        k.Cage({0, -0.22f, 0.22f}, {0.22f, 0.36f, 0.22f}, Iron);
        k.Cone({0, -0.42f, 0.22f}, 0.14f, -0.12f, Iron, 4);
        ModelKit g;
        g.Box({0, -0.22f, 0.22f}, {0.2f, 0.34f, 0.2f}, GlassCore);
        Node& n = MakePiece(kit, "Wall_Lamp", k.Done("Wall_Lamp"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.56f, .Height = 0.7f});
        AddLamp(n, g.Done("Wall_Lamp_glass"), glass, {0, -0.25f, 0.3f}, 9, 7);
        kit.WallLights.push_back(&n);
    }
}

void Monument(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    ModelKit k;
    const glm::vec4 granite = Hex(0x6e6a62);
    // Three steps of dressed granite, a pedestal of coursed blocks under a moulded cap, and the
    // founder's bronze on top, all inside a low iron railing with a gap to the front.
    k.Bevelled({0, 0.12f, 0}, {3.0f, 0.24f, 3.0f}, 0.05f, Shade(granite, 0.8f));
    k.Bevelled({0, 0.34f, 0}, {2.5f, 0.2f, 2.5f}, 0.05f, Shade(granite, 0.9f));
    k.Bevelled({0, 0.54f, 0}, {2.0f, 0.2f, 2.0f}, 0.05f, granite);
    k.Bevelled({0, 1.6f, 0}, {1.2f, 1.9f, 1.2f}, 0.06f, Shade(granite, 1.05f));
    for (int side = 0; side < 4; ++side) {
        // Each face's blocks, and a bronze plaque in a moulded frame on the front and back.
        const float yaw = 90.0f * float(side);
        const float c = std::cos(glm::radians(yaw)), n = std::sin(glm::radians(yaw));
        k.Box({n * 0.615f, 0.9f, c * 0.615f}, {1.1f, 0.06f, 0.03f}, Shade(granite, 0.85f), yaw);
        k.Box({n * 0.615f, 2.35f, c * 0.615f}, {1.1f, 0.06f, 0.03f}, Shade(granite, 0.85f), yaw);
        if (side % 2 == 0) {
            k.Box({n * 0.62f, 1.62f, c * 0.62f}, {0.72f, 0.56f, 0.04f}, Hex(0x5a4a2a), yaw);
            k.Box({n * 0.64f, 1.62f, c * 0.64f}, {0.6f, 0.44f, 0.03f}, Hex(0x8a6a3a), yaw);
        } else {
            // A bronze wreath.
            for (int i = 0; i < 8; ++i) {
                const float a = glm::two_pi<float>() * float(i) / 8;
                const glm::vec3 at{n * 0.63f + c * std::cos(a) * 0.2f, 1.62f + std::sin(a) * 0.2f,
                                   c * 0.63f - n * std::cos(a) * 0.2f};
                k.Box(at, {0.1f, 0.07f, 0.05f}, Hex(0x3f6a5e), yaw + glm::degrees(a));
            }
        }
    }
    k.Bevelled({0, 2.62f, 0}, {1.45f, 0.18f, 1.45f}, 0.05f, Shade(granite, 1.15f));
    k.Bevelled({0, 2.76f, 0}, {1.25f, 0.1f, 1.25f}, 0.03f, Shade(granite, 1.0f));
    k.Railing({-1.45f, 0, -1.45f}, 2.9f, 0.75f, Iron);
    k.Railing({-1.45f, 0, 1.45f}, 1.0f, 0.75f, Iron);
    k.Railing({0.45f, 0, 1.45f}, 1.0f, 0.75f, Iron);
    // The side railings run along z: drawn along x and turned.
    for (float s : {-1.0f, 1.0f}) {
        for (float z = -1.45f; z < 1.4f; z += 0.16f) {
            k.Box({s * 1.45f, 0.375f, z}, {0.025f, 0.75f, 0.025f}, Iron);
        }
        k.Box({s * 1.45f, 0.63f, 0}, {0.04f, 0.04f, 2.9f}, Iron);
        k.Box({s * 1.45f, 0.12f, 0}, {0.04f, 0.04f, 2.9f}, Iron);
    }
    // A cloaked founder holding up a lantern, in verdigris bronze.
    const glm::vec4 bronze = Hex(0x3f6a5e);
    k.Tapered({0, 2.81f, 0}, 0.5f, 0.3f, 1.3f, bronze, 10);
    k.Tapered({0, 4.1f, 0}, 0.32f, 0.2f, 0.45f, Shade(bronze, 0.9f), 10);
    k.Cylinder({0, 4.5f, 0}, 0.15f, 0.3f, Shade(bronze, 1.1f), 8);
    k.Cylinder({0, 4.78f, 0}, 0.24f, 0.04f, Shade(bronze, 0.8f), 8);
    k.Cone({0, 4.82f, 0}, 0.16f, 0.24f, Shade(bronze, 0.8f), 8);
    k.Box({0.36f, 4.35f, 0.1f}, {0.1f, 0.9f, 0.1f}, bronze, -10);
    k.Cage({0.42f, 4.95f, 0.1f}, {0.2f, 0.28f, 0.2f}, bronze);
    k.Box({0.42f, 4.95f, 0.1f}, {0.16f, 0.24f, 0.16f}, Hex(0xc9a25a));
    auto& n = MakePiece(kit, "Monument", k.Done("Monument"), stone,
                        {.Kind = PieceKind::Landmark, .Width = 3, .Depth = 3, .Height = 5.2f});
    kit.Landmarks.push_back(&n);
}

void TrashThrone(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    // Faces +z. The front 1.2 stays under knee height and the middle open: two foes stand there.
    // The cult's king of the gutter sits on what the street threw out: heaps of broken crates,
    // barrels and sacks either side, a seat of crates under an oxblood drape, a back of planks
    // crowned by a gilt hoop, and tattered banners of the circled eye on poles.
    ModelKit k;
    const float d = 3.2f;
    const glm::vec4 crate = Hex(0x5a4630);
    const glm::vec4 rags = Hex(0x4a4234);
    for (float s : {-1.0f, 1.0f}) {
        // Refuse spilt low across the front, clear of the middle.
        k.Rubble({s * 1.75f, 0, d / 2 - 0.5f}, 0.45f, 7, Hex(0x4a4238), s > 0 ? 11u : 12u);
        k.Sack({s * 2.2f, 0, d / 2 - 0.7f}, 0.18f, 0.24f, rags);
        // The heaps: a crate stove in at the foot, another thrown across it, a barrel, sacks.
        k.Crate({s * 1.95f, 0, -0.5f}, {1.0f, 0.85f, 1.1f}, crate, s * 12);
        k.Crate({s * 1.8f, 0.85f, -0.7f}, {0.7f, 0.55f, 0.75f}, Shade(crate, 1.15f), s * -18);
        k.Barrel({s * 2.25f, 0, 0.35f}, 0.26f, 0.8f, Hex(0x4c3a22), Iron);
        k.Sack({s * 1.4f, 0, 0.15f}, 0.2f, 0.42f, rags);
        k.Sack({s * 2.35f, 0.85f, -0.3f}, 0.18f, 0.36f, Shade(rags, 0.85f));
        // Tattered cult banners with the circled eye in pale paint, on poles with a crossbar.
        k.Box({s * 1.45f, 2.3f, -1.1f}, {0.08f, 2.2f, 0.08f}, Wood);
        k.Box({s * 1.45f, 3.33f, -1.06f}, {0.72f, 0.05f, 0.05f}, Wood);
        k.Box({s * 1.45f, 2.75f, -1.05f}, {0.6f, 1.1f, 0.03f}, Hex(0x5e1c1a));
        for (float t : {-0.2f, 0.0f, 0.2f}) {
            k.Box({s * 1.45f + t, 2.1f - 0.08f * std::abs(t) * 5, -1.05f}, {0.18f, 0.3f, 0.03f},
                  Shade(Hex(0x5e1c1a), 0.9f));
        }
        k.Box({s * 1.45f, 2.86f, -1.02f}, {0.26f, 0.26f, 0.02f}, Hex(0xbfb196));
        k.Box({s * 1.45f, 2.86f, -1.0f}, {0.1f, 0.1f, 0.02f}, Hex(0x141110));
    }
    // The throne: a seat of framed crates under a drape, a tall back of planks on battens.
    k.Crate({0, 0, -1.0f}, {1.3f, 0.9f, 0.9f}, Hex(0x5a4428));
    k.Box({0, 0.92f, -0.95f}, {1.1f, 0.05f, 0.85f}, Hex(0x6e2420));
    k.Box({0, 0.62f, -0.54f}, {1.1f, 0.6f, 0.04f}, Hex(0x6e2420));
    k.Box({0, 2.0f, -1.45f}, {1.5f, 2.4f, 0.2f}, Hex(0x4a3622));
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        k.Box({x, 2.2f, -1.33f}, {0.12f, 2.6f, 0.06f}, Shade(Wood, 1.2f));
    }
    for (float y : {1.3f, 2.7f}) {
        k.Box({0, y, -1.32f}, {1.4f, 0.1f, 0.05f}, Shade(Wood, 0.9f));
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
        // A church tower over the roofs: buttressed corners, a belfry of dark arches with a pale
        // clock face under it, pinnacles and the slate spire.
        ModelKit k;
        const glm::vec4 stone = Hex(0x3a3a40);
        k.Box({0, 5, 0}, {3, 10, 3}, stone);
        for (float x : {-1.45f, 1.45f}) {
            for (float z : {-1.45f, 1.45f}) {
                k.Box({x, 4.5f, z}, {0.5f, 9, 0.5f}, Shade(stone, 0.9f));
                k.Cone({x, 10.6f, z}, 0.3f, 1.4f, Slate, 4);
            }
        }
        for (float y : {3.0f, 6.2f}) {
            k.Box({0, y, 0}, {3.1f, 0.18f, 3.1f}, Shade(stone, 1.15f));
        }
        k.Cylinder({0, 7.2f, 1.5f}, 0.5f, 0.05f, Hex(0xbfb196), 12);
        for (int i = 0; i < 12; ++i) {
            const float a = glm::two_pi<float>() * float(i) / 12;
            k.Box({std::sin(a) * 0.42f, 7.2f + std::cos(a) * 0.42f, 1.56f}, {0.05f, 0.05f, 0.02f},
                  Hex(0x141110));
        }
        k.Box({0, 8.6f, 1.52f}, {0.9f, 1.6f, 0.04f}, Pane);
        k.Arch({0, 9.4f, 1.54f}, 0.45f, 0.14f, 0.06f, Shade(stone, 1.1f), 6);
        k.Box({0, 10.6f, 0}, {2.4f, 1.2f, 2.4f}, Shade(stone, 1.1f));
        k.Cone({0, 11.2f, 0}, 1.6f, 5, Slate, 4);
        k.Box({0, 16.4f, 0}, {0.06f, 0.8f, 0.06f}, Hex(0x8a6a3a));
        kit.Skyline.push_back(
            &MakePiece(kit, "Skyline_Spire", k.Done("Skyline_Spire"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 3, .Depth = 3, .Height = 16.8f}));
    }
    {
        // A mill block with rows of windows and a saw-tooth roof, and its three stacks banded
        // and capped.
        ModelKit k;
        const glm::vec4 brick = Hex(0x3a2a22);
        k.Box({0, 3, 0}, {6, 6, 4}, brick);
        for (float y : {1.4f, 3.4f}) {
            for (int i = 0; i < 6; ++i) {
                k.Box({-2.5f + float(i), y + 0.6f, 2.02f}, {0.5f, 1.1f, 0.04f}, Pane);
            }
            k.Box({0, y - 0.1f, 2.04f}, {6, 0.12f, 0.06f}, Shade(brick, 1.2f));
        }
        for (int i = 0; i < 3; ++i) {
            k.Roof({-2 + 2 * float(i), 6, 0}, {2, 0, 4}, 0.8f, Slate);
        }
        for (float x : {-2.0f, 0.4f, 2.2f}) {
            const glm::vec4 c = Hex(0x4a3228);
            k.Tapered({x, 6, 0}, 0.55f, 0.42f, 6 + x, c, 8);
            for (float t : {0.3f, 0.7f}) {
                k.Cylinder({x, 6 + (6 + x) * t, 0}, 0.52f - 0.1f * t, 0.14f, Shade(c, 0.75f), 8);
            }
            k.Cylinder({x, 12 + x - 0.3f, 0}, 0.54f, 0.3f, Shade(c, 0.8f), 8);
        }
        kit.Skyline.push_back(
            &MakePiece(kit, "Skyline_Stacks", k.Done("Skyline_Stacks"), paint,
                       {.Kind = PieceKind::Landmark, .Width = 6, .Depth = 4, .Height = 14.2f}));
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

    // The cult's night: a violet moon over the stone, the gas lamps burning a pale ghost-light and
    // the dark sunk in bruised purple; the teal stays in the flames, so the street keeps its own
    // warm brick and grey setts.
    ArenaMood occult = Mood("occult");
    occult.Fog = {0.08f, 0.06f, 0.11f, 1};
    occult.FogStart = 10;
    occult.FogEnd = 34;
    occult.Sky = {0.24f, 0.21f, 0.34f, 1};
    occult.Equator = {0.17f, 0.15f, 0.21f, 1};
    occult.Ground = {0.11f, 0.09f, 0.1f, 1};
    occult.Moon = {0.66f, 0.5f, 0.96f, 1};
    occult.MoonIntensity = 0.85f;
    occult.Lamp = {0.72f, 0.96f, 0.88f, 1};
    occult.LampScale = 0.9f;
    occult.Key = {1.0f, 0.72f, 0.5f, 1};
    occult.Post = Grade(0.32f, 1.1f, 0.92f, {1.0f, 0.95f, 1.05f}, {0.016f, 0.006f, 0.026f}, 0.9f, 0.42f);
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
        k->Road = Ground("Cobbles", GroundMaps::Cobbles({0x5e5952, 0x17140f, 0.24f}, 9, 11, 11), 0.86f,
                         glm::vec4(1), 2.5f);
        k->Walk = Ground("Flags", GroundMaps::Flags({0x6e675c, 0x1e1a15, 0.12f}, 4, 3, 12), 0.6f,
                         glm::vec4(1), 1.5f);
        k->Backlot = Ground("Yard", GroundMaps::Cobbles({0x3a342c, 0x120f0c, 0.3f}, 6, 7, 13), 0.35f,
                            glm::vec4(1), 2.0f);
        k->Water =
            Ground("Gutter_Water", GroundMaps::Ripples(0x10161c, 0x2a3844, 14), 0.95f, glm::vec4(1), 1.0f);
        k->LightPool = PoolMaterial();
        auto paint = Paint("City_Paint", 0.25f);
        auto stone = Paint("City_Stone", 0.45f);
        auto glass = Glass("City_Lamp_Glass", {1, 0.66f, 0.36f});
        Tenement(*k, paint, "Tenement_Brick", {4.8f, 8.2f, 3.2f, Hex(0x5a3426), 1, true, false});
        Tenement(*k, paint, "Tenement_Plaster", {4.4f, 7.4f, 3.2f, Hex(0x55606a), 2, false, false});
        Tenement(*k, paint, "Tenement_Narrow", {3.0f, 9.2f, 3.2f, Hex(0x6b5a44), 3, false, false});
        Tenement(*k, paint, "Tenement_Ochre", {4.6f, 7.8f, 3.2f, Hex(0x7a5c36), 4, true, false});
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
