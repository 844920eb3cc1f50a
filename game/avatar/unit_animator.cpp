// Unit animator cues and their candidate tables.
#include "game/avatar/unit_animator.h"

#include <algorithm>
#include <initializer_list>

namespace Taluma::Game::Combat::UnitAnimator {

namespace {

using Engine::Scene::ParameterType;

// One state a model may have, with the impact and lunge that go into its Cue.
struct Candidate {
    const char* State;
    float Impact;
    float Lunge;
};

// Tried in order; the first state the model has wins.
const std::array<std::initializer_list<Candidate>, 8>& Table() {
    // Rows stand in the order of the UnitAction numbers, because Of uses the action as the index.
    // A new action needs its row at the matching place and a larger array size. Within a row,
    // order is preference: moving a state changes which clip a model with several of them plays.
    static const std::array<std::initializer_list<Candidate>, 8> table{{
        {{"Attack", 0.35f, 0}, {"attack", 0.5f, 0}},
        {{"Punch", 0.42f, 0},
         {"attack", 0.5f, 0},
         {"Combat_Unarmed_Attack", 0.45f, WolfLunge},
         {"Attack", 0.35f, 0}},
        {{"Swipe", 1.15f, 0},
         {"Attack02", 0.55f, 0},
         {"attack", 0.5f, 0},
         {"Combat_Unarmed_Attack", 0.45f, WolfLunge}},
        {{"Throw", 0.85f, 0}, {"Spell", 1.0f, 0}, {"attack", 0.5f, 0}},
        {{"Taunt", 0.6f, 0}, {"Spell", 0.5f, 0}},
        {{"Hit", 0.1f, 0}, {"hit", 0.15f, 0}, {"Combat_Unarmed_Hit", 0.15f, 0}},
        {{"Taunt", 0.6f, 0}, {"Attack01", 0.3f, 0}, {"Emote_Roar", 0.5f, 0}},
        {{"Flourish", 0.6f, 0}},
    }};
    return table;
}

// Blade cuts and their impact seconds.
constexpr std::array<Candidate, 9> Blades{{{"Attack", 0.35f, 0},
                                           {"Cut2", 0.3f, 0},
                                           {"Cut3", 0.33f, 0},
                                           {"Cleave", 1.1f, 0},
                                           {"Sweep", 0.75f, 0},
                                           {"Lunge", 0.92f, 0},
                                           {"Whirl", 1.45f, 0},
                                           {"Thrust", 0.5f, 0},
                                           {"Shove", 0.32f, 0}}};

} // namespace

bool Usable(const Animator* anim) {
    return anim && anim->Usable();
}

bool Has(const Animator* anim, std::string_view state) {
    // Usable comes first, so a null animator is answered with false before it is touched; Play, Of
    // and Blow lean on this.
    return Usable(anim) && anim->HasState(Engine::Scene::StateHash(state));
}

bool HasParam(const Animator* anim, std::string_view name, ParameterType type) {
    return Usable(anim) && anim->HasParameter(name, type);
}

void Play(Animator* anim, const char* state, float offset, float fade) {
    if (state && Has(anim, state)) {
        anim->CrossFade(state, fade, std::max(0.0f, offset));
    }
}

Cue Of(const Animator* anim, UnitAction action) {
    int row = int(action);
    // An action cast from a number outside the table gives the empty cue instead of reading past
    // the rows.
    if (!Usable(anim) || row < 0 || row >= int(Table().size())) {
        return {};
    }
    for (const Candidate& c : Table()[size_t(row)]) {
        if (Has(anim, c.State)) {
            // For Strike, a model with both "attack" and "Attack" gets "attack" at 0.5 s, as it
            // stands earlier in the row. State points to a literal in the table, so the cue can be
            // kept.
            return {c.State, c.Impact, c.Lunge};
        }
    }
    return {};
}

Cue Blow(const Animator* anim, std::string_view state) {
    for (const Candidate& c : Blades) {
        // Both must hold: the state is a listed cut and the model has it. Asked for "Cut3" on a
        // model with just "Attack", the loop finds nothing and Of gives "Attack" at 0.35 s.
        if (state == c.State && Has(anim, c.State)) {
            // Returns the table's own literal and not the caller's view, whose text may not last
            // as long as the cue.
            return {c.State, c.Impact, 0};
        }
    }
    return Of(anim, UnitAction::Attack);
}

void Locomotion(Animator* anim, bool running, float fade) {
    if (!Usable(anim)) {
        return;
    }
    if (HasParam(anim, "Speed", ParameterType::Float)) {
        // Set before the fade, so the blend already has its new speed when "Locomotion" starts.
        anim->SetFloat("Speed", running ? 4.0f : 0.0f);
        if (Has(anim, "Locomotion")) {
            anim->CrossFade("Locomotion", fade);
        }
        // A controller with "Speed" is finished here even without a "Locomotion" state; the named
        // clips below are for controllers lacking the parameter.
        return;
    }
    // Running clips stand before walking ones, so a model walks only when it has no run.
    static constexpr std::array<const char*, 4> runs{"run", "walk", "Run_Forward", "Walk_Forward"};
    static constexpr std::array<const char*, 2> idles{"idle", "Idle01"};
    auto pick = [&](const auto& names) {
        for (const char* name : names) {
            if (Has(anim, name)) {
                anim->CrossFade(name, fade);
                return;
            }
        }
    };
    if (running) {
        pick(runs);
    } else {
        pick(idles);
    }
}

void Die(Animator* anim) {
    if (!Usable(anim)) {
        return;
    }
    if (HasParam(anim, "Dead", ParameterType::Bool)) {
        anim->SetBool("Dead", true);
        // Leaves the death clip to the controller; a fade started here as well would compete with
        // its own transition.
        return;
    }
    if (Has(anim, "Death")) {
        anim->CrossFade("Death", 0.08f);
    } else if (Has(anim, "death")) {
        anim->CrossFade("death", 0.08f);
    }
}

} // namespace Taluma::Game::Combat::UnitAnimator
