// Bakes one sound recipe: sound_bake <recipe.json> <out folder>. Writes <key>_<n>.wav for each
// take and <key>.json with the key's mixing class, level, pitch jitter, skip and take files.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "art/audio/tools/synth.h"
#include "art/audio/tools/wav_file.h"

namespace Audio = Taluma::Art::Audio;

// Each take is rendered and its WAV written before its file name joins the metadata, and the JSON
// goes out last. A take that throws therefore leaves the earlier WAV files behind but no new JSON.
// Wrong arguments exit with 2, and any standard exception is reported with the recipe path and
// exits with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sound_bake <recipe.json> <out folder>\n";
        return 2;
    }
    const std::filesystem::path recipePath = argv[1];
    const std::filesystem::path outDir = argv[2];
    const std::string key = recipePath.stem().string();
    try {
        std::ifstream file(recipePath);
        // The last two arguments make a syntax error throw and let the recipe contain comments. A
        // file that did not open reads as empty input, which also throws here.
        const nlohmann::json recipe = nlohmann::json::parse(file, nullptr, true, true);
        std::uint32_t seed = 2166136261u; // the key's own noise, so renaming a sound changes it
        // The product wraps modulo 2^32. The cast keeps a non-ASCII byte from sign-extending where
        // char is signed.
        for (char c : key)
            seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
        const int takes = recipe.value("takes", 1);
        if (takes < 1 || takes > 3)
            throw std::runtime_error("takes must be 1 to 3");
        nlohmann::json meta{{"kind", recipe.at("kind")},
                            {"volume", recipe.value("volume", 0.7)},
                            {"pitchJitter", recipe.value("jitter", 0.04)},
                            {"skip", recipe.value("skip", 0.0)},
                            {"takes", nlohmann::json::array()}};
        for (int t = 0; t < takes; ++t) {
            Audio::Wave wave{Audio::SynthRate, 1, Audio::RenderTake(recipe, t, seed)};
            // Takes count from 0 for the renderer but from 1 on disk: take 0 of key "door" becomes
            // door_1.wav.
            const std::string name = key + "_" + std::to_string(t + 1) + ".wav";
            Audio::WriteWav(outDir / name, wave);
            meta["takes"].push_back(name);
        }
        std::ofstream(outDir / (key + ".json")) << meta.dump(2) << "\n";
    } catch (const std::exception& e) {
        std::cerr << recipePath.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
