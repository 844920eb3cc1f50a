// The shared pieces every fight effect is made of: a handful of textures and emitters.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/scene/particles.h"
#include "engine/scene/trail.h"

namespace Taluma::Art::Effects {

// Colours of the art guide, as authored; values above 1 glow into the bloom.
glm::vec4 Hex(unsigned rgb, float alpha = 1, float glow = 1);

// The shared materials: soft glow, spark streak, smoke puff, ring, flame tongue, crescent and rune
// disc, all additive except the smoke; the flat mesh material of thrown shards, their chip and
// the spent brass case a revolver throws out, long enough to read as one at the fight camera.
struct FxMaterials {
    std::shared_ptr<const Engine::Scene::Material> Glow, Spark, Smoke, Ring, Flame, Crescent, Rune, Shard,
        Line;
    std::shared_ptr<const Engine::Scene::Mesh> ShardMesh, CaseMesh;
};
const FxMaterials& Materials();

using Engine::Scene::Node;
using Engine::Scene::ParticleSystem;

// Each emitter adds a child under the effect's root and returns its system for tuning. Bursts come
// at once; loops emit until stopped. Directions are along the child's +z unless said otherwise.
ParticleSystem& Flash(Node& root, const glm::vec4& color, float size, float life = 0.18f);
ParticleSystem& Sparks(Node& root, const glm::vec4& color, int count, float speed, float angle = 35,
                       float life = 0.35f);
ParticleSystem& Smoke(Node& root, const glm::vec4& color, int count, float size, float life = 1.2f,
                      float speed = 0.6f);
ParticleSystem& Ring(Node& root, const glm::vec4& color, float size, float life = 0.4f);
ParticleSystem& Flames(Node& root, const glm::vec4& color, float rate, float size, float radius = 0.25f);
ParticleSystem& Motes(Node& root, const glm::vec4& color, float rate, float radius, float rise = 0.6f);
// Motes all born at once: a soul let go, a draught taken.
ParticleSystem& MoteBurst(Node& root, const glm::vec4& color, int count, float radius, float rise);
ParticleSystem& Shards(Node& root, const glm::vec4& color, int count, float speed, float size = 0.07f);
// A looping glow that stays on its node: a projectile's head or an aura's heart.
ParticleSystem& Core(Node& root, const glm::vec4& color, float size, bool pulse = true);
// A crescent card swept along +z: the blade's arc.
ParticleSystem& Arc(Node& root, const glm::vec4& color, float size, float life = 0.22f);
// A flat rune disc lying on the ground and turning; a looping one is renewed every cycle.
ParticleSystem& Rune(Node& root, const glm::vec4& color, float size, bool loop);
Engine::Scene::TrailRenderer& Trail(Node& root, const glm::vec4& color, float width, float time = 0.25f);

// Turns a child's emission axis: pitch -90 sends +z up.
Node& Child(Node& root, const char* name, const glm::vec3& position = glm::vec3(0),
            const glm::vec3& euler = glm::vec3(0));
inline constexpr glm::vec3 Upward{-90, 0, 0};

} // namespace Taluma::Art::Effects
