// The check run on every bake: for each effect and music piece the peak, the offset, the loudest
// 100 ms as the effects player levels it and as a phone's speaker gives it, the ends and, for a
// loop, the seam. It writes the table to <audio>/check.md and fails on a file that clips, carries
// an offset, stands apart from its kind by either measure, or ticks where it loops.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/audio/sound_catalogue.h"
#include "engine/audio/audio_clip.h"
#include "game/audio/music.h"
#include "game/audio/sfx.h"
#include "tests/art/audio/wave_checks.h"

namespace {

namespace Checks = Taluma::Tests::Audio;
using Taluma::Engine::Audio::AudioClip;

constexpr float Clipped = 0.99f;
constexpr double MostDc = 0.005;
constexpr double FarFromKindDb = 4;
constexpr int MembersOfAKind = 3;
constexpr float LoudestEdge = 0.01f;
constexpr double MostAlike = 0.7;   // the correlation of two takes of one sound
constexpr double TickStepRatio = 3; // a seam's step over the steps around it
constexpr double TickHighsDb = 3;   // the highs at a seam over those around it

struct Row {
    std::string Name;
    std::string Kind;
    float Peak = 0;
    double Dc = 0;
    double Levelled = 0; // loudest 100 ms after the effects player's gain (the file itself for music)
    double Speaker = 0;  // the same through the speaker's stand-in
    float Edge = 0;
    std::optional<double> Alike;      // effects with takes: the most alike two
    std::optional<Checks::Seam> Join; // loops
    bool EndsSilent = true;           // whether the ends must be silent
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// One row per effect: the worst of its takes for the faults, the mean of their levels.
std::vector<Row> Effects() {
    const auto catalogue =
        Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(TALUMA_AUDIO_DIR));
    std::vector<Row> rows;
    for (const auto& key : catalogue.Keys()) {
        const auto* entry = catalogue.Find(key);
        Row row{.Name = key, .Kind = entry->Kind};
        std::vector<std::vector<float>> takes;
        for (const auto& path : entry->Takes) {
            const auto clip = AudioClip::LoadWav(path);
            auto samples = clip->Floats();
            const double gainDb = 20 * std::log10(Taluma::Game::Audio::Sfx::Measure(*clip));
            row.Peak = std::max(row.Peak, Checks::Peak(samples));
            row.Dc = std::max(row.Dc, Checks::Dc(samples, clip->Channels));
            row.Edge = std::max(row.Edge, Checks::Edge(samples, clip->Channels));
            row.Levelled += Checks::LoudestDb(samples, clip->Channels, clip->Rate) + gainDb;
            row.Speaker += Checks::SpeakerDb(samples, clip->Channels, clip->Rate) + gainDb;
            takes.push_back(std::move(samples));
        }
        row.Levelled /= static_cast<double>(takes.size());
        row.Speaker /= static_cast<double>(takes.size());
        for (std::size_t a = 0; a < takes.size(); ++a) {
            for (std::size_t b = a + 1; b < takes.size(); ++b)
                row.Alike = std::max(row.Alike.value_or(-1), Checks::Correlation(takes[a], takes[b]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> Pieces() {
    const std::pair<const char*, const char*> pieces[] = {
        {"theme", "calm"}, {"map", "calm"},  {"city", "calm"},      {"fight", "loop"}, {"boss", "loop"},
        {"rift", "loop"},  {"win", "sting"}, {"win_boss", "sting"}, {"lose", "sting"}};
    std::vector<Row> rows;
    for (const auto& [key, form] : pieces) {
        const auto clip = Taluma::Art::Audio::LoadMusic(TALUMA_AUDIO_DIR, key);
        if (!clip) {
            ADD_FAILURE() << "no music for " << key;
            continue;
        }
        const auto samples = clip->Floats();
        Row row{.Name = key, .Kind = form};
        row.Peak = Checks::Peak(samples);
        row.Dc = Checks::Dc(samples, clip->Channels);
        row.Levelled = Checks::LoudestDb(samples, clip->Channels, clip->Rate);
        row.Speaker = Checks::SpeakerDb(samples, clip->Channels, clip->Rate);
        row.Edge = Checks::Edge(samples, clip->Channels);
        if (std::string(form) == "loop") {
            row.Join = Checks::MeasureSeam(samples, clip->Channels, clip->Rate);
            row.EndsSilent = false; // a loop's ends meet each other
        }
        rows.push_back(row);
    }
    return rows;
}

std::map<std::string, std::pair<double, double>> KindMedians(const std::vector<Row>& rows) {
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> byKind;
    for (const auto& row : rows) {
        byKind[row.Kind].first.push_back(row.Levelled);
        byKind[row.Kind].second.push_back(row.Speaker);
    }
    std::map<std::string, std::pair<double, double>> medians;
    for (const auto& [kind, levels] : byKind)
        medians[kind] = {Median(levels.first), Median(levels.second)};
    return medians;
}

std::string Fixed(double v, int digits, bool sign = false) {
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", digits, v);
    return text;
}

void WriteTable(std::ofstream& out, const std::vector<Row>& rows) {
    const auto medians = KindMedians(rows);
    out << "| Sound | Kind | Peak dBFS | DC | Loudest 100 ms | from kind | Speaker | from kind | Edge | "
           "Takes alike | Seam |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& row : rows) {
        const auto& [level, speaker] = medians.at(row.Kind);
        out << "| " << row.Name << " | " << row.Kind << " | " << Fixed(20 * std::log10(row.Peak), 1) << " | "
            << Fixed(row.Dc, 4) << " | " << Fixed(row.Levelled, 1) << " | "
            << Fixed(row.Levelled - level, 1, true) << " | " << Fixed(row.Speaker, 1) << " | "
            << Fixed(row.Speaker - speaker, 1, true) << " | " << Fixed(row.Edge, 4) << " | "
            << (row.Alike ? Fixed(*row.Alike, 2) : "") << " | "
            << (row.Join ? Fixed(row.Join->Step, 4) + ", " + Fixed(row.Join->StepRatio, 1) + "×, " +
                               Fixed(row.Join->HighsDb, 1, true) + " dB"
                         : "")
            << " |\n";
    }
}

void Check(const std::vector<Row>& rows) {
    // A kind of one is its own median and one of two sits halfway to the other: neither would
    // ever stand apart, so each kind needs three to be measured against.
    std::map<std::string, int> members;
    for (const auto& row : rows)
        ++members[row.Kind];
    for (const auto& [kind, count] : members)
        EXPECT_GE(count, MembersOfAKind) << "too few of kind " << kind << " to hold them to its median";
    const auto medians = KindMedians(rows);
    for (const auto& row : rows) {
        const auto& [level, speaker] = medians.at(row.Kind);
        EXPECT_LT(row.Peak, Clipped) << row.Name << " clips";
        EXPECT_LE(row.Dc, MostDc) << row.Name << " is off centre";
        EXPECT_LE(std::abs(row.Levelled - level), FarFromKindDb)
            << row.Name << " against the " << row.Kind << " median";
        EXPECT_LE(std::abs(row.Speaker - speaker), FarFromKindDb)
            << row.Name << " on a phone's speaker, against the " << row.Kind << " median";
        EXPECT_LE(row.Alike.value_or(0), MostAlike) << row.Name << "'s takes sound the same";
        if (row.EndsSilent) {
            EXPECT_LT(row.Edge, LoudestEdge) << row.Name << " starts or stops on a cut";
        }
        if (row.Join) {
            EXPECT_LE(row.Join->StepRatio, TickStepRatio) << row.Name << " steps where it loops";
            EXPECT_LE(row.Join->HighsDb, TickHighsDb) << row.Name << " ticks where it loops";
        }
    }
}

// The interface sounds as the shell plays them at the default volumes, over the map's and the
// city's music as usually heard: dB over each, plain and through the speaker's stand-in.
void WriteInterfaceOverMusic(std::ofstream& out) {
    namespace Audio = Taluma::Game::Audio;
    const double musicDb = 20 * std::log10(0.6 * Audio::Music::Headroom); // the default music volume
    double map[2], city[2];
    for (auto [key, level] : {std::pair{"map", map}, std::pair{"city", city}}) {
        const auto clip = Taluma::Art::Audio::LoadMusic(TALUMA_AUDIO_DIR, key);
        ASSERT_NE(clip, nullptr) << key;
        const auto samples = clip->Floats();
        level[0] = Checks::TypicalDb(samples, clip->Channels, clip->Rate, false) + musicDb;
        level[1] = Checks::TypicalDb(samples, clip->Channels, clip->Rate, true) + musicDb;
    }
    const auto catalogue =
        Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(TALUMA_AUDIO_DIR));
    out << "| Sound | Length s | Over the map | through a speaker | Over the city | through a speaker |\n"
        << "|---|---|---|---|---|---|\n";
    for (const auto& key : catalogue.Keys()) {
        const auto* entry = catalogue.Find(key);
        if (entry->Kind != "Ui")
            continue;
        const auto clip = AudioClip::LoadWav(entry->Takes.front());
        const auto samples = clip->Floats();
        const double played = 20 * std::log10(0.8 * entry->Volume * Audio::Sfx::Level(Audio::SfxKind::Ui) *
                                              Audio::Sfx::Measure(*clip));
        const double plain = Checks::LoudestDb(samples, clip->Channels, clip->Rate) + played;
        const double speaker = Checks::SpeakerDb(samples, clip->Channels, clip->Rate) + played;
        out << "| " << key << " | " << Fixed(clip->Length(), 2) << " | " << Fixed(plain - map[0], 1, true)
            << " | " << Fixed(speaker - map[1], 1, true) << " | " << Fixed(plain - city[0], 1, true) << " | "
            << Fixed(speaker - city[1], 1, true) << " |\n";
    }
}

TEST(AudioCheck, EveryEffectAndPieceIsCleanAndSitsWithItsKind) {
    const auto effects = Effects();
    const auto pieces = Pieces();
    ASSERT_FALSE(effects.empty());
    std::ofstream out(std::string(TALUMA_AUDIO_DIR) + "/check.md");
    out << "## Effects\n\n";
    WriteTable(out, effects);
    out << "\n## Music\n\n";
    WriteTable(out, pieces);
    out << "\n## Interface sounds over the shell's music\n\n";
    WriteInterfaceOverMusic(out);
    Check(effects);
    Check(pieces);
}

} // namespace
