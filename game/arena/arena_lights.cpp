// Lights and atmosphere of a built arena: the lamp limit, moon, key, rim, hero pool, ambient and
// fog, light pools under the lamps left dark, and shafts falling from above.
#include <algorithm>
#include <cmath>

#include "engine/scene/environment.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/space.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_layout.h"

namespace Taluma::Game::Arena::ArenaBuilder {

using namespace Engine::Scene;

namespace {

// Moves each channel the given share of the way to white and drops alpha: 0.36 with a share of
// 0.45 becomes 0.36 + 0.64 * 0.45 = 0.648.
glm::vec3 Lifted(const glm::vec4& colour, float share) {
    glm::vec3 c(colour);
    return c + (glm::vec3(1) - c) * share;
}

Light& MakeLight(Context& c, const char* name, LightType type, glm::vec3 colour, float intensity) {
    Node& n = c.Root.Owner().Create(name, &c.Root);
    auto& l = n.Add<Light>();
    l.Type = type;
    l.Color = colour;
    l.Intensity = intensity;
    return l;
}

} // namespace

// Keeps the MaxLights lamps nearest the front enemy slot and switches the others off. It sorts the
// arena's own lamp list in place, and LightPools later reads the Enabled flags set here, so this
// has to run first.
void LimitLights(Context& c) {
    auto& lamps = c.Arena.Lamps;
    const glm::vec3 slot = ArenaLayout::EnemySlots[0];
    auto distance = [&](const NodeHandle& h) {
        Node* n = h.Get();
        // Lamps whose node is gone sort to the end, so they do not use up places under the limit.
        return n ? glm::distance(n->Position(), slot) : 1e9f;
    };
    // Stable, so lamps at equal distance keep the order they were made in.
    std::stable_sort(lamps.begin(), lamps.end(),
                     [&](const NodeHandle& a, const NodeHandle& b) { return distance(a) < distance(b); });
    for (size_t i = 0; i < lamps.size(); ++i) {
        if (Node* n = lamps[i].Get()) {
            n->Get<Light>()->Enabled = int(i) < c.Kit.MaxLights;
        }
    }
}

void Atmosphere(Context& c) {
    const ArenaMood& mood = c.Arena.Mood;
    Light& moon = MakeLight(c, "Moon", LightType::Directional, glm::vec3(mood.Moon), mood.MoonIntensity);
    moon.Shadows = Shadows::Soft;
    moon.Owner()->SetRotation(Euler(mood.MoonAngles.x, mood.MoonAngles.y, 0));

    Light& key = MakeLight(c, "Key", LightType::Spot, glm::vec3(mood.Key), mood.KeyIntensity);
    key.Range = 26;
    key.SpotAngle = 60;
    key.Shadows = Shadows::Soft;
    key.Owner()->SetPosition({-2.5f, 6.5f, -4.5f});
    key.Owner()->LookAt({0.1f, 0.6f, 5}, Up);

    Light& rim = MakeLight(c, "Rim", LightType::Directional, {0.45f, 0.9f, 0.85f}, 0.45f);
    rim.Owner()->SetRotation(Euler(20, 160, 0));
    // The rim light leaves out the water layer, so it adds nothing to the water surfaces.
    rim.CullingMask = AllLayers & ~(LayerMask{1} << WaterLayer);

    Light& pool = MakeLight(c, "HeroPool", LightType::Point, Lifted(mood.Key, 0.45f), 7);
    pool.Range = 5.5f;
    pool.Shadows = Shadows::None;
    pool.Owner()->SetPosition(ArenaLayout::Hero + glm::vec3(-0.9f, 2.7f, -1.6f));

    Environment& env = c.Root.Owner().Environment;
    env.AmbientSky = glm::vec3(mood.Sky);
    env.AmbientEquator = glm::vec3(mood.Equator);
    env.AmbientGround = glm::vec3(mood.Ground);
    env.Fog.Enabled = true;
    env.Fog.Color = glm::vec3(mood.Fog);
    // The camera is about 9.94 from the hero's spot, so fog starts no nearer than about 8.44 and
    // the hero stays clear of it. A mood's FogStart of 11 is kept as it is.
    float start =
        std::max(mood.FogStart, glm::distance(ArenaLayout::CameraPosition, ArenaLayout::Hero) - 1.5f);
    bool open = c.Arena.Layout == "square" || c.Arena.Layout == "cistern";
    env.Fog.Start = start;
    // Fog gets at least 24 of depth, or 28 in the open layouts, which also keeps End above Start.
    // With a start of 11, a FogEnd of 30 becomes 35 in a street and 39 in a square.
    env.Fog.End = std::max(mood.FogEnd, start + (open ? 28.0f : 24.0f));
    if (mood.Post) {
        Node& post = c.Root.Owner().Create("PostFx", &c.Root);
        post.Add<PostVolume>().Profile = mood.Post;
    }
}

// Lays a tinted quad under each lamp that is switched off, in place of its light. It depends on
// the Enabled flags from LimitLights and the fog range from Atmosphere, so it runs after both.
void LightPools(Context& c) {
    if (!c.Kit.LightPool) {
        return;
    }
    const ArenaMood& mood = c.Arena.Mood;
    const Fog& fog = c.Root.Owner().Environment.Fog;
    PropertyBlock block;
    for (const NodeHandle& h : c.Arena.Lamps) {
        Node* lampNode = h.Get();
        if (!lampNode || lampNode->Get<Light>()->Enabled) {
            continue;
        }
        const Light& lamp = *lampNode->Get<Light>();
        Node* piece = lampNode->Parent();
        // The lamp's parent is the placed piece, whose height gives the ground below it. A wall
        // light hangs WallLightHeight above that ground, so the height is taken off again.
        float ground = piece->LocalPosition().y;
        if (const ArenaPiece* p = piece->Get<ArenaPiece>(); p && p->Kind == PieceKind::WallLight) {
            ground -= WallLightHeight;
        }
        glm::vec3 at = lampNode->Position();
        Node& quad = c.Root.Owner().Create("LightPool", &c.Root);
        // The small lift keeps the quad from flickering against the ground in the same plane.
        quad.SetPosition({at.x, ground + 0.02f, at.z});
        quad.SetRotation(Euler(90, 0, 0));
        quad.SetLocalScale(glm::vec3(0.95f * lamp.Range));
        auto& r = quad.Add<MeshRenderer>();
        r.Mesh = Primitives::Quad();
        r.Material = c.Kit.LightPool;
        r.CastShadows = false;
        r.ReceiveShadows = false;
        float t = 0;
        // The fog fade is worked out here and put into the tint; equal fog ends would divide by
        // zero. With fog from 11 to 42, a quad 26.5 from the camera gets t = 0.5, and a LampScale
        // of 1 then gives m = 0.25.
        if (fog.Start != fog.End) {
            t = std::clamp((glm::distance(ArenaLayout::CameraPosition, quad.Position()) - fog.Start) /
                               (fog.End - fog.Start),
                           0.0f, 1.0f);
        }
        float m = (1 - t) * mood.LampScale * 0.5f;
        block.SetTint({mood.Lamp.r * m, mood.Lamp.g * m, mood.Lamp.b * m, 1});
        r.Properties = block;
    }
}

void Shaft(Context& c, glm::vec3 position, float radius) {
    const ArenaMood& mood = c.Arena.Mood;
    Light& l = MakeLight(c, "Shaft", LightType::Spot, Lifted(mood.Moon, 0.25f), mood.MoonIntensity * 110);
    l.Range = 10;
    l.Shadows = Shadows::None;
    // Opens the cone so that its circle has the given radius 7.5 below the light, at the passed
    // position: a radius of 1.5 gives 2 * atan(0.2), about 22.6 degrees. 57.29578 turns radians
    // into degrees.
    l.SpotAngle = 2 * std::atan(radius / 7.5f) * 57.29578f;
    l.InnerSpotAngle = 0.35f * l.SpotAngle;
    // Position is local to the arena root, and the light hangs straight above it.
    l.Owner()->SetLocalPosition(position + glm::vec3(0, 7.5f, 0));
    l.Owner()->SetLocalEuler({90, 0, 0});
}

} // namespace Taluma::Game::Arena::ArenaBuilder
