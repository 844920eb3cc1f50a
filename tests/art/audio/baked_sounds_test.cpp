// Every sound the game asks for is baked, loads, is heard, stays below full scale, ends clean
// and fits within its mixing class's longest time.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "art/audio/sound_catalogue.h"
#include "engine/audio/audio_clip.h"
#include "tests/art/audio/wave_checks.h"

namespace {

using Taluma::Art::Audio::SoundCatalogue;

// The fight's and the flow's sounds, and the shell's own.
const std::set<std::string> Wanted = {
    "bite",          "blade_crit",   "blade_hit",    "blunt",     "blunt_heavy", "bullet_hit",  "burst",
    "cast_charge",   "cast_release", "click",        "death",     "defeat",      "deny",        "dodge",
    "enrage",        "explosion",    "fire_hit",     "frost_hit", "guard",       "guard_break", "gunshot",
    "gunshot_heavy", "heal",         "heavy_windup", "hit_crit",  "interrupt",   "knife_hit",   "knife_throw",
    "occult_hit",    "occult_shot",  "page",         "parry",     "potion",      "ready",       "reload",
    "reload_done",   "shield",       "smoke_bomb",   "stun",      "submerge",    "summon",      "surface",
    "swell",         "swing",        "swing_heavy",  "throw",     "ult",         "victory",     "warning",
    "wave",          "wound",        "card",         "coins",     "coin",        "spark",       "chest_open",
    "anvil",         "forged",       "equip",        "reset"};

// Heard many times a fight or a screen: these need more than one take.
const std::set<std::string> Frequent = {"gunshot",   "bullet_hit", "blade_hit",   "blunt", "swing",
                                        "knife_hit", "bite",       "occult_shot", "dodge", "click",
                                        "card",      "coin",       "page"};

// Limits in seconds, keyed by the Kind text of a catalogue entry. The length test looks a class up
// with at(), which throws for one not listed, so a new class needs its limit added here.
const std::map<std::string, double> Longest = {
    {"Ui", 0.7}, {"Hit", 0.9}, {"Spell", 1.6}, {"World", 1.2}, {"Reward", 2.2}};

// Loads the catalogue afresh on each call, so the tests share no loaded state and can run alone or
// in any order.
SoundCatalogue Baked() {
    return SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(TALUMA_AUDIO_DIR));
}

// Checks the list both ways: first that each wanted key has an entry, then that each baked key is
// wanted. A sound added on one side alone therefore fails.
TEST(BakedSounds, EveryKeyResolvesWithItsTakes) {
    const auto catalogue = Baked();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(catalogue.Problems().empty()) << catalogue.Problems().front();
    // Wanted is a set, so a key typed twice counts once. Adding or removing a key means changing
    // this number too.
    EXPECT_EQ(Wanted.size(), 60u);
    for (const auto& key : Wanted) {
        const auto* entry = catalogue.Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_TRUE(Longest.contains(entry->Kind)) << key << " has the class " << entry->Kind;
        EXPECT_GE(entry->Takes.size(), Frequent.contains(key) ? 2u : 1u) << key;
        EXPECT_LE(entry->Takes.size(), 3u) << key;
        // Compares the takes that load with the takes listed, so one that is listed but lost in
        // loading shows up as a smaller count.
        EXPECT_EQ(Taluma::Art::Audio::LoadTakes(*entry).size(), entry->Takes.size()) << key;
    }
    for (const auto& key : catalogue.Keys())
        EXPECT_TRUE(Wanted.contains(key)) << key << " is baked but never asked for";
}

TEST(BakedSounds, EveryTakeIsHeardUnclippedWithinItsTimeAndEndsClean) {
    const auto catalogue = Baked();
    for (const auto& key : catalogue.Keys()) {
        const auto* entry = catalogue.Find(key);
        for (const auto& path : entry->Takes) {
            const auto clip = Taluma::Engine::Audio::AudioClip::LoadWav(path);
            const std::string name = path.filename().string();
            // Fatal, because front() and back() below need at least one sample.
            ASSERT_GT(clip->Frames(), 0) << name;
            const auto samples = clip->Floats();
            EXPECT_EQ(clip->Rate, 48000) << name;
            EXPECT_LT(Taluma::Tests::Audio::Peak(samples), 0.95f) << name;
            EXPECT_GT(Taluma::Tests::Audio::LoudestDb(samples, clip->Channels, clip->Rate), -30.0) << name;
            // The tiny allowance absorbs floating-point rounding, so a clip of exactly the limit
            // passes: a Ui sound at 48000 Hz may have 0.7 * 48000 = 33600 frames.
            EXPECT_LE(clip->Length(), Longest.at(entry->Kind) + 1e-9) << name;
            EXPECT_LT(std::abs(samples.front()), 0.01f) << name << " starts with a click";
            EXPECT_LT(std::abs(samples.back()), 0.01f) << name << " ends with a click";
        }
    }
}

// Guards against one recording saved under two names, which would meet the count of takes yet
// sound repeated. Reading Takes[1] relies on the rule in the first test that a Frequent key has
// two or more.
TEST(BakedSounds, TakesOfOneSoundDiffer) {
    const auto catalogue = Baked();
    for (const auto& key : Frequent) {
        const auto* entry = catalogue.Find(key);
        ASSERT_NE(entry, nullptr) << key;
        const auto a = Taluma::Engine::Audio::AudioClip::LoadWav(entry->Takes[0]);
        const auto b = Taluma::Engine::Audio::AudioClip::LoadWav(entry->Takes[1]);
        EXPECT_NE(a->Floats(), b->Floats()) << key;
    }
}

} // namespace
