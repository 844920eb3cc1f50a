// Off-screen drawing, read-back, composition and the PNG files.
#include "game/dev/hud_capture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/ui/capture.h"

namespace Taluma::Game::Dev::HudCapture {

namespace {
// Turns interface frames into PNG files and offers the pixel arithmetic to combine, shrink and
// compare pictures. Capture draws the scene off-screen and passes its pixels to CaptureOver, which
// draws the HUD on a transparent ground, lays it over them with Compose and saves through Write.
// CaptureCanvas saves a tree alone on this dark colour. Each of the three sizes the tree to the
// picture first and leaves it to a ScreenGuard to put the old screen back.
constexpr glm::vec4 Backdrop{0.08f, 0.067f, 0.063f, 1};

// Restores the tree's screen however the capture ends.
struct ScreenGuard {
    // Held by reference, so the tree must outlive the guard.
    Engine::Ui::UiTree& Tree;
    Engine::PixelRect Before;
    ~ScreenGuard() { Tree.SetScreen(Before); }
};

void Write(const Engine::Render::Image& image, const std::filesystem::path& path) {
    // With an error code, failing to make the folder does not throw here; a file found missing
    // after the save raises the error.
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    image.SavePng(path);
    if (!std::filesystem::exists(path)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
} // namespace

Engine::Render::Image Compose(const Engine::Render::Image& hud, const Engine::Render::Image& scene) {
    if (hud.Width() != scene.Width() || hud.Height() != scene.Height()) {
        throw std::invalid_argument("the HUD and the scene differ in size");
    }
    Engine::Render::Image out(hud.Width(), hud.Height());
    auto h = hud.Bytes();
    auto s = scene.Bytes();
    auto o = out.Bytes();
    for (size_t i = 0; i + 3 < h.size(); i += 4) {
        // The HUD colour is added unscaled, so it must already be multiplied by its alpha. With
        // HUD 100, alpha 128 and scene 200, keep is 127, the scene gives 200 × 127 / 255 = 99 and
        // the sum is 199.
        const int keep = 255 - h[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            o[i + c] = static_cast<std::uint8_t>(std::min(255, h[i + c] + s[i + c] * keep / 255));
        }
        o[i + 3] = 255;
    }
    return out;
}

Engine::Render::Image Shrink(const Engine::Render::Image& image, int factor) {
    // The test for less than 1 must come first, or a factor of 0 would divide by zero.
    if (factor < 1 || image.Width() % factor != 0 || image.Height() % factor != 0) {
        throw std::invalid_argument("the picture does not divide by the factor");
    }
    const int w = image.Width() / factor;
    const int h = image.Height() / factor;
    const int n = factor * factor;
    Engine::Render::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const auto p = image.At(x * factor + dx, y * factor + dy);
                    sum[0] += p.R;
                    sum[1] += p.G;
                    sum[2] += p.B;
                    sum[3] += p.A;
                }
            }
            // Adding n / 2 rounds to the nearest value instead of down: at factor 2 a sum of 10
            // gives (10 + 2) / 4 = 3.
            out.Set(x, y,
                    {static_cast<std::uint8_t>((sum[0] + n / 2) / n),
                     static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                     static_cast<std::uint8_t>((sum[2] + n / 2) / n),
                     static_cast<std::uint8_t>((sum[3] + n / 2) / n)});
        }
    }
    return out;
}

double Difference(const Engine::Render::Image& a, const Engine::Render::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        throw std::invalid_argument("the pictures differ in size");
    }
    auto pa = a.Bytes();
    auto pb = b.Bytes();
    uint64_t sum = 0;
    for (size_t i = 0; i + 3 < pa.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            sum += static_cast<uint64_t>(std::abs(static_cast<int>(pa[i + c]) - static_cast<int>(pb[i + c])));
        }
    }
    const double count = 3.0 * static_cast<double>(a.Width()) * static_cast<double>(a.Height());
    // Empty pictures count as no difference. A single pixel that differs by 255 in red alone gives
    // 255 / 3 / 255, about 0.33.
    return count > 0 ? static_cast<double>(sum) / count / 255.0 : 0.0;
}

std::filesystem::path Capture(Hud::CombatHud& hud, Engine::Render::Batch2D& batch,
                              const std::filesystem::path& path, int width, int height,
                              const std::function<void()>& before, const SceneDraw& scene) {
    Engine::Ui::UiTree& tree = hud.Tree();
    // Must read the old screen before SetScreen replaces it.
    ScreenGuard guard{tree, tree.Screen()};
    tree.SetScreen({0, 0, width, height});
    Engine::Render::Image scenePixels;
    {
        Engine::Render::RenderTarget target(width, height, {.Depth = false});
        target.Bind();
        Engine::Render::Gpu::Clear(Backdrop, false);
        if (before) {
            before();
        }
        hud.Redraw(0.016);
        if (scene) {
            scene({width, height});
        }
        // Read while the target still exists; it is gone at the end of this block.
        scenePixels = target.ReadPixels();
    }
    // Called without before, which has already run. The inner guard puts back the capture size,
    // then this function's guard the original screen.
    return CaptureOver(hud, batch, path, scenePixels);
}

std::filesystem::path CaptureOver(Hud::CombatHud& hud, Engine::Render::Batch2D& batch,
                                  const std::filesystem::path& path, const Engine::Render::Image& scene,
                                  const std::function<void()>& before) {
    Engine::Ui::UiTree& tree = hud.Tree();
    ScreenGuard guard{tree, tree.Screen()};
    tree.SetScreen({0, 0, scene.Width(), scene.Height()});
    if (before) {
        before();
    }
    hud.Redraw(0.016);
    tree.ApplyLayout();
    // Cleared to alpha 0, so Compose keeps the scene wherever the HUD draws nothing.
    Engine::Render::Image hudPixels =
        Engine::Ui::CaptureCanvas(tree, batch, {scene.Width(), scene.Height()}, {0, 0, 0, 0});
    Write(Compose(hudPixels, scene), path);
    return path;
}

std::filesystem::path CaptureCanvas(Engine::Ui::UiTree& tree, Engine::Render::Batch2D& batch,
                                    const std::filesystem::path& path, int width, int height,
                                    const std::function<void()>& before) {
    ScreenGuard guard{tree, tree.Screen()};
    tree.SetScreen({0, 0, width, height});
    // Laid out once so that before works on a tree already fitted to the new size, and again
    // afterwards to take in what it changed.
    tree.ApplyLayout();
    if (before) {
        before();
    }
    tree.ApplyLayout();
    Write(Engine::Ui::CaptureCanvas(tree, batch, {width, height}, Backdrop), path);
    return path;
}

} // namespace Taluma::Game::Dev::HudCapture
