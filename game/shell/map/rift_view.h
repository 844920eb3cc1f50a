// The daily rift: the button on the map's action bar (open or locked, tries left, its violet
// pulse) and the page with today's rift, its curse and boon, the medals with their limits and
// pays, the best time, the day's table, the clock to the next day and the enter button.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/daily_parts.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class RiftView : public DailyView {
public:
    static constexpr float CardHeight = 530;
    static constexpr float MedalsHeight = 356;
    static constexpr float RowHeight = 44;

    // Builds the button on the action bar, then the page hidden on the safe layer.
    RiftView(ShellContext& ctx, Node& actionBar);

    void Open();
    void Enter();
    Node* EnterButton() const { return _enter.Get(); }
    size_t Rows() const { return _lines.size(); }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;
    void CloseOther() override { Ctx().Nav->CloseQuests(); }
    BarButtonLook ButtonLook(Service::IGameService& game, const Core::Game::CharacterState& c) override;

private:
    void Ask();
    void Clock();
    void Table();

    Engine::Ui::NodeHandle _enter, _rows, _view;

    Label* _clock = nullptr;
    Label* _region = nullptr;
    Label* _about = nullptr;
    Label* _enemies = nullptr;
    Label* _best = nullptr;
    Label* _tableHead = nullptr;
    Label* _tablePlace = nullptr;
    Label* _tableNote = nullptr;
    std::array<Engine::Ui::NodeHandle, 2> _ruleIcons;
    std::array<Label*, 2> _ruleNames{};
    std::array<Label*, 2> _ruleTexts{};
    std::array<Engine::Ui::NodeHandle, 3> _medals;
    std::array<Label*, 3> _medalTimes{};
    std::array<Label*, 3> _medalPays{};
    std::vector<Engine::Ui::NodeHandle> _lines;
    bool _asked = false;
    int32_t _day = 0;
    double _tick = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
