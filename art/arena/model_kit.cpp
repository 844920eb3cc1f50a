// The modelling kit's shapes.
#include "art/arena/model_kit.h"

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

std::shared_ptr<const Mesh> ModelKit::Done(const char* name) {
    _mesh.Name = name;
    _mesh.RecalculateBounds();
    auto out = std::make_shared<const Mesh>(std::move(_mesh));
    _mesh = Mesh{};
    return out;
}

} // namespace Taluma::Art::Arena
