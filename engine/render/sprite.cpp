// Sprites over whole textures and render targets.
#include "engine/render/sprite.h"

namespace Taluma::Engine::Render {

// Wraps a texture as a full-size sprite, or a render target's colour as one with v flipped.
std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Render::Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->Size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The size has to be read before this move, which leaves the texture parameter null.
    sprite->Texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::OfTarget(RenderTarget& target, std::string name) {
    auto sprite = Whole(target.Color(), std::move(name));
    sprite->Uv = {0, 1, 1, 0};
    return sprite;
}

} // namespace Taluma::Engine::Render
