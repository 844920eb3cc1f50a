// A mixer driven by hand with a hand-set clock, and clips made in memory, for the players' tests.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/mixer.h"

namespace Taluma::Tests::Audio {

inline std::shared_ptr<Engine::Audio::AudioClip> Tone(float hz, double seconds, float level = 0.5f) {
    auto clip = std::make_shared<Engine::Audio::AudioClip>();
    const auto frames = static_cast<std::size_t>(seconds * clip->Rate);
    clip->Samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        clip->Samples[i] =
            level *
            static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / clip->Rate));
    }
    return clip;
}

inline std::shared_ptr<Engine::Audio::AudioClip> Flat(float level, double seconds) {
    auto clip = std::make_shared<Engine::Audio::AudioClip>();
    clip->Samples.assign(static_cast<std::size_t>(seconds * clip->Rate), level);
    return clip;
}

// Steps time and the mixer together, keeping what the mixer gave out.
struct Rig {
    Engine::Audio::Mixer Mixer;
    double Now = 10;        // real time since start; not zero, as in a running game
    std::vector<float> Out; // left channel

    // Renders `seconds` in frames of `dt`, calling update before each frame.
    template <typename F>
    void Run(double seconds, double dt, F&& update) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        std::vector<float> frame(static_cast<std::size_t>(std::lround(dt * Engine::Audio::Mixer::Rate)) * 2);
        for (int i = 0; i < steps; ++i) {
            Now += dt;
            update(dt);
            Mixer.Render(frame);
            for (std::size_t f = 0; f < frame.size(); f += 2)
                Out.push_back(frame[f]);
        }
    }

    // RMS of the output between two times (seconds from the first rendered frame).
    double Rms(double from, double to) const {
        const auto a = static_cast<std::size_t>(from * Engine::Audio::Mixer::Rate);
        const auto b = std::min(Out.size(), static_cast<std::size_t>(to * Engine::Audio::Mixer::Rate));
        double sum = 0;
        for (std::size_t i = a; i < b; ++i)
            sum += static_cast<double>(Out[i]) * Out[i];
        return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
    }
};

} // namespace Taluma::Tests::Audio
