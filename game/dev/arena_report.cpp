// Checking the id, building the arena in a world of its own and reading its budget.
#include "game/dev/arena_report.h"

#include <charconv>

#include "engine/scene/world.h"
#include "game/arena/arena_budget.h"
#include "game/arena/arena_def.h"
#include "game/arena/arena_stage.h"

namespace Taluma::Game::Dev::ArenaReport {

namespace {
// Turns an arena id into a one-line budget report or an error. Measure checks the id with ValidId,
// which reads its numbers through Whole, then looks for the kit the id needs, and builds the arena
// only when both are in order. Whole takes a number only if it fills the text to its end and lies
// in range: "7" passes for 1 to 20, while "7x", an empty text and an overflowing number do not.
bool Whole(std::string_view s, int lo, int hi) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && v >= lo && v <= hi;
}
} // namespace

bool ValidId(std::string_view arenaId) {
    const size_t dash = arenaId.find('-');
    if (dash == std::string_view::npos || !Whole(arenaId.substr(0, dash), 1, 6)) {
        return false;
    }
    const std::string_view rest = arenaId.substr(dash + 1);
    if (rest.starts_with('r')) {
        // For "2-r20510" this reads 20510; the highest day accepted is 1 << 30, or 1073741824.
        return Whole(rest.substr(1), 0, 1 << 30);
    }
    return Whole(rest, 1, 20);
}

Outcome Measure(std::string_view arenaId, const std::vector<std::shared_ptr<const Arena::ArenaKit>>& kits) {
    Outcome out;
    if (!ValidId(arenaId)) {
        out.Error = "unknown arena id \"" + std::string(arenaId) +
                    "\": a stage is region-index (\"1-7\"), a rift region-r-day (\"2-r20510\")";
        return out;
    }
    const std::string kit = Arena::ArenaDef::KitOf(arenaId);
    bool made = false;
    for (const auto& k : kits) {
        // Null kits are passed over, not treated as an error.
        made = made || (k && k->Id == kit);
    }
    if (!made) {
        out.Error = "the arena kit \"" + kit + "\" of " + std::string(arenaId) + " is not made yet";
        return out;
    }
    // Has to live until the measuring is done, as stage is a reference into it.
    Engine::Scene::World world;
    auto& stage = world.Create("Stage").Add<Arena::ArenaStage>();
    stage.Kits = Arena::KitsAmong(kits);
    const Arena::ArenaBudget budget = Arena::ArenaBudget::Measure(stage.Build(arenaId));
    out.Report = std::string(arenaId) + ": " + budget.ToString();
    // Set even when the arena is over budget; WithinBudget tells that apart.
    out.Ok = true;
    out.WithinBudget = budget.Ok();
    return out;
}

} // namespace Taluma::Game::Dev::ArenaReport
