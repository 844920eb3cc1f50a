// The sound side of the effects player: the voice pool it plays keyed sounds through.
#pragma once

#include <span>
#include <vector>

#include "game/audio/sfx.h"

namespace Taluma::Game::Combat {

using Audio::Clip;
using Audio::SfxKind;

// Plays one of a set of alternative takes. The fight plays through the sound-effects pool
// (SfxSound); tests listen in.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayAny(const std::vector<Clip>& takes, float volume, float pitchJitter, SfxKind kind,
                         float skip, float pitch) = 0;
};

class SfxSound : public ISoundPlayer {
public:
    explicit SfxSound(Audio::Sfx& sfx) : _sfx(sfx) {}
    void PlayAny(const std::vector<Clip>& takes, float volume, float pitchJitter, SfxKind kind, float skip,
                 float pitch) override {
        _sfx.PlayAny(std::span<const Clip>(takes), volume, pitchJitter, kind, skip, pitch);
    }

private:
    Audio::Sfx& _sfx;
};

} // namespace Taluma::Game::Combat
