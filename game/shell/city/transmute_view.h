// The alchemist's transmutation tab: the items with traits, the card of the picked item with
// its traits or its waiting offer and their Power, the price, and the pool of traits the
// item could roll. An offer waits on the server, so it survives leaving the page.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/shell/city/city_page.h"

namespace Taluma::Game::Shell {

class TransmuteView {
public:
    static constexpr float CardWidth = 1000, CardHeight = 660, CardTop = 430, RowStep = 70, RowWidth = 920;

    TransmuteView(ShellContext& ctx, Node& page);

    bool Visible() const;
    void Show();
    void Hide();
    // Closes the trait pool when it is open.
    bool Back();
    void Tick(double dt);
    // Bound anew: a reply still awaited will never come.
    void Rebound() {
        _busy = false;
        _dirty = true;
    }

    // For the page's tests and the back order.
    bool PoolOpen() const;
    int32_t Picked() const { return _uid; }
    int32_t Affix() const { return _affix; }
    int32_t Choice() const { return _choice; }

private:
    struct Row {
        Node* Hit = nullptr;
        Node* Dot = nullptr;
        CityPage::Text Text, Note;
    };
    void Refresh();
    float LayShelf(const std::string& heading, const std::vector<const Core::Items::ItemState*>& items,
                   float top, const Core::Combat::HeroSetup& hero);
    void DrawCard(const Core::Game::CharacterState& c);
    void Light(Row& row, bool on, bool may);
    void Tap(int row);
    void Act();
    void OpenPool();
    void ClosePool();
    ShellContext& Ctx() const { return _ctx; }

    ShellContext& _ctx;
    Node* _root = nullptr;
    Node* _card = nullptr;
    Node* _grid = nullptr;
    Node* _select = nullptr;
    Node* _pool = nullptr;
    Node* _poolPlate = nullptr;
    Node* _poolList = nullptr;
    CityPage::Head _cardHead;
    CityPage::Text _head, _poolLink, _price, _result, _empty, _poolTitle;
    Node* _coin = nullptr;
    Node* _button = nullptr;
    std::array<Row, 3> _rows;
    std::vector<Engine::Ui::NodeHandle> _tiles, _poolLines;
    std::map<int32_t, Engine::Ui::NodeHandle> _tileOf;
    int32_t _uid = 0;
    int32_t _affix = -1;
    int32_t _choice = 1;
    std::pair<int32_t, int32_t> _choiceFor{-1, -1};
    bool _busy = false;
    bool _dirty = true;
    Service::CharacterPtr _drawnFor;
    double _time = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
