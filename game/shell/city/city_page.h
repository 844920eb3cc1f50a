// What the smith, the alchemist and the market pages share: the dark page over the City tab
// with its back seal and title ribbon, the item tile of their shelves, and a scrolled shelf.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"
#include "engine/render/color.h"
#include "engine/ui/node.h"
#include "game/shell/frame/item_tile.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell::CityPage {

using Engine::Ui::Node;

using Frame::PageColor;
inline constexpr float Columns = 5, Cell = ItemTileSize, Gap = 14, Pad = 14;
inline constexpr float GridWidth = Columns * Cell + (Columns - 1) * Gap; // 936

// The page root stretched over the City tab's controls, its backdrop overhanging it, the
// mirrored back seal and the title on its ribbon.
Node& Page(ShellContext& ctx, const std::string& name, const std::string& title, std::function<void()> leave);

// A label and its node, the label being the node's part.
struct Text {
    Node* Box = nullptr;
    Engine::Ui::Label* Label = nullptr;
    void Show(bool on) const { Box->Active = on; }
    void Set(std::string text, Color color) const {
        Label->Text = std::move(text);
        Label->Color = color;
    }
};
Text Words(ShellContext& ctx, const std::string& name, Node& parent, const FontPtr& font, float size,
           Color color, glm::vec2 anchor, glm::vec2 pos, glm::vec2 box,
           Engine::Text::HAlign align = Engine::Text::HAlign::Center);

// A vertically scrolled, clipped view inset in its parent, with soot edge shades; returns the
// content, 936 wide and anchored at the top.
Node& Shelf(ShellContext& ctx, Node& panel, float inset);

// The shelves of the smith and the transmutation: a plate stretched over the page, 30 inside
// the sides, 216 above the bottom and `belowTop` under the top, holding the scrolled grid and
// the teal ring that marks the picked tile.
struct Shelves {
    Node* Plate = nullptr;
    Node* Grid = nullptr;
    Node* Select = nullptr;
};
Shelves BuildShelves(ShellContext& ctx, Node& page, float belowTop);

// The shelf tile of an item: rim by rarity, icon, stones and level; the upgrade when shown.
Node& Tile(ShellContext& ctx, Node& parent, const Core::Items::ItemState& item, glm::vec2 at, bool upgrade);
// Where tile i of a shelf whose row starts at top (below a heading of height row) stands.
glm::vec2 TileAt(int i, float top, float row);
// The bottom of a shelf of n tiles.
float ShelfBottom(int n, float top, float row);

// Puts the selection ring on the item's tile, behind the tiles; hides it when there is none.
void Ring(Node& ring, const std::map<int32_t, Engine::Ui::NodeHandle>& tileOf, int32_t uid);

// The soft rarity glow behind an item picture.
void Glow(Node& image, int rarity);
// A page's own refusals before it opens: none bound (nothing), offline, or locked. True when
// the page may open; a refusal has been shown otherwise.
bool MayOpen(ShellContext& ctx, const char* offlineWords, bool (*unlocked)(const Core::Game::CharacterState&),
             const std::string& lockedWords);

// The picture, name and kind line at the head of an item card of the smith and the
// transmutation: the rarity glow, the icon, the name with its upgrade and "rarity · level ·
// worn or in the bag".
struct Head {
    Node* Glow = nullptr;
    Node* Icon = nullptr;
    struct Text Name, Kind;
};
Head BuildHead(ShellContext& ctx, Node& card, glm::vec2 at, float glow, float ring, float icon,
               glm::vec2 nameAt, float nameSize, glm::vec2 kindAt);
void DrawHead(ShellContext& ctx, const Head& head, const Core::Items::ItemState& item, bool worn);

// A colour with another alpha.
inline constexpr auto& Alpha = Engine::Render::WithAlpha;

} // namespace Taluma::Game::Shell::CityPage
