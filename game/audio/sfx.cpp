// The effects pool: anti-repeat, levelling, voice stealing and the fade after the longest time.
#include "game/audio/sfx.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Taluma::Game::Audio {

namespace {

// Sfx::Level and Sfx::Longest read these rows through Row: Level multiplies into the base volume
// of a voice, and Longest is the number of seconds after the start at which Update begins the
// fade.
struct KindRow {
    float Level;
    double Longest;
};

// The rows stand in the order of the SfxKind values, because Row indexes by the enum's number: Hit
// = 1 gives level 0.7 and 0.9 s. A new kind needs its row at the matching place.
constexpr KindRow Kinds[] = {{0.3f, 0.7}, {0.7f, 0.9}, {0.8f, 1.6}, {0.7f, 1.2}, {0.8f, 2.2}};

const KindRow& Row(SfxKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // A value outside the table, including a negative one that turns huge as size_t, gets the
    // World row, so the index stays inside the array.
    return Kinds[i < std::size(Kinds) ? i : static_cast<std::size_t>(SfxKind::World)];
}

} // namespace

std::optional<SfxKind> SfxKindNamed(std::string_view name) {
    if (name == "Ui")
        return SfxKind::Ui;
    if (name == "Hit")
        return SfxKind::Hit;
    if (name == "Spell")
        return SfxKind::Spell;
    if (name == "World")
        return SfxKind::World;
    if (name == "Reward")
        return SfxKind::Reward;
    return std::nullopt;
}

float Sfx::Level(SfxKind kind) {
    return Row(kind).Level;
}
double Sfx::Longest(SfxKind kind) {
    return Row(kind).Longest;
}

float Sfx::Measure(const Engine::Audio::AudioClip& clip) {
    // The window counts samples over all channels: stereo at 44100 Hz gives 2 * 4410 = 8820 for
    // 100 ms. A channel count below 2 is taken as mono.
    const std::size_t channels = clip.Channels < 2 ? 1 : static_cast<std::size_t>(clip.Channels);
    const std::size_t window = channels * static_cast<std::size_t>(std::max(1, clip.Rate / 10));
    const std::size_t count = clip.Count();
    double loudest = 0;
    // Windows overlap by half, so a loud moment on the edge of one falls well inside the next. The
    // step is at least 1, or a one-sample window would loop forever.
    for (std::size_t start = 0; start < count; start += std::max<std::size_t>(1, window / 2)) {
        const std::size_t end = std::min(count, start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            const double x = clip.Sample(i);
            sum += x * x;
        }
        // Dividing by the real length keeps the shorter windows at the end of the clip a true
        // mean.
        loudest = std::max(loudest, sum / static_cast<double>(end - start));
    }
    // A mean square of 1e-10 is -100 dB. Anything at or under it counts as silence, which also
    // keeps zero out of the logarithm.
    if (!(loudest > 1e-10) || !std::isfinite(loudest))
        return 1;
    // The loudness is a power, hence 10 * log10, while the gain scales amplitude, hence the
    // division by 20. A mean square of 0.01 is -20 dB, so the gain is 10^(4/20), about 1.58; one
    // of 0.0001 would need 15.8 and is clamped to 2.
    const double gain = std::pow(10.0, (TargetDb - 10 * std::log10(loudest)) / 20);
    return static_cast<float>(std::clamp(gain, static_cast<double>(MinGain), static_cast<double>(MaxGain)));
}

Sfx::Sfx(Engine::Audio::Mixer& mixer, RealClock clock, std::uint64_t seed)
    : _mixer(mixer), _clock(std::move(clock)), _rng(seed, 47) {}

// Measure walks the whole clip, so its result is kept per clip. The clip is dereferenced here and
// must not be null; PlayKeyed checks that first.
float Sfx::GainOf(const Clip& clip) {
    const auto it = _gain.find(clip);
    if (it != _gain.end())
        return it->second;
    const float gain = Measure(*clip);
    _gain.emplace(clip, gain);
    return gain;
}

void Sfx::Play(const Clip& clip, float volume, float pitchJitter, SfxKind kind, float pitch) {
    PlayKeyed(clip, clip, volume, pitchJitter, kind, 0, pitch);
}

void Sfx::PlayAny(std::span<const Clip> takes, float volume, float pitchJitter, SfxKind kind, float skip,
                  float pitch) {
    if (takes.empty())
        return;
    const int count = static_cast<int>(takes.size());
    int index = _rng.Next(count);
    const auto last = _lastTake.find(takes[0]);
    // If the draw hits the last take, the next one is used, wrapping at the end: of three takes,
    // last 2 and draw 2 give 0. A set of one has nothing else to offer and repeats.
    if (count > 1 && last != _lastTake.end() && last->second == index)
        index = (index + 1) % count;
    _lastTake[takes[0]] = index;
    PlayKeyed(takes[static_cast<std::size_t>(index)], takes[0], volume, pitchJitter, kind, skip, pitch);
}

void Sfx::PlayKeyed(const Clip& clip, const Clip& key, float volume, float pitchJitter, SfxKind kind,
                    float skip, float pitch) {
    if (!Enabled || !clip || !key)
        return;
    const double now = _clock();

    // A key never played before counts as played long ago (not at time zero, which would drop
    // the first sounds of a fresh start).
    constexpr double never = -std::numeric_limits<double>::infinity();
    const auto found = _starts.find(key);
    const Starts before = found != _starts.end() ? found->second : Starts{never, never};
    // With starts at 0 and 0.06 s, a call at 0.10 is under MinGap and one at 0.115 is under Burst,
    // so both are dropped; one at 0.13 plays at RecentGain. Dropped calls return before _starts is
    // written, so they do not lengthen the wait.
    if (now - before.Last < MinGap || now - before.BeforeLast < Burst)
        return;
    const float repeat = now - before.Last < Recent ? RecentGain : 1.0f;
    _starts[key] = {now, before.Last};

    std::size_t slot = 0;
    bool free = false;
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (!_mixer.Playing(_voices[i].Id)) {
            slot = i;
            free = true;
            break;
        }
    }
    if (!free) {
        // With all slots busy, the voice that started first is taken over. The search begins with
        // slot 0 as the candidate, and a tie keeps the lower slot.
        for (std::size_t i = 1; i < _voices.size(); ++i) {
            if (_voices[i].Start < _voices[slot].Start)
                slot = i;
        }
    }

    Voice& voice = _voices[slot];
    voice.Start = now;
    // A first Hit at volume 0.7, with Volume 0.8 and a clip gain of 1, gets 0.8 * 0.7 * 0.7 =
    // 0.392; a repeat within Recent gets 0.235.
    voice.Base = repeat * Volume * volume * Level(kind) * GainOf(clip);
    voice.Current = voice.Base;
    voice.FadeAt = now + Longest(kind);
    const double jitter = (_rng.Value() * 2 - 1) * pitchJitter;
    Engine::Audio::PlayOptions options;
    options.Volume = voice.Base;
    options.Pitch = static_cast<float>(pitch + jitter);
    // A skip at or beyond the clip's length is ignored, and the clip plays from its beginning.
    if (skip > 0 && skip < clip->Length())
        options.Start = skip;
    voice.Id = _mixer.Play(FirstVoice + static_cast<int>(slot), clip, options);
}

void Sfx::Update(double dt) {
    const double now = _clock();
    for (Voice& voice : _voices) {
        if (!_mixer.Playing(voice.Id) || now < voice.FadeAt)
            continue;
        // A full fade takes FadeOut: the base level, four times a second.
        voice.Current = std::max(0.0f, voice.Current - voice.Base * static_cast<float>(dt / FadeOut));
        _mixer.SetVolume(voice.Id, voice.Current);
        if (voice.Current <= 0)
            _mixer.Stop(voice.Id);
    }
}

} // namespace Taluma::Game::Audio
