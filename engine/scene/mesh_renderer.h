// Draws a mesh with a material at its node; with bones it is skinned by them.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    std::shared_ptr<const Scene::Mesh> Mesh;
    std::shared_ptr<const Scene::Material> Material;
    PropertyBlock Properties;
    bool Enabled = true;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    // A dark rim around the silhouette: the surface pushed out along its normals by this many world
    // units and drawn from behind in OutlineColor (linear). 0 for none; needs smooth normals.
    float OutlineWidth = 0;
    glm::vec3 OutlineColor{0, 0, 0};
    // A skinned mesh: one node per bind pose. Empty for a static mesh.
    std::vector<NodeHandle> Bones;

    bool Skinned() const { return !Bones.empty() && Mesh && Mesh->Skinned(); }
    // Bone matrices, mesh space to world, in the order of Bones (identity for a bone that is gone).
    void SkinMatrices(std::vector<glm::mat4>& out) const;
    // The box around what is drawn, in world space (skinned meshes as currently posed).
    Bounds WorldBounds() const;

    void Remap(const CloneMap& map);
};

// Bind poses for a mesh drawn at the owner and skinned by the bones, taken from where the nodes
// stand now (the rest pose a rig is built in).
std::vector<glm::mat4> BindPoses(const Node& owner, const std::vector<NodeHandle>& bones);

} // namespace Taluma::Engine::Scene
