// Off-screen camera pictures.
#include "engine/scene/render_texture.h"

#include "engine/render/render_target.h"

namespace Taluma::Engine::Scene {

// Owns one colour target without depth, and hands drawing, sampling and reading back on to it. The
// destructor stands in this file because the header only forward-declares the target, which must
// be complete to be deleted.
RenderTexture::RenderTexture(int width, int height)
    : _width(width), _height(height), _target(std::make_unique<Render::RenderTarget>(
                                          width, height, Render::RenderTargetOptions{.Depth = false})) {}

RenderTexture::~RenderTexture() = default;

Render::RenderTarget& RenderTexture::Target() {
    return *_target;
}

const std::shared_ptr<Render::Texture>& RenderTexture::Color() {
    return _target->Color();
}

Render::Image RenderTexture::ReadPixels() {
    return _target->ReadPixels();
}

} // namespace Taluma::Engine::Scene
