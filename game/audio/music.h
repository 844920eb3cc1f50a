// The music: one piece at a time by key, cross-faded over two mixer voices, resumed where it was
// left if it comes back within ten minutes, ducked under short stings, muffled by a low-pass
// while a panel covers the fight, and in calm mode played twice and then rested for a random
// pause. All timing is real time. Clips are loaded the first time their key is wanted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/rules/rng.h"
#include "engine/audio/mixer.h"
#include "game/audio/audio_clock.h"

namespace Taluma::Game::Audio {

class Music {
public:
    static constexpr float Headroom = 0.5f;
    static constexpr double Change = 2;
    static constexpr double Round = 5;
    static constexpr double Remember = 600;
    static constexpr int RoundsBeforeRest = 2;
    static constexpr double RestMin = 45;
    static constexpr double RestMax = 90;
    static constexpr float DuckUnder = 0.15f;
    static constexpr double DuckDown = 0.3;
    static constexpr double DuckUp = 1;
    static constexpr float MuffledHz = 1200;
    static constexpr float OpenHz = 22000;
    static constexpr double OctavesPerSecond = 12;
    // Mixer voices: two for the music, then the sting; the effects have the ones below.
    static constexpr int FirstVoice = 16;
    static constexpr int StingVoice = 18;

    // Gives the clip for a key, or null when there is none. Asked at most once per key.
    using Loader = std::function<Clip(const std::string& key)>;

    Music(Engine::Audio::Mixer& mixer, Loader loader, RealClock clock, std::uint64_t seed);

    float Volume = 0.6f; // master music volume, set by the settings

    // Asks for a piece; asking again for the key last asked for changes nothing.
    void Want(const std::string& key, double fade = Change, bool calm = false);
    // The key last asked for; none before the first request.
    const std::optional<std::string>& Playing() const { return _key; }
    bool Has(const std::string& key) { return ClipFor(key) != nullptr; }
    // Null for an empty key or a key without a clip.
    Clip ClipFor(const std::string& key);
    // Plays a short piece once over the music, which ducks under it.
    void Sting(const std::string& key);
    // The level the music is held at (1 is full) and whether it is muffled.
    void Hold(float level, bool muffled);
    // Once a frame, with the real frame time.
    void Update(double dt);

    float Cutoff() const { return _cutoff; }
    float Duck() const { return _duck; }
    Engine::Audio::VoiceId VoiceOf(int index) const { return _voices[static_cast<std::size_t>(index)].Id; }
    int Current() const { return _cur; }
    bool Resting() const { return _resting; }

private:
    struct Voice {
        Engine::Audio::VoiceId Id;
        std::string Key;
        Audio::Clip Clip;
        float Level = 0;
        double Fade = Change;
    };
    struct Place {
        double Position;
        double LeftAt;
    };

    void Keep(const Voice& voice);
    void Begin(int index, const std::string& key, const Clip& clip, double at, double fade);
    void RunRounds(double now);
    float VoiceVolume(const Voice& voice) const;

    Engine::Audio::Mixer& _mixer;
    Loader _loader;
    RealClock _clock;
    Core::Rng _rng;
    std::map<std::string, Clip> _clips; // missing keys are kept as null, so they are tried once
    std::array<Voice, 2> _voices{};
    Engine::Audio::VoiceId _sting;
    std::optional<std::string> _key;
    int _cur = 0;
    bool _calm = false;
    bool _resting = false;
    int _rounds = 0;
    double _restUntil = 0;
    float _duck = 1;
    float _hold = 1;
    float _muffle = 0;
    double _stingUntil = 0;
    float _cutoff = OpenHz;
    std::map<std::string, Place> _places;
};

} // namespace Taluma::Game::Audio
