// The busy glass: the press-blocking layer and its hourglass.
#include "game/shell/frame/busy_glass.h"

#include <algorithm>
#include <cmath>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

using Engine::Render::WithAlpha;

namespace {
// Covers the shell with a clear layer that takes presses while a request waits, and turns an
// hourglass over it once the wait drags on. The constructor builds the layer inactive and keeps
// handles to its parts. Tick then works out each frame, from the wanted flag and the give-up
// latch, whether the glass shows, and reorders the tree only when that changes. The fade and the
// flips both follow the caller's waiting time, so no clock is kept here.
constexpr double FlipEvery = 1.2;
constexpr double FlipTime = 0.4;
constexpr double SignFade = 0.2;
} // namespace

BusyGlass::BusyGlass(const ShellKit& kit, Node& shell) {
    Node& busy = kit.Full("Busy", shell);
    busy.AddImage().Color = {0, 0, 0, 0};
    busy.AddHandlers(); // takes every press, so nothing below can be pressed
    busy.Active = false;
    _busy = busy.Handle();
    Node& sign = kit.Box("Sign", busy, Frame::Center, {0, 0}, {260, 260});
    sign.Opacity = 0;
    _sign = sign.Handle();
    Node& halo = kit.Box("Halo", sign, Frame::Center, {0, 0}, {300, 300});
    auto& haloImage = halo.AddImage();
    haloImage.Sprite = ShellKit::DotSprite();
    haloImage.Color = WithAlpha(Kit::UiSkin::Soot, 0.8f);
    Node& ring = kit.Pic("Ring", sign, "slot_ring", Frame::Center, {0, 16}, {128, 128});
    _glass = kit.Pic("Glass", ring, "hourglass", Frame::Center, {0, 0}, {72, 72}).Handle();
    Label& word =
        kit.Text("Word", sign, kit.Skin().Label, 30, Kit::UiSkin::Cream, Frame::Center, {0, -78}, {240, 40});
    word.Text = Core::Texts::Loc::T("Chwila…");
    Kit::Outline(word, 0.2f, Kit::UiSkin::Soot);
}

std::string BusyGlass::GiveUpWords() {
    return Core::Texts::Loc::T("Serwer nie odpowiada na tę prośbę. Spróbuj jeszcze raz.");
}

void BusyGlass::Tick(bool wanted, double awaitingFor, Node* toastLayer,
                     const std::function<void(const std::string&)>& toast) {
    if (wanted) {
        // The latch makes the toast a single one: at 10.1 s it is said and the glass drops, and
        // later frames of the same wait stay silent until wanted turns false.
        if (!_gaveUp && awaitingFor > GiveUpAfter) {
            _gaveUp = true;
            if (toast) {
                toast(GiveUpWords());
            }
        }
    } else {
        _gaveUp = false;
    }
    const bool show = wanted && !_gaveUp;
    Node* busy = _busy.Get();
    Node* sign = _sign.Get();
    if (busy == nullptr || sign == nullptr) {
        return;
    }
    if (show != _shown) {
        _shown = show;
        busy->Active = show;
        if (show) {
            // Raised on each showing, because siblings added or raised since would otherwise lie
            // above the glass; the toast layer follows so that it stays on top.
            busy->SetAsLastSibling();
            if (toastLayer) {
                toastLayer->SetAsLastSibling();
            }
        }
    }
    if (!_shown) {
        sign->Opacity = 0;
        return;
    }
    const double t = awaitingFor;
    sign->Opacity = static_cast<float>(std::clamp((t - HourglassAfter) / SignFade, 0.0, 1.0));
    // Each 1.2 s period turns during its first 0.4 s and then rests. At t = 1.4 the remainder 0.2
    // gives a = 0.5, eased to 0.5, so turns is 1.5 and the rotation 270 degrees.
    const double a = std::clamp(std::fmod(t, FlipEvery) / FlipTime, 0.0, 1.0);
    const double turns = std::floor(t / FlipEvery) + a * a * (3 - 2 * a);
    if (Node* glass = _glass.Get()) {
        glass->Rotation = static_cast<float>(turns * 180);
    }
}

} // namespace Taluma::Game::Shell
