// Animator: states, fixed-time fades with offset, rate, progress, the idle/run blend, follow-ups,
// bool transitions, bone lookup and poses laid over the animation.
#include <gtest/gtest.h>

#include "engine/scene/animator.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

namespace {

// A clip turning the "Arm" bone about z from 0 to the given degrees over its length.
std::shared_ptr<AnimationClip> Swing(std::string name, float degrees, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    clip->Smooth = false;
    clip->Tracks.push_back(
        {.Bone = "Arm", .Rotation = {{0, glm::quat(1, 0, 0, 0)}, {length, AngleAxis(degrees, Forward)}}});
    return clip;
}

float ArmAngle(const Node& arm) {
    return glm::degrees(glm::angle(arm.LocalRotation()));
}

struct Rig {
    Taluma::Engine::Scene::World World;
    Node* Root;
    Node* Arm;
    Node* Spine;
    Animator* Anim;

    Rig() {
        Root = &World.Create("Model");
        Spine = &World.Create("Spine", Root);
        Arm = &World.Create("Arm", Spine);
        auto c = std::make_shared<AnimatorController>();
        c->States.push_back({.Name = "Idle", .Clip = Swing("idle", 10, 1, true)});
        c->States.push_back(
            {.Name = "Attack", .Clip = Swing("attack", 90, 0.5f, false), .Then = "Idle", .ThenFade = 0.1f});
        c->States.push_back({.Name = "Locomotion",
                             .BlendParameter = "Speed",
                             .Blend = {{0, Swing("stand", 0, 1, true)}, {4, Swing("run", 80, 0.5f, true)}}});
        c->States.push_back({.Name = "Death", .Clip = Swing("death", 60, 0.4f, false)});
        c->Parameters = {{"Speed", ParameterType::Float, 0}, {"Dead", ParameterType::Bool, 0}};
        c->Transitions = {{.To = "Death", .Parameter = "Dead", .Value = true, .Fade = 0.08f}};
        Anim = &Root->Add<Animator>();
        Anim->Controller = c;
        auto avatar = std::make_shared<Avatar>();
        avatar->Humanoid = true;
        avatar->Bones[size_t(HumanBone::Spine)] = "Spine";
        avatar->Bones[size_t(HumanBone::RightHand)] = "Arm";
        Anim->Avatar = avatar;
    }
};

} // namespace

TEST(Animator, StatesProgressAtTheirRateAndFadeInFixedTime) {
    Rig rig;
    EXPECT_TRUE(rig.Anim->Usable());
    EXPECT_TRUE(rig.Anim->HasState("Attack"));
    EXPECT_TRUE(rig.Anim->HasState(StateHash("Idle")));
    EXPECT_FALSE(rig.Anim->HasState("attack"));
    EXPECT_TRUE(rig.Anim->HasParameter("Speed", ParameterType::Float));
    EXPECT_FALSE(rig.Anim->HasParameter("Speed", ParameterType::Bool));

    rig.World.Step(0.5f);
    EXPECT_EQ(rig.Anim->Current().Name, "Idle");
    EXPECT_NEAR(rig.Anim->Current().NormalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(ArmAngle(*rig.Arm), 5, 1e-3f);

    // A fade of 0.2 s starting 0.25 s into the attack: halfway through, the pose is half each.
    rig.Anim->CrossFade("Attack", 0.2f, 0.25f);
    rig.World.Step(0.1f);
    ASSERT_TRUE(rig.Anim->InTransition());
    EXPECT_EQ(rig.Anim->Next()->Name, "Attack");
    EXPECT_NEAR(rig.Anim->Next()->NormalizedTime, 0.35f / 0.5f, 1e-5f);
    float idle = 6, attack = 90 * 0.7f;
    EXPECT_NEAR(ArmAngle(*rig.Arm), (idle + attack) / 2, 0.5f);
    rig.World.Step(0.1f);
    EXPECT_FALSE(rig.Anim->InTransition());
    EXPECT_EQ(rig.Anim->Current().Name, "Attack");

    // Rate doubles the speed; a played-out clip hands over to its follow-up.
    rig.Anim->Rate = 2;
    rig.World.Step(0.03f);
    EXPECT_NEAR(rig.Anim->Current().NormalizedTime, (0.45f + 0.06f) / 0.5f, 1e-4f);
    EXPECT_EQ(rig.Anim->Next()->Name, "Idle");
    rig.World.Step(0.1f);
    EXPECT_EQ(rig.Anim->Current().Name, "Idle");

    // Unknown states are ignored; a negative offset starts at 0.
    rig.Anim->CrossFade("Nope", 0.1f);
    EXPECT_FALSE(rig.Anim->InTransition());
    rig.Anim->Play("Death", -3);
    EXPECT_EQ(rig.Anim->Current().NormalizedTime, 0);
}

TEST(Animator, IdleRunBlendAndBoolTransition) {
    Rig rig;
    rig.Anim->Play("Locomotion");
    rig.Anim->SetFloat("Speed", 2);
    rig.World.Step(0.25f);
    // Halfway between a 1 s stand and a 0.5 s run: the state lasts 0.75 s and both clips share
    // its normalised time (1/3), so the run is at 80 × 1/3 and the blend halves it.
    EXPECT_NEAR(rig.Anim->Current().Length, 0.75f, 1e-5f);
    EXPECT_NEAR(ArmAngle(*rig.Arm), 80.0f / 3 / 2, 0.2f);

    rig.Anim->SetBool("Dead", true);
    EXPECT_TRUE(rig.Anim->GetBool("Dead"));
    rig.World.Step(0.01f);
    EXPECT_EQ(rig.Anim->Next()->Name, "Death");
    rig.World.Step(0.2f);
    EXPECT_EQ(rig.Anim->Current().Name, "Death");
    rig.World.Step(0.2f);
    EXPECT_EQ(rig.Anim->Current().Name, "Death") << "no fade back into the state it is in";
}

TEST(Animator, BonesByRoleAndTurnsLaidAfterPosingDoNotPileUp) {
    Rig rig;
    EXPECT_EQ(rig.Anim->Bone(HumanBone::Spine), rig.Spine);
    EXPECT_EQ(rig.Anim->Bone(HumanBone::Head), nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        rig.World.Step(0.02f);
        // The spine has no track; a late turn of 10 degrees each frame must not add up.
        rig.Spine->SetRotation(AngleAxis(10, Right) * rig.Spine->Rotation());
    }
    EXPECT_NEAR(glm::degrees(glm::angle(rig.Spine->LocalRotation())), 10, 1e-3f);

    Avatar captured;
    rig.Spine->SetLocalRotation(AngleAxis(5, Up));
    captured.CaptureRest(*rig.Root);
    EXPECT_EQ(captured.RestRotations.size(), 2u);
    EXPECT_NEAR(glm::degrees(glm::angle(captured.RestRotations.at("Spine"))), 5, 1e-3f);

    // A disabled or controller-less animator is not usable and leaves the bones alone.
    rig.Anim->Enabled = false;
    rig.Arm->SetLocalRotation(glm::quat(1, 0, 0, 0));
    rig.World.Step(0.3f);
    EXPECT_EQ(ArmAngle(*rig.Arm), 0);
    Animator bare;
    EXPECT_FALSE(bare.Usable());
    EXPECT_EQ(bare.Current().Name, "");
    EXPECT_FALSE(bare.HasState("Idle"));

    // A copied model animates its own bones.
    rig.Anim->Enabled = true;
    Node& copy = rig.World.Instantiate(*rig.Root);
    rig.World.Step(0.5f);
    EXPECT_NEAR(ArmAngle(*copy.Find("Spine/Arm")), ArmAngle(*rig.Arm), 1e-3f);
    EXPECT_GT(ArmAngle(*copy.Find("Spine/Arm")), 1);
}

TEST(Animator, AFadeInterruptingAFadeCarriesOnFromTheShownPose) {
    Rig rig;
    rig.World.Step(0.5f); // idle at 5 degrees
    rig.Anim->CrossFade("Attack", 0.4f);
    rig.World.Step(0.2f);
    float shown = ArmAngle(*rig.Arm);
    // Death starts from the half-blended pose, not from either state alone.
    rig.Anim->CrossFade("Death", 0.3f);
    rig.World.Step(0.001f);
    EXPECT_NEAR(ArmAngle(*rig.Arm), shown, 0.6f);
    EXPECT_EQ(rig.Anim->Next()->Name, "Death");
    rig.World.Step(0.3f);
    EXPECT_EQ(rig.Anim->Current().Name, "Death");
    EXPECT_FALSE(rig.Anim->InTransition());
    EXPECT_NEAR(ArmAngle(*rig.Arm), 60 * 0.301f / 0.4f, 0.5f);
}
