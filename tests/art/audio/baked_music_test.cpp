// Every music piece is baked, loads, stays below full scale; calm pieces last a minute, stings
// about three seconds, and the fight loops join themselves without a step.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/audio/sound_catalogue.h"
#include "engine/audio/audio_clip.h"
#include "tests/art/audio/wave_checks.h"

namespace {

namespace Checks = Taluma::Tests::Audio;
using Taluma::Engine::Audio::AudioClip;

enum class Form { Calm, Loop, Sting };

struct Piece {
    const char* Key;
    Form Shape;
};

const Piece Pieces[] = {{"theme", Form::Calm}, {"map", Form::Calm},       {"city", Form::Calm},
                        {"fight", Form::Loop}, {"boss", Form::Loop},      {"rift", Form::Loop},
                        {"win", Form::Sting},  {"win_boss", Form::Sting}, {"lose", Form::Sting}};

std::shared_ptr<const AudioClip> Load(const std::string& key) {
    auto clip = Taluma::Art::Audio::LoadMusic(TALUMA_AUDIO_DIR, key);
    if (!clip)
        throw std::runtime_error("no music for " + key);
    return clip;
}

TEST(BakedMusic, OnlyPlainKeysWithAPieceResolve) {
    for (const char* key : {"", "no_such_piece", "../music/theme", "theme.wav"}) {
        EXPECT_EQ(Taluma::Art::Audio::LoadMusic(TALUMA_AUDIO_DIR, key), nullptr) << key;
    }
}

TEST(BakedMusic, EveryPieceLoadsIsHeardAndUnclipped) {
    for (const auto& piece : Pieces) {
        const auto clip = Load(piece.Key);
        EXPECT_EQ(clip->Rate, 48000) << piece.Key;
        EXPECT_EQ(clip->Channels, 2) << piece.Key;
        // Held as baked, 16-bit: the pieces stay loaded for the life of the game.
        EXPECT_TRUE(clip->Is16Bit()) << piece.Key;
        const auto samples = clip->Floats();
        EXPECT_LT(Checks::Peak(samples), 0.95f) << piece.Key;
        EXPECT_GT(Checks::LoudestDb(samples, clip->Channels, clip->Rate), -30.0) << piece.Key;
        switch (piece.Shape) {
        case Form::Calm:
            EXPECT_GE(clip->Length(), 60.0) << piece.Key;
            EXPECT_LT(std::abs(samples.back()), 1e-3f) << piece.Key << " ends on a cut";
            break;
        case Form::Sting:
            EXPECT_GE(clip->Length(), 2.5) << piece.Key;
            EXPECT_LE(clip->Length(), 4.0) << piece.Key;
            EXPECT_LT(std::abs(samples.back()), 1e-3f) << piece.Key << " ends on a cut";
            break;
        case Form::Loop:
            EXPECT_GE(clip->Length(), 10.0) << piece.Key;
            break;
        }
    }
}

TEST(BakedMusic, LoopsEndAsLoudAsTheyStart) {
    for (const auto& piece : Pieces) {
        if (piece.Shape != Form::Loop)
            continue;
        const auto clip = Load(piece.Key);
        const auto samples = clip->Floats();
        EXPECT_LT(std::abs(Checks::EndsDifferenceDb(samples, clip->Channels, clip->Rate)), 6.0) << piece.Key;
    }
}

// The seam measure itself (the audio check holds every loop to it): a tone cut on whole cycles
// joins; one cut mid-cycle ticks, and so does one a few samples short, even when a far louder
// blow inside the loop makes the seam's step small beside it.
TEST(BakedMusic, SeamMeasureCatchesATick) {
    const auto tone = [](double cycles, std::size_t cut, bool blow) {
        std::vector<float> s(9600);
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = static_cast<float>(
                0.3 * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / 9600.0));
        }
        if (blow)
            s[4800] = 0.95f;
        s.resize(s.size() - cut);
        return s;
    };
    struct Case {
        const char* Name;
        std::vector<float> Samples;
        bool Ticks;
    } cases[] = {{"whole cycles", tone(20, 0, false), false},
                 {"whole cycles and a blow", tone(20, 0, true), false},
                 {"a quarter cycle off", tone(20.25, 0, false), true},
                 {"ten samples short, beside a blow", tone(20, 10, true), true}};
    for (const auto& c : cases) {
        const auto seam = Checks::MeasureSeam(c.Samples, 1, 48000);
        EXPECT_EQ(seam.StepRatio > 3 || seam.HighsDb > 3, c.Ticks)
            << c.Name << ": " << seam.StepRatio << "x, " << seam.HighsDb << " dB";
    }
}

} // namespace
