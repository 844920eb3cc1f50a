// The build frame and the placing steps every layout shares.
#include "game/arena/arena_builder.h"

#include <algorithm>
#include <cstdio>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

// Turns a kit and a definition into a finished arena: Build seeds the generator, settles layout
// and mood, runs one layout function and then the light and atmosphere steps. The layouts place
// ground with Slab and Disc and pieces with Spawn, either directly or through Row and Scatter.
// These share one Context, whose generator must be drawn from in a fixed order for a seed to give
// the same arena again. The mood has to be set before the layout runs, since Slab reads its
// wetness and Spawn its lamp colour.
ArenaInstance& Build(const std::shared_ptr<const ArenaKit>& kit, const ArenaDef& def, Node& parent) {
    Core::Rng rng(def.Seed, Stream);
    std::string layout = def.Layout;
    if (layout.empty()) {
        // Draws only when the definition leaves the layout open. Naming the layout that would have
        // been drawn therefore shifts every later draw and gives a different arena.
        layout = !kit->Layouts.empty() ? kit->Layouts[size_t(rng.Next(int(kit->Layouts.size())))]
                                       : std::string("street");
    }
    // Eight hex digits and the closing zero: seed 255 gives 000000ff.
    char seed[9];
    std::snprintf(seed, sizeof seed, "%08x", def.Seed);
    Node& root = parent.Owner().Create("Arena_" + kit->Id + "_" + layout + "_" + seed, &parent);
    root.SetLocal(glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1));
    auto& arena = root.Add<ArenaInstance>();
    arena.Kit = kit;
    arena.Def = def;
    arena.Layout = layout;
    // The context takes a copy of the generator, with any layout draw already made. From here on
    // draw from c.Rng; rng no longer moves.
    Context c{rng, *kit, arena, root};
    // A mood found by name uses no draw, while a seeded one does.
    if (const ArenaMood* named = kit->Mood(def.Mood)) {
        arena.Mood = *named;
    } else {
        arena.Mood = SeededMood(*kit, def, c.Rng);
    }
    if (layout == "works") {
        Works(c);
    } else if (layout == "tunnel") {
        Tunnel(c);
    } else if (layout == "square") {
        Square(c);
    } else if (layout == "cistern") {
        Cistern(c);
    } else if (layout == "quay") {
        Quay(c);
    } else if (layout == "wharf") {
        Wharf(c);
    } else if (layout == "graves") {
        Graves(c);
    } else if (layout == "garden") {
        Garden(c);
    } else {
        // "street", and every name not laid out otherwise.
        Street(c);
    }
    // By now the layout has listed its lamps in Arena.Lamps through Spawn.
    LimitLights(c);
    Atmosphere(c);
    LightPools(c);
    return arena;
}

// Draws once over all the kit's moods, whatever the pool holds, so changing the pool does not
// disturb later draws. A mood outside the pool is exchanged for a pool entry by wrapping its
// index: index 3 with a pool of two gives entry 1. If the kit lacks that name, the drawn mood
// stays, even though the pool does not list it.
ArenaMood SeededMood(const ArenaKit& kit, const ArenaDef& def, Core::Rng& rng) {
    if (kit.Moods.empty()) {
        return ArenaMood{};
    }
    int a = rng.Next(int(kit.Moods.size()));
    const ArenaMood& candidate = kit.Moods[size_t(a)];
    const auto& pool = def.MoodPool;
    if (pool.empty() || std::find(pool.begin(), pool.end(), candidate.Name) != pool.end()) {
        return candidate;
    }
    const ArenaMood* named = kit.Mood(pool[size_t(a) % pool.size()]);
    return named ? *named : candidate;
}

float Lerp(Core::Rng& rng, float lo, float hi) {
    float v = float(rng.Value());
    return lo + (hi - lo) * v;
}

// The list must not be empty; callers check first.
Piece Pick(Core::Rng& rng, const std::vector<Piece>& list) {
    return list[size_t(rng.Next(int(list.size())))];
}

// The piece must carry an ArenaPiece, as the pointer is followed unchecked.
const ArenaPiece& PieceOf(Piece piece) {
    return *piece->Get<ArenaPiece>();
}

namespace {

// Tiling and smoothness differ from slab to slab, so each gets its own copy and the kit's shared
// material stays as it was. The arena keeps the copy in Owned.
std::shared_ptr<Material> CopyFor(Context& c, const Material& source, const std::string& slab) {
    auto copy = std::make_shared<Material>(source);
    copy->Name = source.Name + "_" + slab;
    c.Arena.Owned.push_back(copy);
    return copy;
}

Node& Shape(Context& c, std::string name, glm::vec3 centre, glm::vec3 scale,
            std::shared_ptr<const Mesh> mesh) {
    Node& n = c.Root.Owner().Create(std::move(name), &c.Root);
    n.SetLocal(centre, glm::quat(1, 0, 0, 0), scale);
    auto& r = n.Add<MeshRenderer>();
    r.Mesh = std::move(mesh);
    // A plain material that stays in place when the caller has none to give.
    r.Material = std::make_shared<Material>();
    return n;
}

} // namespace

Node& Slab(Context& c, const std::string& name, glm::vec3 centre, glm::vec3 size,
           const std::shared_ptr<const Material>& material, float tile) {
    Node& n = Shape(c, name, centre, size, Primitives::Box());
    if (material) {
        auto copy = CopyFor(c, *material, name);
        // One repeat per tile of ground: a slab 52 long with tile 2 repeats 26 times. For the
        // offset below, a left edge at x -2.5 with tile 2 gives -1.25, whose fraction is 0.75.
        copy->Tiling = glm::vec2(size.x / tile, size.z / tile);
        // The top's pattern is laid from the world's origin, not the slab's corner: slabs of one
        // ground meet without a seam, and a ground map knows where the lane falls on it.
        copy->Offset = glm::fract(glm::vec2(centre.x - size.x / 2, centre.z - size.z / 2) / tile);
        // The mood's wetness scales the shine, held to the range 0 to 1: 0.6 at wetness 2 becomes
        // 1.
        copy->Smoothness = std::clamp(copy->Smoothness * c.Arena.Mood.Wet, 0.0f, 1.0f);
        n.Get<MeshRenderer>()->Material = copy;
        // Compares the kit's pointer, not the copy. When WaterOf falls back to the road material,
        // the slab keeps its ordinary layer.
        if (material == c.Kit.Water) {
            n.Layer = WaterLayer;
        }
    }
    return n;
}

// Like Slab, but round and 0.03 thick. Its pattern starts at the disc itself rather than the
// world's origin, and the mood's wetness leaves its shine alone.
Node& Disc(Context& c, const std::string& name, glm::vec3 centre, float radius,
           const std::shared_ptr<const Material>& material, float tile) {
    Node& n = Shape(c, name, centre, glm::vec3(2 * radius, 0.03f, 2 * radius), Primitives::Cylinder());
    if (material) {
        auto copy = CopyFor(c, *material, name);
        copy->Tiling = glm::vec2(2 * radius / tile, 2 * radius / tile);
        n.Get<MeshRenderer>()->Material = copy;
        if (material == c.Kit.Water) {
            n.Layer = WaterLayer;
        }
    }
    return n;
}

Node& Spawn(Context& c, Piece piece, glm::vec3 position, float yaw, bool mirror) {
    World& world = c.Root.Owner();
    Node& copy = world.Instantiate(*piece, &c.Root);
    // ArenaBudget::Measure finds the exempt landmark by this name.
    copy.Name = piece->Name;
    // Mirroring is a scale of -1 on x. Callers that resize the piece afterwards must multiply the
    // scale, or the mirroring is lost.
    copy.SetLocal(position, Euler(0, yaw, 0), mirror ? glm::vec3(-1, 1, 1) : glm::vec3(1));
    const ArenaPiece& p = PieceOf(piece);
    // Beyond FarFrom the first renderer gets the simpler mesh, unless the arena asks for full
    // detail. Any other renderers of the piece keep theirs.
    if (p.FarMesh && position.z > c.Arena.FarFrom && !c.Arena.FullDetail) {
        auto renderers = copy.GetInChildren<MeshRenderer>(true);
        if (!renderers.empty()) {
            renderers.front()->Mesh = p.FarMesh;
        }
    }
    if (p.EmitsLight) {
        const ArenaMood& mood = c.Arena.Mood;
        // The light is a child of the copy, so it follows the piece's turn and mirroring.
        Node& ln = world.Create("Light", &copy);
        ln.SetLocalPosition(p.LightLocal);
        auto& light = ln.Add<Light>();
        light.Type = LightType::Point;
        light.Color = glm::vec3(mood.Lamp);
        light.Intensity = p.LightIntensity * mood.LampScale;
        light.Range = p.LightRange;
        light.Shadows = Shadows::None;
        c.Arena.Lamps.push_back(ln.Handle());
        glm::vec3 glow = glm::vec3(mood.Lamp) * 2.2f * mood.LampScale;
        for (MeshRenderer* r : copy.GetInChildren<MeshRenderer>(true)) {
            if (r->Material && r->Material->Emission) {
                // Set on the renderer's own properties, since the material is shared with other
                // copies of the piece.
                r->Properties.SetEmission(glow);
            }
        }
    }
    return copy;
}

// Sets side pieces end to end from one distance to the other. along turns the distance of a
// piece's middle into a position, so the same code serves rows in any direction. An empty range
// places nothing and draws nothing.
void Row(Context& c, const std::function<glm::vec3(float)>& along, float yaw, float from, float to) {
    if (from >= to) {
        return;
    }
    const auto& sides = c.Kit.Sides;
    const int n = int(sides.size());
    int previous = -1;
    while (n > 0) {
        int pick = c.Rng.Next(n);
        if (pick == previous && n >= 2) {
            // Steps 1 to n - 1 places on from the previous piece, so it cannot land on it again:
            // with n 4 and previous 2, the result is 3, 0 or 1.
            pick = (previous + c.Rng.Next(n - 1) + 1) % n;
        }
        // Overhanging pieces are passed over while their middle is nearer than OverhangFrom. If
        // all of them overhang, n steps lead back to the first pick, which is then used. These
        // steps draw nothing.
        for (int tries = 0; tries < n; ++tries) {
            const ArenaPiece& p = PieceOf(sides[size_t(pick)]);
            if (!p.Overhang || along(from + p.Width / 2).z >= OverhangFrom) {
                break;
            }
            pick = (pick + 1) % n;
        }
        const ArenaPiece& p = PieceOf(sides[size_t(pick)]);
        glm::vec3 at = along(from + p.Width / 2);
        bool mirror = c.Rng.Chance(0.5);
        Spawn(c, sides[size_t(pick)], glm::vec3(at.x, at.y + c.Arena.Kerb, at.z), yaw, mirror);
        // Neighbours overlap by 0.05, so a piece 4 wide moves the start on by 3.95. Pieces must be
        // wider than that overlap, and the last may run past the end.
        from = from + p.Width - 0.05f;
        if (from >= to) {
            break;
        }
        previous = pick;
    }
}

// Spans that only touch do not overlap: 0 to 2 and 2 to 4 are both free.
bool Overlaps(float aFrom, float aTo, float bFrom, float bTo) {
    return aFrom < bTo && bFrom < aTo;
}

bool FreeOn(const std::vector<Span>& taken, int side, float from, float to) {
    for (const Span& s : taken) {
        if (s.Side == side && Overlaps(from, to, s.From, s.To)) {
            return false;
        }
    }
    return true;
}

void Scatter(Context& c, int fixedSide, float edge, float pavement, int groups,
             const std::function<bool(int, float, float)>& free,
             const std::function<void(int, float, float)>& taken) {
    const auto& props = c.Kit.Props;
    // The limit of 40 attempts ends the search on a crowded pavement, so fewer groups than asked
    // for may be placed.
    for (int attempt = 0; attempt < 40 && groups > 0 && !props.empty(); ++attempt) {
        int side = fixedSide;
        if (side == 0) {
            side = c.Rng.Chance(0.5) ? -1 : 1;
        }
        float z = Lerp(c.Rng, 2.5f, 28);
        if (!free(side, z - 1.2f, z + 1.2f)) {
            continue;
        }
        int count = c.Rng.Range(1, 3);
        for (int j = 0; j < count; ++j) {
            Piece piece = Pick(c.Rng, props);
            const ArenaPiece& p = PieceOf(piece);
            float half = std::max(p.Width, p.Depth) / 2;
            // Leaves out props too broad for the pavement, allowing 0.2 over.
            if (2 * half > pavement + 0.2f) {
                continue;
            }
            double u1 = c.Rng.Value();
            double u2 = c.Rng.Value();
            float x = float(double(edge - 0.2f - half) - double(0.15f) * u1);
            // Turned to any yaw, a square prop reaches at most 1.42 times its half width, and the
            // largest scale of 1.08 makes that about 1.53. The 1.54 covers it, so the prop stays
            // outside x 2.05.
            if (x - 1.54f * half < 2.05f) {
                continue;
            }
            // Centres the group on z: three equal props stand at -1, 0 and 1 times their width
            // plus a gap of 0.05.
            float along = (float(j) - float(count - 1) / 2) * (2 * half + 0.05f);
            Node& n = Spawn(c, piece, glm::vec3(x * float(side), 0.14f, z + along), float(360 * u2), false);
            float s = Lerp(c.Rng, 0.92f, 1.08f);
            n.SetLocalScale(n.LocalScale() * s);
        }
        // Runs even if every prop of the group was left out, so such a group still takes its span
        // and counts.
        taken(side, z - 1.2f, z + 1.2f);
        --groups;
    }
}

// Wraps the caller's free test with a list of the spans placed in this call. The list lives only
// until Scatter returns, so a later call does not know of these groups unless free does.
void Clutter(Context& c, int side, float edge, float pavement, int groups,
             const std::function<bool(int, float, float)>& free) {
    std::vector<Span> own;
    Scatter(
        c, side, edge, pavement, groups,
        [&](int s, float from, float to) { return free(s, from, to) && FreeOn(own, s, from, to); },
        [&](int s, float from, float to) {
            own.push_back({s, from, to});
        });
}

// Matches lower case anywhere in the name. LayAvenue relies on it to tell fences from halls.
bool IsFence(std::string_view name) {
    return name.find("fence") != std::string_view::npos || name.find("hedge") != std::string_view::npos;
}

} // namespace Taluma::Game::Arena::ArenaBuilder
