// An off-screen picture a camera draws into: 8-bit colour, transparent where the camera's
// background is and nothing was drawn. An interface image can show it; tests read it back.
#pragma once

#include <memory>

namespace Taluma::Engine::Render {
class RenderTarget;
class Texture;
class Image;
} // namespace Taluma::Engine::Render

namespace Taluma::Engine::Scene {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Render::RenderTarget& Target();
    // The picture for sampling; GL rows, v = 0 at the bottom.
    const std::shared_ptr<Render::Texture>& Color();
    // The picture top row first.
    Render::Image ReadPixels();

private:
    int _width;
    int _height;
    std::unique_ptr<Render::RenderTarget> _target;
};

} // namespace Taluma::Engine::Scene
