// What an animator can play: named states (a clip, or a blend of clips by a float parameter),
// parameters, and the transitions the parameters drive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/animation_clip.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

// The state-name hash animators and callers agree on (32-bit FNV-1a of the UTF-8 bytes).
uint32_t StateHash(std::string_view name);

struct BlendChild {
    // The parameter value at which this clip plays alone.
    float Threshold = 0;
    std::shared_ptr<const AnimationClip> Clip;
};

struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Clip;
    // A blend state (idle to run, say): the float parameter and the clips by rising threshold. The
    // clips share one normalised time, so feet stay in step through the blend.
    std::string BlendParameter;
    std::vector<BlendChild> Blend;
    float Speed = 1;
    // When a clip that does not loop has played out, fade to this state (empty: hold the last pose).
    std::string Then;
    float ThenFade = 0.15f;
};

enum class ParameterType : uint8_t { Float, Bool };

struct AnimatorParameter {
    std::string Name;
    ParameterType Type = ParameterType::Float;
    float Default = 0;
};

// Fades to a state when a bool parameter takes a value; an empty From means from any other state.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::string Parameter;
    bool Value = true;
    float Fade = 0.1f;
};

struct AnimatorController {
    std::vector<AnimatorState> States;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorTransition> Transitions;
    // Empty: the first state.
    std::string DefaultState;

    // Index of the state with the hash, or -1.
    int FindState(uint32_t hash) const;
    int FindParameter(std::string_view name) const;
};

// Bones a humanoid rig names for poses laid over the animation.
enum class HumanBone : uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count,
};

// A rig's description: whether it is humanoid, which node names its human bones, and the rest
// local rotation of its bones by name.
struct Avatar {
    bool Humanoid = false;
    std::array<std::string, size_t(HumanBone::Count)> Bones;
    std::unordered_map<std::string, glm::quat> RestRotations;

    // Records the local rotation of every node under the root (the root excluded) as its rest.
    void CaptureRest(const Node& root);
};

} // namespace Taluma::Engine::Scene
