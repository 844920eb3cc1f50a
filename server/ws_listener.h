// The server's socket side: WebSocket connections on "/ws", fed into the game server.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/game_server.h"

namespace Taluma::Server {

// Listens on host:port (0 picks a free port) and serves until SIGINT or SIGTERM, after which
// every fight is settled and everybody kicked. ready gets the address once listening.
// Throws std::runtime_error when the address cannot be taken.
void Serve(GameServer& server, const std::string& host, uint16_t port,
           const std::function<void(const std::string& host, uint16_t port)>& ready);

} // namespace Taluma::Server
