// Canvas capture through a render target.
#include "engine/ui/capture.h"

#include "engine/render/gpu.h"
#include "engine/render/render_target.h"

namespace Taluma::Engine::Ui {

// Sets the tree's screen to the capture size before drawing, reads the pixels while the target
// still exists, and puts the old screen back last.
Render::Image CaptureCanvas(UiTree& tree, Render::Batch2D& batch, glm::ivec2 pixels, glm::vec4 clear) {
    const PixelRect before = tree.Screen();
    tree.SetScreen({0, 0, pixels.x, pixels.y});
    Render::RenderTarget target(pixels.x, pixels.y, {.Depth = false});
    target.Bind();
    Render::Gpu::Clear(clear, false);
    tree.Draw(batch);
    Render::Image shot = target.ReadPixels();
    tree.SetScreen(before);
    return shot;
}

} // namespace Taluma::Engine::Ui
