// Building and drawing the skills page.
#include "game/shell/hero/skills_view.h"

#include <algorithm>

#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/combat/skill_text.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/hero_texts.h"
#include "game/shell/hero/skills_rules.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Mastery = Core::Game::Mastery;
namespace SkillDB = Core::Combat::SkillDB;
using namespace SkillsRules;
using Engine::Text::HAlign;
using Kit::UiSkin;

namespace {
constexpr Color TabTint{0.6f, 0.56f, 0.53f, 1};
constexpr Color RowLocked{0.62f, 0.58f, 0.55f, 1};
constexpr Color IconLocked{0.45f, 0.42f, 0.40f, 0.8f};
constexpr Color SlotLocked{0.4f, 0.37f, 0.35f, 0.7f};
constexpr float Tabs = 3;

Label& Left(Label& l) {
    l.Style.Align = HAlign::Left;
    return l;
}
} // namespace

// Builds the page once and leaves it hidden. Refresh later refills the tabs, mastery block and
// cards in place; the list rows alone are created anew.
SkillsView::SkillsView(ShellContext& ctx) : ShellView(ctx) {
    Build();
}

void SkillsView::Build() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& root = kit.Full("Skills", *Ctx().Layers.CharUi);
    SetRoot(root);
    Node& page = kit.Full("Page", root);
    // On a node stretched over its parent, Size is added to the parent's. The page thus reaches
    // 300 past the root at the left and right and 600 at the top and bottom.
    page.Size = {600, 1200};
    page.AddImage().Color = Frame::PageColor;
    page.AddHandlers(); // the page covers the tab beneath it

    kit.BackSeal(root, [this] { Close(); });
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Frame::Top, {40, -262}, {640, 166});
    kit.Text("Title", ribbon, sk.Title, 56, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(166), {480, 70})
        .Text = Loc::T("Umiejętności");
    BuildTabs(root);
    BuildMastery(root);
    BuildSlots(root);
    BuildList(root);
    root.Active = false;
}

// The tabs are 340 wide with centres at -348, 0 and 348, which leaves gaps of 8. They follow the
// order of Frame::SkillPaths, and RefreshTabs relies on the same index for the path and the
// handles.
void SkillsView::BuildTabs(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    for (size_t i = 0; i < Tabs; ++i) {
        const auto path = Frame::SkillPaths[i];
        Node& tab = kit.Pic("Tab" + std::to_string(i), root, "label_tab", Frame::Top,
                            {348.f * static_cast<float>(i) - 348, -392}, {340, 112}, true);
        // The path is captured by value, so a tab keeps its own path whatever page is shown.
        Kit::Press(tab, [this, path] { ShowPath(path); });
        _tabs[i] = tab.Handle();
        kit.Pic("Icon", tab, Frame::PathIcon(path), Frame::Center, {-112, 8}, {66, 66});
        Node& seal = kit.Pic("Seal", tab, "level_seal", Frame::Center, {-82, -26}, {50, 50});
        _tabMastery[i] =
            &kit.Text("Mastery", seal, sk.Number, 26, UiSkin::Cream, Frame::Center, {0, 1}, {46, 32});
        Kit::Outline(*_tabMastery[i], 0.2f, UiSkin::Soot);
        Node& name = CardWidgets::Text(kit, "Name", tab, sk.Title, 36, UiSkin::CreamDim, Frame::Center,
                                       {60, 2}, {220, 46}, HAlign::Left);
        name.Label->Text = HeroText::PathShortName(static_cast<int>(path));
        name.Label->Style.AutoSize = true;
        name.Label->Style.MinSize = 26;
        name.Label->Style.MaxSize = 36;
        // The node is kept rather than the label because RefreshTabs changes its height on the tab
        // as well as its colour.
        _tabNames[i] = name.Handle();
        _tabSubs[i] = &kit.Text("Sub", tab, sk.Label, 26, UiSkin::CreamDim, Frame::Center, {60, -26},
                                {220, 32}, HAlign::Left);
    }
}

void SkillsView::BuildMastery(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& seal = kit.Pic("MasterySeal", root, "level_seal", Frame::Top, {-436, -506}, {92, 92});
    _masteryNumber = &kit.Text("Number", seal, sk.Number, 36, UiSkin::Cream, Frame::Center, {0, 2}, {84, 46});
    Kit::Outline(*_masteryNumber, 0.2f, UiSkin::Soot);
    kit.Text("MasteryWord", root, sk.Label, 30, UiSkin::Cream, Frame::Top, {-300, -484}, {150, 40}).Text =
        Loc::T("Maestria");
    // The handle kept here is the one whose image FillAmount Refresh sets between 0 and 1.
    _masteryFill = kit.Bar("MasteryBar", root, Frame::Top, {-30, -484}, {360, 40}).Handle();
    _masteryXp =
        &kit.Text("Xp", root, sk.Body, 28, UiSkin::Cream, Frame::Top, {-95, -528}, {570, 36}, HAlign::Left);
    _hint = &kit.Text("Hint", root, sk.Body, 26, UiSkin::CreamDim, Frame::Top, {-95, -564}, {570, 34},
                      HAlign::Left);

    // 96 tall at -510 rather than 104 at -514, with the ultimate's card 4 lower, so that the
    // card's crown clears the button instead of running 11 under it.
    Node& tree = kit.Pic("TreeButton", root, "label_tab", Frame::Top, {372, -510}, {296, 96}, true);
    // Reads _path when pressed, not when built, so the button opens the tree of the page then
    // shown.
    Kit::Press(tree, [this] { Ctx().Nav->ShowTree(_path); });
    kit.Pic("Icon", tree, "tree_nodes", Frame::Center, {-98, 2}, {66, 66});
    Label& word = kit.Text("Word", tree, sk.Title, 35, UiSkin::Cream, Frame::Center, {30, 2}, {170, 50});
    word.Text = Loc::T("Drzewko");
    Kit::Outline(word, 0.2f, UiSkin::Soot);
    Node& badge = kit.Pic("Badge", tree, "level_seal", Frame::Center, {126, 40}, {66, 66});
    // Refresh shows the badge only while the path has free points.
    _treeBadge = badge.Handle();
    _treePoints = &kit.Text("Points", badge, sk.Number, 28, UiSkin::Cream, Frame::Center, {0, 1}, {60, 36});
    Kit::Outline(*_treePoints, 0.2f, UiSkin::Soot);
}

// Five cards, 196 apart, from x = -392 to 392. The last is the ultimate's, with a larger frame and
// icon; otherwise the cards have the same parts, so RefreshSlots can treat them alike.
void SkillsView::BuildSlots(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    for (int k = 0; k < Cards; ++k) {
        const bool ult = k == UltimateCard;
        const float x = 196.f * static_cast<float>(k) - 392;
        const glm::vec2 size = ult ? glm::vec2{150, 236} : glm::vec2{140, 194};
        SlotCard& card = _cards[static_cast<size_t>(k)];
        // The ultimate's card is 236 high and centred at -677, so its top is at -559, just under
        // the tree button's lower edge at -558. The other cards reach from -597 down to -791.
        // Moving either the card or the button needs this sum done again.
        Node& frame = kit.Pic("Slot" + std::to_string(k), root, ult ? "card_ultimate" : "card", Frame::Top,
                              {x, ult ? -677.f : -694.f}, size);
        Kit::Press(frame, [this, k] { TapSlot(k); });
        card.Frame = frame.Handle();
        const glm::vec2 iconAt = ult ? glm::vec2{0, -4} : glm::vec2{0, 14};
        const float icon = ult ? 110 : 96;
        card.Icon = kit.Pic("Icon", frame, "", Frame::Center, iconAt, {icon, icon}).Handle();
        card.Lock = kit.Pic("Lock", frame, "padlock", Frame::Center, iconAt, {56, 56}).Handle();
        // Placed 34 above the card's lower edge: -63 on a card 194 high, -84 on the ultimate's.
        // The latter badge stays hidden, because Slots sets no cost for that card.
        Node& badge = kit.Pic("CostBadge", frame, "roundel", Frame::Center, {0, -size.y / 2 + 34}, {52, 52});
        kit.Pic("Round", badge, "slot_round", Frame::Center, {0, 0}, {48, 48});
        card.CostBadge = badge.Handle();
        card.Cost = &kit.Text("Cost", badge, sk.Number, 26, UiSkin::Teal, Frame::Center, {0, 1}, {46, 32});
        Kit::Outline(*card.Cost, 0.25f, UiSkin::Soot);
        // The label hangs from the root and not from the frame, so the five labels share one line
        // at -817 although the ultimate's frame has another centre and height.
        card.Rule = &kit.Text("Rule" + std::to_string(k), root, sk.Label, 26, UiSkin::CreamDim, Frame::Top,
                              {x, -817}, {190, 34});
    }
}

// The panel stretches with the screen and holds a clipped view, which in turn holds the list that
// RefreshList fills.
void SkillsView::BuildList(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    Node& panel = kit.Pic("ListPanel", root, "plate", Frame::Center, {0, 0}, {0, 0}, true);
    panel.Image->PixelsPerUnitMultiplier = 1.4f;
    panel.AnchorMin = {0, 0};
    panel.AnchorMax = {1, 1};
    panel.Pivot = {0.5f, 0.5f};
    // With the anchors at opposite corners, Size is the difference from the parent: 30 less on
    // either side, 858 less at the top and 214 at the bottom.
    panel.Size = {-60, -(858 + 214)};
    // Unequal insets need a shifted centre: (214 - 858) / 2 = -322 moves the panel down so that
    // the larger gap is at the top.
    panel.Pos = {0, (214 - 858) / 2.f};
    Node& view = kit.Full("View", panel);
    view.Size = {-48, -48};
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    // Lets the view itself take presses, since the gaps of 8 between rows have no node of their
    // own.
    view.HitTarget = true;
    Node& list = kit.Box("List", view, Frame::Top, {0, 0}, {RowWidth, 0});
    // The top edge stays put when RefreshList sets a new height, so the list grows downwards from
    // its first row.
    list.Pivot = {0.5f, 1};
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    view.Scroll->Content = list.Handle();
    view.Scroll->Vertical = true;
    view.Scroll->Horizontal = false;
    ScrollHint::Add(view, UiSkin::Soot);
    _list = list.Handle();
    _scroll = view.Handle();
}

void SkillsView::Open(Core::Items::WeaponPath path) {
    if (!Game())
        return;
    // A path without skills has nothing to list here, so the page falls back to the path of the
    // first tab.
    _path = SkillDB::Pool(static_cast<int>(path)).empty() ? Frame::SkillPaths[0] : path;
    // The page is raised before the fade, which works on the root.
    Raise();
    if (Ctx().FadeIn)
        Ctx().FadeIn(*Root());
    if (Ctx().Sound)
        Ctx().Sound("page");
}

// The navigation is told after the base class has closed the view, so whatever it does next finds
// this page already closed.
void SkillsView::Close() {
    ShellView::Close();
    if (Ctx().Nav)
        Ctx().Nav->SkillsPageClosed();
}

// Marks the page dirty and ticks with no time passed, so that the redraw does not wait for the
// next frame. _drawnPath still holds the former path at that point, which keeps RefreshSlots from
// playing its change effect.
void SkillsView::ShowPath(Core::Items::WeaponPath path) {
    _path = path;
    MarkDirty();
    Tick(0);
}

// Three paths matter here: _path is the page shown, held is the weapon in hand, and offhand
// supplies the ultimate and, on the held path's page, the extra skills.
void SkillsView::Refresh() {
    auto* game = Game();
    if (!game || !game->Character() || !Visible())
        return;
    const auto& c = *game->Character();
    const auto held = game->Path();
    const int offhand = HeroText::OffhandPath(c);
    RefreshTabs(c, held);

    const int m = Mastery::Of(c, _path);
    _masteryNumber->Text = std::to_string(m);
    const int64_t need = Mastery::XpToNext(m);
    // The stored list may be shorter than the path's index; a path without an entry counts as
    // having no experience.
    const int64_t have =
        c.PathMasteryXp.size() > static_cast<size_t>(_path) ? c.PathMasteryXp[static_cast<size_t>(_path)] : 0;
    Node* fill = _masteryFill.Get();
    // A need below 1 means there is no further level. Handling it apart also keeps the division
    // below from dividing by zero.
    if (need < 1) {
        fill->Image->FillAmount = 1;
        _masteryXp->Text = Loc::T("Najwyższa maestria");
    } else {
        // 150 of 200 fills the bar to 0.75. The clamp keeps a surplus from overfilling it.
        fill->Image->FillAmount =
            std::clamp(static_cast<float>(static_cast<double>(have) / static_cast<double>(need)), 0.f, 1.f);
        _masteryXp->Text = Loc::F("{0} / {1} do maestrii {2}", Loc::Grouped(have), Loc::Grouped(need), m + 1);
    }
    _hint->Text = Hint(c, _path, held);
    const int free = Core::Game::PassiveDB::Free(c, _path);
    _treeBadge.Get()->Active = free > 0;
    _treePoints->Text = std::to_string(free);

    RefreshSlots(c, offhand);
    // Must follow RefreshSlots, which compares it with _path to tell a change of page from a
    // change of loadout.
    _drawnPath = _path;
    RefreshList(c, held, offhand);
}

void SkillsView::RefreshTabs(const Core::Game::CharacterState& c, Core::Items::WeaponPath held) {
    for (size_t i = 0; i < Tabs; ++i) {
        const auto path = Frame::SkillPaths[i];
        // The tab shown and the weapon held are independent: the first sets the colours, the
        // second the position and the small text.
        const bool on = path == _path;
        _tabs[i].Get()->Image->Color = on ? Color{1, 1, 1, 1} : TabTint;
        Node* name = _tabNames[i].Get();
        name->Label->Color = on ? UiSkin::GoldLight : UiSkin::CreamDim;
        // The held path's name moves up by 12 to make room for the line beneath it.
        name->Pos.y = path == held ? 14.f : 2.f;
        _tabSubs[i]->Text = path == held ? Loc::T("w dłoni") : Core::Texts::Shown();
        _tabMastery[i]->Text = std::to_string(Mastery::Of(c, path));
    }
}

// Writes the states from Slots onto the cards and remembers two ids on each: Shown for noticing a
// change, Skill for TapSlot.
void SkillsView::RefreshSlots(const Core::Game::CharacterState& c, int offhand) {
    const UiSkin& sk = *Ctx().Skin;
    const auto slots = Slots(c, _path, offhand);
    for (size_t k = 0; k < slots.size(); ++k) {
        const SlotState& s = slots[k];
        SlotCard& card = _cards[k];
        Node* frame = card.Frame.Get();
        const std::string id = s.Skill ? s.Skill->Id : std::string();
        // The effect plays only when one skill replaces another on the page already drawn. The
        // first draw, a change of tab, and a slot being filled or emptied pass without it.
        if (_drawnPath == _path && !card.Shown.empty() && !id.empty() && card.Shown != id)
            if (auto* punch = Kit::PunchOf(*frame))
                punch->Play();
        // Set after the comparison above, which needs the former id. A locked ultimate has its id
        // in Shown but leaves Skill empty.
        card.Shown = id;
        card.Skill = s.Opens() ? s.Opens()->Id : std::string();
        // A card with nothing to open, whether empty or locked, is faded to 0.4.
        frame->Image->Color = {1, 1, 1, s.Opens() ? 1.f : 0.4f};
        Node* icon = card.Icon.Get();
        icon->Image->Sprite = s.Skill ? sk.Get(s.Skill->Id) : nullptr;
        icon->Active = icon->Image->Sprite != nullptr;
        icon->Image->Color = s.Locked ? SlotLocked : Color{1, 1, 1, 1};
        card.Lock.Get()->Active = s.Locked;
        card.CostBadge.Get()->Active = s.Cost;
        // Cost is set only together with a skill, so the pointer is valid here.
        if (s.Cost)
            card.Cost->Text = std::to_string(s.Skill->Cost);
        card.Rule->Text = s.Rule;
        card.Rule->Color = s.RuleSet ? UiSkin::GoldLight : UiSkin::CreamDim;
    }
}

// Destroys the old rows and builds new ones on each refresh, so nothing else may hold on to a row.
// The list node itself stays, because the scroll view refers to it as its content.
void SkillsView::RefreshList(const Core::Game::CharacterState& c, Core::Items::WeaponPath held, int offhand) {
    for (auto& row : _rows)
        Ctx().Tree->Destroy(row);
    _rows.clear();
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node* list = _list.Get();
    std::vector<std::string> loadout;
    for (const auto& id : Core::Combat::Loadout::Resolve(c, _path, offhand))
        loadout.push_back(id.str());
    const auto skills = Listed(_path, held, offhand);
    for (size_t k = 0; k < skills.size(); ++k) {
        const auto* s = skills[k];
        const bool open = Mastery::Unlocked(c, s);
        // For a skill outside the loadout, find returns the end and slot equals the loadout's
        // size. The test against Slots further down then drops the seal, provided Resolve returns
        // at least Slots entries.
        const int slot = static_cast<int>(std::find(loadout.begin(), loadout.end(), s->Id) - loadout.begin());
        Node& row =
            kit.Pic("Row_" + s->Id, *list, "label_tab", Frame::Top,
                    {0, -(60 + (RowHeight + RowGap) * static_cast<float>(k))}, {RowWidth, RowHeight}, true);
        row.Image->Color = open ? Color{1, 1, 1, 1} : RowLocked;
        const std::string id = s->Id;
        // The id is copied into the handler. The card is opened with the page's path and not the
        // skill's own, so an off-hand skill is offered for the slots of the page shown.
        Kit::Press(row, [this, id] { Ctx().Nav->ShowSkillCard(id, _path); });
        _rows.push_back(row.Handle());
        kit.Pic("Ring", row, "slot_ring", Frame::Center, {-414, 0}, {100, 100});
        Node& icon = kit.Pic("Icon", row, s->Id, Frame::Center, {-414, 0}, {72, 72});
        icon.Image->Color = open ? Color{1, 1, 1, 1} : IconLocked;
        Left(kit.Text("Name", row, sk.Title, 40, open ? UiSkin::Cream : UiSkin::CreamDim, Frame::Center,
                      {-90, 22}, {500, 50}))
            .Text = s->Name();
        Label& brief = kit.Text("Brief", row, sk.Body, 26, UiSkin::CreamDim, Frame::Center, {-50, -24},
                                {580, 34}, HAlign::Left);
        brief.Text = Core::Combat::SkillText::Brief(*s, Mastery::Rank(c, s));
        // An unlocked row shows its rank and, if it is in the loadout, a seal with the slot number
        // from 1. A locked row shows the mastery it needs in the same area.
        if (open) {
            if (slot >= 0 && slot < Core::Combat::Loadout::Slots) {
                Node& seal = kit.Pic("Seal", row, "level_seal", Frame::Center, {284, 0}, {70, 70});
                Label& n =
                    kit.Text("Slot", seal, sk.Number, 30, UiSkin::Cream, Frame::Center, {0, 1}, {60, 40});
                n.Text = std::to_string(slot + 1);
                Kit::Outline(n, 0.2f, UiSkin::Soot);
            }
            kit.Text("Rank", row, sk.Number, 34, UiSkin::GoldLight, Frame::Center, {400, 14}, {140, 40})
                .Text = RankWord(Mastery::Rank(c, s));
            kit.Text("RankWord", row, sk.Label, 26, UiSkin::CreamDim, Frame::Center, {400, -23}, {140, 32})
                .Text = Loc::T("ranga");
        } else {
            kit.Pic("Lock", row, "padlock", Frame::Center, {270, 0}, {50, 50});
            kit.Text("Unlock", row, sk.Label, 28, UiSkin::CreamDim, Frame::Center, {380, 0}, {160, 40}).Text =
                Loc::F("maestria {0}", s->Unlock);
        }
    }
    // Set even when there are no skills, so the scrolled height never stays at that of an earlier,
    // longer list.
    list->Size = {RowWidth, ListHeight(static_cast<int>(skills.size()))};
}

// Relies on the ids stored by the last RefreshSlots. An empty id has three meanings, told apart
// below: an empty loadout slot, a locked ultimate, or no ultimate at all.
void SkillsView::TapSlot(int slot) {
    auto* game = Game();
    if (!game || !game->Character() || slot < 0 || slot >= Cards)
        return;
    const SlotCard& card = _cards[static_cast<size_t>(slot)];
    if (!card.Skill.empty()) {
        Ctx().Nav->ShowSkillCard(card.Skill, _path);
        return;
    }
    if (slot < UltimateCard) {
        Ctx().Toast(Loc::T("Pusty slot: zajmie go następna odblokowana umiejętność."));
        return;
    }
    const int offhand = HeroText::OffhandPath(*game->Character());
    // Looked up again because a locked ultimate left card.Skill empty. Its card still opens, and
    // there the lock row says what mastery is needed.
    const auto* ult = offhand >= 0 ? SkillDB::UltimateOf(offhand) : nullptr;
    if (ult)
        Ctx().Nav->ShowSkillCard(ult->Id, _path);
    else
        Ctx().Toast(Loc::T("Ultimate daje przedmiot w drugiej ręce."));
}

} // namespace Taluma::Game::Shell
