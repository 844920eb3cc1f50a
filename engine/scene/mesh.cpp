// Mesh bounds, normals, appending and checks.
#include "engine/scene/mesh.h"

#include <glm/geometric.hpp>

namespace Taluma::Engine::Scene {

// Builds up mesh data and checks it: the box grows from the positions, normals are summed from the
// triangles, and whole meshes can be joined on. Append grows the box and bumps the version itself,
// while the two recalculations leave the version alone, so a caller must follow them with
// Changed() before the renderer sees the edit. Append does not extend the bone lists, so those are
// filled after the last one. Validate changes nothing and reports the first broken rule.
void Mesh::RecalculateBounds() {
    Bounds = {};
    for (const auto& p : Positions) {
        Bounds.Encapsulate(p);
    }
}

void Mesh::RecalculateNormals() {
    Normals.assign(Positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        uint32_t a = Indices[i], b = Indices[i + 1], c = Indices[i + 2];
        if (a >= Positions.size() || b >= Positions.size() || c >= Positions.size()) {
            continue;
        }
        // Clockwise from the front in a left-handed space: (b - a) x (c - a) points out of the front.
        glm::vec3 n = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        // The cross product is left unnormalised, so larger triangles weigh more: legs of 2 and 2
        // at a right angle add a vector of length 4, legs of 1 and 1 add length 1.
        Normals[a] += n;
        Normals[b] += n;
        Normals[c] += n;
    }
    // A vertex with no triangle, or whose triangles cancel out, has no direction to normalise and
    // gets straight up instead of a division by zero.
    for (auto& n : Normals) {
        float l = glm::length(n);
        n = l > 1e-12f ? n / l : glm::vec3(0, 1, 0);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& m) {
    uint32_t base = uint32_t(Positions.size());
    // The inverse transpose keeps normals square to a stretched surface: under a scale of (2, 1,
    // 1) the direction (1, 1, 0) becomes (0.5, 1, 0), not (2, 1, 0).
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    bool flip = glm::determinant(glm::mat3(m)) < 0;
    // Pads whichever side lacks the list, so it ends up empty or as long as Positions: 4
    // uncoloured vertices joined by 3 coloured ones give 4 white entries, then the 3.
    auto fill = [&](auto& list, const auto& source, auto fallback) {
        if (list.empty() && source.empty()) {
            return;
        }
        list.resize(base, fallback);
        if (source.empty()) {
            list.resize(base + other.Positions.size(), fallback);
        } else {
            list.insert(list.end(), source.begin(), source.end());
        }
    };
    for (const auto& p : other.Positions) {
        Positions.push_back(glm::vec3(m * glm::vec4(p, 1)));
        Bounds.Encapsulate(Positions.back());
    }
    size_t normalsBefore = Normals.size();
    fill(Normals, other.Normals, glm::vec3(0, 1, 0));
    // Starts at base because the padding below it belongs to this mesh's own vertices and must not
    // be turned.
    for (size_t i = std::max<size_t>(normalsBefore, base); i < Normals.size() && !other.Normals.empty();
         ++i) {
        Normals[i] = glm::normalize(nm * Normals[i]);
    }
    fill(Colors, other.Colors, glm::vec4(1));
    fill(Uvs, other.Uvs, glm::vec2(0));
    fill(DyeZones, other.DyeZones, glm::vec4(0));
    for (size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        // A mirroring matrix turns the winding, so triangles are flipped back to face out.
        Indices.push_back(base + other.Indices[i]);
        // With base 4, a triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when mirrored.
        Indices.push_back(base + other.Indices[i + (flip ? 2 : 1)]);
        Indices.push_back(base + other.Indices[i + (flip ? 1 : 2)]);
    }
    Changed();
}

std::string Mesh::Validate() const {
    size_t n = Positions.size();
    auto bad = [n](size_t size) { return size != 0 && size != n; };
    if (bad(Normals.size()) || bad(Colors.size()) || bad(Uvs.size()) || bad(DyeZones.size()) ||
        bad(BoneIndices.size()) || bad(BoneWeights.size())) {
        return "vertex lists differ in length";
    }
    // Catches one list filled and the other empty, which the length test above lets through.
    if (BoneIndices.size() != BoneWeights.size()) {
        return "bone indices and weights differ in length";
    }
    if (Indices.size() % 3 != 0) {
        return "index count is not a multiple of three";
    }
    for (uint32_t i : Indices) {
        if (i >= n) {
            return "index out of range";
        }
    }
    for (const auto& b : BoneIndices) {
        for (int k = 0; k < 4; ++k) {
            // All four slots are checked whatever their weight, so an unused slot must still name
            // an existing bone, such as 0.
            if (b[k] >= BindPoses.size() && !BoneWeights.empty()) {
                return "bone index out of range";
            }
        }
    }
    return {};
}

} // namespace Taluma::Engine::Scene
