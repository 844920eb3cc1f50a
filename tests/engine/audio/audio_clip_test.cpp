// Sound read from files: 16-bit files are held as they are stored and read back as the floats
// the sound system's own conversion gives, other depths are converted; either way the mixer
// plays a clip the same to the bit.
#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "tests/support/temp_folder.h"

using namespace Taluma::Engine::Audio;
namespace fs = std::filesystem;

namespace {

// Writes the lowest byte first whatever the byte order of the machine: Put(out, 0x1234, 2) appends
// 0x34, then 0x12. Bits above the requested bytes are dropped.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A PCM WAV file of the given depth holding the raw little-endian sample bytes.
void WriteWav(const fs::path& path, int channels, int bits, int rate, const std::vector<char>& data) {
    std::vector<char> file;
    // Bytes in one frame across all channels: 4 for 16-bit stereo, 1 for 8-bit mono. The byte rate
    // below is this times the frame rate.
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    file.insert(file.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first eight bytes of the file, so it is the 44-byte header less
    // 8, plus the data.
    Put(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(file, 16, 4);
    Put(file, 1, 2); // PCM
    Put(file, static_cast<std::uint32_t>(channels), 2);
    Put(file, static_cast<std::uint32_t>(rate), 4);
    Put(file, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    Put(file, blockAlign, 2);
    Put(file, static_cast<std::uint32_t>(bits), 2);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    Put(file, static_cast<std::uint32_t>(data.size()), 4);
    file.insert(file.end(), data.begin(), data.end());
    std::ofstream(path, std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
}

// Every 16-bit value once, as stereo frames, and their bytes.
std::vector<std::int16_t> EveryValue() {
    std::vector<std::int16_t> values;
    // The counter is an int because a 16-bit one could not pass 32767 to end the loop.
    for (int v = -32768; v <= 32767; ++v) {
        values.push_back(static_cast<std::int16_t>(v));
    }
    return values;
}

std::vector<char> Bytes(const std::vector<std::int16_t>& values) {
    std::vector<char> bytes;
    for (std::int16_t v : values) {
        Put(bytes, static_cast<std::uint16_t>(v), 2);
    }
    return bytes;
}

// The floats the sound system makes of 16-bit samples: what clips held before they kept 16 bits.
std::vector<float> SystemFloats(const std::vector<std::int16_t>& values) {
    // Source and target have the same rate and channel count, so only the sample format changes.
    // Each sample is converted by itself, which is why mono values can also go through here as if
    // they were stereo, as long as their number is even.
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, 48000, AUDIO_F32SYS, 2, 48000), 0);
    const std::size_t bytes = values.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the result from the start: the input
    // length times len_mult. Only the front part is filled with input.
    std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), values.data(), bytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    std::vector<float> out(values.size());
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return out;
}

// Compares bytes rather than values, so 0.0 and -0.0 count as different, which == would let pass.
// The sizes are compared first, so memcmp never reads past the shorter vector.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

class AudioFiles : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(_folder); }
    void TearDown() override {
        std::error_code ec;
        // The overload taking an error code does not throw when removal fails, so a cleanup
        // problem does not fail the test.
        fs::remove_all(_folder, ec);
    }
    fs::path _folder = Taluma::Testing::FreshFolder("taluma-audio-clip");
};

} // namespace

TEST_F(AudioFiles, SixteenBitSoundIsHeldExactlyAndReadAsTheSystemsFloats) {
    const auto values = EveryValue();
    WriteWav(_folder / "every.wav", 2, 16, 44100, Bytes(values));
    const auto clip = AudioClip::LoadWav(_folder / "every.wav");
    EXPECT_EQ(clip->Name, "every");
    // The file's own rate is kept; loading does not resample to the 48000 used elsewhere in these
    // tests.
    EXPECT_EQ(clip->Rate, 44100);
    EXPECT_EQ(clip->Channels, 2);
    ASSERT_TRUE(clip->Is16Bit());
    EXPECT_TRUE(clip->Samples.empty());
    EXPECT_EQ(clip->Pcm16, values);
    // 65536 values over two channels make 32768 frames.
    EXPECT_EQ(clip->Frames(), 32768);
    const auto expected = SystemFloats(values);
    EXPECT_TRUE(SameBits(clip->Floats(), expected));
    // The lowest value, zero and the highest: index 32768 holds 0 because the values start at
    // -32768. Sample() counts single samples across the channels, not frames.
    for (const std::size_t i : {std::size_t{0}, std::size_t{32768}, values.size() - 1}) {
        EXPECT_EQ(clip->Sample(i), expected[i]) << i;
    }
    EXPECT_EQ(clip->Sample(0), -1.0f);
}

TEST_F(AudioFiles, OtherDepthsAreConvertedToFloats) {
    // Eight-bit sound is unsigned around 128.
    WriteWav(_folder / "low.wav", 1, 8, 22050, {char(0), char(128), char(255), char(64)});
    const auto clip = AudioClip::LoadWav(_folder / "low.wav");
    EXPECT_FALSE(clip->Is16Bit());
    EXPECT_EQ(clip->Rate, 22050);
    EXPECT_EQ(clip->Channels, 1);
    ASSERT_EQ(clip->Frames(), 4);
    EXPECT_EQ(clip->Sample(0), -1.0f);
    EXPECT_EQ(clip->Sample(1), 0.0f);
    // 255 lies 127 steps above the middle, and 127/128 is about 0.992, so full scale is not quite
    // reached on the positive side and the tolerance has to be wide. 64 lies 64 steps below it,
    // giving -0.5.
    EXPECT_NEAR(clip->Sample(2), 1.0f, 0.01f);
    EXPECT_NEAR(clip->Sample(3), -0.5f, 1e-6f);
    EXPECT_TRUE(SameBits(clip->Floats(), clip->Samples));

    // A file that is not there is reported by an exception, not by a null or empty clip.
    EXPECT_THROW(AudioClip::LoadWav(_folder / "none.wav"), std::runtime_error);
}

// The same sound held as 16 bits and as the floats it used to be loaded as, played alike on
// two mixers: stepped between frames, looped, seeked, muffled and at several levels.
TEST(AudioClipMixing, SixteenBitClipsMixTheSameToTheBit) {
    for (const int channels : {1, 2}) {
        std::vector<std::int16_t> values;
        values.reserve(48000 * static_cast<std::size_t>(channels));
        // The index is 64 bits wide because its square reaches about 9.2 billion for the stereo
        // clip, too much for 32 bits.
        for (std::int64_t i = 0; i < 48000 * channels; ++i) {
            // A repeatable, noise-like signal that stays in the 16-bit range: index 0 gives -32768
            // and index 1 gives 7920 - 32768 = -24848. Neighbouring samples differ widely, so a
            // small difference in stepping between frames would show.
            values.push_back(static_cast<std::int16_t>((i * 7919 + (i * i) % 3001) % 65536 - 32768));
        }
        auto held = std::make_shared<AudioClip>();
        held->Channels = channels;
        held->Pcm16 = values;
        auto floats = std::make_shared<AudioClip>();
        floats->Channels = channels;
        floats->Samples = SystemFloats(values);
        ASSERT_EQ(held->Frames(), floats->Frames());

        Mixer a, b;
        // Starting at 0.93 s of a one-second clip leaves 3360 frames, which at pitch 0.73 last
        // about 4600 output frames, so the loop wraps within the first round of 20000.
        const PlayOptions options{
            .Volume = 0.7f, .Pitch = 0.73f, .Loop = true, .Start = 0.93, .LowPass = 3000};
        const VoiceId va = a.Play(3, held, options);
        const VoiceId vb = b.Play(3, floats, options);
        // This voice does not loop: at pitch 1.9 its 48000 frames run out after about 25300 output
        // frames, so the second round covers a clip ending in the middle of a buffer.
        a.Play(4, held, {.Volume = 0.3f, .Pitch = 1.9f});
        b.Play(4, floats, {.Volume = 0.3f, .Pitch = 1.9f});
        std::vector<float> outA(2 * 20000), outB(2 * 20000);
        for (int round = 0; round < 4; ++round) {
            a.Render(outA);
            b.Render(outB);
            ASSERT_TRUE(SameBits(outA, outB)) << channels << " channels, round " << round;
            // Guards against two silent mixers passing as equal. The index lies beyond the
            // limiter's delay, which is silent in the first round.
            EXPECT_NE(outA[2 * Mixer::Latency + 100], 0.0f);
            // Both mixers get the same changes between rounds, with the cutoff going from 600 to
            // 2400 in steps of 600 and the position from 0 to 0.75 s, so filter changes and seeks
            // are compared as well.
            a.SetLowPass(va, 600.0f * static_cast<float>(round + 1));
            b.SetLowPass(vb, 600.0f * static_cast<float>(round + 1));
            a.Seek(va, 0.25 * round);
            b.Seek(vb, 0.25 * round);
        }
        EXPECT_EQ(a.Position(va), b.Position(vb));
    }
}
