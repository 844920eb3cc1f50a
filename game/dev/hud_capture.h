// Pictures of the fight's interface for the authors: the HUD laid over the scene at any
// resolution, and any interface tree alone, written as PNG files.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/batch2d.h"
#include "engine/render/image.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Dev::HudCapture {

// Draws the scene into the bound target of the given pixel size; none gives the backdrop.
using SceneDraw = std::function<void(glm::ivec2 pixels)>;

// The HUD pixel laid over the scene pixel: for each of red, green and blue
// min(255, hud + scene × (255 − hud alpha) / 255); alpha 255.
Engine::Render::Image Compose(const Engine::Render::Image& hud, const Engine::Render::Image& scene);

// The picture scaled down by a whole factor, each pixel the mean of its square.
Engine::Render::Image Shrink(const Engine::Render::Image& image, int factor);
// The mean difference of two pictures of one size, over red, green and blue, from 0 (the same)
// to 1 (black against white).
double Difference(const Engine::Render::Image& a, const Engine::Render::Image& b);
// Two captures of one frame at sizes a whole factor apart show the same layout when the larger,
// shrunk, differs from the smaller by less than this (anti-aliasing and text hinting differ).
inline constexpr double SameLayout = 0.01;

// A fight frame with the HUD: the HUD is stepped once before the scene is drawn (after
// `before`) and once more before it is drawn itself. Returns the path. Throws when the file
// cannot be written; the tree's screen is restored in every case.
std::filesystem::path Capture(Hud::CombatHud& hud, Engine::Render::Batch2D& batch,
                              const std::filesystem::path& path, int width, int height,
                              const std::function<void()>& before = {}, const SceneDraw& scene = {});

// The HUD laid over a picture of the scene taken at the HUD's size; `before` runs before the
// HUD is stepped. Returns the path; throws when the file cannot be written.
std::filesystem::path CaptureOver(Hud::CombatHud& hud, Engine::Render::Batch2D& batch,
                                  const std::filesystem::path& path, const Engine::Render::Image& scene,
                                  const std::function<void()>& before = {});

// One interface tree alone over the dark backdrop.
std::filesystem::path CaptureCanvas(Engine::Ui::UiTree& tree, Engine::Render::Batch2D& batch,
                                    const std::filesystem::path& path, int width, int height,
                                    const std::function<void()>& before = {});

} // namespace Taluma::Game::Dev::HudCapture
