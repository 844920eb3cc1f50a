// The seeded builder: the same arena every time, the draws the shared steps make, the light
// limit, atmosphere and light pools, and every stage and rift within the budget.
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "art/arena/arena_kits.h"
#include "core/rules/combat/campaign.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"
#include "game/arena/arena_budget.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_layout.h"
#include "tests/game/arena/test_kit.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Arena;
using Taluma::Game::Arena::Testing::TestKit;

namespace {

// Every node of the arena as one line: name, placement and scale.
std::vector<std::string> Describe(const Node& root) {
    std::vector<std::string> out;
    root.Walk(true, [&](const Node& n) {
        glm::vec3 p = n.LocalPosition();
        glm::quat q = n.LocalRotation();
        glm::vec3 s = n.LocalScale();
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s %.5f %.5f %.5f | %.5f %.5f %.5f %.5f | %.5f %.5f %.5f",
                      n.Name.c_str(), double(p.x), double(p.y), double(p.z), double(q.w), double(q.x),
                      double(q.y), double(q.z), double(s.x), double(s.y), double(s.z));
        out.push_back(buf);
    });
    return out;
}

std::vector<const Node*> Named(const Node& root, std::string_view name) {
    std::vector<const Node*> out;
    for (const Node* n : root.Children()) {
        if (n->Name == name) {
            out.push_back(n);
        }
    }
    return out;
}

} // namespace

TEST(ArenaBuilder, SameKitAndDefinitionBuildTheSameArena) {
    for (const auto& kit : Art::Arena::ArenaKits()) {
        for (const char* layout :
             {"street", "works", "tunnel", "square", "cistern", "quay", "wharf", "graves", "garden"}) {
            World a;
            World b;
            ArenaDef def = ArenaDef::ForStage("1-7", layout, "");
            ArenaInstance& x = ArenaBuilder::Build(kit, def, a.Create("Stage"));
            ArenaInstance& y = ArenaBuilder::Build(kit, def, b.Create("Stage"));
            EXPECT_EQ(Describe(*x.Owner()), Describe(*y.Owner()));
            EXPECT_EQ(x.Mood.Name, y.Mood.Name);
            EXPECT_EQ(x.Owner()->Name.find("Arena_" + kit->Id + "_" + layout + "_e63fd57c"), 0u);
        }
    }
}

TEST(ArenaBuilder, LayoutAndMoodDrawOnlyWhenNotNamed) {
    TestKit t;
    t.Piece(t.Kit->Sides, "House", 3, 3, 6);
    t.Piece(t.Kit->Props, "Crate", 0.6f, 0.6f, 0.6f, PieceKind::Prop);
    ArenaMood night;
    night.Name = "night";
    ArenaMood fog;
    fog.Name = "fog";
    t.Kit->Moods = {night, fog};
    ArenaDef named = ArenaDef::ForStage("1-3", "street", "fog");
    // An empty kit layout list makes no draw and builds the street, as naming it does.
    t.Kit->Layouts.clear();
    ArenaDef chosen = named;
    chosen.Layout = "";
    World a;
    World b;
    auto& x = ArenaBuilder::Build(t.Kit, named, a.Create("S"));
    auto& y = ArenaBuilder::Build(t.Kit, chosen, b.Create("S"));
    EXPECT_EQ(x.Layout, "street");
    EXPECT_EQ(Describe(*x.Owner()), Describe(*y.Owner()));
    EXPECT_EQ(x.Mood.Name, "fog");

    // The seeded mood: a candidate outside the pool gives way to the pool's entry at its index.
    ArenaDef pooled;
    pooled.MoodPool = {"fog"};
    for (uint32_t seed = 0; seed < 8; ++seed) {
        Core::Rng rng(seed, ArenaBuilder::Stream);
        EXPECT_EQ(ArenaBuilder::SeededMood(*t.Kit, pooled, rng).Name, "fog");
    }
    // A pool naming no mood of the kit keeps the drawn candidate; "rift" without a rift mood
    // falls back to the seeded choice.
    pooled.MoodPool = {"ball"};
    Core::Rng r1(5, ArenaBuilder::Stream);
    Core::Rng r2(5, ArenaBuilder::Stream);
    EXPECT_EQ(ArenaBuilder::SeededMood(*t.Kit, pooled, r1).Name, t.Kit->Moods[size_t(r2.Next(2))].Name);
    World c;
    auto& rift = ArenaBuilder::Build(t.Kit, ArenaDef::ForRift(1, 4), c.Create("S"));
    EXPECT_TRUE(rift.Mood.Name == "night" || rift.Mood.Name == "fog");
    // Without moods the defaults serve.
    t.Kit->Moods.clear();
    Core::Rng r3(1, ArenaBuilder::Stream);
    EXPECT_EQ(ArenaBuilder::SeededMood(*t.Kit, pooled, r3).FogEnd, 42);
}

TEST(ArenaBuilder, RowsLineTheStreetWithoutGapsOrRepeats) {
    TestKit t;
    t.Piece(t.Kit->Sides, "A", 3, 3, 6);
    t.Piece(t.Kit->Sides, "B", 4, 3, 6);
    t.Piece(t.Kit->Sides, "C", 3.5f, 3, 6);
    World w;
    ArenaDef def = ArenaDef::ForStage("1-2", "street", "");
    auto& arena = ArenaBuilder::Build(t.Kit, def, w.Create("S"));
    for (float side : {-1.0f, 1.0f}) {
        std::vector<const Node*> row;
        for (const Node* n : arena.Owner()->Children()) {
            if (n->Get<ArenaPiece>() && n->LocalPosition().x * side > 0) {
                row.push_back(n);
            }
        }
        ASSERT_GE(row.size(), 10u);
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_NE(row[i]->Name, row[i - 1]->Name);
            float gap = row[i]->LocalPosition().z - row[i - 1]->LocalPosition().z;
            float want =
                (row[i]->Get<ArenaPiece>()->Width + row[i - 1]->Get<ArenaPiece>()->Width) / 2 - 0.05f;
            EXPECT_NEAR(gap, want, 1e-4f);
            EXPECT_FLOAT_EQ(row[i]->LocalPosition().y, 0.14f);
        }
        EXPECT_GE(row.back()->LocalPosition().z + row.back()->Get<ArenaPiece>()->Width / 2, 42 - 0.05f);
    }

    // One piece repeats without the extra draw; pieces that all overhang stand also before 14.
    TestKit one;
    auto& p = one.Piece(one.Kit->Sides, "Jetty", 3, 3, 6);
    p.Get<ArenaPiece>()->Overhang = true;
    World w2;
    auto& a2 = ArenaBuilder::Build(one.Kit, def, w2.Create("S"));
    float nearest = 100;
    for (const Node* n : Named(*a2.Owner(), "Jetty")) {
        nearest = std::min(nearest, n->LocalPosition().z);
    }
    EXPECT_LT(nearest, 14);

    // With an ordinary piece beside it, the overhanging one waits for z 14.
    t.Piece(t.Kit->Sides, "Jutting", 3, 3, 6).Get<ArenaPiece>()->Overhang = true;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        World w3;
        def.Seed = seed;
        auto& a3 = ArenaBuilder::Build(t.Kit, def, w3.Create("S"));
        for (const Node* n : Named(*a3.Owner(), "Jutting")) {
            EXPECT_GE(n->LocalPosition().z, 14);
        }
    }
}

TEST(ArenaBuilder, KitsWithTooNarrowSidesAreRejected) {
    TestKit t;
    t.Piece(t.Kit->Sides, "Sliver", 0.05f, 1, 1);
    EXPECT_NE(t.Kit->Check(), "");
    t.Kit->Sides.clear();
    t.Piece(t.Kit->Sides, "Wall", 0.06f, 1, 1);
    EXPECT_EQ(t.Kit->Check(), "");
    for (const auto& kit : Art::Arena::ArenaKits()) {
        EXPECT_EQ(kit->Check(), "") << kit->Id;
    }
}

TEST(ArenaBuilder, PropsKeepOffTheLaneAndTheirNeighbours) {
    TestKit t;
    t.Piece(t.Kit->Sides, "House", 3, 3, 6);
    t.Lamp(t.Kit->StreetLights, "Lamp", PieceKind::StreetLight);
    t.Lamp(t.Kit->WallLights, "WallLamp", PieceKind::WallLight);
    t.Piece(t.Kit->Props, "Crate", 0.6f, 0.6f, 0.6f, PieceKind::Prop);
    // Never fits: wider than any pavement.
    t.Piece(t.Kit->Props, "Cart", 2.0f, 1.0f, 1.0f, PieceKind::Prop);
    int crates = 0;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        World w;
        ArenaDef def;
        def.Seed = seed;
        def.Layout = "street";
        auto& arena = ArenaBuilder::Build(t.Kit, def, w.Create("S"));
        EXPECT_TRUE(Named(*arena.Owner(), "Cart").empty());
        auto props = Named(*arena.Owner(), "Crate");
        crates += int(props.size());
        for (const Node* n : props) {
            EXPECT_GE(std::abs(n->LocalPosition().x) - 1.54f * 0.3f * n->LocalScale().x, 2.05f - 0.1f);
        }
        // Wall lamps keep 1.5 clear of street lamps on their side.
        for (const Node* wl : Named(*arena.Owner(), "WallLamp")) {
            for (const Node* sl : Named(*arena.Owner(), "Lamp")) {
                if (wl->LocalPosition().x * sl->LocalPosition().x > 0) {
                    EXPECT_GE(std::abs(wl->LocalPosition().z - sl->LocalPosition().z), 2.3f - 1e-4f);
                }
            }
        }
    }
    EXPECT_GT(crates, 30);
}

TEST(ArenaBuilder, LightLimitPoolsAndFog) {
    TestKit t;
    t.Piece(t.Kit->Sides, "House", 3, 3, 6);
    t.Lamp(t.Kit->StreetLights, "Lamp", PieceKind::StreetLight);
    t.Lamp(t.Kit->WallLights, "WallLamp", PieceKind::WallLight);
    auto pool = std::make_shared<Material>();
    t.Kit->LightPool = pool;
    ArenaMood m;
    m.Name = "m";
    m.FogStart = 5;
    m.FogEnd = 20;
    t.Kit->Moods = {m};
    for (int max : {0, 2, 8}) {
        t.Kit->MaxLights = max;
        World w;
        ArenaDef def = ArenaDef::ForStage("1-9", "street", "m");
        auto& arena = ArenaBuilder::Build(t.Kit, def, w.Create("S"));
        ASSERT_GT(arena.Lamps.size(), 3u);
        int lit = 0;
        float litFar = 0;
        float darkNear = 1e9f;
        for (const auto& h : arena.Lamps) {
            const Node* n = h.Get();
            float d = glm::distance(n->Position(), ArenaLayout::EnemySlots[0]);
            if (n->Get<Light>()->Enabled) {
                ++lit;
                litFar = std::max(litFar, d);
            } else {
                darkNear = std::min(darkNear, d);
            }
        }
        EXPECT_EQ(lit, std::min<int>(max, int(arena.Lamps.size())));
        EXPECT_LE(litFar, darkNear);
        auto pools = Named(*arena.Owner(), "LightPool");
        EXPECT_EQ(pools.size(), arena.Lamps.size() - size_t(lit));
        for (const Node* p : pools) {
            // On the pavement: under a street lamp at 0.14 and under a wall lamp at 2.74 - 2.6.
            EXPECT_NEAR(p->Position().y, 0.16f, 1e-4f);
            auto tint = p->Get<MeshRenderer>()->Properties.Tint;
            EXPECT_LE(tint.r, 0.5f);
        }
        auto budget = ArenaBudget::Measure(arena);
        EXPECT_EQ(budget.RealLamps, lit);
        EXPECT_EQ(budget.OtherLights, 2); // the key spot and the hero pool
    }
    // The fog never starts before the hero and runs at least 24 deep on a street.
    World w;
    ArenaBuilder::Build(t.Kit, ArenaDef::ForStage("1-9", "street", "m"), w.Create("S"));
    EXPECT_NEAR(w.Environment.Fog.Start, 8.4358f, 1e-3f);
    EXPECT_NEAR(w.Environment.Fog.End, w.Environment.Fog.Start + 24, 1e-4f);
    EXPECT_TRUE(w.Environment.Fog.Enabled);
}

TEST(ArenaBudget, LaneAndReport) {
    TestKit t;
    World w;
    ArenaDef def;
    def.Layout = "street";
    def.Landmark = "boss";
    auto& arena = ArenaBuilder::Build(t.Kit, def, w.Create("S"));
    auto clean = ArenaBudget::Measure(arena);
    EXPECT_TRUE(clean.Ok());
    EXPECT_NE(clean.ToString().find(" · OK"), std::string::npos);

    auto place = [&](const char* name, glm::vec3 at, glm::vec3 scale) {
        Node& n = w.Create(name, arena.Owner());
        n.SetLocal(at, glm::quat(1, 0, 0, 0), scale);
        n.Add<ArenaPiece>();
        n.Add<MeshRenderer>().Mesh = Primitives::Box();
        return &n;
    };
    place("Prop_boss", {0, 1, 5}, glm::vec3(1));
    auto on = ArenaBudget::Measure(arena);
    EXPECT_TRUE(on.Ok()) << on.ToString();
    place("Barrel", {1.5f, 1, 3}, glm::vec3(0.5f));
    // Touches the lane's box with its bounds only: all its corners lie outside.
    place("Arch", {0, 3.4f, 4}, {6, 2, 0.5f});
    auto hit = ArenaBudget::Measure(arena);
    ASSERT_EQ(hit.Problems.size(), 1u) << hit.ToString();
    EXPECT_EQ(hit.Problems[0], "Barrel at (1.5, 1.0, 3.0) reaches into the lane");
    EXPECT_NE(hit.ToString().find(" · Barrel at"), std::string::npos);
}

TEST(ArenaBuilder, EveryStageAndRiftBuildsTwiceAlikeWithinBudget) {
    auto fallback = Art::Arena::CityNightKit();
    std::vector<std::string> ids;
    for (int stage = 1; stage <= 120; ++stage) {
        ids.push_back(std::to_string(Core::Combat::Campaign::Region(stage)) + "-" +
                      std::to_string(Core::Combat::Campaign::IndexInRegion(stage)));
    }
    for (int region = 1; region <= 6; ++region) {
        ids.push_back(ArenaDef::RiftId(region, 12));
    }
    int worst = 0;
    std::set<std::string> layouts;
    for (const auto& id : ids) {
        auto kit = Art::Arena::KitById(ArenaDef::KitOf(id));
        if (!kit) {
            kit = fallback;
        }
        auto parts = id.find("-r");
        ArenaDef def = parts == std::string::npos ? ArenaDef::ForStage(id)
                                                  : ArenaDef::ForRift(std::stoi(id.substr(0, parts)),
                                                                      std::stoi(id.substr(parts + 2)));
        World a;
        World b;
        auto& x = ArenaBuilder::Build(kit, def, a.Create("S"));
        auto& y = ArenaBuilder::Build(kit, def, b.Create("S"));
        ASSERT_EQ(Describe(*x.Owner()), Describe(*y.Owner())) << id;
        auto budget = ArenaBudget::Measure(x);
        EXPECT_TRUE(budget.Ok()) << id << ": " << budget.ToString();
        worst = std::max(worst, budget.Triangles);
        layouts.insert(x.Layout);
    }
    EXPECT_EQ(layouts, (std::set<std::string>{"cistern", "garden", "graves", "quay", "square", "street",
                                              "tunnel", "wharf", "works"}));
    std::printf("most triangles in an arena: %d\n", worst);
}

// A rift's arena changes every day, and a few days in a hundred of an unlucky kit can draw one
// lamp or hall too many: every region's rift is built on every day of the years the game is
// played in and of its first years, and on every seventh day as far as 40000 (the year 2079),
// each within the budget. An unoptimised or sanitised build, there to find memory faults rather
// than unlucky days, builds one day in sixty of those.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr int RiftDayThinning = 1;
#else
constexpr int RiftDayThinning = 60;
#endif

TEST(ArenaBuilder, EveryRegionsRiftOnEveryDayStaysWithinBudget) {
    int seen = 0;
    auto scanned = [&](int day) {
        bool wanted = day < 1000 || (day >= 19000 && day < 23000) || day % 7 == 0;
        return wanted && seen++ % RiftDayThinning == 0;
    };
    for (int region = 1; region <= 6; ++region) {
        auto kit = Art::Arena::KitById(ArenaDef::KitOf(ArenaDef::RiftId(region, 1)));
        ASSERT_TRUE(kit) << region;
        int worst = 0;
        int worstDay = 0;
        int most = 0;
        int failed = 0;
        for (int day = 0; day < 40000; ++day) {
            if (!scanned(day)) {
                continue;
            }
            World w;
            auto& arena = ArenaBuilder::Build(kit, ArenaDef::ForRift(region, day), w.Create("S"));
            ArenaBudget budget = ArenaBudget::Measure(arena);
            if (!budget.Ok() && ++failed <= 5) {
                ADD_FAILURE() << ArenaDef::RiftId(region, day) << ": " << budget.ToString();
            }
            if (budget.Renderers > worst) {
                worst = budget.Renderers;
                worstDay = day;
            }
            most = std::max(most, budget.Triangles);
        }
        EXPECT_EQ(failed, 0) << kit->Id;
        std::printf("%s rifts: at most %d renderers (day %d), %d triangles\n", kit->Id.c_str(), worst,
                    worstDay, most);
    }
}
