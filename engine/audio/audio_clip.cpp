// WAV loading through SDL: 16-bit sound kept as it is, any other format converted to floats.
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Taluma::Engine::Audio {

std::vector<float> AudioClip::Floats() const {
    if (!Is16Bit()) {
        return Samples;
    }
    std::vector<float> out(Pcm16.size());
    std::transform(Pcm16.begin(), Pcm16.end(), out.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) * Pcm16Scale; });
    return out;
}

namespace {

// Owns the buffer SDL allocates, so it is freed on every way out of LoadWav, a throw included. A
// copy would free it twice, so copying is off.
struct Wav {
    SDL_AudioSpec Spec{};
    Uint8* Data = nullptr;
    Uint32 Length = 0;
    Wav() = default;
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;
    ~Wav() { SDL_FreeWAV(Data); }
};

// Changes only the sample format and the channel count; the rate in and out is the same, and the
// mixer resamples while playing.
void ToFloats(const Wav& wav, int channels, AudioClip& clip, const std::filesystem::path& path) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.Spec.format, wav.Spec.channels, wav.Spec.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), wav.Spec.freq) < 0) {
        throw std::runtime_error("Cannot convert the sound " + path.string());
    }
    // SDL converts in place, so the buffer must have room for the largest stage: len_mult times
    // the input.
    std::vector<Uint8> buffer(static_cast<std::size_t>(wav.Length) *
                              static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), wav.Data, wav.Length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(wav.Length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error("Cannot convert the sound " + path.string());
    }
    // len_cvt is set by the conversion; when none was needed, the input length is the answer.
    const int bytes = cvt.needed != 0 ? cvt.len_cvt : static_cast<int>(wav.Length);
    // Whole floats only: a few odd bytes at the end are dropped.
    clip.Samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(clip.Samples.data(), buffer.data(), clip.Samples.size() * sizeof(float));
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    Wav wav;
    if (SDL_LoadWAV(path.c_str(), &wav.Spec, &wav.Data, &wav.Length) == nullptr) {
        throw std::runtime_error("Cannot read the sound " + path.string() + ": " + SDL_GetError());
    }
    auto clip = std::make_shared<AudioClip>();
    clip->Name = path.stem().string();
    clip->Rate = wav.Spec.freq;
    // More than two channels are mixed down to two in ToFloats, as the mixer reads only mono or
    // stereo.
    clip->Channels = wav.Spec.channels >= 2 ? 2 : 1;
    // Only samples that need no change at all are kept as 16-bit; 16-bit sound with more channels
    // goes through the conversion.
    if (wav.Spec.format == AUDIO_S16SYS && wav.Spec.channels <= 2) {
        clip->Pcm16.resize(wav.Length / sizeof(std::int16_t));
        std::memcpy(clip->Pcm16.data(), wav.Data, clip->Pcm16.size() * sizeof(std::int16_t));
    } else {
        ToFloats(wav, clip->Channels, *clip, path);
    }
    return clip;
}

} // namespace Taluma::Engine::Audio
