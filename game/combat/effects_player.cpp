// The effects player: pooling, restarting and releasing copies, and the per-frame walk.
#include "game/combat/effects_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/color.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;
using Engine::Render::Clamp01;

namespace {
// Plays effects by moving copies of catalogue templates between a live list and idle pools keyed
// by template. Spawn, Attach and Missile take a copy, place it and restart it; Tick then flies
// missiles, fades streaks and counts down the time left to live copies, releasing those that run
// out. A serial stamped at each take tells a copy's current use from earlier ones. Tracer lines
// have a pool of their own, while tie lines are created and destroyed on request. An infinite time
// left keeps attached and flying copies out of the countdown until a stop or a landing sets a
// finite one.
constexpr float Forever = std::numeric_limits<float>::infinity();
// A projectile's copy lingers this long after landing so its trail and sparks die out.
constexpr float AfterLanding = 0.5f;

} // namespace

FxPlayer::FxPlayer(World& world, const CombatFx* fx, Node* root, ISoundPlayer* sound)
    : _world(world), _fx(fx), _root(root), _sound(sound) {}

bool FxPlayer::Has(const Core::Text& key) const {
    return _fx && _fx->GetVfx(key);
}

Core::Text FxPlayer::First(const std::vector<Core::Text>& keys) const {
    for (const Core::Text& key : keys) {
        if (Has(key)) {
            return key;
        }
    }
    return Core::Text::Null();
}

// The returned reference points into the live list, so it is good only until that list next grows
// or shrinks; callers finish with it before taking another copy. The template's address is the
// pool key.
FxPlayer::Live& FxPlayer::Take(const Node& model, float life) {
    Live taken;
    bool found = false;
    if (auto it = _pool.find(&model); it != _pool.end()) {
        auto& stack = it->second;
        while (!stack.empty() && !found) {
            taken = std::move(stack.back());
            stack.pop_back();
            found = taken.Go.Get() != nullptr; // copies destroyed elsewhere are dropped
        }
    }
    if (!found) {
        Node& copy = _world.Instantiate(model, _root);
        // A new copy starts inactive, as a pooled one does, so the caller can place it before
        // Restart switches it on.
        copy.SetActive(false);
        taken = Live{};
        taken.Go = copy.Handle();
        taken.Model = &model;
        taken.Systems = copy.GetInChildren<ParticleSystem>(true);
    }
    taken.Go.Get()->SetParent(_root, false);
    taken.Left = life;
    taken.Serial = ++_serial;
    _live.push_back(std::move(taken));
    return _live.back();
}

void FxPlayer::Restart(Live& live) {
    Node* go = live.Go.Get();
    go->SetActive(true);
    for (ParticleSystem* ps : live.Systems) {
        ps->Manual = Manual;
        // Stopped first: a copy released while it still played (a fight's end clears them all)
        // would otherwise keep its old clock, and its bursts, already fired, never come again.
        ps->Stop(false, true);
        if (ps->Main.PlayOnAwake) {
            ps->Play(false);
        }
    }
    // Callers move the copy before restarting it, so clearing here keeps a trail from being drawn
    // from the last use's place to the new one.
    for (TrailRenderer* trail : go->GetInChildren<TrailRenderer>(true)) {
        trail->Clear();
    }
}

// Takes an entry the caller has already lifted out of the live list, since this only files it in
// the pool. An entry whose node was destroyed is dropped.
void FxPlayer::Release(Live& live) {
    Node* go = live.Go.Get();
    if (!go) {
        return;
    }
    go->SetActive(false);
    go->SetParent(_root, false);
    live.Serial = 0;
    _pool[live.Model].push_back(std::move(live));
}

FxPlayer::Live* FxPlayer::Find(const Node* node) {
    for (Live& live : _live) {
        if (node && live.Go.Get() == node) {
            return &live;
        }
    }
    return nullptr;
}

void FxPlayer::Miss(const Core::Text& key, const char* what) {
    // The insert succeeds only the first time, which limits the log to one line a key. Effects and
    // sounds share the set, so a key missing as both is logged once.
    if (_fx && !key.IsNull() && _missed.insert(key.str()).second) {
        Engine::Log::Warn(std::string("fight: no ") + what + " \"" + key.str() +
                          "\" in the effects catalogue");
    }
}

FxHandle FxPlayer::Spawn(const Core::Text& key, const glm::vec3& position, std::optional<glm::quat> rotation,
                         float scale) {
    const CombatFx::Vfx* entry = _fx ? _fx->GetVfx(key) : nullptr;
    if (!entry) {
        Miss(key, "effect");
        return {};
    }
    Live& live = Take(*entry->Model, entry->Life);
    Node* go = live.Go.Get();
    go->SetPositionAndRotation(position, rotation.value_or(glm::quat(1, 0, 0, 0)));
    go->SetLocalScale(entry->Model->LocalScale() * entry->Scale * scale);
    Restart(live);
    return {live.Go, live.Serial};
}

FxHandle FxPlayer::Attach(const Core::Text& key, Node* parent, const glm::vec3& localPosition, float scale) {
    const CombatFx::Vfx* entry = _fx ? _fx->GetVfx(key) : nullptr;
    if (!entry) {
        Miss(key, "effect");
    }
    // Tested after the miss is noted, so an unknown key is recorded even when there is no parent.
    if (!entry || !parent) {
        return {};
    }
    Live& live = Take(*entry->Model, Forever);
    Node* go = live.Go.Get();
    go->SetParent(parent, false);
    // Dividing by the parent's world scale cancels it. With a model scale of 1, an entry scale of
    // 2 and a parent scaled by 4, the local scale is 0.5 and the world size 2. Div skips the
    // division on an axis where the parent is nearly flat.
    glm::vec3 model = entry->Model->LocalScale();
    glm::vec3 world = parent->LossyScale();
    float size = entry->Scale * scale;
    go->SetLocal(localPosition, glm::quat(1, 0, 0, 0),
                 {Div(size * model.x, world.x), Div(size * model.y, world.y), Div(size * model.z, world.z)});
    Restart(live);
    return {live.Go, live.Serial};
}

void FxPlayer::Missile(const Core::Text& key, const glm::vec3& from, Target to, float seconds, Landed arrive,
                       float arc, float scale) {
    const CombatFx::Vfx* entry = _fx ? _fx->GetVfx(key) : nullptr;
    if (!entry) {
        Miss(key, "effect");
        // The landing is still reported, within this call, so whatever waits on it goes ahead
        // without the visual.
        if (arrive) {
            arrive();
        }
        return;
    }
    // The target is asked before a copy is taken, so no reference into the live list is held while
    // the caller's function runs.
    glm::vec3 target = to ? to() : from;
    Live& live = Take(*entry->Model, Forever);
    Node* go = live.Go.Get();
    glm::vec3 d = target - from;
    // The limit is on squared length: a target within 0.01 units gives no usable direction, and
    // the copy keeps the identity rotation.
    go->SetPositionAndRotation(from, glm::dot(d, d) > 1e-4f ? LookRotation(d, Up) : glm::quat(1, 0, 0, 0));
    go->SetLocalScale(entry->Model->LocalScale() * entry->Scale * scale);
    Restart(live);
    Flight f;
    f.Go = live.Go;
    f.From = from;
    f.To = std::move(to);
    // Tick divides by this duration, so the floor keeps a zero or negative flight time from
    // breaking the progress.
    f.Dur = std::max(seconds, 0.04f);
    f.Arc = arc;
    f.Arrive = std::move(arrive);
    _missiles.push_back(std::move(f));
}

// Reads the catalogue without a check; callers must first make sure that it and its tracer
// material exist.
LineRenderer& FxPlayer::MakeLine(const char* name) {
    Node& node = _world.Create(name, _root);
    auto& line = node.Add<LineRenderer>();
    line.Material = _fx->TracerMaterial;
    line.WorldSpace = true;
    line.CapVertices = 2;
    line.Texture = LineTexture::Stretch;
    line.Positions = {glm::vec3(0), glm::vec3(0)};
    return line;
}

void FxPlayer::Tracer(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color, float width,
                      float seconds) {
    if (!_fx || !_fx->TracerMaterial) {
        return;
    }
    LineRenderer* line = nullptr;
    // Handles whose node has been destroyed are discarded until a usable line turns up or the pool
    // is empty.
    while (!line && !_linePool.empty()) {
        Node* node = _linePool.back().Get();
        _linePool.pop_back();
        if (node) {
            node->SetActive(true);
            line = node->Get<LineRenderer>();
        }
    }
    if (!line) {
        line = &MakeLine("Tracer");
    }
    line->Positions = {from, to};
    Streak s;
    s.Line = line->Owner()->Handle();
    s.Dur = seconds;
    s.Width = width;
    s.Color = color;
    Draw(*line, s);
    _streaks.push_back(s);
}

void FxPlayer::Draw(LineRenderer& line, const Streak& s) {
    // Halfway through, a is 0.5: the start has alpha 0.5 * 0.75 = 0.375 and a quarter of the full
    // width, while the end has alpha 0.75 and the full width.
    float a = Clamp01(s.T / s.Dur);
    line.StartColor = {s.Color.r, s.Color.g, s.Color.b, (1 - a) * (1 - a * a)};
    line.EndColor = {s.Color.r, s.Color.g, s.Color.b, 1 - a * a};
    line.StartWidth = (1 - a) * s.Width / 2;
    line.EndWidth = s.Width;
}

LineRenderer* FxPlayer::Link(const glm::vec4& color, float width) {
    if (!_fx || !_fx->TracerMaterial) {
        return nullptr;
    }
    LineRenderer& line = MakeLine("Link");
    line.StartColor = line.EndColor = color;
    line.StartWidth = line.EndWidth = width;
    return &line;
}

void FxPlayer::Unlink(LineRenderer* line) {
    if (line && line->Owner()) {
        // Tie lines are destroyed rather than pooled, so the caller must drop its pointer after
        // this.
        _world.Destroy(*line->Owner());
    }
}

void FxPlayer::Stop(const FxHandle& copy, float fade) {
    Node* node = copy.Go.Get();
    if (!node) {
        return;
    }
    for (Live& live : _live) {
        if (live.Go == copy.Go) {
            if (live.Serial != copy.Serial) {
                return; // the copy has been handed out again since
            }
            for (ParticleSystem* ps : live.Systems) {
                ps->Stop(false);
            }
            // Keeps the world pose while leaving the unit, so the fading copy no longer follows
            // it.
            node->SetParent(_root, true);
            live.Left = fade;
            return;
        }
    }
    // Not live: idle in its pool, where it must stay untouched.
}

void FxPlayer::Stop(Node* node, float fade) {
    if (!node) {
        return;
    }
    // A bare node carries no serial, so this ends whichever use is current; callers that may hold
    // on past a use need the handle form.
    if (Live* live = Find(node)) {
        Stop(FxHandle{live->Go, live->Serial}, fade);
        return;
    }
    // An idle copy is also absent from the live list, and without this search it would be
    // destroyed as a foreign node.
    for (auto& [model, stack] : _pool) {
        for (Live& idle : stack) {
            if (idle.Go.Get() == node) {
                return;
            }
        }
    }
    _world.Destroy(*node);
}

bool FxPlayer::IsLive(const FxHandle& copy) const {
    if (!copy.Go.Get()) {
        return false;
    }
    return std::any_of(_live.begin(), _live.end(),
                       [&](const Live& l) { return l.Go == copy.Go && l.Serial == copy.Serial; });
}

size_t FxPlayer::IdleCopies(const Node* model) const {
    auto it = _pool.find(model);
    if (it == _pool.end()) {
        return 0;
    }
    return size_t(std::count_if(it->second.begin(), it->second.end(),
                                [](const Live& l) { return l.Go.Get() != nullptr; }));
}

void FxPlayer::Play(const Core::Text& key, float volume, float pitch) {
    // Manual mode returns before the lookup, so sounds missing from the catalogue are not recorded
    // then.
    if (!_fx || Manual || !_sound) {
        return;
    }
    if (const CombatFx::Sound* s = _fx->GetSound(key)) {
        _sound->PlayAny(s->Takes, s->Volume * volume, s->PitchJitter, s->Kind, s->Skip, pitch);
    } else {
        Miss(key, "sound");
    }
}

void FxPlayer::Tick(float dt) {
    // Landing callbacks may fly new missiles or clear the player, so the walk re-checks its index
    // against the list after each one and holds no reference across a call.
    for (size_t i = _missiles.size(); i-- > 0;) {
        // If three missiles fly and the landing of index 2 clears the list, indices 1 and 0 no
        // longer exist and are skipped.
        if (i >= _missiles.size()) {
            continue;
        }
        Flight& f = _missiles[i];
        // Progress is a fraction of the flight: with a duration of 0.5, a dt of 0.1 adds 0.2.
        f.T += dt / f.Dur;
        float a = Clamp01(f.T);
        Node* go = f.Go.Get();
        if (go) {
            // Asked again every tick, so the path bends after a moving target and ends on its
            // latest position. The arc term is zero at both ends and peaks at Arc halfway.
            glm::vec3 target = f.To ? f.To() : f.From;
            glm::vec3 next =
                f.From + (target - f.From) * a + Up * (std::sin(a * std::numbers::pi_v<float>) * f.Arc);
            glm::vec3 step = next - go->Position();
            // Faces along the step actually taken, arc included; a step of 0.001 units or less
            // keeps the old rotation.
            if (glm::dot(step, step) > 1e-6f) {
                go->SetRotation(LookRotation(step, Up));
            }
            go->SetPosition(next);
        }
        if (f.T >= 1) {
            // The callback and handle are taken out first because the erase invalidates f, and the
            // missile must be off the list before the callback can change it.
            Landed arrive = std::move(f.Arrive);
            NodeHandle handle = f.Go;
            _missiles.erase(_missiles.begin() + std::ptrdiff_t(i));
            if (Node* landed = handle.Get()) {
                if (Live* live = Find(landed)) {
                    for (ParticleSystem* ps : live->Systems) {
                        if (ps->Owner()->ActiveInHierarchy()) {
                            ps->Stop(false);
                            // Mesh particles vanish on landing, while other kinds live out their
                            // time during the linger.
                            if (ps->Look.Mode == ParticleRenderMode::Mesh) {
                                ps->Clear(false);
                            }
                        }
                    }
                    // Replaces the infinite time. The countdown below runs in this same tick, so
                    // with a dt of 0.1 the copy has 0.4 seconds left afterwards.
                    live->Left = AfterLanding;
                }
            }
            if (arrive) {
                arrive();
            }
        }
    }

    for (size_t i = _streaks.size(); i-- > 0;) {
        Streak& s = _streaks[i];
        s.T += dt;
        Node* node = s.Line.Get();
        // A streak is retired once its time reaches its duration; one whose line was destroyed
        // goes too, but adds nothing to the pool.
        if (node && s.Dur > s.T) {
            Draw(*node->Get<LineRenderer>(), s);
            continue;
        }
        if (node) {
            node->SetActive(false);
            _linePool.push_back(s.Line);
        }
        _streaks.erase(_streaks.begin() + std::ptrdiff_t(i));
    }

    for (size_t i = _live.size(); i-- > 0;) {
        Live& live = _live[i];
        Node* go = live.Go.Get();
        if (!go) {
            _live.erase(_live.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (Manual) {
            for (ParticleSystem* ps : live.Systems) {
                // Walks up from the system's parent to the copy's top node, that node included. A
                // system with another above it is skipped, leaving only the topmost ones to be
                // stepped here.
                bool root = true;
                for (Node* up = ps->Owner()->Parent(); up && root && up != go->Parent(); up = up->Parent()) {
                    root = up->Get<ParticleSystem>() == nullptr;
                }
                if (root) {
                    ps->Simulate(dt, true, false);
                }
            }
        }
        live.Left -= dt;
        if (!(live.Left > 0)) {
            // Moved out before the erase, because Release needs an entry that the erase can't
            // invalidate.
            Live done = std::move(live);
            _live.erase(_live.begin() + std::ptrdiff_t(i));
            Release(done);
        }
    }
}

void FxPlayer::Clear() {
    std::vector<Live> live = std::move(_live);
    _live.clear();
    for (Live& l : live) {
        Release(l);
    }
    for (Streak& s : _streaks) {
        if (Node* node = s.Line.Get()) {
            node->SetActive(false);
            _linePool.push_back(s.Line);
        }
    }
    _streaks.clear();
    // Missiles in flight are dropped without calling their landing callbacks.
    _missiles.clear();
}

} // namespace Taluma::Game::Combat
