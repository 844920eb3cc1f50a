// The arena tool: builds the arena of a stage or rift id with the given kits and measures it
// against the rendering budgets, without a display.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/arena/arena_kit.h"

namespace Taluma::Game::Dev::ArenaReport {

// A campaign stage "R-I" (region 1..6, index 1..20) or a daily rift "R-rD" (day 0 or later).
bool ValidId(std::string_view arenaId);

struct Outcome {
    // The budget's one-line report, or empty when none could be made.
    std::string Report;
    // Why not, in plain words.
    std::string Error;
    // A report was made.
    bool Ok = false;
    // The arena stays within every budget (no problem in the report).
    bool WithinBudget = false;
};

// The report of the arena, or an error for an id that names no arena or a kit not made yet.
Outcome Measure(std::string_view arenaId, const std::vector<std::shared_ptr<const Arena::ArenaKit>>& kits);

} // namespace Taluma::Game::Dev::ArenaReport
