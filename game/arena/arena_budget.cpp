// The arena budget: triangles, renderers, materials, lamps, textures and the lane.
#include "game/arena/arena_budget.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "game/arena/arena_layout.h"

namespace Taluma::Game::Arena {

using namespace Engine::Scene;

// Measures a finished arena in one pass over its mesh renderers and a second over its lights.
// Measure counts what is drawn, uses Lane and Reaches to find pieces standing in the fighting
// space, and then compares the totals with the limits. Each breach becomes a line in Problems, and
// an empty list is what Ok and ToString take as a pass.
Bounds ArenaBudget::Lane() {
    float farZ = ArenaLayout::EnemySlots[4].z + 0.8f;
    Bounds b;
    // The box starts 0.3 above the ground, so low things such as a kerb do not count as reaching
    // in.
    b.Min = {-ArenaLayout::LaneHalfWidth, 0.3f, ArenaLayout::Hero.z - 1};
    b.Max = {ArenaLayout::LaneHalfWidth, 2.4f, farZ};
    b.Empty = false;
    return b;
}

bool ArenaBudget::Reaches(const Mesh& mesh, const glm::mat4& placement, const Bounds& box) {
    for (const glm::vec3& v : mesh.Positions) {
        glm::vec3 w = glm::vec3(placement * glm::vec4(v, 1));
        // A vertex exactly on a face of the box counts as inside.
        if (glm::all(glm::greaterThanEqual(w, box.Min)) && glm::all(glm::lessThanEqual(w, box.Max))) {
            return true;
        }
    }
    return false;
}

namespace {

std::string Fixed1(float v) {
    char buf[32];
    // snprintf cuts a number too long for the buffer and still ends the string.
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}

} // namespace

ArenaBudget ArenaBudget::Measure(const ArenaInstance& arena) {
    ArenaBudget b;
    const Node& root = *arena.Owner();
    const Bounds lane = Lane();
    // The definition's landmark may stand in the lane. With none named the string stays empty, and
    // the test below then exempts nothing.
    const std::string exempt = arena.Def.Landmark.empty() ? std::string() : "Prop_" + arena.Def.Landmark;
    std::set<const Material*> materials;
    std::set<const Engine::Render::Image*> textures;
    for (MeshRenderer* r : root.GetInChildren<MeshRenderer>()) {
        // Skipped before any counting, so disabled renderers cost nothing in the budget.
        if (!r->Enabled || !r->Mesh) {
            continue;
        }
        ++b.Renderers;
        b.Triangles += int(r->Mesh->Indices.size() / 3);
        // insert reports true only the first time, so a shared material or texture is looked at
        // once. Materials are told apart by address: the copies that Slab and Disc make each count
        // as one.
        if (r->Material && materials.insert(r->Material.get()).second) {
            if (r->Material->BaseMap && textures.insert(r->Material->BaseMap.get()).second) {
                b.LargestTexture = std::max(
                    {b.LargestTexture, r->Material->BaseMap->Width(), r->Material->BaseMap->Height()});
            }
        }
        const ArenaPiece* piece = nullptr;
        const Node* pieceNode = nullptr;
        // Climbs from the renderer to the nearest node with an ArenaPiece, as a mesh may sit deep
        // inside its piece. Ground slabs have no such component and so are left out of the lane
        // test.
        for (const Node* n = r->Owner(); n; n = n->Parent()) {
            if ((piece = n->Get<ArenaPiece>())) {
                pieceNode = n;
                break;
            }
        }
        if (!piece || (!exempt.empty() && pieceNode->Name == exempt)) {
            continue;
        }
        Bounds wb = r->WorldBounds();
        // Comparing the boxes is cheap and spares most meshes the walk over all their vertices.
        bool overlaps = glm::all(glm::lessThanEqual(wb.Min, lane.Max)) &&
                        glm::all(glm::greaterThanEqual(wb.Max, lane.Min));
        if (overlaps && Reaches(*r->Mesh, r->Owner()->WorldMatrix(), lane)) {
            glm::vec3 p = pieceNode->LocalPosition();
            // Reported per renderer, so a piece with two meshes in the lane is listed twice.
            b.Problems.push_back(pieceNode->Name + " at (" + Fixed1(p.x) + ", " + Fixed1(p.y) + ", " +
                                 Fixed1(p.z) + ") reaches into the lane");
        }
    }
    b.Materials = int(materials.size());
    b.Lamps = int(arena.Lamps.size());
    std::set<const Node*> lampNodes;
    for (const NodeHandle& h : arena.Lamps) {
        // A handle whose node is gone gives null. It still counts in Lamps, but not in RealLamps.
        if (Node* n = h.Get()) {
            // Added even when the light is off, so the loop below leaves out every lamp the arena
            // knows.
            lampNodes.insert(n);
            if (n->Get<Light>() && n->Get<Light>()->Enabled && n->ActiveInHierarchy()) {
                ++b.RealLamps;
            }
        }
    }
    for (Light* l : root.GetInChildren<Light>()) {
        if (l->Enabled && l->Type != LightType::Directional && !lampNodes.count(l->Owner())) {
            ++b.OtherLights;
        }
    }
    // The limits are inclusive: exactly 150000 triangles pass.
    if (b.Triangles > MaxTriangles) {
        b.Problems.push_back(std::to_string(b.Triangles) + " triangles (budget " +
                             std::to_string(MaxTriangles) + ")");
    }
    if (b.Renderers > MaxRenderers) {
        b.Problems.push_back(std::to_string(b.Renderers) + " renderers (budget " +
                             std::to_string(MaxRenderers) + ")");
    }
    // The kit sets its own lamp limit; 8 holds for an arena without a kit.
    int maxLights = arena.Kit ? arena.Kit->MaxLights : 8;
    if (b.RealLamps > maxLights) {
        b.Problems.push_back(std::to_string(b.RealLamps) + " lamp lights (budget " +
                             std::to_string(maxLights) + ")");
    }
    if (b.LargestTexture > MaxTexture) {
        b.Problems.push_back("a " + std::to_string(b.LargestTexture) + " px texture (budget " +
                             std::to_string(MaxTexture) + ")");
    }
    return b;
}

std::string ArenaBudget::ToString() const {
    // Triangles are shown in thousands with one decimal: 12345 gives 12.3k.
    std::string s = Fixed1(float(Triangles) / 1000) + "k tris, " + std::to_string(Renderers) +
                    " renderers, " + std::to_string(Materials) + " materials, lamps " +
                    std::to_string(RealLamps) + "/" + std::to_string(Lamps) + " lit (+" +
                    std::to_string(OtherLights) + " scene lights), textures ≤ " +
                    std::to_string(LargestTexture);
    if (Problems.empty()) {
        return s + " · OK";
    }
    s += " · ";
    for (size_t i = 0; i < Problems.size(); ++i) {
        s += (i ? "; " : "") + Problems[i];
    }
    return s;
}

} // namespace Taluma::Game::Arena
