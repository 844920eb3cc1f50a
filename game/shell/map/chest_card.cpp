// The reward card's build, its reward and offer, taking and the tiles of the items gained.
#include "game/shell/map/chest_card.h"

#include <algorithm>
#include <cmath>

#include "core/rules/game/idle_chest.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/rarity_mark.h"
#include "game/kit/widgets.h"
#include "game/shell/map/chest_words.h"

namespace Taluma::Game::Shell {

using Core::Texts::Loc::T;
using Engine::Render::WithAlpha;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

// One card serves two uses: Show presents a reward already given, Offer previews the fast loot.
// Both fill the same labels and end in Open, and _offer tells Act and Dismiss which use is on
// screen. The nodes are built once at placeholder positions; Layout stacks them on each opening.
ChestCard::ChestCard(ShellContext& ctx) : ShellView(ctx) {
    const ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full("ChestCard", *ctx.Layers.Shell);
    root.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(root, [this] { Dismiss(); });
    SetRoot(root);
    Node& card = kit.Pic("Card", root, "ledger", Center, {0, 40}, {ChestWords::Width, 800}, true);
    // Without this a tap on the card itself would reach the backdrop and dismiss it.
    ShellKit::KeepTaps(card);
    _card = card.Handle();
    const Color ink = Frame::Ink();
    const Color inkSoft = WithAlpha(ink, 0.75f);
    const float inner = ChestWords::Inner;
    _title = &kit.Text("Title", card, kit.Skin().Title, 64, ink, Top, {0, 0}, {inner, 76});
    _sub = &kit.Text("Sub", card, kit.Skin().Label, 30, inkSoft, Top, {0, 0}, {inner, 40});
    Node& rule = kit.Box("Rule", card, Top, {0, 0}, {inner, 3});
    rule.AddImage().Color = WithAlpha(ink, 0.35f);
    _rule = rule.Handle();
    // Icons, words and the values in Amounts share one order: experience, gold, materials.
    static constexpr const char* Icons[] = {"xp_book", "coin", "materials"};
    static constexpr const char* Words[] = {"Doświadczenie", "Złoto", "Materiały"};
    for (size_t i = 0; i < 3; ++i) {
        Node& row = kit.Box("Row" + std::to_string(i), card, Top, {0, 0}, {inner, 80});
        kit.Pic("Icon", row, Icons[i], Center, {-296, 0}, {70, 70});
        kit.Text("Word", row, kit.Skin().Label, 38, ink, Center, {-80, 0}, {320, 48},
                 Engine::Text::HAlign::Left)
            .Text = std::string(T(Words[i]));
        _rows[i].Amount = &kit.Text("Amount", row, kit.Skin().Number, 50, ink, Center, {170, 2}, {320, 60},
                                    Engine::Text::HAlign::Right);
        _rows[i].Root = row.Handle();
    }
    _itemsHead = &kit.Text("ItemsHead", card, kit.Skin().Label, 30, inkSoft, Top, {0, 0}, {inner, 40});
    _grid = kit.Box("Items", card, Top, {0, 0}, {inner, ChestWords::Tile}).Handle();
    _news = &kit.Text("News", card, kit.Skin().Body, 34, ink, Top, {0, 0}, {inner, 46});
    _news->Style.Wrap = true;
    _news->Style.LineSpacing = 10;
    _news->Style.Vertical = Engine::Text::VAlign::Top;
    _button =
        kit.Primary("Button", card, Top, {0, 0}, {440, 112}, std::string(T("Zabierz")), [this] { Act(); })
            .Handle();
    Node& close = kit.Pic("Close", card, "seal_close", Top, {400, -44}, {84, 84});
    Kit::Press(close, [this] { Dismiss(); });
    _close = close.Handle();
    root.Active = false;

    // The effects layer is the card's sibling, not its child, so it neither fades nor hides with
    // the card.
    Node& fx = kit.Full("Fx", *ctx.Layers.Shell);
    _fx = fx.Handle();
}

void ChestCard::Amounts(int64_t xp, int64_t gold, int64_t materials) {
    const int64_t values[] = {xp, gold, materials};
    for (size_t i = 0; i < 3; ++i) {
        _rows[i].Amount->Text = ChestWords::Amount(values[i]);
        // Experience and gold show even at 0; the materials row goes when there are none, and
        // Layout then closes the gap.
        _rows[i].Root->Active = i < 2 || values[i] > 0;
    }
}

// Keeps its own copy of the reward, which Refresh may shorten and Take hands on. Does nothing
// without a character.
void ChestCard::Show(const Service::ChestReward& r) {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    _reward = r;
    _offer = false;
    _title->Text = ChestWords::Title(r);
    _sub->Text = ChestWords::Sub(r);
    Amounts(r.Contents.Xp, r.Contents.Gold, r.Salvaged);
    const bool bagFull = Core::Items::Inventory::BagCount(*c) >= game->BagCapacity();
    _news->Text = ChestWords::News(r, *c, bagFull, game->Online());
    BuildTiles(r.Items, *c);
    if (Label* w = ShellKit::WordOf(*_button.Get()))
        w->Text = std::string(T("Zabierz"));
    ShellKit::Enable(*_button.Get(), true);
    // A reward has no close button: a tap beside the card takes it just as the main button does.
    _close->Active = false;
    Open(r.Quest && !r.Casket ? "card" : "chest_open");
}

// Only a preview: nothing is claimed until Act. With _reward empty, Refresh leaves the card alone.
void ChestCard::Offer() {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    _reward.reset();
    _offer = true;
    const auto got = Core::Game::IdleChest::FastLootContents(*c);
    _title->Text = std::string(T("Szybki łup"));
    _sub->Text = ChestWords::OfferSub(got);
    Amounts(got.Xp, got.Gold, 0);
    const int32_t left = game->FastLootLeft();
    _news->Text = ChestWords::OfferNews(got, *c, left, game->FastLootResetMs());
    // An empty list removes the tiles of an earlier reward and hides their heading and grid.
    BuildTiles({}, *c);
    if (Label* w = ShellKit::WordOf(*_button.Get()))
        w->Text = std::string(T("Weź łup"));
    ShellKit::Enable(*_button.Get(), left > 0);
    _close->Active = true;
    Open("card");
}

// Opens the card and moves its opening animation on by a whole second at once.
void ChestCard::ShowNow(const Service::ChestReward& r, bool offer) {
    if (offer)
        Offer();
    else
        Show(r);
    TickTimers(1);
}

void ChestCard::Act() {
    if (!_offer) {
        Take();
        return;
    }
    auto* game = Game();
    if (game == nullptr)
        return;
    // Asked again at the tap, since the count may have changed while the card was open.
    if (game->FastLootLeft() <= 0) {
        Ctx().Deny(std::string(T("Szybki łup na dziś już wzięty.")));
        return;
    }
    // The card is closed and _offer cleared before Nav is called. If the claim shows its reward on
    // this card at once, nothing here closes it again.
    ShellView::Close();
    _offer = false;
    Ctx().Nav->ClaimFastLoot();
}

// Uses the base Close, as the card's own would drop the reward before it is handed on. The reward
// is copied out and reset first, so a second call cannot take it twice.
void ChestCard::Take() {
    if (!Visible())
        return;
    ShellView::Close();
    if (_reward) {
        const auto r = *_reward;
        _reward.reset();
        Ctx().Nav->TakeReward(r);
    }
}

// Leaving an offer costs nothing and claims nothing; leaving a reward takes it.
void ChestCard::Dismiss() {
    if (_offer) {
        ShellView::Close();
        _offer = false;
        return;
    }
    Take();
}

// Forgets the reward without handing it to Nav, unlike Take.
void ChestCard::Close() {
    ShellView::Close();
    _reward.reset();
    _offer = false;
}

// Rebuilds all tiles from scratch and sets the grid's height, which Layout reads, so Layout has to
// run afterwards.
void ChestCard::BuildTiles(const std::vector<Core::Items::ItemState>& items,
                           const Core::Game::CharacterState& c) {
    for (auto& t : _tiles)
        if (t)
            Ctx().Tree->Destroy(t);
    _tiles.clear();
    const size_t n = items.size();
    _itemsHead->Text = n > 0 ? ChestWords::ItemsHead(n) : std::string();
    Node& grid = *_grid.Get();
    grid.Active = n > 0;
    if (Node* head = _grid->Parent()->Child("ItemsHead"))
        head->Active = n > 0;
    if (n == 0)
        return;
    grid.Size = {ChestWords::Inner, ChestWords::GridHeight(n)};
    const auto sorted = ChestWords::TileOrder(items);
    const ShellKit& kit = *Ctx().Kit;
    ShellContext* ctx = &Ctx();
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& item = sorted[i];
        Node& tile = kit.Pic("Item" + std::to_string(item.Uid), grid, "item_tile", Top,
                             ChestWords::TileSpot(i, n), {ChestWords::Tile, ChestWords::Tile});
        tile.Image->Color = ShellKit::RarityRim(static_cast<int>(item.Rarity));
        kit.Pic("Icon", tile, item.Base.str(), Center, {0, 3}, {100.8f, 100.8f});
        Kit::RarityMark::Add(tile, {0, 62}, static_cast<int>(item.Rarity), 14);
        auto& level =
            kit.Text("Level", tile, kit.Skin().Number, 26, UiSkin::Cream, Center, {-46, -48}, {60, 34});
        level.Text = std::to_string(item.Level);
        Kit::Outline(level, 0.25f, UiSkin::Soot);
        if (Core::Items::Gear::IsBetter(c, item))
            kit.Pic("Better", tile, "chevron_up", Center, {46, 46}, {38, 38}).Image->Color = UiSkin::Heal;
        // The handler keeps the item's Uid, not the item, because the sorted list ends with this
        // method. The context it points to must outlive the tile.
        const int32_t uid = item.Uid;
        Kit::Press(tile, [ctx, uid] { ctx->Nav->ShowItem({.Mode = ItemCardMode::Own, .Uid = uid}); });
        _tiles.push_back(tile.Handle());
    }
}

// Drops tiles of items that have left the bag or are now worn. The stored reward itself is
// shortened, so Take later hands on just the rest. When the last item goes, the grid is hidden and
// the card shrinks.
void ChestCard::Refresh() {
    auto* game = Game();
    if (!_reward || _reward->Items.empty() || game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    auto& items = _reward->Items;
    std::erase_if(items, [&](const auto& item) {
        return Core::Items::Inventory::Find(*c, item.Uid) == nullptr ||
               Core::Items::Inventory::IsWorn(*c, item.Uid);
    });
    BuildTiles(items, *c);
    Layout();
}

void ChestCard::Open(const std::string& sound) {
    Raise();
    // Raise brings the card forward, so the effects and then the toasts have to be moved in front
    // of it again.
    _fx->SetAsLastSibling();
    if (Ctx().Layers.ToastLayer != nullptr)
        Ctx().Layers.ToastLayer->SetAsLastSibling();
    // Seat is given the card, so its height must be set first. The tick of 0 then applies the
    // animation's first state before the card is seen.
    Layout();
    _opening.Start(Ctx().Seat ? Ctx().Seat(*_card.Get()) : 1.0f);
    TickTimers(0);
    Ctx().Sound(sound);
}

// Stacks the parts downwards from the card's top edge. The title takes 76 from y = 58, so its
// centre is at -96; with a gap of 2 the subtitle starts at 136 and its centre is at -156. Hidden
// parts take no room.
void ChestCard::Layout() {
    float y = 58;
    const auto place = [&y](Node& n, float h, float gap) {
        n.Size.y = h;
        n.Pos = {0, -(y + h / 2)};
        y += h + gap;
    };
    Node& card = *_card.Get();
    place(*card.Child("Title"), 76, 2);
    place(*card.Child("Sub"), 40, 22);
    place(*_rule.Get(), 3, 18);
    for (auto& r : _rows)
        if (r.Root->Active)
            place(*r.Root.Get(), 80, 0);
    y += 14;
    if (_grid->Active) {
        place(*card.Child("ItemsHead"), 40, 12);
        place(*_grid.Get(), _grid->Size.y, 24);
    }
    Node& news = *card.Child("News");
    // The height is measured from the wrapped text, so the text must be set before this runs; an
    // empty one leaves no gap.
    news.Active = !_news->Text.empty();
    if (news.Active)
        place(news, std::ceil(_news->PreferredHeight(ChestWords::Inner)), 28);
    y += 6;
    place(*_button.Get(), 112, 60);
    // y already includes the 60 below the button, which becomes the card's bottom margin.
    card.Size.y = y;
}

void ChestCard::TickTimers(double dt) {
    // The veil fades with the card; the card alone scales.
    if (Root() != nullptr && _opening.Step(*_card.Get(), dt)) {
        // The animation sets the fade on the card; it is moved to the root, which holds both veil
        // and card. Left on both it would count twice for the card: 0.5 would show as 0.25.
        Root()->Opacity = _card->Opacity;
        _card->Opacity = 1;
    } else if (Root() != nullptr) {
        Root()->Opacity = 1;
        _card->Opacity = 1;
    }
}

} // namespace Taluma::Game::Shell
