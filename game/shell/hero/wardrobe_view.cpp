// Building the wardrobe, trying looks on the hero, and saving or buying them.
#include "game/shell/hero/wardrobe_view.h"

#include <chrono>

#include "core/rules/game/outfit_db.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/avatar/character_avatar.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/card_widgets.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace OutfitDB = Core::Game::OutfitDB;
namespace Palette = Core::Game::OutfitPalette;
using namespace WardrobeRules;
using Core::Game::OutfitSource;
using Engine::Render::WithAlpha;
using Kit::UiSkin;

namespace {
// The strip's box, the card layout and the scroll target all take this width; if they differed,
// ScrollTo would work out its position for a strip of another size.
constexpr float StripWidth = 1020;
constexpr Color Dim{0.62f, 0.58f, 0.55f, 1};
constexpr Color White{1, 1, 1, 1};
const Color HoleColor = UiSkin::Hex("2a211b");

// The avatar takes its colours as a Core::Array, which is built here through a temporary vector;
// the result is a copy, so later picks do not reach it.
Core::Array<int32_t> ToArray(const WardrobeRules::Colors& c) {
    return Core::Array<int32_t>(std::vector<int32_t>(c.begin(), c.end()));
}

// Clock ticks at construction, so the run of random looks depends on when the page was built.
uint64_t Seed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

// The page's fixed nodes are made once, here, and kept as handles. Open then picks the starting
// look and rebuilds the cards, each pick changes _outfit or _colors and calls Dress and Redraw,
// and Save sends the look on. Ctx().Kit, Ctx().Skin and the CharUi layer must exist by now, since
// Build uses them unchecked.
WardrobeView::WardrobeView(ShellContext& ctx) : ShellView(ctx), _rng(Seed(), 11) {
    Build();
}

void WardrobeView::Build() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node& root = kit.Full("Wardrobe", *Ctx().Layers.CharUi);
    SetRoot(root);
    Node& page = kit.Full("Page", root);
    page.Size = {600, 1200};
    page.AddImage().Color = UiSkin::Soot;
    page.AddHandlers(); // covers the Character tab

    Node& study = kit.Box("Study", root, Frame::Center, {0, 0}, Frame::StudyPicture);
    study.AddImage().Sprite = sk.Get(Frame::StudyRoom);
    _study = study.Handle();
    // From 600 below the bottom to 1120 above it; the pivot is centred so that the flip that
    // puts the dark end at the bottom keeps the shade in place.
    Node& shade = kit.Box("Shade", root, Frame::Bottom, {0, 0}, {0, 1720});
    // Anchored to both bottom corners, so Size.x is what the shade adds to its parent's width: 300
    // beyond each side. Its centre comes out at -600 + 860 = 260.
    shade.AnchorMin = {0, 0};
    shade.AnchorMax = {1, 0};
    shade.Pivot = {0.5f, 0.5f};
    shade.Size = {600, 1720};
    shade.Pos = {0, -600 + 1720 / 2.0f};
    kit.Shade(shade, false, 0.94f);

    Node& plate = kit.Pic("Diamonds", root, "label_tab", Frame::Top, {372, -262}, {232, 84}, true);
    kit.Pic("Icon", plate, "diamond", Frame::Center, {-70, 1}, {60, 60});
    _diamonds =
        &kit.Text("Count", plate, sk.Number, 36, UiSkin::GoldLight, Frame::Center, {30, 2}, {140, 46});
    Kit::Outline(*_diamonds, 0.2f, UiSkin::Soot);
    _diamondPlate = plate.Handle();

    BuildFigure(root);

    kit.BackSeal(root, [this] { Close(); });
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Frame::Top, {-40, -262}, {560, 146});
    kit.Text("Title", ribbon, sk.Title, 56, Frame::Ink(), Frame::Center, ShellKit::OnRibbon(146), {400, 66})
        .Text = Loc::T("Wygląd");
    // The plate was made before the figure, the back button and the ribbon; this puts it after
    // them in sibling order. Nodes built further down still follow it.
    plate.SetAsLastSibling();

    Node& strip = kit.Box("Outfits", root, Frame::Bottom, {0, 920}, {StripWidth, 200});
    strip.Clip = std::make_unique<Engine::Ui::Clip>();
    strip.HitTarget = true;
    Node& cards = kit.Box("Cards", strip, {0, 0.5f}, {0, 0}, {StripWidth, 200});
    // Pivot and anchor both sit at the left edge, so a card's x counts from the content's left, as
    // LayStrip's FirstX does.
    cards.Pivot = {0, 0.5f};
    strip.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    strip.Scroll->Content = cards.Handle();
    strip.Scroll->Vertical = false;
    strip.Scroll->Horizontal = true;
    _strip = strip.Handle();
    _cards = cards.Handle();

    _status =
        &kit.Text("OutfitStatus", root, sk.Body, 34, UiSkin::Cream, Frame::Bottom, {0, 790}, {1000, 46});
    _status->Style.AutoSize = true;
    _status->Style.MinSize = 26;
    _status->Style.MaxSize = 34;
    _status->Style.Rich = true;
    Kit::Outline(*_status, 0.2f, UiSkin::Soot);

    BuildPalette(root);

    _original = kit.Secondary("Original", root, Frame::Bottom, {-326, 262}, {340, 100},
                              Loc::T("Kolor oryginalny"), [this] { Original(); })
                    .Handle();
    kit.Secondary("Random", root, Frame::Bottom, {16, 262}, {300, 100}, Loc::T("Losuj"),
                  [this] { Randomize(); });
    Node& save = kit.Primary("Save", root, Frame::Bottom, {340, 262}, {320, 104}, Loc::T("Zapisz"),
                             [this] { Save(); });
    _save = save.Handle();
    // Redraw writes the button's word through this label on every change: save, price or question.
    _saveWord = ShellKit::WordOf(save);
    _saveDiamond = kit.Pic("Diamond", save, "diamond", Frame::Center, {116, 2}, {50, 50}).Handle();
    // Stays hidden until Open raises it.
    root.Active = false;
}

// Shadow, pedestal and hero are made in this order so that each stands in front of the one before.
// Their 100 by 100 sizes are placeholders: Layout sets the real ones on every tick.
void WardrobeView::BuildFigure(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    Node& area = kit.Full("Figure", root);
    area.Size = {0, -1280};
    // The area stretches with the page less 1280 in height. Moved up by 390, it leaves 640 + 390 =
    // 1030 free below for the strip, palette and buttons, and 640 - 390 = 250 above for the
    // ribbon.
    area.Pos = {0, (1030 - 250) / 2.f};
    _area = area.Handle();
    Node& shadow = kit.Box("Shadow", area, Frame::Center, {0, 0}, {100, 100});
    shadow.AddImage().Sprite = ShellKit::DotSprite();
    shadow.Image->Color = {0, 0, 0, 0.75f};
    _shadow = shadow.Handle();
    _pedestal = kit.Pic("Pedestal", area, "pedestal", Frame::Center, {0, 0}, {100, 100}).Handle();
    // Layout gives the pedestal an exact size that the floor height is worked out from, so the
    // picture has to fill it.
    _pedestal.Get()->Image->PreserveAspect = false;
    Node& hero = kit.Box("Hero", area, Frame::Center, {0, 0}, {100, 100});
    // Transparent until TickTimers finds a render of the hero to show; an image without a sprite
    // would otherwise be a plain white box.
    hero.AddImage().Color = {1, 1, 1, 0};
    hero.HitTarget = true;
    _figure = hero.Handle();
    _turn = &DragArea::Attach(hero);
    // Just the sideways part of a drag turns the hero. The handler uses this view, so the
    // subscription is held as a member beside it.
    _turning = _turn->Dragged.Subscribe([this](glm::vec2 d) {
        if (Ctx().Nav)
            Ctx().Nav->TurnHeroBy(d.x);
    });
}

// Builds three bands from the top down: the four zones, the hues in two lines, and the shades of
// the current hue. Colours and highlights that depend on the picks are left to Redraw.
void WardrobeView::BuildPalette(Node& root) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    const auto names = ZoneNames();
    for (int k = 0; k < 4; ++k) {
        // Centres the four zones on the page: x is -381, -127, 127 and 381.
        const float x = 254.f * static_cast<float>(k) - 381;
        ZoneView& z = _zones[static_cast<size_t>(k)];
        Node& glow = kit.Box("ZoneGlow" + std::to_string(k), root, Frame::Bottom, {x, 710}, {300, 140});
        glow.AddImage().Sprite = ShellKit::DotSprite();
        glow.Image->Color = WithAlpha(UiSkin::TealGlow, 0.3f);
        z.Glow = glow.Handle();
        Node& frame =
            kit.Pic("Zone" + std::to_string(k), root, "label_tab", Frame::Bottom, {x, 710}, {244, 88}, true);
        Kit::Press(frame, [this, k] { PickZone(k); });
        z.Frame = frame.Handle();
        Node& swatch = kit.Box("Swatch", frame, Frame::Center, {-78, 1}, {50, 50});
        swatch.AddImage().Sprite = ShellKit::CircleSprite();
        z.Swatch = swatch.Handle();
        // Turns the swatch into a ring. Redraw shows it while the zone has the model's own colour,
        // which has no palette swatch.
        Node& hole = kit.Box("Hole", swatch, Frame::Center, {0, 0}, {32, 32});
        hole.AddImage().Sprite = ShellKit::CircleSprite();
        hole.Image->Color = HoleColor;
        z.Hole = hole.Handle();
        Label& word = kit.Text("Word", frame, sk.Title, 34, UiSkin::Cream, Frame::Center, {26, 2}, {150, 48});
        word.Text = names[static_cast<size_t>(k)];
        word.Style.AutoSize = true;
        word.Style.MinSize = 26;
        word.Style.MaxSize = 34;
        Kit::Outline(word, 0.2f, UiSkin::Soot);
    }
    for (int h = 0; h < Palette::Hues; ++h) {
        // Hues 0 to 9 form the upper line, x from -450 to 450; hues 10 to 18 form the lower one, x
        // from -400 to 400, so the shorter line is centred too.
        const glm::vec2 at = h < 10 ? glm::vec2{(static_cast<float>(h) - 4.5f) * 100, 596}
                                    : glm::vec2{(static_cast<float>(h) - 14) * 100, 500};
        // The press area is larger than the 70-wide dot. At 100 by 96 it equals the spacing of the
        // grid, so neighbouring hues meet without a gap or an overlap.
        Node& hue = kit.Box("Hue" + std::to_string(h), root, Frame::Bottom, at, {100, 96});
        hue.AddImage().Color = {1, 1, 1, 0};
        Kit::Press(hue, [this, h] { PickHue(h); });
        _hues[static_cast<size_t>(h)] = hue.Handle();
        _hueRings[static_cast<size_t>(h)] =
            kit.Pic("Ring", hue, "slot_ring", Frame::Center, {0, 0}, {98, 98}).Handle();
        Node& dot = kit.Box("Dot", hue, Frame::Center, {0, 0}, {70, 70});
        dot.AddImage().Sprite = ShellKit::CircleSprite();
        // A fixed sample of the hue. It need not match what a press gives: HuePicked chooses the
        // row from the zone's present colour.
        dot.Image->Color = Swatch(Palette::Index(h, h == 0 ? 3 : 4));
    }
    for (int r = 0; r < Palette::Rows; ++r) {
        // Seven shades 140 apart, centred: x runs from -420 to 420.
        const float x = 140.f * static_cast<float>(r) - 420;
        Node& glow = kit.Box("ShadeGlow" + std::to_string(r), root, Frame::Bottom, {x, 384}, {170, 150});
        glow.AddImage().Sprite = ShellKit::DotSprite();
        glow.Image->Color = WithAlpha(UiSkin::TealGlow, 0.45f);
        _shadeGlows[static_cast<size_t>(r)] = glow.Handle();
        Node& shade = kit.Pic("Shade" + std::to_string(r), root, "item_tile", Frame::Bottom, {x, 384},
                              {128, 108}, true);
        Kit::Press(shade, [this, r] { PickShade(r); });
        // Redraw finds this node by the name "Colour" and uses the result unchecked, so the two
        // names must stay the same.
        kit.Box("Colour", shade, Frame::Center, {0, 0}, {98, 78}).AddImage();
        _shades[static_cast<size_t>(r)] = shade.Handle();
    }
}

// Without a game the list is empty, so every outfit then counts as not owned.
std::vector<std::string> WardrobeView::Held() const {
    const auto* game = Game();
    return game ? game->Outfits() : std::vector<std::string>{};
}

// Does nothing without a character. An unknown or unready outfit falls back to the one worn. The
// colours always start from the saved ones, even when another outfit is tried on.
void WardrobeView::Open(const std::string& outfit) {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const auto& c = *game->Character();
    const auto* def = OutfitDB::Get(outfit);
    _outfit = def && def->Ready ? outfit : c.Outfit.str();
    _colors = ColorsOf(c);
    _zone = 1;
    // A zone with the model's own colour has no hue to read, so the palette starts at hue 0.
    _hue = _colors[1] < 0 ? 0 : Palette::HueOf(_colors[1]);
    // A purchase question left from an earlier opening must not turn the first tap of this one
    // into a buy.
    _buyTap.Disarm();
    _busy = false;
    // The worn outfit is recorded before Dress runs, so that Dress can tell whether the one tried
    // on differs and report it to Nav.
    _dressedIn = c.Outfit.str();
    // The seen list is read before MarkSeen overwrites it. BuildCards has to come in between,
    // because MarkSeen sets the marks on the cards it makes.
    const auto before = StoredSeen(c);
    BuildCards();
    MarkSeen(c, before);
    Dress();
    Raise(); // draws
    if (Ctx().FadeIn)
        Ctx().FadeIn(*Root());
    if (Ctx().Sound)
        Ctx().Sound("page");
}

// Runs on opening and not on a redraw, so an outfit bought while the page is open keeps its place
// in the strip until the next opening; Redraw just removes its diamond.
void WardrobeView::BuildCards() {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& sk = *Ctx().Skin;
    Node* content = _cards.Get();
    // The nodes go before the list is cleared, as these handles are how the old cards are reached.
    for (auto& card : _shown)
        Ctx().Tree->Destroy(card.Root);
    _shown.clear();
    const auto* game = Game();
    const auto list = Shown(Held(), game && game->ShopOpen());
    const bool female = game && game->Character() && game->Character()->Female;
    const Strip s = LayStrip(StripWidth, static_cast<int>(list.size()));
    content->Size = {s.Width, 200};
    content->Pos = {0, 0};
    int tried = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const OutfitDef& def = *list[i];
        if (def.Id == _outfit)
            tried = static_cast<int>(i);
        Card card;
        // Def points at the outfit's entry behind the list, not into the list itself, so the card
        // can keep it after this method ends. That entry must outlive the card.
        card.Def = &def;
        // Cards stand Step apart, 168 + 18 = 186, so the card at index 3 is 558 to the right of
        // the first.
        Node& root = kit.Box("Card_" + def.Id, *content, {0, 0.5f},
                             {s.FirstX + s.Step * static_cast<float>(i), 0}, {CardSize, CardSize});
        card.Root = root.Handle();
        Node& glow = kit.Box("Glow", root, Frame::Center, {0, 0}, {224, 224});
        glow.AddImage().Sprite = ShellKit::DotSprite();
        glow.Image->Color = WithAlpha(UiSkin::TealGlow, 0.4f);
        card.Glow = glow.Handle();
        Node& frame = kit.Pic("Frame", root, "item_tile", Frame::Center, {0, 0}, {CardSize, CardSize}, true);
        // The handler keeps its own copy of the id and does not depend on the _shown vector, which
        // moves its cards as it grows.
        const std::string id = def.Id;
        Kit::Press(frame, [this, id] { PickOutfit(id); });
        card.Frame = frame.Handle();
        const OutfitCatalog& catalog = Ctx().Outfits ? *Ctx().Outfits : Game::Outfits();
        // An outfit with no portrait drawn shows the tab's figure.
        std::string portrait = catalog.Portrait(def.Id, female);
        // The fallback covers both a missing portrait name and a name the skin has no picture for.
        if (portrait.empty() || !kit.Skin().Get(portrait))
            portrait = "tab_character";
        card.Portrait = kit.Pic("Portrait", root, portrait, Frame::Center, {0, 2}, {146, 146}).Handle();
        // Padlock and diamond share one corner. Redraw shows at most one of them, since one needs
        // the Shop source and the other any other source.
        card.Lock = kit.Pic("Lock", root, "padlock", Frame::Center, {54, 54}, {40, 40}).Handle();
        card.Shop = kit.Pic("Shop", root, "diamond", Frame::Center, {54, 54}, {44, 44}).Handle();
        Node& mark = kit.Pic("New", root, "level_seal", Frame::Center, {-58, 58}, {52, 52});
        Label& bang = kit.Text("Mark", mark, sk.Number, 28, UiSkin::Cream, Frame::Center, {0, 2}, {40, 36});
        bang.Text = "!";
        Kit::Outline(bang, 0.2f, UiSkin::Soot);
        // MarkSeen decides whether it shows.
        mark.Active = false;
        card.New = mark.Handle();
        _shown.push_back(card);
    }
    Node* strip = _strip.Get();
    // The strip may still be scrolled from the last opening, so it goes back to the start first.
    // It then scrolls to the tried outfit if the content is wider than the strip: six cards take 6
    // * 168 + 5 * 18 = 1098 and cannot fit in 1020.
    strip->Scroll->SetHorizontalPosition(*strip, 0);
    if (tried >= 0 && s.Width > StripWidth)
        strip->Scroll->SetHorizontalPosition(*strip, ScrollTo(s, StripWidth, tried));
}

// Marks are judged against the list as it was before this opening, and the list stored afterwards
// includes everything owned. A new outfit therefore keeps its "!" while the page is open and has
// none the next time.
void WardrobeView::MarkSeen(const Core::Game::CharacterState& c, const std::set<std::string>& before) {
    const auto held = Held();
    for (auto& card : _shown)
        card.New.Get()->Active = IsNew(*card.Def, held, before);
    StoreSeen(c, WithOwned(before, held));
    if (Ctx().MarkDirty)
        Ctx().MarkDirty();
}

// Shows colours on the model without touching _colors, which lets the blink use passing colours
// that can never be saved.
void WardrobeView::DressIn(const WardrobeRules::Colors& colors) {
    const auto* game = Game();
    CharacterAvatar* avatar = Ctx().Avatar ? Ctx().Avatar() : nullptr;
    if (game && game->Character() && avatar)
        avatar->Show(_outfit, game->Character()->Female, ToArray(colors));
}

// Called after every change of the look. Nav hears of it just when the outfit itself changed; a
// new colour on the same outfit does not count as a redress.
void WardrobeView::Dress() {
    DressIn(_colors);
    if (_outfit != _dressedIn) {
        _dressedIn = _outfit;
        if (Ctx().Nav)
            Ctx().Nav->HeroRedressed();
    }
}

void WardrobeView::Refresh() {
    Redraw();
}

// Brings every node in line with _outfit, _colors, _zone and _hue. It changes none of them, so it
// can be called after any pick, reply or timer.
void WardrobeView::Redraw() {
    const auto* game = Game();
    if (!game || !game->Character())
        return;
    const auto& c = *game->Character();
    const auto held = Held();
    const auto* def = OutfitDB::Get(_outfit);
    for (auto& card : _shown) {
        const bool on = card.Def->Id == _outfit;
        const bool mine = Owns(card.Def, held);
        card.Glow.Get()->Active = on;
        card.Frame.Get()->Image->Color = on ? White : Dim;
        // An outfit not owned is greyed but can still be picked and tried on.
        card.Portrait.Get()->Image->Color = mine ? White : Color{0.55f, 0.55f, 0.6f, 0.75f};
        card.Lock.Get()->Active = !mine && card.Def->Source != OutfitSource::Shop;
        card.Shop.Get()->Active = !mine && card.Def->Source == OutfitSource::Shop;
    }
    _status->Text = Status(c, def, held, _outfit, _colors);

    const int z = _colors[static_cast<size_t>(_zone)];
    for (int k = 0; k < 4; ++k) {
        const ZoneView& v = _zones[static_cast<size_t>(k)];
        const int color = _colors[static_cast<size_t>(k)];
        v.Glow.Get()->Active = k == _zone;
        v.Frame.Get()->Image->Color = k == _zone ? White : Dim;
        v.Swatch.Get()->Image->Color = color < 0 ? UiSkin::CreamDim : Swatch(color);
        v.Hole.Get()->Active = color < 0;
    }
    for (int h = 0; h < Palette::Hues; ++h) {
        Node* ring = _hueRings[static_cast<size_t>(h)].Get();
        // _hue keeps its last value while the zone has the model's own colour, so that case is
        // checked separately, or a hue would look chosen when none is.
        const bool on = z != Palette::Painted && h == _hue;
        ring->Image->Color = on ? UiSkin::GoldLight : Color{1, 1, 1, 0.28f};
        ring->Scale = on ? glm::vec2{1.08f, 1.08f} : glm::vec2{1, 1};
    }
    for (int r = 0; r < Palette::Rows; ++r) {
        // The shades follow _hue even when the zone has no palette colour. No glow is lit then, as
        // a palette index is never negative.
        const int index = Palette::Index(_hue, r);
        _shades[static_cast<size_t>(r)].Get()->Child("Colour")->Image->Color = Swatch(index);
        _shadeGlows[static_cast<size_t>(r)].Get()->Active = index == z;
    }
    ShellKit::Enable(*_original.Get(), z != Palette::Painted);

    const SaveLook look = WardrobeRules::Save(c, def, held, _outfit, _colors, Confirming());
    _saveWord->Text = look.Word;
    _saveDiamond.Get()->Active = look.Diamond;
    if (Node* word = _save.Get()->Child("Word"); word) {
        // Makes room for the diamond: the narrow word ends at -26 + 110 = 84, and the diamond, 50
        // wide and centred at 116, starts at 91.
        word->Size = look.Diamond ? glm::vec2{220, 60} : glm::vec2{270, 60};
        word->Pos = look.Diamond ? glm::vec2{-26, 3} : glm::vec2{0, 3};
    }
    ShellKit::Enable(*_save.Get(), look.Enabled);

    // The diamond count matters only if something can be bought, so the plate needs a ready shop
    // outfit as well as an open shop.
    bool shop = false;
    for (const auto& d : OutfitDB::All())
        shop = shop || (d.Ready && d.Source == OutfitSource::Shop);
    _diamondPlate.Get()->Active = shop && game->ShopOpen();
    _diamonds->Text = Loc::Grouped(game->Diamonds());
}

// Runs on each tick, so the figure and the backdrop follow a change of the page's size or of where
// the feet stand in the render.
void WardrobeView::Layout() {
    Node* area = _area.Get();
    // The area is 1280 shorter than the page, so on a page 1400 high it would be 120; the figure
    // is then laid out for 200.
    const float h = std::max(area->RectSize().y, 200.f);
    const glm::vec2 feet = Ctx().HeroFeet ? Ctx().HeroFeet() : glm::vec2{0.5f, 0.06f};
    const Figure f = LayFigure(h, feet);
    _shadow.Get()->Size = f.Shadow;
    _shadow.Get()->Pos = f.ShadowPos;
    _pedestal.Get()->Size = f.Pedestal;
    _pedestal.Get()->Pos = f.PedestalPos;
    _figure.Get()->Size = f.Hero;
    _figure.Get()->Pos = f.HeroPos;

    // The study's floor line meets the pedestal's surface, measured in the character layer.
    Node* layer = Ctx().Layers.CharLayer;
    Node* study = _study.Get();
    if (!layer || !study)
        return;
    // The floor point passes through three spaces: from the figure area to the character layer,
    // where FitStudy works, and then to the study's parent, which its position is set in.
    const glm::vec2 floor = area->ConvertTo(*layer, {0, f.Floor});
    const Backdrop b = FitStudy(layer->RectSize(), floor.y);
    study->Size = b.Size;
    const glm::vec2 at = layer->ConvertTo(*study->Parent(), {0, b.Y});
    study->Pos = at;
}

void WardrobeView::TickTimers(double dt) {
    _time += dt;
    // When the time for the second tap runs out, the button has to go back from the question to
    // the price.
    if (_buyTap.Expired(_time))
        Redraw();
    Layout();
    if (Node* hero = _figure.Get()) {
        // Fetched again each tick, so the page shows the current render; without one the hero is
        // transparent.
        auto body = Ctx().HeroBody ? Ctx().HeroBody() : nullptr;
        hero->Image->Sprite = body;
        hero->Image->Color = {1, 1, 1, body ? 1.f : 0.f};
    }
    if (Ctx().Nav)
        Ctx().Nav->HoldHero(TurnHeld());
    // _flash starts at -10, so at time 0 the last pick already looks 10 seconds old and a new page
    // does not blink.
    if (const auto blink = Blink(_time - _flash, dt, _zone, _colors))
        DressIn(*blink);
}

// A drag counts only while the page shows; once it is closed the hero is no longer held from here.
bool WardrobeView::TurnHeld() const {
    return Visible() && _turn && _turn->Held();
}

// Does nothing on a page already closed, so a second call cannot reset the avatar. Otherwise the
// character's saved look goes back on the model, which drops an unsaved try and changes nothing
// after a save.
void WardrobeView::Close() {
    if (!Visible())
        return;
    ShellView::Close();
    const auto* game = Game();
    CharacterAvatar* avatar = Ctx().Avatar ? Ctx().Avatar() : nullptr;
    if (game && game->Character()) {
        const auto& c = *game->Character();
        if (avatar)
            avatar->Show(c);
        // Nav is told only if the model wore another outfit than the saved one; unsaved colours
        // alone are put back silently.
        if (_dressedIn != c.Outfit.str() && Ctx().Nav)
            Ctx().Nav->HeroRedressed();
        _dressedIn = c.Outfit.str();
    }
    // Lets go of the hero in case the page closes in the middle of a drag.
    if (Ctx().Nav)
        Ctx().Nav->HoldHero(false);
    if (Ctx().MarkDirty)
        Ctx().MarkDirty();
}

void WardrobeView::PickOutfit(const std::string& id) {
    // Tapping the current card again leaves a pending purchase question in place. Another card
    // withdraws it below, since the question was about the first outfit's price; colour picks do
    // not.
    if (id == _outfit)
        return;
    _outfit = id;
    _buyTap.Disarm();
    Dress();
    Redraw();
}

void WardrobeView::PickZone(int zone) {
    if (zone < 0 || zone >= 4)
        return;
    _zone = zone;
    const int color = _colors[static_cast<size_t>(zone)];
    // A zone with the model's own colour leaves _hue alone, so the palette stays on the hue used
    // last.
    if (color != Palette::Painted)
        _hue = Palette::HueOf(color);
    // Starts the blink, which TickTimers plays from this moment.
    _flash = _time;
    Redraw();
}

// The hue is not checked here; the palette's buttons pass 0 to 18.
void WardrobeView::PickHue(int hue) {
    _hue = hue;
    int& color = _colors[static_cast<size_t>(_zone)];
    color = HuePicked(color, hue);
    Dress();
    Redraw();
}

// Uses the current hue whatever the zone had before, so on a zone with the model's own colour this
// paints it.
void WardrobeView::PickShade(int row) {
    _colors[static_cast<size_t>(_zone)] = Palette::Index(_hue, row);
    Dress();
    Redraw();
}

void WardrobeView::Original() {
    int& color = _colors[static_cast<size_t>(_zone)];
    // Redraw disables the button in this state; the check also answers a direct call.
    if (color == Palette::Painted) {
        Ctx().Deny(Loc::T("Ta część ma już kolor oryginalny."));
        return;
    }
    color = Palette::Painted;
    Dress();
    Redraw();
}

void WardrobeView::Randomize() {
    // All four zones get a palette colour, so none is left with the model's own and HueOf below
    // always has a valid index. The outfit stays.
    _colors = Random([this](int n) { return _rng.Next(n); });
    _hue = Palette::HueOf(_colors[static_cast<size_t>(_zone)]);
    Dress();
    Redraw();
}

// An owned outfit is put on if the look changed. For the rest, source, connection and diamonds are
// checked before the tap is counted, so the question is not asked about a purchase that would be
// refused here.
void WardrobeView::Save() {
    auto* game = Game();
    const auto* def = OutfitDB::Get(_outfit);
    // While a request is under way further taps are ignored, so one purchase cannot be sent twice.
    if (!game || !game->Character() || !def || _busy)
        return;
    const auto& c = *game->Character();
    const auto held = Held();
    if (Owns(def, held)) {
        if (Changed(c, _outfit, _colors))
            Wear(_outfit, _colors, Loc::T("Wygląd zapisany."));
        else
            Ctx().Toast(Loc::T("Tak już wyglądasz."));
        return;
    }
    if (def->Source != OutfitSource::Shop) {
        Ctx().Deny(Source(c, *def));
        return;
    }
    if (!game->Online()) {
        Ctx().Deny(Loc::T("Sklep działa po połączeniu z serwerem."));
        return;
    }
    if (game->Diamonds() < def->Price) {
        Ctx().Deny(Loc::F("Za mało diamentów: ten strój kosztuje {0}.", Loc::Grouped(def->Price)));
        return;
    }
    // The first tap arms the question and stops here; a second one in time goes on to buy.
    if (!_buyTap.Tap(_time)) {
        Redraw();
        return;
    }
    _busy = true;
    Redraw(); // disarmed: the question leaves the button
    // The look bought is the one on the model at the second tap, whatever is picked meanwhile.
    const std::string outfit = _outfit;
    const WardrobeRules::Colors colors = _colors;
    // The token is tested before anything else in both replies, because every other step in them
    // uses this view.
    auto token = std::weak_ptr<int>(_alive);
    game->BuyOutfit(
        outfit,
        [this, token, outfit, colors] {
            if (token.expired())
                return;
            _busy = false;
            if (Ctx().Sound)
                Ctx().Sound("coins");
            // Buying and wearing are two requests. If the second fails, nothing here undoes the
            // purchase: the player sees the reason and can save again.
            Wear(outfit, colors, Loc::T("Strój kupiony i założony."));
        },
        [this, token](const std::string& why) {
            if (token.expired())
                return;
            _busy = false;
            Ctx().Deny(why);
            Redraw();
        });
}

// Sends the look and keeps the button blocked until either reply comes. After a purchase it sets
// _busy again, which the buying reply has just cleared.
void WardrobeView::Wear(const std::string& outfit, const WardrobeRules::Colors& colors,
                        const std::string& said) {
    auto* game = Game();
    if (!game)
        return;
    _busy = true;
    auto token = std::weak_ptr<int>(_alive);
    game->SetOutfit(
        outfit, std::vector<int32_t>(colors.begin(), colors.end()),
        [this, token, said] {
            if (token.expired())
                return;
            _dressedIn = _outfit;
            _busy = false;
            Ctx().Toast(said);
            if (Ctx().Sound)
                Ctx().Sound("ready");
            Redraw();
        },
        [this, token](const std::string& why) {
            if (token.expired())
                return;
            _busy = false;
            Ctx().Deny(why);
            Redraw();
        });
}

} // namespace Taluma::Game::Shell
