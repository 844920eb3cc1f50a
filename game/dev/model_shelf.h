// Every model the close-ups can take, by key: each outfit in both sexes ("hunter_m",
// "hunter_f") and each modelled enemy by its model key ("rat"). The lists grow with the art.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace Taluma::Game::Dev::ModelShelf {

std::vector<std::string> Keys();
// The model of the key under a new node named after it, or null for an unknown key.
Engine::Scene::Node* Spawn(Engine::Scene::World& world, std::string_view key);

// Where a close-up of the model stands: the aim's height above its feet and the camera's distance,
// from its measured bounds.
struct Framing {
    float Height = 1;
    float Distance = 4;
};
Framing Frame(const Engine::Scene::Node& model);

} // namespace Taluma::Game::Dev::ModelShelf
