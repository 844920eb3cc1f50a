// Building and drawing the passive tree and its node card; adding a point and the reset.
#include "game/shell/hero/tree_view.h"

#include <cmath>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/card_widgets.h"
#include "game/shell/hero/hero_texts.h"
#include "game/shell/hero/tree_rules.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace PassiveDB = Core::Game::PassiveDB;
using namespace TreeRules;
using Core::Game::ErrorCode;
using Core::Game::PassiveKind;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Engine::Text::VAlign;
using Kit::UiSkin;

namespace {
// The dark disc behind a node's icon. The hex bytes are divided by 255 to land in 0 to 1, so 0x1d
// becomes about 0.114.
constexpr Color NodeBack = {0x1d / 255.f, 0x18 / 255.f, 0x15 / 255.f, 1};
// Used both as the width of the card's text boxes and as the width DrawCard measures wrapped
// heights with. The two must stay equal, or the measured height belongs to a different line break.
constexpr float CardTextWidth = 740;

Color Tint(float r, float g, float b, float a = 1) {
    return {r, g, b, a};
}

void SetLabel(const Engine::Ui::NodeHandle& h, const std::string& text) {
    if (Node* n = h.Get())
        n->Label->Text = text;
}
} // namespace

// Makes only the fixed parts of the page and the card. The nodes and links depend on the path, so
// Build makes them on the first Open.
TreeView::TreeView(ShellContext& ctx) : ShellView(ctx) {
    BuildPage();
    BuildCard();
}

void TreeView::BuildPage() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& root = kit.Full("Tree", *Ctx().Layers.CharUi);
    SetRoot(root);
    Node& page = kit.Full("Page", root);
    page.AnchorMin = {0, 0};
    page.AnchorMax = {1, 1};
    // The anchors stretch the page over the root and Size is added on top of that, so the
    // background colour reaches past the root's edges.
    page.Size = {600, 1200};
    page.AddImage().Color = Frame::PageColor;
    page.AddHandlers(); // the page covers the tab beneath it

    kit.BackSeal(root, [this] { Close(); });
    // Wider than the wardrobe's ribbon: "Drzewko: brzytwy i sztylety" needs 440 at 34, so it shrinks to 32.
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Frame::Top, {-40, -262}, {620, 146});
    ribbon.Image->PreserveAspect = false;
    _title = &kit.Text("Title", ribbon, sk.Title, 52, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(146),
                       {420, 62});
    _title->Style.AutoSize = true;
    _title->Style.MinSize = 30;
    _title->Style.MaxSize = 52;

    Node& points = kit.Pic("Points", root, "label_tab", Frame::Top, {372, -262}, {200, 76}, true);
    _points = &kit.Text("Count", points, sk.Number, 38, UiSkin::Cream, Frame::Center, {0, 0}, {180, 44});
    _pointsCaption =
        &kit.Text("Caption", root, sk.Label, 26, UiSkin::CreamDim, Frame::Top, {372, -321}, {240, 34});

    for (int b = 0; b < 3; ++b) {
        Node& head = kit.Pic("Branch" + std::to_string(b), root, "label_tab", Frame::Top, {ColumnX(b), -386},
                             {316, 72}, true);
        Label& name =
            kit.Text("Name", head, sk.Title, 34, UiSkin::GoldLight, Frame::Center, {0, 0}, {290, 44});
        name.Style.AutoSize = true;
        name.Style.MinSize = 26;
        name.Style.MaxSize = 34;
        _branchNames[static_cast<size_t>(b)] = &name;
    }

    // With stretched anchors the area is the root's height less 760: 430 kept free above and 330
    // below. The margins are uneven, so the centre moves by (330 - 430) / 2 = -50, that is 50
    // down. Changing one margin means changing both Size and Pos.
    Node& area = kit.Full("Area", root);
    area.AnchorMin = {0, 0};
    area.AnchorMax = {1, 1};
    area.Pivot = {0.5f, 0.5f};
    area.Size = {0, -760};
    area.Pos = {0, (330 - 430) / 2.f};
    _area = area.Handle();
    Node& field = kit.Box("Field", area, Frame::Top, {0, 0}, {Frame::W, FieldHeight});
    // The pivot sits on the top edge, so when Layout scales the field down it shrinks towards the
    // top of the area.
    field.Pivot = {0.5f, 1};
    _field = field.Handle();

    Node& reset = kit.Secondary("Reset", root, Frame::Bottom, {0, 262}, {560, 96}, Loc::T("Rozdaj od nowa"),
                                [this] { Reset(); });
    _resetButton = reset.Handle();
    _resetWord = ShellKit::WordOf(reset);
    root.Active = false;
}

void TreeView::BuildCard() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    // The card hangs in the Shell layer and not under the page's root, so hiding the page does not
    // hide it; Close has to close it as well.
    Node& root = kit.Full("NodeCard", *Ctx().Layers.Shell);
    root.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(root, [this] { CloseCard(); });
    _cardRoot = root.Handle();
    Node& card = kit.Pic("Card", root, "ledger", Frame::Center, {0, 40}, {880, 640}, true);
    // The card takes its own taps, so a tap on it does not reach the backdrop, which would close
    // it.
    card.AddHandlers();
    _card = card.Handle();
    Kit::Press(kit.Pic("Close", card, "seal_close", Frame::Top, {390, -40}, {84, 84}),
               [this] { CloseCard(); });
    kit.Pic("Ring", card, "slot_ring", Frame::Top, {-300, -140}, {160, 160});
    _cardIcon = kit.Pic("Icon", card, "", Frame::Top, {-300, -140}, {108, 108}).Handle();
    _cardName =
        &kit.Text("Name", card, sk.Title, 54, Frame::Ink(), Frame::Top, {90, -112}, {540, 70}, HAlign::Left);
    _cardName->Style.AutoSize = true;
    _cardName->Style.MinSize = 36;
    _cardName->Style.MaxSize = 54;
    _cardSub =
        &kit.Text("Sub", card, sk.Label, 30, Frame::Ink(), Frame::Top, {90, -166}, {540, 38}, HAlign::Left);
    kit.Box("Rule", card, Frame::Top, {0, -246}, {CardTextWidth, 3}).AddImage().Color =
        CardWidgets::Ink(0.35f);
    // Makes one wrapped, top-aligned text block. The y given here is only a start: DrawCard places
    // the blocks again from their measured heights.
    auto text = [&](const char* name, const FontPtr& font, float size, Color color, float y) {
        Node& n = CardWidgets::Text(kit, name, card, font, size, color, Frame::Top, {0, y},
                                    {CardTextWidth, 100}, HAlign::Left);
        n.Label->Style.Wrap = true;
        n.Label->Style.Vertical = VAlign::Top;
        return n.Handle();
    };
    _cardNowNode = text("Now", sk.Body, 38, Frame::Ink(), -312);
    _cardNextNode = text("Next", sk.Body, 34, Frame::Good(), -420);
    _cardNeedNode = text("Need", sk.Body, 30, CardWidgets::Ink(0.75f), -520);
    _add = kit.Primary("Add", card, Frame::Bottom, {0, 110}, {480, 108}, Loc::T("Dodaj punkt"),
                       [this] { Add(); })
               .Handle();
    root.Active = false;
}

// Replaces the contents of the field with the nodes and links of _path. Positions and link heights
// are left at zero for Layout, and colours for Refresh, so a rebuilt tree needs a Refresh before
// it looks right.
void TreeView::Build() {
    Node* field = _field.Get();
    // The loop walks a copy of the child list, since destroying a child can change the list
    // itself.
    for (Node* child : std::vector<Node*>(field->Children()))
        Ctx().Tree->Destroy(*child);
    _nodes.clear();
    _links.clear();
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    const auto tree = PassiveDB::Tree(_path);
    // Links are made before the nodes so that they lie beneath them. One is pushed for each node
    // with Row above 0, in tree order; Layout and Refresh rely on that same order to pair links
    // with nodes.
    for (const auto& n : tree)
        if (n.Row > 0)
            _links.push_back(
                kit.Box("Link_" + n.Id, *field, Frame::Top, {ColumnX(n.Branch), 0}, {6, 0}).Handle());
    for (const auto& n : tree) {
        const bool key = n.Kind == PassiveKind::Keystone;
        const float s = key ? KeystoneSize : NodeSize;
        NodeView v;
        v.Node = &n;
        Node& box = kit.Box("Node_" + n.Id, *field, Frame::Top, {ColumnX(n.Branch), 0}, {s, s});
        v.Root = box.Handle();
        Node& glow = kit.Box("Glow", box, Frame::Center, {0, 0}, {s * 1.35f, s * 1.35f});
        glow.AddImage().Sprite = ShellKit::DotSprite();
        glow.Image->Color = {0, 0, 0, 0};
        v.Glow = glow.Handle();
        Node& back = kit.Box("Back", box, Frame::Center, {0, 0}, {s * 0.8f, s * 0.8f});
        back.AddImage().Sprite = ShellKit::CircleSprite();
        back.Image->Color = NodeBack;
        Node& ring = kit.Pic("Ring", box, key ? "roundel" : "slot_ring", Frame::Center, {0, 0}, {s, s});
        // The tap keeps a copy of the id and looks the node up when it is pressed, so it does not
        // depend on the loop's variables.
        const std::string id = n.Id;
        Kit::Press(ring, [this, id] {
            if (const auto* node = PassiveDB::Get(id))
                OpenCard(*node);
        });
        v.Ring = ring.Handle();
        const float icon = s * (key ? 0.62f : 0.66f);
        v.Icon = kit.Pic("Icon", box, HeroText::NodeIcon(n), Frame::Center, {0, 0}, {icon, icon}).Handle();
        v.Lock = kit.Pic("Lock", box, "padlock", Frame::Center, {0.32f * s, 0.32f * s}, {40, 40}).Handle();
        // A keystone gets a word and no pips, the other nodes get pips and no word. Refresh tells
        // them apart by this: the word's handle stays empty on a plain node and Pips stays empty
        // on a keystone.
        if (key) {
            Node& word = CardWidgets::Text(kit, "Word", box, sk.Title, 28, UiSkin::CreamDim, Frame::Center,
                                           {0, -106}, {200, 36});
            Kit::Outline(*word.Label, 0.2f, UiSkin::Soot);
            v.Word = word.Handle();
        } else {
            // The pips sit just under the node: half of 132 is 66, and a pip of 16 centred at -82
            // spans -74 to -90, which leaves a gap of 8.
            for (int i = 0; i < n.MaxRank; ++i) {
                Node& pip = kit.Box("Pip" + std::to_string(i), box, Frame::Center, {PipX(i, n.MaxRank), -82},
                                    {PipSize, PipSize});
                pip.AddImage().Sprite = ShellKit::CircleSprite();
                v.Pips.push_back(pip.Handle());
            }
        }
        _nodes.push_back(std::move(v));
    }
    for (auto& h : _links)
        h.Get()->AddImage();
    // No real height is -1, so TickTimers sees a change and asks for a new layout even if the
    // area's height is the same as before.
    _laidOut = -1;
}

// The empty tree is refused before _path changes, so the page that was built stays valid. The
// nodes are rebuilt only for another path or on the first opening; otherwise the old views are
// kept with their last drawn ranks.
void TreeView::Open(Core::Items::WeaponPath path) {
    if (!Game())
        return;
    if (PassiveDB::Tree(path).empty()) {
        Ctx().Deny(Loc::T("Ta ścieżka nie ma jeszcze drzewka."));
        return;
    }
    if (path != _path || _nodes.empty()) {
        _drawnPath.reset();
        _path = path;
        Build();
    }
    // A first reset tap from an earlier visit must not count as half of the confirmation now.
    _resetTap.Disarm();
    Raise();
    if (Ctx().FadeIn)
        Ctx().FadeIn(*Root());
    if (Ctx().Sound)
        Ctx().Sound("page");
}

void TreeView::Close() {
    ShellView::Close();
    CloseCard();
}

bool TreeView::CardVisible() const {
    return Kit::Shown(_cardRoot);
}

// Keeps a pointer to the node, so the node must outlive the open card. _shown is set before
// DrawCard, which does nothing without it, and DrawCard runs before Start because it works out the
// fit that the opening begins from. The step of 0 applies the first frame at once.
void TreeView::OpenCard(const Core::Game::PassiveNode& node) {
    _shown = &node;
    Node* root = _cardRoot.Get();
    root->Active = true;
    root->SetAsLastSibling();
    DrawCard();
    _opening.Start(_opening.Fit());
    _opening.Step(*root, *_card.Get(), 0);
    if (Ctx().Sound)
        Ctx().Sound("card");
}

// With _shown cleared, DrawCard and Add return early, so a late call cannot act on the node that
// was last open.
void TreeView::CloseCard() {
    _shown = nullptr;
    if (Node* root = _cardRoot.Get())
        root->Active = false;
}

// Places nodes and links for the area's present height and stores that height, which TickTimers
// compares against. The link index moves on only for rows above 0, matching the order in which
// Build pushed the links.
void TreeView::Layout() {
    Node* area = _area.Get();
    Node* field = _field.Get();
    const float h = area->RectSize().y;
    _laidOut = h;
    const Field f = LayField(h);
    field->Scale = {f.Scale, f.Scale};
    size_t link = 0;
    for (const NodeView& v : _nodes) {
        const int row = v.Node->Row;
        v.Root.Get()->Pos = {ColumnX(v.Node->Branch), RowY(f, row)};
        if (row > 0 && link < _links.size()) {
            const Link l = LinkAbove(f, row);
            Node* n = _links[link++].Get();
            n->Pos = {ColumnX(v.Node->Branch), l.Y};
            n->Size = {6, l.Height};
        }
    }
}

// Redraws the whole page from the character: layout first, then the texts, the node states, the
// glow and, if it is open, the card. It does nothing while the page is hidden or there is no
// character.
void TreeView::Refresh() {
    const auto* game = Game();
    if (!game || !game->Character() || !Visible())
        return;
    const auto& c = *game->Character();
    Layout();
    _title->Text = Title(_path);
    const int free = PassiveDB::Free(c, _path);
    _points->Text = std::to_string(free);
    _points->Color = free > 0 ? UiSkin::GoldLight : UiSkin::Cream;
    _pointsCaption->Text = Loc::F("wolne z {0}", PassiveDB::Points(c, _path));
    for (int b = 0; b < 3; ++b)
        _branchNames[static_cast<size_t>(b)]->Text = std::string(PassiveDB::BranchName(_path, b));
    const bool spent = PassiveDB::Spent(c, _path) > 0;
    // While the first tap is waiting, the button shows the request for a second one. A redraw in
    // that time must leave the word alone.
    if (!_resetTap.Armed(Now())) {
        _resetWord->Text = ResetWord(c, _path);
        _resetWord->Color = spent ? UiSkin::Cream : UiSkin::CreamDim;
    }

    size_t link = 0;
    for (NodeView& v : _nodes) {
        const auto& n = *v.Node;
        const NodeState s = StateOf(c, n);
        // The tints are chosen in the order full, held, open, closed. A node with MaxRank 3 is
        // gold at rank 3, plain white at 1 or 2, and at 0 dimmed according to Open.
        const bool full = s.Rank >= n.MaxRank;
        v.Ring.Get()->Image->Color = full         ? UiSkin::GoldLight
                                     : s.Rank > 0 ? Tint(1, 1, 1)
                                     : s.Open     ? Tint(0.82f, 0.78f, 0.74f)
                                                  : Tint(0.45f, 0.42f, 0.40f);
        if (Node* icon = v.Icon.Get(); icon->Image)
            icon->Image->Color = s.Rank > 0 ? Tint(1, 1, 1)
                                 : s.Open   ? Tint(0.86f, 0.84f, 0.8f)
                                            : Tint(0.42f, 0.4f, 0.38f, 0.75f);
        v.Lock.Get()->Active = !s.Open;
        if (Node* word = v.Word.Get()) {
            word->Label->Text = s.Rank > 0 ? Loc::T("Wybrany") : Loc::T("Zwornik");
            word->Label->Color = s.Rank > 0 ? UiSkin::GoldLight
                                 : s.Open   ? UiSkin::Cream
                                            : WithAlpha(UiSkin::CreamDim, 0.6f);
        }
        // The first Rank pips are gold: at rank 2 of 3, pips 0 and 1 are gold and pip 2 is dim.
        for (size_t i = 0; i < v.Pips.size(); ++i)
            v.Pips[i].Get()->Image->Color = static_cast<int>(i) < s.Rank ? UiSkin::GoldLight
                                            : s.Open                     ? Tint(0.36f, 0.32f, 0.29f)
                                                                         : Tint(0.24f, 0.21f, 0.20f);
        // The punch and sound mark a rank that rose between two draws of the same path. A fresh
        // view has Rank -1 and so stays quiet on its first draw; a step from 1 to 2 plays, a reset
        // from 2 to 0 does not.
        if (v.Rank >= 0 && v.Rank < s.Rank && _drawnPath == _path) {
            if (auto* punch = Kit::PunchOf(*v.Ring.Get()))
                punch->Play();
            if (Ctx().Sound)
                Ctx().Sound("ready");
        }
        v.Rank = s.Rank;
        if (n.Row > 0 && link < _links.size())
            _links[link++].Get()->Image->Color =
                s.Open ? WithAlpha(UiSkin::Gold, 0.85f) : Tint(0.3f, 0.27f, 0.25f, 0.9f);
    }
    _drawnPath = _path;
    Pulse();
    if (CardVisible())
        DrawCard();
}

// Lights the nodes that can take a point right now, which also needs a free point, unlike Open.
// The alpha swings between 0.22 - 0.14 = 0.08 and 0.22 + 0.14 = 0.36, and one wave takes 2π / 3,
// about 2.09, of _time.
void TreeView::Pulse() {
    const auto* game = Game();
    if (!game || !game->Character())
        return;
    const auto& c = *game->Character();
    const float s = static_cast<float>(std::sin(3 * _time));
    for (NodeView& v : _nodes) {
        Node* glow = v.Glow.Get();
        glow->Image->Color = PassiveDB::CanAdd(c, v.Node) == ErrorCode::None
                                 ? WithAlpha(UiSkin::TealGlow, 0.22f + 0.14f * s)
                                 : Color{0, 0, 0, 0};
    }
}

void TreeView::TickTimers(double dt) {
    _time += dt;
    Pulse();
    bool redraw = false;
    if (_resetTap.Expired(Now()))
        redraw = true; // the word comes back
    // The page follows a change of the area's height, such as after a resize. Differences of up to
    // 1 are ignored so that tiny changes do not redraw it.
    if (Node* area = _area.Get(); std::abs(area->RectSize().y - _laidOut) > 1)
        redraw = true;
    if (redraw)
        Refresh();
    if (CardVisible())
        _opening.Step(*_cardRoot.Get(), *_card.Get(), dt);
}

// Fills the card for _shown and stacks the texts downwards from the card's top, then sizes the
// card around them. Refresh calls it too, so an open card follows a changed rank.
void TreeView::DrawCard() {
    const auto* game = Game();
    if (!_shown || !game || !game->Character())
        return;
    const auto& c = *game->Character();
    const auto& n = *_shown;
    const UiSkin& sk = *Ctx().Skin;
    const int q = PassiveDB::RankOf(c, n.Id);
    Node* icon = _cardIcon.Get();
    icon->Image->Sprite = sk.Get(HeroText::NodeIcon(n));
    icon->Active = icon->Image->Sprite != nullptr;
    _cardName->Text = std::string(n.Name());
    _cardSub->Text = SubLine(c, n);
    SetLabel(_cardNowNode, NowText(c, n));
    SetLabel(_cardNextNode, NextText(c, n));
    SetLabel(_cardNeedNode, NeedText(c, n));

    Node* now = _cardNowNode.Get();
    // For a height of 80 the first text is centred at -262 - 40 = -302 and the cursor starts at
    // -264 - 80 - 10 = -354. A next text of 60 is then centred at -384 and moves the cursor to
    // -424. An empty text is hidden and takes no room.
    const float nowH = CardWidgets::FitHeight(*now, CardTextWidth);
    now->Pos.y = -262 - nowH / 2;
    float cursor = -264 - nowH - 10;
    for (Node* t : {_cardNextNode.Get(), _cardNeedNode.Get()}) {
        t->Active = !t->Label->Text.empty();
        if (!t->Active)
            continue;
        const float h = CardWidgets::FitHeight(*t, CardTextWidth);
        t->Pos.y = cursor - h / 2;
        cursor -= h + 10;
    }
    Node* add = _add.Get();
    // At full rank the button disappears; below it the button stays and is only disabled when the
    // rules refuse a point.
    add->Active = q < n.MaxRank;
    Node* card = _card.Get();
    // The cursor is negative, so subtracting it adds the height of the texts. At -424 the card is
    // 618 high with the button and 474 without.
    card->Size.y = add->Active ? 194 - cursor : 50 - cursor;
    ShellKit::Enable(*add, PassiveDB::CanAdd(c, &n) == ErrorCode::None);
    if (Label* word = ShellKit::WordOf(*add))
        word->Text = AddWord(n);
    // The fit is asked for after the height is set, because it depends on the card's final size.
    // Without a Seat function the card keeps scale 1.
    const float fit = Ctx().Seat ? Ctx().Seat(*card) : 1.f;
    _opening.Refit(fit);
    if (_opening.Open())
        card->Scale = {fit, fit};
}

// Checks the rules first, so that a refusal is explained to the player and no request is made.
// Nothing is redrawn here; the new rank shows at the next Refresh.
void TreeView::Add() {
    auto* game = Game();
    if (!_shown || !game || !game->Character())
        return;
    const std::string refusal = AddRefusal(*game->Character(), *_shown);
    if (!refusal.empty()) {
        Ctx().Deny(refusal);
        return;
    }
    game->AddPassive(_shown->Id, Ctx().Refusal());
}

// Both checks come before the tap is counted, so a refused tap never arms the button. They run
// again on the second tap, as the gold or the spent points may have changed in between.
void TreeView::Reset() {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const auto& c = *game->Character();
    if (PassiveDB::Spent(c, _path) == 0) {
        Ctx().Deny(Loc::T("Nie ma czego rozdawać od nowa: żaden punkt nie jest wydany."));
        return;
    }
    const int64_t cost = PassiveDB::ResetCost(c, _path);
    if (c.Gold < cost) {
        Ctx().Deny(Loc::F("Rozdanie od nowa kosztuje {0} złota. Masz {1}.", Loc::Grouped(cost),
                          Loc::Grouped(c.Gold)));
        return;
    }
    // The first tap only arms the button and names the price; the reset goes on when Tap accepts a
    // second one.
    if (!_resetTap.Tap(Now())) {
        _resetWord->Text = Loc::T("Dotknij jeszcze raz");
        Ctx().Toast(Loc::F("Od nowa: wszystkie punkty wrócą za {0} złota.", Loc::Grouped(cost)));
        return;
    }
    // The window closed with this tap, so its word goes too, whatever the reply.
    _resetWord->Text = ResetWord(c, _path);
    game->ResetPassives(_path, Ctx().Refusal());
    if (Ctx().Sound)
        Ctx().Sound("reset");
}

} // namespace Taluma::Game::Shell
