// Held-prop tracks: sampling, the still grip, the rig correction and placement; the seal's spin.
#include <gtest/gtest.h>

#include "art/models/outfits.h"
#include "engine/scene/world.h"
#include "game/avatar/prop_motion.h"

using namespace Taluma::Engine::Scene;
using Taluma::Game::Combat::PropMotion;
using Taluma::Game::Combat::SealSpin;

namespace {

glm::quat Yaw(float degrees) {
    return AngleAxis(degrees, Up);
}

// The dot product of two unit quaternions is the cosine of half the angle between them. Near 1
// acos is so steep that float rounding alone can show as a few hundredths of a degree, hence the
// tolerance of 0.2 in the checks.
float Degrees(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Three samples over a length of 1 stand at 0, 0.5 and 1. The heights rise unevenly, 0, 1, 3, so
// blending the wrong pair of neighbours gives a wrong number.
PropMotion::Track ThreeSamples(bool loop) {
    return {"Attack", 1, loop, {Yaw(0), Yaw(40), Yaw(80)}, {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}};
}

} // namespace

TEST(PropMotion, SamplesWrapOrClampAndBlendNeighbours) {
    struct Case {
        bool Loop;
        float T;
        float Yaw;
        float Y;
    };
    // Looped, 1.25 wraps to 0.25, half way between the first two samples: yaw 20, height 0.5.
    // Unlooped, 1.25 stops at the last sample and -1 at the first, while 0.75 is half way between
    // the last two: yaw 60, height 2.
    for (const Case& c : {Case{true, 1.25f, 20, 0.5f}, Case{true, 0.25f, 20, 0.5f}, Case{false, 1.25f, 80, 3},
                          Case{false, 0.75f, 60, 2}, Case{false, -1, 0, 0}}) {
        auto [rot, pos] = PropMotion::Sample(ThreeSamples(c.Loop), c.T);
        EXPECT_NEAR(Degrees(rot, Yaw(c.Yaw)), 0, 0.2f) << c.T;
        EXPECT_NEAR(pos.y, c.Y, 1e-4f) << c.T;
    }
    // A single sample has no neighbour to blend with, so it holds for any time asked, and a track
    // without samples gives the identity and zero.
    PropMotion::Track one{"Hold", 1, false, {Yaw(30)}, {{1, 2, 3}}};
    for (float t : {0.0f, 0.5f, 2.0f}) {
        auto [rot, pos] = PropMotion::Sample(one, t);
        EXPECT_NEAR(Degrees(rot, Yaw(30)), 0, 0.2f);
        EXPECT_EQ(pos, glm::vec3(1, 2, 3));
    }
    auto [rot, pos] = PropMotion::Sample(PropMotion::Track{}, 0.5f);
    EXPECT_EQ(rot, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(pos, glm::vec3(0));
}

TEST(PropMotion, FindGripAndReload) {
    PropMotion m;
    m.Tracks = {{"", 1, false, {Yaw(5)}, {}},
                ThreeSamples(false),
                {"Idle", 1, true, {Yaw(10), Yaw(10.5f)}, {}},
                {"Attack", 1, false, {Yaw(1)}, {}}};
    // The later of two tracks with one state wins; unnamed tracks are skipped.
    ASSERT_TRUE(m.Find(StateHash("Attack")));
    // The later "Attack" has one rotation and the earlier has three, so the size shows which one
    // was found.
    EXPECT_EQ(m.Find(StateHash("Attack"))->Rot.size(), 1u);
    EXPECT_FALSE(m.Find(StateHash("")));
    EXPECT_FALSE(m.Find(StateHash("Run")));
    // The unnamed still track is first in the list.
    EXPECT_NEAR(Degrees(m.Grip(), Yaw(5)), 0, 0.2f);
    // The tracks are changed behind the grip's back: it keeps its cached 5 degrees until Reload
    // makes it search the list again.
    m.Tracks.erase(m.Tracks.begin());
    EXPECT_NEAR(Degrees(m.Grip(), Yaw(5)), 0, 0.2f) << "cached until reloaded";
    m.Reload();
    // The first track left swings by 80 degrees and is passed over. "Idle" moves by half a degree,
    // which still counts as still, and its first sample becomes the grip.
    EXPECT_NEAR(Degrees(m.Grip(), Yaw(10)), 0, 0.2f);
    m.Tracks = {ThreeSamples(false)};
    m.Reload();
    // With a moving track alone there is no still one to take, so the grip is the identity.
    EXPECT_EQ(m.Grip(), glm::quat(1, 0, 0, 0));
}

TEST(PropMotion, ToSourceAndPlace) {
    PropMotion m;
    m.HandRest = Yaw(30);
    // Not humanoid, or no animator: the recorded poses are used unchanged.
    World world;
    Node& plain = world.Create("plain");
    auto& anim = plain.Add<Animator>();
    EXPECT_EQ(m.ToSource(&anim), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(m.ToSource(nullptr), glm::quat(1, 0, 0, 0));
    // Our rig's hands rest with the root's axes, so the correction is the recorded rest itself.
    Node& hero =
        Taluma::Art::Models::Spawn(world, *Taluma::Art::Models::OutfitFigure("hunter", false), "hero");
    auto* heroAnim = hero.Get<Animator>();
    EXPECT_NEAR(Degrees(m.ToSource(heroAnim), Yaw(30)), 0, 0.2f);
    Node* hand = heroAnim->Bone(HumanBone::RightHand);
    // The hand is posed 50 degrees away, yet its rest rotation stays the identity: the rest must
    // not follow the current pose.
    hand->SetLocalRotation(Yaw(50));
    EXPECT_NEAR(Degrees(PropMotion::RestRotation(*heroAnim, *hand), glm::quat(1, 0, 0, 0)), 0, 0.2f);

    Node& h = world.Create("hand");
    // A yaw of 90 turns forward into right, so the offset of 1 forward in the hand's axes moves
    // the prop from x 1 to x 2. ItemInProp multiplies on the right, which applies it within the
    // hand's frame.
    h.SetPositionAndRotation({1, 2, 3}, Yaw(90));
    auto [pos, rot] = PropMotion::Place(h, glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0), {0, 0, 1});
    EXPECT_NEAR(glm::distance(pos, glm::vec3(2, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(Degrees(rot, Yaw(90) * PropMotion::ItemInProp), 0, 0.2f);
}

TEST(SealSpin, PhaseFromPlaceSpinAndBob) {
    World world;
    Node& seal = world.Create("seal");
    seal.SetLocalPosition({1, 0, 2});
    auto& spin = seal.Add<SealSpin>();
    // The phase is taken from the position when the spin begins, so the seal has to be placed
    // first.
    spin.Begin();
    EXPECT_NEAR(spin.Phase(), 5.1f, 1e-5f);
    spin.Tick(0);
    EXPECT_NEAR(Degrees(seal.LocalRotation(), Yaw(153)), 0, 0.2f);
    EXPECT_NEAR(seal.LocalPosition().y, 0.06f * std::sin(5.1f), 1e-5f);
    // One second on, the yaw has gone from 153 to 193, or 40 degrees a second. The height follows
    // the sine of 1.6 times the time plus the phase and is set anew, not added to the last bob; x
    // keeps its place.
    spin.Tick(1);
    EXPECT_NEAR(Degrees(seal.LocalRotation(), Yaw(193)), 0, 0.2f);
    EXPECT_NEAR(seal.LocalPosition().y, 0.06f * std::sin(1.6f + 5.1f), 1e-5f);
    EXPECT_FLOAT_EQ(seal.LocalPosition().x, 1);
}
