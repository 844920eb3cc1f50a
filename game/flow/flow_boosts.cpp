// The boost buttons of the briefing and of a lost fight's result, what their presses do, and
// the elixir actions behind them.
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;
namespace Campaign = Core::Combat::Campaign;
namespace Alchemy = Core::Game::Alchemy;
namespace Inventory = Core::Items::Inventory;
using Core::Items::EquipSlot;

// Offers quick ways to get stronger before a fight or after a lost one, and acts on their presses.
// Boosts and FillBoosts write each button as an id with its words, and Boost receives that id, so
// a new id needs a branch there too. Elixir presses change _elixir or _elixirList and end in
// ElixirChanged, which refreshes whichever of the two screens is up. Changes that need the service
// are finished in its callbacks.
void GameFlow::Boosts(std::vector<Hud::HudBoost>& list) {
    if (!Online() || !_game->Character())
        return;
    const auto& c = *_game->Character();
    // The order of the calls below is the order of importance: once the list holds MaxBoosts,
    // later ones are dropped. Entries the caller put in before count too, so an elixir button
    // takes one of the places.
    const auto add = [&list](const char* id, std::string word) {
        if (list.size() < MaxBoosts)
            list.push_back({.Id = id, .Word = std::move(word)});
    };
    int better = 0;
    for (const auto& item : c.Inventory)
        better += Core::Items::Gear::IsBetter(c, item) ? 1 : 0;
    if (better > 0) {
        const auto cost = Core::Items::Gear::EquipBestCost(c);
        add("best", cost.Materials <= 0
                        ? Loc::F("Załóż lepsze ({0})", better)
                        : Loc::F("Załóż lepsze ({0}) · {1} mat.", better, Loc::Grouped(cost.Materials)));
    }
    if (c.UnspentPoints > 0)
        add("stats", Loc::F("Rozdaj punkty ({0})", c.UnspentPoints));
    const int free = Core::Game::PassiveDB::Free(c, _game->Path());
    if (free > 0)
        add("tree", Loc::F("Punkt w drzewku ({0})", free));
    const auto* weapon = Inventory::Worn(c, EquipSlot::Weapon);
    // The button shows the level to be reached: a weapon at +4 offers +5.
    if (weapon && Core::Items::Forge::CanUpgrade(c, weapon) == Core::Game::ErrorCode::None)
        add("smith", Loc::F("Ulepsz broń do +{0}", weapon->Upgrade + 1));
}

void GameFlow::FillBoosts(Hud::HudResult& result) {
    // ElixirChanged fills the same result again after each change, so old buttons must go first or
    // they would double.
    result.Boosts.clear();
    if (result.Won || _riftRun)
        return;
    const auto* def = ElixirOffered();
    if (def && Online() && _game->Character()) {
        const int stock = Alchemy::Stock(*_game->Character(), def->Id);
        // While an elixir is chosen the button offers to do without it, which is what ToggleElixir
        // does on the press.
        const std::string word =
            Drinking() ? Loc::F("Bez: {0}", def->Name())
                       : std::string(def->Name()) + ": " + BrewOrDrink(*_game->Character(), stock);
        result.Boosts.push_back({.Id = "elixir", .Word = word});
    }
    Boosts(result.Boosts);
}

void GameFlow::Choose(const std::string& elixir) {
    _elixir = elixir;
    // The choice is stored together with the stage it was made for.
    _elixirStage = _stage;
    Presenter().PlayUi(Core::Text("potion"), 1);
    ElixirChanged();
}

void GameFlow::ElixirChanged() {
    auto& state = State();
    // A lost result is refreshed in place through its buttons alone; otherwise only an open
    // briefing is filled again, and never during a fight.
    if (_showingCombat && state.Result && !state.Result->Won) {
        FillBoosts(*state.Result);
        return;
    }
    if (_inFight || !state.Intro)
        return;
    Core::Combat::StageForecast f;
    // The chance already held in _without is handed on, so no new forecast is worked out here.
    f.WinChance = _without;
    f.Runs = ForecastRuns;
    Brief(&f);
}

void GameFlow::OpenElixirs(bool open) {
    if (!Online() || _inFight)
        return;
    if (!State().Intro)
        return;
    _elixirList = open;
    Presenter().PlayUi(Core::Text("page"), 1);
    ElixirChanged();
}

void GameFlow::ToggleElixir() {
    if (!Online())
        return;
    if (Drinking()) {
        _elixir.reset();
        ElixirChanged();
        return;
    }
    const auto* def = ElixirOffered();
    // With no elixir to offer, the press opens the list to pick one.
    if (!def) {
        OpenElixirs(true);
        return;
    }
    DrinkOrBrew(def->Id);
}

// Uses the stock first and brews one for gold only when there is none. True means that the elixir
// was chosen or a brew was sent, not that the brew succeeded; false means too little gold.
bool GameFlow::DrinkOrBrew(const std::string& id) {
    const auto& c = *_game->Character();
    if (Alchemy::Stock(c, id) > 0) {
        Choose(id);
        return true;
    }
    if (c.Gold < Alchemy::Price(c.Level))
        return false;
    // A refused brew changes nothing.
    _game->BrewElixir(
        id, 1,
        [this, alive = Alive(), id] {
            if (!alive.expired())
                Choose(id);
        },
        nullptr);
    return true;
}

void GameFlow::PickElixir(const std::string& id) {
    if (!Online() || !Alchemy::Get(id))
        return;
    // Closed before the choice, because an elixir in stock refreshes the briefing at once inside
    // DrinkOrBrew, and that must already show the list closed. When gold is short nothing was
    // refreshed, so setting the flag back matches what is on screen.
    _elixirList = false;
    // Picking the elixir already chosen takes it off again.
    if (Drinking() == id) {
        _elixir.reset();
        ElixirChanged();
        return;
    }
    // Too little gold: the list stays open.
    if (!DrinkOrBrew(id))
        _elixirList = true;
}

void GameFlow::Boost(const std::string& id) {
    if (!_game)
        return;
    if (id.rfind("elixir:", 0) == 0) {
        // The prefix is 7 characters long, so "elixir:abc" picks "abc".
        PickElixir(id.substr(7));
        return;
    }
    if (id == "swap") {
        if (!_game->Character())
            return;
        const HeroSetup hero = _game->Hero();
        // The advice is worked out anew from the present character and stage, and if there is none
        // the press does nothing.
        const auto s = Core::Combat::StageAdvice::For(*_game->Character(), Campaign::Stage(_stage), hero);
        if (!s)
            return;
        // Set before the request, so it is in place whenever the success arrives; a refusal clears
        // it and briefs again.
        _swapMade = s;
        const auto skills = Core::Combat::StageAdvice::Apply(hero.Skills, *s);
        // Success comes back as the service's Changed, which briefs again.
        _game->SetLoadout(static_cast<WeaponPath>(hero.Path),
                          std::vector<std::string>(skills.begin(), skills.end()),
                          [this, alive = Alive()](const std::string&) {
                              if (alive.expired())
                                  return;
                              _swapMade.reset();
                              Rebrief();
                          });
        return;
    }
    if (id == "tree") {
        // The path is read before the flow leaves for the map, and the shell's pages open only
        // after that.
        const WeaponPath path = _game->Path();
        ToMap();
        _shell.Open(ShellTab::Character);
        _shell.ShowSkills();
        _shell.ShowTree(path);
        return;
    }
    if (id == "best") {
        _game->EquipBest([] {}, [](const std::string&) {});
        return;
    }
    if (id == "smith") {
        const auto* weapon =
            _game->Character() ? Inventory::Worn(*_game->Character(), EquipSlot::Weapon) : nullptr;
        // The weapon's Uid is copied before ToMap, so the forge call does not lean on the pointer
        // afterwards; with no weapon worn it is 0.
        const int32_t uid = weapon ? weapon->Uid : 0;
        ToMap();
        _shell.ShowForge(uid, std::nullopt);
        return;
    }
    if (id == "stats") {
        ToMap();
        _shell.Open(ShellTab::Character);
        _shell.ShowStats();
        return;
    }
    if (id == "elixir")
        ToggleElixir();
    else if (id == "elixir_list")
        OpenElixirs(true);
    else if (id == "elixir_close")
        OpenElixirs(false);
}

} // namespace Taluma::Game::Flow
