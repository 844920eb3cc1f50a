// What a camera draws this frame, decided without the GPU: visible renderers sorted for drawing,
// the lights it uses (at most MaxLights, by layer and importance) and which of them cast shadows.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/environment.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particles.h"
#include "engine/scene/trail.h"

namespace Taluma::Engine::Scene {

class World;

inline constexpr int MaxLights = 15;
// Shadow maps: slot 0 for the strongest directional light, slot 1 for the strongest spot light.
inline constexpr int ShadowSlots = 2;

struct DrawItem {
    const MeshRenderer* Renderer = nullptr;
    glm::mat4 Model{1};
    bool Mirrored = false;
    // Squared distance from the eye, for sorting.
    float Distance = 0;
    // Where it lies in the world (a skin's measured from its posed bones).
    Bounds Box;
};

struct LightItem {
    const Scene::Light* Light = nullptr;
    glm::vec3 Position{0};
    // Where it shines (the node's forward).
    glm::vec3 Direction{0, 0, 1};
    // Shadow slot, or -1.
    int Shadow = -1;
};

// Whether a light can add anything to a surface inside the box: a directional light always may,
// a lamp or spot only when the box comes within its range (its falloff is nothing beyond).
bool Reaches(const LightItem& light, const Bounds& box);

// Six planes of a view frustum; a box outside any of them is not seen.
struct Frustum {
    std::array<glm::vec4, 6> Planes;
    static Frustum FromMatrix(const glm::mat4& viewProjection);
    bool Sees(const Bounds& box) const;
    bool Sees(const glm::vec3& centre, float radius) const;
};

struct DrawList {
    glm::mat4 View{1};
    glm::mat4 Projection{1};
    glm::vec3 Eye{0};
    glm::vec3 EyeForward{0, 0, 1};
    float Aspect = 1;
    Scene::Frustum Frustum;
    std::vector<DrawItem> Opaque;
    std::vector<DrawItem> Transparent;
    // Renderers that cast shadows, seen or not (a caster out of view may shade what is in view).
    std::vector<DrawItem> Casters;
    std::vector<const ParticleSystem*> Particles;
    std::vector<const TrailRenderer*> Trails;
    std::vector<const LineRenderer*> Lines;
    std::vector<LightItem> Lights;
    std::array<int, ShadowSlots> ShadowLight{-1, -1};
    PostProfile Post;

    // Fills the list for the camera's view at the picture's aspect (width / height).
    void Build(const World& world, const Camera& camera, float aspect);
};

} // namespace Taluma::Engine::Scene
