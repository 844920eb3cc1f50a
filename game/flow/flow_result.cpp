// Filling the result panel once a fight has ended: the reward, the loot, the report of the
// fight and, after a lost stage, the hint that names what hurt most.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;
namespace Campaign = Core::Combat::Campaign;
using Core::Combat::IntentKind;

namespace {

// Turns the stored outcome of a fight into the result panel. FillResult copies reward, loot,
// quests and outfit, builds the combat report through Report and Lines, and after a lost stage
// lets Cause write the hints. It runs once per fight, guarded by _ended, and waits if the panel is
// not there yet. Amounts come from the driver's fight log, while the reward fields were stored
// earlier by OnEnded.
std::vector<Hud::HudReport::Line> Lines(const std::vector<FightLog::Line>& lines, int max, int64_t total) {
    std::vector<Hud::HudReport::Line> out;
    for (const auto& l : FightLog::Biggest(lines, max)) {
        Hud::HudReport::Line line;
        line.Name = l.Name;
        line.Amount = l.Amount;
        // The share is measured against the whole total, not just the listed lines, so a shortened
        // list may add up to less than 1. A zero total gives 0 and avoids the division.
        line.Share =
            total > 0 ? static_cast<float>(static_cast<double>(l.Amount) / static_cast<double>(total)) : 0;
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace

// Returns null for a fight without a single tick, so the panel gets no report at all and not an
// empty one.
std::shared_ptr<Hud::HudReport> GameFlow::Report(const FightLog* log) {
    if (!log || log->Ticks <= 0)
        return nullptr;
    auto r = std::make_shared<Hud::HudReport>();
    r->DealtTotal = log->DealtTotal;
    r->TakenTotal = log->TakenTotal;
    // Ten ticks make a second: 125 ticks are 12.5 seconds. FillResult later puts the panel's own
    // time over this value.
    r->Seconds = static_cast<float>(log->Ticks / 10.0);
    r->Dealt = Lines(log->Dealt, ReportDealt, log->DealtTotal);
    r->Taken = Lines(log->Taken, ReportTaken, log->TakenTotal);
    std::vector<std::string> parts;
    // The test for hits also protects the division; 30 crits in 120 hits read as 25%.
    if (log->Hits > 0)
        parts.push_back(Loc::F("krytyki {0}%", Core::Num::RoundInt(log->Crits * 100.0 / log->Hits)));
    // Dodges and kills are listed even at zero, unlike the other facts, so the line is never
    // empty.
    if (log->PerfectDodges <= 0)
        parts.push_back(Loc::F("uniki {0}", log->Dodges));
    else
        parts.push_back(Loc::F("uniki {0} (w czasie {1})", log->Dodges, log->PerfectDodges));
    if (log->Interrupts > 0)
        parts.push_back(Loc::F("przerwania {0}", log->Interrupts));
    if (log->Potions > 0)
        parts.push_back(Loc::F("toniki {0}", log->Potions));
    if (log->Healed > 0)
        parts.push_back(Loc::F("leczenie +{0}", Loc::Grouped(log->Healed)));
    parts.push_back(Loc::F("zabici {0}", log->Kills));
    std::string facts;
    // The separator goes in front of each part but the first, so none is left hanging at the end.
    for (const auto& p : parts)
        facts += (facts.empty() ? "" : " · ") + p;
    // Every part begins with a plain letter in both languages.
    if (!facts.empty() && static_cast<unsigned char>(facts[0]) < 0x80)
        facts[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(facts[0])));
    r->Facts = facts;
    return r;
}

// Safe to call repeatedly: it leaves without touching anything until a fight has ended and its
// panel exists, and clears _ended when done. Until then the flag stays up and LateUpdate keeps
// trying.
void GameFlow::FillResult() {
    // This copies the pointer and not the panel, so the writes below reach the result on screen.
    const auto result = State().Result;
    if (!_ended || !result)
        return;
    auto& res = *result;
    const auto character = _game ? _game->Character() : nullptr;
    // Without a reward these fields keep whatever the panel already holds.
    if (_reward) {
        res.Xp = _reward->Xp;
        res.Gold = _reward->Gold;
        res.Items = _reward->Items;
        res.Salvaged = _reward->Salvaged;
        const auto mastery = _shell.MasteryLine(*_reward);
        res.Mastery = mastery ? Core::Text(*mastery) : Core::Text::Null();
        res.LevelUp = Core::Text::Null();
        // The points cover all levels gained at once, so two levels promise twice
        // StatPointsPerLevel. The level shown is the character's current one.
        if (_reward->LevelsGained > 0 && character)
            res.LevelUp = Loc::F("<color=#8fdc7a>Poziom {0}!</color> +{1} punktów statystyk",
                                 character->Level, _reward->LevelsGained * StatPointsPerLevel);
        auto loot = _reward->Loot;
        // Sorts a copy, leaving the stored reward as it came: the highest rarity first, and the
        // higher uid first within a rarity.
        std::stable_sort(loot.begin(), loot.end(), [](const auto& a, const auto& b) {
            if (a.Rarity != b.Rarity)
                return static_cast<int>(a.Rarity) > static_cast<int>(b.Rarity);
            return a.Uid > b.Uid;
        });
        res.Loot.clear();
        for (const auto& item : loot) {
            Hud::HudLoot tile;
            tile.Icon = item.Base;
            tile.Rarity = static_cast<int>(item.Rarity);
            tile.Level = item.Level;
            tile.Better = character && Core::Items::Gear::IsBetter(*character, item);
            tile.Uid = item.Uid;
            res.Loot.push_back(std::move(tile));
        }
    }
    const auto quests = _shell.QuestsDoneLine(_questsDone);
    res.Quests = quests ? Core::Text(*quests) : Core::Text::Null();
    res.NewOutfitId = Core::Text::Null();
    res.NewOutfit = Core::Text::Null();
    // The panel has room for one outfit, so the first that is known and ready wins; others are
    // passed over.
    for (const auto& id : _newOutfits) {
        const auto* def = Core::Game::OutfitDB::Get(id);
        if (def && def->Ready) {
            res.NewOutfitId = id;
            res.NewOutfit = Loc::F("Nowy strój: {0}", def->NameFor(character && character->Female));
            break;
        }
    }
    res.Unsaved = _unsaved;
    res.Report = _fights ? Report(&_fights->Log()) : nullptr;
    if (res.Report)
        res.Report->Seconds = res.Seconds;
    FillBoosts(res);
    // The cause is explained only after a lost stage; a rift run ends without these hints.
    if (!res.Won && !_riftRun)
        Cause(res);
    // A loss never offers the next stage, and zero turns the button into the way back to the map.
    const int32_t next = res.Won ? NextStage() : 0;
    res.Next =
        next > 0 ? Core::Text(Loc::F("Dalej: {0}-{1}", Campaign::Region(next), Campaign::IndexInRegion(next)))
                 : Core::Text(Loc::T("Mapa"));
    if (_rift && res.Rift) {
        auto& hud = *res.Rift;
        hud.Medal = static_cast<int>(_rift->Medal);
        hud.Held = static_cast<int>(_rift->Held);
        hud.Materials = _rift->Materials;
        hud.Best = _rift->Best;
        // Rank, entries and tries are filled only when a status came with the result; otherwise
        // the panel's own values stay.
        if (_rift->Status) {
            hud.Rank = _rift->Status->Rank;
            hud.Entries = _rift->Status->Entries;
            hud.TriesLeft = _rift->Status->TriesLeft;
        }
        hud.Settled = true;
    }
    _ended = false;
}

// Names the biggest source of damage and adds advice that fits its kind. Existing hints stay
// untouched when there is no log, no damage or no source large enough.
void GameFlow::Cause(Hud::HudResult& result) {
    if (!_fights)
        return;
    const FightLog& log = _fights->Log();
    const auto* worst = log.Worst();
    if (!worst || log.TakenTotal <= 0)
        return;
    // With 420 of 1200 damage from one source the share is 35%, which is compared with CauseShare
    // after rounding.
    const float share = static_cast<float>(worst->Amount) * 100.0f / static_cast<float>(log.TakenTotal);
    const int32_t pct = Core::Num::RoundInt(share);
    if (pct < CauseShare)
        return;
    std::string source = worst->Name;
    std::string blow;
    // Names in the form "source: blow" are cut at the first separator, so "Wilk: Skok" gives
    // "Wilk" and "Skok". A name without one is kept whole as the source.
    const auto split = worst->Name.find(": ");
    if (split != std::string::npos && split > 0) {
        source = worst->Name.substr(0, split);
        blow = worst->Name.substr(split + 2);
    }
    std::string hint;
    // The kind decides the advice: a cast can be interrupted, a heavy blow dodged by hand, and
    // damage without an intent is put down to statuses, so its source is not named.
    switch (worst->Kind) {
    case IntentKind::Cast:
        hint =
            worst->Unavoidable
                ? Loc::F(
                      "{0}% obrażeń: {1} ({2}). Uniku na to nie ma: przerwij rzucanie umiejętnością, która "
                      "przerywa.",
                      pct, blow, source)
                : Loc::F("{0}% obrażeń: {1} ({2}). Przerwij rzucanie albo zrób Unik w porę.", pct, blow,
                         source);
        break;
    case IntentKind::Heavy:
        hint = Loc::F(
            "{0}% obrażeń: {1} ({2}). To mocny cios: zrób Unik ręką, gdy pierścień wokół Uniku zrobi się "
            "turkusowy.",
            pct, blow, source);
        break;
    case IntentKind::None:
        hint = Loc::F("{0}% obrażeń: statusy. Pomoże odporność na ich rodzaj i tonik w porę.", pct);
        break;
    default:
        hint = Loc::F(
            "{0}% obrażeń: zwykłe ciosy ({1}). Pomogą obrona i zdrowie: lepszy ekwipunek albo Witalność.",
            pct, source);
        break;
    }
    // The cause replaces earlier hints and stands first; the elixir and tonic hints follow it when
    // they apply.
    result.Hints.clear();
    result.Hints.push_back(hint);
    if (_elixirAdvice && _elixirAdvice->Elixir && !Drinking())
        result.Hints.push_back(Loc::F("{0} podniesie szansę do {1}%.", _elixirAdvice->Elixir->Name(),
                                      Core::Num::RoundInt(static_cast<float>(_elixirAdvice->With) * 100.0f)));
    // Speaks up only if at least one tonic was still left in the first slot.
    if (State().PotionCounts[0] >= 1)
        result.Hints.push_back(
            Loc::T("Toniki zostały w torbie: wypij, zanim zdrowie spadnie do zera.").str());
}

} // namespace Taluma::Game::Flow
