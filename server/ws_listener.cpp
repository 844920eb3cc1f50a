// Boost.Beast WebSocket transport for the game server: one thread, one strand of work.
#include "server/ws_listener.h"

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <spdlog/spdlog.h>
#include <stdexcept>
#include <vector>

namespace Taluma::Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ws = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// How much of a message one read takes at most.
constexpr size_t PieceBytes = 64 * 1024;

class Hub;

// One client socket: the upgrade, a read loop and a queue of writes. It reads one message at a
// time, and only while its replies are few and the server is not checking its password.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(tcp::socket socket, Hub& hub) : _ws(std::move(socket)), _hub(hub) {}
    void Start();
    void Queue(std::vector<uint8_t> bytes);
    void CloseAfterWrites();
    // Closes the socket of an upgrade that took too long; its pending reads end with an error.
    void Abandon();
    // Reads the next message unless something holds it back.
    void ReadOn();
    bool Upgraded() const { return _upgraded; }
    ConnId Id = 0;
    int64_t ArrivedMs = 0;

private:
    void Read();
    void OnPiece();
    void Write();
    void Gone();

    ws::stream<beast::tcp_stream> _ws;
    Hub& _hub;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _upgrade;
    std::deque<std::vector<uint8_t>> _writes;
    size_t _queued = 0; // bytes in _writes
    bool _upgraded = false;
    bool _reading = false;
    bool _writing = false;
    bool _closing = false;
    bool _gone = false;
};

// Ties peers to the game server and carries its output to them.
class Hub {
public:
    Hub(GameServer& server, Clock clock, int64_t handshakeLimitMs, Backlog backlog)
        : Server(server), Now(std::move(clock)), HandshakeLimitMs(handshakeLimitMs), Limits(backlog) {}

    // A new socket: its upgrade must be done within the limit.
    void Arrived(const std::shared_ptr<Peer>& p) {
        p->ArrivedMs = Now();
        Waiting.push_back(p);
    }
    // Closes the sockets whose upgrade is overdue, so that idle ones are not held forever.
    void Sweep() {
        const int64_t now = Now();
        std::erase_if(Waiting, [&](const std::weak_ptr<Peer>& w) {
            const auto p = w.lock();
            if (!p || p->Upgraded())
                return true;
            if (now - p->ArrivedMs < HandshakeLimitMs)
                return false;
            spdlog::info("a socket sent no WebSocket upgrade within {} ms and is closed", HandshakeLimitMs);
            p->Abandon();
            return true;
        });
    }

    void Add(const std::shared_ptr<Peer>& p, const std::string& from) {
        p->Id = Server.Connect();
        Peers[p->Id] = p;
        spdlog::info("connection {} opened from {}", p->Id, from);
    }
    void Remove(ConnId id) {
        Held.erase(id);
        if (Peers.erase(id) > 0) {
            Server.Disconnect(id);
            spdlog::info("connection {} closed", id);
        }
        Flush();
    }
    // Password work is done: its answers go out and the sockets that waited read on.
    void Collected() {
        Server.Collect();
        Flush();
        std::vector<ConnId> ready;
        for (const ConnId id : Held)
            if (!Server.Waiting(id))
                ready.push_back(id);
        for (const ConnId id : ready) {
            Held.erase(id);
            if (const auto it = Peers.find(id); it != Peers.end())
                it->second->ReadOn();
        }
    }
    void Flush() {
        for (auto& o : Server.TakeOutgoing()) {
            const auto it = Peers.find(o.Conn);
            if (it == Peers.end())
                continue;
            if (o.Close)
                it->second->CloseAfterWrites();
            else
                it->second->Queue(std::move(o.Bytes));
        }
    }

    GameServer& Server;
    Clock Now;
    int64_t HandshakeLimitMs;
    Backlog Limits;
    std::map<ConnId, std::shared_ptr<Peer>> Peers;
    std::vector<std::weak_ptr<Peer>> Waiting;
    // Peers not read from while the server checks their password.
    std::set<ConnId> Held;
};

void Peer::Start() {
    auto self = shared_from_this();
    http::async_read(_ws.next_layer(), _buffer, _upgrade, [self](beast::error_code ec, size_t) {
        if (ec)
            return;
        if (!ws::is_upgrade(self->_upgrade) || self->_upgrade.target() != "/ws") {
            beast::error_code ignored;
            self->_ws.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
            return;
        }
        // No limit of the socket's own: the server's is counted as the pieces come, so that a
        // message too long is answered like any other breach of the protocol.
        self->_ws.read_message_max(0);
        self->_ws.set_option(ws::stream_base::timeout::suggested(beast::role_type::server));
        self->_ws.binary(true);
        self->_ws.async_accept(self->_upgrade, [self](beast::error_code ec2) {
            if (ec2)
                return;
            self->_upgraded = true;
            beast::error_code ignored;
            const auto remote = self->_ws.next_layer().socket().remote_endpoint(ignored);
            self->_hub.Add(self, remote.address().to_string() + ":" + std::to_string(remote.port()));
            self->_buffer.consume(self->_buffer.size());
            self->ReadOn();
        });
    });
}

void Peer::Abandon() {
    beast::error_code ignored;
    _ws.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
    _ws.next_layer().socket().close(ignored);
}

void Peer::ReadOn() {
    if (_gone || _closing || _reading || !_upgraded || _queued > _hub.Limits.PauseBytes)
        return; // a drained write calls again
    if (_hub.Server.Waiting(Id)) {
        _hub.Held.insert(Id);
        return;
    }
    Read();
}

void Peer::Read() {
    auto self = shared_from_this();
    _reading = true;
    _ws.async_read_some(_buffer, PieceBytes, [self](beast::error_code ec, size_t) {
        self->_reading = false;
        if (ec) {
            self->Gone();
            return;
        }
        self->OnPiece();
    });
}

void Peer::OnPiece() {
    if (_buffer.size() > GameServer::MaxMessage) {
        // Too long before its end: the sender is kicked, and the close that follows reads and
        // drops the rest, so no more of it is kept.
        _buffer.consume(_buffer.size());
        _hub.Server.Overlong(Id);
        _hub.Flush();
        return;
    }
    if (!_ws.is_message_done()) {
        Read();
        return;
    }
    const auto data = _buffer.cdata();
    _hub.Server.Receive(Id, std::span(static_cast<const uint8_t*>(data.data()), data.size()));
    _buffer.consume(_buffer.size());
    _hub.Flush();
    ReadOn();
}

void Peer::Queue(std::vector<uint8_t> bytes) {
    if (_gone || _closing)
        return;
    _queued += bytes.size();
    _writes.push_back(std::move(bytes));
    if (_queued > _hub.Limits.MaxBytes) {
        // What is being written stays until its write ends, which the closed socket makes soon.
        spdlog::warn("connection {} left {} bytes of replies untaken and is closed", Id, _queued);
        _closing = true;
        if (_writing)
            _writes.erase(_writes.begin() + 1, _writes.end());
        else
            _writes.clear();
        _queued = 0;
        Abandon();
        // Not at once: the hub may be walking its peers.
        asio::post(_ws.get_executor(), [self = shared_from_this()] { self->Gone(); });
        return;
    }
    if (!_writing)
        Write();
}

void Peer::CloseAfterWrites() {
    _closing = true;
    if (!_writing)
        Write();
}

void Peer::Write() {
    auto self = shared_from_this();
    if (_writes.empty()) {
        _writing = false;
        if (_closing && !_gone) {
            _writing = true;
            _ws.async_close(ws::close_code::normal, [self](beast::error_code) { self->Gone(); });
        }
        return;
    }
    _writing = true;
    _ws.async_write(asio::buffer(_writes.front()), [self](beast::error_code ec, size_t) {
        if (ec) {
            self->_writing = false;
            self->Gone();
            return;
        }
        if (!self->_writes.empty()) {
            self->_queued -= std::min(self->_queued, self->_writes.front().size());
            self->_writes.pop_front();
        }
        self->Write();
        self->ReadOn();
    });
}

void Peer::Gone() {
    if (_gone)
        return;
    _gone = true;
    _hub.Remove(Id);
}

// Takes new sockets. A failed accept (out of descriptors, most often) is logged once and tried
// again after a pause that grows while it keeps failing, so that sockets are taken again as
// soon as descriptors are free, without spinning on a listening socket that stays readable.
struct Acceptance {
    static constexpr int64_t FirstPauseMs = 10;
    static constexpr int64_t LongestPauseMs = 1000;

    tcp::acceptor& Acceptor;
    Hub& Hubs;
    asio::steady_timer Retry;
    int64_t PauseMs = 0; // 0 while accepts succeed

    void Next() {
        if (!Acceptor.is_open())
            return;
        Acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted || !Acceptor.is_open())
                return;
            if (ec) {
                if (PauseMs == 0)
                    spdlog::warn("cannot take a new connection ({}); trying again shortly", ec.message());
                PauseMs = PauseMs == 0 ? FirstPauseMs : std::min(PauseMs * 2, LongestPauseMs);
                Retry.expires_after(std::chrono::milliseconds(PauseMs));
                Retry.async_wait([this](beast::error_code e) {
                    if (!e)
                        Next();
                });
                return;
            }
            if (PauseMs != 0) {
                spdlog::info("taking new connections again");
                PauseMs = 0;
            }
            auto peer = std::make_shared<Peer>(std::move(socket), Hubs);
            Hubs.Arrived(peer);
            peer->Start();
            Next();
        });
    }
};

// Steps fights at their deadlines and closes overdue upgrades; between fights it looks in
// now and then.
void Pace(asio::steady_timer& timer, Hub& hub) {
    hub.Server.Tick();
    hub.Flush();
    hub.Sweep();
    int64_t waitMs = 50;
    if (const auto next = hub.Server.NextDeadlineMs())
        waitMs = std::clamp<int64_t>(*next - hub.Now(), 0, 50);
    timer.expires_after(std::chrono::milliseconds(waitMs));
    timer.async_wait([&timer, &hub](beast::error_code ec) {
        if (!ec)
            Pace(timer, hub);
    });
}

} // namespace

struct Listener::Impl {
    Impl(GameServer& server, Clock clock, int64_t handshakeLimitMs, Backlog backlog)
        : Server(server), Hubs(server, std::move(clock), handshakeLimitMs, backlog) {}

    GameServer& Server;
    asio::io_context Io{1};
    Hub Hubs;
    tcp::acceptor Acceptor{Io};
    Acceptance Accepting{Acceptor, Hubs, asio::steady_timer{Io}};
    asio::steady_timer Pacer{Io};
    asio::steady_timer Last{Io};
    bool Stopping = false;

    void Close() {
        if (Stopping)
            return;
        Stopping = true;
        beast::error_code ignored;
        Acceptor.close(ignored);
        Accepting.Retry.cancel();
        Server.Shutdown();
        Hubs.Flush();
        Pacer.cancel();
        // Give the kicks a moment to leave, then stop.
        Last.expires_after(std::chrono::milliseconds(300));
        Last.async_wait([this](beast::error_code) { Io.stop(); });
    }
};

Listener::Listener(GameServer& server, const std::string& host, uint16_t port, Clock clock,
                   int64_t handshakeLimitMs, Backlog backlog)
    : _impl(std::make_unique<Impl>(server, std::move(clock), handshakeLimitMs, backlog)) {
    beast::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    if (ec)
        throw std::runtime_error("not an address: " + host);
    const tcp::endpoint at(address, port);
    auto& acceptor = _impl->Acceptor;
    acceptor.open(at.protocol(), ec);
    if (!ec)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(at, ec);
    if (!ec)
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 ec.message());
    // Called on the thread that did the work; the answers are taken on the serving thread.
    server.OnWorkDone([impl = _impl.get()] { asio::post(impl->Io, [impl] { impl->Hubs.Collected(); }); });
}

Listener::~Listener() {
    _impl->Server.OnWorkDone({});
}

std::string Listener::Host() const {
    beast::error_code ignored;
    return _impl->Acceptor.local_endpoint(ignored).address().to_string();
}

uint16_t Listener::Port() const {
    beast::error_code ignored;
    return _impl->Acceptor.local_endpoint(ignored).port();
}

void Listener::Run() {
    Impl& i = *_impl;
    i.Accepting.Next();
    Pace(i.Pacer, i.Hubs);
    i.Io.run();
}

void Listener::Stop() {
    asio::post(_impl->Io, [this] { _impl->Close(); });
}

void Listener::Post(std::function<void(GameServer&)> work) {
    asio::post(_impl->Io, [this, work = std::move(work)] {
        work(_impl->Server);
        _impl->Hubs.Flush();
    });
}

void Serve(GameServer& server, const std::string& host, uint16_t port, int64_t handshakeLimitMs,
           const std::function<void(const std::string&, uint16_t)>& ready) {
    Listener listener(server, host, port, SystemNowMs, handshakeLimitMs);
    asio::signal_set signals(listener._impl->Io, SIGINT, SIGTERM);
    signals.async_wait([&](beast::error_code ec, int sig) {
        if (ec)
            return;
        spdlog::info("signal {}: settling fights and closing", sig);
        listener._impl->Close();
    });
    ready(listener.Host(), listener.Port());
    listener.Run();
}

} // namespace Taluma::Server
