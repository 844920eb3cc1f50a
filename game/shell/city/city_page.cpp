// The city pages' shared page frame, labels, shelf view and item tile.
#include "game/shell/city/city_page.h"

#include <algorithm>

#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/item_tile.h"

namespace Taluma::Game::Shell::CityPage {

using Kit::UiSkin;

// Builds the page in the CityUi layer and hands leave over to the back seal. The returned root is
// the parent for whatever a page adds on top of the backdrop.
Node& Page(ShellContext& ctx, const std::string& name, const std::string& title,
           std::function<void()> leave) {
    ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full(name, *ctx.Layers.CityUi);
    Node& back = kit.Full("Page", root);
    // With the anchors at opposite corners, Size is added to the parent's size: the backdrop is
    // 600 wider and 1200 taller than the root.
    back.AnchorMin = {0, 0};
    back.AnchorMax = {1, 1};
    back.Pos = {0, 0};
    back.Size = {600, 1200};
    back.AddImage().Color = PageColor;
    back.HitTarget = true; // the page swallows presses meant for the tab below
    kit.BackSeal(root, std::move(leave));
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Frame::Top, {-40, -262}, {560, 146});
    kit.Text("Title", ribbon, ctx.Skin->Title, 56, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(146),
             {400, 66})
        .Text = title;
    return root;
}

Text Words(ShellContext& ctx, const std::string& name, Node& parent, const FontPtr& font, float size,
           Color color, glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, Engine::Text::HAlign align) {
    Text t;
    t.Label = &ctx.Kit->Text(name, parent, font, size, color, anchor, pos, box, align);
    // The kit hands back the label, not its node, so the node is taken as the parent's newest
    // child. Nothing may be added to the parent between these two lines.
    t.Box = parent.Children().back();
    return t;
}

// The grid starts with zero height and nothing here grows it. Whoever fills it has to set the
// height from the laid out tiles; ShelfBottom gives their lower edge.
Node& Shelf(ShellContext& ctx, Node& panel, float inset) {
    Engine::Ui::UiTree& tree = *ctx.Tree;
    Node& view = tree.Create("View", panel);
    view.StretchToParent({inset, inset});
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    view.HitTarget = true;
    Node& grid = tree.Create("Grid", view);
    grid.Anchor(Frame::Top);
    grid.Pivot = Frame::Top;
    grid.Size = {GridWidth, 0};
    view.Scroll->Content = grid.Handle();
    ScrollHint::Add(view, UiSkin::Soot);
    return grid;
}

Shelves BuildShelves(ShellContext& ctx, Node& page, float belowTop) {
    ShellKit& kit = *ctx.Kit;
    Shelves s;
    Node& plate = kit.Pic("Shelf", page, "plate", Frame::Center, {0, 0}, {0, 0}, true);
    plate.AnchorMin = {0, 0};
    plate.AnchorMax = {1, 1};
    // Both edges come from one size and one shift. With belowTop 300 the plate is 516 shorter than
    // the page and its centre moves down 42, which leaves 216 free below and 300 above.
    plate.Size = {-60, -(216.0f + belowTop)};
    plate.Pos = {0, (216.0f - belowTop) / 2};
    plate.Image->PixelsPerUnitMultiplier = 1.4f;
    s.Plate = &plate;
    s.Grid = &Shelf(ctx, plate, 24);
    // The ring is 196 against a tile of 176, so it shows 10 on each side. It is made before the
    // tiles and therefore starts behind them.
    s.Select = &kit.Pic("Select", *s.Grid, "item_tile", Frame::Top, {0, 0}, {196, 196});
    s.Select->Image->Color = UiSkin::TealGlow;
    return s;
}

Node& Tile(ShellContext& ctx, Node& parent, const Core::Items::ItemState& item, glm::vec2 at, bool upgrade) {
    Node& tile = ItemTile(*ctx.Kit, "Tile" + std::to_string(item.Uid), parent, item, at, upgrade);
    tile.HitTarget = true;
    return tile;
}

glm::vec2 TileAt(int i, float top, float row) {
    // Columns is a float and cannot be used with the remainder, so the 5 is written out here and
    // in ShelfBottom. All of them must change together.
    const int line = i / 5;
    return {(i % 5) * (Cell + Gap) + Cell / 2 - GridWidth / 2,
            top - row - static_cast<float>(line) * (Cell + Gap) - Cell / 2};
}

float ShelfBottom(int n, float top, float row) {
    // An empty shelf ends right under its heading; the formula below would add back one Gap for
    // zero rows.
    if (n == 0)
        return top - row;
    // Rounds up to whole rows: 7 tiles give 11 / 5 = 2 rows, so the bottom lies 2 * 176 + 14 = 366
    // under the heading.
    const int rows = (n + 4) / 5;
    return top - row - rows * Cell - (rows - 1) * Gap;
}

bool MayOpen(ShellContext& ctx, const char* offlineWords, bool (*unlocked)(const Core::Game::CharacterState&),
             const std::string& lockedWords) {
    Service::IGameService* game = ctx.Game ? ctx.Game() : nullptr;
    if (!game)
        return false;
    if (!game->Online()) {
        ctx.Deny(Core::Loc::T(offlineWords));
        return false;
    }
    const auto c = game->Character();
    // A missing character counts as locked, and testing it first keeps unlocked from being called
    // without one.
    if (!c || !unlocked(*c)) {
        ctx.Deny(lockedWords);
        return false;
    }
    return true;
}

// Glow, ring and icon share one centre and are created from back to front, so their order matters.
// Glow and icon get no picture here; DrawHead fills them for the item shown and can be called
// again for another.
Head BuildHead(ShellContext& ctx, Node& card, glm::vec2 at, float glow, float ring, float icon,
               glm::vec2 nameAt, float nameSize, glm::vec2 kindAt) {
    ShellKit& kit = *ctx.Kit;
    Head h;
    h.Glow = &kit.Pic("Glow", card, "", Frame::Center, at, {glow, glow});
    kit.Pic("Ring", card, "slot_ring", Frame::Center, at, {ring, ring});
    h.Icon = &kit.Pic("Icon", card, "", Frame::Center, at, {icon, icon});
    h.Name = Words(ctx, "Name", card, ctx.Skin->Title, nameSize, Frame::Ink(), Frame::Center, nameAt,
                   {680, 64}, Engine::Text::HAlign::Left);
    // A long name shrinks to fit its 680 wide box, from nameSize down to 34 at the least.
    h.Name.Label->Style.AutoSize = true;
    h.Name.Label->Style.MinSize = 34;
    h.Name.Label->Style.MaxSize = nameSize;
    h.Kind = Words(ctx, "Kind", card, ctx.Skin->Label, 30, Frame::Ink(), Frame::Center, kindAt, {680, 40},
                   Engine::Text::HAlign::Left);
    return h;
}

void DrawHead(ShellContext& ctx, const Head& head, const Core::Items::ItemState& item, bool worn) {
    // The clamp keeps a rarity outside 0 to 4 from reading past the rarity names and inks.
    const int rarity = std::clamp(static_cast<int>(item.Rarity), 0, 4);
    Glow(*head.Glow, rarity);
    if (!head.Icon->Image)
        head.Icon->AddImage();
    head.Icon->Image->Sprite = ctx.Skin->Get(item.Base.str());
    head.Icon->Image->PreserveAspect = true;
    head.Name.Set(Core::Items::LegendaryDB::NameOf(item) + ShellKit::Plus(item), Frame::RarityInk(rarity));
    head.Kind.Label->Text = Core::Loc::F("{0} · poziom {1}", ShellKit::RarityNames()[rarity], item.Level) +
                            " · " + (worn ? Core::Loc::T("noszony") : Core::Loc::T("w torbie"));
}

// The position is copied as it stands, so ring and tiles need the same parent and anchor. An
// unknown uid, or a handle that no longer yields a node, hides the ring.
void Ring(Node& ring, const std::map<int32_t, Engine::Ui::NodeHandle>& tileOf, int32_t uid) {
    const auto tile = tileOf.find(uid);
    Node* at = tile != tileOf.end() ? tile->second.Get() : nullptr;
    ring.Active = at != nullptr;
    if (!at)
        return;
    ring.Pos = at->Pos;
    ring.SetAsFirstSibling();
}

void Glow(Node& image, int rarity) {
    if (!image.Image)
        image.AddImage();
    image.Image->Sprite = ShellKit::DotSprite();
    image.Image->Color = Alpha(Frame::RarityLight(rarity), 0.5f);
}

} // namespace Taluma::Game::Shell::CityPage
