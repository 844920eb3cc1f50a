// The gate's account actions (characters, deletion, Google sign-in and linking) and the back key.
#include "core/text/loc.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"
#include "game/hud/combat_hud.h"
#include "game/net/google_sign_in.h"
#include "game/service/server_game.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;
namespace GoogleSignIn = Net::GoogleSignIn;

// Carries out the account actions against the server and decides what the back key closes. An
// action first checks that the flow's state allows it, then sends a request whose answer arrives
// later. Answers that touch the flow hold the token from Alive and do nothing once it has expired,
// as the flow may be gone by then. Two members bridge such gaps: _googleToken keeps a sign-in
// until the player has decided about switching accounts, and _accountDeleted keeps the news of a
// deletion until the next character form.
void GameFlow::ChangeCharacter() {
    if (!ServerActive() || _inFight || _showingCombat)
        return;
    _shell.Gate().Show(Loc::T("Wczytywanie postaci…").str());
    auto alive = Alive();
    // Only a refusal is handled here: the waiting gate goes away, so the player is back where the
    // request was made, and the reason is shown.
    _server->Leave([this, alive](const std::string& why) {
        if (alive.expired())
            return;
        _shell.Gate().Hide();
        _shell.Deny(why);
    });
}

void GameFlow::ShowCharacters(const std::optional<std::string>& note) {
    if (!_server)
        return;
    // With nothing to choose from, the form opens at once, and without a way back, since there is
    // no list to return to.
    if (_server->Characters().empty()) {
        AskForCharacter(nullptr);
        return;
    }
    auto* server = _server.get();
    // Going back from the form calls ShowCharacters afresh, so the list is read again and an
    // earlier note is gone.
    _shell.Gate().Choose(
        _server->Characters(), _server->LastPlayed(), _server->CanMakeMore(),
        [server](int32_t id, Refused refused) { server->Enter(id, std::move(refused)); },
        [this] { AskForCharacter([this] { ShowCharacters(); }); },
        [this](int32_t id, std::string typed, Refused refused) {
            DeleteCharacter(id, std::move(typed), std::move(refused));
        },
        note);
    _shell.Gate().ShowGoogle(GoogleOffered());
}

void GameFlow::AskForCharacter(std::function<void()> back) {
    if (!_server)
        return;
    auto* server = _server.get();
    _shell.Gate().AskForCharacter(
        [server](std::string name, bool female, WeaponPath weapon, Refused refused) {
            server->Create(std::move(name), female, weapon, std::move(refused));
        },
        std::move(back));
    _shell.Gate().ShowGoogle(GoogleOffered());
    if (_accountDeleted)
        _shell.Gate().GoogleNote(Loc::T("Konto zostało usunięte. Możesz zacząć od nowa.").str(), false);
    // Cleared on every pass, so the note appears only on the first form after a deletion.
    _accountDeleted = false;
}

void GameFlow::DeleteCharacter(int32_t id, std::string typed, Refused refused) {
    if (!_server)
        return;
    // The name is looked up before the request, because the character may be gone from the list
    // when the success note needs it.
    std::string name;
    for (const auto& c : _server->Characters())
        if (c.Id == id)
            name = c.Name.str();
    auto alive = Alive();
    _server->Delete(
        id, std::move(typed),
        [this, alive, name] {
            if (!alive.expired())
                ShowCharacters(Loc::F("Postać {0} została usunięta.", name));
        },
        std::move(refused));
}

void GameFlow::DeleteAccount() {
    if (!ServerActive() || _inFight || _showingCombat)
        return;
    _shell.Gate().Show(Loc::T("Usuwanie konta…").str());
    auto alive = Alive();
    // Success only raises the flag, since the note belongs on the form that AskForCharacter opens
    // later. The gate stays up until then; a failure takes it down.
    _server->DeleteAccount(
        [this, alive] {
            // The service signs in anew as a guest and asks for a character.
            if (!alive.expired())
                _accountDeleted = true;
        },
        [this, alive](const std::string& why) {
            if (alive.expired())
                return;
            _shell.Gate().Hide();
            _shell.Deny(why);
        });
}

void GameFlow::GateGoogle(bool switchAccount) {
    // The token kept from the first attempt is used again, so the player need not go through
    // Google's sign-in twice. Without one, even a switch starts with a new request and a sign-in
    // that does not switch.
    if (switchAccount && _googleToken) {
        SignInWithGoogle(*_googleToken, true);
        return;
    }
    auto alive = Alive();
    GoogleSignIn::Request(
        [this, alive](const std::optional<std::string>& token, const std::optional<std::string>& error) {
            if (alive.expired())
                return;
            // With neither a token nor an error the gate is left as it is.
            if (token)
                SignInWithGoogle(*token, false);
            else if (error)
                _shell.Gate().GoogleNote(*error, true);
        });
}

void GameFlow::SignInWithGoogle(const std::string& token, bool switchAccount) {
    if (!_server)
        return;
    auto alive = Alive();
    _server->SignInWithGoogle(
        token, switchAccount,
        [this, alive](const bool& moved) {
            if (alive.expired())
                return;
            // The token has done its work. The failure answer below leaves a kept one in place, so
            // a switch that failed can be tried again.
            _googleToken.reset();
            // A move re-enters on the other account by itself.
            if (!moved) {
                _shell.Gate().ShowGoogle(false);
                _shell.Gate().GoogleNote(
                    Loc::T("Konto połączone z Google: postacie wrócą na każdym telefonie.").str(), false);
            }
        },
        [this, alive, token] {
            if (alive.expired())
                return;
            // The player's answer comes later through GateGoogle, which needs this token to repeat
            // the sign-in with the switch allowed.
            _googleToken = token;
            _shell.Gate().AskGoogleSwitch();
        },
        [this, alive](const std::string& why) {
            if (!alive.expired())
                _shell.Gate().GoogleNote(why, true);
        });
}

void GameFlow::LinkGoogle() {
    if (!ServerActive())
        return;
    auto alive = Alive();
    GoogleSignIn::Request([this, alive](const std::optional<std::string>& token,
                                        const std::optional<std::string>& error) {
        // The player may take long over Google's sign-in, so the server is checked again before it
        // is used.
        if (alive.expired() || !ServerActive())
            return;
        if (!token) {
            if (error)
                _shell.Deny(*error);
            return;
        }
        // Linking from inside the game never switches accounts. If the Google account has other
        // characters, the player is only told to go through the character change.
        _server->SignInWithGoogle(
            *token, false,
            [this, alive](const bool&) {
                if (alive.expired())
                    return;
                _shell.Toast(Loc::T("Konto połączone z Google: postacie wrócą na każdym telefonie.").str());
                _shell.ShowSettings(true);
            },
            [this, alive] {
                if (!alive.expired())
                    _shell.Deny(
                        Loc::T("To konto Google ma inne postacie. Przejdź na nie przez „Zmień postać”.")
                            .str());
            },
            [this, alive](const std::string& why) {
                if (!alive.expired())
                    _shell.Deny(why);
            });
    });
}

// Each press is used up by the first layer that takes it: gate, shell, open report, combat screen,
// and only then the question of quitting.
void GameFlow::Back() {
    if (_shell.Gate().Back())
        return;
    if (_shell.Back())
        return;
    auto* hud = HudView();
    if (hud && hud->ReportOpen()) {
        hud->CloseReport();
        return;
    }
    if (_showingCombat) {
        // A briefing or a result has nothing left to lose, so it is left for the map; a running
        // fight is only paused or resumed.
        if (State().Intro || State().Result)
            ToMap();
        else if (_inFight && hud)
            hud->TogglePause();
        // Returns even when nothing was done, so a press on the combat screen never counts towards
        // quitting.
        return;
    }
    if (!_game || _shell.Gate().Visible())
        return;
    // Only presses that get this far set _backAt. A second one within QuitWindow quits; a later
    // one counts as a first press again.
    if (_now - _backAt < QuitWindow) {
        if (_parts.Quit)
            _parts.Quit();
        return;
    }
    _backAt = _now;
    _shell.Toast(Loc::T("Naciśnij Wstecz jeszcze raz, żeby wyjść z gry.").str());
}

} // namespace Taluma::Game::Flow
