// The seal of the mists: a ring of carved stone standing on its edge with the cult's sign of three
// in its middle, shards of it circling round, and the fog's light in its carvings.
#include "art/models/enemies_seal.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "art/models/enemies_parts.h"
#include "art/models/figure.h"
#include "engine/scene/mesh_renderer.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

constexpr float Centre = 1.05f;
constexpr float Radius = 0.34f;

// Turns a shape modelled about the y axis to face forward (+z) at the seal's centre.
glm::mat4 Facing(float z = 0, float scale = 1) {
    return At({0, Centre, z}, {90, 0, 0}, vec3(scale));
}

std::shared_ptr<const SealFigure> MistSeal() {
    Paint stone = P(0x5a626a), dark = P(0x3a4046), pale = P(0xa8b4b8);
    unsigned mist = 0xd8fbff;
    Mesh m;
    // The ring, bevelled on both faces, and a thinner inner rim.
    Add(m,
        Lathe({{Radius - 0.06f, -0.035f},
               {Radius, -0.04f},
               {Radius + 0.015f, 0.0f},
               {Radius, 0.04f},
               {Radius - 0.06f, 0.035f},
               {Radius - 0.07f, 0.0f},
               {Radius - 0.06f, -0.035f}},
              stone, 32),
        Facing());
    Add(m,
        Lathe({{0.16f, -0.02f},
               {0.18f, -0.022f},
               {0.185f, 0.0f},
               {0.18f, 0.022f},
               {0.16f, 0.02f},
               {0.155f, 0.0f},
               {0.16f, -0.02f}},
              dark, 24),
        Facing());
    // Three spokes from the inner rim to the outer, and the stone eye at the heart.
    for (int i = 0; i < 3; ++i) {
        float a = glm::radians(90.0f + 120.0f * float(i));
        vec3 in{std::cos(a) * 0.17f, Centre + std::sin(a) * 0.17f, 0};
        vec3 out{std::cos(a) * (Radius - 0.05f), Centre + std::sin(a) * (Radius - 0.05f), 0};
        Add(m, Loft({{in, 0.03f, 0.022f, 3}, {out, 0.022f, 0.018f, 3}}, stone,
                    {.Sides = 6, .Through = {0, 0, 1}}));
        // Shards of the ring circling it, pointed at both ends.
        float b = glm::radians(30.0f + 120.0f * float(i));
        vec3 at{std::cos(b) * (Radius + 0.13f), Centre + std::sin(b) * (Radius + 0.13f), 0};
        vec3 along{-std::sin(b), std::cos(b), 0};
        Add(m, Loft({{at - along * 0.08f, 0.004f, 0.004f},
                     {at - along * 0.02f, 0.03f, 0.02f},
                     {at + along * 0.03f, 0.028f, 0.018f},
                     {at + along * 0.08f, 0.004f, 0.004f}},
                    i == 1 ? pale : stone, {.Sides = 5, .Through = {0, 0, 1}}));
    }
    Add(m, Lathe({{0, -0.03f}, {0.07f, -0.025f}, {0.09f, 0.0f}, {0.07f, 0.025f}, {0, 0.03f}}, pale, 16),
        Facing());
    // Runes raised round both faces of the ring.
    for (int i = 0; i < 12; ++i) {
        float a = glm::radians(30.0f * float(i) + 15.0f);
        for (float z : {-0.042f, 0.042f}) {
            vec3 at{std::cos(a) * (Radius - 0.028f), Centre + std::sin(a) * (Radius - 0.028f), z};
            Add(m, Block({0.02f, 0.03f, 0.008f}, 0.003f, dark),
                At(at, {0, 0, glm::degrees(a) + 90.0f * float(i % 2)}));
        }
    }
    // Points above and below, as a seal hangs in the fog.
    Add(m, Lathe({{0, Centre + Radius + 0.14f},
                  {0.02f, Centre + Radius + 0.04f},
                  {0.035f, Centre + Radius},
                  {0, Centre + Radius - 0.01f}},
                 stone, 8));
    Add(m, Lathe({{0, Centre - Radius + 0.01f},
                  {0.035f, Centre - Radius},
                  {0.02f, Centre - Radius - 0.04f},
                  {0, Centre - Radius - 0.2f}},
                 stone, 8));

    Mesh glow;
    // The fog's light: a ring in the carving, the eye's pupil, the rune grooves and a wisp under it.
    Add(glow,
        Lathe({{0.2f, -0.012f},
               {0.24f, -0.014f},
               {0.245f, 0.0f},
               {0.24f, 0.014f},
               {0.2f, 0.012f},
               {0.195f, 0.0f},
               {0.2f, -0.012f}},
              P(mist), 28),
        Facing());
    Add(glow, Ball({0, Centre, 0}, {0.04f, 0.04f, 0.036f}, P(mist), 4, 10));
    for (int i = 0; i < 12; ++i) {
        float a = glm::radians(30.0f * float(i));
        vec3 at{std::cos(a) * (Radius - 0.028f), Centre + std::sin(a) * (Radius - 0.028f), 0};
        Add(glow, Ball(at, {0.008f, 0.008f, 0.046f}, P(mist), 2, 4));
    }
    Add(glow, Loft({{{0, Centre - Radius - 0.2f, 0}, 0.03f, 0.03f},
                    {{0.02f, Centre - Radius - 0.32f, 0.01f}, 0.05f, 0.05f},
                    {{-0.02f, Centre - Radius - 0.46f, 0}, 0.004f, 0.004f}},
                   P(mist), {.Sides = 6}));
    m.Name = "mist_seal";
    glow.Name = "mist_seal_glow";
    for (Mesh* mesh : {&m, &glow}) {
        mesh->Uvs.clear();
        mesh->RecalculateBounds();
        mesh->Changed();
    }
    auto f = std::make_shared<SealFigure>();
    f->Stone = std::make_shared<const Mesh>(std::move(m));
    f->Glow = std::make_shared<const Mesh>(std::move(glow));
    return f;
}

} // namespace

std::shared_ptr<const SealFigure> SealEnemy(std::string_view key) {
    static Shelf<SealFigure> shelf;
    return shelf.Get(key, {{"mist_seal", MistSeal}});
}

Engine::Scene::Node& SpawnSeal(Engine::Scene::World& world, const SealFigure& figure, std::string name,
                               Engine::Scene::Node* parent) {
    using namespace Engine::Scene;
    Node& root = world.Create(std::move(name), parent);
    Node& seal = world.Create(SealNode, &root);
    SpawnBody(world, seal, figure.Stone, {});
    auto& glow = world.Create(GlowNode, &seal).Add<MeshRenderer>();
    glow.Mesh = figure.Glow;
    glow.Material = GlowMaterial();
    return root;
}

} // namespace Taluma::Art::Models
