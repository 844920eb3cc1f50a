// Server fights: starts, commands, batches, leaving and the end message.
#include "game/flow/remote_combat.h"

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/mastery.h"
#include "game/combat/combat_presenter.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Flow {

using namespace Core::Net;
using Core::Combat::CombatCommand;
using Core::Combat::CombatCommandKind;
using Core::Game::ErrorCode;

RemoteCombat::RemoteCombat(Net::NetClient& net, Service::ServerGame& game, Combat::CombatPresenter& presenter)
    : _net(net), _game(game), _presenter(presenter) {
    // Presses in the HUD come out of the presenter as commands; OnCommand adds the fight's id and
    // passes them to the server.
    _onCommand = _presenter.Command.Subscribe([this](CombatCommand c) { OnCommand(c); });
    _net.On<CombatEventsMsg>([this](CombatEventsMsg& m) { OnEvents(m); });
    // An end message can arrive pushed or as the answer to a leave. Both ways lead to OnEnd, which
    // sorts them by fight id.
    _net.On<CombatEndMsg>([this](CombatEndMsg& m) { OnEnd(m); });
}

void RemoteCombat::Offer(int32_t stage, const HeroSetup& hero, int32_t stars, bool canSpeedUp) {
    Core::Combat::CombatSetup setup;
    setup.Hero = hero;
    setup.Stage = Core::Combat::Campaign::Stage(stage);
    // The briefing starts at normal speed, whatever the last fight ran at.
    _presenter.Speed = 1;
    const auto forecast = Core::Combat::StageForecast::Estimate(hero, setup.Stage, ForecastRuns, 1);
    _presenter.Offer(setup, &forecast, stars, canSpeedUp);
}

// A true answer has a side effect: a fight that has ended or is being left is moved to _leftFight
// first, so _fightId is already 0 when the new request goes out.
bool RemoteCombat::MayStart() {
    if (_starting)
        return false;
    if (_fightId != 0) {
        // A fight being left is over for this side: its end, when it comes, only updates the
        // character, and cannot end the new fight.
        if (!_presenter.Ended && _leaving != _fightId)
            return false;
        Forget();
    }
    return true;
}

template <class StartMsg>
void RemoteCombat::SendStart(const StartMsg& ask, bool rift, Refused refused) {
    // Set before the request, so a second press is refused by MayStart until one of the two
    // handlers below clears it.
    _starting = true;
    // The answer may come after this object is gone. The handlers hold only a weak token and test
    // it before they touch a member.
    auto alive = Alive();
    _net.Ask<CombatStartMsg>(
        ask,
        [this, alive, rift](CombatStartMsg& reply) {
            if (!alive.expired())
                Started(reply, rift);
        },
        [this, alive, rift, refused](ErrorCode code) {
            if (alive.expired())
                return;
            // Must be cleared before TakeQueued, because the queued start runs through MayStart,
            // which refuses while a start is pending. If one is queued, the refusal of the
            // abandoned start is not reported.
            _starting = false;
            if (TakeQueued())
                return;
            _abandoned = false;
            Service::Call(refused,
                          rift ? Service::ServerGame::SayRift(code) : Service::ServerGame::Say(code));
        });
}

void RemoteCombat::Begin(int32_t stage, const HeroSetup& hero, bool canSpeedUp, Refused refused) {
    // Asked before MayStart, which would simply drop the call while a start is pending. When the
    // queued copy runs, _starting and _abandoned are both clear, so it passes this line and is
    // sent.
    if (Queue([this, stage, hero, canSpeedUp, refused] { Begin(stage, hero, canSpeedUp, refused); }))
        return;
    if (!MayStart())
        return;
    StartStageMsg ask;
    ask.Stage = stage;
    // Of the hero only Elixir goes into the request, and canSpeedUp is not sent: Started takes
    // that from the reply.
    ask.Elixir = hero.Elixir;
    SendStart(ask, false, std::move(refused));
}

void RemoteCombat::BeginRift(const HeroSetup& hero, Refused refused) {
    if (Queue([this, hero, refused] { BeginRift(hero, refused); }))
        return;
    if (!MayStart())
        return;
    // Nothing of the hero is sent. The true marks a rift, which selects the wording of a refusal
    // and rules out double speed in Started.
    SendStart(StartRiftMsg{}, true, std::move(refused));
}

void RemoteCombat::Started(CombatStartMsg& reply, bool rift) {
    _starting = false;
    if (_abandoned) {
        // The player went back while the start was on its way: the fight is never shown.
        _abandoned = false;
        // The leave request names no fight, so it has to go out before the queued start does.
        LeaveUnseen(reply.FightId);
        TakeQueued();
        return;
    }
    _fightId = reply.FightId;
    _leaving = 0;
    _canSpeedUp = rift ? false : reply.CanSpeedUp;
    // A fresh log for each shown fight, so OnEvents does not append to the previous one's.
    _log = std::make_shared<FightLog>();
    _presenter.Speed = 1;
    _presenter.Begin(reply.Setup, _canSpeedUp);
    // Last, because RestoreSpeed needs _fightId and _canSpeedUp from this reply and replaces the
    // speed of 1 set above.
    if (!rift)
        RestoreSpeed();
}

bool RemoteCombat::Queue(std::function<void()> start) {
    // A start left before its answer came still holds the line: the next one waits for that
    // answer, which leaves the old fight, and is then sent.
    if (!_starting || !_abandoned)
        return false;
    // There is one place in the queue: a later start replaces an earlier one still waiting.
    _queued = std::move(start);
    return true;
}

bool RemoteCombat::TakeQueued() {
    if (!_queued)
        return false;
    _abandoned = false;
    auto start = std::move(_queued);
    // A moved-from std::function has no specified content, so it is emptied explicitly, and before
    // the call, so the same start cannot run twice.
    _queued = nullptr;
    start();
    return true;
}

void RemoteCombat::LeaveUnseen(int32_t fightId) {
    // Makes OnEnd treat this fight's end as an update of the character only, with no result
    // raised.
    _leftFight = fightId;
    auto alive = Alive();
    _net.Ask<CombatEndMsg>(LeaveCombatMsg{}, [this, alive](CombatEndMsg& end) {
        if (!alive.expired())
            OnEnd(end);
    });
}

void RemoteCombat::RestoreSpeed() {
    // The stored preference counts only where double speed is allowed. With nothing stored the
    // default is 1, and nothing is sent.
    if (!_canSpeedUp || Service::SafePrefs::GetInt(SpeedKey, 1) != 2)
        return;
    _presenter.Speed = 2;
    CombatCommandMsg tell;
    tell.FightId = _fightId;
    tell.Command.Kind = CombatCommandKind::Speed;
    tell.Command.Arg = 2;
    _net.Tell(tell);
}

void RemoteCombat::OnCommand(const CombatCommand& command) {
    if (_fightId == 0)
        return;
    if (command.Kind == CombatCommandKind::Speed) {
        // Anything but a permitted 2 becomes 1, and that outcome is also what is stored as the
        // preference.
        const int speed = _canSpeedUp && command.Arg == 2 ? 2 : 1;
        _presenter.Speed = static_cast<float>(speed);
        Service::SafePrefs::SetInt(SpeedKey, speed);
    }
    // Speed presses are forwarded as pressed; the server makes its own decision.
    CombatCommandMsg tell;
    tell.Command = command;
    tell.FightId = _fightId;
    _net.Tell(tell);
}

void RemoteCombat::OnEvents(CombatEventsMsg& batch) {
    // The test for 0 matters when no fight is shown: _fightId is then 0 too, and a batch numbered
    // 0 would match it.
    if (batch.FightId == 0 || batch.FightId != _fightId || batch.FightId == _leaving)
        return;
    _log->Add(batch.Events);
    _presenter.Apply(batch.Tick, &batch.Events, batch.Hero ? &*batch.Hero : nullptr);
}

void RemoteCombat::Stop() {
    if (_starting) {
        _abandoned = true;
        // Going back also cancels a start that was waiting behind the abandoned one.
        _queued = nullptr;
        return;
    }
    if (_fightId == 0)
        return;
    if (_presenter.Ended) {
        Forget();
        return;
    }
    // The fight stays current until the server's answer, which ends it like any end message.
    _leaving = _fightId;
    const int32_t fight = _fightId;
    auto alive = Alive();
    _net.Ask<CombatEndMsg>(
        LeaveCombatMsg{},
        [this, alive](CombatEndMsg& end) {
            if (!alive.expired())
                OnEnd(end);
        },
        [this, alive, fight](ErrorCode) {
            // By the time the request fails another fight may be current, so only the one that was
            // being left is cleared.
            if (alive.expired() || _fightId != fight)
                return;
            _leftFight = _fightId;
            _fightId = 0;
        });
}

void RemoteCombat::Forget() {
    _leftFight = _fightId;
    _fightId = 0;
}

void RemoteCombat::OnEnd(CombatEndMsg& end) {
    // Checked before the current fight, so a late end updates the character and rift status
    // without closing what is on screen.
    if (_leftFight != 0 && end.FightId == _leftFight) {
        _leftFight = 0;
        _game.Take(std::move(end.Character));
        _game.TakeRift(end.Rift ? end.Rift->Status : std::nullopt);
        return;
    }
    if (_fightId == 0 || end.FightId != _fightId)
        return;
    // Cleared at once: if the same end comes a second time, it fails the test above and raises no
    // second result.
    _fightId = 0;
    _leaving = 0;
    // Copied before the move below, since the mastery reward still reads it.
    const std::optional<Core::Game::CharacterState> character = end.Character;
    _game.Take(std::move(end.Character));
    _game.TakeRift(end.Rift ? end.Rift->Status : std::nullopt);

    FightResult r;
    // A stage pays only when won, while a rift pays if it earned anything: a lost rift with 40
    // gold gets a reward, a lost stage does not.
    if (end.Won || (end.Rift && (end.Xp > 0 || end.Gold > 0))) {
        Service::StageReward reward;
        reward.Xp = end.Xp;
        reward.Gold = end.Gold;
        reward.Loot.assign(end.Items.begin(), end.Items.end());
        reward.Items = static_cast<int32_t>(reward.Loot.size());
        reward.LevelsGained = end.LevelsGained;
        reward.NewStage = end.NewStage;
        reward.Salvaged = end.Salvaged;
        reward.MasteryPath = end.MasteryPath;
        reward.MasteryGained = end.MasteryGained;
        if (character) {
            reward.Mastery = Core::Game::Mastery::Of(*character, reward.MasteryPath);
            // The value before the fight is worked back from the gain: mastery 12 with 5 gained
            // looks for unlocks between 7 and 12.
            reward.Unlocked = Service::ChestReward::UnlockedBetween(
                reward.MasteryPath, reward.Mastery - reward.MasteryGained, reward.Mastery);
        }
        r.Reward = std::move(reward);
    }
    // Without a listener the result is dropped, but the character and rift status have already
    // been taken over.
    if (Ended.Empty())
        return;
    r.Won = end.Won;
    r.Stars = end.Stars;
    // Moved only now, because the rift status and the reward test above read it.
    r.Rift = std::move(end.Rift);
    for (const auto& q : end.QuestsDone)
        r.QuestsDone.push_back(q.str());
    r.Unsaved = end.Unsaved;
    for (const auto& o : end.NewOutfits)
        r.NewOutfits.push_back(o.str());
    Ended.Raise(r);
}

} // namespace Taluma::Game::Flow
