// The welcome-back card: after an hour or more away it lists what waits (the chest's haul,
// the free fast loot, daily quests, rift tries), each row with a button that goes there.
// Also the per-character away stamp: the last minute the shell was seen running.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

// The stamp, in whole minutes since the Unix epoch (UTC), under "taluma.seen.at.{id}".
class AwayStamp {
public:
    static constexpr const char* SeenAtKey = "taluma.seen.at.{0}";
    static constexpr int64_t ReturnAfterMinutes = 60;
    static constexpr double Every = 60; // seconds of running shell between stamps

    // Unix seconds now; the system clock unless replaced.
    std::function<int64_t()> UnixSeconds;

    AwayStamp();
    static std::string Key(int32_t characterId);
    int64_t NowMinutes() const { return UnixSeconds() / 60; }
    // Writes the stamp for the bound character; nothing without one.
    void MarkSeen(Service::IGameService* game) const;
    // Reads the stamp, writes a new one, and gives the minutes away (at least 60) when the
    // character was seen before and an hour or more ago.
    std::optional<int64_t> Check(Service::IGameService* game) const;
    // The frame's countdown; true when a stamp is due (the first call, then every 60 s).
    bool Tick(double dt);

private:
    double _left = 0;
};

class ReturnView : public ShellView {
public:
    static constexpr float Width = 900;
    static constexpr float Inner = 760;
    static constexpr float RowHeight = 110;

    explicit ReturnView(ShellContext& ctx);

    void Show(int64_t awayMinutes);
    void Act(int row);
    void Close() override;
    // Rows in use, in order; for the tests and the coach.
    int Rows() const { return static_cast<int>(_acts.size()); }

protected:
    void Refresh() override {}
    void TickTimers(double dt) override;

private:
    void Row(const std::string& icon, const std::string& word, const std::string& line, const std::string& go,
             std::function<void()> action);
    void Lay();

    struct RowParts {
        Engine::Ui::NodeHandle Root, Icon, Word, Line, Go;
    };
    Engine::Ui::NodeHandle _card, _sub, _empty, _close;
    std::array<RowParts, 4> _rows;
    std::vector<std::function<void()>> _acts;
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
