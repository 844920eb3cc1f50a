// The view protocol's shared steps, the cards' opening and the second tap.
#include "game/shell/frame/shell_view.h"

#include <algorithm>

#include "engine/ui/node.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

// Drives the steps the screens share: Raise shows and draws a view at once, Tick redraws it only
// while visible, and Close merely hides the root. Changes made while hidden are therefore picked
// up on the next Raise. CardOpening and SecondTap keep their own small state and are stepped by
// their owner with a time.
bool ShellView::Visible() const {
    return Kit::Shown(_root);
}

void ShellView::Tick(double dt) {
    if (!Visible()) {
        return;
    }
    Service::IGameService* game = Game();
    Service::CharacterPtr now = game ? game->Character() : nullptr;
    if (_dirty || now != _drawnFor) {
        // Cleared before Refresh, so a view that marks itself dirty while drawing is drawn again
        // next tick.
        _dirty = false;
        _drawnFor = std::move(now);
        Refresh();
    }
    TickTimers(dt);
}

void ShellView::Close() {
    if (Node* root = _root.Get()) {
        root->Active = false;
    }
}

void ShellView::Raise() {
    Node* root = _root.Get();
    if (root == nullptr) {
        return;
    }
    root->Active = true;
    root->SetAsLastSibling();
    Service::IGameService* game = Game();
    _drawnFor = game ? game->Character() : nullptr;
    _dirty = false;
    Refresh();
}

bool CardOpening::Step(Node& card, double dt) {
    return Step(card, card, dt);
}

bool CardOpening::Step(Node& fade, Node& card, double dt) {
    if (_p >= 1) {
        return false;
    }
    _p = std::min(1.0f, _p + static_cast<float>(dt / Frame::CardSeconds));
    const float e = Opacity();
    fade.Opacity = e;
    // Halfway, at _p 0.5, the opacity is 0.75 and the scale 0.99 times the fit.
    const float s = (0.96f + 0.04f * e) * _fit;
    card.Scale = {s, s};
    return _p < 1;
}

float CardOpening::Opacity() const {
    const float q = 1 - _p;
    return 1 - q * q;
}

bool SecondTap::Tap(double now) {
    if (Armed(now)) {
        // Disarmed on confirming, so a third tap arms anew.
        _armedAt = -1;
        return true;
    }
    _armedAt = now;
    return false;
}

bool SecondTap::Armed(double now) const {
    return _armedAt >= 0 && now - _armedAt <= Frame::ConfirmSeconds;
}

bool SecondTap::Expired(double now) {
    if (_armedAt >= 0 && now - _armedAt > Frame::ConfirmSeconds) {
        _armedAt = -1;
        return true;
    }
    return false;
}

} // namespace Taluma::Game::Shell
