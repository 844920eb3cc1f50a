// The stage's floor, lights and framing.
#include "game/dev/show_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Dev {

using namespace Engine::Scene;

// Fills the given world with a fixed set and afterwards moves only its camera. The constructor
// makes the floor, a sun with soft shadows, two lamps, the ambient colours and the camera, which
// it leaves unplaced. Frame then places that camera from its current field of view, so call it
// again after changing the angle or the row.
ShowStage::ShowStage(World& world) {
    auto floor = std::make_shared<Material>();
    floor->BaseColor = {0.15f, 0.13f, 0.12f, 1};
    floor->Smoothness = 0.75f;
    Node& ground = world.Create("Floor");
    ground.SetLocal({0, -0.05f, -10}, glm::quat(1, 0, 0, 0), {40, 0.1f, 40});
    auto& r = ground.Add<MeshRenderer>();
    r.Mesh = Primitives::Box();
    r.Material = floor;

    AddSun(world, "Key", 38, 215, {1, 0.93f, 0.82f}, 2, Shadows::Soft);
    AddLamp(world, "Lamp", {-4, 2.6f, 2.5f}, {1, 0.66f, 0.36f}, 6, 14);
    AddLamp(world, "Rim", {4, 2.2f, -2.5f}, {0.25f, 0.84f, 0.78f}, 7, 14);
    world.Environment.AmbientSky = {0.34f, 0.36f, 0.42f};
    world.Environment.AmbientEquator = {0.24f, 0.22f, 0.22f};
    world.Environment.AmbientGround = {0.12f, 0.1f, 0.09f};

    Node& cam = world.Create("Camera");
    _camera = &cam.Add<Engine::Scene::Camera>();
    _camera->FieldOfView = 30;
    _camera->Far = 100;
    _camera->Background = {0.08f, 0.067f, 0.063f, 1};
}

void ShowStage::Frame(float left, float right, float height, float aspect) {
    const float half = std::tan(glm::radians(_camera->FieldOfView * 0.5f));
    const float across = (right - left) * 0.5f + 0.8f;
    // The larger distance wins, so both height and width fit. For x from -2 to 2, height 2 and
    // aspect 0.5, height asks for 1.2 / 0.268 = 4.5 and width for 2.8 / 0.134 = 20.9, which gives
    // 21.4. The floor of 0.1 keeps a zero aspect from dividing by zero.
    const float distance = std::max(height * 0.6f / half, across / (half * std::max(aspect, 0.1f))) + 0.5f;
    // In front of the figures (they face +z), looking back at them a little from above.
    _camera->Owner()->SetPositionAndRotation(
        {(left + right) * 0.5f, height * 0.55f + distance * 0.05f, distance}, Euler(4, 180, 0));
}

} // namespace Taluma::Game::Dev
