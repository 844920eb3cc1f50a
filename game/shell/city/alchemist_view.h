// The alchemist: the elixir tab's recipe cards with stock, price and the two brew buttons,
// and the tab row that leads to the transmutation of traits.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/rules/game/alchemy.h"
#include "game/shell/city/city_page.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class TransmuteView;

class AlchemistView final : public ShellView {
public:
    static constexpr float CardWidth = 980, CardHeight = 270, Gap = 18;

    explicit AlchemistView(ShellContext& ctx);
    ~AlchemistView() override;

    // Opens on the elixirs (0) or the transmutation (1); a locked transmutation is skipped.
    void Open(int tab);
    void Close() override;
    // Bound anew: a reply still awaited will never come.
    void Rebound() override;
    // The back key: first closes the trait pool, else the page.
    void Leave();
    // A tab button: refuses the locked transmutation.
    void Tab(int k);
    int Shown() const { return _tab; }
    TransmuteView& Transmute() { return *_transmute; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    struct Recipe {
        const Core::Game::ElixirDef* Def = nullptr;
        Node* Card = nullptr;
        CityPage::Text Stock, Price, Locked;
        Node* Coin = nullptr;
        Node* Brew = nullptr;
        Node* Batch = nullptr;
    };
    Recipe Card(const Core::Game::ElixirDef& def, float y);
    void Show(int k);
    void Brew(const Core::Game::ElixirDef& def, int count);

    Node* _list = nullptr;
    Node* _elixirs = nullptr;
    std::vector<Recipe> _recipes;
    std::unique_ptr<TransmuteView> _transmute;
    std::array<Node*, 2> _tabs{};
    int _tab = 0;
    bool _busy = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
