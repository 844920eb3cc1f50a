// Which elixir is most worth drinking for a campaign stage, by seeded forecasts.
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"

namespace Taluma::Core::Game::Alchemy {

std::optional<ElixirAdvice> Advise(const CharacterState& c, const Combat::StageDef& st,
                                   const Combat::HeroSetup& hero, double without, int runs) {
    if (c.HighestStage < UnlockStage || st.RiftDay > 0)
        return std::nullopt;
    std::optional<ElixirAdvice> best;
    for (const ElixirDef& e : All()) {
        if (!RecipeOpen(c, &e) || !Answers(&e, st))
            continue;
        const double with = Combat::StageForecast::Estimate(Apply(hero, e.Id), st, runs, 1).WinChance;
        // A gain of a tenth, with room for rounding.
        if (with - without >= 0.099999999 && (!best || with > best->With))
            best = ElixirAdvice{&e, without, with};
    }
    return best;
}

} // namespace Taluma::Core::Game::Alchemy
