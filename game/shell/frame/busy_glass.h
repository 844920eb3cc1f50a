// The busy glass: while a request waits for its reply it blocks every press under the shell,
// and a wait longer than 0.35 s fades in an hourglass that flips every 1.2 s. A wait over 10 s
// is given up with one toast, and the glass lets the player act again.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class BusyGlass {
public:
    static constexpr double HourglassAfter = 0.35;
    static constexpr double GiveUpAfter = 10;

    BusyGlass(const ShellKit& kit, Node& shell);

    // Every frame: wanted is a bound service waiting while the shell shows and the gate does not.
    // toast says the give-up; toastLayer is raised over the glass when it shows.
    void Tick(bool wanted, double awaitingFor, Node* toastLayer,
              const std::function<void(const std::string&)>& toast);

    bool Shown() const { return _shown; }
    Node& Layer() const { return *_busy.Get(); }
    static std::string GiveUpWords();

private:
    Engine::Ui::NodeHandle _busy, _sign, _glass;
    bool _shown = false;
    bool _gaveUp = false;
};

} // namespace Taluma::Game::Shell
