// The seal of the mists: a floating sigil with no skeleton and no animator, turned by the fight
// scene's spin.
#pragma once

#include <memory>
#include <string_view>

#include "art/models/kit.h"
#include "engine/scene/world.h"
#include "game/avatar/prefab.h"

namespace Taluma::Art::Models {

struct SealFigure {
    std::shared_ptr<const Mesh> Stone;
    std::shared_ptr<const Mesh> Glow;
};

// The name of the node that spins and bobs (the game's); the stone and its light hang under it.
inline constexpr const char* SealNode = Game::ModelNodes::Seal;

// A seal by model key, or null.
std::shared_ptr<const SealFigure> SealEnemy(std::string_view key);
// Its nodes: a root standing on the ground, the "Seal" above it, and under that the "Body" and
// "Glow" renderers.
Engine::Scene::Node& SpawnSeal(Engine::Scene::World& world, const SealFigure& figure, std::string name,
                               Engine::Scene::Node* parent = nullptr);

} // namespace Taluma::Art::Models
