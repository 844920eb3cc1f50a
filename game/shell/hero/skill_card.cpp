// Building, drawing and editing the skill card.
#include "game/shell/hero/skill_card.h"

#include <algorithm>

#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_text.h"
#include "core/rules/game/mastery.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Mastery = Core::Game::Mastery;
namespace SkillDB = Core::Combat::SkillDB;
using namespace SkillCardRules;
using CardWidgets::Ink;
using Engine::Text::HAlign;
using Engine::Text::VAlign;
using Kit::UiSkin;

namespace {
// 920 wide with text 780 wide leaves a margin of 70 on either side. Layout measures the texts
// against the same TextWidth, so a change here moves the line breaks and the measured heights
// together.
constexpr float Width = 920;
constexpr float TextWidth = 780;
// Greyed marks a slot button the skill may not take. It is a tint and nothing more: the button
// still answers a press, and Place then explains the refusal.
constexpr Color Greyed{0.5f, 0.47f, 0.45f, 0.6f};
constexpr Color StepGreyed{0.5f, 0.47f, 0.45f, 0.5f};

// A separator in ink under the texts.
void Rule(const ShellKit& kit, Node& parent, float y) {
    Node& line = kit.Box("Rule", parent, Frame::Top, {0, y}, {TextWidth, 3});
    line.AddImage().Color = Ink(0.35f);
}

// Text starts at the top of its box, so whatever the box height, the first line stays at the box's
// upper edge. Returns the label it was given, for chaining.
Label& Wrapped(Label& l) {
    l.Style.Wrap = true;
    l.Style.Vertical = VAlign::Top;
    return l;
}
} // namespace

// The whole node tree is built once and left inactive. Open, Draw and Layout later refill and move
// these same nodes through the handles and label pointers kept here.
SkillCard::SkillCard(ShellContext& ctx) : ShellView(ctx) {
    Build();
}

// Looks the id up anew on every call. Callers must test for null: _skill is empty while the card
// is closed.
const SkillDef* SkillCard::Def() const {
    return SkillDB::Get(_skill);
}

void SkillCard::Build() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& root = kit.Full("SkillCard", *Ctx().Layers.Shell);
    root.AddImage().Color = Frame::CardBackdrop;
    // A press beside the card closes it. This needs the handlers added to the card below, or
    // presses on the card itself would count as well.
    ShellKit::Tap(root, [this] { Close(); });
    SetRoot(root);

    Node& card = kit.Pic("Card", root, "ledger", Frame::Center, {0, 40}, {Width, 1060}, true);
    card.AddHandlers(); // presses on the card stay off the backdrop
    _card = card.Handle();

    Node& close = kit.Pic("Close", card, "seal_close", Frame::Top, {410, -40}, {84, 84});
    Kit::Press(close, [this] { Close(); });
    kit.Pic("Ring", card, "slot_ring", Frame::Top, {-310, -150}, {176, 176});
    // Created without a sprite; Draw sets the skill's own and hides the node when the skin has
    // none.
    _icon = kit.Pic("Icon", card, "", Frame::Top, {-310, -150}, {128, 128}).Handle();

    _name =
        &kit.Text("Name", card, sk.Title, 56, Frame::Ink(), Frame::Top, {90, -110}, {560, 72}, HAlign::Left);
    // A long name shrinks from 56 down to 36 to stay in its box.
    _name->Style.AutoSize = true;
    _name->Style.MinSize = 36;
    _name->Style.MaxSize = 56;
    _sub =
        &kit.Text("Sub", card, sk.Label, 30, Frame::Ink(), Frame::Top, {90, -164}, {560, 38}, HAlign::Left);
    _cost = &kit.Text("Cost", card, sk.Body, 30, Ink(0.8f), Frame::Top, {90, -204}, {560, 38}, HAlign::Left);
    Rule(kit, card, -266);

    Node& effects = CardWidgets::Text(kit, "Effects", card, sk.Body, 36, Frame::Ink(), Frame::Top, {0, -380},
                                      {TextWidth, 190}, HAlign::Left);
    _effects = &Wrapped(*effects.Label);
    _effects->Style.LineSpacing = 6;
    // The effects and the rank keep both a label pointer and a node handle: Draw writes the text
    // through the first, Layout measures and moves the box through the second.
    _effectsNode = effects.Handle();
    Node& rank = CardWidgets::Text(kit, "Rank", card, sk.Body, 30, Ink(0.8f), Frame::Top, {0, -500},
                                   {TextWidth, 76}, HAlign::Left);
    _rank = &Wrapped(*rank.Label);
    _rankNode = rank.Handle();
    BuildLower(card);
    root.Active = false;
}

// The y positions given to the block, its rows and the Done button are starting values. Layout
// replaces them with the results of Lay whenever the card is drawn.
void SkillCard::BuildLower(Node& card) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& lower = kit.Box("Lower", card, Frame::Top, {0, -600}, {TextWidth, 10});
    // The pivot sits on the top edge, so the block's Pos.y is where its separator runs and the
    // rows hang below it at negative offsets. The height of 10 plays no part in placing them.
    lower.Pivot = {0.5f, 1};
    _lower = lower.Handle();
    Rule(kit, lower, 0);

    Node& slots = kit.Box("SlotRow", lower, Frame::Top, {0, -74}, {TextWidth, 100});
    _slotRow = slots.Handle();
    _slotWord = &kit.Text("Word", slots, sk.Label, 34, Frame::Ink(), Frame::Center, {-250, 0}, {280, 44},
                          HAlign::Left);
    // Button centres fall at x = -20, 92, 204 and 316. The faces read 1 to 4 while Place gets the
    // index 0 to 3, captured by value so that each button keeps its own.
    for (int i = 0; i < 4; ++i)
        _slotButtons[static_cast<size_t>(i)] = CardWidgets::RoundButton(
                                                   kit, slots, 112.f * static_cast<float>(i) - 20, 0,
                                                   std::to_string(i + 1), [this, i] { Place(i); }, 92)
                                                   .Handle();

    Node& rule = kit.Box("RuleRow", lower, Frame::Top, {0, -222}, {TextWidth, 180});
    _ruleRow = rule.Handle();
    kit.Text("Word", rule, sk.Label, 34, Frame::Ink(), Frame::Center, {-250, 34}, {280, 44}, HAlign::Left)
        .Text = Loc::T("Na auto");
    Node& plate = kit.Pic("Plate", rule, "label_tab", Frame::Center, {-34, 34}, {430, 92}, true);
    Kit::Press(plate, [this] { StepKind(); });
    _ruleValue = &kit.Text("Value", plate, sk.Title, 36, UiSkin::Cream, Frame::Center, {-24, 2}, {330, 50});
    _ruleValue->Style.AutoSize = true;
    _ruleValue->Style.MinSize = 26;
    _ruleValue->Style.MaxSize = 36;
    Kit::Outline(*_ruleValue, 0.2f, UiSkin::Soot);
    kit.Pic("Arrow", plate, "arrow_seal", Frame::Center, {178, 0}, {58, 58});
    // Both step buttons stay pressable for a kind without a number; Draw greys them and StepArg
    // answers the press with a message.
    _minus = CardWidgets::RoundButton(
                 kit, rule, 246, 34, "\u2212", [this] { StepArg(-1); }, 84)
                 .Handle();
    _plus = CardWidgets::RoundButton(
                kit, rule, 338, 34, "+", [this] { StepArg(1); }, 84)
                .Handle();
    _ruleHint = &Wrapped(kit.Text("Hint", rule, sk.Body, 27, Ink(0.82f), Frame::Center, {0, -52},
                                  {TextWidth, 70}, HAlign::Left));

    Node& lock = kit.Box("LockRow", lower, Frame::Top, {0, -400}, {TextWidth, 150});
    _lockRow = lock.Handle();
    kit.Pic("Padlock", lock, "padlock", Frame::Center, {-330, 0}, {84, 84}).Image->Color = Frame::Ink();
    _locked =
        &kit.Text("Text", lock, sk.Body, 34, Frame::Ink(), Frame::Center, {50, 0}, {640, 140}, HAlign::Left);
    _locked->Style.Wrap = true;

    // Done, the seal and the backdrop all go through Close, which is where the edited rule is
    // sent.
    _done =
        kit.Primary("Done", lower, Frame::Top, {0, -560}, {420, 108}, Loc::T("Gotowe"), [this] { Close(); })
            .Handle();
}

// Save has to come first, while _skill and _rule still describe the skill shown before. If there
// is no character or the id is unknown, the function then returns and leaves the card's current
// state as it was.
void SkillCard::Open(const std::string& skill, Core::Items::WeaponPath path) {
    Save();
    const auto* game = Game();
    if (!game || !game->Character() || !SkillDB::Get(skill))
        return;
    _skill = skill;
    _path = path;
    // The edit starts as a copy of the stored rule. From here on the card works on this copy alone
    // until Save.
    _rule = Stored(*game->Character(), skill);
    Raise(); // draws
    if (Node* card = _card.Get()) {
        // Raise has just drawn the card, so Layout has already passed the current fit to _opening;
        // starting earlier would use the fit of a former layout. The step of 0 applies the
        // starting pose at once instead of at the next tick.
        _opening.Start(_opening.Fit());
        _opening.Step(*Root(), *card, 0);
    }
    if (Ctx().Sound)
        Ctx().Sound("card");
}

// Save finds its skill through _skill, so the id may be cleared only afterwards. A card that is
// not visible sends nothing.
void SkillCard::Close() {
    if (Visible())
        Save();
    _skill.clear();
    ShellView::Close();
}

// Redraws from the current game state but does not reload _rule, so a rule being edited survives a
// refresh in the middle of the edit.
void SkillCard::Refresh() {
    if (Visible() && Def())
        Draw();
}

void SkillCard::TickTimers(double dt) {
    Node* root = Root();
    Node* card = _card.Get();
    if (root && card)
        _opening.Step(*root, *card, dt);
}

// Fills the texts, decides which rows show, lays the card out, then fills the rows. A locked skill
// stops after its explanation, since the slot and rule rows are hidden.
void SkillCard::Draw() {
    const auto* game = Game();
    const SkillDef* s = Def();
    if (!game || !game->Character() || !s)
        return;
    const auto& c = *game->Character();
    const bool unlocked = Mastery::Unlocked(c, s);
    const UiSkin& sk = *Ctx().Skin;

    if (Node* icon = _icon.Get()) {
        icon->Image->Sprite = sk.Get(s->Id);
        icon->Active = icon->Image->Sprite != nullptr;
    }
    _name->Text = s->Name();
    _sub->Text = SubLine(*s);
    _cost->Text = Core::Combat::SkillText::Cost(*s);
    // The separator depends on the text gathered so far, so lines A and B become "A\nB" with no
    // break at either end.
    std::string effects;
    for (const auto& line : Core::Combat::SkillText::Effects(*s, Mastery::Rank(c, s)))
        effects += (effects.empty() ? "" : "\n") + line;
    _effects->Text = effects;
    _rank->Text = RankText(c, *s);

    // The row flags and the two wrapped texts must be set before Layout, which reads Active to
    // choose the rows and measures the texts for the height.
    _lockRow.Get()->Active = !unlocked;
    _ruleRow.Get()->Active = unlocked;
    // An unlocked ultimate keeps its rule row but gets no slot row.
    _slotRow.Get()->Active = unlocked && !s->Ultimate;
    Layout();
    if (!unlocked) {
        // This text can be written after Layout because the lock row has a fixed height and is not
        // measured.
        _locked->Text = LockedText(c, *s);
        return;
    }

    std::vector<std::string> loadout;
    for (const auto& id : Core::Combat::Loadout::Resolve(c, _path, HeroText::OffhandPath(c)))
        loadout.push_back(id.str());
    const int at = SlotOf(loadout, s->Id);
    _slotWord->Text = at >= 0 ? Loc::T("W zestawie") : Loc::T("Do zestawu");
    for (int i = 0; i < 4; ++i) {
        Node* b = _slotButtons[static_cast<size_t>(i)].Get();
        // The same test as in SkillCardRules::Place: a skill of the page's path may go anywhere,
        // one of another path only into OpenSlot. The two must agree, or a bright button would be
        // refused.
        const bool mine = s->Path == static_cast<int>(_path) || i == Core::Combat::Loadout::OpenSlot;
        // The slot the skill already sits in wins over the other two tints, and is also drawn
        // larger.
        b->Image->Color = i == at ? UiSkin::GoldLight : mine ? Color{1, 1, 1, 1} : Greyed;
        b->Scale = i == at ? glm::vec2{1.12f, 1.12f} : glm::vec2{1, 1};
    }
    _ruleValue->Text = HeroText::RuleText(static_cast<int>(_rule.Kind), _rule.Arg, false);
    _ruleValue->Color = _rule.Kind == AutoRuleKind::Smart ? UiSkin::Cream : UiSkin::GoldLight;
    const bool number = HasNumber(_rule.Kind);
    _minus.Get()->Image->Color = number ? Color{1, 1, 1, 1} : StepGreyed;
    _plus.Get()->Image->Color = number ? Color{1, 1, 1, 1} : StepGreyed;
    _ruleHint->Text = HintText(_rule.Kind);
}

// Needs the texts and the rows' Active flags already set, as Draw does.
void SkillCard::Layout() {
    Node* effects = _effectsNode.Get();
    Node* rank = _rankNode.Get();
    const float effectsH = effects->Label->PreferredHeight(TextWidth);
    const float rankH = rank->Label->PreferredHeight(TextWidth);
    // The box is at least 1 high even for an empty text, while Lay gets the measured height.
    effects->Size = {TextWidth, std::max(effectsH, 1.f)};
    // Keeps the top edge at -285 for any height: a text 100 high is centred at -335.
    effects->Pos.y = -285 - effects->Size.y / 2;
    const CardLayout l =
        Lay(effectsH, rankH, _slotRow.Get()->Active, _ruleRow.Get()->Active, _lockRow.Get()->Active);
    rank->Pos.y = l.RankY;
    _lower.Get()->Pos.y = l.LowerY;
    // RowY has entries for shown rows only, so k advances only on those. The order of this list
    // must match the order of rows in Lay.
    size_t k = 0;
    for (Node* row : {_slotRow.Get(), _ruleRow.Get(), _lockRow.Get()})
        if (row->Active)
            row->Pos.y = l.RowY[k++];
    _done.Get()->Pos.y = l.DoneY;
    Node* card = _card.Get();
    card->Size.y = l.Height;
    // Seated again after every layout: a taller card may have to shrink.
    const float fit = Ctx().Seat ? Ctx().Seat(*card) : 1.f;
    _opening.Refit(fit);
    // The fitted scale is written directly only when _opening reports Open; otherwise the scale is
    // left to its steps.
    if (_opening.Open())
        card->Scale = {fit, fit};
}

// Changes the edit and the drawing only. The game hears of it in Save, so stepping through several
// kinds sends at most one rule.
void SkillCard::StepKind() {
    _rule = NextKind(_rule);
    Draw();
}

void SkillCard::StepArg(int d) {
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    const auto next = SkillCardRules::StepArg(_rule, d);
    if (!next) {
        Ctx().Deny(Loc::T("Ten warunek nie ma liczby."));
        return;
    }
    _rule.Arg = *next;
    Draw();
}

// Unlike the rule, a slot change is sent on the press. The loadout is resolved again here, so the
// move starts from the current one and not from what was last drawn.
void SkillCard::Place(int slot) {
    auto* game = Game();
    const SkillDef* s = Def();
    if (!game || !game->Character() || !s)
        return;
    const auto& c = *game->Character();
    std::vector<std::string> loadout;
    for (const auto& id : Core::Combat::Loadout::Resolve(c, _path, HeroText::OffhandPath(c)))
        loadout.push_back(id.str());
    const Placement p = SkillCardRules::Place(loadout, *s, _path, slot);
    // A refusal is explained to the player; a press that changes nothing passes silently.
    if (p.What == Placement::Kind::Refuse)
        Ctx().Deny(Loc::T("Umiejętność z drugiej ręki pasuje tylko do czwartego slotu."));
    else if (p.What == Placement::Kind::Send)
        game->SetLoadout(_path, p.Skills, Ctx().Refusal());
}

// Called when the card closes and when another skill replaces the one shown. Without a game, a
// character or a known skill it does nothing.
void SkillCard::Save() {
    auto* game = Game();
    const SkillDef* s = Def();
    if (!game || !game->Character() || !s)
        return;
    if (!ShouldSave(*game->Character(), *s, _rule))
        return;
    game->SetSkillRule(s->Id, _rule.Kind, _rule.Arg, Ctx().Refusal());
}

} // namespace Taluma::Game::Shell
