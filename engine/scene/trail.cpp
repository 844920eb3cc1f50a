// Trail sampling and camera-facing ribbons.
#include "engine/scene/trail.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Taluma::Engine::Scene {

// Samples a moving node into a list of timed points, resolves line points to world space, and
// turns a run of points into triangles that face the eye. BuildRibbon lays two vertices per point,
// one on each side, joins neighbouring pairs into quads and can round off both ends. It appends to
// the caller's lists, so several ribbons can share them.
void TrailRenderer::Update(float now) {
    _now = now;
    // Expiry runs before the Emitting test, so a trail that has stopped emitting still fades away.
    std::erase_if(_points, [&](const Point& p) { return now - p.Born >= Time; });
    if (!Emitting || !Owner()) {
        return;
    }
    glm::vec3 at = Owner()->Position();
    if (_points.empty() || glm::distance(_points.back().Position, at) >= MinVertexDistance) {
        _points.push_back({at, now});
    }
}

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
    const glm::vec3& p = Positions[i];
    // The index is not checked, so i must be below the size of Positions.
    return WorldSpace || !Owner() ? p : Owner()->TransformPoint(p);
}

void BuildRibbon(const std::vector<RibbonPoint>& points, const glm::vec3& eye, int capVertices,
                 std::vector<RibbonVertex>& vertices, std::vector<uint32_t>& indices) {
    if (points.size() < 2) {
        return;
    }
    uint32_t base = uint32_t(vertices.size());
    std::vector<glm::vec3> sides(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its own missing neighbour, so the direction there comes from
        // a single segment.
        glm::vec3 prev = points[i > 0 ? i - 1 : i].Position;
        glm::vec3 next = points[i + 1 < points.size() ? i + 1 : i].Position;
        glm::vec3 along = next - prev;
        glm::vec3 view = points[i].Position - eye;
        glm::vec3 side = glm::cross(along, view);
        float len = glm::length(side);
        // The cross product vanishes where the line runs straight at the eye or neighbours
        // coincide; the x axis then avoids a division by zero.
        sides[i] = len > 1e-9f ? side / len : glm::vec3(1, 0, 0);
        glm::vec3 offset = sides[i] * (points[i].Width * 0.5f);
        vertices.push_back({points[i].Position - offset, {points[i].U, 0}, points[i].Color});
        vertices.push_back({points[i].Position + offset, {points[i].U, 1}, points[i].Color});
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // With base 10 and i = 1, a is 12 and the triangles are 12, 13, 15 and 12, 15, 14.
        uint32_t a = base + i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    if (capVertices <= 0) {
        return;
    }
    // Half-discs at both ends, as fans around the end points.
    for (int end = 0; end < 2; ++end) {
        size_t i = end == 0 ? 0 : points.size() - 1;
        size_t j = end == 0 ? 1 : points.size() - 2;
        glm::vec3 out = points[i].Position - points[j].Position;
        float ol = glm::length(out);
        // Coinciding end points give no outward direction, so that end gets no cap.
        if (ol < 1e-9f) {
            continue;
        }
        out /= ol;
        float r = points[i].Width * 0.5f;
        uint32_t centre = uint32_t(vertices.size());
        vertices.push_back({points[i].Position, {points[i].U, 0.5f}, points[i].Color});
        uint32_t first = base + uint32_t(i) * 2;
        uint32_t prev = first;
        for (int k = 1; k <= capVertices; ++k) {
            // The angles leave out 0 and pi, where the ribbon's own edge vertices already lie:
            // three cap vertices sit at 45, 90 and 135 degrees.
            float a = glm::pi<float>() * float(k) / float(capVertices + 1);
            glm::vec3 p = points[i].Position + (-sides[i] * std::cos(a) + out * std::sin(a)) * r;
            uint32_t v = uint32_t(vertices.size());
            vertices.push_back({p, {points[i].U, 0.5f - 0.5f * std::cos(a)}, points[i].Color});
            indices.insert(indices.end(), {centre, prev, v});
            prev = v;
        }
        // Closes the fan on the opposite edge vertex, making capVertices + 1 triangles.
        indices.insert(indices.end(), {centre, prev, first + 1});
    }
}

} // namespace Taluma::Engine::Scene
