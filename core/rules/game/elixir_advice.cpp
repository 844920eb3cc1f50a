// Which elixir is most worth drinking for a campaign stage, by seeded forecasts.
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"

namespace Taluma::Core::Game::Alchemy {

std::optional<ElixirAdvice> Advise(const CharacterState& c, const Combat::StageDef& st,
                                   const Combat::HeroSetup& hero, double without, int runs,
                                   Combat::FightPool& pool) {
    if (c.HighestStage < UnlockStage || st.RiftDay > 0)
        return std::nullopt;
    std::vector<const ElixirDef*> answering;
    std::vector<Combat::HeroSetup> drinkers;
    for (const ElixirDef& e : All()) {
        if (!RecipeOpen(c, &e) || !Answers(&e, st))
            continue;
        answering.push_back(&e);
        drinkers.push_back(Apply(hero, e.Id));
    }
    // Every elixir's runs are fought as one batch; the choice is made in the elixirs' order.
    const auto forecasts =
        Combat::StageForecast::EstimateEach(drinkers, st, runs, 1, Combat::FightTables::Game(), pool);
    std::optional<ElixirAdvice> best;
    for (size_t k = 0; k < answering.size(); ++k) {
        const double with = forecasts[k].WinChance;
        // A gain of a tenth, with room for rounding.
        if (with - without >= 0.099999999 && (!best || with > best->With))
            best = ElixirAdvice{answering[k], without, with};
    }
    return best;
}

} // namespace Taluma::Core::Game::Alchemy
