// A camera: a vertical field of view looking along its node's +z, and where its picture goes.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

class RenderTexture;

enum class ClearMode : uint8_t { Color, DepthOnly, Nothing };

struct Ray {
    glm::vec3 Origin{0};
    glm::vec3 Direction{0, 0, 1};
};

class Camera : public ComponentOf<Camera> {
public:
    // Vertical field of view in degrees.
    float FieldOfView = 60;
    float Near = 0.3f;
    float Far = 100;
    ClearMode Clear = ClearMode::Color;
    // As authored (sRGB-encoded); an alpha below 1 keeps the picture transparent where nothing is
    // drawn (off-screen targets for portraits and previews).
    glm::vec4 Background{0, 0, 0, 1};
    LayerMask CullingMask = AllLayers;
    // Lower draws first.
    int Depth = 0;
    bool Enabled = true;
    // Null: the screen. Otherwise the picture goes to this texture.
    std::shared_ptr<RenderTexture> Target;
    // Post-processing (bloom, grading, vignette) and edge smoothing.
    bool PostProcessing = true;
    bool AntiAliasing = true;

    // Left-handed: view space has x right, y up, z forward.
    glm::mat4 View() const;
    // Clip space with depth -1..1 (near..far).
    glm::mat4 Projection(float aspect) const;
    // Viewport point of a world point: x and y from 0 at the lower left to 1 at the upper right,
    // z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToViewport(const glm::vec3& world, float aspect) const;
    // The ray from the camera through a viewport point (x, y as above).
    Ray ViewportRay(const glm::vec2& viewport, float aspect) const;
};

} // namespace Taluma::Engine::Scene
