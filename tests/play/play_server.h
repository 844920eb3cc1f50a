// The stand-in server inside the test, on a free loopback port and a clock the test moves, so
// that the game talks to it over a real socket while its fights keep the game's pace.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "server/game_server.h"
#include "server/ws_listener.h"

namespace Taluma::App::Testing {

class PlayServer {
public:
    explicit PlayServer(const std::filesystem::path& folder, const Server::Options& options = Quick())
        : _now(Server::SystemNowMs()) {
        _server = std::make_unique<Server::GameServer>(
            Server::Storage::Open(folder.string()), [this] { return _now.load(); }, options);
        _listener =
            std::make_unique<Server::Listener>(*_server, "127.0.0.1", 0, [this] { return _now.load(); });
        _serving = std::thread([this] { _listener->Run(); });
    }
    ~PlayServer() {
        _listener->Stop();
        _serving.join();
    }
    PlayServer(const PlayServer&) = delete;
    PlayServer& operator=(const PlayServer&) = delete;

    static Server::Options Quick() {
        Server::Options o;
        o.FastHashing = true;
        o.Seed = 7;
        return o;
    }

    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_listener->Port()) + "/ws"; }
    uint16_t Port() const { return _listener->Port(); }
    int64_t NowMs() const { return _now.load(); }

    // Moves the server's clock on and runs the fight steps due by then.
    void Advance(double seconds) {
        _now += std::llround(seconds * 1000);
        _listener->Post([](Server::GameServer& s) { s.Tick(); });
    }

    // Runs the work on the serving thread and waits for its result.
    template <class F>
    auto Call(F work) -> decltype(work(std::declval<Server::GameServer&>())) {
        using R = decltype(work(std::declval<Server::GameServer&>()));
        std::promise<R> done;
        auto result = done.get_future();
        _listener->Post([&](Server::GameServer& s) {
            if constexpr (std::is_void_v<R>) {
                work(s);
                done.set_value();
            } else {
                done.set_value(work(s));
            }
        });
        return result.get();
    }

private:
    std::atomic<int64_t> _now;
    std::unique_ptr<Server::GameServer> _server;
    std::unique_ptr<Server::Listener> _listener;
    std::thread _serving;
};

} // namespace Taluma::App::Testing
