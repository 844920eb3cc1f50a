// The stat points card: points set aside on the six attributes with a live preview, a
// suggested spread, and one request on confirming. Nothing changes until then.
#pragma once

#include <array>

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_view.h"
#include "game/shell/hero/stat_points.h"

namespace Taluma::Game::Shell {

class StatsView : public ShellView {
public:
    explicit StatsView(ShellContext& ctx);

    void Open();
    int32_t Spent() const { return StatPoints::Spent(_spend); }
    const StatPoints::Pending& Pending() const { return _spend; }
    void Step(int stat, int d);
    void Suggest();
    void Confirm();
    // Redraws now when shown (the character tab calls it on every dirty redraw online).
    void Redraw();
    Node* Card() const { return _card.Get(); }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    using H = Engine::Ui::NodeHandle;
    H _card, _left, _summary, _confirm, _suggest;
    std::array<H, 6> _values, _plus, _names, _hints, _minus, _more;
    StatPoints::Pending _spend{};
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
