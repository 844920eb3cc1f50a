// Parsing of the server's WebSocket address.
#include "game/net/server_url.h"

#include <algorithm>
#include <cctype>

namespace Taluma::Game::Net {

// Cuts pieces off the front of the address: scheme, then authority up to the first slash, question
// mark or hash, then target. Host and Port come from the authority. The first rule broken ends the
// parse with none, so a caller never sees a half-filled result.
std::optional<ServerUrl> ServerUrl::Parse(std::string_view url) {
    ServerUrl parsed;
    // Only the first six characters, the length of the longer scheme, are lowered for the
    // comparison. The host and target keep their case.
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 6)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.starts_with("wss://")) {
        parsed.Secure = true;
        url.remove_prefix(6);
    } else if (lower.starts_with("ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    const size_t slash = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, slash);
    if (slash != std::string_view::npos) {
        std::string_view rest = url.substr(slash);
        rest = rest.substr(0, rest.find('#'));
        parsed.Target = rest.starts_with('?') ? "/" + std::string(rest) : std::string(rest);
    }
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt; // no credentials in the address
    std::string_view port;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        // The brackets are dropped here and put back by Authority: "[::1]:8080" gives Host "::1"
        // and Port "8080".
        parsed.Host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':'))
                return std::nullopt;
            port = after.substr(1);
        }
    } else {
        const size_t colon = authority.rfind(':');
        parsed.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos)
            port = authority.substr(colon + 1);
    }
    if (parsed.Host.empty())
        return std::nullopt;
    if (!port.empty()) {
        if (port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // At most five digits have passed the test above, so stoi can't throw or overflow; 99999
        // is the largest value it can meet.
        const int number = std::stoi(std::string(port));
        if (number == 0 || number > 65535)
            return std::nullopt;
        parsed.Port = std::string(port);
    } else {
        parsed.Port = parsed.Secure ? "443" : "80";
    }
    return parsed;
}

std::string ServerUrl::Authority() const {
    if (Host.find(':') != std::string::npos)
        return "[" + Host + "]:" + Port;
    return Host + ":" + Port;
}

} // namespace Taluma::Game::Net
