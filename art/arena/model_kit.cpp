// The modelling kit's shapes.
#include "art/arena/model_kit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/primitives.h"

namespace Taluma::Art::Arena {

using Engine::Scene::Mesh;
namespace Primitives = Engine::Scene::Primitives;

glm::vec4 Shade(const glm::vec4& c, float k) {
    return {glm::min(glm::vec3(c) * k, glm::vec3(1)), c.a};
}

void ModelKit::Add(Mesh part, const glm::mat4& m, glm::vec4 colour) {
    part.Colors.assign(part.Positions.size(), colour);
    _mesh.Append(part, m);
}

ModelKit& ModelKit::Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float yaw) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre);
    m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
    Add(Primitives::MakeBox(size), m, colour);
    return *this;
}

ModelKit& ModelKit::Bevelled(glm::vec3 centre, glm::vec3 size, float bevel, glm::vec4 colour) {
    Add(Models::Block(size, bevel, Models::Paint{colour}), glm::translate(glm::mat4(1), centre), colour);
    return *this;
}

ModelKit& ModelKit::Cylinder(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides) {
    Add(Primitives::MakeCylinder(radius, height, sides),
        glm::translate(glm::mat4(1), foot + glm::vec3(0, height / 2, 0)), colour);
    return *this;
}

ModelKit& ModelKit::Pipe(glm::vec3 centre, float radius, float length, glm::vec4 colour, int sides) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre);
    m = glm::rotate(m, glm::half_pi<float>(), glm::vec3(0, 0, 1));
    Add(Primitives::MakeCylinder(radius, length, sides), m, colour);
    return *this;
}

ModelKit& ModelKit::Roof(glm::vec3 foot, glm::vec3 size, float rise, glm::vec4 colour) {
    Mesh m;
    float hx = size.x / 2;
    float hz = size.z / 2;
    float y = foot.y + size.y;
    glm::vec3 c = foot;
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 cc, glm::vec3 d) {
        uint32_t base = uint32_t(m.Positions.size());
        for (auto p : {a, b, cc, d}) {
            m.Positions.push_back(p);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            m.Indices.push_back(base + i);
        }
    };
    glm::vec3 fl{c.x - hx, y, c.z - hz}, fr{c.x + hx, y, c.z - hz}, bl{c.x - hx, y, c.z + hz},
        br{c.x + hx, y, c.z + hz}, rl{c.x - hx, y + rise, c.z}, rr{c.x + hx, y + rise, c.z};
    // Slopes facing -z and +z, and the two gables.
    quad(fl, rl, rr, fr);
    quad(br, rr, rl, bl);
    uint32_t base = uint32_t(m.Positions.size());
    for (auto p : {fl, bl, rl, br, fr, rr}) {
        m.Positions.push_back(p);
    }
    for (uint32_t i : {0u, 1u, 2u, 3u, 4u, 5u}) {
        m.Indices.push_back(base + i);
    }
    // Flat-shaded: every face keeps its own vertices.
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

ModelKit& ModelKit::Arch(glm::vec3 centre, float radius, float thickness, float depth, glm::vec4 colour,
                         int segments) {
    for (int i = 0; i < segments; ++i) {
        float a = glm::pi<float>() * (float(i) + 0.5f) / float(segments);
        float chord = 2 * (radius + thickness / 2) * std::sin(glm::pi<float>() / float(segments) / 2) * 1.08f;
        glm::vec3 at = centre + glm::vec3(std::cos(a) * (radius + thickness / 2),
                                          std::sin(a) * (radius + thickness / 2), 0);
        glm::mat4 m = glm::translate(glm::mat4(1), at);
        m = glm::rotate(m, a - glm::half_pi<float>(), glm::vec3(0, 0, 1));
        Add(Primitives::MakeBox({chord, thickness, depth}), m, i % 2 ? colour : Shade(colour, 0.9f));
    }
    return *this;
}

ModelKit& ModelKit::Cone(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides) {
    Mesh m;
    glm::vec3 tip = foot + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / float(sides);
        float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        glm::vec3 p0 = foot + glm::vec3(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        glm::vec3 p1 = foot + glm::vec3(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        uint32_t base = uint32_t(m.Positions.size());
        m.Positions.insert(m.Positions.end(), {p0, p1, tip});
        m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2});
    }
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

ModelKit& ModelKit::Tapered(glm::vec3 foot, float footRadius, float topRadius, float height, glm::vec4 colour,
                            int sides) {
    Mesh m;
    glm::vec3 top = foot + glm::vec3(0, height, 0);
    auto ring = [&](glm::vec3 c, float r, float a) {
        return c + glm::vec3(std::sin(a) * r, 0, std::cos(a) * r);
    };
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / float(sides);
        float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        glm::vec3 b0 = ring(foot, footRadius, a0), b1 = ring(foot, footRadius, a1);
        glm::vec3 t0 = ring(top, topRadius, a0), t1 = ring(top, topRadius, a1);
        uint32_t base = uint32_t(m.Positions.size());
        // The side, and a slice of each cap; every face keeps its own corners (flat-shaded).
        m.Positions.insert(m.Positions.end(), {b0, b1, t1, t0, top, t0, t1, foot, b1, b0});
        m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base + 4,
                                           base + 5, base + 6, base + 7, base + 8, base + 9});
    }
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

ModelKit& ModelKit::Balustrade(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing) {
    const float rail = std::min(0.14f, height * 0.16f);
    glm::vec3 mid = from + glm::vec3(length / 2, 0, 0);
    Box(mid + glm::vec3(0, rail / 2, 0), {length, rail, 0.26f}, Shade(colour, 0.9f));
    Box(mid + glm::vec3(0, height - rail / 2, 0), {length + 0.04f, rail, 0.3f}, Shade(colour, 1.08f));
    int count = std::max(1, int(length / spacing));
    float step = length / float(count);
    float span = height - 2 * rail;
    for (int i = 0; i < count; ++i) {
        glm::vec3 foot = from + glm::vec3(step * (float(i) + 0.5f), rail, 0);
        // A turned baluster: bellied below, necked above.
        Tapered(foot, 0.045f, 0.075f, span * 0.4f, colour, 6);
        Tapered(foot + glm::vec3(0, span * 0.4f, 0), 0.075f, 0.035f, span * 0.45f, colour, 6);
        Tapered(foot + glm::vec3(0, span * 0.85f, 0), 0.035f, 0.06f, span * 0.15f, colour, 6);
    }
    return *this;
}

ModelKit& ModelKit::Railing(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing) {
    glm::vec3 mid = from + glm::vec3(length / 2, 0, 0);
    Box(mid + glm::vec3(0, 0.12f, 0), {length, 0.04f, 0.04f}, colour);
    Box(mid + glm::vec3(0, height - 0.12f, 0), {length, 0.04f, 0.04f}, colour);
    int count = std::max(1, int(length / spacing));
    float step = length / float(count);
    for (int i = 0; i <= count; ++i) {
        glm::vec3 foot = from + glm::vec3(step * float(i), 0, 0);
        bool post = i % 8 == 0;
        float w = post ? 0.06f : 0.025f;
        Box(foot + glm::vec3(0, height / 2, 0), {w, height, w}, colour);
        Cone(foot + glm::vec3(0, height, 0), w * 1.4f, post ? 0.14f : 0.09f, colour, 4);
    }
    return *this;
}

ModelKit& ModelKit::Cornice(glm::vec3 at, float width, float depth, glm::vec4 colour, float bracketStep) {
    // Courses step out as they rise: a thin fillet, the frieze and the overhanging crown.
    Box(at + glm::vec3(0, -0.5f, depth * 0.25f), {width, 0.08f, depth * 0.5f}, Shade(colour, 0.92f));
    Box(at + glm::vec3(0, -0.3f, depth * 0.3f), {width + 0.04f, 0.22f, depth * 0.6f}, colour);
    Box(at + glm::vec3(0, -0.09f, depth * 0.5f), {width + 0.12f, 0.18f, depth}, Shade(colour, 1.1f));
    int count = std::max(2, int(width / bracketStep));
    float step = width / float(count);
    for (int i = 0; i < count; ++i) {
        float x = at.x - width / 2 + step * (float(i) + 0.5f);
        Box({x, at.y - 0.24f, at.z + depth * 0.45f}, {0.09f, 0.16f, depth * 0.9f}, Shade(colour, 0.85f));
    }
    return *this;
}

ModelKit& ModelKit::Cage(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    glm::vec3 h = size / 2.0f;
    const float bar = 0.025f;
    for (float x : {-h.x, h.x}) {
        for (float z : {-h.z, h.z}) {
            Box(centre + glm::vec3(x, 0, z), {bar, size.y, bar}, colour);
        }
    }
    for (float y : {-h.y, h.y}) {
        Box(centre + glm::vec3(0, y, -h.z), {size.x + bar, bar, bar}, colour);
        Box(centre + glm::vec3(0, y, h.z), {size.x + bar, bar, bar}, colour);
        Box(centre + glm::vec3(-h.x, y, 0), {bar, bar, size.z + bar}, colour);
        Box(centre + glm::vec3(h.x, y, 0), {bar, bar, size.z + bar}, colour);
    }
    // A middle bar across each face, then the roof, its chimney and the ring to hang it by.
    Box(centre + glm::vec3(0, 0, -h.z), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(0, 0, h.z), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(-h.x, 0, 0), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(h.x, 0, 0), {bar, size.y, bar}, colour);
    Cone(centre + glm::vec3(0, h.y, 0), std::max(h.x, h.z) * 1.5f, size.y * 0.35f, colour, 4);
    Cylinder(centre + glm::vec3(0, h.y + size.y * 0.3f, 0), 0.035f, size.y * 0.2f, colour, 6);
    Box(centre + glm::vec3(0, -h.y - 0.03f, 0), {size.x * 0.7f, 0.05f, size.z * 0.7f}, colour);
    return *this;
}

ModelKit& ModelKit::Barrel(glm::vec3 foot, float radius, float height, glm::vec4 wood, glm::vec4 hoop) {
    const float belly = radius * 1.12f;
    Tapered(foot, radius, belly, height / 2, wood, 12);
    Tapered(foot + glm::vec3(0, height / 2, 0), belly, radius, height / 2, Shade(wood, 1.06f), 12);
    for (float t : {0.08f, 0.3f, 0.7f, 0.92f}) {
        float r = radius + (belly - radius) * (1 - std::abs(t - 0.5f) * 2) + 0.012f;
        Cylinder(foot + glm::vec3(0, height * t - 0.025f, 0), r, 0.05f, hoop, 12);
    }
    Cylinder(foot + glm::vec3(0, height - 0.01f, 0), radius * 0.9f, 0.015f, Shade(wood, 0.7f), 12);
    return *this;
}

std::shared_ptr<const Mesh> ModelKit::Done(const char* name) {
    _mesh.Name = name;
    _mesh.RecalculateBounds();
    auto out = std::make_shared<const Mesh>(std::move(_mesh));
    _mesh = Mesh{};
    return out;
}

} // namespace Taluma::Art::Arena
