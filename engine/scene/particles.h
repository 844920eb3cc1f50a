// Particle systems: emit, move and fade particles drawn as billboards or meshes. Systems nest: a
// system's operations reach the systems on the nodes below it unless asked for this system only.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/curves.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

enum class SimulationSpace : uint8_t { Local, World };
enum class EmitShape : uint8_t { Point, Sphere, Hemisphere, Cone, Box, Circle };
enum class ParticleRenderMode : uint8_t {
    Billboard,
    // Stretched along its velocity (sparks, streaks).
    Stretched,
    // Flat in the plane of its node, facing the node's up: on the ground under an unturned node
    // (rings, decals), upright under one pitched by 90 degrees.
    Horizontal,
    // Upright, turned only about the vertical towards the camera (flames).
    Vertical,
    Mesh,
};

struct Burst {
    float Time = 0;
    MinMax Count = 10;
    int Cycles = 1;
    float Interval = 0.1f;
};

struct Particle {
    glm::vec3 Position{0};
    glm::vec3 Velocity{0};
    float Age = 0;
    float Lifetime = 1;
    float StartSize = 1;
    glm::vec4 StartColor{1};
    // Degrees about the view axis (billboards) or the particle's up (meshes).
    float Rotation = 0;
    float AngularVelocity = 0;
    uint32_t Seed = 0;
};

struct ParticleMain {
    float Duration = 1;
    bool Looping = false;
    float StartDelay = 0;
    MinMax StartLifetime = 1;
    MinMax StartSpeed = 2;
    MinMax StartSize = 0.3f;
    MinMax StartRotation = 0;
    // Degrees a second each particle turns by (discs on the ground, tumbling smoke).
    MinMax StartAngularVelocity = 0;
    // Each particle starts with a colour between the two.
    glm::vec4 StartColorA{1};
    glm::vec4 StartColorB{1};
    // Multiples of the world's gravity (9.81 down).
    float Gravity = 0;
    // Speed lost per second as a share of speed.
    float Drag = 0;
    SimulationSpace Space = SimulationSpace::World;
    bool PlayOnAwake = true;
    int MaxParticles = 200;
};

struct ParticleEmission {
    // Particles a second while emitting.
    float RateOverTime = 10;
    std::vector<Burst> Bursts;
};

struct ParticleShape {
    EmitShape Shape = EmitShape::Cone;
    // Radius of a sphere, hemisphere, circle or of a cone's base.
    float Radius = 0.1f;
    // Cone half-angle in degrees.
    float Angle = 25;
    glm::vec3 BoxSize{1};
    // Emit from the surface only.
    bool FromShell = false;
};

struct ParticleLook {
    ParticleRenderMode Mode = ParticleRenderMode::Billboard;
    std::shared_ptr<const Scene::Material> Material;
    std::shared_ptr<const Scene::Mesh> Mesh;
    // Stretched mode: length = size × LengthScale + speed × SpeedScale.
    float LengthScale = 1;
    float SpeedScale = 0.1f;
    // Colour and size over each particle's life (0 born .. 1 gone), multiplied onto the start values.
    Gradient ColorOverLife;
    Curve SizeOverLife;
    // Added velocity in world units a second over life (wind, rising smoke).
    glm::vec3 VelocityOverLife{0};
    // Swirl from smooth noise: strength in units a second, frequency in cycles a unit.
    float NoiseStrength = 0;
    float NoiseFrequency = 1;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    ParticleMain Main;
    ParticleEmission Emission;
    ParticleShape Shape;
    ParticleLook Look;
    uint32_t Seed = 1;
    // Stepped by hand (Simulate) instead of by the world's step.
    bool Manual = false;

    // Starts (or resumes) emitting; a system that was stopped or ended starts over.
    void Play(bool withChildren = true);
    // Stops emitting; with clear the live particles go too, otherwise they live out their lives.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes live particles, keeping the play state.
    void Clear(bool withChildren = true);
    // Advances by t seconds now, as a manual step; restart first rewinds to the start and plays.
    void Simulate(float t, bool withChildren = true, bool restart = false);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    // Playing or still showing particles (this system or one below).
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Time since play, in seconds.
    float Time() const { return _time; }

    // One step of dt seconds of this system alone.
    void Update(float dt);

    // The particle's colour and size now.
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // World position of a particle (local-space systems carry theirs with the node).
    glm::vec3 WorldPosition(const Particle& p) const;

private:
    template <class F>
    void Each(bool withChildren, F&& f);
    // Ages run from the first particle to the last (seconds since each was due).
    void Emit(int count, float oldest, float newest);
    void Awake();

    std::vector<Particle> _particles;
    EffectRandom _random{1};
    bool _awake = false;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0;
    float _emitCarry = 0;
    std::vector<int> _burstsDone;
    int _loop = 0;
    uint32_t _plays = 0;
};

} // namespace Taluma::Engine::Scene
