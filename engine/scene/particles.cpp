// Particle emission and motion.
#include "engine/scene/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/noise.h"

namespace Taluma::Engine::Scene {

namespace {

constexpr float Gravity = 9.81f;
// Long manual steps are cut into pieces no longer than this, so motion looks the same however a
// capture is stepped.
constexpr float MaxStep = 1.0f / 30.0f;

// Equal slices of height cut equal areas from a sphere, so an even z with an even angle spreads
// directions evenly, without crowding at the poles. The max keeps rounding from handing sqrt a
// negative number.
glm::vec3 UnitSphere(EffectRandom& r) {
    float z = r.Range(-1, 1);
    float a = r.Range(0, glm::two_pi<float>());
    float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

} // namespace

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    // Without an owner there is no tree to walk, so the call falls back to this system alone.
    if (!withChildren || !Owner()) {
        f(*this);
        return;
    }
    Owner()->Walk(true, [&](const Node& n) {
        if (auto* p = n.Get<ParticleSystem>()) {
            f(*p);
        }
    });
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& s) {
        // Marked awake before anything else, so that the first Update does not run Awake on top of
        // an explicit Play. Stop does the same, which keeps PlayOnAwake from starting a system
        // that was stopped before its first step.
        s._awake = true;
        if (s._playing) {
            return;
        }
        s._playing = true;
        s._emitting = true;
        s._time = 0;
        s._emitCarry = 0;
        s._burstsDone.assign(s.Emission.Bursts.size(), 0);
        s._loop = 0;
        // Each play draws afresh, yet the same sequence of plays always looks the same.
        s._random = EffectRandom(s.Seed * 2654435761u + s._plays++);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    Each(withChildren, [clear](ParticleSystem& s) {
        s._awake = true;
        s._playing = false;
        s._emitting = false;
        if (clear) {
            s._particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    Each(withChildren, [t, restart](ParticleSystem& s) {
        // Play returns early on a system that is still playing, so the flag has to drop first for
        // the clock, bursts and random sequence to be reset. Play(false) is enough because Each
        // already visits the systems below.
        if (restart) {
            s._particles.clear();
            s._playing = false;
            s.Play(false);
        }
        float left = std::max(t, 0.0f);
        // A t of 0.05 becomes one step of 1/30 and one of about 1/60. The small threshold ends the
        // loop when only a rounding remainder is left.
        while (left > 1e-7f) {
            float step = std::min(left, MaxStep);
            s.Update(step);
            left -= step;
        }
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    // Each is not const because its other callers change the systems; this callback only reads
    // them.
    const_cast<ParticleSystem*>(this)->Each(
        withChildren, [&](ParticleSystem& s) { alive = alive || s._playing || !s._particles.empty(); });
    return alive;
}

void ParticleSystem::Awake() {
    _awake = true;
    if (Main.PlayOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Emit(int count, float oldest, float newest) {
    const Node* node = Owner();
    glm::mat4 m = node ? node->WorldMatrix() : glm::mat4(1);
    glm::quat rot = node ? node->Rotation() : glm::quat(1, 0, 0, 0);
    // Particles over the cap are dropped for good: Update has already taken them off _emitCarry,
    // or counts the burst as done, so they are not made up later.
    for (int i = 0; i < count && int(_particles.size()) < Main.MaxParticles; ++i) {
        Particle p;
        glm::vec3 pos{0};
        glm::vec3 dir{0, 0, 1};
        switch (Shape.Shape) {
        case EmitShape::Point:
            break;
        case EmitShape::Sphere:
        case EmitShape::Hemisphere: {
            dir = UnitSphere(_random);
            if (Shape.Shape == EmitShape::Hemisphere) {
                dir.y = std::abs(dir.y);
            }
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius.
            float r = Shape.FromShell ? Shape.Radius : Shape.Radius * std::cbrt(_random.Value());
            pos = dir * r;
            break;
        }
        case EmitShape::Cone: {
            // Directions fill the cone about +z; starts fill its base disc.
            float a = _random.Range(0, glm::two_pi<float>());
            // The tangent grows without bound towards 90 degrees, hence the limit of 89. At the
            // rim an angle of 25 gives a sideways part of about 0.47 to 1 forward, which is 25
            // degrees off the axis; the centre goes straight ahead.
            float spread = std::tan(glm::radians(std::clamp(Shape.Angle, 0.0f, 89.0f)));
            // Area grows with the square of the radius, so the square root fills the disc evenly:
            // a draw of 0.25 lands halfway out.
            float u = Shape.FromShell ? 1.0f : std::sqrt(_random.Value());
            glm::vec2 disc{std::cos(a) * u, std::sin(a) * u};
            pos = glm::vec3(disc * Shape.Radius, 0);
            dir = glm::normalize(glm::vec3(disc * spread, 1));
            break;
        }
        case EmitShape::Box: {
            pos = glm::vec3(_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f),
                            _random.Range(-0.5f, 0.5f)) *
                  Shape.BoxSize;
            break;
        }
        case EmitShape::Circle: {
            // A ring in the local xz plane, moving outwards.
            float a = _random.Range(0, glm::two_pi<float>());
            float u = Shape.FromShell ? 1.0f : std::sqrt(_random.Value());
            dir = {std::sin(a), 0, std::cos(a)};
            pos = dir * (Shape.Radius * u);
            break;
        }
        }
        float speed = Main.StartSpeed.Pick(_random);
        glm::vec3 vel = dir * speed;
        // World particles are placed once, at birth, and stay behind when the node moves on; local
        // ones keep node coordinates until WorldPosition converts them. Velocity is only rotated,
        // so the node's scale does not change the speed.
        if (Main.Space == SimulationSpace::World) {
            pos = glm::vec3(m * glm::vec4(pos, 1));
            vel = rot * vel;
        }
        p.Velocity = vel;
        // Kept above zero because ColorOf and SizeOf divide by it.
        p.Lifetime = std::max(Main.StartLifetime.Pick(_random), 1e-3f);
        // Born partway through the step: already this old, and moved on by as much.
        p.Age = count > 1 ? oldest + (newest - oldest) * (float(i) + 0.5f) / float(count) : oldest;
        // Four particles between ages 0.04 and 0 get 0.035, 0.025, 0.015 and 0.005, the middles of
        // four equal slices, so a stream has no clumps at step borders. This catch-up is a
        // straight line; gravity, drag and noise act from the next step on.
        p.Position = pos + vel * p.Age;
        p.StartSize = Main.StartSize.Pick(_random);
        p.AngularVelocity = Main.StartAngularVelocity.Pick(_random);
        p.Rotation = Main.StartRotation.Pick(_random) + p.AngularVelocity * p.Age;
        float c = _random.Value();
        p.StartColor = glm::mix(Main.StartColorA, Main.StartColorB, c);
        p.Seed = _random.Next();
        _particles.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    if (!_awake) {
        Awake();
    }
    if (dt <= 0) {
        return;
    }
    // Live particles move first; those born during the step start from their emitter.
    const float gravity = Main.Gravity * Gravity;
    // The clamp makes a large drag or a long step stop the particle instead of reversing it. A
    // drag of 0.5 over 0.1 s keeps 0.95 of the speed.
    const float drag = std::clamp(1 - Main.Drag * dt, 0.0f, 1.0f);
    for (auto& p : _particles) {
        p.Age += dt;
        p.Velocity.y -= gravity * dt;
        p.Velocity *= drag;
        // The extra velocity and the noise go into this local copy only. Stored in p.Velocity they
        // would pile up step after step and be slowed by drag.
        glm::vec3 v = p.Velocity + Look.VelocityOverLife;
        if (Look.NoiseStrength > 0) {
            float f = Look.NoiseFrequency;
            // The seed's low byte shifts each particle's sample point by 0 to about 94 units, so
            // particles born close together do not all swirl alike.
            glm::vec3 q = p.Position * f + glm::vec3(float(p.Seed & 255u) * 0.37f);
            float s = _time * 0.5f;
            // Each axis samples the noise with other coordinates or offsets, so the three parts
            // differ; the third input moves with _time and lets the swirl change.
            v += Look.NoiseStrength * glm::vec3(Noise::Smooth3(q.y, q.z, s),
                                                Noise::Smooth3(q.z + 31.4f, q.x, s),
                                                Noise::Smooth3(q.x + 17.1f, q.y, s));
        }
        p.Position += v * dt;
        p.Rotation += p.AngularVelocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (_playing) {
        // The clock also runs through the start delay, so both times are negative until the delay
        // has passed and emission is measured from its end.
        float before = _time - Main.StartDelay;
        _time += dt;
        float t = _time - Main.StartDelay;
        if (_emitting && t > 0) {
            float from = std::max(before, 0.0f);
            float duration = std::max(Main.Duration, 1e-3f);
            // With a duration of 1, a step from 0.98 to 1.01 emits only for 0.98..1 when not
            // looping, and its particles get ages between 0.03 and 0.01.
            float to = Main.Looping ? t : std::min(t, duration);
            if (to > from) {
                // The fraction is carried over: 10 a second at 60 steps a second is a sixth of a
                // particle per step, so about every sixth step emits one.
                _emitCarry += Emission.RateOverTime * (to - from);
                int n = int(_emitCarry);
                _emitCarry -= float(n);
                Emit(n, t - from, t - to);
            }
            // Bursts, once per cycle of the system's duration; the list may have changed since play.
            _burstsDone.resize(Emission.Bursts.size(), 0);
            int loop = Main.Looping ? int(std::floor(t / duration)) : 0;
            if (loop != _loop) {
                // A step across the end of a cycle first fires what that cycle still owed.
                for (size_t i = 0; i < Emission.Bursts.size(); ++i) {
                    const Burst& b = Emission.Bursts[i];
                    float at;
                    // With a duration of 1 and a burst at 0.95, a step ending at t = 1.02 fires it
                    // here with age 0.07. The count of bursts done is cleared only afterwards, for
                    // the new cycle.
                    while (_burstsDone[i] < b.Cycles &&
                           (at = b.Time + float(_burstsDone[i]) * b.Interval) < duration) {
                        float age = t - (float(_loop) * duration + at);
                        Emit(int(std::lround(b.Count.Pick(_random))), age, age);
                        ++_burstsDone[i];
                    }
                }
                _loop = loop;
                _burstsDone.assign(Emission.Bursts.size(), 0);
            }
            float local = t - float(loop) * duration;
            for (size_t i = 0; i < Emission.Bursts.size(); ++i) {
                const Burst& b = Emission.Bursts[i];
                float at;
                // A burst at 0.2 with 3 cycles and interval 0.1 fires at 0.2, 0.3 and 0.4. One
                // long step may fire several, each with its own age.
                while (_burstsDone[i] < b.Cycles &&
                       local >= (at = b.Time + float(_burstsDone[i]) * b.Interval)) {
                    float age = local - at;
                    Emit(int(std::lround(b.Count.Pick(_random))), age, age);
                    ++_burstsDone[i];
                }
            }
            // Switched off only after the bursts above, so those due in the final step still fire.
            if (!Main.Looping && t >= duration) {
                _emitting = false;
            }
        }
        // Born and gone within the same step.
        std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    }
    // A finished system counts as playing until its last particle is gone, which keeps _time, and
    // with it the noise, moving for the remaining ones.
    if (_playing && !_emitting && !Main.Looping && _particles.empty()) {
        _playing = false;
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return p.StartColor * Look.ColorOverLife.At(p.Age / p.Lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.StartSize * Look.SizeOverLife.At(p.Age / p.Lifetime);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (Main.Space == SimulationSpace::World || !Owner()) {
        return p.Position;
    }
    return Owner()->TransformPoint(p.Position);
}

} // namespace Taluma::Engine::Scene
