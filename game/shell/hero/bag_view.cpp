// The bag page: building, the grid and the four presses.
#include "game/shell/hero/bag_view.h"

#include <algorithm>

#include "core/net/character_copy.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"
#include "game/shell/frame/item_tile.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Gear = Core::Items::Gear;
namespace Inv = Core::Items::Inventory;
namespace Prefs = Service::SafePrefs;
using namespace CardWidgets;
using Engine::Text::HAlign;

namespace {

// Builds the bag page a single time, hidden, and afterwards redraws it from the character's
// current state. A press on a filter or the sort plate changes a field of the view and calls
// Refresh, which rebuilds the tiles and works out the captions of the two big buttons. Automatic
// salvage, equip-best and salvage-worse change nothing here themselves: they send a request to the
// game service and report through toasts. Salvage, and equipping that costs something, need two
// taps; the first turns the button's caption into a question, and TickTimers puts the caption back
// when the wait runs out. The captions therefore have three writers, which share _worse,
// _bestLabel and the two SecondTap fields.
constexpr std::array<const char*, 4> FilterIcons = {"grid_all", "stat_attack", "work_coat", "medallion"};
constexpr float Step = BagOrder::Cell + BagOrder::Gap;

// The number k is also the index into FilterIcons and the value the tab press casts to
// BagOrder::Filter, so the three must keep the same order. Anything outside 1 to 3 gets the word
// for the whole bag.
std::string FilterWord(int k) {
    switch (k) {
    case 1:
        return Loc::T("bag", "Broń");
    case 2:
        return Loc::T("Pancerz");
    case 3:
        return Loc::T("Biżuteria");
    default:
        return Loc::T("Wszystko");
    }
}

} // namespace

// Creates the nodes and keeps handles to those that Refresh fills later. Figures that depend on
// the character stay unset until then.
BagView::BagView(ShellContext& ctx) : ShellView(ctx) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& skin = kit.Skin();
    // The stored number is clamped before the cast, so a stray preference cannot produce a value
    // outside the enum: -1 becomes 0, and anything too large becomes the last order.
    _sort = static_cast<BagOrder::Sort>(std::clamp(Prefs::GetInt(SortKey, 0), 0, BagOrder::SortCount - 1));

    Node& root = kit.Full("Bag", *Ctx().Layers.CharUi);
    SetRoot(root);
    Node& backdrop = kit.Box("Backdrop", root, Frame::Center, {0, 0}, {0, 0});
    // With the anchors stretched over the root, Size is added to the root's own size: 600 wider
    // and 1200 taller in total, so the page colour runs past its edges.
    backdrop.AnchorMin = {0, 0};
    backdrop.AnchorMax = {1, 1};
    backdrop.Size = {600, 1200};
    backdrop.AddImage().Color = Frame::PageColor;
    backdrop.HitTarget = true; // nothing of the tab below takes a press

    kit.BackSeal(root, [this] { Close(); });
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Frame::Top, {-40, -262}, {560, 146});
    Text(kit, "Title", ribbon, skin.Title, 56, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(146),
         {440, 70})
        .Label->Text = Loc::T("Torba");
    Node& plate = kit.Pic("Capacity", root, "label_tab", Frame::Top, {372, -262}, {200, 76}, true);
    _capacity =
        Text(kit, "Count", plate, skin.Number, 34, UiSkin::Cream, Frame::Center, {0, 2}, {180, 50}).Handle();

    // Centres are 254 apart and a tab is 248 wide, which leaves a gap of 6 between neighbours.
    const float xs[] = {-381, -127, 127, 381};
    for (int k = 0; k < 4; k++) {
        Node& tab = kit.Pic("Filter" + std::to_string(k), root, "label_tab", Frame::Top, {xs[k], -392},
                            {248, 112}, true);
        // k is captured by value, because the loop variable is gone by the time the tab is
        // pressed.
        Kit::Press(tab, [this, k] { SetFilter(static_cast<BagOrder::Filter>(k)); });
        kit.Pic("Icon", tab, FilterIcons[k], Frame::Center, {0, 18}, {50, 50});
        Node& word =
            Text(kit, "Word", tab, skin.Label, 28, UiSkin::Cream, Frame::Center, {0, -30}, {228, 36});
        word.Label->Effects.OutlineWidth = 0.2f;
        word.Label->Effects.OutlineColor = UiSkin::Soot;
        word.Label->Text = FilterWord(k);
        _filters[k] = tab.Handle();
    }

    Node& sort = kit.Pic("Sort", root, "label_tab", Frame::Top, {-280, -508}, {460, 84}, true);
    Kit::Press(sort, [this] { StepSort(); });
    Text(kit, "Lead", sort, skin.Body, 30, UiSkin::CreamDim, Frame::Center, {-118, 2}, {170, 44},
         HAlign::Right)
        .Label->Text = Loc::T("Kolejność:");
    _sortValue = Text(kit, "Value", sort, skin.Title, 34, UiSkin::GoldLight, Frame::Center, {82, 2},
                      {200, 48}, HAlign::Left)
                     .Handle();
    kit.Pic("Arrow", sort, "arrow_seal", Frame::Center, {200, 0}, {54, 54});
    _best = kit.Primary("Best", root, Frame::Top, {240, -508}, {540, 96}, Loc::T("Załóż najlepsze"),
                        [this] { EquipBest(); })
                .Handle();

    Node& panel = kit.Pic("Panel", root, "plate", Frame::Center, {0, 0}, {0, 0}, true);
    panel.AnchorMin = {0, 0};
    panel.AnchorMax = {1, 1};
    panel.Pivot = {0.5f, 0.5f};
    // 30 from either side, 418 from the bottom and 566 from the top.
    panel.Size = {-60, -(418 + 566)};
    // The centre moves by half the difference of the two margins: (418 - 566) / 2 = -74, so the
    // panel sits 74 below the middle and both margins come out as stated.
    panel.Pos = {0, (418 - 566) / 2.0f};
    Node& view = kit.Full("View", panel);
    // Stretched like the panel, the view ends 24 inside it on each side.
    view.Size = {-48, -48};
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    view.HitTarget = true;
    Node& grid = kit.Box("Grid", view, Frame::Top, {0, 0}, {936, 0});
    // With the pivot on the top edge, the height that Refresh sets later grows downwards and the
    // first row stays in place. The width of 936 is the one DrawTile and EmptyTile halve to 468.
    grid.Pivot = {0.5f, 1};
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    view.Scroll->Content = grid.Handle();
    view.Scroll->Horizontal = false;
    ScrollHint::Add(view, UiSkin::Soot);
    _view = view.Handle();
    _grid = grid.Handle();

    // The empty-bag message is a child of the view and not of the grid, so it neither scrolls with
    // the tiles nor goes when they are destroyed.
    Node& empty = kit.Box("Empty", view, Frame::Center, {0, 20}, {820, 360});
    Node& satchel = kit.Pic("Satchel", empty, "satchel", Frame::Center, {0, 110}, {132, 132});
    satchel.Image->Color.a = 0.55f;
    _emptyHead =
        Text(kit, "Head", empty, skin.Title, 50, UiSkin::Cream, Frame::Center, {0, 10}, {800, 64}).Handle();
    Node& body =
        Text(kit, "Body", empty, skin.Body, 34, UiSkin::CreamDim, Frame::Center, {0, -80}, {760, 90});
    body.Label->Style.Wrap = true;
    body.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _empty = body.Handle();
    _emptyState = empty.Handle();

    Node& autoBar = kit.Pic("Auto", root, "label_tab", Frame::Bottom, {0, 360}, {1020, 80}, true);
    Kit::Press(autoBar, [this] { StepAuto(); });
    Text(kit, "Lead", autoBar, skin.Body, 32, UiSkin::Cream, Frame::Center, {-230, 2}, {500, 46},
         HAlign::Left)
        .Label->Text = Loc::T("Rozbieraj łup od razu:");
    _autoValue = Text(kit, "Value", autoBar, skin.Title, 38, UiSkin::GoldLight, Frame::Center, {225, 2},
                      {400, 50}, HAlign::Right)
                     .Handle();
    kit.Pic("Arrow", autoBar, "arrow_seal", Frame::Center, {472, 0}, {58, 58});
    Node& materials = kit.Pic("Materials", root, "label_tab", Frame::Bottom, {-350, 252}, {320, 96}, true);
    kit.Pic("Icon", materials, "materials", Frame::Center, {-110, 0}, {74, 74});
    _materials =
        Text(kit, "Count", materials, skin.Number, 38, UiSkin::GoldLight, Frame::Center, {40, 2}, {200, 50})
            .Handle();
    _salvage = kit.Primary("Salvage", root, Frame::Bottom, {170, 252}, {680, 112}, Loc::T("Rozbierz gorsze"),
                           [this] { SalvageWorse(); })
                   .Handle();
    // The page starts hidden; Open activates it.
    root.Active = false;
}

// The key carries the character's id, for example "taluma.bag.seen.7", so each character has its
// own mark of what has been seen.
std::string BagView::SeenKey(const Core::Game::CharacterState& c) {
    return "taluma.bag.seen." + std::to_string(c.Id);
}

// Shows the page and marks it dirty without calling Refresh directly.
void BagView::Open() {
    auto* game = Game();
    if (game && game->Character()) {
        const auto& c = *game->Character();
        // Uids above this mark get the "new" dot. With nothing stored the fallback is the newest
        // uid handed out, so a first visit shows no dots: if NextItemUid is 41 the mark is 40, and
        // item 40 is not above it. The value is read on opening and then kept, so dots stay while
        // the page is open.
        _seenBefore = Prefs::GetInt(SeenKey(c), c.NextItemUid - 1);
    }
    // A salvage question left from an earlier visit must not count as the first of two taps.
    _salvageTap.Disarm();
    Node* root = Root();
    root->Active = true;
    MarkDirty();
    Raise();
    Ctx().FadeIn(*root);
    Ctx().Sound("page");
    Ctx().Nav->PageOpened("bag");
}

void BagView::Close() {
    // A call on a hidden page stops here, so the seen mark moves only when the page was really
    // showing.
    if (!Visible())
        return;
    ShellView::Close();
    auto* game = Game();
    // Everything created up to now counts as seen, including items that arrived while the page was
    // open.
    if (game && game->Character())
        Prefs::SetInt(SeenKey(*game->Character()), game->Character()->NextItemUid - 1);
}

// The filter lives in this object alone; unlike the sort order it is not written to the
// preferences.
void BagView::SetFilter(BagOrder::Filter f) {
    _filter = f;
    MarkDirty();
    Refresh();
}

void BagView::StepSort() {
    // The remainder leads from the last order back to 0. The choice is stored at once, so the
    // constructor finds it next time.
    _sort = static_cast<BagOrder::Sort>((static_cast<int>(_sort) + 1) % BagOrder::SortCount);
    Prefs::SetInt(SortKey, static_cast<int>(_sort));
    MarkDirty();
    Refresh();
}

// Reads _worse as the last Refresh left it, so _worse must be filled before the caption is built.
// An empty list gives the plain words without a count.
std::string BagView::SalvageWord() const {
    return _worse.empty() ? Loc::T("Rozbierz gorsze").str()
                          : Loc::F("Rozbierz gorsze ({0})", static_cast<int>(_worse.size()));
}

// Redraws the whole page from the character. It does nothing while the page is hidden or no
// character is loaded.
void BagView::Refresh() {
    auto* game = Game();
    if (!game || !game->Character() || !Visible())
        return;
    // The pointer is held for the whole redraw, so c stays one and the same state even if the
    // service takes on a new one.
    const Service::CharacterPtr hold = game->Character();
    const auto& c = *hold;
    const int32_t count = Inv::BagCount(c);
    SetText(_capacity.Get(), std::to_string(count) + " / " + std::to_string(game->BagCapacity()));
    SetColor(_capacity.Get(), BagOrder::BagColor(count, game->BagCapacity(), UiSkin::Cream));
    SetText(_materials.Get(), Loc::Grouped(c.Materials));
    SetText(_autoValue.Get(), BagOrder::AutoWord(c.AutoSalvage));
    // A negative setting is drawn dim; zero and above are drawn in gold.
    SetColor(_autoValue.Get(), c.AutoSalvage < 0 ? UiSkin::CreamDim : UiSkin::GoldLight);
    SetText(_sortValue.Get(), BagOrder::SortWord(_sort));
    for (int k = 0; k < 4; k++) {
        Node* tab = _filters[k].Get();
        const bool on = static_cast<int>(_filter) == k;
        tab->Image->Color = on ? Color{1, 1, 1, 1} : Color{0.60f, 0.56f, 0.53f, 1};
        SetColor(tab->Child("Word"), on ? UiSkin::GoldLight : UiSkin::CreamDim);
    }

    // The gains pair an item's uid with a number, and best holds a set of uids. The gains decide
    // the chevrons, the input to sorting and whether the button is enabled; the caption counts the
    // best ones.
    const auto gains = Gear::Gains(c);
    const auto best = Gear::BestCandidates(c, &gains);
    // Stored even while the question is showing, so whoever restores the caption later puts back
    // the current count.
    _bestLabel = gains.empty() ? Loc::T("Załóż najlepsze").str()
                               : Loc::F("Załóż najlepsze ({0})", static_cast<int>(best.size()));
    // While the button waits for its second tap it shows the question, and a redraw in between
    // must not wipe it.
    if (!_bestTap.Armed(Now()))
        if (Label* w = ShellKit::WordOf(*_best.Get()))
            w->Text = _bestLabel;
    ShellKit::Enable(*_best.Get(), !gains.empty());

    // Tiles are rebuilt rather than reused. Filler cells are in the same list, so they go too; a
    // handle whose node has already gone is passed over.
    for (const H& tile : _tiles)
        if (tile)
            Ctx().Tree->Destroy(tile);
    _tiles.clear();
    std::map<int32_t, double> gainMap(gains.begin(), gains.end());
    const auto list = BagOrder::List(c, _filter, _sort, gainMap);
    // Cells beyond the list become empty tiles. The count must not be smaller than the list, or
    // the last items would get no tile.
    const int cells = BagOrder::Cells(static_cast<int>(list.size()));
    for (int k = 0; k < cells; k++) {
        if (k < static_cast<int>(list.size()))
            DrawTile(list[static_cast<size_t>(k)], k, gains, best, c.Level);
        else
            EmptyTile(k);
    }
    // The grid is the scroll view's content, so its height has to follow the new number of cells.
    _grid->Size = {936, BagOrder::GridHeight(cells)};

    _emptyState->Active = list.empty();
    if (list.empty()) {
        // count covers the whole bag and list only what the filter lets through, which separates
        // an empty bag from an empty category.
        const bool none = count == 0;
        SetText(_emptyHead.Get(),
                none ? Loc::T("Torba jest pusta").str() : Loc::T("Nic w tej kategorii").str());
        SetText(_empty.Get(), none ? Loc::T("Łup z walk i skrzyni trafia tutaj.").str()
                                   : Loc::T("Reszta torby czeka pod „Wszystko”.").str());
    }

    // Kept for the caption and the enabled state; SalvageWorse works out its own list when
    // pressed.
    _worse = Gear::Worse(c, BagOrder::WorseUpTo);
    if (!_salvageTap.Armed(Now()))
        if (Label* w = ShellKit::WordOf(*_salvage.Get()))
            w->Text = SalvageWord();
    ShellKit::Enable(*_salvage.Get(), !_worse.empty());
}

// Draws the item in cell k with its marks and opens the item card on a press.
void BagView::DrawTile(const Core::Items::ItemState& item, int k,
                       const std::vector<std::pair<int32_t, double>>& gains, const std::set<int32_t>& best,
                       int32_t level) {
    const ShellKit& kit = *Ctx().Kit;
    // The anchor is the middle of the grid's top edge, so half the width, 468, is taken off. The
    // first column's centre lies 88 from the left edge: cell 0 gets x = 88 - 468 = -380 and y =
    // -88.
    const float x = (k % BagOrder::Columns) * Step + 88 - 468;
    const int row = k / BagOrder::Columns;
    const float y = -static_cast<float>(row) * Step - 88;
    Node& tile = ItemTile(kit, "Tile" + std::to_string(k), *_grid.Get(), item, {x, y}, true);
    // Above the hero's level the icon is dimmed red.
    if (item.Level > level)
        tile.Child("Icon")->Image->Color = {1, 0.55f, 0.50f, 0.75f};
    const bool better =
        std::any_of(gains.begin(), gains.end(), [&](const auto& g) { return g.first == item.Uid; });
    // The best candidates get a larger gold chevron; other items that would still be a gain get a
    // smaller one in the Heal colour.
    if (better) {
        const bool top = best.count(item.Uid) > 0;
        Node& chevron = kit.Pic("Better", tile, "chevron_up", Frame::Center, {58, 58},
                                top ? glm::vec2{46, 46} : glm::vec2{40, 40});
        chevron.Image->Color = top ? UiSkin::GoldLight : UiSkin::Heal;
    }
    // The padlock and the "new" dot share a corner, so a locked item shows the padlock even when
    // it is new.
    if (item.Locked) {
        Node& lock = kit.Pic("Lock", tile, "padlock", Frame::Center, {-60, 60}, {36, 36});
        lock.Image->Color = UiSkin::Cream;
    } else if (item.Uid > _seenBefore) {
        Node& dot = kit.Pic("New", tile, "", Frame::Center, {-60, 60}, {22, 22});
        dot.Image->Sprite = ShellKit::DotSprite();
        dot.Image->Color = UiSkin::TealGlow;
    }
    // The press keeps the uid and not the item, since the reference belongs to a state that may
    // have been replaced by then.
    const int32_t uid = item.Uid;
    Kit::Press(tile, [this, uid] {
        ItemCardRequest request;
        request.Mode = ItemCardMode::Own;
        request.Uid = uid;
        Ctx().Nav->ShowItem(request);
    });
    // Registered so that the next Refresh can destroy it.
    _tiles.push_back(tile.Handle());
}

// The position uses the same arithmetic as DrawTile, and the two must change together or fillers
// would not line up with items. No press is attached.
void BagView::EmptyTile(int k) {
    const float x = (k % BagOrder::Columns) * Step + 88 - 468;
    const int row = k / BagOrder::Columns;
    const float y = -static_cast<float>(row) * Step - 88;
    Node& tile = Ctx().Kit->Pic("Cell" + std::to_string(k), *_grid.Get(), "item_tile", Frame::Top, {x, y},
                                {BagOrder::Cell, BagOrder::Cell});
    tile.Image->Color = {0.55f, 0.50f, 0.46f, 0.55f};
    _tiles.push_back(tile.Handle());
}

void BagView::StepAuto() {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const int32_t next = BagOrder::NextAuto(game->Character()->AutoSalvage);
    // The view does not write the setting itself; the bar shows what Refresh later reads from the
    // character.
    game->SetAutoSalvage(next, Ctx().Refusal());
    // Shown at once; a refusal follows it.
    Ctx().Toast(BagOrder::AutoToast(next));
}

// Tries the change on a copy first to learn its price and its gain in Moc, asks for a second tap
// if it costs anything, and then sends the real request.
void BagView::EquipBest() {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const Service::CharacterPtr hold = game->Character();
    const auto& c = *hold;
    // Gear::EquipBest alters the state it is given, so it works on a copy and the live character
    // stays as it is.
    Core::Game::CharacterState copy = Core::Net::CharacterCopy::Of(c);
    const auto preview = Gear::EquipBest(copy);
    if (preview.empty()) {
        Ctx().Deny(Loc::T("Nic w torbie nie jest lepsze od tego, co nosisz."));
        return;
    }
    // The price is what the trial run took from the copy: 500 materials before and 380 after make
    // 120.
    const int64_t materials = c.Materials - copy.Materials;
    const int64_t gold = c.Gold - copy.Gold;
    const bool free = materials <= 0 && gold <= 0;
    // When it is free, the left side ends the test and the request goes out on the first press.
    // Otherwise Tap has to return true, and until it does the caption shows the price.
    if (!free && !_bestTap.Tap(Now())) {
        if (Label* w = ShellKit::WordOf(*_best.Get()))
            w->Text = Loc::F("Na pewno? {0} mat. i {1} zł", Loc::Grouped(materials), Loc::Grouped(gold));
        return;
    }
    // The free path also comes through here, where a question from an earlier, paid offer may
    // still be armed.
    _bestTap.Disarm();
    if (Label* w = ShellKit::WordOf(*_best.Get()))
        w->Text = _bestLabel;
    const std::string moved = free ? std::string()
                                   : " · " + Loc::F("ulepszenia przeniesione za {0} mat. i {1} zł",
                                                    Loc::Grouped(materials), Loc::Grouped(gold));
    const int32_t before = Gear::Moc(c, Core::Combat::HeroBuilder::From(c));
    const int32_t after = Gear::Moc(copy, Core::Combat::HeroBuilder::From(copy));
    std::vector<int32_t> uids;
    uids.reserve(preview.size());
    for (const auto& [uid, slot] : preview)
        uids.push_back(uid);
    // The callback copies all it needs and does not capture this, so it does not depend on the
    // view when the answer comes.
    auto toast = Ctx().Toast;
    auto game_ = Ctx().Game;
    game->EquipBest(
        [toast, game_, uids, before, after, moved] {
            // The names come from the new character.
            auto* g = game_ ? game_() : nullptr;
            const auto now = g ? g->Character() : nullptr;
            std::string names;
            for (int32_t uid : uids)
                if (const auto* item = now ? Inv::Find(*now, uid) : nullptr) {
                    if (!names.empty())
                        names += ", ";
                    names += Core::Items::LegendaryDB::NameOf(*item) + ShellKit::Plus(*item);
                }
            toast(Loc::F("Założone: {0}. Moc {1} → {2}", names, Loc::Grouped(before), Loc::Grouped(after)) +
                  moved);
        },
        Ctx().Refusal());
    // Plays as the request is sent, without waiting for the answer.
    Ctx().Sound("equip");
}

// The first press asks, the second sends the request. Both work out the list afresh from the
// character instead of using _worse.
void BagView::SalvageWorse() {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const Service::CharacterPtr hold = game->Character();
    const std::vector<int32_t> uids = Gear::Worse(*hold, BagOrder::WorseUpTo);
    if (uids.empty()) {
        Ctx().Deny(HeroText::NothingWorse());
        return;
    }
    // This sum appears in the question alone; the toast afterwards reports the amount the service
    // returns.
    const int64_t pay = HeroText::SalvagePay(*hold, uids);
    if (_salvageTap.Tap(Now())) {
        if (Label* w = ShellKit::WordOf(*_salvage.Get()))
            w->Text = SalvageWord();
        auto toast = Ctx().Toast;
        const int count = static_cast<int>(uids.size());
        game->Salvage(
            uids, [toast, count](int64_t got) { toast(HeroText::WorseSalvaged(count, got)); },
            Ctx().Refusal());
        return;
    }
    if (Label* w = ShellKit::WordOf(*_salvage.Get()))
        w->Text = Loc::F("Na pewno? {0} za +{1}", static_cast<int>(uids.size()), Loc::Grouped(pay));
}

// Restores a caption once its question has run out. The time comes from Now(), so the frame's
// delta is unused.
void BagView::TickTimers(double) {
    if (_salvageTap.Expired(Now())) {
        if (Label* w = ShellKit::WordOf(*_salvage.Get()))
            w->Text = SalvageWord();
    }
    if (_bestTap.Expired(Now())) {
        if (Label* w = ShellKit::WordOf(*_best.Get()))
            w->Text = _bestLabel;
    }
}

} // namespace Taluma::Game::Shell
