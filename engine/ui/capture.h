// Capturing the interface tree into a picture, at any pixel size, for tests and reviews.
#pragma once

#include <glm/vec4.hpp>

#include "engine/render/batch2d.h"
#include "engine/render/image.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::Engine::Ui {

// Draws the tree into an off-screen target of the given size (the canvas keeps its width of
// 1080 and takes that shape) over the clear colour, and reads it back. The tree's screen is
// restored afterwards.
Render::Image CaptureCanvas(UiTree& tree, Render::Batch2D& batch, glm::ivec2 pixels,
                            glm::vec4 clear = {0, 0, 0, 1});

} // namespace Taluma::Engine::Ui
