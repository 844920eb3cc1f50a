// Unit animator cues: abstract actions of a fighter mapped to the first animator state its model
// has, with the moment the blow lands and how far the clip carries the body; locomotion and death
// started in whichever convention the model's controller follows.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/animator.h"

namespace Taluma::Game::Combat {

enum class UnitAction : int {
    Attack = 0,
    Strike = 1,
    Heavy = 2,
    Throw = 3,
    Chant = 4,
    Hit = 5,
    Roar = 6,
    Flourish = 7
};

namespace UnitAnimator {

using Engine::Scene::Animator;

struct Cue {
    // The animator state; null for no cue.
    const char* State = nullptr;
    // Seconds into the clip at normal speed when the blow lands or the action peaks.
    float Impact = 0;
    // World units at unit scale 1 that the clip carries the body forward.
    float Lunge = 0;
    bool Ok() const { return State != nullptr; }
};

// The lunge of the two "Combat_Unarmed_Attack" cues.
inline constexpr float WolfLunge = 0.3f;
// The plain-attack cut cycle the hero's successive blade attacks go through.
inline constexpr std::array<const char*, 3> Cuts{"Attack", "Cut2", "Cut3"};

// The animator exists, has a controller and is active and enabled.
bool Usable(const Animator* anim);
// Usable, and its controller's base layer has the state.
bool Has(const Animator* anim, std::string_view state);
bool HasParam(const Animator* anim, std::string_view name, Engine::Scene::ParameterType type);
// Cross-fades to the state over fade seconds (fixed time), offset seconds into it (a negative
// offset counts as 0); nothing when the state is null or missing.
void Play(Animator* anim, const char* state, float offset, float fade);
// The first cue of the action's candidates whose state the model has, else an empty cue.
Cue Of(const Animator* anim, UnitAction action);
// A blade cut's cue when the state is one of the cuts and the model has it, else the model's attack.
Cue Blow(const Animator* anim, std::string_view state);
// Starts running or idling: through a "Speed" blend when the controller has one, else the first
// run or idle state the model has.
void Locomotion(Animator* anim, bool running, float fade);
// Starts the death: the "Dead" bool when there is one, else a fade to "Death" or "death".
void Die(Animator* anim);

} // namespace UnitAnimator

} // namespace Taluma::Game::Combat
