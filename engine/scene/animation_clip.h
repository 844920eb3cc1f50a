// Animation clips: key poses of named bones over time.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Taluma::Engine::Scene {

template <class T>
struct Key {
    float Time = 0;
    T Value{};
};

// One bone's keys; a bone without keys of a kind keeps its rest value of that kind.
struct BoneTrack {
    std::string Bone;
    std::vector<Key<glm::vec3>> Position;
    std::vector<Key<glm::quat>> Rotation;
    std::vector<Key<glm::vec3>> Scale;
};

struct LocalPose {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};
};

struct AnimationClip {
    std::string Name;
    // Seconds.
    float Length = 1;
    bool Loop = true;
    // Eases in and out of every key (key poses that hold), instead of moving at a constant rate.
    bool Smooth = true;
    std::vector<BoneTrack> Tracks;

    // Samples a track at a time in seconds (wrapped into the clip when it loops, clamped otherwise),
    // over the given pose.
    void Sample(const BoneTrack& track, float time, LocalPose& pose) const;
    // The time inside the clip for a running time.
    float ClipTime(float time) const;
};

} // namespace Taluma::Engine::Scene
