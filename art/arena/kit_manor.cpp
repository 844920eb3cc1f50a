// The manor quarter: clipped hedges along a raked path, villas set back beyond the lawns, a
// wrought gate, statues, a fountain, urns, garden lamps and the palace entrance.
#include <cmath>
#include <string>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Leaf = Hex(0x22341e);
const glm::vec4 Stucco = Hex(0x8a7e66);
const glm::vec4 Cream = Hex(0xa49a80);
const glm::vec4 Marble = Hex(0x9a968c);
const glm::vec4 Iron = Hex(0x16171a);
const glm::vec4 Gilt = Hex(0x9a7a34);
const glm::vec4 Slate = Hex(0x2a2e36);
// Lamplight behind curtains, as bright as the unlit glow draws it.
const glm::vec4 Glow = Hex(0xe8a860);
const glm::vec4 Pane = Hex(0x1c242a);
const glm::vec4 Water = Hex(0x1e3440);

void Hedge(ArenaKit& kit, const std::shared_ptr<const Material>& leaf) {
    // A clipped box hedge, 2.4 wide, with a stone kerb and a few shaped knots along its top.
    ModelKit k;
    k.Box({0, 0.08f, -0.3f}, {2.4f, 0.16f, 0.7f}, Hex(0x5a564c));
    k.Bevelled({0, 0.75f, -0.3f}, {2.4f, 1.2f, 0.6f}, 0.1f, Leaf);
    for (float x : {-0.8f, 0.0f, 0.8f}) {
        k.Bevelled({x, 1.45f, -0.3f}, {0.5f, 0.2f, 0.5f}, 0.08f, Shade(Leaf, 1.15f));
    }
    kit.Sides.push_back(&MakePiece(kit, "Box_hedge", k.Done("Box_hedge"), leaf,
                                   {.Kind = PieceKind::Side, .Width = 2.4f, .Depth = 0.7f, .Height = 1.55f}));
}

// A villa's front: the face is the plane z = 0. A rusticated ground floor with quoins, tall
// windows in moulded surrounds (pediments below, cornices above, some lit), a cornice, and a
// columned porch with a balustraded balcony over it and balustraded steps before it.
// The lit panes and the door go on glow, drawn unlit.
void VillaBody(ModelKit& k, ModelKit& glow, float w, float h, glm::vec4 wall, int seed) {
    const float d = 6;
    k.Box({0, h / 2, -d / 2}, {w, h, d}, wall);
    k.Box({0, 0.4f, 0.04f}, {w, 0.8f, 0.1f}, Shade(wall, 0.8f));
    // Rustication: the ground floor's courses read as grooves.
    for (float y = 1.1f; y < 3.1f; y += 0.42f) {
        k.Box({0, y, 0.035f}, {w, 0.05f, 0.05f}, Shade(wall, 0.72f));
    }
    // Quoins at both corners, long and short in turn.
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 9; ++i) {
            float y = 0.8f + 0.6f * float(i);
            if (y + 0.3f > h - 0.5f) {
                break;
            }
            float qw = i % 2 ? 0.42f : 0.62f;
            k.Box({s * (w / 2 - qw / 2 + 0.02f), y + 0.27f, 0.05f}, {qw, 0.52f, 0.1f}, Cream);
        }
    }
    int columns = int(w / 1.4f);
    float step = w / float(columns);
    for (int i = 0; i < columns; ++i) {
        float x = -w / 2 + step * (float(i) + 0.5f);
        for (float y : {1.0f, 3.6f}) {
            if (std::abs(x) < 1.5f && y < 2) {
                continue; // behind the porch
            }
            bool lit = (i + seed + int(y)) % 3 != 1;
            if (lit) {
                glow.Box({x, y + 0.9f, 0.03f}, {0.8f, 1.7f, 0.08f},
                         Shade(Glow, 0.85f + 0.1f * float((i + seed) % 3)));
            } else {
                k.Box({x, y + 0.9f, 0.03f}, {0.8f, 1.7f, 0.08f}, Pane);
            }
            // Glazing bars, the surround, the sill and the head.
            k.Box({x, y + 0.9f, 0.08f}, {0.04f, 1.7f, 0.03f}, Cream);
            k.Box({x, y + 1.2f, 0.08f}, {0.8f, 0.04f, 0.03f}, Cream);
            for (float side : {-0.46f, 0.46f}) {
                k.Box({x + side, y + 0.9f, 0.07f}, {0.1f, 1.85f, 0.1f}, Cream);
            }
            k.Box({x, y - 0.02f, 0.1f}, {1.06f, 0.08f, 0.18f}, Cream);
            if (y < 2) {
                k.Roof({x, y + 1.85f, 0.1f}, {1.1f, 0, 0.16f}, 0.32f, Cream);
            } else {
                k.Box({x, y + 1.9f, 0.1f}, {1.1f, 0.14f, 0.18f}, Cream);
                k.Balustrade({x - 0.5f, y - 0.6f, 0.2f}, 1.0f, 0.55f, Cream, 0.2f);
            }
        }
    }
    k.Box({0, 3.2f, 0.08f}, {w, 0.2f, 0.16f}, Cream);
    k.Cornice({0, h, 0}, w + 0.1f, 0.4f, Cream, 0.45f);
    k.Roof({0, 0, -d / 2}, {w, h, d}, 2.0f, Slate);
    // The porch: a marble floor on two steps, four columns with bases and capitals under an
    // entablature with a balustraded balcony, and a panelled door lit from the hall behind.
    k.Box({0, 0.15f, 0.6f}, {3.0f, 0.3f, 1.4f}, Marble);
    k.Box({0, 0.08f, 1.45f}, {2.2f, 0.16f, 0.5f}, Shade(Marble, 0.92f));
    for (float s : {-1.0f, 1.0f}) {
        k.Balustrade({s > 0 ? 1.12f : -1.62f, 0.3f, 1.2f}, 0.5f, 0.7f, Cream, 0.18f);
    }
    for (int i = 0; i < 4; ++i) {
        float x = -1.2f + 0.8f * float(i);
        k.Box({x, 0.38f, 1.0f}, {0.36f, 0.16f, 0.36f}, Cream);
        k.Tapered({x, 0.46f, 1.0f}, 0.15f, 0.12f, 2.5f, Cream, 10);
        k.Box({x, 3.0f, 1.0f}, {0.34f, 0.12f, 0.34f}, Cream);
    }
    glow.Box({0, 1.3f, 0.05f}, {1.1f, 2.1f, 0.06f}, Glow);
    k.Box({0, 1.3f, 0.09f}, {0.06f, 2.1f, 0.04f}, Hex(0x3a2816));
    k.Box({0, 2.45f, 0.08f}, {1.3f, 0.14f, 0.1f}, Cream);
    k.Box({0, 3.2f, 0.7f}, {3.0f, 0.25f, 1.2f}, Cream);
    k.Balustrade({-1.5f, 3.32f, 1.2f}, 3.0f, 0.6f, Cream, 0.2f);
}

std::shared_ptr<const Mesh> FarVilla(float w, float h, glm::vec4 wall) {
    ModelKit k;
    k.Box({0, h / 2, -3}, {w, h, 6}, wall);
    k.Roof({0, 0, -3}, {w, h, 6}, 2.0f, Slate);
    k.Box({0, 3.2f, 0.7f}, {3.0f, 0.25f, 1.2f}, Cream);
    return k.Done("villa_far");
}

void Villas(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    struct Spec {
        const char* Name;
        float W, H;
        glm::vec4 Wall;
    };
    int seed = 0;
    for (Spec s : {Spec{"Villa_Stucco", 7, 6.4f, Stucco}, Spec{"Villa_Rose", 6, 6.0f, Hex(0x8a6a5e)}}) {
        ModelKit k;
        ModelKit glow;
        VillaBody(k, glow, s.W, s.H, s.Wall, seed++);
        Node& n = MakePiece(kit, s.Name, k.Done(s.Name), paint,
                            {.Kind = PieceKind::Side,
                             .Width = s.W,
                             .Depth = 6,
                             .Height = s.H + 2,
                             .FarMesh = FarVilla(s.W, s.H, s.Wall)});
        AddWindowGlow(n, glow.Done((std::string(s.Name) + "_windows").c_str()));
        kit.Sides.push_back(&n);
    }
    {
        // The far end: the park's wrought-iron gate between stone piers, lanterns on each.
        ModelKit k;
        k.Box({0, 1.0f, -0.2f}, {14, 2.0f, 0.4f}, Shade(Stucco, 0.85f));
        for (float s : {-1.0f, 1.0f}) {
            k.Bevelled({s * 2.2f, 1.7f, 0}, {0.8f, 3.4f, 0.8f}, 0.06f, Cream);
            k.Cone({s * 2.2f, 3.4f, 0}, 0.4f, 0.5f, Gilt, 4);
            for (int i = 0; i < 9; ++i) {
                k.Box({s * (0.2f + 0.2f * float(i)), 1.6f + 0.05f * float(i), 0.1f}, {0.04f, 3.0f, 0.04f},
                      Iron);
            }
        }
        k.Arch({0, 3.0f, 0.1f}, 1.7f, 0.1f, 0.06f, Iron, 9);
        k.Box({0, 4.5f, 0.1f}, {0.6f, 0.4f, 0.06f}, Gilt);
        kit.EndCaps.push_back(
            &MakePiece(kit, "Park_Gate", k.Done("Park_Gate"), paint,
                       {.Kind = PieceKind::EndCap, .Width = 14, .Depth = 0.8f, .Height = 4.7f}));
    }
}

void Lawn(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    {
        ModelKit k;
        k.Bevelled({0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, 0.06f, Shade(Marble, 0.9f));
        k.Cylinder({0, 0.9f, 0}, 0.22f, 1.3f, Marble, 8);
        k.Cylinder({0, 2.2f, 0}, 0.13f, 0.28f, Marble, 8);
        k.Box({0.25f, 1.9f, 0.1f}, {0.5f, 0.1f, 0.1f}, Marble, -30);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Muse_Statue", k.Done("Muse_Statue"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 0.9f, .Depth = 0.9f, .Height = 2.5f}));
    }
    {
        ModelKit k;
        k.Cylinder({0, 0, 0}, 1.0f, 0.45f, Marble, 14);
        k.Cylinder({0, 0.44f, 0}, 0.88f, 0.02f, Water, 14);
        k.Cylinder({0, 0.45f, 0}, 0.14f, 0.9f, Marble, 8);
        k.Cylinder({0, 1.3f, 0}, 0.42f, 0.1f, Marble, 12);
        k.Cone({0, 1.4f, 0}, 0.1f, 0.3f, Marble, 6);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Fountain", k.Done("Fountain"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 2.0f, .Depth = 2.0f, .Height = 1.7f}));
    }
    {
        ModelKit k;
        k.Bevelled({0, 0.35f, 0}, {0.6f, 0.7f, 0.6f}, 0.05f, Cream);
        k.Cone({0, 0.7f, 0}, 0.3f, -0.0f, Marble, 10);
        k.Cylinder({0, 0.7f, 0}, 0.16f, 0.15f, Marble, 10);
        k.Cylinder({0, 0.85f, 0}, 0.3f, 0.3f, Marble, 10);
        k.Cone({0, 1.15f, 0}, 0.3f, 0.35f, Leaf, 8);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Planted_Urn", k.Done("Planted_Urn"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 0.6f, .Depth = 0.6f, .Height = 1.5f}));
        ModelKit u;
        u.Cylinder({0, 0, 0}, 0.2f, 0.1f, Marble, 10);
        u.Cylinder({0, 0.1f, 0}, 0.26f, 0.4f, Marble, 10);
        u.Cone({0, 0.5f, 0}, 0.26f, 0.25f, Leaf, 8);
        kit.Props.push_back(
            &MakePiece(kit, "Urn", u.Done("Urn"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.52f, .Depth = 0.52f, .Height = 0.75f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.42f, 0}, {1.2f, 0.06f, 0.4f}, Hex(0x4a3422));
        k.Box({0, 0.7f, -0.18f}, {1.2f, 0.4f, 0.05f}, Hex(0x4a3422));
        for (float x : {-0.5f, 0.5f}) {
            k.Box({x, 0.2f, 0}, {0.06f, 0.4f, 0.4f}, Iron);
        }
        kit.Props.push_back(
            &MakePiece(kit, "Bench", k.Done("Bench"), stone,
                       {.Kind = PieceKind::Prop, .Width = 1.2f, .Depth = 0.45f, .Height = 0.9f}));
    }
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    {
        ModelKit k;
        k.Bevelled({0, 0.25f, 0}, {0.36f, 0.5f, 0.36f}, 0.04f, Cream);
        k.Cylinder({0, 0.5f, 0}, 0.05f, 2.4f, Iron, 8);
        k.Cone({0, 2.9f, 0}, 0.07f, 0.3f, Gilt, 6);
        for (float s : {-1.0f, 1.0f}) {
            k.Box({s * 0.25f, 2.9f, 0}, {0.5f, 0.04f, 0.04f}, Iron);
            k.Cage({s * 0.45f, 3.12f, 0}, {0.2f, 0.32f, 0.2f}, Iron);
            k.Cone({s * 0.45f, 3.3f, 0}, 0.15f, 0.18f, Gilt, 6);
        }
        ModelKit g;
        for (float s : {-1.0f, 1.0f}) {
            g.Box({s * 0.45f, 3.12f, 0}, {0.18f, 0.3f, 0.18f}, glm::vec4(1));
        }
        Node& n = MakePiece(kit, "Garden_Lamp", k.Done("Garden_Lamp"), paint,
                            {.Kind = PieceKind::StreetLight, .Width = 1.1f, .Depth = 0.4f, .Height = 3.5f});
        // The light hangs before the lamp, clear of its post and arms: a point light a hand's
        // breadth from iron makes that iron glare.
        AddLamp(n, g.Done("Garden_Lamp_glass"), glass, {0, 3.15f, 0.35f}, 15, 9);
        kit.StreetLights.push_back(&n);
    }
    {
        ModelKit k;
        k.Box({0, 0.1f, -0.26f}, {0.14f, 0.3f, 0.06f}, Gilt);
        k.Box({0, 0.2f, -0.02f}, {0.04f, 0.04f, 0.5f}, Iron);
        k.Cone({0, -0.04f, 0.22f}, 0.14f, 0.14f, Gilt, 6);
        ModelKit g;
        g.Box({0, -0.2f, 0.22f}, {0.18f, 0.3f, 0.18f}, glm::vec4(1));
        Node& n = MakePiece(kit, "Porch_Lantern", k.Done("Porch_Lantern"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.56f, .Height = 0.6f});
        AddLamp(n, g.Done("Porch_Lantern_glass"), glass, {0, -0.25f, 0.3f}, 9, 7);
        kit.WallLights.push_back(&n);
    }
}

void PalaceEntrance(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // Faces +z: low balustrades at the front either side of an open middle, the palace's
    // stair rising behind to a lit doorway under a pediment on columns.
    ModelKit k;
    const float d = 3.6f;
    for (float s : {-1.0f, 1.0f}) {
        k.Box({s * 1.9f, 0.45f, d / 2 - 0.5f}, {0.9f, 0.9f, 0.25f}, Cream);
        k.Box({s * 1.9f, 0.95f, d / 2 - 0.5f}, {1.0f, 0.1f, 0.35f}, Marble);
        for (float c : {-1.6f, -0.7f}) {
            k.Cylinder({s * -c, 0.5f, -1.2f}, 0.18f, 3.6f, Cream, 10);
        }
    }
    for (int i = 0; i < 4; ++i) {
        k.Box({0, 0.1f + 0.2f * float(i), -0.2f - 0.25f * float(i)}, {3.4f, 0.2f, 0.5f},
              Shade(Marble, 1 - 0.04f * float(i)));
    }
    k.Box({0, 2.6f, -1.7f}, {5.0f, 5.2f, 0.6f}, Stucco);
    k.Box({0, 4.3f, -1.15f}, {4.0f, 0.4f, 0.7f}, Cream);
    k.Roof({0, 4.5f, -1.15f}, {4.0f, 0, 0.7f}, 0.9f, Cream);
    k.Box({0, 5.0f, -0.8f}, {0.5f, 0.4f, 0.05f}, Gilt);
    // The hall's chandeliers seen through the open doors: warm gold, a little brighter low down,
    // with the doors' leaves dark either side.
    ModelKit g;
    g.Box({0, 1.25f, -1.38f}, {0.9f, 0.8f, 0.04f}, Hex(0xd8a866));
    g.Box({0, 2.15f, -1.39f}, {0.9f, 1.0f, 0.04f}, Hex(0x9a7040));
    for (float s : {-1.0f, 1.0f}) {
        g.Box({s * 0.58f, 1.7f, -1.3f}, {0.26f, 1.9f, 0.04f}, Hex(0x3a2616), s * 30);
    }
    Node& n = MakePiece(kit, "Prop_palace_entrance", k.Done("Prop_palace_entrance"), stone,
                        {.Kind = PieceKind::Landmark, .Width = 5.0f, .Depth = d, .Height = 5.6f});
    AddLamp(n, g.Done("Prop_palace_entrance_glass"), DoorGlow(), {0, 1.2f, -0.4f}, 5, 4.5f);
    kit.BossLandmarks.push_back(&n);
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    m.MoonAngles = {45, -15};
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood mist = Mood("mist");
    mist.Fog = {0.21f, 0.22f, 0.25f, 1};
    mist.FogStart = 8;
    mist.FogEnd = 28;
    mist.Sky = {0.32f, 0.34f, 0.38f, 1};
    mist.Equator = {0.24f, 0.24f, 0.25f, 1};
    mist.Ground = {0.12f, 0.13f, 0.1f, 1};
    mist.MoonIntensity = 0.5f;
    mist.LampScale = 1.15f;
    mist.Wet = 0.85f;
    mist.Post = Grade(0.32f, 0.96f, 0.85f, {1.0f, 1.0f, 1.03f}, {0.03f, 0.03f, 0.035f}, 1.0f, 0.28f);
    kit.Moods.push_back(mist);

    ArenaMood night = Mood("night");
    night.Fog = {0.07f, 0.08f, 0.12f, 1};
    night.Sky = {0.26f, 0.28f, 0.42f, 1};
    night.Equator = {0.18f, 0.18f, 0.22f, 1};
    night.Ground = {0.1f, 0.1f, 0.08f, 1};
    night.Moon = {0.7f, 0.75f, 0.95f, 1};
    night.MoonIntensity = 0.75f;
    night.Post = Grade(0.35f, 1.08f, 1.0f, {0.97f, 0.98f, 1.05f}, {0.01f, 0.01f, 0.02f}, 0.85f, 0.3f);
    kit.Moods.push_back(night);

    ArenaMood ball = Mood("ball");
    ball.Fog = {0.14f, 0.08f, 0.12f, 1};
    ball.FogStart = 10;
    ball.FogEnd = 32;
    ball.Sky = {0.34f, 0.24f, 0.32f, 1};
    ball.Equator = {0.24f, 0.16f, 0.18f, 1};
    ball.Ground = {0.12f, 0.09f, 0.08f, 1};
    ball.Moon = {0.85f, 0.7f, 0.9f, 1};
    ball.MoonIntensity = 0.6f;
    ball.Lamp = {1.0f, 0.78f, 0.45f, 1};
    ball.LampScale = 1.4f;
    ball.Wet = 0.8f;
    ball.Post = Grade(0.35f, 1.08f, 1.15f, {1.06f, 0.97f, 0.98f}, {0.02f, 0.01f, 0.015f}, 1.2f, 0.35f);
    kit.Moods.push_back(ball);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> ManorKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "manor";
        k->Layouts = {"garden"};
        k->Road = Ground("Raked_Gravel", GroundMaps::Gravel({0x7a7262, 0x2e2a22, 0.22f}, 40, 61), 0.45f);
        k->Walk = Ground("Garden_Flags", GroundMaps::Flags({0x7a7466, 0x24201a, 0.1f}, 4, 3, 62), 0.6f);
        k->Backlot = Ground("Lawn", GroundMaps::Flags({0x2a3a22, 0x24321e, 0.2f}, 2, 2, 63), 0.4f);
        k->Water = Ground("Garden_Pond", GroundMaps::Ripples(0x0e1618, 0x2c4048, 64), 0.96f);
        k->LightPool = PoolMaterial();
        auto paint = Paint("Manor_Paint", 0.3f);
        auto stone = Paint("Manor_Stone", 0.45f);
        auto leaf = Paint("Manor_Leaf", 0.25f);
        auto glass = Glass("Manor_Lamp_Glass", {1, 0.74f, 0.46f});
        Hedge(*k, leaf);
        Villas(*k, paint);
        Lawn(*k, stone);
        Lamps(*k, paint, glass);
        PalaceEntrance(*k, stone);
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
