// Skinned assembly of a figure's parts.
#include "art/models/sculpt.h"

namespace Taluma::Art::Models {

// Swapping twice gives back the bone that came in. A new paired bone needs a case for each side,
// or the default returns it unswapped.
HumanBone Opposite(HumanBone b) {
    using B = HumanBone;
    switch (b) {
    case B::LeftUpperArm:
        return B::RightUpperArm;
    case B::LeftLowerArm:
        return B::RightLowerArm;
    case B::LeftHand:
        return B::RightHand;
    case B::RightUpperArm:
        return B::LeftUpperArm;
    case B::RightLowerArm:
        return B::LeftLowerArm;
    case B::RightHand:
        return B::LeftHand;
    case B::LeftUpperLeg:
        return B::RightUpperLeg;
    case B::LeftLowerLeg:
        return B::RightLowerLeg;
    case B::LeftFoot:
        return B::RightFoot;
    case B::RightUpperLeg:
        return B::LeftUpperLeg;
    case B::RightLowerLeg:
        return B::LeftLowerLeg;
    case B::RightFoot:
        return B::LeftFoot;
    default:
        return b;
    }
}

void Sculpt::Add(const Mesh& part, std::initializer_list<HumanBone> bones, float sharpness) {
    // Counted before the part is appended, so that Skin starts at the part's own first vertex.
    size_t first = M.Positions.size();
    Models::Add(M, part);
    Skin(M, first, S.Segments(bones), sharpness);
}

// A middle bone in the list serves both halves: a pad on Chest and RightUpperArm is mirrored onto
// Chest and LeftUpperArm.
void Sculpt::AddPair(const Mesh& rightPart, std::initializer_list<HumanBone> rightBones, float sharpness) {
    Add(rightPart, rightBones, sharpness);
    size_t first = M.Positions.size();
    Models::Add(M, Mirror(rightPart));
    // An initializer_list cannot be filled in a loop, so the mirrored half gathers its segments
    // here and calls Skin itself.
    std::vector<BoneSegment> segments;
    for (HumanBone b : rightBones) {
        segments.push_back(S.Segment(Opposite(b)));
    }
    Skin(M, first, segments, sharpness);
}

} // namespace Taluma::Art::Models
