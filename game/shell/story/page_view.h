// A page of the hunter's atlas: the region's name, the clue found in the region before, the
// order's letter with its signature and seal, and the arrows and button that turn the pages.
// Pages newly opened show by themselves shortly after the map shows, one after the other.
#pragma once

#include <functional>
#include <optional>

#include "game/shell/frame/overlay.h"
#include "game/shell/story/lore_turn.h"

namespace Taluma::Game::Shell {

class PageView : public Overlay {
public:
    static constexpr float Inner = 740;

    explicit PageView(ShellContext& ctx);

    void Open(int32_t index, int32_t chainTo, bool instant);
    // The last open page, for browsing.
    void Browse(bool instant);
    void Turn(int32_t step);
    void Done();
    void Close() override;

    // The map shows: pending pages become due in a moment.
    void Queue();
    // Every frame; when due and nothing covers the map, opens the run of new pages. up: another
    // card is showing (welcome back, reward, item, chronicle, settings); blocked: the map is not
    // open, the gate is up or a card shows over a fight. Nothing while nothing came due; else
    // whether the pages showed (a welcome-back card waiting for them is dropped when not).
    std::optional<bool> TickPending(double dt, bool up, bool blocked);
    bool Pending() const;

protected:
    void Fill() override;

private:
    float Text(Node& label, const std::string& text, float top);

    Label* _sub = nullptr;
    Engine::Ui::NodeHandle _clueHead, _clue, _letterHead, _letter, _sign, _seal, _prev, _next, _done;
    LoreTurn _turn;
    double _due = 0;
};

} // namespace Taluma::Game::Shell
