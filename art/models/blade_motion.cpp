// Baking the blade's motion. Our clips pose the hand for a blade held stiffly in line with it; a
// swordsman's wrist does more: it cocks the blade back over the shoulder in the wind-up and lets it
// run out along the arm through the cut. So through each blow the blade is turned, in the hand's
// space, from where the stiff hand points it toward the line from the shoulder through the hand,
// fully from early in the wind-up until the follow-through is spent, and not at all at the
// clip's two ends, where the blow rests in the stance it started from.
#include "art/models/blade_motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/models/clips.h"
#include "art/models/figure.h"
#include "engine/scene/space.h"
#include "game/avatar/blade_grip.h"

namespace Taluma::Art::Models {

namespace {

using glm::quat;
using glm::vec3;

// How far toward the arm's line the blade turns at the height of a blow.
constexpr float Follow = 0.85f;
// Share of the time to the impact by which the blade has turned fully.
constexpr float TurnedBy = 0.55f;
// Share of the time from the impact to the end at which the follow-through is spent.
constexpr float SpentAt = 0.35f;

float Smooth(float from, float to, float t) {
    if (to <= from) {
        return t >= to ? 1.0f : 0.0f;
    }
    float u = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// The shortest turn from one unit direction onto another.
quat Onto(const vec3& from, const vec3& to) {
    float d = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    if (d > 0.999999f) {
        return quat(1, 0, 0, 0);
    }
    vec3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite: any axis across the blade will do.
        axis = std::abs(from.x) < 0.9f ? glm::cross(from, vec3(1, 0, 0)) : glm::cross(from, vec3(0, 1, 0));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

// How strongly the blade follows the arm at a time of a blow.
float Weight(const ClipInfo& clip, float t) {
    float spent = clip.Impact + (clip.Length - clip.Impact) * SpentAt;
    return Smooth(0, TurnedBy * clip.Impact, t) * (1 - Smooth(spent, clip.Length, t));
}

Game::Combat::PropMotion::Track Bake(const Skeleton& s, const Engine::Scene::AnimationClip& clip,
                                     const ClipInfo& info, float fps) {
    Game::Combat::PropMotion::Track track;
    track.State = info.Name;
    track.Length = clip.Length;
    track.Loop = clip.Loop;
    const int samples = std::max(2, int(std::ceil(clip.Length * fps - 1e-3f)) + 1);
    const float k = s.Build.Height / 1.8f;
    for (int i = 0; i < samples; ++i) {
        const float t = clip.Length * float(i) / float(samples - 1);
        std::array<quat, BoneCount> rot;
        rot.fill(quat(1, 0, 0, 0));
        vec3 hips = s.Local[size_t(HumanBone::Hips)];
        for (int b = 0; b < BoneCount && size_t(b) < clip.Tracks.size(); ++b) {
            Engine::Scene::LocalPose pose;
            pose.Position = s.Local[size_t(b)];
            clip.Sample(clip.Tracks[size_t(b)], t, pose);
            rot[size_t(b)] = pose.Rotation;
            if (HumanBone(b) == HumanBone::Hips) {
                hips = pose.Position;
            }
        }
        PosedSkeleton posed = PoseSkeleton(s, rot, hips - s.Local[size_t(HumanBone::Hips)]);
        const quat hand = posed.Rotation[size_t(HumanBone::RightHand)];
        const vec3 held = hand * vec3(0, 0, 1);
        vec3 line =
            posed.Position[size_t(HumanBone::RightHand)] - posed.Position[size_t(HumanBone::RightUpperArm)];
        quat toward(1, 0, 0, 0);
        if (glm::dot(line, line) > 1e-8f) {
            toward = Onto(held, glm::normalize(line));
        }
        const vec3 wanted = glm::slerp(quat(1, 0, 0, 0), toward, Follow * Weight(info, t)) * held;
        // The same turn in the hand's space, what the wrist adds to the stiff hold, kept within
        // the wrist's reach so that the grip follows it whole.
        quat turn = Onto(vec3(0, 0, 1), glm::normalize(glm::inverse(hand) * wanted));
        const float degrees = glm::degrees(glm::angle(turn));
        if (degrees > Game::Combat::BladeGrip::WristReach) {
            turn = glm::slerp(quat(1, 0, 0, 0), turn, Game::Combat::BladeGrip::WristReach / degrees);
        }
        track.Rot.push_back(turn);
        track.Pos.push_back(RightHoldAt * k);
    }
    return track;
}

} // namespace

const std::vector<std::string>& BladeStates() {
    static const std::vector<std::string> states{"Attack", "Cut2",  "Cut3",   "Cleave",  "Sweep",
                                                 "Lunge",  "Whirl", "Thrust", "Flourish"};
    return states;
}

std::shared_ptr<const Game::Combat::PropMotion> BladeMotion() {
    static const std::shared_ptr<const Game::Combat::PropMotion> motion = [] {
        auto m = std::make_shared<Game::Combat::PropMotion>();
        const Skeleton s = MakeSkeleton(Build{});
        // Every rest rotation of our skeleton is identity, the hand's too.
        m->HandRest = quat(1, 0, 0, 0);
        const auto clips = MakeHumanClips(s);
        const auto& infos = HumanClips();
        for (const std::string& state : BladeStates()) {
            for (size_t i = 0; i < clips.size() && i < infos.size(); ++i) {
                if (infos[i].Name == state) {
                    m->Tracks.push_back(Bake(s, *clips[i], infos[i], m->Fps));
                }
            }
        }
        return m;
    }();
    return motion;
}

} // namespace Taluma::Art::Models
