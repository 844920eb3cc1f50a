// Unit view motion: eased moves and hops, knock-backs, turns, flashes and the sinking dead.
#include "game/avatar/unit_view.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/space.h"
#include "game/avatar/prefab.h"
#include "game/avatar/prop_motion.h"
#include "game/avatar/unit_animator.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

UnitView::UnitView(Node* root, Animator* animator) {
    if (root) {
        // Nodes are kept as handles and looked up at each use, so the view can outlast its model:
        // Tick then does nothing, and Chest and Top go by the last _pos.
        _root = root->Handle();
        _pos = _from = _to = Home = root->Position();
        _yaw = _yawTarget = YawOf(root->Rotation());
        for (MeshRenderer* r : root->GetInChildren<MeshRenderer>()) {
            _renderers.push_back(r->Owner()->Handle());
        }
    }
    if (animator) {
        // With an animator the seal is not looked for, so a model is moved by one or the other.
        _animNode = animator->Owner()->Handle();
    } else if (Node* seal = root ? root->FindDeep(ModelNodes::Seal) : nullptr) {
        SealSpin* spin = seal->Get<SealSpin>();
        if (!spin) {
            spin = &seal->Add<SealSpin>();
        }
        spin->Begin();
        _spin = seal->Handle();
    }
    // Comes last because it reads the renderer handles gathered above.
    Measure();
}

Animator* UnitView::Anim() const {
    Node* n = _animNode.Get();
    return n ? n->Get<Animator>() : nullptr;
}

void UnitView::Measure() {
    Node* root = Root();
    if (!root) {
        return;
    }
    float base = root->Position().y;
    float h = 0;
    for (auto& handle : _renderers) {
        if (Node* n = handle.Get()) {
            h = std::max(h, n->Get<MeshRenderer>()->WorldBounds().Max.y - base);
        }
    }
    // A "Crown" node overrules the bounds, even when it sits lower than they reach. Heights of 0.2
    // or less are not believed and leave the default.
    if (Node* crown = root->FindDeep("Crown")) {
        h = crown->Position().y - base;
    }
    if (h > 0.2f) {
        Height = h;
    }
    Node* plate = root->FindDeep("PlateAnchor");
    Plate = plate ? plate->Position().y - base : Height;
    glm::quat turned = root->Rotation();
    // Unturned, the model faces along world z, so the far z side of its bounds is its reach
    // forward. The old rotation is put back once the bounds are read.
    root->SetRotation(glm::quat(1, 0, 0, 0));
    float z = root->Position().z, reach = 0;
    for (auto& handle : _renderers) {
        if (Node* n = handle.Get()) {
            reach = std::max(reach, n->Get<MeshRenderer>()->WorldBounds().Max.z - z);
        }
    }
    root->SetRotation(turned);
    if (reach > 0.05f) {
        Reach = reach;
    }
}

glm::vec3 UnitView::Chest() const {
    Node* r = Root();
    return (r ? r->Position() : _pos) + Up * (Height * 0.62f);
}

glm::vec3 UnitView::Top() const {
    Node* r = Root();
    return (r ? r->Position() : _pos) + Up * Height;
}

void UnitView::Place(const glm::vec3& p) {
    _pos = _from = _to = p;
    _moveT = 1;
    // A move cut short by Place never reports its arrival.
    _arrived = nullptr;
    Apply();
}

void UnitView::MoveTo(const glm::vec3& target, float seconds, bool hop, std::function<void()> arrived) {
    // Starts from where the unit is now, so a move that interrupts another goes on without a jump.
    // The earlier callback is replaced uncalled.
    _from = _pos;
    _to = target;
    _moveT = 0;
    // The lower limit keeps Tick from dividing by zero.
    _moveDur = std::max(seconds, 0.01f);
    _hop = hop;
    _arrived = std::move(arrived);
}

void UnitView::Flash(const glm::vec4& color, float seconds) {
    _flash = color;
    _flashLeft = _flashDur = seconds;
}

void UnitView::Face(const glm::vec3& point, float degreesPerSecond) {
    Node* r = Root();
    if (!r) {
        return;
    }
    glm::vec3 d = point - r->Position();
    // A point within 0.01 units on the ground gives no usable direction, so the old target stays.
    if (d.x * d.x + d.z * d.z < 0.0001f) {
        return;
    }
    // Yaw 0 looks along z and a point straight along x gives 90, hence x before z.
    _yawTarget = glm::degrees(std::atan2(d.x, d.z));
    _turnSpeed = degreesPerSecond;
}

void UnitView::SnapFacing(const glm::vec3& point) {
    Face(point, 720);
    // Only the stored yaw jumps; the node itself turns at the next Apply.
    _yaw = _yawTarget;
}

void UnitView::Die(float sinkAfter) {
    _sinkIn = sinkAfter;
    _dead = true;
    // White is the neutral tint, so a lasting glow does not go down with the body.
    _glow = {1, 1, 1, 1};
    UnitAnimator::Die(Anim());
}

void UnitView::Tick(float dt) {
    if (!Root()) {
        return;
    }
    _clock += dt;
    if (Node* seal = _spin.Get()) {
        seal->Get<SealSpin>()->Tick(_clock);
    }
    if (_moveT < 1) {
        _moveT = std::min(1.0f, _moveT + dt / _moveDur);
        float t = _moveT;
        // Eases out: halfway through the time, e is 0.75 and three quarters of the way is done.
        float e = std::clamp(1 - (1 - t) * (1 - t), 0.0f, 1.0f);
        _pos = _from + (_to - _from) * e;
        if (_hop) {
            // The hop goes on top of a _pos worked out afresh from _from and _to, so it does not
            // add up over frames.
            _pos.y += 0.35f * std::sin(t * glm::pi<float>());
        }
        if (_moveT >= 1 && _arrived) {
            // The callback is taken out of the member before it runs, so it may call MoveTo with a
            // new one without that being wiped afterwards.
            auto done = std::move(_arrived);
            _arrived = nullptr;
            done();
        }
    }
    // The exponential makes the recoil fade alike at any frame rate; after 0.1 s about a quarter
    // is left.
    _knock -= _knock * std::clamp(1 - std::exp(-14 * dt), 0.0f, 1.0f);
    // Takes the shorter way round: from 350 to 10 degrees, -340 + 540 = 200, and less 180 that is
    // a turn of +20.
    float delta = std::fmod(_yawTarget - _yaw + 540.0f, 360.0f) - 180.0f;
    float step = _turnSpeed * dt;
    _yaw = std::abs(delta) <= step ? _yawTarget : _yaw + std::copysign(step, delta);
    _punch = std::max(0.0f, _punch - 1.6f * dt);
    if (_dead) {
        if (_sinkIn > 0) {
            _sinkIn -= dt;
        } else {
            _sunk = std::min(1.0f, _sunk + dt / 0.9f);
        }
    }
    _flashLeft = std::max(0.0f, _flashLeft - dt);
    Apply();
}

void UnitView::Apply() {
    Node* r = Root();
    if (!r) {
        return;
    }
    // The square starts the sinking slowly: a unit 1.8 high is 0.55 down at half time and 2.2 at
    // the end, 0.4 more than its height.
    float sink = _sunk * _sunk * (Height + 0.4f);
    r->SetPositionAndRotation(_pos + _knock - Up * sink, AngleAxis(_yaw, Up));
    glm::vec4 tint = _glow;
    if (_flashLeft > 0 && _flashDur > 0) {
        tint = glm::mix(_glow, _flash, std::clamp(_flashLeft / _flashDur, 0.0f, 1.0f));
    }
    glm::vec4 d = tint - glm::vec4(1);
    bool colored = glm::dot(d, d) >= 1e-10f;
    // While the tint is white nothing is written, except once after a coloured frame: _tinted is
    // still set then, and that pass puts the renderers back to white.
    if (colored || _tinted) {
        for (auto& handle : _renderers) {
            if (Node* n = handle.Get()) {
                n->Get<MeshRenderer>()->Properties.SetTint(tint);
            }
        }
        _tinted = colored;
    }
}

} // namespace Taluma::Game::Combat
