// The sound side of the effects player: the mixing classes and the voice pool it plays through.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Taluma::Game::Combat {

// Mixing class of a sound: its level and how long it may be heard.
enum class SfxKind : int32_t { Ui = 0, Hit = 1, Spell = 2, World = 3, Reward = 4 };

using ClipRef = std::shared_ptr<const Engine::Audio::AudioClip>;

// Plays one of a set of alternative takes. The sound-effects mixer implements it; the effects
// player only forwards what its catalogue says about each keyed sound.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayAny(const std::vector<ClipRef>& takes, float volume, float pitchJitter, SfxKind kind,
                         float skip, float pitch) = 0;
};

} // namespace Taluma::Game::Combat
