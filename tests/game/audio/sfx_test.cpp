// The effects pool measured on the mixer's output: anti-repeat, levels, takes, voice stealing,
// the fade after a class's longest time, and levelling.
#include <gtest/gtest.h>
#include <vector>

#include "game/audio/sfx.h"
#include "tests/game/audio/audio_fixture.h"

namespace {

using namespace Taluma::Game::Audio;
using Taluma::Tests::Audio::Flat;
using Taluma::Tests::Audio::Rig;

struct SfxRig : Rig {
    Sfx Effects{Mixer, [this] { return Now; }, 5};
    void Idle(double seconds) {
        Run(seconds, 0.005, [this](double dt) { Effects.Update(dt); });
    }
};

TEST(Sfx, RepeatsPlayFullThenSofterThenNotAtAll) {
    SfxRig rig;
    const auto pulse = Flat(0.1f, 0.03);
    // +0, +60 and +110 ms: the third comes within 120 ms of the first.
    for (int i = 0; i < 3; ++i) {
        rig.Effects.Play(pulse, 0.7f, 0);
        rig.Idle(i == 0 ? 0.06 : 0.05);
    }
    rig.Idle(0.05);
    const double first = rig.Rms(0.0, 0.03);
    ASSERT_GT(first, 0.01);
    EXPECT_NEAR(rig.Rms(0.06, 0.09) / first, 0.6, 0.01);
    EXPECT_LT(rig.Rms(0.11, 0.14), 1e-6);
}

TEST(Sfx, GapsDecideTheLevel) {
    struct Case {
        double Gap;
        double Ratio; // second play against the first; 0 for dropped
    } cases[] = {{0.04, 0}, {0.2, 0.6}, {0.4, 1}};
    for (const auto& c : cases) {
        SfxRig rig;
        const auto pulse = Flat(0.1f, 0.03);
        rig.Effects.Play(pulse, 0.7f, 0);
        rig.Idle(c.Gap);
        rig.Effects.Play(pulse, 0.7f, 0);
        rig.Idle(0.05);
        EXPECT_NEAR(rig.Rms(c.Gap, c.Gap + 0.03) / rig.Rms(0, 0.03), c.Ratio, 0.01) << c.Gap;
    }
}

TEST(Sfx, DisabledPlaysAndRecordsNothing) {
    SfxRig rig;
    const auto pulse = Flat(0.1f, 0.03);
    rig.Effects.Enabled = false;
    rig.Effects.Play(pulse, 0.7f, 0);
    rig.Idle(0.02);
    EXPECT_LT(rig.Rms(0, 0.02), 1e-9);
    rig.Effects.Enabled = true;
    rig.Effects.Play(pulse, 0.7f, 0); // not taken for a repeat of the muted play
    rig.Idle(0.03);
    EXPECT_GT(rig.Rms(0.02, 0.05), 0.01);
}

TEST(Sfx, TakesNeverRepeatAndOneTakeAlwaysPlays) {
    SfxRig rig;
    const std::vector<Clip> two = {Flat(0.1f, 0.05), Flat(0.2f, 0.05)};
    Clip last;
    for (int i = 0; i < 12; ++i) {
        rig.Effects.PlayAny(two, 0.7f, 0);
        const Clip now = rig.Mixer.Clip(rig.Effects.VoiceAt(0));
        ASSERT_TRUE(now);
        EXPECT_NE(now, last) << i;
        last = now;
        rig.Idle(0.4);
    }
    const std::vector<Clip> one = {Flat(0.1f, 0.05)};
    for (int i = 0; i < 3; ++i) {
        rig.Effects.PlayAny(one, 0.7f, 0);
        EXPECT_EQ(rig.Mixer.Clip(rig.Effects.VoiceAt(0)), one[0]);
        rig.Idle(0.4);
    }
}

TEST(Sfx, SkipStartsIntoTheClipOnlyWhenShorterThanIt) {
    struct Case {
        float Skip;
        bool Skipped;
    } cases[] = {{0.5f, true}, {0, false}, {1.5f, false}};
    for (const auto& c : cases) {
        SfxRig rig;
        // Silent for its first half, then a step: heard at once only when the half is skipped.
        auto clip = std::make_shared<Taluma::Engine::Audio::AudioClip>(*Flat(0, 1.0));
        for (std::size_t i = 24000; i < clip->Samples.size(); ++i)
            clip->Samples[i] = 0.1f;
        const std::vector<Clip> takes = {clip};
        rig.Effects.PlayAny(takes, 0.7f, 0, SfxKind::Reward, c.Skip);
        rig.Idle(0.1);
        EXPECT_EQ(rig.Rms(0, 0.1) > 0.01, c.Skipped) << c.Skip;
    }
}

TEST(Sfx, TheSeventeenthSoundTakesTheOldestVoice) {
    SfxRig rig;
    std::vector<Clip> clips;
    clips.reserve(17);
    for (int i = 0; i < 17; ++i)
        clips.push_back(Flat(0.01f * static_cast<float>(i + 1), 2.0));
    for (int i = 0; i < 16; ++i) {
        rig.Effects.Play(clips[static_cast<std::size_t>(i)], 0.7f, 0, SfxKind::Reward);
        rig.Idle(0.01);
    }
    rig.Effects.Play(clips[16], 0.7f, 0, SfxKind::Reward);
    EXPECT_EQ(rig.Mixer.Clip(rig.Effects.VoiceAt(0)), clips[16]);
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(rig.Mixer.Clip(rig.Effects.VoiceAt(i)), clips[static_cast<std::size_t>(i)]);
}

TEST(Sfx, AUiSoundFadesOutAfterItsLongestTime) {
    SfxRig rig;
    rig.Effects.Play(Flat(0.1f, 2.0), 0.7f, 0, SfxKind::Ui);
    rig.Idle(1.2);
    const double full = rig.Rms(0.1, 0.65);
    EXPECT_NEAR(rig.Rms(0.65, 0.7), full, full * 0.01);
    EXPECT_LT(rig.Rms(0.8, 0.85), full * 0.7);
    EXPECT_LT(rig.Rms(0.97, 1.2), 1e-9);
    EXPECT_FALSE(rig.Mixer.Playing(rig.Effects.VoiceAt(0)));
}

TEST(Sfx, LevellingBringsTheLoudest100msToTheTargetWithinLimits) {
    struct Case {
        float Level;
        float Gain;
    } cases[] = {
        {0, 1},                  // silence keeps gain 1
        {0.158489f, 1},          // already at -16 dB
        {0.0001f, Sfx::MaxGain}, // very quiet: at most twice
        {2.0f, Sfx::MinGain},    // very loud: cut at most to 0.15
        {0.0794328f, 1.995262f}, // -22 dB is lifted by 6 dB
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Sfx::Measure(*Flat(c.Level, 0.5)), c.Gain, 1e-3) << c.Level;
    // Only the loudest window counts: a quiet clip with one loud burst is levelled by the burst.
    auto burst = std::make_shared<Taluma::Engine::Audio::AudioClip>(*Flat(0.001f, 1.0));
    for (int i = 0; i < 4800; ++i)
        burst->Samples[24000 + static_cast<std::size_t>(i)] = 0.158489f;
    EXPECT_NEAR(Sfx::Measure(*burst), 1, 0.02);
}

} // namespace
