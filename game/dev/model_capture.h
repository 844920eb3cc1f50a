// Close-up pictures of a model for the authors: one tile per yaw, side by side in one strip,
// written as a PNG file. The capture's camera and lamp are its own and are gone afterwards.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Game::Dev::HudCapture {

// The interface's layer, which close-ups leave out.
inline constexpr int InterfaceLayer = 5;

// Tiles tile wide and tile × 5 / 4 high, left to right in the order of the yaws (degrees,
// added to the model's own yaw). The camera stands distance away from the point height above
// the model, 10° above it. Returns the path; throws when the file cannot be written, after
// removing what it made.
std::filesystem::path Closeup(Engine::Scene::World& world, Engine::Scene::SceneRenderer& renderer,
                              const Engine::Scene::Node& model, const std::filesystem::path& path,
                              const std::vector<float>& yaws, int tile, float distance, float height);

} // namespace Taluma::Game::Dev::HudCapture
