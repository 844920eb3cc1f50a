// The humanoid clips as key poses, and the animator controller every person in the game runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/models/skeleton.h"
#include "engine/scene/animation_clip.h"
#include "engine/scene/animator_controller.h"

namespace Taluma::Art::Models {

// What a clip is for and when its blow lands (seconds at speed 1; 0 for clips without one).
struct ClipInfo {
    std::string Name;
    float Length = 1;
    bool Loop = false;
    float Impact = 0;
};

// Every humanoid clip by state name, in the controller's order.
const std::vector<ClipInfo>& HumanClips();

// The clips posed for one skeleton, set on the ground at every frame; headRoom is how far round
// the head a hat reaches (for lying down).
std::vector<std::shared_ptr<const Engine::Scene::AnimationClip>> MakeHumanClips(const Skeleton& skeleton,
                                                                                float headRoom = 0.1f);

// Key poses are resampled at 60 a second so that every sample can be set on the ground. Between two
// keys the motion eases in and out, except into a blow (it speeds up to the impact), out of it (it
// slows down after) and through a run (even pace). For every sample, in order, sample(k, e, t) is
// given the key it leaves, the eased share of the way to the next and its time; the last key is
// sampled once, at the end. impact is 0 for a clip without a blow.
void Resample(const std::vector<float>& times, float impact, bool even,
              const std::function<void(size_t key, float eased, float time)>& sample);
// Gives back the room the sampling's growth left in the tracks: every figure's clips are held
// for the life of the game.
void FitTracks(std::vector<Engine::Scene::BoneTrack>& tracks);

// The controller every figure runs over its baked clips: a state for every clip, a
// "Locomotion" blend from "Idle" to "Run" by "Speed" (0 to 4), a "Dead" bool into and out of
// "Death"; one-shots fade back to locomotion over oneShotFade seconds, loops keep going.
std::shared_ptr<const Engine::Scene::AnimatorController>
LocomotionController(const std::vector<std::shared_ptr<const Engine::Scene::AnimationClip>>& clips,
                     float oneShotFade);

// States for every clip, a "Locomotion" blend from "Idle" to "Run" by "Speed" (0 to 4), a "Dead"
// bool into and out of "Death". One-shots fade back to locomotion; aim and guard loop.
std::shared_ptr<const Engine::Scene::AnimatorController> MakeHumanController(const Skeleton& skeleton,
                                                                             float headRoom = 0.1f);

} // namespace Taluma::Art::Models
