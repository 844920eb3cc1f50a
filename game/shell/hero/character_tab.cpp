// The Character tab: building it, redrawing it from the character, fitting the stage and
// turning the hero.
#include "game/shell/hero/character_tab.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/rarity_mark.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/bag_order.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/hero_texts.h"
#include "game/shell/hero/wardrobe_rules.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Inv = Core::Items::Inventory;
using namespace CardWidgets;
using Core::Items::WeaponPath;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;

namespace {

// Slot columns: left Head, Body, Hands, Feet; right Weapon, Offhand, Amulet, Ring1, Ring2.
constexpr std::array<glm::vec2, 9> SlotAt = {glm::vec2{432, 340}, glm::vec2{432, 170},  glm::vec2{-432, 255},
                                             glm::vec2{-432, 85}, glm::vec2{-432, -85}, glm::vec2{-432, -255},
                                             glm::vec2{432, 0},   glm::vec2{432, -170}, glm::vec2{432, -340}};

// Builds a round count badge, hidden at first. The caller gets the seal as the return value, to
// show or hide, and its label through text, to write the number.
Node& Seal(const ShellKit& kit, Node& parent, glm::vec2 at, float size, Engine::Ui::NodeHandle& text) {
    Node& seal = kit.Pic("Badge", parent, "level_seal", Frame::Center, at, {size, size});
    text = Text(kit, "Count", seal, kit.Skin().Number, 30, UiSkin::Cream, Frame::Center, {0, 0}, {size, 40})
               .Handle();
    seal.Active = false;
    return seal;
}

} // namespace

// Builds the tab's nodes once, the room picture on the character layer and the rest on the
// interface layer. Nothing here reads a character: Redraw fills in the contents, FitStage settles
// sizes and places, and TurnHero runs each frame's motion.
CharacterTab::CharacterTab(ShellContext& ctx) : _ctx(ctx) {
    const ShellKit& kit = *ctx.Kit;
    Node& study =
        kit.Pic("Study", *ctx.Layers.CharLayer, Frame::StudyRoom, Frame::Center, {0, 0}, StudyPicture);
    // FitStage sets both sides of the picture, so the image must fill whatever size it is given.
    study.Image->PreserveAspect = false;
    _study = study.Handle();
    Node& ui = *ctx.Layers.CharUi;
    BuildHeader(ui);
    BuildStage(ui);
    BuildButtons(ui);
    BuildLedger(ui);
}

// Lays out the name, level, experience and aura lines at fixed distances from the top edge; their
// texts come from Redraw.
void CharacterTab::BuildHeader(Node& ui) {
    const ShellKit& kit = *_ctx.Kit;
    const UiSkin& skin = kit.Skin();
    Node& ribbon = kit.Pic("Ribbon", ui, "ribbon_light", Frame::Top, {0, -262}, {660, 172});
    _name = Text(kit, "Name", ribbon, skin.Title, 64, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(172),
                 {560, 80})
                .Handle();
    Node& level = Text(kit, "Level", ui, skin.Label, 40, UiSkin::Cream, Frame::Top, {0, -372}, {900, 50});
    level.Label->Effects.OutlineWidth = 0.2f;
    level.Label->Effects.OutlineColor = UiSkin::Soot;
    _level = level.Handle();
    // Redraw sets the fill amount on the image of the node kept here.
    _xpFill = kit.Bar("Xp", ui, Frame::Top, {0, -418}, {560, 40}).Handle();
    _xp = Text(kit, "XpFigures", ui, skin.Number, 30, UiSkin::CreamDim, Frame::Top, {0, -460}, {700, 40})
              .Handle();
    Node& aura = Text(kit, "Aura", ui, skin.Label, 28, UiSkin::GoldLight, Frame::Top, {0, -502}, {900, 40});
    aura.Label->Effects.OutlineWidth = 0.22f;
    aura.Label->Effects.OutlineColor = UiSkin::Soot;
    _auraLine = aura.Handle();
}

void CharacterTab::BuildStage(Node& ui) {
    const ShellKit& kit = *_ctx.Kit;
    const UiSkin& skin = kit.Skin();
    Node& stage = kit.Full("Stage", ui);
    // Leaves 470 free above the stage for the header and 620 below it for the buttons and ledger.
    // As the lower margin is larger, the centre moves up by (620 - 470) / 2 = 75.
    stage.Size = {0, -(470 + 620)};
    stage.Pos = {0, (620 - 470) / 2.0f};
    _stage = stage.Handle();
    // All parts of the stage sit in this box of fixed size, so FitStage can scale them together
    // and the numbers below stay in the box's own units.
    Node& box = kit.Box("Box", stage, Frame::Center, {0, 0}, {1080, StageHeight});
    _box = box.Handle();
    // The order of creation is the order of drawing: shadow, pedestal, glow, figure, then the
    // plate and the slots on top.
    Node& shadow = kit.Pic("Shadow", box, "", Frame::Center, {0, -400}, {700, 150});
    shadow.Image->Sprite = ShellKit::DotSprite();
    shadow.Image->Color = {0, 0, 0, 0.75f};
    _pedestal = kit.Pic("Pedestal", box, "pedestal", Frame::Center, {0, -330}, {540, 260}).Handle();
    // The height is the pedestal's foot line that FitStage also works out: -330 + 0.203 × 260 =
    // -277.22. Moving or resizing the pedestal means changing this number too.
    Node& glow = kit.Pic("AuraGlow", box, "", Frame::Center, {0, -277.22f}, {430, 124});
    glow.Image->Sprite = ShellKit::DotSprite();
    glow.Active = false;
    _auraGlow = glow.Handle();
    Node& figure = kit.Pic("Hero", box, "", Frame::Center, {0, 32}, {520, 780});
    figure.Image->Color = {1, 1, 1, 0}; // until the portrait gives it a picture
    figure.HitTarget = true;
    DragArea& drag = DragArea::Attach(figure);
    // The subscription is kept in a member. Only the sideways part of the drag turns the figure.
    _dragged = drag.Dragged.Subscribe([this](glm::vec2 delta) { TurnBy(delta.x); });
    _figure = figure.Handle();
    Node& plate = kit.Pic("Look", box, "label_tab", Frame::Center, {0, -404}, {236, 72}, true);
    Kit::Press(plate, [this] { _ctx.Nav->ShowWardrobe(); });
    kit.Pic("Icon", plate, "work_coat", Frame::Center, {-78, 0}, {48, 48});
    Text(kit, "Word", plate, skin.Title, 32, UiSkin::Cream, Frame::Center, {22, 2}, {150, 44}).Label->Text =
        Loc::T("Wygląd");
    Node& badge = kit.Pic("Badge", plate, "level_seal", Frame::Center, {110, 30}, {44, 44});
    Text(kit, "Mark", badge, skin.Number, 28, UiSkin::Cream, Frame::Center, {0, 0}, {40, 36}).Label->Text =
        "!";
    badge.Active = false;
    _lookBadge = badge.Handle();
    // Stays hidden until the first successful Redraw shows it.
    plate.Active = false;
    _lookPlate = plate.Handle();
    BuildSlots(box);
}

// The index s stands for the EquipSlot value throughout: in SlotAt, the slot names, SlotShapes and
// _slots. Reordering one of them means reordering them all.
void CharacterTab::BuildSlots(Node& box) {
    const ShellKit& kit = *_ctx.Kit;
    const UiSkin& skin = kit.Skin();
    const auto names = ShellKit::SlotNames();
    for (int s = 0; s < 9; s++) {
        SlotView& v = _slots[static_cast<size_t>(s)];
        Node& slot = kit.Box("Slot" + std::to_string(s), box, Frame::Center, SlotAt[static_cast<size_t>(s)],
                             {124, 124});
        // Made before the ring and the icon, so it lies behind them.
        Node& glow = kit.Pic("Glow", slot, "", Frame::Center, {0, 0}, {156, 156});
        glow.Image->Sprite = ShellKit::DotSprite();
        v.Glow = glow.Handle();
        Node& ring = kit.Pic("Ring", slot, "slot_ring", Frame::Center, {0, 0}, {124, 124});
        // The press remembers the slot and not an item; PressSlot looks up what is worn at that
        // moment, so these nodes survive every redraw.
        Kit::Press(ring, [this, s] { PressSlot(s); });
        v.Ring = ring.Handle();
        Node& icon = kit.Pic("Icon", slot, "", Frame::Center, {0, 0}, {88, 88});
        icon.Image->PreserveAspect = true;
        v.Icon = icon.Handle();
        Node& level =
            Text(kit, "Level", slot, skin.Number, 26, UiSkin::Cream, Frame::Center, {-44, -40}, {50, 34});
        level.Label->Effects.OutlineWidth = 0.25f;
        level.Label->Effects.OutlineColor = UiSkin::Soot;
        v.Level = level.Handle();
        Node& plus =
            Text(kit, "Plus", slot, skin.Number, 28, UiSkin::GoldLight, Frame::Center, {42, -40}, {60, 36});
        plus.Label->Effects.OutlineWidth = 0.28f;
        plus.Label->Effects.OutlineColor = UiSkin::Soot;
        v.Plus = plus.Handle();
        Node& better = kit.Pic("Better", slot, "chevron_up", Frame::Center, {44, 44}, {40, 40});
        better.Image->Color = UiSkin::Heal;
        better.Active = false;
        v.Better = better.Handle();
        v.Rarity = Kit::RarityMark::Add(slot, {-16, 55}, 0, 12).Handle();
        Node& plate = kit.Pic("Plate", slot, "label_tab", Frame::Center, {0, -80}, {184, 48}, true);
        Node& word =
            Text(kit, "Word", plate, skin.Label, 27, UiSkin::Cream, Frame::Center, {0, 1}, {170, 40});
        // A word too long for the plate may shrink from 27 to 26 and no further.
        word.Label->Style.AutoSize = true;
        word.Label->Style.MinSize = 26;
        word.Label->Style.MaxSize = 27;
        word.Label->Text = names[static_cast<size_t>(s)];
    }
}

// Two rows share the same place at the bottom, the three weapon paths and the bag, skills and
// stats buttons. RedrawButtons shows one row at a time.
void CharacterTab::BuildButtons(Node& ui) {
    const ShellKit& kit = *_ctx.Kit;
    const UiSkin& skin = kit.Skin();
    struct Def {
        WeaponPath Path;
        float X;
        const char* Icon;
        const char* Word;
    };
    const Def paths[3] = {{WeaponPath::Firearm, -340, "revolver_service", "Broń palna"},
                          {WeaponPath::Sabre, 0, "sabre_cavalry", "Szabla"},
                          {WeaponPath::Blades, 340, "razor_barber", "Brzytwy"}};
    for (int k = 0; k < 3; k++) {
        const Def& d = paths[k];
        PathTab& tab = _paths[static_cast<size_t>(k)];
        tab.Path = d.Path;
        Node& plate =
            kit.Pic("Path" + std::to_string(k), ui, "label_tab", Frame::Bottom, {d.X, 556}, {330, 104}, true);
        // The path is copied out, because d refers to a local array that is gone once building
        // ends.
        const WeaponPath path = d.Path;
        Kit::Press(plate, [this, path] {
            // The press sends a request and recolours nothing; the highlight follows when Redraw
            // reads the game's path.
            if (auto* game = _ctx.Game ? _ctx.Game() : nullptr)
                game->SetPath(path, _ctx.Refusal());
        });
        kit.Pic("Icon", plate, d.Icon, Frame::Center, {-108, 0}, {70, 70});
        Node& word =
            Text(kit, "Word", plate, skin.Title, 35, UiSkin::Cream, Frame::Center, {30, 2}, {220, 50});
        word.Label->Effects.OutlineWidth = 0.2f;
        word.Label->Effects.OutlineColor = UiSkin::Soot;
        word.Label->Text = Loc::T(d.Word);
        tab.Word = word.Handle();
        Node& lock = kit.Pic("Lock", plate, "padlock", Frame::Center, {128, 0}, {40, 40});
        lock.Active = false;
        tab.Lock = lock.Handle();
        tab.Plate = plate.Handle();
    }

    // Gives the three buttons the same look and returns the node, so that each caller can add its
    // own count or seal.
    const auto button = [&](const char* name, float x, const char* icon, float iconSize, const char* word,
                            std::function<void()> action) -> Node& {
        Node& b = kit.Pic(name, ui, "label_tab", Frame::Bottom, {x, 556}, {340, 104}, true);
        Kit::Press(b, std::move(action));
        kit.Pic("Icon", b, icon, Frame::Center, {-120, 0}, {iconSize, iconSize});
        Node& w = Text(kit, "Word", b, skin.Title, 35, UiSkin::Cream, Frame::Center, {30, 2}, {220, 50});
        w.Label->Effects.OutlineWidth = 0.2f;
        w.Label->Effects.OutlineColor = UiSkin::Soot;
        w.Label->Text = Loc::T(word);
        return b;
    };
    Node& bag = button("BagButton", -352, "satchel", 62, "Torba", [this] { _ctx.Nav->ShowBag(); });
    // The word moves up from 2 to 14 to make room for the bag count below it.
    bag.Child("Word")->Pos = {30, 14};
    _bagCount =
        Text(kit, "Count", bag, skin.Number, 26, UiSkin::CreamDim, Frame::Center, {30, -28}, {160, 32})
            .Handle();
    Node& bagSeal = Seal(kit, bag, {142, 40}, 70, _bagBadge);
    // As a child of the seal, the chevron appears and disappears with it.
    Node& chevron = kit.Pic("Chevron", bagSeal, "chevron_up", Frame::Center, {0, 22}, {26, 26});
    chevron.Image->Color = UiSkin::Heal;
    _bagSeal = bagSeal.Handle();
    _bagButton = bag.Handle();
    Node& stats =
        button("StatsButton", 352, "stat_strength", 60, "Statystyki", [this] { _ctx.Nav->ShowStats(); });
    _statsSeal = Seal(kit, stats, {142, 40}, 70, _statsBadge).Handle();
    _statsButton = stats.Handle();
    Node& skills = button("SkillsButton", 0, "skill_hex_shot", 62, "Umiejętności", [this] {
        // The path is read when the button is pressed, so the page opens on the current one;
        // without a game it falls back to Firearm.
        auto* game = _ctx.Game ? _ctx.Game() : nullptr;
        _ctx.Nav->ShowSkills(game ? game->Path() : WeaponPath::Firearm);
    });
    // Kept because RedrawButtons swaps the picture to suit the weapon path.
    _skillsIcon = skills.Child("Icon")->Handle();
    _skillsSeal = Seal(kit, skills, {142, 40}, 70, _skillsBadge).Handle();
    _skillsButton = skills.Handle();
}

void CharacterTab::BuildLedger(Node& ui) {
    const ShellKit& kit = *_ctx.Kit;
    const UiSkin& skin = kit.Skin();
    Node& ledger = kit.Pic("Ledger", ui, "ledger", Frame::Bottom, {0, 360}, {1000, 262}, true);
    ledger.HitTarget = true;
    // Attached to the same node as the tap, the spot supplies the position within the ledger,
    // which PressLedger turns into a line.
    PressSpot& spot = PressSpot::Attach(ledger);
    ShellKit::Tap(ledger, [this, &spot] { PressLedger(spot.Local); });
    _ledger = ledger.Handle();
    for (int k = 0; k < 6; k++) {
        // The first three values fill the left column and the rest the right, with rows at 76, 0
        // and -76. LedgerLine reverses this layout: k = 4 sits at (250, 0), and a press there
        // gives row 1 + 3 = 4, "dodge". Both must change together.
        const float x = k < 3 ? -250.0f : 250.0f;
        const float y = 76.0f - 76.0f * (k % 3);
        const size_t i = static_cast<size_t>(k);
        Node& icon = kit.Pic("Icon" + std::to_string(k), ledger, CharacterLedger::Icons[i], Frame::Center,
                             {x - 196, y}, {56, 56});
        icon.Image->Color = Frame::Ink();
        Text(kit, "Name" + std::to_string(k), ledger, skin.Label, 36, Frame::Ink(), Frame::Center,
             {x - 36, y}, {240, 48}, HAlign::Left)
            .Label->Text = Loc::T(CharacterLedger::Names[i]);
        _values[i] = Text(kit, "Value" + std::to_string(k), ledger, skin.Number, 38, Frame::Ink(),
                          Frame::Center, {x + 116, y}, {200, 48}, HAlign::Right)
                         .Handle();
    }
    Node& rule = kit.Box("Rule", ledger, Frame::Center, {0, 0}, {2, 210});
    rule.AddImage().Color = Ink(0.35f);
}

// Opens the stats sheet at the pressed line, or with an empty key when the press falls outside the
// rows.
void CharacterTab::PressLedger(glm::vec2 local) {
    const auto key = CharacterLedger::LedgerLine(local.x, local.y);
    // The view passed on points into key, so it is valid just for the duration of this call.
    _ctx.Nav->ShowSheet(key ? std::string_view(*key) : std::string_view());
}

void CharacterTab::PressSlot(int slot) {
    const int32_t uid = _slots[static_cast<size_t>(slot)].Uid;
    // Redraw stores 0 for an empty slot, so a press there does nothing.
    if (uid <= 0)
        return;
    ItemCardRequest request;
    request.Mode = ItemCardMode::Own;
    request.Uid = uid;
    // The slot goes along with the uid, so the request also says where the item is worn.
    request.Slot = static_cast<Core::Items::EquipSlot>(slot);
    _ctx.Nav->ShowItem(request);
}

bool CharacterTab::FigureHeld() const {
    Node* figure = _figure.Get();
    // Attach is used here to reach the drag area BuildStage put on the figure, so it has to return
    // the existing one.
    return figure && DragArea::Attach(*figure).Held();
}

// Draws from two states: name, experience and bag come from c, while worn items, ledger values and
// aura come from the game's gear state. If there is no game or no gear, the tab keeps what it
// showed before.
void CharacterTab::Redraw(const Core::Game::CharacterState& c) {
    auto* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (!game)
        return;
    const Service::CharacterPtr gear = game->Gear();
    if (!gear)
        return;
    const UiSkin& skin = _ctx.Kit->Skin();
    const auto setup = Core::Combat::HeroBuilder::From(*gear);
    SetText(_name.Get(), c.Name);
    // Moc takes the character together with the hero built from the gear state, so the header uses
    // the same setup as the ledger below.
    SetText(_level.Get(), CharacterLedger::LevelLine(c.Level, Core::Items::Gear::Moc(c, setup)));
    _xpFill->Image->FillAmount = CharacterLedger::XpFill(c);
    SetText(_xp.Get(), CharacterLedger::XpFigures(c));

    const WeaponPath path = game->Path();
    for (PathTab& tab : _paths) {
        const bool current = tab.Path == path;
        const bool has = game->HasPath(tab.Path);
        // Three tints: full for the current path, dimmed for one the character has, and darker
        // still for one it lacks, which also gets a padlock.
        tab.Plate->Image->Color = current
                                      ? Color{1, 1, 1, 1}
                                      : (has ? Color{0.58f, 0.54f, 0.50f, 1} : Color{0.42f, 0.39f, 0.37f, 1});
        SetColor(tab.Word.Get(),
                 current ? UiSkin::GoldLight : WithAlpha(UiSkin::CreamDim, has ? 1.0f : 0.55f));
        tab.Lock->Active = !has;
    }

    // One flag per slot. IsBetter writes the slot the item would go into, and several better items
    // for one slot set the same flag. Offline no chevrons are shown.
    std::array<bool, 9> better{};
    if (game->Online())
        for (const auto& item : c.Inventory) {
            Core::Items::EquipSlot slot{};
            if (Core::Items::Gear::IsBetter(c, item, slot))
                better[static_cast<size_t>(slot)] = true;
        }
    for (int s = 0; s < 9; s++) {
        SlotView& v = _slots[static_cast<size_t>(s)];
        const auto* item = Inv::Worn(*gear, static_cast<Core::Items::EquipSlot>(s));
        // This is the value PressSlot reads; 0 marks the slot as empty.
        v.Uid = item ? item->Uid : 0;
        Node* icon = v.Icon.Get();
        // A worn item uses the picture named by its base; an empty slot shows a faint sample shape
        // at 0.16 opacity.
        const std::string sprite =
            item ? std::string(item->Base) : std::string(CharacterLedger::SlotShapes[static_cast<size_t>(s)]);
        icon->Image->Sprite = skin.Get(sprite);
        // When the skin has no picture of that name, the icon is hidden.
        icon->Active = icon->Image->Sprite != nullptr;
        icon->Image->Color = item ? Color{1, 1, 1, 1} : WithAlpha(UiSkin::Cream, 0.16f);
        const int rarity = item ? static_cast<int>(item->Rarity) : 0;
        // Rarity 0 keeps its colour but gets no opacity, so the lowest rarity does not glow.
        v.Glow->Image->Color =
            item ? WithAlpha(Frame::RarityLight(rarity), rarity == 0 ? 0.0f : 0.55f) : Color{0, 0, 0, 0};
        Kit::RarityMark::Set(*v.Rarity.Get(), item ? rarity : 0, 12);
        SetText(v.Level.Get(), item ? std::to_string(item->Level) : std::string());
        SetText(v.Plus.Get(),
                item && item->Upgrade > 0 ? "+" + std::to_string(item->Upgrade) : std::string());
        v.Better->Active = better[static_cast<size_t>(s)];
    }

    // Remembered for TurnHero, which pulses the glow between redraws.
    _aura = setup.Aura;
    const auto aura = CharacterLedger::AuraOf(*gear, _aura);
    _auraLine->Active = aura.Shown;
    SetText(_auraLine.Get(), aura.Text);
    SetColor(_auraLine.Get(), aura.Color);
    _auraGlow->Active = aura.Glow;
    // Sets the starting opacity too; while there is an aura, TurnHero overwrites it every time it
    // runs.
    _auraGlow->Image->Color = aura.GlowColor;

    const auto values = CharacterLedger::Values(setup);
    for (size_t k = 0; k < values.size(); k++)
        SetText(_values[k].Get(), values[k]);

    RedrawButtons(c);
    _lookPlate->Active = true;
    _lookBadge->Active = _ctx.Nav->NewOutfits();
}

// Chooses the bottom row and fills its counts. Redraw has already checked that there is a game, so
// it is used here without another test.
void CharacterTab::RedrawButtons(const Core::Game::CharacterState& c) {
    auto* game = _ctx.Game();
    const bool online = game->Online();
    _bagButton->Active = online;
    _statsButton->Active = online;
    _skillsButton->Active = online;
    // The path plates take the opposite state to the three buttons, since both rows occupy the
    // same strip.
    for (PathTab& tab : _paths)
        tab.Plate->Active = !online;
    // Offline the buttons are hidden, so their counts can stay as they are.
    if (!online)
        return;
    const int32_t count = Inv::BagCount(c);
    SetText(_bagCount.Get(), std::to_string(count) + "/" + std::to_string(game->BagCapacity()));
    SetColor(_bagCount.Get(), BagOrder::BagColor(count, game->BagCapacity(), UiSkin::CreamDim));
    // A seal is shown for counts above zero only, so a "0" written below is never seen.
    _statsSeal->Active = c.UnspentPoints > 0;
    SetText(_statsBadge.Get(), std::to_string(c.UnspentPoints));
    const int better = HeroText::BetterCount(c, online);
    _bagSeal->Active = better > 0;
    SetText(_bagBadge.Get(), std::to_string(better));
    const auto& pool = Core::Combat::SkillDB::Pool(static_cast<int32_t>(game->Path()));
    // The first skill of the path's pool lends the button its picture; with an empty pool the
    // previous one stays.
    if (!pool.empty())
        _skillsIcon->Image->Sprite = _ctx.Kit->Skin().Get(pool.front()->Id);
    const int free = Core::Game::PassiveDB::Free(c, game->Path());
    _skillsSeal->Active = free > 0;
    SetText(_skillsBadge.Get(), std::to_string(free));
}

void CharacterTab::TurnBy(float dx) {
    // The tree's deltas are canvas units already, so the canvas scale is 1 here; the spin is
    // measured over the time since the last drag step, about one frame.
    const double now = _ctx.Now ? _ctx.Now() : 0;
    // Two drag steps in one frame would give a time near zero and a huge spin, so it is at least
    // 1/240 s. After a pause of 2 s it is cut to 0.1 s, so the next step still gives a usable
    // spin. Without a clock the lower bound applies.
    const double dt = std::clamp(now - _lastDrag, 1.0 / 240, 0.1);
    _lastDrag = now;
    _turn.Drag(dx, 1.0f, dt);
}

void CharacterTab::TurnHero(double dt, bool onTab, bool held) {
    // A hold reported by the caller counts as much as one on the figure itself; either stops the
    // spin and the turn back.
    _turn.Step(dt, onTab, held || FigureHeld());
    if (_aura > 0) {
        const double t = _ctx.Now ? _ctx.Now() : 0;
        // The opacity swings around 0.5 by 0.18, so between 0.32 and 0.68, and replaces what
        // Redraw set.
        _auraGlow->Image->Color.a = static_cast<float>(0.5 + 0.18 * std::sin(2.2 * t));
    }
}

// Scales the stage to the space available, stands the figure on the pedestal and lines the room
// picture up with it. The order matters, as each step uses the result of the one before.
void CharacterTab::FitStage() {
    Node* stage = _stage.Get();
    Node* box = _box.Get();
    Node* pedestal = _pedestal.Get();
    Node* figure = _figure.Get();
    Node* study = _study.Get();
    if (!stage || !box || !pedestal || !figure || !study)
        return;
    // The sizes read below are current only once the layout has been applied.
    _ctx.Tree->ApplyLayout();
    const glm::vec2 size = stage->RectSize();
    // The tighter of width and height decides: a stage 964.8 wide gives 0.9 if the height allows
    // it. A height of 1 or less means there is no usable size yet, and the scale stays 1.
    const float scale = size.y <= 1 ? 1.0f : std::min(size.x / 1072.0f, size.y / StageHeight);
    // The box shrinks on small screens but is never enlarged beyond its own size.
    const float s = std::min(scale, 1.0f);
    box->Scale = {s, s};
    // The line on the pedestal where the feet stand, a little above its centre.
    const float foot = pedestal->Pos.y + 0.203f * pedestal->Size.y;
    // _feet is the point of the picture where the feet are, as a fraction of its size. With feet
    // at (0.5, 0.1) and a height of 780, the centre goes 780 × 0.4 = 312 above the foot line.
    figure->Pos = {pedestal->Pos.x - figure->Size.x * (_feet.x - 0.5f),
                   foot - figure->Size.y * (_feet.y - 0.5f)};
    Node* layer = _ctx.Layers.CharLayer;
    if (!layer)
        return;
    // The foot line is carried from the box through canvas coordinates into the layer, because the
    // two have different parents. The box's scale is part of that path, so it must be set before
    // this.
    const glm::vec2 canvas = box->ToCanvasPoint({pedestal->Pos.x, foot});
    const glm::vec2 local = layer->FromCanvasPoint(canvas);
    // The picture's size and height are chosen from the layer's size and the foot line, so the
    // room follows the pedestal when the stage is scaled.
    const WardrobeRules::Backdrop b = WardrobeRules::FitStudy(layer->RectSize(), local.y);
    study->Size = b.Size;
    study->Pos = {0, b.Y};
}

} // namespace Taluma::Game::Shell
