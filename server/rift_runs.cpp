// The daily rift on the server: a try spent at the start, kills always paid, medals, the
// day's board and the status that every answer about the rift carries.
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/chronicle.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/progression.h"
#include "core/rules/game/quests.h"
#include "server/connection.h"

namespace Taluma::Server {

using namespace Core::Net;
using Core::Combat::CombatSim;
using Core::Game::CharacterState;
namespace Rift = Core::Combat::Rift;
namespace Game = Core::Game;

// Starts a daily rift run, turns a finished one into rewards and reports the day's standing.
// StartRift works on a copy of the character, stores it with the try spent, then hands the
// connection a running fight that carries its day, level and par time. PayRift reads those from
// the fight, so a level gained or a midnight passed does not change the run's medal or materials.
// RiftStatus gathers tries, best time, rank and the top rows for one day and tier.
RiftStatusMsg GameServer::RiftStatus(const CharacterState& ch) {
    const int32_t day = Today();
    RiftStatusMsg s;
    s.Day = day;
    s.ServerTimeMs = Now();
    s.TriesLeft = Rift::TriesLeft(ch, day);
    s.BestTicks = Rift::Best(ch, day);
    s.Medal = Rift::Earned(ch, day);
    s.Tier = Rift::TierOn(ch, day);
    s.Rank = _store->RiftRank(day, s.Tier, ch.Id);
    s.Entries = _store->RiftEntries(day, s.Tier);
    // Ranks are counted from the board's order: the first row gets 1, the second 2, equal times
    // included.
    int32_t rank = 0;
    for (const auto& e : _store->RiftBoard(day, s.Tier, RiftTop)) {
        RiftScore row;
        row.Level = e.Level;
        row.Name = e.Name;
        row.Path = static_cast<Core::Items::WeaponPath>(e.Path);
        row.Rank = ++rank;
        row.Ticks = e.Ticks;
        row.You = e.CharacterId == ch.Id;
        s.Top.push_back(std::move(row));
    }
    return s;
}

ErrorCode GameServer::PeekRift(Conn& c, int32_t requestId) {
    if (!Rift::Unlocked(*c.Character))
        return ErrorCode::RiftLocked;
    auto status = RiftStatus(*c.Character);
    status.RequestId = requestId;
    Send(c, status);
    return ErrorCode::None;
}

ErrorCode GameServer::StartRift(Conn& c, const StartRiftMsg& m) {
    // All changes go to a copy, so a refusal from Enter or a throwing save leaves the connection's
    // character as it was.
    CharacterState next = *c.Character;
    const int32_t day = Today();
    Game::Quests::Ensure(next, day);
    if (const auto code = Rift::Enter(next, day); code != ErrorCode::None)
        return code;
    auto fight = std::make_unique<RunningFight>();
    fight->Rift = Rift::Of(next, day);
    fight->RiftDay = day;
    fight->RiftLevel = next.Level;
    const auto path = Game::Mastery::Held(next);
    Core::Combat::CombatSetup setup;
    setup.Hero = Core::Combat::HeroBuilder::From(next);
    setup.Stage = Rift::Stage(*fight->Rift, next.Level, path);
    fight->ParTicks = Rift::Par(*fight->Rift, next.Level, path);
    {
        // The try is spent whatever happens next.
        Storage::Transaction tx(*_store);
        // The fight number and the spent try commit together, so a failed save undoes both.
        fight->Id = static_cast<int32_t>(_store->NextNumber("fight"));
        _store->SaveCharacter(next);
        tx.Commit();
    }
    c.Character = std::move(next);
    fight->Sim = std::make_unique<CombatSim>(setup, DrawSeed());
    fight->NextMs = Now() + StepMs;
    CombatStartMsg start;
    start.RequestId = m.RequestId;
    start.CanSpeedUp = false;
    start.FightId = fight->Id;
    // Moved from here on, which is why the simulation above had to be built from setup first.
    start.Setup = std::move(setup);
    c.Fight = std::move(fight);
    Schedule(c);
    Send(c, start);
    return ErrorCode::None;
}

// Works on next and end without storing either. end.MasteryPath must be set beforehand, and
// materials and kept are assigned on a win alone, so the caller gives them their starting values.
std::vector<std::string> GameServer::PayRift(RunningFight& f, CharacterState& next, bool won, bool premium,
                                             CombatEndMsg& end, int64_t& materials,
                                             std::vector<Core::Items::ItemState>& kept, int64_t& salvaged) {
    const CombatSim& sim = *f.Sim;
    const int32_t day = f.RiftDay;
    RiftResult result;
    result.Day = day;
    result.Medal = won ? Rift::Medal(sim.Tick, f.ParTicks) : Core::Combat::RiftMedal::None;
    result.ParTicks = f.ParTicks;
    // Every run pays its kills, lost or left.
    for (const auto& kill : sim.Kills) {
        if (!kill.Def)
            continue;
        end.Xp += Core::Combat::Campaign::KillXp(*kill.Def, kill.Level);
        end.Gold += Core::Combat::Campaign::KillGold(*kill.Def, kill.Level);
    }
    // The sums over the kills must be complete here, since levels, gold and mastery are all fed
    // from them.
    end.LevelsGained = Game::Progression::AddXp(next, end.Xp, LevelCap);
    next.Gold += end.Gold;
    // Measured before and after Add, so the reported gain is what the mastery really rose by.
    const int masteryBefore = Game::Mastery::Of(next, end.MasteryPath);
    Game::Mastery::Add(next, end.MasteryPath, end.Xp);
    end.MasteryGained = Game::Mastery::Of(next, end.MasteryPath) - masteryBefore;
    auto tally = Game::Quests::Tally(sim);
    // A run that ends after midnight is no win for the new day's quests.
    tally.Won = won && Today() == day;
    auto quests = Game::Quests::Record(next, Today(), tally);
    if (won) {
        const auto held = Rift::Claim(next, day, result.Medal);
        result.Held = held;
        // RiftLevel is the level at the start; AddXp above may already have raised next.Level.
        result.Materials = Rift::Materials(f.RiftLevel, held, result.Medal);
        next.Materials += result.Materials;
        materials = result.Materials;
        result.Best = Rift::Record(next, day, sim.Tick);
        Game::Chronicle::RiftGold(next, result.Medal, held);
        const int32_t luck = Luck(next);
        auto drops =
            Rift::Drops(_rng, *f.Rift, f.RiftLevel, held, result.Medal, luck, Game::Mastery::Held(next));
        kept = Drop(next, std::move(drops), premium, salvaged);
    }
    Game::Chronicle::Fight(next, sim, won, true);
    end.Rift = std::move(result);
    return quests;
}

} // namespace Taluma::Server
