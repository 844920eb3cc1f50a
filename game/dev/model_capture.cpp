// Rendering the close-up tiles and joining them into the strip.
#include "game/dev/model_capture.h"

#include <stdexcept>

#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Dev::HudCapture {

using namespace Engine::Scene;

namespace {
// Removes the capture's camera and lamp however the capture ends.
struct Made {
    // The world that made both nodes has to outlive this object, and nothing else may destroy them
    // before it does.
    World& Owner;
    Node& Camera;
    Node& Lamp;
    ~Made() {
        Owner.DestroyNow(Lamp);
        Owner.DestroyNow(Camera);
    }
};
} // namespace

std::filesystem::path Closeup(World& world, SceneRenderer& renderer, const Node& model,
                              const std::filesystem::path& path, const std::vector<float>& yaws, int tile,
                              float distance, float height) {
    // Tested before a node is made, so a refused call leaves the world as it was.
    if (tile <= 0 || yaws.empty()) {
        throw std::invalid_argument("a close-up needs a tile size and at least one yaw");
    }
    // Whole-number division: 256 gives 320, 250 gives 312.
    const int tileHeight = tile * 5 / 4;
    const int count = static_cast<int>(yaws.size());
    Made made{world, world.Create("CaptureCloseup"), world.Create("CaptureLamp")};
    auto& cam = made.Camera.Add<Camera>();
    cam.FieldOfView = 30;
    cam.Background = {0.2f, 0.21f, 0.24f, 1};
    cam.CullingMask = AllLayers & ~(LayerMask{1} << InterfaceLayer);
    cam.Target = std::make_shared<RenderTexture>(tile, tileHeight);
    auto& lamp = made.Lamp.Add<Light>();
    lamp.Type = LightType::Directional;
    lamp.Intensity = 1.4f;
    lamp.Shadows = Shadows::None;

    const glm::vec3 aim = model.Position() + Up * height;
    const float ownYaw = ToEuler(model.Rotation()).y;
    Engine::Render::Image strip(tile * count, tileHeight);
    for (int i = 0; i < count; ++i) {
        // v points from the aim towards the camera, so the camera is placed along v and looks
        // along −v.
        const glm::vec3 v = Euler(-10, ownYaw + yaws[static_cast<size_t>(i)], 0) * Forward;
        const glm::quat look = LookRotation(-v, Up);
        made.Camera.SetPositionAndRotation(aim + v * distance, look);
        // The lamp turns with the camera, keeping the same 25° offsets in each tile, so the yaws
        // are lit alike.
        made.Lamp.SetPositionAndRotation(aim, look * Euler(25, 25, 0));
        renderer.Render(world, cam);
        const Engine::Render::Image shot = cam.Target->ReadPixels();
        for (int y = 0; y < tileHeight; ++y) {
            for (int x = 0; x < tile; ++x) {
                // Tile i starts at column i × tile: at tile 256 the third begins at column 512.
                strip.Set(i * tile + x, y, shot.At(x, y));
            }
        }
    }
    // The error code keeps a failed folder from throwing here; SavePng is then the step that meets
    // the missing folder.
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    strip.SavePng(path);
    return path;
}

} // namespace Taluma::Game::Dev::HudCapture
