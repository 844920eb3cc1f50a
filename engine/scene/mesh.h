// Readable mesh data: what procedural models are built into and what the renderer uploads.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/space.h"

namespace Taluma::Engine::Scene {

// Every per-vertex list is either empty or as long as Positions. Uv (0, 0) is the lower left of a
// picture and (1, 1) its upper right. Triangles are listed clockwise as
// seen from their front (left-handed space). Bone indices point into BindPoses and into the
// skinned renderer's bone list; weights of a vertex add up to 1.
struct Mesh {
    std::string Name;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    // Painted colours, as authored (sRGB-encoded), multiplied onto the material's colour.
    std::vector<glm::vec4> Colors;
    std::vector<glm::vec2> Uvs;
    // Which of the four dye zones a vertex belongs to, as weights (head, primary, secondary, detail).
    std::vector<glm::vec4> DyeZones;
    std::vector<glm::u8vec4> BoneIndices;
    std::vector<glm::vec4> BoneWeights;
    // From the mesh's space to each bone's space at the rest pose.
    std::vector<glm::mat4> BindPoses;
    std::vector<uint32_t> Indices;
    Scene::Bounds Bounds;

    size_t VertexCount() const { return Positions.size(); }
    size_t TriangleCount() const { return Indices.size() / 3; }
    bool Skinned() const { return !BoneWeights.empty() && !BindPoses.empty(); }

    void RecalculateBounds();
    // Smooth normals from the triangles (vertices shared by triangles share a normal).
    void RecalculateNormals();
    // Appends another mesh carried by a matrix (bones and bind poses of the other are dropped).
    void Append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1));
    // Empty when the lists agree in length and every index is in range, else what is wrong.
    std::string Validate() const;

    // Counts edits so the renderer knows when to upload again; bump it after changing the lists.
    uint64_t Version = 0;
    void Changed() { ++Version; }
};

} // namespace Taluma::Engine::Scene
