// The game's top-level flow: online or offline play, the network client, the game service and
// the combat driver it owns; the gate's account actions; recovery from a lost connection; the
// back key; and the road from a map press through briefing and fight to the result and the
// next stage, with the briefing's elixirs and boosts. Split by topic over the flow_*.cpp files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/combat_messages.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"
#include "engine/platform/event.h"
#include "game/flow/combat_driver.h"
#include "game/flow/flow_shell.h"
#include "game/flow/local_combat.h"
#include "game/flow/music_director.h"
#include "game/hud/hud_records.h"
#include "game/net/connection.h"
#include "game/net/net_clock.h"
#include "game/service/local_game.h"

namespace Taluma::Engine {
class Settings;
class ProtectedStorage;
} // namespace Taluma::Engine

namespace Taluma::Game::Net {
class NetClient;
}

namespace Taluma::Game::Service {
class ServerGame;
}

namespace Taluma::Game::Combat {
class CombatPresenter;
}

namespace Taluma::Game::Hud {
class CombatHud;
}

namespace Taluma::Game::Flow {

class LocalFights;
class RemoteCombat;

// Everything the flow is built over. The runner and the shell are required; the rest may be
// left empty and then take the device's own.
struct FlowParts {
    LocalCombat* Combat = nullptr;
    FlowShell* Shell = nullptr;
    // The address played on, and whether to play online at all.
    std::string ServerUrl;
    bool Online = true;
    // The store page opened when the server wants a newer build; empty opens nothing.
    std::string StoreLink;
    // Settings and protected storage of the account; null reads nothing and keeps nothing.
    Engine::Settings* Settings = nullptr;
    Engine::ProtectedStorage* Secrets = nullptr;
    // Tests put the connection, the client's clocks and the offline clocks here.
    Net::ConnectionFactory Connect;
    std::shared_ptr<Net::INetClock> NetClock;
    Service::LocalGame::Clock LocalClock;
    std::function<uint64_t()> Seeds;
    // Opens a link in the browser; quits the game.
    std::function<void(const std::string& link)> OpenLink;
    std::function<void()> Quit;
};

class GameFlow {
public:
    static constexpr int32_t LastStage = 120;
    static constexpr int StatPointsPerLevel = 5;
    static constexpr int ReportDealt = 5;
    static constexpr int ReportTaken = 4;
    // A cause hint needs this share of the damage taken, in percent.
    static constexpr int CauseShare = 20;
    static constexpr int ForecastRuns = 12;
    static constexpr size_t MaxBoosts = 3;
    static constexpr double BoostBelow = 0.6;
    static constexpr double PowerShort = 0.85;
    static constexpr double NoElixirBelow = 0.9;
    static constexpr double Helps = 0.099999999;
    // A second back press within this many seconds quits.
    static constexpr double QuitWindow = 2;

    explicit GameFlow(FlowParts parts);
    ~GameFlow();
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    // Subscribes to the HUD and the shell, hides the fight and connects or plays offline.
    void Start();
    // Each frame with the unscaled frame time and how many times back was pressed in it: the
    // network pump, the sign-in bridge, the back key once per press, then the shell.
    void Update(double realDt, int backPresses);
    // After each frame's updates: fills the result panel once a fight has ended.
    void LateUpdate();

    Service::IGameService* Game() const { return _game; }
    int32_t Stage() const { return _stage; }
    bool ShowingCombat() const { return _showingCombat; }
    bool InFight() const { return _inFight; }
    bool RiftRun() const { return _riftRun; }
    bool GoogleOffered() const;
    Net::NetClient* Net() const { return _net.get(); }
    Service::ServerGame* Server() const { return _server.get(); }
    ICombatDriver* Fights() const { return _fights; }
    Combat::CombatPresenter& Presenter() const;
    // What the music director looks at this frame.
    MusicScene ForMusic() const;

    // Start-up, connection and account actions.
    void Connect();
    void PlayOffline();
    void OpenStore();
    void ShowCombat(bool on);
    void ChangeCharacter();
    void ShowCharacters(const std::optional<std::string>& note = std::nullopt);
    void AskForCharacter(std::function<void()> back);
    void DeleteCharacter(int32_t id, std::string typed, Refused refused);
    void DeleteAccount();
    void GateGoogle(bool switchAccount);
    void SignInWithGoogle(const std::string& token, bool switchAccount);
    void LinkGoogle();
    void Back();

    // Stage, fight and result.
    void Enter(int32_t stage);
    void EnterRift();
    void Fight();
    void Next();
    int32_t NextStage() const;
    void ToMap();
    void Dress();
    void RecheckLoot();
    static std::shared_ptr<Hud::HudReport> Report(const FightLog* log);

    // Briefing elixirs and boosts.
    void Brief(const Core::Combat::StageForecast* forecast);
    void Rebrief();
    std::optional<std::string> Drinking() const;
    const Core::Game::ElixirDef* ElixirOffered() const;
    HeroSetup HeroForFight() const;
    void Boost(const std::string& id);
    void ToggleElixir();
    void OpenElixirs(bool open);
    void PickElixir(const std::string& id);
    static std::string Pct(double v);
    // The elixir button's word: drink from the stock, or brew one at the price.
    static std::string BrewOrDrink(const Core::Game::CharacterState& c, int stock);
    static const Core::Game::ElixirDef* HeldFirst(const Core::Game::CharacterState& c);
    static bool HeldAny(const Core::Game::CharacterState& c) { return HeldFirst(c) != nullptr; }

private:
    // Start-up and connection.
    void OnReady();
    void OnConnectionLost();
    void FailGate();
    void Subscribe();
    Hud::CombatHud* HudView() const;
    Hud::HudState& State() const;
    bool ServerActive() const;

    // Stage, fight and result.
    void OnEnded(const FightResult& r);
    void FillResult();
    void Cause(Hud::HudResult& result);
    void Refusal(const std::string& text);
    bool CanStart(int32_t stage, bool& canSpeedUp) const;

    // Briefing elixirs and boosts.
    void ElixirLine(Hud::HudIntro& intro, const Core::Combat::StageForecast* shown);
    void ElixirChoices(Hud::HudIntro& intro);
    void Boosts(std::vector<Hud::HudBoost>& list);
    void FillBoosts(Hud::HudResult& result);
    void Choose(const std::string& elixir);
    // Chooses the elixir from stock, or brews one and chooses it; false when gold is short.
    bool DrinkOrBrew(const std::string& id);
    void ElixirChanged();
    bool Online() const;

    std::weak_ptr<int> Alive() const { return _alive; }

    FlowParts _parts;
    LocalCombat& _combat;
    FlowShell& _shell;

    Service::IGameService* _game = nullptr;
    ICombatDriver* _fights = nullptr;
    std::unique_ptr<Net::NetClient> _net;
    std::unique_ptr<Service::ServerGame> _server;
    std::unique_ptr<RemoteCombat> _remote;
    std::unique_ptr<Service::LocalGame> _local;
    std::unique_ptr<LocalFights> _localFights;

    int32_t _stage = 0;
    bool _riftRun = false;
    std::optional<Core::Net::RiftResult> _rift;
    std::vector<std::string> _questsDone;
    std::vector<std::string> _newOutfits;
    bool _unsaved = false;
    std::optional<Service::StageReward> _reward;
    bool _ended = false;
    int32_t _opened = 0;
    bool _inFight = false;
    bool _salvagedFull = false;
    bool _resuming = false;
    std::optional<std::string> _elixir;
    int32_t _elixirStage = 0;
    std::optional<Core::Game::ElixirAdvice> _elixirAdvice;
    double _without = -1;
    bool _elixirList = false;
    std::optional<std::map<std::string, double>> _elixirChances;
    bool _accountDeleted = false;
    std::optional<std::string> _googleToken;
    std::optional<Core::Combat::SkillSwap> _swapMade;
    bool _showingCombat = false;
    double _now = 0;
    double _backAt = -10;
    // The character last entered, so that entering another one forgets the last one's stage.
    std::optional<std::pair<bool, int32_t>> _entered;

    std::vector<Engine::Subscription> _subs;
    Engine::Subscription _onReady, _onNeedCharacter, _onChoose, _onFailed, _onClosed, _onFightEnded;
    Engine::Subscription _onDress, _onRecheck, _onRebrief, _onLocalEnded, _onLocalDress;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Flow
