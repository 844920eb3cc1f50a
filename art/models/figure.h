// A humanoid figure as scene nodes: the bone tree, the skinned body, the animator and the hand
// sockets that held things hang on.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/models/skeleton.h"
#include "engine/scene/animator.h"
#include "engine/scene/material.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Models {

// Something a figure carries from the start: a node of the given name under a hand socket, with
// marker children (a gun's "Muzzle") at points in its own space.
struct HeldProp {
    std::string Socket;
    std::string Name;
    std::shared_ptr<const Mesh> Shape;
    std::vector<std::pair<std::string, glm::vec3>> Markers;
    // Null: the figures' shared material (a glowing lamp or crystal has its own).
    std::shared_ptr<const Engine::Scene::Material> Material;
};

struct HumanFigure {
    Skeleton Rig;
    std::shared_ptr<const Mesh> Body;
    // The parts that give their own light (mist, a spirit's eyes), skinned to the same bones and
    // drawn with GlowMaterial; null when nothing glows.
    std::shared_ptr<const Mesh> Glow;
    std::shared_ptr<const Engine::Scene::AnimatorController> Controller;
    std::vector<HeldProp> Props;
};

// A prop's node with its renderer and markers, under the parent.
Engine::Scene::Node& SpawnProp(Engine::Scene::World& world, const HeldProp& prop,
                               Engine::Scene::Node* parent);

// Names of the nodes the game looks for.
inline constexpr const char* RightHandSocket = "RightHandSocket";
inline constexpr const char* LeftHandSocket = "LeftHandSocket";
inline constexpr const char* BodyNode = "Body";
inline constexpr const char* GlowNode = "Glow";

// The one material every figure shares: white, so the painted colours and dyes show as they are.
std::shared_ptr<const Engine::Scene::Material> FigureMaterial();
// The pale cyan of the mist, giving its own light: a figure's glowing parts and lamps of fog.
std::shared_ptr<const Engine::Scene::Material> GlowMaterial();
// The dark rim drawn round every figure.
inline constexpr float OutlineWidth = 0.012f;

// The controller for a skeleton's proportions and the reach of its hat, made once for each.
std::shared_ptr<const Engine::Scene::AnimatorController> HumanController(const Skeleton& skeleton,
                                                                         float headRoom = 0.1f);

// Builds the figure's nodes under the parent: a root carrying the animator, the bones named as the
// clips name them, the "Body" renderer skinned to them and a socket in each hand whose axes are
// the root's while the arm hangs (and the "Glow" renderer beside the body when it has one).
Engine::Scene::Node& Spawn(Engine::Scene::World& world, const HumanFigure& figure, std::string name,
                           Engine::Scene::Node* parent = nullptr);

} // namespace Taluma::Art::Models
