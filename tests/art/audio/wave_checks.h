// Measures over baked samples, interleaved by channel: levels as the effects player measures
// them and as a phone's speaker would give them, offsets, ends, and how a loop joins itself.
#pragma once

#include <span>

namespace Taluma::Tests::Audio {

// Mean square of the loudest 100 ms window (50 % overlap), in dB of full scale: the measure the
// effects player levels every clip by.
double LoudestDb(std::span<const float> samples, int channels, int rate);
// The same after a stand-in for a phone's speaker: a second-order high-pass at 400 Hz (what
// such a speaker cannot play), then the high shelf loudness meters weight by.
double SpeakerDb(std::span<const float> samples, int channels, int rate);
// The median 100 ms window (50 % overlap), in dB of full scale, plain or through the speaker's
// stand-in: how loud a piece of music usually is.
double TypicalDb(std::span<const float> samples, int channels, int rate, bool speaker);
float Peak(std::span<const float> samples);
// The largest mean of one channel: a file that does not centre on zero.
double Dc(std::span<const float> samples, int channels);
// The largest sample of the first and the last frame: a sound that starts or stops on a cut.
float Edge(std::span<const float> samples, int channels);
// How alike two takes are: the correlation of their samples from the start, over the shorter
// (1 the same sound, 0 unrelated).
double Correlation(std::span<const float> a, std::span<const float> b);
// Level of the last 50 ms against the first 50 ms, in dB.
double EndsDifferenceDb(std::span<const float> samples, int channels, int rate);

// How a loop joins its end to its start, the worst channel. A seamless join is one more step
// of the music: it looks like the steps around it.
struct Seam {
    double Step = 0;      // from the last frame to the first
    double StepRatio = 0; // over the typical step within 10 ms of the seam
    double HighsDb = 0;   // highs (the second difference) at the seam over those around it
};
Seam MeasureSeam(std::span<const float> samples, int channels, int rate);

} // namespace Taluma::Tests::Audio
