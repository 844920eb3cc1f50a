// The readability capture: lightness, the reading of a figure against a small drawn fixture, where
// the waves stand each enemy, and the whole capture of every enemy in its arenas.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "art/arena/arena_kits.h"
#include "core/rules/combat/enemy_def.h"
#include "game/dev/readability_capture.h"
#include "game/dev/readability_measure.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/support/art_models.h"

using namespace Taluma;
using namespace Taluma::Game::Dev::Readability;
using Engine::Render::Image;
using Engine::Render::Rgba8;

namespace {

// The least lightness step (0 to 100) across its outline that every enemy keeps over the moods of
// its region: a figure of its ground's own value with no rim falls below it.
constexpr float EdgeFloor = 5;

TEST(Readability, LightnessRunsFromBlackToWhite) {
    EXPECT_NEAR(Lightness({0, 0, 0, 255}), 0, 0.01);
    EXPECT_NEAR(Lightness({255, 255, 255, 255}), 100, 0.01);
    // sRGB 119 is very near the middle of lightness; green weighs most, blue least.
    EXPECT_NEAR(Lightness({119, 119, 119, 255}), 50, 0.5);
    EXPECT_GT(Lightness({0, 255, 0, 255}), Lightness({255, 0, 0, 255}));
    EXPECT_GT(Lightness({255, 0, 0, 255}), Lightness({0, 0, 255, 255}));
}

// A 40 × 40 picture of ground in one grey with a 10 × 20 figure in another at (15, 10).
struct Fixture {
    Image Picture;
    Mask Own;
    Fixture(Rgba8 ground, Rgba8 figure) : Picture(40, 40, ground), Own(40, 40) {
        for (int y = 10; y < 30; ++y) {
            for (int x = 15; x < 25; ++x) {
                Picture.Set(x, y, figure);
                Own.Set(x, y);
            }
        }
    }
};

std::vector<glm::ivec2> GroundBelow() {
    std::vector<glm::ivec2> ring;
    for (int x = 5; x < 35; ++x) {
        ring.push_back({x, 34});
    }
    return ring;
}

TEST(Readability, ReadsSizeAndBothContrasts) {
    const Rgba8 grey{119, 119, 119, 255};
    const Rgba8 black{0, 0, 0, 255};
    const Mask none(40, 40);
    const auto ring = GroundBelow();
    struct Case {
        Rgba8 Ground, Figure;
        float Contrast;
    } cases[] = {{grey, grey, 0}, {grey, black, -50}, {black, grey, 50}, {black, {255, 255, 255, 255}, 100}};
    for (const Case& c : cases) {
        Fixture f(c.Ground, c.Figure);
        const Reading r = Read(f.Picture, f.Own, none, none, ring);
        EXPECT_EQ(r.Pixels, 200);
        EXPECT_EQ(r.Height, 20);
        EXPECT_NEAR(r.Ground, c.Contrast, 0.6);
        EXPECT_NEAR(r.Edge, std::abs(c.Contrast), 0.6);
    }
}

TEST(Readability, WhatStandsInFrontHidesTheFigureAndOtherFiguresAreNotGround) {
    const Rgba8 grey{119, 119, 119, 255};
    Fixture f(grey, {0, 0, 0, 255});
    // A white figure in front covers the lower half and its sides, and one beside the ring
    // covers its left end: none of that may count as the figure, its ground or its background.
    Mask front(40, 40);
    for (int y = 20; y < 40; ++y) {
        for (int x = 10; x < 30; ++x) {
            f.Picture.Set(x, y, {255, 255, 255, 255});
            front.Set(x, y);
        }
    }
    Mask others = front;
    for (int x = 0; x < 10; ++x) {
        f.Picture.Set(x, 34, {0, 0, 0, 255});
        others.Set(x, 34);
    }
    const auto ring = GroundBelow();
    const Reading r = Read(f.Picture, f.Own, front, others, ring);
    EXPECT_EQ(r.Pixels, 200) << "the size is the figure's own";
    EXPECT_EQ(r.Height, 20);
    EXPECT_NEAR(r.Ground, -50, 0.6) << "only the grey ground in the open counts";
    EXPECT_NEAR(r.Edge, 50, 0.6) << "only the edges against the grey count";
    // Hidden whole, it shows no contrast at all.
    const Reading hidden = Read(f.Picture, f.Own, f.Own, f.Own, ring);
    EXPECT_EQ(hidden.Ground, 0);
    EXPECT_EQ(hidden.Edge, 0);
}

TEST(Readability, EveryEnemyOfTheTableStandsWhereItsWavesPutIt) {
    Testing::UseArtModels();
    const auto sittings = Sittings();
    std::set<std::string> seen;
    std::map<std::string, std::set<int>> regions;
    for (const Sitting& s : sittings) {
        seen.insert(s.Enemy);
        EXPECT_TRUE(regions[s.Enemy].insert(s.Region).second) << s.Enemy << " once a region";
        ASSERT_FALSE(s.Slots.empty()) << s.Enemy;
        EXPECT_TRUE(std::is_sorted(s.Slots.begin(), s.Slots.end()));
        EXPECT_GE(s.Slots.front(), 0);
        EXPECT_LE(s.Slots.back(), 4);
        if (s.Rank == 2) {
            EXPECT_EQ(s.Slots.front(), 0) << s.Enemy << ": a boss takes the front centre";
        }
    }
    EXPECT_EQ(seen.size(), Core::Combat::EnemyDB::All().size());
    // The first region opens on the sewer rats, in the melee's first slots.
    const auto rat =
        std::find_if(sittings.begin(), sittings.end(), [](const Sitting& s) { return s.Model == "rat"; });
    ASSERT_NE(rat, sittings.end());
    EXPECT_EQ(rat->Region, 1);
    EXPECT_EQ(rat->Slots.front(), 0);
    EXPECT_EQ(Moods(1), (std::vector<std::string>{"night", "fog", "dusk", "occult", "rift"}));
}

class ReadabilityCapture : public Engine::Testing::GpuTest, public ::testing::WithParamInterface<int> {};

// Every enemy of a region in every mood of its arena, at the fight's size: the table and the sheet
// go to the build's captures for the authors to look at, and every enemy must read there. A region
// a test, so that the six run side by side.
TEST_P(ReadabilityCapture, EveryEnemyReadsInEveryMood) {
    Testing::UseArtModels();
    const int region = GetParam();
    Engine::Scene::SceneRenderer renderer;
    const std::filesystem::path out = std::filesystem::path(TALUMA_CAPTURE_DIR) / "fights" / "readable";
    const auto rows = Capture(renderer, {.Kits = &Art::Arena::KitById, .Region = region, .Out = out});
    EXPECT_TRUE(std::filesystem::exists(out / ("readable_" + std::to_string(region) + ".tsv")));
    EXPECT_TRUE(std::filesystem::exists(out / ("sheet_" + std::to_string(region) + ".png")));
    size_t expected = 0;
    for (const Sitting& s : Sittings()) {
        expected += s.Region == region ? Moods(region).size() : 0;
    }
    EXPECT_EQ(rows.size(), expected);
    // Over the moods: the mean contrast across the outline.
    std::map<std::string, float> edges;
    std::map<std::string, int> heights;
    std::map<std::string, int> ranks;
    for (const Row& r : rows) {
        EXPECT_GT(r.Mean.Pixels, 0) << r.At.Enemy << " " << r.Mood;
        const float share = 1.0f / float(Moods(region).size());
        edges[r.At.Enemy] += r.Mean.Edge * share;
        heights[r.At.Enemy] = r.Mean.Height;
        ranks[r.At.Enemy] = r.At.Rank;
    }
    for (const auto& [enemy, edge] : edges) {
        EXPECT_GE(edge, EdgeFloor) << enemy << ": its outline sinks into the ground";
    }
    // A rat stays smaller than a man.
    if (region == 1) {
        EXPECT_LT(heights["rat"], heights["thug"]);
        EXPECT_LT(heights["rat"], heights["giant_rat"]);
    }
    // The one who leads draws the eye: a boss stands taller than any of the region's rank and file.
    for (const auto& [boss, rank] : ranks) {
        for (const auto& [other, otherRank] : ranks) {
            if (rank == 2 && otherRank == 0) {
                EXPECT_GT(heights[boss], heights[other]) << boss << " against " << other;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, ReadabilityCapture, ::testing::Range(1, 7));

} // namespace
