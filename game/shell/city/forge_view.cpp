// The smith page: shelves, the item card with its preview, and the three actions.
#include "game/shell/city/forge_view.h"

#include <cmath>
#include <numbers>

#include "core/rules/items/forge.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/service/server_game.h"
#include "game/shell/city/forge_text.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell {

namespace Items = Core::Items;
namespace Forge = Core::Items::Forge;
namespace Loc = Core::Loc;
using CityPage::Alpha;
using Core::Game::CharacterState;
using Core::Items::ItemState;
using Engine::Text::HAlign;
using Kit::UiSkin;

namespace {
// The three action buttons share this height. BuildCard creates them at it and Lay writes it back
// on each draw, so changing it moves the whole row.
constexpr float ButtonY = -160;
} // namespace

ForgeView::ForgeView(ShellContext& ctx) : ShellView(ctx) {
    ShellKit& kit = *ctx.Kit;
    Node& root = CityPage::Page(ctx, "Smith", Loc::T("Kowal"), [this] { Leave(); });
    SetRoot(root);

    Node& chip = kit.Pic("Materials", root, "label_tab", Frame::Top, {372, -262}, {232, 84}, true);
    kit.Pic("Icon", chip, "materials", Frame::Center, {-70, 0}, {60, 60});
    _materials = CityPage::Words(ctx, "Count", chip, ctx.Skin->Number, 36, UiSkin::GoldLight, Frame::Center,
                                 {30, 2}, {130, 48});
    Kit::Outline(*_materials.Label, 0.2f, UiSkin::Soot);

    BuildCard(root);

    const CityPage::Shelves shelves = CityPage::BuildShelves(ctx, root, 950);
    Node& plate = *shelves.Plate;
    _grid = shelves.Grid;
    _select = shelves.Select;
    _empty = CityPage::Words(ctx, "Empty", plate, ctx.Skin->Body, 36, UiSkin::CreamDim, Frame::Center, {0, 0},
                             {800, 200});
    _empty.Label->Style.Wrap = true;
    _empty.Label->Text = Loc::T("Nie masz jeszcze niczego, co kowal mógłby wzmocnić.");
    // Built once and only moved: a refresh that rebuilt it while a finger rests on it (a reply
    // or a sale replacing the character) would drop the press, and with it a confirming tap.
    _worseButton =
        &kit.Secondary("Worse", *_grid, Frame::Top, {0, 0}, {360, 70}, "", [this] { SalvageWorse(); });
    // Hidden until LayShelf lays out a bag shelf that has items.
    _worseButton->Active = false;
    root.Active = false;
}

void ForgeView::BuildCard(Node& root) {
    ShellContext& ctx = Ctx();
    ShellKit& kit = *ctx.Kit;
    Node& card = kit.Pic("Card", root, "ledger", Frame::Top, {0, CardY}, {CardWidth, CardHeight}, true);
    card.HitTarget = true;
    _card = &card;
    _head = CityPage::BuildHead(ctx, card, {-356, 176}, 220, 164, 118, {86, 206}, 52, {86, 152});
    for (int i = 0; i < 15; ++i) {
        // Pips stand 38 units apart, but those from SureUpTo on are shifted 14 further right. The
        // step across that boundary is therefore 52, which splits the row into two groups: pip 0
        // sits at -241 and pip 14 at 38 * 14 - 227 = 305.
        const float x = i < Forge::SureUpTo ? 38.0f * i - 241 : 38.0f * i - 227;
        Node& pip = kit.Pic("Pip" + std::to_string(i), card, "", Frame::Center, {x, 100}, {26, 26});
        pip.Image->Sprite = ShellKit::CircleSprite();
        _pips[i] = &pip;
    }
    Node& rule = kit.Pic("Rule", card, "", Frame::Center, {0, 52}, {880, 3});
    rule.Image->Color = Alpha(Frame::Ink(), 0.3f);
    _gain = CityPage::Words(ctx, "Gain", card, ctx.Skin->Number, 40, Frame::Ink(), Frame::Center, {0, 4},
                            {880, 56});
    _gain.Label->Style.AutoSize = true;
    _gain.Label->Style.MinSize = 26;
    _gain.Label->Style.MaxSize = 40;
    _matIcon = &kit.Pic("MatIcon", card, "materials", Frame::Center, {-386, -62}, {58, 58});
    _matCost = CityPage::Words(ctx, "MatCost", card, ctx.Skin->Number, 38, Frame::Ink(), Frame::Center,
                               {-282, -60}, {140, 48}, HAlign::Left);
    _goldIcon = &kit.Pic("GoldIcon", card, "coin", Frame::Center, {-166, -62}, {52, 52});
    _goldCost = CityPage::Words(ctx, "GoldCost", card, ctx.Skin->Number, 38, Frame::Ink(), Frame::Center,
                                {-46, -60}, {180, 48}, HAlign::Left);
    _chance = CityPage::Words(ctx, "Chance", card, ctx.Skin->Label, 34, Frame::Ink(), Frame::Center,
                              {256, -60}, {380, 44}, HAlign::Right);
    _buttons[0] = &kit.Primary("Upgrade", card, Frame::Center, {-250, ButtonY}, {416, 112}, Loc::T("Ulepsz"),
                               [this] { Upgrade(); });
    // Move and Salvage start at the same spot with the same size. These are only starting values,
    // as Lay sets place, size and visibility of all three buttons on each card draw.
    _buttons[1] = &kit.Secondary("Move", card, Frame::Center, {226, ButtonY}, {452, 108}, Loc::T("Przenieś"),
                                 [this] { Move(); });
    _buttons[2] = &kit.Secondary("Salvage", card, Frame::Center, {226, ButtonY}, {452, 108},
                                 Loc::T("Rozbierz"), [this] { SalvageOne(); });
    _result = CityPage::Words(ctx, "Result", card, ctx.Skin->Body, 32, Frame::Ink(), Frame::Center, {0, -244},
                              {880, 50});
    _result.Label->Style.AutoSize = true;
    _result.Label->Style.MinSize = 26;
    _result.Label->Style.MaxSize = 32;
    _done = CityPage::Words(ctx, "Done", card, ctx.Skin->Title, 46, Frame::Good(), Frame::Center, {0, -120},
                            {880, 60});
    _done.Label->Style.AutoSize = true;
    _done.Label->Style.MinSize = 30;
    _done.Label->Style.MaxSize = 46;
    _done.Label->Text = Loc::T("Ulepszony do końca");
}

// The gate comes first, so a refused opening leaves the picked item, the return tab and the result
// line untouched. The uid isn't checked here: Refresh replaces one that is on neither shelf, 0
// included.
void ForgeView::Open(int32_t uid, std::optional<ShellTab> back) {
    if (!CityPage::MayOpen(Ctx(), "Kowal pracuje po połączeniu z serwerem.", &Forge::Unlocked,
                           Service::LockedWords::ForgeLockedWords()))
        return;
    _backTo = back;
    Root()->Active = true;
    Root()->SetAsLastSibling();
    Ctx().Nav->PageOpened("smith");
    Ctx().Nav->SmithSeen();
    _uid = uid;
    // DrawCard writes its hints only into an empty result line, so a message left from the last
    // visit would hide them.
    _result.Label->Text.clear();
    MarkDirty();
    Raise();
    Ctx().FadeIn(*Root());
    Ctx().Sound("page");
}

void ForgeView::Close() {
    ShellView::Close();
    // Forgotten on each close, so that a later opening without a return tab doesn't jump to an old
    // one.
    _backTo.reset();
}

void ForgeView::Rebound() {
    // Upgrade, Move and both salvage actions return early while the flag is set, so leaving it up
    // would block them all.
    _busy = false;
}

void ForgeView::Leave() {
    // Copied before Close, which resets _backTo.
    const std::optional<ShellTab> back = _backTo;
    Close();
    if (back && *back != ShellTab::City) {
        Ctx().Nav->Open(*back);
        Ctx().Sound("page");
    }
}

// Redraws the page from the current character. The order matters: the pick is settled and _worse
// computed first, the shelves then fill _tileOf, and DrawCard comes last because it needs all
// three.
void ForgeView::Refresh() {
    Service::IGameService* game = Game();
    if (!game || !game->Character())
        return;
    const CharacterState& c = *game->Character();
    _materials.Label->Text = Loc::Grouped(c.Materials);
    const ForgeText::Lists lists = ForgeText::Shelves(c);
    // Computed before the shelves are laid, because the bulk button's word and enabled state read
    // it, and so does the shortfall hint on the card.
    _worse = Items::Gear::Worse(c, ForgeText::WorseUpTo);
    auto has = [&](const std::vector<const ItemState*>& l) {
        return std::any_of(l.begin(), l.end(), [&](const ItemState* i) { return i->Uid == _uid; });
    };
    // The picked item may be gone, for instance after being salvaged. The pick then falls to the
    // first worn item, else the first in the bag, else 0. An item that is still on a shelf stays
    // picked.
    if (!has(lists.Worn) && !has(lists.Bag))
        _uid = !lists.Worn.empty()  ? lists.Worn.front()->Uid
               : !lists.Bag.empty() ? lists.Bag.front()->Uid
                                    : 0;

    // _tiles holds the shelf headings as well as the item tiles. The bulk button is deliberately
    // not in it, so it outlives this loop.
    for (const auto& h : _tiles)
        Ctx().Tree->Destroy(h);
    _tiles.clear();
    _tileOf.clear();
    _worseButton->Active = false;

    // Positions run downwards as negative numbers: each shelf starts at top and returns its lower
    // edge, from which the next one starts.
    float top = -CityPage::Pad;
    if (!lists.Worn.empty())
        top = LayShelf(Loc::T("Noszone"), lists.Worn, top, false) - CityPage::Gap;
    const std::string bagHead =
        lists.Bag.empty() ? Loc::T("W torbie · pusta").str() : Loc::T("W torbie").str();
    // The bag shelf is laid even when empty, with a heading that says so, but its salvage button
    // comes only with items to show.
    const float bottom = LayShelf(bagHead, lists.Bag, top, !lists.Bag.empty());
    // The bottom is negative, so subtracting it gives a height: a bottom of -500 makes the grid
    // 500 plus Pad tall.
    _grid->Size.y = CityPage::Pad - bottom;
    const bool any = !lists.Worn.empty() || !lists.Bag.empty();
    _empty.Show(!any);
    _card->Active = any;
    DrawCard(c);
}

// Lays a heading and its item tiles below top and returns the shelf's lower edge. The heading row
// is taller when it also holds the button. With top at -20, a row of 84 centres the heading at -20
// - 42 + 4 = -58, and a row of 50 at -41.
float ForgeView::LayShelf(const std::string& heading, const std::vector<const ItemState*>& items, float top,
                          bool worseButton) {
    ShellContext& ctx = Ctx();
    const float row = worseButton ? WorseRow : Heading;
    CityPage::Text head =
        CityPage::Words(ctx, "Heading", *_grid, ctx.Skin->Label, 28, UiSkin::CreamDim, Frame::Top,
                        {0, top - row / 2 + 4}, {CityPage::GridWidth - 8, 36}, HAlign::Left);
    head.Label->Text = heading;
    _tiles.push_back(head.Box->Handle());
    if (worseButton) {
        Node& b = *_worseButton;
        b.Active = true;
        b.SetAsLastSibling(); // over its shelf's heading
        b.Pos = {CityPage::GridWidth / 2 - 180, top - row / 2 + 4};
        ShellKit::WordOf(b)->Text = WorseWordNow();
        // With nothing worse in the bag the button stays visible but disabled.
        ShellKit::Enable(b, !_worse.empty());
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemState& item = *items[i];
        Node& tile = CityPage::Tile(ctx, *_grid, item, CityPage::TileAt(static_cast<int>(i), top, row), true);
        // The press handler outlives this call, so it keeps the uid and not the item, whose
        // pointer belongs to the character drawn now.
        const int32_t uid = item.Uid;
        Kit::Press(tile, [this, uid] { Pick(uid); });
        _tiles.push_back(tile.Handle());
        _tileOf[uid] = tile.Handle();
    }
    return CityPage::ShelfBottom(static_cast<int>(items.size()), top, row);
}

// Redraws only the card and moves the ring; the shelves keep their tiles.
void ForgeView::Pick(int32_t uid) {
    _uid = uid;
    // Emptied so that DrawCard can write the hint for the newly picked item.
    _result.Label->Text.clear();
    // A first tap made on the previous item must not count as the confirmation for this one.
    _salvageTap.Disarm();
    if (Game() && Game()->Character())
        DrawCard(*Game()->Character());
}

// Builds the word from _worse as last stored by Refresh or SalvageWorse, so count and pay describe
// the same list. Without a character the pay is 0.
std::string ForgeView::WorseWordNow() const {
    const bool armed = _worseTap.Armed(Now());
    const auto c = Game() ? Game()->Character() : nullptr;
    return ForgeText::WorseWord(armed, _worse.size(), c ? HeroText::SalvagePay(*c, _worse) : 0);
}

// Fills the card for the picked item. It sends nothing to the server, but it does set _moveFrom,
// which Move later acts on.
void ForgeView::DrawCard(const CharacterState& c) {
    const ItemState* item = Items::Inventory::Find(c, _uid);
    if (!item) {
        _select->Active = false;
        return;
    }
    CityPage::Ring(*_select, _tileOf, item->Uid);
    const Items::ItemBase* base = Items::ItemDB::Get(item->Base.str());
    const bool worn = Items::Inventory::IsWorn(c, item->Uid);
    CityPage::DrawHead(Ctx(), _head, *item, worn);
    // Steps already reached are gold, the rest faint ink, with the first six a little darker. At
    // upgrade 4, pips 0 to 3 are gold, 4 and 5 have opacity 0.22, and 6 to 14 have 0.12.
    for (int i = 0; i < 15; ++i)
        _pips[i]->Image->Color =
            i < item->Upgrade ? UiSkin::Hex("b8862f") : Alpha(Frame::Ink(), i < 6 ? 0.22f : 0.12f);

    const bool maxed = item->Upgrade >= Forge::MaxUpgrade;
    const int32_t next = item->Upgrade + 1;
    _gain.Label->Text = ForgeText::Gain(*item, base, maxed);
    // Both stay 0 for a fully upgraded item, which has no next step to pay for.
    int64_t mats = 0, gold = 0;
    _matIcon->Active = _goldIcon->Active = !maxed;
    if (!maxed) {
        mats = Forge::Materials(next, item->Level);
        gold = Forge::Gold(next, item->Level);
        // Red means strictly short: holding exactly the cost keeps the ink colour.
        _matCost.Set(Loc::Grouped(mats), c.Materials < mats ? Frame::Bad() : Frame::Ink());
        _goldCost.Set(Loc::Grouped(gold), c.Gold < gold ? Frame::Bad() : Frame::Ink());
    } else {
        _matCost.Label->Text.clear();
        _goldCost.Label->Text.clear();
    }
    // The chance depends on the item's failed attempts as well as the step, so it has to be read
    // again after each try.
    const double p = maxed ? 1 : Forge::Chance(next, item->UpgradeFails);
    if (!maxed)
        _chance.Set(ForgeText::ChanceWords(p), p >= 1 ? Frame::Good() : Frame::Ink());
    else
        _chance.Label->Text.clear();
    _done.Show(maxed);
    if (Label* w = ShellKit::WordOf(*_buttons[0]))
        w->Text = Loc::F("Ulepsz do +{0}", next);
    ShellKit::Enable(*_buttons[0], Forge::CanUpgrade(c, item) == Core::Game::ErrorCode::None);

    // Cleared first and set again only if a source is found, so Move can't use the source of an
    // item picked earlier.
    _moveFrom = 0;
    const ItemState* source = ForgeText::MoveSource(c, *item);
    if (Label* w = ShellKit::WordOf(*_buttons[2]))
        w->Text = ForgeText::SalvageWord(*item, _salvageTap.Armed(Now()));
    // This button depends on the lock alone. Worn items are handled by the flag passed to Lay.
    ShellKit::Enable(*_buttons[2], !item->Locked);
    Lay(!maxed, source != nullptr, !worn, maxed);

    // The result line goes to the first that claims it: an action's outcome already there, then a
    // shortfall, then the move hint, then the warning about failure. The test for empty text lets
    // an outcome survive the Refresh that follows it.
    if (_result.Label->Text.empty() && !maxed && (c.Materials < mats || c.Gold < gold)) {
        const bool bagFree = !worn && !item->Locked;
        // One of the two differences can be negative when only the other resource is short: a cost
        // of 30 with 50 held passes -20.
        _result.Set(
            ForgeText::Shortfall(mats - c.Materials, gold - c.Gold, HeroText::SalvagePay(c, _worse), bagFree),
            Frame::Bad());
    }
    if (source) {
        // Remembered so that the button moves the upgrade from the same item its word and hint
        // were written for.
        _moveFrom = source->Uid;
        if (Label* w = ShellKit::WordOf(*_buttons[1]))
            w->Text = Loc::F("Przenieś +{0}", source->Upgrade);
        ShellKit::Enable(*_buttons[1], Forge::CanTransfer(c, source, item) == Core::Game::ErrorCode::None);
        if (_result.Label->Text.empty()) {
            const Forge::Cost cost = Forge::TransferCost(*source, *item);
            _result.Set(ForgeText::MoveHint(*source, cost.Materials, cost.Gold), Frame::Ink());
        }
    } else if (!maxed && p < 1 && _result.Label->Text.empty()) {
        // Shown only while the next step can fail, and only if there is no move to suggest.
        _result.Set(Loc::T("Porażka zabiera materiały, nigdy poziom. Następna próba: +10%."),
                    Alpha(Frame::Ink(), 0.75f));
    }
}

// Applies the layout for one combination of offered actions. The index order is upgrade, move,
// salvage, the same in _buttons and in the layout.
void ForgeView::Lay(bool upgrade, bool move, bool salvage, bool maxed) {
    const ForgeText::Layout l = ForgeText::LayButtons(upgrade, move, salvage, maxed);
    for (int i = 0; i < 3; ++i) {
        Node& b = *_buttons[i];
        const ForgeText::ButtonPlace& p = l.Buttons[i];
        b.Active = p.Shown;
        b.Pos = {p.X, ButtonY};
        b.Size = {p.W, p.H};
        if (Label* w = ShellKit::WordOf(b)) {
            // The label sits in a child node with its own width. It must follow the button's
            // width, less 50 for margins, or the word would keep the span of the old size: a 416
            // wide button gives it 366.
            Node* holder = nullptr;
            for (Node* ch : b.Children())
                if (ch->Label.get() == w)
                    holder = ch;
            if (holder)
                holder->Size.x = p.W - 50;
        }
    }
    _done.Box->Pos = {l.DoneX, l.DoneY};
    _done.Box->Size = {l.DoneW, l.DoneH};
}

// Animates the card and ring and takes back confirmation words. The animations run on _time,
// summed here from dt, while the two-tap confirmations use Now().
void ForgeView::TickTimers(double dt) {
    _time += dt;
    const double now = Now();
    if (_worseTap.Expired(now))
        ShellKit::WordOf(*_worseButton)->Text = WorseWordNow();
    // The item is looked up again, since it may have left the character after the first tap.
    if (_salvageTap.Expired(now)) {
        if (Game() && Game()->Character())
            if (const ItemState* item = Items::Inventory::Find(*Game()->Character(), _uid))
                if (Label* w = ShellKit::WordOf(*_buttons[2]))
                    w->Text = ForgeText::SalvageWord(*item, false);
    }
    // A success swells the card along half a sine wave: scale 1 at the start, 1.025 at 0.225, and
    // 1 again at 0.45. The initial -10 in _flash puts the first frame far past the end, so a new
    // page doesn't pulse.
    const double a = (_time - _flash) / 0.45;
    const float pulse =
        a >= 0 && a < 1 && _flashGood ? 1 + 0.025f * static_cast<float>(std::sin(std::numbers::pi * a)) : 1;
    _card->Scale = {pulse, pulse};
    // A failure shakes the card sideways in a fading wave of two and a half swings. At t = 0.1 the
    // offset is 0.9 * 10 = 9, at t = 0.3 it is -7, and outside the span it is exactly 0, so the
    // card returns to its place.
    const double t = (_time - _shake) / 0.3;
    const float x =
        t >= 0 && t < 1 ? static_cast<float>((1 - t) * 10 * std::sin(5 * std::numbers::pi * t)) : 0;
    _card->Pos = {x, CardY};
    // The selection ring breathes between 0.97 and 1.03 for as long as the timers run.
    const float s = 1 + 0.03f * static_cast<float>(std::sin(4 * _time));
    _select->Scale = {s, s};
}

void ForgeView::Upgrade() {
    Service::IGameService* game = Game();
    // One flag covers all the smith's requests, so a second tap, or a tap on another action, does
    // nothing until the reply or refusal arrives.
    if (_busy || !game || !game->Character())
        return;
    const auto c = game->Character();
    const ItemState* item = Items::Inventory::Find(*c, _uid);
    if (!item)
        return;
    // The same rule that enables the button is tested again here, and a refusal is told at once
    // without asking the server.
    if (const auto code = Forge::CanUpgrade(*c, item); code != Core::Game::ErrorCode::None) {
        Ctx().Deny(Service::ServerGame::Say(code));
        return;
    }
    _busy = true;
    // Taken by value because Pick isn't blocked while waiting: the reply must speak of the item
    // that was sent, not the one picked by then.
    const int32_t uid = _uid, to = item->Upgrade + 1;
    // The finished quests before the attempt, kept to tell which ones this attempt completed. The
    // hook is optional.
    const std::vector<std::string> before =
        Ctx().QuestsDoneNow ? Ctx().QuestsDoneNow() : std::vector<std::string>{};
    Ctx().Sound("anvil");
    // The reply may arrive after the view is destroyed. _alive dies with the view, so the callback
    // tests this weak pointer before it touches any member.
    std::weak_ptr<int> alive = _alive;
    game->UpgradeItem(
        uid,
        [this, alive, uid, to, before](const bool& ok) {
            if (alive.expired())
                return;
            _busy = false;
            if (Ctx().QuestsDoneNow && Ctx().QuestsDoneLine) {
                // Only ids absent from the earlier list count: {a, b} before and {a, b, c} now
                // leaves {c} to announce.
                std::vector<std::string> fresh;
                for (const std::string& id : Ctx().QuestsDoneNow())
                    if (std::find(before.begin(), before.end(), id) == before.end())
                        fresh.push_back(id);
                if (const auto line = Ctx().QuestsDoneLine(fresh))
                    Ctx().Toast(*line);
            }
            // A false reply is an attempt that was made and failed, not a refusal, which goes to
            // Refusal(). It shakes the card, and the cleared flag keeps the pulse off.
            _flashGood = ok;
            _flash = _time;
            if (!ok)
                _shake = _time;
            // Read from the character as it stands after the reply; it stays 0 if the item can't
            // be found.
            int32_t fails = 0;
            if (Game() && Game()->Character())
                if (const ItemState* now = Items::Inventory::Find(*Game()->Character(), uid))
                    fails = now->UpgradeFails;
            // Must be set before Refresh, so that DrawCard finds the line taken and leaves it
            // alone.
            _result.Set(ForgeText::UpgradeResult(ok, to, fails), ok ? Frame::Good() : Frame::Bad());
            Ctx().Sound(ok ? "forged" : "deny");
            MarkDirty();
            if (Visible())
                Refresh();
        },
        Refusal());
}

// Carries the upgrade from the source DrawCard stored into the picked item. Both are looked up
// again, and if either is gone the tap does nothing.
void ForgeView::Move() {
    Service::IGameService* game = Game();
    if (_busy || !game || !game->Character())
        return;
    const auto c = game->Character();
    const ItemState* to = Items::Inventory::Find(*c, _uid);
    const ItemState* from = Items::Inventory::Find(*c, _moveFrom);
    if (!to || !from)
        return;
    if (const auto code = Forge::CanTransfer(*c, from, to); code != Core::Game::ErrorCode::None) {
        Ctx().Deny(Service::ServerGame::Say(code));
        return;
    }
    _busy = true;
    // Copied before the request, because the message in the reply names the level that was moved.
    const int32_t level = from->Upgrade;
    std::weak_ptr<int> alive = _alive;
    game->TransferUpgrade(
        from->Uid, to->Uid,
        [this, alive, level] {
            if (alive.expired())
                return;
            _busy = false;
            _flash = _time;
            // An earlier failed upgrade may have left this false, which would suppress the pulse.
            _flashGood = true;
            _result.Set(Loc::F("Przeniesione: +{0}.", level), Frame::Good());
            Ctx().Sound("forged");
            MarkDirty();
            if (Visible())
                Refresh();
        },
        Refusal());
}

void ForgeView::SalvageOne() {
    Service::IGameService* game = Game();
    if (_busy || !game || !game->Character())
        return;
    const auto c = game->Character();
    const ItemState* item = Items::Inventory::Find(*c, _uid);
    if (!item || Items::Inventory::IsWorn(*c, item->Uid))
        return;
    if (item->Locked) {
        Ctx().Deny(Loc::T("Ten przedmiot jest zablokowany: odblokujesz go kłódką na jego karcie w torbie."));
        return;
    }
    // Items for which SalvageAsks is true need two taps: the first only arms and changes the word,
    // the second falls through. TickTimers puts the word back if the second never comes. Other
    // items go at the first tap.
    if (ForgeText::SalvageAsks(*item) && !_salvageTap.Tap(Now())) {
        if (Label* w = ShellKit::WordOf(*_buttons[2]))
            w->Text = Loc::T("Na pewno?");
        return;
    }
    _salvageTap.Disarm();
    Salvage({item->Uid}, [](int64_t got) {
        return Loc::F("Rozebrano: +{0}.", Loc::Count(got, "materiał", "materiały", "materiałów"));
    });
}

// Needs two taps whatever the items are. The list is worked out anew on each tap, so what is sent
// fits the character at the confirming tap and not the last refresh.
void ForgeView::SalvageWorse() {
    Service::IGameService* game = Game();
    if (_busy || !game || !game->Character())
        return;
    std::vector<int32_t> uids = Items::Gear::Worse(*game->Character(), ForgeText::WorseUpTo);
    if (uids.empty()) {
        Ctx().Deny(HeroText::NothingWorse());
        return;
    }
    if (_worseTap.Tap(Now())) {
        // Counted before the list is moved into the request, which leaves uids unusable here.
        const int64_t n = static_cast<int64_t>(uids.size());
        Salvage(std::move(uids), [n](int64_t got) {
            return Loc::F("Rozebrano {0}: +{1}.", n, Loc::Count(got, "materiał", "materiały", "materiałów"));
        });
        return;
    }
    // Stored so that the question on the button counts the list just found.
    _worse = std::move(uids);
    ShellKit::WordOf(*_worseButton)->Text = WorseWordNow();
}

// Shared by all the requests here. It leaves the result line and the drawn card as they are.
Service::Refused ForgeView::Refusal() {
    std::weak_ptr<int> alive = _alive;
    return [this, alive](const std::string& text) {
        if (alive.expired())
            return;
        _busy = false;
        Ctx().Deny(text);
    };
}

// Common end of both salvage actions. The caller must have checked the busy flag and that there is
// a game, since Game() is used here untested. said turns the materials gained into the result
// line.
void ForgeView::Salvage(std::vector<int32_t> uids, std::function<std::string(int64_t)> said) {
    _busy = true;
    std::weak_ptr<int> alive = _alive;
    Game()->Salvage(
        std::move(uids),
        [this, alive, said](const int64_t& got) {
            if (alive.expired())
                return;
            _busy = false;
            _result.Set(said(got), Frame::Good());
            Ctx().Sound("anvil");
            MarkDirty();
            if (Visible())
                Refresh();
        },
        Refusal());
}

} // namespace Taluma::Game::Shell
