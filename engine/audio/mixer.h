// The mixer: 19 voices with volume, pitch, loop, seek and position, each with a low-pass
// filter whose cut-off can move, summed through a look-ahead limiter. It plays on the sound device, or into
// any buffer through Render(); with no device it plays silently (positions still advance in Update).
//
// Everything but Render() is for the main thread. Changes travel to the mixing thread through
// a fixed queue; the mixing never allocates, frees or waits. Clips stay alive on the main
// side until the mixing has let go of them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

namespace Taluma::Engine::Audio {

struct VoiceId {
    int Index = -1;
    std::uint32_t Generation = 0;
    bool Valid() const { return Index >= 0; }
};

struct PlayOptions {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    double Start = 0;      // seconds into the clip
    float LowPass = 22000; // cut-off in Hz; at or above OpenCutoff the filter is off
};

class Mixer {
public:
    static constexpr int VoiceCount = 19;
    static constexpr int Rate = 48000;
    static constexpr float OpenCutoff = 20000;
    // The sum goes through a limiter: what comes out is this many frames late and never above
    // Limiter::Ceiling (a clamp to full scale stays behind it as the last guard).
    static constexpr int Latency = Limiter::LookAhead;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the default sound device; false (and silent play) when there is none.
    bool OpenDevice();

    // Plays on the given voice, replacing what it played.
    VoiceId Play(int voice, std::shared_ptr<const AudioClip> clip, const PlayOptions& options = {});
    // Plays on a free voice, or else on the one nearest its end; invalid without a clip.
    VoiceId PlayAny(std::shared_ptr<const AudioClip> clip, const PlayOptions& options = {});

    // Calls with a voice id that has since been replaced are ignored.
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLowPass(VoiceId voice, float cutoffHz);
    void Seek(VoiceId voice, double seconds);
    // As last reported by the mixing.
    double Position(VoiceId voice) const;
    bool Playing(VoiceId voice) const;
    std::shared_ptr<const AudioClip> Clip(VoiceId voice) const;

    std::atomic<float> MasterVolume{1};

    // Mixes interleaved stereo frames into out (overwriting it). The device's callback.
    void Render(std::span<float> stereo);
    // Main thread, once a frame: frees clips the mixing let go of, and without a device
    // advances the voices by dt.
    void Update(double dt);

private:
    enum class Op : std::uint8_t { Play, Stop, Volume, Pitch, LowPass, Seek };
    struct Command {
        Op What;
        int Voice;
        std::uint32_t Generation;
        const AudioClip* Clip;
        double Value;
        PlayOptions Options;
        std::uint64_t Sequence;
    };
    struct Filter {
        float Cutoff = 22000;
        float B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
        float X1[2] = {0, 0}, X2[2] = {0, 0}, Y1[2] = {0, 0}, Y2[2] = {0, 0};
        bool Off = true;
        void Set(float cutoff);
        float Run(int channel, float x);
    };
    struct Voice {
        const AudioClip* Clip = nullptr;
        std::uint32_t Generation = 0;
        double Frame = 0;
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
        bool Playing = false;
        Filter LowPass;
    };
    struct Report {
        std::atomic<double> Seconds{0};
        std::atomic<bool> Playing{false};
        std::atomic<std::uint32_t> Generation{0};
    };

    bool Push(const Command& command);
    bool Current(VoiceId voice) const;
    void Apply(const Command& command);

    static constexpr std::size_t QueueSize = 1024;
    std::array<Command, QueueSize> _queue{};
    std::atomic<std::size_t> _head{0}; // written by the main thread
    std::atomic<std::size_t> _tail{0}; // written by the mixing
    std::atomic<std::uint64_t> _applied{0};
    std::uint64_t _sequence = 0;

    std::array<Voice, VoiceCount> _voices{};   // the mixing's own
    std::array<Report, VoiceCount> _reports{}; // from the mixing to the main thread

    // Main thread.
    std::array<std::uint32_t, VoiceCount> _generation{};
    std::array<std::shared_ptr<const AudioClip>, VoiceCount> _held{};
    std::array<bool, VoiceCount> _looping{};
    std::vector<std::pair<std::uint64_t, std::shared_ptr<const AudioClip>>> _retired;
    Limiter _limiter{Rate};
    std::vector<float> _scratch;
    double _silentFrames = 0;
    std::uint32_t _device = 0;
};

} // namespace Taluma::Engine::Audio
