// The manor quarter: clipped hedges along a raked path, villas set back beyond the lawns, a
// wrought gate, statues, a fountain, urns, garden lamps and the palace entrance.
#include <algorithm>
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
// The villas' dressed stone: paler than their stucco, so the quoins, the window surrounds, the
// cornices and the porch's columns draw the front in lines across the lawn.
const glm::vec4 Dressing = Hex(0xcdc2a6);
const glm::vec4 Marble = Hex(0x9a968c);
const glm::vec4 Iron = Hex(0x16171a);
const glm::vec4 Gilt = Hex(0x9a7a34);
const glm::vec4 Slate = Hex(0x2a2e36);
// Lamplight behind curtains, as bright as the unlit glow draws it.
const glm::vec4 Glow = Hex(0xe8a860);
// A lantern's flame behind its glass: brighter than lit stone, so it blooms through the mist.
const glm::vec4 Flame{1.5f, 1.05f, 0.6f, 1};
const glm::vec4 Pane = Hex(0x1c242a);
// What the lamplight adds to a villa's front at its foot.
const glm::vec4 Wash = Hex(0x5a3c22);
const glm::vec4 Water = Hex(0x1e3440);

void Hedge(ArenaKit& kit, const std::shared_ptr<const Material>& leaf) {
    // A clipped box hedge, two bays 2.4 wide and low enough to show the lawn behind it, on a
    // stone kerb: a ball of topiary on a clipped drum in each bay, ridges of new growth along its
    // face, and a border of roses and white stocks in leaf along the path. One piece spans both
    // bays so a long row stays a few renderers.
    const float w = 4.8f;
    ModelKit k;
    ModelKit far;
    k.Bevelled({0, 0.09f, -0.3f}, {w, 0.18f, 0.74f}, 0.03f, Hex(0x5a564c));
    k.Bevelled({0, 0.55f, -0.32f}, {w, 0.78f, 0.6f}, 0.1f, Leaf);
    far.Box({0, 0.09f, -0.3f}, {w, 0.18f, 0.74f}, Hex(0x5a564c));
    far.Box({0, 0.55f, -0.32f}, {w, 0.78f, 0.6f}, Leaf);
    for (float y : {0.42f, 0.78f}) {
        k.Box({0, y, -0.015f}, {w - 0.1f, 0.1f, 0.04f}, Shade(Leaf, 1.12f));
    }
    for (float bay : {-1.2f, 1.2f}) {
        const float px = bay + 0.95f;
        k.Bevelled({px, 1.02f, -0.32f}, {0.5f, 0.2f, 0.5f}, 0.06f, Shade(Leaf, 1.1f));
        k.Cylinder({px, 1.12f, -0.32f}, 0.05f, 0.2f, Hex(0x3a2a1a), 6);
        k.Bevelled({px, 1.5f, -0.32f}, {0.5f, 0.46f, 0.5f}, 0.2f, Shade(Leaf, 1.2f));
        far.Box({px, 1.4f, -0.32f}, {0.46f, 0.6f, 0.46f}, Shade(Leaf, 1.2f));
        // The border's leaves, and flowers in them at uneven heights, dark red and off-white.
        k.Box({bay - 0.2f, 0.1f, 0.1f}, {1.95f, 0.2f, 0.2f}, Shade(Leaf, 0.85f));
        far.Box({bay - 0.2f, 0.1f, 0.1f}, {1.95f, 0.2f, 0.2f}, Shade(Leaf, 0.85f));
        for (int i = 0; i < 7; ++i) {
            const int n = i + (bay > 0 ? 7 : 0);
            const float x = bay - 1.05f + 0.29f * float(i) + 0.06f * float(n % 3);
            const glm::vec4 bloom =
                n % 3 == 1 ? Hex(0xa8a08c) : Shade(Hex(0x6e1c1a), 1 + 0.15f * float(n % 2));
            const float size = 0.09f + 0.03f * float((n * 7) % 3);
            k.Box({x, 0.22f + 0.04f * float((n * 5) % 3), 0.1f + 0.03f * float(n % 2)}, glm::vec3(size),
                  bloom, float(n * 37 % 90));
        }
    }
    kit.Sides.push_back(&MakePiece(kit, "Box_hedge", k.Done("Box_hedge"), leaf,
                                   {.Kind = PieceKind::Side,
                                    .Width = w,
                                    .Depth = 0.74f,
                                    .Height = 1.75f,
                                    .FarMesh = far.Done("Box_hedge_far")}));
}

// An urn of turned marble standing on the point: foot, stem, bellied body, lip and two handles,
// planted with a clipped ball and trailing ivy.
void Urn(ModelKit& k, glm::vec3 foot, float scale) {
    const float s = scale;
    k.Tapered(foot, 0.17f * s, 0.12f * s, 0.08f * s, Shade(Marble, 0.9f), 10);
    k.Tapered(foot + glm::vec3(0, 0.08f * s, 0), 0.08f * s, 0.07f * s, 0.1f * s, Marble, 10);
    k.Tapered(foot + glm::vec3(0, 0.18f * s, 0), 0.07f * s, 0.26f * s, 0.2f * s, Marble, 10);
    k.Tapered(foot + glm::vec3(0, 0.38f * s, 0), 0.26f * s, 0.2f * s, 0.16f * s, Shade(Marble, 1.05f), 10);
    k.Cylinder(foot + glm::vec3(0, 0.54f * s, 0), 0.24f * s, 0.05f * s, Shade(Marble, 1.12f), 10);
    for (float x : {-1.0f, 1.0f}) {
        k.Box(foot + glm::vec3(x * 0.27f * s, 0.44f * s, 0), {0.05f * s, 0.16f * s, 0.04f * s}, Marble);
    }
    k.Bevelled(foot + glm::vec3(0, 0.68f * s, 0), glm::vec3(0.36f * s, 0.26f * s, 0.36f * s), 0.1f * s,
               Shade(Leaf, 1.2f));
    k.Box(foot + glm::vec3(0.17f * s, 0.4f * s, 0.12f * s), {0.05f * s, 0.3f * s, 0.05f * s}, Leaf, 20);
}

// The width of the parterre beds either side of a villa's porch, and how far out from the
// middle the lanterns at their outer corners stand.
float BedWidth(float w) {
    return std::min(w / 2 - 2.05f, 1.6f);
}
float LanternX(float w) {
    return 1.95f + BedWidth(w) - 0.1f;
}

// What a villa keeps before its front (its +z), no deeper than its porch so it never reaches a
// lane laid along its row: tall clipped yews either side of the steps, urns on pedestals at their
// foot, and parterre beds edged in box either side of the porch with a topiary cone and roses.
void Forecourt(ModelKit& k, ModelKit& glow, float w, bool far) {
    const float bw = BedWidth(w);
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 bed{s * (1.95f + bw / 2), 0, 0.9f};
        if (far) {
            k.Box(bed + glm::vec3(0, 0.15f, 0), {bw, 0.3f, 1.3f}, Leaf);
        } else {
            for (float z : {-0.55f, 0.55f}) {
                k.Bevelled(bed + glm::vec3(0, 0.17f, z), {bw, 0.34f, 0.2f}, 0.05f, Leaf);
            }
            for (float x : {-1.0f, 1.0f}) {
                k.Bevelled(bed + glm::vec3(x * (bw / 2 - 0.1f), 0.17f, 0), {0.2f, 0.34f, 0.9f}, 0.05f, Leaf);
            }
            for (int i = 0; i < 6; ++i) {
                const float u = -0.3f + 0.12f * float(i);
                const glm::vec4 bloom = i % 2 ? Hex(0x7a2420) : Hex(0xb0a894);
                k.Box(bed + glm::vec3(u * bw, 0.16f, (i % 2 ? 0.22f : -0.22f)), glm::vec3(0.13f), bloom,
                      float(i * 29 % 60));
            }
        }
        k.Tapered(bed, 0.32f, 0.02f, 1.3f, Shade(Leaf, 1.1f), far ? 6 : 10);
        const float yx = s * 1.75f;
        k.Tapered({yx, 0, 1.45f}, 0.26f, 0.34f, 0.45f, Shade(Leaf, 0.95f), far ? 6 : 10);
        k.Tapered({yx, 0.45f, 1.45f}, 0.34f, 0.04f, 1.8f, Shade(Leaf, 1.05f), far ? 6 : 10);
        if (!far) {
            const glm::vec3 u{s * 1.2f, 0, 1.5f};
            k.Bevelled(u + glm::vec3(0, 0.3f, 0), {0.36f, 0.6f, 0.36f}, 0.04f, Cream);
            Urn(k, u + glm::vec3(0, 0.6f, 0), 0.8f);
        }
        // A lantern on a post at each outer corner of the beds, lit for the evening's guests: the
        // villa's nearest light to the path, so its front shows over the lawn through the mist.
        const glm::vec3 post{s * LanternX(w), 0, 1.5f};
        k.Bevelled(post + glm::vec3(0, 0.2f, 0), {0.3f, 0.4f, 0.3f}, 0.03f, Cream);
        k.Cylinder(post + glm::vec3(0, 0.4f, 0), 0.045f, 1.7f, Iron, far ? 6 : 8);
        if (!far) {
            k.Tapered(post + glm::vec3(0, 0.4f, 0), 0.09f, 0.05f, 0.3f, Iron, 8);
            k.Cage(post + glm::vec3(0, 2.28f, 0), {0.22f, 0.34f, 0.22f}, Iron);
            k.Cone(post + glm::vec3(0, 2.52f, 0), 0.05f, 0.14f, Gilt, 6);
        }
        glow.Box(post + glm::vec3(0, 2.28f, 0), {0.18f, 0.3f, 0.18f}, Flame);
    }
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
            k.Box({s * (w / 2 - qw / 2 + 0.02f), y + 0.27f, 0.05f}, {qw, 0.52f, 0.1f}, Dressing);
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
                // Curtains drawn back either side of the lamplit room, and on the ground floor
                // the light thrown on the stucco under the sill.
                const glm::vec4 room = Shade(Glow, 0.85f + 0.1f * float((i + seed) % 3));
                glow.Box({x, y + 0.9f, 0.03f}, {0.5f, 1.7f, 0.08f}, room);
                for (float side : {-0.325f, 0.325f}) {
                    glow.Box({x + side, y + 0.9f, 0.03f}, {0.15f, 1.7f, 0.08f}, Shade(room, 0.4f));
                }
                if (y < 2) {
                    glow.Splash({x, y - 0.1f, 0.21f}, {0.75f, 0.6f}, Shade(Wash, 1.4f));
                }
            } else {
                k.Box({x, y + 0.9f, 0.03f}, {0.8f, 1.7f, 0.08f}, Pane);
            }
            // Glazing bars, the surround, the sill and the head.
            k.Box({x, y + 0.9f, 0.08f}, {0.04f, 1.7f, 0.03f}, Dressing);
            k.Box({x, y + 1.2f, 0.08f}, {0.8f, 0.04f, 0.03f}, Dressing);
            for (float side : {-0.46f, 0.46f}) {
                k.Box({x + side, y + 0.9f, 0.07f}, {0.1f, 1.85f, 0.1f}, Dressing);
            }
            k.Box({x, y - 0.02f, 0.1f}, {1.06f, 0.08f, 0.18f}, Dressing);
            if (y < 2) {
                k.Roof({x, y + 1.85f, 0.1f}, {1.1f, 0, 0.16f}, 0.32f, Dressing);
            } else {
                k.Box({x, y + 1.9f, 0.1f}, {1.1f, 0.14f, 0.18f}, Dressing);
                k.Balustrade({x - 0.5f, y - 0.6f, 0.2f}, 1.0f, 0.55f, Dressing, 0.2f);
            }
        }
    }
    k.Box({0, 3.2f, 0.08f}, {w, 0.2f, 0.16f}, Dressing);
    k.Cornice({0, h, 0}, w + 0.1f, 0.4f, Dressing, 0.45f);
    k.Roof({0, 0, -d / 2}, {w, h, d}, 2.0f, Slate);
    // The porch: a marble floor on two steps, four columns with bases and capitals under an
    // entablature with a balustraded balcony, and a panelled door lit from the hall behind.
    k.Box({0, 0.15f, 0.6f}, {3.0f, 0.3f, 1.4f}, Marble);
    k.Box({0, 0.08f, 1.45f}, {2.2f, 0.16f, 0.5f}, Shade(Marble, 0.92f));
    for (float s : {-1.0f, 1.0f}) {
        k.Balustrade({s > 0 ? 1.12f : -1.62f, 0.3f, 1.2f}, 0.5f, 0.7f, Dressing, 0.18f);
    }
    for (int i = 0; i < 4; ++i) {
        float x = -1.2f + 0.8f * float(i);
        k.Box({x, 0.38f, 1.0f}, {0.36f, 0.16f, 0.36f}, Dressing);
        k.Tapered({x, 0.46f, 1.0f}, 0.15f, 0.12f, 2.5f, Dressing, 10);
        k.Box({x, 3.0f, 1.0f}, {0.34f, 0.12f, 0.34f}, Dressing);
    }
    glow.Box({0, 1.3f, 0.05f}, {1.1f, 2.1f, 0.06f}, Glow);
    // The lamplight washes the front from below, fading up the wall, and lies in pools about the
    // hall's open door and behind the forecourt's lanterns, so the pale face shows over the lawn
    // as a lit shape with the lamps' light on it rather than one even sheet.
    glow.Fade({0, 1.8f, 0.015f}, {w - 0.2f, 3.6f}, Shade(Wash, 0.75f), {0, 0, 0, 1});
    glow.Splash({0, 1.6f, 0.13f}, {2.0f, 2.4f}, Shade(Wash, 2.2f));
    for (float s : {-1.0f, 1.0f}) {
        glow.Splash({s * LanternX(w), 2.3f, 0.13f}, {1.4f, 2.0f}, Shade(Wash, 2.1f));
    }
    k.Box({0, 1.3f, 0.09f}, {0.06f, 2.1f, 0.04f}, Hex(0x3a2816));
    k.Box({0, 2.45f, 0.08f}, {1.3f, 0.14f, 0.1f}, Dressing);
    k.Box({0, 3.2f, 0.7f}, {3.0f, 0.25f, 1.2f}, Dressing);
    k.Balustrade({-1.5f, 3.32f, 1.2f}, 3.0f, 0.6f, Dressing, 0.2f);
}

// A pavilion closing one end of a villa's front, centred on x: a storey taller than the wings
// are deep, standing a little proud, with quoins, a tall lit window on each floor under its
// pediment and a balustraded roof with urns on its corners. Pavilions at both ends carry the
// villa far along its row, so from the lane its lit end shows over the lawn whichever way it
// is turned.
void Pavilion(ModelKit& k, ModelKit& glow, float x, float h, glm::vec4 wall, bool far) {
    const float w = 2.0f;
    const float d = 5.0f;
    const float ph = h + 0.5f;
    k.Box({x, ph / 2, 0.35f - d / 2}, {w, ph, d}, Shade(wall, 1.05f));
    k.Box({x, 0.4f, 0.39f}, {w, 0.8f, 0.1f}, Shade(wall, 0.8f));
    k.Box({x, ph + 0.1f, 0.35f - d / 2}, {w + 0.2f, 0.2f, d + 0.2f}, Dressing);
    glow.Fade({x, 2.0f, 0.365f}, {w - 0.1f, 4.0f}, Shade(Wash, 0.8f), {0, 0, 0, 1});
    // The pavilion's outer end has a tall lit window on each floor too: down the row, the end
    // nearest the lane's camera is the face it sees most squarely.
    const float end = x + (x < 0 ? -1.0f : 1.0f) * (w / 2 + 0.02f);
    for (float y : {1.0f, 3.6f}) {
        glow.Box({x, y + 0.9f, 0.37f}, {0.7f, 1.7f, 0.06f}, Shade(Glow, y < 2 ? 1.0f : 0.9f));
        glow.Box({end, y + 0.9f, -1.6f}, {0.06f, 1.7f, 0.7f}, Shade(Glow, y < 2 ? 0.95f : 0.85f));
    }
    if (far) {
        return;
    }
    for (float y : {1.0f, 3.6f}) {
        const float o = end + (x < 0 ? -0.03f : 0.03f);
        k.Box({o, y + 0.9f, -1.6f}, {0.03f, 1.7f, 0.04f}, Dressing);
        k.Box({o, y + 1.25f, -1.6f}, {0.03f, 0.04f, 0.7f}, Dressing);
        for (float side : {-0.41f, 0.41f}) {
            k.Box({o, y + 0.9f, -1.6f + side}, {0.1f, 1.85f, 0.1f}, Dressing);
        }
        k.Box({o, y - 0.02f, -1.6f}, {0.18f, 0.08f, 0.96f}, Dressing);
        k.Box({o, y + 1.87f, -1.6f}, {0.18f, 0.12f, 1.0f}, Dressing);
    }
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 10; ++i) {
            const float y = 0.8f + 0.6f * float(i);
            if (y + 0.52f > ph) {
                break;
            }
            const float qw = i % 2 ? 0.36f : 0.54f;
            k.Box({x + s * (w / 2 - qw / 2 + 0.02f), y + 0.27f, 0.4f}, {qw, 0.52f, 0.1f}, Dressing);
        }
        Urn(k, {x + s * (w / 2 - 0.15f), ph + 0.2f, 0.2f}, 0.8f);
    }
    for (float y : {1.0f, 3.6f}) {
        k.Box({x, y + 0.9f, 0.42f}, {0.04f, 1.7f, 0.03f}, Dressing);
        k.Box({x, y + 1.25f, 0.42f}, {0.7f, 0.04f, 0.03f}, Dressing);
        for (float side : {-0.41f, 0.41f}) {
            k.Box({x + side, y + 0.9f, 0.42f}, {0.1f, 1.85f, 0.1f}, Dressing);
        }
        k.Box({x, y - 0.02f, 0.45f}, {0.96f, 0.08f, 0.18f}, Dressing);
        k.Roof({x, y + 1.85f, 0.45f}, {1.0f, 0, 0.16f}, 0.3f, Dressing);
    }
    k.Box({x, 3.2f, 0.43f}, {w, 0.2f, 0.16f}, Dressing);
    k.Balustrade({x - w / 2 + 0.1f, ph + 0.2f, 0.3f}, w - 0.2f, 0.55f, Dressing, 0.2f);
}

std::shared_ptr<const Mesh> FarVilla(float w, float h, glm::vec4 wall) {
    ModelKit k;
    k.Box({0, h / 2, -3}, {w, h, 6}, wall);
    k.Roof({0, 0, -3}, {w, h, 6}, 2.0f, Slate);
    k.Box({0, 3.2f, 0.7f}, {3.0f, 0.25f, 1.2f}, Cream);
    ModelKit glow;
    for (float s : {-1.0f, 1.0f}) {
        Pavilion(k, glow, s * (w / 2 + 1.0f), h, wall, true);
    }
    Forecourt(k, glow, w, true);
    return k.Done("villa_far");
}

// The villas' lamplight: added over the facade and left out of the mist's reckoning, so from
// across the lawn the lit windows still show where a house stands once the mist has its walls.
std::shared_ptr<const Material> Lamplight() {
    auto m = std::make_shared<Material>();
    m->Name = "Villa_Lamplight";
    m->Unlit = true;
    m->Blend = BlendMode::Additive;
    m->Fog = false;
    m->BaseColor = {0.8f, 0.8f, 0.8f, 1};
    return m;
}

void Villas(ArenaKit& kit, const std::shared_ptr<const Material>& paint) {
    const auto lamplight = Lamplight();
    struct Spec {
        const char* Name;
        float W, H;
        glm::vec4 Wall;
    };
    int seed = 0;
    // Pale limewashed fronts, so a villa's face still shows against the dark beyond the lawn.
    for (Spec s :
         {Spec{"Villa_Stucco", 7, 6.4f, Hex(0xa69a7e)}, Spec{"Villa_Rose", 6, 6.0f, Hex(0xa08072)}}) {
        ModelKit k;
        ModelKit glow;
        VillaBody(k, glow, s.W, s.H, s.Wall, seed++);
        for (float side : {-1.0f, 1.0f}) {
            Pavilion(k, glow, side * (s.W / 2 + 1.0f), s.H, s.Wall, false);
        }
        Forecourt(k, glow, s.W, false);
        Node& n = MakePiece(kit, s.Name, k.Done(s.Name), paint,
                            {.Kind = PieceKind::Side,
                             .Width = s.W + 4,
                             .Depth = 6,
                             .Height = s.H + 2,
                             .FarMesh = FarVilla(s.W, s.H, s.Wall)});
        AddWindowGlow(n, glow.Done((std::string(s.Name) + "_windows").c_str()), lamplight);
        kit.Sides.push_back(&n);
    }
    {
        // The far end: the park's wrought-iron double gate under an overthrow between rusticated
        // piers crowned with urns and lit lanterns, and railings on a dwarf wall either side.
        ModelKit k;
        ModelKit glow;
        k.Bevelled({0, 0.35f, -0.1f}, {14, 0.7f, 0.5f}, 0.04f, Shade(Stucco, 0.85f));
        k.Bevelled({0, 0.74f, -0.1f}, {14.1f, 0.08f, 0.56f}, 0.02f, Cream);
        for (float s : {-1.0f, 1.0f}) {
            k.Railing({s > 0 ? 2.7f : -6.9f, 0.78f, -0.1f}, 4.2f, 1.5f, Iron, 0.14f);
            for (float x : {4.4f, 6.8f}) {
                k.Bevelled({s * x, 1.2f, -0.1f}, {0.4f, 2.4f, 0.4f}, 0.03f, Cream);
                k.Cone({s * x, 2.4f, -0.1f}, 0.24f, 0.3f, Shade(Cream, 1.1f), 4);
            }
            // The gate piers: courses of stone, a cornice, an urn on top and a lantern on a
            // bracket towards the path.
            const float px = s * 2.25f;
            for (int i = 0; i < 7; ++i) {
                const float y = 0.25f + 0.5f * float(i);
                k.Bevelled({px, y, 0}, {i % 2 ? 0.82f : 0.9f, 0.46f, i % 2 ? 0.82f : 0.9f}, 0.04f,
                           Shade(Cream, 0.95f + 0.05f * float(i % 2)));
            }
            k.Bevelled({px, 3.6f, 0}, {1.0f, 0.16f, 1.0f}, 0.04f, Shade(Cream, 1.12f));
            Urn(k, {px, 3.68f, 0}, 1.4f);
            k.Box({px - s * 0.2f, 2.9f, 0.55f}, {0.05f, 0.05f, 0.3f}, Iron);
            k.Cage({px - s * 0.2f, 2.7f, 0.72f}, {0.22f, 0.32f, 0.22f}, Iron);
            glow.Box({px - s * 0.2f, 2.7f, 0.72f}, {0.18f, 0.28f, 0.18f}, Hex(0xe8a860));
            // A leaf of the gate: bars with spear tips between rails, and a dog bar of close
            // pickets along its foot.
            k.Railing({s > 0 ? 0.02f : -1.8f, 0, 0.1f}, 1.78f, 3.0f, Iron, 0.15f);
            k.Railing({s > 0 ? 0.02f : -1.8f, 0, 0.14f}, 1.78f, 0.5f, Iron, 0.07f);
            k.Box({s * 0.9f, 1.6f, 0.1f}, {1.78f, 0.05f, 0.05f}, Iron);
            k.Arch({s * 0.9f, 1.6f, 0.1f}, 0.25f, 0.04f, 0.04f, Iron, 6);
            k.Box({s * 0.9f, 2.4f, 0.1f}, {0.05f, 0.8f, 0.05f}, Iron);
        }
        // The overthrow: an arch of iron with the family's gilt cipher.
        k.Arch({0, 3.1f, 0.1f}, 1.75f, 0.08f, 0.06f, Iron, 10);
        k.Arch({0, 3.1f, 0.1f}, 1.4f, 0.05f, 0.05f, Iron, 10);
        k.Box({0, 4.3f, 0.1f}, {0.7f, 0.5f, 0.05f}, Iron);
        k.Bevelled({0, 4.3f, 0.14f}, {0.5f, 0.36f, 0.04f}, 0.02f, Gilt);
        k.Cone({0, 4.9f, 0.1f}, 0.1f, 0.3f, Gilt, 6);
        Node& gate = MakePiece(kit, "Park_Gate", k.Done("Park_Gate"), paint,
                               {.Kind = PieceKind::EndCap, .Width = 14, .Depth = 1.0f, .Height = 5.2f});
        AddWindowGlow(gate, glow.Done("Park_Gate_lanterns"));
        kit.EndCaps.push_back(&gate);
    }
}

void Lawn(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    {
        // A muse on a moulded pedestal, draped, one arm raising a torch over the garden.
        ModelKit k;
        k.Bevelled({0, 0.12f, 0}, {0.9f, 0.24f, 0.9f}, 0.04f, Shade(Marble, 0.85f));
        k.Bevelled({0, 0.68f, 0}, {0.66f, 0.9f, 0.66f}, 0.04f, Shade(Marble, 0.95f));
        k.Box({0, 0.68f, 0.335f}, {0.44f, 0.5f, 0.02f}, Shade(Marble, 0.8f));
        k.Bevelled({0, 1.18f, 0}, {0.8f, 0.1f, 0.8f}, 0.03f, Marble);
        const glm::vec4 white = Hex(0xb4b0a6);
        k.Tapered({0, 1.23f, 0}, 0.3f, 0.2f, 0.85f, white, 10);
        // Folds of the drapery fall from the hip.
        for (int i = 0; i < 5; ++i) {
            const float a = -1.0f + 0.5f * float(i);
            k.Box({std::sin(a) * 0.24f, 1.6f, std::cos(a) * 0.24f}, {0.05f, 0.7f, 0.05f}, Shade(white, 0.92f),
                  glm::degrees(a));
        }
        k.Tapered({0, 2.08f, 0}, 0.2f, 0.16f, 0.42f, white, 10);
        k.Box({0, 2.44f, 0}, {0.42f, 0.09f, 0.2f}, white);
        k.Cylinder({0, 2.48f, 0}, 0.05f, 0.08f, white, 6);
        k.Bevelled({0, 2.64f, 0.01f}, {0.17f, 0.22f, 0.19f}, 0.06f, white);
        k.Bevelled({0, 2.7f, -0.05f}, {0.19f, 0.12f, 0.14f}, 0.05f, Shade(white, 0.9f));
        // The raised arm and torch; the other arm holds the drapery to her side.
        k.Box({0.28f, 2.7f, 0.02f}, {0.07f, 0.55f, 0.07f}, white, 0);
        k.Cylinder({0.28f, 2.95f, 0.02f}, 0.035f, 0.22f, white, 6);
        k.Cone({0.28f, 3.15f, 0.02f}, 0.07f, 0.18f, white, 6);
        k.Box({-0.24f, 2.15f, 0.04f}, {0.07f, 0.5f, 0.07f}, white);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Muse_Statue", k.Done("Muse_Statue"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 0.9f, .Depth = 0.9f, .Height = 3.3f}));
    }
    {
        // A fountain: an octagonal basin with a moulded rim, a baluster column carrying a wide
        // bowl and a small one over it, the water falling from each in a sheet.
        ModelKit k;
        const glm::vec4 fall = Hex(0x6a8a96);
        k.Cylinder({0, 0, 0}, 1.0f, 0.38f, Shade(Marble, 0.9f), 8);
        k.Cylinder({0, 0.38f, 0}, 1.05f, 0.08f, Shade(Marble, 1.1f), 8);
        k.Cylinder({0, 0.4f, 0}, 0.9f, 0.02f, Water, 16);
        k.Tapered({0, 0.4f, 0}, 0.2f, 0.12f, 0.2f, Marble, 10);
        k.Tapered({0, 0.6f, 0}, 0.12f, 0.18f, 0.3f, Marble, 10);
        k.Tapered({0, 0.9f, 0}, 0.18f, 0.1f, 0.2f, Marble, 10);
        k.Tapered({0, 1.1f, 0}, 0.1f, 0.5f, 0.16f, Marble, 12);
        k.Cylinder({0, 1.26f, 0}, 0.52f, 0.05f, Shade(Marble, 1.1f), 12);
        k.Cylinder({0, 1.28f, 0}, 0.46f, 0.02f, Water, 12);
        k.Tapered({0, 0.41f, 0}, 0.55f, 0.5f, 0.86f, fall, 12);
        k.Tapered({0, 1.28f, 0}, 0.08f, 0.06f, 0.34f, Marble, 8);
        k.Tapered({0, 1.62f, 0}, 0.06f, 0.24f, 0.1f, Marble, 10);
        k.Tapered({0, 1.3f, 0}, 0.25f, 0.24f, 0.42f, fall, 10);
        k.Tapered({0, 1.72f, 0}, 0.08f, 0.02f, 0.22f, Shade(Marble, 1.1f), 6);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Fountain", k.Done("Fountain"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 2.1f, .Depth = 2.1f, .Height = 1.95f}));
    }
    {
        // A parterre: a square bed edged in clipped box round a topiary cone, roses in the corners
        // and a path of pale gravel across it.
        ModelKit k;
        k.Box({0, 0.012f, 0}, {1.6f, 0.024f, 1.6f}, Hex(0x8a8272));
        for (float s : {-1.0f, 1.0f}) {
            k.Bevelled({0, 0.17f, s * 0.7f}, {1.6f, 0.34f, 0.2f}, 0.05f, Leaf);
            k.Bevelled({s * 0.7f, 0.17f, 0}, {0.2f, 0.34f, 1.2f}, 0.05f, Leaf);
            for (float t : {-1.0f, 1.0f}) {
                k.Bevelled({s * 0.38f, 0.14f, t * 0.38f}, {0.36f, 0.28f, 0.36f}, 0.08f, Shade(Leaf, 0.9f));
                k.Box({s * 0.38f, 0.3f, t * 0.38f}, glm::vec3(0.12f),
                      s * t > 0 ? Hex(0x7a2420) : Hex(0xb0a894), 25);
            }
        }
        k.Cylinder({0, 0, 0}, 0.24f, 0.12f, Shade(Cream, 0.9f), 8);
        k.Tapered({0, 0.12f, 0}, 0.3f, 0.34f, 0.3f, Shade(Leaf, 1.05f), 10);
        k.Tapered({0, 0.42f, 0}, 0.34f, 0.02f, 1.2f, Shade(Leaf, 1.15f), 10);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Parterre", k.Done("Parterre"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 1.6f, .Depth = 1.6f, .Height = 1.62f}));
    }
    {
        ModelKit k;
        k.Bevelled({0, 0.06f, 0}, {0.66f, 0.12f, 0.66f}, 0.03f, Shade(Cream, 0.85f));
        k.Bevelled({0, 0.42f, 0}, {0.5f, 0.6f, 0.5f}, 0.03f, Cream);
        k.Bevelled({0, 0.76f, 0}, {0.62f, 0.08f, 0.62f}, 0.03f, Shade(Cream, 1.1f));
        Urn(k, {0, 0.8f, 0}, 1.3f);
        kit.Landmarks.push_back(
            &MakePiece(kit, "Planted_Urn", k.Done("Planted_Urn"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 0.66f, .Depth = 0.66f, .Height = 1.85f}));
        ModelKit u;
        u.Bevelled({0, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, 0.02f, Shade(Cream, 0.9f));
        Urn(u, {0, 0.1f, 0}, 1.0f);
        kit.Props.push_back(
            &MakePiece(kit, "Urn", u.Done("Urn"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.52f, .Depth = 0.52f, .Height = 0.92f}));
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
            g.Box({s * 0.45f, 3.12f, 0}, {0.18f, 0.3f, 0.18f}, GlassCore);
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
        g.Box({0, -0.2f, 0.22f}, {0.18f, 0.3f, 0.18f}, GlassCore);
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
    // The front (z = -1.4) in coursed ashlar either side of and over the doorway, pale quoins
    // at its corners, a moulded surround about the door and a cornice under the entablature.
    const float face = -1.4f;
    const glm::vec4 ashlar = Shade(Stucco, 1.12f);
    for (float s : {-1.0f, 1.0f}) {
        k.Masonry({s * 1.525f, 0.8f, face}, 1.95f, 3.3f, ashlar, 0.33f, 0.75f);
        for (int i = 0; i < 6; ++i) {
            const float qw = i % 2 ? 0.34f : 0.5f;
            k.Box({s * (2.5f - qw / 2), 1.08f + 0.55f * float(i), face + 0.06f}, {qw, 0.5f, 0.08f}, Cream);
        }
        k.Box({s * 0.56f, 1.8f, face + 0.06f}, {0.12f, 2.0f, 0.08f}, Shade(Cream, 1.1f));
    }
    k.Masonry({0, 2.8f, face}, 1.0f, 1.3f, ashlar, 0.33f, 0.75f);
    k.Box({0, 2.86f, face + 0.07f}, {1.36f, 0.14f, 0.12f}, Shade(Cream, 1.1f));
    k.Cornice({0, 4.1f, face}, 5.1f, 0.3f, Cream, 0.5f);
    k.Box({0, 4.3f, -1.15f}, {4.0f, 0.4f, 0.7f}, Cream);
    // The portico's leaded roof, and the family's gilt plaque on the entablature's face.
    k.Roof({0, 4.5f, -1.15f}, {4.1f, 0, 0.8f}, 0.9f, Slate);
    k.Box({0, 4.3f, -0.79f}, {0.9f, 0.26f, 0.03f}, Gilt);
    // The hall's chandeliers seen through the open doors: warm gold, a little brighter low down,
    // with the doors' leaves dark either side.
    ModelKit g;
    g.Box({0, 1.25f, -1.38f}, {0.9f, 0.8f, 0.04f}, Hex(0xd8a866));
    g.Box({0, 2.15f, -1.39f}, {0.9f, 1.0f, 0.04f}, Hex(0x9a7040));
    for (float s : {-1.0f, 1.0f}) {
        g.Box({s * 0.58f, 1.7f, -1.3f}, {0.26f, 1.9f, 0.04f}, Hex(0x3a2616), s * 30);
        // A tall window lit from the hall between each pair of columns, in its frame and bars.
        g.Box({s * 1.15f, 2.3f, face + 0.065f}, {0.46f, 1.5f, 0.02f}, Hex(0xc89858));
        for (float side : {-0.27f, 0.27f}) {
            k.Box({s * 1.15f + side, 2.3f, face + 0.08f}, {0.08f, 1.62f, 0.05f}, Cream);
        }
        k.Box({s * 1.15f, 1.5f, face + 0.1f}, {0.66f, 0.08f, 0.12f}, Cream);
        k.Box({s * 1.15f, 3.12f, face + 0.1f}, {0.66f, 0.12f, 0.1f}, Cream);
        k.Box({s * 1.15f, 2.3f, face + 0.08f}, {0.03f, 1.5f, 0.03f}, Cream);
        k.Box({s * 1.15f, 2.6f, face + 0.08f}, {0.46f, 0.03f, 0.03f}, Cream);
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
    ball.LampScale = 1.2f;
    ball.Wet = 0.8f;
    ball.Post = Grade(0.1f, 1.08f, 1.1f, {1.06f, 0.97f, 0.98f}, {0.02f, 0.01f, 0.015f}, 1.2f, 0.35f);
    kit.Moods.push_back(ball);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> ManorKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "manor";
        k->Layouts = {"garden"};
        k->Road = Ground("Raked_Gravel", GroundMaps::Gravel({0x7a7262, 0x2e2a22, 0.22f}, 40, 61), 0.45f,
                         glm::vec4(1), 1.5f);
        k->Walk = Ground("Garden_Flags", GroundMaps::Flags({0x6a6558, 0x201c16, 0.12f}, 4, 3, 62), 0.6f,
                         glm::vec4(1), 1.5f);
        k->Backlot = Ground("Lawn", GroundMaps::Flags({0x2a3a22, 0x24321e, 0.2f}, 2, 2, 63), 0.4f);
        k->Water =
            Ground("Garden_Pond", GroundMaps::Ripples(0x0e1618, 0x2c4048, 64), 0.96f, glm::vec4(1), 1.0f);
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
