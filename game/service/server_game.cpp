// ServerGame: the account kept on the device, the sign-in after every handshake, the
// account's characters, and taking what the server sends.
#include "game/service/server_game.h"

#include <random>

#include "core/rules/game/character_fit.h"
#include "core/text/loc.h"
#include "engine/platform/protected_storage.h"
#include "engine/platform/settings.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Service {

namespace Loc = Core::Texts::Loc;
using namespace Core::Net;

// The account settings of one server address. Plain settings are written and flushed inside a
// guard; the password and the token go to protected storage only. A secret still found as a
// plain setting (from an older install) is moved into protected storage when read, and its
// plain copy is erased once the protected write has succeeded.
class ServerGame::AccountStore {
public:
    // Both pointers are borrowed and may be null: plain reads then give their defaults, while
    // secret reads throw.
    AccountStore(Engine::Settings* settings, Engine::ProtectedStorage* secrets, std::string url)
        : _settings(settings), _secrets(secrets), _url(std::move(url)) {}

    // Ties a key to one server address: key "k" at address "u" becomes "k@u". The same key without
    // the suffix is the older form that TakeOldAccount moves over.
    std::string Keyed(const std::string& key) const { return key + "@" + _url; }

    // A missing value and a failed read both come back empty, and the sign-in code treats empty as
    // "not stored".
    std::string GetString(const std::string& key) const { return SafePrefs::GetString(_settings, key, ""); }
    void SetString(const std::string& key, const std::string& value) {
        SafePrefs::SetString(_settings, key, value);
    }
    // Zero stands for "none"; DeleteAccount writes the same value to forget the last character.
    int GetInt(const std::string& key) const { return SafePrefs::GetInt(_settings, key, 0); }
    void SetInt(const std::string& key, int value) { SafePrefs::SetInt(_settings, key, value); }

    // Throws SecretsUnavailable when protected storage can't be read: that is not "no secret".
    std::string GetSecret(const std::string& key) {
        if (!_secrets)
            throw Engine::SecretsUnavailable("no protected storage");
        // An empty secret counts as absent and falls through to the plain setting.
        if (auto secret = _secrets->Get(key); secret && !secret->empty())
            return *secret;
        std::string plain = GetString(key);
        if (!plain.empty()) {
            // The order matters: the plain copy goes only after the protected write returned. If
            // that write throws, the plain copy stays, is still returned below, and the move is
            // tried again at the next read.
            try {
                _secrets->Set(key, plain);
                ErasePlain(key);
            } catch (...) {
            }
        }
        return plain;
    }
    // Returns whether the secret is stored; the empty value removes it.
    bool SetSecret(const std::string& key, const std::string& value) {
        // On any failure the method returns before the plain copy is touched, so a secret that
        // could not be protected is not lost.
        try {
            if (!_secrets)
                return false;
            if (value.empty())
                _secrets->Remove(key);
            else
                _secrets->Set(key, value);
        } catch (...) {
            return false;
        }
        // Needed for removal as well: GetSecret falls back to the plain setting, so a copy left
        // there would bring a removed secret back.
        ErasePlain(key);
        return true;
    }

private:
    void ErasePlain(const std::string& key) {
        try {
            // The check spares a flush to disk when there is nothing to erase, which is the usual
            // case after the first move.
            if (_settings && _settings->Has(key)) {
                _settings->Delete(key);
                _settings->Save();
            }
        } catch (...) {
        }
    }

    Engine::Settings* _settings;
    Engine::ProtectedStorage* _secrets;
    std::string _url;
};

namespace {

// Gives names such as gosc_482913: eleven characters, the number always six digits. Two devices
// can draw the same one, which is why RegisterGuest retries on UserTaken.
std::string GuestName() {
    std::random_device device;
    std::uniform_int_distribution<int> digits(100000, 999998);
    return "gosc_" + std::to_string(digits(device));
}

// 128 random bits as 32 lowercase hexadecimal digits.
std::string NewPassword() {
    std::random_device device;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // Each 32-bit word gives eight digits, lowest four bits first: 0x1A2B3C4D is written as
        // "d4c3b2a1". Four words make the 32 digits.
        uint32_t word = device();
        for (int d = 0; d < 8; ++d, word >>= 4)
            out += Hex[word & 15];
    }
    return out;
}

std::vector<Core::Game::CharacterSummary> ListOf(const Core::List<Core::Game::CharacterSummary>& list) {
    return {list.begin(), list.end()};
}

} // namespace

// The store takes its address from the client here, so one service serves one server address. Each
// handler holds a weak handle and checks it before touching the service, because the client can
// call after the service is gone.
ServerGame::ServerGame(Net::NetClient& net, Engine::Settings* settings, Engine::ProtectedStorage* secrets)
    : _net(net), _store(std::make_unique<AccountStore>(settings, secrets, net.Url())) {
    _onOpened = _net.Opened.Subscribe([alive = Alive(), this] {
        if (alive.lock())
            SignIn();
    });
    _net.On<WardrobeMsg>([alive = Alive(), this](WardrobeMsg& m) {
        if (alive.lock())
            TakeWardrobe(m);
    });
    _net.On<MarketSoldMsg>([alive = Alive(), this](MarketSoldMsg& m) {
        if (!alive.lock())
            return;
        // The character is taken before the event is raised, so that listeners already see the
        // hero as it is after the sale.
        Take(m.Character);
        MarketSold.Raise(m);
    });
}

ServerGame::~ServerGame() {
    // The client may outlive the service: its push handlers must not reach it.
    _net.On<WardrobeMsg>([](WardrobeMsg&) {});
    _net.On<MarketSoldMsg>([](MarketSoldMsg&) {});
}

// Never empty as an optional: with no account stored it holds an empty string, so callers must
// test the text.
std::optional<std::string> ServerGame::Account() const {
    return _store->GetString(_store->Keyed(UserKey));
}

int32_t ServerGame::LastPlayed() const {
    return _store->GetInt(_store->Keyed(CharKey));
}

// For refusals with no caller waiting, such as those during sign-in; operations started by the
// player answer through their own refused callback.
void ServerGame::Fail(ErrorCode code) {
    Failed.Raise(Say(code));
}

// Takes the bare key and adds the address itself. On false the player has already been told, so
// the caller only has to stop.
bool ServerGame::ReadSecret(const char* key, std::string& secret) {
    try {
        secret = _store->GetSecret(_store->Keyed(key));
        return true;
    } catch (const Engine::SecretsUnavailable&) {
        // Taken for "no secret" this would end in a new guest over the player's account.
        Failed.Raise(std::string(Loc::T(
            "Nie da się odczytać zapisanych danych logowania. Odblokuj pęk kluczy i spróbuj ponownie.")));
        return false;
    }
}

// Shared by the three sign-in requests: resume, login and register. On refusal, retry decides:
// true means it has started another way in, false means the code is to be shown. On success,
// accepted runs first and Authed follows.
template <class M>
void ServerGame::Authenticate(M request, std::function<bool(ErrorCode)> retry,
                              std::function<void()> accepted) {
    _net.Ask<AuthOkMsg>(
        std::move(request),
        [alive = Alive(), this, accepted = std::move(accepted)](AuthOkMsg& reply) {
            if (!alive.lock())
                return;
            // Runs before Authed, so that a new guest's name and password are stored before any
            // event goes out or a character is entered.
            if (accepted)
                accepted();
            Authed(reply);
        },
        [alive = Alive(), this, retry = std::move(retry)](ErrorCode code) {
            // The alive check must stay first: the retry functions capture this and don't check it
            // themselves.
            if (alive.lock() && !retry(code))
                Fail(code);
        });
}

// Tries the ways in from cheapest to last resort: the stored token, then name and password in
// LogIn, then a new guest. The old account is taken over first, since the reads after it use only
// keys with the address.
void ServerGame::SignIn() {
    TakeOldAccount();
    std::string token;
    if (!ReadSecret(TokenKey, token))
        return;
    if (token.empty()) {
        LogIn();
        return;
    }
    ResumeMsg resume;
    resume.Token = token;
    Authenticate(resume, [this](ErrorCode code) {
        // Only an expired session moves on to the password. Any other code, such as ServerBusy,
        // keeps the token for the next handshake and is shown to the player.
        if (code != ErrorCode::SessionExpired)
            return false;
        // Erased before LogIn, so that a login that fails too doesn't leave the dead token to be
        // tried again.
        _store->SetSecret(_store->Keyed(TokenKey), "");
        LogIn();
        return true;
    });
}

// Does nothing once a name is stored for this address, or when there is no name under the bare
// key, so it can run before every sign-in.
void ServerGame::TakeOldAccount() {
    if (!_store->GetString(_store->Keyed(UserKey)).empty())
        return;
    const std::string oldUser = _store->GetString(UserKey);
    if (oldUser.empty())
        return;
    // The unkeyed secrets are copied once and then erased, so that they reach no other
    // server address and don't come back after the account is deleted.
    for (const char* key : {TokenKey, PassKey}) {
        try {
            const std::string secret = _store->GetSecret(key);
            // The bare copy is removed only if the keyed one was stored; otherwise it stays where
            // it was.
            if (!secret.empty() && _store->SetSecret(_store->Keyed(key), secret))
                _store->SetSecret(key, "");
        } catch (const Engine::SecretsUnavailable&) {
        }
    }
    // Written after the secrets, because a name under this key is what makes the next call return
    // at the top.
    _store->SetString(_store->Keyed(UserKey), oldUser);
    _store->SetInt(_store->Keyed(CharKey), _store->GetInt(CharKey));
}

void ServerGame::LogIn() {
    const std::string user = _store->GetString(_store->Keyed(UserKey));
    std::string password;
    if (!ReadSecret(PassKey, password))
        return;
    // A name without a password can't log in, so a half-stored account also leads to a new guest.
    if (user.empty() || password.empty()) {
        RegisterGuest(0);
        return;
    }
    LoginMsg login;
    login.User = user;
    login.Password = password;
    Authenticate(login, [this](ErrorCode code) {
        // Only a definite rejection of the stored name and password leads to a new guest. A busy
        // server or too many attempts must not, or a passing fault would replace the player's
        // account.
        if (code != ErrorCode::WrongCredentials)
            return false;
        RegisterGuest(0);
        return true;
    });
}

// Draws a new name and password on every attempt. Counting starts at 0, so at most GuestRetries +
// 1 requests are sent; a UserTaken after the last one is shown to the player, as is any other
// refusal at once.
void ServerGame::RegisterGuest(int attempt) {
    RegisterMsg reg;
    reg.User = GuestName();
    reg.Password = NewPassword();
    // Kept only once the server has accepted the account.
    auto keep = [this, user = std::string(reg.User), password = std::string(reg.Password)] {
        _store->SetString(_store->Keyed(UserKey), user);
        _store->SetSecret(_store->Keyed(PassKey), password);
    };
    Authenticate(
        reg,
        [this, attempt](ErrorCode code) {
            if (code != ErrorCode::UserTaken || attempt >= GuestRetries)
                return false;
            RegisterGuest(attempt + 1);
            return true;
        },
        keep);
}

// Where accepted sign-ins meet. It stores the new token and the character list, then takes one of
// three ways: NeedCharacter for an empty list, Choose while the player is picking, or straight
// into the world.
void ServerGame::Authed(AuthOkMsg& reply) {
    _store->SetSecret(_store->Keyed(TokenKey), reply.Token);
    _google = reply.Google;
    _characters = ListOf(reply.Characters);
    if (_characters.empty()) {
        NeedCharacter.Raise();
        return;
    }
    // Set by Leave and cleared on entering, so a reconnect while the player is choosing returns to
    // the choice instead of pulling a hero into the world.
    if (_choosing) {
        Choose.Raise();
        return;
    }
    const int32_t last = LastPlayed();
    int32_t id = _characters.front().Id;
    // The last played hero wins only if it is still on the account. With heroes 3, 7 and 9 and
    // last 7, 7 enters; with last 0 or a deleted 5, the first one, 3, does.
    for (const auto& c : _characters) {
        if (c.Id == last)
            id = last;
    }
    // No callback, as nobody asked for this entry: a refusal goes out through Failed.
    Enter(id, nullptr);
}

// Refusals go to the given callback, or to Failed when there is none. The same fail function also
// serves a reply that arrives but can't be used.
void ServerGame::Enter(int32_t id, Refused refused) {
    EnterWorldMsg enter;
    enter.CharacterId = id;
    auto fail = [alive = Alive(), this, refused](ErrorCode code) {
        if (!alive.lock())
            return;
        if (refused)
            Call(refused, Say(code));
        else
            Fail(code);
    };
    _net.Ask<CharacterMsg>(
        enter,
        [alive = Alive(), this, id, fail](CharacterMsg& reply) {
            if (!alive.lock())
                return;
            // The missing character must be tested separately, because Take accepts an empty one
            // as "nothing new" and returns true.
            if (!reply.Character || !Take(std::move(reply.Character), reply.Premium)) {
                fail(ErrorCode::BadRequest);
                return;
            }
            // The choice ends and the hero is remembered only after Take has accepted the
            // character. Ready comes last, when all of it is in place.
            _choosing = false;
            _store->SetInt(_store->Keyed(CharKey), id);
            Ready.Raise();
        },
        fail);
}

// Creating leads straight on to entering, and a refusal of either step reaches the same callback.
// The list is extended first, so it holds the new hero even if entering fails.
void ServerGame::Create(std::string name, bool female, WeaponPath weapon, Refused refused) {
    CreateCharacterMsg create;
    create.Name = std::move(name);
    create.Female = female;
    create.Weapon = weapon;
    _net.Ask<CharacterCreatedMsg>(
        create,
        [alive = Alive(), this, refused](CharacterCreatedMsg& reply) {
            if (!alive.lock())
                return;
            _characters.push_back(reply.Character);
            Enter(reply.Character.Id, refused);
        },
        [refused](ErrorCode code) { Call(refused, Say(code)); });
}

// The typed name travels with the id, and a mismatch comes back as a refusal. On success the
// server's list replaces the local one whole.
void ServerGame::Delete(int32_t id, std::string typed, Done done, Refused refused) {
    DeleteCharacterMsg del;
    del.CharacterId = id;
    del.Name = std::move(typed);
    _net.Ask<CharactersMsg>(
        del,
        [alive = Alive(), this, done](CharactersMsg& reply) {
            if (!alive.lock())
                return;
            _characters = ListOf(reply.Characters);
            Call(done);
        },
        [refused](ErrorCode code) {
            // Reworded because the general text for this code says that the hero is in play on
            // another device.
            if (code == ErrorCode::NoCharacter)
                Call(refused, std::string(Loc::T("Tej postaci już nie ma na koncie.")));
            else
                Call(refused, Say(code));
        });
}

void ServerGame::Leave(Refused refused) {
    _net.Ask<CharactersMsg>(
        LeaveWorldMsg{},
        [alive = Alive(), this](CharactersMsg& reply) {
            if (!alive.lock())
                return;
            _characters = ListOf(reply.Characters);
            // Set before the event, so that a handshake during the choice already finds it.
            _choosing = true;
            Choose.Raise();
        },
        [refused](ErrorCode code) { Call(refused, Say(code)); });
}

void ServerGame::DeleteAccount(Done done, Refused refused) {
    DeleteAccountMsg del;
    del.User = Account().value_or("");
    _net.Ask<AccountDeletedMsg>(
        del,
        [alive = Alive(), this, done](AccountDeletedMsg&) {
            if (!alive.lock())
                return;
            // Local data is erased only here, after the server has confirmed; a refusal leaves the
            // account usable.
            _store->SetSecret(_store->Keyed(TokenKey), "");
            _store->SetString(_store->Keyed(UserKey), "");
            _store->SetSecret(_store->Keyed(PassKey), "");
            _store->SetInt(_store->Keyed(CharKey), 0);
            _characters.clear();
            _google = false;
            _choosing = false;
            Call(done);
            // Must follow the erasing: with token and password gone, this goes through LogIn to
            // RegisterGuest and gives the device a new guest account.
            SignIn();
        },
        [refused](ErrorCode code) { Call(refused, Say(code)); });
}

// Calls done with true when the device now holds another account, and false when the current one
// was kept. The name is noted before asking, to be compared with the one in the reply.
void ServerGame::SignInWithGoogle(std::string idToken, bool switchAccount, DoneWith<bool> done,
                                  Done otherAccount, Refused refused) {
    const std::string before = Account().value_or("");
    GoogleSignInMsg google;
    google.IdToken = std::move(idToken);
    google.Switch = switchAccount;
    _net.Ask<AuthOkMsg>(
        google,
        [alive = Alive(), this, before, done](AuthOkMsg& reply) {
            if (!alive.lock())
                return;
            if (reply.User.str() != before) {
                _store->SetString(_store->Keyed(UserKey), reply.User);
                // The stored password and last hero belong to the previous account and must not be
                // used with the new name.
                _store->SetSecret(_store->Keyed(PassKey), "");
                _store->SetInt(_store->Keyed(CharKey), 0);
                // Called before Authed, which may at once raise events or enter a hero of the new
                // account.
                Call(done, true);
                Authed(reply);
                return;
            }
            // Same account: only the token and the Google flag are renewed, and the hero in play
            // is not entered again.
            _store->SetSecret(_store->Keyed(TokenKey), reply.Token);
            _google = reply.Google;
            Changed.Raise();
            Call(done, false);
        },
        [otherAccount, refused](ErrorCode code) {
            // Reported through its own callback, without words, so the caller can treat it as a
            // question rather than a failure.
            if (code == ErrorCode::GoogleOtherAccount)
                Call(otherAccount);
            else
                Call(refused, Say(code));
        });
}

// Returns false only for a character the rules can't use, and then the previous one stays in
// place. An empty one means nothing new: it returns true, leaves the premium flag alone and raises
// no event.
bool ServerGame::Take(std::optional<CharacterState> c, std::optional<bool> premium) {
    if (!c)
        return true;
    // The rules index fixed arrays by what the character carries: refuse one they can't use.
    if (!Core::Game::CharacterFit::Pad(*c))
        return false;
    // A new object each time, never a change to the old one: whoever still holds the previous
    // pointer keeps a consistent hero.
    _character = std::make_shared<const CharacterState>(std::move(*c));
    // A message that says nothing about premium leaves the known state as it was.
    if (premium)
        _premium = *premium;
    Changed.Raise();
    return true;
}

// Follows the rule of Take: an absent status keeps the old one and raises nothing.
void ServerGame::TakeRift(std::optional<RiftStatusMsg> status) {
    if (!status)
        return;
    _riftStatus = std::move(status);
    Changed.Raise();
}

} // namespace Taluma::Game::Service
