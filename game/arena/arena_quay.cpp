// The docks: the quay, a harbour street beside a quay edge with a boat and a crane's jetty, and
// the wharf, a broad pier reaching into the water.
#include <cmath>

#include "game/arena/arena_builder.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

namespace {

// A raised quay top at kerb height that reaches down below the harbour water.
void Quayside(Context& c, const std::string& name, glm::vec3 top, glm::vec3 size) {
    // Only x and z of top and size are used, so callers pass 0 for y. The slab reaches from -1.2
    // up to 0.14, the same top as the pavement.
    Slab(c, name, {top.x, -0.53f, top.z}, {size.x, 1.34f, size.z}, c.Kit.Walk, c.Kit.WalkTile);
}

// A boat floating on the harbour water, its draught below the surface.
void Moor(Context& c, Piece piece, glm::vec3 at, float yaw, bool mirror) {
    // Lowers the boat by the drop to the water and then by the Draught share of its own height, so
    // taller boats sit deeper.
    float lower = Draught * PieceOf(piece).Height + QuayDrop;
    Spawn(c, piece, {at.x, at.y - lower, at.z}, yaw, mirror);
}

// A crane turned so its depth lies across the lane, its near face 0.2 beyond inner.
void Crane(Context& c, Piece piece, int side, float inner, float ground, float z) {
    // Inner is a distance from the centre line, and side gives it its sign: inner 3.5 and depth 2
    // put the centre at 4.7 and the near face at 3.7.
    Spawn(c, piece, {(inner + 0.2f + PieceOf(piece).Depth / 2) * float(side), ground, z}, 90 * float(side),
          false);
}

// Asks for side 0, so every span in these lists has to be stored with side 0 as well. The two
// sides are kept apart by separate lists instead.
bool FreeIn(const std::vector<Span>& taken, float from, float to) {
    return FreeOn(taken, 0, from, to);
}

} // namespace

// Builds from the ground up: slabs, the house row, boat and crane, lamps, then smaller pieces that
// fit into the spans left free. Each random draw moves c.Rng on, so adding, dropping or reordering
// one changes everything placed after it for the same seed.
void Quay(Context& c) {
    const ArenaKit& kit = c.Kit;
    bool waterLeft = c.Rng.Chance(0.5);
    const int water = waterLeft ? -1 : 1;
    const int dry = -water;
    // Distances below are measured outwards from the centre line; fw and fd turn them into x on
    // the water side and the dry side.
    const float fw = float(water);
    const float fd = float(dry);
    const float quayYaw = water == -1 ? 90.0f : -90.0f;
    // At least 2, so the road covers the whole fight lane.
    float half = Lerp(c.Rng, 2.0f, 2.4f);
    float pave = Lerp(c.Rng, 1.8f, 2.2f);
    float rim = Lerp(c.Rng, 1.1f, 1.4f);
    float dryEdge = half + pave;
    float quayEdge = half + rim;
    Slab(c, "Road", {0, -0.05f, 20}, {2 * half, 0.1f, 52}, kit.Road, kit.RoadTile);
    Slab(c, "Pavement", {(half + pave / 2) * fd, 0.02f, 20}, {pave, 0.24f, 52}, kit.Walk, kit.WalkTile);
    Quayside(c, "Edge", {(half + rim / 2) * fw, 0, 20}, {rim, 0, 52});
    Slab(c, "Water", {(quayEdge + 15) * fw, -1.15f, 20}, {30, 0.1f, 52}, WaterOf(kit), 2 * kit.RoadTile);
    Slab(c, "Backlot", {(dryEdge + 5) * fd, 0.02f, 20}, {10, 0.24f, 52}, YardOf(kit), kit.WalkTile);

    // Raised only while the row is placed, so that the houses stand on the pavement. The direct
    // spawns below pass Kerb themselves.
    c.Arena.Kerb = Kerb;
    float from = Lerp(c.Rng, -3, 0);
    Row(
        c, [&](float z) { return glm::vec3(dryEdge * fd, 0, z); }, RowYaw(dry), from, 42);
    c.Arena.Kerb = 0;
    if (!kit.EndCaps.empty()) {
        Piece piece = Pick(c.Rng, kit.EndCaps);
        float x = Lerp(c.Rng, 1, 2.5f) * fd;
        float z = Lerp(c.Rng, 34, 42);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, piece, {x, Kerb, z}, 180, mirror);
    }
    // Taken z spans on the quay and along the kerb; each list is for one side only.
    std::vector<Span> quay;
    std::vector<Span> kerb;

    Piece boat = !kit.Moored.empty() ? Pick(c.Rng, kit.Moored) : nullptr;
    Piece crane = !kit.Landmarks.empty() ? Pick(c.Rng, kit.Landmarks) : nullptr;
    // The order and both offsets are drawn even when the kit has neither boat nor crane.
    bool boatFirst = c.Rng.Chance(0.5);
    double u1 = c.Rng.Value();
    double u2 = c.Rng.Value();
    float craneWidth = crane ? PieceOf(crane).Width : 0;
    float jettyLen = crane ? craneWidth + 1.4f : 0;
    float jettyWidth = crane ? craneWidth + 0.7f : 0;
    float base = float(10.5 + 2 * u1);
    float gap = float(1.2 + u2);
    float boatWidth = boat ? PieceOf(boat).Width : 0;
    float boatZ = 0;
    float jettyZ = 0;
    // Boat and jetty lie one after the other with a gap between them. With base 11, gap 1.5, a
    // boat 5 wide and a jetty 3.4 long, the boat takes z 11 to 16 and the jetty 17.5 to 20.9,
    // centred on 19.2. Without a boat the jetty moves up to base.
    if (boatFirst) {
        boatZ = base + boatWidth / 2;
        jettyZ = base + (boat ? gap + boatWidth : 0) + jettyLen / 2;
    } else {
        jettyZ = base + jettyLen / 2;
        boatZ = base + jettyLen + gap + boatWidth / 2;
    }
    if (boat) {
        bool mirror = c.Rng.Chance(0.5);
        Moor(c, boat, {(quayEdge + 0.3f + PieceOf(boat).Depth * Beam / 2) * fw, 0, boatZ}, quayYaw, mirror);
    }
    if (crane) {
        Quayside(c, "Jetty", {(quayEdge + jettyWidth / 2) * fw, 0, jettyZ}, {jettyWidth, 0, jettyLen});
        Crane(c, crane, water, quayEdge + 0.15f, Kerb, jettyZ);
        // Reserves the jetty's stretch of the quay, so that lamps and edge pieces do not block the
        // way onto it.
        quay.push_back({0, jettyZ - jettyLen / 2, jettyZ + jettyLen / 2});
    }

    if (!kit.StreetLights.empty()) {
        Piece lamp = Pick(c.Rng, kit.StreetLights);
        float z = Lerp(c.Rng, 8.5f, 10);
        while (z < 40) {
            if (!FreeIn(quay, z - 0.8f, z + 0.8f)) {
                // Lamps are at least 7.5 apart, so only the jetty can be in the way. The lamp
                // moves just past it: a jetty ending at 20.9 gives z 21.8, whose span starts 0.1
                // beyond the jetty.
                z = jettyZ + jettyLen / 2 + 0.9f;
            }
            Spawn(c, lamp, {(quayEdge - 0.45f) * fw, Kerb, z}, quayYaw, false);
            quay.push_back({0, z - 0.8f, z + 0.8f});
            z = z + Lerp(c.Rng, 7.5f, 9.5f);
        }
        z = Lerp(c.Rng, 14, 17);
        while (z < 40) {
            Spawn(c, lamp, {(half + 0.3f) * fd, Kerb, z}, RowYaw(dry), false);
            kerb.push_back({0, z - 0.8f, z + 0.8f});
            z = z + Lerp(c.Rng, 10, 13);
        }
    }
    int count = c.Rng.Range(2, 4);
    for (int i = 0; i < count && !kit.WallLights.empty(); ++i) {
        Piece piece = Pick(c.Rng, kit.WallLights);
        float z = Lerp(c.Rng, 6, 26);
        Spawn(c, piece, {(dryEdge - PieceOf(piece).Depth / 2) * fd, 2.74f, z}, RowYaw(dry), false);
    }
    int wanted = c.Rng.Range(1, 3);
    // A taken spot costs an attempt but not a piece, and the limit of 20 ends the search on a
    // crowded kerb.
    for (int attempt = 0; attempt < 20 && wanted > 0 && !kit.Quayside.empty(); ++attempt) {
        Piece piece = Pick(c.Rng, kit.Quayside);
        const ArenaPiece& p = PieceOf(piece);
        double u = c.Rng.Value();
        float x = dryEdge - 0.25f - p.Depth / 2;
        // With dryEdge 3.8 the inner face lies at 3.55 less the depth, so a piece deeper than 1.45
        // ends the search, even if others in the kit are shallower.
        if (x - p.Depth / 2 < 2.1f) {
            // Too deep for the pavement: its inner face would reach the lane.
            break;
        }
        float z = float(9.5 + 20.5 * u);
        float lo = z - p.Width / 2 - 0.3f;
        float hi = z + p.Width / 2 + 0.3f;
        if (FreeIn(kerb, lo, hi)) {
            bool mirror = c.Rng.Chance(0.5);
            Spawn(c, piece, {x * fd, Kerb, z}, RowYaw(dry), mirror);
            kerb.push_back({0, lo, hi});
            --wanted;
        }
    }
    float z = Lerp(c.Rng, -1, 2);
    while (z < 38 && !kit.Edge.empty()) {
        Piece piece = Pick(c.Rng, kit.Edge);
        const ArenaPiece& p = PieceOf(piece);
        // Edge pieces are turned by 0 or 180 degrees, so their depth runs along z and their width
        // across the quay. A taken spot is skipped, and z still moves on.
        if (FreeIn(quay, z - p.Depth / 2, z + p.Depth / 2)) {
            float yaw = c.Rng.Chance(0.5) ? 0.0f : 180.0f;
            Spawn(c, piece, {(quayEdge - 0.1f - p.Width / 2) * fw, Kerb, z}, yaw, false);
            quay.push_back({0, z - p.Depth / 2, z + p.Depth / 2});
        }
        z = z + Lerp(c.Rng, 3.5f, 5);
    }
    int groups = c.Rng.Range(4, 7);
    // Clutter comes last, when both span lists hold all the larger pieces. The side argument is
    // ignored because each list covers one side.
    Clutter(c, dry, dryEdge, pave, groups, [&](int, float f, float t) { return FreeIn(kerb, f, t); });
    groups = c.Rng.Range(1, 3);
    Clutter(c, water, quayEdge + 0.1f, rim, groups,
            [&](int, float f, float t) { return FreeIn(quay, f, t); });
}

void Wharf(Context& c) {
    const ArenaKit& kit = c.Kit;
    // Set before the first piece is placed, since it decides from which z pieces take their far
    // mesh.
    c.Arena.FarFrom = FarFromSquare;
    bool dryRight = c.Rng.Chance(0.5);
    const int dry = dryRight ? 1 : -1;
    const int wet = -dry;
    const float fd = float(dry);
    const float fw = float(wet);
    float half = Lerp(c.Rng, 4.6f, 5.4f);
    float end = Lerp(c.Rng, 17.5f, 20);
    // The pier runs from z -6 to end: with end 18 it is centred on 6 and 24 long. The end water
    // below takes over from there up to 46.
    Slab(c, "Wharf", {0, -0.6f, (end - 6) / 2}, {2 * half, 1.2f, end + 6}, kit.Walk, kit.WalkTile);
    // Its top lies at 0.01, just above the pier's top at 0, so the two surfaces do not share a
    // plane.
    Slab(c, "Carriageway", {(half - 1.6f) * fd, -0.04f, (end - 6) / 2}, {3.2f, 0.1f, end + 6}, kit.Road,
         kit.RoadTile);
    Slab(c, "Water_Side", {(half + 15) * fw, -1.15f, 20}, {30, 0.1f, 52}, WaterOf(kit), 2 * kit.RoadTile);
    Slab(c, "Water_End", {0, -1.15f, (end + 46) / 2}, {2 * half, 0.1f, 46 - end}, WaterOf(kit),
         2 * kit.RoadTile);
    Slab(c, "Backlot", {(half + 6) * fd, -0.05f, 20}, {12, 0.1f, 52}, YardOf(kit), kit.WalkTile);

    float from = Lerp(c.Rng, -3, 0);
    Row(
        c, [&](float z) { return glm::vec3(half * fd, 0, z); }, RowYaw(dry), from, end + 10);
    if (!kit.Moored.empty()) {
        Piece piece = Pick(c.Rng, kit.Moored);
        double u = c.Rng.Value();
        bool mirror = c.Rng.Chance(0.5);
        // The boat lies off the pier's end, shifted to the wet side: x runs from 0.2 to 2.2 when
        // that side is positive and from -2.2 to -0.2 when it is negative.
        float x = float(double(1.2f * fw - 1) + 2 * u);
        Moor(c, piece, {x, 0, end + 0.3f + PieceOf(piece).Depth * Beam / 2}, 180, mirror);
    }
    // Drawn even without a crane, because the lamp and edge loops below leave room around this z
    // in either case.
    float craneZ = Lerp(c.Rng, 12, 14);
    if (!kit.Landmarks.empty()) {
        Crane(c, Pick(c.Rng, kit.Landmarks), wet, half - 3.2f, 0, craneZ);
    }
    if (Piece boss = BossLandmark(c)) {
        // Half the depth is added so that the near face stays at z 6.9: a landmark 2 deep is
        // centred on 7.9.
        Spawn(c, boss, {0, 0, 6.9f + PieceOf(boss).Depth / 2}, 180, false);
    }
    if (!kit.StreetLights.empty()) {
        Piece lamp = Pick(c.Rng, kit.StreetLights);
        float zc = Lerp(c.Rng, 3.5f, 6.5f);
        for (int side : {-1, 1}) {
            float x = Lerp(c.Rng, 3.2f, 3.9f);
            float dz = Lerp(c.Rng, -1, 1.5f);
            Spawn(c, lamp, {x * float(side), 0, zc + dz}, RowYaw(side), false);
        }
        float z = Lerp(c.Rng, 4, 7);
        while (z < end + 8) {
            Spawn(c, lamp, {(half - 0.7f) * fd, 0, z}, RowYaw(dry), false);
            z = z + Lerp(c.Rng, 8, 11);
        }
        z = Lerp(c.Rng, 8, 9.5f);
        while (z < end - 2) {
            // A lamp too close to the crane is left out, not moved along as on the quay.
            if (std::abs(z - craneZ) > 2.5f) {
                Spawn(c, lamp, {(half - 0.55f) * fw, 0, z}, RowYaw(wet), false);
            }
            z = z + Lerp(c.Rng, 7, 9);
        }
        for (int side : {-1, 1}) {
            Spawn(c, lamp, {Lerp(c.Rng, 1.6f, 2.6f) * float(side), 0, end - 0.5f}, 180, false);
        }
    }
    int count = c.Rng.Range(1, 3);
    for (int i = 0; i < count && !kit.WallLights.empty(); ++i) {
        Piece piece = Pick(c.Rng, kit.WallLights);
        float z = Lerp(c.Rng, 5, end);
        Spawn(c, piece, {(half - PieceOf(piece).Depth / 2) * fd, WallLightHeight, z}, RowYaw(dry), false);
    }
    float z = Lerp(c.Rng, -1, 2);
    while (z < end - 1 && !kit.Edge.empty()) {
        if (!(std::abs(z - craneZ) < 2)) {
            Piece piece = Pick(c.Rng, kit.Edge);
            float yaw = c.Rng.Chance(0.5) ? 0.0f : 180.0f;
            Spawn(c, piece, {(half - 0.1f - PieceOf(piece).Width / 2) * fw, 0, z}, yaw, false);
        }
        z = z + Lerp(c.Rng, 3.5f, 5);
    }
    // Three pieces close off the pier's end, near both corners and in the middle. They are turned
    // by 90 degrees either way, so here the width runs along z.
    for (float x : {0.6f - half, 0.0f, half - 0.6f}) {
        if (kit.Edge.empty()) {
            break;
        }
        Piece piece = Pick(c.Rng, kit.Edge);
        float yaw = c.Rng.Chance(0.5) ? 90.0f : -90.0f;
        Spawn(c, piece, {x, 0, end - 0.1f - PieceOf(piece).Width / 2}, yaw, false);
    }
    if (!kit.Quayside.empty() && c.Rng.Chance(0.7)) {
        Piece piece = Pick(c.Rng, kit.Quayside);
        float qz = Lerp(c.Rng, 9, end - 4);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, piece, {(half - 0.4f - PieceOf(piece).Depth / 2) * fd, 0, qz}, RowYaw(dry), mirror);
    }
    count = c.Rng.Range(4, 7);
    for (int i = 0; i < count && !kit.Props.empty(); ++i) {
        Piece piece = Pick(c.Rng, kit.Props);
        const ArenaPiece& p = PieceOf(piece);
        // Props may turn to any angle, so half the longer side is used as their reach: a prop 1.2
        // by 0.8 counts as 0.6.
        float ph = std::max(p.Width, p.Depth) / 2;
        float x = 0;
        float pz = 0;
        // About a third of the props go across the pier's end; the others line the dry edge.
        if (c.Rng.Chance(0.35)) {
            x = Lerp(c.Rng, 1 - half, half - 1);
            pz = end - 1.2f - ph;
        } else {
            pz = Lerp(c.Rng, 3, end - 3);
            x = (half - 0.2f - ph) * fd;
        }
        float yaw = float(360 * c.Rng.Value());
        Node& n = Spawn(c, piece, {x, 0, pz}, yaw, false);
        float s = Lerp(c.Rng, 0.92f, 1.08f);
        // Multiplies the scale the node already has, so a template's own scale is kept and varies
        // by up to 8 percent.
        n.SetLocalScale(n.LocalScale() * s);
    }
}

} // namespace Taluma::Game::Arena::ArenaBuilder
