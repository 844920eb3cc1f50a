// The server's socket side: WebSocket connections on "/ws", fed into the game server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/game_server.h"

namespace Taluma::Server {

// What one socket may hold of replies it has not taken yet.
struct Backlog {
    // Past this the socket is not read from until its replies drain below it again.
    size_t PauseBytes = 1 << 20;
    // Past this the socket is closed: a peer that never reads cannot grow the server.
    size_t MaxBytes = 4 << 20;
};

// The socket side taken apart from signals, so that it can also serve inside another program:
//
//   Listener listener(server, "127.0.0.1", 0);   // throws when the address cannot be taken
//   std::thread serving([&] { listener.Run(); });
//   listener.Post([](GameServer& s) { ... });     // on the serving thread
//   listener.Stop();                               // settles fights, kicks everybody
//   serving.join();
//
// The clock paces fights and times the upgrades; it must be the one the server was made with.
// The server's password work, if it runs elsewhere, is collected on the serving thread.
class Listener {
public:
    // A socket that has not finished its WebSocket upgrade this long after it came is closed.
    static constexpr int64_t HandshakeLimitMs = 10'000;

    Listener(GameServer& server, const std::string& host, uint16_t port, Clock clock = SystemNowMs,
             int64_t handshakeLimitMs = HandshakeLimitMs, Backlog backlog = {});
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::string Host() const;
    uint16_t Port() const;
    // Serves on the calling thread until stopped.
    void Run();
    // From any thread: settles every fight, kicks everybody and lets Run return shortly after.
    void Stop();
    // From any thread: runs the work on the serving thread, then sends what it made the server
    // say. The game server is one thread's, so this is the only way to touch it while serving.
    void Post(std::function<void(GameServer&)> work);

private:
    friend void Serve(GameServer&, const std::string&, uint16_t, int64_t,
                      const std::function<void(const std::string&, uint16_t)>&);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// Listens on host:port (0 picks a free port) and serves until SIGINT or SIGTERM, after which
// every fight is settled and everybody kicked. ready gets the address once listening.
// Throws std::runtime_error when the address cannot be taken.
void Serve(GameServer& server, const std::string& host, uint16_t port, int64_t handshakeLimitMs,
           const std::function<void(const std::string& host, uint16_t port)>& ready);

} // namespace Taluma::Server
