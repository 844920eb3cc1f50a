// The game's session with the server: handshake, numbered requests and their replies, pushes,
// pings, silence and the server's clock. Main thread only; every callback runs inside Update.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "core/net/messages.h"
#include "engine/platform/event.h"
#include "game/net/connection.h"
#include "game/net/net_clock.h"

namespace Taluma::Game::Net {

using Core::Game::ErrorCode;

class NetClient {
public:
    enum class Phase { Connecting = 0, Ready = 1, Closed = 2 };

    static constexpr double PingEvery = 5;
    static constexpr double SilenceLimit = 12;
    // A longer gap between updates means the application was suspended.
    static constexpr double StoodStill = 3;
    static constexpr std::string_view Platform = "Linux";

    // The connection factory and the clocks default to the real transport and the device.
    explicit NetClient(std::string url, ConnectionFactory connect = {},
                       std::shared_ptr<INetClock> clock = {});
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // The build number this client reports, from the build (1 when it gives none or no number).
    static int32_t Build();
    static int32_t ParseBuild(std::string_view text);

    void Connect();
    // Ends the session quietly: no event, no callback.
    void Close();
    // The per-frame step; the frame time is not used, the clock decides.
    void Update(double dt = 0);

    // Sends a request; later `ok` gets the reply of type T (to keep or move from) or `fail` a
    // code: the server's refusal, ServerBusy when not connected or when the session goes
    // down, BadRequest for a reply of another type.
    template <class T, class R>
    void Ask(R request, std::function<void(T&)> ok, std::function<void(ErrorCode)> fail = {}) {
        static_assert(std::is_base_of_v<Core::Net::Request, R> && std::is_base_of_v<Core::Net::Reply, T>);
        auto onReply = [ok = std::move(ok), fail](Core::Net::NetMessage& reply) {
            if (auto* typed = dynamic_cast<T*>(&reply)) {
                if (ok)
                    ok(*typed);
            } else if (fail) {
                fail(ErrorCode::BadRequest);
            }
        };
        SendRequest(request, std::is_same_v<R, Core::Net::PingMsg>, std::move(onReply), std::move(fail));
    }

    // The one handler for unasked messages of exactly type T; a later call replaces it.
    template <class T>
    void On(std::function<void(T&)> handler) {
        _pushed[std::type_index(typeid(T))] = [handler = std::move(handler)](Core::Net::NetMessage& m) {
            handler(static_cast<T&>(m));
        };
    }

    // Sends a message that expects no reply; dropped unless the session is ready.
    void Tell(const Core::Net::NetMessage& message);

    // A request other than a ping waits for its reply.
    bool Awaiting() const { return !_awaited.empty(); }
    double AwaitingFor() const;
    int64_t ServerNowMs() const { return _clock->UtcMs() + _clockOffsetMs; }

    const std::string& Url() const { return _url; }
    Phase State() const { return _state; }
    const std::optional<std::string>& Error() const { return _error; }
    bool Kicked() const { return _kicked; }
    bool UpdateRequired() const { return _updateRequired; }
    const std::string& WorldName() const { return _worldName; }
    bool ShopOpen() const { return _shopOpen; }
    int64_t ClockOffsetMs() const { return _clockOffsetMs; }

    // The session became ready.
    Engine::Event<> Opened;
    // The session went down; the reason is in Error, Kicked and UpdateRequired.
    Engine::Event<> Closed;

    // The text shown for a kick.
    static std::string KickText(Core::Net::KickReason reason);

private:
    using ReplyFn = std::function<void(Core::Net::NetMessage&)>;
    struct Pending {
        ReplyFn Ok;
        std::function<void(ErrorCode)> Fail;
    };

    void SendRequest(Core::Net::Request& request, bool isPing, ReplyFn ok,
                     std::function<void(ErrorCode)> fail);
    void Receive(Core::Net::NetMessage& message);
    void Down(std::string reason);
    void Sync(int64_t serverMs);
    void Ping();

    std::string _url;
    ConnectionFactory _connect;
    std::shared_ptr<INetClock> _clock;
    std::shared_ptr<IConnection> _conn;
    // Counts sessions, so that an update notices when a callback has started a new one.
    uint64_t _session = 0;

    Phase _state = Phase::Closed;
    std::optional<std::string> _error;
    bool _kicked = false;
    bool _updateRequired = false;
    std::string _worldName;
    bool _shopOpen = false;
    int64_t _clockOffsetMs = 0;

    int32_t _nextId = 0;
    // By id, which is the order they were asked in.
    std::map<int32_t, Pending> _pending;
    std::map<int32_t, double> _awaited;
    std::unordered_map<std::type_index, ReplyFn> _pushed;
    double _lastHeard = 0;
    double _lastPing = 0;
    double _lastUpdate = 0;
    bool _helloSent = false;
};

} // namespace Taluma::Game::Net
