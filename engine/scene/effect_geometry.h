// Camera-facing geometry of particles, trails and lines, built on the CPU each drawn frame and
// grouped by material, far to near.
#pragma once

#include <vector>

#include "engine/scene/draw_list.h"

namespace Taluma::Engine::Scene {

struct EffectVertex {
    glm::vec3 Position;
    glm::vec2 Uv;
    glm::vec4 Color;
};

struct EffectBatch {
    const Scene::Material* Material = nullptr;
    size_t FirstVertex = 0;
    size_t VertexCount = 0;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
    float Distance = 0;
};

class EffectGeometry {
public:
    std::vector<EffectVertex> Vertices;
    // Indices count from each batch's first vertex.
    std::vector<uint32_t> Indices;
    std::vector<EffectBatch> Build(const DrawList& list);

private:
    void Particles(const ParticleSystem& system, const DrawList& list);
    void Ribbon(const std::vector<RibbonPoint>& points, const glm::vec3& eye, int caps);
    std::vector<RibbonVertex> _ribbon;
    std::vector<uint32_t> _ribbonIndices;
    std::vector<RibbonPoint> _points;
};

} // namespace Taluma::Engine::Scene
