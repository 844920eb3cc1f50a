// The baked effects played as a fight plays them, all at once, on the mixer: the loudest five
// together, all sixteen effect voices together and gun exchanges started within 60 ms of each
// other never reach full scale, though their sum would.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "art/audio/sound_catalogue.h"
#include "core/rules/rng.h"
#include "engine/audio/mixer.h"
#include "game/audio/music.h"
#include "game/audio/sfx.h"

namespace {

using Taluma::Engine::Audio::AudioClip;
using Taluma::Engine::Audio::Mixer;
using Taluma::Game::Audio::Sfx;

struct Effect {
    std::string Key;
    std::vector<Taluma::Game::Audio::Clip> Takes;
    float Volume = 0.7f;
    Taluma::Game::Audio::SfxKind Kind = Taluma::Game::Audio::SfxKind::Hit;
    float Loudest = 0; // the peak of its loudest take as the effects player sends it
};

std::vector<Effect> Baked() {
    const auto catalogue =
        Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(TALUMA_AUDIO_DIR));
    Mixer mixer;
    const Sfx defaults(
        mixer, [] { return 0.0; }, 1); // for its default volume
    std::vector<Effect> effects;
    for (const auto& key : catalogue.Keys()) {
        const auto* entry = catalogue.Find(key);
        Effect e{
            .Key = key, .Volume = entry->Volume, .Kind = *Taluma::Game::Audio::SfxKindNamed(entry->Kind)};
        for (const auto& clip : Taluma::Art::Audio::LoadTakes(*entry)) {
            float peak = 0;
            for (float s : clip->Floats())
                peak = std::max(peak, std::abs(s));
            e.Loudest = std::max(e.Loudest, peak * defaults.Volume * e.Volume * Sfx::Level(e.Kind) *
                                                Sfx::Measure(*clip));
            e.Takes.push_back(clip);
        }
        effects.push_back(std::move(e));
    }
    std::sort(effects.begin(), effects.end(),
              [](const Effect& a, const Effect& b) { return a.Loudest > b.Loudest; });
    return effects;
}

// Starts each effect at its offset (seconds) on a fresh mixer at the default levels, over the
// music if there is one, and gives back the loudest sample of the `ms` that follow.
float PeakOf(const std::vector<const Effect*>& effects, const std::vector<double>& offsets,
             int* clipped = nullptr, const Taluma::Game::Audio::Clip& music = nullptr, int ms = 1000) {
    Mixer mixer;
    if (music) // on the music's first voice, at the default music volume
        mixer.Play(Sfx::VoiceCount, music,
                   {.Volume = 0.6f * Taluma::Game::Audio::Music::Headroom, .Loop = true});
    double now = 10;
    Sfx sfx(
        mixer, [&now] { return now; }, 3);
    std::vector<float> block(2 * 48);
    float peak = 0;
    std::vector<std::size_t> order(effects.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });
    std::size_t next = 0;
    for (int at = 0; at < ms; ++at) {
        while (next < order.size() && offsets[order[next]] * 1000 <= at) {
            const Effect& e = *effects[order[next++]];
            sfx.PlayAny(e.Takes, e.Volume, 0, e.Kind);
        }
        mixer.Render(block);
        for (float s : block) {
            peak = std::max(peak, std::abs(s));
            if (clipped != nullptr && std::abs(s) >= 1.0f)
                ++*clipped;
        }
        now += 0.001;
    }
    return peak;
}

TEST(BusyMix, TheLoudestEffectsTogetherStayUnderFullScale) {
    const auto effects = Baked();
    ASSERT_GE(effects.size(), static_cast<std::size_t>(Sfx::VoiceCount));
    for (const std::size_t count : {std::size_t{5}, static_cast<std::size_t>(Sfx::VoiceCount)}) {
        std::vector<const Effect*> loudest;
        float sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            loudest.push_back(&effects[i]);
            sum += effects[i].Loudest;
        }
        int clipped = 0;
        const float peak = PeakOf(loudest, std::vector<double>(count, 0.0), &clipped);
        EXPECT_LT(peak, 1.0f) << count << " effects at once";
        EXPECT_LE(peak, Taluma::Engine::Audio::Limiter::Ceiling + 1e-4f) << count << " effects at once";
        std::printf(
            "%zu loudest at once: %.1f dBFS, %d samples at full scale (their peaks summed %.1f dBFS)\n",
            count, 20 * std::log10(peak), clipped, 20 * std::log10(sum));
    }
}

TEST(BusyMix, AGunExchangeNeverReachesFullScale) {
    const auto effects = Baked();
    std::vector<const Effect*> exchange;
    for (const char* key : {"gunshot", "gunshot_heavy", "bullet_hit", "knife_hit", "reload_done", "spark"}) {
        const auto it =
            std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.Key == key; });
        ASSERT_NE(it, effects.end()) << key;
        exchange.push_back(&*it);
    }
    Taluma::Core::Rng rng(2718, 1);
    int over = 0;
    float worst = 0;
    constexpr int trials = 300;
    for (int t = 0; t < trials; ++t) {
        std::vector<double> offsets;
        for (std::size_t i = 0; i < exchange.size(); ++i)
            offsets.push_back(rng.Value() * 0.06);
        const float peak = PeakOf(exchange, offsets);
        worst = std::max(worst, peak);
        over += peak >= 1.0f ? 1 : 0;
    }
    std::printf("gun exchanges reaching full scale: %d of %d, the loudest %.1f dBFS\n", over, trials,
                20 * std::log10(worst));
    EXPECT_EQ(over, 0);
    EXPECT_LE(worst, Taluma::Engine::Audio::Limiter::Ceiling + 1e-4f);
}

} // namespace

// A fight as it usually sounds (its music, and blows and shots a few at a time) stays under the
// limiter's ceiling, so the limiter leaves it exactly as mixed: nothing pumps.
TEST(BusyMix, ANormalFightLeavesTheLimiterIdle) {
    const auto effects = Baked();
    const auto music = Taluma::Art::Audio::LoadMusic(TALUMA_AUDIO_DIR, "fight");
    ASSERT_NE(music, nullptr);
    std::vector<const Effect*> blows;
    std::vector<double> offsets;
    const std::pair<const char*, double> fight[] = {
        {"gunshot", 0.0},     {"bullet_hit", 0.12}, {"swing", 0.5},  {"blade_hit", 0.62},   {"bite", 1.0},
        {"wound", 1.1},       {"blunt", 1.5},       {"dodge", 1.55}, {"cast_release", 2.0}, {"fire_hit", 2.2},
        {"knife_throw", 2.6}, {"knife_hit", 2.75},  {"guard", 3.1},  {"parry", 3.15}};
    for (const auto& [key, at] : fight) {
        const auto it =
            std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.Key == key; });
        ASSERT_NE(it, effects.end()) << key;
        blows.push_back(&*it);
        offsets.push_back(at);
    }
    const float peak = PeakOf(blows, offsets, nullptr, music, 4000);
    std::printf("a normal fight: %.1f dBFS\n", 20 * std::log10(peak));
    EXPECT_LT(peak, Taluma::Engine::Audio::Limiter::Ceiling);
}
