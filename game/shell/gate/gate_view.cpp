// The gate's screen: backdrop, title, language tabs, the wait and failure boxes, the Google
// link, the back key and the one-box-at-a-time switch.
#include "game/shell/gate/gate_view.h"

#include <cmath>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/cards/shell_settings.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Core::Texts::Language;
using Engine::Render::WithAlpha;
using Kit::UiSkin;

constexpr Color PictureTint{0.55f, 0.55f, 0.6f, 1};
constexpr Color OtherLanguage{0.42f, 0.39f, 0.36f, 0.8f};
// The picture keeps its own aspect; without one the screen's 9:16 stands in.
constexpr float Aspect = 9.0f / 16.0f;

Label& Outlined(Label& l) {
    Kit::Outline(l, 0.2f, UiSkin::Soot);
    return l;
}

// Show keeps the result in _baseStatus, to which Tick adds its own dots. The loop peels full stops
// and the ellipsis character in any mix, so "Łączę….." comes back as "Łączę". An empty string is
// returned as it is.
std::string WithoutDots(std::string s) {
    for (;;) {
        // The ellipsis takes three bytes in UTF-8. The size test must come first, because size() -
        // 3 is unsigned and would wrap round on a shorter string.
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, "…") == 0) {
            s.erase(s.size() - 3);
        } else if (!s.empty() && s.back() == '.') {
            s.pop_back();
        } else {
            return s;
        }
    }
}

} // namespace

// The colour is worked out on the first call and then kept, so the returned reference stays valid
// for callers.
const Color& GateView::Refusal() {
    static const Color c = UiSkin::Hex("8a2420");
    return c;
}

// BuildScreen must run first: it sets _root, which BoxNode reads through Root() to hang each box
// on. The gate ends up built but hidden, and it is Mode that switches the root on.
GateView::GateView(ShellContext& ctx, std::function<void()> showShell)
    : _ctx(ctx), _showShell(std::move(showShell)) {
    BuildScreen();
    BuildWait();
    BuildFail();
    BuildCreate();
    BuildChoose();
    BuildDelete();
    _deleteBox.Get()->Active = false;
    Root().Active = false;
}

void GateView::BuildScreen() {
    ShellKit& kit = *_ctx.Kit;
    Node& root = kit.Full("Gate", *_ctx.Layers.Shell);
    root.AddImage().Color = UiSkin::Soot;
    root.AddHandlers(); // nothing under the gate can be pressed
    _root = root.Handle();
    Node& picture = kit.Full("Picture", root);
    auto& image = picture.AddImage();
    image.Sprite = kit.Skin().Get(Frame::CityRoom);
    image.Color = PictureTint;
    ShellKit::Cover(picture, Aspect);
    Node& top = Kit::Rect("ShadeTop", root, {0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    kit.Shade(top, true, 0.95f);
    Node& bottom = Kit::Rect("ShadeBottom", root, {0, 0}, {1, 0.55f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    kit.Shade(bottom, false, 0.95f);

    Label& title =
        kit.Text("Title", root, kit.Skin().Title, 190, UiSkin::GoldLight, Frame::Top, {0, -420}, {1000, 220});
    title.Text = "Taluma";
    Kit::CombatBorder(title, 0.18f, UiSkin::Soot);
    Outlined(
        kit.Text("Subtitle", root, kit.Skin().Label, 46, UiSkin::Cream, Frame::Top, {0, -560}, {560, 60}))
        .Text = "Online";

    // The language tabs hug the top edge, so they keep clear of a notch.
    Node& safe = kit.Full("Safe", root);
    // Kept so that SafeHolder can hand this node to the shell. The backdrop and title hang on the
    // root instead, so they don't move with the safe area.
    _safe = safe.Handle();
    const std::array<std::pair<const char*, Language>, 2> tabs = {
        {{"PL", Language::Polish}, {"EN", Language::English}}};
    // The tabs are 120 wide and x grows by 130, which leaves a gap of 10: the first sits at 310,
    // the second at 440.
    float x = 310;
    for (const auto& [code, language] : tabs) {
        Node& tab = kit.Pic(code, safe, "label_tab", Frame::Top, {x, -96}, {120, 84}, true);
        // The press handler outlives both the loop and the local tabs array, so it captures its
        // own copy of the language.
        const Language l = language;
        Kit::Press(tab, [l] { ShellSettings::SetLanguage(l); });
        Label& word = Outlined(
            kit.Text("Word", tab, kit.Skin().Title, 40, UiSkin::Cream, Frame::Center, {0, 0}, {110, 60}));
        word.Text = code;
        // The highlight is worked out once, while the tab is built. A change of language shows
        // here because a new gate is built for it.
        const bool current = Loc::CurrentLanguage() == language;
        tab.Image->Color = current ? Color{1, 1, 1, 1} : OtherLanguage;
        word.Color = current ? UiSkin::GoldLight : WithAlpha(UiSkin::CreamDim, 0.55f);
        x += 130;
    }
}

Node& GateView::BoxNode(const char* name, float height, float above) {
    return _ctx.Kit->Box(name, Root(), Frame::Bottom, {0, above}, {Frame::W, height});
}

void GateView::BuildWait() {
    ShellKit& kit = *_ctx.Kit;
    Node& box = BoxNode("Wait", 200, 520);
    _waitBox = box.Handle();
    Outlined(kit.Text("Status", box, kit.Skin().Body, 40, UiSkin::Cream, Frame::Center, {0, 0}, {900, 60}));
    // The child is looked up by the name given to kit.Text just above, so the two strings must
    // stay the same. The same goes for the other Child lookups in these builders.
    _status = box.Child("Status")->Handle();
}

void GateView::BuildFail() {
    ShellKit& kit = *_ctx.Kit;
    Node& box = BoxNode("Fail", 420, 520);
    _failBox = box.Handle();
    Node& plate = kit.Pic("Plate", box, "label_tab", Frame::Center, {0, 150}, {920, 140}, true);
    Label& why =
        kit.Text("Why", plate, kit.Skin().Body, 36, UiSkin::Cream, Frame::Center, {0, 0}, {860, 120});
    why.Style.Wrap = true;
    _failText = plate.Child("Why")->Handle();
    // The handler reads _retry when pressed, not when built, so Fail can swap the callback without
    // making a new button. The offline link works the same way with _offline.
    Node& retry = kit.Button(
        "Retry", box, {0, -50}, {600, 235}, Loc::T("SPRÓBUJ PONOWNIE"), [this] { Service::Call(_retry); },
        42);
    _retryWord = retry.Child("Word")->Handle();
    Label& offline = Outlined(kit.Text("Offline", box, kit.Skin().Label, 36, UiSkin::CreamDim, Frame::Center,
                                       {0, -210}, {500, 60}));
    offline.Text = Loc::T("graj offline");
    ShellKit::Tap(*box.Child("Offline"), [this] { Service::Call(_offline); });
}

// Makes the link switched off; ShowGoogle gives it its words and decides whether it is seen. The
// tap goes through GoogleTapped, so every link made here shares the same mode and callback.
Node& GateView::GoogleLink(Node& box) {
    ShellKit& kit = *_ctx.Kit;
    Outlined(
        kit.Text("Google", box, kit.Skin().Label, 34, UiSkin::CreamDim, Frame::Center, {0, -548}, {900, 60}));
    Node& link = *box.Child("Google");
    ShellKit::Tap(link, [this] { GoogleTapped(); });
    link.Active = false;
    return link;
}

bool GateView::Visible() const {
    return Kit::Shown(_root);
}

// Reads the answer from the nodes' Active flags instead of a stored mode, so there is no second
// record to keep in step. A visible gate with no box lit also reports Hidden.
GateView::Box GateView::Showing() const {
    if (!Visible()) {
        return Box::Hidden;
    }
    // Tested before the others so that the delete box wins even if another box is still active
    // beneath it.
    if (_deleteBox.Get()->Active) {
        return Box::Delete;
    }
    const std::array<std::pair<const Engine::Ui::NodeHandle*, Box>, 4> boxes = {{{&_waitBox, Box::Wait},
                                                                                 {&_failBox, Box::Fail},
                                                                                 {&_createBox, Box::Create},
                                                                                 {&_chooseBox, Box::Choose}}};
    for (const auto& [h, b] : boxes) {
        if (h->Get()->Active) {
            return b;
        }
    }
    return Box::Hidden;
}

// Sets all four main boxes on each call, so the one asked for is lit and the rest go dark: with
// Box::Fail only _failBox is on. It has no case for Box::Delete, which would leave every box dark.
void GateView::Mode(Box box) {
    if (_showShell) {
        _showShell();
    }
    Node& root = Root();
    root.Active = true;
    // Moves the gate to the end of its siblings, so it is drawn over whatever else was added to
    // the same layer.
    root.SetAsLastSibling();
    _waitBox.Get()->Active = box == Box::Wait;
    _failBox.Get()->Active = box == Box::Fail;
    _createBox.Get()->Active = box == Box::Create;
    _chooseBox.Get()->Active = box == Box::Choose;
    // A deletion left half confirmed doesn't survive a change of box.
    _deleteBox.Get()->Active = false;
}

// The status is shown as given until the next Tick, which rewrites it from _baseStatus with one to
// three dots.
void GateView::Show(const std::string& status) {
    _status.Get()->Label->Text = status;
    _baseStatus = WithoutDots(status);
    Mode(Box::Wait);
}

// The callbacks and words are set before Mode lights the box. newerBuild changes only the button's
// word; the press still runs retry, so the caller must pass an action that fits the word.
void GateView::Fail(const std::string& why, std::function<void()> retry, std::function<void()> offline,
                    bool newerBuild) {
    _failText.Get()->Label->Text = why;
    _retry = std::move(retry);
    _offline = std::move(offline);
    _retryWord.Get()->Label->Text = Loc::T(newerBuild ? "ZAKTUALIZUJ" : "SPRÓBUJ PONOWNIE");
    Mode(Box::Fail);
}

// Also ends switch mode, so the next tap passes false to GooglePressed. Both links are set
// together, whichever box is showing.
void GateView::ShowGoogle(bool show) {
    _googleSwitch = false;
    for (const auto* h : {&_googleCreate, &_googleChoose}) {
        Node& link = *h->Get();
        link.Label->Text = "<u>" + Loc::T("Masz już postać? Zaloguj przez Google") + "</u>";
        link.Active = show;
    }
}

// Puts both links in switch mode, so the next tap passes true, until ShowGoogle resets it. It
// leaves Active alone: a link that ShowGoogle hid stays hidden.
void GateView::AskGoogleSwitch() {
    _googleSwitch = true;
    for (const auto* h : {&_googleCreate, &_googleChoose}) {
        h->Get()->Label->Text = "<u>" + Loc::T("Przejdź na postacie z Google") + "</u>";
    }
    GoogleNote(
        Loc::T("To konto Google ma już inne postacie. Postacie z tego telefonu zostaną na koncie gościa."),
        false);
}

void GateView::GoogleTapped() {
    if (_busy || !GooglePressed) {
        return;
    }
    // Calls a copy, because the callback may replace GooglePressed or bring the gate down while it
    // is still running.
    auto pressed = GooglePressed;
    pressed(_googleSwitch);
}

// Writes to the error line of the create box when that is showing, and otherwise to the note of
// the choose box, even if neither is on screen. No text clears the line.
void GateView::GoogleNote(const std::optional<std::string>& text, bool refusal) {
    if (Showing() == Box::Create) {
        Label& error = *_createError.Get()->Label;
        error.Text = text.value_or("");
        error.Color = refusal ? Refusal() : Frame::Ink();
        return;
    }
    Note(text, refusal);
}

void GateView::Note(const std::optional<std::string>& text, bool refusal) {
    Label& note = *_chooseNote.Get()->Label;
    note.Text = text.value_or("");
    note.Color = refusal ? Refusal() : Frame::Ink();
}

void GateView::Hide() {
    Root().Active = false;
}

// Closes the topmost thing first: an open delete box takes the key before the create box is looked
// at.
bool GateView::Back() {
    if (!Visible()) {
        return false;
    }
    if (_deleteBox.Get()->Active) {
        CloseDelete();
        return true;
    }
    // Going back needs a callback and no request under way. Otherwise the key falls through to
    // false, as it does on the wait, fail and choose boxes, and the caller may use it.
    if (_createBox.Get()->Active && _back && !_busy) {
        // A copy again, since going back may show another box and replace _back during the call.
        auto back = _back;
        back();
        return true;
    }
    return false;
}

// _t moves only while the wait box is showing and is not reset by Show, so the dots carry on from
// where the last wait stopped.
void GateView::Tick(double dt) {
    if (!Visible() || !_waitBox.Get()->Active) {
        return;
    }
    _t += dt;
    // The count steps each 0.5 of _t and runs 1, 2, 3, then 1 again. At _t = 1.2, floor(2.4) is 2,
    // which gives three dots; at 1.5, 3 mod 3 is 0, which gives one.
    const int n = static_cast<int>(std::fmod(std::floor(2 * _t), 3.0)) + 1;
    _status.Get()->Label->Text = _baseStatus + std::string(static_cast<size_t>(n), '.');
}

} // namespace Taluma::Game::Shell
