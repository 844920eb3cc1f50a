// A stage for pictures of figures: a dark wet floor, a key light from the upper left, an amber
// lamp and a teal rim, and a camera that frames a row of figures.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Testing {

struct Lineup {
    Engine::Scene::World World;
    Engine::Scene::Camera* Cam = nullptr;
    float Width, Height;
    bool Behind;

    // Figures stand along x from 0 to width; the camera looks at them from the front (or from
    // behind, as the fight sees the hero).
    Lineup(float width, float height, bool fromBehind = false);
    // Draws into a picture of the size and saves it under the capture folder.
    void Capture(Engine::Scene::SceneRenderer& renderer, int w, int h, const std::string& name);
};

} // namespace Taluma::Testing
