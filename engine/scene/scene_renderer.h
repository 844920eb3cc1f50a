// Draws a world through a camera with the GPU: shadow maps, lit linear HDR surfaces, effects, then
// bloom, grading, vignette and edge smoothing into the camera's target or the screen.
//
//   SceneRenderer renderer;           // needs the window's GL context
//   world.Step(dt, latePose);         // animation, bone overrides, effects
//   renderer.Render(world, camera);   // only for frames that are shown or captured
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/platform/screen.h"
#include "engine/scene/draw_list.h"

namespace Taluma::Engine::Render {
class RenderTarget;
}

namespace Taluma::Engine::Scene {

class World;
class Camera;

struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int Lights = 0;
    int ShadowMaps = 0;
    // Shadow maps of the unmoving casters drawn afresh; the others were kept from before.
    int KeptShadowsDrawn = 0;
    // Meshes and textures whose GPU copies the renderer holds after the frame; a copy goes at the
    // end of the first frame drawn after its mesh or picture was freed.
    int Meshes = 0;
    int Textures = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Texels a side of each shadow map.
    int ShadowMapSize = 1024;
    // How far from the camera the directional light's shadow reaches; nearer gives finer shadows.
    float ShadowDistance = 30;
    // When set, called after each pass of a drawing with the pass's name ("lists", "shadows", "surfaces",
    // "outlines", "transparent", "effects", "bloom", "composite", "smoothing"), so a benchmark can
    // wait for the GPU there and time the passes apart.
    std::function<void(const char* pass)> PassDone;

    // Into the camera's target; a camera without one draws nothing here.
    void Render(const World& world, const Camera& camera);
    // Into a part of the window (pixels from the top left).
    void RenderToScreen(const World& world, const Camera& camera, glm::ivec2 windowPixels,
                        PixelRect viewport);
    // Every enabled camera on an active node, lowest Depth first: those with a target into it,
    // the others into the part of the window.
    void RenderCameras(const World& world, glm::ivec2 windowPixels, PixelRect viewport);
    // Into any 8-bit target (captures).
    void RenderTo(const World& world, const Camera& camera, Render::RenderTarget& target);

    const DrawList& LastList() const;
    RenderStats Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Taluma::Engine::Scene
