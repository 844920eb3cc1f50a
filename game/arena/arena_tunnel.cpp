// The tunnel: a sewer walkway between a dry ledge and a water channel, ribs across it.
#include <algorithm>

#include "game/arena/arena_builder.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

// One side is drawn to be wet and the other is dry; fw and fd are their signs on x, so the layout
// below is written once and mirrors itself.
void Tunnel(Context& c) {
    const ArenaKit& kit = c.Kit;
    bool wetLeft = c.Rng.Chance(0.5);
    const int wet = wetLeft ? -1 : 1;
    const int dry = -wet;
    const float fw = float(wet);
    const float fd = float(dry);
    float half = Lerp(c.Rng, 2.4f, 2.8f);
    float ledge = Lerp(c.Rng, 1.3f, 1.7f);
    float channel = Lerp(c.Rng, 2.6f, 3.4f);
    float dryEdge = half + ledge;
    // The 0.4 is the bank between walkway and channel, so the wet wall stands 5.4 to 6.6 from the
    // middle line and the dry one 3.7 to 4.5.
    float wetEdge = half + 0.4f + channel;
    Slab(c, "Walkway", {0, -0.05f, 20}, {2 * half, 0.1f, 52}, kit.Road, kit.RoadTile);
    Slab(c, "Ledge", {(half + ledge / 2) * fd, 0.02f, 20}, {ledge, 0.24f, 52}, kit.Walk, kit.WalkTile);
    // Its top is level with the ledge at 0.14 and its foot reaches -0.5, the underside of the
    // water slab, so no gap shows between them.
    Slab(c, "Bank", {(half + 0.2f) * fw, -0.18f, 20}, {0.4f, 0.64f, 52}, kit.Walk, kit.WalkTile);
    Slab(c, "Water", {(half + 0.4f + channel / 2) * fw, -0.45f, 20}, {channel, 0.1f, 52}, WaterOf(kit),
         2 * kit.RoadTile);
    Slab(c, "Backlot_Dry", {(dryEdge + 5) * fd, 0.02f, 20}, {10, 0.24f, 52}, YardOf(kit), kit.WalkTile);
    Slab(c, "Backlot_Wet", {(wetEdge + 5) * fw, -0.45f, 20}, {10, 0.1f, 52}, YardOf(kit), kit.WalkTile);

    c.Arena.Kerb = Kerb;
    float from = Lerp(c.Rng, -3, 0);
    Row(
        c, [&](float z) { return glm::vec3(dryEdge * fd, 0, z); }, RowYaw(dry), from, 42);
    // The wet row is set down towards the water while the dry row was raised to the ledge; the
    // reset to 0 below ends both.
    c.Arena.Kerb = -WaterDrop;
    from = Lerp(c.Rng, -3, 0);
    Row(
        c, [&](float z) { return glm::vec3(wetEdge * fw, 0, z); }, RowYaw(wet), from, 42);
    c.Arena.Kerb = 0;

    // Halfway between the two walls, not the middle of the walkway. With the dry wall at 4 and the
    // wet one at -6 it is -1.
    float mid = (dryEdge * fd + wetEdge * fw) / 2;
    float z = Lerp(c.Rng, 14, 17);
    while (z < 40 && !kit.Ribs.empty()) {
        Piece piece = Pick(c.Rng, kit.Ribs);
        Node& n = Spawn(c, piece, {mid, -0.4f, z}, 180, false);
        // The full distance between the walls plus 0.3 into each: walls at 4 and 6 ask for a width
        // of 10.6. The height follows only up to 1.25.
        float stretch = (dryEdge + wetEdge + 0.6f) / std::max(PieceOf(piece).Width, 0.1f);
        n.SetLocalScale({stretch, std::min(stretch, 1.25f), 1});
        z = z + Lerp(c.Rng, 7, 9);
    }
    if (!kit.EndCaps.empty()) {
        Piece piece = Pick(c.Rng, kit.EndCaps);
        float x = mid + Lerp(c.Rng, -0.6f, 0.6f);
        float ez = Lerp(c.Rng, 34, 42);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, piece, {x, 0, ez}, 180, mirror);
    }
    std::vector<Span> taken;
    {
        float sz = Lerp(c.Rng, 3.4f, 4.6f);
        Shaft(c, {half * 0.55f * fw, 0, sz}, 3.4f);
        float sx = Lerp(c.Rng, 0.2f, 1.2f) * fd;
        float sz2 = Lerp(c.Rng, 11, 14);
        Shaft(c, {sx, 0, sz2}, 3);
    }
    z = Lerp(c.Rng, 3.5f, 5.5f);
    while (z < 38 && !kit.WallLights.empty()) {
        // Six in ten hang on the dry side. Each side has its own wall distance, so the edge is
        // chosen to match.
        int side = c.Rng.Chance(0.6) ? dry : wet;
        Piece piece = Pick(c.Rng, kit.WallLights);
        float sideEdge = side == dry ? dryEdge : wetEdge;
        Spawn(c, piece, {(sideEdge - PieceOf(piece).Depth / 2) * float(side), 2.74f, z}, RowYaw(side), false);
        // Only the dry side is recorded, because the groups scattered below go on the ledge alone.
        if (side == dry) {
            taken.push_back({dry, z - 0.9f, z + 0.9f});
        }
        z = z + Lerp(c.Rng, 4.5f, 6.5f);
    }
    int groups = c.Rng.Range(4, 7);
    Scatter(
        c, dry, dryEdge, ledge, groups, [&](int s, float f, float t) { return FreeOn(taken, s, f, t); },
        [&](int s, float f, float t) {
            taken.push_back({s, f, t});
        });
}

} // namespace Taluma::Game::Arena::ArenaBuilder
