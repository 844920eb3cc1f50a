// Accounts and characters: signing in, creating, entering, leaving and deleting.
#include "core/rules/combat/loadout.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/game/quests.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "server/connection.h"
#include "server/names.h"
#include "server/secrets.h"

namespace Taluma::Server {

using namespace Core::Net;
using Core::Game::CharacterState;
using Core::Game::CharacterSummary;

// The request id is left for the caller to fill in; SignedIn takes just the characters.
CharactersMsg GameServer::CharacterList(int64_t accountId) {
    CharactersMsg list;
    for (const auto& ch : _store->CharactersOf(accountId))
        list.Characters.push_back(CharacterSummary::Of(ch));
    return list;
}

// Everything the reply tells is read before the commit: once the token is stored, nothing
// can fail and leave the client believing it was not signed in.
ErrorCode GameServer::SignedIn(Conn& c, const Account& a, int32_t requestId, Storage::Transaction& tx) {
    // The store gets the token's digest, while the token itself goes to the client in the reply.
    const std::string token = Secrets::NewToken();
    _store->AddToken(Secrets::TokenDigest(token), a.Id, Now());
    auto characters = CharacterList(a.Id).Characters;
    tx.Commit();
    // Signing in again leaves the character in play.
    if (c.AccountId != a.Id) {
        // The fight is settled before StopPlaying, which drops the character held by this
        // connection.
        if (c.Fight)
            Settle(c, true, 0);
        StopPlaying(c);
    }
    c.AccountId = a.Id;
    AuthOkMsg ok;
    ok.RequestId = requestId;
    ok.Characters = std::move(characters);
    ok.Google = !a.GoogleSubject.empty();
    ok.Token = token;
    ok.User = a.User;
    Send(c, ok);
    return ErrorCode::None;
}

// The name is checked before the hash is paid for, and again when the account is stored, as
// another socket may have taken it meanwhile.
ErrorCode GameServer::Register(Conn& c, const RegisterMsg& m) {
    if (!Names::ValidUser(m.User))
        return ErrorCode::UserInvalid;
    if (!Names::ValidPassword(m.Password))
        return ErrorCode::PasswordInvalid;
    if (_store->AccountByUser(m.User.str()))
        return ErrorCode::UserTaken;
    // Caps the hash jobs under way at once; past it the client is told to try later rather than
    // being queued.
    if (_offThread >= MaxOffThread)
        return ErrorCode::ServerBusy;
    // The outer function does the slow hashing and works on copies, without touching the
    // connection or the store. It returns the step that does, which is handed the connection anew.
    // Returning None here means the work was accepted; the client's answer comes from SignedIn.
    OffThread(c, m.RequestId,
              [this, hash = Hashing.Hash, user = m.User.str(), password = m.Password.str(),
               requestId = m.RequestId]() -> Then {
                  auto digest = hash(password);
                  return [this, user, digest = std::move(digest), requestId](Conn& c) {
                      return Registered(c, user, std::move(digest), requestId);
                  };
              });
    return ErrorCode::None;
}

ErrorCode GameServer::Registered(Conn& c, const std::string& user, std::string hash, int32_t requestId) {
    Account a;
    a.User = user;
    a.PasswordHash = std::move(hash);
    a.Diamonds = _options.StartDiamonds;
    a.Premium = _options.Premium;
    // Opened here and committed in SignedIn, so the account and its first token are stored
    // together or not at all.
    Storage::Transaction tx(*_store);
    a.Id = _store->AddAccount(a);
    // An id of 0 means the name was taken after Register looked. The transaction ends without a
    // commit.
    if (a.Id == 0)
        return ErrorCode::UserTaken;
    return SignedIn(c, a, requestId, tx);
}

// Too many misses on one name in a minute are answered without looking: a guess is not told
// from a right password, and the client keeps its account. A try counts from the moment it is
// asked, so checks still running count against the name too.
ErrorCode GameServer::Login(Conn& c, const LoginMsg& m) {
    const int64_t now = Now();
    const std::string user = m.User.str();
    if (_loginFails.Blocked(user, now))
        return ErrorCode::TooManyAttempts;
    if (_offThread >= MaxOffThread)
        return ErrorCode::ServerBusy; // not counted against the name
    // Counted before the name is looked up, so tries on unknown names count as well. LoggedIn
    // clears the count when the password was right.
    _loginFails.Miss(user, now);
    const auto a = Names::ValidUser(m.User) ? _store->AccountByUser(user) : std::nullopt;
    if (!a)
        return ErrorCode::WrongCredentials;
    OffThread(c, m.RequestId,
              [this, check = Hashing.Check, hash = a->PasswordHash, password = m.Password.str(), id = a->Id,
               user, requestId = m.RequestId]() -> Then {
                  const bool right = check(hash, password);
                  return [this, right, id, user, requestId](Conn& c) {
                      return LoggedIn(c, right, id, user, requestId);
                  };
              });
    return ErrorCode::None;
}

ErrorCode GameServer::LoggedIn(Conn& c, bool right, int64_t accountId, const std::string& user,
                               int32_t requestId) {
    // The try counted in Login stands, so nothing is added here.
    if (!right)
        return ErrorCode::WrongCredentials;
    // The account may have gone while its password was checked.
    const auto a = _store->AccountById(accountId);
    if (!a)
        return ErrorCode::WrongCredentials;
    // Wipes the earlier misses together with the one Login counted for this very try.
    _loginFails.Clear(user);
    Storage::Transaction tx(*_store);
    return SignedIn(c, *a, requestId, tx);
}

// Turns a stored token back into its account. A token whose account is gone is answered like an
// expired one. Success goes through SignedIn, so the client receives a new token.
ErrorCode GameServer::Resume(Conn& c, const ResumeMsg& m) {
    const auto id = _store->AccountOfToken(Secrets::TokenDigest(m.Token.str()), Now());
    const auto a = id ? _store->AccountById(*id) : std::nullopt;
    if (!a)
        return ErrorCode::SessionExpired;
    Storage::Transaction tx(*_store);
    return SignedIn(c, *a, m.RequestId, tx);
}

// Signs in the account linked to the Google subject or, when there is none, links the subject to
// the account this connection is signed in to. With neither an owner nor a current account there
// is nothing to sign in to, and no account is created.
ErrorCode GameServer::Google(Conn& c, const GoogleSignInMsg& m) {
    const auto subject = GoogleVerifier ? GoogleVerifier(m.IdToken.str()) : std::nullopt;
    if (!subject || subject->empty())
        return ErrorCode::GoogleFailed;
    const auto owner = _store->AccountByGoogle(*subject);
    auto current = AccountOf(c);
    // Changing accounts has to be asked for: signed in as account 7 with a subject owned by
    // account 9, the call is refused unless m.Switch is set, and then signs in as 9.
    if (owner && current && owner->Id != current->Id && !m.Switch)
        return ErrorCode::GoogleOtherAccount;
    if (owner) {
        Storage::Transaction tx(*_store);
        return SignedIn(c, *owner, m.RequestId, tx);
    }
    if (!current)
        return ErrorCode::NotLoggedIn;
    // No account owns this subject at this point, so a link already on the current account is to a
    // different one and is not overwritten.
    if (!current->GoogleSubject.empty())
        return ErrorCode::GoogleLinkedElsewhere;
    current->GoogleSubject = *subject;
    // One transaction covers the link and the new token, as SignedIn commits both.
    Storage::Transaction tx(*_store);
    _store->SaveAccount(*current);
    return SignedIn(c, *current, m.RequestId, tx);
}

ErrorCode GameServer::DeleteAccount(Conn& c, const DeleteAccountMsg& m) {
    const auto a = AccountOf(c);
    if (!a)
        return ErrorCode::NotLoggedIn;
    // The client repeats the user name as confirmation. It must match exactly, unlike a
    // character's name in DeleteCharacter.
    if (m.User.str() != a->User)
        return ErrorCode::BadRequest;
    if (c.Fight)
        return ErrorCode::InCombat;
    // Other connections playing these characters are kicked before the records go, so that
    // whatever a kick settles still finds its character. The same list drives the deletion below.
    const auto characters = _store->CharactersOf(a->Id);
    for (const auto& ch : characters)
        if (Conn* other = InPlay(ch.Id, c.Id))
            Kick(*other, KickReason::AccountDeleted);
    Storage::Transaction tx(*_store);
    for (const auto& ch : characters) {
        // Offers still open leave the market with their seller.
        for (auto l : _store->ListingsOf(ch.Id)) {
            l.State = Core::Game::ListingState::Done;
            _store->SaveListing(l);
        }
        _store->DeleteCharacter(ch.Id);
    }
    _store->DeleteAccount(a->Id);
    tx.Commit();
    for (auto& [id, other] : _conns)
        if (other.get() != &c && other->AccountId == a->Id)
            Kick(*other, KickReason::AccountDeleted);
    // The connection itself stays open but signed out, and receives the reply below.
    c.AccountId = 0;
    StopPlaying(c);
    AccountDeletedMsg done;
    done.RequestId = m.RequestId;
    Send(c, done);
    return ErrorCode::None;
}

// Stores a new character and answers with its summary. It does not put the character in play; that
// takes a separate Enter.
ErrorCode GameServer::Create(Conn& c, const CreateCharacterMsg& m) {
    if (!Names::ValidCharacter(m.Name))
        return ErrorCode::NameInvalid;
    bool playable = false;
    // The weapon comes from the client, so it must be one of the playable paths before the starter
    // kit is built from it.
    for (const auto p : Core::Items::ItemDB::PlayablePaths)
        playable = playable || p == m.Weapon;
    if (!playable)
        return ErrorCode::BadRequest;
    const std::string key = Names::Key(m.Name);
    if (_store->NameTaken(key))
        return ErrorCode::NameTaken;
    if (static_cast<int>(_store->CharactersOf(c.AccountId).size()) >= MaxCharacters)
        return ErrorCode::TooManyCharacters;
    CharacterState ch;
    ch.Name = m.Name;
    ch.Female = m.Female;
    // The kit and the chest's start time are set before the character is stored, so the first
    // record is already complete.
    Core::Items::Inventory::GiveStarterKit(ch, m.Weapon);
    Core::Game::IdleChest::Start(ch, Now());
    Storage::Transaction tx(*_store);
    ch.Id = _store->AddCharacter(c.AccountId, key, ch);
    // The store has the last word on the name: 0 means the key was taken despite the check above.
    if (ch.Id == 0)
        return ErrorCode::NameTaken;
    tx.Commit();
    CharacterCreatedMsg made;
    made.RequestId = m.RequestId;
    made.Character = CharacterSummary::Of(ch);
    Send(c, made);
    return ErrorCode::None;
}

int32_t GameServer::StoreCharacter(int64_t accountId, CharacterState c) {
    Storage::Transaction tx(*_store);
    // The number keeps the key unique even when several prepared characters share a name: a name
    // key "ann" with number 12 becomes "ann#12". The key is built before c is moved into the
    // store.
    const std::string key = Names::Key(c.Name.str()) + "#" + std::to_string(_store->NextNumber("prepared"));
    const int32_t id = _store->AddCharacter(accountId, key, std::move(c));
    tx.Commit();
    return id;
}

// Finds the connection playing a character, leaving out the one given in except. Null means nobody
// else plays it.
GameServer::Conn* GameServer::InPlay(int32_t characterId, ConnId except) {
    const auto it = _playing.find(characterId);
    if (it == _playing.end() || it->second == except)
        return nullptr;
    return Find(it->second);
}

// Keeps _playing and c.Character in step. StopPlaying runs first so the entry of a character
// played before does not linger, and ch.Id is read before ch is moved away.
void GameServer::Play(Conn& c, CharacterState ch) {
    StopPlaying(c);
    _playing[ch.Id] = c.Id;
    c.Character = std::move(ch);
}

void GameServer::StopPlaying(Conn& c) {
    if (!c.Character)
        return;
    const auto it = _playing.find(c.Character->Id);
    // The entry is erased just when it still names this connection; after a takeover it belongs to
    // another one and must stay. The character is reset last, as its id is needed for the lookup.
    if (it != _playing.end() && it->second == c.Id)
        _playing.erase(it);
    c.Character.reset();
}

void GameServer::SendWardrobe(Conn& c, const Account& a, int32_t requestId) {
    WardrobeMsg w;
    w.RequestId = requestId;
    w.Diamonds = a.Diamonds;
    for (const auto& o : a.Outfits)
        w.Outfits.push_back(Core::Text(o));
    Send(c, w);
}

ErrorCode GameServer::Enter(Conn& c, const EnterWorldMsg& m) {
    if (c.Fight)
        return ErrorCode::InCombat;
    // Ownership is checked before the kick below, so asking for someone else's character does not
    // disturb whoever plays it.
    if (_store->OwnerOf(m.CharacterId) != c.AccountId)
        return ErrorCode::NoCharacter;
    // The older connection's fight is settled first, so its result is in what is loaded.
    if (Conn* other = InPlay(m.CharacterId, c.Id))
        Kick(*other, KickReason::LoggedInElsewhere);
    auto ch = _store->LoadCharacter(m.CharacterId);
    if (!ch)
        return ErrorCode::NoCharacter;
    // Old or damaged records are put right before anything reads them.
    Core::Game::Chronicle::Of(*ch);
    Core::Game::Alchemy::Clean(*ch);
    Core::Game::PassiveDB::Clean(*ch);
    Core::Combat::AutoRules::Clean(*ch);
    for (auto& item : ch->Inventory)
        Core::Game::Transmutation::Clean(item);
    Core::Game::Mastery::Backfill(*ch);
    // Runs after the repairs and before the save, so the repaired record and today's quests are
    // stored together.
    Core::Game::Quests::Ensure(*ch, Today());
    std::optional<Account> account;
    {
        // The premium flag and the wardrobe are read before the commit, so that nothing
        // after it can fail.
        Storage::Transaction tx(*_store);
        _store->SaveCharacter(*ch);
        account = AccountOf(c);
        tx.Commit();
    }
    // Put in play after the commit, so a failed save leaves the connection as it was. ch is moved
    // from here and must not be read afterwards.
    Play(c, std::move(*ch));
    ReplyCharacter(c, m.RequestId, account && account->Premium);
    if (account)
        SendWardrobe(c, *account, 0);
    return ErrorCode::None;
}

// Takes the character out of play but keeps the account signed in, and answers with the list to
// choose from. A running fight has to end first.
ErrorCode GameServer::LeaveWorld(Conn& c, const LeaveWorldMsg& m) {
    if (c.Fight)
        return ErrorCode::InCombat;
    StopPlaying(c);
    auto list = CharacterList(c.AccountId);
    list.RequestId = m.RequestId;
    Send(c, list);
    return ErrorCode::None;
}

ErrorCode GameServer::DeleteCharacter(Conn& c, const DeleteCharacterMsg& m) {
    if (_store->OwnerOf(m.CharacterId) != c.AccountId)
        return ErrorCode::NoCharacter;
    const auto ch = _store->LoadCharacter(m.CharacterId);
    if (!ch)
        return ErrorCode::NoCharacter;
    // The same rule as the gate's check before it asks: letter case and runs of spaces aside.
    if (!Core::Game::GameRules::SameName(m.Name.str(), ch->Name))
        return ErrorCode::NameMismatch;
    // Passing 0 instead of c.Id makes the caller's own play count too: a character has to leave
    // the world before it can be deleted.
    if (InPlay(ch->Id, 0))
        return ErrorCode::CharacterInUse;
    Storage::Transaction tx(*_store);
    // Open offers are closed in the same transaction as the deletion, so none stays on the market
    // without its seller.
    for (auto l : _store->ListingsOf(ch->Id)) {
        l.State = Core::Game::ListingState::Done;
        _store->SaveListing(l);
    }
    _store->DeleteCharacter(ch->Id);
    // Read after the deletion, so the character is gone from the list, and before the commit, so a
    // failed read undoes the deletion instead of leaving it unanswered.
    auto list = CharacterList(c.AccountId);
    tx.Commit();
    list.RequestId = m.RequestId;
    Send(c, list);
    return ErrorCode::None;
}

} // namespace Taluma::Server
