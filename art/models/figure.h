// A humanoid figure as scene nodes: the bone tree, the skinned body, the animator and the hand
// sockets that held things hang on.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "art/models/skeleton.h"
#include "engine/scene/animator.h"
#include "engine/scene/material.h"
#include "engine/scene/world.h"
#include "game/avatar/prefab.h"

namespace Taluma::Engine::Scene {
class MeshRenderer;
}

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
    // Its parts painted to shine in their own colour (a pilot flame, a charged stone); null when none.
    std::shared_ptr<const Mesh> Shine;
};
// A held prop of a shape whose parts painted with Shine are taken apart to shine.
HeldProp MakeProp(std::string socket, std::string name, Mesh shape,
                  std::vector<std::pair<std::string, glm::vec3>> markers = {});

struct HumanFigure {
    Skeleton Rig;
    std::shared_ptr<const Mesh> Body;
    // The parts that give their own light (mist, a spirit's eyes), skinned to the same bones and
    // drawn with GlowMaterial; null when nothing glows.
    std::shared_ptr<const Mesh> Glow;
    // The parts painted to shine in their own colours, skinned to the same bones; null when none.
    std::shared_ptr<const Mesh> Shine;
    // The fine parts of the face painted Fine, skinned to the same bones and drawn without the rim;
    // null when none.
    std::shared_ptr<const Mesh> Features;
    std::shared_ptr<const Engine::Scene::AnimatorController> Controller;
    std::vector<HeldProp> Props;
};

// A prop's node with its renderer and markers, under the parent.
Engine::Scene::Node& SpawnProp(Engine::Scene::World& world, const HeldProp& prop,
                               Engine::Scene::Node* parent);

// Names of the nodes the game looks for: the hand sockets are the game's, the rest our own.
inline constexpr const char* RightHandSocket = Game::ModelNodes::RightHandSocket;
inline constexpr const char* LeftHandSocket = Game::ModelNodes::LeftHandSocket;
// Where the right hand's socket sits in the hand's space, on a figure 1.8 tall: in the palm.
inline constexpr glm::vec3 RightHoldAt{-0.02f, -0.1f, 0.004f};
inline constexpr const char* BodyNode = "Body";
inline constexpr const char* GlowNode = "Glow";
inline constexpr const char* ShineNode = "Shine";
inline constexpr const char* FeaturesNode = "Features";

// The one material every figure shares: white, so the painted colours and dyes show as they are.
std::shared_ptr<const Engine::Scene::Material> FigureMaterial();
// The pale cyan of the mist, giving its own light: a figure's glowing parts and lamps of fog.
std::shared_ptr<const Engine::Scene::Material> GlowMaterial();
// The unlit, blooming material of parts painted to shine in their own colours (a furnace, a gauge,
// a lens).
std::shared_ptr<const Engine::Scene::Material> ShineMaterial();
// The renderer of a figure's shining parts under its root, skinned to the bones; nothing for none.
void SpawnShine(Engine::Scene::World& world, const std::shared_ptr<const Mesh>& shine,
                const std::vector<Engine::Scene::NodeHandle>& bones, Engine::Scene::Node& root);
// The dark rim drawn round every figure: its width, and its colour (linear).
inline constexpr float OutlineWidth = 0.012f;
inline constexpr glm::vec3 OutlineColor{0.02f, 0.015f, 0.012f};
// The renderer of a figure's body on a node of its own under the root, in the figures' material with
// the dark rim, skinned to the bones.
Engine::Scene::MeshRenderer& SpawnBody(Engine::Scene::World& world, Engine::Scene::Node& root,
                                       const std::shared_ptr<const Mesh>& mesh,
                                       std::span<Engine::Scene::Node* const> bones);

// The controller for a skeleton's proportions and the reach of its hat, made once for each.
std::shared_ptr<const Engine::Scene::AnimatorController> HumanController(const Skeleton& skeleton,
                                                                         float headRoom = 0.1f);

// Builds the figure's nodes under the parent: a root carrying the animator, the bones named as the
// clips name them, the "Body" renderer skinned to them and a socket in each hand whose axes are
// the root's while the arm hangs (and the "Glow", "Shine" and "Features" renderers beside the body
// when it has them).
Engine::Scene::Node& Spawn(Engine::Scene::World& world, const HumanFigure& figure, std::string name,
                           Engine::Scene::Node* parent = nullptr);

} // namespace Taluma::Art::Models
