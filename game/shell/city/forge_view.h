// The smith: the forge's shelves of worn and bagged items, the card of the picked item with
// the cost, chance and preview of its next step, and its three actions (upgrade, move an
// upgrade over, salvage), plus the bag shelf's salvage of everything worse than the worn gear.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/shell/city/city_page.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class ForgeView final : public ShellView {
public:
    static constexpr float CardWidth = 1000, CardHeight = 590, CardY = -637;
    static constexpr float WorseRow = 84, Heading = 50;

    explicit ForgeView(ShellContext& ctx);

    // Opens with that item picked (0: the first worn, else the first bag item); when left,
    // the page returns to back unless that is the City tab.
    void Open(int32_t uid, std::optional<ShellTab> back = std::nullopt);
    void Close() override;
    // Bound anew: a reply still awaited will never come.
    void Rebound() override;
    // The back key: closes, then returns to the tab the smith was opened from.
    void Leave();
    int32_t Picked() const { return _uid; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    void BuildCard(Node& root);
    float LayShelf(const std::string& heading, const std::vector<const Core::Items::ItemState*>& items,
                   float top, bool worseButton);
    void DrawCard(const Core::Game::CharacterState& c);
    void Lay(bool upgrade, bool move, bool salvage, bool maxed);
    void Pick(int32_t uid);

    void Upgrade();
    void Move();
    void SalvageOne();
    void SalvageWorse();
    void Salvage(std::vector<int32_t> uids, std::function<std::string(int64_t)> said);
    std::string WorseWordNow() const;
    // Clears the busy flag and shows the server's refusal.
    Service::Refused Refusal();

    Node* _grid = nullptr;
    Node* _card = nullptr;
    Node* _select = nullptr;
    CityPage::Head _head;
    CityPage::Text _materials, _gain, _matCost, _goldCost, _chance, _result, _empty, _done;
    Node* _matIcon = nullptr;
    Node* _goldIcon = nullptr;
    std::array<Node*, 3> _buttons{}; // upgrade, move, salvage
    std::array<Node*, 15> _pips{};
    std::vector<Engine::Ui::NodeHandle> _tiles;
    std::map<int32_t, Engine::Ui::NodeHandle> _tileOf;
    Node* _worseButton = nullptr; // the bag shelf's "salvage worse", kept across refreshes

    int32_t _uid = 0;
    int32_t _moveFrom = 0;
    std::optional<ShellTab> _backTo;
    bool _busy = false;
    double _flash = -10, _shake = -10, _time = 0;
    bool _flashGood = false;
    std::vector<int32_t> _worse;
    SecondTap _salvageTap, _worseTap;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
