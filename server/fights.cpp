// Fights run by the server: the start, one step per tick on absolute deadlines, and the pay.
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/progression.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/loot.h"
#include "server/connection.h"

namespace Taluma::Server {

using namespace Core::Net;
using Core::Combat::CombatSim;
using Core::Game::CharacterState;
namespace Campaign = Core::Combat::Campaign;
namespace Game = Core::Game;

// The high half is drawn first, in a statement of its own, so the order is fixed and a given
// generator state always yields the same seed. Draws of 1 and 2 give 4294967298, which is 1 * 2^32
// + 2.
uint64_t GameServer::DrawSeed() {
    const uint64_t high = _rng.NextUInt();
    const uint64_t low = _rng.NextUInt();
    return (high << 32) | low;
}

// Checks come first, then the elixir is used up and stored, and only then does the fight exist. An
// elixir is therefore spent at the start, whatever the outcome. Answer lets this run only when no
// fight is going on.
ErrorCode GameServer::StartStage(Conn& c, const StartStageMsg& m) {
    CharacterState next = *c.Character;
    Game::Quests::Ensure(next, Today());
    // The range is tested before IsOpen, which is thus asked only about stages from 1 to Stages.
    if (m.Stage < 1 || m.Stage > Campaign::Stages || !Campaign::IsOpen(next, m.Stage))
        return ErrorCode::StageLocked;
    const std::string elixir = m.Elixir.str();
    if (const auto code = Game::Alchemy::CanDrink(next, elixir); code != ErrorCode::None)
        return code;
    auto fight = std::make_unique<RunningFight>();
    fight->Stage = m.Stage;
    // Decided once at the start: a stage not yet cleared runs at normal speed for the whole fight.
    fight->CanSpeedUp = Campaign::IsCleared(next, m.Stage);
    Core::Combat::CombatSetup setup;
    // The elixir goes into this fight's hero only; the stored character merely loses the drink.
    setup.Hero = Game::Alchemy::Apply(Core::Combat::HeroBuilder::From(next), elixir);
    setup.Stage = Campaign::Stage(m.Stage);
    // Kept in a variable because next is moved into the connection before the simulation is built.
    const bool lesson = Campaign::DodgeLesson(next, m.Stage);
    if (!elixir.empty())
        Game::Alchemy::Drink(next, elixir);
    {
        // The drink and the fight number are committed together. If this throws, the connection
        // keeps its old character and has no fight.
        Storage::Transaction tx(*_store);
        fight->Id = static_cast<int32_t>(_store->NextNumber("fight"));
        _store->SaveCharacter(next);
        tx.Commit();
    }
    c.Character = std::move(next);
    // Built before setup is moved into the start message below.
    fight->Sim = std::make_unique<CombatSim>(setup, DrawSeed());
    fight->Sim->DodgeLesson = lesson;
    fight->NextMs = Now() + StepMs;
    CombatStartMsg start;
    start.RequestId = m.RequestId;
    start.CanSpeedUp = fight->CanSpeedUp;
    start.FightId = fight->Id;
    start.Setup = std::move(setup);
    // Schedule reads the deadline from c.Fight, so the fight must be in place first. Steps run
    // later from Tick, so the start message is queued ahead of the first batch of events.
    c.Fight = std::move(fight);
    Schedule(c);
    Send(c, start);
    return ErrorCode::None;
}

// Commands get no reply. One that names another fight, such as one that has just ended, is dropped
// silently.
void GameServer::Handle(Conn& c, const CombatCommandMsg& m) {
    if (!c.Fight || m.FightId != c.Fight->Id)
        return;
    // The enum comes off the wire and may hold any number, so it is checked as an integer before
    // use.
    const auto kind = static_cast<int32_t>(m.Command.Kind);
    if (kind < 0 || kind > static_cast<int32_t>(Core::Combat::CombatCommandKind::Speed))
        return;
    if (m.Command.Kind == Core::Combat::CombatCommandKind::Speed) {
        // Only the timer changes; the fight itself never hears of speed. The next step moves to
        // the new pace counted from the last one.
        const int speed = m.Command.Arg == 2 && c.Fight->CanSpeedUp ? 2 : 1;
        // The queue entry is found by the current NextMs, so it has to be removed before that
        // value changes.
        Unschedule(c);
        // If StepMs were 100, going from speed 1 to 2 would add 50 - 100 and bring the step 50 ms
        // forward; going back adds 50. Setting the same speed again adds 0.
        c.Fight->NextMs += StepMs / speed - StepMs / c.Fight->Speed;
        c.Fight->Speed = speed;
        Schedule(c);
        return;
    }
    c.Fight->Sim->Command(m.Command);
}

// Entries are pairs of time and connection, so fights due at the same millisecond do not displace
// each other.
void GameServer::Schedule(Conn& c) {
    if (c.Fight)
        _deadlines.emplace(c.Fight->NextMs, c.Id);
}

// Looks the entry up by the fight's present NextMs. Call it before changing NextMs or letting go
// of the fight, or a stale entry stays behind.
void GameServer::Unschedule(Conn& c) {
    if (c.Fight)
        _deadlines.erase({c.Fight->NextMs, c.Id});
}

// Empty while no fight is scheduled. The time may already have passed if the server is behind.
std::optional<int64_t> GameServer::NextDeadlineMs() const {
    if (_deadlines.empty())
        return std::nullopt;
    return _deadlines.begin()->first;
}

// Steps run earliest first, so a fight that fell behind catches up step by step among the
// others.
void GameServer::Tick() {
    // Read once, so the loop has a fixed end. With 100 ms steps, a deadline of 1000 and a clock at
    // 1250, the steps for 1000, 1100 and 1200 run and 1300 is left for later.
    const int64_t now = Now();
    while (!_deadlines.empty() && _deadlines.begin()->first <= now) {
        const auto [at, id] = *_deadlines.begin();
        Conn* c = Find(id);
        if (!c || !c->Fight || c->Fight->NextMs != at) {
            _deadlines.erase(_deadlines.begin()); // cannot happen while the two are kept together
            continue;
        }
        StepFight(*c);
    }
}

// Takes the fight out of the queue, runs one step, sends it, and then either queues the next step
// or settles. Settle destroys the fight, so f and batch must not be used after that call.
void GameServer::StepFight(Conn& c) {
    Unschedule(c);
    RunningFight& f = *c.Fight;
    f.Sim->Step();
    CombatEventsMsg& batch = f.Batch;
    batch.FightId = f.Id;
    f.Sim->TakeEvents(batch.Events);
    // The batch is reused, so without the reset a step that has no frame would send the previous
    // one again.
    if (const Core::Combat::HeroFrame* hero = f.Sim->TakeFrame())
        batch.Hero = *hero;
    else
        batch.Hero.reset();
    batch.Tick = f.Sim->Tick;
    // Sent before the outcome is looked at, so the last events go out ahead of the end message.
    Send(c, batch);
    f.NextMs += StepMs / f.Speed;
    if (f.Sim->Outcome != Core::Combat::CombatOutcome::Running)
        Settle(c, false, 0);
    else
        Schedule(c);
}

// The reply is the end message itself, carrying this request's id. Fights that end by themselves
// use id 0.
ErrorCode GameServer::LeaveCombat(Conn& c, const LeaveCombatMsg& m) {
    if (!c.Fight)
        return ErrorCode::NotInCombat;
    Settle(c, true, m.RequestId);
    return ErrorCode::None;
}

// A win pays as the offline game does, plus mastery, drops and the chronicle; a loss or an
// abandoned fight pays nothing and is only chronicled.
void GameServer::Settle(Conn& c, bool abandoned, int32_t requestId) {
    Unschedule(c);
    // From here on the connection counts as out of combat, while f keeps the simulation alive for
    // the rest of the function.
    std::unique_ptr<RunningFight> f = std::move(c.Fight);
    const CombatSim& sim = *f->Sim;
    const bool won = !abandoned && sim.Outcome == Core::Combat::CombatOutcome::Won;
    CombatEndMsg end;
    end.RequestId = requestId;
    end.FightId = f->Id;
    end.Won = won;
    end.Ticks = sim.Tick;
    end.MasteryPath = Game::Mastery::Held(*c.Character);
    std::optional<Account> account;
    try {
        account = AccountOf(c);
    } catch (const StorageError&) {
        // Without the account nothing can be stored: the fight ends unsaved.
    }
    // Rewards are worked out on a copy that replaces the character only once it is stored.
    CharacterState next = *c.Character;
    const int32_t day = Today();
    Game::Quests::Ensure(next, day);
    const bool premium = account && account->Premium;
    int64_t xp = 0;
    int64_t gold = 0;
    int64_t salvaged = 0;
    std::vector<Core::Items::ItemState> kept;
    std::vector<std::string> outfits;
    std::vector<std::string> quests;
    int64_t materials = 0;
    if (f->Rift) {
        quests = PayRift(*f, next, won, premium, end, materials, kept, salvaged);
        xp = end.Xp;
        gold = end.Gold;
        Game::Chronicle::Earned(next, xp, gold, materials + salvaged);
        if (won && account)
            outfits = EarnOutfits(*account, next);
    } else if (won) {
        for (const auto& kill : sim.Kills) {
            if (!kill.Def)
                continue;
            xp += Campaign::KillXp(*kill.Def, kill.Level);
            gold += Campaign::KillGold(*kill.Def, kill.Level);
        }
        // Must be read before RecordWin. With HighestStage at 4, winning stage 5 is a first clear
        // and winning stage 3 is not.
        const bool firstClear = f->Stage == next.HighestStage + 1;
        xp = Campaign::StageXp(xp, firstClear);
        end.LevelsGained = Game::Progression::AddXp(next, xp, LevelCap);
        next.Gold += gold;
        // Done before RecordWin, so the chest is banked while the character still has its old
        // highest stage.
        if (firstClear)
            Game::IdleChest::Bank(next, Now(), premium);
        end.NewStage = Campaign::RecordWin(next, f->Stage, sim.Stars, sim.StarMarks);
        // The gain sent is the measured difference, which need not equal the xp passed to Add.
        const int masteryBefore = Game::Mastery::Of(next, end.MasteryPath);
        Game::Mastery::Add(next, end.MasteryPath, xp);
        end.MasteryGained = Game::Mastery::Of(next, end.MasteryPath) - masteryBefore;
        const int32_t luck = Luck(next);
        auto drops = Core::Items::Loot::StageDrops(_rng, sim.Stage(), firstClear, luck, HeldPath(next),
                                                   next.Level, &next);
        kept = Drop(next, std::move(drops), premium, salvaged);
        Game::Chronicle::Fight(next, sim, true, false);
        quests = Game::Quests::Record(next, day, Game::Quests::Tally(sim));
        Game::Chronicle::Earned(next, xp, gold, salvaged);
        if (account)
            outfits = EarnOutfits(*account, next);
    } else {
        Game::Chronicle::Fight(next, sim, false, false);
        // An abandoned fight is a loss whatever its state when it was left.
        auto tally = Game::Quests::Tally(sim);
        tally.Won = false;
        quests = Game::Quests::Record(next, day, tally);
    }
    bool stored = false;
    if (account) {
        try {
            // Character, new outfits and rift record succeed or fail together, and stored becomes
            // true only after the commit.
            Storage::Transaction tx(*_store);
            _store->SaveCharacter(next);
            if (!outfits.empty())
                _store->SaveAccount(*account);
            // Relies on PayRift having filled end.Rift for a rift run.
            if (f->Rift && end.Rift->Best) {
                _store->RecordRift(f->RiftDay, Core::Combat::Rift::TierOn(next, f->RiftDay),
                                   {next.Id, next.Name.str(), f->RiftLevel,
                                    static_cast<int32_t>(end.MasteryPath),
                                    Core::Combat::Rift::Best(next, f->RiftDay)});
                // With a run on day 100 and TableDays at 7, records before day 93 would go.
                _store->ForgetRiftsBefore(f->RiftDay - Core::Combat::Rift::TableDays);
            }
            tx.Commit();
            stored = true;
        } catch (const StorageError&) {
        }
    }
    if (stored) {
        c.Character = std::move(next);
        end.Stars = won && !f->Rift ? sim.Stars : 0;
        end.Xp = xp;
        end.Gold = gold;
        end.Items = kept;
        end.Salvaged = salvaged;
        for (const auto& o : outfits)
            end.NewOutfits.push_back(Core::Text(o));
        for (const auto& q : quests)
            end.QuestsDone.push_back(Core::Text(q));
    } else {
        // Some of these fields were filled while the rewards were computed, so they are cleared to
        // match the unchanged character. Won and Ticks stay as they were.
        end.Unsaved = true;
        end.Xp = 0;
        end.Gold = 0;
        end.LevelsGained = 0;
        end.MasteryGained = 0;
        end.NewStage = false;
        if (end.Rift) {
            end.Rift->Materials = 0;
            end.Rift->Best = false;
        }
    }
    // A rift's answer always carries the rift's status after the run.
    if (end.Rift) {
        try {
            end.Rift->Status = RiftStatus(*c.Character);
        } catch (const StorageError&) {
            end.Rift->Status = RiftStatusMsg(); // the board is out of reach for now
        }
    }
    end.Character = c.Character;
    Send(c, end);
    if (stored && !outfits.empty())
        SendWardrobe(c, *account, 0);
    // Comes last, when the fight is gone and its end message is queued. The flag is cleared first,
    // so a failed payment is not retried from here.
    if (c.SalesWaiting) {
        c.SalesWaiting = false;
        try {
            PaySeller(c.Character->Id);
        } catch (const StorageError&) {
            // Collected when the market is next opened.
        }
    }
}

} // namespace Taluma::Server
