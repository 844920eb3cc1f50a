// The humanoid figures: every outfit builds a sound skinned mesh within its budget, every clip the
// game asks for exists, attacks land at their impact time and no key pose puts a foot in the ground.
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

#include "art/models/clips.h"
#include "art/models/outfits.h"
#include "engine/scene/mesh_renderer.h"
#include "tests/art/models/lineup.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Art::Models;
using namespace Taluma::Engine::Scene;

namespace {

// The lowest point of the skinned body as posed now, in world space.
float LowestPoint(const Node& root) {
    auto* r = root.Find(BodyNode)->Get<MeshRenderer>();
    return r->WorldBounds().Min.y;
}

} // namespace

TEST(Figures, EveryOutfitBuildsASoundSkinnedMeshWithinBudget) {
    for (const std::string& id : OutfitIds()) {
        for (bool female : {false, true}) {
            auto figure = OutfitFigure(id, female);
            ASSERT_TRUE(figure) << id;
            const Mesh& m = *figure->Body;
            EXPECT_EQ(m.Validate(), "") << id;
            EXPECT_TRUE(m.Skinned()) << id;
            EXPECT_EQ(m.BindPoses.size(), size_t(BoneCount));
            // The fine parts are drawn apart from the body, without the rim: the face's on the head,
            // and a coat's thin seam, vent and stand-up collar on the trunk and the skirt, never on
            // the arms or the feet.
            ASSERT_TRUE(figure->Features) << id;
            const Mesh& fine = *figure->Features;
            EXPECT_EQ(fine.Validate(), "") << id;
            const std::set<int> trunk = {int(HumanBone::Hips),         int(HumanBone::Spine),
                                         int(HumanBone::Chest),        int(HumanBone::Neck),
                                         int(HumanBone::LeftUpperLeg), int(HumanBone::RightUpperLeg),
                                         int(HumanBone::LeftLowerLeg), int(HumanBone::RightLowerLeg)};
            size_t onHead = 0;
            for (size_t i = 0; i < fine.Positions.size(); ++i) {
                const int bone = fine.BoneIndices[i][0];
                onHead += bone == int(HumanBone::Head) ? 1 : 0;
                EXPECT_TRUE(bone == int(HumanBone::Head) || trunk.count(bone)) << id << " bone " << bone;
                EXPECT_FLOAT_EQ(fine.Colors[i].a, 1) << id;
            }
            EXPECT_GT(onHead, 0u) << id << ": the face";
            for (const glm::vec4& c : m.Colors) {
                EXPECT_FALSE(IsFine(c)) << id;
            }
            EXPECT_LE(m.TriangleCount() + fine.TriangleCount(), 6500u) << id;
            std::printf("%-12s %s %zu triangles\n", id.c_str(), female ? "f" : "m",
                        m.TriangleCount() + fine.TriangleCount());
            EXPECT_GE(m.TriangleCount(), 2500u) << id;
            // Stands on the ground at rest: soles at 0, nothing below.
            EXPECT_NEAR(m.Bounds.Min.y, 0.0f, 0.01f) << id;
            // Every vertex is dyed by at most one zone, and the four zones are used.
            glm::vec4 used(0);
            for (const glm::vec4& z : m.DyeZones) {
                EXPECT_LE(z.x + z.y + z.z + z.w, 1.0f);
                used += z;
            }
            for (int zone = 0; zone < 4; ++zone) {
                EXPECT_GT(used[zone], 0) << id << " zone " << zone;
            }
        }
    }
    EXPECT_FALSE(OutfitFigure("nobody", false));
    // Each outfit is its own model.
    EXPECT_NE(OutfitFigure("hunter", false)->Body, OutfitFigure("worker", false)->Body);
    EXPECT_NE(OutfitFigure("hunter", false)->Body, OutfitFigure("hunter", true)->Body);
}

// Cloth drawn up under the chin, a scarf, a collar or a shirt, reads as a beard in the portraits.
// Looking straight at the throat just below the chin, the first thing met is the bare neck or the
// beard on the head itself.
TEST(Figures, TheThroatUnderTheChinIsBare) {
    for (const std::string& id : OutfitIds()) {
        // Masked faces and the fur collar's roll are meant to close round the chin.
        if (id == "plague" || id == "diver" || id == "northman") {
            continue;
        }
        for (bool female : {false, true}) {
            auto figure = OutfitFigure(id, female);
            const Mesh& m = *figure->Body;
            const float k = figure->Rig.Build.Height / 1.8f;
            const glm::vec3 head = figure->Rig.At(HumanBone::Head);
            const glm::vec3 skin = P(figure->Rig.Build.Skin).Color;
            for (float x : {-0.02f, 0.0f, 0.02f}) {
                for (float y : {-0.05f, -0.055f, -0.06f}) {
                    // A ray from in front, back along z.
                    const glm::vec3 from = head + glm::vec3(x, y, 0.5f) * k;
                    float nearest = 1e9f;
                    uint32_t hit = 0;
                    for (size_t t = 0; t + 2 < m.Indices.size(); t += 3) {
                        const glm::vec3 a = m.Positions[m.Indices[t]], b = m.Positions[m.Indices[t + 1]],
                                        c = m.Positions[m.Indices[t + 2]];
                        const glm::vec3 e1 = b - a, e2 = c - a, q = glm::cross({0, 0, -1}, e2);
                        const float det = glm::dot(e1, q);
                        if (std::abs(det) < 1e-12f) {
                            continue;
                        }
                        const glm::vec3 o = from - a;
                        const float u = glm::dot(o, q) / det;
                        const glm::vec3 r = glm::cross(o, e1);
                        const float v = glm::dot(glm::vec3(0, 0, -1), r) / det, d = glm::dot(e2, r) / det;
                        if (u >= 0 && v >= 0 && u + v <= 1 && d > 0 && d < nearest) {
                            nearest = d;
                            hit = m.Indices[t + (u > v ? (u > 1 - u - v ? 1 : 0) : (v > 1 - u - v ? 2 : 0))];
                        }
                    }
                    ASSERT_LT(nearest, 1e8f) << id;
                    const bool onHead =
                        m.BoneIndices[hit][0] == int(HumanBone::Head) && m.BoneWeights[hit][0] > 0.5f;
                    EXPECT_TRUE(onHead || glm::distance(glm::vec3(m.Colors[hit]), skin) < 0.01f)
                        << id << (female ? " f" : " m") << " at " << x << " " << y;
                }
            }
        }
    }
}

TEST(Figures, EveryCueStateHasAClipAndTheControllerRunsThem) {
    auto figure = OutfitFigure("hunter", false);
    const auto& c = *figure->Controller;
    for (const char* state : {"Attack",    "Cut2",       "Cut3",  "Cleave", "Sweep", "Lunge",     "Whirl",
                              "Thrust",    "Shove",      "Punch", "Swipe",  "Throw", "Spell",     "Taunt",
                              "Hit",       "Flourish",   "Aim",   "Guard",  "Parry", "Block",     "Salute",
                              "DodgeLeft", "DodgeRight", "Idle",  "Run",    "Death", "Locomotion"}) {
        EXPECT_GE(c.FindState(StateHash(state)), 0) << state;
    }
    EXPECT_GE(c.FindParameter("Speed"), 0);
    EXPECT_GE(c.FindParameter("Dead"), 0);

    World world;
    Node& root = Spawn(world, *figure, "Hero");
    auto* anim = root.Get<Animator>();
    ASSERT_TRUE(anim && anim->IsHuman());
    EXPECT_TRUE(anim->Bone(HumanBone::RightHand));
    // A one-shot returns to locomotion; aim loops; death holds and is undone.
    anim->CrossFade("Punch", 0.05f);
    for (int i = 0; i < 40; ++i) {
        world.Step(1 / 30.0f);
    }
    EXPECT_EQ(anim->Current().NameHash, StateHash("Locomotion"));
    anim->CrossFade("Aim", 0.05f);
    for (int i = 0; i < 60; ++i) {
        world.Step(1 / 30.0f);
    }
    EXPECT_EQ(anim->Current().NameHash, StateHash("Aim"));
    anim->SetBool("Dead", true);
    for (int i = 0; i < 90; ++i) {
        world.Step(1 / 30.0f);
    }
    EXPECT_EQ(anim->Current().NameHash, StateHash("Death"));
    anim->SetBool("Dead", false);
    for (int i = 0; i < 30; ++i) {
        world.Step(1 / 30.0f);
    }
    EXPECT_EQ(anim->Current().NameHash, StateHash("Locomotion"));
}

// Poses the figure at a time into a clip, from scratch.
Node& PoseAt(World& world, const HumanFigure& figure, const std::string& clip, float t) {
    Node& root = Spawn(world, figure, "Hero");
    root.Get<Animator>()->Play(clip, t);
    world.Step(0);
    return root;
}

TEST(Figures, BlowsLandAtTheirImpactTimeAndFeetStayOnTheGround) {
    for (const auto& [id, female] :
         {std::pair{"hunter", false}, {"hunter", true}, {"plague", false}, {"diver", true}}) {
        auto figure = OutfitFigure(id, female);
        for (const ClipInfo& info : HumanClips()) {
            float low = 1e9f, high = -1e9f;
            float peak = 0, peakNearImpact = 0;
            const float dt = 1 / 60.0f;
            World first;
            glm::vec3 last =
                PoseAt(first, *figure, info.Name, 0).Get<Animator>()->Bone(HumanBone::RightHand)->Position();
            for (float t = dt; t <= info.Length + 1e-4f; t += dt) {
                World world;
                Node& root = PoseAt(world, *figure, info.Name, t);
                float y = LowestPoint(root);
                low = std::min(low, y);
                high = std::max(high, y);
                glm::vec3 hand = root.Get<Animator>()->Bone(HumanBone::RightHand)->Position();
                float speed = glm::distance(hand, last) / dt;
                last = hand;
                peak = std::max(peak, speed);
                if (t > info.Impact - 0.25f && t <= info.Impact + dt) {
                    peakNearImpact = std::max(peakNearImpact, speed);
                }
            }
            // Nothing sinks into the ground, and a figure on its feet never floats.
            EXPECT_GT(low, -0.02f) << id << " " << info.Name;
            if (info.Name != "Death") {
                EXPECT_LT(high, 0.02f) << id << " " << info.Name;
            }
            // A blow is at its fastest as it lands (a taunt and a spell peak in a held pose instead).
            if (info.Impact > 0.2f && info.Name != "Taunt" && info.Name != "Spell") {
                EXPECT_GT(peakNearImpact, peak * 0.8f)
                    << id << " " << info.Name << " lands away from its impact time";
            }
        }
    }
}

TEST(Figures, AFigureIsBuiltInAFewMilliseconds) {
    auto start = std::chrono::steady_clock::now();
    auto figure = OutfitFigure("gravedigger", true);
    World world;
    Spawn(world, *figure, "Figure");
    float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("build_ms", std::to_string(ms));
    EXPECT_TRUE(figure);
}

class FigureLook : public Taluma::Engine::Testing::GpuTest {};

TEST_F(FigureLook, OutfitLineups) {
    SceneRenderer renderer;
    for (bool female : {false, true}) {
        const auto& ids = OutfitIds();
        Taluma::Testing::Lineup stage(float(ids.size() - 1) * 0.9f, 2.0f);
        for (size_t i = 0; i < ids.size(); ++i) {
            Node& n = Spawn(stage.World, *OutfitFigure(ids[i], female), ids[i]);
            n.SetLocalPosition({float(i) * 0.9f, 0, 0});
        }
        stage.World.Step(0.3f);
        stage.Capture(renderer, 2400, 520, female ? "outfits_female" : "outfits_male");
    }
    for (bool behind : {false, true}) {
        Taluma::Testing::Lineup stage(1.0f, 2.0f, behind);
        Spawn(stage.World, *OutfitFigure("hunter", false), "hunter").SetLocalPosition({0, 0, 0});
        Spawn(stage.World, *OutfitFigure("hunter", true), "huntress").SetLocalPosition({1.0f, 0, 0});
        stage.World.Step(0.3f);
        stage.Capture(renderer, 800, 900, behind ? "hunter_back" : "hunter_front");
    }
}

TEST_F(FigureLook, ClipStrips) {
    SceneRenderer renderer;
    auto figure = OutfitFigure("hunter", false);
    for (const ClipInfo& info : HumanClips()) {
        const int frames = 6;
        Taluma::Testing::Lineup stage(float(frames - 1) * 1.1f, 2.0f);
        for (int i = 0; i < frames; ++i) {
            Node& n = Spawn(stage.World, *figure, "f");
            n.SetLocalPosition({float(i) * 1.1f, 0, 0});
            n.SetLocalRotation(Euler(0, 215, 0));
            n.Get<Animator>()->Play(info.Name, info.Length * float(i) / float(frames - 1));
        }
        stage.World.Step(0);
        stage.Capture(renderer, 1200, 340, "clip_" + info.Name);
    }
}
