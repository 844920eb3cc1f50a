// The reward card: what a chest claim, a fast loot, a daily quest or the day's casket paid
// (title, duration, amounts, news, item tiles that open the item card), and the fast-loot
// offer. Taking a reward starts the flyers and the top bar's count.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class ChestCard : public ShellView {
public:
    // Builds the card hidden under the shell's root, then the flyers' layer "Fx" beside it.
    explicit ChestCard(ShellContext& ctx);

    void Show(const Service::ChestReward& r);
    void Offer();
    // Shows a reward or the offer at once fully open.
    void ShowNow(const Service::ChestReward& r, bool offer);
    void Act();
    void Take();
    void Back() { Dismiss(); }
    void Dismiss();
    // Hides the card and forgets the reward, with no flyers.
    void Close() override;

    bool ShowsOffer() const { return _offer; }
    const std::optional<Service::ChestReward>& Reward() const { return _reward; }
    Node& Fx() const { return *_fx.Get(); }
    Node* Button() const { return _button.Get(); }
    size_t Tiles() const { return _tiles.size(); }

protected:
    // A reply replaced the character: tiles of items gone from the bag or put on leave.
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    struct Row {
        Engine::Ui::NodeHandle Root;
        Label* Amount = nullptr;
    };
    void Amounts(int64_t xp, int64_t gold, int64_t materials);
    void BuildTiles(const std::vector<Core::Items::ItemState>& items, const Core::Game::CharacterState& c);
    void Open(const std::string& sound);
    void Layout();

    Engine::Ui::NodeHandle _card, _rule, _grid, _button, _close, _fx;
    Label* _title = nullptr;
    Label* _sub = nullptr;
    Label* _itemsHead = nullptr;
    Label* _news = nullptr;
    std::array<Row, 3> _rows;
    std::vector<Engine::Ui::NodeHandle> _tiles;
    std::optional<Service::ChestReward> _reward;
    bool _offer = false;
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
