// The request client's session steps.
#include "game/net/net_client.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/net/wire.h"
#include "core/text/loc.h"
#include "game/net/google_sign_in.h"
#include "game/net/remote_connection.h"

#ifndef TALUMA_BUILD_NUMBER_TEXT
// Drives the session from Update, once per frame: it sends the hello when the transport opens,
// hands polled messages to Receive and watches for silence. The welcome moves the phase from
// Connecting to Ready, and only in Ready do SendRequest and Tell send anything. Receive pairs
// numbered replies with the entries SendRequest left in _pending and offers the rest to the push
// handlers. Failures and kicks go through Down, which fails what is still pending and raises
// Closed, while Connect starts afresh under a new _session number.
#define TALUMA_BUILD_NUMBER_TEXT "1"
#endif

namespace Taluma::Game::Net {

using namespace Core::Net;
using Core::Texts::Loc::T;

NetClient::NetClient(std::string url, ConnectionFactory connect, std::shared_ptr<INetClock> clock)
    : _url(std::move(url)), _connect(connect ? std::move(connect) : RemoteConnection::Factory()),
      _clock(clock ? std::move(clock) : std::make_shared<DeviceClock>()) {}

// std::from_chars takes neither leading blanks nor a plus sign, so both are stripped first, and
// the number must then use up the whole text: " +42 " gives 42, while "12a", an empty text or a
// value too large for int32_t gives 1.
int32_t NetClient::ParseBuild(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char may hold for bytes above
    // 127, hence the cast.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return 1;
    return value;
}

int32_t NetClient::Build() {
    static const int32_t build = ParseBuild(TALUMA_BUILD_NUMBER_TEXT);
    return build;
}

std::string NetClient::KickText(KickReason reason) {
    switch (reason) {
    case KickReason::UpdateRequired:
        return T("Jest nowa wersja gry. Zaktualizuj ją w Google Play, żeby grać dalej.").str();
    case KickReason::LoggedInElsewhere:
        return T("Zalogowano na tej postaci z innego urządzenia.").str();
    case KickReason::ServerShutdown:
        return T("Serwer jest wyłączany. Spróbuj za chwilę.").str();
    case KickReason::Banned:
        return T("Konto jest zablokowane.").str();
    case KickReason::AccountDeleted:
        return T("To konto zostało usunięte.").str();
    default:
        return T("Rozłączono z serwerem.").str();
    }
}

void NetClient::Connect() {
    if (_conn)
        _conn->Close();
    _pending.clear();
    _awaited.clear();
    _error.reset();
    _kicked = false;
    _updateRequired = false;
    _state = Phase::Connecting;
    // All three start at the present moment, so time spent before this call counts neither as
    // silence nor as a suspension.
    _lastPing = _lastUpdate = _lastHeard = _clock->Seconds();
    ++_session;
    _helloSent = false;
    _conn = _connect(_url);
}

void NetClient::Close() {
    if (_conn)
        _conn->Close();
    _pending.clear();
    _awaited.clear();
    _state = Phase::Closed;
}

void NetClient::Update(double) {
    if (!_conn || _state == Phase::Closed)
        return;
    // A callback may call Connect, which replaces _conn; this copy keeps the old connection alive
    // until the update ends, and the saved session number reveals the change.
    const std::shared_ptr<IConnection> conn = _conn;
    const uint64_t session = _session;
    const double now = _clock->Seconds();
    // Back from suspension: the silence count restarts and a ping goes out in this update.
    bool pingDue = false;
    if (now - _lastUpdate > StoodStill) {
        _lastHeard = now;
        // After a 40-second gap ending at 100, _lastPing becomes 95; 100 - 95 is not above 5, so
        // it is pingDue that lets a ready session ping in this very update.
        _lastPing = now - PingEvery;
        pingDue = true;
    }
    _lastUpdate = now;

    // Sampled before polling: a connection that closes after handing over its last messages
    // (a kick, say) is only taken down once they have been read.
    const ConnectionState status = conn->Status();
    if (!_helloSent && status == ConnectionState::Open) {
        _helloSent = true;
        HelloMsg hello;
        hello.Fingerprint = Wire::Fingerprint();
        hello.Build = Build();
        hello.Platform = std::string(Platform);
        hello.Language = std::string(Core::Texts::Loc::Code());
        conn->Send(hello);
    }
    // Connecting lasts until the welcome arrives, so this limit also covers a transport that
    // opened but whose server then says nothing.
    if (_state == Phase::Connecting && now - _lastHeard > SilenceLimit) {
        Down(T("Serwer nie odpowiada.").str());
        return;
    }
    auto messages = conn->Poll();
    if (!messages.empty())
        _lastHeard = now;
    for (auto& message : messages) {
        Receive(*message);
        if (_session != session)
            return; // a callback started another session; this batch belongs to the old one
    }
    if (_state == Phase::Ready) {
        if (now - _lastHeard > SilenceLimit) {
            Down(T("Utracono połączenie z serwerem.").str());
            return;
        }
        if (pingDue || now - _lastPing > PingEvery) {
            _lastPing = now;
            Ping();
            if (_session != session)
                return;
        }
    }
    // After a kick, Down has already closed the phase, so the kick's text is not replaced by the
    // transport's.
    if (status == ConnectionState::Closed && _state != Phase::Closed) {
        const auto error = conn->Error();
        Down(error ? *error : T("Połączenie przerwane.").str());
    }
}

void NetClient::Ping() {
    PingMsg ping;
    ping.ClientTimeMs = _clock->UtcMs();
    Ask<PongMsg>(ping, [this](PongMsg& pong) {
        if (pong.ServerTimeMs <= 0)
            return;
        // Half the round trip stands for the reply's travel time. With a ping sent at 1000,
        // answered with server time 10000 and received at 1200, the round trip is 200, the
        // server's time now is taken as 10100 and the offset becomes 8900.
        const int64_t roundTrip = _clock->UtcMs() - pong.ClientTimeMs;
        Sync(pong.ServerTimeMs + roundTrip / 2);
    });
}

void NetClient::Receive(NetMessage& message) {
    if (dynamic_cast<HelloMsg*>(&message))
        return;
    if (auto* welcome = dynamic_cast<WelcomeMsg*>(&message)) {
        _worldName = welcome->WorldName.str();
        GoogleSignIn::FromServer(welcome->GoogleClientId);
        _shopOpen = welcome->ShopOpen;
        Sync(welcome->ServerTimeMs);
        // Set before Opened is raised, so that its handlers can already send requests.
        _state = Phase::Ready;
        Opened.Raise();
        return;
    }
    if (auto* kicked = dynamic_cast<KickedMsg*>(&message)) {
        _kicked = true;
        _updateRequired = kicked->Reason == KickReason::UpdateRequired;
        Down(KickText(kicked->Reason));
        return;
    }
    // There is no return here: the message may also be a reply or a push and still has to be
    // delivered below.
    if (auto* character = dynamic_cast<CharacterMsg*>(&message))
        Sync(character->ServerTimeMs);
    if (auto* reply = dynamic_cast<Reply*>(&message); reply && reply->RequestId != 0) {
        const auto found = _pending.find(reply->RequestId);
        if (found != _pending.end()) {
            // Taken out of the map before its callback runs, since the callback may add requests
            // or clear the map through Close or Connect.
            Pending pending = std::move(found->second);
            _pending.erase(found);
            _awaited.erase(reply->RequestId);
            if (auto* error = dynamic_cast<ErrorMsg*>(&message)) {
                if (pending.Fail)
                    pending.Fail(error->Code);
            } else if (pending.Ok) {
                pending.Ok(message);
            }
            return;
        }
    }
    const auto handler = _pushed.find(std::type_index(typeid(message)));
    if (handler != _pushed.end()) {
        const ReplyFn call = handler->second; // the handler may replace itself
        call(message);
    }
}

void NetClient::SendRequest(Request& request, bool isPing, ReplyFn ok, std::function<void(ErrorCode)> fail) {
    if (_state != Phase::Ready) {
        if (fail)
            fail(ErrorCode::ServerBusy);
        return;
    }
    // Ids start at 1 and keep growing across sessions; Receive treats 0 as a message that answers
    // no request.
    const int32_t id = ++_nextId;
    request.RequestId = id;
    if (!isPing)
        _awaited[id] = _clock->Seconds();
    _pending[id] = Pending{std::move(ok), std::move(fail)};
    _conn->Send(request);
}

void NetClient::Tell(const NetMessage& message) {
    if (_state == Phase::Ready)
        _conn->Send(message);
}

double NetClient::AwaitingFor() const {
    if (_awaited.empty())
        return 0;
    double oldest = _awaited.begin()->second;
    for (const auto& [id, sent] : _awaited)
        oldest = std::min(oldest, sent);
    return _clock->Seconds() - oldest;
}

void NetClient::Sync(int64_t serverMs) {
    if (serverMs > 0)
        _clockOffsetMs = serverMs - _clock->UtcMs();
}

void NetClient::Down(std::string reason) {
    if (_state == Phase::Closed)
        return;
    _error = std::move(reason);
    _state = Phase::Closed;
    if (_conn)
        _conn->Close();
    // Moved to a local first: a Fail callback may call Connect, which clears _pending and would
    // break the loop if it walked the member itself.
    auto pending = std::move(_pending);
    _pending.clear();
    _awaited.clear();
    for (auto& [id, p] : pending)
        if (p.Fail)
            p.Fail(ErrorCode::ServerBusy);
    Closed.Raise();
}

} // namespace Taluma::Game::Net
