// A sound in memory, interleaved by channel (one or two), at its own rate. Sound read from a
// 16-bit file stays 16-bit (half the memory of floats; the music is most of what the game
// holds); made sound and other files are held as floats. The samples are open to read, for
// loudness measures and waveform checks: Sample(i) gives either as a float.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Taluma::Engine::Audio {

struct AudioClip {
    // A 16-bit sample's value as a float, the scale the sound system converts by.
    static constexpr float Pcm16Scale = 1.0f / 32768;

    std::string Name;
    int Rate = 48000;
    int Channels = 1;
    // Float samples; read only while Pcm16 is empty.
    std::vector<float> Samples;
    // 16-bit samples as stored; when there are any, they are the clip's sound.
    std::vector<std::int16_t> Pcm16;

    bool Is16Bit() const { return !Pcm16.empty(); }
    std::size_t Count() const { return Is16Bit() ? Pcm16.size() : Samples.size(); }
    float Sample(std::size_t i) const {
        return Is16Bit() ? static_cast<float>(Pcm16[i]) * Pcm16Scale : Samples[i];
    }
    // Every sample as a float, a copy.
    std::vector<float> Floats() const;

    int Frames() const { return Channels > 0 ? static_cast<int>(Count()) / Channels : 0; }
    double Length() const { return Rate > 0 ? static_cast<double>(Frames()) / Rate : 0; }

    // Reads a WAV file of any common sample format; throws std::runtime_error naming it.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
};

} // namespace Taluma::Engine::Audio
