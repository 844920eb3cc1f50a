// A connection from the real request client to the stand-in server in memory: what the client
// sends reaches the server at once, and what the server sends waits for the client's poll.
#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "game/net/connection.h"
#include "tests/server/server_harness.h"

namespace Taluma::Game::Service::Testing {

class ServerLink final : public Net::IConnection {
public:
    ServerLink(Server::Testing::World& world, std::string url)
        : _world(world), _url(std::move(url)), _id(world.Server->Connect()) {}
    ~ServerLink() override { Close(); }

    const std::string& Url() const override { return _url; }
    Net::ConnectionState Status() const override { return _state; }
    std::optional<std::string> Error() const override { return std::nullopt; }
    void Send(const Core::Net::NetMessage& message) override {
        if (_state == Net::ConnectionState::Closed)
            return;
        Sent.push_back(std::type_index(typeid(message)));
        _world.Server->Receive(_id, Core::Net::Wire::Encode(message));
        _world.Pump();
    }
    std::vector<std::unique_ptr<Core::Net::NetMessage>> Poll() override {
        std::vector<std::unique_ptr<Core::Net::NetMessage>> out;
        auto& inbox = _world.Inbox[_id];
        for (; _seen < inbox.size(); ++_seen)
            out.push_back(Core::Net::Wire::Decode(Core::Net::Wire::Encode(*inbox[_seen])));
        if (_world.ClosedBy.count(_id))
            _state = Net::ConnectionState::Closed;
        return out;
    }
    void Close() override {
        if (_state == Net::ConnectionState::Closed)
            return;
        _state = Net::ConnectionState::Closed;
        _world.Server->Disconnect(_id);
        _world.Pump();
    }

    // Types of the messages sent, in order.
    std::vector<std::type_index> Sent;
    template <class T>
    int Count() const {
        return static_cast<int>(std::count(Sent.begin(), Sent.end(), std::type_index(typeid(T))));
    }

private:
    Server::Testing::World& _world;
    std::string _url;
    Server::ConnId _id;
    Net::ConnectionState _state = Net::ConnectionState::Open;
    size_t _seen = 0;
};

} // namespace Taluma::Game::Service::Testing
