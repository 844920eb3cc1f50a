// Static batching.
#include "engine/scene/static_batch.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <tuple>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

namespace {

bool SameLook(const PropertyBlock& a, const PropertyBlock& b) {
    return a.Tint == b.Tint && a.HasEmission == b.HasEmission &&
           (!a.HasEmission || a.Emission == b.Emission) && a.Dyes == b.Dyes;
}

struct Group {
    const MeshRenderer* First;
    std::vector<MeshRenderer*> Members;
};

} // namespace

BatchResult CombineStatic(World& world, Node& root, size_t maxVertices) {
    std::vector<Group> groups;
    root.Walk(false, [&](const Node& n) {
        auto* r = n.Get<MeshRenderer>();
        if (!r || !r->Enabled || !r->Mesh || !r->Material || r->Skinned() || !r->Mesh->Validate().empty()) {
            return;
        }
        for (auto& g : groups) {
            const MeshRenderer& f = *g.First;
            if (f.Material == r->Material && f.CastShadows == r->CastShadows &&
                f.ReceiveShadows == r->ReceiveShadows && f.Owner()->Layer == n.Layer &&
                SameLook(f.Properties, r->Properties)) {
                g.Members.push_back(r);
                return;
            }
        }
        groups.push_back({r, {r}});
    });

    BatchResult result;
    glm::mat4 toRoot = glm::inverse(root.WorldMatrix());
    for (const auto& g : groups) {
        if (g.Members.size() < 2) {
            continue;
        }
        auto start = [&] {
            Node& node = world.Create("Batch", &root);
            node.Layer = g.First->Owner()->Layer;
            auto& r = node.Add<MeshRenderer>();
            r.Material = g.First->Material;
            r.Properties = g.First->Properties;
            r.CastShadows = g.First->CastShadows;
            r.ReceiveShadows = g.First->ReceiveShadows;
            ++result.Batches;
            return std::make_pair(&r, std::make_shared<Mesh>());
        };
        auto [renderer, mesh] = start();
        auto finish = [&](MeshRenderer* r, std::shared_ptr<Mesh>& m) {
            m->Name = "Batch";
            m->RecalculateBounds();
            r->Mesh = m;
        };
        for (MeshRenderer* member : g.Members) {
            if (!mesh->Positions.empty() &&
                mesh->Positions.size() + member->Mesh->Positions.size() > maxVertices) {
                finish(renderer, mesh);
                std::tie(renderer, mesh) = start();
            }
            mesh->Append(*member->Mesh, toRoot * member->Owner()->WorldMatrix());
            member->Enabled = false;
            ++result.Merged;
        }
        finish(renderer, mesh);
    }
    return result;
}

} // namespace Taluma::Engine::Scene
