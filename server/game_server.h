// The game server's logic without sockets: connections in, encoded messages out, with the
// clock and the seed given by the caller. One thread drives it; only password hashing is
// handed to other threads, and its answers come back through Collect.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/net/messages.h"
#include "core/rules/game/character_state.h"
#include "core/rules/rng.h"
#include "server/clock.h"
#include "server/login_throttle.h"
#include "server/password_work.h"
#include "server/storage.h"

namespace Taluma::Core::Combat {
class CombatSim;
}

namespace Taluma::Server {

using Core::Game::ErrorCode;
using ConnId = int64_t;

struct Options {
    bool Shop = false;         // the outfit shop sells
    int64_t StartDiamonds = 0; // every new account's diamonds
    bool Premium = false;      // every new account has the premium right
    bool FastHashing = false;  // weak password hashing, for tests
    uint64_t Seed = 1;         // of every draw the server makes
    std::string WorldName = "Taluma";
};

// What the transport must do for one connection: send these bytes, then close when asked.
struct Outgoing {
    ConnId Conn = 0;
    std::vector<uint8_t> Bytes;
    bool Close = false;
};

class GameServer {
public:
    static constexpr size_t MaxMessage = 64 * 1024;
    static constexpr int LevelCap = Core::Game::GameRules::LevelCap;
    static constexpr int MaxCharacters = Core::Game::GameRules::MaxCharactersPerAccount;
    static constexpr int StepMs = 100;
    static constexpr int LoginTries = 5;
    static constexpr int64_t LoginWindowMs = 60000;
    static constexpr int RiftTop = 20;
    // Names whose failed sign-ins are remembered at once; the oldest miss goes first.
    static constexpr size_t LoginNames = 10000;
    // Messages a connection may send ahead while its password is being checked.
    static constexpr size_t MaxAhead = 64;
    // Password checks waiting or running at once; past this a sign-in is answered busy, so a
    // spray cannot queue work without end.
    static constexpr size_t MaxOffThread = 256;

    GameServer(std::unique_ptr<Storage> storage, Clock clock, Options options);
    ~GameServer();

    ConnId Connect();
    // One received message of a connection. One over MaxMessage is refused as Overlong is.
    // While the connection waits for its password work, the message waits behind it.
    void Receive(ConnId id, std::span<const uint8_t> bytes);
    // A message known to be over MaxMessage before all of it came: the sender is kicked for
    // breaking the protocol.
    void Overlong(ConnId id);
    // The socket is gone: a running fight is settled as a loss.
    void Disconnect(ConnId id);
    // Runs every fight step that is due by now.
    void Tick();
    // The earliest step still to run, if any fight is on.
    std::optional<int64_t> NextDeadlineMs() const;
    // Settles every fight and kicks everybody.
    void Shutdown();
    std::vector<Outgoing> TakeOutgoing();

    // Password hashing and where it runs; set both before the first connection. By default
    // libsodium's hashing, at once on the calling thread.
    PasswordHashing Hashing;
    Executor Offload;
    // Called on the thread that finished password work, once its answer is ready; the session
    // thread should then call Collect. Cleared with an empty function before the caller goes.
    void OnWorkDone(std::function<void()> wake);
    // Answers the requests whose password work is done, in the order each connection asked,
    // and lets the messages that waited behind them through.
    void Collect();
    // True while the connection waits for password work: a transport reads no more from it.
    bool Waiting(ConnId id) const;

    // Google sign-in: the verified subject of an ID token, or nothing. Without it every
    // Google sign-in is refused.
    std::function<std::optional<std::string>(const std::string& idToken)> GoogleVerifier;

    // Test hooks: refuse the next request of a type with a code; hold replies back until
    // released; store a prepared character on an account.
    template <class M>
    void RefuseNext(ErrorCode code) {
        _refusals[std::type_index(typeid(M))] = code;
    }
    void HoldReplies(bool hold);
    int32_t StoreCharacter(int64_t accountId, Core::Game::CharacterState c);
    Storage& Store() { return *_store; }

private:
    struct RunningFight;
    struct Conn;
    // What password work hands back: the rest of the request, run on the session thread.
    using Then = std::function<ErrorCode(Conn&)>;
    struct Finished;

    int64_t Now() const { return _clock(); }
    int32_t Today() const;
    Conn* Find(ConnId id);
    // Out at the next TakeOutgoing, or kept back while replies are held.
    void Queue(Outgoing o);
    void Send(Conn& c, const Core::Net::NetMessage& m);
    void Kick(Conn& c, Core::Net::KickReason why);
    void Refuse(Conn& c, int32_t requestId, ErrorCode code);
    void Process(Conn& c, std::span<const uint8_t> bytes);
    void Dispatch(Conn& c, const Core::Net::NetMessage& m);
    // Runs work off the session thread; the connection waits until what it returns has run.
    void OffThread(Conn& c, int32_t requestId, std::function<Then()> work);
    void Replay(Conn& c);
    template <class M>
    bool Try(Conn& c, const Core::Net::NetMessage& m);
    void Handle(Conn& c, const Core::Net::HelloMsg& m);
    void Handle(Conn& c, const Core::Net::PingMsg& m);
    void Handle(Conn& c, const Core::Net::CombatCommandMsg& m);
    void Answer(Conn& c, const Core::Net::Request& m);

    // Accounts and characters.
    ErrorCode Register(Conn& c, const Core::Net::RegisterMsg& m);
    ErrorCode Registered(Conn& c, const std::string& user, std::string hash, int32_t requestId);
    ErrorCode Login(Conn& c, const Core::Net::LoginMsg& m);
    ErrorCode LoggedIn(Conn& c, bool right, int64_t accountId, const std::string& user, int32_t requestId);
    ErrorCode Resume(Conn& c, const Core::Net::ResumeMsg& m);
    ErrorCode Google(Conn& c, const Core::Net::GoogleSignInMsg& m);
    // Hands out a session token and commits tx, which may hold the caller's own changes.
    ErrorCode SignedIn(Conn& c, const Account& a, int32_t requestId, Storage::Transaction& tx);
    ErrorCode DeleteAccount(Conn& c, const Core::Net::DeleteAccountMsg& m);
    ErrorCode Create(Conn& c, const Core::Net::CreateCharacterMsg& m);
    ErrorCode Enter(Conn& c, const Core::Net::EnterWorldMsg& m);
    ErrorCode LeaveWorld(Conn& c, const Core::Net::LeaveWorldMsg& m);
    ErrorCode DeleteCharacter(Conn& c, const Core::Net::DeleteCharacterMsg& m);
    Core::Net::CharactersMsg CharacterList(int64_t accountId);
    Conn* InPlay(int32_t characterId, ConnId except);
    // The connection takes the character into play, or leaves it; the index by character
    // follows.
    void Play(Conn& c, Core::Game::CharacterState ch);
    void StopPlaying(Conn& c);
    void SendWardrobe(Conn& c, const Account& a, int32_t requestId);

    // Edits and rewards.
    ErrorCode Edit(Conn& c, const Core::Net::Request& m);
    // Stores the changed character; only then does the connection take it.
    void Commit(Conn& c, Core::Game::CharacterState next);
    void ReplyCharacter(Conn& c, int32_t requestId, bool premium);
    ErrorCode Chest(Conn& c, int32_t requestId, bool fast);
    ErrorCode PeekChest(Conn& c, int32_t requestId);
    Core::Net::ChestStatusMsg ChestStatus(const Core::Game::CharacterState& ch, bool premium);
    ErrorCode ClaimQuest(Conn& c, const Core::Net::QuestClaimMsg& m);
    ErrorCode BuyOutfit(Conn& c, const Core::Net::BuyOutfitMsg& m);
    std::vector<Core::Items::ItemState> Drop(Core::Game::CharacterState& c,
                                             std::vector<Core::Items::ItemState> drops, bool premium,
                                             int64_t& salvaged);
    // Outfits the character has earned that the account lacks, now added to the account.
    std::vector<std::string> EarnOutfits(Account& a, const Core::Game::CharacterState& ch);
    static int32_t Luck(const Core::Game::CharacterState& c);
    static int32_t HeldPath(const Core::Game::CharacterState& c);

    // Fights.
    ErrorCode StartStage(Conn& c, const Core::Net::StartStageMsg& m);
    ErrorCode StartRift(Conn& c, const Core::Net::StartRiftMsg& m);
    Core::Net::RiftStatusMsg RiftStatus(const Core::Game::CharacterState& ch);
    ErrorCode PeekRift(Conn& c, int32_t requestId);
    // Pays a rift run (always its kills); fills the result and returns the quests it finished.
    std::vector<std::string> PayRift(RunningFight& f, Core::Game::CharacterState& next, bool won,
                                     bool premium, Core::Net::CombatEndMsg& end, int64_t& materials,
                                     std::vector<Core::Items::ItemState>& kept, int64_t& salvaged);
    ErrorCode LeaveCombat(Conn& c, const Core::Net::LeaveCombatMsg& m);
    void StepFight(Conn& c);
    // Keeps the fight's next step among the deadlines, or takes it out.
    void Schedule(Conn& c);
    void Unschedule(Conn& c);
    void Settle(Conn& c, bool abandoned, int32_t requestId);
    uint64_t DrawSeed();

    // Market.
    ErrorCode MarketStatus(Conn& c, int32_t requestId, const Core::Net::Request* change);
    ErrorCode Search(Conn& c, const Core::Net::MarketSearchMsg& m);
    ErrorCode Buy(Conn& c, const Core::Net::BuyListingMsg& m);
    ErrorCode PriceCheck(Conn& c, const Core::Net::MarketPriceCheckMsg& m);
    // Pays a seller's sold listings and, with takeBack, takes back withdrawn and expired items
    // while the bag has room; runs inside the caller's transaction.
    void Collect(Core::Game::CharacterState& ch, bool premium, bool takeBack, int64_t& gold,
                 int32_t& returned, std::vector<MarketListing>& sold);
    void PaySeller(int32_t sellerId);

    std::optional<Account> AccountOf(const Conn& c);

    std::unique_ptr<Storage> _store;
    Clock _clock;
    Options _options;
    Core::Rng _rng;
    ConnId _nextConn = 0;
    std::map<ConnId, std::unique_ptr<Conn>> _conns;
    // Which connection plays each character: at most one.
    std::unordered_map<int32_t, ConnId> _playing;
    // Every running fight's next step, earliest first, so pacing never walks the connections.
    std::set<std::pair<int64_t, ConnId>> _deadlines;
    std::vector<Outgoing> _out;
    std::map<std::type_index, ErrorCode> _refusals;
    bool _hold = false;
    std::vector<Outgoing> _held;
    LoginThrottle _loginFails{LoginTries, LoginWindowMs, LoginNames};
    std::shared_ptr<Finished> _finished;
    size_t _offThread = 0; // password work handed out and not yet collected
    bool _collecting = false;
};

} // namespace Taluma::Server
