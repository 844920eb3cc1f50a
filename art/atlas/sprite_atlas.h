// The baked atlas as engine sprites, looked up by key; each page is uploaded on first use.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprite_manifest.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace Taluma::Art {

class SpriteAtlas {
public:
    // Starts decoding the pages that hold more than one sprite, side by side and off this
    // thread: every screen draws from them. A page baked from one picture (a region's map, a
    // room) is decoded when first used, so the pictures the player never opens take no memory.
    explicit SpriteAtlas(SpriteManifest manifest);
    // Reads the manifest; no texture is made until a sprite is asked for.
    static std::optional<SpriteAtlas> Load(const std::filesystem::path& manifest,
                                           std::string* error = nullptr);

    // The sprite of that key, the same object on every call. An unknown key gives null (the skin
    // says which name it missed); a page that cannot be read logs a warning and gives null.
    // Uploads its page on the calling thread, which must hold the GL context.
    std::shared_ptr<const Engine::Render::Sprite> Get(std::string_view key);
    // Starts decoding the page of that key off this thread, if it is not decoded or on its way:
    // for a picture that a screen soon to come will show.
    void Prefetch(std::string_view key);
    bool Has(std::string_view key) const { return _manifest.Find(key) != nullptr; }
    const SpriteManifest& Manifest() const { return _manifest; }

    // A sprite's rectangle, size and border on its page, without a texture. V grows downwards,
    // as pages are uploaded top row first.
    static Engine::Render::Sprite Describe(const SpriteRect& rect, const AtlasPage& page);

private:
    // A page's pixels, or why there are none.
    struct Decoded {
        std::optional<Engine::Render::Image> Pixels;
        std::string Error;
    };
    static Decoded Decode(const AtlasPage& page);
    void DecodeAhead(size_t page);
    std::shared_ptr<Engine::Render::Texture> Page(int index);

    SpriteManifest _manifest;
    // By page; valid while a page decoded ahead is not yet uploaded.
    std::vector<std::future<Decoded>> _decoding;
    std::map<int, std::shared_ptr<Engine::Render::Texture>> _pages;
    std::map<std::string, std::shared_ptr<const Engine::Render::Sprite>, std::less<>> _sprites;
};

} // namespace Taluma::Art
