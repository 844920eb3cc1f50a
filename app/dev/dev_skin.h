// The interface skin of the development tools, filled from the baked art.
#pragma once

#include <filesystem>
#include <memory>

#include "art/atlas/sprite_atlas.h"
#include "game/kit/ui_skin.h"

namespace Taluma::App {

// The skin over the atlas at that manifest, with the installed fonts. Throws with a plain
// message when the manifest cannot be read.
std::shared_ptr<Game::Kit::UiSkin> LoadSkin(const std::filesystem::path& manifest,
                                            std::shared_ptr<Art::SpriteAtlas>& atlas);

} // namespace Taluma::App
