// Scene-wide light settings: three-colour ambient, linear fog and the post-processing profile.
// Colours are as authored (sRGB-encoded), as everywhere in the scene.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

// Post-processing of a camera's linear picture.
struct PostProfile {
    // Bloom: what glows above the threshold (linear units) spreads; Scatter in 0..1 is how wide.
    float BloomThreshold = 1.0f;
    float BloomIntensity = 0.6f;
    float BloomScatter = 0.7f;
    glm::vec3 BloomTint{1, 1, 1};
    // Grading, before the tone curve: exposure in stops, then contrast and saturation around 1,
    // a colour filter; after the curve, lift for the shadows.
    float Exposure = 0.0f;
    float Contrast = 1.0f;
    float Saturation = 1.0f;
    glm::vec3 ColorFilter{1, 1, 1};
    glm::vec3 Lift{0, 0, 0};
    // Vignette: darkening towards the corners, 0 off.
    float VignetteIntensity = 0.25f;
    float VignetteSmoothness = 0.4f;
    glm::vec3 VignetteColor{0, 0, 0};
};

// A node component that makes its profile the world's while it is active (the last one found wins).
class PostVolume : public ComponentOf<PostVolume> {
public:
    std::shared_ptr<const PostProfile> Profile;
};

struct Fog {
    bool Enabled = false;
    glm::vec3 Color{0.1f, 0.1f, 0.115f};
    float Start = 10;
    float End = 40;
    // 0 at or before Start, 1 at or beyond End (by distance from the camera).
    float Amount(float distance) const;
};

struct Environment {
    // Ambient light from above, the horizon and below, blended by a surface's normal.
    glm::vec3 AmbientSky{0.2f, 0.23f, 0.3f};
    glm::vec3 AmbientEquator{0.15f, 0.15f, 0.17f};
    glm::vec3 AmbientGround{0.09f, 0.08f, 0.08f};
    Scene::Fog Fog;
    // Used when no post volume is active.
    PostProfile Post;
};

} // namespace Taluma::Engine::Scene
