// The limiter: exact below its ceiling, never above it, a ramp rather than a step into a peak,
// and back to exact once the peak has passed.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "engine/audio/limiter.h"

using Taluma::Engine::Audio::Limiter;

namespace {

constexpr int Rate = 48000;
constexpr std::size_t Late = Limiter::LookAhead;

// Stereo frames of a tone at `level`, with the right channel a fifth above the left.
std::vector<float> Tone(float level, std::size_t frames) {
    std::vector<float> s(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / Rate;
        s[2 * f] = static_cast<float>(level * std::sin(2 * std::numbers::pi * 220 * t));
        s[2 * f + 1] = static_cast<float>(level * std::sin(2 * std::numbers::pi * 330 * t));
    }
    return s;
}

// Runs the frames through in device-sized blocks.
std::vector<float> Limit(Limiter& limiter, std::vector<float> s) {
    for (std::size_t at = 0; at < s.size(); at += 1024)
        limiter.Run(std::span<float>(s).subspan(at, std::min<std::size_t>(1024, s.size() - at)));
    return s;
}

} // namespace

TEST(Limiter, BelowTheCeilingTheMixComesOutUntouchedOnlyLater) {
    Limiter limiter(Rate);
    const auto in = Tone(0.85f, Rate / 2);
    const auto out = Limit(limiter, in);
    for (std::size_t i = 0; i < 2 * Late; ++i)
        ASSERT_EQ(out[i], 0.0f);
    for (std::size_t i = 2 * Late; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - 2 * Late]) << i;
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(Limiter, LoudSumsStayUnderTheCeilingAndRampIntoAPeak) {
    Limiter limiter(Rate);
    auto in = Tone(0.5f, Rate);
    const std::size_t blow = Rate / 4;
    in[2 * blow] = 3.0f;                                     // one sample far over full scale
    for (std::size_t f = Rate / 2; f < Rate / 2 + 4800; ++f) // and 100 ms of a sum at +6 dBFS
        in[2 * f] *= 4, in[2 * f + 1] *= 4;
    const auto out = Limit(limiter, in);
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, Limiter::Ceiling * (1 + 1e-6f));
    EXPECT_NEAR(std::abs(out[2 * (blow + Late)]), Limiter::Ceiling, 1e-3f);
    // The tone before the blow is turned down over the look-ahead, a little each frame.
    double worstStep = 0;
    for (std::size_t f = blow + 1 - Late; f < blow + Late; ++f) {
        const double before = out[2 * f] / in[2 * (f - Late)],
                     after = out[2 * (f + 1)] / in[2 * (f + 1 - Late)];
        if (std::abs(in[2 * (f - Late)]) > 0.1f && std::abs(in[2 * (f + 1 - Late)]) > 0.1f)
            worstStep = std::max(worstStep, std::abs(after - before));
    }
    EXPECT_LT(worstStep, 2.0 / Late);
}

TEST(Limiter, ReturnsToExactAfterAPeak) {
    Limiter limiter(Rate);
    auto in = Tone(0.5f, 2 * Rate);
    in[2 * 100] = 2.0f;
    const auto out = Limit(limiter, in);
    // A quarter of a second later the gain is within 1 dB of 1; after a second it is exactly 1.
    const std::size_t soon = 100 + Late + Rate / 4;
    EXPECT_GT(std::abs(out[2 * soon]), std::abs(in[2 * (soon - Late)]) * 0.89f);
    for (std::size_t f = Rate + 100; f < 2 * Rate; ++f)
        ASSERT_EQ(out[2 * f], in[2 * (f - Late)]) << f;
}

TEST(Limiter, ALongLoudBassNoteStillRampsIntoTheNextBlowWhateverTheBlocks) {
    // 60 ms of a loud low note (its peaks fall slowly for far longer than the look-ahead),
    // then the note quieter and a blow on top of it.
    constexpr std::size_t frames = 4500, blow = 3915;
    std::vector<float> in(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        float s = static_cast<float>(2 * std::sin(2 * std::numbers::pi * 80 * static_cast<double>(f) / Rate));
        if (f >= 3000)
            s *= 0.3f;
        if (f >= blow && f < blow + 100)
            s += 2.0f * (1 - static_cast<float>(f - blow) / 100);
        in[2 * f] = in[2 * f + 1] = s;
    }
    Limiter whole(Rate);
    const auto expected = Limit(whole, in);

    // Frame by frame, as a device asking for one frame at a time would: the same samples, and a
    // gain that moves by at most 1/LookAhead a frame (the ramp), never in a step.
    Limiter single(Rate);
    auto out = in;
    double worstStep = 0;
    float last = 1;
    for (std::size_t f = 0; f < frames; ++f) {
        single.Run(std::span<float>(out).subspan(2 * f, 2));
        worstStep = std::max(worstStep, static_cast<double>(std::abs(single.Gain() - last)));
        last = single.Gain();
    }
    EXPECT_EQ(out, expected);
    EXPECT_LE(worstStep, 1.0 / Late + 1e-4);
    for (float s : out)
        ASSERT_LE(std::abs(s), Limiter::Ceiling * (1 + 1e-6f));
}
