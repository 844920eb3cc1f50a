// The avenue, a fenced path between two verges, and the two layouts over it: graves in rows
// between the fences and the halls, and a garden's lawn set with landmark pieces.
#include <cmath>

#include "game/arena/arena_builder.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

namespace {

// Lays the ground and fences that both layouts here stand on, then fills them in. Graves and
// Garden each start with LayAvenue, whose widths and Halls place everything after it, then set
// halls, call EndCapAndLamps and add their own pieces. Everything random comes from c.Rng in one
// running sequence, so adding, dropping or moving a draw changes all that follows it for the same
// seed. Spawn itself draws nothing.
struct Avenue {
    // Half the road's width: the road slab is 2 * Path wide, centred on x 0.
    float Path;
    float Verge;
    // Distance from the centre line to the fence on either side, Path + Verge.
    float Edge;
    // The kit's side pieces that are not fences. May be empty, so check before calling Pick.
    std::vector<Piece> Halls;
};

Avenue LayAvenue(Context& c) {
    const ArenaKit& kit = c.Kit;
    Avenue a;
    a.Path = Lerp(c.Rng, 2.1f, 2.45f);
    a.Verge = Lerp(c.Rng, 0.3f, 0.5f);
    a.Edge = a.Path + a.Verge;
    // Centre 20 and length 52 make the ground run from z -6 to 46. The road's top lies at 0 and
    // the verges' at 0.01.
    Slab(c, "Road", {0, -0.05f, 20}, {2 * a.Path, 0.1f, 52}, kit.Road, kit.RoadTile);
    for (int side : {-1, 1}) {
        const char* tag = side < 0 ? "_L" : "_R";
        Slab(c, std::string("Verge") + tag, {(a.Path + a.Verge / 2) * float(side), -0.04f, 20},
             {a.Verge, 0.1f, 52}, kit.Walk, kit.WalkTile);
        // A yard is 16 wide with its centre 8 beyond the edge, so it begins just where the verge
        // ends.
        Slab(c, std::string("Yard") + tag, {(a.Edge + 8) * float(side), -0.05f, 20}, {16, 0.1f, 52},
             YardOf(kit), kit.WalkTile);
    }
    Piece fence = nullptr;
    // One fence serves the whole avenue: if the kit has several, the last one wins and the others
    // are left out of Halls too.
    for (Piece p : kit.Sides) {
        if (IsFence(p->Name)) {
            fence = p;
        } else {
            a.Halls.push_back(p);
        }
    }
    for (int side : {-1, 1}) {
        float z = Lerp(c.Rng, -4, -2);
        // z is the near end of the next panel, and the piece is placed by its middle. The last
        // panel may run past 38. A panel must be wider than the 0.04 overlap for z to advance.
        while (fence && z < 38) {
            float width = PieceOf(fence).Width;
            bool mirror = c.Rng.Chance(0.5);
            Spawn(c, fence, {a.Edge * float(side), 0, z + width / 2}, RowYaw(side), mirror);
            // Panels overlap a little so no light shows between them.
            z = z + width - 0.04f;
        }
    }
    return a;
}

void EndCapAndLamps(Context& c, const Avenue& a) {
    const ArenaKit& kit = c.Kit;
    if (!kit.EndCaps.empty()) {
        Piece piece = Pick(c.Rng, kit.EndCaps);
        float x = Lerp(c.Rng, -1.2f, 1.2f);
        float z = Lerp(c.Rng, 34, 40);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, piece, {x, 0, z}, 180, mirror);
    }
    if (!kit.StreetLights.empty()) {
        int side = c.Rng.Chance(0.5) ? -1 : 1;
        float z = Lerp(c.Rng, 8.5f, 11);
        // Lamps stand in the middle of the verge and change sides each time. Starting at 8.5 to 11
        // with steps of 7 to 9.5, four or five fit before 40.
        while (z < 40) {
            Spawn(c, Pick(c.Rng, kit.StreetLights), {(a.Path + a.Verge / 2) * float(side), 0, z},
                  RowYaw(side), false);
            z = z + Lerp(c.Rng, 7, 9.5f);
            side = -side;
        }
    }
}

} // namespace

void Graves(Context& c) {
    const ArenaKit& kit = c.Kit;
    Avenue a = LayAvenue(c);
    std::vector<Span> halls;
    for (int side : {-1, 1}) {
        float z = Lerp(c.Rng, 7, 11);
        while (!a.Halls.empty() && z < 36) {
            Piece piece = Pick(c.Rng, a.Halls);
            float offset = Lerp(c.Rng, 2.0f, 2.8f);
            bool mirror = c.Rng.Chance(0.5);
            Spawn(c, piece, {(a.Edge + offset + PieceOf(piece).Depth / 2) * float(side), 0, z}, RowYaw(side),
                  mirror);
            // Only the hall's middle is kept, as both ends of the span; the grave test below
            // measures from From.
            halls.push_back({side, z, z});
            z = z + Lerp(c.Rng, 8, 12);
        }
    }
    EndCapAndLamps(c, a);
    constexpr int MostGraves = 18;
    float z = Lerp(c.Rng, -1, 1.5f);
    int placed = 0;
    while (!kit.Graves.empty() && z < 30 && placed < MostGraves) {
        for (int side : {-1, 1}) {
            // Drawn before the blocked test, so a blocked spot still uses up one draw.
            double u = c.Rng.Value();
            bool blocked = false;
            for (const Span& h : halls) {
                // A hall at z 10 blocks a grave at z 7 on its own side, 3 away, but not one at
                // 6.5.
                blocked = blocked || (h.Side == side && std::abs(h.From - z) < 3.4f);
            }
            if (blocked || placed >= MostGraves) {
                continue;
            }
            Piece piece = Pick(c.Rng, kit.Graves);
            double w = c.Rng.Value();
            bool mirror = c.Rng.Chance(0.5);
            // Graves stand 0.9 to 1.6 beyond the fence, turned up to 18 degrees either way from
            // facing the lane.
            float x = float(double(a.Edge + 0.9f) + 0.7 * u);
            float yaw = float(double(RowYaw(side) - 18) + 36 * w);
            Node& n = Spawn(c, piece, {x * float(side), 0, z}, yaw, mirror);
            float s = Lerp(c.Rng, 0.88f, 1.1f);
            // Multiplies the x scale instead of setting it, because Spawn stores mirroring as -1
            // there.
            n.SetLocalScale({n.LocalScale().x * s, s, s});
            ++placed;
        }
        z = z + Lerp(c.Rng, 2.6f, 3.4f);
    }
    if (!kit.Landmarks.empty()) {
        bool left = c.Rng.Chance(0.5);
        Piece piece = Pick(c.Rng, kit.Landmarks);
        float d = Lerp(c.Rng, 2.8f, 3.6f);
        float lz = Lerp(c.Rng, 13, 22);
        float yaw = (left ? 90.0f : -90.0f) + Lerp(c.Rng, -20, 20);
        Spawn(c, piece, {left ? -(a.Edge + d) : a.Edge + d, 0, lz}, yaw, false);
    }
}

void Garden(Context& c) {
    const ArenaKit& kit = c.Kit;
    Avenue a = LayAvenue(c);
    for (int side : {-1, 1}) {
        float z = Lerp(c.Rng, 9, 13);
        while (!a.Halls.empty() && z < 36) {
            Piece piece = Pick(c.Rng, a.Halls);
            // Beyond the lawn.
            float offset = Lerp(c.Rng, 3.6f, 4.4f);
            bool mirror = c.Rng.Chance(0.5);
            Spawn(c, piece, {(a.Edge + offset) * float(side), 0, z}, RowYaw(side), mirror);
            z = z + Lerp(c.Rng, 13, 17);
        }
    }
    EndCapAndLamps(c, a);
    struct Band {
        float From;
        float To;
        double Chance;
    };
    for (int side : {-1, 1}) {
        // Each side gets up to two landmarks: one near, with chance 1.0, and one farther off, with
        // chance 0.7.
        for (Band band : {Band{4, 11, 1.0}, Band{15, 25, 0.7}}) {
            if (kit.Landmarks.empty()) {
                break;
            }
            Piece piece = Pick(c.Rng, kit.Landmarks);
            float z = Lerp(c.Rng, band.From, band.To);
            const ArenaPiece& p = PieceOf(piece);
            float ph = std::max(p.Width, p.Depth) / 2;
            // Both values are drawn before the chance and the fit are known, so a band uses the
            // same draws whether or not its piece is placed.
            double u1 = c.Rng.Value();
            double u2 = c.Rng.Value();
            if (c.Rng.Chance(band.Chance)) {
                // The inner side clears the fence by 0.8 to 1.1. With the limit below, a piece
                // less than 2.2 across always fits and one more than 2.5 across never does.
                float x = float(double(a.Edge + 0.8f + ph) + 0.3 * u1);
                // Only where it fits inside the lawn, short of its far 0.3.
                if (x + ph < a.Edge + 3.3f) {
                    float yaw = float(-20 + 40 * u2) + RowYaw(side);
                    Spawn(c, piece, {x * float(side), 0, z}, yaw, false);
                }
            }
        }
    }
}

} // namespace Taluma::Game::Arena::ArenaBuilder
