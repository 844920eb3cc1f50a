// WAV loading through SDL, converted to float samples.
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <cstring>
#include <stdexcept>

namespace Taluma::Engine::Audio {

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) {
        throw std::runtime_error("Cannot read the sound " + path.string() + ": " + SDL_GetError());
    }
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), spec.freq) < 0) {
        SDL_FreeWAV(data);
        throw std::runtime_error("Cannot convert the sound " + path.string());
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error("Cannot convert the sound " + path.string());
    }
    const int bytes = cvt.needed != 0 ? cvt.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->Name = path.stem().string();
    clip->Rate = spec.freq;
    clip->Channels = channels;
    clip->Samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(clip->Samples.data(), buffer.data(), clip->Samples.size() * sizeof(float));
    return clip;
}

} // namespace Taluma::Engine::Audio
