// The shell's one-line notices near the top of the screen: a toast shows at least its hold
// before a different one replaces it, up to three different ones wait, the same text again
// restarts the one showing, and each fades out over the last 0.4 s of its life. A toast sits
// near the top of the safe area, and moves up out of the way of a card that reaches under it
// for as long as the card shows.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class Toasts {
public:
    static constexpr double Hold = 1.2;     // shown at least this long before another replaces it
    static constexpr double FadeOut = 0.4;  // the last part of a life, fading
    static constexpr double Life = 2.4;     // one line
    static constexpr double LongLife = 3.2; // more than one line
    static constexpr size_t Waiting = 3;
    static constexpr float TextWidth = 800;
    static constexpr float Place = -560;     // the box's centre below the safe area's top
    static constexpr float CardGap = 16;     // kept between the box and a card's top edge
    static constexpr float EdgeGap = 12;     // kept between the box and the safe area's top
    static constexpr float SinkSpeed = 2400; // units a second back down once a card has gone

    // Builds "ToastLayer" under the shell's root; it never takes presses.
    Toasts(const ShellKit& kit, Node& shell);

    Node& Layer() const { return *_layer.Get(); }
    // Shows a notice now or queues it; an empty text does nothing.
    void Toast(const std::string& text);
    // Shows the text at once over the current toast, above everything under the shell.
    void ShowToast(const std::string& text);
    void Tick(double dt);
    // Ends the toast showing and drops those waiting: they spoke of a screen that has gone.
    void Clear();

    // The toast's text (empty before the first), and whether it still shows or one waits.
    const std::string& Current() const { return _current; }
    double Left() const { return _left; }
    bool Showing() const { return _left > 0; }
    size_t Queued() const { return _queue.size(); }

    // The top edge, in the toast layer's units at its open size, of the topmost card showing
    // under the toasts (a sibling of the toast layer holding an active "Card"), if any.
    std::optional<float> CardTop() const;

    // The top edge, as a fraction of the screen's height from its bottom, of a panel drawn under
    // the shell (the fight's result while a card is shown over it), if one shows: a toast keeps
    // clear of it as of a card.
    std::function<std::optional<float>()> Under;

private:
    // Lifts the box above the card's top edge when it would cover it, as far as the safe area
    // allows; once the card has closed it glides back down to its own place, without a jump.
    void KeepClear(double dt);
    // The higher of the card's top and the panel's under the shell, in the layer's units.
    std::optional<float> ClearTop() const;

    Engine::Ui::NodeHandle _layer, _toast, _text;
    std::deque<std::string> _queue;
    std::string _current;
    double _left = 0;
    double _shown = 0;
};

} // namespace Taluma::Game::Shell
