// The online combat driver: the server runs every fight and this side only shows it. It asks
// for a stage or the rift, forwards the player's commands, feeds the current fight's pushed
// batches to the presenter, turns the fight's end into a result, and keeps the preferred speed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/net/combat_messages.h"
#include "game/flow/combat_driver.h"
#include "game/net/net_client.h"
#include "game/service/server_game.h"

namespace Taluma::Game::Combat {
class CombatPresenter;
}

namespace Taluma::Game::Flow {

class RemoteCombat final : public ICombatDriver {
public:
    // The preferred fight speed, 1 or 2.
    static constexpr const char* SpeedKey = "taluma.fight.speed";
    static constexpr int ForecastRuns = 12;

    RemoteCombat(Net::NetClient& net, Service::ServerGame& game, Combat::CombatPresenter& presenter);
    RemoteCombat(const RemoteCombat&) = delete;
    RemoteCombat& operator=(const RemoteCombat&) = delete;

    // No request: the briefing is made here from the campaign's stage.
    void Offer(int32_t stage, const HeroSetup& hero, int32_t stars, bool canSpeedUp) override;
    // Ignored while a start is pending or the shown fight still plays, but for a pending start
    // that was stopped: then sent once that one is answered. canSpeedUp is the server's to decide.
    void Begin(int32_t stage, const HeroSetup& hero, bool canSpeedUp, Refused refused) override;
    void BeginRift(const HeroSetup& hero, Refused refused) override;
    const FightLog& Log() const override { return *_log; }
    // A fight still playing is left on the server, whose answer still ends it here; an ended
    // one is forgotten; a start still unanswered is left as soon as it is answered.
    void Stop() override;
    // Forgets the shown fight without asking anything.
    void Forget();

    // The fight being shown; 0 for none.
    int32_t FightId() const { return _fightId; }
    bool Starting() const { return _starting; }

private:
    // Steps shared by both starts: false when the call is to be ignored.
    bool MayStart();
    // Asks the server for a stage's or the rift's fight and waits for its answer.
    template <class StartMsg>
    void SendStart(const StartMsg& ask, bool rift, Refused refused);
    void Started(Core::Net::CombatStartMsg& reply, bool rift);
    void LeaveUnseen(int32_t fightId);
    // Holds a start behind an abandoned one still unanswered; false when there is none.
    bool Queue(std::function<void()> start);
    // Sends the start held behind the abandoned one, if any; true when there was one.
    bool TakeQueued();
    void OnCommand(const Core::Combat::CombatCommand& command);
    void OnEvents(Core::Net::CombatEventsMsg& batch);
    void OnEnd(Core::Net::CombatEndMsg& end);
    void RestoreSpeed();
    std::weak_ptr<int> Alive() const { return _alive; }

    Net::NetClient& _net;
    Service::ServerGame& _game;
    Combat::CombatPresenter& _presenter;
    int32_t _fightId = 0;
    // A fight no longer shown whose end message may still come.
    int32_t _leftFight = 0;
    // A fight whose leave was sent: its batches are dropped, its end still ends it.
    int32_t _leaving = 0;
    bool _canSpeedUp = false;
    bool _starting = false;
    // Stop came while the start was pending: the fight is left once it is answered.
    bool _abandoned = false;
    // The start asked for after the abandoned one, sent once that is answered.
    std::function<void()> _queued;
    std::shared_ptr<FightLog> _log = std::make_shared<FightLog>();
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Engine::Subscription _onCommand;
};

} // namespace Taluma::Game::Flow
