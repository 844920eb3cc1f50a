// The capture stage for figures.
#include "tests/art/models/lineup.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Testing {

using namespace Engine::Scene;

// Builds a lit scene once and renders it to PNG files on demand. The constructor fills World with
// the floor, three lights, the ambient colours and a camera, and keeps a plain pointer to that
// camera in Cam. Capture then gives the camera a new target, places it from Width, Height and
// Behind, renders World and saves the pixels. Whatever has been added to World by then is part of
// the picture.
Lineup::Lineup(float width, float height, bool fromBehind)
    : Width(width), Height(height), Behind(fromBehind) {
    auto floor = std::make_shared<Material>();
    floor->BaseColor = {0.16f, 0.14f, 0.12f, 1};
    floor->Smoothness = 0.8f;
    Node& ground = World.Create("Ground");
    // The centre lies half of the 0.1 thickness below zero, which puts the top of the floor at y =
    // 0.
    ground.SetLocal({width * 0.5f, -0.05f, 0}, glm::quat(1, 0, 0, 0), {width + 8, 0.1f, 12});
    auto& r = ground.Add<MeshRenderer>();
    r.Mesh = Primitives::Box();
    r.Material = floor;

    // Flips the z of the lamp and the rim with the camera, so that the lamp stays on the viewer's
    // side of the row and the rim beyond it. Their x does not change.
    float side = fromBehind ? -1.0f : 1.0f;
    Node& key = World.Create("Key");
    key.SetLocalRotation(Euler(40, fromBehind ? 45.0f : 225.0f, 0));
    auto& k = key.Add<Light>();
    k.Type = LightType::Directional;
    k.Color = {1, 0.93f, 0.82f};
    k.Intensity = 2.2f;
    k.Shadows = Shadows::Soft;
    Node& lamp = World.Create("Lamp");
    lamp.SetLocalPosition({-1.5f, 2.6f, 2.5f * side});
    auto& l = lamp.Add<Light>();
    l.Color = {1, 0.66f, 0.36f};
    l.Intensity = 6;
    l.Range = width + 10;
    Node& rim = World.Create("Rim");
    rim.SetLocalPosition({width + 1.5f, 2.2f, -2.5f * side});
    auto& t = rim.Add<Light>();
    t.Color = {0.25f, 0.84f, 0.78f};
    t.Intensity = 7;
    t.Range = width + 10;
    World.Environment.AmbientSky = {0.34f, 0.36f, 0.42f};
    World.Environment.AmbientEquator = {0.24f, 0.22f, 0.22f};
    World.Environment.AmbientGround = {0.12f, 0.1f, 0.09f};

    Node& cam = World.Create("Camera");
    Cam = &cam.Add<Camera>();
    Cam->FieldOfView = 30;
    Cam->Far = 200;
    Cam->Background = {0.08f, 0.067f, 0.063f, 1};
}

void Lineup::Capture(SceneRenderer& renderer, int w, int h, const std::string& name) {
    // A new target for each call lets one stage take pictures of different sizes; h must not be
    // zero, as the aspect divides by it.
    Cam->Target = std::make_shared<RenderTexture>(w, h);
    // Far enough back that the row fits both across and up.
    float half = std::tan(glm::radians(Cam->FieldOfView * 0.5f));
    float aspect = float(w) / float(h);
    // The larger of two distances wins. For a row 4 wide and 2 high in a 16:9 picture, height asks
    // for 1.16 / 0.268 = 4.3 and width for 3.2 / 0.476 = 6.7, so the camera stands 7.3 away. The
    // 0.58 and the 1.2 leave a margin around the figures.
    float distance = std::max(Height * 0.58f / half, (Width * 0.5f + 1.2f) / (half * aspect)) + 0.6f;
    float side = Behind ? -1.0f : 1.0f;
    // Raised by 0.06 of the distance and tilted by 4 degrees, which falls about 0.07 of it, so the
    // view passes close to the middle of the row's height.
    Cam->Owner()->SetPositionAndRotation({Width * 0.5f, Height * 0.5f + distance * 0.06f, distance * side},
                                         Euler(4, Behind ? 0.0f : 180.0f, 0));
    renderer.Render(World, *Cam);
    std::filesystem::path dir = TALUMA_CAPTURE_DIR;
    std::filesystem::create_directories(dir);
    Cam->Target->ReadPixels().SavePng(dir / (name + ".png"));
}

} // namespace Taluma::Testing
