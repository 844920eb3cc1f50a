// The synthesiser: a bake gives the same bytes each time, takes differ, and bad recipes fail.
#include <gtest/gtest.h>
#include <stdexcept>

#include "art/audio/tools/synth.h"

namespace {

using Taluma::Art::Audio::RenderTake;

const auto Recipe = nlohmann::json::parse(R"({
  "kind": "Hit", "length": 0.3, "vary": 0.1,
  "layers": [
    {"wave": "noise", "filter": {"type": "band", "cutoff": [3000, 800]}, "decay": 0.05},
    {"wave": "sine", "freq": [150, 50], "decay": 0.2, "partials": [[1, 1], [2.7, 0.4]]}
  ]})");

TEST(Synth, RendersTheSameTakeTheSameWayAndTakesApart) {
    const auto a = RenderTake(Recipe, 0, 7);
    // Cut once the longest layer (0.2 s to -60 dB) has died away, not at the recipe's 0.3 s.
    EXPECT_GT(a.size(), 0.18 * 48000);
    EXPECT_LT(a.size(), 0.22 * 48000);
    EXPECT_EQ(a, RenderTake(Recipe, 0, 7));
    EXPECT_NE(a, RenderTake(Recipe, 1, 7));
    float peak = 0;
    for (float s : a)
        peak = std::max(peak, std::abs(s));
    EXPECT_FLOAT_EQ(peak, Taluma::Art::Audio::SynthPeak);
    EXPECT_EQ(a.front(), 0.0f);
    EXPECT_EQ(a.back(), 0.0f);
}

TEST(Synth, RefusesBadRecipes) {
    auto silent = Recipe;
    for (auto& layer : silent["layers"])
        layer["at"] = 5; // every layer starts after the end
    auto wave = Recipe;
    wave["layers"][1]["wave"] = "kazoo";
    auto filter = Recipe;
    filter["layers"][0]["filter"]["type"] = "notch";
    auto length = Recipe;
    length["length"] = 0;
    for (const auto& bad : {silent, wave, filter, length})
        EXPECT_THROW(RenderTake(bad, 0, 1), std::runtime_error);
}

} // namespace
