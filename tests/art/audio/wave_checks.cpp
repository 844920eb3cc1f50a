// Waveform measures for the baked-audio tests.
#include "tests/art/audio/wave_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Taluma::Tests::Audio {

double LoudestDb(std::span<const float> samples, int channels, int rate) {
    const std::size_t window =
        static_cast<std::size_t>(channels) * static_cast<std::size_t>(std::max(1, rate / 10));
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += window / 2) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        loudest = std::max(loudest, sum / static_cast<double>(end - start));
    }
    return 10 * std::log10(std::max(loudest, 1e-12));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

double SeamRatio(std::span<const float> samples, int channels) {
    const auto c = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / c;
    double inside = 1e-9, seam = 0;
    for (std::size_t ch = 0; ch < c; ++ch) {
        for (std::size_t f = 1; f + 1 < frames; ++f) {
            inside = std::max(inside,
                              static_cast<double>(std::abs(samples[(f + 1) * c + ch] - samples[f * c + ch])));
        }
        seam = std::max(seam, static_cast<double>(std::abs(samples[ch] - samples[(frames - 1) * c + ch])));
    }
    return seam / inside;
}

double EndsDifferenceDb(std::span<const float> samples, int channels, int rate) {
    const std::size_t n = static_cast<std::size_t>(channels) * static_cast<std::size_t>(rate / 20);
    const auto level = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + n; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return 10 * std::log10(std::max(sum / static_cast<double>(n), 1e-12));
    };
    return level(samples.size() - n) - level(0);
}

} // namespace Taluma::Tests::Audio
