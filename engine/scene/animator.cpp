// Animator: state time, cross-fades, parameters and posing.
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Engine::Scene {

namespace {

// Turns state times into bone transforms. An update advances the playing state and any state being
// faded to, lets bool parameters or a finished clip start a new fade, evaluates a pose for each
// side, mixes them and writes the result to the nodes. Poses are vectors indexed like _bones,
// which grows as clips are first bound, so a pose made earlier can be shorter than a later one.
// Controller data is bound on first use, and the public calls that change state or parameters bind
// first so that their effect is not reset afterwards.
void Blend(std::vector<LocalPose>& into, const std::vector<LocalPose>& other, float w) {
    for (size_t i = 0; i < into.size(); ++i) {
        into[i].Position = glm::mix(into[i].Position, other[i].Position, w);
        into[i].Rotation = glm::slerp(into[i].Rotation, other[i].Rotation, w);
        into[i].Scale = glm::mix(into[i].Scale, other[i].Scale, w);
    }
}

} // namespace

// The check for states matters to Update, which indexes States with _current.State without testing
// it again.
bool Animator::Usable() const {
    return Enabled && Controller && !Controller->States.empty() && Owner() && Owner()->ActiveInHierarchy();
}

bool Animator::HasState(std::string_view name) const {
    return HasState(StateHash(name));
}

bool Animator::HasState(uint32_t hash) const {
    return Controller && Controller->FindState(hash) >= 0;
}

bool Animator::HasParameter(std::string_view name, ParameterType type) const {
    if (!Controller) {
        return false;
    }
    int i = Controller->FindParameter(name);
    return i >= 0 && Controller->Parameters[size_t(i)].Type == type;
}

// Runs once, on first use; later calls return at once. _values follows the order of
// Controller->Parameters, so an index from FindParameter fits both.
void Animator::Bind() {
    if (_bound || !Controller) {
        return;
    }
    _bound = true;
    _bones.clear();
    _bindings.clear();
    _values.clear();
    for (const auto& p : Controller->Parameters) {
        _values.push_back(p.Default);
    }
    _lastBools.assign(_values.size(), false);
    for (size_t i = 0; i < _values.size(); ++i) {
        _lastBools[i] = _values[i] != 0;
    }
    int first =
        Controller->DefaultState.empty() ? 0 : Controller->FindState(StateHash(Controller->DefaultState));
    // An unknown default state gives -1, which max turns into the first state.
    _current = {std::max(first, 0), 0};
    _next = {};
}

// Tracks find their bones again at the next evaluation, and rest poses are then taken anew from
// the nodes as they stand.
void Animator::Rebind() {
    _bindings.clear();
    _bones.clear();
}

// Maps each track of the clip to an index in _bones, or -1 when no node has the name, and caches
// the list by the clip's address. The returned reference lasts only until another clip is bound,
// since the push_back may move the cache. A missing bone stays -1 until Rebind clears the list.
const std::vector<int>& Animator::Binding(const AnimationClip& clip) {
    for (auto& b : _bindings) {
        if (b.Clip == &clip) {
            return b.BoneOfTrack;
        }
    }
    ClipBinding binding{&clip, {}};
    for (const auto& track : clip.Tracks) {
        int found = -1;
        // Reusing a known bone gives clips that move the same node the same index, which is what
        // lets Blend mix their poses element by element.
        for (size_t i = 0; i < _bones.size(); ++i) {
            Node* n = _bones[i].Node.Get();
            if (n && n->Name == track.Bone) {
                found = int(i);
                break;
            }
        }
        if (found < 0) {
            Node* n = Owner()->Name == track.Bone ? Owner() : Owner()->FindDeep(track.Bone);
            if (n) {
                found = int(_bones.size());
                // The node's local transform at this moment becomes its rest pose.
                _bones.push_back({n->Handle(), {n->LocalPosition(), n->LocalRotation(), n->LocalScale()}});
            }
        }
        binding.BoneOfTrack.push_back(found);
    }
    _bindings.push_back(std::move(binding));
    return _bindings.back().BoneOfTrack;
}

void Animator::Start(int state, float offset) {
    _current = {state, std::max(offset, 0.0f)};
    _next = {};
    _fromFrozen = false;
}

void Animator::Play(std::string_view state, float offset) {
    if (!Controller) {
        return;
    }
    // Binding has to come first: a first Bind after Start would put _current back to the default
    // state.
    Bind();
    int s = Controller->FindState(StateHash(state));
    if (s >= 0) {
        Start(s, offset);
    }
}

void Animator::CrossFade(std::string_view state, float fade, float offset) {
    if (!Controller) {
        return;
    }
    Bind();
    int s = Controller->FindState(StateHash(state));
    if (s < 0) {
        return;
    }
    // Past this point fade is positive, so _fade is above zero whenever a transition runs and can
    // be divided by.
    if (fade <= 0) {
        Start(s, offset);
        return;
    }
    if (InTransition()) {
        // Interrupting a fade: carry on from the pose shown now.
        std::vector<LocalPose> shown;
        Evaluate(_current, shown);
        // If the running fade itself began from a frozen pose, that pose is its source, not the
        // one _current gives.
        if (_fromFrozen) {
            shown = _frozen;
        }
        std::vector<LocalPose> target;
        Evaluate(_next, target);
        // With _fade 0.2 and _fadeElapsed 0.05 the frozen pose is a quarter of the way to the
        // target.
        Blend(shown, target, std::clamp(_fadeElapsed / _fade, 0.0f, 1.0f));
        _frozen = std::move(shown);
        _fromFrozen = true;
        // The interrupted target becomes the current state in name and time, though the fade is
        // drawn from _frozen.
        _current = _next;
    }
    _next = {s, std::max(offset, 0.0f)};
    _fade = fade;
    _fadeElapsed = 0;
}

// An unknown parameter (-1) reads as 0, so a blend whose parameter is missing is evaluated at 0.
float Animator::Value(int parameter) const {
    return parameter >= 0 && size_t(parameter) < _values.size() ? _values[size_t(parameter)] : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Controller) {
        return;
    }
    Bind();
    int i = Controller->FindParameter(name);
    if (i >= 0) {
        _values[size_t(i)] = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

float Animator::GetFloat(std::string_view name) const {
    if (!Controller) {
        return 0;
    }
    int i = Controller->FindParameter(name);
    if (i < 0) {
        return 0;
    }
    // Before Bind _values is empty, so the controller's default stands in for it.
    return _bound ? Value(i) : Controller->Parameters[size_t(i)].Default;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

float Animator::StateLength(int state) const {
    if (!Controller || state < 0) {
        return 0;
    }
    const auto& s = Controller->States[size_t(state)];
    if (s.Clip) {
        return s.Clip->Length;
    }
    if (s.Blend.empty()) {
        return 0;
    }
    // A blend lasts as long as its clips weighted by the blend.
    float v = Value(Controller->FindParameter(s.BlendParameter));
    const auto& kids = s.Blend;
    if (v <= kids.front().Threshold || kids.size() == 1) {
        return kids.front().Clip ? kids.front().Clip->Length : 0;
    }
    for (size_t i = 1; i < kids.size(); ++i) {
        if (v <= kids[i].Threshold) {
            float span = kids[i].Threshold - kids[i - 1].Threshold;
            float f = span > 1e-6f ? (v - kids[i - 1].Threshold) / span : 1.0f;
            float a = kids[i - 1].Clip ? kids[i - 1].Clip->Length : 0;
            float b = kids[i].Clip ? kids[i].Clip->Length : 0;
            return a + (b - a) * f;
        }
    }
    return kids.back().Clip ? kids.back().Clip->Length : 0;
}

// The state must be a valid index. A blend follows its first clip; a state with nothing to ask
// counts as looping, so Update never moves it on to Then.
bool Animator::StateLoops(int state) const {
    const auto& s = Controller->States[size_t(state)];
    if (s.Clip) {
        return s.Clip->Loop;
    }
    return s.Blend.empty() || !s.Blend.front().Clip || s.Blend.front().Clip->Loop;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!Controller || p.State < 0) {
        return info;
    }
    const auto& s = Controller->States[size_t(p.State)];
    // Name is a view into the controller's state, so it must not outlive that state.
    info.Name = s.Name;
    info.NameHash = StateHash(s.Name);
    info.Length = StateLength(p.State);
    info.Loop = StateLoops(p.State);
    info.NormalizedTime = info.Length > 0 ? p.Time / info.Length : 0;
    return info;
}

AnimatorStateInfo Animator::Current() const {
    return Info(_current);
}

std::optional<AnimatorStateInfo> Animator::Next() const {
    if (!InTransition()) {
        return std::nullopt;
    }
    return Info(_next);
}

Node* Animator::Bone(HumanBone bone) const {
    // The upper bound keeps Count and beyond from indexing past the end of Bones.
    if (!IsHuman() || bone >= HumanBone::Count) {
        return nullptr;
    }
    const std::string& name = Avatar->Bones[size_t(bone)];
    return name.empty() ? nullptr : Bone(name);
}

Node* Animator::Bone(std::string_view name) const {
    if (!Owner()) {
        return nullptr;
    }
    return Owner()->Name == name ? Owner() : Owner()->FindDeep(name);
}

void Animator::SampleClip(const AnimationClip& clip, float time, std::vector<LocalPose>& pose) {
    const auto& binding = Binding(clip);
    pose.resize(_bones.size());
    for (size_t t = 0; t < clip.Tracks.size(); ++t) {
        int b = binding[t];
        if (b >= 0) {
            clip.Sample(clip.Tracks[t], time, pose[size_t(b)]);
        }
    }
}

void Animator::Evaluate(const Playing& playing, std::vector<LocalPose>& pose) {
    // Binding may add bones, so sample first and fill rest poses for the whole list after.
    const auto& s = Controller->States[size_t(playing.State)];
    auto rest = [&](std::vector<LocalPose>& p) {
        p.resize(_bones.size());
        for (size_t i = 0; i < _bones.size(); ++i) {
            p[i] = _bones[i].Rest;
        }
    };
    if (s.Clip) {
        // Binding ahead of the rest fill fixes the bone count, and SampleClip then finds the
        // cached entry. The rest fill must precede sampling because tracks write only the channels
        // they have keys for.
        Binding(*s.Clip);
        rest(pose);
        SampleClip(*s.Clip, playing.Time, pose);
        return;
    }
    for (const auto& kid : s.Blend) {
        if (kid.Clip) {
            Binding(*kid.Clip);
        }
    }
    rest(pose);
    if (s.Blend.empty()) {
        return;
    }
    float length = StateLength(playing.State);
    // Clips of 1 s and 0.5 s at thresholds 0 and 4 with v = 2 give a length of 0.75 s. At 0.375 s
    // normalized is 0.5, so they are sampled at 0.5 s and 0.25 s.
    float normalized = length > 0 ? playing.Time / length : 0;
    float v = Value(Controller->FindParameter(s.BlendParameter));
    const auto& kids = s.Blend;
    size_t lo = 0, hi = 0;
    float f = 0;
    // At or below the first threshold lo and hi stay 0; above the last both stay on the last clip.
    // In either case one clip plays alone.
    if (v > kids.front().Threshold) {
        lo = hi = kids.size() - 1;
        for (size_t i = 1; i < kids.size(); ++i) {
            if (v <= kids[i].Threshold) {
                lo = i - 1;
                hi = i;
                float span = kids[i].Threshold - kids[i - 1].Threshold;
                f = span > 1e-6f ? (v - kids[i - 1].Threshold) / span : 1.0f;
                break;
            }
        }
    }
    if (kids[lo].Clip) {
        SampleClip(*kids[lo].Clip, normalized * kids[lo].Clip->Length, pose);
    }
    if (hi != lo && kids[hi].Clip && f > 0) {
        // Starting the second pose from rest means a bone that only the first clip moves is drawn
        // towards its rest pose by f.
        rest(_blend);
        SampleClip(*kids[hi].Clip, normalized * kids[hi].Clip->Length, _blend);
        Blend(pose, _blend, f);
    }
}

// Tests the present value of each parameter, not a change in it, and takes the first entry that
// fits, so list order is priority.
void Animator::Transitions() {
    for (const auto& t : Controller->Transitions) {
        int p = Controller->FindParameter(t.Parameter);
        if (p < 0) {
            continue;
        }
        bool now = _values[size_t(p)] != 0;
        if (now != t.Value) {
            continue;
        }
        int to = Controller->FindState(StateHash(t.To));
        // During a fade the target counts as the present state. Skipping a transition to it keeps
        // a bool that stays set from restarting the fade every update.
        int at = InTransition() ? _next.State : _current.State;
        if (to < 0 || to == at) {
            continue;
        }
        if (!t.From.empty() && Controller->FindState(StateHash(t.From)) != at) {
            continue;
        }
        CrossFade(t.To, t.Fade);
        return;
    }
}

void Animator::Update(float dt) {
    if (!Usable()) {
        return;
    }
    Bind();
    if (_bones.empty() && IsHuman()) {
        // Human bones are reset every step even when no clip moves them, so late turns never pile up.
        for (const auto& name : Avatar->Bones) {
            Node* n = name.empty() ? nullptr : Bone(name);
            if (n) {
                _bones.push_back({n->Handle(), {n->LocalPosition(), n->LocalRotation(), n->LocalScale()}});
            }
        }
    }
    // Rate scales both state time and fade time, but a state's Speed scales only its own time.
    // With dt 0.02, Rate 2 and Speed 0.5, the state moves 0.02 s and the fade 0.04 s.
    float step = dt * Rate;
    const auto& states = Controller->States;
    _current.Time += step * states[size_t(_current.State)].Speed;
    if (InTransition()) {
        _next.Time += step * states[size_t(_next.State)].Speed;
        _fadeElapsed += step;
        if (_fadeElapsed >= _fade) {
            // The target keeps its time as it takes over, so its motion goes on without a jump.
            _current = _next;
            _next = {};
            _fromFrozen = false;
        }
    }
    Transitions();
    // A clip that has played out moves on to its follow-up state.
    const auto& cur = states[size_t(InTransition() ? _next.State : _current.State)];
    const Playing& at = InTransition() ? _next : _current;
    if (!cur.Then.empty() && !StateLoops(at.State) && at.Time >= StateLength(at.State)) {
        CrossFade(cur.Then, cur.ThenFade);
    }

    Evaluate(_current, _a);
    if (_fromFrozen) {
        _a = _frozen;
    }
    if (InTransition()) {
        Evaluate(_next, _b);
        _a.resize(_b.size());
        // Bones bound after the freeze have no entry in _frozen, so they fade from their rest
        // pose.
        for (size_t i = _frozen.size(); _fromFrozen && i < _b.size(); ++i) {
            _a[i] = _bones[i].Rest;
        }
        Blend(_a, _b, std::clamp(_fadeElapsed / _fade, 0.0f, 1.0f));
    }
    for (size_t i = 0; i < _bones.size() && i < _a.size(); ++i) {
        if (Node* n = _bones[i].Node.Get()) {
            n->SetLocal(_a[i].Position, _a[i].Rotation, _a[i].Scale);
        }
    }
}

} // namespace Taluma::Engine::Scene
