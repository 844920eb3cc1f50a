// A game server in memory with a hand-moved clock, and clients that speak to it in messages.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "server/game_server.h"

namespace Taluma::Server::Testing {

using namespace Core::Net;
using Core::Game::CharacterState;
using Core::Game::ErrorCode;
using Core::Game::MarketListing;

// The server reads the time through a lambda that holds this World's address, so a World must stay
// where it was built. Setting NowMs directly moves the clock without running any timer; Advance
// runs them.
struct World {
    int64_t NowMs = 1'800'000'000'000;
    std::unique_ptr<GameServer> Server;
    // Everything sent so far, per connection, decoded.
    std::map<ConnId, std::vector<std::shared_ptr<NetMessage>>> Inbox;
    // Being in the map is what counts: Client::Closed looks for the key and not at the value.
    std::map<ConnId, bool> ClosedBy;

    explicit World(std::unique_ptr<Storage> storage = Storage::InMemory(), const Options& o = FastOptions()) {
        Server = std::make_unique<GameServer>(
            std::move(storage), [this] { return NowMs; }, o);
    }
    static Options FastOptions() {
        Options o;
        o.FastHashing = true;
        o.Seed = 7;
        return o;
    }
    // This is the one place where messages reach an Inbox, so whatever the server produces stays
    // unseen until a Pump. A closing is an entry of its own and carries no message: a kicked
    // client finds its KickedMsg in the Inbox and its mark in ClosedBy.
    void Pump() {
        Server->Collect();
        for (auto& o : Server->TakeOutgoing()) {
            if (o.Close)
                ClosedBy[o.Conn] = true;
            else
                Inbox[o.Conn].push_back(std::shared_ptr<NetMessage>(Wire::Decode(o.Bytes).release()));
        }
    }
    // Moves the clock on in steps of one millisecond tick of the timer.
    void Advance(int64_t ms) {
        // The clock jumps from deadline to deadline instead of counting milliseconds. With 1000 ms
        // to go and deadlines at 400 and 1000, the server ticks at both, since one that falls
        // exactly on the end still counts. With nothing due, it ticks once at the end. Advance(0)
        // does not tick at all.
        const int64_t end = NowMs + ms;
        while (NowMs < end) {
            const auto next = Server->NextDeadlineMs();
            // A deadline already past must not turn the clock back, hence the max. In that case
            // NowMs stands still, and the loop gets on only because Tick moves the deadline.
            NowMs = next && *next <= end ? std::max(NowMs, *next) : end;
            Server->Tick();
            Pump();
            if (!next || *next > end)
                NowMs = end;
        }
    }
};

class Client {
public:
    // Building a client only opens the connection. The greeting is left out on purpose, so that
    // tests can send something else first. The World must outlive the client, which keeps a
    // reference to it.
    Client(World& w) : _w(w), Id(w.Server->Connect()) {}

    void Raw(const std::vector<uint8_t>& bytes) {
        _w.Server->Receive(Id, bytes);
        _w.Pump();
    }
    void Tell(const NetMessage& m) { Raw(Wire::Encode(m)); }
    void Hello() {
        HelloMsg h;
        h.Fingerprint = Wire::Fingerprint();
        h.Build = 1;
        Tell(h);
        _greeted = true;
        ASSERT_NE(Take<WelcomeMsg>(), nullptr);
    }
    // Sends a request and returns its one reply of type T, or null (an ErrorMsg is in Error).
    template <class T, class R>
    std::shared_ptr<T> Ask(R request) {
        // The request is taken by value, so the caller's message keeps its own RequestId and can
        // be sent again.
        request.RequestId = ++_nextId;
        const size_t before = Inbox().size();
        Tell(request);
        Error = ErrorCode::None;
        int replies = 0;
        std::shared_ptr<T> got;
        for (size_t i = before; i < Inbox().size(); ++i) {
            // Events and kicks that arrive in the same batch are passed over: only a Reply with
            // this request's id counts.
            auto* reply = dynamic_cast<Reply*>(Inbox()[i].get());
            if (!reply || reply->RequestId != request.RequestId)
                continue;
            ++replies;
            // ErrorMsg is tested first because it is a Reply too. Refusal asks for a plain Reply,
            // and without this order a refusal would come back as a result with Error still None.
            if (auto* e = dynamic_cast<ErrorMsg*>(reply))
                Error = e->Code;
            else
                got = std::dynamic_pointer_cast<T>(Inbox()[i]);
        }
        EXPECT_EQ(replies, 1) << "every request has exactly one reply";
        return got;
    }
    template <class R>
    ErrorCode Refusal(R request) {
        // If the server grants the request, the result is ErrorCode::None, so a comparison with an
        // expected refusal fails.
        Ask<Reply>(request);
        return Error;
    }
    // The last message of type T received, removed from view by index.
    template <class T>
    std::shared_ptr<T> Take() {
        // The scan goes forward from _seen and stops at the first T. Messages of other types
        // before it are skipped for later calls as well, so take them in the order they arrive. If
        // no T is found, _seen stays put.
        for (size_t i = _seen; i < Inbox().size(); ++i)
            if (auto t = std::dynamic_pointer_cast<T>(Inbox()[i])) {
                _seen = i + 1;
                return t;
            }
        return nullptr;
    }
    template <class T>
    int Count() const {
        int n = 0;
        for (const auto& m : _w.Inbox[Id])
            n += dynamic_cast<T*>(m.get()) != nullptr;
        return n;
    }
    std::vector<std::shared_ptr<NetMessage>>& Inbox() { return _w.Inbox[Id]; }
    bool Closed() const { return _w.ClosedBy.count(Id) > 0; }
    std::shared_ptr<KickedMsg> Kick() { return Take<KickedMsg>(); }

    // Signs in a new account and plays a new character.
    void Join(const std::string& user, const std::string& hero = "") {
        // The server kicks a client that greets twice, so Hello runs only if the test has not
        // called it yet.
        if (!_greeted)
            Hello();
        RegisterMsg r;
        r.User = user;
        // Tests that log in again rebuild the password from this pattern.
        r.Password = "password-" + user;
        auto ok = Ask<AuthOkMsg>(r);
        ASSERT_NE(ok, nullptr) << int(Error);
        Token = ok->Token.str();
        if (hero.empty())
            return;
        CreateCharacterMsg c;
        c.Name = hero;
        auto made = Ask<CharacterCreatedMsg>(c);
        ASSERT_NE(made, nullptr) << int(Error);
        EnterWorldMsg e;
        e.CharacterId = made->Character.Id;
        ASSERT_NE(Ask<CharacterMsg>(e), nullptr);
    }
    // Signs in and plays a prepared character stored for this account.
    void Play(const std::string& user, CharacterState c) {
        Join(user);
        const auto account = _w.Server->Store().AccountByUser(user);
        ASSERT_TRUE(account);
        EnterWorldMsg e;
        // The character goes straight into storage, past the creation request, so a test can start
        // with any level or gear.
        e.CharacterId = _w.Server->StoreCharacter(account->Id, std::move(c));
        auto in = Ask<CharacterMsg>(e);
        ASSERT_NE(in, nullptr) << int(Error);
        Me = *in->Character;
    }
    // The character as the last reply carrying one showed it.
    CharacterState Latest() {
        // Testing before the decrement lets the unsigned index reach 0 and makes an empty inbox
        // end at once. A message type not listed below is passed over even if it carries a
        // character.
        for (size_t i = Inbox().size(); i-- > 0;) {
            auto* m = Inbox()[i].get();
            if (auto* x = dynamic_cast<CharacterMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<CombatEndMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<MarketStatusMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<MarketBoughtMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<MarketSoldMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<ChestRewardMsg*>(m); x && x->Character)
                return *x->Character;
            if (auto* x = dynamic_cast<UpgradeResultMsg*>(m); x && x->Character)
                return *x->Character;
        }
        return {};
    }

    ErrorCode Error = ErrorCode::None;
    std::string Token;
    CharacterState Me;

private:
    World& _w;
    int32_t _nextId = 0;
    // Only Take moves this index. Ask leaves it alone, so a reply already returned by Ask can turn
    // up again in Take.
    size_t _seen = 0;
    bool _greeted = false;

public:
    const ConnId Id;
};

} // namespace Taluma::Server::Testing
