// A server address taken apart: ws:// or wss://, host, port and path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Taluma::Game::Net {

struct ServerUrl {
    bool Secure = false;
    std::string Host;
    std::string Port;
    std::string Target = "/";

    // None for anything but a ws:// or wss:// address with a host.
    static std::optional<ServerUrl> Parse(std::string_view url);
    // The host and port as the handshake names them; an IPv6 address goes in brackets.
    std::string Authority() const;
};

} // namespace Taluma::Game::Net
