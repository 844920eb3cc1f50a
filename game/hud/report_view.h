// The fight report opened from the result panel: fight time, damage dealt with its rate and
// damage taken, each by source with a share bar, and a block of facts.
#pragma once

#include <array>
#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class ReportView {
public:
    static constexpr float Width = 860, Inner = 740, RowHeight = 62;
    static constexpr int DealtRows = 5, TakenRows = 4;

    struct Row {
        Node* Root = nullptr;
        Engine::Ui::Label* Name = nullptr;
        Engine::Ui::Label* Amount = nullptr;
        Engine::Ui::Image* Track = nullptr;
        Engine::Ui::Image* Fill = nullptr;
    };

    ReportView(CombatHud& hud, Node& parent);
    bool Visible() const { return _root->Active; }
    void Open(const HudReport* report);
    void Close() { _root->Active = false; }
    static void Fill(std::vector<Row>& rows, const std::vector<HudReport::Line>& lines);
    void Layout();

    const Node& Panel() const { return *_panel; }
    const std::string& DealtHead() const { return _dealtHead->Text; }
    const std::string& Sub() const { return _sub->Text; }
    const std::vector<Row>& Dealt() const { return _dealt; }
    const std::vector<Row>& Taken() const { return _taken; }

private:
    Row MakeRow(std::string name, std::string_view fill);

    CombatHud& _hud;
    Node* _root = nullptr;
    Node* _panel = nullptr;
    Engine::Ui::Label* _title = nullptr;
    Engine::Ui::Label* _sub = nullptr;
    Engine::Ui::Label* _dealtHead = nullptr;
    Engine::Ui::Label* _takenHead = nullptr;
    Engine::Ui::Label* _facts = nullptr;
    std::vector<Row> _dealt;
    std::vector<Row> _taken;
    Node* _close = nullptr;
};

} // namespace Taluma::Game::Hud
