// The boss's wide health bar under the top bar: name, eased health, shield, hit flash, one
// mark per phase threshold and a line naming the next phase or saying the boss is away.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class BossBarView {
public:
    static constexpr float Width = 1000, Height = 96, FrameY = 300, NameY = 240, NextY = 362;

    BossBarView(CombatHud& hud, Node& top);
    void Render(const HudState& s, float dt);
    void Lay(const HudBoss& b);
    // The lowest y of the bar in the layer's space, less 14; none while the bar is not seen.
    std::optional<float> Floor(const Node& layer) const;

    float Alpha() const { return _root->Opacity; }
    const std::string& NextLine() const { return _next->Text; }
    const std::vector<Node*>& Marks() const { return _marks; }
    float Shown() const { return _hp; }

private:
    Node* _root = nullptr;
    Node* _channel = nullptr;
    Node* _frame = nullptr;
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Image* _shield = nullptr;
    Engine::Ui::Image* _flash = nullptr;
    Engine::Ui::Label* _name = nullptr;
    Engine::Ui::Label* _next = nullptr;
    std::vector<Node*> _marks;
    std::shared_ptr<const HudBoss> _shown;
    float _in = 0;
    float _hp = 1;
};

} // namespace Taluma::Game::Hud
