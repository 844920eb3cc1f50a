// The item card: building, drawing and stacking its rows, its opening and its actions.
#include "game/shell/hero/item_card.h"

#include <algorithm>

#include "core/net/character_copy.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/market.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/items/loot.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "game/kit/widgets.h"
#include "game/service/server_game.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/item_card_text.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Gear = Core::Items::Gear;
namespace Inv = Core::Items::Inventory;
using namespace CardWidgets;
using Core::Items::EquipSlot;
using Core::Items::ItemState;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;

namespace {

// Heights that Layout reserves for the head block and for the line naming the replaced item.
constexpr float HeadHeight = 170;
constexpr float LineHeight = 44;

Node* N(const Engine::Ui::NodeHandle& h) {
    return h.Get();
}

} // namespace

ItemCard::ItemCard(ShellContext& ctx) : ShellView(ctx) {
    Build();
}

// Creates every row the card can need once, up to the fixed maxima, and keeps handles to them.
// Most rows start at {0, 0} because Draw later decides which ones are active and Layout gives
// those their place, so a new row needs all three methods.
void ItemCard::Build() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& skin = kit.Skin();
    auto [root, card] =
        LedgerCard(kit, "ItemCard", *Ctx().Layers.Shell, {0, 30}, {Width, 900}, [this] { Close(); });
    SetRoot(root);
    _card = card.Handle();

    Node& head = kit.Box("Head", card, Frame::Top, {0, 0}, {Inner, HeadHeight});
    _head = head.Handle();
    // Glow, ring and icon share the centre at x -305 with sizes 230, 170 and 124, so the ring
    // frames the icon and the glow reaches past the ring.
    Node& glow = kit.Pic("Glow", head, "", Frame::Center, {-305, 0}, {230, 230});
    glow.Image->Sprite = ShellKit::DotSprite();
    _glow = glow.Handle();
    kit.Pic("Ring", head, "slot_ring", Frame::Center, {-305, 0}, {170, 170});
    _icon = kit.Pic("Icon", head, "", Frame::Center, {-305, 0}, {124, 124}).Handle();
    // 20 narrower than the head's text column on the right, so a long name stops short of the lock.
    Node& name = Text(kit, "Name", head, skin.Title, 54, Frame::Ink(), Frame::Center, {75, 26}, {470, 76},
                      HAlign::Left);
    name.Label->Style.AutoSize = true;
    name.Label->Style.MinSize = 36;
    name.Label->Style.MaxSize = 54;
    _name = name.Handle();
    _kind = Text(kit, "Kind", head, skin.Label, 30, Frame::Ink(), Frame::Center, {85, -30}, {490, 38},
                 HAlign::Left)
                .Handle();
    Node& lockButton = kit.Pic("LockButton", head, "brass_button", Frame::Center, {360, 44}, {80, 80});
    Kit::Press(lockButton, [this] { ToggleLock(); });
    _lockButton = lockButton.Handle();
    _lock = kit.Pic("Lock", lockButton, "padlock", Frame::Center, {0, 0}, {46, 46}).Handle();

    // The tap handler is attached once, but Draw switches HitTarget, so the line answers only when
    // Swap has something to turn to.
    Node& ref = Text(kit, "Instead", card, skin.Body, 32, Frame::Ink(), Frame::Top, {0, 0}, {Inner, 44},
                     HAlign::Left);
    ShellKit::Tap(ref, [this] { Swap(); });
    _ref = ref.Handle();
    // Tab 0 stands for Ring1 and tab 1 for Ring2. Draw and ChooseFinger rely on the same mapping.
    for (int k = 0; k < 2; k++) {
        Node& tab =
            kit.Pic("Finger" + std::to_string(k), card, "label_tab", Frame::Top, {0, 0}, {382, 70}, true);
        Kit::Press(tab, [this, k] { ChooseFinger(k); });
        Node& word = Text(kit, "Word", tab, skin.Body, 28, UiSkin::Cream, Frame::Center, {0, 0}, {350, 40});
        word.Label->Style.Overflow = Engine::Text::Overflow::Ellipsis;
        _fingers[k] = tab.Handle();
        _fingerWords[k] = word.Handle();
    }
    Node& rule = kit.Box("Rule", card, Frame::Top, {0, 0}, {Inner, 3});
    rule.AddImage().Color = Ink(0.35f);
    _rule = rule.Handle();
    _base =
        Text(kit, "Base", card, skin.Number, 44, Frame::Ink(), Frame::Top, {0, 0}, {Inner, 54}, HAlign::Left)
            .Handle();
    for (int t = 0; t < MaxTraits; t++) {
        Node& row = kit.Box("Trait" + std::to_string(t), card, Frame::Top, {0, 0}, {Inner, TraitRow});
        Trait& trait = _traits[t];
        trait.Root = row.Handle();
        trait.Text = Text(kit, "Text", row, skin.Body, 36, Frame::Ink(), Frame::Center, {-50, 0},
                          {680, TraitRow}, HAlign::Left)
                         .Handle();
        trait.Reason = Text(kit, "Reason", row, skin.Body, 26, Ink(0.6f), Frame::Center, {0, -39},
                            {Inner, ReasonRow}, HAlign::Left)
                           .Handle();
        for (int k = 0; k < 4; k++) {
            // The bars grow 12, 18, 24, 30 high and stand 15 apart. Adding half the height to -14
            // puts their lower edges on one line: the last bar is centred at -14 + 15 = 1 and
            // reaches down to -14.
            const float h = 12.0f + 6.0f * k;
            Node& bar = kit.Box("Bar" + std::to_string(k), row, Frame::Center,
                                {330.0f + 15.0f * k, -14 + h / 2}, {10, h});
            bar.AddImage();
            trait.Bars[k] = bar.Handle();
        }
    }
    Node& effect = Text(kit, "Effect", card, skin.Body, 34, Frame::RarityInk(4), Frame::Top, {0, 0},
                        {Inner, 40}, HAlign::Left);
    // Wrapped and aligned to the top because Layout measures the real height of this text and
    // gives the row just that much room.
    effect.Label->Style.Wrap = true;
    effect.Label->Style.Bold = true;
    effect.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _effect = effect.Handle();
    Node& rule2 = kit.Box("Rule2", card, Frame::Top, {0, 0}, {Inner, 3});
    rule2.AddImage().Color = Ink(0.35f);
    _rule2 = rule2.Handle();
    _compareHead =
        Text(kit, "CompareHead", card, skin.Label, 30, Ink(0.75f), Frame::Top, {0, 0}, {Inner, 40}).Handle();
    for (int k = 0; k < MaxCells; k++) {
        Node& cell = Text(kit, "Cell" + std::to_string(k), card, skin.Body, 32, Frame::Ink(), Frame::Top,
                          {0, 0}, {560, CellRow}, HAlign::Left);
        // Captures the index and not the line, since the card is reused: the tap reads whatever
        // Draw last stored in _cellLines for this cell.
        ShellKit::Tap(cell, [this, k] { Ctx().Toast(Core::Items::HeroSheet::Meaning(_cellLines[k])); });
        _cellNames[k] = cell.Handle();
        _cellValues[k] = Text(kit, "Value" + std::to_string(k), card, skin.Number, 32, Frame::Ink(),
                              Frame::Top, {0, 0}, {220, CellRow}, HAlign::Right)
                             .Handle();
    }
    for (int k = 0; k < MaxNotes; k++) {
        Node& note = Text(kit, "Note" + std::to_string(k), card, skin.Body, 30, Frame::Ink(), Frame::Top,
                          {0, 0}, {Inner, 40}, HAlign::Left);
        note.Label->Style.Wrap = true;
        note.Label->Style.Vertical = Engine::Text::VAlign::Top;
        _notes[k] = note.Handle();
    }
    Node& buttons = kit.Box("Buttons", card, Frame::Top, {0, 0}, {Inner, ButtonRow});
    _buttons = buttons.Handle();
    _primary = kit.Primary("Primary", buttons, Frame::Center, {-196, 0}, {360, ButtonRow}, Loc::T("Załóż"),
                           [this] { Act(); })
                   .Handle();
    _secondary = kit.Secondary("Secondary", buttons, Frame::Center, {196, 0}, {360, 104}, Loc::T("Rozbierz"),
                               [this] { Act2(); })
                     .Handle();
    Node& market =
        Text(kit, "Market", card, skin.Body, 30, Frame::Ink(), Frame::Top, {0, 0}, {Inner, 40}, HAlign::Left);
    market.Label->Style.Wrap = true;
    market.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _market = market.Handle();
    Node& sell = Text(kit, "Sell", card, skin.Body, 32, Frame::Ink(), Frame::Top, {0, 0}, {420, 56});
    sell.Label->Text = "<u>" + Loc::T("Wystaw na rynku") + "</u>";
    ShellKit::Tap(sell, [this] { SellOnMarket(); });
    _sell = sell.Handle();
    Node& hint = Text(kit, "Hint", card, skin.Body, 26, Ink(0.6f), Frame::Top, {0, 0}, {Inner, 32});
    hint.Label->Text = Loc::T("dotknij obok karty, aby zamknąć");
    _hint = hint.Handle();

    // Stays hidden until Show activates it.
    root.Active = false;
}

// The hero whose gear the card compares against. For a foreign item that is the probe, a copy of
// the hero that already holds the item; otherwise it is the gear taken in Show or Refresh. Without
// a probe the pointer must be set, which Draw checks before calling.
const Core::Game::CharacterState& ItemCard::GearState() const {
    if (_probe)
        return *_probe;
    return *_gearFor;
}

// Same rule as GearState, but without a probe it returns the service's character and not its gear
// state. Draw hands both to the comparison, so they must be taken together.
const Core::Game::CharacterState& ItemCard::CharacterNow() const {
    if (_probe)
        return *_probe;
    return *_drawnFor;
}

bool ItemCard::Pending() const {
    return _confirm.Armed(Now());
}

// The probe and the foreign data are dropped before Show, because Show, Draw and the actions treat
// a present probe as the sign of a foreign item. The item passed in must therefore not live inside
// the card's own probe.
void ItemCard::Open(const ItemState& item, EquipSlot slot, bool worn) {
    _from.reset();
    _probe.reset();
    _foreign = {};
    Show(item, slot, worn);
    Seat();
}

// Shows an item the hero does not own. It is put into a copy of the hero, so the usual comparison
// can run on it while the real character stays untouched. The early returns come before any member
// changes, so a failure leaves the card as it was.
void ItemCard::OpenForeign(const ItemState& item, ForeignItem foreign) {
    auto* game = Game();
    if (!game || !game->Gear())
        return;
    Core::Game::CharacterState probe = Core::Net::CharacterCopy::Of(*game->Gear());
    // Receive returns the uid under which the copy holds the item, and the lookup must use that
    // uid rather than the one the item came with.
    const int32_t uid = Core::Game::Market::Receive(probe, item);
    const ItemState* copy = Inv::Find(probe, uid);
    if (!copy)
        return;
    const Core::Items::ItemBase* b = Core::Items::ItemDB::Get(copy->Base);
    if (!b)
        return;
    // Copied out because copy points into probe, which is moved into the member just below.
    const ItemState shown = *copy;
    _from.reset();
    _probe = std::move(probe);
    _foreign = std::move(foreign);
    // Set before Show, since Show ends in Layout, which measures this text to size its row.
    SetText(N(_market), _foreign.Lines);
    Show(shown, Gear::SlotFor(*_probe, *b), false);
    Seat();
}

// Replaces only the caller's words, lines and button states. The item and the probe stay as they
// were, and a call that comes after the card closed or turned to an own item does nothing.
void ItemCard::UpdateForeign(ForeignItem foreign) {
    if (!_item || !_probe || !Visible())
        return;
    // A tap already armed stays armed only while the button still asks for a second one.
    if (!foreign.Enabled || !foreign.Confirm)
        _confirm.Disarm();
    _foreign = std::move(foreign);
    SetText(N(_market), _foreign.Lines);
    Draw();
}

// Returns false, and leaves the card alone, when there is no character, the uid is not found or
// the item's base is unknown.
bool ItemCard::OpenOwned(int32_t uid) {
    auto* game = Game();
    if (!game || !game->Character())
        return false;
    const auto& c = *game->Character();
    const ItemState* item = Inv::Find(c, uid);
    const Core::Items::ItemBase* b = item ? Core::Items::ItemDB::Get(item->Base) : nullptr;
    if (!b)
        return false;
    const bool worn = Inv::IsWorn(c, uid);
    EquipSlot slot = Gear::SlotFor(c, *b);
    // SlotFor answers where an item would go, which for a ring need not be the finger it is on. A
    // worn item therefore takes the slot that actually holds its uid, so that taking it off
    // empties the right one.
    if (worn)
        for (size_t s = 0; s < c.Equipped.size() && s < Core::Items::SlotCount; s++)
            if (c.Equipped[s] == uid) {
                slot = static_cast<EquipSlot>(s);
                break;
            }
    Open(*item, slot, worn);
    return true;
}

// Returns false for an empty slot. It reads the gear state, the same source that Show takes for
// comparing.
bool ItemCard::OpenWorn(EquipSlot slot) {
    auto* game = Game();
    if (!game || !game->Gear())
        return false;
    const ItemState* item = Inv::Worn(*game->Gear(), slot);
    if (!item)
        return false;
    Open(*item, slot, true);
    return true;
}

// Runs only when the card is opened, not when Swap turns it over, so the opening is not replayed
// then. It must follow Show, because TickTimers does nothing without an item. The zero step
// applies the opening at once instead of waiting for the next frame, and without a Seat callback
// the scale is 1.
void ItemCard::Seat() {
    Node* card = N(_card);
    const float fit = Ctx().Seat ? Ctx().Seat(*card) : 1.0f;
    _opening.Start(fit);
    TickTimers(0);
    Ctx().Sound("card");
}

// Common path of Open, OpenForeign and Swap. It disarms a pending second tap, so a confirmation
// begun for one item cannot carry over to another, and takes fresh character pointers before
// drawing. _from and _probe are left to the callers.
void ItemCard::Show(const ItemState& item, EquipSlot slot, bool worn) {
    _item = item;
    _slot = slot;
    _worn = worn;
    _confirm.Disarm();
    auto* game = Game();
    const Core::Items::ItemBase* b = Core::Items::ItemDB::Get(item.Base);
    _gearFor = game ? game->Gear() : nullptr;
    _drawnFor = game ? game->Character() : nullptr;
    _twoRings = false;
    // The finger tabs appear only for an item not worn, with a known base, when both fingers are
    // taken. A foreign card that shows no comparison has no use for the choice.
    if (!worn && b && (_probe || _gearFor)) {
        const bool on = !_probe || _foreign.Compare;
        if (on && Gear::BothFingersTaken(GearState(), *b)) {
            _twoRings = true;
            EquipSlot chosen = EquipSlot::Ring1;
            // Called only for the slot it writes into chosen; the returned setup is ignored. That
            // finger becomes the preselected tab, and anything other than Ring2 counts as Ring1.
            Gear::WithItem(GearState(), item, &chosen);
            _finger = chosen == EquipSlot::Ring2 ? EquipSlot::Ring2 : EquipSlot::Ring1;
        }
    }
    Node* root = Root();
    root->Active = true;
    Raise();
    AboveAllButToasts(*root, Ctx());
    Draw();
}

void ItemCard::Refresh() {
    // Called when the service replaced the character: an own item is looked up again.
    auto* game = Game();
    if (!_item || _probe || !game || !game->Character())
        return;
    // Compares pointers, not contents: the same object as last drawn means there is nothing new to
    // show.
    if (game->Character() == _drawnFor)
        return;
    const auto gear = game->Gear();
    const ItemState* fresh = gear ? Inv::Find(*gear, _item->Uid) : nullptr;
    // Closes when the item is gone or has moved between bag and body, since the slot, the buttons
    // and the comparison were chosen for the old place. A bag item that has just been put on ends
    // here.
    if (!fresh || Inv::IsWorn(*gear, _item->Uid) != _worn) {
        Close();
        return;
    }
    _item = *fresh;
    // The item to turn back to may have changed or gone as well. Forgetting a lost one keeps Swap
    // from showing an item the hero no longer has.
    if (_from) {
        const ItemState* from = Inv::Find(*gear, _from->Uid);
        if (from)
            _from = *from;
        else
            _from.reset();
    }
    _gearFor = gear;
    _drawnFor = game->Character();
    Draw();
}

// When the time for a second tap runs out, the redraw puts the button's ordinary word back. After
// that the opening moves on by dt.
void ItemCard::TickTimers(double dt) {
    if (!_item)
        return;
    if (_confirm.Expired(Now()))
        Draw();
    if (Node* card = N(_card))
        _opening.Step(*Root(), *card, dt);
}

// Clears the foreign data and the way back, so the actions copy whatever they still need before
// calling this.
void ItemCard::Close() {
    ShellView::Close();
    _from.reset();
    _probe.reset();
    _foreign = {};
    if (Ctx().Nav)
        Ctx().Nav->ItemCardClosed();
}

// Rewrites every node from the current state and finishes with Layout, so it can be called after
// any change. A foreign card needs only its probe; an own item needs both pointers, because
// GearState and CharacterNow dereference them.
void ItemCard::Draw() {
    if (!_item || (!_probe && (!_gearFor || !_drawnFor)))
        return;
    const ShellKit& kit = *Ctx().Kit;
    const ItemState& item = *_item;
    const auto& g = GearState();
    const auto& c = CharacterNow();
    const Core::Items::ItemBase* b = Core::Items::ItemDB::Get(item.Base);
    const int rarity = Core::Items::ItemBalance::RarityIndex(item.Rarity);
    const bool foreign = _probe.has_value();
    auto* game = Game();
    const bool online = game && game->Online();

    if (Node* icon = N(_icon)) {
        icon->Image->Sprite = kit.Skin().Get(std::string_view(item.Base));
        icon->Image->PreserveAspect = true;
        // An item without a picture hides the icon and leaves the ring and glow.
        icon->Active = icon->Image->Sprite != nullptr;
    }
    N(_glow)->Image->Color = WithAlpha(Frame::RarityLight(rarity), 0.5f);
    SetText(N(_name), Core::Items::LegendaryDB::NameOf(item) + ShellKit::Plus(item));
    SetColor(N(_name), Frame::RarityInk(rarity));
    SetText(N(_kind), ItemCardText::KindLine(item, _slot, _worn));
    N(_lock)->Image->Color = Ink(item.Locked ? Frame::Ink().a : 0.5f);
    N(_lockButton)->Image->Color = item.Locked ? Color{1, 1, 1, 1} : Color{0.72f, 0.68f, 0.62f, 1};

    // Ring tabs and the line naming what the item replaces.
    const std::optional<EquipSlot> finger = _twoRings ? std::optional(_finger) : std::nullopt;
    const ItemState* counterpart = ItemCardText::Counterpart(g, item, _worn, _slot, finger);
    const std::string ref =
        ItemCardText::ReplacedLine(_from ? &*_from : nullptr, _worn, foreign, _foreign.Compare, counterpart);
    SetText(N(_ref), ref);
    N(_ref)->Active = !ref.empty();
    // Tappable only for an own item with something on the other side: the worn counterpart, or the
    // bag item the card was turned from.
    N(_ref)->HitTarget = !foreign && (counterpart || _from);
    for (int k = 0; k < 2; k++) {
        Node* tab = N(_fingers[k]);
        tab->Active = _twoRings;
        if (!_twoRings)
            continue;
        const EquipSlot slot = k == 0 ? EquipSlot::Ring1 : EquipSlot::Ring2;
        const bool chosen = slot == _finger;
        SetText(N(_fingerWords[k]), ItemCardText::FingerWord(k, Inv::Worn(g, slot)));
        tab->Image->Color = chosen ? Color{1, 1, 1, 1} : Color{0.45f, 0.42f, 0.40f, 1};
        SetColor(N(_fingerWords[k]), chosen ? UiSkin::GoldLight : WithAlpha(UiSkin::CreamDim, 0.7f));
    }

    const std::string base = ItemCardText::BaseLine(item, b);
    SetText(N(_base), base);
    N(_base)->Active = !base.empty();

    // The comparison first: its hero judges the traits.
    const bool compare = !foreign || _foreign.Compare;
    const ItemCardText::Comparison cmp = ItemCardText::Compare(g, c, item, _worn, finger, compare);
    // Without a compared hero the traits are judged for the hero as now geared.
    const Core::Combat::HeroSetup judge = cmp.With ? *cmp.With : Core::Combat::HeroBuilder::From(g);
    const auto traits = ItemCardText::Traits(item, b, judge);
    // Rows past the list are switched off, so nothing remains from an item with more traits.
    // Traits beyond MaxTraits are not drawn.
    for (int t = 0; t < MaxTraits; t++) {
        Trait& trait = _traits[t];
        const bool on = t < static_cast<int>(traits.size());
        N(trait.Root)->Active = on;
        if (!on)
            continue;
        const auto& row = traits[t];
        SetText(N(trait.Text), row.Text);
        SetColor(N(trait.Text), Ink(row.Idle ? 0.45f : 1.0f));
        SetText(N(trait.Reason), row.Reason);
        SetColor(N(trait.Reason), row.Teal ? UiSkin::Hex(ItemCardText::TransmuteHex) : Ink(0.6f));
        N(trait.Reason)->Active = !row.Reason.empty();
        for (int k = 0; k < 4; k++) {
            // Faint is the default, and a plain row makes its bars fully transparent. With Lit at
            // 3, bars 0 to 2 are lit, in gold or dark ink, and bar 3 stays faint.
            Color color = Ink(0.16f);
            if (row.Plain)
                color = Color{0, 0, 0, 0};
            else if (k < row.Lit)
                color = row.Gold ? UiSkin::Hex("b07a1c") : Ink(0.8f);
            N(trait.Bars[k])->Image->Color = color;
        }
    }

    const Core::Items::LegendaryEffect* effect = Core::Items::LegendaryDB::Get(item.Effect);
    SetText(N(_effect), effect ? std::string(effect->Text()) : std::string());
    N(_effect)->Active = effect != nullptr;

    // Comparison section.
    int cells = 0;
    int notes = 0;
    N(_rule2)->Active = cmp.Shown;
    N(_compareHead)->Active = cmp.Shown;
    SetText(N(_compareHead), cmp.Head);
    // Active cells form an unbroken run from index 0, so the count alone tells Layout which ones
    // to place. Rows beyond MaxCells are dropped.
    for (int k = 0; k < MaxCells; k++) {
        const bool on = cmp.Shown && k < static_cast<int>(cmp.Rows.size());
        N(_cellNames[k])->Active = on;
        N(_cellValues[k])->Active = on;
        if (!on)
            continue;
        const auto& row = cmp.Rows[k];
        SetText(N(_cellNames[k]), row.Name);
        SetText(N(_cellValues[k]), row.Value);
        SetColor(N(_cellValues[k]), row.Good ? Frame::Good() : Frame::Bad());
        // Remembered for the tap handler made in Build, which explains the line this cell
        // currently shows.
        _cellLines[k] = row.Line;
        cells++;
    }
    for (int k = 0; k < MaxNotes; k++) {
        const bool on = cmp.Shown && k < static_cast<int>(cmp.Notes.size());
        N(_notes[k])->Active = on;
        if (on) {
            SetText(N(_notes[k]), cmp.Notes[k]);
            notes++;
        }
    }

    // Buttons.
    ItemCardText::ButtonsIn in;
    // Only facts are gathered here; Plan turns them into the words, visibility and enabled state
    // of the buttons.
    in.Foreign = foreign;
    in.Worn = _worn;
    in.Online = online;
    in.OverFight = Ctx().Nav && Ctx().Nav->OverFight();
    in.LevelTooLow = g.Level < item.Level;
    // All of these must hold: an own item, the forge unlocked for this hero, a kind of item that
    // can be upgraded, and an upgrade still below the maximum.
    in.ForgeOpen = !foreign && _drawnFor && Core::Items::Forge::Unlocked(*_drawnFor) &&
                   Core::Items::Forge::Upgradable(&item, b) && item.Upgrade < Core::Items::Forge::MaxUpgrade;
    in.WeaponSlot = _slot == EquipSlot::Weapon;
    in.Pending = Pending();
    in.Salvage = Core::Items::Loot::SalvageValue(item);
    in.Locked = item.Locked;
    // Only an own item in the bag can be offered. It is looked up again in the character, because
    // CanOffer takes the owned item and not the card's copy.
    if (!foreign && !_worn && _drawnFor) {
        auto* server = Ctx().Server ? Ctx().Server() : nullptr;
        const ItemState* own = Inv::Find(*_drawnFor, item.Uid);
        in.MarketOk = server && server->MarketUnlocked() &&
                      Core::Game::Market::CanOffer(*_drawnFor, own) == Core::Game::ErrorCode::None;
    }
    in.Word = _foreign.Word;
    in.Confirm = _foreign.Confirm;
    in.Word2 = _foreign.Word2;
    in.ForeignOn = _foreign.Enabled;
    const ItemCardText::Buttons plan = ItemCardText::Plan(in);
    Node* primary = N(_primary);
    Node* secondary = N(_secondary);
    primary->Active = plan.Primary;
    secondary->Active = plan.Secondary;
    if (Label* w = ShellKit::WordOf(*primary))
        w->Text = plan.PrimaryWord;
    if (Label* w = ShellKit::WordOf(*secondary))
        w->Text = plan.SecondaryWord;
    ShellKit::Enable(*primary, plan.PrimaryOn);
    ShellKit::Enable(*secondary, plan.SecondaryOn);
    // Two buttons sit 196 to either side of the middle; a lone one moves to the centre.
    primary->Pos.x = plan.Secondary ? -196.0f : 0.0f;
    secondary->Pos.x = plan.Primary ? 196.0f : 0.0f;
    N(_buttons)->Active = plan.Primary || plan.Secondary;
    N(_lockButton)->Active = plan.Lock;
    N(_market)->Active = foreign && !_foreign.Lines.empty();
    N(_sell)->Active = plan.Sell;
    N(_hint)->Active = plan.Hint;

    // Last, because Layout reads the Active flags and the texts set above.
    Layout(cells, notes);
}

// Stacks the active rows from the top down. y is the distance already used, and Place moves it on
// by the row's height and the gap after it: the head starts at 44, and 170 + 10 brings the next
// row to 224. Hidden rows take no room. The order of the calls is the order on the card.
void ItemCard::Layout(int cells, int notes) {
    float y = 44;
    Place(*N(_head), y, HeadHeight, 10);
    if (N(_ref)->Active)
        Place(*N(_ref), y, LineHeight, 10);
    if (_twoRings) {
        for (int k = 0; k < 2; k++) {
            Node* tab = N(_fingers[k]);
            tab->Anchor(Frame::Top);
            // Positions count downwards as negative y from the card's top. The tabs are 70 high,
            // so the centre is 35 below y, and the step of 84 leaves 14 beneath them. At 199 to
            // either side with a width of 382 they stand 16 apart.
            tab->Pos = {k == 0 ? -199.0f : 199.0f, -(y + 35)};
        }
        y += 84;
    }
    Place(*N(_rule), y, 3, 16);
    if (N(_base)->Active)
        Place(*N(_base), y, 54, 6);
    // The reason hangs below its trait's row, not within it, so the gap grows by 36 only when
    // there is one.
    for (const Trait& trait : _traits)
        if (N(trait.Root)->Active)
            Place(*N(trait.Root), y, TraitRow, N(trait.Reason)->Active ? 36.0f : 0.0f);
    y += 8;
    if (N(_effect)->Active)
        Place(*N(_effect), y, FitHeight(*N(_effect), Inner), 12);
    if (N(_compareHead)->Active) {
        y += 6;
        Place(*N(_rule2), y, 3, 14);
        Place(*N(_compareHead), y, 40, 6);
        if (cells > 0) {
            for (int k = 0; k < cells; k++) {
                // Name and value share a line. The name, 560 wide around -110, ends at 170, just
                // where the value, 220 wide around 280, begins, so they do not overlap.
                const float cy = -(y + CellRow * k + 21);
                N(_cellNames[k])->Anchor(Frame::Top);
                N(_cellNames[k])->Pos = {-110, cy};
                N(_cellValues[k])->Anchor(Frame::Top);
                N(_cellValues[k])->Pos = {280, cy};
            }
            y += CellRow * cells + 8;
        }
        for (int k = 0; k < notes; k++)
            Place(*N(_notes[k]), y, FitHeight(*N(_notes[k]), Inner), 6);
    }
    if (N(_market)->Active) {
        y += 10;
        Place(*N(_market), y, FitHeight(*N(_market), Inner), 0);
    }
    if (N(_buttons)->Active) {
        y += 22;
        Place(*N(_buttons), y, ButtonRow, 16);
    }
    if (N(_sell)->Active)
        Place(*N(_sell), y, 56, 4);
    if (N(_hint)->Active)
        Place(*N(_hint), y, 32, 0);
    Node* card = N(_card);
    // The height follows the content, with 40 left under the last row.
    card->Size = {Width, y + 40};
    // Seated again after every layout: a reply can make the card taller.
    if (Ctx().Seat) {
        _opening.Refit(Ctx().Seat(*card));
        // While the card is still fading in, the opening sets its scale. Once it is fully opaque
        // the new fit has to be applied here.
        if (_opening.Opacity() >= 1)
            card->Scale = {_opening.Fit(), _opening.Fit()};
    }
}

// The choice changes the comparison drawn now and also the slot that Swap turns to and Act equips
// into.
void ItemCard::ChooseFinger(int finger) {
    if (!_twoRings)
        return;
    _finger = finger == 0 ? EquipSlot::Ring1 : EquipSlot::Ring2;
    Draw();
}

// Turns the card between a bag item and the worn item it would replace. _from holds the bag item
// while the worn one is shown, and its presence decides the direction.
void ItemCard::Swap() {
    if (!_item)
        return;
    if (_from) {
        // Copied first, because resetting _from destroys the item it holds. The reset must come
        // before Show, or the redraw would still offer a way back to this same item.
        const ItemState from = *_from;
        _from.reset();
        Show(from, _fromSlot, false);
    } else {
        auto* game = Game();
        if (_worn || _probe || !game || !game->Gear())
            return;
        const Core::Items::ItemBase* b = Core::Items::ItemDB::Get(_item->Base);
        // With two rings the chosen tab decides; otherwise the gear rules name the slot, and an
        // unknown base keeps the card's own slot.
        const EquipSlot slot = _twoRings ? _finger : (b ? Gear::SlotFor(*game->Gear(), *b) : _slot);
        const ItemState* worn = Inv::Worn(*game->Gear(), slot);
        if (!worn)
            return;
        // Saved before Show overwrites both members.
        const ItemState before = *_item;
        const EquipSlot beforeSlot = _slot;
        Show(*worn, slot, true);
        _from = before;
        _fromSlot = beforeSlot;
        // Show has already drawn once without _from, so a second pass is needed for the line that
        // leads back.
        Draw();
    }
    Ctx().Sound("card");
}

// The main button depends on the card: a foreign item runs the caller's action, a worn item goes
// to the forge, and a bag item is put on.
void ItemCard::Act() {
    if (!_item)
        return;
    const ItemState item = *_item;
    const Core::Items::ItemBase* b = Core::Items::ItemDB::Get(item.Base);
    if (!b)
        return;
    if (_probe) {
        if (_foreign.Enabled && _foreign.Confirm) {
            // The first tap only arms the confirmation and changes the word; a second one in time
            // goes through. If the time runs out, TickTimers restores the word and the next tap
            // counts as a first again.
            if (!_confirm.Tap(Now())) {
                if (Label* w = ShellKit::WordOf(*N(_primary)))
                    w->Text = *_foreign.Confirm;
                return;
            }
            // Disarmed: the plain word comes back before the caller acts, whether or not its
            // action closes the card.
            Draw();
        }
        Service::Call(_foreign.Act);
        return;
    }
    auto* game = Game();
    if (!game || !game->Character())
        return;
    if (_worn) {
        // The uid is taken before closing, and the card closes before the forge opens.
        const int32_t uid = item.Uid;
        Close();
        Ctx().Nav->ShowForge(uid, ShellTab::Character);
        return;
    }
    if (game->Gear() && game->Gear()->Level < item.Level) {
        Ctx().Deny(Loc::F("Ten przedmiot wymaga poziomu {0}.", item.Level));
        return;
    }
    // Holds the character for the rest of the method, so that c stays valid even if the service
    // replaces it meanwhile.
    const Service::CharacterPtr now = game->Character();
    const auto& c = *now;
    const EquipSlot slot = _twoRings ? _finger : Gear::SlotFor(c, *b);
    const auto with = Gear::WithItem(c, item, slot);
    // Both power values are worked out before Equip, while c still describes the old gear. If no
    // setup can be built, after equals before and no change of power is announced.
    const int32_t before = Gear::Moc(c, Core::Combat::HeroBuilder::From(c));
    const int32_t after = with ? Gear::Moc(c, *with) : before;
    const Gear::Carried carried = Gear::CarriedUpgrade(c, item, slot);
    // Mentioned only when an upgrade really moves to the new item and is paid for.
    const std::string suffix = carried.Upgrade > 0 && carried.Paid
                                   ? " · " + Loc::F("ulepszenie +{0} przeniesione", carried.Upgrade)
                                   : std::string();
    const bool online = game->Online();
    game->Equip(item.Uid, slot, Ctx().Refusal());
    Ctx().Sound("equip");
    // Shown at once, before the reply.
    if (online && (before != after || !suffix.empty()))
        Ctx().Toast(Loc::F("Moc {0} → {1}", Loc::Grouped(before), Loc::Grouped(after)) + suffix);
    Close();
}

// The second button: the caller's other action for a foreign item, taking off for a worn one,
// salvage for one in the bag.
void ItemCard::Act2() {
    if (!_item)
        return;
    const ItemState item = *_item;
    if (_probe) {
        Service::Call(_foreign.Act2);
        return;
    }
    auto* game = Game();
    if (!game)
        return;
    if (_worn) {
        const EquipSlot slot = _slot;
        game->Unequip(slot, Ctx().Refusal());
        Close();
        return;
    }
    if (item.Locked) {
        Ctx().Deny(Loc::T("Ten przedmiot jest zablokowany: dotknij kłódki, żeby go odblokować."));
        return;
    }
    // Epic and better need a second tap; lower rarities are salvaged on the first.
    if (item.Rarity >= Core::Items::Rarity::Epic && !_confirm.Tap(Now())) {
        if (Label* w = ShellKit::WordOf(*N(_secondary)))
            w->Text = Loc::T("Na pewno?");
        return;
    }
    _confirm.Disarm();
    // The callback takes its own copy of the toast function, because the reply may arrive after
    // the card has closed and should not depend on it.
    auto toast = Ctx().Toast;
    game->Salvage(
        {item.Uid},
        [toast](int64_t got) { toast("+" + Loc::Count(got, "materiał", "materiały", "materiałów")); },
        Ctx().Refusal());
    Close();
}

// Works online and for own items only. The card's copy is not changed here; the padlock is redrawn
// through Refresh once the service brings a new character.
void ItemCard::ToggleLock() {
    auto* game = Game();
    if (!_item || _probe || !game || !game->Online())
        return;
    // Read before the request, so the message names the change being made: a locked item is
    // reported as unlocked.
    const bool locked = _item->Locked;
    game->Lock(_item->Uid, !locked, Ctx().Refusal());
    Ctx().Toast(locked ? Loc::T("Odblokowany.").str()
                       : Loc::T("Zablokowany: nie rozbierzesz go przez pomyłkę.").str());
}

void ItemCard::SellOnMarket() {
    if (!_item || _probe)
        return;
    // Taken before Close, so the market gets the right item whatever closing does to the card.
    const int32_t uid = _item->Uid;
    Close();
    Ctx().Nav->SellOnMarket(uid);
}

} // namespace Taluma::Game::Shell
