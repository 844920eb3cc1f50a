// The flow's start-up and connection: what it subscribes to, online and offline play, the
// fight view, recovery from a lost connection, and the per-frame pump.
#include "core/text/loc.h"
#include "game/avatar/character_avatar.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"
#include "game/flow/local_fights.h"
#include "game/flow/remote_combat.h"
#include "game/hud/combat_hud.h"
#include "game/hud/result_view.h"
#include "game/net/google_sign_in.h"
#include "game/net/net_client.h"
#include "game/service/server_game.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;

// Ties the flow to its surroundings and keeps it running each frame. Start subscribes to the HUD
// and the shell, then either connects to the server or goes offline; both paths set _game and
// _fights and end on the map. OnConnectionLost decides between a quiet reconnect and the failure
// box. Update pumps the network first and the shell afterwards, so the shell sees what has just
// arrived.
GameFlow::GameFlow(FlowParts parts)
    : _parts(std::move(parts)), _combat(*_parts.Combat), _shell(*_parts.Shell) {
    // The runner only serves the offline driver from now on.
    _combat.Standalone = false;
    _shell.LoadSettings();
}

GameFlow::~GameFlow() {
    _subs.clear();
    if (_net)
        _net->Close();
}

Combat::CombatPresenter& GameFlow::Presenter() const {
    return _combat.Presenter();
}

Hud::CombatHud* GameFlow::HudView() const {
    return Presenter().HudView();
}

Hud::HudState& GameFlow::State() const {
    return Presenter().State();
}

// Compares addresses, so it tells whether the server's game is the one being played, not whether
// the connection is up. OnConnectionLost relies on that difference.
bool GameFlow::ServerActive() const {
    return _game != nullptr && _game == _server.get();
}

bool GameFlow::Online() const {
    return _game != nullptr && _game->Online();
}

bool GameFlow::GoogleOffered() const {
    return Net::GoogleSignIn::Available() && _server && !_server->Google();
}

// Subscribing comes first, so the gate and the shell already have their handlers when connecting
// or offline play brings them up.
void GameFlow::Start() {
    Subscribe();
    ShowCombat(false);
    if (_parts.Online)
        Connect();
    else
        PlayOffline();
}

void GameFlow::Subscribe() {
    // The flow also works without a HUD; the shell's handlers below are set in either case.
    if (auto* hud = HudView()) {
        _subs.push_back(hud->StartPressed.Subscribe([this] { Fight(); }));
        _subs.push_back(hud->RetryPressed.Subscribe([this] { Fight(); }));
        _subs.push_back(hud->NextPressed.Subscribe([this] { Next(); }));
        _subs.push_back(hud->LeavePressed.Subscribe([this] { ToMap(); }));
        _subs.push_back(hud->LootPressed.Subscribe([this](int uid) { _shell.ShowItemOverFight(uid); }));
        // The callback keeps the raw HUD pointer, so the HUD must live as long as the shell may
        // ask for it.
        _shell.KeepToastsClearOf([hud] { return hud->ResultTop(); });
        _subs.push_back(hud->BoostPressed.Subscribe([this](const std::string& id) { Boost(id); }));
        _subs.push_back(hud->OutfitPressed.Subscribe([this](const std::string& id) {
            // The map has to come first: ToMap stops the fight and shows the shell, and the
            // wardrobe then opens on top of it.
            ToMap();
            _shell.ShowWardrobe(id);
        }));
    }
    _shell.StagePressed = [this](int32_t stage) { Enter(stage); };
    _shell.RiftPressed = [this] { EnterRift(); };
    _shell.ChangeCharacterPressed = [this] { ChangeCharacter(); };
    _shell.GoogleLinkPressed = [this] { LinkGoogle(); };
    _shell.DeleteAccountPressed = [this] { DeleteAccount(); };
    _shell.Gate().OnGoogle([this](bool switchAccount) { GateGoogle(switchAccount); });
    _shell.HeroRedressed = [this] {
        // During a fight or its briefing the figure keeps its look; ToMap dresses it on return.
        if (_game && !_showingCombat) {
            const HeroSetup hero = _game->Hero();
            Presenter().Wear(&hero);
        }
    };
    _shell.PlaySound = [this](const std::string& key) { Presenter().PlayUi(Core::Text(key), 1); };
}

// Turning combat on hides the shell, but turning it off does not bring the shell back: the caller
// must show the map or the gate itself.
void GameFlow::ShowCombat(bool on) {
    _showingCombat = on;
    if (on) {
        _shell.Hide();
        return;
    }
    // Panels of a fight cut short must not cover the next one.
    if (auto* hud = HudView()) {
        // TogglePause flips the state, so it may be called only when paused; otherwise it would
        // pause the next fight.
        if (hud->Paused())
            hud->TogglePause();
        if (hud->ReportOpen())
            hud->CloseReport();
    }
}

void GameFlow::Connect() {
    // The client, the server game and their subscriptions are built on the first call only. A
    // retry reuses them, so handlers are not doubled.
    if (!_net) {
        _net = std::make_unique<Net::NetClient>(_parts.ServerUrl, _parts.Connect, _parts.NetClock);
        _server = std::make_unique<Service::ServerGame>(*_net, _parts.Settings, _parts.Secrets);
        _onReady = _server->Ready.Subscribe([this] { OnReady(); });
        _onNeedCharacter = _server->NeedCharacter.Subscribe([this] { AskForCharacter(nullptr); });
        _onChoose = _server->Choose.Subscribe([this] { ShowCharacters(); });
        _onFailed = _server->Failed.Subscribe([this](const std::string& why) {
            // A refusal on a live connection ends the reconnect here; a cut one leaves it to
            // the lost connection's own handling.
            if (_net->State() != Net::NetClient::Phase::Closed)
                _resuming = false;
            _shell.Gate().Fail(
                why, [this] { Connect(); }, [this] { PlayOffline(); }, false);
        });
        _onClosed = _net->Closed.Subscribe([this] { OnConnectionLost(); });
        // Built after the client and the server game because it holds on to both.
        _remote = std::make_unique<RemoteCombat>(*_net, *_server, Presenter());
        _fights = _remote.get();
        _onFightEnded = _remote->Ended.Subscribe([this](const FightResult& r) { OnEnded(r); });
    }
    _shell.Gate().Show(Loc::T("Łączenie z serwerem…").str());
    _net->Connect();
}

void GameFlow::OnReady() {
    _game = _server.get();
    _resuming = false;
    // The server game is already the active one here, but without a character nothing is shown
    // yet.
    const auto character = _server->Character();
    if (!character)
        return;
    // Another character's last stage may lie in a region this one has not opened.
    const std::pair<bool, int32_t> entered{true, character->Id};
    if (_entered != entered)
        _stage = 0;
    _entered = entered;
    if (auto* avatar = Presenter().HeroAvatar())
        avatar->Show(*character);
    // Assigned to a handle and not added to _subs, so a reconnect replaces the subscription and
    // does not stack a second one.
    _onDress = _server->Changed.Subscribe([this] { Dress(); });
    _onRecheck = _server->Changed.Subscribe([this] { RecheckLoot(); });
    _shell.Bind(*_game);
    _shell.Gate().Hide();
    ToMap();
}

void GameFlow::PlayOffline() {
    if (_net)
        _net->Close();
    // The server game may still exist after its connection is closed; without these resets its
    // changes would go on dressing the hero in offline play.
    _onDress.Reset();
    _onRecheck.Reset();
    // A clock supplied in the parts is used before the device's own, and the seeds below follow
    // the same pattern, so both can be controlled from outside.
    _local =
        Service::LocalGame::Load(_parts.LocalClock ? _parts.LocalClock : Service::LocalGame::DeviceNowMs);
    _game = _local.get();
    if (_entered != std::pair<bool, int32_t>{false, 0})
        _stage = 0;
    _entered = std::pair<bool, int32_t>{false, 0};
    _localFights = std::make_unique<LocalFights>(
        _combat, *_local, _parts.Seeds ? LocalFights::SeedClock(_parts.Seeds) : LocalFights::UtcTicks);
    // From here the fight methods reach the offline driver, since they go through _fights and do
    // not ask which kind it is.
    _fights = _localFights.get();
    _onLocalEnded = _localFights->Ended.Subscribe([this](const FightResult& r) { OnEnded(r); });
    _onLocalDress = _local->Changed.Subscribe([this] { Dress(); });
    _shell.Bind(*_game);
    _shell.Gate().Hide();
    ToMap();
}

void GameFlow::OnConnectionLost() {
    // Offline play lasts: a connection closed behind it changes nothing.
    if (_game && !ServerActive())
        return;
    if (ServerActive() && !_inFight) {
        // A drop outside a fight gets one quiet reconnect. _resuming stays set until OnReady, so a
        // second drop before that goes to the failure box, and a kicked player is not reconnected
        // by itself.
        if (!_net->Kicked() && !_resuming) {
            _resuming = true;
            Connect();
            return;
        }
    }
    // The fight is ended locally and the combat view closed, so that the failure box does not
    // stand over a running fight.
    if (_inFight) {
        // The server settles the fight by itself; nothing is asked of it.
        _inFight = false;
        _combat.Stop();
        ShowCombat(false);
    }
    // Cleared before the box appears, so that a retry from there begins with a fresh attempt.
    _resuming = false;
    FailGate();
}

// Both boxes keep offline play open. When an update is required the retry button leads to the
// store, as connecting again would meet the same demand.
void GameFlow::FailGate() {
    const auto& error = _net->Error();
    if (_net->UpdateRequired()) {
        _shell.Gate().Fail(
            error.value_or(""), [this] { OpenStore(); }, [this] { PlayOffline(); }, true);
        return;
    }
    // A missing and an empty error are treated alike and replaced by a general message, so the box
    // never comes up blank.
    const std::string why = error && !error->empty() ? *error : Loc::T("Połączenie przerwane.").str();
    _shell.Gate().Fail(
        why, [this] { Connect(); }, [this] { PlayOffline(); }, false);
}

void GameFlow::OpenStore() {
    // Needs both an address and a way to open it; without either the button does nothing.
    if (!_parts.StoreLink.empty() && _parts.OpenLink)
        _parts.OpenLink(_parts.StoreLink);
}

void GameFlow::Update(double realDt, int backPresses) {
    _now += realDt;
    if (_net)
        _net->Update(realDt);
    Net::GoogleSignIn::Update();
    // Two presses within one frame are two presses: a slow frame must not halve a double press.
    for (int i = 0; i < backPresses; ++i)
        Back();
    _shell.Update(realDt);
    // The item card over the fight stands in the result panel's place: the panel's edges
    // would show above and below it.
    if (auto* hud = HudView(); hud && hud->Result())
        hud->Result()->Cover(_shell.CardOverFight());
}

// Gathers a snapshot for choosing the music. State is passed as a pointer to the presenter's live
// state and not as a copy, so the scene must not be kept beyond the presenter. Without a HUD the
// pause flag keeps its default.
MusicScene GameFlow::ForMusic() const {
    MusicScene s;
    s.HasGame = _game != nullptr;
    s.GateVisible = _shell.Gate().Visible();
    s.ShowingCombat = _showingCombat;
    s.State = &State();
    if (auto* hud = HudView())
        s.Paused = hud->Paused();
    s.Stage = _stage;
    s.RiftRun = _riftRun;
    s.Tab = _shell.Tab();
    return s;
}

} // namespace Taluma::Game::Flow
