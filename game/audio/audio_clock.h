// The real time the players run on, in seconds: unaffected by the game's time scale or pauses.
// Injected, so tests drive it by hand.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Taluma::Game::Audio {

using RealClock = std::function<double()>;
using Clip = std::shared_ptr<const Engine::Audio::AudioClip>;

} // namespace Taluma::Game::Audio
