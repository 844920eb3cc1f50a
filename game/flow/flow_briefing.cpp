// The briefing's share of the flow: the forecast with and without an elixir, the elixir line
// and the elixir list with a chance for each.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"
#include "game/kit/ui_skin.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;
namespace Campaign = Core::Combat::Campaign;
namespace Alchemy = Core::Game::Alchemy;
using Core::Combat::StageForecast;
using Core::Game::ElixirDef;

// Works out and words the stage briefing: Brief takes a forecast, asks for elixir advice, then
// hands the results to ElixirLine, ElixirChoices and the presenter. The chance without an elixir
// lives in _without, where a negative value means unknown. Drinking decides whether the chosen
// elixir really counts, and the same answer feeds the forecast, the buttons and the hero sent into
// the fight. Rebrief discards the cached chances and runs the whole path again after a change.
std::string GameFlow::Pct(double v) {
    const float f = static_cast<float>(v) * 100.0f;
    return std::to_string(Core::Num::RoundInt(f)) + "%";
}

// The label follows what a press would cost: a dose in stock comes before gold. With no stock, a
// price of 500 and 320 gold, it reads as 180 missing; at exactly 500 gold it shows the price
// instead.
std::string GameFlow::BrewOrDrink(const Core::Game::CharacterState& c, int stock) {
    if (stock > 0)
        return Loc::F("Wypij ({0})", stock);
    const int64_t price = Alchemy::Price(c.Level);
    if (c.Gold < price)
        return Loc::F("Brak {0} zł", Loc::Grouped(price - c.Gold));
    return Loc::F("Wypij · {0}", Loc::Grouped(price));
}

// Starting from zero with a strict comparison means an elixir needs at least one dose to be
// picked, and a tie keeps the earlier one. Stocks of 2, 5 and 5 give the second elixir; no stock
// at all gives null.
const ElixirDef* GameFlow::HeldFirst(const Core::Game::CharacterState& c) {
    const ElixirDef* best = nullptr;
    int most = 0;
    for (const auto& e : Alchemy::All()) {
        if (!Alchemy::RecipeOpen(c, &e))
            continue;
        const int stock = Alchemy::Stock(c, e.Id);
        if (stock > most) {
            most = stock;
            best = &e;
        }
    }
    return best;
}

// A choice counts only online, outside the rift, on the stage it was made for and while a dose
// remains. The choice itself stays stored when a test fails, so callers must ask here and not read
// _elixir directly.
std::optional<std::string> GameFlow::Drinking() const {
    if (!Online() || _riftRun || !_elixir || _elixirStage != _stage || !_game->Character())
        return std::nullopt;
    if (Alchemy::Stock(*_game->Character(), *_elixir) <= 0)
        return std::nullopt;
    return _elixir;
}

// The player's own choice for this stage goes before the advice, even when its last dose is gone.
// The result is null when there is neither, or when the advice names no elixir.
const ElixirDef* GameFlow::ElixirOffered() const {
    if (_elixir && _elixirStage == _stage)
        if (const auto* def = Alchemy::Get(*_elixir))
            return def;
    return _elixirAdvice ? _elixirAdvice->Elixir : nullptr;
}

HeroSetup GameFlow::HeroForFight() const {
    return Alchemy::Apply(_game->Hero(), Drinking().value_or(""));
}

// A null forecast means that _without already holds the chance to use, as Enter arranges; a given
// one replaces it. Needs an intro on screen and does nothing in a fight or a rift run.
void GameFlow::Brief(const StageForecast* forecast) {
    if (!_game || !_game->Character() || _riftRun || _inFight || !State().Intro)
        return;
    const auto& c = *_game->Character();
    const auto st = Campaign::Stage(_stage);
    const HeroSetup hero = _game->Hero();
    const auto brief = Core::Combat::StageBrief::Of(c, st, hero);
    if (forecast)
        _without = forecast->WinChance;
    // Old advice is dropped before the checks, so going offline or having no known chance cannot
    // leave a stale elixir on the line.
    _elixirAdvice.reset();
    if (Online() && _without >= 0)
        _elixirAdvice = Alchemy::Advise(c, st, hero, _without, ForecastRuns);

    StageForecast with;
    with.Runs = ForecastRuns;
    const auto drinking = Drinking();
    // The advice already holds the chance with this elixir, so a matching choice reuses it and
    // saves a second round of simulated fights. Another elixir has to be estimated on its own.
    if (drinking && _elixirAdvice && _elixirAdvice->Elixir && *drinking == _elixirAdvice->Elixir->Id)
        with.WinChance = _elixirAdvice->With;
    else if (drinking)
        with = StageForecast::Estimate(Alchemy::Apply(hero, *drinking), st, ForecastRuns, 1);
    else
        with.WinChance = _without;
    // With no known base chance the caller's forecast is passed on as it came, possibly null, and
    // the intro's own number is used below.
    const StageForecast* shown = _without < 0 ? forecast : &with;

    auto& intro = *State().Intro;
    ElixirLine(intro, shown);
    ElixirChoices(intro);
    const double chance = shown ? shown->WinChance : intro.WinChance;

    std::vector<Hud::HudBoost> boosts;
    if (brief.Swap && Online()) {
        const auto* in = Core::Combat::SkillDB::Get(brief.Swap->In);
        boosts.push_back({.Id = "swap", .Word = Loc::F("Weź {0}", in ? in->Name() : brief.Swap->In)});
    }
    // A negative chance skips the first test, yet too little Moc against the recommended value can
    // still bring up the boosts.
    if ((chance >= 0 && chance < BoostBelow) || brief.RecommendedMoc * PowerShort > brief.Moc)
        Boosts(boosts);
    // A swap already made is reported only when no further swap is proposed, so the briefing never
    // carries both.
    const Core::Combat::SkillSwap* made = brief.Swap ? nullptr : (_swapMade ? &*_swapMade : nullptr);
    Presenter().Brief(&brief, shown, &boosts, made, &st, &hero);
}

void GameFlow::Rebrief() {
    // Only a briefing on screen is refreshed; a change on the map waits for the next one.
    if (_inFight || _riftRun || !_showingCombat || !_game || !State().Intro)
        return;
    // The cached chances belong to the hero as it was, so they go before the new forecast is
    // drawn.
    _elixirChances.reset();
    const auto forecast = StageForecast::Estimate(_game->Hero(), Campaign::Stage(_stage), ForecastRuns, 1);
    Brief(&forecast);
}

void GameFlow::ElixirLine(Hud::HudIntro& intro, const StageForecast* shown) {
    // Cleared before any return, so a line from an earlier call cannot survive when elixirs are
    // not available.
    intro.Elixir = Core::Text::Null();
    intro.ElixirIcon = "";
    intro.ElixirButton = "";
    intro.ElixirMore = false;
    if (!Online() || !Alchemy::Unlocked(*_game->Character()))
        return;
    const auto& c = *_game->Character();
    const ElixirDef* def = ElixirOffered();
    const std::string gold = Kit::HexOf(Kit::UiSkin::GoldLight);
    const std::string heal = Kit::HexOf(Kit::UiSkin::Heal);
    const int stock = def ? Alchemy::Stock(c, def->Id) : 0;
    const bool drinking = Drinking().has_value();
    // This compares pointers, so both sides must point at the same elixir definition; equal ids in
    // two copies would not match.
    const bool advised = def && _elixirAdvice && _elixirAdvice->Elixir == def;
    if (def && (drinking || advised)) {
        if (drinking) {
            // Drinking guarantees at least one dose, and this fight uses one: a stock of 3
            // announces 2 left, a stock of 1 the last dose.
            const std::string left =
                stock < 2 ? Loc::T("Ostatnia dawka.").str() : Loc::F("Zostanie {0}.", stock - 1);
            intro.Elixir = Loc::F("<color=#{0}>{1}</color> przed walką: szansa {2}.", heal, def->Name(),
                                  Pct(shown ? shown->WinChance : 0)) +
                           " " + left;
            intro.ElixirButton = Loc::T("Odstaw").str();
        } else {
            intro.Elixir = Loc::F("<color=#{0}>{1}</color> na {2}: szansa {3} → {4}.", gold, def->Name(),
                                  def->Against(), Pct(_elixirAdvice->Without), Pct(_elixirAdvice->With));
            intro.ElixirButton = BrewOrDrink(c, stock);
        }
        intro.ElixirIcon = def->Id;
        int open = 0;
        for (const auto& e : Alchemy::All())
            open += Alchemy::RecipeOpen(c, &e) ? 1 : 0;
        intro.ElixirMore = open > 1;
        return;
    }
    // Reached when nothing is being drunk and nothing is advised. The line appears only if the
    // player holds a dose and the chance is known but below NoElixirBelow.
    const ElixirDef* held = HeldFirst(c);
    if (held && _without >= 0 && _without < NoElixirBelow) {
        intro.Elixir = Loc::T("Bez eliksiru: żaden nie zmienia tu wyraźnie szansy.").str();
        intro.ElixirButton = Loc::T("Eliksiry").str();
        intro.ElixirIcon = held->Id;
    }
}

void GameFlow::ElixirChoices(Hud::HudIntro& intro) {
    intro.ElixirChoices.reset();
    if (!_elixirList || !Online() || _without < 0)
        return;
    const auto& c = *_game->Character();
    // Weighing each elixir costs many simulated fights, so it waits until the list is opened and
    // is then kept until the chances are reset.
    if (!_elixirChances) {
        std::map<std::string, double> chances;
        const auto st = Campaign::Stage(_stage);
        const HeroSetup hero = _game->Hero();
        // The elixirs not yet weighed are fought as one batch.
        std::vector<const ElixirDef*> weighed;
        std::vector<HeroSetup> drinkers;
        for (const auto& e : Alchemy::All()) {
            if (!Alchemy::RecipeOpen(c, &e))
                continue;
            // The advised elixir has its chance already and stays out of the batch.
            if (_elixirAdvice && _elixirAdvice->Elixir == &e) {
                chances[e.Id] = _elixirAdvice->With;
                continue;
            }
            weighed.push_back(&e);
            drinkers.push_back(Alchemy::Apply(hero, e.Id));
        }
        // The two vectors grow together, so forecast k belongs to weighed[k]; anything added to
        // one must be added to the other.
        const auto forecasts = StageForecast::EstimateEach(drinkers, st, ForecastRuns, 1);
        for (size_t k = 0; k < weighed.size(); ++k)
            chances[weighed[k]->Id] = forecasts[k].WinChance;
        _elixirChances = std::move(chances);
    }
    const auto drinking = Drinking();
    const int64_t price = Alchemy::Price(c.Level);
    std::vector<Hud::HudElixir> rows;
    for (const auto& e : Alchemy::All()) {
        const auto it = _elixirChances->find(e.Id);
        if (it == _elixirChances->end())
            continue;
        Hud::HudElixir row;
        row.Id = e.Id;
        row.Name = std::string(e.Name());
        row.Against = std::string(e.Against());
        row.Stock = Alchemy::Stock(c, e.Id);
        row.Value = it->second;
        row.Chance = Loc::F("szansa {0}", Pct(it->second));
        row.Chosen = drinking && *drinking == e.Id;
        // The gain is a difference of fractions: from 0.40 to 0.55 is 0.15, which is then held
        // against the Helps threshold.
        row.Helps = it->second - _without >= Helps;
        row.Button = row.Chosen ? Loc::T("Odstaw").str() : BrewOrDrink(c, row.Stock);
        // Putting a chosen elixir away is free. Otherwise a dose or the full price is needed, the
        // same limit BrewOrDrink uses for its label.
        row.CanAct = row.Chosen || row.Stock > 0 || c.Gold >= price;
        rows.push_back(std::move(row));
    }
    // Best chance first, then the larger stock; rows equal in both keep the order of the elixir
    // table.
    std::stable_sort(rows.begin(), rows.end(), [](const Hud::HudElixir& a, const Hud::HudElixir& b) {
        if (a.Value != b.Value)
            return a.Value > b.Value;
        return a.Stock > b.Stock;
    });
    intro.ElixirChoices = std::move(rows);
    intro.ElixirWithout = Loc::F("Bez eliksiru: szansa {0}. Wypity działa całą walkę.", Pct(_without));
}

} // namespace Taluma::Game::Flow
