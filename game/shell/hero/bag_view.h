// The bag page: the hero's items that are not worn as a grid of tiles with rarity, level,
// upgrade, better and new marks, under four filters and four sort orders; automatic salvage
// of loot, equip-best and salvage-worse, each a service request.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_view.h"
#include "game/shell/hero/bag_order.h"

namespace Taluma::Game::Shell {

class BagView : public ShellView {
public:
    using BagFilter = BagOrder::Filter;
    using BagSort = BagOrder::Sort;
    static constexpr const char* SortKey = "taluma.bag.sort";

    explicit BagView(ShellContext& ctx);

    void Open();
    void Close() override;
    static std::string SeenKey(const Core::Game::CharacterState& c);

    void SetFilter(BagOrder::Filter f);
    void StepSort();
    void StepAuto();
    void EquipBest();
    void SalvageWorse();

    BagOrder::Filter Filter() const { return _filter; }
    BagOrder::Sort Sort() const { return _sort; }
    Node* BestButton() const { return _best.Get(); }
    Node* Grid() const { return _grid.Get(); }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    using H = Engine::Ui::NodeHandle;
    void DrawTile(const Core::Items::ItemState& item, int k,
                  const std::vector<std::pair<int32_t, double>>& gains, const std::set<int32_t>& best,
                  int32_t level);
    void EmptyTile(int k);
    std::string SalvageWord() const;

    H _grid, _view, _capacity, _materials, _autoValue, _sortValue, _empty, _emptyHead, _emptyState, _salvage,
        _best;
    std::array<H, 4> _filters;
    std::vector<H> _tiles;
    BagOrder::Filter _filter = BagOrder::Filter::All;
    BagOrder::Sort _sort = BagOrder::Sort::Rarity;
    int32_t _seenBefore = 0;
    SecondTap _salvageTap, _bestTap;
    std::string _bestLabel;
    std::vector<int32_t> _worse;
};

} // namespace Taluma::Game::Shell
