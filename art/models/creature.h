// Beasts on a free skeleton of named bones: the rig, its skinned body and its key-pose clips.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/models/kit.h"
#include "engine/scene/animator_controller.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Models {

// Bones by name with their parents and rest offsets; every rest rotation is identity.
struct Rig {
    std::vector<std::string> Names;
    std::vector<int> Parent;
    std::vector<glm::vec3> Local;
    std::vector<glm::vec3> Rest;
    std::vector<glm::vec3> Tip;

    int Add(std::string name, int parent, glm::vec3 local);
    int Find(std::string_view name) const;
    // Rest positions from the offsets; each bone's tip is its first child (or given).
    void Finish();
    BoneSegment Segment(int bone) const { return {bone, Rest[size_t(bone)], Tip[size_t(bone)]}; }
    std::vector<BoneSegment> Segments(std::initializer_list<int> bones) const;
};

// A key pose: turns of named bones (Euler degrees), a shift of the root bone, and whether it lies
// on its body rather than standing on its feet.
struct BeastPose {
    std::vector<std::pair<int, glm::vec3>> Turns;
    glm::vec3 Shift{0};
    bool Lying = false;
    BeastPose& Turn(int bone, glm::vec3 degrees);
};

struct BeastClip {
    std::string Name;
    float Length = 1;
    bool Loop = false;
    float Impact = 0;
    std::vector<std::pair<float, BeastPose>> Keys;
};

struct BeastFigure {
    Rig Bones;
    std::shared_ptr<const Mesh> Body;
    // The parts painted to shine in their own colours, skinned to the same bones; null when none.
    std::shared_ptr<const Mesh> Shine;
    std::shared_ptr<const Engine::Scene::AnimatorController> Controller;
    std::vector<BeastClip> Clips;
};

// Points of the figure by the bone that carries them, in the bone's rest space.
using BonePoints = std::vector<std::pair<int, glm::vec3>>;

// Bakes the clips (set on the ground by the feet, or by the whole body when lying, at 60 samples a
// second) into a controller: a "Locomotion" blend of "Idle" and "Run" by "Speed", every other clip
// a state that fades back to it, and "Dead" into and out of "Death".
std::shared_ptr<const Engine::Scene::AnimatorController> BakeBeast(const Rig& rig,
                                                                   const std::vector<BeastClip>& clips,
                                                                   const BonePoints& feet,
                                                                   const BonePoints& body);

// A part added to the mesh, skinned to the given bones of the rig.
void AddSkinned(Mesh& mesh, const Rig& rig, const Mesh& part, std::initializer_list<int> bones,
                float sharpness = 6);

// A beast put together: the mesh named by the key and bound to the rig's rest (its shining parts
// taken apart), the clips baked on the feet given (and on every third vertex of the body when lying).
std::shared_ptr<BeastFigure> FinishBeast(const std::string& key, Rig rig, Mesh body,
                                         std::vector<BeastClip> clips, const BonePoints& feet);

// The beast's nodes: a root with the animator, the bones and the skinned "Body" (and "Shine").
Engine::Scene::Node& SpawnBeast(Engine::Scene::World& world, const BeastFigure& figure, std::string name,
                                Engine::Scene::Node* parent = nullptr);

} // namespace Taluma::Art::Models
