// A sound in memory: float samples, interleaved by channel (one or two), at its own rate.
// The samples are open to read, for loudness measures and waveform checks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Taluma::Engine::Audio {

struct AudioClip {
    std::string Name;
    int Rate = 48000;
    int Channels = 1;
    std::vector<float> Samples;

    int Frames() const { return Channels > 0 ? static_cast<int>(Samples.size()) / Channels : 0; }
    double Length() const { return Rate > 0 ? static_cast<double>(Frames()) / Rate : 0; }

    // Reads a WAV file of any common sample format; throws std::runtime_error naming it.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
};

} // namespace Taluma::Engine::Audio
