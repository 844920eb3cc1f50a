// The atlas adapted to the skin's catalogue.
#include "app/dev/dev_skin.h"

#include <stdexcept>

namespace Taluma::App {

// Loads the atlas into the caller's pointer and returns a skin that looks its sprites up there, so
// that pointer must be kept for as long as the skin is used.
std::shared_ptr<Game::Kit::UiSkin> LoadSkin(const std::filesystem::path& manifest,
                                            std::shared_ptr<Art::SpriteAtlas>& atlas) {
    std::string error;
    auto loaded = Art::SpriteAtlas::Load(manifest, &error);
    if (!loaded) {
        throw std::runtime_error("cannot read the sprite manifest " + manifest.string() + ": " + error);
    }
    atlas = std::make_shared<Art::SpriteAtlas>(std::move(*loaded));
    auto skin = std::make_shared<Game::Kit::UiSkin>();
    // Weak, so the skin does not keep the atlas alive; once it is gone, lookups give null.
    std::weak_ptr<Art::SpriteAtlas> weak = atlas;
    skin->Catalog = [weak](std::string_view key) -> Game::Kit::SpritePtr {
        auto a = weak.lock();
        return a ? a->Get(key) : nullptr;
    };
    skin->LoadFonts();
    return skin;
}

} // namespace Taluma::App
