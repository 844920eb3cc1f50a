// Skin matrices and world bounds of a mesh renderer.
#include "engine/scene/mesh_renderer.h"

namespace Taluma::Engine::Scene {

// Poses a mesh by its bones and measures the result in world space. BindPoses records the nodes at
// rest, and SkinMatrices multiplies each record by the bone's current matrix, so an unmoved rig
// gives back the owner's own matrix. Remap moves Bones to the copied nodes, without which a copy
// would follow the original's skeleton.
void MeshRenderer::Remap(const CloneMap& map) {
    for (auto& b : Bones) {
        b = map.Remap(b);
    }
}

void MeshRenderer::SkinMatrices(std::vector<glm::mat4>& out) const {
    out.resize(Bones.size());
    for (size_t i = 0; i < Bones.size(); ++i) {
        Node* bone = Bones[i].Get();
        glm::mat4 bind = i < Mesh->BindPoses.size() ? Mesh->BindPoses[i] : glm::mat4(1);
        // Vertices of a lost bone follow the owner, as in an unskinned mesh.
        out[i] = bone ? bone->WorldMatrix() * bind : Owner()->WorldMatrix();
    }
}

Bounds MeshRenderer::WorldBounds() const {
    if (!Mesh) {
        return {};
    }
    if (!Skinned()) {
        return Mesh->Bounds.Transformed(Owner()->WorldMatrix());
    }
    // Measured rarely (a unit's height and reach), so the pose is skinned on the spot.
    std::vector<glm::mat4> skin;
    SkinMatrices(skin);
    Bounds b;
    const auto& m = *Mesh;
    for (size_t v = 0; v < m.Positions.size(); ++v) {
        glm::vec4 p(m.Positions[v], 1);
        glm::vec4 sum(0);
        for (int k = 0; k < 4; ++k) {
            float w = m.BoneWeights[v][k];
            size_t bi = m.BoneIndices[v][k];
            // Skipped influences are not made up for, so weights must add up to 1 over bones in
            // range.
            if (w > 0 && bi < skin.size()) {
                sum += w * (skin[bi] * p);
            }
        }
        b.Encapsulate(glm::vec3(sum));
    }
    return b;
}

std::vector<glm::mat4> BindPoses(const Node& owner, const std::vector<NodeHandle>& bones) {
    std::vector<glm::mat4> out;
    out.reserve(bones.size());
    for (const auto& b : bones) {
        const Node* bone = b.Get();
        out.push_back(bone ? glm::inverse(bone->WorldMatrix()) * owner.WorldMatrix() : glm::mat4(1));
    }
    return out;
}

} // namespace Taluma::Engine::Scene
