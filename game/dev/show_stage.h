// A small lit stage for looking at figures in a window: a wet floor, a warm key light from the
// upper left, an amber lamp, a teal rim and a camera that frames a row of figures from the front.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace Taluma::Game::Dev {

class ShowStage {
public:
    explicit ShowStage(Engine::Scene::World& world);
    // Frames figures standing from x = left to x = right, up to the height, for a picture of
    // that aspect (width / height).
    void Frame(float left, float right, float height, float aspect);
    Engine::Scene::Camera& Camera() const { return *_camera; }

private:
    Engine::Scene::Camera* _camera = nullptr;
};

} // namespace Taluma::Game::Dev
