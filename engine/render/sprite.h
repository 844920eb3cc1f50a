// A sprite: a region of a texture with its size in pixels and an optional nine-slice border.
// Atlases fill these from their manifests; run-time textures and render targets make their own.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace Taluma::Engine::Render {

struct Sprite {
    std::string Name;
    std::shared_ptr<Render::Texture> Texture;
    // Texture coordinates of the region: (u0, v0) at the sprite's top left, (u1, v1) at its
    // bottom right. A render target's sprite has v0 > v1, since targets store the bottom row
    // first.
    glm::vec4 Uv{0, 0, 1, 1};
    glm::vec2 Size{0, 0};         // pixels
    glm::vec4 Border{0, 0, 0, 0}; // nine-slice insets in pixels: left, bottom, right, top
    float PixelsPerUnit = 1;      // pixels of the sprite per canvas unit at multiplier 1

    bool HasBorder() const { return Border.x > 0 || Border.y > 0 || Border.z > 0 || Border.w > 0; }

    // The whole of a texture made at run time.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Render::Texture> texture, std::string name = {});
    // The colour of a render target, right way up.
    static std::shared_ptr<Sprite> OfTarget(RenderTarget& target, std::string name = {});
};

} // namespace Taluma::Engine::Render
