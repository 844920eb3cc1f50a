// Blade grip: the blade seated in the hand, the wrist turned onto the recorded track.
#include "game/avatar/blade_grip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/space.h"
#include "game/avatar/prop_motion.h"
#include "game/avatar/unit_animator.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

namespace {

// A rotation as an axis and an angle in degrees, the angle in (-180, 180].
void AxisAngle(const glm::quat& q, glm::vec3& axis, float& degrees) {
    // Normalizing and clamping keep w within what acos accepts; a rounding error just above 1
    // would give NaN.
    glm::quat n = glm::normalize(q);
    float w = std::clamp(n.w, -1.0f, 1.0f);
    degrees = glm::degrees(2 * std::acos(w));
    float s = std::sqrt(std::max(0.0f, 1 - w * w));
    // A turn of almost nothing has no usable axis. NaN in x tells Late to leave the wrist alone.
    axis = s < 1e-6f ? glm::vec3(std::nanf(""), 0, 0) : glm::vec3(n.x, n.y, n.z) / s;
    // 270 degrees becomes -90 about the same axis, so the wrist takes the short way round.
    if (degrees > 180) {
        degrees -= 360;
    }
}

} // namespace

BladeGrip::BladeGrip(Node* blade, Animator* animator, const PropMotion* motion) : _motion(motion) {
    if (blade) {
        _blade = blade->Handle();
        if (Node* rest = blade->Find("Rest")) {
            _rest = rest->LocalRotation();
        }
    }
    if (animator) {
        _animNode = animator->Owner()->Handle();
        if (animator->IsHuman()) {
            if (Node* hand = animator->Bone(HumanBone::RightHand)) {
                _hand = hand->Handle();
            }
        }
    }
    if (motion && _hand) {
        _toSource = motion->ToSource(animator);
    }
}

// The weight moves at 9 per second, a full blend in about 0.11 s. Its goal comes from _live as the
// last Late left it.
void BladeGrip::Tick(float dt) {
    float goal = _live ? 1.0f : 0.0f;
    float step = 9 * dt;
    _weight = std::abs(goal - _weight) <= step ? goal : _weight + std::copysign(step, goal - _weight);
}

void BladeGrip::Late() {
    Node* blade = _blade.Get();
    if (!blade) {
        return;
    }
    blade->SetLocalPosition(glm::vec3(0));
    blade->SetLocalRotation(glm::slerp(_rest, glm::quat(1, 0, 0, 0), _weight));
    // Cleared ahead of the early returns below, so a lost hand or an unusable animator lets Tick
    // blend back to rest.
    _live = false;
    Node* hand = _hand.Get();
    Node* animNode = _animNode.Get();
    Animator* anim = animNode ? animNode->Get<Animator>() : nullptr;
    if (!_motion || !hand || !UnitAnimator::Usable(anim)) {
        return;
    }
    auto next = anim->Next();
    // During a transition the incoming state decides which track is followed.
    AnimatorStateInfo state = next ? *next : anim->Current();
    // Without a track _rot keeps its last sample, so the wrist eases out from there.
    if (const PropMotion::Track* track = _motion->Find(state.NameHash)) {
        _rot = PropMotion::Sample(*track, state.NormalizedTime).first;
        _live = true;
    }
    if (_weight <= 0.001f) {
        return;
    }
    // This is the turn from the grip rotation to the sampled one, both taken through _toSource.
    // When the two are equal it is the identity and nothing is turned.
    glm::quat correction = (_toSource * _rot) * glm::inverse(_toSource * _motion->Grip());
    glm::vec3 axis;
    float angle = 0;
    AxisAngle(correction, axis, angle);
    if (std::isnan(axis.x) || std::abs(angle) < 0.01f) {
        return;
    }
    // The limit applies before the weight: 130 degrees at weight 0.5 becomes 100, then 50.
    angle = std::clamp(angle, -WristReach, WristReach);
    // Multiplying on the right turns the hand about its own axes, on top of the pose the animator
    // gave it.
    hand->SetLocalRotation(hand->LocalRotation() * AngleAxis(angle * _weight, axis));
}

} // namespace Taluma::Game::Combat
