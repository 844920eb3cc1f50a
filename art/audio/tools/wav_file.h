// Reading and writing the WAV files the audio bake passes between its steps.
#pragma once

#include <filesystem>
#include <vector>

namespace Taluma::Art::Audio {

struct Wave {
    int Rate = 48000;
    int Channels = 1;
    std::vector<float> Samples; // interleaved by channel

    std::size_t Frames() const {
        return Channels > 0 ? Samples.size() / static_cast<std::size_t>(Channels) : 0;
    }
};

// Writes 16-bit PCM; samples are clamped to -1..1. Throws std::runtime_error on failure.
void WriteWav(const std::filesystem::path& path, const Wave& wave);
// Reads 16-bit or 32-bit float PCM. Throws std::runtime_error naming the file.
Wave ReadWav(const std::filesystem::path& path);

} // namespace Taluma::Art::Audio
