// The daily quests: the button on the map's action bar (done and waiting counts, the teal pulse)
// and the page with one card per quest (progress, pay, swap on a second tap, claim or go-to),
// the day's casket with its three pips, the swap note and the clock to the renewal.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/daily_parts.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class QuestsView : public DailyView {
public:
    static constexpr float CardHeight = 286;
    static constexpr float CardGap = 14;
    static constexpr float CasketHeight = 214;
    static constexpr float Above = 396;

    QuestsView(ShellContext& ctx, Node& actionBar);

    void Open();
    // Acts on the shown card of that quest as if its action button were pressed.
    void Tap(const std::string& id);
    // The card's swap button, for tests and the coach.
    Node* SwapOf(size_t card) const { return _cards[card].Swap.Get(); }
    // Ids of today's quests that reached their target.
    std::vector<std::string> DoneNow() const;

protected:
    void Refresh() override;
    void TickTimers(double dt) override;
    void CloseOther() override { Ctx().Nav->CloseRift(); }
    BarButtonLook ButtonLook(Service::IGameService& game, const Core::Game::CharacterState& c) override;

private:
    struct Card {
        Engine::Ui::NodeHandle Root, Icon, Fill, Stamp, Action, Swap;
        Label* Name = nullptr;
        Label* Text = nullptr;
        Label* Count = nullptr;
        Label* Pay = nullptr;
        SecondTap Confirm;
        std::string Id;
        std::function<void()> Go;
    };
    void MakeCard(size_t i, Node& block);
    void Act(size_t i);
    void Swap(size_t i);
    void Clock();
    void Claim(const std::string& id, Node* from);

    Engine::Ui::NodeHandle _block, _casket;
    Label* _clock = nullptr;
    Label* _casketText = nullptr;
    Label* _note = nullptr;
    std::array<Card, 3> _cards;
    std::array<Engine::Ui::NodeHandle, 3> _pips;
    bool _swapping = false;
    int32_t _day = 0;
    double _tick = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
