// The top bar of the fight: stage name and wave dots, the timer with par colour or rift medal,
// the two rift rule chips, the pause button and the speed button.
#pragma once

#include <array>
#include <memory>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class TopBar {
public:
    explicit TopBar(CombatHud& hud) : _hud(hud) {}
    void Build(Node& top);
    void Render(const HudState& s);

    // The rift medal for a time: 3 gold, 2 silver, 1 bronze.
    static int RiftMedal(const HudRift& rift, float elapsed);

private:
    CombatHud& _hud;
    Engine::Ui::Label* _stageName = nullptr;
    Engine::Ui::Label* _timer = nullptr;
    Engine::Ui::Label* _speedText = nullptr;
    std::array<Node*, 2> _ruleChips{};
    std::array<Engine::Ui::Image*, 2> _ruleIcons{};
    std::array<Engine::Ui::Label*, 2> _ruleNames{};
    Node* _timerMedal = nullptr;
    std::string _medalShown;
    std::shared_ptr<const HudRift> _shownRift;
    Node* _speed = nullptr;
    std::array<Node*, 5> _waveDots{};
};

} // namespace Taluma::Game::Hud
