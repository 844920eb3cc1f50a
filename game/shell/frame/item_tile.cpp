// One item's tile: plate, icon, stones, level and upgrade.
#include "game/shell/frame/item_tile.h"

#include "engine/ui/image.h"
#include "game/kit/rarity_mark.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

using Kit::UiSkin;

// Builds the tile as one node under the parent and returns it, so a caller can hang marks and
// presses on it. The rarity number picks both the rim colour and the stones, and the item's Base
// string names the icon's sprite. The values are read once: a changed item needs a new tile. The
// upgrade label needs both the flag and a level above zero, so +0 is never written.
Node& ItemTile(const ShellKit& kit, const std::string& name, Node& parent, const Core::Items::ItemState& item,
               glm::vec2 at, bool upgrade) {
    const int rarity = static_cast<int>(item.Rarity);
    Node& tile = kit.Pic(name, parent, "item_tile", Frame::Top, at, {ItemTileSize, ItemTileSize});
    tile.Image->Color = ShellKit::RarityRim(rarity);
    kit.Pic("Icon", tile, item.Base.str(), Frame::Center, {0, 4}, {126.72f, 126.72f});
    Kit::RarityMark::Add(tile, {0, 79}, rarity, 16);
    Label& level =
        kit.Text("Level", tile, kit.Skin().Number, 26, UiSkin::Cream, Frame::Center, {-62, -64}, {56, 32});
    level.Text = std::to_string(item.Level);
    Kit::Outline(level, 0.25f, UiSkin::Soot);
    if (upgrade && item.Upgrade > 0) {
        Label& plus = kit.Text("Plus", tile, kit.Skin().Number, 32, UiSkin::GoldLight, Frame::Center,
                               {36, -62}, {60, 36}, Engine::Text::HAlign::Right);
        plus.Text = "+" + std::to_string(item.Upgrade);
        Kit::Outline(plus, 0.28f, UiSkin::Soot);
    }
    return tile;
}

} // namespace Taluma::Game::Shell
