// The sewers: brick vaults over a wet walkway and a green channel, arched ribs, grates and
// outfalls, debris, caged lamps, a cistern's pool centre and the mother's nest.
#include <cmath>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Brick = Hex(0x6e4634);
const glm::vec4 OldBrick = Hex(0x5e4a3c);
const glm::vec4 Mortar = Hex(0x6e6252);
const glm::vec4 Slime = Hex(0x3e4a26);
const glm::vec4 Iron = Hex(0x26282a);
const glm::vec4 Rust = Hex(0x5a3020);
const glm::vec4 Void = Hex(0x07090a);

// A vault wall: the face is the plane z = 0, the wall rises and curves in at the top.
// Far off (near false) the courses of brick are left out: the fog hides them there.
void WallBody(ModelKit& k, float w, float h, glm::vec4 brick, bool near = true) {
    k.Box({0, h / 2, -0.5f}, {w, h, 1.0f}, Shade(brick, near ? 0.7f : 0.9f));
    // Coursed brick between the slimed footing and the springing of the vault.
    if (near) {
        k.Masonry({0, 0.6f, 0}, w - 1.0f, 3.5f, brick, 0.27f, 0.62f);
    }
    // A footing darkened by the water line, courses of lighter brick and a springing band.
    k.Box({0, 0.3f, 0.05f}, {w, 0.6f, 0.1f}, Slime);
    // Slime runs down from the joints of the vault, greener where the drips collect.
    for (float x : {-1.1f, 0.35f, 1.2f}) {
        k.Box({x, 0.9f + 0.2f * x, 0.07f}, {0.14f + 0.04f * x * x, 1.2f - 0.2f * x, 0.03f},
              Shade(Slime, 1.1f + 0.1f * x));
    }
    k.Box({0, 2.2f, 0.04f}, {w, 0.14f, 0.1f}, Mortar);
    k.Box({0, 4.2f, 0.4f}, {w, 0.4f, 0.9f}, Shade(brick, 0.85f));
    k.Box({0, 4.9f, 0.9f}, {w, 0.5f, 1.0f}, Shade(brick, 0.75f));
    // Pilasters at both ends carry the ribs of the vault.
    for (float s : {-1.0f, 1.0f}) {
        k.Box({s * (w / 2 - 0.25f), 2.2f, 0.12f}, {0.5f, 4.4f, 0.25f}, Shade(brick, 1.1f));
    }
    if (near) {
        // The vault's courses turning in overhead, where the lamps catch them from below, and the
        // pilasters' own bricks, bonded a half brick out of step with the wall's.
        k.Masonry({0, 4.0f, 0.85f}, w, 0.4f, Shade(brick, 0.9f), 0.2f, 0.5f);
        k.Masonry({0, 4.65f, 1.4f}, w, 0.5f, Shade(brick, 0.8f), 0.25f, 0.55f);
        for (float s : {-1.0f, 1.0f}) {
            k.Masonry({s * (w / 2 - 0.25f), 0.6f, 0.245f}, 0.5f, 3.6f, Shade(brick, 1.15f), 0.27f, 0.5f);
        }
        // A drain gully at the foot, its grating black with silt.
        k.Box({-0.9f, 0.03f, 0.3f}, {0.5f, 0.06f, 0.3f}, Void);
        for (int i = 0; i < 4; ++i) {
            k.Box({-1.08f + 0.12f * float(i), 0.07f, 0.3f}, {0.03f, 0.03f, 0.3f}, Iron);
        }
    } else {
        // The main along the wall, plain, so far walls still carry its line.
        k.Pipe({0, 3.55f, 0.25f}, 0.09f, w, Iron, 6);
    }
}

// The water main along a vault wall on its brackets, over the walkway's lamps.
void WallMain(ModelKit& k, float w) {
    k.PipeRun({0, 3.55f, 0.25f}, w, 0.09f, Iron, 1.3f, 0.2f);
}

void Walls(ArenaKit& kit, const std::shared_ptr<const Material>& wet) {
    const float w = 4.0f;
    const float h = 5.4f;
    {
        ModelKit k;
        WallBody(k, w, h, Brick);
        // A blind arch, bricked up long ago in darker brick, an air vent left in it.
        k.Box({0, 1.3f, 0.02f}, {1.8f, 2.0f, 0.04f}, Shade(Brick, 0.6f));
        k.Masonry({0, 0.32f, 0.04f}, 1.7f, 1.9f, Shade(OldBrick, 0.75f), 0.19f, 0.42f);
        k.Arch({0, 2.3f, 0.06f}, 0.9f, 0.22f, 0.12f, Mortar, 7);
        k.Box({0, 1.7f, 0.1f}, {0.5f, 0.3f, 0.04f}, Void);
        for (int i = 0; i < 4; ++i) {
            k.Box({-0.18f + 0.12f * float(i), 1.7f, 0.13f}, {0.03f, 0.3f, 0.03f}, Rust);
        }
        WallMain(k, w);
        k.Chain({1.2f, 3.45f, 0.3f}, 1.1f, Rust);
        ModelKit far;
        WallBody(far, w, h, Brick, false);
        kit.Sides.push_back(&MakePiece(kit, "Vault_Wall", k.Done("Vault_Wall"), wet,
                                       {.Kind = PieceKind::Side,
                                        .Width = w,
                                        .Depth = 1.2f,
                                        .Height = h,
                                        .FarMesh = far.Done("Vault_Wall_far")}));
    }
    {
        ModelKit k;
        WallBody(k, w, h, OldBrick);
        // An outfall pipe spilling a dark stain down the wall.
        k.Box({0.4f, 0.9f, 0.02f}, {0.7f, 1.5f, 0.03f}, Shade(Slime, 0.8f));
        k.Cylinder({0.4f, 1.5f, 0.0f}, 0.32f, 0.02f, Iron, 10);
        k.Box({0.4f, 1.75f, 0.2f}, {0.7f, 0.7f, 0.4f}, Rust);
        k.Box({0.4f, 1.75f, 0.41f}, {0.5f, 0.5f, 0.02f}, Void);
        k.PipeRun({-0.3f, 3.4f, 0.2f}, 3.0f, 0.12f, Rust, 1.0f, 0.2f);
        k.PipeRun({0, 3.75f, 0.16f}, 3.6f, 0.07f, Iron, 1.2f, 0.16f);
        ModelKit far;
        WallBody(far, w, h, OldBrick, false);
        kit.Sides.push_back(&MakePiece(kit, "Vault_Outfall", k.Done("Vault_Outfall"), wet,
                                       {.Kind = PieceKind::Side,
                                        .Width = w,
                                        .Depth = 1.2f,
                                        .Height = h,
                                        .FarMesh = far.Done("Vault_Outfall_far")}));
    }
    {
        ModelKit k;
        WallBody(k, w, h, Brick);
        // A side passage behind an iron grate.
        k.Box({0, 1.1f, 0.02f}, {1.6f, 2.2f, 0.04f}, Void);
        k.Arch({0, 2.2f, 0.06f}, 0.8f, 0.2f, 0.12f, Mortar, 7);
        for (int i = 0; i < 6; ++i) {
            k.Box({-0.65f + 0.26f * float(i), 1.2f, 0.1f}, {0.05f, 2.3f, 0.05f}, Iron);
        }
        k.Box({0, 0.6f, 0.1f}, {1.6f, 0.06f, 0.06f}, Iron);
        k.Box({0, 1.8f, 0.1f}, {1.6f, 0.06f, 0.06f}, Iron);
        // An iron ladder up to a hatch in the vault, and a chain left hanging from its ring.
        k.Ladder({1.35f, 0.4f, 0.0f}, 3.6f, 0.42f, Iron);
        k.Chain({-1.3f, 4.0f, 0.3f}, 1.6f, Rust);
        WallMain(k, w);
        // Refuse washed against the grate's foot.
        k.Rubble({-0.4f, 0, 0.35f}, 0.3f, 8, OldBrick, 13);
        ModelKit far;
        WallBody(far, w, h, Brick, false);
        kit.Sides.push_back(&MakePiece(kit, "Vault_Grate", k.Done("Vault_Grate"), wet,
                                       {.Kind = PieceKind::Side,
                                        .Width = w,
                                        .Depth = 1.2f,
                                        .Height = h,
                                        .FarMesh = far.Done("Vault_Grate_far")}));
    }
    {
        // The tunnel's end: a bricked arch with a portcullis of iron over black water.
        ModelKit k;
        k.Box({0, 3, -0.6f}, {14, 6, 1.2f}, Shade(OldBrick, 0.7f));
        for (float s : {-1.0f, 1.0f}) {
            k.Masonry({s * 4.6f, 0.6f, 0}, 4.6f, 4.6f, OldBrick, 0.26f, 0.55f);
            k.Chain({s * 2.7f, 5.6f, 0.25f}, 2.2f, Rust);
            k.PipeRun({s * 4.6f, 4.2f, 0.25f}, 4.2f, 0.12f, Rust, 1.2f, 0.25f);
            k.Downpipe({s * 6.2f, 0.2f, 0.22f}, 4.0f, 0.08f, Iron);
        }
        k.Box({0, 1.6f, 0.02f}, {4.4f, 3.4f, 0.04f}, Void);
        k.Arch({0, 3.2f, 0.1f}, 2.2f, 0.4f, 0.3f, Mortar, 9);
        for (int i = 0; i < 9; ++i) {
            k.Box({-2 + 0.5f * float(i), 1.7f, 0.16f}, {0.07f, 3.4f, 0.07f}, Iron);
        }
        for (float y : {0.8f, 2.2f}) {
            k.Box({0, y, 0.16f}, {4.2f, 0.08f, 0.08f}, Iron);
        }
        k.Box({0, 0.3f, 0.06f}, {14, 0.6f, 0.12f}, Slime);
        // A lamp somewhere beyond the grille, caught on the water at its foot: the bars stand
        // black against it, so the end of the tunnel reads from the far side of the fight rather
        // than sinking into the dark with the vault.
        ModelKit g;
        g.Fade({0, 1.6f, 0.05f}, {4.3f, 3.3f}, Hex(0xa8b466), Hex(0x1a2214));
        Node& end = MakePiece(kit, "Tunnel_End", k.Done("Tunnel_End"), wet,
                              {.Kind = PieceKind::EndCap, .Width = 14, .Depth = 1.2f, .Height = 6});
        AddWindowGlow(end, g.Done("Tunnel_End_glow"));
        kit.EndCaps.push_back(&end);
    }
}

void Ribs(ArenaKit& kit, const std::shared_ptr<const Material>& wet,
          const std::shared_ptr<const Material>& iron) {
    {
        // A brick rib, 4 wide; the builder stretches it across the tunnel.
        ModelKit k;
        for (float s : {-1.0f, 1.0f}) {
            k.Box({s * 1.85f, 1.6f, 0}, {0.3f, 3.2f, 0.6f}, Shade(Brick, 1.1f));
            // A stone plinth at the water line and an impost where the arch springs.
            k.Bevelled({s * 1.85f, 0.25f, 0}, {0.42f, 0.5f, 0.7f}, 0.04f, Shade(Mortar, 0.85f));
            k.Bevelled({s * 1.85f, 3.12f, 0}, {0.42f, 0.16f, 0.7f}, 0.03f, Mortar);
            k.Box({s * 1.85f, 0.9f, 0.31f}, {0.3f, 0.7f, 0.02f}, Shade(Slime, 1.1f));
        }
        // Voussoirs over a darker soffit ring, and the keystone.
        k.Arch({0, 3.2f, 0}, 1.7f, 0.3f, 0.6f, Shade(Brick, 1.05f), 14);
        k.Arch({0, 3.2f, 0}, 1.62f, 0.08f, 0.64f, Shade(Brick, 0.7f), 14);
        k.Bevelled({0, 5.05f, 0}, {0.3f, 0.4f, 0.7f}, 0.03f, Mortar);
        kit.Ribs.push_back(
            &MakePiece(kit, "Rib_Brick", k.Done("Rib_Brick"), wet,
                       {.Kind = PieceKind::Landmark, .Width = 4, .Depth = 0.6f, .Height = 5.2f}));
    }
    {
        ModelKit k;
        for (float s : {-1.0f, 1.0f}) {
            k.Box({s * 1.9f, 1.7f, 0}, {0.16f, 3.4f, 0.3f}, Iron);
            k.Box({s * 1.9f, 0.1f, 0}, {0.4f, 0.2f, 0.4f}, Iron);
        }
        k.Box({0, 3.5f, 0}, {4, 0.22f, 0.3f}, Iron);
        k.Pipe({0, 3.2f, -0.1f}, 0.1f, 4, Rust, 8);
        kit.Ribs.push_back(
            &MakePiece(kit, "Rib_Girder", k.Done("Rib_Girder"), iron,
                       {.Kind = PieceKind::Landmark, .Width = 4, .Depth = 0.4f, .Height = 3.6f}));
    }
}

void Debris(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        ModelKit k;
        k.Rubble({0, 0, 0}, 0.26f, 14, Brick, 3);
        k.Box({0, 0.03f, 0}, {0.6f, 0.06f, 0.45f}, Shade(Slime, 0.8f));
        kit.Props.push_back(
            &MakePiece(kit, "Rubble", k.Done("Rubble"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.62f, .Depth = 0.45f, .Height = 0.25f}));
    }
    {
        ModelKit k;
        k.Barrel({0, 0, 0}, 0.26f, 0.8f, Rust, Iron);
        k.Box({0, 0.81f, 0}, {0.3f, 0.02f, 0.3f}, Hex(0x6a8a2a));
        // What leaked from it, pooled at its foot.
        k.Cylinder({0.2f, 0, 0.15f}, 0.22f, 0.01f, Hex(0x4a6a1e), 10);
        kit.Props.push_back(
            &MakePiece(kit, "Drum_Leaking", k.Done("Drum_Leaking"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.56f, .Depth = 0.56f, .Height = 0.82f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.2f, 0}, {0.55f, 0.4f, 0.5f}, Hex(0x4a3a26), 8);
        k.Box({0.05f, 0.42f, 0.02f}, {0.5f, 0.05f, 0.3f}, Hex(0x3a2a1a), -14);
        k.Box({-0.2f, 0.05f, 0.3f}, {0.5f, 0.04f, 0.08f}, Hex(0x3a2a1a), 40);
        kit.Props.push_back(
            &MakePiece(kit, "Crate_Broken", k.Done("Crate_Broken"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.6f, .Depth = 0.6f, .Height = 0.45f}));
    }
    {
        ModelKit k;
        k.Pipe({0, 0.2f, 0}, 0.2f, 1.0f, Rust, 10);
        k.Cylinder({0.5f, 0, 0}, 0.24f, 0.4f, Iron, 10);
        k.Cylinder({0.5f, 0.42f, 0}, 0.14f, 0.06f, Hex(0x7e1f1d), 6);
        kit.Props.push_back(
            &MakePiece(kit, "Pipe_Valve", k.Done("Pipe_Valve"), paint,
                       {.Kind = PieceKind::Prop, .Width = 1.2f, .Depth = 0.5f, .Height = 0.5f}));
    }
}

void Refuse(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    {
        // Sacks of rotten refuse slumped against each other in a slick of filth.
        ModelKit k;
        k.Box({0, 0.02f, 0}, {0.9f, 0.04f, 0.7f}, Shade(Slime, 0.7f));
        k.Sack({-0.18f, 0, 0.05f}, 0.2f, 0.55f, Hex(0x5a4c36));
        k.Sack({0.2f, 0, -0.08f}, 0.18f, 0.48f, Hex(0x4a4232));
        k.Sack({0.05f, 0, 0.24f}, 0.16f, 0.34f, Hex(0x625438));
        k.Rubble({0.3f, 0, 0.22f}, 0.12f, 4, OldBrick, 7);
        kit.Props.push_back(
            &MakePiece(kit, "Sacks_Rotten", k.Done("Sacks_Rotten"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.9f, .Depth = 0.7f, .Height = 0.55f}));
    }
    {
        // A drain grate torn from the floor, leaning on a heap of fallen brick.
        ModelKit k;
        k.Rubble({0, 0, 0}, 0.4f, 12, Brick, 11);
        glm::vec4 iron = Shade(Iron, 1.3f);
        for (int i = 0; i < 6; ++i) {
            k.Box({-0.25f + 0.1f * float(i), 0.2f, 0.1f}, {0.035f, 0.05f, 0.6f}, iron, 0);
        }
        k.Box({0, 0.2f, -0.18f}, {0.6f, 0.06f, 0.04f}, iron);
        k.Box({0, 0.2f, 0.38f}, {0.6f, 0.06f, 0.04f}, iron);
        kit.Props.push_back(
            &MakePiece(kit, "Grate_Fallen", k.Done("Grate_Fallen"), paint,
                       {.Kind = PieceKind::Prop, .Width = 0.85f, .Depth = 0.8f, .Height = 0.35f}));
    }
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    ModelKit k;
    k.Box({0, 0, -0.26f}, {0.3f, 0.4f, 0.06f}, Iron);
    k.Box({0, 0.12f, -0.04f}, {0.05f, 0.05f, 0.44f}, Iron);
    k.Box({0, -0.05f, 0.18f}, {0.3f, 0.05f, 0.3f}, Iron);
    k.Box({0, -0.5f, 0.18f}, {0.3f, 0.05f, 0.3f}, Iron);
    for (float x : {-0.13f, 0.13f}) {
        for (float z : {0.05f, 0.31f}) {
            k.Box({x, -0.27f, z}, {0.03f, 0.45f, 0.03f}, Iron);
        }
    }
    ModelKit g;
    g.Box({0, -0.27f, 0.18f}, {0.2f, 0.4f, 0.2f}, glm::vec4(1));
    g.Halo({0, -0.27f, 0.2f}, 0.55f, 0.1f);
    Node& n = MakePiece(kit, "Cage_Lamp", k.Done("Cage_Lamp"), paint,
                        {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.6f, .Height = 0.7f});
    // The light stands out from the wall and below the cage: close to the brick it would burn a
    // flat white disc into the wall; here the wall takes a soft splash and the walkway the pool.
    AddLamp(n, g.Done("Cage_Lamp_glass"), glass, {0, -0.5f, 0.8f}, 6, 7.5f);
    kit.WallLights.push_back(&n);
}

void PoolCentre(ArenaKit& kit, const std::shared_ptr<const Material>& wet) {
    // A cistern's drain: a round stone kerb, four pillars and an iron wheel over the sump.
    ModelKit k;
    // A stepped kerb with a paler coping and the slime of the water line down its side.
    k.Cylinder({0, 0, 0}, 1.32f, 0.18f, Shade(Mortar, 0.7f), 16);
    k.Cylinder({0, 0, 0}, 1.2f, 0.5f, Shade(Mortar, 0.8f), 16);
    k.Cylinder({0, 0.5f, 0}, 1.24f, 0.08f, Mortar, 16);
    k.Cylinder({0, 0.18f, 0}, 1.215f, 0.14f, Slime, 16);
    k.Cylinder({0, 0.58f, 0}, 0.95f, 0.02f, Void, 16);
    const float r = 1.0f;
    const float c = r * 0.7071f;
    for (int i = 0; i < 4; ++i) {
        float a = 0.785f + 1.5708f * float(i);
        glm::vec3 at{r * std::cos(a), 0, r * std::sin(a)};
        k.Bevelled(at + glm::vec3(0, 1.5f, 0), {0.4f, 3.0f, 0.4f}, 0.06f, Shade(Mortar, 0.9f));
        k.Bevelled(at + glm::vec3(0, 0.75f, 0), {0.5f, 0.3f, 0.5f}, 0.04f, Shade(Mortar, 0.75f));
        k.Bevelled(at + glm::vec3(0, 2.95f, 0), {0.52f, 0.16f, 0.52f}, 0.03f, Mortar);
        k.Box(at + glm::vec3(0, 1.9f, 0), {0.43f, 0.08f, 0.43f}, Iron);
    }
    // Lintels from pillar to pillar, chains down from them, and the wheel that works the sluice.
    for (float s : {-1.0f, 1.0f}) {
        k.Box({0, 3.1f, s * c}, {2 * c, 0.2f, 0.22f}, Shade(Mortar, 0.85f));
        k.Box({s * c, 3.1f, 0}, {0.22f, 0.2f, 2 * c}, Shade(Mortar, 0.85f));
        k.Chain({s * 0.3f, 3.0f, s * c}, 1.3f, Rust);
    }
    k.Cylinder({0, 0.6f, 0}, 0.08f, 0.9f, Iron, 6);
    k.Cylinder({0, 1.5f, 0}, 0.5f, 0.06f, Rust, 12);
    k.Cylinder({0, 1.47f, 0}, 0.1f, 0.12f, Iron, 8);
    for (float yaw : {0.0f, 45.0f, 90.0f, 135.0f}) {
        k.Box({0, 1.53f, 0}, {0.9f, 0.04f, 0.05f}, Iron, yaw);
    }
    auto& n = MakePiece(kit, "Pool_Centre", k.Done("Pool_Centre"), wet,
                        {.Kind = PieceKind::Landmark, .Width = 2.4f, .Depth = 2.4f, .Height = 3});
    kit.Landmarks.push_back(&n);
}

// What the nest has spilled over the cistern's floor, in its own space (the nest faces +z, so
// the pool before it lies at z 3.3): a tongue of acid slime running from the nest's mouth over the
// pool's rim into the water, tracks of slime and silt along its flanks and dark wet stone where
// it seeped. Each patch is a few overlapping flat discs, so its edge is ragged; the stone between
// stays bare, so the floor reads as stone, slime and wet gloss, green where the acid runs.
void SlimeApron(ModelKit& k) {
    struct Patch {
        glm::vec2 At;
        float Radius;
        glm::vec4 Colour;
    };
    const glm::vec4 acid = Hex(0x4a6024);
    const glm::vec4 slime = Hex(0x2e3a1e);
    const glm::vec4 seep = Hex(0x26262a);
    const glm::vec4 silt = Hex(0x3a3024);
    const Patch patches[] = {
        {{0.0f, 1.55f}, 0.55f, acid}, {{0.35f, 1.2f}, 0.4f, slime}, {{-0.3f, 1.95f}, 0.35f, acid},
        {{-2.4f, 1.3f}, 0.7f, slime}, {{-2.9f, 2.3f}, 0.5f, seep},  {{-2.2f, 0.4f}, 0.45f, acid},
        {{2.5f, 1.6f}, 0.65f, seep},  {{3.0f, 2.6f}, 0.45f, slime}, {{2.3f, 0.5f}, 0.5f, silt},
        {{-3.2f, 3.6f}, 0.55f, silt}, {{3.3f, 4.1f}, 0.6f, seep},   {{-2.7f, 4.9f}, 0.4f, slime},
        {{2.6f, 5.6f}, 0.35f, acid},  {{-1.0f, -1.9f}, 0.6f, seep}, {{1.2f, -1.8f}, 0.5f, slime},
    };
    for (size_t i = 0; i < std::size(patches); ++i) {
        const Patch& p = patches[i];
        // A larger disc under two smaller ones pushed out to either side: a ragged edge.
        const float turn = 1.3f * float(i);
        const glm::vec2 off(std::cos(turn), std::sin(turn));
        const float y = 0.004f + 0.002f * float(i % 3);
        k.Cylinder({p.At.x, 0, p.At.y}, p.Radius, y, p.Colour, 10);
        k.Cylinder({p.At.x + off.x * p.Radius * 0.7f, 0, p.At.y + off.y * p.Radius * 0.6f}, p.Radius * 0.55f,
                   y + 0.001f, Shade(p.Colour, 1.1f), 6);
        k.Cylinder({p.At.x - off.y * p.Radius * 0.6f, 0, p.At.y + off.x * p.Radius * 0.7f}, p.Radius * 0.4f,
                   y + 0.002f, Shade(p.Colour, 0.85f), 6);
    }
}

void MotherNest(ArenaKit& kit, const std::shared_ptr<const Material>& wet) {
    // Faces +z: low slick mounds at the front either side of an open middle where two foes
    // stand; behind them the nest heaped up in glossy lumps either side, egg sacs bulging out of
    // it, and ribs of bone curving up and in over the hollow like the claws of a closing hand.
    ModelKit k;
    const float d = 3.4f;
    // Raw, bruised flesh on the knobs sinking to a dark bile green in the folds.
    const glm::vec4 flesh = Hex(0x5a3a30);
    const glm::vec4 fold = Hex(0x1a1c10);
    const glm::vec4 sac = Hex(0x8a9a4a);
    const glm::vec4 bone = Hex(0xa89a7e);
    for (float x : {-2.0f, -1.45f, 1.45f, 2.0f}) {
        k.Lump({x, 0.04f, d / 2 - 0.45f}, {0.42f, 0.14f, 0.36f}, Shade(flesh, 0.8f), fold);
    }
    struct Lump {
        glm::vec3 At;
        glm::vec3 Size;
        float Shade;
    };
    const Lump lumps[] = {
        {{2.0f, 0.4f, -0.5f}, {1.3f, 0.8f, 1.2f}, 0.9f},
        {{2.3f, 0.65f, -1.35f}, {0.9f, 1.3f, 0.9f}, 0.85f},
        {{1.7f, 0.95f, -0.95f}, {1.0f, 0.9f, 1.0f}, 1.0f},
        {{1.5f, 1.55f, -1.3f}, {0.8f, 0.8f, 0.8f}, 1.1f},
        {{1.3f, 2.05f, -1.5f}, {0.55f, 0.6f, 0.55f}, 1.15f},
        // Smaller ones packed into the joins and spilling at the foot, so the heap reads as one
        // mass rather than a pile of balls.
        {{2.65f, 0.2f, -0.15f}, {0.75f, 0.45f, 0.7f}, 0.8f},
        {{2.0f, 0.3f, -1.95f}, {0.9f, 0.6f, 0.8f}, 0.75f},
        {{2.0f, 1.3f, -1.5f}, {0.6f, 0.6f, 0.6f}, 0.95f},
        {{1.5f, 0.18f, -0.05f}, {0.5f, 0.36f, 0.5f}, 0.85f},
    };
    const Lump sacs[] = {
        {{1.25f, 0.3f, 0.05f}, {0.42f, 0.5f, 0.4f}, 1.0f},
        {{1.6f, 0.95f, -0.35f}, {0.36f, 0.44f, 0.34f}, 0.9f},
        {{1.0f, 1.45f, -0.95f}, {0.32f, 0.4f, 0.3f}, 1.05f},
    };
    // A rib in points from its root in the heap to its tip over the hollow, thinning as it goes.
    const glm::vec2 rib[] = {{1.3f, 1.2f}, {1.27f, 1.9f}, {0.98f, 2.45f}, {0.55f, 2.72f}, {0.22f, 2.62f}};
    for (float s : {-1.0f, 1.0f}) {
        for (const Lump& l : lumps) {
            k.Lump({s * l.At.x, l.At.y, l.At.z}, l.Size / 2.0f, Shade(flesh, l.Shade), fold);
        }
        for (const Lump& l : sacs) {
            k.Lump({s * l.At.x, l.At.y, l.At.z}, l.Size / 2.0f, Shade(sac, l.Shade), Shade(sac, 0.45f));
        }
        // Three ribs a side, each further back rooted further out and bowed lower, so they fan.
        for (int j = 0; j < 3; ++j) {
            const float z = -0.6f - 0.5f * float(j);
            const float wide = 1 + 0.14f * float(j);
            const float reach = 1 - 0.08f * float(j);
            std::vector<glm::vec3> points;
            for (const glm::vec2& p : rib) {
                points.push_back({s * p.x * wide, p.y * reach, z});
            }
            k.Tube(points, 0.1f, 0.04f, Shade(bone, 1 - 0.07f * float(j)));
        }
    }
    k.Cylinder({0, 0, -0.6f}, 0.9f, 0.05f, Hex(0x2c3a1c), 14);
    SlimeApron(k);
    auto& n = MakePiece(kit, "Prop_mother_nest", k.Done("Prop_mother_nest"), wet,
                        {.Kind = PieceKind::Landmark, .Width = 4.4f, .Depth = d, .Height = 2.8f});
    kit.BossLandmarks.push_back(&n);
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    m.MoonAngles = {70, -20};
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood dark = Mood("dark");
    dark.Fog = {0.05f, 0.07f, 0.065f, 1};
    // Deep enough that the ribs down the vault and the lit grille at its end still show.
    dark.FogStart = 9;
    dark.FogEnd = 54;
    dark.Sky = {0.16f, 0.2f, 0.2f, 1};
    dark.Equator = {0.13f, 0.14f, 0.13f, 1};
    dark.Ground = {0.08f, 0.08f, 0.06f, 1};
    dark.Moon = {0.55f, 0.7f, 0.75f, 1};
    dark.MoonIntensity = 0.35f;
    dark.Post = Grade(0.45f, 1.1f, 0.95f, {0.95f, 1.02f, 1.0f}, {0.01f, 0.015f, 0.012f}, 0.9f, 0.4f);
    kit.Moods.push_back(dark);

    ArenaMood lanterns = Mood("lanterns");
    lanterns.Fog = {0.1f, 0.08f, 0.06f, 1};
    lanterns.Sky = {0.24f, 0.2f, 0.16f, 1};
    lanterns.Equator = {0.18f, 0.14f, 0.1f, 1};
    lanterns.Ground = {0.1f, 0.08f, 0.06f, 1};
    lanterns.Moon = {0.7f, 0.7f, 0.7f, 1};
    lanterns.MoonIntensity = 0.25f;
    lanterns.Lamp = {1.0f, 0.62f, 0.3f, 1};
    lanterns.LampScale = 1.45f;
    lanterns.Post = Grade(0.35f, 1.05f, 1.05f, {1.05f, 0.98f, 0.9f}, {0.015f, 0.01f, 0.005f}, 1.0f, 0.35f);
    kit.Moods.push_back(lanterns);

    ArenaMood toxic = Mood("toxic");
    // The acid is in the lamps and the far fog; the key light stays a warm sodium amber and the
    // vault a cold slate, so the fumes read as a colour among others and not as a green wash.
    toxic.Fog = {0.06f, 0.09f, 0.075f, 1};
    toxic.FogStart = 8;
    toxic.FogEnd = 46;
    toxic.Sky = {0.17f, 0.2f, 0.24f, 1};
    toxic.Equator = {0.15f, 0.14f, 0.13f, 1};
    toxic.Ground = {0.1f, 0.09f, 0.07f, 1};
    toxic.Moon = {0.55f, 0.68f, 0.85f, 1};
    toxic.MoonIntensity = 0.3f;
    toxic.Lamp = {0.8f, 1.0f, 0.48f, 1};
    toxic.Key = {1.0f, 0.7f, 0.42f, 1};
    toxic.KeyIntensity = 60;
    toxic.Post = Grade(0.3f, 1.12f, 1.05f, {1.0f, 1.01f, 0.96f}, {0.006f, 0.01f, 0.004f}, 1.05f, 0.4f);
    kit.Moods.push_back(toxic);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> SewerKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "sewer";
        k->Layouts = {"tunnel"};
        k->Road = Ground("Sewer_Bricks", GroundMaps::Bricks({0x5e4a3c, 0x1a1410, 0.2f}, 16, 6, 21), 0.82f,
                         glm::vec4(1), 2.0f);
        k->Walk = Ground("Sewer_Slabs", GroundMaps::Flags({0x5a5548, 0x161410, 0.15f}, 5, 4, 22), 0.55f,
                         glm::vec4(1), 1.5f);
        k->Backlot = Ground("Sewer_Silt", GroundMaps::Flags({0x2e2a22, 0x100e0a, 0.3f}, 2, 2, 23), 0.4f);
        k->Water = Ground("Sewer_Water", GroundMaps::Ripples(0x0e1a12, 0x34502c, 24), 0.96f);
        k->LightPool = PoolMaterial();
        k->MaxLights = 8;
        auto wet = Paint("Sewer_Wet", 0.55f);
        auto paint = Paint("Sewer_Paint", 0.3f);
        auto iron = Paint("Sewer_Iron", 0.5f, 0.4f);
        auto glass = Glass("Sewer_Lamp_Glass", {1, 0.66f, 0.36f});
        Walls(*k, wet);
        Ribs(*k, wet, iron);
        Debris(*k, paint);
        Refuse(*k, paint);
        Lamps(*k, paint, glass);
        PoolCentre(*k, wet);
        // The nest and what it spills are wet: a tight sheen that the knobs of its lumps break
        // into glints, while the folds between them stay dull and dark.
        MotherNest(*k, Paint("Sewer_Slick", 0.62f));
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
