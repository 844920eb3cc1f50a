// The baked atlas as engine sprites, looked up by key; each page is uploaded on first use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprite_manifest.h"
#include "engine/render/sprite.h"

namespace Taluma::Art {

class SpriteAtlas {
public:
    explicit SpriteAtlas(SpriteManifest manifest) : _manifest(std::move(manifest)) {}
    // Reads the manifest; no texture is made until a sprite is asked for.
    static std::optional<SpriteAtlas> Load(const std::filesystem::path& manifest,
                                           std::string* error = nullptr);

    // The sprite of that key, the same object on every call. An unknown key gives null (the skin
    // says which name it missed); a page that cannot be read logs a warning and gives null.
    std::shared_ptr<const Engine::Render::Sprite> Get(std::string_view key);
    bool Has(std::string_view key) const { return _manifest.Find(key) != nullptr; }
    const SpriteManifest& Manifest() const { return _manifest; }

    // A sprite's rectangle, size and border on its page, without a texture. V grows downwards,
    // as pages are uploaded top row first.
    static Engine::Render::Sprite Describe(const SpriteRect& rect, const AtlasPage& page);

private:
    std::shared_ptr<Engine::Render::Texture> Page(int index);

    SpriteManifest _manifest;
    std::map<int, std::shared_ptr<Engine::Render::Texture>> _pages;
    std::map<std::string, std::shared_ptr<const Engine::Render::Sprite>, std::less<>> _sprites;
};

} // namespace Taluma::Art
