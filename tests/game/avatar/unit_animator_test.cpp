// Unit animator cues over small hand-made controllers and over the game's own figures.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "art/models/enemies.h"
#include "art/models/outfits.h"
#include "engine/scene/world.h"
#include "game/avatar/unit_animator.h"

using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Combat;
namespace UA = Taluma::Game::Combat::UnitAnimator;

namespace {

// A node with an animator whose controller has the named states (one-second clips) and parameters.
struct Rigged {
    // The world owns the node and its animator, so Anim is valid for as long as this object lives.
    World W;
    Animator* Anim;
    explicit Rigged(const std::vector<std::string>& states, std::vector<AnimatorParameter> params = {}) {
        auto c = std::make_shared<AnimatorController>();
        for (auto& s : states) {
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = s;
            c->States.push_back({.Name = s, .Clip = clip});
        }
        c->Parameters = std::move(params);
        Node& n = W.Create("unit");
        Anim = &n.Add<Animator>();
        Anim->Controller = c;
        // Runs the world once after the controller is set, with no clip time passing, so the tests
        // start from the beginning of a state.
        W.Step(0);
    }
    std::string CurrentName() const { return std::string(Anim->Current().Name); }
};

} // namespace

TEST(UnitAnimator, CuesTakeTheFirstStateTheModelHas) {
    // The two attack states differ in case alone: the Attack action picks "Attack" with its impact
    // at 0.35 and Strike picks "attack" at 0.5, so names are matched exactly.
    Rigged both({"Idle", "attack", "Attack"});
    UA::Cue a = UA::Of(both.Anim, UnitAction::Attack);
    EXPECT_STREQ(a.State, "Attack");
    EXPECT_FLOAT_EQ(a.Impact, 0.35f);
    UA::Cue s = UA::Of(both.Anim, UnitAction::Strike);
    EXPECT_STREQ(s.State, "attack");
    EXPECT_FLOAT_EQ(s.Impact, 0.5f);

    // With this one state, Strike and Heavy share it and carry a lunge. Attack and Throw do not
    // accept it, and their cue comes back not Ok instead of borrowing another move.
    Rigged wolf({"Combat_Unarmed_Attack"});
    for (UnitAction action : {UnitAction::Strike, UnitAction::Heavy}) {
        UA::Cue c = UA::Of(wolf.Anim, action);
        EXPECT_STREQ(c.State, "Combat_Unarmed_Attack");
        EXPECT_FLOAT_EQ(c.Lunge, UA::WolfLunge);
    }
    EXPECT_FALSE(UA::Of(wolf.Anim, UnitAction::Attack).Ok());
    EXPECT_FALSE(UA::Of(wolf.Anim, UnitAction::Throw).Ok());
}

TEST(UnitAnimator, BladeBlowsFallBackToTheAttack) {
    Rigged r({"Attack", "Cut2"});
    UA::Cue cut = UA::Blow(r.Anim, "Cut2");
    EXPECT_STREQ(cut.State, "Cut2");
    EXPECT_FLOAT_EQ(cut.Impact, 0.3f);
    // Neither state is in this model. The blow then takes the attack's state together with the
    // attack's impact of 0.35, not the 0.3 of a cut, so the hit falls in time with the clip that
    // is played.
    for (const char* state : {"Cleave", "Dance"}) {
        UA::Cue c = UA::Blow(r.Anim, state);
        EXPECT_STREQ(c.State, "Attack") << state;
        EXPECT_FLOAT_EQ(c.Impact, 0.35f);
    }
}

TEST(UnitAnimator, LocomotionAndDeathFollowTheControllersConvention) {
    // Where the controller has a Speed parameter, moving sets it to 4 and leaves the choice of
    // state to the controller. This one has no transitions, so it stays in "Idle" although it has
    // a "Run".
    Rigged speedOnly({"Idle", "Run"}, {{"Speed", ParameterType::Float, 0}});
    UA::Locomotion(speedOnly.Anim, true, 0.1f);
    EXPECT_FLOAT_EQ(speedOnly.Anim->GetFloat("Speed"), 4);
    speedOnly.W.Step(0.2f);
    EXPECT_EQ(speedOnly.CurrentName(), "Idle");

    // Without the parameter the states are played directly, here under their lower-case names.
    // Each step of 0.1 s outlasts the fade of 0.05 s, so the current state is already the new one.
    Rigged states({"idle", "walk", "death"});
    UA::Locomotion(states.Anim, true, 0.05f);
    states.W.Step(0.1f);
    EXPECT_EQ(states.CurrentName(), "walk");
    UA::Locomotion(states.Anim, false, 0.05f);
    states.W.Step(0.1f);
    EXPECT_EQ(states.CurrentName(), "idle");
    UA::Die(states.Anim);
    states.W.Step(0.1f);
    EXPECT_EQ(states.CurrentName(), "death");

    // With a Dead flag, dying raises the flag. No transition here listens to it, so the test plays
    // "Death" itself.
    Rigged flagged({"Idle", "Death"}, {{"Dead", ParameterType::Bool, 0}});
    UA::Die(flagged.Anim);
    EXPECT_TRUE(flagged.Anim->GetBool("Dead"));
    UA::Play(flagged.Anim, "Death", -1, 0.05f);
    // A null state name must be ignored: the "Death" asked for one line above is still what the
    // animator reaches.
    UA::Play(flagged.Anim, nullptr, 0, 0.05f);
    flagged.W.Step(0.1f);
    EXPECT_EQ(flagged.CurrentName(), "Death");
}

TEST(UnitAnimator, AnUnusableAnimatorIsLeftAlone) {
    Rigged r({"Attack", "Death"}, {{"Speed", ParameterType::Float, 0}});
    // The controller has the state and the parameter, so the refusals below come from the inactive
    // node alone. Speed stays at 0 where a usable animator would get 4.
    r.Anim->Owner()->SetActive(false);
    EXPECT_FALSE(UA::Usable(r.Anim));
    EXPECT_FALSE(UA::Has(r.Anim, "Attack"));
    EXPECT_FALSE(UA::Of(r.Anim, UnitAction::Attack).Ok());
    EXPECT_FALSE(UA::Blow(r.Anim, "Attack").Ok());
    UA::Locomotion(r.Anim, true, 0.1f);
    EXPECT_FLOAT_EQ(r.Anim->GetFloat("Speed"), 0);
    EXPECT_FALSE(UA::Usable(nullptr));
    EXPECT_FALSE(UA::Of(nullptr, UnitAction::Hit).Ok());
    // There is nothing to read back from a null animator; these two calls pass by returning.
    UA::Die(nullptr);
    UA::Locomotion(nullptr, false, 0);

    Rigged none({});
    // An active animator without a controller has no states to ask about, so it is not usable
    // either.
    none.Anim->Controller = nullptr;
    EXPECT_FALSE(UA::Usable(none.Anim));
}

TEST(UnitAnimator, TheGamesFiguresHaveAClipForEveryCue) {
    World world;
    std::vector<Node*> figures;
    figures.push_back(
        &Taluma::Art::Models::Spawn(world, *Taluma::Art::Models::OutfitFigure("hunter", true), "hero"));
    for (const std::string& key : Taluma::Art::Models::EnemyKeys()) {
        figures.push_back(Taluma::Art::Models::SpawnEnemy(world, key));
    }
    for (Node* n : figures) {
        auto* anim = n->Get<Animator>();
        if (!anim) {
            // Only the seal goes without one: the unit view spins it.
            EXPECT_EQ(n->Name, "mist_seal");
            continue;
        }
        // The actions are tried by number, 0 to 7. An action numbered 8 or higher needs this bound
        // raised to be covered.
        for (int a = 0; a < 8; ++a) {
            // Beasts neither throw nor flourish a blade.
            if ((UnitAction(a) == UnitAction::Throw || UnitAction(a) == UnitAction::Flourish) &&
                !anim->IsHuman()) {
                continue;
            }
            EXPECT_TRUE(UA::Of(anim, UnitAction(a)).Ok()) << n->Name << " action " << a;
        }
        // A blow may fall back to the attack, so Ok here means that some clip answers the cut, not
        // that the figure has a state of that name.
        for (const char* cut : UA::Cuts) {
            EXPECT_TRUE(UA::Blow(anim, cut).Ok()) << n->Name;
        }
        UA::Locomotion(anim, true, 0.1f);
        // A value of 4 shows that the figure's controller has the Speed parameter, so it walks by
        // that and not by named states.
        EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 4);
    }
}
