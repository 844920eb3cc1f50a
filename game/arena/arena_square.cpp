// The open layouts of elite and boss stages: the square with its monument and the sewer's
// cistern with its pool, and graves laid behind fences.
#include <algorithm>

#include "game/arena/arena_builder.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

namespace {

// What the square and the cistern share up to the landmark.
struct Open {
    // Half the width of the open ground along x: the side rows stand at plus and minus this.
    float Half;
    // The z of the far row, which closes the ground.
    float Back;
    // Draws taken in Ground and spent later by the layout on the landmark's place and the radius
    // of its ring or pool. Taking them there keeps the order of draws the same with a boss
    // landmark as without.
    double U2, U3, U4;
    Piece Landmark = nullptr;
    float LandmarkYaw = 0;
    Piece Boss = nullptr;
};

} // namespace

// Matches the arena's landmark name, with "Prop_" put before it, against the kit's boss pieces.
// The loop runs on after a match, so the last piece of that name wins; null entries are skipped.
// An empty or unmatched name gives null, and the layouts then fall back to the ordinary landmark.
Piece BossLandmark(Context& c) {
    if (c.Arena.Def.Landmark.empty()) {
        return nullptr;
    }
    const std::string name = "Prop_" + c.Arena.Def.Landmark;
    Piece found = nullptr;
    for (Piece p : c.Kit.BossLandmarks) {
        if (p && p->Name == name) {
            found = p;
        }
    }
    return found;
}

namespace {

// Lays the slabs and the three rows of buildings, then settles the landmark for Square and
// Cistern. Everything random comes from the one c.Rng, so adding, dropping or moving a draw here
// changes what is drawn after it.
Open Ground(Context& c, float backFrom, float backTo, const char* floor, bool carriageway) {
    const ArenaKit& kit = c.Kit;
    c.Arena.FarFrom = FarFromSquare;
    Open o{};
    o.Half = Lerp(c.Rng, 6.5f, 8);
    o.Back = Lerp(c.Rng, backFrom, backTo);
    const float half = o.Half;
    const float back = o.Back;
    // Runs from z = -6 to the far row: with back at 24 the centre is 9 and the length 30. The top
    // lies at 0, half the thickness above the centre.
    Slab(c, floor, {0, -0.05f, (back - 6) / 2}, {2 * half, 0.1f, back + 6}, kit.Walk, kit.WalkTile);
    for (int side : {-1, 1}) {
        // Reaches 12 out from the side row and runs from z = -6 to back + 12, so it also flanks
        // Backlot_Far.
        Slab(c, side < 0 ? "Backlot_L" : "Backlot_R", {(half + 6) * float(side), -0.05f, (back + 6) / 2},
             {12, 0.1f, back + 18}, YardOf(kit), kit.WalkTile);
    }
    Slab(c, "Backlot_Far", {0, -0.05f, back + 6}, {2 * half, 0.1f, 12}, YardOf(kit), kit.WalkTile);
    if (carriageway) {
        // Raised by 0.01 over the floor so that the two surfaces do not share a plane. It covers z
        // from back - 4.2 to back - 0.2.
        Slab(c, "Carriageway", {0, -0.04f, back - 2.2f}, {2 * half, 0.1f, 4}, kit.Road, kit.RoadTile);
    }
    for (int side : {-1, 1}) {
        float from = Lerp(c.Rng, -3, 0);
        Row(
            c, [&](float z) { return glm::vec3(half * float(side), 0, z); }, RowYaw(side), from, back - 3);
    }
    // Set for the far row alone and cleared right after it, so the setting does not carry over to
    // later pieces.
    c.Arena.FullDetail = true;
    float from = -half - Lerp(c.Rng, 1, 3);
    Row(
        c, [&](float x) { return glm::vec3(x, 0, back); }, 180, from, half + 3);
    c.Arena.FullDetail = false;
    o.U2 = c.Rng.Value();
    o.U3 = c.Rng.Value();
    o.U4 = c.Rng.Value();
    // Picked even when a boss landmark will stand in its place; BossLandmark itself draws nothing,
    // so finding one does not shift the later draws.
    if (!kit.Landmarks.empty()) {
        o.Landmark = Pick(c.Rng, kit.Landmarks);
        o.LandmarkYaw = Lerp(c.Rng, -12, 12);
    }
    o.Boss = BossLandmark(c);
    return o;
}

// Scatters loose pieces: about three in ten along the far side, the rest along the left or right
// edge. backInset is the gap kept between the far row's line and the props before it.
void Props(Context& c, const Open& o, float backInset) {
    const ArenaKit& kit = c.Kit;
    int count = c.Rng.Range(5, 9);
    for (int i = 0; i < count && !kit.Props.empty(); ++i) {
        Piece piece = Pick(c.Rng, kit.Props);
        // Half the longer side of the footprint, used to hold the piece off the edge. With Half at
        // 7 and a piece 1 wide, x becomes 7 - 0.2 - 0.5 = 6.3.
        float ph = std::max(PieceOf(piece).Width, PieceOf(piece).Depth) / 2;
        float x;
        float z;
        if (c.Rng.Chance(0.3)) {
            x = Lerp(c.Rng, 1 - o.Half, o.Half - 1);
            z = o.Back - backInset - ph;
        } else {
            bool left = c.Rng.Chance(0.5);
            z = Lerp(c.Rng, 3, o.Back - 5);
            x = o.Half - 0.2f - ph;
            if (left) {
                x = -x;
            }
        }
        float yaw = float(360 * c.Rng.Value());
        Node& n = Spawn(c, piece, {x, 0, z}, yaw, false);
        // Multiplies the scale Spawn left instead of replacing it.
        n.SetLocalScale(n.LocalScale() * Lerp(c.Rng, 0.92f, 1.08f));
    }
}

} // namespace

void Square(Context& c) {
    const ArenaKit& kit = c.Kit;
    Open o = Ground(c, 24, 28, "Square", true);
    const float half = o.Half;
    const float back = o.Back;
    glm::vec2 spot;
    float yaw;
    if (o.Boss) {
        // Adding half the depth puts the near face at z = 6.9 however deep the piece is.
        spot = {0, 6.9f + PieceOf(o.Boss).Depth / 2};
        yaw = 180;
    } else {
        // Within 0.7 of the middle line and 15 to 18 deep: draws of 0.5 and 0.5 give x = 0 and z =
        // 16.5.
        spot = {float(-0.7 + 1.4 * o.U2), float(15 + 3 * o.U3)};
        yaw = o.LandmarkYaw + 180;
    }
    // Laid even when there is no piece to stand on it.
    Disc(c, "MonumentRing", {spot.x, -0.035f, spot.y}, float(4.2 + o.U4), kit.Road, kit.RoadTile);
    if (Piece shown = o.Boss ? o.Boss : o.Landmark) {
        Spawn(c, shown, {spot.x, 0, spot.y}, yaw, false);
    }
    if (!kit.StreetLights.empty()) {
        // One lamp model is picked here and shared by all the street lights of the square.
        Piece lamp = Pick(c.Rng, kit.StreetLights);
        // Four lamps stand at the corners around an ordinary landmark; a boss landmark goes
        // without them.
        if (!o.Boss) {
            for (auto [i, k] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                Spawn(c, lamp, {spot.x + 2.8f * float(i), 0, spot.y + 2.6f * float(k)}, 45.0f * float(i),
                      false);
            }
        }
        // A common depth for the pair near the front; each lamp then shifts by its own dz, so they
        // stand roughly but not exactly level.
        float zc = Lerp(c.Rng, 3.5f, 6.5f);
        for (int side : {-1, 1}) {
            float x = Lerp(c.Rng, 3.2f, 3.9f);
            float dz = Lerp(c.Rng, -1, 1.5f);
            Spawn(c, lamp, {x * float(side), 0, zc + dz}, RowYaw(side), false);
        }
        for (int side : {-1, 1}) {
            float z = Lerp(c.Rng, 4, 7);
            while (z < back - 4) {
                Spawn(c, lamp, {(half - 0.7f) * float(side), 0, z}, RowYaw(side), false);
                z = z + Lerp(c.Rng, 8, 11);
            }
        }
    }
    int walls = c.Rng.Range(1, 3);
    // The count is drawn before the kit is checked, so a kit without wall lights still uses up
    // that draw.
    for (int i = 0; i < walls && !kit.WallLights.empty(); ++i) {
        Piece piece = Pick(c.Rng, kit.WallLights);
        float x = Lerp(c.Rng, 1 - half, half - 1);
        Spawn(c, piece, {x, 2.6f, back - PieceOf(piece).Depth / 2}, 180, false);
    }
    // The carriageway begins 4.2 before the far row, so an inset of 4.5 keeps the far props'
    // footprint just short of it.
    Props(c, o, 4.5f);
    if (!kit.Skyline.empty()) {
        int count = c.Rng.Range(1, 3);
        for (int i = 0; i < count; ++i) {
            Piece piece = Pick(c.Rng, kit.Skyline);
            float x = Lerp(c.Rng, -2 - half, half + 2);
            // Behind the far row but still over Backlot_Far, which is 12 deep.
            float z = back + Lerp(c.Rng, 5, 10);
            float syaw = float(360 * c.Rng.Value());
            Spawn(c, piece, {x, 0, z}, syaw, false);
        }
    }
    if (!kit.Graves.empty()) {
        // Comes after the rows, because it looks for fences among the nodes already under the
        // root.
        BehindFences(c, 6);
    }
}

// Lays up to two graves behind each fence until the limit is reached, so a limit of 6 is used up
// by three fences. It picks from kit.Graves without a check of its own; Square calls it only when
// that list has entries.
void BehindFences(Context& c, int most) {
    // Gathered before any grave is spawned, so the root's children are not being walked while
    // Spawn works.
    std::vector<Node*> fences;
    for (Node* n : c.Root.Children()) {
        if (IsFence(n->Name)) {
            fences.push_back(n);
        }
    }
    // Nearest first, so the limit cuts off the far fences. The stable sort keeps fences of equal z
    // in child order, which keeps the draws tied to the same fences.
    std::stable_sort(fences.begin(), fences.end(), [](const Node* a, const Node* b) {
        return a->LocalPosition().z < b->LocalPosition().z;
    });
    int placed = 0;
    for (Node* fence : fences) {
        for (int side : {-1, 1}) {
            if (placed >= most) {
                return;
            }
            Piece piece = Pick(c.Rng, c.Kit.Graves);
            double u1 = c.Rng.Value();
            double u2 = c.Rng.Value();
            double u3 = c.Rng.Value();
            bool mirror = c.Rng.Chance(0.5);
            glm::quat q = fence->LocalRotation();
            glm::vec3 forward = q * Forward;
            glm::vec3 right = q * Right;
            // Worked out in the fence's own directions, so it holds for a fence turned any way:
            // 1.3 to 3.1 behind it and 0.4 to 1.1 to one side. Draws of 0.5 give 2.2 back and 0.75
            // across.
            glm::vec3 at = fence->LocalPosition() - forward * float(1.3 + 1.8 * u1) +
                           right * float(0.4 + 0.7 * u2) * float(side);
            // The fence's own yaw, give or take 18 degrees.
            float yaw = float(double(YawOf(q)) - 18 + 36 * u3);
            Node& g = Spawn(c, piece, at, yaw, mirror);
            float s = Lerp(c.Rng, 0.88f, 1.1f);
            // x is multiplied so that the sign and size Spawn gave it last; y and z are simply set
            // to s.
            g.SetLocalScale({g.LocalScale().x * s, s, s});
            ++placed;
        }
    }
}

void Cistern(Context& c) {
    const ArenaKit& kit = c.Kit;
    Open o = Ground(c, 22, 26, "Floor", false);
    const float half = o.Half;
    const float back = o.Back;
    glm::vec2 pool;
    float radius;
    glm::vec2 spot;
    float yaw;
    // With a boss the pool is small and lies in front of the landmark; otherwise the landmark
    // stands in the middle of a larger pool.
    if (o.Boss) {
        pool = {0, 5.3f};
        radius = 1.9f;
        spot = {0, 6.9f + PieceOf(o.Boss).Depth / 2};
        yaw = 180;
    } else {
        pool = {float(-0.7 + 1.4 * o.U2), float(14 + 3 * o.U3)};
        spot = pool;
        yaw = o.LandmarkYaw + 180;
        radius = float(3.6 + 0.8 * o.U4);
    }
    // Wider than the water by 0.45 and set slightly lower, so only a ring of it shows around the
    // pool.
    Disc(c, "PoolRim", {pool.x, -0.035f, pool.y}, radius + 0.45f, kit.Road, kit.RoadTile);
    Disc(c, "Pool", {pool.x, -0.02f, pool.y}, radius, WaterOf(kit), 2 * kit.RoadTile);
    if (Piece shown = o.Boss ? o.Boss : o.Landmark) {
        Spawn(c, shown, {spot.x, 0, spot.y}, yaw, false);
    }
    for (int side : {-1, 1}) {
        float x = Lerp(c.Rng, 2.6f, 3.2f) * float(side);
        float z = Lerp(c.Rng, 3.6f, 5);
        Shaft(c, {x, 0, z}, 3.6f);
    }
    if (o.Boss) {
        Shaft(c, {pool.x, 0, pool.y + 0.5f}, 3.2f);
    } else {
        Shaft(c, {pool.x, 0, pool.y}, 4.4f);
    }
    if (!kit.WallLights.empty()) {
        for (int side : {-1, 1}) {
            float z = Lerp(c.Rng, 3, 5);
            while (z < back - 3) {
                // Picked anew for each light, and set in from the wall by half that piece's own
                // depth.
                Piece piece = Pick(c.Rng, kit.WallLights);
                Spawn(c, piece, {(half - PieceOf(piece).Depth / 2) * float(side), 2.6f, z}, RowYaw(side),
                      false);
                z = z + Lerp(c.Rng, 5, 7);
            }
        }
        int count = c.Rng.Range(2, 4);
        for (int i = 0; i < count; ++i) {
            Piece piece = Pick(c.Rng, kit.WallLights);
            // The middle of the light's share of the wall. With 3 lights and half at 7, t is 1/6,
            // 1/2 and 5/6, giving x of about -3.67, 0 and 3.67 before the shift of up to 0.6.
            float t = std::clamp((float(i) + 0.5f) / float(count), 0.0f, 1.0f);
            float x = (1.5f - half) + ((half - 1.5f) - (1.5f - half)) * t + Lerp(c.Rng, -0.6f, 0.6f);
            Spawn(c, piece, {x, 2.6f, back - PieceOf(piece).Depth / 2}, 180, false);
        }
    }
    // There is no carriageway here, so the props may stand close to the far wall.
    Props(c, o, 0.4f);
}

} // namespace Taluma::Game::Arena::ArenaBuilder
