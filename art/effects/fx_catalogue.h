// The fight's effect catalogue: the 73 effects the combat scene asks for, with the tracer material.
#pragma once

#include <string>
#include <vector>

#include "art/audio/sound_catalogue.h"
#include "engine/scene/world.h"
#include "game/combat/effects_catalogue.h"

namespace Taluma::Art::Effects {

// Builds every effect's template under one inactive holder in the world and lists them in the
// catalogue. The templates stay in the world for as long as the catalogue is used.
Game::Combat::CombatFx BuildCatalogue(Engine::Scene::World& templates);

// Lists every baked sound of the sound catalogue in the effects catalogue, its takes loaded. A sound
// whose class is unknown counts as a hit; one whose takes cannot be read is left out.
void AddSounds(Game::Combat::CombatFx& fx, const Art::Audio::SoundCatalogue& sounds);

// The keys the catalogue holds, in catalogue order.
std::vector<std::string> EffectKeys();

} // namespace Taluma::Art::Effects
