// Node handles, destruction, template copies, search, and the primitive shapes.
#include <gtest/gtest.h>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/static_batch.h"
#include "engine/scene/world.h"

using namespace Taluma::Engine::Scene;

TEST(World, HandlesTurnNullWhenTheirNodeGoesAndFreedSlotsDoNotRevive) {
    World world;
    Node& root = world.Create("root");
    Node& child = world.Create("child", &root);
    NodeHandle rootHandle = root.Handle();
    NodeHandle childHandle = child.Handle();
    ASSERT_EQ(childHandle.Get(), &child);

    // Destroyed inside "its own call": the node stays readable until the end of the frame.
    world.Destroy(root);
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(child.Name, "child");
    EXPECT_TRUE(child.Destroyed());
    EXPECT_TRUE(world.Roots().empty());
    world.FlushDestroyed();
    EXPECT_EQ(world.NodeCount(), 0u);

    // A new node takes the freed slot; the old handles still see nothing.
    Node& fresh = world.Create("fresh");
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(rootHandle);
    EXPECT_TRUE(fresh.Handle());
    world.Destroy(childHandle); // gone: nothing happens

    // Destroying a child at once, and the world outliving nothing: handles survive the world.
    NodeHandle outlived;
    {
        World other;
        outlived = other.Create("x").Handle();
        other.DestroyNow(*outlived.Get());
        EXPECT_FALSE(outlived);
        outlived = other.Create("y").Handle();
    }
    EXPECT_FALSE(outlived);
}

TEST(World, InstantiateCopiesTheTreeAndPointsBonesAtTheCopies) {
    World library;
    Node& model = library.Create("Model");
    model.Layer = 3;
    Node& hips = library.Create("Hips", &model);
    hips.SetLocalPosition({0, 1, 0});
    Node& hidden = library.Create("Hidden", &hips);
    hidden.SetActive(false);
    Node& skin = library.Create("Body", &model);
    auto& r = skin.Add<MeshRenderer>();
    r.Mesh = Primitives::Box();
    r.Bones = {hips.Handle()};
    r.Properties.SetTint({1, 0, 0, 1});

    World world;
    Node& parent = world.Create("Arena");
    Node& copy = world.Instantiate(model, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Layer, 3);
    Node* copyHips = copy.Find("Hips");
    ASSERT_NE(copyHips, nullptr);
    EXPECT_EQ(copyHips->LocalPosition().y, 1);
    EXPECT_EQ(copy.Find("Hips/Hidden")->ActiveSelf(), false);
    EXPECT_EQ(copy.FindDeep("Hidden"), copy.Find("Hips/Hidden"));
    auto* copied = copy.Find("Body")->Get<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Bones[0].Get(), copyHips);
    EXPECT_EQ(copied->Properties.Tint, glm::vec4(1, 0, 0, 1));
    // The template is untouched and the mesh is shared, not copied.
    EXPECT_EQ(r.Bones[0].Get(), &hips);
    EXPECT_EQ(copied->Mesh, r.Mesh);
    EXPECT_EQ(world.Find("Hidden"), copy.Find("Hips/Hidden"));
    EXPECT_EQ(copy.GetInChildren<MeshRenderer>().size(), 1u);
    EXPECT_FALSE(copy.Find("Hips/Hidden")->ActiveInHierarchy());

    // A parent cannot move under its own child.
    copy.SetParent(copyHips);
    EXPECT_EQ(copy.Parent(), &parent);
}

TEST(World, PrimitivesFaceOutwardsAndMirroredAppendsStayOutward) {
    auto outward = [](const Mesh& m) {
        EXPECT_EQ(m.Validate(), "");
        for (size_t i = 0; i < m.Indices.size(); i += 3) {
            glm::vec3 a = m.Positions[m.Indices[i]], b = m.Positions[m.Indices[i + 1]],
                      c = m.Positions[m.Indices[i + 2]];
            glm::vec3 n = glm::cross(b - a, c - a);
            if (glm::length(n) < 1e-7f) {
                continue; // the sphere's poles
            }
            glm::vec3 centre = (a + b + c) / 3.0f - m.Bounds.Center();
            ASSERT_GT(glm::dot(n, centre), 0) << m.Name << " triangle " << i / 3;
            ASSERT_GT(glm::dot(n, m.Normals[m.Indices[i]]), 0) << m.Name << " triangle " << i / 3;
        }
    };
    outward(*Primitives::Box());
    outward(*Primitives::Cylinder());
    outward(*Primitives::Sphere());
    Mesh mirrored;
    mirrored.Append(*Primitives::Box(), Compose({0, 0, 0}, glm::quat(1, 0, 0, 0), {-2, 1, 1}));
    outward(mirrored);
    // The quad faces -z, towards a camera looking along +z.
    const Mesh& q = *Primitives::Quad();
    EXPECT_LT(glm::cross(q.Positions[1] - q.Positions[0], q.Positions[2] - q.Positions[0]).z, 0);
    Mesh broken;
    broken.Positions = {{0, 0, 0}};
    broken.Indices = {0, 0, 1};
    EXPECT_EQ(broken.Validate(), "index out of range");
}

TEST(World, StaticPiecesMergeByLookAndKeepTheirPlaces) {
    World world;
    Node& arena = world.Create("Arena");
    arena.SetLocalPosition({0, 0, 10});
    auto stone = std::make_shared<Material>();
    auto brass = std::make_shared<Material>();
    auto piece = [&](glm::vec3 at, std::shared_ptr<Material> m,
                     glm::vec3 scale = glm::vec3(1)) -> MeshRenderer& {
        Node& n = world.Create("Piece", &arena);
        n.SetLocal(at, Euler(0, 30, 0), scale);
        auto& r = n.Add<MeshRenderer>();
        r.Mesh = Primitives::Box();
        r.Material = std::move(m);
        return r;
    };
    for (int i = 0; i < 6; ++i) {
        piece({float(i) * 2, 0, 0}, stone, i == 5 ? glm::vec3(-1, 1, 1) : glm::vec3(1));
    }
    piece({0, 3, 0}, stone).Properties.SetEmission({1, 0, 0}); // another look
    piece({0, 5, 0}, brass);
    auto& pieces = arena.Children();
    BatchResult result = CombineStatic(world, arena, 0, 24 * 4);
    EXPECT_EQ(result.Merged, 6u);
    // Six boxes of 24 vertices at most four a batch: two batches.
    EXPECT_EQ(result.Batches, 2u);
    Node* batch = arena.Find("Batch");
    ASSERT_NE(batch, nullptr);
    const Mesh& merged = *batch->Get<MeshRenderer>()->Mesh;
    EXPECT_EQ(merged.VertexCount(), 24u * 4);
    EXPECT_FALSE(pieces[0]->Get<MeshRenderer>()->Enabled);
    EXPECT_TRUE(pieces[6]->Get<MeshRenderer>()->Enabled);
    // The first piece's corners sit where the piece did, in the arena's space.
    glm::vec3 corner =
        glm::vec3(Compose({0, 0, 0}, Euler(0, 30, 0), glm::vec3(1)) * glm::vec4(0.5f, 0.5f, 0.5f, 1));
    bool found = false;
    for (const auto& p : merged.Positions) {
        found = found || glm::distance(p, corner) < 1e-4f;
    }
    EXPECT_TRUE(found);
    Bounds all = batch->Get<MeshRenderer>()->WorldBounds();
    EXPECT_GT(all.Min.z, 9);
    EXPECT_EQ(merged.Validate(), "");
}

TEST(World, StaticPiecesMergeOnlyWithinTheirSquareOfGround) {
    World world;
    Node& arena = world.Create("Arena");
    // The squares are the arena's own: moving it moves them along.
    arena.SetLocalPosition({100, 0, 10});
    auto stone = std::make_shared<Material>();
    // Boxes at x 0.5, 1.5 (one square of 4 units), 4.5, 5.5, 6.5 (the next) and 9 (a third, alone).
    for (float x : {0.5f, 1.5f, 4.5f, 5.5f, 6.5f, 9.0f}) {
        Node& n = world.Create("Piece", &arena);
        n.SetLocalPosition({x, 0, 1});
        auto& r = n.Add<MeshRenderer>();
        r.Mesh = Primitives::Box();
        r.Material = stone;
    }
    BatchResult result = CombineStatic(world, arena, 4);
    EXPECT_EQ(result.Batches, 2u);
    EXPECT_EQ(result.Merged, 5u);
    std::vector<size_t> vertices;
    for (Node* child : arena.Children()) {
        if (child->Name == "Batch") {
            const Bounds box = child->Get<MeshRenderer>()->WorldBounds();
            EXPECT_EQ(std::floor((box.Center().x - 100) / 4), std::floor((box.Min.x + 0.5f - 100) / 4));
            vertices.push_back(child->Get<MeshRenderer>()->Mesh->VertexCount());
        }
    }
    EXPECT_EQ(vertices, (std::vector<size_t>{48, 72}));
    EXPECT_TRUE(arena.Children()[5]->Get<MeshRenderer>()->Enabled);
}
