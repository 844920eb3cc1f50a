// The HUD's layers, its build, the safe area and the per-frame render.
#include "game/hud/combat_hud.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"
#include "game/hud/action_views.h"
#include "game/hud/boss_bar.h"
#include "game/hud/enemy_plates.h"
#include "game/hud/floating_texts.h"
#include "game/hud/hero_panel.h"
#include "game/hud/intro_view.h"
#include "game/hud/lesson_view.h"
#include "game/hud/pause_view.h"
#include "game/hud/report_view.h"
#include "game/hud/result_view.h"
#include "game/hud/tip_view.h"
#include "game/hud/top_bar.h"
#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {

using Engine::Ui::Image;
using Engine::Ui::ImageType;
using Engine::Ui::Label;

// Builds the HUD's layers and panels once a skin is set, then fades and draws them from the state
// record each frame. LateUpdate drives it: it tries the build, follows changes of the safe area or
// screen, calls Render when there is a State and ages the floating texts. The views behind the
// unique pointers stay null until TryBuild, so the calls that may come earlier test them first.
// Panels make their nodes through the helpers further down, which read Skin unchecked and place
// children by the layer they sit in.
const Color CombatHud::WoundRed{0.86f, 0.16f, 0.14f, 1};
const Color CombatHud::HotRound = UiSkin::Hex("ff9448");

CombatHud::CombatHud(Engine::Ui::UiTree& tree) : _tree(tree) {}
// Defaulted here and not in the header, since the unique pointers hold types the header only
// declares and deleting them needs the full definitions.
CombatHud::~CombatHud() = default;

// An aspect of 0.5 gives 1080 / 0.5 = 2160. The floor of 0.01 keeps a zero or negative aspect from
// reaching the division.
float CombatHud::CanvasHeight(float aspect) {
    return W / std::max(aspect, 0.01f);
}

void CombatHud::LateUpdate(double dt) {
    TryBuild();
    if (!_built) {
        return;
    }
    // Both values are compared because the anchors are fractions of the screen: the same insets
    // give other anchors at another size.
    if (!(SafeArea == _lastSafe) || !(_tree.Screen() == _lastScreen)) {
        ApplySafeArea();
    }
    if (State) {
        Render(*State, static_cast<float>(dt));
    }
    _floating->Tick(static_cast<float>(dt));
}

void CombatHud::Float(float x, float y, const std::string& text, FloatKind kind) {
    if (_floating) {
        _floating->Float(x, y, text, kind);
    }
}

void CombatHud::ClearFloats() {
    if (_floating) {
        _floating->Clear();
    }
}

void CombatHud::ClearPlates() {
    if (_plateViews) {
        _plateViews->Clear();
    }
}

std::optional<float> CombatHud::ResultTop() const {
    const float canvas = _tree.CanvasSize().y;
    // A panel whose result has left the state (the fight was left for the map) still stands
    // until the next redraw: it no longer counts.
    if (!_result || !_result->Visible() || !_result->Panel().ActiveInTree() || !State || !State->Result ||
        State->Intro || canvas <= 0) {
        return std::nullopt;
    }
    return _result->Panel().CanvasBounds().Max.y / canvas;
}

void CombatHud::ScaleFloats(float byX, float byY) {
    if (_floating) {
        _floating->Scale({byX, byY});
    }
}

void CombatHud::Redraw(double dt) {
    LateUpdate(dt);
}

void CombatHud::TogglePause() {
    if (_pause) {
        _pause->Toggle();
    }
}

bool CombatHud::ReportOpen() const {
    return _report && _report->Visible();
}

void CombatHud::CloseReport() {
    if (_report) {
        _report->Close();
    }
}

void CombatHud::OpenReport(const HudReport* report) {
    if (_report) {
        _report->Open(report);
    }
}

bool CombatHud::Paused() const {
    return _pause && _pause->Open();
}

void CombatHud::TryBuild() {
    if (_built || !Skin) {
        return;
    }
    // Set before the nodes are made and not lowered again, so a Skin assigned later does not
    // rebuild the panels.
    _built = true;
    Node& root = _tree.Root();
    Node& vignette = Kit::Rect("Vignette", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& vi = vignette.AddImage();
    vi.Sprite = Kit::EdgeSprite();
    vi.Color = {0, 0, 0, 0};
    _vignette = vignette.Handle();
    _plates = Kit::Rect("Plates", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}).Handle();
    _floats = Kit::Rect("Floats", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}).Handle();
    Node& safe = Kit::Rect("Safe", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    _safe = safe.Handle();
    // The anchors span the parent's width, so the size's 0 adds nothing to it and 260 is the
    // height, hanging from the top edge. Bottom mirrors this, 760 upwards.
    _top = Kit::Rect("Top", safe, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 260}).Handle();
    _bottom = Kit::Rect("Bottom", safe, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 760}).Handle();

    _topBar = std::make_unique<TopBar>(*this);
    _topBar->Build(*_top.Get());
    _heroPanel = std::make_unique<HeroPanel>(*this);
    _heroPanel->Build(*_bottom.Get());
    _actions = std::make_unique<ActionRow>(*this);
    _actions->BuildPotions(*_bottom.Get());
    _actions->BuildSeal(*_bottom.Get());
    // The lesson view takes the seal's node, so BuildSeal has to run before it.
    _lesson = std::make_unique<LessonView>(*this, *_bottom.Get(), _actions->Seal(), glm::vec2{390, 168}, 244);
    _actions->BuildCards(*_bottom.Get());
    _bossBar = std::make_unique<BossBarView>(*this, *_top.Get());
    _result = std::make_unique<ResultView>(*this, safe);
    _report = std::make_unique<ReportView>(*this, safe);
    _pause = std::make_unique<PauseView>(*this, safe);
    _intro = std::make_unique<IntroView>(*this, safe);
    _tip = std::make_unique<TipView>(*this, safe);
    _heroPanel->AttachTips();
    _actions->AttachTips();
    _floating = std::make_unique<FloatingTexts>(*this);
    _plateViews = std::make_unique<EnemyPlates>(*this);
    ApplySafeArea();
}

void CombatHud::ApplySafeArea() {
    // Remembered even if the screen has no size yet; the later change of size differs from
    // _lastScreen and brings LateUpdate back here.
    _lastSafe = SafeArea;
    _lastScreen = _tree.Screen();
    Node* safe = _safe.Get();
    const auto screen = _tree.Screen();
    if (!safe || screen.Width <= 0 || screen.Height <= 0) {
        return;
    }
    const float w = static_cast<float>(screen.Width);
    const float h = static_cast<float>(screen.Height);
    // Insets are counted from the top left; anchors from the bottom left.
    const float x = static_cast<float>(SafeArea.Left);
    const float y = static_cast<float>(SafeArea.Bottom);
    const float sw = w - static_cast<float>(SafeArea.Left + SafeArea.Right);
    const float sh = h - static_cast<float>(SafeArea.Top + SafeArea.Bottom);
    // On a 1000 by 2000 screen with insets of 100 at the top and 50 at the bottom, sh is 1850, so
    // the anchors run from 50 / 2000 = 0.025 up to 1900 / 2000 = 0.95.
    safe->AnchorMin = {x / w, y / h};
    safe->AnchorMax = {(x + sw) / w, (y + sh) / h};
}

void CombatHud::Render(HudState& state, float dt) {
    _drawn = &state;
    _clock += dt;
    const float target = (state.Intro || state.Result) ? 1.0f : 0.0f;
    const float step = 5 * dt;
    // Moves by at most 5 * dt and stops on the target, so a full fade takes 0.2 of clock time and
    // a long frame cannot overshoot.
    _covered = target > _covered ? std::min(target, _covered + step) : std::max(target, _covered - step);
    for (Node* layer : {_top.Get(), _bottom.Get()}) {
        if (layer) {
            layer->Opacity = 1 - _covered;
            // The fading controls stop taking presses at half cover, before they are fully gone.
            layer->SubtreeHits = _covered < 0.5f;
        }
    }
    _topBar->Render(state);
    _heroPanel->Render(state, dt);
    _actions->RenderCards(state, dt);
    _lesson->Render(state.Lesson.get(), dt, _clock);
    _actions->RenderPotions(state);
    if (Node* v = _vignette.Get()) {
        v->Image->Color = {0.72f, 0.06f, 0.05f, _heroPanel->VignetteAlpha(state)};
    }
    // The plates may lower anchors inside state, which is why it is passed non-const. Floor is
    // asked before the boss bar's own Render, so it answers for the bar as it stood before this
    // frame's draw.
    _plateViews->Render(state, dt, _bossBar->Floor(*_plates.Get()));
    _bossBar->Render(state, dt);
    _tip->Tick(dt);
    _result->Render(state, dt);
    _pause->Render(state);
    _intro->Render(state, dt);
}

// Layers are recognised by address. A position counts from the top centre in Top, from the bottom
// centre in Bottom and from the middle of any other parent, so {0, -100} in Top lies 100 below its
// upper edge and moving a widget to another parent changes what its position means.
glm::vec2 CombatHud::AnchorFor(const Node& parent) const {
    if (&parent == _top.Get()) {
        return {0.5f, 1};
    }
    if (&parent == _bottom.Get()) {
        return {0.5f, 0};
    }
    return {0.5f, 0.5f};
}

Node& CombatHud::Box(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size) {
    const glm::vec2 a = AnchorFor(parent);
    return Kit::Rect(std::move(name), parent, a, a, {0.5f, 0.5f}, pos, size);
}

Node& CombatHud::Img(std::string name, Node& parent, std::string_view sprite, glm::vec2 pos, glm::vec2 size,
                     ImageType type) {
    Node& n = Box(std::move(name), parent, pos, size);
    Image& im = n.AddImage();
    if (!sprite.empty()) {
        im.Sprite = Skin->Get(sprite);
    }
    im.Type = type;
    // An image without a sprite is a plain coloured rectangle and must stretch to its size, as
    // must sliced frames; only a simple sprite keeps its proportions.
    im.PreserveAspect = !sprite.empty() && type == ImageType::Simple;
    return n;
}

Label& CombatHud::Text(std::string name, Node& parent, const std::shared_ptr<Engine::Text::Font>& font,
                       float size, Color color, glm::vec2 pos, glm::vec2 box) {
    Node& n = Box(std::move(name), parent, pos, box);
    Label& t = n.AddLabel();
    t.Preprocessor = Kit::PolishText::Instance();
    t.Style.Font = font;
    t.Style.Size = size;
    t.Style.Align = Engine::Text::HAlign::Center;
    t.Style.Wrap = false;
    t.Style.Overflow = Engine::Text::Overflow::Overflow;
    t.Color = color;
    return t;
}

Image& CombatHud::FillImage(Node& parent, std::string_view sprite, Color color) {
    Node& n = Kit::Rect("Fill", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& im = n.AddImage();
    im.Sprite = sprite.empty() ? nullptr : Skin->Get(sprite);
    im.Type = ImageType::Filled;
    im.Fill = Engine::Ui::FillMethod::Horizontal;
    im.Color = color;
    return im;
}

FramedBarParts CombatHud::FramedBar(std::string name, Node& parent, std::string_view frame,
                                    std::string_view fill, glm::vec2 pos, glm::vec2 size, glm::vec4 inset,
                                    Color trailColor) {
    Node& box = Box(std::move(name), parent, pos, size);
    // PlateView looks this node and the channel up by the names "Frame" and "Channel", so renaming
    // either breaks it.
    Node& frameNode = Kit::Rect("Frame", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& fr = frameNode.AddImage();
    fr.Sprite = Skin->Get(frame);
    fr.Type = ImageType::Sliced;
    // Ties the slices to the bar's height: a sprite 52 high on a bar 26 high gives 2. A missing
    // sprite gives 1.
    fr.PixelsPerUnitMultiplier = fr.Sprite ? fr.Sprite->Size.y / size.y : 1;
    // The inset is left, bottom, right, top as fractions of the box: {0.06, 0.25, 0.06, 0.25} on
    // 208 by 26 leaves a channel of about 183 by 13.
    Node& channel = Kit::Rect("Channel", box, {inset.x, inset.y}, {1 - inset.z, 1 - inset.w}, {0.5f, 0.5f},
                              {0, 0}, {0, 0});
    Image& trail = FillImage(channel, fill, trailColor);
    Image& f = FillImage(channel, fill, {1, 1, 1, 1});
    return {&box, &trail, &f};
}

Label& CombatHud::Badge(std::string name, Node& parent, glm::vec2 pos, float size, Color textColor) {
    Node& slot = Img(std::move(name), parent, "slot_round", pos, {size, size});
    Img("Ring", slot, "roundel", {0, 0}, {1.08f * size, 1.08f * size}).Image->Color = UiSkin::Gold;
    // A size of 100 gives 58 and 60 gives 35, while 40 would give 23 and is held at 26.
    const float font = std::max(26.0f, static_cast<float>(Core::Num::RoundHalfEven(0.58 * size)));
    Label& t = Text("Value", slot, Skin->Number, font, textColor, {0, 1}, {size, size});
    Kit::Outline(t, 0.25f, UiSkin::Soot);
    return t;
}

Node& CombatHud::WordButton(std::string name, Node& parent, const std::string& word, glm::vec2 pos,
                            glm::vec2 size, Color color, std::function<void()> onClick) {
    Node& n = Img(std::move(name), parent, "plate", pos, size, ImageType::Sliced);
    n.Image->PixelsPerUnitMultiplier = 2.4f;
    // The elixir rows find this label's node by the name "Word" to shrink it for their lower
    // buttons.
    Label& t = Text("Word", n, Skin->Title, 46, color, {0, 2}, {size.x - 40, 60});
    t.Text = word;
    Kit::Outline(t, 0.2f, UiSkin::Soot);
    Kit::Press(n, std::move(onClick));
    return n;
}

Node& CombatHud::LacquerButton(std::string name, Node& parent, const std::string& word, glm::vec2 pos,
                               glm::vec2 size, std::function<void()> onClick) {
    Node& n = Img(std::move(name), parent, "button_plain", pos, size, ImageType::Sliced);
    n.Image->PixelsPerUnitMultiplier = 2;
    Label& t = Text("Word", n, Skin->Title, 50, UiSkin::Cream, {0, 3}, {size.x - 50, 64});
    t.Text = word;
    Kit::Outline(t, 0.22f, UiSkin::Soot);
    Kit::Press(n, std::move(onClick));
    return n;
}

void CombatHud::AddTip(Node& target, Kit::HoldTip::Say say) {
    target.HitTarget = true;
    Kit::AttachTip(
        target, std::move(say),
        [this](Node& from, const std::string& title, const std::string& text) { ShowTip(from, title, text); },
        [this](Node& from) { HideTip(from); });
}

void CombatHud::ShowTip(Node& from, const std::string& title, const std::string& text) {
    if (_tip) {
        _tip->Show(from, title, text);
    }
}

void CombatHud::HideTip(Node& from) {
    if (_tip) {
        _tip->Hide(from);
    }
}

const std::string& CombatHud::TipTitle() const {
    // The title is returned by reference, so the empty answer needs a string that outlives the
    // call.
    static const std::string none;
    return _tip && _tip->Visible() && _tip->Alpha() >= 0 && _tip->Holding() ? _tip->Title() : none;
}

} // namespace Taluma::Game::Hud
