// Static batching.
#include "engine/scene/static_batch.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <vector>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

namespace {

// Collects the drawable meshes under a node into groups that look alike, then replaces each group
// with one or more merged meshes. The walk only gathers pointers; nodes are created and renderers
// switched off after it ends, so the tree does not change while it is traversed. Each group is cut
// into batches by vertex count before any merged mesh is filled, which lets Reserve size the lists
// up front.
bool SameLook(const PropertyBlock& a, const PropertyBlock& b) {
    // Emission colours are compared only when emission is on, so a leftover value on a renderer
    // without it does not split a group.
    return a.Tint == b.Tint && a.HasEmission == b.HasEmission &&
           (!a.HasEmission || a.Emission == b.Emission) && a.Dyes == b.Dyes;
}

// First stands for the look of the whole group: newcomers are compared with it, and the batches
// copy their settings from it.
struct Group {
    const MeshRenderer* First;
    glm::ivec2 Square{0};
    std::vector<MeshRenderer*> Members;
};

// Room for every member's vertices and indices in the lists that any member fills.
void Reserve(Mesh& mesh, const std::vector<MeshRenderer*>& members) {
    size_t vertices = 0, indices = 0;
    bool normals = false, colors = false, uvs = false, dyes = false;
    for (const MeshRenderer* member : members) {
        const Mesh& m = *member->Mesh;
        vertices += m.Positions.size();
        indices += m.Indices.size();
        normals |= !m.Normals.empty();
        colors |= !m.Colors.empty();
        uvs |= !m.Uvs.empty();
        dyes |= !m.DyeZones.empty();
    }
    mesh.Positions.reserve(vertices);
    mesh.Indices.reserve(indices);
    // An optional list gets room for the full vertex count as soon as one member fills it, and
    // none if no member does.
    const auto room = [vertices](bool used, auto& list) {
        if (used) {
            list.reserve(vertices);
        }
    };
    room(normals, mesh.Normals);
    room(colors, mesh.Colors);
    room(uvs, mesh.Uvs);
    room(dyes, mesh.DyeZones);
}

} // namespace

BatchResult CombineStatic(World& world, Node& root, float cell, size_t maxVertices) {
    std::vector<Group> groups;
    const glm::mat4 toRoot = glm::inverse(root.WorldMatrix());
    root.Walk(false, [&](const Node& n) {
        auto* r = n.Get<MeshRenderer>();
        // A renderer that fails any of these tests joins no group and stays as it was, including
        // one whose mesh does not validate.
        if (!r || !r->Enabled || !r->Mesh || !r->Material || r->Skinned() || !r->Mesh->Validate().empty()) {
            return;
        }
        glm::ivec2 square(0);
        if (cell > 0) {
            const glm::vec3 centre = r->Mesh->Bounds.Transformed(toRoot * n.WorldMatrix()).Center();
            // With a cell of 10, a centre at x -3, z 14 falls in square (-1, 1). Floor matters
            // here: truncation would put -3 and 3 in the same square.
            square = glm::ivec2(glm::floor(glm::vec2(centre.x, centre.z) / cell));
        }
        for (auto& g : groups) {
            const MeshRenderer& f = *g.First;
            if (g.Square == square && f.Material == r->Material && f.CastShadows == r->CastShadows &&
                f.ReceiveShadows == r->ReceiveShadows && f.Owner()->Layer == n.Layer &&
                SameLook(f.Properties, r->Properties)) {
                g.Members.push_back(r);
                return;
            }
        }
        groups.push_back({r, square, {r}});
    });

    BatchResult result;
    for (const auto& g : groups) {
        // Merging a lone renderer would copy its vertices without saving a draw.
        if (g.Members.size() < 2) {
            continue;
        }
        // Members cut into batches of at most maxVertices first, so that each merged list is
        // allocated once at its full size: growing them piece by piece left a trail of freed
        // blocks with every arena built.
        std::vector<std::vector<MeshRenderer*>> batches(1);
        size_t vertices = 0;
        for (MeshRenderer* member : g.Members) {
            const size_t n = member->Mesh->Positions.size();
            // With a limit of 65535, members of 40000, 20000 and 10000 vertices give batches of
            // 60000 and 10000. The test for vertices > 0 keeps a member that is over the limit by
            // itself from leaving an empty batch before it.
            if (vertices > 0 && vertices + n > maxVertices) {
                batches.emplace_back();
                vertices = 0;
            }
            batches.back().push_back(member);
            vertices += n;
        }
        for (const auto& members : batches) {
            Node& node = world.Create("Batch", &root);
            node.Layer = g.First->Owner()->Layer;
            auto& r = node.Add<MeshRenderer>();
            r.Material = g.First->Material;
            r.Properties = g.First->Properties;
            r.CastShadows = g.First->CastShadows;
            r.ReceiveShadows = g.First->ReceiveShadows;
            ++result.Batches;
            auto mesh = std::make_shared<Mesh>();
            Reserve(*mesh, members);
            for (MeshRenderer* member : members) {
                // Vertices go from the member's space to the world and then to the root's space,
                // because the batch node hangs from the root.
                mesh->Append(*member->Mesh, toRoot * member->Owner()->WorldMatrix());
                // Switched off so that the piece is not drawn twice.
                member->Enabled = false;
                ++result.Merged;
            }
            mesh->Name = "Batch";
            // Bounds can be computed only once the last member has been appended.
            mesh->RecalculateBounds();
            r.Mesh = mesh;
        }
    }
    return result;
}

} // namespace Taluma::Engine::Scene
