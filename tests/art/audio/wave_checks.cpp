// Waveform measures for the baked-audio tests.
#include "tests/art/audio/wave_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Taluma::Tests::Audio {

namespace {

// A second-order filter that keeps its last two inputs and outputs, so one instance must serve a
// single channel and be fed in time order. With the default coefficients it passes its input
// through unchanged.
struct Biquad {
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    double Run(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        // The older value moves first: setting X1 before X2 would put the new input in both
        // places.
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }
};

// Every coefficient is divided by a0, because Run assumes a leading output coefficient of 1. B0 +
// B1 + B2 comes to zero, so a constant offset is removed entirely, and the level at hz itself is
// down by about 3 dB.
Biquad HighPass(double hz, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate;
    const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2); // Q = 1/√2
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.B0 = (1 + c) / 2 / a0;
    f.B1 = -(1 + c) / a0;
    f.B2 = f.B0;
    f.A1 = -2 * c / a0;
    f.A2 = (1 - alpha) / a0;
    return f;
}

// The loudness meters' head shelf: about +4 dB above 1.7 kHz, as the head hears it.
Biquad HeadShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the way a digital filter squeezes frequencies, so the shelf sits at
    // f0 whatever the rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    // The gain as an amplitude factor, about 1.585. The coefficients give a gain of 1 at zero
    // frequency and vh at half the sample rate.
    const double vh = std::pow(10.0, gainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    f.B0 = (vh + vb * k / q + k * k) / a0;
    f.B1 = 2 * (k * k - vh) / a0;
    f.B2 = (vh - vb * k / q + k * k) / a0;
    f.A1 = 2 * (k * k - 1) / a0;
    f.A2 = (1 - k / q + k * k) / a0;
    return f;
}

// Takes a mean square, hence 10 and not 20 times the logarithm: a full-scale sine has 0.5 and
// gives about -3 dB. The floor makes silence -120 dB instead of minus infinity.
double Db(double meanSquare) {
    return 10 * std::log10(std::max(meanSquare, 1e-12));
}

// The mean square of every 100 ms window, moving on by half a window.
std::vector<double> Windows(std::span<const float> samples, int channels, int rate) {
    // Counted in interleaved samples, not frames: stereo at 48000 Hz gives 2 * 4800 = 9600, and
    // each step moves on by 4800.
    const std::size_t window =
        static_cast<std::size_t>(channels) * static_cast<std::size_t>(std::max(1, rate / 10));
    std::vector<double> windows;
    for (std::size_t start = 0; start < samples.size(); start += window / 2) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        // Windows at the end may be cut short, so each is divided by its own length. With a window
        // of 9600, 10000 samples give windows of 9600, 5200 and 400. A clip shorter than 100 ms is
        // still measured.
        windows.push_back(sum / static_cast<double>(end - start));
    }
    return windows;
}

std::vector<float> ThroughSpeaker(std::span<const float> samples, int channels, int rate) {
    const auto c = static_cast<std::size_t>(channels);
    // One pair of filters for each channel, picked by i % c. Sharing a pair would mix the
    // channels' histories.
    std::vector<Biquad> cut(c, HighPass(400, rate)), shelf(c, HeadShelf(rate));
    std::vector<float> heard(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        heard[i] = static_cast<float>(shelf[i % c].Run(cut[i % c].Run(samples[i])));
    return heard;
}

} // namespace

double LoudestDb(std::span<const float> samples, int channels, int rate) {
    const auto windows = Windows(samples, channels, rate);
    return Db(windows.empty() ? 0 : *std::max_element(windows.begin(), windows.end()));
}

double SpeakerDb(std::span<const float> samples, int channels, int rate) {
    return LoudestDb(ThroughSpeaker(samples, channels, rate), channels, rate);
}

// The median is barely moved by a few loud hits or a short silence. With an even count it is the
// upper of the middle two: of four windows, the third quietest.
double TypicalDb(std::span<const float> samples, int channels, int rate, bool speaker) {
    auto windows = speaker ? Windows(ThroughSpeaker(samples, channels, rate), channels, rate)
                           : Windows(samples, channels, rate);
    if (windows.empty())
        return Db(0);
    std::nth_element(windows.begin(), windows.begin() + static_cast<std::ptrdiff_t>(windows.size() / 2),
                     windows.end());
    return Db(windows[windows.size() / 2]);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Channels are averaged apart, since offsets of +0.1 and -0.1 would cancel in a common mean; here
// they give 0.1. No frames gives 0.
double Dc(std::span<const float> samples, int channels) {
    const auto c = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / c;
    double worst = 0;
    for (std::size_t ch = 0; ch < c && frames > 0; ++ch) {
        double sum = 0;
        for (std::size_t f = 0; f < frames; ++f)
            sum += samples[f * c + ch];
        worst = std::max(worst, std::abs(sum / static_cast<double>(frames)));
    }
    return worst;
}

float Edge(std::span<const float> samples, int channels) {
    const auto c = static_cast<std::size_t>(channels);
    float edge = 0;
    for (std::size_t ch = 0; ch < c && samples.size() >= c; ++ch)
        edge = std::max({edge, std::abs(samples[ch]), std::abs(samples[samples.size() - c + ch])});
    return edge;
}

// Dividing by both energies makes loudness irrelevant: a take at half volume still gives 1, and an
// inverted one -1. A silent or empty input gives 0.
double Correlation(std::span<const float> a, std::span<const float> b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Positive when the end is louder. The samples must cover at least 50 ms, because samples.size() -
// n is unsigned; under 100 ms the two stretches overlap.
double EndsDifferenceDb(std::span<const float> samples, int channels, int rate) {
    const std::size_t n = static_cast<std::size_t>(channels) * static_cast<std::size_t>(rate / 20);
    const auto level = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + n; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return Db(sum / static_cast<double>(n));
    };
    return level(samples.size() - n) - level(0);
}

// Compares the jump and the sharpness at the join with those of the frames near it. Each field
// keeps its own worst channel, so the three may come from different ones.
Seam MeasureSeam(std::span<const float> samples, int channels, int rate) {
    const auto c = static_cast<std::size_t>(channels);
    // Signed, because the frames before the seam have negative numbers.
    const auto frames = static_cast<long>(samples.size() / c);
    const long near = rate / 100; // 10 ms each side
    const long at = rate / 2000;  // the seam's own half millisecond each side
    Seam worst;
    // Under 40 ms there is too little to compare, and the result stays all zeros.
    if (frames < 4 * near)
        return worst;
    // Starts low because a smooth seam gives a negative value, which a maximum starting from 0
    // would hide.
    worst.HighsDb = -120;
    for (std::size_t ch = 0; ch < c; ++ch) {
        // The loop read round: frame -1 is the last one.
        const auto x = [&](long f) {
            // The remainder of a negative number is negative in C++, so the length is added and
            // the remainder taken again: with 48000 frames, -1 becomes 47999.
            return static_cast<double>(
                samples[static_cast<std::size_t>((f % frames + frames) % frames) * c + ch]);
        };
        double steps = 0, highsNear = 0, highsAt = 0;
        long stepCount = 0, nearCount = 0, atCount = 0;
        for (long f = -near; f < near; ++f) {
            const double step = x(f + 1) - x(f);
            // The step from frame -1 to 0 is the seam itself. Left in, it would raise the typical
            // step it is judged against.
            if (f != -1) {
                steps += step * step;
                ++stepCount;
            }
            // Zero on a straight line and large at a kink or jump, so it stands for the highs. At
            // 48000 Hz the middle 48 of 960 frames count as the seam, the rest as its
            // surroundings.
            const double high = x(f + 1) - 2 * x(f) + x(f - 1);
            if (f >= -at && f < at) {
                highsAt += high * high;
                ++atCount;
            } else {
                highsNear += high * high;
                ++nearCount;
            }
        }
        const double step = std::abs(x(0) - x(-1));
        const double typical = std::sqrt(steps / static_cast<double>(stepCount));
        worst.Step = std::max(worst.Step, step);
        // The floor avoids a division by zero when the surroundings are silent or constant.
        worst.StepRatio = std::max(worst.StepRatio, step / std::max(typical, 1e-9));
        worst.HighsDb = std::max(worst.HighsDb, Db(highsAt / static_cast<double>(atCount)) -
                                                    Db(highsNear / static_cast<double>(nearCount)));
    }
    return worst;
}

} // namespace Taluma::Tests::Audio
