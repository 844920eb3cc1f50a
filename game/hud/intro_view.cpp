// The briefing card's frame: its elements and buttons, when it redraws, how it opens and how
// it stacks its rows.
#include "game/hud/intro_view.h"

#include <algorithm>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "game/hud/elixir_list_view.h"
#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;
using Engine::Ui::Label;

IntroView::IntroView(CombatHud& hud, Node& parent) : _hud(hud) {
    Build(parent);
}

// Defined here, where ElixirListView is a complete type, because the unique pointer to it needs
// that to delete it.
IntroView::~IntroView() = default;

// Makes a left-aligned, wrapping text. The position names the centre of the box, so the left edge
// is turned into one: left -400 and width 150 give x = -325. The y of 0 is a placeholder until
// Walk sets it. Text returns the label, so the node is fetched as the panel's newest child.
Node& IntroView::Line(std::string name, const std::shared_ptr<Engine::Text::Font>& font, float size,
                      Color color, float left, float width) {
    Label& t =
        _hud.Text(std::move(name), *_panel, font, size, color, {left + width / 2, 0}, {width, size + 14});
    t.Style.Align = Engine::Text::HAlign::Left;
    t.Style.Vertical = Engine::Text::VAlign::Middle;
    t.Style.Rich = true;
    t.Style.AutoSize = false;
    t.Style.Wrap = true;
    t.Style.LineSpacing = -18;
    return *_panel->Children().back();
}

Node& IntroView::Head(const std::string& word) {
    _hud.Text("Head", *_panel, _hud.Sk().Label, 30, UiSkin::Gold, {0, 0}, {Inner, 40}).Text = word;
    return *_panel->Children().back();
}

// The icon and ring are children of the slot, so Walk moves all three by placing the slot alone.
// Build fetches the icon by the name "Icon", so that name must stay.
Node& IntroView::Slot(std::string name, glm::vec2 at, float size, std::string_view icon, float iconSize,
                      float ring) {
    Node& slot = _hud.Img(std::move(name), *_panel, "slot_round", at, {size, size});
    _hud.Img("Icon", slot, icon, {0, 0}, {iconSize, iconSize});
    _hud.Img("Ring", slot, "roundel", {0, 0}, {ring, ring}).Image->Color = UiSkin::Gold;
    return slot;
}

// Creates every element once, with rows up to their maximum count, mostly at y = 0. Draw later
// fills and switches them, and Layout gives them their heights. Each Children().back() must
// directly follow the call that made the element, or it would pick up a different node.
void IntroView::Build(Node& parent) {
    const UiSkin& sk = _hud.Sk();
    // The safe area and 300 more left and right, 600 above and below; it takes every press,
    // so nothing behind the card can be pressed.
    _root = &Kit::Rect("Intro", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {600, Reach});
    _root->AddImage().Color = {0.02f, 0.015f, 0.02f, 0.55f};
    _root->AddHandlers();
    // The height here is a placeholder: Layout replaces it with that of the rows shown.
    _panel = &_hud.Img("Panel", *_root, "plate", {0, 10}, {Width, 1290}, ImageType::Sliced);
    _panel->Image->PixelsPerUnitMultiplier = 1.5f;

    Label& title = _hud.Text("Title", *_panel, sk.Title, 96, UiSkin::GoldLight, {0, 0}, {Inner, 120});
    // Some region names run wider than the plate in English; they shrink rather than spill.
    title.Style.AutoSize = true;
    title.Style.MinSize = 72;
    title.Style.MaxSize = 96;
    Kit::CombatBorder(title, 0.22f, UiSkin::Soot);
    _title = _panel->Children().back();
    _hud.Text("Stage", *_panel, sk.Label, 40, UiSkin::Cream, {0, 0}, {Inner, 52}).Style.Rich = true;
    _stage = _panel->Children().back();
    Label& epithet = _hud.Text("Epithet", *_panel, sk.Body, 32, UiSkin::CreamDim, {0, 0}, {780, 88});
    epithet.Style.Italic = true;
    epithet.Style.Wrap = true;
    epithet.Style.AutoSize = false;
    epithet.Style.LineSpacing = -12;
    _epithet = _panel->Children().back();
    for (Node*& rule : _rules) {
        rule = &_hud.Img("Rule", *_panel, "", {0, 0}, {780, 2});
        rule->Image->Color = WithAlpha(UiSkin::Gold, 0.4f);
    }
    _waveHead = &Head(std::string(Loc::T("Wrogowie")));
    // Label and text share a row without overlap: the label runs from x = -400 to -250, and the
    // text from -250 to 400.
    for (int k = 0; k < MaxWaves; ++k) {
        _waveLabels[k] = &Line("WaveLabel" + std::to_string(k), sk.Label, 28, UiSkin::CreamDim, -400, 150);
        _waveLabels[k]->Label->Text = Loc::F("Fala {0}", k + 1);
        _waves[k] = &Line("Wave" + std::to_string(k), sk.Body, 36, UiSkin::Cream, -250, 650);
    }
    _chips = &_hud.Box("Chips", *_panel, {0, 0}, {Inner, 50});
    _threatHead = &Head(std::string(Loc::T("Uważaj na")));
    for (int j = 0; j < MaxThreats; ++j) {
        _threatBacks[j] = &Slot("ThreatBack" + std::to_string(j), {-374, 0}, 54, "intent_heavy", 38, 58);
        _threatIcons[j] = _threatBacks[j]->Child("Icon");
        _threats[j] = &Line("Threat" + std::to_string(j), sk.Body, 34, UiSkin::Cream, -330, 730);
    }
    _reward = &_hud.Box("Reward", *_panel, {0, 0}, {Inner, 58});
    Label& note = _hud.Text("LootNote", *_panel, sk.Body, 28, UiSkin::CreamDim, {0, 0}, {Inner, 40});
    note.Style.Wrap = true;
    note.Style.LineSpacing = -14;
    // The note keeps at most three lines: the rest ends in an ellipsis instead of running
    // into the stars below.
    note.Style.Overflow = Engine::Text::Overflow::Ellipsis;
    _lootNote = _panel->Children().back();
    // Star 1 stands in the middle at x = 0 with the others StarGap to either side. Walk relies on
    // this: it places star 1 and copies its height to stars 0 and 2.
    for (int l = 0; l < 3; ++l) {
        const float x = static_cast<float>(l - 1) * StarGap;
        _stars[l] = &_hud.Img("Star" + std::to_string(l), *_panel, "", {x, 0}, {72, 72});
        _stars[l]->Image->Sprite = Kit::StarSprite();
        _hud.Text("StarWord" + std::to_string(l), *_panel, sk.Label, 28, UiSkin::CreamDim, {x, 0}, {230, 38});
        _starWords[l] = _panel->Children().back();
    }
    _hud.Text("Moc", *_panel, sk.Label, 38, UiSkin::Cream, {0, 0}, {Inner, 50}).Style.Rich = true;
    _moc = _panel->Children().back();
    Label& forecast = _hud.Text("Forecast", *_panel, sk.Body, 36, UiSkin::Cream, {0, 0}, {800, 50});
    forecast.Style.Wrap = true;
    forecast.Style.LineSpacing = -14;
    _forecast = _panel->Children().back();
    _adviceBack = &Slot("AdviceBack", {-374, 0}, 54, "", 44, 58);
    _adviceIcon = _adviceBack->Child("Icon");
    _advice = &Line("Advice", sk.Body, 32, UiSkin::Cream, -330, 730);
    _elixirBack = &Slot("ElixirBack", {-370, 0}, 70, Kit::ElixirSprite(""), 56, 76);
    _elixirIcon = _elixirBack->Child("Icon");
    // The mark stays visible even when there is no list to choose from, so the press itself checks
    // ElixirMore. The "ElixirMore" text below needs no such check, as Draw hides it in that case.
    Kit::Press(*_elixirBack, [this] {
        if (_shown && _shown->ElixirMore) {
            _hud.Boost("elixir_list");
        }
    });
    _elixir = &Line("Elixir", sk.Body, 32, UiSkin::Cream, -330, 500);
    _elixirButton = &_hud.WordButton("ElixirButton", *_panel, "", {290, 0}, {240, 80}, UiSkin::Cream,
                                     [this] { _hud.Boost("elixir"); });
    Node& elixirWord = *_elixirButton->Child("Word");
    elixirWord.Size = {210, 50};
    elixirWord.Label->Style.AutoSize = true;
    elixirWord.Label->Style.MinSize = 24;
    elixirWord.Label->Style.MaxSize = 32;
    Label& more = _hud.Text("ElixirMore", *_panel, sk.Body, 28, UiSkin::GoldLight, {290, 0}, {240, 44});
    more.Text = std::string(Loc::T("Inne eliksiry"));
    more.Style.Underline = true;
    _elixirMore = _panel->Children().back();
    Kit::Press(*_elixirMore, [this] { _hud.Boost("elixir_list"); });
    _boostRow = &_hud.Box("Boosts", *_panel, {0, 0}, {Inner, 84});
    for (int i = 0; i < MaxBoosts; ++i) {
        // The handler keeps only the slot number and looks the id up when pressed, so a redraw can
        // give the button another boost without a new handler.
        _boosts[i] = &_hud.WordButton("Boost" + std::to_string(i), *_boostRow, "", {0, 0}, {260, 80},
                                      UiSkin::Cream, [this, i] {
                                          if (!_boostIds[i].IsNull()) {
                                              _hud.Boost(_boostIds[i].str());
                                          }
                                      });
        // Three buttons share the row: a word too long for one line wraps onto a second
        // rather than run past its plate (decided at each draw).
        Label& word = *_boosts[i]->Child("Word")->Label;
        word.Style.AutoSize = true;
        word.Style.MinSize = 26;
        word.Style.MaxSize = 34;
        word.Style.LineSpacing = -36;
    }
    // The two buttons share one row: this one spans x = -390 to -50, the fight button -10 to 390.
    _back = &_hud.WordButton("Back", *_panel, std::string(Loc::T("Wróć")), {-220, 0}, {340, 116},
                             UiSkin::Cream, [this] { _hud.Leave(); });
    _fight = &_hud.LacquerButton("Fight", *_panel, std::string(Loc::T("Walcz")), {190, 0}, {400, 116},
                                 [this] { _hud.StartFight(); });
    // The list hangs on the root, not on the panel, so the panel's scale doesn't reach it; Render
    // hands it _fit instead.
    _elixirList = std::make_unique<ElixirListView>(_hud, *_root);
    _spare.Preprocessor = Kit::PolishText::Instance();
    _root->Active = false;
}

// Runs each frame but redraws only for a new record or a changed Version. Whoever alters a record
// in place must therefore change its Version, or the card keeps showing the old content.
void IntroView::Render(const HudState& s, float dt) {
    if (!s.Intro) {
        if (_shown) {
            _shown = nullptr;
            _root->Active = false;
        }
        return;
    }
    // Compares pointers, not contents. As _shown keeps the old record alive, a new one can't turn
    // up at the same address and be taken for it. Only a new record restarts the opening; a new
    // Version redraws the card where it stands.
    const bool fresh = s.Intro != _shown;
    if (fresh) {
        _open = 0;
    }
    if (fresh || s.Intro->Version != _version) {
        _shown = s.Intro;
        _version = s.Intro->Version;
        _root->Active = true;
        Draw(*_shown);
        // Has to come after Draw, whose Layout works out _fit.
        _elixirList->Draw(*_shown, _fit);
    }
    // Opens in a quarter of a second, fast at first and slowing towards the end. Halfway, _open =
    // 0.5 gives a = 0.75, so the card is at 75% opacity and 0.985 of its final scale.
    _open = _open + 4 * dt >= 1 ? 1.0f : _open + 4 * dt;
    const float a = 1 - (1 - _open) * (1 - _open);
    _root->Opacity = a;
    const float scale = (0.94f + 0.06f * a) * _fit;
    _panel->Scale = {scale, scale};
}

// Counts lines at the node's present size, so callers set its width, and enough height,
// beforehand.
int IntroView::Lines(Node& text) {
    return text.Label->Layout(text.RectSize()).Lines;
}

// Goes down the rows from top and returns the height they take. With place false it only measures;
// with place true it also sets positions and box heights. Using one walk for both keeps the
// panel's height and its rows in step, so a new row needs adding only here. It needs _shown and
// the counts and heights from Draw.
float IntroView::Walk(bool place, float top) {
    float y = top;
    // Puts a row's centre half its height below the current edge, then moves the edge down. From
    // top 0, the title's 112 puts it at -56 and the stage's 62 at -143. A null node just leaves
    // space.
    auto at = [&](Node* n, float h) {
        if (place && n) {
            n->Pos.y = y - h / 2;
        }
        y -= h;
    };
    // Lines a node up with one already placed, so it must come after the at() call for that row.
    // It takes no height of its own.
    auto level = [place](Node* n, const Node* with, float up = 0) {
        if (place) {
            n->Pos.y = with->Pos.y + up;
        }
    };
    const HudIntro& r = *_shown;
    at(_title, 112);
    at(_stage, 62);
    if (_epithetHeight > 0) {
        at(_epithet, _epithetHeight);
    }
    at(_rules[0], 34);
    at(_waveHead, 48);
    for (int i = 0; i < MaxWaves && i < static_cast<int>(r.Waves.size()); ++i) {
        const float h = RowHeight(_waveLines[i], 58);
        if (place) {
            _waves[i]->Size.y = h - 8;
        }
        at(_waves[i], h);
        // Beside a wave of two or more lines the label moves up 20, nearer to the first line than
        // to the middle of the block.
        level(_waveLabels[i], _waves[i], _waveLines[i] >= 2 ? 20.0f : 0.0f);
    }
    if (_chipsHeight > 0) {
        at(_chips, _chipsHeight + 6);
    }
    at(_rules[1], 30);
    at(_threatHead, 50);
    for (int i = 0; i < MaxThreats && i < static_cast<int>(r.Threats.size()); ++i) {
        const float h = ThreatHeight(_threatLines[i]);
        if (place) {
            _threats[i]->Size.y = h - 8;
        }
        at(_threats[i], h);
        level(_threatBacks[i], _threats[i]);
    }
    at(_rules[2], 30);
    if (_rewardHeight > 0) {
        at(_reward, _rewardHeight);
        // The note belongs to the reward, so it is placed only inside this branch, as is the rule
        // that closes the section.
        if (_noteHeight > 0) {
            at(_lootNote, _noteHeight);
        }
        at(_rules[3], 30);
    }
    at(_stars[1], 84);
    level(_stars[0], _stars[1]);
    level(_stars[2], _stars[1]);
    at(_starWords[1], 42);
    level(_starWords[0], _starWords[1]);
    level(_starWords[2], _starWords[1]);
    if (r.RecommendedMoc > 0) {
        at(_moc, 56);
    }
    if (r.WinChance >= 0) {
        at(_forecast, _forecastHeight);
    }
    if (!r.Advice.IsNull()) {
        const float h = AdviceHeight(_adviceLines);
        if (place) {
            _advice->Size.y = h - 16;
        }
        at(_advice, h);
        level(_adviceBack, _advice);
    }
    if (!r.Elixir.IsNull()) {
        // The row must hold the button and, if there is a list, the link under it. In the 136 case
        // the 80 high button is centred 26 up and reaches from 66 down to -14, while the 44 high
        // link at -46 reaches from -24 to -68; the row's own edges are at 72 and -72.
        const float h = std::max(RowHeight(_elixirLines, 64), r.ElixirMore ? 136.0f : 88.0f) + 8;
        if (place) {
            _elixir->Size.y = h - 16;
        }
        at(_elixir, h);
        level(_elixirBack, _elixir);
        level(_elixirButton, _elixir, r.ElixirMore ? 26.0f : 0.0f);
        level(_elixirMore, _elixir, -46);
    }
    if (!r.Boosts.empty()) {
        at(_boostRow, 96);
    }
    at(nullptr, 30);
    at(_fight, 116);
    level(_back, _fight);
    return top - y;
}

// Measures first, sizes the panel, then places the rows, since their start depends on the final
// height. Rows of 1000 make the panel 70 + 1000 + 64 = 1134 high; y = 0 is its middle, so they
// start at 567 - 70 = 497 and end at -503, 64 above the lower edge.
void IntroView::Layout() {
    const float height = 70 + Walk(false, 0) + 64;
    _panel->Size = {Width, height};
    // The root is Reach taller than the safe area, so that is taken off again. The card shrinks to
    // leave 40 free but never grows: a safe height of 1000 and a card of 1200 give 960 / 1200 =
    // 0.8. With 40 or less it stays at 1, which avoids a zero or negative scale. Render applies
    // the result.
    const float safe = _root->RectSize().y - Reach;
    _fit = safe - 40 > 0 ? std::min(1.0f, (safe - 40) / height) : 1.0f;
    // Walk skips this rule when there is no reward, so it must be hidden or it would stay at its
    // old place.
    _rules[3]->Active = _rewardHeight > 0;
    Walk(true, height / 2 - 70);
}

} // namespace Taluma::Game::Hud
