// The in-fight menu: back to the fight, leave it, what leaving costs and, in a rift run, the
// run's curse and boon. It does not stop the fight.
#pragma once

#include <memory>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class PauseView {
public:
    PauseView(CombatHud& hud, Node& parent);
    bool Open() const { return _open; }
    void Toggle();
    void Render(const HudState& s);
    static std::string Line(const HudRule* rule);

    const Node& Panel() const { return *_panelRect; }
    const std::string& Note() const { return _note->Text; }
    const std::string& Rules() const { return _rules->Text; }

private:
    Node* _root = nullptr;
    Node* _panelRect = nullptr;
    Engine::Ui::Label* _note = nullptr;
    Engine::Ui::Label* _rules = nullptr;
    std::shared_ptr<const HudRift> _shown;
    bool _open = false;
    bool _drawn = false;
};

} // namespace Taluma::Game::Hud
