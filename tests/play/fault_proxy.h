// A bad network between the game and its server: a loopback TCP relay that can hold the bytes
// back, cut every connection, and turn new ones away, on its own thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Taluma::App::Testing {

class FaultProxy {
public:
    // Relays to 127.0.0.1:target from a free port of its own.
    explicit FaultProxy(uint16_t target);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    uint16_t Port() const;
    // The game's address for the server behind the relay.
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/ws"; }

    // Bytes read from now on wait this long (real milliseconds) before they go on, in order.
    void Delay(int ms);
    // Cuts every open connection.
    void Drop();
    // New connections are closed as soon as they come.
    void Refuse(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Taluma::App::Testing
