// The music player's changes of piece, calm rounds and rests, ducking and muffling.
#include "game/audio/music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/log.h"

namespace Taluma::Game::Audio {

namespace {

// Moves by at most step and stops exactly at the target, so a long frame cannot overshoot.
float Toward(float value, float target, double step) {
    const auto s = static_cast<float>(step);
    return value < target ? std::min(target, value + s) : std::max(target, value - s);
}

} // namespace

Music::Music(Engine::Audio::Mixer& mixer, Loader loader, RealClock clock, std::uint64_t seed)
    : _mixer(mixer), _loader(std::move(loader)), _clock(std::move(clock)), _rng(seed, 53) {}

// Remembers failures as well as clips, so a missing piece is looked up and warned of once. A clip
// without frames counts as missing, and an empty key gives null without a warning.
Clip Music::ClipFor(const std::string& key) {
    if (key.empty())
        return nullptr;
    const auto it = _clips.find(key);
    if (it != _clips.end())
        return it->second;
    Clip clip = _loader ? _loader(key) : nullptr;
    if (clip && clip->Frames() == 0)
        clip = nullptr;
    if (!clip && _loader)
        Engine::Log::Warn("music: no piece \"" + key + "\"");
    _clips.emplace(key, clip);
    return clip;
}

// Notes where the piece is and when it was left, for Want to resume from. A voice that is not
// playing leaves any earlier note as it was.
void Music::Keep(const Voice& voice) {
    if (voice.Key.empty() || !voice.Clip || !_mixer.Playing(voice.Id))
        return;
    _places[voice.Key] = {_mixer.Position(voice.Id), _clock()};
}

// Crossfades to another piece on the second voice. Asking for the current key does nothing, even
// with a different fade or calm.
void Music::Want(const std::string& key, double fade, bool calm) {
    if (_key && *_key == key)
        return;
    const double now = _clock();
    Voice& old = _voices[static_cast<std::size_t>(_cur)];
    // Must come before the places are read and before Begin stops anything, since the position is
    // taken from the playing voice.
    Keep(old);
    _key = key;
    // The lower bound keeps Update from dividing by zero when a fade of 0 is asked for.
    old.Fade = std::max(fade, 0.05);
    _calm = calm;
    _rounds = 0;
    _resting = false;
    _cur = 1 - _cur;

    const Clip clip = ClipFor(key);
    double at = 0;
    const auto place = _places.find(key);
    // Resumes only a piece left recently enough and at a position still inside the clip; otherwise
    // it starts from the beginning.
    if (clip && place != _places.end() && now - place->second.LeftAt < Remember &&
        place->second.Position < clip->Length()) {
        at = place->second.Position;
    }
    Begin(_cur, key, clip, at, fade);
}

void Music::Begin(int index, const std::string& key, const Clip& clip, double at, double fade) {
    Voice& voice = _voices[static_cast<std::size_t>(index)];
    // The voice may still be fading out an earlier piece, which is cut here to free it.
    _mixer.Stop(voice.Id);
    voice.Key = key;
    voice.Level = 0;
    voice.Fade = std::max(fade, 0.05);
    voice.Clip = clip;
    voice.Id = {};
    if (!clip)
        return; // a key without a clip leaves the voice silent
    Engine::Audio::PlayOptions options;
    // Starts silent; Update raises the level from 0 and sets the volume.
    options.Volume = 0;
    // Calm pieces play once through, because RunRounds overlaps or rests them itself.
    options.Loop = !_calm;
    options.Start = at;
    options.LowPass = _cutoff;
    voice.Id = _mixer.Play(FirstVoice + index, clip, options);
}

// A sting without a clip leaves one already sounding alone; otherwise the new one replaces it. The
// music is lowered by Update, not here.
void Music::Sting(const std::string& key) {
    const Clip clip = ClipFor(key);
    if (!clip)
        return;
    _mixer.Stop(_sting);
    Engine::Audio::PlayOptions options;
    options.Volume = Volume * Headroom;
    _sting = _mixer.Play(StingVoice, clip, options);
    _stingUntil = _clock() + clip->Length();
}

// The level takes effect at the next Update in one step, while the muffling glides there.
void Music::Hold(float level, bool muffled) {
    _hold = level;
    _muffle = muffled ? 1.0f : 0.0f;
}

void Music::RunRounds(double now) {
    Voice& voice = _voices[static_cast<std::size_t>(_cur)];
    if (!voice.Clip)
        return;
    if (_resting) {
        if (now >= _restUntil) {
            _resting = false;
            _rounds = 0;
            Begin(_cur, voice.Key, voice.Clip, 0, Change);
        }
        return;
    }
    if (!_mixer.Playing(voice.Id))
        return;
    // Nothing happens until the last Round seconds of the clip, which are used to fade it out.
    if (_mixer.Position(voice.Id) < voice.Clip->Length() - Round)
        return;
    _rounds += 1;
    // The same piece starts again on the other voice while this one fades, both over Round
    // seconds.
    if (_rounds < RoundsBeforeRest) {
        voice.Fade = Round;
        const std::string key = voice.Key;
        const Clip clip = voice.Clip;
        _cur = 1 - _cur;
        Begin(_cur, key, clip, 0, Round);
    } else {
        _resting = true;
        voice.Fade = Round;
        const double rest = RestMin + (RestMax - RestMin) * _rng.Value();
        // Round is added because the fading end still sounds at first; the silence itself lasts
        // between RestMin and RestMax.
        _restUntil = now + Round + rest;
    }
}

// The sine keeps the loudness even through a crossfade: at level 0.5 each voice is at about 0.71,
// and the squares of the two add up to 1.
float Music::VoiceVolume(const Voice& voice) const {
    return Volume * Headroom * _duck * _hold *
           static_cast<float>(std::sin(voice.Level * std::numbers::pi / 2));
}

// Call it every frame: fades advance by dt, while rests and the sting's end are read from the
// clock.
void Music::Update(double dt) {
    const double now = _clock();
    if (_calm)
        RunRounds(now);

    const bool stinging = _mixer.Playing(_sting) && now < _stingUntil;
    _duck = Toward(_duck, stinging ? DuckUnder : 1.0f, dt / (stinging ? DuckDown : DuckUp));
    _mixer.SetVolume(_sting, Volume * Headroom);

    // The cut-off moves evenly in octaves.
    const float target = OpenHz - (OpenHz - MuffledHz) * std::clamp(_muffle, 0.0f, 1.0f);
    // Positive when the cut-off is above the target, so the signed step below moves it down, and
    // up when negative. Within one step it lands on the target exactly.
    const double octaves = std::log2(_cutoff) - std::log2(target);
    const double step = OctavesPerSecond * dt;
    _cutoff = std::abs(octaves) <= step
                  ? target
                  : static_cast<float>(std::exp2(std::log2(_cutoff) - std::copysign(step, octaves)));

    for (int i = 0; i < 2; ++i) {
        Voice& voice = _voices[static_cast<std::size_t>(i)];
        // During a rest the current voice also aims for silence.
        const float goal = i == _cur && voice.Clip && !_resting ? 1.0f : 0.0f;
        voice.Level = Toward(voice.Level, goal, dt / voice.Fade);
        _mixer.SetVolume(voice.Id, VoiceVolume(voice));
        _mixer.SetLowPass(voice.Id, _cutoff);
        // The goal is tested too, so a voice that has only just begun at level 0 is not stopped by
        // an update with no time passed.
        if (goal == 0 && voice.Level <= 0 && _mixer.Playing(voice.Id))
            _mixer.Stop(voice.Id);
    }
}

} // namespace Taluma::Game::Audio
