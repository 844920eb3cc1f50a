// The humanoid skeleton: bone names, proportions from a build, and forward kinematics.
#include "art/models/skeleton.h"

#include <glm/geometric.hpp>

namespace Taluma::Art::Models {

// Entries are found by bone number, so their order has to follow HumanBone. The array is built on
// the first call and kept, so the reference stays valid.
const std::array<std::string, BoneCount>& BoneNames() {
    static const std::array<std::string, BoneCount> names{
        "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
        "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
        "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    return names;
}

// The arms hang from the chest and the legs from the hips. There is no default label, so a
// compiler can warn of a bone without a case; Count itself gives -1, like the root.
int ParentOf(HumanBone bone) {
    using B = HumanBone;
    switch (bone) {
    case B::Hips:
        return -1;
    case B::Spine:
        return int(B::Hips);
    case B::Chest:
        return int(B::Spine);
    case B::Neck:
        return int(B::Chest);
    case B::Head:
        return int(B::Neck);
    case B::LeftUpperArm:
        return int(B::Chest);
    case B::LeftLowerArm:
        return int(B::LeftUpperArm);
    case B::LeftHand:
        return int(B::LeftLowerArm);
    case B::RightUpperArm:
        return int(B::Chest);
    case B::RightLowerArm:
        return int(B::RightUpperArm);
    case B::RightHand:
        return int(B::RightLowerArm);
    case B::LeftUpperLeg:
        return int(B::Hips);
    case B::LeftLowerLeg:
        return int(B::LeftUpperLeg);
    case B::LeftFoot:
        return int(B::LeftLowerLeg);
    case B::RightUpperLeg:
        return int(B::Hips);
    case B::RightLowerLeg:
        return int(B::RightUpperLeg);
    case B::RightFoot:
        return int(B::RightLowerLeg);
    case B::Count:
        break;
    }
    return -1;
}

BoneSegment Skeleton::Segment(HumanBone b) const {
    return {int(b), Rest[size_t(b)], Tip[size_t(b)]};
}

std::vector<BoneSegment> Skeleton::Segments(std::initializer_list<HumanBone> bones) const {
    std::vector<BoneSegment> out;
    for (HumanBone b : bones) {
        out.push_back(Segment(b));
    }
    return out;
}

// Works in three passes: scaled offsets from each parent, then their sums down the chain as rest
// positions, then the segment tips, which need those positions.
Skeleton MakeSkeleton(const Build& build) {
    using B = HumanBone;
    Skeleton s;
    s.Build = build;
    float k = build.Height / 1.8f;
    // Bulk 0.5 leaves the width as it is; 0 gives 0.92 of it and 1 gives 1.08.
    float shoulder = (build.Female ? 0.148f : 0.19f) * build.Shoulders * (0.92f + build.Bulk * 0.16f);
    float hip = build.Female ? 0.095f : 0.09f;
    auto set = [&](B b, glm::vec3 local) { s.Local[size_t(b)] = local * k; };
    set(B::Hips, {0, 0.96f, 0});
    set(B::Spine, {0, 0.11f, 0});
    set(B::Chest, {0, 0.17f, 0});
    set(B::Neck, {0, 0.2f, -0.01f});
    set(B::Head, {0, 0.1f, 0.01f});
    // Lengthens only the upper arm and the forearm; the hand's own segment keeps its size.
    float arm = build.Arms;
    set(B::LeftUpperArm, {-shoulder, 0.17f, -0.02f});
    set(B::LeftLowerArm, {0, -0.29f * arm, 0});
    set(B::LeftHand, {0, -0.26f * arm, 0});
    set(B::RightUpperArm, {shoulder, 0.17f, -0.02f});
    set(B::RightLowerArm, {0, -0.29f * arm, 0});
    set(B::RightHand, {0, -0.26f * arm, 0});
    set(B::LeftUpperLeg, {-hip, -0.05f, 0});
    set(B::LeftLowerLeg, {0, -0.42f, 0.005f});
    set(B::LeftFoot, {0, -0.41f, -0.01f});
    set(B::RightUpperLeg, {hip, -0.05f, 0});
    set(B::RightLowerLeg, {0, -0.42f, 0.005f});
    set(B::RightFoot, {0, -0.41f, -0.01f});
    // Each parent must be numbered below its children, as its Rest is read here already summed. At
    // height 1.8 the head's joint comes to 0.96 + 0.11 + 0.17 + 0.2 + 0.1 = 1.54.
    for (int i = 0; i < BoneCount; ++i) {
        int p = ParentOf(B(i));
        s.Rest[size_t(i)] = (p < 0 ? glm::vec3(0) : s.Rest[size_t(p)]) + s.Local[size_t(i)];
    }
    // A bone given no tip below would keep a segment of zero length.
    for (int i = 0; i < BoneCount; ++i) {
        s.Tip[size_t(i)] = s.Rest[size_t(i)];
    }
    auto tipAtChild = [&](B b, B child) { s.Tip[size_t(b)] = s.Rest[size_t(child)]; };
    tipAtChild(B::Hips, B::Spine);
    tipAtChild(B::Spine, B::Chest);
    tipAtChild(B::Chest, B::Neck);
    tipAtChild(B::Neck, B::Head);
    tipAtChild(B::LeftUpperArm, B::LeftLowerArm);
    tipAtChild(B::LeftLowerArm, B::LeftHand);
    tipAtChild(B::RightUpperArm, B::RightLowerArm);
    tipAtChild(B::RightLowerArm, B::RightHand);
    tipAtChild(B::LeftUpperLeg, B::LeftLowerLeg);
    tipAtChild(B::LeftLowerLeg, B::LeftFoot);
    tipAtChild(B::RightUpperLeg, B::RightLowerLeg);
    tipAtChild(B::RightLowerLeg, B::RightFoot);
    // The last bone of each chain has no child to point at, so its tip is an offset scaled by k.
    // HeadSize stretches the head above its joint without moving the joint.
    s.Tip[size_t(B::Head)] = s.At(B::Head) + glm::vec3(0, 0.2f, 0) * k * build.HeadSize;
    s.Tip[size_t(B::LeftHand)] = s.At(B::LeftHand) + glm::vec3(0, -0.17f, 0.01f) * k;
    s.Tip[size_t(B::RightHand)] = s.At(B::RightHand) + glm::vec3(0, -0.17f, 0.01f) * k;
    s.Tip[size_t(B::LeftFoot)] = s.At(B::LeftFoot) + glm::vec3(0, -0.05f, 0.17f) * k;
    s.Tip[size_t(B::RightFoot)] = s.At(B::RightFoot) + glm::vec3(0, -0.05f, 0.17f) * k;
    return s;
}

PosedSkeleton PoseSkeleton(const Skeleton& s, const std::array<glm::quat, BoneCount>& rotations,
                           const glm::vec3& hipsOffset) {
    PosedSkeleton p;
    for (int i = 0; i < BoneCount; ++i) {
        int parent = ParentOf(HumanBone(i));
        if (parent < 0) {
            // Every other bone builds on the hips, so this offset carries the whole figure.
            p.Position[size_t(i)] = s.Local[size_t(i)] + hipsOffset;
            p.Rotation[size_t(i)] = rotations[size_t(i)];
        } else {
            // Only the parent's rotation is used, so a bone's own turn swings its children and
            // leaves its own joint in place. The parent must be finished first, as in
            // MakeSkeleton.
            p.Position[size_t(i)] =
                p.Position[size_t(parent)] + p.Rotation[size_t(parent)] * s.Local[size_t(i)];
            // The parent's turn stands on the left: the local turn is applied first, in the
            // parent's axes.
            p.Rotation[size_t(i)] = p.Rotation[size_t(parent)] * rotations[size_t(i)];
        }
    }
    return p;
}

} // namespace Taluma::Art::Models
