// The bad network's relay: one pair of sockets a connection, a queue of timed chunks a way.
#include "tests/play/fault_proxy.h"

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

namespace Taluma::App::Testing {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Relays TCP connections on the loopback to a target port while a test delays, cuts or refuses
// them. An accepted socket becomes a Link, which connects onward and then runs two independent
// pipes, one a direction: read, queue with a due time, write when due. Socket work runs in
// handlers on one loop thread, so links need no locks; the test's thread sets atomics or posts
// work to the loop. Pending handlers own a Link, and it goes away with the last of them.
class Link;

// One way of a connection: what was read waits until its time, then is written in order.
struct Pipe {
    Pipe(tcp::socket& from, tcp::socket& to, asio::io_context& io) : From(from), To(to), Timer(io) {}
    tcp::socket& From;
    tcp::socket& To;
    asio::steady_timer Timer;
    std::array<uint8_t, 16384> Buffer{};
    // A deque, because a write in progress points into the front chunk: adding at the back leaves
    // references to other elements valid, which a vector would not promise.
    std::deque<std::pair<Clock::time_point, std::vector<uint8_t>>> Queue;
    // While either flag is set Pump starts nothing, so a pipe has at most one write or one timer
    // wait under way and the bytes of two chunks cannot mix.
    bool Writing = false;
    bool Waiting = false;
};

class Link : public std::enable_shared_from_this<Link> {
public:
    // The pipes keep references to the two sockets, so the sockets must be declared before them
    // and the Link must stay at one address.
    Link(tcp::socket client, asio::io_context& io, const std::atomic<int>& delayMs)
        : _client(std::move(client)), _server(io), _delayMs(delayMs), _up(_client, _server, io),
          _down(_server, _client, io) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // object.
    void Start(uint16_t target) {
        auto self = shared_from_this();
        _server.async_connect({asio::ip::make_address("127.0.0.1"), target},
                              [self](boost::system::error_code ec) {
                                  if (ec) {
                                      self->Close();
                                      return;
                                  }
                                  self->Read(self->_up);
                                  self->Read(self->_down);
                              });
    }

    // Ends both directions at once and may run repeatedly, as each failing read or write calls it;
    // errors from sockets already closed are ignored.
    void Close() {
        boost::system::error_code ignored;
        _client.shutdown(tcp::socket::shutdown_both, ignored);
        _client.close(ignored);
        _server.shutdown(tcp::socket::shutdown_both, ignored);
        _server.close(ignored);
        _up.Timer.cancel();
        _down.Timer.cancel();
    }

private:
    void Read(Pipe& p) {
        auto self = shared_from_this();
        // The handler holds p by reference, which stays valid because p is a member of the Link
        // that self keeps alive.
        p.From.async_read_some(asio::buffer(p.Buffer), [self, &p](boost::system::error_code ec, size_t n) {
            if (ec) {
                self->Close();
                return;
            }
            const auto due = Clock::now() + std::chrono::milliseconds(self->_delayMs.load());
            // A later chunk never overtakes an earlier one.
            const auto at = p.Queue.empty() ? due : std::max(due, p.Queue.back().first);
            // Copied out, since the next read fills the same buffer.
            p.Queue.emplace_back(at, std::vector<uint8_t>(p.Buffer.begin(), p.Buffer.begin() + n));
            self->Pump(p);
            self->Read(p);
        });
    }

    void Pump(Pipe& p) {
        if (p.Writing || p.Waiting || p.Queue.empty() || !p.To.is_open())
            return;
        auto self = shared_from_this();
        if (p.Queue.front().first > Clock::now()) {
            p.Waiting = true;
            p.Timer.expires_at(p.Queue.front().first);
            p.Timer.async_wait([self, &p](boost::system::error_code ec) {
                p.Waiting = false;
                // A cancelled wait arrives with an error and must not pump again.
                if (!ec)
                    self->Pump(p);
            });
            return;
        }
        p.Writing = true;
        asio::async_write(p.To, asio::buffer(p.Queue.front().second),
                          [self, &p](boost::system::error_code ec, size_t) {
                              p.Writing = false;
                              if (ec) {
                                  self->Close();
                                  return;
                              }
                              // The chunk may go only now, as the write was reading from its
                              // memory.
                              p.Queue.pop_front();
                              self->Pump(p);
                          });
    }

    tcp::socket _client;
    tcp::socket _server;
    const std::atomic<int>& _delayMs;
    Pipe _up;
    Pipe _down;
};

} // namespace

struct FaultProxy::Impl {
    // Port 0 lets the system choose a free one, which Port then reports.
    explicit Impl(uint16_t target) : Target(target), Acceptor(Io, {asio::ip::make_address("127.0.0.1"), 0}) {}

    void Accept() {
        Acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
            if (ec)
                return;
            // Refusal comes after the TCP accept: the client's connect can succeed and the
            // connection then closes at once. Links already running go on.
            if (Refusing.load()) {
                boost::system::error_code ignored;
                socket.close(ignored);
            } else {
                auto link = std::make_shared<Link>(std::move(socket), Io, DelayMs);
                // Held weakly, so this list does not keep finished links alive; expired entries
                // are swept at the next accept.
                Links.push_back(link);
                link->Start(Target);
            }
            std::erase_if(Links, [](const std::weak_ptr<Link>& l) { return l.expired(); });
            Accept();
        });
    }

    uint16_t Target;
    asio::io_context Io{1};
    tcp::acceptor Acceptor;
    std::vector<std::weak_ptr<Link>> Links;
    std::atomic<int> DelayMs{0};
    std::atomic<bool> Refusing{false};
    std::thread Thread;
};

FaultProxy::FaultProxy(uint16_t target) : _impl(std::make_unique<Impl>(target)) {
    // Must come before the thread starts: without a pending accept, run would find no work and
    // return at once.
    _impl->Accept();
    _impl->Thread = std::thread([this] { _impl->Io.run(); });
}

FaultProxy::~FaultProxy() {
    try {
        // Closing happens on the loop's thread, where the handlers use the same sockets and list.
        asio::post(_impl->Io, [this] {
            boost::system::error_code ignored;
            _impl->Acceptor.close(ignored);
            for (auto& l : _impl->Links)
                if (auto link = l.lock())
                    link->Close();
        });
        // Closed sockets finish their handlers; then the loop runs dry.
        _impl->Thread.join();
    } catch (...) {
        // Posting fails only for want of memory: stop the loop where it stands.
        _impl->Io.stop();
        // Destroying a thread that is still joinable would end the program.
        if (_impl->Thread.joinable())
            _impl->Thread.join();
    }
}

uint16_t FaultProxy::Port() const {
    return _impl->Acceptor.local_endpoint().port();
}

// Applies to chunks read from now on; those already queued keep their due time.
void FaultProxy::Delay(int ms) {
    _impl->DelayMs = ms;
}

// Returns before the links are closed, and new connections are still accepted afterwards.
void FaultProxy::Drop() {
    asio::post(_impl->Io, [this] {
        for (auto& l : _impl->Links)
            if (auto link = l.lock())
                link->Close();
    });
}

void FaultProxy::Refuse(bool on) {
    _impl->Refusing = on;
}

} // namespace Taluma::App::Testing
