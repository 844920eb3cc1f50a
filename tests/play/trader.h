// A second player for the journey's market: the game's own request client over its own
// socket, with no window (the game's one window belongs to the first player).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/net/messages.h"
#include "game/net/net_client.h"
#include "tests/play/play_server.h"

namespace Taluma::App::Testing {

class Trader {
public:
    Trader(PlayServer& server) : _net(server.Url()) { _net.Connect(); }
    ~Trader() { _net.Close(); }

    bool Ready() {
        return Pump([&] { return _net.State() == Game::Net::NetClient::Phase::Ready; });
    }

    // Sends a request and waits (in real time, a few seconds at most) for its reply of type T;
    // empty on a refusal, whose code is in Refused.
    template <class T, class R>
    std::optional<T> Ask(R request) {
        std::optional<T> got;
        bool answered = false;
        Refused = Core::Game::ErrorCode::None;
        _net.Ask<T>(
            std::move(request),
            [&](T& reply) {
                got = reply;
                answered = true;
            },
            [&](Core::Game::ErrorCode code) {
                Refused = code;
                answered = true;
            });
        Pump([&] { return answered; });
        return got;
    }

    Core::Game::ErrorCode Refused = Core::Game::ErrorCode::None;

private:
    bool Pump(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            _net.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    Game::Net::NetClient _net;
};

} // namespace Taluma::App::Testing
