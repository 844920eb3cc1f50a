// The protocol every screen of the shell follows: built hidden once, opened or shown (its own
// refusals first, then raised, refreshed, faded in, sounded), ticked each frame and refreshed
// when dirty or when the service's character is another object than the one drawn, closed.
#pragma once

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class ShellView {
public:
    explicit ShellView(ShellContext& ctx) : _ctx(ctx) {}
    virtual ~ShellView() = default;
    ShellView(const ShellView&) = delete;
    ShellView& operator=(const ShellView&) = delete;

    // The root is active.
    bool Visible() const;
    Node* Root() const { return _root.Get(); }
    void MarkDirty() { _dirty = true; }

    // Does nothing while hidden; refreshes when dirty or drawn for another character object,
    // then runs the view's timers.
    void Tick(double dt);
    virtual void Close();
    // The shell was bound to a service anew: a reply still awaited will never come, so drop
    // any busy flag. Views with one override it.
    virtual void Rebound() {}

protected:
    // Copies state into widgets; only called while visible.
    virtual void Refresh() = 0;
    virtual void TickTimers(double /*dt*/) {}

    // Raise the root to the end of its siblings, remember the character drawn for, refresh.
    void Raise();
    void SetRoot(Node& root) { _root = root.Handle(); }

    ShellContext& Ctx() const { return _ctx; }
    Service::IGameService* Game() const { return _ctx.Game ? _ctx.Game() : nullptr; }
    double Now() const { return _ctx.Now ? _ctx.Now() : 0; }

private:
    ShellContext& _ctx;
    Engine::Ui::NodeHandle _root;
    Service::CharacterPtr _drawnFor;
    bool _dirty = true;
};

// The 0.2 s opening of a card that is not an overlay: p rises by dt / 0.2, opacity
// 1 - (1 - p)^2, scale (0.96 + 0.04 * opacity) times the card's seated fit.
class CardOpening {
public:
    void Start(float fit) {
        _p = 0;
        _fit = fit;
    }
    void Refit(float fit) { _fit = fit; }
    // Applies to the card; false once fully open.
    bool Step(Node& card, double dt);
    // The same with the opacity on one node (a backdrop holding the card) and the scale on another.
    bool Step(Node& fade, Node& card, double dt);
    bool Open() const { return _p >= 1; }
    float Opacity() const;
    float Fit() const { return _fit; }

private:
    float _p = 1;
    float _fit = 1;
};

// The arm-then-confirm of costly presses: the first tap arms and changes the word, a second
// within ConfirmSeconds acts (at the window's last instant too), and the window running out
// restores the word.
class SecondTap {
public:
    // True when this tap confirms (armed and within the window); otherwise arms.
    bool Tap(double now);
    bool Armed(double now) const;
    // True once, when an armed window has run out: the caller restores the word.
    bool Expired(double now);
    void Disarm() { _armedAt = -1; }

private:
    double _armedAt = -1;
};

} // namespace Taluma::Game::Shell
