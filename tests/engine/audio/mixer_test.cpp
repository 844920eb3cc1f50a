// The mixer driven into buffers: levels, ends and loops, pitch and seeking, the low-pass
// filter, the voice limit, and mixing that never allocates.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <new>
#include <numbers>
#include <thread>

#include "engine/audio/mixer.h"

using namespace Taluma::Engine::Audio;

namespace {

// One flag for each thread, so work done on other threads, such as a sound device's, is not
// counted.
thread_local bool countAllocations = false;
std::atomic<int> allocations{0};

std::shared_ptr<AudioClip> Constant(float value, double seconds, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->Channels = channels;
    // The length is cut to whole frames before it is multiplied by the channels, so the samples
    // always make complete frames: 0.01 s in stereo is 480 frames, 960 samples.
    clip->Samples.assign(static_cast<std::size_t>(seconds * clip->Rate) * static_cast<std::size_t>(channels),
                         value);
    return clip;
}

// A mono tone with a peak of 0.8, so its RMS is 0.8/√2, about 0.566, the level the low-pass test
// expects with the filter open.
std::shared_ptr<AudioClip> Sine(float hz, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    const int frames = static_cast<int>(seconds * clip->Rate);
    for (int i = 0; i < frames; ++i) {
        clip->Samples.push_back(0.8f * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                                                static_cast<float>(clip->Rate)));
    }
    return clip;
}

// `from` is an index into samples, not frames, and must be even to land on the left channel. It
// must also lie before the end, or the division is by zero frames.
float Rms(const std::vector<float>& s, std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < s.size(); i += 2) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    // Interleaved stereo: the left channel's samples, one a frame.
    const std::size_t frames = (s.size() - from) / 2;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(frames)));
}

std::vector<float> Mix(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out);
    return out;
}

} // namespace

void* operator new(std::size_t size) {
    if (countAllocations) {
        ++allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Frees go into the same counter as allocations, so a count of zero rules out both. Deleting null
// frees nothing and is not counted.
void operator delete(void* p) noexcept {
    if (countAllocations && p != nullptr) {
        ++allocations;
    }
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    // Forwards to the unsized form, so a free is counted once whichever form is called.
    operator delete(p);
}

constexpr std::size_t Late = 2 * Mixer::Latency; // the limiter's look-ahead, in samples

TEST(Mixer, MixesVoicesAndEndsOrLoops) {
    Mixer mixer;
    // Adds 0.5 × 0.5 = 0.25 to the loop's 0.25, which gives the 0.5 expected on both sides below;
    // the mono clip is heard equally left and right.
    const VoiceId once = mixer.Play(0, Constant(0.5f, 0.01), {.Volume = 0.5f}); // 480 frames
    const VoiceId loop = mixer.Play(1, Constant(0.25f, 0.01, 2), {.Loop = true});
    auto out = Mix(mixer, 1000);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[Late], 0.5f, 1e-6f);
    EXPECT_NEAR(out[Late + 1], 0.5f, 1e-6f);
    EXPECT_NEAR(out[Late + 2 * 900], 0.25f, 1e-6f); // the first has ended, the loop goes on
    EXPECT_FALSE(mixer.Playing(once));
    EXPECT_TRUE(mixer.Playing(loop));
    // The loop has gone round twice and stands at frame 40 of 480. Position follows the frames
    // mixed and does not subtract the limiter's delay.
    EXPECT_NEAR(mixer.Position(loop), (1000 % 480) / 48000.0, 1e-6);
    mixer.Stop(loop);
    out = Mix(mixer, 200);
    // What was mixed before the stop still comes out during the limiter's delay, so silence is
    // looked for only after it.
    EXPECT_EQ(out[Late], 0.0f);
    // Turned up four times, the sum (2) is held at the limiter's ceiling: never over it, never
    // wrapped.
    mixer.MasterVolume = 4;
    mixer.Play(2, Constant(0.5f, 0.1));
    out = Mix(mixer, 2000);
    for (float s : out)
        ASSERT_LE(std::abs(s), Taluma::Engine::Audio::Limiter::Ceiling * (1 + 1e-6f));
    EXPECT_NEAR(out[2 * 1500], Taluma::Engine::Audio::Limiter::Ceiling, 1e-4f);
}

TEST(Mixer, PitchSpeedsUpAndSeekMoves) {
    Mixer mixer;
    const VoiceId v = mixer.Play(0, Constant(0.1f, 1.0), {.Pitch = 2});
    Mix(mixer, 4800);
    // 4800 output frames are 0.1 s, and at pitch 2 they use up 0.2 s of the clip.
    EXPECT_NEAR(mixer.Position(v), 0.2, 1e-6);
    mixer.Seek(v, 0.9);
    mixer.SetPitch(v, 1);
    Mix(mixer, 4800);
    // From 0.9 s, another 0.1 s at normal pitch reaches the end of the one-second clip exactly.
    // The voice is no longer playing, but its position can still be read.
    EXPECT_NEAR(mixer.Position(v), 1.0, 1e-6);
    EXPECT_FALSE(mixer.Playing(v));
}

TEST(Mixer, UnusableValuesNeverReachTheSamples) {
    Mixer mixer;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const VoiceId v =
        mixer.Play(0, Constant(0.5f, 0.1), {.Volume = nan, .Pitch = inf, .Loop = true, .Start = 1e300});
    mixer.SetLowPass(v, nan);
    for (float& s : Mix(mixer, 256)) {
        EXPECT_TRUE(std::isfinite(s));
    }
    mixer.SetPitch(v, nan);
    // The volume was given as NaN, so a usable one is set before the level is checked again.
    mixer.SetVolume(v, 1);
    // An infinite seek backwards lands at the start: after 256 more frames the position is exactly
    // 256 frames in.
    mixer.Seek(v, -inf);
    const auto out = Mix(mixer, 256);
    EXPECT_NEAR(out[Late], 0.5f, 1e-6f);
    EXPECT_NEAR(mixer.Position(v), 256 / 48000.0, 1e-6); // pitch fell back to 1
}

TEST(Mixer, LowPassCutsHighSoundsAndItsCutoffMoves) {
    Mixer mixer;
    const VoiceId v = mixer.Play(0, Sine(8000, 1.0), {.Loop = true});
    // Skips the first 1000 frames, so the limiter's delay and the filter's settling stay out of
    // the measurement.
    const float open = Rms(Mix(mixer, 4800), 2000);
    EXPECT_NEAR(open, 0.8f / std::numbers::sqrt2_v<float>, 0.02f);
    mixer.SetLowPass(v, 400);
    const float cut = Rms(Mix(mixer, 4800), 2000);
    // The tone is at twenty times the cutoff, where a first-order filter would still let about 5%
    // through; under 1% needs a steeper one.
    EXPECT_LT(cut, open * 0.01f);
    mixer.SetLowPass(v, 16000);
    EXPECT_GT(Rms(Mix(mixer, 4800), 2000), open * 0.7f);
}

TEST(Mixer, NineteenVoicesAndStaleIdsAreIgnored) {
    Mixer mixer;
    std::vector<VoiceId> ids;
    ids.reserve(Mixer::VoiceCount);
    for (int i = 0; i < Mixer::VoiceCount; ++i) {
        // The clips last 1 s, 2 s, 3 s and so on, so once all voices are taken voice 0 has the
        // least left to play and is the one PlayAny gives away.
        ids.push_back(mixer.PlayAny(Constant(0.01f, 1.0 + i)));
    }
    for (int i = 0; i < Mixer::VoiceCount; ++i) {
        EXPECT_EQ(ids[static_cast<std::size_t>(i)].Index, i);
    }
    const VoiceId twentieth = mixer.PlayAny(Constant(0.01f, 1.0));
    EXPECT_EQ(twentieth.Index, 0); // the one nearest its end
    EXPECT_FALSE(mixer.Playing(ids[0]));
    // The old id has the same index as the new sound, so the index alone cannot decide which sound
    // an id means.
    mixer.Stop(ids[0]); // stale: does not stop the new sound
    Mix(mixer, 10);
    EXPECT_TRUE(mixer.Playing(twentieth));
    // The first index past the last voice is refused with an invalid id.
    EXPECT_FALSE(mixer.Play(Mixer::VoiceCount, Constant(0.1f, 1)).Valid());
}

TEST(Mixer, MixingNeitherAllocatesNorFrees) {
    Mixer mixer;
    // Shows whether the clip is still alive without keeping it alive. The block below drops the
    // test's own pointer, leaving the mixer as the only owner.
    std::weak_ptr<const AudioClip> first;
    {
        auto clip = Constant(0.1f, 0.5);
        first = clip;
        mixer.Play(0, clip, {.Loop = true, .LowPass = 1000});
    }
    for (int i = 1; i < Mixer::VoiceCount; ++i) {
        mixer.Play(i, Sine(440, 0.5), {.Pitch = 1.3f});
    }
    mixer.Play(0, Constant(0.2f, 0.5)); // replaces the first clip
    // The buffer is made before counting starts, so only Render itself is measured.
    std::vector<float> out(1024);
    countAllocations = true;
    allocations = 0;
    mixer.Render(out);
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_FALSE(first.expired()); // let go of on the main thread, not while mixing
    // No time passes here; the call is made for its other work, releasing clips that voices have
    // finished with.
    mixer.Update(0);
    EXPECT_TRUE(first.expired());
}

TEST(Mixer, WithoutADeviceItPlaysSilentlyOnTime) {
    Mixer mixer;
    const VoiceId v = mixer.Play(0, Constant(0.1f, 2.0));
    mixer.Update(0.5);
    mixer.Update(0.25);
    // With no device open, Update moves the voices by the time it is given: 0.5 + 0.25 s.
    EXPECT_NEAR(mixer.Position(v), 0.75, 1e-3);
}

TEST(Mixer, ChangesVoicesWhileTheDeviceMixes) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // a device that mixes on its own thread, silently
    Mixer mixer;
    if (!mixer.OpenDevice()) {
        GTEST_SKIP() << "no sound device";
    }
    auto clip = Constant(0.1f, 0.05);
    VoiceId last;
    for (int round = 0; round < 300; ++round) {
        last = mixer.PlayAny(clip, {.Loop = round % 2 == 0});
        mixer.SetPitch(last, 1.5f);
        mixer.SetLowPass(last, 800);
        mixer.Seek(last, 0.01);
        if (round % 3 == 0) {
            mixer.Stop(last);
        }
        mixer.MasterVolume = 0.5f;
        mixer.Update(0);
        // Gives the device's thread time to mix between changes, so the calls above meet voices in
        // use and not just an idle mixer.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // The last round, 299, is odd and not divisible by three, so its voice neither loops nor is
    // stopped, and its id must still lead to the clip.
    EXPECT_TRUE(mixer.Clip(last) == clip);
}
