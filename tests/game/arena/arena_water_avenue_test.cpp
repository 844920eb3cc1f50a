// The quay, the wharf and the avenue layouts: what they keep clear of and what they leave out.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"
#include "game/arena/arena_builder.h"
#include "tests/game/arena/test_kit.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Arena;
using Taluma::Game::Arena::Testing::TestKit;

namespace {

std::vector<const Node*> Named(const ArenaInstance& arena, std::string_view name) {
    std::vector<const Node*> out;
    for (const Node* n : arena.Owner()->Children()) {
        if (n->Name == name) {
            out.push_back(n);
        }
    }
    return out;
}

ArenaInstance& Build(const TestKit& kit, const char* layout, uint32_t seed, World& world,
                     std::string landmark = "") {
    ArenaDef def;
    def.Layout = layout;
    def.Seed = seed;
    def.Landmark = std::move(landmark);
    return ArenaBuilder::Build(kit.Kit, def, world.Create("S"));
}

// A docks-like kit: warehouses, a boat, a crane, lamps, bollards and kerbside stacks.
TestKit Harbour(float quaysideDepth) {
    TestKit k;
    k.Piece(k.Kit->Sides, "Warehouse", 4, 4, 7, PieceKind::Side);
    k.Piece(k.Kit->Moored, "Boat", 5, 2, 2, PieceKind::Landmark);
    k.Piece(k.Kit->Landmarks, "Crane", 2.2f, 2.2f, 6, PieceKind::Landmark);
    k.Piece(k.Kit->StreetLights, "Lamp", 0.4f, 0.4f, 3, PieceKind::StreetLight);
    k.Piece(k.Kit->Edge, "Bollard", 0.4f, 0.4f, 0.5f);
    k.Piece(k.Kit->Quayside, "Stack", 1.6f, quaysideDepth, 1.4f);
    k.Piece(k.Kit->Props, "Crate", 0.6f, 0.6f, 0.6f);
    return k;
}

} // namespace

TEST(QuayLayout, LampsAndBollardsKeepOffTheJettyAndTheBoatFloats) {
    TestKit kit = Harbour(0.9f);
    for (uint32_t seed = 0; seed < 24; ++seed) {
        World w;
        auto& arena = Build(kit, "quay", seed, w);
        auto jetty = Named(arena, "Jetty");
        ASSERT_EQ(jetty.size(), 1u) << seed;
        float jz = jetty[0]->LocalPosition().z;
        float half = jetty[0]->LocalScale().z / 2;
        auto cranes = Named(arena, "Crane");
        ASSERT_EQ(cranes.size(), 1u);
        EXPECT_FLOAT_EQ(cranes[0]->LocalPosition().z, jz);
        // The crane stands on the middle of its jetty.
        EXPECT_NEAR(cranes[0]->LocalPosition().x, jetty[0]->LocalPosition().x, 1e-4f);
        float waterSide = jetty[0]->LocalPosition().x < 0 ? -1.0f : 1.0f;
        for (const char* name : {"Lamp", "Bollard"}) {
            for (const Node* n : Named(arena, name)) {
                glm::vec3 p = n->LocalPosition();
                if (p.x * waterSide > 0) {
                    float reach = std::string_view(name) == "Lamp" ? 0.8f : 0.2f;
                    EXPECT_FALSE(p.z - reach < jz + half && jz - half < p.z + reach) << seed << " " << name;
                }
            }
        }
        for (const Node* boat : Named(arena, "Boat")) {
            EXPECT_FLOAT_EQ(boat->LocalPosition().y, -(0.15f * 2 + 1.1f));
        }
    }
}

TEST(QuayLayout, WithoutACraneNoJettyAndTooDeepKerbsidePiecesStop) {
    TestKit kit = Harbour(2.5f);
    kit.Kit->Landmarks.clear();
    for (uint32_t seed = 0; seed < 12; ++seed) {
        World w;
        auto& arena = Build(kit, "quay", seed, w);
        EXPECT_TRUE(Named(arena, "Jetty").empty());
        EXPECT_TRUE(Named(arena, "Stack").empty()) << seed;
        // The first quay lamp never jumps: the lamps on the water side step 7.5 to 9.5 apart.
        std::vector<float> zs;
        float waterSide = Named(arena, "Edge")[0]->LocalPosition().x < 0 ? -1.0f : 1.0f;
        for (const Node* n : Named(arena, "Lamp")) {
            if (n->LocalPosition().x * waterSide > 0) {
                zs.push_back(n->LocalPosition().z);
            }
        }
        ASSERT_FALSE(zs.empty());
        EXPECT_GE(zs[0], 8.5f);
        EXPECT_LE(zs[0], 10);
        for (size_t i = 1; i < zs.size(); ++i) {
            EXPECT_GE(zs[i] - zs[i - 1], 7.5f - 1e-4f);
            EXPECT_LE(zs[i] - zs[i - 1], 9.5f + 1e-4f);
        }
    }
    // A shallow stack fits the pavement.
    TestKit shallow = Harbour(0.9f);
    size_t stacks = 0;
    for (uint32_t seed = 0; seed < 4; ++seed) {
        World w;
        stacks += Named(Build(shallow, "quay", seed, w), "Stack").size();
    }
    EXPECT_GT(stacks, 0u);
}

TEST(WharfLayout, WetSideKeepsClearOfTheCraneAndTheBossStandsAtTheFront) {
    TestKit kit = Harbour(0.9f);
    kit.Piece(kit.Kit->BossLandmarks, "Prop_bell", 4, 3, 4, PieceKind::Landmark);
    for (uint32_t seed = 0; seed < 24; ++seed) {
        World w;
        auto& arena = Build(kit, "wharf", seed, w, "bell");
        EXPECT_EQ(arena.FarFrom, 9);
        auto cranes = Named(arena, "Crane");
        ASSERT_EQ(cranes.size(), 1u);
        glm::vec3 crane = cranes[0]->LocalPosition();
        float end = 2 * Named(arena, "Wharf")[0]->LocalPosition().z + 6;
        for (const char* name : {"Lamp", "Bollard"}) {
            float clear = std::string_view(name) == "Lamp" ? 2.5f : 2.0f;
            for (const Node* n : Named(arena, name)) {
                glm::vec3 p = n->LocalPosition();
                // Along the wet side's water only, short of the far end's pieces.
                if (p.x * crane.x > 0 && std::abs(p.x) > 3.9f && p.z < end - 1) {
                    EXPECT_GE(std::abs(p.z - crane.z), clear) << seed << " " << name;
                }
            }
        }
        auto boss = Named(arena, "Prop_bell");
        ASSERT_EQ(boss.size(), 1u);
        EXPECT_FLOAT_EQ(boss[0]->LocalPosition().z, 6.9f + 1.5f);
    }
}

TEST(AvenueLayouts, FencesHallsAndGraves) {
    TestKit fenced;
    fenced.Piece(fenced.Kit->Sides, "Iron_fence", 2, 0.2f, 1.6f, PieceKind::Side);
    fenced.Piece(fenced.Kit->Graves, "Grave", 0.6f, 0.3f, 1);
    TestKit halls = fenced;
    halls.Kit = std::make_shared<ArenaKit>(*fenced.Kit);
    halls.Piece(halls.Kit->Sides, "Mausoleum", 3, 3, 4, PieceKind::Side);
    TestKit bare;
    bare.Piece(bare.Kit->Graves, "Grave", 0.6f, 0.3f, 1);
    for (uint32_t seed = 0; seed < 16; ++seed) {
        World a;
        auto& only = Build(fenced, "graves", seed, a);
        EXPECT_TRUE(Named(only, "Mausoleum").empty());
        int left = 0;
        int right = 0;
        for (const Node* n : Named(only, "Iron_fence")) {
            (n->LocalPosition().x < 0 ? left : right)++;
        }
        EXPECT_GT(left, 10);
        EXPECT_GT(right, 10);
        // Never blocked: two graves a row until the rows run out at 18.
        EXPECT_EQ(Named(only, "Grave").size(), 18u);

        World b;
        auto& mixed = Build(halls, "graves", seed, b);
        auto placed = Named(mixed, "Mausoleum");
        EXPECT_FALSE(placed.empty());
        auto graves = Named(mixed, "Grave");
        EXPECT_LE(graves.size(), 18u);
        for (const Node* g : graves) {
            for (const Node* h : placed) {
                if (g->LocalPosition().x * h->LocalPosition().x > 0) {
                    EXPECT_GE(std::abs(g->LocalPosition().z - h->LocalPosition().z), 3.4f) << seed;
                }
            }
        }
        // Without fences the avenue is laid all the same, and its draws are the fenced one's less
        // the panels': the grave rows start from the same place when no fence is drawn.
        World c;
        auto& open = Build(bare, "graves", seed, c);
        EXPECT_TRUE(Named(open, "Iron_fence").empty());
        EXPECT_EQ(Named(open, "Grave").size(), 18u);
    }
}

TEST(AvenueLayouts, GardenLandmarksOnlyWhereTheLawnHoldsThem) {
    TestKit small;
    small.Piece(small.Kit->Sides, "Clipped_hedge", 2, 0.6f, 1.4f, PieceKind::Side);
    small.Piece(small.Kit->Landmarks, "Statue", 0.8f, 0.8f, 2);
    TestKit big;
    big.Piece(big.Kit->Sides, "Clipped_hedge", 2, 0.6f, 1.4f, PieceKind::Side);
    big.Piece(big.Kit->Landmarks, "Statue", 3, 3, 2);
    int placed = 0;
    for (uint32_t seed = 0; seed < 16; ++seed) {
        World a;
        World b;
        auto& fits = Build(small, "garden", seed, a);
        auto& too = Build(big, "garden", seed, b);
        EXPECT_TRUE(Named(too, "Statue").empty());
        auto statues = Named(fits, "Statue");
        placed += int(statues.size());
        // The first band's chance is 1: each side has its near statue.
        int near = 0;
        for (const Node* s : statues) {
            near += s->LocalPosition().z <= 11 ? 1 : 0;
        }
        EXPECT_EQ(near, 2) << seed;
        // The same draws either way, so the lamps and hedges stand alike.
        EXPECT_EQ(Named(fits, "Clipped_hedge").size(), Named(too, "Clipped_hedge").size());
    }
    EXPECT_GT(placed, 32);
}

TEST(AvenueLayouts, GardenHallsStandBeyondTheLawn) {
    TestKit kit;
    kit.Piece(kit.Kit->Sides, "Villa", 5, 4, 6, PieceKind::Side);
    kit.Piece(kit.Kit->Landmarks, "Statue", 0.8f, 0.8f, 2);
    int far = 0;
    for (uint32_t seed = 0; seed < 16; ++seed) {
        World w;
        auto& arena = Build(kit, "garden", seed, w);
        // Far pieces lose their detail from the street's depth on, as everywhere else.
        EXPECT_FLOAT_EQ(arena.FarFrom, 15) << seed;
        auto villas = Named(arena, "Villa");
        ASSERT_GE(villas.size(), 4u) << seed;
        for (int side : {-1, 1}) {
            float first = 1e9f;
            for (const Node* v : villas) {
                glm::vec3 p = v->LocalPosition();
                if (p.x * float(side) > 0) {
                    first = std::min(first, p.z);
                    // The fence line lies 2.4 to 2.95 out, the villas 3.6 to 4.4 beyond it.
                    EXPECT_GE(std::abs(p.x), 2.4f + 3.6f) << seed;
                    EXPECT_LE(std::abs(p.x), 2.95f + 4.4f) << seed;
                }
            }
            EXPECT_GE(first, 9) << seed;
            EXPECT_LE(first, 13) << seed;
        }
        for (const Node* s : Named(arena, "Statue")) {
            far += s->LocalPosition().z >= 15 ? 1 : 0;
        }
    }
    // The lawn's far band keeps its chance of 0.7 in front of the villas too (32 tries).
    EXPECT_GT(far, 16);
}
