// Hero view: weapons in the hands, and the aim, reload, recoil, lean and breath laid over the
// animation in world space.
#include "game/avatar/hero_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/space.h"
#include "game/avatar/character_avatar.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

namespace {

const glm::quat Identity{1, 0, 0, 0};

// Moves by at most step and lands exactly on the goal: 0.95 toward 1 with step 0.1 gives 1, not
// 1.05.
float Toward(float value, float goal, float step) {
    return std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
}

// Turns a node in world space: new rotation = turn × current.
void Turn(Node* n, const glm::quat& turn) {
    if (n) {
        n->SetRotation(turn * n->Rotation());
    }
}

NodeHandle BoneOf(Animator* anim, HumanBone bone) {
    Node* n = anim ? anim->Bone(bone) : nullptr;
    return n ? n->Handle() : NodeHandle();
}

} // namespace

const glm::quat HeroView::PistolGrip = AngleAxis(20, Right) * LookRotation(-Up, Forward);
const glm::quat HeroView::ShieldGrip = LookRotation(-Up, Forward);

HeroView::HeroView(Node* root, const CharacterRig* rig)
    : HeroView(root, rig ? rig->Animator() : nullptr,
               rig ? rig->Socket(CharacterRig::Hand::Right) : nullptr) {}

HeroView::HeroView(Node* root, Animator* animator, Node* socket) : UnitView(root, animator) {
    _stepLeft = -1;
    // Without a humanoid animator the bone handles stay empty, and LatePose then skips the steps
    // that need them.
    if (animator && animator->IsHuman()) {
        _upperArm = BoneOf(animator, HumanBone::RightUpperArm);
        _lowerArm = BoneOf(animator, HumanBone::RightLowerArm);
        _hand = BoneOf(animator, HumanBone::RightHand);
        _spine = BoneOf(animator, HumanBone::Spine);
        _head = BoneOf(animator, HumanBone::Head);
        _offUpper = BoneOf(animator, HumanBone::LeftUpperArm);
        _offLower = BoneOf(animator, HumanBone::LeftLowerArm);
        _offHand = BoneOf(animator, HumanBone::LeftHand);
    }
    if (socket) {
        _socket = socket->Handle();
    }
}

// Falls back in order: the gun's Muzzle node, a point 0.04 up and 0.3 forward in the gun's own
// space, then 0.6 ahead of the chest, so a shot has an origin even with no gun held.
glm::vec3 HeroView::Muzzle() const {
    if (Node* m = _muzzle.Get()) {
        return m->Position();
    }
    if (Node* g = _gun.Get()) {
        return g->TransformPoint({0, 0.04f, 0.3f});
    }
    Node* r = Root();
    return Chest() + (r ? r->ForwardAxis() : Forward) * 0.6f;
}

glm::vec3 HeroView::OffHand() const {
    if (Node* h = _offHand.Get()) {
        return h->Position();
    }
    Node* r = Root();
    return Chest() + Up * 0.45f + (r ? r->ForwardAxis() : Forward) * 0.3f;
}

// Seats the gun but does not re-parent it, so it must already hang under the socket. Null clears
// the muzzle handle as well, so Muzzle does not return a point on the old gun.
void HeroView::Hold(Node* gun) {
    _gun = gun ? gun->Handle() : NodeHandle();
    Node* m = gun ? gun->Find("Muzzle") : nullptr;
    _muzzle = m ? m->Handle() : NodeHandle();
    if (gun) {
        gun->SetLocalPosition(glm::vec3(0));
        gun->SetLocalRotation(PistolGrip);
    }
}

void HeroView::Wield(Node* blade, const PropMotion* motion) {
    _blade = blade ? blade->Handle() : NodeHandle();
    // Each new blade gets a fresh grip that reads its rest rotation and starts at weight 0. The
    // grip keeps the bare motion pointer, so the motion must outlive it.
    _grip = blade ? std::make_unique<BladeGrip>(blade, Anim(), motion) : nullptr;
}

void HeroView::Strap(Node* shield) {
    if (shield) {
        shield->SetLocalPosition(glm::vec3(0));
        shield->SetLocalRotation(ShieldGrip);
    }
}

// Without a point _aimAt keeps its old value, so the arm eases away from the last target while
// _aim falls to 0.
void HeroView::Aim(std::optional<glm::vec3> point) {
    _aiming = point.has_value();
    if (point) {
        _aimAt = *point;
    }
}

void HeroView::Sidestep(const glm::vec3& offset, float seconds, bool lean) {
    _stepLeft = seconds;
    // The target is measured from Home, not from where the unit stands, so sidesteps in quick
    // succession do not add up.
    _stepTo = Home + offset;
    _leanTarget = !lean ? 0.0f : (offset.x < 0 ? 16.0f : -16.0f);
    MoveTo(_stepTo, 0.13f, false, nullptr);
}

void HeroView::Tick(float dt) {
    // A negative _stepLeft means no sidestep is running, so the way home is started once, in the
    // frame where the count drops below zero.
    if (_stepLeft >= 0) {
        _stepLeft -= dt;
        if (_stepLeft < 0) {
            MoveTo(Home, 0.22f, false, nullptr);
            _leanTarget = 0;
        }
    }
    // The rates are per second: aiming takes 1/6 s from none to full, reloading 1/5 s, and a
    // recoil of 1 dies away in 1/7 s.
    _aim = Toward(_aim, _aiming ? 1.0f : 0.0f, 6 * dt);
    _reload = Toward(_reload, _reloading ? 1.0f : 0.0f, 5 * dt);
    if (_grip) {
        _grip->Tick(dt);
    }
    _recoil = Toward(_recoil, 0, 7 * dt);
    // The exponential makes the lean independent of frame rate: two short frames cover the same
    // ground as one long one. At 60 frames a second each closes about 23% of the remaining gap.
    _lean += (_leanTarget - _lean) * std::clamp(1 - std::exp(-16 * dt), 0.0f, 1.0f);
    _breath += dt;
    UnitView::Tick(dt);
}

glm::quat HeroView::Onto(const glm::vec3& from, const glm::vec3& to, float weight) {
    if (glm::dot(from, from) < 1e-6f || glm::dot(to, to) < 1e-6f) {
        return Identity;
    }
    glm::quat q = glm::normalize(FromToRotation(glm::normalize(from), glm::normalize(to)));
    float w = std::clamp(q.w, -1.0f, 1.0f);
    float angle = glm::degrees(2 * std::acos(w));
    float s = std::sqrt(std::max(0.0f, 1 - w * w));
    // Directions that already agree give no usable axis, and dividing by s would blow up.
    if (s < 1e-6f) {
        return Identity;
    }
    glm::vec3 axis = glm::vec3(q.x, q.y, q.z) / s;
    if (angle > 180) {
        angle -= 360;
    }
    // Clamped before weighting: a target 80 degrees away at weight 0.5 turns the bone 45 * 0.5 =
    // 22.5 degrees.
    angle = std::clamp(angle, -Reach, Reach);
    return AngleAxis(angle * weight, axis);
}

void HeroView::Swing(Node* bone, const glm::vec3& limb, const glm::vec3& toward, float weight) {
    if (!bone || glm::dot(limb, limb) < 1e-6f || glm::dot(toward, toward) < 1e-6f) {
        return;
    }
    // Unlike Onto, this has no limit on the angle, so at weight 1 the limb reaches the direction
    // fully. Only the directions of the two vectors count, not their lengths.
    glm::quat full = FromToRotation(glm::normalize(limb), glm::normalize(toward));
    Turn(bone, glm::slerp(Identity, full, weight));
}

// Run this once after the animator has posed the bones: the turns multiply onto the current
// rotations and would pile up on a pose that was not renewed. The order matters as well, since
// each step reads positions that the steps before it have moved.
void HeroView::LatePose() {
    Node* root = Root();
    if (!root) {
        return;
    }
    glm::vec3 f = root->ForwardAxis(), r = root->RightAxis(), u = Up;
    if (Node* spine = _spine.Get()) {
        if (std::abs(_lean) > 0.1f) {
            Turn(spine, AngleAxis(_lean, f));
        }
        // The breathing sway is scaled by _aim, so it shows only while aiming: up to 0.9 degrees
        // either way, one cycle in about 3 s. Recoil adds up to 2.5 degrees per unit of strength.
        Turn(spine, AngleAxis(_aim * 0.9f * std::sin(2.1f * _breath) - 2.5f * _recoil, r));
    }
    if (Node* gun = _gun.Get()) {
        gun->SetLocalRotation(PistolGrip);
    }
    if (_grip) {
        _grip->Late();
    }
    Node* upper = _upperArm.Get();
    Node* lower = _lowerArm.Get();
    Node* hand = _hand.Get();
    // The spine and the blade are done by now; what follows needs the whole right arm.
    if (!upper || !lower || !hand) {
        return;
    }
    Node* offUpper = _offUpper.Get();
    Node* offLower = _offLower.Get();
    Node* offHand = _offHand.Get();
    if (_reload > 0.001f && offUpper && offLower && offHand) {
        float w = std::sin(15 * _breath);
        Swing(upper, lower->Position() - upper->Position(), 0.3f * f + 0.2f * r - 0.9f * u, _reload);
        // The positions are read again after the upper arm has swung, so the forearm starts from
        // where that swing left it.
        Swing(lower, hand->Position() - lower->Position(), 0.75f * f + 0.6f * u - 0.3f * r, _reload);
        Swing(offUpper, offLower->Position() - offUpper->Position(), 0.45f * f - 0.85f * u - 0.1f * r,
              _reload);
        // The sine moves the off hand's upward part between 0.44 and 0.56, a little over twice a
        // second, so the hand keeps working during the reload.
        Swing(offLower, offHand->Position() - offLower->Position(),
              0.55f * f + 0.6f * r + (0.5f + 0.06f * w) * u, _reload);
        Turn(_head.Get(), AngleAxis(16 * _reload, r));
    }
    if (_aim > 0.001f) {
        // The line from shoulder to hand is brought toward the target, not the upper arm itself,
        // so the bend of the elbow is kept. Onto limits the turn to Reach, and the head follows
        // with three quarters of it.
        glm::quat turn = Onto(hand->Position() - upper->Position(), _aimAt - upper->Position(), _aim);
        Turn(upper, turn);
        Turn(_head.Get(), glm::slerp(Identity, turn, 0.75f));
    }
    // This axis is level and square to the arm, so a negative angle about it lifts the hand. An
    // arm pointing straight up or down gives no axis, and the kick is skipped.
    glm::vec3 axis = glm::cross(Up, hand->Position() - upper->Position());
    bool recoiled = false;
    if (_recoil > 0.01f && glm::dot(axis, axis) > 0.0001f) {
        axis = glm::normalize(axis);
        Turn(upper, AngleAxis(-5 * _recoil, axis));
        Turn(lower, AngleAxis(-9 * _recoil, axis));
        // The turns add up along the chain: the hand ends 5 + 9 + 10 = 24 degrees up at full
        // recoil.
        Turn(hand, AngleAxis(-10 * _recoil, axis));
        recoiled = true;
    }
    Node* gun = _gun.Get();
    if (gun && _aim > 0.001f) {
        glm::vec3 d = _aimAt - gun->Position();
        // Closer than 0.1 to the gun, the target gives no steady direction to look along.
        if (glm::dot(d, d) < 0.01f) {
            return;
        }
        glm::quat wanted = LookRotation(d, Up);
        if (recoiled) {
            // The same 24 degrees go into the wanted direction; otherwise the correction below
            // would turn the wrist back and cancel the kick.
            wanted = AngleAxis(-24 * _recoil, axis) * wanted;
        }
        // The turn from the gun's present rotation to the wanted one is applied to the hand that
        // carries it. This makes up for what the limited upper arm turn left over, by the weight
        // of _aim.
        Turn(hand, glm::slerp(Identity, wanted * glm::inverse(gun->Rotation()), _aim));
    }
}

} // namespace Taluma::Game::Combat
