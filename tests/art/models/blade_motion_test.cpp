// The blade's motion baked from the clips: a track for every blade blow, resting at the stance at
// both ends, turning the blade in the hand through the swing, within the wrist's reach.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "art/models/blade_motion.h"
#include "art/models/clips.h"
#include "engine/scene/animator_controller.h"
#include "game/avatar/blade_grip.h"

using namespace Taluma::Art::Models;
using Taluma::Game::Combat::BladeGrip;
using Taluma::Game::Combat::PropMotion;

namespace {

float Degrees(const glm::quat& q) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(q.w))));
}

} // namespace

TEST(BladeMotion, EveryBladeBlowHasATrackThatRestsAtItsEndsAndTurnsThroughTheSwing) {
    const auto motion = BladeMotion();
    ASSERT_EQ(motion->Tracks.size(), BladeStates().size());
    for (const std::string& state : BladeStates()) {
        SCOPED_TRACE(state);
        const auto clip = std::find_if(HumanClips().begin(), HumanClips().end(),
                                       [&](const ClipInfo& c) { return c.Name == state; });
        ASSERT_NE(clip, HumanClips().end());
        const PropMotion::Track* track = motion->Find(Taluma::Engine::Scene::StateHash(state));
        ASSERT_NE(track, nullptr);
        EXPECT_FALSE(track->Loop);
        EXPECT_FLOAT_EQ(track->Length, clip->Length);
        EXPECT_GE(track->Rot.size(), size_t(clip->Length * motion->Fps));
        EXPECT_EQ(track->Pos.size(), track->Rot.size());
        // The blow starts and ends in the stance, where the hand alone holds the blade.
        EXPECT_LT(Degrees(track->Rot.front()), 0.5f);
        EXPECT_LT(Degrees(track->Rot.back()), 0.5f);
        float most = 0;
        float at = 0;
        for (size_t i = 0; i < track->Rot.size(); ++i) {
            const float d = Degrees(track->Rot[i]);
            if (d > most) {
                most = d;
                at = float(i) / float(track->Rot.size() - 1) * clip->Length;
            }
        }
        EXPECT_GT(most, 20) << "at " << at;
        EXPECT_LE(most, BladeGrip::WristReach + 0.01f) << "at " << at;
    }
    // No track holds still, so the blade's hold is the hand's own.
    EXPECT_LT(Degrees(motion->Grip()), 1e-3f);
}
