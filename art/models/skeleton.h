// The humanoid skeleton every person in the game stands on, sized by build parameters, and the
// forward kinematics the clips use to keep feet on the ground.
#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "art/models/kit.h"
#include "engine/scene/animator_controller.h"

namespace Taluma::Art::Models {

using Engine::Scene::HumanBone;

// How a body is built. Lengths in world units; a grown man is about 1.8 tall.
struct Build {
    float Height = 1.8f;
    bool Female = false;
    // 0 lean .. 1 heavy: limb and trunk girth.
    float Bulk = 0.5f;
    // Multiplies the shoulder width.
    float Shoulders = 1;
    float HeadSize = 1;
    // Multiplies the arm length (long-armed ghouls).
    float Arms = 1;
    unsigned Skin = 0xd9a88a;
    // Degrees the back bends forward in every pose but lying, the head lifted to look ahead (a
    // ghoul's hunch).
    float Stoop = 0;
};

inline constexpr int BoneCount = int(HumanBone::Count);

// Node names of the bones, also the clips' track names.
const std::array<std::string, BoneCount>& BoneNames();
// The parent of each bone (-1 for the hips, which hang under the figure's root).
int ParentOf(HumanBone bone);

struct Skeleton {
    Models::Build Build;
    // Rest position of each bone relative to its parent (the hips relative to the root at the feet);
    // every rest rotation is identity, so a hand's axes are the root's when the arm hangs.
    std::array<glm::vec3, BoneCount> Local{};
    // Rest position of each bone in the figure's space.
    std::array<glm::vec3, BoneCount> Rest{};
    // The far end of each bone's segment in the figure's space (a hand's fingertips, a toe).
    std::array<glm::vec3, BoneCount> Tip{};

    glm::vec3 At(HumanBone b) const { return Rest[size_t(b)]; }
    // The segment a bone covers, for skinning.
    BoneSegment Segment(HumanBone b) const;
    std::vector<BoneSegment> Segments(std::initializer_list<HumanBone> bones) const;
};

Skeleton MakeSkeleton(const Build& build);

// Where each bone stands in the figure's space for local rotations and a hips offset.
struct PosedSkeleton {
    std::array<glm::vec3, BoneCount> Position{};
    std::array<glm::quat, BoneCount> Rotation{};
    glm::vec3 Point(HumanBone bone, const glm::vec3& local) const {
        return Position[size_t(bone)] + Rotation[size_t(bone)] * local;
    }
};
PosedSkeleton PoseSkeleton(const Skeleton& s, const std::array<glm::quat, BoneCount>& rotations,
                           const glm::vec3& hipsOffset);

} // namespace Taluma::Art::Models
