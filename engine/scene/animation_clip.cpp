// Sampling clip tracks.
#include "engine/scene/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Engine::Scene {

namespace {

// The pair of keys around t and the share of the way from the first to the second.
template <class T>
bool Around(const std::vector<Key<T>>& keys, float t, bool smooth, size_t& a, size_t& b, float& f) {
    // On false, a, b and f are left unset, so callers read them only on true.
    if (keys.empty()) {
        return false;
    }
    // Finds the first key later than t, so keys must be sorted by rising time. Before the first
    // key or after the last, that key holds.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key<T>& k) { return v < k.Time; });
    if (it == keys.begin()) {
        a = b = 0;
        f = 0;
        return true;
    }
    if (it == keys.end()) {
        a = b = keys.size() - 1;
        f = 0;
        return true;
    }
    b = size_t(it - keys.begin());
    a = b - 1;
    float span = keys[b].Time - keys[a].Time;
    f = span > 1e-6f ? std::clamp((t - keys[a].Time) / span, 0.0f, 1.0f) : 1.0f;
    if (smooth) {
        // Smoothstep: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
        f = f * f * (3 - 2 * f);
    }
    return true;
}

} // namespace

float AnimationClip::ClipTime(float time) const {
    if (Length <= 0) {
        return 0;
    }
    // With Length 2, time 5 gives 1 and -0.5 gives 1.5; fmod keeps the sign, hence the added
    // Length.
    if (Loop) {
        float t = std::fmod(time, Length);
        return t < 0 ? t + Length : t;
    }
    return std::clamp(time, 0.0f, Length);
}

// A channel without keys leaves its part of the pose untouched, so the caller must fill in the
// rest pose first.
void AnimationClip::Sample(const BoneTrack& track, float time, LocalPose& pose) const {
    float t = ClipTime(time);
    size_t a, b;
    float f;
    if (Around(track.Position, t, Smooth, a, b, f)) {
        pose.Position = glm::mix(track.Position[a].Value, track.Position[b].Value, f);
    }
    if (Around(track.Rotation, t, Smooth, a, b, f)) {
        pose.Rotation = glm::slerp(track.Rotation[a].Value, track.Rotation[b].Value, f);
    }
    if (Around(track.Scale, t, Smooth, a, b, f)) {
        pose.Scale = glm::mix(track.Scale[a].Value, track.Scale[b].Value, f);
    }
}

} // namespace Taluma::Engine::Scene
