// What the game asks of a model it places (an outfit's figure, a held prop, an enemy): that it
// builds its own nodes into a world, naming the nodes the game looks for as below.
#pragma once

#include <string>

#include "engine/scene/world.h"

namespace Taluma::Game {

// The nodes the game finds by name in what a prefab builds; the figures are made to carry them.
namespace ModelNodes {
// Where a figure's held props hang, one in each hand.
inline constexpr const char* RightHandSocket = "RightHandSocket";
inline constexpr const char* LeftHandSocket = "LeftHandSocket";
// The part of a model without an animator that spins and bobs (a floating seal).
inline constexpr const char* Seal = "Seal";
} // namespace ModelNodes

class Prefab {
public:
    virtual ~Prefab() = default;

    // The name its root takes when the game has none of its own to give; may be empty.
    virtual std::string Name() const = 0;
    // Builds its nodes under the parent (or at the top of the world) and gives their root, named
    // as asked.
    virtual Engine::Scene::Node& Spawn(Engine::Scene::World& world, std::string name,
                                       Engine::Scene::Node* parent = nullptr) const = 0;
};

} // namespace Taluma::Game
