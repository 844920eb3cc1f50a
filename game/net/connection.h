// One attempt at a session with the server, as the request client sees it: messages in and
// out, a state that only moves forward, and the reason it ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/net_message.h"

namespace Taluma::Game::Net {

enum class ConnectionState { Connecting = 0, Open = 1, Closed = 2 };

class IConnection {
public:
    virtual ~IConnection() = default;

    virtual const std::string& Url() const = 0;
    virtual ConnectionState Status() const = 0;
    // Why the connection ended, once it has; none while it runs or when nothing was said.
    virtual std::optional<std::string> Error() const = 0;
    // Queues one message; after the end, or for a message that cannot be encoded, nothing.
    virtual void Send(const Core::Net::NetMessage& message) = 0;
    // Every message received since the previous call, in arrival order.
    virtual std::vector<std::unique_ptr<Core::Net::NetMessage>> Poll() = 0;
    // Ends the connection from this side without waiting for anything; Error is left as it is.
    virtual void Close() = 0;
};

// Makes a connection for an address; it starts connecting at once.
using ConnectionFactory = std::function<std::unique_ptr<IConnection>(const std::string& url)>;

} // namespace Taluma::Game::Net
