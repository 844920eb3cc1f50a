// The fight's effect catalogue: the 73 effects the combat scene asks for, with the tracer material.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/combat/effects_catalogue.h"

namespace Taluma::Art::Effects {

// Builds every effect's template under one inactive holder in the world and lists them in the
// catalogue. The templates stay in the world for as long as the catalogue is used.
Game::Combat::CombatFx BuildCatalogue(Engine::Scene::World& templates);

// The keys the catalogue holds, in catalogue order.
std::vector<std::string> EffectKeys();

} // namespace Taluma::Art::Effects
