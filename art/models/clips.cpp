// Humanoid key poses. Each key names the turns of the bones away from the rest pose (arms hanging,
// legs straight); the hips' height is found at every key so that the lower foot (or, lying down,
// the lowest part of the body) touches the ground. Attacks anticipate, strike at their impact time
// and recover.
#include "art/models/clips.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/space.h"

namespace Taluma::Art::Models {

namespace {

using B = HumanBone;
using Engine::Scene::AnimationClip;
using glm::vec3;

// Turns hand-written key poses into animation clips for a given skeleton and wraps them in a state
// machine. Author builds the key lists as bone turns in degrees, and Bake has Resample walk them
// in steps of at most a sixtieth of a second. At each step Bake blends the two neighbouring poses,
// bends them for a stooped build, lets Lowest measure how far the figure hangs above or below the
// ground, and writes the bone tracks. LocomotionController then gives the finished clips their
// states. Ground tells Lowest whether the soles alone count or the trunk, limbs and head as well.
enum class Ground { Feet, Body };

// A pose holds pitch, yaw and roll in degrees for each bone, and zero means the rest pose, so a
// bone that is not named hangs at rest. Negative pitch swings a hanging arm or leg forward.
// Outward roll is positive on the right side and negative on the left. Shift moves the hips, and
// its height is thrown away when baking.
struct Pose {
    std::array<vec3, BoneCount> E{};
    vec3 Shift{0};
    Ground On = Ground::Feet;
    vec3& operator[](B b) { return E[size_t(b)]; }
    Pose& Set(B b, vec3 e) {
        E[size_t(b)] = e;
        return *this;
    }
    // Right and left arm as mirror images: pitch the same, yaw and roll turned.
    Pose& Arms(vec3 upper, vec3 lower) {
        Set(B::RightUpperArm, upper).Set(B::RightLowerArm, lower);
        Set(B::LeftUpperArm, {upper.x, -upper.y, -upper.z})
            .Set(B::LeftLowerArm, {lower.x, -lower.y, -lower.z});
        return *this;
    }
    // A hand that is not given is turned back to zero, not left as the pose had it.
    Pose& Right(vec3 upper, vec3 lower, vec3 hand = {0, 0, 0}) {
        return Set(B::RightUpperArm, upper).Set(B::RightLowerArm, lower).Set(B::RightHand, hand);
    }
    Pose& Left(vec3 upper, vec3 lower, vec3 hand = {0, 0, 0}) {
        return Set(B::LeftUpperArm, upper).Set(B::LeftLowerArm, lower).Set(B::LeftHand, hand);
    }
    // Thighs are written with pitch alone, which wipes any yaw and roll set before. Poses that
    // need splayed legs must therefore call this first and set the upper legs after it, as Stand
    // and Ready do. The feet take back four fifths of the summed pitch: a thigh of 10 and a knee
    // of 22 turn the foot by -25.6.
    Pose& Legs(float rightThigh, float rightKnee, float leftThigh, float leftKnee) {
        Set(B::RightUpperLeg, {rightThigh, 0, 0}).Set(B::RightLowerLeg, {rightKnee, 0, 0});
        Set(B::LeftUpperLeg, {leftThigh, 0, 0}).Set(B::LeftLowerLeg, {leftKnee, 0, 0});
        // Feet stay level with the ground.
        Set(B::RightFoot, {-(rightThigh + rightKnee) * 0.8f, 0, 0});
        Set(B::LeftFoot, {-(leftThigh + leftKnee) * 0.8f, 0, 0});
        return *this;
    }
    Pose& Trunk(vec3 spine, vec3 chest = {0, 0, 0}, vec3 head = {0, 0, 0}) {
        return Set(B::Spine, spine).Set(B::Chest, chest).Set(B::Head, head);
    }
};

// Arms a little out from the body, the right forearm raised to carry a weapon, knees soft.
Pose Stand() {
    Pose p;
    p.Right({-14, 0, 9}, {-32, 0, 0});
    p.Left({-4, 0, -8}, {-14, 0, 0});
    p.Legs(-4, 6, -6, 7);
    // The thighs get their pitch a second time here because Set replaces the whole turn; only the
    // outward roll of 3 is new.
    p.Set(B::RightUpperLeg, {-4, 0, 3}).Set(B::LeftUpperLeg, {-6, 0, -3});
    return p;
}

// Feet apart, left foot forward, weight low.
Pose Ready() {
    Pose p = Stand();
    p.Legs(10, 22, -24, 26);
    // Same pitch as in the line above, now with yaw and roll, so the two lines must be changed
    // together.
    p.Set(B::RightUpperLeg, {10, 8, 6}).Set(B::LeftUpperLeg, {-24, -6, -6});
    p.Trunk({6, 8, 0}, {0, 6, 0}, {-4, -12, 0});
    p.Right({-30, 0, 12}, {-48, 0, 0});
    p.Left({-22, 0, -14}, {-52, 0, 0});
    return p;
}

// Lowers a copy of the pose: the thighs go forward by the depth and the knees bend by 1.8 times as
// much. Ready with a depth of 10 has its right thigh go from 10 to 0 and its knee from 22 to 40.
// The hips sink only later, when Bake puts the soles back on the ground. Going through Legs drops
// the thighs' yaw and roll.
Pose Crouch(Pose p, float depth) {
    p.Legs(p[B::RightUpperLeg].x - depth, p[B::RightLowerLeg].x + depth * 1.8f, p[B::LeftUpperLeg].x - depth,
           p[B::LeftLowerLeg].x + depth * 1.8f);
    // This lean lasts only until a later Trunk call replaces it. Most callers make one; Guard's
    // low pose keeps the lean, its spine going from 8 to 9.
    p[B::Spine].x += depth * 0.5f;
    return p;
}

// Time is in seconds from the start of the clip. Keys must stand in rising order, since Resample
// takes each neighbouring pair as one span.
struct Keyed {
    float Time;
    Models::Pose At;
};

// The first key is at 0 and the last at Info.Length. When there is an impact, one key must lie at
// exactly that time, because Resample compares the two floats for equality to choose the easing.
struct Authored {
    ClipInfo Info;
    std::vector<Keyed> Keys;
};

// Poses keep degrees so they can be edited by hand; the turn to a quaternion happens here, just
// before blending.
glm::quat Q(const vec3& e) {
    return Engine::Scene::Euler(e.x, e.y, e.z);
}

// The lowest point of the figure for bone turns and a hips shift: the soles, and when lying down
// the trunk, the limbs and the head (with room for a hat's brim).
float Lowest(const Skeleton& s, const std::array<glm::quat, BoneCount>& rot, const vec3& shift, Ground on,
             float headRoom) {
    // The offsets below are for a figure 1.8 tall, and k scales them to this build.
    PosedSkeleton posed = PoseSkeleton(s, rot, shift);
    float k = s.Build.Height / 1.8f;
    float low = 1e9f;
    for (B foot : {B::LeftFoot, B::RightFoot}) {
        // Five points under the foot, behind, ahead and to both sides of the bone, so that a
        // tilted foot is measured at whichever edge hangs lowest.
        for (vec3 c : {vec3(0, -0.08f, -0.086f), vec3(0, -0.075f, 0.18f), vec3(0.05f, -0.08f, 0.05f),
                       vec3(-0.05f, -0.08f, 0.05f), vec3(0, -0.08f, 0.05f)}) {
            low = std::min(low, posed.Point(foot, c * k).y);
        }
    }
    // The feet still count here; the body only adds candidates to the minimum.
    if (on == Ground::Body) {
        for (int i = 0; i < BoneCount; ++i) {
            // Bones are treated as balls, thicker for the trunk. The test relies on the enum
            // putting the hips and trunk at or before Chest, so reordering HumanBone would change
            // which bones get the 0.13 radius.
            float r = (i <= int(B::Chest) ? 0.13f : 0.06f) * k;
            low = std::min(low, posed.Position[size_t(i)].y - r);
        }
        // Eight points, 45 degrees apart, on a ring around the head at the brim's radius. Without
        // them a wide hat would sink into the ground when the figure lies down. headRoom is scaled
        // by k too, so it is given for a figure 1.8 tall.
        for (int a = 0; a < 8; ++a) {
            float t = glm::radians(45.0f * float(a));
            vec3 rim(std::sin(t) * headRoom, 0.12f, std::cos(t) * headRoom);
            low = std::min(low, posed.Point(B::Head, rim * k).y);
        }
        // The hand bone sits at the wrist end, so a point 0.1 further on, less a thickness of
        // 0.04, stands for the fingers.
        for (B hand : {B::LeftHand, B::RightHand}) {
            low = std::min(low, posed.Point(hand, vec3(0, -0.1f, 0) * k).y - 0.04f * k);
        }
    }
    return low;
}

// Baking depends on the skeleton because its height, proportions and stoop decide where the ground
// is met. Clips baked for one build would float or sink on another.
std::shared_ptr<const AnimationClip> Bake(const Skeleton& s, const Authored& a, float headRoom) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = a.Info.Name;
    clip->Length = a.Info.Length;
    clip->Loop = a.Info.Loop;
    // Easing is already in the closely spaced samples, so the clip asks for no smoothing of its
    // own.
    clip->Smooth = false;
    const auto& names = BoneNames();
    // Tracks stand in bone order, and the loops below index them by bone number; the name is what
    // each track carries to say which bone it turns.
    std::vector<Engine::Scene::BoneTrack> tracks(BoneCount);
    for (int i = 0; i < BoneCount; ++i) {
        tracks[size_t(i)].Bone = names[size_t(i)];
    }
    std::vector<float> times;
    for (const Keyed& key : a.Keys) {
        times.push_back(key.Time);
    }
    // Run alone is sampled evenly. Easing would slow the legs at each of its five keys and make
    // the stride stutter.
    Resample(times, a.Info.Impact, a.Info.Name == "Run", [&](size_t k, float e, float t) {
        const Keyed& from = a.Keys[k];
        const Keyed& to = a.Keys[k + 1];
        std::array<glm::quat, BoneCount> rot;
        for (int i = 0; i < BoneCount; ++i) {
            // Blending takes the shorter way round, so two neighbouring keys must not turn a bone
            // by 180 degrees or more, or it would swing the wrong way.
            rot[size_t(i)] = glm::slerp(Q(from.At.E[size_t(i)]), Q(to.At.E[size_t(i)]), e);
        }
        vec3 shift = glm::mix(from.At.Shift, to.At.Shift, e);
        // The height must be zero while Lowest measures, since its result becomes the height a few
        // lines down.
        shift.y = 0;
        // One lying key is enough to measure the whole span by the body. While the figure falls
        // the trunk or head may get below the feet, and measuring soles alone would push them
        // through the ground.
        Ground on = from.At.On == Ground::Body || to.At.On == Ground::Body ? Ground::Body : Ground::Feet;
        // The stoop is added after blending, so the authored poses serve straight and bent builds
        // alike. A stoop of 20 bends the spine by 9, the chest by 8 and the neck by 6, then lifts
        // the head by 15 to keep the face up. Lying figures are left out.
        if (float stoop = s.Build.Stoop; stoop != 0 && on == Ground::Feet) {
            rot[size_t(B::Spine)] = rot[size_t(B::Spine)] * Q({stoop * 0.45f, 0, 0});
            rot[size_t(B::Chest)] = rot[size_t(B::Chest)] * Q({stoop * 0.4f, 0, 0});
            rot[size_t(B::Neck)] = rot[size_t(B::Neck)] * Q({stoop * 0.3f, 0, 0});
            rot[size_t(B::Head)] = rot[size_t(B::Head)] * Q({-stoop * 0.75f, 0, 0});
            // The knees give a little under the bent back.
            for (B leg : {B::LeftUpperLeg, B::RightUpperLeg}) {
                rot[size_t(leg)] = rot[size_t(leg)] * Q({-stoop * 0.3f, 0, 0});
            }
            for (B leg : {B::LeftLowerLeg, B::RightLowerLeg}) {
                rot[size_t(leg)] = rot[size_t(leg)] * Q({stoop * 0.5f, 0, 0});
            }
            // Thigh, knee and foot add -0.3, 0.5 and -0.2 of the stoop, which sum to zero, so the
            // sole keeps the tilt the pose gave it.
            for (B foot : {B::LeftFoot, B::RightFoot}) {
                rot[size_t(foot)] = rot[size_t(foot)] * Q({-stoop * 0.2f, 0, 0});
            }
        }
        // This has to follow the stoop, whose bent knees change the height of the soles. If the
        // lowest point is at 0.07, the hips go down by 0.07 and that point lands on zero.
        shift.y = -Lowest(s, rot, shift, on, headRoom);
        for (int i = 0; i < BoneCount; ++i) {
            tracks[size_t(i)].Rotation.push_back({t, rot[size_t(i)]});
        }
        // Only the hips get positions. The other bones move by rotation alone, so limb lengths
        // stay as the skeleton has them.
        tracks[size_t(B::Hips)].Position.push_back({t, s.Local[size_t(B::Hips)] + shift});
    });
    FitTracks(tracks);
    clip->Tracks = std::move(tracks);
    return clip;
}

// A blow: from the stance through a wind-up to the strike at its impact time, a follow-through
// and back to the stance at the end.
Authored Blow(ClipInfo info, const Pose& from, float windAt, const Pose& wind, const Pose& strike,
              const Pose& follow) {
    float end = info.Length;
    // The follow-through comes 35 percent of the way from impact to end. Attack, with impact 0.35
    // and length 0.8, has it at about 0.51 seconds. The wind-up time must lie between zero and the
    // impact to keep the keys in order.
    float followAt = info.Impact + (end - info.Impact) * 0.35f;
    return {info, {{0, from}, {windAt, wind}, {info.Impact, strike}, {followAt, follow}, {end, from}}};
}

// The sex changes only the poses inside Idle. Names, lengths, impacts and order stay the same for
// both, and HumanClips depends on that when it asks for the male set alone.
std::vector<Authored> Author(bool female) {
    std::vector<Authored> out;
    Pose stand = Stand();
    Pose ready = Ready();
    // Edits a copy and returns it, so the stance passed in can be the base of many poses. A bone
    // the edit does not name keeps the stance's turn, not that of the pose before it in the clip.
    auto with = [](Pose p, auto&& f) {
        f(p);
        return p;
    };

    // Locomotion: a breathing idle and a run of two strides. She stands with her weight on one
    // leg, the hip cocked over it and the shoulders tilted back against it, the other knee eased
    // in, her feet close and her free arm hanging near her side; he stands square.
    {
        Pose base = stand;
        if (female) {
            base.Set(B::Hips, {0, 0, 5});
            // Legs comes before the upper leg turns because it would wipe their yaw and roll.
            base.Legs(-2, 3, -10, 18);
            base.Set(B::RightUpperLeg, {-2, 0, -4}).Set(B::LeftUpperLeg, {-10, 10, 1});
            base.Right({-12, 0, 5}, {-34, 0, 0});
            base.Left({-3, 0, -5}, {-22, 0, 0});
        }
        // Degrees the shoulders roll back against the hip, and the head tilts.
        const float lean = female ? -3.5f : 0.0f;
        const float tilt = female ? 4.0f : 0.0f;
        Pose in = with(base, [&](Pose& p) { p.Trunk({0, 0, lean}, {-3, 0, lean}, {2, 0, tilt}); });
        Pose out2 = with(base, [&](Pose& p) {
            p.Trunk({1, 0, lean}, {1, 0, lean}, {-1, 0, tilt});
            // Both arms open by 2 degrees as the chest rises; the signs differ because outward is
            // positive on the right and negative on the left.
            p[B::RightUpperArm].z += 2;
            p[B::LeftUpperArm].z -= 2;
        });
        // A loop has to begin and end on the same pose, or it would jump at the seam.
        out.push_back({{"Idle", 2.4f, true, 0}, {{0, in}, {1.2f, out2}, {2.4f, in}}});
    }
    {
        // The arms swing against the legs: with the right leg forward at -42, the right arm is
        // back at 40. The head's yaw of 10 nearly cancels the trunk's two turns of -6, so the face
        // stays ahead.
        auto stride = [&](bool rightForward) {
            Pose p;
            float s = rightForward ? 1.0f : -1.0f;
            p.Legs(rightForward ? -42.0f : 34.0f, rightForward ? 14.0f : 58.0f, rightForward ? 34.0f : -42.0f,
                   rightForward ? 58.0f : 14.0f);
            p.Trunk({12, -6 * s, 0}, {0, -6 * s, 0}, {-8, 10 * s, 0});
            p.Right({40 * s, 0, 10}, {-70, 0, 0});
            p.Left({-40 * s, 0, -10}, {-70, 0, 0});
            return p;
        };
        // The lifted leg is the one coming from behind. After the right stride the left leg passes
        // with its knee bent by 95, then lands forward in the left stride, which is why the calls
        // below alternate as they do.
        auto passing = [&](bool rightLifted) {
            Pose p;
            p.Legs(rightLifted ? -18.0f : 4.0f, rightLifted ? 95.0f : 14.0f, rightLifted ? 4.0f : -18.0f,
                   rightLifted ? 14.0f : 95.0f);
            p.Trunk({14, 0, 0}, {0, 0, 0}, {-10, 0, 0});
            p.Right({-5, 0, 10}, {-80, 0, 0});
            p.Left({-5, 0, -10}, {-80, 0, 0});
            p.Shift.y = 0;
            return p;
        };
        out.push_back({{"Run", 0.6f, true, 0},
                       {{0, stride(true)},
                        {0.15f, passing(false)},
                        {0.3f, stride(false)},
                        {0.45f, passing(true)},
                        {0.6f, stride(true)}}});
    }

    // The blade cuts.
    out.push_back(Blow({"Attack", 0.8f, false, 0.35f}, ready, 0.18f,
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({-4, 22, 0}, {0, 12, 0}, {0, -20, 0});
                                p.Right({-150, 0, 30}, {-50, 0, 0}, {20, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({14, -18, 0}, {6, -10, 0}, {-6, 14, 0});
                                p.Right({-72, 0, -12}, {-6, 0, 0}, {70, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({16, -26, 0}, {6, -12, 0}, {-6, 20, 0});
                           p.Right({-34, 0, -26}, {-20, 0, 0}, {50, 0, 0});
                       })));
    // Runs the other way from Attack: the trunk goes from -40 to 34 while the arm's roll goes from
    // -42 across the body to 44 outside it.
    out.push_back(Blow({"Cut2", 0.75f, false, 0.3f}, ready, 0.14f,
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({4, -26, 0}, {0, -14, 0}, {0, 24, 0});
                                p.Right({-100, 0, -42}, {-95, 0, 0}, {0, 0, 20});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({10, 22, 0}, {4, 12, 0}, {-4, -18, 0});
                                p.Right({-84, 0, 44}, {-6, 0, 0}, {64, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({10, 30, 0}, {4, 14, 0}, {-4, -24, 0});
                           p.Right({-60, 0, 60}, {-16, 0, 0}, {50, 0, 0});
                       })));
    // A rising cut. The arm's pitch goes from 24 behind the body to -135, a turn of 159 degrees,
    // which is still below the 180 where blending would go round the other way. Leaving the crouch
    // lifts the hips along with the blow.
    out.push_back(Blow({"Cut3", 0.8f, false, 0.33f}, ready, 0.17f,
                       with(Crouch(ready, 10),
                            [](Pose& p) {
                                p.Trunk({16, 24, 0}, {4, 10, 0}, {-10, -20, 0});
                                p.Right({24, 0, 16}, {-20, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({-6, -10, 0}, {-4, -6, 0}, {6, 10, 0});
                                p.Right({-135, 0, 8}, {-10, 0, 0}, {-20, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({-4, -14, 0}, {-2, -8, 0}, {4, 12, 0});
                           p.Right({-150, 0, 14}, {-20, 0, 0});
                       })));
    {
        Pose wind = with(ready, [](Pose& p) {
            p.Trunk({-14, 6, 0}, {-6, 0, 0}, {10, -6, 0});
            p.Right({-172, 0, 8}, {-55, 0, 0});
            p.Left({-168, 0, -12}, {-60, 0, 0});
        });
        Pose strike = with(Crouch(ready, 26), [](Pose& p) {
            p.Trunk({30, -4, 0}, {8, 0, 0}, {-22, 4, 0});
            p.Right({-52, 0, -6}, {-6, 0, 0}, {40, 0, 0});
            p.Left({-48, 0, 8}, {-10, 0, 0});
        });
        Pose follow = with(Crouch(ready, 30), [](Pose& p) {
            p.Trunk({36, -4, 0}, {8, 0, 0}, {-26, 4, 0});
            p.Right({-30, 0, -8}, {-10, 0, 0});
            p.Left({-26, 0, 10}, {-14, 0, 0});
        });
        // Written out instead of using Blow because the raise has two stages: the arms are up by
        // 0.25, then the right one creeps from -120 to -172 until 0.85. That long lift is the
        // warning before a drop of only a quarter second.
        out.push_back({{"Cleave", 1.7f, false, 1.1f},
                       {{0, ready},
                        {0.25f, with(wind, [](Pose& p) { p[B::RightUpperArm].x = -120; })},
                        {0.85f, wind},
                        {1.1f, strike},
                        {1.32f, follow},
                        {1.7f, ready}}});
    }
    // The widest trunk turn of the single-handed cuts, from 66 at the wind-up to -44 at impact,
    // with the arm first held far out at a roll of 82.
    out.push_back(Blow({"Sweep", 1.3f, false, 0.75f}, ready, 0.45f,
                       with(Crouch(ready, 8),
                            [](Pose& p) {
                                p.Trunk({4, 48, 0}, {0, 18, 0}, {-4, -40, 0});
                                p.Right({-30, 30, 82}, {-14, 0, 0});
                            }),
                       with(Crouch(ready, 12),
                            [](Pose& p) {
                                p.Trunk({10, -30, 0}, {2, -14, 0}, {-6, 28, 0});
                                p.Right({-88, 0, -14}, {-4, 0, 0}, {70, 0, 0});
                            }),
                       with(Crouch(ready, 12), [](Pose& p) {
                           p.Trunk({12, -52, 0}, {2, -18, 0}, {-6, 44, 0});
                           p.Right({-70, 0, -40}, {-12, 0, 0}, {60, 0, 0});
                       })));
    {
        Pose drawn = with(Crouch(ready, 18), [](Pose& p) {
            p.Trunk({8, 24, 0}, {0, 10, 0}, {-4, -26, 0});
            p.Right({30, 0, 14}, {-88, 0, 0});
            p.Left({-60, 0, -20}, {-30, 0, 0});
        });
        Pose extended = with(ready, [](Pose& p) {
            p.Legs(32, 12, -62, 64);
            // Carries the hips 0.16 forward with the step. The ready pose at the end has no shift,
            // so the clip returns to where it began.
            p.Shift = {0, 0, 0.16f};
            p.Trunk({24, -14, 0}, {4, -6, 0}, {-22, 16, 0});
            p.Right({-92, 0, 4}, {0, 0, 0}, {88, 0, 0});
            p.Left({-10, 0, -40}, {-20, 0, 0});
        });
        // The extended pose stands at both 0.92 and 1.12, which holds the reach for a fifth of a
        // second after impact.
        out.push_back({{"Lunge", 1.5f, false, 0.92f},
                       {{0, ready}, {0.6f, drawn}, {0.92f, extended}, {1.12f, extended}, {1.5f, ready}}});
    }
    {
        // Yaw on the hips turns the whole figure, as the other bones hang from them. The full
        // circle is cut into keys at -40, 80, 190, 290 and 360 so that no step reaches 180
        // degrees; with fewer keys the blend would spin backwards. At 360 the hips face as at 0,
        // so going back to ready adds no turn.
        auto turn = [&](float yaw, float armOut) {
            Pose p = Crouch(ready, 12);
            p.Set(B::Hips, {0, yaw, 0});
            p.Trunk({6, 0, 0}, {0, 0, 0}, {-4, 0, 0});
            p.Right({-20, 0, armOut}, {-6, 0, 0});
            p.Left({-10, 0, -50}, {-20, 0, 0});
            return p;
        };
        out.push_back({{"Whirl", 2.0f, false, 1.45f},
                       {{0, ready},
                        {0.5f, turn(-40, 60)},
                        {0.9f, turn(80, 84)},
                        {1.2f, turn(190, 88)},
                        {1.45f, turn(290, 88)},
                        {1.7f, turn(360, 60)},
                        {2.0f, ready}}});
    }
    out.push_back(Blow({"Thrust", 0.95f, false, 0.5f}, ready, 0.3f,
                       with(Crouch(ready, 10),
                            [](Pose& p) {
                                p.Trunk({4, 26, 0}, {0, 10, 0}, {-2, -28, 0});
                                p.Right({12, 0, 12}, {-100, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Legs(24, 16, -46, 50);
                                p.Trunk({16, -16, 0}, {4, -6, 0}, {-14, 20, 0});
                                // The arm reaches level at -90 and the hand turns back by 88, so
                                // the hand keeps almost its rest direction while the arm goes
                                // forward. Lunge and Aim use the same pairing, and changing one
                                // angle means changing the other.
                                p.Right({-90, 0, 2}, {0, 0, 0}, {88, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Legs(20, 16, -40, 46);
                           p.Trunk({14, -14, 0}, {4, -6, 0}, {-12, 18, 0});
                           p.Right({-84, 0, 4}, {-10, 0, 0}, {80, 0, 0});
                       })));
    // Both forearms fold to -112 and open to -8 while the trunk pitches from leaning back to 18
    // forward. There is no trunk yaw, so the push goes straight ahead.
    out.push_back(Blow({"Shove", 0.8f, false, 0.32f}, ready, 0.15f,
                       with(Crouch(ready, 8),
                            [](Pose& p) {
                                p.Trunk({-2, 0, 0}, {-4, 0, 0}, {2, 0, 0});
                                p.Right({-30, 0, 10}, {-112, 0, 0});
                                p.Left({-30, 0, -10}, {-112, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({18, 0, 0}, {4, 0, 0}, {-14, 0, 0});
                                p.Right({-82, 0, -4}, {-8, 0, 0}, {-40, 0, 0});
                                p.Left({-82, 0, 4}, {-8, 0, 0}, {-40, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({14, 0, 0}, {4, 0, 0}, {-10, 0, 0});
                           p.Right({-70, 0, -2}, {-20, 0, 0});
                           p.Left({-70, 0, 2}, {-20, 0, 0});
                       })));

    // Blows of the unarmed and the casters.
    out.push_back(Blow({"Punch", 0.9f, false, 0.42f}, ready, 0.25f,
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({4, 30, 0}, {0, 10, 0}, {-2, -30, 0});
                                p.Right({22, 0, 22}, {-124, 0, 0});
                                p.Left({-60, 0, -12}, {-100, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({12, -26, 0}, {4, -10, 0}, {-10, 28, 0});
                                p.Right({-86, 0, -4}, {-4, 0, 0});
                                p.Left({-30, 0, -20}, {-110, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({10, -20, 0}, {4, -8, 0}, {-8, 20, 0});
                           // The left arm is not named, so it drops back to the ready guard here
                           // rather than staying folded as in the strike.
                           p.Right({-70, 0, 0}, {-30, 0, 0});
                       })));
    {
        Pose wind = with(Crouch(ready, 6), [](Pose& p) {
            p.Trunk({-10, 44, 0}, {-4, 14, 0}, {8, -40, 0});
            p.Right({-150, 0, 56}, {-40, 0, 0});
            p.Left({-50, 0, -20}, {-60, 0, 0});
        });
        out.push_back(Blow({"Swipe", 1.7f, false, 1.15f}, ready, 0.9f, wind,
                           with(Crouch(ready, 18),
                                [](Pose& p) {
                                    p.Trunk({24, -36, 0}, {6, -14, 0}, {-16, 36, 0});
                                    p.Right({-62, 0, -34}, {-8, 0, 0});
                                }),
                           with(Crouch(ready, 18), [](Pose& p) {
                               p.Trunk({26, -46, 0}, {6, -16, 0}, {-18, 44, 0});
                               p.Right({-30, 0, -46}, {-20, 0, 0});
                           })));
        // Blow gives one wind-up key, so an earlier one at 0.35 is put in after the first to make
        // the arm rise in two stages. It must stay before 0.9 to keep the times rising. The
        // reference is good only until the next push into the list.
        Authored& swipe = out.back();
        swipe.Keys.insert(swipe.Keys.begin() + 1,
                          {0.35f, with(wind, [](Pose& p) { p[B::RightUpperArm].x = -110; })});
    }
    out.push_back(Blow({"Throw", 1.4f, false, 0.85f}, ready, 0.55f,
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({-10, 32, 0}, {-4, 10, 0}, {6, -32, 0});
                                p.Right({-160, 0, 34}, {-110, 0, 0});
                                p.Left({-72, 0, -10}, {-10, 0, 0});
                            }),
                       with(ready,
                            [](Pose& p) {
                                p.Trunk({16, -22, 0}, {4, -8, 0}, {-12, 20, 0});
                                p.Right({-66, 0, 0}, {-4, 0, 0}, {-30, 0, 0});
                                p.Left({-20, 0, -20}, {-40, 0, 0});
                            }),
                       with(ready, [](Pose& p) {
                           p.Trunk({20, -28, 0}, {4, -10, 0}, {-14, 24, 0});
                           p.Right({-30, 0, -20}, {-20, 0, 0});
                       })));
    // Starts from the relaxed stand, not the fighting stance. The hands gather in front with an
    // inward roll of -22, then go up and open to 16 outward at impact.
    out.push_back(Blow({"Spell", 1.6f, false, 1.0f}, stand, 0.5f,
                       with(stand,
                            [](Pose& p) {
                                p.Trunk({6, 0, 0}, {4, 0, 0}, {10, 0, 0});
                                p.Arms({-42, 0, -22}, {-104, 0, 0});
                            }),
                       with(Crouch(stand, 6),
                            [](Pose& p) {
                                p.Trunk({-8, 0, 0}, {-6, 0, 0}, {-12, 0, 0});
                                p.Arms({-112, 0, 16}, {-4, 0, 0});
                            }),
                       with(stand, [](Pose& p) {
                           p.Trunk({-6, 0, 0}, {-4, 0, 0}, {-8, 0, 0});
                           p.Arms({-100, 0, 24}, {-12, 0, 0});
                       })));
    {
        Pose wide = with(stand, [](Pose& p) {
            p.Trunk({-10, 0, 0}, {-8, 0, 0}, {-16, 0, 0});
            p.Arms({-30, 0, 72}, {-20, 0, 0});
            p.Legs(0, 4, -6, 6);
        });
        // The arms open to 50 first and 72 at impact, then the wide pose repeats at 0.9 to hold it
        // before the return.
        out.push_back({{"Taunt", 1.3f, false, 0.6f},
                       {{0, stand},
                        {0.35f, with(wide,
                                     [](Pose& p) {
                                         p.Arms({-20, 0, 50}, {-40, 0, 0});
                                     })},
                        {0.6f, wide},
                        {0.9f, wide},
                        {1.3f, stand}}});
    }
    // The impact here is the moment of being struck: the body is thrown back within 0.1 seconds,
    // then slows down into the second pose. That pose does not name the arms, so they are already
    // back in the ready stance by 0.22.
    out.push_back({{"Hit", 0.5f, false, 0.1f},
                   {{0, ready},
                    {0.1f, with(Crouch(ready, 6),
                                [](Pose& p) {
                                    p.Trunk({-18, -8, 0}, {-6, -4, 0}, {-16, 10, 0});
                                    p.Right({-10, 0, 34}, {-40, 0, 0});
                                    p.Left({-10, 0, -34}, {-30, 0, 0});
                                })},
                    {0.22f, with(Crouch(ready, 8),
                                 [](Pose& p) {
                                     p.Trunk({-8, -4, 0}, {-2, 0, 0}, {-6, 6, 0});
                                 })},
                    {0.5f, ready}}});
    out.push_back({{"Flourish", 1.3f, false, 0.6f},
                   {{0, ready},
                    {0.3f, with(ready,
                                [](Pose& p) {
                                    p.Trunk({-4, 16, 0}, {0, 6, 0}, {-6, -10, 0});
                                    p.Right({-120, 0, 42}, {-20, 0, 0}, {0, 0, 60});
                                })},
                    {0.6f, with(stand,
                                [](Pose& p) {
                                    p.Trunk({-2, 0, 0}, {-4, 0, 0}, {-8, 0, 0});
                                    p.Right({-90, 0, 8}, {-40, 0, 0}, {-50, 0, 0});
                                    p.Left({-10, 0, -10}, {-20, 0, 0});
                                })},
                    {0.95f, with(stand,
                                 [](Pose& p) {
                                     p.Right({-70, 0, 8}, {-40, 0, 0}, {-20, 0, 0});
                                 })},
                    {1.3f, ready}}});

    // Holds and defences.
    {
        Pose aim = with(ready, [](Pose& p) {
            p.Trunk({2, -12, 0}, {0, -8, 0}, {0, 18, 0});
            p.Right({-90, 4, 0}, {0, 0, 0}, {88, 0, 0});
            p.Left({-6, 0, -12}, {-20, 0, 0});
        });
        Pose breathe = with(aim, [](Pose& p) { p[B::Chest].x = -2; });
        out.push_back({{"Aim", 1.0f, true, 0}, {{0, aim}, {0.5f, breathe}, {1.0f, aim}}});
    }
    {
        Pose guard = with(Crouch(ready, 8), [](Pose& p) {
            p.Trunk({8, 0, 0}, {2, 0, 0}, {-6, 0, 0});
            p.Right({-50, 0, -4}, {-70, 0, 0}, {50, 0, -30});
            p.Left({-42, 0, 10}, {-84, 0, 0});
        });
        Pose low = with(guard, [](Pose& p) { p = Crouch(p, 2); });
        out.push_back({{"Guard", 1.2f, true, 0}, {{0, guard}, {0.6f, low}, {1.2f, guard}}});
    }
    // The guard must be up almost at once, so the wind-up is at 0.06 and the impact at 0.12. The
    // follow-through, at about 0.36, differs by only a few degrees, which in effect holds the
    // parry before the return.
    out.push_back(Blow({"Parry", 0.8f, false, 0.12f}, ready, 0.06f,
                       with(ready,
                            [](Pose& p) {
                                p.Right({-70, 0, -10}, {-60, 0, 0});
                            }),
                       with(Crouch(ready, 6),
                            [](Pose& p) {
                                p.Trunk({-2, -16, 0}, {0, -6, 0}, {0, 14, 0});
                                p.Right({-112, 0, -30}, {-58, 0, 0}, {0, 0, -50});
                            }),
                       with(Crouch(ready, 6), [](Pose& p) {
                           p.Trunk({-2, -14, 0}, {0, -6, 0}, {0, 12, 0});
                           p.Right({-104, 0, -26}, {-56, 0, 0}, {0, 0, -46});
                       })));
    out.push_back(Blow({"Block", 0.8f, false, 0.12f}, ready, 0.06f,
                       with(ready,
                            [](Pose& p) {
                                p.Arms({-50, 0, -10}, {-90, 0, 0});
                            }),
                       with(Crouch(ready, 10),
                            [](Pose& p) {
                                // The head bends down by 12 behind the crossed forearms, which the
                                // inward roll of -24 brings in front of the face.
                                p.Trunk({10, 0, 0}, {4, 0, 0}, {12, 0, 0});
                                p.Arms({-78, 0, -24}, {-112, 0, 0});
                            }),
                       with(Crouch(ready, 10), [](Pose& p) {
                           p.Trunk({10, 0, 0}, {4, 0, 0}, {12, 0, 0});
                           p.Arms({-74, 0, -22}, {-108, 0, 0});
                       })));
    {
        Pose salute = with(stand, [](Pose& p) {
            // Straightens the knees and also clears the outward roll of the stand's thighs, which
            // brings the legs together.
            p.Legs(0, 0, 0, 0);
            p.Trunk({-3, 0, 0}, {-3, 0, 0}, {-4, 0, 0});
            p.Right({-40, 0, 66}, {-132, 0, 0}, {0, 0, 0});
            p.Left({0, 0, -4}, {-4, 0, 0});
        });
        out.push_back(
            {{"Salute", 1.6f, false, 0}, {{0, stand}, {0.4f, salute}, {1.1f, salute}, {1.6f, stand}}});
    }
    // One pose serves both sides, with s turning the sign of the roll and shift. The hips roll by
    // -12 and spine, chest and head give back 8, 6 and 6, so the head ends about 8 the other way.
    for (int side : {-1, 1}) {
        float s = float(side);
        Pose dodge = with(Crouch(ready, 16), [&](Pose& p) {
            p.Set(B::Hips, {0, 0, -12 * s});
            p.Trunk({6, 0, 8 * s}, {0, 0, 6 * s}, {0, 0, 6 * s});
            // Crouch has wiped the thighs' roll, so it is set again here while the crouched pitch
            // is kept.
            p.Set(B::RightUpperLeg, {p[B::RightUpperLeg].x, 0, 8 + 10 * s});
            p.Set(B::LeftUpperLeg, {p[B::LeftUpperLeg].x, 0, -8 + 10 * s});
            p.Right({-20, 0, 30}, {-50, 0, 0});
            p.Left({-20, 0, -30}, {-50, 0, 0});
            p.Shift = {0.12f * s, 0, 0};
        });
        // The lean is held from 0.14 to 0.36. The sideways shift of 0.12 is gone again at the end,
        // so the clip itself leaves the figure in place.
        out.push_back({{side < 0 ? "DodgeLeft" : "DodgeRight", 0.6f, false, 0},
                       {{0, ready}, {0.14f, dodge}, {0.36f, dodge}, {0.6f, ready}}});
    }
    {
        Pose struck = with(ready, [](Pose& p) {
            p.Trunk({-24, 0, 0}, {-10, 0, 0}, {-26, 0, 0});
            p.Arms({-10, 0, 40}, {-30, 0, 0});
        });
        Pose kneel = with(ready, [](Pose& p) {
            p.Legs(-70, 110, -80, 120);
            p.Trunk({-10, 0, 0}, {-6, 0, 0}, {-10, 0, 0});
            p.Arms({-20, 0, 30}, {-20, 0, 0});
        });
        // Built from the rest pose, not from ready, so nothing of the fighting stance is left in
        // the body on the ground. A hips pitch of -88 lays the whole figure on its back.
        Pose lying;
        lying.Set(B::Hips, {-88, 0, 6});
        lying.Trunk({0, 0, 0}, {-4, 0, 0}, {-10, 20, 0});
        lying.Right({-10, 0, 80}, {-20, 0, 0});
        lying.Left({-30, 0, -60}, {-40, 0, 0});
        lying.Set(B::RightUpperLeg, {-10, 0, 8}).Set(B::RightLowerLeg, {24, 0, 0});
        lying.Set(B::LeftUpperLeg, {-36, 0, -6}).Set(B::LeftLowerLeg, {60, 0, 0});
        lying.Set(B::RightFoot, {20, 0, 0}).Set(B::LeftFoot, {10, 0, 0});
        lying.On = Ground::Body;
        lying.Shift = {0, 0, -0.45f};
        // Copies the lying pose and so its ground rule as well. The span from the kneel at 0.55 is
        // therefore already measured by the body.
        Pose falling = lying;
        falling.Set(B::Hips, {-50, 0, 4});
        falling.Shift = {0, 0, -0.3f};
        out.push_back(
            {{"Death", 1.4f, false, 0},
             {{0, ready}, {0.18f, struck}, {0.55f, kneel}, {0.95f, falling}, {1.2f, lying}, {1.4f, lying}}});
        out.back().Keys[3].At.On = Ground::Body;
    }
    return out;
}

} // namespace

// Calls back with the span's index, the eased share between its two keys and the time. Fewer than
// two times give no samples.
void Resample(const std::vector<float>& times, float impact, bool even,
              const std::function<void(size_t key, float eased, float time)>& sample) {
    for (size_t k = 0; k + 1 < times.size(); ++k) {
        float t0 = times[k], t1 = times[k + 1];
        float span = t1 - t0;
        // Steps are no longer than a sixtieth of a second. The small amount taken off stops float
        // noise from adding a step: a span of 0.15 may come out just above 9 and must stay 9. At
        // least one step is made even for a very short span.
        int steps = std::max(1, int(std::ceil(span * 60.0f - 1e-3f)));
        bool last = k + 2 == times.size();
        for (int step = 0; step <= steps; ++step) {
            // A key between two spans is left to the next span's first step, so it is not sampled
            // twice; only the last span gives its own end. Run, with four spans of 9 steps, yields
            // 37 samples.
            if (step == steps && !last) {
                break;
            }
            float u = float(step) / float(steps);
            // Speeds up into the impact so the blow lands at full speed, slows down out of it, and
            // eases both ways elsewhere. Halfway through a span these give 0.25, 0.75 and 0.5. An
            // impact of zero means the clip has none.
            float e = even                         ? u
                      : impact > 0 && t1 == impact ? u * u
                      : impact > 0 && t0 == impact ? 1 - (1 - u) * (1 - u)
                                                   : u * u * (3 - 2 * u);
            sample(k, e, t0 + span * u);
        }
    }
}

// The tracks are filled by repeated push_back, which leaves spare capacity; finished clips do not
// grow, so it is given back.
void FitTracks(std::vector<Engine::Scene::BoneTrack>& tracks) {
    for (auto& track : tracks) {
        track.Position.shrink_to_fit();
        track.Rotation.shrink_to_fit();
        track.Scale.shrink_to_fit();
    }
}

// Lets names, lengths and impact times be read without a skeleton or any baking. The list is built
// on the first call and kept for the life of the program, so the reference stays valid.
const std::vector<ClipInfo>& HumanClips() {
    static const std::vector<ClipInfo> infos = [] {
        std::vector<ClipInfo> out;
        for (const Authored& a : Author(false)) {
            out.push_back(a.Info);
        }
        return out;
    }();
    return infos;
}

// Authors and bakes anew on each call, so a caller who needs the clips again should keep the
// result. The order matches HumanClips.
std::vector<std::shared_ptr<const AnimationClip>> MakeHumanClips(const Skeleton& skeleton, float headRoom) {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const Authored& a : Author(skeleton.Build.Female)) {
        out.push_back(Bake(skeleton, a, headRoom));
    }
    return out;
}

std::shared_ptr<const Engine::Scene::AnimatorController>
LocomotionController(const std::vector<std::shared_ptr<const Engine::Scene::AnimationClip>>& clips,
                     float oneShotFade) {
    using namespace Engine::Scene;
    auto c = std::make_shared<AnimatorController>();
    // A name that is not found gives an empty pointer, which then goes into the blend as it is.
    // Clip sets passed in should therefore contain Idle and Run.
    auto byName = [&](std::string_view name) {
        for (auto& clip : clips) {
            if (clip->Name == name) {
                return clip;
            }
        }
        return std::shared_ptr<const AnimationClip>();
    };
    AnimatorState locomotion;
    locomotion.Name = "Locomotion";
    locomotion.BlendParameter = "Speed";
    // Idle stands at a Speed of 0 and Run at 4, so changing the Run clip's pace means looking at
    // this number as well.
    locomotion.Blend = {{0, byName("Idle")}, {4, byName("Run")}};
    c->States.push_back(locomotion);
    for (auto& clip : clips) {
        AnimatorState s;
        s.Name = clip->Name;
        s.Clip = clip;
        // One-shot clips lead back to locomotion when done. Loops such as Aim and Guard stay until
        // something else changes the state, and Death stays down until Dead is cleared.
        if (!clip->Loop && clip->Name != "Death") {
            s.Then = "Locomotion";
            s.ThenFade = oneShotFade;
        }
        c->States.push_back(s);
    }
    c->Parameters = {{"Speed", ParameterType::Float, 0}, {"Dead", ParameterType::Bool, 0}};
    // The transitions name states by their clip names, so renaming the Death clip would break
    // them. Falling fades in fast, over 0.08, while getting up again takes 0.3.
    c->Transitions = {{"", "Death", "Dead", true, 0.08f}, {"Death", "Locomotion", "Dead", false, 0.3f}};
    c->DefaultState = "Locomotion";
    return c;
}

std::shared_ptr<const Engine::Scene::AnimatorController> MakeHumanController(const Skeleton& skeleton,
                                                                             float headRoom) {
    return LocomotionController(MakeHumanClips(skeleton, headRoom), 0.18f);
}

} // namespace Taluma::Art::Models
