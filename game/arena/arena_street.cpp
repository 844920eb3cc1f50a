// The street, the default layout, and the works built over it.
#include <algorithm>

#include "engine/scene/node.h"
#include "game/arena/arena_builder.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

// Builds the whole street and returns the distance from the middle line to the building fronts,
// which Works needs to fit its pieces between them.
float Street(Context& c) {
    const ArenaKit& kit = c.Kit;
    float half = Lerp(c.Rng, 2.0f, 2.4f);
    float walk = Lerp(c.Rng, 1.3f, 1.8f);
    float edge = half + walk;
    Slab(c, "Road", {0, -0.05f, 20}, {2 * half, 0.1f, 52}, kit.Road, kit.RoadTile);
    for (int side : {-1, 1}) {
        const char* tag = side < 0 ? "_L" : "_R";
        // Its top is at 0.02 + 0.12 = 0.14, the height given to pieces that stand on the pavement.
        // It fills the strip from half to edge.
        Slab(c, std::string("Pavement") + tag, {(half + walk / 2) * float(side), 0.02f, 20},
             {walk, 0.24f, 52}, kit.Walk, kit.WalkTile);
        Slab(c, std::string("Backlot") + tag, {(edge + 5) * float(side), 0.02f, 20}, {10, 0.24f, 52},
             YardOf(kit), kit.WalkTile);
    }
    // Raises the rows to the pavement's level; it goes back to 0 once both are laid so that
    // nothing later is raised by it.
    c.Arena.Kerb = Kerb;
    for (int side : {-1, 1}) {
        float from = Lerp(c.Rng, -3, 0);
        Row(
            c, [&](float z) { return glm::vec3(edge * float(side), 0, z); }, RowYaw(side), from, 42);
    }
    c.Arena.Kerb = 0;
    if (!kit.EndCaps.empty()) {
        Piece piece = Pick(c.Rng, kit.EndCaps);
        float x = Lerp(c.Rng, -1.2f, 1.2f);
        float z = Lerp(c.Rng, 34, 42);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, piece, {x, 0.14f, z}, 180, mirror);
    }
    // Stretches of each side already in use. Lamps, wall lights and scattered groups add theirs in
    // turn, so the order of these steps decides who gets the room.
    std::vector<Span> taken;
    if (!kit.StreetLights.empty()) {
        // The first side is drawn and then alternates, so the lamps stand in a zigzag 7 to 9.5
        // apart in depth.
        int side = c.Rng.Chance(0.5) ? -1 : 1;
        float z = Lerp(c.Rng, 8.5f, 11);
        while (z < 40) {
            Spawn(c, Pick(c.Rng, kit.StreetLights), {(half + 0.3f) * float(side), 0.14f, z}, RowYaw(side),
                  false);
            taken.push_back({side, z - 0.8f, z + 0.8f});
            z = z + Lerp(c.Rng, 7, 9.5f);
            side = -side;
        }
    }
    int wanted = c.Rng.Range(2, 4);
    // The 20 tries bound the loop when the sides are crowded; fewer lights than wanted may then be
    // hung.
    for (int attempt = 0; attempt < 20 && wanted > 0 && !kit.WallLights.empty(); ++attempt) {
        int side = c.Rng.Chance(0.5) ? -1 : 1;
        float z = Lerp(c.Rng, 6, 26);
        if (FreeOn(taken, side, z - 1.5f, z + 1.5f)) {
            Piece piece = Pick(c.Rng, kit.WallLights);
            // 2.6 above the pavement's top, and out from the front by half the light's depth.
            Spawn(c, piece, {(edge - PieceOf(piece).Depth / 2) * float(side), 2.74f, z}, RowYaw(side), false);
            taken.push_back({side, z - 1.5f, z + 1.5f});
            --wanted;
        }
    }
    int groups = c.Rng.Range(5, 8);
    // The first callback tests a stretch and the second records it in the same list, so a later
    // group sees the earlier ones.
    Scatter(
        c, 0, edge, walk, groups, [&](int s, float from, float to) { return FreeOn(taken, s, from, to); },
        [&](int s, float from, float to) {
            taken.push_back({s, from, to});
        });
    return edge;
}

void Works(Context& c) {
    const ArenaKit& kit = c.Kit;
    float edge = Street(c);
    float z = Lerp(c.Rng, 12, 15);
    while (z < 32 && !kit.Ribs.empty()) {
        Piece piece = Pick(c.Rng, kit.Ribs);
        bool mirror = c.Rng.Chance(0.5);
        Node& n = Spawn(c, piece, {0, 0.14f, z}, 180, mirror);
        // Stretches the rib across the street, less 0.3. With edge at 3.7 and a rib 6 wide this is
        // 7.1 / 6, about 1.18. The floor of 0.1 keeps a piece of no width from dividing by zero.
        float stretch = (2 * edge - 0.3f) / std::max(PieceOf(piece).Width, 0.1f);
        glm::vec3 s = n.LocalScale();
        // Keeping s.x as a factor preserves a mirrored piece's sign. The height grows with the
        // width only up to 1.2, so wide streets do not get towering ribs.
        n.SetLocalScale({stretch * s.x, std::min(stretch, 1.2f), 1});
        z = z + Lerp(c.Rng, 9.5f, 12.5f);
    }
    if (!kit.Skyline.empty()) {
        bool left = c.Rng.Chance(0.5);
        Piece piece = Pick(c.Rng, kit.Skyline);
        float d = Lerp(c.Rng, 4, 7);
        float sz = Lerp(c.Rng, 24, 32);
        float yaw = float(360 * c.Rng.Value());
        Spawn(c, piece, {left ? -(edge + d) : edge + d, 0.14f, sz}, yaw, false);
    }
    bool placed = false;
    // Sets down at most one piece. A pick that is too wide uses up a try, and the next try may
    // draw a narrower one.
    for (int attempt = 0; attempt < 20 && !placed && !kit.Quayside.empty(); ++attempt) {
        Piece piece = Pick(c.Rng, kit.Quayside);
        bool left = c.Rng.Chance(0.5);
        float width = PieceOf(piece).Width;
        float x = edge - width / 2 - 0.15f;
        // The piece's inner side must stay at least 2.2 from the middle line. With edge at 4, a
        // width of 1.6 leaves 2.25 and passes, while 1.8 leaves 2.05 and is turned down.
        if (x - width / 2 < 2.2f) {
            continue;
        }
        float qz = Lerp(c.Rng, 10, 26);
        float yaw = c.Rng.Chance(0.5) ? 0.0f : 180.0f;
        Spawn(c, piece, {left ? -x : x, 0.14f, qz}, yaw, false);
        placed = true;
    }
}

} // namespace Taluma::Game::Arena::ArenaBuilder
