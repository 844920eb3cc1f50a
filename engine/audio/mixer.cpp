// Mixing: commands in, voices resampled, filtered, summed and limited, reports out.
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/log.h"

namespace Taluma::Engine::Audio {

// Changes the coefficients but not the stored samples, so a new cutoff on a sounding voice carries
// on from where the filter was.
void Mixer::Filter::Set(float cutoff) {
    Cutoff = cutoff;
    Off = !(cutoff < OpenCutoff); // NaN leaves the filter off
    if (Off) {
        return;
    }
    // A second-order low-pass (Q = 1/√2).
    const float f = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(Rate));
    const float w0 = 2.0f * std::numbers::pi_v<float> * f / static_cast<float>(Rate);
    const float c = std::cos(w0);
    const float alpha = std::sin(w0) / std::numbers::sqrt2_v<float>; // sin(w0) / (2Q)
    const float a0 = 1 + alpha;
    // Everything is divided by a0 here so that Run need not do it per sample. The B terms add up
    // to 1 + A1 + A2, so the lowest sounds pass at their own level.
    B0 = (1 - c) / 2 / a0;
    B1 = (1 - c) / a0;
    B2 = B0;
    A1 = -2 * c / a0;
    A2 = (1 - alpha) / a0;
}

float Mixer::Filter::Run(int ch, float x) {
    if (Off) {
        return x;
    }
    const float y = B0 * x + B1 * X1[ch] + B2 * X2[ch] - A1 * Y1[ch] - A2 * Y2[ch];
    // The older sample is moved before the newer one is overwritten; the other way round, both
    // would hold x.
    X2[ch] = X1[ch];
    X1[ch] = x;
    Y2[ch] = Y1[ch];
    Y1[ch] = y;
    return y;
}

namespace {

// SDL calls this on its own audio thread and counts in bytes, while Render counts in floats.
void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<Mixer*>(self)->Render(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

} // namespace

Mixer::Mixer() {
    // Room for 1024 stereo frames, the most Update renders in one go when there is no device.
    _scratch.resize(2 * 1024);
    _retired.reserve(64);
}

Mixer::~Mixer() {
    if (_device != 0) {
        // Closing waits for a running callback to finish, so the voices and clips outlive the last
        // Render.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::OpenDevice() {
    if (_device != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("No sound system; playing silently: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The last 0 allows no changes to the format: SDL converts for the device if it must, and
    // Render gets stereo floats at Rate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Warn(std::string("No sound device; playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback starts with this call.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

bool Mixer::Push(const Command& command) {
    const std::size_t head = _head.load(std::memory_order_relaxed);
    const std::size_t next = (head + 1) % QueueSize;
    // One slot always stays empty, because head equal to tail has to mean an empty queue.
    if (next == _tail.load(std::memory_order_acquire)) {
        Log::Warn("The mixer's queue is full; a sound change is dropped");
        return false;
    }
    _queue[head] = command;
    // The slot is filled before the new head is released, so Render, which acquires the head, sees
    // the whole command.
    _head.store(next, std::memory_order_release);
    return true;
}

// Each Play on a voice raises its generation, so an id from an earlier sound stops matching and
// can't touch the new one.
bool Mixer::Current(VoiceId v) const {
    return v.Index >= 0 && v.Index < VoiceCount &&
           _generation[static_cast<std::size_t>(v.Index)] == v.Generation;
}

VoiceId Mixer::Play(int voice, std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
    if (voice < 0 || voice >= VoiceCount || !clip || clip->Frames() == 0) {
        return {};
    }
    const auto i = static_cast<std::size_t>(voice);
    const std::uint32_t generation = ++_generation[i];
    // The command carries a bare pointer. The shared ownership stays on this side, in _held and
    // _retired, so Render neither counts references nor frees a clip.
    Command c{Op::Play, voice, generation, clip.get(), 0, options, ++_sequence};
    if (!Push(c)) {
        return {};
    }
    // Render may still be reading the old clip until it has applied this command, so the clip is
    // kept under the command's sequence number until Update sees that number applied.
    if (_held[i]) {
        _retired.emplace_back(c.Sequence, std::move(_held[i]));
    }
    _held[i] = std::move(clip);
    _looping[i] = options.Loop;
    // Until the mixing reports, the voice counts as playing from its start.
    _reports[i].Generation.store(generation);
    _reports[i].Playing.store(true);
    _reports[i].Seconds.store(options.Start);
    return {voice, generation};
}

// Takes the first idle voice; if there is none, it cuts off the one with the least left to play,
// so 0.4 s left goes before 3 s.
VoiceId Mixer::PlayAny(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
    int best = -1;
    double bestLeft = 1e300;
    for (int i = 0; i < VoiceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!_reports[k].Playing.load()) {
            best = i;
            break;
        }
        // A looping voice has no end and ranks behind any that has one. Its 1e200 is still under
        // the starting 1e300, so a voice is found even when all of them loop.
        const double left =
            _held[k] && !_looping[k] ? _held[k]->Length() - _reports[k].Seconds.load() : 1e200;
        if (left < bestLeft) {
            bestLeft = left;
            best = i;
        }
    }
    return Play(best, std::move(clip), options);
}

void Mixer::Stop(VoiceId v) {
    if (Current(v)) {
        Push({Op::Stop, v.Index, v.Generation, nullptr, 0, {}, ++_sequence});
        // Set here too, so that the caller need not wait for the next Render to see the change.
        _reports[static_cast<std::size_t>(v.Index)].Playing.store(false);
    }
}

void Mixer::SetVolume(VoiceId v, float volume) {
    if (Current(v)) {
        Push({Op::Volume, v.Index, v.Generation, nullptr, volume, {}, ++_sequence});
    }
}

void Mixer::SetPitch(VoiceId v, float pitch) {
    if (Current(v)) {
        Push({Op::Pitch, v.Index, v.Generation, nullptr, pitch, {}, ++_sequence});
    }
}

void Mixer::SetLowPass(VoiceId v, float cutoff) {
    if (Current(v)) {
        Push({Op::LowPass, v.Index, v.Generation, nullptr, cutoff, {}, ++_sequence});
    }
}

void Mixer::Seek(VoiceId v, double seconds) {
    if (Current(v)) {
        Push({Op::Seek, v.Index, v.Generation, nullptr, seconds, {}, ++_sequence});
        // Only the lower limit is applied here; SafeFrame limits the position to the clip's length
        // when the command is carried out.
        _reports[static_cast<std::size_t>(v.Index)].Seconds.store(std::max(0.0, seconds));
    }
}

double Mixer::Position(VoiceId v) const {
    return Current(v) ? _reports[static_cast<std::size_t>(v.Index)].Seconds.load() : 0.0;
}

bool Mixer::Playing(VoiceId v) const {
    if (!Current(v)) {
        return false;
    }
    const Report& r = _reports[static_cast<std::size_t>(v.Index)];
    return r.Generation.load() == v.Generation && r.Playing.load();
}

std::shared_ptr<const AudioClip> Mixer::Clip(VoiceId v) const {
    return Current(v) ? _held[static_cast<std::size_t>(v.Index)] : nullptr;
}

namespace {

// Values that end up in sample positions are kept finite and in range: a NaN or an infinite
// pitch would make the read position unusable as an index.
float SafeVolume(double v) {
    // A volume that is not finite becomes silence, whereas a pitch falls back to 1, the clip's own
    // speed.
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 16.0)) : 0.0f;
}
float SafePitch(double v) {
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 16.0)) : 1.0f;
}
double SafeFrame(double seconds, const AudioClip& clip) {
    // The end itself is allowed, one past the last frame: MixVoice then wraps a looping voice and
    // ends any other before it reads.
    return std::isfinite(seconds) ? std::clamp(seconds * clip.Rate, 0.0, static_cast<double>(clip.Frames()))
                                  : 0.0;
}

float ToFloat(float s) {
    return s;
}
float ToFloat(std::int16_t s) {
    return static_cast<float>(s) * AudioClip::Pcm16Scale;
}

// Adds one voice into the stereo frames: its samples read where it stands, linearly between
// two frames, through its low-pass. Either kind of sample gives the same floats, so a clip
// sounds the same to the bit held either way.
template <typename Voice, typename Sample>
void MixVoice(Voice& v, const Sample* samples, bool stereo, int count, double step, float gain,
              std::span<float> out) {
    const std::size_t frames = out.size() / 2;
    for (std::size_t f = 0; f < frames; ++f) {
        if (v.Frame >= count) {
            if (v.Loop && count > 0) {
                // The fraction past the end is kept so that the loop stays in time: with 100
                // frames, 101.5 becomes 1.5.
                v.Frame = std::fmod(v.Frame, static_cast<double>(count));
            } else {
                v.Playing = false;
                break;
            }
        }
        const int a = static_cast<int>(v.Frame);
        int b = a + 1;
        if (b >= count) {
            // At the last frame a loop blends towards its first frame, which avoids a jump at the
            // seam; otherwise the last frame is blended with itself.
            b = v.Loop ? 0 : a;
        }
        // At position 10.25 the result lies a quarter of the way from frame 10 to frame 11.
        const auto t = static_cast<float>(v.Frame - a);
        float l, r;
        if (stereo) {
            const Sample* pa = &samples[static_cast<std::size_t>(a) * 2];
            const Sample* pb = &samples[static_cast<std::size_t>(b) * 2];
            const float la = ToFloat(pa[0]), ra = ToFloat(pa[1]);
            l = la + (ToFloat(pb[0]) - la) * t;
            r = ra + (ToFloat(pb[1]) - ra) * t;
        } else {
            const float sa = ToFloat(samples[static_cast<std::size_t>(a)]);
            const float sb = ToFloat(samples[static_cast<std::size_t>(b)]);
            l = r = sa + (sb - sa) * t;
        }
        out[f * 2] += v.LowPass.Run(0, l) * gain;
        out[f * 2 + 1] += v.LowPass.Run(1, r) * gain;
        v.Frame += step;
    }
}

} // namespace

// Runs inside Render, so the voices are changed only between blocks and need no lock.
void Mixer::Apply(const Command& c) {
    Voice& v = _voices[static_cast<std::size_t>(c.Voice)];
    if (c.What == Op::Play) {
        v.Clip = c.Clip;
        v.Generation = c.Generation;
        v.Volume = SafeVolume(c.Options.Volume);
        v.Pitch = SafePitch(c.Options.Pitch);
        v.Loop = c.Options.Loop;
        v.Frame = SafeFrame(c.Options.Start, *c.Clip);
        v.Playing = true;
        // A fresh filter, so that nothing of the last sound rings into this one.
        v.LowPass = Filter{};
        v.LowPass.Set(c.Options.LowPass);
        return;
    }
    // The command was meant for another sound than the one this voice holds, so it is dropped.
    if (c.Generation != v.Generation) {
        return;
    }
    switch (c.What) {
    case Op::Stop:
        v.Playing = false;
        break;
    case Op::Volume:
        v.Volume = SafeVolume(c.Value);
        break;
    case Op::Pitch:
        v.Pitch = SafePitch(c.Value);
        break;
    case Op::LowPass:
        v.LowPass.Set(static_cast<float>(c.Value));
        break;
    case Op::Seek:
        if (v.Clip != nullptr) {
            v.Frame = SafeFrame(c.Value, *v.Clip);
        }
        break;
    case Op::Play:
        break;
    }
}

void Mixer::Render(std::span<float> out) {
    // Take what the main thread has sent.
    std::size_t tail = _tail.load(std::memory_order_relaxed);
    const std::size_t head = _head.load(std::memory_order_acquire);
    std::uint64_t applied = _applied.load(std::memory_order_relaxed);
    while (tail != head) {
        Apply(_queue[tail]);
        applied = _queue[tail].Sequence;
        tail = (tail + 1) % QueueSize;
    }
    // The slots go back to Push only now that they have been read; released earlier, they could be
    // overwritten during Apply.
    _tail.store(tail, std::memory_order_release);
    // Published after the commands took effect: Update frees replaced clips by this number, and by
    // then no voice points to them.
    _applied.store(applied, std::memory_order_release);

    // MixVoice adds to what is there, so the block has to start from silence.
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / 2;
    const float master = SafeVolume(MasterVolume.load(std::memory_order_relaxed));
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        if (!v.Playing || v.Clip == nullptr) {
            continue;
        }
        const AudioClip& clip = *v.Clip;
        const int count = clip.Frames();
        // Clip frames to advance for each output frame: at pitch 1, a clip of half the mixer's
        // rate moves 0.5.
        const double step = std::max(0.0, static_cast<double>(v.Pitch)) * clip.Rate / Rate;
        const float gain = v.Volume * master;
        if (clip.Is16Bit()) {
            MixVoice(v, clip.Pcm16.data(), clip.Channels == 2, count, step, gain, out.first(frames * 2));
        } else {
            MixVoice(v, clip.Samples.data(), clip.Channels == 2, count, step, gain, out.first(frames * 2));
        }
        // A sound that ends exactly with the block is reported as finished now and not one block
        // later.
        if (!v.Loop && v.Frame >= count) {
            v.Playing = false;
        }
        Report& report = _reports[i];
        // After a Play that is not applied yet, the report already belongs to the new sound, and
        // the old one must not write its position there.
        if (report.Generation.load(std::memory_order_relaxed) == v.Generation) {
            report.Seconds.store(v.Frame / clip.Rate, std::memory_order_relaxed);
            report.Playing.store(v.Playing, std::memory_order_relaxed);
        }
    }
    // Runs even when no voice plays, because the limiter still holds the last LookAhead frames and
    // has to give them out.
    _limiter.Run(out.first(frames * 2));
    for (float& s : out) {
        // A NaN passes through the limiter, so it is turned into silence here, before the device
        // gets it.
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    }
}

void Mixer::Update(double dt) {
    // Without a device nothing calls Render, so it is driven by the clock: commands are still
    // taken, and sounds advance and end as they would if heard.
    if (_device == 0 && dt > 0) {
        _silentFrames += dt * Rate;
        while (_silentFrames >= 1) {
            const std::size_t frames = std::min(_scratch.size() / 2, static_cast<std::size_t>(_silentFrames));
            Render(std::span<float>(_scratch.data(), frames * 2));
            // The part of a frame left over waits for the next call. 2500 frames due are rendered
            // as 1024, 1024 and 452.
            _silentFrames -= static_cast<double>(frames);
        }
    }
    const std::uint64_t applied = _applied.load(std::memory_order_acquire);
    // Replaced clips are let go here, on the caller's side, so that the audio thread never spends
    // time freeing memory.
    std::erase_if(_retired, [applied](const auto& r) { return r.first <= applied; });
}

} // namespace Taluma::Engine::Audio
