// The cemetery: iron fences along a gravel path, mausoleums and a chapel set back, rows of
// headstones and crosses, mourning statues, urns, graveyard lamps and the crypt gate.
#include <cmath>

#include "art/arena/arena_kits.h"
#include "art/arena/ground_maps.h"
#include "art/arena/kit_parts.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

const glm::vec4 Marble = Hex(0x8a8880);
const glm::vec4 Granite = Hex(0x55544f);
const glm::vec4 Moss = Hex(0x3a4430);
const glm::vec4 Iron = Hex(0x18191b);
const glm::vec4 Void = Hex(0x08080a);
const glm::vec4 Bronze = Hex(0x3e5044);
const glm::vec4 Candle = Hex(0xa07a3a);
const glm::vec4 Yew = Hex(0x1c2a1c);

// The low memorials that stand close behind the railings and before the mausoleums, where the
// fight camera and the path's lamps still reach them. Each faces +z, its foot on the point.
// Pale stone so they read through the fog.
const glm::vec4 PaleMarble = Shade(Marble, 1.4f);

void LowHeadstone(ModelKit& k, glm::vec3 at, float width, float height, const glm::vec4& colour) {
    k.Bevelled({at.x, at.y + 0.05f, at.z}, {width + 0.12f, 0.1f, 0.2f}, 0.02f, Shade(Granite, 0.9f));
    k.Bevelled({at.x, at.y + 0.1f + (height - width / 2) / 2, at.z}, {width, height - width / 2, 0.1f}, 0.02f,
               colour);
    k.Arch({at.x, at.y + 0.1f + height - width / 2, at.z}, 0.0f, width / 2, 0.1f, colour, 5);
}

void StoneCross(ModelKit& k, glm::vec3 at, float height, const glm::vec4& colour) {
    k.Bevelled({at.x, at.y + 0.06f, at.z}, {0.28f, 0.12f, 0.28f}, 0.02f, Shade(Granite, 0.95f));
    k.Box({at.x, at.y + 0.12f + height / 2, at.z}, {0.09f, height, 0.09f}, colour);
    k.Box({at.x, at.y + 0.12f + height * 0.7f, at.z}, {height * 0.5f, 0.09f, 0.09f}, colour);
}

// A kerbed plot running back from the point, its small stone at the near end.
void KerbedGrave(ModelKit& k, glm::vec3 at, float width, float length, const glm::vec4& colour) {
    const float mid = at.z - length / 2;
    k.Box({at.x, at.y + 0.04f, mid}, {width - 0.08f, 0.08f, length - 0.08f}, Shade(Moss, 1.2f));
    for (float s : {-1.0f, 1.0f}) {
        k.Box({at.x + s * (width / 2 - 0.03f), at.y + 0.07f, mid}, {0.06f, 0.14f, length}, colour);
    }
    k.Box({at.x, at.y + 0.07f, at.z - 0.03f}, {width, 0.14f, 0.06f}, colour);
    k.Box({at.x, at.y + 0.07f, at.z - length + 0.03f}, {width, 0.14f, 0.06f}, colour);
    k.Bevelled({at.x, at.y + 0.3f, at.z - 0.12f}, {width * 0.6f, 0.6f, 0.08f}, 0.02f, PaleMarble);
}

// A mourning angel on a plinth, head bowed, wings folded up behind it.
void SmallAngel(ModelKit& k, glm::vec3 at, const glm::vec4& colour) {
    k.Bevelled({at.x, at.y + 0.2f, at.z}, {0.56f, 0.4f, 0.56f}, 0.03f, Shade(Granite, 0.95f));
    k.Tapered({at.x, at.y + 0.4f, at.z}, 0.22f, 0.1f, 0.9f, colour, 6);
    k.Cylinder({at.x, at.y + 1.3f, at.z + 0.04f}, 0.09f, 0.18f, colour, 6);
    for (float s : {-1.0f, 1.0f}) {
        k.Box({at.x + s * 0.15f, at.y + 1.15f, at.z - 0.12f}, {0.05f, 0.8f, 0.34f}, Shade(colour, 0.9f),
              s * 14);
    }
}

// A cypress, the cemetery's tree: a dark narrow flame of foliage on a short trunk.
void Cypress(ModelKit& k, glm::vec3 at, float height) {
    k.Cylinder(at, 0.07f, 0.5f, Hex(0x2a2018), 6);
    k.Tapered({at.x, at.y + 0.35f, at.z}, 0.3f, 0.36f, height * 0.35f, Yew, 7);
    k.Cone({at.x, at.y + 0.35f + height * 0.35f, at.z}, 0.36f, height * 0.65f - 0.35f, Shade(Yew, 1.15f), 7);
}

// A family plot railed in iron on a granite kerb, its memorials inside: the piece that widens
// the halls, so a row of mausoleums needs fewer pieces. Centred on the point, width along x.
void RailedPlot(ModelKit& k, glm::vec3 at, float width, float depth, bool angel) {
    k.Bevelled({at.x, at.y + 0.06f, at.z}, {width, 0.12f, depth}, 0.02f, Shade(Granite, 1.05f));
    k.Box({at.x, at.y + 0.125f, at.z}, {width - 0.2f, 0.01f, depth - 0.2f}, Shade(Moss, 1.1f));
    const float hx = width / 2 - 0.06f;
    const float hz = depth / 2 - 0.06f;
    k.Railing({at.x - hx, at.y + 0.12f, at.z + hz}, 2 * hx, 0.6f, Iron, 0.2f);
    k.Railing({at.x - hx, at.y + 0.12f, at.z - hz}, 2 * hx, 0.6f, Iron, 0.3f);
    if (angel) {
        SmallAngel(k, {at.x - width * 0.2f, at.y + 0.12f, at.z - depth * 0.15f}, PaleMarble);
        LowHeadstone(k, {at.x + width * 0.22f, at.y + 0.12f, at.z + depth * 0.1f}, 0.4f, 0.75f, Marble);
    } else {
        StoneCross(k, {at.x - width * 0.22f, at.y + 0.12f, at.z - depth * 0.1f}, 1.2f, PaleMarble);
        KerbedGrave(k, {at.x + width * 0.2f, at.y + 0.12f, at.z + depth * 0.3f}, 0.5f, 0.8f,
                    Shade(Marble, 1.1f));
    }
}

// A family's obelisk: a stepped base, a die with its names and a tapering shaft.
void Obelisk(ModelKit& k, glm::vec3 at, float scale, const glm::vec4& colour) {
    k.Bevelled({at.x, at.y + 0.1f * scale, at.z}, glm::vec3(0.8f, 0.2f, 0.8f) * scale, 0.03f,
               Shade(Granite, 1.2f));
    k.Bevelled({at.x, at.y + 0.45f * scale, at.z}, glm::vec3(0.52f, 0.5f, 0.52f) * scale, 0.03f, colour);
    k.Box({at.x, at.y + 0.45f * scale, at.z + 0.265f * scale}, glm::vec3(0.34f, 0.24f, 0.02f) * scale,
          Shade(Marble, 0.75f));
    k.Tapered({at.x, at.y + 0.7f * scale, at.z}, 0.2f * scale, 0.12f * scale, 1.6f * scale, PaleMarble, 4);
    k.Cone({at.x, at.y + 2.3f * scale, at.z}, 0.12f * scale, 0.22f * scale, PaleMarble, 4);
}

// A wreath hung upright facing +z, centred on the point: a ring of laurel leaves set at turns.
void Wreath(ModelKit& k, glm::vec3 at, float radius, const glm::vec4& leaf) {
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * float(i) / 12;
        const glm::vec3 p = at + glm::vec3(std::sin(a) * radius, std::cos(a) * radius, 0);
        const glm::vec3 t = glm::vec3(std::cos(a), -std::sin(a), 0) * (radius * 0.45f);
        k.Strut(p - t, p + t, radius * 0.32f, Shade(leaf, i % 2 ? 1.0f : 1.25f));
    }
}

// A standing figure in a robe, facing +z from its foot on the point: the robe flaring to its
// hem with folds down its front and back, a mantle over the shoulders, the head bowed under a
// veil, and both arms raised to the face in grief. Height is to the crown of the head.
void Mourner(ModelKit& k, glm::vec3 at, float height, const glm::vec4& colour) {
    const float u = height / 1.55f;
    auto p = [&](float x, float y, float z) { return at + glm::vec3(x, y, z) * u; };
    k.Tapered(p(0, 0, 0), 0.34f * u, 0.3f * u, 0.1f * u, Shade(colour, 0.95f), 14);
    k.Tapered(p(0, 0.1f, 0), 0.3f * u, 0.18f * u, 0.95f * u, colour, 14);
    k.Tapered(p(0, 1.05f, 0), 0.18f * u, 0.2f * u, 0.22f * u, colour, 12);
    // The folds: ridges falling from the waist to the hem, wider apart as they fall.
    for (int i = 0; i < 7; ++i) {
        const float a = 6.2831853f * (float(i) + 0.5f) / 7;
        k.Strut(p(std::sin(a) * 0.17f, 1.0f, std::cos(a) * 0.17f),
                p(std::sin(a) * 0.31f, 0.08f, std::cos(a) * 0.31f), 0.05f * u, Shade(colour, 1.06f));
    }
    // The mantle, the neck and the bowed head under its veil.
    k.Bevelled(p(0, 1.24f, -0.02f), glm::vec3(0.46f, 0.12f, 0.3f) * u, 0.05f * u, Shade(colour, 1.04f));
    k.Cylinder(p(0, 1.28f, 0.03f), 0.06f * u, 0.08f * u, colour, 8);
    k.Tapered(p(0, 1.33f, 0.08f), 0.09f * u, 0.1f * u, 0.16f * u, colour, 10);
    k.Cone(p(0, 1.38f, 0.06f), 0.14f * u, 0.2f * u, Shade(colour, 0.96f), 10);
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 shoulder = p(s * 0.2f, 1.22f, 0);
        const glm::vec3 elbow = p(s * 0.22f, 1.02f, 0.2f);
        const glm::vec3 hand = p(s * 0.05f, 1.36f, 0.2f);
        k.Strut(shoulder, elbow, 0.09f * u, colour);
        k.Strut(elbow, hand, 0.075f * u, colour);
        k.Bevelled(hand, glm::vec3(0.07f, 0.1f, 0.05f) * u, 0.015f * u, Shade(colour, 1.05f));
    }
}

// Raised wings behind a figure facing +z, their roots at the shoulders either side of the
// point: each a broad blade of coverts rising above the head, the long primaries laid over it in
// three tiers stepping out and down towards the hem, every tier a little darker, so the wing
// reads as one carved shape with feathered edges.
void Wings(ModelKit& k, glm::vec3 root, float span, const glm::vec4& colour) {
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 r = root + glm::vec3(s * 0.2f, 0, -0.2f) * span;
        k.Box(r + glm::vec3(s * 0.06f, 0.35f, -0.08f) * span, glm::vec3(0.09f, 1.25f, 0.5f) * span, colour,
              s * 22);
        k.Box(r + glm::vec3(s * 0.13f, 0.55f, -0.14f) * span, glm::vec3(0.07f, 1.05f, 0.36f) * span,
              Shade(colour, 0.94f), s * 30);
        // The feathered tips along the wing's trailing edge, each a step lower.
        for (int i = 0; i < 5; ++i) {
            const float t = float(i) / 4;
            k.Box(r + glm::vec3(s * (0.1f + 0.04f * t), -0.15f - 0.55f * t, -0.22f - 0.06f * t) * span,
                  glm::vec3(0.06f, 0.42f - 0.08f * t, 0.16f) * span, Shade(colour, 0.9f - 0.03f * float(i)),
                  s * (26 + 6 * t));
        }
        k.Box(r + glm::vec3(s * 0.18f, 1.02f, -0.2f) * span, glm::vec3(0.06f, 0.3f, 0.2f) * span,
              Shade(colour, 0.97f), s * 34);
    }
}

void Fence(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // A low iron railing on a granite kerb in three bays between stone piers, 9 wide, the pivot
    // at its foot's middle. It stands only waist high and its bars are set wide, so the graves
    // close behind it read through it from the fight camera instead of behind a black wall of
    // iron. Each bay keeps different memorials and mirrored panels swap them, so a run does not
    // repeat every bay; three bays a piece keep a long run of railing to few renderers.
    ModelKit k;
    k.Bevelled({0, 0.12f, -0.05f}, {9, 0.24f, 0.3f}, 0.03f, Granite);
    for (float bay : {-2.92f, 0.0f, 2.92f}) {
        k.Railing({bay - 1.34f, 0.24f, -0.05f}, 2.68f, 0.72f, Iron, 0.26f);
    }
    for (float x : {-4.38f, -1.46f, 1.46f, 4.38f}) {
        k.Bevelled({x, 0.5f, -0.05f}, {0.24f, 1.0f, 0.24f}, 0.03f, Shade(Granite, 1.25f));
        k.Bevelled({x, 1.04f, -0.05f}, {0.32f, 0.08f, 0.32f}, 0.02f, Shade(Marble, 1.1f));
    }
    // Urns on the two inner piers.
    for (float x : {-1.46f, 1.46f}) {
        k.Tapered({x, 1.08f, -0.05f}, 0.06f, 0.13f, 0.18f, Bronze, 8);
        k.Tapered({x, 1.26f, -0.05f}, 0.13f, 0.05f, 0.1f, Bronze, 8);
    }
    ModelKit far = k;
    auto memorials = [](ModelKit& m, bool near) {
        LowHeadstone(m, {-3.85f, 0, -0.55f}, 0.5f, 1.05f, PaleMarble);
        LowHeadstone(m, {-0.45f, 0, -0.6f}, 0.42f, 0.8f, Shade(Marble, 1.2f));
        LowHeadstone(m, {3.6f, 0, -0.5f}, 0.46f, 0.9f, Marble);
        if (near) {
            StoneCross(m, {-3.1f, 0, -0.7f}, 1.5f, Shade(Marble, 1.3f));
            KerbedGrave(m, {-2.2f, 0, -0.4f}, 0.6f, 0.85f, Shade(Marble, 1.15f));
            SmallAngel(m, {0.6f, 0, -0.8f}, PaleMarble);
            Cypress(m, {0.05f, 0, -1.25f}, 2.6f);
            Obelisk(m, {2.5f, 0, -0.8f}, 0.8f, Shade(Marble, 1.12f));
            KerbedGrave(m, {3.0f, 0, -0.35f}, 0.5f, 0.8f, Shade(Granite, 1.3f));
        } else {
            m.Box({-3.1f, 0.81f, -0.7f}, {0.09f, 1.62f, 0.09f}, Shade(Marble, 1.3f));
            m.Box({-3.1f, 1.17f, -0.7f}, {0.75f, 0.09f, 0.09f}, Shade(Marble, 1.3f));
            m.Box({-2.2f, 0.07f, -0.82f}, {0.6f, 0.14f, 0.85f}, Shade(Marble, 1.15f));
            m.Box({0.6f, 0.7f, -0.8f}, {0.4f, 1.4f, 0.4f}, PaleMarble);
            m.Cone({0.05f, 0.2f, -1.25f}, 0.36f, 2.4f, Yew, 5);
            m.Tapered({2.5f, 0, -0.8f}, 0.3f, 0.1f, 2.0f, PaleMarble, 4);
        }
    };
    memorials(k, true);
    memorials(far, false);
    kit.Sides.push_back(&MakePiece(kit, "Iron_fence", k.Done("Iron_fence"), stone,
                                   {.Kind = PieceKind::Side,
                                    .Width = 9,
                                    .Depth = 0.3f,
                                    .Height = 1.1f,
                                    .FarMesh = far.Done("Iron_fence_far")}));
}

void Halls(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // Each hall shares its piece with the family plot or the trees beside it, so a row of them
    // is a few wide pieces; the building stands off the piece's middle, its plot on the other
    // side, and mirroring swaps them.
    {
        ModelKit k;
        const float o = -1.7f;
        k.Bevelled({o, 0.2f, -1.4f}, {3.0f, 0.4f, 3.0f}, 0.05f, Granite);
        k.Box({o, 2.0f, -1.5f}, {2.6f, 3.2f, 2.6f}, Shade(Marble, 0.85f));
        k.Masonry({o, 0.4f, -0.2f}, 2.6f, 3.2f, Marble, 0.4f, 0.8f);
        k.Roof({o, 0, -1.5f}, {2.8f, 3.6f, 2.8f}, 0.8f, Shade(Granite, 0.9f));
        for (float s : {-1.0f, 1.0f}) {
            k.Cylinder({o + s * 0.95f, 0.4f, 0.05f}, 0.14f, 2.8f, Shade(Marble, 1.08f), 8);
        }
        k.Box({o, 3.3f, 0.05f}, {2.4f, 0.3f, 0.3f}, Shade(Marble, 1.05f));
        k.Cornice({o, 4.0f, -0.2f}, 2.7f, 0.25f, Shade(Marble, 1.1f), 0.45f);
        k.Box({o, 1.4f, -0.15f}, {1.0f, 2.0f, 0.04f}, Iron);
        k.Box({o, 0.45f, -0.1f}, {2.4f, 0.9f, 0.04f}, Shade(Moss, 0.9f));
        // Its family's graves and their angel on the turf before the steps, towards the path.
        SmallAngel(k, {o + 1.05f, 0, 0.75f}, PaleMarble);
        LowHeadstone(k, {o - 1.05f, 0, 0.75f}, 0.4f, 0.7f, PaleMarble);
        KerbedGrave(k, {o - 0.3f, 0, 1.1f}, 0.56f, 0.7f, Shade(Granite, 1.25f));
        RailedPlot(k, {1.0f, 0, -0.4f}, 1.9f, 1.8f, false);
        Cypress(k, {1.4f, 0, -1.9f}, 3.4f);
        Obelisk(k, {2.6f, 0, -0.5f}, 0.9f, Shade(Marble, 1.1f));
        kit.Sides.push_back(&MakePiece(kit, "Mausoleum_Portico", k.Done("Mausoleum_Portico"), stone,
                                       {.Kind = PieceKind::Side, .Width = 6.4f, .Depth = 3, .Height = 4.4f}));
    }
    {
        ModelKit k;
        const float o = -1.5f;
        k.Box({o, 1.6f, -1.3f}, {2.6f, 3.2f, 2.6f}, Shade(Granite, 0.85f));
        k.Masonry({o, 0, 0}, 2.6f, 3.2f, Granite, 0.36f, 0.7f);
        k.Chain({o + 0.4f, 2.1f, 0.1f}, 0.7f, Iron);
        k.Cone({o, 3.2f, -1.3f}, 1.6f, 1.6f, Shade(Granite, 0.8f), 4);
        k.Box({o, 5.0f, -1.3f}, {0.08f, 0.6f, 0.08f}, Iron);
        k.Box({o, 5.1f, -1.3f}, {0.36f, 0.08f, 0.08f}, Iron);
        k.Box({o, 1.2f, 0.02f}, {1.0f, 2.0f, 0.04f}, Void);
        k.Arch({o, 2.2f, 0.05f}, 0.5f, 0.14f, 0.1f, Marble, 7);
        StoneCross(k, {o - 0.95f, 0, 0.8f}, 0.95f, PaleMarble);
        LowHeadstone(k, {o + 0.95f, 0, 0.6f}, 0.44f, 0.74f, Marble);
        Cypress(k, {0.45f, 0, -1.2f}, 3.8f);
        Cypress(k, {1.15f, 0, -0.7f}, 3.0f);
        LowHeadstone(k, {0.8f, 0, 0.5f}, 0.46f, 0.9f, PaleMarble);
        k.Rubble({1.25f, 0, 0.7f}, 0.2f, 5, Granite, 71);
        RailedPlot(k, {2.1f, 0, -0.2f}, 1.3f, 1.8f, true);
        kit.Sides.push_back(
            &MakePiece(kit, "Mausoleum_Spire", k.Done("Mausoleum_Spire"), stone,
                       {.Kind = PieceKind::Side, .Width = 5.6f, .Depth = 2.6f, .Height = 5.4f}));
    }
    {
        // The chapel, set deep behind the graves, a candle-lit window in its front, its
        // churchyard's plot beside it.
        ModelKit k;
        const float o = -1.4f;
        k.Box({o, 2.8f, -2.5f}, {4.2f, 5.6f, 5}, Granite);
        k.Masonry({o, 0, 0}, 4.2f, 5.6f, Shade(Granite, 1.1f), 0.4f, 0.8f);
        k.Roof({o, 0, -2.5f}, {4.2f, 5.6f, 5}, 2.2f, Hex(0x2a2c30));
        k.Box({o, 6.2f, 0.1f}, {1.0f, 2.6f, 0.8f}, Granite);
        k.Cone({o, 7.5f, 0.1f}, 0.7f, 2.0f, Hex(0x2a2c30), 4);
        k.Box({o, 1.3f, 0.02f}, {1.2f, 2.6f, 0.04f}, Hex(0x2a1e14));
        k.Box({o, 3.9f, 0.02f}, {0.8f, 1.2f, 0.04f}, Candle);
        k.Arch({o, 2.6f, 0.05f}, 0.6f, 0.16f, 0.1f, Marble, 7);
        for (float s : {-1.0f, 1.0f}) {
            k.Bevelled({o + s * 2.2f, 1.2f, 0.0f}, {0.4f, 2.4f, 0.5f}, 0.04f, Shade(Granite, 1.15f));
            k.Bevelled({o + s * 2.2f, 2.5f, -0.05f}, {0.3f, 0.3f, 0.4f}, 0.04f, Shade(Granite, 1.05f));
        }
        RailedPlot(k, {1.75f, 0, -0.3f}, 1.6f, 2.0f, true);
        Cypress(k, {2.0f, 0, -2.2f}, 4.0f);
        Obelisk(k, {3.1f, 0, -0.4f}, 1.0f, Shade(Marble, 1.05f));
        kit.Sides.push_back(&MakePiece(kit, "Chapel", k.Done("Chapel"), stone,
                                       {.Kind = PieceKind::Side, .Width = 7.2f, .Depth = 5, .Height = 9.5f}));
    }
    {
        ModelKit k;
        k.Box({0, 2.2f, -0.6f}, {14, 4.4f, 1.2f}, Shade(Granite, 0.8f));
        k.Masonry({0, 0, 0}, 14, 4.4f, Shade(Granite, 0.9f), 0.44f, 0.9f);
        k.Box({0, 4.5f, -0.5f}, {14.2f, 0.3f, 1.4f}, Marble);
        for (int i = 0; i < 5; ++i) {
            k.Box({-4.8f + 2.4f * float(i), 1.4f, 0.02f}, {1.2f, 2.2f, 0.04f}, Void);
            k.Bevelled({-4.8f + 2.4f * float(i), 2.9f, 0.05f}, {1.4f, 0.2f, 0.1f}, 0.03f, Marble);
        }
        kit.EndCaps.push_back(
            &MakePiece(kit, "Columbarium_Wall", k.Done("Columbarium_Wall"), stone,
                       {.Kind = PieceKind::EndCap, .Width = 14, .Depth = 1.2f, .Height = 4.8f}));
    }
}

void Graves(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // The graves stand just past the railings, where the fight camera sees them only from the
    // middle of the lane on: each carries a tall pale shape (a round head, a cross, a shaft, an
    // angel) that reads against the dark turf and through the fog.
    const glm::vec4 worn = Shade(Marble, 1.12f);
    {
        ModelKit k;
        // A kerbed plot before a round-headed stone with a carved cross and a wreath.
        k.Box({0, 0.05f, 0.35f}, {0.64f, 0.1f, 1.1f}, Moss);
        for (float x : {-0.34f, 0.34f}) {
            k.Box({x, 0.07f, 0.35f}, {0.07f, 0.14f, 1.12f}, Shade(Granite, 1.3f));
        }
        k.Box({0, 0.07f, 0.9f}, {0.75f, 0.14f, 0.07f}, Shade(Granite, 1.3f));
        k.Bevelled({0, 0.06f, -0.15f}, {0.78f, 0.12f, 0.28f}, 0.03f, Shade(Granite, 1.1f));
        k.Bevelled({0, 0.55f, -0.15f}, {0.62f, 1.0f, 0.14f}, 0.04f, worn);
        k.Arch({0, 1.05f, -0.15f}, 0.0f, 0.31f, 0.14f, worn, 6);
        k.Box({0, 0.8f, -0.07f}, {0.05f, 0.36f, 0.02f}, Shade(Marble, 0.8f));
        k.Box({0, 0.86f, -0.07f}, {0.22f, 0.05f, 0.02f}, Shade(Marble, 0.8f));
        k.Rubble({0.1f, 0.1f, 0.25f}, 0.12f, 6, Hex(0x4a5a34), 29);
        kit.Graves.push_back(
            &MakePiece(kit, "Headstone", k.Done("Headstone"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.78f, .Depth = 1.2f, .Height = 1.36f}));
    }
    {
        ModelKit k;
        // A marble slab tomb under a tall stepped cross, railed in iron.
        k.Bevelled({0, 0.12f, 0.3f}, {0.7f, 0.24f, 1.2f}, 0.04f, Marble);
        k.Bevelled({0, 0.27f, 0.3f}, {0.56f, 0.06f, 1.0f}, 0.02f, Shade(Marble, 1.08f));
        k.Bevelled({0, 0.1f, -0.2f}, {0.42f, 0.2f, 0.42f}, 0.03f, Shade(Marble, 0.9f));
        k.Bevelled({0, 0.25f, -0.2f}, {0.3f, 0.12f, 0.3f}, 0.02f, Marble);
        k.Box({0, 0.95f, -0.2f}, {0.13f, 1.4f, 0.13f}, PaleMarble);
        k.Box({0, 1.3f, -0.2f}, {0.66f, 0.13f, 0.13f}, PaleMarble);
        for (float x : {-0.4f, 0.4f}) {
            k.Railing({x, 0, -0.3f}, 0.0f, 0.5f, Iron);
        }
        k.Railing({-0.4f, 0, 0.95f}, 0.8f, 0.45f, Iron, 0.1f);
        kit.Graves.push_back(
            &MakePiece(kit, "Cross_Grave", k.Done("Cross_Grave"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.7f, .Depth = 1.3f, .Height = 1.65f}));
    }
    {
        ModelKit k;
        k.Box({0, 0.05f, 0.3f}, {0.5f, 0.1f, 1.0f}, Shade(Moss, 1.1f));
        k.Box({0.05f, 0.48f, -0.2f}, {0.52f, 0.86f, 0.12f}, Shade(Marble, 0.95f), 12);
        // Its footing cracked open, the pieces in the grass.
        k.Rubble({-0.1f, 0, -0.05f}, 0.22f, 7, Granite, 31);
        kit.Graves.push_back(
            &MakePiece(kit, "Leaning_Stone", k.Done("Leaning_Stone"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.55f, .Depth = 1.1f, .Height = 0.95f}));
    }
    {
        ModelKit k;
        Obelisk(k, {0, 0, 0}, 1, worn);
        kit.Graves.push_back(
            &MakePiece(kit, "Obelisk", k.Done("Obelisk"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.8f, .Depth = 0.8f, .Height = 2.52f}));
    }
    {
        ModelKit k;
        // A child's grave: a small angel kneeling over a kerbed plot.
        SmallAngel(k, {0, 0, -0.25f}, PaleMarble);
        KerbedGrave(k, {0, 0, 0.95f}, 0.5f, 0.9f, Shade(Marble, 1.1f));
        kit.Graves.push_back(
            &MakePiece(kit, "Angel_Grave", k.Done("Angel_Grave"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.56f, .Depth = 1.3f, .Height = 1.5f}));
    }
}

void Statues(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    {
        // A mourning angel high on a stepped plinth over the square, head bowed on its hands,
        // wings raised behind it: pale against the dark, so the cemetery reads from across the
        // square. The die carries its bronze plate and a wreath; candles and flowers are left on
        // the steps, and iron rails it round.
        ModelKit k;
        k.Bevelled({0, 0.15f, 0}, {1.5f, 0.3f, 1.5f}, 0.05f, Shade(Granite, 0.9f));
        k.Bevelled({0, 0.55f, 0}, {1.15f, 0.5f, 1.15f}, 0.05f, Granite);
        k.Bevelled({0, 0.83f, 0}, {0.97f, 0.06f, 0.97f}, 0.02f, Shade(Granite, 1.15f));
        k.Bevelled({0, 1.1f, 0}, {0.85f, 0.5f, 0.85f}, 0.04f, Shade(Marble, 0.95f));
        k.Cornice({0, 1.42f, 0.425f}, 0.85f, 0.1f, Marble, 0.28f);
        k.Bevelled({0, 1.43f, 0}, {0.96f, 0.05f, 0.96f}, 0.02f, Shade(Marble, 1.1f));
        // The plate with its lettering, the wreath hung over it.
        k.Bevelled({0, 1.02f, 0.43f}, {0.5f, 0.26f, 0.02f}, 0.01f, Bronze);
        for (int i = 0; i < 3; ++i) {
            k.Box({0, 1.08f - 0.055f * float(i), 0.442f}, {0.36f - 0.06f * float(i % 2), 0.018f, 0.005f},
                  Shade(Bronze, 1.5f));
        }
        Wreath(k, {0, 1.2f, 0.45f}, 0.12f, Shade(Bronze, 1.2f));
        for (float s : {-1.0f, 1.0f}) {
            k.Railing({-0.7f, 0.3f, s * 0.7f}, 1.4f, 0.4f, Iron, 0.14f);
            // Candles and a bunch of flowers left on the step before the die.
            k.Cylinder({s * 0.38f, 0.8f, 0.5f}, 0.035f, 0.1f + 0.04f * (s + 1), Hex(0xd8ccb0), 6);
            k.Cylinder({s * 0.3f, 0.8f, 0.52f}, 0.03f, 0.07f, Candle, 6);
        }
        for (int i = 0; i < 5; ++i) {
            const float x = -0.1f + 0.05f * float(i);
            k.Box({x, 0.84f, 0.52f + 0.02f * float(i % 2)}, glm::vec3(0.06f),
                  i % 2 ? Hex(0xb8b0a0) : Hex(0x6e1c1a), float(i * 31));
        }
        // The figure and its wings.
        Mourner(k, {0, 1.45f, 0}, 1.55f, PaleMarble);
        Wings(k, {0, 2.6f, 0}, 1.0f, Shade(PaleMarble, 0.94f));
        kit.Landmarks.push_back(
            &MakePiece(kit, "Angel_Statue", k.Done("Angel_Statue"), stone,
                       {.Kind = PieceKind::Landmark, .Width = 1.5f, .Depth = 1.5f, .Height = 3.6f}));
    }
    {
        // A bronze urn on a pedestal by the path: a panelled die on a plinth under a cornice, the
        // urn turned and bellied with two handles, half hidden by its drapery, and a flame of
        // bronze for a finial.
        ModelKit k;
        k.Bevelled({0, 0.06f, 0}, {0.6f, 0.12f, 0.6f}, 0.02f, Shade(Granite, 0.9f));
        k.Bevelled({0, 0.36f, 0}, {0.5f, 0.5f, 0.5f}, 0.03f, Granite);
        for (int i = 0; i < 4; ++i) {
            const float a = 90.0f * float(i);
            const glm::vec3 n{std::sin(glm::radians(a)), 0, std::cos(glm::radians(a))};
            k.Box(glm::vec3(0, 0.36f, 0) + n * 0.255f, {0.3f, 0.3f, 0.02f}, Shade(Granite, 1.15f), a);
        }
        k.Bevelled({0, 0.64f, 0}, {0.56f, 0.06f, 0.56f}, 0.02f, Shade(Marble, 1.05f));
        k.Tapered({0, 0.67f, 0}, 0.14f, 0.06f, 0.08f, Bronze, 12);
        k.Tapered({0, 0.75f, 0}, 0.06f, 0.21f, 0.14f, Bronze, 12);
        k.Tapered({0, 0.89f, 0}, 0.21f, 0.19f, 0.08f, Shade(Bronze, 1.1f), 12);
        k.Tapered({0, 0.97f, 0}, 0.19f, 0.11f, 0.1f, Bronze, 12);
        k.Cylinder({0, 1.07f, 0}, 0.13f, 0.04f, Shade(Bronze, 1.2f), 12);
        k.Tapered({0, 1.11f, 0}, 0.1f, 0.07f, 0.05f, Bronze, 10);
        k.Cone({0, 1.16f, 0}, 0.06f, 0.14f, Shade(Bronze, 1.25f), 8);
        for (float s : {-1.0f, 1.0f}) {
            k.Strut({s * 0.19f, 0.93f, 0}, {s * 0.27f, 1.02f, 0}, 0.03f, Bronze);
            k.Strut({s * 0.27f, 1.02f, 0}, {s * 0.13f, 1.08f, 0}, 0.03f, Bronze);
            // The drapery falls from the lip over the shoulder of the urn.
            k.Strut({s * 0.08f, 1.06f, 0.1f}, {s * 0.2f, 0.8f, 0.14f}, 0.06f, Shade(Bronze, 0.85f));
        }
        k.Strut({-0.12f, 1.04f, 0.14f}, {0.12f, 1.0f, 0.16f}, 0.05f, Shade(Bronze, 0.85f));
        kit.Props.push_back(
            &MakePiece(kit, "Urn", k.Done("Urn"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.6f, .Depth = 0.6f, .Height = 1.3f}));
    }
    {
        // What fell from an old grave: its broken cross in two pieces on the flags, a chip of
        // the stone's rounded head, the rubble of its footing and a candle still stood by it.
        ModelKit k;
        k.Rubble({-0.05f, 0, 0}, 0.22f, 10, Granite, 37);
        k.Box({0.05f, 0.045f, 0.02f}, {0.09f, 0.09f, 0.46f}, Shade(Marble, 1.2f), 70);
        k.Box({0.1f, 0.045f, 0.04f}, {0.3f, 0.09f, 0.09f}, Shade(Marble, 1.2f), 70);
        k.Box({-0.28f, 0.04f, -0.14f}, {0.08f, 0.08f, 0.26f}, Shade(Marble, 1.1f), -40);
        k.Bevelled({0.22f, 0.05f, -0.14f}, {0.3f, 0.1f, 0.2f}, 0.03f, Marble);
        k.Cylinder({0.25f, 0, 0.12f}, 0.05f, 0.14f, Candle, 6);
        k.Cylinder({0.25f, 0.14f, 0.12f}, 0.012f, 0.03f, Hex(0x1a1410), 4);
        kit.Props.push_back(
            &MakePiece(kit, "Fallen_Stones", k.Done("Fallen_Stones"), stone,
                       {.Kind = PieceKind::Prop, .Width = 0.6f, .Depth = 0.4f, .Height = 0.17f}));
    }
}

void Lamps(ArenaKit& kit, const std::shared_ptr<const Material>& paint,
           const std::shared_ptr<const Material>& glass) {
    {
        // A cemetery lamp: a fluted cast-iron post on a moulded granite plinth, collared and
        // with a ladder bar under the lantern, four scrolled brackets carrying the caged lantern,
        // and a cross for its finial.
        ModelKit k;
        k.Bevelled({0, 0.09f, 0}, {0.42f, 0.18f, 0.42f}, 0.03f, Shade(Granite, 0.9f));
        k.Bevelled({0, 0.3f, 0}, {0.34f, 0.24f, 0.34f}, 0.03f, Granite);
        k.Bevelled({0, 0.44f, 0}, {0.38f, 0.05f, 0.38f}, 0.02f, Shade(Granite, 1.15f));
        k.Tapered({0, 0.46f, 0}, 0.13f, 0.075f, 0.3f, Iron, 10);
        k.Cylinder({0, 0.74f, 0}, 0.09f, 0.05f, Shade(Iron, 1.4f), 10);
        k.Tapered({0, 0.79f, 0}, 0.06f, 0.045f, 1.86f, Iron, 10);
        for (int i = 0; i < 6; ++i) {
            const float a = 6.2831853f * float(i) / 6;
            k.Box({0.052f * std::sin(a), 1.55f, 0.052f * std::cos(a)}, {0.016f, 1.3f, 0.016f},
                  Shade(Iron, 1.35f), glm::degrees(a));
        }
        for (float y : {0.86f, 2.22f}) {
            k.Cylinder({0, y, 0}, 0.068f, 0.05f, Shade(Iron, 1.3f), 10);
        }
        k.Box({0, 2.5f, 0}, {0.46f, 0.035f, 0.035f}, Iron);
        for (float s : {-1.0f, 1.0f}) {
            k.Cylinder({s * 0.23f, 2.48f, 0}, 0.025f, 0.05f, Shade(Iron, 1.3f), 6);
        }
        k.Tapered({0, 2.6f, 0}, 0.05f, 0.09f, 0.14f, Iron, 10);
        for (float x : {-0.1f, 0.1f}) {
            for (float z : {-0.1f, 0.1f}) {
                k.Strut({x * 0.3f, 2.64f, z * 0.3f}, {x * 1.3f, 2.74f, z * 1.3f}, 0.022f, Iron);
                k.Strut({x * 1.3f, 2.74f, z * 1.3f}, {x * 1.1f, 2.8f, z * 1.1f}, 0.022f, Iron);
            }
        }
        k.Bevelled({0, 2.8f, 0}, {0.28f, 0.04f, 0.28f}, 0.01f, Iron);
        k.Cage({0, 3.0f, 0}, {0.23f, 0.38f, 0.23f}, Iron);
        k.Box({0, 3.19f, 0}, {0.32f, 0.025f, 0.32f}, Shade(Iron, 1.2f));
        k.Box({0, 3.56f, 0}, {0.03f, 0.22f, 0.03f}, Iron);
        k.Box({0, 3.6f, 0}, {0.13f, 0.03f, 0.03f}, Iron);
        ModelKit g;
        g.Box({0, 3.0f, 0}, {0.2f, 0.36f, 0.2f}, GlassCore);
        g.Halo({0, 3.0f, 0}, 0.4f, 0.08f);
        Node& n = MakePiece(kit, "Grave_Lamp", k.Done("Grave_Lamp"), paint,
                            {.Kind = PieceKind::StreetLight, .Width = 0.4f, .Depth = 0.4f, .Height = 3.7f});
        AddLamp(n, g.Done("Grave_Lamp_glass"), glass, {0, 3.0f, 0}, 14, 9);
        kit.StreetLights.push_back(&n);
    }
    {
        ModelKit k;
        k.Box({0, 0.1f, -0.26f}, {0.14f, 0.3f, 0.06f}, Iron);
        k.Box({0, 0.2f, -0.02f}, {0.04f, 0.04f, 0.5f}, Iron);
        k.Cone({0, -0.04f, 0.22f}, 0.14f, 0.12f, Iron, 6);
        ModelKit g;
        g.Box({0, -0.2f, 0.22f}, {0.18f, 0.3f, 0.18f}, GlassCore);
        g.Halo({0, -0.2f, 0.22f}, 0.36f, 0.1f);
        Node& n = MakePiece(kit, "Crypt_Lantern", k.Done("Crypt_Lantern"), paint,
                            {.Kind = PieceKind::WallLight, .Width = 0.4f, .Depth = 0.56f, .Height = 0.6f});
        // The light stands out from the wall and below the glass, so the wall takes a soft splash
        // and the ground the pool, rather than a flat white disc burnt into the wall behind.
        AddLamp(n, g.Done("Crypt_Lantern_glass"), glass, {0, -0.5f, 0.8f}, 6, 7);
        kit.WallLights.push_back(&n);
    }
}

void CryptGate(ArenaKit& kit, const std::shared_ptr<const Material>& stone) {
    // Faces +z: low broken slabs at the front either side of an open middle, the crypt's stone
    // portal behind with its gate thrown open on a stair going down, lit from beneath.
    ModelKit k;
    const float d = 3.4f;
    for (float s : {-1.0f, 1.0f}) {
        k.Bevelled({s * 1.9f, 0.15f, d / 2 - 0.5f}, {0.9f, 0.3f, 0.6f}, 0.04f, Granite);
        k.Rubble({s * 1.5f, 0, d / 2 - 0.3f}, 0.3f, 6, Granite, s < 0 ? 61u : 67u);
        // A pier of dressed stone on its plinth, a column before it and an urn on top.
        k.Bevelled({s * 1.6f, 2.0f, -0.9f}, {0.8f, 4.0f, 1.2f}, 0.05f, Marble);
        k.Masonry({s * 1.6f, 0.5f, -0.3f}, 0.8f, 3.3f, Shade(Marble, 0.95f), 0.42f, 0.8f);
        k.Bevelled({s * 1.6f, 0.25f, -0.85f}, {1.0f, 0.5f, 1.4f}, 0.05f, Shade(Granite, 1.1f));
        k.Cylinder({s * 1.2f, 0.5f, -0.1f}, 0.16f, 3.2f, PaleMarble, 10);
        k.Bevelled({s * 1.2f, 3.78f, -0.1f}, {0.44f, 0.16f, 0.44f}, 0.03f, PaleMarble);
        k.Bevelled({s * 1.2f, 0.58f, -0.1f}, {0.42f, 0.16f, 0.42f}, 0.03f, PaleMarble);
        k.Tapered({s * 1.75f, 5.05f, -0.9f}, 0.12f, 0.26f, 0.35f, Bronze, 8);
        k.Tapered({s * 1.75f, 5.4f, -0.9f}, 0.26f, 0.1f, 0.2f, Bronze, 8);
        // The iron leaves thrown open, strapped and studded.
        k.Box({s * 0.9f, 1.3f, -0.1f}, {0.9f, 2.4f, 0.05f}, Iron, s * 50);
        for (float y : {0.4f, 1.3f, 2.2f}) {
            k.Box({s * 0.9f, y, -0.08f}, {0.92f, 0.08f, 0.07f}, Shade(Iron, 1.6f), s * 50);
        }
    }
    // The entablature with its cornice, a stepped attic and the cross over the door.
    k.Box({0, 4.3f, -0.9f}, {4.2f, 0.6f, 1.4f}, Marble);
    k.Cornice({0, 4.9f, -0.2f}, 4.2f, 0.3f, PaleMarble, 0.5f);
    k.Bevelled({0, 5.05f, -0.9f}, {2.6f, 0.3f, 1.0f}, 0.04f, Shade(Marble, 0.9f));
    k.Bevelled({0, 5.3f, -0.9f}, {1.4f, 0.2f, 0.8f}, 0.03f, Shade(Marble, 0.95f));
    k.Box({0, 6.0f, -0.9f}, {0.16f, 1.2f, 0.16f}, PaleMarble);
    k.Box({0, 6.2f, -0.9f}, {0.7f, 0.16f, 0.16f}, PaleMarble);
    k.Box({0, 4.3f, -0.18f}, {1.8f, 0.3f, 0.04f}, Shade(Marble, 0.7f));
    k.Box({0, 1.2f, -1.3f}, {2.4f, 2.4f, 0.4f}, Void);
    k.Arch({0, 2.55f, -0.22f}, 0.8f, 0.2f, 0.2f, PaleMarble, 9);
    // The top steps of the stair going down, darker as they sink.
    for (int i = 0; i < 4; ++i) {
        k.Box({0, 0.05f, -0.5f - 0.2f * float(i)}, {2.0f, 0.1f, 0.2f},
              Shade(Granite, 0.9f - 0.15f * float(i)));
    }
    // Candlelight rising from the stair below: brightest at the threshold, thinning up the
    // opening, with the candles themselves along the top step.
    ModelKit g;
    g.Fade({0, 1.15f, -1.05f}, {1.6f, 2.1f}, Hex(0xd09050), Hex(0x140e0a));
    for (float x : {-0.6f, -0.2f, 0.35f, 0.7f}) {
        g.Box({x, 0.22f, -0.6f}, {0.05f, 0.14f, 0.05f}, Hex(0xe8d8b0));
        g.Box({x, 0.33f, -0.6f}, {0.03f, 0.06f, 0.03f}, Hex(0xffd080));
    }
    Node& n = MakePiece(kit, "Prop_crypt_gate", k.Done("Prop_crypt_gate"), stone,
                        {.Kind = PieceKind::Landmark, .Width = 4.6f, .Depth = d, .Height = 6.6f});
    AddLamp(n, g.Done("Prop_crypt_gate_glass"), DoorGlow(), {0, 0.6f, -0.2f}, 5, 4.5f);
    kit.BossLandmarks.push_back(&n);
}

ArenaMood Mood(const char* name) {
    ArenaMood m;
    m.Name = name;
    m.MoonAngles = {58, 20};
    return m;
}

void Moods(ArenaKit& kit) {
    ArenaMood mist = Mood("mist");
    mist.Fog = {0.2f, 0.23f, 0.22f, 1};
    mist.FogStart = 7;
    mist.FogEnd = 26;
    mist.Sky = {0.3f, 0.34f, 0.34f, 1};
    mist.Equator = {0.22f, 0.24f, 0.23f, 1};
    mist.Ground = {0.11f, 0.12f, 0.1f, 1};
    mist.MoonIntensity = 0.5f;
    mist.LampScale = 1.2f;
    mist.Wet = 0.85f;
    mist.Post = Grade(0.32f, 0.95f, 0.75f, {0.97f, 1.01f, 1.0f}, {0.03f, 0.032f, 0.03f}, 1.0f, 0.3f);
    kit.Moods.push_back(mist);

    ArenaMood night = Mood("night");
    night.Fog = {0.07f, 0.08f, 0.11f, 1};
    night.Sky = {0.24f, 0.28f, 0.4f, 1};
    night.Equator = {0.16f, 0.17f, 0.2f, 1};
    night.Ground = {0.09f, 0.09f, 0.09f, 1};
    night.Moon = {0.7f, 0.78f, 0.95f, 1};
    night.MoonIntensity = 0.8f;
    night.Post = Grade(0.35f, 1.1f, 0.85f, {0.95f, 0.98f, 1.05f}, {0.008f, 0.01f, 0.02f}, 0.85f, 0.35f);
    kit.Moods.push_back(night);

    // The rite burns red in the fog and the candles; the moon is only dimmed towards rose.
    ArenaMood ritual = Mood("ritual");
    ritual.Fog = {0.13f, 0.06f, 0.07f, 1};
    ritual.FogStart = 9;
    ritual.FogEnd = 30;
    ritual.Sky = {0.28f, 0.21f, 0.23f, 1};
    ritual.Equator = {0.2f, 0.13f, 0.14f, 1};
    ritual.Ground = {0.1f, 0.07f, 0.07f, 1};
    ritual.Moon = {0.8f, 0.62f, 0.68f, 1};
    ritual.MoonIntensity = 0.7f;
    ritual.Lamp = {1.0f, 0.38f, 0.26f, 1};
    ritual.LampScale = 1.2f;
    ritual.Post = Grade(0.33f, 1.1f, 0.95f, {1.02f, 0.97f, 0.98f}, {0.012f, 0.004f, 0.006f}, 1.1f, 0.45f);
    kit.Moods.push_back(ritual);

    kit.Moods.push_back(RiftMood(kit.Id));
}

} // namespace

std::shared_ptr<const ArenaKit> CemeteryKit() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = std::make_shared<ArenaKit>();
        k->Id = "cemetery";
        k->Layouts = {"graves"};
        // Warm, loose gravel, its pebbles far apart in value and sunk in dark grit, so the path
        // keeps its grain under the mist rather than lying there a flat grey.
        k->Road = Ground("Gravel_Path", GroundMaps::Gravel({0x74664e, 0x1a150f, 0.5f}, 38, 51), 0.5f,
                         glm::vec4(1), 1.2f);
        k->Walk = Ground("Path_Kerb", GroundMaps::Churchyard({0x66645c, 0x1a2014, 0.12f}, 52), 0.55f,
                         glm::vec4(1), 1.5f);
        // Flags half a grave's slab long: a kerb of single stones beside the path, broad worn
        // paving across a square with ledger stones let into it and the leaves blown over it.
        k->WalkTile = 8.8f;
        k->Backlot = Ground("Grave_Turf", GroundMaps::Gravel({0x34402a, 0x1a2214, 0.4f}, 64, 53), 0.4f);
        k->Water = Ground("Grave_Pond", GroundMaps::Ripples(0x0e1412, 0x2c3a34, 54), 0.95f);
        k->LightPool = PoolMaterial();
        auto stone = Paint("Cemetery_Stone", 0.45f);
        auto paint = Paint("Cemetery_Paint", 0.3f);
        auto glass = Glass("Cemetery_Lamp_Glass", {1, 0.7f, 0.42f});
        Fence(*k, stone);
        Halls(*k, stone);
        Graves(*k, stone);
        Statues(*k, stone);
        Lamps(*k, paint, glass);
        CryptGate(*k, stone);
        Moods(*k);
        return std::shared_ptr<const ArenaKit>(std::move(k));
    }();
    return kit;
}

} // namespace Taluma::Art::Arena
