// An in-memory connection and a hand-driven clock for the request client's tests.
#pragma once

#include <deque>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "game/net/connection.h"
#include "game/net/net_clock.h"

namespace NetTest {

using namespace Taluma::Game::Net;
namespace CN = Taluma::Core::Net;

// Lets tests play both the server and the passing of time. A test sets the connection's state and
// queues replies with Push, the client collects them through Poll, and what the client sends is
// kept for the test to inspect. Nothing moves on its own: time stands still until Advance is
// called.
class FakeClock final : public INetClock {
public:
    double Seconds() const override { return Now; }
    int64_t UtcMs() const override { return Utc; }
    // Moves both clocks together, so timeouts and server-time offsets agree; fractions of a
    // millisecond are cut off.
    void Advance(double seconds) {
        Now += seconds;
        Utc += static_cast<int64_t>(seconds * 1000);
    }
    double Now = 100;
    int64_t Utc = 1'700'000'000'000;
};

class FakeConnection final : public IConnection {
public:
    explicit FakeConnection(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const override { return _url; }
    ConnectionState Status() const override { return State; }
    std::optional<std::string> Error() const override { return Reason; }
    // The round trip through the wire format gives an owned copy holding just what a real peer
    // would receive.
    void Send(const CN::NetMessage& message) override {
        if (State != ConnectionState::Closed)
            Sent.push_back(CN::Wire::Decode(CN::Wire::Encode(message)));
    }
    std::vector<std::unique_ptr<CN::NetMessage>> Poll() override {
        std::vector<std::unique_ptr<CN::NetMessage>> out;
        for (auto& m : Inbox)
            out.push_back(std::move(m));
        Inbox.clear();
        // Closes after the batch is taken, so the last messages still reach the caller.
        if (CloseAfterPoll)
            State = ConnectionState::Closed;
        return out;
    }
    void Close() override {
        ++Closes;
        State = ConnectionState::Closed;
    }

    template <class T>
    void Push(T message) {
        Inbox.push_back(std::make_unique<T>(std::move(message)));
    }
    // The last message sent, as type T, or null.
    template <class T>
    T* Last() {
        // Looks at the newest message alone: an earlier T is not searched for.
        return Sent.empty() ? nullptr : dynamic_cast<T*>(Sent.back().get());
    }

    ConnectionState State = ConnectionState::Connecting;
    std::optional<std::string> Reason;
    std::deque<std::unique_ptr<CN::NetMessage>> Inbox;
    std::vector<std::unique_ptr<CN::NetMessage>> Sent;
    bool CloseAfterPoll = false;
    int Closes = 0;

private:
    std::string _url;
};

} // namespace NetTest
