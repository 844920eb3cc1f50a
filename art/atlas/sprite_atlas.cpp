// Turning manifest entries into engine sprites over lazily uploaded atlas pages.
#include "art/atlas/sprite_atlas.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Taluma::Art {

namespace Render = Engine::Render;

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& manifest, std::string* error) {
    auto m = SpriteManifest::Load(manifest, error);
    if (!m)
        return std::nullopt;
    return SpriteAtlas(std::move(*m));
}

Render::Sprite SpriteAtlas::Describe(const SpriteRect& rect, const AtlasPage& page) {
    Render::Sprite s;
    s.Name = rect.Key;
    const float w = static_cast<float>(page.Width), h = static_cast<float>(page.Height);
    s.Uv = {rect.X / w, rect.Y / h, (rect.X + rect.Width) / w, (rect.Y + rect.Height) / h};
    s.Size = {static_cast<float>(rect.Width), static_cast<float>(rect.Height)};
    s.Border = {static_cast<float>(rect.Border.Left), static_cast<float>(rect.Border.Bottom),
                static_cast<float>(rect.Border.Right), static_cast<float>(rect.Border.Top)};
    return s;
}

std::shared_ptr<Render::Texture> SpriteAtlas::Page(int index) {
    if (auto it = _pages.find(index); it != _pages.end())
        return it->second;
    const AtlasPage& page = _manifest.Pages().at(static_cast<size_t>(index));
    std::shared_ptr<Render::Texture> texture;
    try {
        Render::Image image = Render::Image::LoadPng(page.File);
        if (image.Width() != page.Width || image.Height() != page.Height)
            throw std::runtime_error(page.File.string() + " is not the size its manifest gives");
        texture = Render::Texture::FromImage(image, {.Linear = true});
    } catch (const std::exception& e) {
        Engine::Log::Warn(std::string("[Taluma] atlas page unreadable: ") + e.what());
    }
    // A page that failed stays null, so it is not read again for every sprite on it.
    _pages.emplace(index, texture);
    return texture;
}

std::shared_ptr<const Render::Sprite> SpriteAtlas::Get(std::string_view key) {
    if (auto it = _sprites.find(key); it != _sprites.end())
        return it->second;
    const SpriteRect* rect = _manifest.Find(key);
    if (!rect)
        return nullptr;
    auto texture = Page(rect->Page);
    if (!texture)
        return nullptr;
    auto sprite =
        std::make_shared<Render::Sprite>(Describe(*rect, _manifest.Pages()[static_cast<size_t>(rect->Page)]));
    sprite->Texture = std::move(texture);
    _sprites.emplace(rect->Key, sprite);
    return sprite;
}

} // namespace Taluma::Art
