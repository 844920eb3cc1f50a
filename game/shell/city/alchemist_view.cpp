// The alchemist page: recipe cards, brewing, and the tabs over the transmutation.
#include "game/shell/city/alchemist_view.h"

#include "core/rules/game/transmutation.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/shell/city/alchemy_text.h"
#include "game/shell/city/transmute_view.h"

namespace Taluma::Game::Shell {

namespace Alchemy = Core::Game::Alchemy;
namespace Loc = Core::Loc;
using CityPage::Alpha;
using Engine::Text::HAlign;
using Kit::UiSkin;

// Builds both tabs under one root: the elixir group here, and the transmutation as a separate view
// on the same page. Show decides which of the two is visible. The page starts inactive and waits
// for Open.
AlchemistView::AlchemistView(ShellContext& ctx) : ShellView(ctx) {
    ShellKit& kit = *ctx.Kit;
    Node& root = CityPage::Page(ctx, "Alchemist", Loc::T("Alchemik"), [this] { Leave(); });
    SetRoot(root);
    _tabs[0] = &kit.Secondary("Tab0", root, Frame::Top, {-250, -370}, {480, 80}, Loc::T("Eliksiry"),
                              [this] { Tab(0); });
    _tabs[1] = &kit.Secondary("Tab1", root, Frame::Top, {250, -370}, {480, 80}, Loc::T("Transmutacja"),
                              [this] { Tab(1); });

    Node& group = kit.Full("Elixirs", root);
    _elixirs = &group;
    CityPage::Text hint = CityPage::Words(ctx, "Hint", group, ctx.Skin->Body, 30, UiSkin::CreamDim,
                                          Frame::Top, {0, -446}, {980, 44});
    hint.Label->Style.Italic = true;
    hint.Label->Text = Loc::T("Eliksir wybierasz przed walką, na jej ekranie. Działa do jej końca.");
    Node& frame = kit.Full("Recipes", group);
    frame.AnchorMin = {0, 0};
    frame.AnchorMax = {1, 1};
    // The frame stretches with the page, less 30 on each side, 478 at the top and 216 at the
    // bottom. Taking 694 off the height alone would leave 347 at both ends; moving the centre down
    // by 131 turns that into 478 and 216.
    frame.Size = {-60, -(216.0f + 478.0f)};
    frame.Pos = {0, (216.0f - 478.0f) / 2};
    Node& list = CityPage::Shelf(ctx, frame, 0);
    list.Size.x = CardWidth;
    _list = &list;
    const auto all = Alchemy::All();
    // Cards are 288 apart. Three of them have their centres 139, 427 and 715 below the top of a
    // list 858 high.
    for (size_t i = 0; i < all.size(); ++i)
        _recipes.push_back(Card(all[i], -139.0f - 288.0f * static_cast<float>(i)));
    _list->Size.y = 288.0f * static_cast<float>(all.size()) - 6;

    _transmute = std::make_unique<TransmuteView>(ctx, root);
    root.Active = false;
}

// Defined here, where TransmuteView is a complete type, because the unique_ptr needs that to
// delete it.
AlchemistView::~AlchemistView() = default;

// Builds one card and returns the parts that Refresh changes later; the rest is written once. The
// address of def is kept in the card and in both button callbacks, so the definition has to
// outlive the page.
AlchemistView::Recipe AlchemistView::Card(const Core::Game::ElixirDef& def, float y) {
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    Recipe r;
    r.Def = &def;
    Node& card =
        kit.Pic("Recipe_" + def.Id, *_list, "ledger", Frame::Top, {0, y}, {CardWidth, CardHeight}, true);
    r.Card = &card;
    Node& glow = kit.Pic("Glow", card, "", Frame::Center, {-382, 30}, {180, 180});
    glow.Image->Sprite = ShellKit::DotSprite();
    glow.Image->Color = Alpha(Kit::ElixirTint(def.Id), 0.35f);
    kit.Pic("Ring", card, "slot_ring", Frame::Center, {-382, 30}, {150, 150});
    kit.Pic("Icon", card, Kit::ElixirSprite(def.Id), Frame::Center, {-382, 30}, {112, 112});
    r.Stock = CityPage::Words(ctx, "Stock", card, ctx.Skin->Number, 32, Frame::Ink(), Frame::Center,
                              {-382, -76}, {170, 44});
    CityPage::Text name = CityPage::Words(ctx, "Name", card, ctx.Skin->Title, 44, Frame::Ink(), Frame::Center,
                                          {-22, 84}, {512, 56}, HAlign::Left);
    name.Label->Text = std::string(def.Name());
    CityPage::Text effect = CityPage::Words(ctx, "Effect", card, ctx.Skin->Body, 30, Frame::Ink(),
                                            Frame::Center, {-22, 2}, {512, 96}, HAlign::Left);
    effect.Label->Style.Wrap = true;
    effect.Label->Style.Vertical = Engine::Text::VAlign::Top;
    effect.Label->Style.LineSpacing = -12;
    effect.Label->Text = std::string(def.Effect());
    CityPage::Text against = CityPage::Words(ctx, "Against", card, ctx.Skin->Body, 28, Frame::Ink(),
                                             Frame::Center, {-22, -76}, {512, 40}, HAlign::Left);
    against.Label->Text = Loc::F("<alpha=#99>Pomaga na:<alpha=#FF> {0}", def.Against());
    r.Coin = &kit.Pic("Coin", card, "coin", Frame::Center, {300, 84}, {44, 44});
    r.Price = CityPage::Words(ctx, "Price", card, ctx.Skin->Number, 34, Frame::Ink(), Frame::Center,
                              {408, 84}, {140, 44}, HAlign::Left);
    const Core::Game::ElixirDef* d = &def;
    r.Brew = &kit.Primary("Brew", card, Frame::Center, {372, 8}, {204, 84}, Loc::T("Uwarz"),
                          [this, d] { Brew(*d, 1); });
    r.Batch = &kit.Secondary("Batch", card, Frame::Center, {372, -74}, {204, 68},
                             Loc::F("Uwarz {0}", Alchemy::Batch), [this, d] { Brew(*d, Alchemy::Batch); });
    // Takes the same place as the price and the two buttons. Refresh shows either this text or
    // those, never both.
    r.Locked = CityPage::Words(ctx, "Locked", card, ctx.Skin->Label, 30, Frame::Ink(), Frame::Center,
                               {372, -10}, {220, 120});
    r.Locked.Label->Style.Wrap = true;
    return r;
}

void AlchemistView::Open(int tab) {
    // The character is used below without a null check, so nothing past this line may run unless
    // MayOpen has made sure there is one.
    if (!CityPage::MayOpen(Ctx(), "Alchemik pracuje po połączeniu z serwerem.", &Alchemy::Unlocked,
                           Service::LockedWords::AlchemistLockedWords()))
        return;
    const auto c = Game()->Character();
    Root()->Active = true;
    Root()->SetAsLastSibling();
    Ctx().Nav->AlchemistSeen();
    Ctx().Nav->PageOpened("alchemist");
    // A request for the transmutation while it is still locked opens the elixirs instead, without
    // the refusal that Tab gives.
    Show(tab == 1 && Core::Game::Transmutation::Unlocked(*c) ? 1 : 0);
    MarkDirty();
    Raise();
    Ctx().FadeIn(*Root());
    Ctx().Sound("page");
}

void AlchemistView::Close() {
    ShellView::Close();
}

// Clears the busy mark as well, since a brew whose answer never came would otherwise block all
// later ones.
void AlchemistView::Rebound() {
    _busy = false;
    _transmute->Rebound();
}

// On the transmutation tab the inner view gets the press first. If Back returns true it has used
// it and the page stays open; otherwise, and on the elixir tab, the page closes.
void AlchemistView::Leave() {
    if (_tab == 1 && _transmute->Back())
        return;
    Close();
}

void AlchemistView::Tab(int k) {
    Service::IGameService* game = Game();
    // The lock is checked before anything changes, so a refused press leaves the current tab as it
    // was.
    if (k == 1 && (!game || !game->Character() || !Core::Game::Transmutation::Unlocked(*game->Character()))) {
        Ctx().Deny(Service::LockedWords::TransmuteLockedWords());
        return;
    }
    if (k == _tab)
        return;
    Show(k);
    Ctx().Sound("page");
}

// Open calls this too, so it sets everything again even when the tab is the same. The lock is read
// afresh here, so the second tab's look follows the character's state at each call.
void AlchemistView::Show(int k) {
    _tab = k;
    _elixirs->Active = k == 0;
    if (k == 1)
        _transmute->Show();
    else
        _transmute->Hide();
    Service::IGameService* game = Game();
    const bool open = game && game->Character() && Core::Game::Transmutation::Unlocked(*game->Character());
    for (int i = 0; i < 2; ++i) {
        Node& b = *_tabs[i];
        const bool active = i == k;
        // A tab not in use is dimmed to 0.85, or to 0.55 if it is the transmutation and still
        // locked; its word goes from 0.55 to 0.35 in the same way.
        const float a = active ? 1 : (i == 1 && !open ? 0.55f : 0.85f);
        b.Image->Color = active ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.42f, 0.38f, 0.36f, a);
        b.Scale = active ? glm::vec2(1, 1) : glm::vec2(0.94f, 0.94f);
        if (Label* w = ShellKit::WordOf(b))
            w->Color = active ? UiSkin::GoldLight : Alpha(UiSkin::Cream, i == 1 && !open ? 0.35f : 0.55f);
    }
}

void AlchemistView::Refresh() {
    Service::IGameService* game = Game();
    if (!game || !game->Character())
        return;
    const Core::Game::CharacterState& c = *game->Character();
    for (Recipe& r : _recipes) {
        const AlchemyText::Card k = AlchemyText::RecipeCard(c, *r.Def);
        r.Card->Opacity = k.Alpha;
        r.Stock.Set(k.Stock, k.StockEmpty ? Alpha(Frame::Ink(), 0.6f) : Frame::Good());
        r.Locked.Show(!k.Open);
        r.Locked.Label->Text = k.Locked;
        // Visibility is set for open and locked cards alike, so a card that unlocks gets its price
        // and buttons back. The texts below are skipped for a locked card, as nothing there is
        // visible.
        r.Coin->Active = r.Brew->Active = r.Batch->Active = k.Open;
        r.Price.Show(k.Open);
        if (!k.Open)
            continue;
        r.Price.Set(k.Price, k.PriceShort ? Frame::Bad() : Frame::Ink());
        if (Label* w = ShellKit::WordOf(*r.Brew))
            w->Text = k.BrewWord;
        ShellKit::Enable(*r.Brew, k.BrewOn);
        if (Label* w = ShellKit::WordOf(*r.Batch))
            w->Text = k.BatchWord;
        ShellKit::Enable(*r.Batch, k.BatchOn);
    }
}

void AlchemistView::TickTimers(double dt) {
    _transmute->Tick(dt);
}

// One brew runs at a time for the whole page, whichever card was pressed; presses during it are
// ignored without a message. A refusal returns before the busy mark is set, so the next press is
// free to try again.
void AlchemistView::Brew(const Core::Game::ElixirDef& def, int count) {
    Service::IGameService* game = Game();
    if (_busy || !game || !game->Character())
        return;
    const AlchemyText::Brew b = AlchemyText::Decide(*game->Character(), def, count);
    if (b.Refusal) {
        Ctx().Deny(*b.Refusal);
        return;
    }
    // Set before the request, so that an answer arriving inside the call itself can still clear
    // it.
    _busy = true;
    // The answer may come after the page is destroyed. Both callbacks check this pointer first and
    // touch no member once it has expired.
    std::weak_ptr<int> alive = _alive;
    const Core::Game::ElixirDef* d = &def;
    // The amount Decide settled on, not the one asked for, is both sent and named in the message.
    const int n = b.Count;
    game->BrewElixir(
        def.Id, n,
        [this, alive, d, n] {
            if (alive.expired())
                return;
            _busy = false;
            Ctx().Toast(AlchemyText::Brewed(*d, n));
            Ctx().Sound("potion");
            MarkDirty();
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            // The failure path has to clear the mark too, or one failed brew would disable all the
            // buttons until Rebound.
            _busy = false;
            Ctx().Deny(text);
        });
}

} // namespace Taluma::Game::Shell
