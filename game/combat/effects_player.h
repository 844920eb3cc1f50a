// The effects player: pooled one-shot and attached effects, projectiles, tracer streaks, tie lines
// and keyed sounds, all from one catalogue.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/particles.h"
#include "engine/scene/trail.h"
#include "engine/scene/world.h"
#include "game/combat/effects_catalogue.h"

namespace Taluma::Game::Combat {

// One use of a pooled copy. A copy goes back to its pool and is handed out again, so a caller that
// keeps a handle past the use (a delayed stop) must not reach the copy's next use; the serial tells
// the uses apart.
struct FxHandle {
    Engine::Scene::NodeHandle Go;
    uint64_t Serial = 0;
    Engine::Scene::Node* Get() const { return Serial ? Go.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
};

class FxPlayer {
public:
    using Target = std::function<glm::vec3()>;
    using Landed = std::function<void()>;

    // The catalogue may be null: then every operation does nothing (a missile still lands). The
    // root is the parent of idle and free-standing copies (null: the world's top level).
    FxPlayer(Engine::Scene::World& world, const CombatFx* fx, Engine::Scene::Node* root = nullptr,
             ISoundPlayer* sound = nullptr);

    bool Has(const Core::Text& key) const;
    // The first key the catalogue has an effect for; null when none.
    Core::Text First(const std::vector<Core::Text>& keys) const;

    // A one-shot effect that lives for its entry's life; identity rotation when none is given.
    FxHandle Spawn(const Core::Text& key, const glm::vec3& position,
                   std::optional<glm::quat> rotation = std::nullopt, float scale = 1);
    // A lasting effect on a unit, sized in world terms whatever the unit's scale; lives until stopped.
    FxHandle Attach(const Core::Text& key, Engine::Scene::Node* parent, const glm::vec3& localPosition,
                    float scale = 1);
    // A projectile flying an arc to a moving target; arrive is called when it lands, or at once when
    // the key has no effect.
    void Missile(const Core::Text& key, const glm::vec3& from, Target to, float seconds, Landed arrive,
                 float arc = 0, float scale = 1);
    // A streak that fades from its start (the shooter) first.
    void Tracer(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color, float width,
                float seconds);
    // A tie line whose ends the caller sets every frame; null without the tracer material.
    Engine::Scene::LineRenderer* Link(const glm::vec4& color, float width);
    void Unlink(Engine::Scene::LineRenderer* line);
    // Stops emitting and releases after fade seconds, left where it stands. A handle whose use has
    // ended leaves the copy alone (it may be idle or serving another use).
    void Stop(const FxHandle& copy, float fade);
    // A node the player never handed out is destroyed at once.
    void Stop(Engine::Scene::Node* node, float fade);
    // Plays a keyed sound (never in manual mode).
    void Play(const Core::Text& key, float volume = 1, float pitch = 1);
    void Tick(float dt);
    // Everything back to the pools at once; tie lines stay with their owners.
    void Clear();

    // Whether the handle's use is still running.
    bool IsLive(const FxHandle& copy) const;
    size_t LiveCount() const { return _live.size(); }
    size_t MissileCount() const { return _missiles.size(); }
    size_t StreakCount() const { return _streaks.size(); }
    size_t IdleLines() const { return _linePool.size(); }
    size_t IdleCopies(const Engine::Scene::Node* model) const;
    // Keys asked to be spawned, attached, flown or played that the catalogue lacks, each logged
    // once. Asking Has or First is not a miss.
    const std::set<std::string>& Missed() const { return _missed; }

    // Development captures: particles are stepped by Tick instead of the world, and sounds are muted.
    bool Manual = false;

private:
    struct Live {
        Engine::Scene::NodeHandle Go;
        const Engine::Scene::Node* Model = nullptr;
        float Left = 0;
        std::vector<Engine::Scene::ParticleSystem*> Systems;
        uint64_t Serial = 0;
    };
    struct Flight {
        Engine::Scene::NodeHandle Go;
        glm::vec3 From{0};
        Target To;
        float T = 0;
        float Dur = 0.04f;
        float Arc = 0;
        Landed Arrive;
    };
    struct Streak {
        Engine::Scene::NodeHandle Line;
        float T = 0;
        float Dur = 0;
        float Width = 0;
        glm::vec4 Color{1};
    };

    Live& Take(const Engine::Scene::Node& model, float life);
    void Restart(Live& live);
    void Release(Live& live);
    Live* Find(const Engine::Scene::Node* node);
    Engine::Scene::LineRenderer& MakeLine(const char* name);
    static void Draw(Engine::Scene::LineRenderer& line, const Streak& s);
    static float Div(float a, float b) { return std::abs(b) <= 1e-4f ? a : a / b; }
    void Miss(const Core::Text& key, const char* what);

    Engine::Scene::World& _world;
    const CombatFx* _fx;
    Engine::Scene::Node* _root;
    ISoundPlayer* _sound;
    std::vector<Live> _live;
    std::vector<Flight> _missiles;
    std::vector<Streak> _streaks;
    std::vector<Engine::Scene::NodeHandle> _linePool;
    std::unordered_map<const Engine::Scene::Node*, std::vector<Live>> _pool;
    uint64_t _serial = 0;
    std::set<std::string> _missed;
};

} // namespace Taluma::Game::Combat
