// Plays a controller's states on the bones under its node, with fixed-time cross-fades.
//
// The world steps animators before the game's late update; each step first puts every animated bone
// back to its rest pose and then poses it, so turns laid on bones afterwards (aiming, leaning) last
// one frame and never pile up.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/animator_controller.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

struct AnimatorStateInfo {
    uint32_t NameHash = 0;
    std::string_view Name;
    // Played share of the state: 0 at its start, 1 at its end, beyond 1 after a loop or more.
    float NormalizedTime = 0;
    // Seconds at speed 1.
    float Length = 0;
    bool Loop = false;
};

class Animator : public ComponentOf<Animator> {
public:
    std::shared_ptr<const AnimatorController> Controller;
    std::shared_ptr<const Scene::Avatar> Avatar;
    bool Enabled = true;
    // Multiplies every state's speed.
    float Rate = 1;

    // Enabled, with a controller, on an active node.
    bool Usable() const;
    bool HasState(std::string_view name) const;
    bool HasState(uint32_t hash) const;
    bool HasParameter(std::string_view name, ParameterType type) const;

    // Jumps to a state, offset seconds into it.
    void Play(std::string_view state, float offset = 0);
    // Fades from what plays now to the state over fade seconds, starting offset seconds into it.
    // Unknown states are ignored; a negative offset counts as 0.
    void CrossFade(std::string_view state, float fade, float offset = 0);

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    AnimatorStateInfo Current() const;
    // The state being faded to, while a fade runs.
    std::optional<AnimatorStateInfo> Next() const;
    bool InTransition() const { return _next.State >= 0; }

    bool IsHuman() const { return Avatar && Avatar->Humanoid; }
    // A human bone's node, or null (not humanoid, or the rig lacks it).
    Node* Bone(HumanBone bone) const;
    // Any node under the animator by name.
    Node* Bone(std::string_view name) const;

    // Advances by dt seconds and poses the bones. Called by the world's step.
    void Update(float dt);
    // Rebinds bones by name (after the rig's nodes were changed).
    void Rebind();

    void Remap(const CloneMap&) { Rebind(); }

private:
    struct Playing {
        int State = -1;
        float Time = 0;
    };
    struct Bound {
        NodeHandle Node;
        LocalPose Rest;
    };
    struct ClipBinding {
        const AnimationClip* Clip = nullptr;
        std::vector<int> BoneOfTrack;
    };

    void Bind();
    void Start(int state, float offset);
    void Transitions();
    float StateLength(int state) const;
    bool StateLoops(int state) const;
    void Evaluate(const Playing& playing, std::vector<LocalPose>& pose);
    void SampleClip(const AnimationClip& clip, float time, std::vector<LocalPose>& pose);
    const std::vector<int>& Binding(const AnimationClip& clip);
    AnimatorStateInfo Info(const Playing& p) const;
    float Value(int parameter) const;

    bool _bound = false;
    std::vector<Bound> _bones;
    std::vector<ClipBinding> _bindings;
    std::vector<float> _values;
    std::vector<bool> _lastBools;
    Playing _current;
    Playing _next;
    float _fade = 0;
    float _fadeElapsed = 0;
    // The pose a fade starts from when it interrupts another fade.
    std::vector<LocalPose> _frozen;
    bool _fromFrozen = false;
    std::vector<LocalPose> _a, _b, _blend;
};

} // namespace Taluma::Engine::Scene
