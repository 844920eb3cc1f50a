// The passive tree page of one weapon path: three branches of six nodes, the last a keystone;
// free points, the reset in two taps, and the node card that explains a node and adds a point.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game/passive_db.h"
#include "core/rules/items/item_types.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class TreeView final : public ShellView {
public:
    explicit TreeView(ShellContext& ctx);

    void Open(Core::Items::WeaponPath path);
    void Close() override;
    Core::Items::WeaponPath Path() const { return _path; }

    bool CardVisible() const;
    void OpenCard(const Core::Game::PassiveNode& node);
    void CloseCard();
    // The node whose card is open, or null.
    const Core::Game::PassiveNode* Shown() const { return _shown; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    struct NodeView {
        const Core::Game::PassiveNode* Node = nullptr;
        Engine::Ui::NodeHandle Root, Ring, Icon, Glow, Lock, Word;
        std::vector<Engine::Ui::NodeHandle> Pips;
        int Rank = -1;
    };

    void BuildPage();
    void BuildCard();
    void Build();
    void Layout();
    void Pulse();
    void DrawCard();
    void Add();
    void Reset();

    Engine::Ui::NodeHandle _field, _area, _resetButton;
    Label *_title = nullptr, *_points = nullptr, *_pointsCaption = nullptr, *_resetWord = nullptr;
    std::array<Label*, 3> _branchNames{};
    std::vector<NodeView> _nodes;
    std::vector<Engine::Ui::NodeHandle> _links;
    Core::Items::WeaponPath _path = Core::Items::WeaponPath::Firearm;
    std::optional<Core::Items::WeaponPath> _drawnPath;
    double _time = 0;
    SecondTap _resetTap;
    float _laidOut = -1;

    Engine::Ui::NodeHandle _cardRoot, _card, _cardIcon, _add;
    Engine::Ui::NodeHandle _cardNowNode, _cardNextNode, _cardNeedNode;
    Label *_cardName = nullptr, *_cardSub = nullptr;
    const Core::Game::PassiveNode* _shown = nullptr;
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
