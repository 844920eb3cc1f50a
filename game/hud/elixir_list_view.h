// The pre-fight elixir chooser over the briefing card: one row per elixir the hero could
// drink, with what it counters, the chance with it and a drink-or-brew button, the chance
// without one, and a close button. It only reports presses; the flow decides what they do.
#pragma once

#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class ElixirListView {
public:
    static constexpr float Width = 900, RowWidth = 820, RowHeight = 136, Top = 216, Bottom = 150;
    // The root reaches this far past the safe area, above and below together, and keeps a
    // margin of 20 inside it.
    static constexpr float Reach = 1240;

    ElixirListView(CombatHud& hud, Node& parent);
    bool Visible() const { return _root->Active; }
    // Fills and shows the list, or hides it when the card has no choices; fit is the card's
    // own scale.
    void Draw(const HudIntro& r, float fit);
    // Anchors the rectangle at its parent's top centre with its centre y below (y negative).
    static void Anchor(Node& rect, float y);

    const Node& Plate() const { return *_plate; }
    const std::string& Without() const { return _without->Text; }
    const std::vector<Engine::Ui::NodeHandle>& Rows() const { return _made; }

private:
    void Row(const HudElixir& e, float y);

    CombatHud& _hud;
    Node* _root = nullptr;
    Node* _plate = nullptr;
    Node* _rows = nullptr;
    Engine::Ui::Label* _without = nullptr;
    Node* _close = nullptr;
    std::vector<Engine::Ui::NodeHandle> _made;
};

} // namespace Taluma::Game::Hud
