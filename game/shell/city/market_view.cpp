// The market page: frame, tabs, filters, search with paging, the buy list and its rows, the
// buy card and the purchase.
#include "game/shell/city/market_view.h"

#include <algorithm>

#include "core/rules/game/market.h"
#include "core/rules/items/gear_choice.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/rarity_mark.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/service/safe_prefs.h"
#include "game/service/server_game.h"
#include "game/shell/city/market_text.h"
#include "game/shell/city/sell_form.h"

namespace Taluma::Game::Shell {

namespace Market = Core::Game::Market;
namespace Loc = Core::Loc;
namespace Prefs = Service::SafePrefs;
using CityPage::Alpha;
using Core::Game::CharacterState;
using Core::Game::MarketListing;
using Core::Items::ItemState;
using Engine::Text::HAlign;
using Kit::UiSkin;

namespace {
// Dim tints chips, toggles and choices that are off; Faded also makes the unselected tabs partly
// transparent.
const glm::vec4 Dim{0.6f, 0.56f, 0.53f, 1};
const glm::vec4 Faded{0.42f, 0.38f, 0.36f, 0.85f};
Color Faint() {
    return Alpha(Frame::Ink(), 0.68f);
}
// WordOf returns the label, but position and size belong to the node that owns it, so this looks
// among the button's direct children for that owner. Callers test the result for null.
Node* WordNode(Node& button) {
    Label* w = ShellKit::WordOf(button);
    for (Node* ch : button.Children())
        if (ch->Label.get() == w)
            return ch;
    return nullptr;
}
void Ellipsis(Label& l) {
    l.Style.Overflow = Engine::Text::Overflow::Ellipsis;
}
} // namespace

// Builds the fixed nodes once and leaves the page hidden. Open shows it, Show lays out a tab, and
// Draw fills the list with rows that are thrown away on the next draw.
MarketView::MarketView(ShellContext& ctx) : ShellView(ctx) {
    ShellKit& kit = *ctx.Kit;
    Node& root = CityPage::Page(ctx, "Market", Loc::T("Rynek"), [this] { Leave(); });
    SetRoot(root);
    const char* const words[3] = {"Kup", "Sprzedaj", "Moje"};
    // The centres are 332 apart and the buttons 318 wide, which leaves 14 between tabs.
    for (int k = 0; k < 3; ++k)
        _tabs[k] = &kit.Secondary("Tab" + std::to_string(k), root, Frame::Top, {-332.0f + 332.0f * k, -370},
                                  {318, 80}, Loc::T(words[k]), [this, k] { SelectTab(k); });
    BuildFilters(root);

    // Shared by the sell and mine tabs. Show hides it on the buy tab, where the filters take its
    // space.
    Node& head = kit.Box("Head", root, Frame::Top, {0, -446}, {980, 72});
    _head = &head;
    _headText = CityPage::Words(ctx, "Text", head, ctx.Skin->Body, 30, UiSkin::CreamDim, Frame::Center,
                                {-120, 0}, {740, 44}, HAlign::Left);
    _headButton = &kit.Primary("Collect", head, Frame::Center, {380, 0}, {220, 72}, Loc::T("Odbierz"),
                               [this] { Collect(false); });

    Node& view = ctx.Tree->Create("View", root);
    // Anchored to all four edges of the page, so Size is a difference from the page's size. That
    // is why Show sets negative values.
    view.AnchorMin = {0, 0};
    view.AnchorMax = {1, 1};
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    view.HitTarget = true;
    _view = &view;
    Node& list = ctx.Tree->Create("List", view);
    // Pinned at its top edge, so the list grows downward when Draw sets its height from the rows.
    list.Anchor(Frame::Top);
    list.Pivot = Frame::Top;
    list.Size = {RowWidth, 0};
    view.Scroll->Content = list.Handle();
    _list = &list;
    ScrollHint::Add(view, UiSkin::Soot);

    _empty = CityPage::Words(ctx, "Empty", root, ctx.Skin->Body, 34, UiSkin::CreamDim, Frame::Center, {0, 60},
                             {860, 200});
    _empty.Label->Style.Wrap = true;

    // The stored values come back clamped, which lets DrawFilters and ShowKind use them directly
    // as indexes.
    const MarketText::Filters f = MarketText::StoredFilters();
    _kind = f.Kind;
    _minRarity = f.MinRarity;
    _order = f.Order;
    _onlyBetter = f.OnlyBetter;
    _form = std::make_unique<SellForm>(ctx, *this);
    root.Active = false;
}

// Defined here because destroying the unique_ptr needs the complete SellForm type, which this file
// includes.
MarketView::~MarketView() = default;

// Everything goes under one group node, so Show can switch all the buy filters with a single flag.
void MarketView::BuildFilters(Node& root) {
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    Node& group = kit.Full("Buy", root);
    _buyControls = &group;

    Node& strip = kit.Box("Kinds", group, Frame::Top, {0, -464}, {1020, 84});
    strip.Clip = std::make_unique<Engine::Ui::Clip>();
    strip.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    strip.Scroll->Vertical = false;
    strip.Scroll->Horizontal = true;
    strip.HitTarget = true;
    _strip = &strip;
    Node& chips = ctx.Tree->Create("Chips", strip);
    chips.AnchorMin = chips.AnchorMax = {0, 0.5f};
    chips.Pivot = {0, 0.5f};
    strip.Scroll->Content = chips.Handle();
    const auto names = MarketText::KindNames();
    float x = 0;
    // Chip i asks for kind i - 1, so the first one sends -1 for all kinds. The count of 9 has to
    // match KindNames and the _kinds array.
    for (int i = 0; i < 9; ++i) {
        // x is the left edge of the current cell, and the button is centred in it but 8 narrower,
        // which forms the gap. A first cell of 214 gives a 206 wide button centred at 107, and the
        // next cell starts at 214.
        const float cell = MarketText::ChipCell(names[i]);
        Node& chip = kit.Secondary("Chip" + std::to_string(i), chips, {0, 0.5f}, {x + cell / 2, 0},
                                   {cell - 8, 68}, names[i], [this, i] { Kind(i - 1); });
        _kinds[i] = &chip;
        x += cell;
    }
    // The sum of the cells becomes the content width that ShowKind needs for its scroll position.
    chips.Size = {x, 84};
    ScrollHint::AddSideways(strip, CityPage::PageColor);

    _better = &kit.Secondary("Better", group, Frame::Top, {-322, -552}, {360, 72}, Loc::T("Lepsze dla mnie"),
                             [this] { ToggleBetter(); });
    // The word moves to the right and gets narrower to leave room for the chevron at the left end.
    if (Node* w = WordNode(*_better)) {
        w->Pos = {24, 2};
        w->Size = {270, 56};
    }
    _betterMark = &kit.Pic("Chevron", *_better, "chevron_up", Frame::Center, {-142, 2}, {36, 36});
    // Created without text, because DrawFilters writes the current choice into it; the sort button
    // works the same way.
    _rarity =
        &kit.Secondary("Rarity", group, Frame::Top, {46, -552}, {360, 72}, "", [this] { PickRarity(); });
    _sort = &kit.Secondary("Sort", group, Frame::Top, {370, -552}, {276, 72}, "", [this] { PickSort(); });
    for (Node* drop : {_rarity, _sort}) {
        const float w = drop->Size.x;
        if (Node* word = WordNode(*drop)) {
            // The word gives up 90 of the width and shifts left for the chevron: on the 360 wide
            // button it gets 270, with the chevron at 144 from the centre.
            word->Pos = {-16, 2};
            word->Size = {w - 90, 56};
        }
        Node& chevron = kit.Pic("Chevron", *drop, "chevron_up", Frame::Center, {w / 2 - 36, 0}, {28, 28});
        // The picture points up, so half a turn makes it the down arrow of a drop list.
        chevron.Rotation = 180;
        chevron.Image->Color = Alpha(UiSkin::CreamDim, 0.8f);
    }
}

// Either the accessor itself or the server it returns may be missing. Both give null, so callers
// check one pointer.
Service::ServerGame* MarketView::Server() const {
    return Ctx().Server ? Ctx().Server() : nullptr;
}

// A missing server or a locked market is answered with a refusal before the page is touched, so a
// failed call leaves the screen as it was.
void MarketView::Open(int tab) {
    if (!Game())
        return;
    Service::ServerGame* server = Server();
    if (!server) {
        Ctx().Deny(Loc::T("Rynek działa po połączeniu z serwerem."));
        return;
    }
    if (!server->MarketUnlocked()) {
        Ctx().Deny(Service::LockedWords::MarketLockedWords());
        return;
    }
    Root()->Active = true;
    Root()->SetAsLastSibling();
    Ctx().Nav->MarketSeen();
    Ctx().Nav->PageOpened("market");
    // Cleared before Show, which draws at once and would otherwise put up the offers and status of
    // the previous visit.
    _found.clear();
    _status.reset();
    // The tab is clamped because Show compares it with the button indexes: a request for 5 opens
    // the last tab.
    Show(std::clamp(tab, 0, 2));
    ShowKind();
    Collect(false);
    Search(0);
    Ctx().FadeIn(*Root());
    Ctx().Sound("page");
}

// Drops the marks of requests still under way. A _busy left at true would make Buy return at once
// from then on, and a _loading left at true would block "show more".
void MarketView::Rebound() {
    _busy = false;
    _loading = false;
    _status.reset();
    _drawnFor.reset();
}

// The pick list and the form go first, so neither is still open when the page is shown again.
void MarketView::Close() {
    ClosePick();
    _form->Close();
    ShellView::Close();
}

// Takes away one layer per call: the form first, then the pick list, and the page itself only when
// neither is open.
void MarketView::Leave() {
    if (_form->Visible())
        _form->Close();
    else if (_pick.Get())
        ClosePick();
    else
        Close();
}

bool MarketView::Overlay() const {
    return _form->Visible() || _pick.Get() != nullptr;
}

void MarketView::TickAll(double dt) {
    _form->Tick(dt);
    Tick(dt);
}

void MarketView::TickTimers(double dt) {
    // Half a minute is fine enough for the time-left texts, whose smallest step is a minute.
    // Clearing _drawnFor makes the test below redraw them.
    _clock += dt;
    if (_clock >= 30) {
        _drawnFor.reset();
        _clock = 0;
    }
    // Compares pointers, not contents: a redraw follows when the game hands out a new character
    // object or when a handler has reset _drawnFor. Handlers therefore only reset it, and several
    // changes between two ticks cost one redraw. A character changed in place would go unnoticed.
    if (Game() && _drawnFor != Game()->Character())
        Draw();
}

void MarketView::Refresh() {
    Draw();
}

// Scrolls the chip strip so that the chosen chip's right edge, plus 40, is in view. With the
// Polish words the content is 1662 wide and the strip 1020. "Stopy", centred at 1193 and 162 wide,
// gives (1193 + 81 + 40 - 1020) / 642, about 0.46. Earlier chips come out negative and are clamped
// to the left end.
void MarketView::ShowKind() {
    Engine::Ui::ScrollView& s = *_strip->Scroll;
    Node* chips = s.Content.Get();
    const float content = chips->Size.x, viewport = _strip->Size.x;
    // When the content fits there is nothing to scroll, and the division below would have a zero
    // or negative divisor.
    if (content <= viewport)
        return;
    Node& chip = *_kinds[_kind + 1];
    const float pos = (chip.Pos.x + chip.Size.x / 2 + 40 - viewport) / (content - viewport);
    s.SetHorizontalPosition(*_strip, std::clamp(pos, 0.0f, 1.0f));
}

// Tapping the current tab does nothing. The test is here and not in Show, because Open needs Show
// to lay out and draw even the tab that was already chosen.
void MarketView::SelectTab(int k) {
    if (k == _tab)
        return;
    Show(k);
    Ctx().Sound("page");
}

void MarketView::Show(int k) {
    // The pick list belongs to the buy filters, which may be about to disappear.
    ClosePick();
    _tab = k;
    for (int i = 0; i < 3; ++i) {
        Node& b = *_tabs[i];
        const bool on = i == k;
        b.Image->Color = on ? glm::vec4(1, 1, 1, 1) : Faded;
        b.Scale = on ? glm::vec2(1, 1) : glm::vec2(0.94f, 0.94f);
        if (Label* w = ShellKit::WordOf(b))
            w->Color = on ? UiSkin::GoldLight : Alpha(UiSkin::Cream, 0.55f);
    }
    _buyControls->Active = k == 0;
    _head->Active = k != 0;
    // The view leaves topEdge free above and 216 below. For the buy tab the height shrinks by 816
    // and the centre moves by (216 - 600) / 2 = -192, so the top inset is 408 + 192 = 600 and the
    // bottom one 408 - 192 = 216.
    const float topEdge = k == 0 ? 600.0f : 494.0f;
    _view->Size = {-60, -(216.0f + topEdge)};
    _view->Pos = {0, (216.0f - topEdge) / 2};
    // Position 1 is the top of the list. Without this a new tab would start at the old tab's
    // scroll position.
    _view->Scroll->SetVerticalPosition(*_view, 1);
    // Draw returns early when there is no character or server. With the mark cleared first,
    // TickTimers draws as soon as a character is there.
    _drawnFor.reset();
    Draw();
}

// Only repaints the existing buttons from the filter fields, so a filter change takes effect on
// screen with the next Draw.
void MarketView::DrawFilters() {
    for (int i = 0; i < 9; ++i) {
        Node& chip = *_kinds[i];
        const bool on = i == _kind + 1;
        chip.Image->Color = on ? glm::vec4(1, 1, 1, 1) : Dim;
        if (Label* w = ShellKit::WordOf(chip))
            w->Color = on ? UiSkin::GoldLight : UiSkin::CreamDim;
    }
    _better->Image->Color = _onlyBetter ? glm::vec4(1, 1, 1, 1) : Dim;
    if (Label* w = ShellKit::WordOf(*_better))
        w->Color = _onlyBetter ? UiSkin::GoldLight : UiSkin::CreamDim;
    _betterMark->Image->Color = _onlyBetter ? UiSkin::Heal : Alpha(UiSkin::CreamDim, 0.45f);
    if (Label* w = ShellKit::WordOf(*_rarity)) {
        w->Text = MarketText::RarityFrom()[_minRarity];
        // Gold marks a rarity limit that narrows the search; 0 lets everything through and stays
        // pale.
        w->Color = _minRarity == 0 ? UiSkin::CreamDim : UiSkin::GoldLight;
    }
    if (Label* w = ShellKit::WordOf(*_sort))
        w->Text = MarketText::SortWords()[_order];
}

// Rebuilds the list from nothing: old rows are destroyed, the tab's function adds new ones, and y
// comes back as the total height. No row node may be kept across a call.
void MarketView::Draw() {
    Service::IGameService* game = Game();
    if (!game || !game->Character() || !Server())
        return;
    // Holding the pointer keeps the character alive while the rows are built from the reference,
    // and it is also the mark that TickTimers compares.
    _drawnFor = game->Character();
    const CharacterState& c = *_drawnFor;
    for (const auto& h : _rows)
        Ctx().Tree->Destroy(h);
    _rows.clear();
    DrawFilters();
    float y = 0;
    // The tab functions return the text for an empty list, or an empty string when they have rows,
    // and that alone decides whether the message shows.
    const std::string empty = _tab == 0 ? DrawBuy(c, y) : _tab == 1 ? DrawSell(c, y) : DrawMine(c, y);
    _list->Size.y = y + 8;
    _empty.Label->Text = empty;
    _empty.Show(!empty.empty());
}

std::string MarketView::DrawBuy(const CharacterState& c, float& y) {
    std::vector<ItemState> items;
    // An offer without an item adds a blank placeholder, so that gains[i] still belongs to
    // _found[i].
    for (const MarketListing& l : _found)
        items.push_back(l.Item ? *l.Item : ItemState{});
    // One call for the whole page of items; the loop below reads the results by index.
    const std::vector<double> gains = Market::Gains(c, items);
    const int64_t now = Server()->ServerNowMs();
    for (size_t i = 0; i < _found.size(); ++i) {
        const MarketListing& l = _found[i];
        if (!l.Item)
            continue; // an offer without an item has nothing to show or buy
        const double g = i < gains.size() ? gains[i] : 0;
        const std::string line = MarketText::Line(*l.Item, Engine::Text::Literal(l.Seller.str()));
        // The tap handler keeps its own copy, because a new search may empty _found while the row
        // is still on screen.
        const MarketListing offer = l;
        Node& row = Row(*l.Item, c, g > 0, y, line, MarketText::BuyNote(c, *l.Item, g),
                        [this, offer] { Card(offer); });
        Price(row, l.Price, c.Gold < l.Price ? Frame::Bad() : Frame::Ink(),
              MarketText::Left(l.ExpiresMs - now), 18);
    }
    // The button hangs below the last row and is registered in _rows like one, so the next Draw
    // removes it. While a reply is awaited it changes its word and ignores taps, which keeps the
    // same page from being asked for twice.
    if (_more) {
        Node& more = Ctx().Kit->Secondary("More", *_list, Frame::Top, {0, -(y + 44)}, {420, 80},
                                          _loading ? Loc::T("Wczytuję…") : Loc::T("Pokaż więcej"), [this] {
                                              if (!_loading)
                                                  Search(_page + 1);
                                          });
        _rows.push_back(more.Handle());
        y += 102;
    }
    if (!_found.empty())
        return "";
    return MarketText::BuyEmpty(_loading, _onlyBetter, _kind);
}

// Builds one row at y and then moves y past it, so callers stack rows simply by calling in order.
// The returned node lets them add more, such as the price.
Node& MarketView::Row(const ItemState& item, const CharacterState& c, bool better, float& y,
                      const std::string& line, const std::string& note, std::function<void()> tap) {
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    Node& row =
        kit.Pic("Row", *_list, "ledger", Frame::Top, {0, -(y + RowHeight / 2)}, {RowWidth, RowHeight}, true);
    // The clamped number is used for the rim, the mark and the ink, so an odd rarity value cannot
    // reach those lookups.
    const int rarity = std::clamp(static_cast<int>(item.Rarity), 0, 4);
    Node& tile = kit.Pic("Tile", row, "item_tile", Frame::Center, {-398, 0}, {TileSize, TileSize});
    tile.Image->Color = ShellKit::RarityRim(rarity);
    Node& icon = kit.Pic("Icon", tile, item.Base.str(), Frame::Center, {0, 3}, {89.28f, 89.28f});
    // A reddish icon marks an item above the character's level. The image is tested because the
    // picture is looked up by the item's base name and may be missing.
    if (c.Level < item.Level && icon.Image)
        icon.Image->Color = {1, 0.55f, 0.5f, 0.75f};
    Kit::RarityMark::Add(tile, {0, 54}, rarity, 14);
    Label& level =
        kit.Text("Level", tile, ctx.Skin->Number, 26, UiSkin::Cream, Frame::Center, {-40, -42}, {56, 32});
    level.Text = std::to_string(item.Level);
    Kit::Outline(level, 0.25f, UiSkin::Soot);
    if (item.Upgrade > 0) {
        Label& plus = kit.Text("Plus", tile, ctx.Skin->Number, 28, UiSkin::GoldLight, Frame::Center,
                               {28, -41}, {60, 34}, HAlign::Right);
        plus.Text = "+" + std::to_string(item.Upgrade);
        Kit::Outline(plus, 0.28f, UiSkin::Soot);
    }
    if (better) {
        Node& mark = kit.Pic("Better", tile, "chevron_up", Frame::Center, {42, 42}, {36, 36});
        mark.Image->Color = UiSkin::Heal;
    }
    Label& name = kit.Text("Name", row, ctx.Skin->Title, 38, Frame::RarityInk(rarity), Frame::Center,
                           {-71, 42}, {486, 64}, HAlign::Left);
    name.Text = MarketText::NameOf(item);
    Ellipsis(name);
    Label& lineLabel =
        kit.Text("Line", row, ctx.Skin->Body, 28, Faint(), Frame::Center, {-71, 2}, {486, 36}, HAlign::Left);
    lineLabel.Text = line;
    Ellipsis(lineLabel);
    Label& noteLabel = kit.Text("Note", row, ctx.Skin->Body, 28, Frame::Ink(), Frame::Center, {-71, -34},
                                {486, 36}, HAlign::Left);
    noteLabel.Text = note;
    Ellipsis(noteLabel);
    Kit::Press(row, std::move(tap));
    // Without this entry Draw would not destroy the row, and old rows would pile up under the new
    // ones.
    _rows.push_back(row.Handle());
    y += RowHeight + Gap;
    return row;
}

// Puts the digits at the right end of a row and the coin directly to their left; the offset lifts
// both so that a second line fits beneath.
void MarketView::Price(Node& row, int64_t price, Color color, const std::string& under, float offset) {
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    Label& digits = kit.Text("Price", row, ctx.Skin->Number, 40, color, Frame::Center, {338, offset},
                             {190, 56}, HAlign::Right);
    digits.Text = Loc::Grouped(price);
    // Measured after the text is set, since the width depends on it. The digits end at 338 + 95 =
    // 433. At a width of 120 the 44 wide coin is centred at 283 and leaves a gap of 8. The cap of
    // 190 keeps the coin at the edge of the digits' box for very long prices.
    const float width = std::min(digits.PreferredWidth(), 190.0f);
    kit.Pic("Coin", row, "coin", Frame::Center, {433 - width - 30, offset}, {44, 44});
    if (!under.empty()) {
        Label& u = kit.Text("Under", row, ctx.Skin->Body, 26, Faint(), Frame::Center, {328, offset - 44},
                            {210, 40}, HAlign::Right);
        u.Text = under;
        Ellipsis(u);
    }
}

// Stores the choice for the next start and searches from the first page; tapping the chip already
// chosen sends nothing.
void MarketView::Kind(int k) {
    if (k == _kind)
        return;
    _kind = k;
    Prefs::SetInt(MarketText::KindKey, k);
    Search(0);
}

void MarketView::ToggleBetter() {
    _onlyBetter = !_onlyBetter;
    Prefs::SetInt(MarketText::BetterKey, _onlyBetter ? 1 : 0);
    if (_onlyBetter) {
        Ctx().Toast(Loc::T("Tylko to, co podniesie Moc Twojego bohatera teraz."));
    } else {
        // Sorting by gain is offered only with the better filter, so it falls back to cheapest
        // here. ReadFilters applies the same rule to stored values.
        if (_order == 2)
            _order = 0;
        Ctx().Toast(Loc::T("Wszystkie oferty, każdego poziomu i ścieżki."));
    }
    Search(0);
}

// The index of the chosen word is the minimum rarity itself, so it is kept and stored without
// conversion.
void MarketView::PickRarity() {
    Pick(*_rarity, MarketText::RarityFrom(), 5, _minRarity, [this](int k) {
        _minRarity = k;
        Prefs::SetInt(MarketText::RarityKey, k);
        Search(0);
    });
}

void MarketView::PickSort() {
    // The count cuts the last word, sorting by gain, when the better filter is off; the word list
    // itself stays the same.
    Pick(*_sort, MarketText::SortWords(), MarketText::SortChoices(_onlyBetter), _order, [this](int k) {
        _order = k;
        Prefs::SetInt(MarketText::SortKey, k);
        Search(0);
    });
}

// Opens a list under the anchor button and calls chose with the index of a different choice. Count
// may be smaller than the number of words but not larger, since words[k] is read without a check.
void MarketView::Pick(Node& anchor, const std::vector<std::string>& words, int count, int current,
                      std::function<void(int)> chose) {
    ClosePick();
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    // The layer covers the whole page, so a tap beside the panel lands on it and closes the list.
    Node& layer = kit.Full("Pick", *Root());
    layer.AddImage().Color = {0.02f, 0.015f, 0.02f, 0.6f};
    ShellKit::Tap(layer, [this] {
        ClosePick();
        Ctx().Sound("click");
    });
    _pick = layer.Handle();
    const float width = std::max(anchor.Size.x, 380.0f);
    const float height = count * PickRow + 28;
    // The anchor's lower edge in the layer's coordinates; the panel hangs 8 below it.
    const glm::vec2 low = anchor.ConvertTo(layer, {0, -anchor.Size.y / 2});
    const float half = layer.RectSize().x / 2;
    // Keeps the panel at least 24 from either side. With a layer 1080 wide and a panel of 380 the
    // centre stays within 326 of the middle, so a button at 370 gets its panel at 326.
    const float x = std::clamp(low.x, -half + 24 + width / 2, half - 24 - width / 2);
    Node& panel =
        kit.Pic("Panel", layer, "ledger", Frame::Center, {x, low.y - 8 - height / 2}, {width, height}, true);
    // The panel catches taps on its own gaps and border, which would otherwise reach the layer and
    // close the list.
    panel.HitTarget = true;
    // One function object is shared by all the choice buttons instead of a copy in each.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(chose));
    for (int k = 0; k < count; ++k) {
        Node& b = kit.Secondary("Choice" + std::to_string(k), panel, Frame::Top, {0, -(k * PickRow + 56)},
                                {width - 36, 72}, words[k], [this, k, current, shared] {
                                    ClosePick();
                                    // Picking the current value only closes the list and causes no
                                    // new search.
                                    if (k != current)
                                        (*shared)(k);
                                });
        b.Image->Color = k == current ? glm::vec4(1, 1, 1, 1) : Dim;
        if (Label* w = ShellKit::WordOf(b))
            w->Color = k == current ? UiSkin::GoldLight : UiSkin::Cream;
    }
    ctx.FadeIn(layer);
    ctx.Sound("click");
}

// Does no harm when nothing is open: the handle is then empty and is only cleared again.
void MarketView::ClosePick() {
    if (_pick.Get())
        Ctx().Tree->Destroy(_pick);
    _pick = {};
}

// Page 0 starts a new list, a higher page adds to the current one. The reply handlers change
// fields and reset _drawnFor, and the drawing follows on the next tick.
void MarketView::Search(int page) {
    Service::ServerGame* server = Server();
    if (!server)
        return;
    if (page == 0) {
        _found.clear();
        _more = false;
        _view->Scroll->SetVerticalPosition(*_view, 1);
    }
    _drawnFor.reset();
    // Set together with the reset above, so the next draw shows the loading text or the waiting
    // "show more" button.
    _loading = true;
    Core::Net::MarketSearchMsg f;
    f.Kind = _kind;
    f.MinRarity = static_cast<Core::Items::Rarity>(_minRarity);
    f.Better = _onlyBetter;
    f.Sort = static_cast<Core::Game::MarketSort>(_order);
    f.Page = page;
    // The handlers capture this, and the view may be gone when a reply comes. The weak pointer
    // expires with the view's own _alive and is checked before any member is touched.
    std::weak_ptr<int> alive = _alive;
    server->MarketSearch(
        f,
        [this, alive, page](const Core::Net::MarketPageMsg& reply) {
            if (alive.expired())
                return;
            _loading = false;
            // Cleared again on arrival, because two first-page searches can be under way after
            // quick filter changes and their offers would otherwise be joined.
            if (page == 0)
                _found.clear();
            for (const MarketListing& l : reply.Listings)
                _found.push_back(l);
            _more = reply.More;
            // The page counts only once its offers are here: a refused "show more" asks again
            // for the same page instead of skipping one.
            _page = page;
            _drawnFor.reset();
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            _drawnFor.reset();
            _loading = false;
            Ctx().Deny(text);
        });
}

// Shows the offer at once with what is known locally, then asks for the prices of similar items
// and updates the same card when they arrive.
void MarketView::Card(const MarketListing& offer) {
    Service::ServerGame* server = Server();
    Service::IGameService* game = Game();
    if (!server || !game || !game->Character() || !offer.Item)
        return;
    // Gold and bag space are checked again at the moment of the purchase, since the character may
    // have changed after the card was drawn.
    auto act = [this, offer] {
        const auto now = Game() ? Game()->Character() : nullptr;
        if (!now)
            return;
        if (now->Gold < offer.Price) {
            Ctx().Deny(Loc::F("Brakuje {0} złota.", Loc::Grouped(offer.Price - now->Gold)));
            return;
        }
        if (!Market::Room(*now, Server() ? Server()->Premium() : false)) {
            Ctx().Deny(Service::ServerGame::SayMarket(Core::Game::ErrorCode::BagFull));
            return;
        }
        Buy(offer);
    };
    // Used for the first card and for the update, so both follow the same rule: the button is
    // enabled only with enough gold and room in the bag.
    auto foreign = [act](const MarketText::BuyCard& card, const std::string& lines) {
        ForeignItem f;
        f.Lines = lines;
        f.Word = card.Word;
        f.Confirm = card.Confirm;
        f.Enabled = card.Room && card.Gold;
        f.Act = act;
        f.Compare = true;
        return f;
    };
    const MarketText::BuyCard card =
        MarketText::BuyCardOf(*game->Character(), offer, server->ServerNowMs(), server->Premium());
    ItemCardRequest r;
    r.Mode = ItemCardMode::Listing;
    r.Item = offer.Item;
    r.Listing = offer;
    r.Foreign = foreign(card, card.Lines + card.Warning);
    Ctx().Nav->ShowItem(r);
    // Read after ShowItem, so that the number belongs to the card just opened; the price reply
    // compares it to find out whether that card is still up.
    const uint64_t opening = Ctx().Nav->ItemOpening();
    std::weak_ptr<int> alive = _alive;
    server->MarketPrices(
        0, offer.Id,
        [this, alive, opening, foreign, offer](const Core::Net::MarketPricesMsg& prices) {
            if (alive.expired())
                return;
            // Only the card this check was asked for takes it: a reply for offer A must not put
            // A's buy button over offer B's card.
            if (!Ctx().Nav->ItemShown() || Ctx().Nav->ItemOpening() != opening || opening == 0)
                return;
            Service::ServerGame* s = Server();
            const auto now = Game() ? Game()->Character() : nullptr;
            if (!s || !now)
                return;
            // The lines and the button change where they stand: opening the card again would
            // replay its opening and drop a tap that already asked "Sure?".
            const MarketText::BuyCard fresh =
                MarketText::BuyCardOf(*now, offer, s->ServerNowMs(), s->Premium());
            Ctx().Nav->UpdateItem(foreign(fresh, MarketText::BuyCardPrices(fresh, offer, prices)));
        },
        [](const std::string&) {});
}

void MarketView::Buy(const MarketListing& offer) {
    Service::ServerGame* server = Server();
    if (_busy || !server)
        return;
    // Blocks a second purchase until the reply. Success clears it in the handler, failure through
    // Refused.
    _busy = true;
    std::weak_ptr<int> alive = _alive;
    const int64_t id = offer.Id, price = offer.Price;
    server->BuyListing(
        id, price,
        [this, alive, id, price](const Core::Net::MarketBoughtMsg& reply) {
            if (alive.expired())
                return;
            _busy = false;
            // Takes the bought offer out by its id, so the list is right without another search
            // and keeps its loaded pages.
            std::erase_if(_found, [id](const MarketListing& l) { return l.Id == id; });
            // The listing card closes before the card of the owned item opens, because the offer
            // it shows no longer exists.
            Ctx().Nav->CloseItem();
            if (reply.Item) {
                ItemCardRequest r;
                r.Mode = ItemCardMode::Own;
                r.Uid = reply.Item->Uid;
                Ctx().Nav->ShowItem(r);
                Ctx().Toast(Loc::F("Kupiono: {0} za {1} złota. Jest w torbie.",
                                   MarketText::NameOf(*reply.Item), Loc::Grouped(price)));
            }
            Ctx().Sound("coins");
            _drawnFor.reset();
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            Ctx().Nav->CloseItem();
            Refused(text);
            Search(0);
        });
}

// The common end of a refused request: it releases _busy, shows the server's words and calls
// Collect to bring the player's own market state up to date.
void MarketView::Refused(const std::string& text) {
    _busy = false;
    Ctx().Deny(text);
    Collect(true);
}

} // namespace Taluma::Game::Shell
