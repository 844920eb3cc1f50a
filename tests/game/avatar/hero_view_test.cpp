// Hero view poses over the hunter's figure and over a bare node, and the blade grip at rest.
#include <gtest/gtest.h>

#include "art/models/outfits.h"
#include "engine/scene/space.h"
#include "engine/scene/world.h"
#include "game/avatar/hero_view.h"

using namespace Taluma::Engine::Scene;
using Taluma::Game::Combat::BladeGrip;
using Taluma::Game::Combat::HeroView;

namespace {

// The w of a unit quaternion is the cosine of half the angle, so w of about 0.924 gives 45
// degrees. The absolute value treats q and -q as the one rotation they are, and the clamp keeps
// rounding from taking acos out of its range.
float Degrees(const glm::quat& q) {
    return glm::degrees(2 * std::acos(std::clamp(std::abs(q.w), 0.0f, 1.0f)));
}

} // namespace

TEST(HeroView, AimTurnIsClampedAndWeighted) {
    // Forward to right is 90 degrees, cut to 45. Weight 0.5 then gives 22.5, so the weight applies
    // after the limit; applied before it, 90 times 0.5 would still give 45. The third case, about
    // 11.3 degrees, is under the limit and passes whole, and a zero direction gives no turn.
    EXPECT_NEAR(Degrees(HeroView::Onto({0, 0, 1}, {1, 0, 0}, 1)), 45, 0.01f);
    EXPECT_NEAR(Degrees(HeroView::Onto({0, 0, 1}, {1, 0, 0}, 0.5f)), 22.5f, 0.01f);
    EXPECT_NEAR(Degrees(HeroView::Onto({0, 0, 1}, {0.2f, 0, 1}, 1)), glm::degrees(std::atan(0.2f)), 0.01f);
    EXPECT_NEAR(Degrees(HeroView::Onto({0, 0, 0}, {1, 0, 0}, 1)), 0, 1e-4f);
}

TEST(HeroView, SidestepLeansAwayHoldsAndComesHome) {
    World world;
    Node& n = world.Create("hero");
    HeroView v(&n, nullptr, nullptr);
    v.Sidestep({0, 0, -0.25f}, 0.3f, true);
    EXPECT_FLOAT_EQ(v.LeanTarget(), -16); // an offset of exactly 0 leans as a step to the right
    v.Sidestep({-1.15f, 0, -0.25f}, 0.3f, true);
    EXPECT_FLOAT_EQ(v.LeanTarget(), 16);
    // Ten ticks make 0.2 s, by which the node has reached the whole offset. Thirty more bring the
    // total to 0.8 s, when it is back at 0 and the lean target is cleared.
    for (int i = 0; i < 10; ++i) {
        v.Tick(0.02f);
    }
    EXPECT_NEAR(n.Position().x, -1.15f, 1e-4f);
    for (int i = 0; i < 30; ++i) {
        v.Tick(0.02f);
    }
    EXPECT_NEAR(n.Position().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(v.LeanTarget(), 0);
    // Without bones the late pose only seats the weapons, and the off hand falls back to the chest.
    v.LatePose();
    EXPECT_NEAR(glm::length(v.OffHand() - (v.Chest() + Up * 0.45f + Forward * 0.3f)), 0, 1e-4f);
}

TEST(HeroView, AimPoseTurnsTheGunArmOfTheFigure) {
    World world;
    Node& hero =
        Taluma::Art::Models::Spawn(world, *Taluma::Art::Models::OutfitFigure("hunter", false), "hero");
    auto* anim = hero.GetInChildren<Animator>(true).front();
    ASSERT_TRUE(anim->IsHuman());
    HeroView v(&hero, anim, nullptr);
    Node* upper = anim->Bone(HumanBone::RightUpperArm);
    Node* hand = anim->Bone(HumanBone::RightHand);
    // The target lies straight ahead of the shoulder, so the wanted arm direction is exactly
    // forward.
    glm::vec3 target = upper->Position() + glm::vec3(0, 0, 3);
    v.Aim(target);
    // Twenty ticks of 0.05 s make one second, enough for the aim weight to reach 1 before the pose
    // is measured.
    for (int i = 0; i < 20; ++i) {
        v.Tick(0.05f);
    }
    EXPECT_FLOAT_EQ(v.AimWeight(), 1);
    // Measured after the ticks and just before the late pose, so the difference between the two
    // directions comes from the late pose alone.
    glm::vec3 before = glm::normalize(hand->Position() - upper->Position());
    v.LatePose();
    glm::vec3 after = glm::normalize(hand->Position() - upper->Position());
    glm::vec3 want = glm::normalize(target - upper->Position());
    // At most 45 degrees nearer to the target, never farther.
    EXPECT_GT(glm::dot(after, want), glm::dot(before, want));
    EXPECT_LE(glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f))), 45.1f);
}

TEST(BladeGrip, RestsWithoutMotion) {
    World world;
    Node& blade = world.Create("blade");
    Node& rest = world.Create("Rest", &blade);
    rest.SetLocalRotation(AngleAxis(30, Right));
    blade.SetLocalPosition({1, 2, 3});
    // With no motion given, the blade's own position of (1, 2, 3) is dropped for zero and it turns
    // by the angle of its Rest child. Degrees has no sign, so the last check is on the size of the
    // turn.
    BladeGrip grip(&blade, nullptr, nullptr);
    grip.Late();
    EXPECT_FALSE(grip.Live());
    EXPECT_NEAR(glm::length(blade.LocalPosition()), 0, 1e-6f);
    EXPECT_NEAR(Degrees(blade.LocalRotation()), 30, 0.01f);
}
