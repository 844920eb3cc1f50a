// An off-screen target: a colour texture (8-bit or half-float HDR), optional depth, optional
// multisampling. Bind it, draw, then sample Color() or read the pixels back.
//
//   RenderTarget target(540, 960, {.Color = TextureFormat::Rgba16F, .Samples = 4});
//   target.Bind();               // framebuffer and viewport
//   Gpu::Clear({0, 0, 0, 0});    // a transparent target stays transparent where nothing is drawn
//   ... draw ...
//   target.ReadPixels().SavePng("frame.png");
//
// The colour texture follows GL: its row 0 (v = 0) is the bottom of the picture. ReadPixels
// returns the picture top row first. With Samples > 0 the drawing goes to a multisampled
// buffer that Resolve() (called by ReadPixels and Color) copies into the texture.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Taluma::Engine::Render {

struct RenderTargetOptions {
    TextureFormat Color = TextureFormat::Rgba8;
    bool Depth = true;
    int Samples = 0; // 0 for none; 4 for anti-aliasing
    bool Linear = true;
};

class RenderTarget {
public:
    RenderTarget(int width, int height, RenderTargetOptions options = {});
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind();
    void Resolve();
    // The resolved colour texture; shared so an interface image can keep showing it.
    const std::shared_ptr<Texture>& Color();

    int Width() const { return _width; }
    int Height() const { return _height; }

    // 8-bit picture, top row first; HDR values are clamped to 0..1.
    Image ReadPixels();
    // Linear float values, top row first, width × height entries.
    std::vector<glm::vec4> ReadFloatPixels();

private:
    int _width;
    int _height;
    RenderTargetOptions _options;
    std::uint32_t _framebuffer = 0;
    std::uint32_t _msFramebuffer = 0;
    std::uint32_t _msColor = 0;
    std::uint32_t _depthBuffer = 0;
    bool _dirty = false;
    std::shared_ptr<Texture> _color;
    std::shared_ptr<Texture> _depthTexture;
    std::uint64_t _context = 0; // the GL context it was made in: only there are its names deleted
};

} // namespace Taluma::Engine::Render
