// Measures over baked samples: loudness of the loudest 100 ms, peaks, and how a loop joins.
#pragma once

#include <span>

namespace Taluma::Tests::Audio {

// Mean square of the loudest 100 ms window (50 % overlap), in dB of full scale.
double LoudestDb(std::span<const float> samples, int channels, int rate);
float Peak(std::span<const float> samples);
// The jump from the last frame to the first, over the largest jump found anywhere inside
// the clip away from the ends: above 1 means the seam is a step the music never makes.
double SeamRatio(std::span<const float> samples, int channels);
// Level of the last 50 ms against the first 50 ms, in dB.
double EndsDifferenceDb(std::span<const float> samples, int channels, int rate);

} // namespace Taluma::Tests::Audio
