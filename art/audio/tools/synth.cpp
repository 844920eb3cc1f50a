// Layers are oscillators, noise or crackle through an envelope and a gliding filter; the sum
// goes through a small room and is peak-normalised with a short fade at the very end.
#include "art/audio/tools/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Taluma::Art::Audio {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DefaultCut = 30; // Hz

// Small, fixed generator so every bake gives the same bytes.
struct Random {
    std::uint64_t State;
    explicit Random(std::uint64_t seed) : State(seed * 6364136223846793005ull + 1442695040888963407ull) {}
    double Next() {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(State >> 11) * (1.0 / 9007199254740992.0);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

// A start and an end value; a single number holds still.
struct Glide {
    double From = 0, To = 0;
    double At(double t) const {
        if (From <= 0 || To <= 0)
            return From + (To - From) * t;
        return From * std::pow(To / From, t); // pitch and cut-off move evenly in octaves
    }
};

Glide ReadGlide(const nlohmann::json& j, double fallback) {
    if (j.is_null())
        return {fallback, fallback};
    if (j.is_array())
        return {j.at(0).get<double>(), j.at(1).get<double>()};
    return {j.get<double>(), j.get<double>()};
}

struct Biquad {
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    void Set(const std::string& type, double cutoff, double q) {
        const double f = std::clamp(cutoff, 20.0, SynthRate * 0.45);
        const double w = 2 * Pi * f / SynthRate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (type == "low") {
            B0 = (1 - c) / 2 / a0;
            B1 = (1 - c) / a0;
            B2 = B0;
        } else if (type == "high") {
            B0 = (1 + c) / 2 / a0;
            B1 = -(1 + c) / a0;
            B2 = B0;
        } else if (type == "band") {
            B0 = alpha / a0;
            B1 = 0;
            B2 = -alpha / a0;
        } else {
            throw std::runtime_error("unknown filter type " + type);
        }
        A1 = -2 * c / a0;
        A2 = (1 - alpha) / a0;
    }
    double Run(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }
};

// Attack (linear), hold, then an exponential decay that reaches -60 dB after `decay`.
struct Envelope {
    double Attack = 0.002, Hold = 0, Decay = 0.2;
    double End() const { return Attack + Hold + Decay; }
    double At(double t) const {
        if (t < 0)
            return 0;
        if (t < Attack)
            return t / Attack;
        t -= Attack;
        if (t < Hold)
            return 1;
        t -= Hold;
        if (t >= Decay)
            return 0;
        return std::pow(0.001, t / Decay);
    }
};

double Wave(const std::string& shape, double phase) {
    const double p = phase - std::floor(phase);
    if (shape == "sine")
        return std::sin(2 * Pi * p);
    if (shape == "triangle")
        return 4 * std::abs(p - 0.5) - 1;
    if (shape == "square")
        return p < 0.5 ? 1 : -1;
    if (shape == "saw")
        return 2 * p - 1;
    throw std::runtime_error("unknown wave " + shape);
}

// `side` sends the second take up and the third down by at least half of `vary`, so no two takes
// of a set land on nearly the same pitch by chance.
void RenderLayer(const nlohmann::json& layer, double vary, int side, Random& random,
                 std::vector<double>& out) {
    const std::string shape = layer.value("wave", "sine");
    const double detune = 1 + side * random.Range(vary / 2, vary);
    const double shift = random.Range(-vary, vary) * 0.02; // a few milliseconds of timing
    Envelope env{layer.value("attack", 0.002), layer.value("hold", 0.0),
                 layer.value("decay", 0.2) * (1 + random.Range(-vary, vary))};
    env.Attack = std::max(env.Attack, 0.0005); // a zero attack clicks
    const double gain = layer.value("gain", 1.0);
    const double start = std::max(0.0, layer.value("at", 0.0) + shift);
    Glide freq = ReadGlide(layer.contains("freq") ? layer["freq"] : nlohmann::json(), 440);
    freq.From *= detune;
    freq.To *= detune;
    const double glide = layer.value("glide", env.End());
    const double drive = layer.value("drive", 0.0);
    const double density = layer.value("density", 200.0);

    std::vector<std::array<double, 2>> partials;
    if (layer.contains("partials")) {
        for (const auto& p : layer["partials"])
            partials.push_back({p.at(0).get<double>(), p.at(1).get<double>()});
    } else {
        partials.push_back({1.0, 1.0});
    }
    const double damp = layer.value("damp", 0.0); // higher partials die sooner

    bool filtered = layer.contains("filter");
    Biquad filter;
    std::string filterType;
    Glide cutoff;
    double q = 0.707;
    if (filtered) {
        const auto& f = layer["filter"];
        filterType = f.value("type", "low");
        cutoff = ReadGlide(f.at("cutoff"), 1000);
        cutoff.From *= detune;
        cutoff.To *= detune;
        q = f.value("q", 0.707);
    }
    double fmRatio = 0, fmIndex = 0;
    if (layer.contains("fm")) {
        fmRatio = layer["fm"].at(0).get<double>();
        fmIndex = layer["fm"].at(1).get<double>();
    }
    double vibRate = 0, vibCents = 0;
    if (layer.contains("vibrato")) {
        vibRate = layer["vibrato"].at(0).get<double>();
        vibCents = layer["vibrato"].at(1).get<double>();
    }
    int repeats = 1;
    double interval = 0, fall = 1;
    if (layer.contains("repeat")) {
        repeats = layer["repeat"].at(0).get<int>();
        interval = layer["repeat"].at(1).get<double>();
        fall = layer["repeat"].size() > 2 ? layer["repeat"].at(2).get<double>() : 1.0;
    }

    for (int r = 0; r < repeats; ++r) {
        const double begin = start + r * interval * (1 + random.Range(-0.15, 0.15) * (r > 0 ? 1 : 0));
        const double level = gain * std::pow(fall, r);
        const int first = static_cast<int>(begin * SynthRate);
        const int count = static_cast<int>(env.End() * SynthRate);
        std::vector<double> phases(partials.size(), random.Next());
        double fmPhase = 0;
        double brown = 0;
        filter.X1 = filter.X2 = filter.Y1 = filter.Y2 = 0;
        for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
            const double t = static_cast<double>(i) / SynthRate;
            const double g = std::min(1.0, glide > 0 ? t / glide : 1.0);
            double f = freq.At(g);
            if (vibRate > 0)
                f *= std::pow(2.0, vibCents / 1200 * std::sin(2 * Pi * vibRate * t));
            double s = 0;
            if (shape == "noise") {
                s = random.Range(-1, 1);
            } else if (shape == "rumble") {
                brown = (brown + random.Range(-1, 1) * 0.1) * 0.995;
                s = brown * 3;
            } else if (shape == "crackle") {
                s = random.Next() < density / SynthRate ? random.Range(-1, 1) : 0;
            } else {
                double fm = 0;
                if (fmIndex > 0) {
                    fmPhase += f * fmRatio / SynthRate;
                    fm = fmIndex * std::sin(2 * Pi * fmPhase);
                }
                for (std::size_t p = 0; p < partials.size(); ++p) {
                    phases[p] += f * partials[p][0] / SynthRate;
                    const double fade = damp > 0 ? std::exp(-damp * (partials[p][0] - 1) * t) : 1;
                    s += partials[p][1] * fade * Wave(shape, phases[p] + fm / (2 * Pi));
                }
            }
            if (filtered) {
                if (i % 32 == 0)
                    filter.Set(filterType, cutoff.At(g), q);
                s = filter.Run(s);
            }
            if (drive > 0)
                s = std::tanh(s * (1 + drive)) / std::tanh(1 + drive);
            const int at = first + i;
            out[static_cast<std::size_t>(at)] += level * env.At(t) * s;
        }
    }
}

// A few feedback combs into two all-pass stages: enough of a room for a tail.
void AddRoom(std::vector<double>& samples, double mix, double decay) {
    if (mix <= 0 || decay <= 0)
        return;
    constexpr std::array<double, 4> combs{0.0297, 0.0371, 0.0411, 0.0437};
    constexpr std::array<double, 2> passes{0.005, 0.0017};
    std::vector<double> wet(samples.size(), 0);
    for (double delay : combs) {
        const auto n = static_cast<std::size_t>(delay * SynthRate);
        const double feedback = std::pow(0.001, delay / decay);
        std::vector<double> line(n, 0);
        std::size_t at = 0;
        double low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double y = line[at];
            low = y * 0.7 + low * 0.3; // darker with every pass
            line[at] = samples[i] + low * feedback;
            wet[i] += y * 0.25;
            at = (at + 1) % n;
        }
    }
    for (double delay : passes) {
        const auto n = static_cast<std::size_t>(delay * SynthRate);
        std::vector<double> line(n, 0);
        std::size_t at = 0;
        for (double& w : wet) {
            const double d = line[at];
            const double y = -0.5 * w + d;
            line[at] = w + 0.5 * y;
            w = y;
            at = (at + 1) % n;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = samples[i] * (1 - mix * 0.5) + wet[i] * mix;
}

} // namespace

std::vector<float> RenderTake(const nlohmann::json& recipe, int take, std::uint32_t seed) {
    const double length = recipe.at("length").get<double>();
    if (length <= 0 || length > 10)
        throw std::runtime_error("length out of range");
    const double vary = take == 0 ? 0.0 : recipe.value("vary", 0.05);
    Random random(static_cast<std::uint64_t>(seed) * 977u + static_cast<std::uint64_t>(take) * 7919u + 1u);
    std::vector<double> mix(static_cast<std::size_t>(length * SynthRate), 0);
    const int side = take == 0 ? 0 : (take % 2 == 1 ? 1 : -1);
    for (const auto& layer : recipe.at("layers"))
        RenderLayer(layer, vary, side, random, mix);
    if (recipe.contains("room"))
        AddRoom(mix, recipe["room"].at(0).get<double>(), recipe["room"].at(1).get<double>());
    // Every take is high-passed: no offset or drift reaches the file, and a recipe whose weight
    // lies low sets a higher cut so what a phone cannot play does not set its level.
    for (int pass = 0; pass < 2; ++pass) { // 24 dB an octave
        Biquad cut;
        cut.Set("high", recipe.value("cut", DefaultCut), 0.7071);
        for (double& s : mix)
            s = cut.Run(s);
    }

    // The silence after the tail has died away (60 dB under the peak) is cut, so a take is
    // only as long as it is heard.
    double loudest = 0;
    for (double s : mix)
        loudest = std::max(loudest, std::abs(s));
    std::size_t heard = mix.size();
    while (heard > 0 && std::abs(mix[heard - 1]) < loudest * 0.001)
        --heard;
    mix.resize(std::min(mix.size(), heard + SynthRate / 100));

    // Some layers (band-passed noise, say) start a hair off zero; a 2 ms fade in and a 20 ms
    // fade out keep both ends click-free.
    const std::size_t in = SynthRate / 500, outFade = SynthRate / 50;
    for (std::size_t i = 0; i < std::min(in, mix.size()); ++i)
        mix[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < std::min(outFade, mix.size()); ++i) {
        mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(outFade);
    }
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    if (peak < 1e-6)
        throw std::runtime_error("the recipe renders silence");
    std::vector<float> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<float>(mix[i] / peak * SynthPeak);
    return out;
}

} // namespace Taluma::Art::Audio
