// Free skeletons for beasts, their clips baked on the ground, and their scene nodes.
#include "art/models/creature.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "art/models/clips.h"
#include "art/models/figure.h"
#include "engine/scene/animator.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/space.h"

namespace Taluma::Art::Models {

using namespace Engine::Scene;

// Carries a beast from bare bones to nodes in a world. A rig is filled by Add and completed by
// Finish, parts are skinned to its segments, and FinishBeast binds the mesh and bakes the key
// poses into a controller that SpawnBeast attaches to fresh nodes. Bones are known by their index
// throughout, and several passes read a parent's result before its child's, so a parent must be
// added before its children. Rest rotations are identity, which is why rest space is reached by
// subtracting a position.
int Rig::Add(std::string name, int parent, glm::vec3 local) {
    Names.push_back(std::move(name));
    Parent.push_back(parent);
    Local.push_back(local);
    return int(Names.size()) - 1;
}

// Searches in the order of adding and gives the first match, or -1 when no bone has the name.
int Rig::Find(std::string_view name) const {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return int(i);
        }
    }
    return -1;
}

void Rig::Finish() {
    Rest.assign(Names.size(), glm::vec3(0));
    for (size_t i = 0; i < Names.size(); ++i) {
        Rest[i] = (Parent[i] < 0 ? glm::vec3(0) : Rest[size_t(Parent[i])]) + Local[i];
    }
    // NaN marks a tip nobody has given. Tips set beforehand survive only if there is one entry per
    // bone; with any other count all are worked out afresh.
    if (Tip.size() != Names.size()) {
        Tip.assign(Names.size(), glm::vec3(std::nanf("")));
    }
    for (size_t i = 0; i < Names.size(); ++i) {
        if (!std::isnan(Tip[i].x)) {
            continue;
        }
        // A bone without children ends where it starts, unless its tip is set later.
        Tip[i] = Rest[i];
        for (size_t c = 0; c < Names.size(); ++c) {
            if (Parent[c] == int(i)) {
                Tip[i] = Rest[c];
                break;
            }
        }
    }
}

std::vector<BoneSegment> Rig::Segments(std::initializer_list<int> bones) const {
    std::vector<BoneSegment> out;
    for (int b : bones) {
        out.push_back(Segment(b));
    }
    return out;
}

// Keeps at most one entry per bone: a second turn replaces the first rather than adding to it.
// Returns the pose so that calls can be chained.
BeastPose& BeastPose::Turn(int bone, glm::vec3 degrees) {
    for (auto& [b, e] : Turns) {
        if (b == bone) {
            e = degrees;
            return *this;
        }
    }
    Turns.push_back({bone, degrees});
    return *this;
}

namespace {

std::vector<glm::quat> Rotations(const Rig& rig, const BeastPose& p) {
    // Bones the pose doesn't mention stay at identity, their rest rotation.
    std::vector<glm::quat> r(rig.Names.size(), glm::quat(1, 0, 0, 0));
    for (const auto& [b, e] : p.Turns) {
        r[size_t(b)] = Euler(e.x, e.y, e.z);
    }
    return r;
}

// Poses the whole skeleton, parents first, and returns the height of the lowest carried point. The
// list in use must not be empty, or the result stays at 1e9 and Bake would shift the root by that
// much.
float Lowest(const Rig& rig, const std::vector<glm::quat>& rot, const glm::vec3& shift, bool lying,
             const BonePoints& feet, const BonePoints& body) {
    size_t n = rig.Names.size();
    std::vector<glm::vec3> pos(n);
    std::vector<glm::quat> world(n);
    for (size_t i = 0; i < n; ++i) {
        int p = rig.Parent[i];
        if (p < 0) {
            pos[i] = rig.Local[i] + shift;
            world[i] = rot[i];
        } else {
            pos[i] = pos[size_t(p)] + world[size_t(p)] * rig.Local[i];
            world[i] = world[size_t(p)] * rot[i];
        }
    }
    float low = 1e9f;
    for (const auto& [b, at] : lying ? body : feet) {
        low = std::min(low, (pos[size_t(b)] + world[size_t(b)] * at).y);
    }
    return low;
}

std::shared_ptr<const AnimationClip> Bake(const Rig& rig, const BeastClip& c, const BonePoints& feet,
                                          const BonePoints& body) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = c.Name;
    clip->Length = c.Length;
    clip->Loop = c.Loop;
    clip->Smooth = false;
    std::vector<BoneTrack> tracks(rig.Names.size());
    for (size_t i = 0; i < rig.Names.size(); ++i) {
        tracks[i].Bone = rig.Names[i];
    }
    std::vector<float> times;
    for (const auto& key : c.Keys) {
        times.push_back(key.first);
    }
    // The rig's rotations of the two keys a sample lies between, turned once for each pair.
    size_t turned = c.Keys.size();
    std::vector<glm::quat> a, b;
    Resample(times, c.Impact, c.Name == "Run", [&](size_t k, float e, float t) {
        const BeastPose& from = c.Keys[k].second;
        const BeastPose& to = c.Keys[k + 1].second;
        if (k != turned) {
            a = Rotations(rig, from);
            b = Rotations(rig, to);
            turned = k;
        }
        std::vector<glm::quat> rot(a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            rot[i] = glm::slerp(a[i], b[i], e);
        }
        glm::vec3 shift = glm::mix(from.Shift, to.Shift, e);
        // The height of a pose's own Shift is dropped, and only its sideways and forward parts
        // count. If the lowest point then lies at 0.03, the root moves down by 0.03; at -0.02 it
        // moves up by 0.02.
        shift.y = 0;
        shift.y = -Lowest(rig, rot, shift, from.Lying || to.Lying, feet, body);
        for (size_t i = 0; i < rot.size(); ++i) {
            tracks[i].Rotation.push_back({t, rot[i]});
        }
        // Only bone 0 gets a position track, while Lowest shifts every bone without a parent; a
        // rig should therefore have a single root, added first.
        tracks[0].Position.push_back({t, rig.Local[0] + shift});
    });
    FitTracks(tracks);
    clip->Tracks = std::move(tracks);
    return clip;
}

} // namespace

std::shared_ptr<const AnimatorController> BakeBeast(const Rig& rig, const std::vector<BeastClip>& clips,
                                                    const BonePoints& feet, const BonePoints& body) {
    std::vector<std::shared_ptr<const AnimationClip>> baked;
    baked.reserve(clips.size());
    for (const BeastClip& clip : clips) {
        baked.push_back(Bake(rig, clip, feet, body));
    }
    // One-shots take 0.15 seconds to fade back to locomotion.
    return LocomotionController(baked, 0.15f);
}

void AddSkinned(Mesh& mesh, const Rig& rig, const Mesh& part, std::initializer_list<int> bones,
                float sharpness) {
    // Taken before the part is added, so that it marks where the part's vertices begin and
    // skinning leaves the earlier ones alone.
    size_t first = mesh.Positions.size();
    Add(mesh, part);
    Skin(mesh, first, rig.Segments(bones), sharpness);
}

std::shared_ptr<BeastFigure> FinishBeast(const std::string& key, Rig rig, Mesh body,
                                         std::vector<BeastClip> clips, const BonePoints& feet) {
    auto f = std::make_shared<BeastFigure>();
    body.Name = key;
    body.Uvs.clear();
    body.BindPoses.clear();
    for (const glm::vec3& rest : rig.Rest) {
        // The inverse of the bone's rest transform, which is a plain translation because no bone
        // is rotated at rest.
        body.BindPoses.push_back(glm::translate(glm::mat4(1), -rest));
    }
    Mesh shine = TakeShine(body);
    // Bounds are taken after the shining parts have left, so each mesh gets its own.
    body.RecalculateBounds();
    body.Changed();
    if (!shine.Positions.empty()) {
        shine.RecalculateBounds();
        f->Shine = std::make_shared<const Mesh>(std::move(shine));
    }
    // What a lying pose rests on: every vertex, so that the tip of a small part (a barnacle, a spine)
    // is not skipped and pushed into the ground.
    BonePoints all;
    for (size_t v = 0; v < body.Positions.size(); ++v) {
        int bone = body.BoneIndices[v][0];
        all.push_back({bone, body.Positions[v] - rig.Rest[size_t(bone)]});
    }
    // Baking reads the rig and the clips, so it must come before both are moved into the figure.
    f->Controller = BakeBeast(rig, clips, feet, all);
    f->Bones = std::move(rig);
    f->Body = std::make_shared<const Mesh>(std::move(body));
    f->Clips = std::move(clips);
    return f;
}

Node& SpawnBeast(World& world, const BeastFigure& figure, std::string name, Node* parent) {
    Node& root = world.Create(std::move(name), parent);
    std::vector<Node*> bones;
    for (size_t i = 0; i < figure.Bones.Names.size(); ++i) {
        int p = figure.Bones.Parent[i];
        // Nodes are created in rig order, so the list matches the bone indices stored in the mesh,
        // and a parent's node already exists when its child asks for it.
        Node& bone = world.Create(figure.Bones.Names[i], p < 0 ? &root : bones[size_t(p)]);
        bone.SetLocalPosition(figure.Bones.Local[i]);
        bones.push_back(&bone);
    }
    MeshRenderer& r = SpawnBody(world, root, figure.Body, bones);
    // The shine follows the same bone nodes as the body, so one animator moves both.
    SpawnShine(world, figure.Shine, r.Bones, root);
    auto avatar = std::make_shared<Avatar>();
    // Must wait until every bone is in place and run before anything animates them, since the
    // current pose is recorded as the rest pose.
    avatar->CaptureRest(root);
    auto& animator = root.Add<Animator>();
    animator.Avatar = avatar;
    animator.Controller = figure.Controller;
    return root;
}

} // namespace Taluma::Art::Models
