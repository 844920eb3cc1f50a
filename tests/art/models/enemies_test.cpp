// Enemy figures: each model key builds its own sound model within its budget, carries what the
// views look for, has a clip for every cue, keeps its feet on the ground, and the line-up is drawn.
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

#include "art/models/enemies.h"
#include "art/models/enemies_parts.h"
#include "art/models/enemies_seal.h"
#include "art/models/outfits.h"
#include "art/models/weapons.h"
#include "engine/scene/animator.h"
#include "engine/scene/mesh_renderer.h"
#include "tests/art/models/lineup.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Art::Models;
using namespace Taluma::Engine::Scene;

// Walks every key once and checks its parts in order: body, then the optional glow, features and
// shine meshes beside it, then the triangle budget over their sum, and last the animator. The seal
// leaves the loop before the animator's cues.
TEST(Enemies, EveryKeyBuildsItsOwnModelWithClipsForItsCues) {
    std::set<const Mesh*> meshes;
    for (const std::string& key : EnemyKeys()) {
        World world;
        Node* root = SpawnEnemy(world, key);
        ASSERT_TRUE(root) << key;
        // The seal has no skeleton: its stone hangs under the node the fight scene spins.
        bool still = key == "mist_seal";
        // The parts below are looked up through the body's parent, so the same code serves the
        // seal, whose parts hang one node deeper than the root.
        Node* body = (still ? root->Find(SealNode) : root)->Find(BodyNode);
        ASSERT_TRUE(body) << key;
        auto* r = body->Get<MeshRenderer>();
        const Mesh& m = *r->Mesh;
        EXPECT_EQ(m.Validate(), "") << key;
        EXPECT_EQ(r->Skinned(), !still) << key;
        // Models are told apart by the address of their mesh, so a key that falls back on another
        // key's mesh fails on insert.
        EXPECT_TRUE(meshes.insert(&m).second) << key << " shares another key's model";
        size_t triangles = m.TriangleCount(), shining = 0;
        if (Node* glow = body->Parent()->Find(GlowNode)) {
            const Mesh& g = *glow->Get<MeshRenderer>()->Mesh;
            EXPECT_EQ(g.Validate(), "") << key;
            EXPECT_EQ(glow->Get<MeshRenderer>()->Skinned(), !still) << key;
            triangles += g.TriangleCount();
        }
        // Features are optional, but where present they must be skinned, lit and drawn without an
        // outline.
        if (Node* fine = body->Parent()->Find(FeaturesNode)) {
            auto* fr = fine->Get<MeshRenderer>();
            EXPECT_EQ(fr->Mesh->Validate(), "") << key;
            EXPECT_TRUE(fr->Skinned()) << key;
            EXPECT_EQ(fr->OutlineWidth, 0) << key;
            EXPECT_FALSE(fr->Material->Unlit) << key;
            triangles += fr->Mesh->TriangleCount();
        }
        if (Node* shine = body->Parent()->Find(ShineNode)) {
            auto* sr = shine->Get<MeshRenderer>();
            ASSERT_TRUE(sr && sr->Mesh) << key;
            EXPECT_EQ(sr->Mesh->Validate(), "") << key;
            // What shines moves with the bones it was laid on.
            EXPECT_TRUE(sr->Skinned()) << key;
            EXPECT_TRUE(sr->Material->Unlit) << key;
            shining = sr->Mesh->TriangleCount();
            triangles += shining;
        }
        // Only these six get the larger budget, 1500 to 6500 triangles instead of 900 to 6000.
        // Keys such as scavenger_boss are held to the common one despite their name. The sum
        // counts: a body of 5800 with 300 shining triangles is 6100, too many for a common enemy.
        bool boss = key == "rat_king" || key == "sewer_mother" || key == "glass_eye" ||
                    key == "forge_colossus" || key == "mist_archpriest" || key == "count_grot";
        EXPECT_LE(triangles, boss ? 6500u : 6000u) << key;
        std::printf("%-16s %zu triangles, %zu of them shining\n", key.c_str(), triangles, shining);
        EXPECT_GE(triangles, boss ? 1500u : 900u) << key;
        auto* anim = root->Get<Animator>();
        // The seal must have no animator on its root or below it, and the cue checks would have
        // nothing to ask, hence the continue.
        if (still) {
            EXPECT_FALSE(anim) << key;
            EXPECT_TRUE(root->GetInChildren<Animator>(true).empty()) << key;
            continue;
        }
        ASSERT_TRUE(anim && anim->Usable()) << key;
        std::vector<const char*> cues = {"Locomotion", "Attack", "Taunt", "Hit", "Death"};
        // Five cues are common to all animated enemies. Human figures must also have the five
        // extra human states, while the others need a second attack.
        if (anim->IsHuman()) {
            cues.insert(cues.end(), {"Punch", "Swipe", "Throw", "Spell", "Flourish"});
        } else {
            cues.push_back("Attack02");
        }
        for (const char* cue : cues) {
            EXPECT_TRUE(anim->HasState(cue)) << key << " " << cue;
        }
        EXPECT_TRUE(anim->HasParameter("Speed", ParameterType::Float));
        EXPECT_TRUE(anim->HasParameter("Dead", ParameterType::Bool));
    }
    World world;
    EXPECT_EQ(SpawnEnemy(world, "nobody"), nullptr);
    // The armed carry their weapon where the views look for it.
    for (const char* key : {"thug",          "thug_boss",
                            "cultist",       "cultist_adept",
                            "scavenger",     "scavenger_boss",
                            "smuggler",      "docker",
                            "boatswain",     "hold_witch",
                            "skeleton",      "necromancer",
                            "bone_reaper",   "crypt_warden",
                            "bone_priest",   "mist_archpriest",
                            "footman",       "house_fencer",
                            "majordomo",     "fencing_master",
                            "count_grot",    "husk",
                            "factory_guard", "boiler_master",
                            "foreman",       "heretic_engineer"}) {
        World w;
        EXPECT_TRUE(SpawnEnemy(w, key)->FindDeep("Weapon")) << key;
    }
    for (const char* key : {"marksman", "glass_eye", "steam_thrower"}) {
        World w;
        Node* gun = SpawnEnemy(w, key)->FindDeep("Gun");
        ASSERT_TRUE(gun) << key;
        EXPECT_TRUE(gun->Find("Muzzle")) << key;
    }
    // The mist's light rides on the spirits and in the casters' lamps.
    for (const char* key : {"wraith", "mist_widow", "mist_archpriest", "skeleton"}) {
        World w;
        Node* glow = SpawnEnemy(w, key)->Find(GlowNode);
        ASSERT_TRUE(glow) << key;
        EXPECT_TRUE(glow->Get<MeshRenderer>()->Material->Emission) << key;
    }
    for (const char* key : {"necromancer", "mourner", "bone_priest", "house_medium"}) {
        World w;
        // Unlike the glow above, this light is not looked up as the figure's own glow node but by
        // name, at any depth.
        Node* mist = SpawnEnemy(w, key)->FindDeep("Mist");
        ASSERT_TRUE(mist) << key;
        EXPECT_TRUE(mist->Get<MeshRenderer>()->Material->Emission) << key;
    }
    World shielded;
    // The smuggler is also in the list of the armed, so it must carry both a weapon and a shield.
    EXPECT_TRUE(SpawnEnemy(shielded, "smuggler")->FindDeep("Shield"));
    // The factory's furnaces, gauges and lenses shine; the fire lance's pilot flame shines in its own prop.
    for (const char* key : {"husk", "factory_guard", "brass_spider", "steam_thrower", "siege_automaton",
                            "heretic_engineer", "forge_colossus"}) {
        World w;
        EXPECT_TRUE(SpawnEnemy(w, key)->Find(ShineNode)) << key;
    }
    World lance;
    EXPECT_TRUE(SpawnEnemy(lance, "steam_thrower")->FindDeep("Gun")->Find(ShineNode));
}

// Builds one mesh from a plain grey ball and a shining orange one, each tied to its own bone, and
// checks that TakeShine moves exactly the second into a new mesh and leaves the first in place.
TEST(Enemies, ShiningPartsAreTakenApartFromTheLitBody) {
    Mesh m;
    Add(m, Ball({0, 0, 0}, glm::vec3(1), P(0x808080), 3, 6));
    // Counted before the second ball is added. Both balls use the same divisions, so each has this
    // many triangles and the whole has twice as many.
    size_t lit = m.TriangleCount();
    Add(m, Ball({0, 2, 0}, glm::vec3(0.5f), Shine(0xff8a30), 3, 6));
    // The first bone runs from y -1 to 1 along the grey ball, the second from 1 to 3 along the
    // shining one, so the bone index later tells which ball a vertex came from.
    Skin(m, 0, {{0, {0, -1, 0}, {0, 1, 0}}, {1, {0, 1, 0}, {0, 3, 0}}});
    m.BindPoses.assign(2, glm::mat4(1));
    Mesh glow = TakeShine(m);
    EXPECT_EQ(m.Validate(), "");
    EXPECT_EQ(glow.Validate(), "");
    EXPECT_EQ(m.TriangleCount(), lit);
    // The two counts together must still make the whole, so no triangle is lost or kept in both
    // meshes.
    EXPECT_EQ(m.TriangleCount() + glow.TriangleCount(), 2 * lit);
    for (const glm::vec4& c : glow.Colors) {
        EXPECT_FLOAT_EQ(c.a, 1);
        // The orange has red 0xff over blue 0x30, while the grey has equal channels, so a grey
        // vertex among those taken would fail here.
        EXPECT_GT(c.r, c.b);
    }
    for (const glm::vec3& p : glow.Positions) {
        // The shining ball is centred at y 2 with a radius of 0.5, so its lowest point is 1.5,
        // while the grey one ends at 1.
        EXPECT_GT(p.y, 1.4f);
    }
    // The bones come along: the glowing ball hangs on the second.
    EXPECT_EQ(glow.BoneIndices.size(), glow.Positions.size());
    EXPECT_EQ(glow.BoneIndices.front()[0], 1);
    // Nothing marked, nothing taken.
    Mesh plain = Ball({0, 0, 0}, glm::vec3(1), P(0x808080), 3, 6);
    // This ball has no bones either, so the call must also cope with an unskinned mesh, return an
    // empty one and leave the source as it was.
    EXPECT_TRUE(TakeShine(plain).Positions.empty());
    EXPECT_EQ(plain.TriangleCount(), lit);
}

TEST(Enemies, BeastsKeepTheirFeetOnTheGround) {
    for (const char* key : {"rat", "rat_swarm", "rat_big", "rat_king", "dog", "greyhound"}) {
        auto beast = BeastEnemy(key);
        ASSERT_TRUE(beast);
        for (const BeastClip& clip : beast->Clips) {
            float low = 1e9f, high = -1e9f;
            // Each sample builds its own world, so a 1 s clip costs 31 spawns; the step of 1/30
            // keeps that number down.
            for (float t = 0; t <= clip.Length + 1e-4f; t += 1 / 30.0f) {
                World world;
                Node& root = SpawnBeast(world, *beast, key);
                root.Get<Animator>()->Play(clip.Name, t);
                world.Step(0);
                float y = root.Find(BodyNode)->Get<MeshRenderer>()->WorldBounds().Min.y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
            EXPECT_GT(low, -0.03f) << key << " " << clip.Name;
            // A dying beast may leave the ground for a moment, but the check above still keeps it
            // from sinking.
            if (clip.Name != "Death") {
                EXPECT_LT(high, 0.03f) << key << " " << clip.Name;
            }
        }
    }
}

class EnemyLook : public Taluma::Engine::Testing::GpuTest {};

TEST_F(EnemyLook, RegionLineup) {
    SceneRenderer renderer;
    const auto& keys = EnemyKeys();
    float gap = 1.5f;
    // The width runs from the first figure's centre to the last one's, so it grows with the key
    // list: ten keys take 9 * 1.5 = 13.5.
    Taluma::Testing::Lineup stage(float(keys.size() - 1) * gap, 2.2f);
    for (size_t i = 0; i < keys.size(); ++i) {
        Node* n = SpawnEnemy(stage.World, keys[i]);
        n->SetLocalPosition({float(i) * gap, 0, 0});
        n->SetLocalRotation(Euler(0, 25, 0));
    }
    stage.World.Step(0.4f);
    stage.Capture(renderer, 2400, 560, "region1");
    for (const char* key : {"rat", "dog", "rat_king"}) {
        auto beast = BeastEnemy(key);
        for (const BeastClip& clip : beast->Clips) {
            const int frames = 6;
            // key is a plain char pointer here, so one side has to be a std::string for the text
            // to be compared and not the addresses.
            float step = key == std::string("rat_king") ? 2.2f : 1.2f;
            Taluma::Testing::Lineup strip(float(frames - 1) * step,
                                          key == std::string("rat_king") ? 1.6f : 0.9f);
            for (int i = 0; i < frames; ++i) {
                Node& n = SpawnBeast(strip.World, *beast, key);
                n.SetLocalPosition({float(i) * step, 0, 0});
                n.SetLocalRotation(Euler(0, 60, 0));
                n.Get<Animator>()->Play(clip.Name, clip.Length * float(i) / float(frames - 1));
            }
            strip.World.Step(0);
            strip.Capture(renderer, 1200, 300, std::string("clip_") + key + "_" + clip.Name);
        }
    }
}

TEST(Weapons, EveryKeyHasItsModelAndGunsTheirMuzzle) {
    std::set<const Mesh*> meshes;
    for (const std::string& key : WeaponKeys()) {
        auto w = WeaponModel(key);
        ASSERT_TRUE(w) << key;
        EXPECT_EQ(w->Shape->Validate(), "") << key;
        EXPECT_TRUE(meshes.insert(w->Shape.get()).second) << key;
        EXPECT_LE(w->Shape->TriangleCount(), 1200u) << key;
        bool gun = key == "revolver" || key == "carbine";
        // The node name follows the kind of weapon, and the enemy checks look for these same three
        // names under a spawned figure.
        EXPECT_EQ(w->Name, gun ? "Gun" : key == "buckler" ? "Shield" : "Weapon") << key;
        // Compared with gun both ways: a gun must have Muzzle as its first marker, and anything
        // else must not. The empty check comes first so that Markers[0] is never read from an
        // empty list.
        EXPECT_EQ(!w->Markers.empty() && w->Markers[0].first == "Muzzle", gun) << key;
        if (key != "buckler") {
            // Barrels and blades run forward from the grip.
            EXPECT_GT(w->Shape->Bounds.Max.z, 0.15f) << key;
        }
    }
    EXPECT_FALSE(WeaponModel("holster"));
    EXPECT_EQ(WeaponTiers("sabre").size(), 3u);
}

TEST_F(EnemyLook, WeaponsInHand) {
    SceneRenderer renderer;
    const auto& keys = WeaponKeys();
    float gap = 1.0f;
    Taluma::Testing::Lineup stage(float(keys.size() - 1) * gap, 1.9f);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Odd places get the female figure, so the row shows the grip on both builds.
        Node& hero = Spawn(stage.World, *OutfitFigure("hunter", i % 2 == 1), keys[i]);
        hero.SetLocalPosition({float(i) * gap, 0, 0});
        hero.SetLocalRotation(Euler(0, 60, 0));
        auto w = WeaponModel(keys[i]);
        // The model names the socket it belongs to, so the hero has to be spawned before the prop
        // can be hung on it.
        Node& prop = SpawnProp(stage.World, *w, hero.FindDeep(w->Socket));
        if (auto* r = prop.Get<MeshRenderer>()) {
            // Cycles through the tiers along the row, so each list must hold at least three
            // materials. Only this renderer's material is replaced.
            r->Material = WeaponTiers(keys[i])[i % 3];
        }
        hero.Get<Animator>()->Play(keys[i] == "revolver" || keys[i] == "carbine" ? "Aim" : "Guard", 0.3f);
    }
    // A zero step poses everyone at the 0.3 s set by Play, with the props following the hands.
    stage.World.Step(0);
    stage.Capture(renderer, 2000, 500, "weapons");
}
