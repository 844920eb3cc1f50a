// Trails and lines: ribbons that always face the camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/curves.h"
#include "engine/scene/material.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

// A ribbon left behind by a moving node: points older than Time seconds fall away.
class TrailRenderer : public ComponentOf<TrailRenderer> {
public:
    struct Point {
        glm::vec3 Position;
        float Born;
    };
    std::shared_ptr<const Scene::Material> Material;
    float Time = 0.3f;
    float StartWidth = 0.1f;
    float EndWidth = 0;
    // Over the trail from its head (0, at the node) to its tail (1, oldest).
    Gradient Color;
    // A new point is laid once the node has moved this far from the last.
    float MinVertexDistance = 0.05f;
    bool Emitting = true;
    bool Enabled = true;

    void Clear() { _points.clear(); }
    // Samples the node's position at world time now; called by the world's step.
    void Update(float now);
    const std::vector<Point>& Points() const { return _points; }
    float Now() const { return _now; }

private:
    std::vector<Point> _points;
    float _now = 0;
};

enum class LineTexture : uint8_t { Stretch, Tile };

// A ribbon through given points.
class LineRenderer : public ComponentOf<LineRenderer> {
public:
    std::shared_ptr<const Scene::Material> Material;
    std::vector<glm::vec3> Positions;
    // Points in world space; otherwise in the node's space.
    bool WorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    glm::vec4 StartColor{1};
    glm::vec4 EndColor{1};
    // Rounded ends, as this many extra vertices per end.
    int CapVertices = 0;
    LineTexture Texture = LineTexture::Stretch;
    bool Enabled = true;

    glm::vec3 WorldPoint(size_t i) const;
};

// A camera-facing strip through points, as triangles: what trails and lines draw.
struct RibbonVertex {
    glm::vec3 Position;
    glm::vec2 Uv;
    glm::vec4 Color;
};
struct RibbonPoint {
    glm::vec3 Position;
    float Width;
    glm::vec4 Color;
    float U;
};
// Appends the strip seen from the eye; caps add half-discs of capVertices at both ends.
void BuildRibbon(const std::vector<RibbonPoint>& points, const glm::vec3& eye, int capVertices,
                 std::vector<RibbonVertex>& vertices, std::vector<uint32_t>& indices);

} // namespace Taluma::Engine::Scene
