// Turning manifest entries into engine sprites over lazily uploaded atlas pages.
#include "art/atlas/sprite_atlas.h"

#include <exception>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Taluma::Art {

namespace Render = Engine::Render;

// Sprites are found by key through two caches, finished sprites and uploaded pages, over a
// manifest that says where each one lies. Pixels are decoded on other threads into one future per
// page, while textures are made on the thread that calls Get. Get asks Page for the texture; Page
// takes the waiting future or decodes on the spot, then remembers the outcome, good or bad. The
// same page index serves the manifest's pages, _decoding and _pages.
SpriteAtlas::SpriteAtlas(SpriteManifest manifest) : _manifest(std::move(manifest)) {
    std::vector<int> sprites(_manifest.Pages().size());
    for (const SpriteRect& rect : _manifest.Sprites())
        ++sprites[static_cast<size_t>(rect.Page)];
    _decoding.resize(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i] > 1)
            DecodeAhead(i);
    }
}

// Callers make sure no decode is pending for the page, since assigning over a running std::async
// future would block until it ended.
void SpriteAtlas::DecodeAhead(size_t page) {
    // The task holds its own copy of the page: the atlas may move while it runs.
    _decoding[page] =
        std::async(std::launch::async, [page = _manifest.Pages()[page]] { return Decode(page); });
}

void SpriteAtlas::Prefetch(std::string_view key) {
    const SpriteRect* rect = _manifest.Find(key);
    // The get() in Page() leaves the future invalid, so the future alone cannot tell a finished
    // page from an untouched one; the entry in _pages can, a failed page's null included.
    if (!rect || _pages.contains(rect->Page))
        return;
    const auto page = static_cast<size_t>(rect->Page);
    if (!_decoding[page].valid())
        DecodeAhead(page);
}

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
    // A 128 by 64 sprite at (64, 32) on a 256 by 256 page gets 0.25, 0.125, 0.75, 0.375.
    s.Uv = {rect.X / w, rect.Y / h, (rect.X + rect.Width) / w, (rect.Y + rect.Height) / h};
    s.Size = {static_cast<float>(rect.Width), static_cast<float>(rect.Height)};
    s.Border = {static_cast<float>(rect.Border.Left), static_cast<float>(rect.Border.Bottom),
                static_cast<float>(rect.Border.Right), static_cast<float>(rect.Border.Top)};
    return s;
}

SpriteAtlas::Decoded SpriteAtlas::Decode(const AtlasPage& page) {
    Decoded out;
    try {
        Render::Image image = Render::Image::LoadPng(page.File);
        // Describe() divides by the manifest's page size, so a picture of another size would put
        // every sprite's rectangle on the wrong pixels.
        if (image.Width() != page.Width || image.Height() != page.Height)
            throw std::runtime_error(page.File.string() + " is not the size its manifest gives");
        out.Pixels = std::move(image);
    } catch (const std::exception& e) {
        out.Error = e.what();
    }
    return out;
}

std::shared_ptr<Render::Texture> SpriteAtlas::Page(int index) {
    if (auto it = _pages.find(index); it != _pages.end())
        return it->second;
    const auto at = static_cast<size_t>(index);
    const AtlasPage& page = _manifest.Pages().at(at);
    // Waits for this page only; the others go on decoding.
    std::future<Decoded>& ahead = _decoding.at(at);
    Decoded decoded = ahead.valid() ? ahead.get() : Decode(page);
    std::shared_ptr<Render::Texture> texture;
    if (decoded.Pixels) {
        texture = Render::Texture::FromImage(*decoded.Pixels, {.Linear = true});
    } else {
        Engine::Log::Warn("[Taluma] atlas page unreadable: " + decoded.Error);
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
    // Only finished sprites are kept here; a sprite on a failed page finds its null in _pages
    // instead.
    _sprites.emplace(rect->Key, sprite);
    return sprite;
}

} // namespace Taluma::Art
