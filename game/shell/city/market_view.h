// The market: one page with three tabs. "Kup" searches other players' offers with filters and
// pages and buys one through the item card; "Sprzedaj" lists the bag and opens the price form;
// "Moje" shows the own offers and recent sales, collects what sold and what came back.
// It speaks to the server game directly; offline it refuses to open.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/net/market_messages.h"
#include "game/shell/city/city_page.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Service {
class ServerGame;
}

namespace Taluma::Game::Shell {

class SellForm;

class MarketView final : public ShellView {
public:
    static constexpr float RowWidth = 980, RowHeight = 172, Gap = 14, TileSize = 124, PickRow = 84;

    explicit MarketView(ShellContext& ctx);
    ~MarketView() override;

    void Open(int tab);
    void Close() override;
    // The back key: the sell form, else the pick list, else the page.
    void Leave();
    // The sell form or a pick list is up.
    bool Overlay() const;
    // The sell form may be open while the page is hidden: it ticks either way.
    void TickAll(double dt);
    // The shell was bound anew (another character, a reconnection): a reply still awaited will
    // never come, and the last status belongs to whoever was bound before.
    void Rebound() override;
    // A pushed sale: redraw at the next tick.
    void Changed() { _drawnFor.reset(); }
    // The item card's sell button.
    void SellFromBag(int32_t uid);
    // A pushed sale notice: toast, sound and redraw mark.
    void Sold(const Core::Net::MarketSoldMsg& m);

    // Results of the sell form.
    void Listed(const Core::Net::MarketStatusMsg& status, const Core::Items::ItemState& item, int64_t price);
    void Repriced(const Core::Net::MarketStatusMsg& status, const Core::Game::MarketListing& offer,
                  int64_t price);
    void FormRefused();

    int Tab() const { return _tab; }
    SellForm& Form() { return *_form; }
    const std::vector<Core::Game::MarketListing>& Found() const { return _found; }
    int PageAsked() const { return _page; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    Service::ServerGame* Server() const;
    void BuildFilters(Node& root);
    void Show(int k);
    void SelectTab(int k);
    void ShowKind();
    void DrawFilters();
    void Draw();
    std::string DrawBuy(const Core::Game::CharacterState& c, float& y);
    std::string DrawSell(const Core::Game::CharacterState& c, float& y);
    std::string DrawMine(const Core::Game::CharacterState& c, float& y);
    Node& Row(const Core::Items::ItemState& item, const Core::Game::CharacterState& c, bool better, float& y,
              const std::string& line, const std::string& note, std::function<void()> tap);
    void Price(Node& row, int64_t price, Color color, const std::string& under, float offset);

    void Kind(int k);
    void ToggleBetter();
    void PickRarity();
    void PickSort();
    void Pick(Node& anchor, const std::vector<std::string>& words, int count, int current,
              std::function<void(int)> chose);
    void ClosePick();
    void Search(int page);

    void Card(const Core::Game::MarketListing& offer);
    void Buy(const Core::Game::MarketListing& offer);
    void Refused(const std::string& text);

    void Sell(const Core::Items::ItemState& item, Core::Game::ErrorCode code);
    void Collect(bool quiet);
    void Withdraw(const Core::Game::MarketListing& offer);
    void MineCard(const Core::Game::MarketListing& offer);
    void SoldCard(const Core::Game::MarketListing& offer);

    Node* _buyControls = nullptr;
    Node* _view = nullptr;
    Node* _list = nullptr;
    Node* _head = nullptr;
    Node* _strip = nullptr;
    std::array<Node*, 3> _tabs{};
    std::array<Node*, 9> _kinds{};
    Node* _better = nullptr;
    Node* _betterMark = nullptr;
    Node* _rarity = nullptr;
    Node* _sort = nullptr;
    Node* _headButton = nullptr;
    CityPage::Text _headText, _empty;
    std::vector<Engine::Ui::NodeHandle> _rows;
    std::unique_ptr<SellForm> _form;
    Engine::Ui::NodeHandle _pick;

    int _tab = 0;
    int _kind = -1;
    int _minRarity = 0;
    int _page = 0;
    bool _onlyBetter = true;
    bool _more = false;
    bool _busy = false;
    bool _loading = false;
    int _order = 0;
    std::vector<Core::Game::MarketListing> _found;
    std::optional<Core::Net::MarketStatusMsg> _status;
    Service::CharacterPtr _drawnFor;
    double _clock = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
