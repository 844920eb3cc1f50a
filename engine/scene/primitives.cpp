// Primitive shapes.
#include "engine/scene/primitives.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Taluma::Engine::Scene::Primitives {

namespace {

// A quad from four corners given clockwise as seen from the front.
void AddQuad(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& normal) {
    // Taken before the corners are added, so the indices point at this quad's own vertices: with 4
    // already present they are 4, 5, 6 and 4, 6, 7. Quads share no vertices, which keeps each
    // normal flat.
    uint32_t base = uint32_t(m.Positions.size());
    m.Positions.insert(m.Positions.end(), {a, b, c, d});
    m.Normals.insert(m.Normals.end(), {normal, normal, normal, normal});
    m.Uvs.insert(m.Uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The mesh is moved into a const object, so all holders share one copy that they cannot change
// through this pointer.
std::shared_ptr<const Mesh> Shared(Mesh m, const char* name) {
    m.Name = name;
    return std::make_shared<const Mesh>(std::move(m));
}

} // namespace

Mesh MakeBox(const glm::vec3& size) {
    Mesh m;
    // Half the size each way centres the box on the origin. Every corner is stored three times,
    // once per face with that face's normal, giving 24 vertices.
    glm::vec3 h = size * 0.5f;
    // Each face seen from outside: lower-left, upper-left, upper-right, lower-right.
    AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
    // Seen from the +z side x runs from right to left, so the lower-left corner has the positive
    // x.
    AddQuad(m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
    AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
    AddQuad(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
    AddQuad(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
    AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
    // Comes after the last face, since bounds need the complete positions.
    m.RecalculateBounds();
    return m;
}

Mesh MakeCylinder(float radius, float height, int sides) {
    Mesh m;
    float hy = height * 0.5f;
    // Each side adds four wall vertices and three for each cap, with 12 indices: 24 sides make 240
    // vertices and 288 indices.
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / float(sides);
        float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        glm::vec3 d0{std::sin(a0), 0, std::cos(a0)};
        glm::vec3 d1{std::sin(a1), 0, std::cos(a1)};
        uint32_t base = uint32_t(m.Positions.size());
        // Going round by increasing angle turns from +z towards +x, which is clockwise from outside.
        m.Positions.insert(m.Positions.end(),
                           {d1 * radius + glm::vec3(0, -hy, 0), d1 * radius + glm::vec3(0, hy, 0),
                            d0 * radius + glm::vec3(0, hy, 0), d0 * radius + glm::vec3(0, -hy, 0)});
        // The normals point straight out at each edge, so neighbouring walls agree along the line
        // they share and shade as one round surface. The caps have vertices of their own, which
        // keeps the rim sharp.
        m.Normals.insert(m.Normals.end(), {d1, d1, d0, d0});
        // The last side ends at u = 1 rather than going back to 0, so the texture closes without
        // running backwards.
        float u0 = float(i) / float(sides), u1 = float(i + 1) / float(sides);
        m.Uvs.insert(m.Uvs.end(), {{u1, 0}, {u1, 1}, {u0, 1}, {u0, 0}});
        m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // Caps as fans around their centres.
        for (int cap = 0; cap < 2; ++cap) {
            float y = cap == 0 ? hy : -hy;
            glm::vec3 n{0, cap == 0 ? 1.0f : -1.0f, 0};
            uint32_t c = uint32_t(m.Positions.size());
            m.Positions.insert(
                m.Positions.end(),
                {{0, y, 0}, d0 * radius + glm::vec3(0, y, 0), d1 * radius + glm::vec3(0, y, 0)});
            m.Normals.insert(m.Normals.end(), {n, n, n});
            // Maps the cap onto the circle that fills the unit square, with the centre at 0.5,
            // 0.5.
            m.Uvs.insert(m.Uvs.end(), {{0.5f, 0.5f},
                                       {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f},
                                       {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f}});
            // The lower cap is seen from below, where the same order of points would run the other
            // way, so its last two indices are swapped to keep it facing outwards.
            if (cap == 0) {
                m.Indices.insert(m.Indices.end(), {c, c + 1, c + 2});
            } else {
                m.Indices.insert(m.Indices.end(), {c, c + 2, c + 1});
            }
        }
    }
    m.RecalculateBounds();
    return m;
}

Mesh MakeSphere(float radius, int rings, int segments) {
    Mesh m;
    // Both counts are divisors and must be at least 1. Rows and columns run one past the count:
    // the first and last column lie in the same place but carry u = 0 and u = 1, so the texture
    // does not fold back at the seam.
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings);
        float phi = glm::pi<float>() * v;
        for (int s = 0; s <= segments; ++s) {
            float u = float(s) / float(segments);
            float theta = glm::two_pi<float>() * u;
            glm::vec3 n{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
            m.Positions.push_back(n * radius);
            m.Normals.push_back(n);
            // Rows start at the +y pole, so v is turned over to put 1 at the top.
            m.Uvs.push_back({u, 1 - v});
        }
    }
    uint32_t row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 20 segments a row holds 21 vertices, so r = 1, s = 2 gives a = 23 and b = 44,
            // and the triangles 23, 45, 24 and 23, 44, 45. At each pole one of the two has no area
            // because its row shrinks to a point.
            uint32_t a = uint32_t(r) * row + uint32_t(s);
            uint32_t b = a + row;
            m.Indices.insert(m.Indices.end(), {a, b + 1, a + 1, a, b, b + 1});
        }
    }
    m.RecalculateBounds();
    return m;
}

std::shared_ptr<const Mesh> Box() {
    // Built on the first call and kept from then on; later calls return the same mesh. The other
    // shapes below work the same way.
    static auto mesh = Shared(MakeBox(), "Box");
    return mesh;
}

std::shared_ptr<const Mesh> Cylinder() {
    // One unit across and two high, so it reaches from y = -1 to y = 1.
    static auto mesh = Shared(MakeCylinder(0.5f, 2.0f, 24), "Cylinder");
    return mesh;
}

std::shared_ptr<const Mesh> Quad() {
    static auto mesh = [] {
        Mesh m;
        // A single face towards -z, one unit square around the origin; there is no back face.
        AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
        m.RecalculateBounds();
        return Shared(std::move(m), "Quad");
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Sphere() {
    static auto mesh = Shared(MakeSphere(0.5f, 12, 20), "Sphere");
    return mesh;
}

} // namespace Taluma::Engine::Scene::Primitives
