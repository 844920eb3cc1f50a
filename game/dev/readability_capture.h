// The readability capture: every enemy of the table stood on the spots the waves of its regions
// put it on, in each mood of the region's arena, lit as in a fight and seen through the fight
// camera; each copy read from the picture against a mask of its own pixels.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/scene_renderer.h"
#include "game/arena/arena_stage.h"
#include "game/dev/readability_measure.h"

namespace Taluma::Game::Dev::Readability {

// An enemy in a region where it is fought.
struct Sitting {
    // The enemy table's id and the model it wears.
    std::string Enemy;
    std::string Model;
    int Region = 1;
    // 0 normal, 1 elite, 2 boss.
    int Rank = 0;
    // The fight's slots it takes at the start of a wave, or beside its wave when it is called up.
    std::vector<int> Slots;
};

// Every enemy of the table in each region whose waves field it or call it up, region by region in
// the table's order.
std::vector<Sitting> Sittings();
// The moods a region's stages are fought in: its plain ones, its marked one and the rift's.
std::vector<std::string> Moods(int region);

struct Row {
    Sitting At;
    std::string Mood;
    // The mean over its slots.
    Reading Mean;
};

struct Options {
    Arena::KitLookup Kits;
    // The hero on its spot, by the model shelf's key.
    std::string Hero = "hunter_f";
    // Enemy ids or model keys to take; empty takes all.
    std::vector<std::string> Only;
    // One region (1 to 6) alone; 0 takes all.
    int Region = 0;
    // Where the table and the sheets go; empty writes nothing.
    std::filesystem::path Out;
    int Width = 540;
    int Height = 960;
};

// Reads every sitting in every mood of its region. With an output folder, writes the Table as
// readable.tsv (readable_<region>.tsv for one region) and a contact sheet a region,
// sheet_<region>.png: a row an enemy in the table's order, a
// column a mood in Moods' order, each tile the same window of the fight picture around the slots.
std::vector<Row> Capture(Engine::Scene::SceneRenderer& renderer, const Options& options);

// Tab-separated, a header line first: enemy, model, region, mood, rank, slots, pixels, height,
// ground, edge.
std::string Table(const std::vector<Row>& rows);

} // namespace Taluma::Game::Dev::Readability
