// Scene nodes of a humanoid figure.
#include "art/models/figure.h"

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "art/models/clips.h"
#include "engine/scene/mesh_renderer.h"

namespace Taluma::Art::Models {

using namespace Engine::Scene;

// Turns a figure's meshes into scene nodes: Spawn lays out the bone tree, hangs the hand sockets,
// renderers and props on it, and ends with the avatar and the animator. The glow, shine and
// features renderers copy the bone handles that SpawnBody collected in bone order, so one set of
// skin indices fits them all. Materials and controllers are shared by the whole process and made
// on first use: the materials as local statics, which the language initialises once even across
// threads, the controllers in a map behind a mutex.
std::shared_ptr<const Material> FigureMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->Name = "Figure";
        m->Smoothness = 0.34f;
        return m;
    }();
    return material;
}

std::shared_ptr<const Material> GlowMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->Name = "FigureGlow";
        m->Smoothness = 0.1f;
        m->Emission = true;
        m->EmissionColor = {0.62f, 1.05f, 1.15f};
        // A lamp seen through the fog keeps its light.
        m->Fog = false;
        return m;
    }();
    return material;
}

std::shared_ptr<const Material> ShineMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->Name = "FigureShine";
        m->Unlit = true;
        // Over 1, so that whatever shines reaches the bloom even where no lamp lights it.
        m->BaseColor = {1.7f, 1.7f, 1.7f, 1};
        return m;
    }();
    return material;
}

void SpawnShine(World& world, const std::shared_ptr<const Mesh>& shine, const std::vector<NodeHandle>& bones,
                Node& root) {
    if (!shine) {
        return;
    }
    Node& node = world.Create(ShineNode, &root);
    auto& r = node.Add<MeshRenderer>();
    r.Mesh = shine;
    r.Material = ShineMaterial();
    r.Bones = bones;
}

// Height and head room are rounded to hundredths and the stoop is cut to tenths, so heights of
// 1.801 and 1.804 both give 180 and share the controller made for whichever came first. The lock
// is held while a controller is made, so two threads can't make the same one twice.
std::shared_ptr<const AnimatorController> HumanController(const Skeleton& skeleton, float headRoom) {
    static std::mutex lock;
    static std::map<std::tuple<int, bool, int, int>, std::shared_ptr<const AnimatorController>> made;
    std::scoped_lock guard(lock);
    auto key =
        std::make_tuple(static_cast<int>(std::lround(skeleton.Build.Height * 100)), skeleton.Build.Female,
                        static_cast<int>(std::lround(headRoom * 100)), int(skeleton.Build.Stoop * 10));
    auto& slot = made[key];
    if (!slot) {
        slot = MakeHumanController(skeleton, headRoom);
    }
    return slot;
}

MeshRenderer& SpawnBody(World& world, Node& root, const std::shared_ptr<const Mesh>& mesh,
                        std::span<Node* const> bones) {
    auto& r = world.Create(BodyNode, &root).Add<MeshRenderer>();
    r.Mesh = mesh;
    r.Material = FigureMaterial();
    r.OutlineWidth = OutlineWidth;
    r.OutlineColor = OutlineColor;
    // A skin index in the mesh is a position in this list, so the handles must keep the order of
    // the bones passed in.
    for (Node* b : bones) {
        r.Bones.push_back(b->Handle());
    }
    return r;
}

Node& SpawnProp(World& world, const HeldProp& prop, Node* parent) {
    Node& node = world.Create(prop.Name, parent);
    auto& r = node.Add<MeshRenderer>();
    r.Mesh = prop.Shape;
    r.Material = prop.Material ? prop.Material : FigureMaterial();
    // A prop with a material of its own gets no rim; the others get a thinner one than the body,
    // 0.0072 against 0.012.
    r.OutlineWidth = prop.Material ? 0.0f : OutlineWidth * 0.6f;
    r.OutlineColor = OutlineColor;
    for (const auto& [name, at] : prop.Markers) {
        world.Create(name, &node).SetLocalPosition(at);
    }
    if (prop.Shine) {
        auto& shine = world.Create(ShineNode, &node).Add<MeshRenderer>();
        shine.Mesh = prop.Shine;
        shine.Material = ShineMaterial();
    }
    return node;
}

HeldProp MakeProp(std::string socket, std::string name, Mesh shape,
                  std::vector<std::pair<std::string, glm::vec3>> markers) {
    HeldProp p{std::move(socket), std::move(name), nullptr, std::move(markers), nullptr, nullptr};
    // This strips the shining triangles out of the shape, so it has to run before the shape is
    // moved into the prop. The split leaves both meshes without bounds, hence the two
    // recalculations.
    Mesh shine = TakeShine(shape);
    if (!shine.Positions.empty()) {
        shine.RecalculateBounds();
        p.Shine = std::make_shared<const Mesh>(std::move(shine));
    }
    shape.RecalculateBounds();
    p.Shape = std::make_shared<const Mesh>(std::move(shape));
    return p;
}

Node& Spawn(World& world, const HumanFigure& figure, std::string name, Node* parent) {
    Node& root = world.Create(std::move(name), parent);
    const auto& names = BoneNames();
    std::array<Node*, BoneCount> bones{};
    // Relies on a parent having a lower index than its children: bones[p] is still null for a bone
    // not yet made.
    for (int i = 0; i < BoneCount; ++i) {
        int p = ParentOf(HumanBone(i));
        Node& bone = world.Create(names[size_t(i)], p < 0 ? &root : bones[size_t(p)]);
        bone.SetLocalPosition(figure.Rig.Local[size_t(i)]);
        bones[size_t(i)] = &bone;
    }
    // Socket offsets are written for a figure 1.8 tall; at 0.9 k is 0.5, and the right socket sits
    // at (-0.01, -0.05, 0.002).
    float k = figure.Rig.Build.Height / 1.8f;
    Node& right = world.Create(RightHandSocket, bones[size_t(HumanBone::RightHand)]);
    right.SetLocalPosition(RightHoldAt * k);
    Node& left = world.Create(LeftHandSocket, bones[size_t(HumanBone::LeftHand)]);
    left.SetLocalPosition(glm::vec3(0.02f, -0.1f, 0.004f) * k);

    MeshRenderer& renderer = SpawnBody(world, root, figure.Body, bones);
    if (figure.Glow) {
        auto& glow = world.Create(GlowNode, &root).Add<MeshRenderer>();
        glow.Mesh = figure.Glow;
        glow.Material = GlowMaterial();
        glow.Bones = renderer.Bones;
    }
    SpawnShine(world, figure.Shine, renderer.Bones, root);
    if (figure.Features) {
        auto& fine = world.Create(FeaturesNode, &root).Add<MeshRenderer>();
        fine.Mesh = figure.Features;
        fine.Material = FigureMaterial();
        fine.Bones = renderer.Bones;
    }

    for (const HeldProp& prop : figure.Props) {
        // Whatever socket name isn't the left hand's ends up in the right hand.
        SpawnProp(world, prop, prop.Socket == LeftHandSocket ? &left : &right);
    }

    auto avatar = std::make_shared<Avatar>();
    avatar->Humanoid = true;
    for (int i = 0; i < BoneCount; ++i) {
        avatar->Bones[size_t(i)] = names[size_t(i)];
    }
    // By now the avatar has its bone names and the bones stand at the rig's own positions, with no
    // animator on the root yet to move them.
    avatar->CaptureRest(root);
    auto& animator = root.Add<Animator>();
    animator.Avatar = avatar;
    animator.Controller = figure.Controller ? figure.Controller : HumanController(figure.Rig);
    return root;
}

} // namespace Taluma::Art::Models
