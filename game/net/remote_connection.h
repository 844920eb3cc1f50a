// The WebSocket connection to the game server: connects with a time-out, reads and writes on
// its own thread, and hands decoded messages over through a queue.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "game/net/connection.h"

namespace Taluma::Game::Net {

struct TransportOptions {
    // Extra certificate authorities (a PEM file) trusted beside the system's; empty for none.
    std::string TrustFile;
    double ConnectTimeout = 8;
    // Protocol-level pings go out after this long without traffic.
    double KeepAlive = 15;
};

class RemoteConnection final : public IConnection {
public:
    // The largest message accepted; a bigger one ends the connection as lost.
    static constexpr size_t MaxMessage = 16u << 20;

    explicit RemoteConnection(std::string url, const TransportOptions& options = {});
    // Never waits for a lookup or a connect: the worker finishes on its own.
    ~RemoteConnection() override;
    RemoteConnection(const RemoteConnection&) = delete;
    RemoteConnection& operator=(const RemoteConnection&) = delete;

    const std::string& Url() const override { return _url; }
    ConnectionState Status() const override;
    std::optional<std::string> Error() const override;
    void Send(const Core::Net::NetMessage& message) override;
    std::vector<std::unique_ptr<Core::Net::NetMessage>> Poll() override;
    void Close() override;

    static ConnectionFactory Factory(const TransportOptions& options = {});

    // What the worker and the main thread share.
    struct Shared;

private:
    struct SessionHandle;

    std::string _url;
    std::shared_ptr<Shared> _shared;
    std::shared_ptr<SessionHandle> _handle;
    std::thread _worker;
};

} // namespace Taluma::Game::Net
