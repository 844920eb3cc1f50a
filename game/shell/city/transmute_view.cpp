// The transmutation tab: shelves, the card with its trait rows or offer rows, and the pool.
#include "game/shell/city/transmute_view.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_insight.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/server_game.h"
#include "game/shell/city/transmute_text.h"

namespace Taluma::Game::Shell {

namespace Items = Core::Items;
namespace Tm = Core::Game::Transmutation;
namespace Loc = Core::Loc;
using CityPage::Alpha;
using Core::Game::CharacterState;
using Core::Items::ItemState;
using Engine::Text::HAlign;
using Kit::UiSkin;

namespace {
// Marks the note of the trait the item is bound to; PickColor marks what the player has chosen or
// can tap. Each is parsed on first use and then kept.
const Color& BoundColor() {
    static const Color c = UiSkin::Hex("1f6f68");
    return c;
}
const Color& PickColor() {
    static const Color c = UiSkin::Hex("b8862f");
    return c;
}
constexpr float CardY = -760;
} // namespace

// Builds the fixed nodes once and leaves them hidden. Later drawing only changes their text,
// colour, size and Active flag; the shelf tiles and pool lines are the parts destroyed and made
// anew. The tap handlers capture this, so the view must stay at its address for as long as the
// nodes can be tapped.
TransmuteView::TransmuteView(ShellContext& ctx, Node& page) : _ctx(ctx) {
    ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full("Transmute", page);
    _root = &root;

    Node& card = kit.Pic("Card", root, "ledger", Frame::Top, {0, CardY}, {CardWidth, CardHeight}, true);
    card.HitTarget = true;
    _card = &card;
    _cardHead = CityPage::BuildHead(ctx, card, {-356, 220}, 210, 156, 112, {86, 252}, 50, {86, 198});
    Node& rule = kit.Pic("Rule", card, "", Frame::Center, {0, 146}, {900, 3});
    rule.Image->Color = Alpha(Frame::Ink(), 0.3f);
    _head = CityPage::Words(ctx, "Heading", card, ctx.Skin->Label, 30, Alpha(Frame::Ink(), 0.8f),
                            Frame::Center, {-170, 110}, {560, 44}, HAlign::Left);
    _poolLink = CityPage::Words(ctx, "PoolLink", card, ctx.Skin->Body, 30, PickColor(), Frame::Center,
                                {300, 110}, {320, 44}, HAlign::Right);
    _poolLink.Label->Style.Underline = true;
    _poolLink.Box->HitTarget = true;
    ShellKit::Tap(*_poolLink.Box, [this] { OpenPool(); });
    // The same three rows serve both states of the card. While an offer waits, row 0 is the old
    // trait and row k is Offer[k - 1]; otherwise row k is Affixes[k]. Rows without content are
    // hidden by DrawCard.
    for (int i = 0; i < 3; ++i) {
        Row& r = _rows[i];
        Node& hit = kit.Box("Trait" + std::to_string(i), card, Frame::Center, {0, 50.0f - RowStep * i},
                            {RowWidth, 64});
        // Invisible, but Light tints this image when the row is chosen, so it has to exist.
        hit.AddImage().Color = {0, 0, 0, 0};
        r.Hit = &hit;
        Kit::Press(hit, [this, i] { Tap(i); });
        Node& dot = kit.Pic("Dot", hit, "", Frame::Center, {-426, 0}, {30, 30});
        dot.Image->Sprite = ShellKit::CircleSprite();
        r.Dot = &dot;
        r.Text = CityPage::Words(ctx, "Text", hit, ctx.Skin->Body, 32, Frame::Ink(), Frame::Center, {-131, 0},
                                 {530, 56}, HAlign::Left);
        r.Note = CityPage::Words(ctx, "Note", hit, ctx.Skin->Label, 28, Frame::Ink(), Frame::Center, {290, 0},
                                 {300, 44}, HAlign::Right);
    }
    _coin = &kit.Pic("Coin", card, "coin", Frame::Center, {-392, -198}, {52, 52});
    _price = CityPage::Words(ctx, "Price", card, ctx.Skin->Number, 40, Frame::Ink(), Frame::Center,
                             {-250, -196}, {200, 50}, HAlign::Left);
    // One button for both steps: DrawCard changes its word and Act decides from the item's state
    // what a press does.
    _button = &kit.Primary("Act", card, Frame::Center, {226, -198}, {416, 108}, Loc::T("Transmutuj"),
                           [this] { Act(); });
    _result = CityPage::Words(ctx, "Result", card, ctx.Skin->Body, 30, Frame::Ink(), Frame::Center, {0, -280},
                              {900, 44});

    const CityPage::Shelves shelves = CityPage::BuildShelves(ctx, root, 1108);
    _grid = shelves.Grid;
    _select = shelves.Select;
    _empty = CityPage::Words(ctx, "Empty", root, ctx.Skin->Body, 36, UiSkin::CreamDim, Frame::Top, {0, -550},
                             {900, 120});
    _empty.Label->Style.Wrap = true;
    _empty.Label->Text = Loc::T("Nie masz jeszcze przedmiotów z cechami do przemiany.");

    Node& pool = kit.Full("Pool", root);
    pool.AddImage().Color = {0.02f, 0.015f, 0.02f, 0.7f};
    ShellKit::Tap(pool, [this] { ClosePool(); });
    _pool = &pool;
    Node& plate2 = kit.Pic("Plate", pool, "ledger", Frame::Center, {0, 0}, {1000, 600}, true);
    // The plate gets its own handler so that a tap on the list closes the pool just like a tap
    // beside it.
    ShellKit::Tap(plate2, [this] { ClosePool(); });
    _poolPlate = &plate2;
    _poolTitle = CityPage::Words(ctx, "Title", plate2, ctx.Skin->Title, 44, Frame::Ink(), Frame::Top,
                                 {0, -64}, {880, 56});
    Node& close = kit.Pic("Close", plate2, "seal_close", {1, 1}, {-62, -58}, {84, 84});
    Kit::Press(close, [this] { ClosePool(); });
    _poolList = &kit.Box("List", plate2, Frame::Top, {0, -150}, {900, 0});
    // The box has no height and hangs from its top edge, which lets PoolOf place the lines with
    // plain negative offsets downwards.
    _poolList->Pivot = Frame::Top;
    pool.Active = false;
    root.Active = false;
}

// Looks at the whole branch, so a hidden parent page counts too, while Tick and Refresh test only
// the root's own flag.
bool TransmuteView::Visible() const {
    return _root->ActiveInTree();
}

bool TransmuteView::PoolOpen() const {
    return _pool->Active;
}

// The root must be active before Refresh, which does nothing on a hidden tab. _dirty forces the
// redraw even for an unchanged character, and the emptied result line lets DrawCard write the
// hint. The picked item is kept from the last visit.
void TransmuteView::Show() {
    _root->Active = true;
    _pool->Active = false;
    _result.Label->Text.clear();
    _dirty = true;
    Refresh();
}

void TransmuteView::Hide() {
    _root->Active = false;
}

// True means the press was used up by closing the pool; false leaves it to the caller.
bool TransmuteView::Back() {
    if (!_pool->Active)
        return false;
    ClosePool();
    return true;
}

void TransmuteView::Tick(double dt) {
    if (!_root->Active)
        return;
    _time += dt;
    // Polled on each tick, which is how a new character from the service reaches the tab; the call
    // ends early when nothing has changed.
    Refresh();
    // The ring around the picked tile swells and shrinks between 0.97 and 1.03, one cycle for
    // every 2π/4, about 1.57, of _time.
    const float s = 1 + 0.03f * static_cast<float>(std::sin(4 * _time));
    _select->Scale = {s, s};
}

void TransmuteView::Refresh() {
    Service::IGameService* game = _ctx.Game ? _ctx.Game() : nullptr;
    // Leaving here keeps _dirty set, so a redraw requested while the tab is hidden or has no
    // character is done later.
    if (!game || !game->Character() || !_root->Active)
        return;
    const Service::CharacterPtr now = game->Character();
    // Pointers are compared, not contents: a change shows when the service hands out another
    // character object, or when _dirty is set.
    if (now == _drawnFor && !_dirty)
        return;
    _drawnFor = now;
    _dirty = false;
    const CharacterState& c = *now;
    const TransmuteText::Lists lists = TransmuteText::Shelves(c);
    auto has = [&](const std::vector<const ItemState*>& l) {
        return std::any_of(l.begin(), l.end(), [&](const ItemState* i) { return i->Uid == _uid; });
    };
    // The picked item survives a redraw while it is on a shelf. When it is replaced, -1 makes
    // DrawCard propose a trait afresh, since the old index belonged to another item.
    if (!has(lists.Worn) && !has(lists.Bag)) {
        _uid = TransmuteText::FallbackPick(lists);
        _affix = -1;
    }
    // Headings and tiles from the last draw go first, together with the uid map, which would
    // otherwise lead to destroyed nodes.
    for (const auto& h : _tiles)
        _ctx.Tree->Destroy(h);
    _tiles.clear();
    _tileOf.clear();
    const Core::Combat::HeroSetup hero = Core::Combat::HeroBuilder::From(c);
    // Y runs downwards as negative numbers, and each shelf starts below the bottom returned by the
    // one before. The worn shelf is left out when empty; the bag shelf keeps its heading and says
    // that it has nothing.
    float top = -CityPage::Pad;
    if (!lists.Worn.empty())
        top = LayShelf(Loc::T("Noszone"), lists.Worn, top, hero) - CityPage::Gap;
    const float bottom = LayShelf(lists.Bag.empty() ? Loc::T("W torbie · nic z cechami") : Loc::T("W torbie"),
                                  lists.Bag, top, hero);
    // Turns the negative bottom into a height with a margin: with a Pad of 20, say, and a bottom
    // of -900 the grid is 920 high.
    _grid->Size.y = CityPage::Pad - bottom;
    const bool any = !lists.Worn.empty() || !lists.Bag.empty();
    _empty.Show(!any);
    _card->Active = any;
    // Comes after the shelves because the ring looks up the picked item's tile in _tileOf.
    DrawCard(c);
}

// Adds one heading and its tiles below top and returns the y where the shelf ends. Each node made
// here must go into _tiles, or the next Refresh would leave it behind under the new ones.
float TransmuteView::LayShelf(const std::string& heading, const std::vector<const ItemState*>& items,
                              float top, const Core::Combat::HeroSetup& hero) {
    ShellKit& kit = *_ctx.Kit;
    constexpr float Row = 50;
    CityPage::Text head =
        CityPage::Words(_ctx, "Heading", *_grid, _ctx.Skin->Label, 28, UiSkin::CreamDim, Frame::Top,
                        {0, top - 21}, {CityPage::GridWidth - 8, 36}, HAlign::Left);
    head.Label->Text = heading;
    _tiles.push_back(head.Box->Handle());
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemState& item = *items[i];
        Node& tile =
            CityPage::Tile(_ctx, *_grid, item, CityPage::TileAt(static_cast<int>(i), top, Row), false);
        // A waiting offer gets the large bright sparkle, an item merely bound to a slot the
        // smaller faded one. The offer is tested first because an item can be both.
        if (Tm::Pending(&item)) {
            kit.Pic("Offer", tile, "sparkle", Frame::Center, {58, 58}, {52, 52});
        } else if (item.TransmuteSlot >= 0) {
            Node& s = kit.Pic("Bound", tile, "sparkle", Frame::Center, {58, 58}, {36, 36});
            s.Image->Color = {1, 1, 1, 0.55f};
        }
        // IdleTrait gives -1 while an offer waits, so this seal doesn't appear together with the
        // large sparkle.
        if (TransmuteText::IdleTrait(hero, item) >= 0) {
            Node& seal = kit.Pic("Idle", tile, "level_seal", Frame::Center, {62, -62}, {52, 52});
            kit.Text("Mark", seal, _ctx.Skin->Number, 30, UiSkin::Cream, Frame::Center, {0, 2}, {40, 40})
                .Text = "!";
        }
        // The handler keeps the uid and not the item, because the item belongs to the character of
        // this draw and the tap may come after another has replaced it.
        const int32_t uid = item.Uid;
        Kit::Press(tile, [this, uid] {
            // The pick is frozen during a request, so the answer is shown for the item it was sent
            // for.
            if (_busy)
                return;
            _uid = uid;
            _affix = -1;
            // Emptied so that DrawCard writes the hint for the newly picked item. The tiles don't
            // change with the pick, so the card alone is redrawn.
            _result.Label->Text.clear();
            if (_ctx.Game && _ctx.Game() && _ctx.Game()->Character())
                DrawCard(*_ctx.Game()->Character());
        });
        _tiles.push_back(tile.Handle());
        _tileOf[uid] = tile.Handle();
    }
    return CityPage::ShelfBottom(static_cast<int>(items.size()), top, Row);
}

// A chosen row looks the same whatever may says; may only decides how faint the dot of an unchosen
// row is.
void TransmuteView::Light(Row& row, bool on, bool may) {
    row.Hit->Image->Color = on ? Alpha(PickColor(), 0.16f) : Color{0, 0, 0, 0};
    row.Dot->Image->Color = on ? PickColor() : Alpha(Frame::Ink(), may ? 0.22f : 0.08f);
}

// The rows, price and button are shared by both states, so each branch has to set or clear
// whatever the other may have left. It reads _uid and either _choice or _affix, and corrects the
// latter two when they don't fit the item.
void TransmuteView::DrawCard(const CharacterState& c) {
    const ItemState* item = Items::Inventory::Find(c, _uid);
    if (!item) {
        _select->Active = false;
        return;
    }
    CityPage::Ring(*_select, _tileOf, item->Uid);
    const Items::ItemBase* base = Items::ItemDB::Get(item->Base.str());
    const bool worn = Items::Inventory::IsWorn(c, item->Uid);
    CityPage::DrawHead(_ctx, _cardHead, *item, worn);
    const Core::Combat::HeroSetup hero = Core::Combat::HeroBuilder::From(c);
    // Stays 0 for a bag item; the rows compare against it only when the item is worn.
    const int32_t powerNow = worn ? Items::Gear::Moc(c, hero) : 0;

    if (Tm::Pending(item)) {
        const int n = static_cast<int>(item->Offer.size());
        // The proposal is worked out once for each pair of item and try count. Later redraws with
        // the same pair keep the row the player tapped, and they also spare the character copies
        // BestChoice makes.
        const std::pair<int32_t, int32_t> key{item->Uid, item->Transmutes};
        if (key != _choiceFor) {
            _choice = TransmuteText::BestChoice(c, *item, worn);
            _choiceFor = key;
        }
        // Valid choices run from 0, the old trait, to n, the last offer.
        if (_choice < 0 || _choice > n)
            _choice = 1;
        _head.Label->Text = Loc::T("Która cecha zostaje?");
        _poolLink.Show(false);
        for (int k = 0; k < 3; ++k) {
            Row& r = _rows[k];
            // The old trait takes row 0, so n offers fill n + 1 rows: two offers use all three.
            r.Hit->Active = k <= n;
            if (k > n)
                continue;
            // The slot is tested for below zero before the cast to an unsigned type; without a
            // valid slot the row names no trait.
            const bool slotOk =
                item->TransmuteSlot >= 0 && static_cast<size_t>(item->TransmuteSlot) < item->Affixes.size();
            const std::string trait =
                k == 0 ? (slotOk ? TransmuteText::Trait(*item, base, item->Affixes[item->TransmuteSlot])
                                 : std::string())
                       : TransmuteText::Trait(*item, base, item->Offer[k - 1]);
            r.Text.Set(k == 0 ? Loc::F("Zostaw: {0}", trait) : trait, Frame::Ink());
            Light(r, k == _choice, true);
            // The old trait gets no note, being the state the offers are measured against: 1230
            // with the offer and 1200 now reads as a gain of 30.
            if (worn && k > 0) {
                const TransmuteText::Note note =
                    TransmuteText::OfferNote(TransmuteText::MocWith(c, *item, k) - powerNow);
                r.Note.Set(note.Text, note.Tone > 0   ? Frame::Good()
                                      : note.Tone < 0 ? Frame::Bad()
                                                      : Alpha(Frame::Ink(), 0.6f));
            } else {
                r.Note.Label->Text.clear();
            }
        }
        _coin->Active = false;
        _price.Label->Text.clear();
        if (Label* w = ShellKit::WordOf(*_button))
            w->Text = Loc::T("Wybierz");
        ShellKit::Enable(*_button, true);
    } else {
        // Keeps the player's trait as long as it may still be changed. A fresh pick arrives here
        // with -1 and takes the proposal.
        if (_affix < 0 || !Tm::MayChange(*item, _affix))
            _affix = TransmuteText::DefaultAffix(c, *item, worn, hero);
        _head.Label->Text =
            item->TransmuteSlot < 0 ? Loc::T("Którą cechę zmienić?") : Loc::T("Przemieniana cecha");
        const size_t pool = Tm::Pool(*item).size();
        _poolLink.Label->Text = Loc::F("Możliwe cechy ({0})", static_cast<int64_t>(pool));
        _poolLink.Show(pool > 0);
        for (int k = 0; k < 3; ++k) {
            Row& r = _rows[k];
            r.Hit->Active = static_cast<size_t>(k) < item->Affixes.size();
            if (!r.Hit->Active)
                continue;
            const bool may = Tm::MayChange(*item, k);
            const Items::Affix& a = item->Affixes[k];
            r.Text.Set(TransmuteText::Trait(*item, base, a), Alpha(Frame::Ink(), may ? 1.0f : 0.4f));
            Light(r, k == _affix, may);
            // The order matters: the bound trait is labelled as such even if it is idle, and an
            // idle one says so instead of showing its worth. For the rest of a worn item the note
            // is what the trait adds: 1200 now and 1150 without it gives 50, and a negative
            // difference is shown as 0.
            if (k == item->TransmuteSlot)
                r.Note.Set(Loc::T("przemieniana"), BoundColor());
            else if (Items::ItemInsight::Idle(hero, a))
                r.Note.Set(Loc::T("nie działa"), Frame::Bad());
            else if (worn)
                r.Note.Set(Loc::F("{0} Mocy", std::max(0, powerNow - TransmuteText::MocWithout(c, *item, k))),
                           Alpha(Frame::Ink(), may ? 0.7f : 0.35f));
            else
                r.Note.Label->Text.clear();
        }
        _coin->Active = true;
        const int64_t cost = Tm::Cost(*item);
        _price.Set(Loc::Grouped(cost), c.Gold < cost ? Frame::Bad() : Frame::Ink());
        if (Label* w = ShellKit::WordOf(*_button))
            w->Text = Loc::T("Transmutuj");
        // Act repeats this check when pressed, because it works on the character of that moment
        // and not on the one drawn.
        ShellKit::Enable(*_button, Tm::CanTransmute(c, item, _affix) == Core::Game::ErrorCode::None);
    }
    // Only an empty line gets the hint, so the message of the last action outlives the redraw that
    // follows it. Show and a tap on a tile empty the line.
    if (_result.Label->Text.empty())
        _result.Set(TransmuteText::Hint(*item), Alpha(Frame::Ink(), 0.75f));
}

// The row number is used as it is: as a choice, with 0 for the old trait, while an offer waits,
// otherwise as a trait index.
void TransmuteView::Tap(int row) {
    Service::IGameService* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (_busy || !game || !game->Character())
        return;
    const CharacterState& c = *game->Character();
    const ItemState* item = Items::Inventory::Find(c, _uid);
    if (!item)
        return;
    if (Tm::Pending(item)) {
        _choice = row;
    } else if (Tm::MayChange(*item, row)) {
        _affix = row;
    } else {
        // The earlier selection stays and nothing is redrawn.
        _ctx.Deny(Loc::T("Ten przedmiot zmienia już inną cechę: tylko ją można przemieniać dalej."));
        return;
    }
    DrawCard(c);
}

// Sends one of two requests: the pick from a waiting offer, or a new try on the chosen trait.
// _busy is held from just before the request until its answer, and meanwhile taps on tiles, rows,
// the button and the pool link do nothing.
void TransmuteView::Act() {
    Service::IGameService* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (_busy || !game || !game->Character())
        return;
    const auto c = game->Character();
    const ItemState* item = Items::Inventory::Find(*c, _uid);
    if (!item)
        return;
    const Items::ItemBase* base = Items::ItemDB::Get(item->Base.str());
    // The answer may come after the view is gone. Callbacks must test this token before they touch
    // any member.
    std::weak_ptr<int> alive = _alive;
    // Shared by both requests. It unlocks the tab and shows the reason, while the choice stays as
    // it was for another attempt.
    auto refused = [this, alive](const std::string& text) {
        if (alive.expired())
            return;
        _busy = false;
        _ctx.Deny(text);
    };
    if (Tm::Pending(item)) {
        const bool slotOk =
            item->TransmuteSlot >= 0 && static_cast<size_t>(item->TransmuteSlot) < item->Affixes.size();
        // Both names are made before the request and captured as strings, because the offer they
        // are read from may be gone when the answer comes.
        const std::string was =
            slotOk ? TransmuteText::Trait(*item, base, item->Affixes[item->TransmuteSlot]) : "";
        const std::string took = _choice > 0 && static_cast<size_t>(_choice) <= item->Offer.size()
                                     ? TransmuteText::Trait(*item, base, item->Offer[_choice - 1])
                                     : std::string();
        const bool kept = _choice <= 0;
        // Set before the call: if the answer came within it, setting the flag afterwards would
        // leave the tab locked.
        _busy = true;
        game->PickTransmute(
            item->Uid, _choice,
            [this, alive, was, took, kept] {
                if (alive.expired())
                    return;
                _busy = false;
                // Written before Refresh, so that DrawCard finds the line filled and doesn't put
                // the hint there.
                _result.Set(kept ? Loc::F("Zostaje {0}.", was) : Loc::F("Nowa cecha: {0}.", took),
                            Frame::Good());
                _ctx.Sound(kept ? "page" : "forged");
                // Forces the redraw even if the service still holds the same character object.
                _dirty = true;
                Refresh();
            },
            refused);
        return;
    }
    const auto code = Tm::CanTransmute(*c, item, _affix);
    // Handled apart from the other refusals to name the missing sum: a cost of 300 with 220 gold
    // says 80. Neither refusal has set _busy yet, so there is nothing to unlock.
    if (code == Core::Game::ErrorCode::NotEnoughGold) {
        _ctx.Deny(Loc::F("Brakuje {0} złota.", Loc::Grouped(Tm::Cost(*item) - c->Gold)));
        return;
    }
    if (code != Core::Game::ErrorCode::None) {
        _ctx.Deny(Service::ServerGame::Say(code));
        return;
    }
    _busy = true;
    game->Transmute(
        item->Uid, _affix,
        [this, alive] {
            if (alive.expired())
                return;
            _busy = false;
            _result.Set(Loc::T("Dwie nowe cechy do wyboru. Stara też może zostać."), Frame::Ink());
            _ctx.Sound("potion");
            // The redraw moves the card on to the offer rows once the character carries the offer.
            _dirty = true;
            Refresh();
        },
        refused);
}

void TransmuteView::OpenPool() {
    Service::IGameService* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (_busy || !game || !game->Character())
        return;
    const ItemState* item = Items::Inventory::Find(*game->Character(), _uid);
    // DrawCard hides the link while an offer waits; this holds the same rule for the state at the
    // moment of the tap.
    if (!item || Tm::Pending(item))
        return;
    // The old lines are removed here and not on closing, so a closed pool keeps its nodes until it
    // is opened again.
    for (const auto& h : _poolLines)
        _ctx.Tree->Destroy(h);
    _poolLines.clear();
    const TransmuteText::Pool pool = TransmuteText::PoolOf(*item);
    _poolTitle.Label->Text = pool.Title;
    for (const TransmuteText::PoolLine& line : pool.Lines) {
        CityPage::Text t = CityPage::Words(_ctx, "Line", *_poolList, _ctx.Skin->Body, 28, Frame::Ink(),
                                           Frame::Top, {line.X, line.Y}, {440, 44}, HAlign::Left);
        t.Label->Text = line.Text;
        _poolLines.push_back(t.Box->Handle());
    }
    CityPage::Text note = CityPage::Words(_ctx, "Note", *_poolList, _ctx.Skin->Body, 28,
                                          Alpha(Frame::Ink(), 0.75f), Frame::Top, {0, pool.NoteY}, {880, 80});
    note.Label->Style.Wrap = true;
    note.Label->Text = Loc::T("Próba losuje dwie z nich. Wartość wypada w podanym zakresie, jak przy łupie "
                              "tej rzadkości i poziomu.");
    // The note is kept with the trait lines so that it is destroyed with them at the next opening.
    _poolLines.push_back(note.Box->Handle());
    // The pool differs from item to item, so the plate is resized on each opening to fit its
    // longer column.
    _poolPlate->Size = {1000, pool.PlateHeight};
    _pool->Active = true;
    // Moved behind its siblings in order, so that it is drawn over the card and shelves.
    _pool->SetAsLastSibling();
    _ctx.FadeIn(*_pool);
    _ctx.Sound("page");
}

void TransmuteView::ClosePool() {
    _pool->Active = false;
}

} // namespace Taluma::Game::Shell
