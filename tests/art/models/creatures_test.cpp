// Crawlers and worms: every clip keeps the figure on the ground, each attack reaches furthest at its
// cue's impact time, the name plate sits over the head, and the strips of their clips are drawn.
#include <cstdio>
#include <gtest/gtest.h>

#include "art/models/enemies.h"
#include "art/models/enemies_parts.h"
#include "engine/scene/animator.h"
#include "engine/scene/mesh_renderer.h"
#include "tests/art/models/lineup.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Art::Models;
using namespace Taluma::Engine::Scene;

namespace {

const std::vector<std::string>& CreatureKeys() {
    static const std::vector<std::string> keys{"hold_crab",    "giant_crab", "leech",        "leech_small",
                                               "leech_mother", "spawnling",  "sewer_mother", "brass_spider"};
    return keys;
}

// Tries the crab, clockwork and worm builders in turn and returns the first figure that isn't
// null. A key unknown to all three comes back null, so the tests that assert on the result name
// the bad key.
std::shared_ptr<const BeastFigure> Creature(const std::string& key) {
    if (auto f = CrabEnemy(key)) {
        return f;
    }
    if (auto f = ClockworkEnemy(key)) {
        return f;
    }
    return WormEnemy(key);
}

// The posed body's bounds at a moment of a clip.
Bounds Posed(const BeastFigure& f, const std::string& clip, float t) {
    // A fresh world for each sample makes the pose depend on t alone, with no blend left over from
    // an earlier state. The zero step applies the pose without moving time on.
    World world;
    Node& root = SpawnBeast(world, f, "x");
    root.Get<Animator>()->Play(clip, t);
    world.Step(0);
    return root.Find(BodyNode)->Get<MeshRenderer>()->WorldBounds();
}

} // namespace

TEST(Creatures, StayOnTheGroundAndStrikeAtTheirImpact) {
    for (const std::string& key : CreatureKeys()) {
        auto f = Creature(key);
        ASSERT_TRUE(f) << key;
        float rest = f->Body->Bounds.Max.z;
        for (const BeastClip& clip : f->Clips) {
            // Both low and high follow the body's lowest point: low catches a frame that sinks
            // into the ground, high one where the whole body floats.
            float low = 1e9f, high = -1e9f, reach = -1e9f, reachAt = 0;
            // The small slack keeps the last frame in when the added steps round slightly past the
            // length: a 0.5 s clip is sampled 31 times, from 0 to 30/60.
            for (float t = 0; t <= clip.Length + 1e-4f; t += 1 / 60.0f) {
                Bounds b = Posed(*f, clip.Name, t);
                low = std::min(low, b.Min.y);
                high = std::max(high, b.Min.y);
                // Strictly greater, so a reach that is held counts from its first frame, not its
                // last.
                if (b.Max.z > reach) {
                    reach = b.Max.z;
                    reachAt = t;
                }
            }
            EXPECT_GT(low, -0.03f) << key << " " << clip.Name;
            if (clip.Name != "Death") {
                EXPECT_LT(high, 0.03f) << key << " " << clip.Name;
            }
            if (clip.Name == "Attack" || clip.Name == "Attack02") {
                // The tolerance is three sampling steps: with an impact at 0.40, a furthest reach
                // at 0.37 or 0.43 passes and one at 0.30 fails.
                EXPECT_NEAR(reachAt, clip.Impact, 0.05f) << key << " " << clip.Name;
                EXPECT_GT(reach, rest + 0.02f) << key << " " << clip.Name << " does not reach out";
            }
        }
    }
}

class CreatureLook : public Taluma::Engine::Testing::GpuTest {};

TEST_F(CreatureLook, ClipStrips) {
    SceneRenderer renderer;
    for (const std::string& key : CreatureKeys()) {
        auto f = Creature(key);
        // The longer side of the footprint sets the spacing, so turned figures don't run into each
        // other. A body 1 wide and 2 long gives a step of 2.6 and a strip 13 long.
        float size = std::max(f->Body->Bounds.Size().x, f->Body->Bounds.Size().z);
        for (const BeastClip& clip : f->Clips) {
            const int frames = 6;
            float step = size * 1.3f;
            Taluma::Testing::Lineup strip(float(frames - 1) * step,
                                          std::max(0.9f, f->Body->Bounds.Max.y * 1.8f));
            for (int i = 0; i < frames; ++i) {
                Node& n = SpawnBeast(strip.World, *f, key);
                n.SetLocalPosition({float(frames - 1 - i) * step, 0, 0});
                n.SetLocalRotation(Euler(0, 40, 0));
                // Dividing by frames - 1 puts the last figure at the clip's very end: a 1 s clip
                // shows 0, 0.2, 0.4, 0.6, 0.8 and 1. The casts keep it from being integer
                // division.
                n.Get<Animator>()->Play(clip.Name, clip.Length * float(i) / float(frames - 1));
            }
            strip.World.Step(0);
            strip.Capture(renderer, 1200, 300, "clip_" + key + "_" + clip.Name);
        }
    }
}

TEST_F(CreatureLook, RegionLineups) {
    SceneRenderer renderer;
    const std::vector<std::pair<std::string, std::vector<std::string>>> regions{
        {"region2",
         {"rat_swarm", "scavenger", "leech", "ghoul", "bloater", "leech_small", "spawnling", "scavenger_boss",
          "leech_mother", "ghoul_alpha", "sewer_mother"}},
        {"region3",
         {"smuggler", "marksman", "hold_crab", "docker", "drowned", "boatswain", "giant_crab", "hold_witch",
          "glass_eye"}},
        {"region4",
         {"husk", "factory_guard", "boiler_master", "brass_spider", "steam_thrower", "foreman",
          "siege_automaton", "heretic_engineer", "forge_colossus"}},
        {"region5",
         {"skeleton", "necromancer", "wraith", "mourner", "bone_reaper", "mist_seal", "crypt_warden",
          "mist_widow", "bone_priest", "mist_archpriest"}},
        {"region6",
         {"footman", "house_fencer", "greyhound", "house_medium", "gilded_footman", "majordomo",
          "fencing_master", "lady_of_the_house", "count_grot"}},
    };
    for (const auto& [name, keys] : regions) {
        // An empty row must be skipped before the width is worked out, because keys.size() - 1 is
        // unsigned and would wrap to a huge number.
        if (keys.empty()) {
            continue;
        }
        float gap = 1.7f;
        Taluma::Testing::Lineup stage(float(keys.size() - 1) * gap, 2.4f);
        for (size_t i = 0; i < keys.size(); ++i) {
            Node* n = SpawnEnemy(stage.World, keys[i]);
            // A key that spawns nothing ends the whole test here, so neither this row nor the
            // later ones are drawn.
            ASSERT_TRUE(n) << keys[i];
            n->SetLocalPosition({float(keys.size() - 1 - i) * gap, 0, 0});
            n->SetLocalRotation(Euler(0, 20, 0));
        }
        stage.World.Step(0.4f);
        stage.Capture(renderer, 2400, 560, name);
    }
}

// The fight hangs a creature's name plate over the top of what it draws: for every crawler and
// worm that top is the head or its crest, not a tail raised high or a point far above the body.
TEST(Creatures, ThePlateSitsOverTheHead) {
    for (const std::string& key : CreatureKeys()) {
        auto f = Creature(key);
        World world;
        Node& root = SpawnBeast(world, *f, key);
        root.Get<Animator>()->Play("Idle", 0);
        world.Step(0);
        float top = 0;
        for (MeshRenderer* r : root.GetInChildren<MeshRenderer>()) {
            top = std::max(top, r->WorldBounds().Max.y);
        }
        Node* head = root.FindDeep("Head");
        // Figures without a node called Head are measured from the upper mouth instead; one of the
        // two must exist.
        if (!head) {
            head = root.FindDeep("MouthUpper");
        }
        ASSERT_TRUE(head) << key;
        float over = top - head->Position().y;
        std::printf("%-14s plate at %.2f, %.2f over the head\n", key.c_str(), top, over);
        EXPECT_GT(top, 0.15f) << key;
        EXPECT_GT(over, -0.05f) << key;
        // The allowed gap grows with tall figures: 0.4 up to a top of 0.8, then half the top, so
        // 1.0 for a top of 2.0.
        EXPECT_LT(over, std::max(0.4f, top * 0.5f)) << key;
    }
}
