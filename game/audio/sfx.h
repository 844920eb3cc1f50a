// Sound effects on a fixed pool of 16 mixer voices. Keeps a busy fight listenable: a repeat
// within 50 ms is dropped, a third within 120 ms is dropped, a repeat within 300 ms plays
// softer; each class of sound has its level and a longest time after which it fades; every
// clip is levelled once by its own loudest 100 ms; a set of takes never repeats a take.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/rules/rng.h"
#include "engine/audio/mixer.h"
#include "game/audio/audio_clock.h"

namespace Taluma::Game::Audio {

enum class SfxKind { Ui = 0, Hit = 1, Spell = 2, World = 3, Reward = 4 };

// "Ui", "Hit", "Spell", "World" or "Reward"; none for anything else.
std::optional<SfxKind> SfxKindNamed(std::string_view name);

class Sfx {
public:
    static constexpr int VoiceCount = 16;
    static constexpr int FirstVoice = 0; // mixer voices 0..15; the music has the rest
    static constexpr double FadeOut = 0.25;
    static constexpr double TargetDb = -16;
    static constexpr double MinGap = 0.05;
    static constexpr double Burst = 0.12;
    static constexpr double Recent = 0.3;
    static constexpr float RecentGain = 0.6f;
    static constexpr float MinGain = 0.15f;
    static constexpr float MaxGain = 2;

    static float Level(SfxKind kind);
    static double Longest(SfxKind kind);
    // The gain that brings the loudest 100 ms of the clip to TargetDb, within MinGain..MaxGain;
    // 1 for silence.
    static float Measure(const Engine::Audio::AudioClip& clip);

    Sfx(Engine::Audio::Mixer& mixer, RealClock clock, std::uint64_t seed);

    bool Enabled = true;
    float Volume = 0.8f;

    // One clip, its own anti-repeat key.
    void Play(const Clip& clip, float volume = 0.7f, float pitchJitter = 0.06f, SfxKind kind = SfxKind::World,
              float pitch = 1);
    // One of a set of takes, never the one played last; the first take keys the whole set.
    void PlayAny(std::span<const Clip> takes, float volume = 0.7f, float pitchJitter = 0.03f,
                 SfxKind kind = SfxKind::Ui, float skip = 0, float pitch = 1);
    // Once a frame: fades voices that have outlived their class's longest time.
    void Update(double dt);

    // The mixer voice of pool slot i, as last played.
    Engine::Audio::VoiceId VoiceAt(int slot) const { return _voices[static_cast<std::size_t>(slot)].Id; }

private:
    struct Voice {
        Engine::Audio::VoiceId Id;
        double Start = 0;
        double FadeAt = 0;
        float Base = 0;
        float Current = 0;
    };
    struct Starts {
        double Last;
        double BeforeLast;
    };

    void PlayKeyed(const Clip& clip, const Clip& key, float volume, float pitchJitter, SfxKind kind,
                   float skip, float pitch);
    float GainOf(const Clip& clip);

    Engine::Audio::Mixer& _mixer;
    RealClock _clock;
    Core::Rng _rng;
    std::array<Voice, VoiceCount> _voices{};
    std::map<Clip, float> _gain;
    std::map<Clip, Starts> _starts;
    std::map<Clip, int> _lastTake;
};

} // namespace Taluma::Game::Audio
