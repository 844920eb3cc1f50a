// The price form of the market: one bag item to put up, or one live offer to reprice. It
// shows the item and its traits, what similar items sold for and cost now, what the seller
// gets after the tax, and asks for a second tap before a price that looks mistyped. It lies
// over the whole shell, so a sale can start from the bag without opening the market.
#pragma once

#include <memory>
#include <optional>

#include "core/net/market_messages.h"
#include "engine/platform/event.h"
#include "game/shell/city/city_page.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class MarketView;

class SellForm {
public:
    static constexpr float Width = 900, Inner = 780, CardTop = 250;

    SellForm(ShellContext& ctx, MarketView& market);

    void Open(const Core::Items::ItemState& item);
    void Reprice(const Core::Game::MarketListing& offer);
    void Close();
    bool Visible() const;
    Node* Root() const { return _root; }
    void Tick(double dt);

    // The price as typed; 0 for anything that does not read as a whole number.
    int64_t Price() const;
    // For the tests: the input's text, the known prices, whether a second tap is awaited.
    const std::string& Typed() const;
    void Type(const std::string& text);
    bool Confirming() const;
    void Step(int dir);
    void Suggest();
    void List();

private:
    void Begin(const Core::Items::ItemState& item);
    void Draw();
    void SetPrice(int64_t price);
    ShellContext& Ctx() const { return _ctx; }

    ShellContext& _ctx;
    MarketView& _market;
    Node* _root = nullptr;
    Node* _card = nullptr;
    Node* _below = nullptr;
    Node* _icon = nullptr;
    Node* _glow = nullptr;
    Node* _list = nullptr;
    Node* _suggest = nullptr;
    Node* _input = nullptr;
    Engine::Ui::TextInput* _price = nullptr;
    CityPage::Text _name, _kind, _traits, _label, _prices, _proceeds, _warning, _how, _shown;
    std::optional<Core::Items::ItemState> _item;
    std::optional<Core::Game::MarketListing> _listing;
    std::optional<Core::Net::MarketPricesMsg> _known;
    float _open = 1;
    SecondTap _confirm;
    bool _busy = false;
    // Tells one opening of the form from the next: a price check answers only its own.
    uint64_t _opening = 0;
    Engine::Subscription _typed;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
