// The connection state machine: the handshake, pings, kicks and the routing of requests.
#include "server/game_server.h"

#include "core/net/wire.h"
#include "core/rules/game/idle_chest.h"
#include "server/connection.h"
#include "server/secrets.h"

namespace Taluma::Server {

using namespace Core::Net;

// A message passes through Receive, Process and Dispatch to a handler or to Answer, and what it
// sends gathers in a queue until TakeOutgoing. Slow password work leaves this path through
// OffThread and returns through Collect. The generator is seeded from _options after the parameter
// was moved, so _options must stay declared before _rng.
GameServer::GameServer(std::unique_ptr<Storage> storage, Clock clock, Options options)
    : _store(std::move(storage)), _clock(std::move(clock)), _options(std::move(options)),
      _rng(_options.Seed, 54), _finished(std::make_shared<Finished>()) {
    Secrets::Init();
    const bool fast = _options.FastHashing;
    // The flag is captured by value, so hashing on another thread does not touch the server
    // object.
    Hashing.Hash = [fast](std::string_view password) { return Secrets::HashPassword(password, fast); };
    Hashing.Check = Secrets::CheckPassword;
}

GameServer::~GameServer() = default;

// Ids count upwards and are not handed out again, so a late password answer cannot reach a newer
// connection.
ConnId GameServer::Connect() {
    auto c = std::make_unique<Conn>();
    c->Id = ++_nextConn;
    const ConnId id = c->Id;
    _conns[id] = std::move(c);
    return id;
}

// A kicked connection stays in the map until Disconnect but counts as absent here.
GameServer::Conn* GameServer::Find(ConnId id) {
    const auto it = _conns.find(id);
    return it == _conns.end() || it->second->Closed ? nullptr : it->second.get();
}

void GameServer::Queue(Outgoing o) {
    (_hold ? _held : _out).push_back(std::move(o));
}

// The message is encoded at once, so callers may reuse it, as StepFight does with its batch.
void GameServer::Send(Conn& c, const NetMessage& m) {
    if (!c.Closed)
        Queue({c.Id, Wire::Encode(m), false});
}

// While held, replies collect in a second list. Releasing appends them in their original order
// behind anything already queued.
void GameServer::HoldReplies(bool hold) {
    _hold = hold;
    if (!hold) {
        for (auto& o : _held)
            _out.push_back(std::move(o));
        _held.clear();
    }
}

std::vector<Outgoing> GameServer::TakeOutgoing() {
    std::vector<Outgoing> out;
    out.swap(_out);
    return out;
}

// The fight is settled while the connection is still open, because Send drops everything once
// Closed is set. A second kick does nothing.
void GameServer::Kick(Conn& c, KickReason why) {
    if (c.Closed)
        return;
    if (c.Fight)
        Settle(c, true, 0);
    KickedMsg k;
    k.Reason = why;
    Send(c, k);
    // Queued after the kick message so that the reason comes first.
    Queue({c.Id, {}, true});
    c.Closed = true;
    // Password jobs hold only a weak reference to this, so one that has not started yet will skip
    // its work.
    c.Present.reset();
    StopPlaying(c);
    c.AccountId = 0;
}

void GameServer::Refuse(Conn& c, int32_t requestId, ErrorCode code) {
    ErrorMsg e;
    e.RequestId = requestId;
    e.Code = code;
    Send(c, e);
}

// The size is checked before any lookup or decoding. While password work is out, messages are
// copied aside because the caller owns the bytes, and they are handled later in order.
void GameServer::Receive(ConnId id, std::span<const uint8_t> bytes) {
    if (bytes.size() > MaxMessage) {
        Overlong(id);
        return;
    }
    Conn* c = Find(id);
    if (!c)
        return;
    if (c->Waiting) {
        // Caps what one waiting connection can pile up: with MaxAhead messages stored, the next
        // one ends the connection.
        if (c->Ahead.size() >= MaxAhead)
            Kick(*c, KickReason::ProtocolError);
        else
            c->Ahead.emplace_back(bytes.begin(), bytes.end());
        return;
    }
    Process(*c, bytes);
    Collect(); // work run at once is answered at once
}

void GameServer::Process(Conn& c, std::span<const uint8_t> bytes) {
    std::unique_ptr<NetMessage> m;
    try {
        m = Wire::Decode(bytes);
    } catch (const WireDataError&) {
    }
    // Covers both a decoder that throws and one that returns nothing.
    if (!m) {
        Kick(c, KickReason::ProtocolError);
        return;
    }
    Dispatch(c, *m);
}

void GameServer::Overlong(ConnId id) {
    if (Conn* c = Find(id))
        Kick(*c, KickReason::ProtocolError);
}

// Unlike Find, this also reaches connections already kicked. StopPlaying then runs a second time
// for them and has to tolerate that.
void GameServer::Disconnect(ConnId id) {
    const auto it = _conns.find(id);
    if (it == _conns.end())
        return;
    if (!it->second->Closed && it->second->Fight)
        Settle(*it->second, true, 0);
    StopPlaying(*it->second);
    _conns.erase(it);
}

// Work comes in two halves. The function given here may run on another thread and must not touch
// the server or the connection; the Then it returns runs later in Collect and receives the
// connection. Until then Waiting keeps further messages back.
void GameServer::OffThread(Conn& c, int32_t requestId, std::function<Then()> work) {
    c.Waiting = true;
    ++_offThread;
    // The job shares ownership of the result list and knows the connection only by id, so it can
    // finish after either the connection or the server is gone.
    auto job = [finished = _finished, present = std::weak_ptr<int>(c.Present), id = c.Id, requestId,
                work = std::move(work)] {
        Then rest;
        if (present.expired()) {
            // The socket left or was kicked while this waited: its answer would be dropped.
            rest = [](Conn&) { return ErrorCode::None; };
        } else {
            try {
                rest = work();
            } catch (const std::exception&) {
                // An exception must not escape into a worker thread. It becomes an answer instead,
                // so each job that runs posts exactly one and the _offThread count comes out
                // right.
                rest = [](Conn&) { return ErrorCode::ServerBusy; };
            }
        }
        std::lock_guard lock(finished->Lock);
        finished->Done.push_back({id, requestId, std::move(rest)});
        // Called with the lock held, so Wake should only signal. Calling Collect or OnWorkDone
        // from it would lock the same mutex again.
        if (finished->Wake)
            finished->Wake();
    };
    // Without an Offload hook the work runs here, but its answer still waits in the list until
    // Collect.
    if (Offload)
        Offload(std::move(job));
    else
        job();
}

void GameServer::OnWorkDone(std::function<void()> wake) {
    std::lock_guard lock(_finished->Lock);
    _finished->Wake = std::move(wake);
}

bool GameServer::Waiting(ConnId id) const {
    const auto it = _conns.find(id);
    return it != _conns.end() && it->second->Waiting;
}

void GameServer::Collect() {
    if (_collecting)
        return; // the loop below picks up what finishes meanwhile
    _collecting = true;
    // Repeats until the list is empty, because an answer or a replayed message may itself finish
    // more work.
    for (;;) {
        std::vector<Finished::Answer> done;
        {
            std::lock_guard lock(_finished->Lock);
            // Swapped out so that answers run without the lock. One that starts new work on this
            // thread needs that lock to post its result.
            done.swap(_finished->Done);
        }
        if (done.empty())
            break;
        for (auto& d : done) {
            // Counted down before the checks below, so answers for connections that have gone are
            // counted too.
            --_offThread;
            const auto it = _conns.find(d.Conn);
            if (it == _conns.end())
                continue; // the socket went meanwhile: nothing was stored for it
            Conn& c = *it->second;
            // Cleared before the second half runs, since that half may start new work and set it
            // again.
            c.Waiting = false;
            if (c.Closed)
                continue;
            ErrorCode code = ErrorCode::None;
            try {
                code = d.Rest(c);
            } catch (const StorageError&) {
                code = ErrorCode::ServerBusy;
            }
            if (code != ErrorCode::None)
                Refuse(c, d.RequestId, code);
            Replay(c);
        }
    }
    _collecting = false;
}

void GameServer::Replay(Conn& c) {
    // All three conditions are tested anew each time, as any message can kick the connection or
    // start more password work. If the second of three does the latter, the third stays queued for
    // the next answer.
    while (!c.Waiting && !c.Closed && !c.Ahead.empty()) {
        const std::vector<uint8_t> bytes = std::move(c.Ahead.front());
        c.Ahead.pop_front();
        Process(c, bytes);
    }
}

void GameServer::Shutdown() {
    // Kick marks entries closed and leaves erasing them to Disconnect, so the map can be walked
    // meanwhile.
    for (auto& [id, c] : _conns)
        Kick(*c, KickReason::ServerShutdown);
}

// True means that the type matched and was handled, not that the handler accepted the message.
template <class M>
bool GameServer::Try(Conn& c, const NetMessage& m) {
    const auto* r = dynamic_cast<const M*>(&m);
    if (!r)
        return false;
    Handle(c, *r);
    return true;
}

void GameServer::Dispatch(Conn& c, const NetMessage& m) {
    // Tried before the greeting check, so a repeated hello reaches its handler, which kicks for
    // it.
    if (Try<HelloMsg>(c, m))
        return;
    if (!c.Hello) {
        Kick(c, KickReason::ProtocolError);
        return;
    }
    // These two are not requests: a ping gets its pong and a combat command gets no reply.
    if (Try<PingMsg>(c, m) || Try<CombatCommandMsg>(c, m))
        return;
    // Server-only types (every reply and every push) are not the client's to send.
    const auto* r = dynamic_cast<const Request*>(&m);
    if (!r) {
        Kick(c, KickReason::ProtocolError);
        return;
    }
    Answer(c, *r);
}

void GameServer::Handle(Conn& c, const HelloMsg& m) {
    if (c.Hello) {
        Kick(c, KickReason::ProtocolError);
        return;
    }
    // A differing fingerprint means the two sides do not share a message format, so nothing after
    // the hello could be relied on.
    if (m.Fingerprint != Wire::Fingerprint()) {
        Kick(c, KickReason::UpdateRequired);
        return;
    }
    c.Hello = true;
    WelcomeMsg w;
    w.GoogleClientId = Core::Text(""); // no Google client here
    w.ServerTimeMs = Now();
    w.ShopOpen = _options.Shop;
    w.WorldId = 0;
    w.WorldName = _options.WorldName;
    Send(c, w);
}

// The client's own time is echoed back, so it can measure the round trip without matching clocks:
// sent at 5000 and back at 5080 is 80 ms.
void GameServer::Handle(Conn& c, const PingMsg& m) {
    PongMsg p;
    p.RequestId = m.RequestId;
    p.ClientTimeMs = m.ClientTimeMs;
    p.ServerTimeMs = Now();
    Send(c, p);
}

// Every request gets exactly one reply: the handler's own, or the refusal it returns.
void GameServer::Answer(Conn& c, const Request& m) {
    ErrorCode code = ErrorCode::None;
    // A planned refusal is looked up by the request's exact type and used once; the next request
    // of that type is handled normally.
    const auto refusal = _refusals.find(std::type_index(typeid(m)));
    if (refusal != _refusals.end()) {
        code = refusal->second;
        _refusals.erase(refusal);
        Refuse(c, m.RequestId, code);
        return;
    }
    // The order of the tests is the permission check. Sign-in requests need nothing, those after
    // the AccountId test need an account, those after the Character test need a character, and
    // those after the Fight test need the fight to be over. Moving a branch past one of these
    // tests changes who may use it. Edit comes last and takes whatever is left.
    try {
        if (auto* x = dynamic_cast<const RegisterMsg*>(&m))
            code = Register(c, *x);
        else if (auto* x = dynamic_cast<const LoginMsg*>(&m))
            code = Login(c, *x);
        else if (auto* x = dynamic_cast<const ResumeMsg*>(&m))
            code = Resume(c, *x);
        else if (auto* x = dynamic_cast<const GoogleSignInMsg*>(&m))
            code = Google(c, *x);
        else if (c.AccountId == 0)
            code = ErrorCode::NotLoggedIn;
        else if (auto* x = dynamic_cast<const DeleteAccountMsg*>(&m))
            code = DeleteAccount(c, *x);
        else if (auto* x = dynamic_cast<const CreateCharacterMsg*>(&m))
            code = Create(c, *x);
        else if (auto* x = dynamic_cast<const EnterWorldMsg*>(&m))
            code = Enter(c, *x);
        else if (auto* x = dynamic_cast<const DeleteCharacterMsg*>(&m))
            code = DeleteCharacter(c, *x);
        else if (!c.Character)
            code = ErrorCode::NoCharacter;
        else if (auto* x = dynamic_cast<const LeaveWorldMsg*>(&m))
            code = LeaveWorld(c, *x);
        else if (auto* x = dynamic_cast<const LeaveCombatMsg*>(&m))
            code = LeaveCombat(c, *x);
        else if (auto* x = dynamic_cast<const MarketSearchMsg*>(&m))
            code = Search(c, *x);
        else if (auto* x = dynamic_cast<const MarketPriceCheckMsg*>(&m))
            code = PriceCheck(c, *x);
        else if (dynamic_cast<const RiftPeekMsg*>(&m))
            code = PeekRift(c, m.RequestId);
        else if (dynamic_cast<const ChestPeekMsg*>(&m))
            code = PeekChest(c, m.RequestId);
        else if (c.Fight)
            code = ErrorCode::InCombat;
        else if (auto* x = dynamic_cast<const StartStageMsg*>(&m))
            code = StartStage(c, *x);
        else if (auto* x = dynamic_cast<const StartRiftMsg*>(&m))
            code = StartRift(c, *x);
        else if (auto* x = dynamic_cast<const BuyOutfitMsg*>(&m))
            code = BuyOutfit(c, *x);
        else if (dynamic_cast<const MarketOpenMsg*>(&m) || dynamic_cast<const ListItemMsg*>(&m) ||
                 dynamic_cast<const WithdrawListingMsg*>(&m) || dynamic_cast<const RepriceListingMsg*>(&m))
            code = MarketStatus(c, m.RequestId, &m);
        else if (auto* x = dynamic_cast<const BuyListingMsg*>(&m))
            code = Buy(c, *x);
        else if (auto* x = dynamic_cast<const QuestClaimMsg*>(&m))
            code = ClaimQuest(c, *x);
        else if (dynamic_cast<const ChestClaimMsg*>(&m))
            code = Chest(c, m.RequestId, false);
        else if (dynamic_cast<const ChestFastLootMsg*>(&m))
            code = Chest(c, m.RequestId, true);
        else
            code = Edit(c, m);
    } catch (const StorageError&) {
        // Nothing was committed; the request may be tried again.
        code = ErrorCode::ServerBusy;
    }
    // None means that the handler has replied or, with password work out, that the reply will come
    // through Collect.
    if (code != ErrorCode::None)
        Refuse(c, m.RequestId, code);
}

// Uses the chest's own day reckoning, so quests, rifts and fast loot change day together.
int32_t GameServer::Today() const {
    return Core::Game::IdleChest::DayOf(Now());
}

// Reads the store on each call and returns a copy, so changes last only if the caller saves them.
// It may throw StorageError, which Answer and Settle catch.
std::optional<Account> GameServer::AccountOf(const Conn& c) {
    return c.AccountId == 0 ? std::nullopt : _store->AccountById(c.AccountId);
}

} // namespace Taluma::Server
