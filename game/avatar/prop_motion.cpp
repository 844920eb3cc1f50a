// Held-prop motion sampling and the seal's spin.
#include "game/avatar/prop_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/space.h"

namespace Taluma::Game::Combat {

using namespace Engine::Scene;

const glm::quat PropMotion::ItemInProp = AngleAxis(-90, Right);

const PropMotion::Track* PropMotion::Find(uint32_t stateHash) const {
    // Built on the first lookup and kept until Reload. Tracks without a state name are left out,
    // so the hash of an empty name finds none of them.
    if (!_byHash) {
        _byHash.emplace();
        for (size_t i = 0; i < Tracks.size(); ++i) {
            if (!Tracks[i].State.empty()) {
                (*_byHash)[StateHash(Tracks[i].State)] = i;
            }
        }
    }
    auto it = _byHash->find(stateHash);
    // The size check covers an index kept from before Tracks got shorter.
    return it == _byHash->end() || it->second >= Tracks.size() ? nullptr : &Tracks[it->second];
}

std::pair<glm::quat, glm::vec3> PropMotion::Sample(const Track& track, float t) {
    if (track.Rot.empty()) {
        return {glm::quat(1, 0, 0, 0), glm::vec3(0)};
    }
    // A time of 1.25 wraps to 0.25 on a looping track and stops at 1 on the others.
    t = track.Loop ? std::clamp(t - std::floor(t), 0.0f, 1.0f) : std::clamp(t, 0.0f, 1.0f);
    int n = int(track.Rot.size()) - 1;
    // With five samples n is 4, so t = 0.6 falls at 2.4 and mixes samples 2 and 3 with f = 0.4. At
    // t = 1 both i and j are the last sample.
    int i = std::min(n, int(t * float(n)));
    int j = std::min(n, i + 1);
    float f = std::clamp(t * float(n) - float(i), 0.0f, 1.0f);
    glm::quat rot = glm::slerp(track.Rot[size_t(i)], track.Rot[size_t(j)], f);
    glm::vec3 pos(0);
    // There may be fewer positions than rotations; past their end the offset is zero.
    if (size_t(j) < track.Pos.size()) {
        pos = glm::mix(track.Pos[size_t(i)], track.Pos[size_t(j)], f);
    }
    return {rot, pos};
}

namespace {

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    float d = std::abs(glm::dot(a, b));
    if (d > 0.999999f) {
        return 0;
    }
    return glm::degrees(2 * std::acos(std::min(1.0f, d)));
}

} // namespace

glm::quat PropMotion::Grip() const {
    if (!_grip) {
        // Identity is stored first, so a set with no still track is cached too and not searched
        // again.
        _grip = glm::quat(1, 0, 0, 0);
        for (const Track& track : Tracks) {
            if (track.Rot.empty()) {
                continue;
            }
            bool still = std::all_of(track.Rot.begin(), track.Rot.end(),
                                     [&](const glm::quat& q) { return AngleBetween(q, track.Rot[0]) <= 1; });
            if (still) {
                _grip = track.Rot[0];
                break;
            }
        }
    }
    return *_grip;
}

glm::quat PropMotion::RestRotation(const Animator& animator, const Node& bone) {
    const Node* top = animator.Owner();
    glm::quat q(1, 0, 0, 0);
    // Parents multiply from the left, and the walk stops short of the animator's own node, so the
    // way the figure faces stays out. A bone the avatar does not list counts with its present
    // local rotation.
    for (const Node* n = &bone; n && n != top; n = n->Parent()) {
        glm::quat local = n->LocalRotation();
        if (animator.Avatar) {
            auto it = animator.Avatar->RestRotations.find(n->Name);
            if (it != animator.Avatar->RestRotations.end()) {
                local = it->second;
            }
        }
        q = local * q;
    }
    return q;
}

glm::quat PropMotion::ToSource(const Animator* animator) const {
    if (!animator || !animator->IsHuman()) {
        return glm::quat(1, 0, 0, 0);
    }
    const Node* hand = animator->Bone(HumanBone::RightHand);
    if (!hand) {
        return glm::quat(1, 0, 0, 0);
    }
    // Solves rest * result = HandRest, so the result carries a vector from the recorded hand's
    // space into this hand's. Place takes it as c.
    return glm::inverse(RestRotation(*animator, *hand)) * HandRest;
}

std::pair<glm::vec3, glm::quat> PropMotion::Place(const Node& hand, const glm::quat& c, const glm::quat& r,
                                                  const glm::vec3& p) {
    glm::quat handRot = hand.Rotation();
    // Read from the right: the item's axes become the prop's, then come the recorded turn, the rig
    // correction and the hand's world rotation.
    return {hand.Position() + handRot * (c * p), handRot * c * r * ItemInProp};
}

void PropMotion::Reload() {
    _byHash.reset();
    _grip.reset();
}

void SealSpin::Begin() {
    Node* n = Owner();
    // The present position becomes the centre of the bob, so calling this between ticks would
    // shift the seal by the bob it has at that moment.
    _rest = n->LocalPosition();
    glm::vec3 w = n->Position();
    // A seal at x = 1, z = 2 gets phase 5.1, which Tick turns into a 153 degree head start.
    _phase = (w.x + w.z) * 1.7f;
}

void SealSpin::Tick(float t) {
    Node* n = Owner();
    n->SetLocalRotation(AngleAxis(t * DegreesPerSecond + _phase * 30, Up));
    n->SetLocalPosition(_rest + Up * (Bob * std::sin(t * BobSpeed + _phase)));
}

} // namespace Taluma::Game::Combat
