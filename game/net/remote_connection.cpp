// The transport over Boost.Beast and OpenSSL. Everything that touches the socket runs on the
// worker's I/O thread; the main thread meets it only in the shared queues, the state and the
// error text, and by posting work to it.
#include "game/net/remote_connection.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>

#include "core/net/wire.h"
#include "core/text/loc.h"
#include "engine/platform/log.h"
#include "game/net/server_url.h"

namespace Taluma::Game::Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Core::Texts::Loc::T;

// Runs one WebSocket session on a worker thread and shares this block with the main thread. The
// worker parses the address, builds a plain or TLS Session and runs Io until nothing is pending;
// the session resolves, connects, shakes hands and then reads in a loop that fills Inbox. The main
// thread drains Inbox with Poll and posts Send and Close through the handle, so the session's own
// fields need no lock. A session that fails stores its error before its state, so whoever sees
// that Closed can already read the reason.
struct RemoteConnection::Shared {
    std::atomic<ConnectionState> State{ConnectionState::Connecting};
    // Set once the client closed: the worker's failures after that say nothing.
    std::atomic<bool> Cancelled{false};
    // Once set, Send drops messages instead of posting them.
    std::atomic<bool> OutboxComplete{false};
    // The worker's last store; the destructor reads it to choose between joining and detaching.
    std::atomic<bool> Finished{false};

    // Guards Error and Inbox; the flags above are atomics and are read without it.
    mutable std::mutex Lock;
    std::optional<std::string> Error;
    std::deque<std::unique_ptr<Core::Net::NetMessage>> Inbox;

    asio::io_context Io;

    std::optional<std::string> GetError() const {
        std::lock_guard lock(Lock);
        return Error;
    }
    void SetError(std::string text, bool onlyIfUnset) {
        std::lock_guard lock(Lock);
        if (!onlyIfUnset || !Error)
            Error = std::move(text);
    }
};

namespace {

using Shared = RemoteConnection::Shared;

// An aborted operation reads as a time-out, because Teardown cancels whatever is pending when the
// connect limit expires.
std::string Friendly(const beast::error_code& ec, bool timedOut) {
    if (timedOut || ec == asio::error::operation_aborted)
        return T("Serwer nie odpowiada.").str();
    return T("Nie można połączyć z serwerem.").str();
}

// One session over a plain or a TLS stream; lives on the I/O thread, kept alive by its
// pending operations.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;
    using Socket = websocket::stream<Stream>;

    // Members are initialised in declaration order, so _shared must stay declared above _resolver,
    // _timer and _ws, which take their Io from it; the parameter has been moved from by then.
    Session(std::shared_ptr<Shared> shared, ServerUrl url, TransportOptions options, asio::ssl::context* tls)
        : _shared(std::move(shared)), _url(std::move(url)), _options(std::move(options)),
          _resolver(_shared->Io), _timer(_shared->Io), _ws(MakeSocket(_shared->Io, tls)) {}

    void Start() {
        auto self = this->shared_from_this();
        // One limit spans the lookup, the connect, the TLS step and the WebSocket handshake; it is
        // cancelled only when the last of these succeeds.
        _timer.expires_after(Duration(_options.ConnectTimeout));
        _timer.async_wait([self](beast::error_code ec) {
            if (!ec && self->_shared->State.load() == ConnectionState::Connecting) {
                // Teardown reports nothing itself: it aborts the pending step, whose handler calls
                // Fail, and Fail reads this flag to choose the text. It must therefore be set
                // first.
                self->_timedOut = true;
                self->Teardown();
            }
        });
        _resolver.async_resolve(_url.Host, _url.Port,
                                [self](beast::error_code ec, tcp::resolver::results_type r) {
                                    if (ec)
                                        return self->Fail(ec);
                                    self->OnResolved(r);
                                });
    }

    // From the main thread, by a post: a normal close when open, else drop everything.
    void Close() {
        // An open session closes politely, one not yet open is torn down at once, and a repeated
        // call during a close does nothing because the first one is already finishing.
        if (_open && !_closing) {
            _closing = true;
            auto self = this->shared_from_this();
            // Limits the wait for the server's close reply to three seconds. Re-arming the timer
            // cancels any earlier wait, whose handler then gets an error and does nothing.
            _timer.expires_after(std::chrono::seconds(3));
            _timer.async_wait([self](beast::error_code ec) {
                if (!ec)
                    self->Teardown();
            });
            _ws.async_close(websocket::close_reason(websocket::close_code::normal, "bye"),
                            [self](beast::error_code) { self->Teardown(); });
        } else if (!_open) {
            Teardown();
        }
    }

    void Write(std::shared_ptr<std::vector<uint8_t>> bytes) {
        if (_failed || _closing)
            return;
        // Messages may be queued before the handshake is done: WriteNext holds them back until
        // _open is set, and the handshake's handler then starts the queue.
        _writes.push_back(std::move(bytes));
        WriteNext();
    }

private:
    // The two stream types take different constructor arguments, so the choice is made at compile
    // time. The secure branch dereferences tls, which must not be null there.
    static Socket MakeSocket(asio::io_context& io, asio::ssl::context* tls) {
        if constexpr (Secure)
            return Socket(io, *tls);
        else
            return Socket(io);
    }
    // Goes through a floating-point duration so that fractions survive: 0.5 becomes half a second,
    // not zero.
    static asio::steady_timer::duration Duration(double seconds) {
        return std::chrono::duration_cast<asio::steady_timer::duration>(
            std::chrono::duration<double>(seconds));
    }

    void OnResolved(const tcp::resolver::results_type& results) {
        auto self = this->shared_from_this();
        beast::get_lowest_layer(_ws).async_connect(results,
                                                   [self](beast::error_code ec, const tcp::endpoint&) {
                                                       if (ec)
                                                           return self->Fail(ec);
                                                       if constexpr (Secure)
                                                           self->StartTls();
                                                       else
                                                           self->StartHandshake();
                                                   });
    }

    void StartTls() {
        // Without this compile-time test the plain stream would not build, as its next layer has
        // no TLS handle or verification.
        if constexpr (Secure) {
            auto& tls = _ws.next_layer();
            // The name goes out for the server to pick its certificate, and the certificate
            // must be for that name and signed by a trusted authority.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), _url.Host.c_str()))
                return Fail(
                    beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(_url.Host));
            auto self = this->shared_from_this();
            tls.async_handshake(asio::ssl::stream_base::client, [self](beast::error_code ec) {
                if (ec)
                    return self->Fail(ec);
                self->StartHandshake();
            });
        }
    }

    void StartHandshake() {
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = Duration(_options.ConnectTimeout);
        // With the default KeepAlive of 15, a quiet connection is pinged after 15 seconds and
        // given up after 30 if nothing comes back.
        timeouts.idle_timeout = Duration(_options.KeepAlive * 2); // a ping at half of it
        timeouts.keep_alive_pings = true;
        _ws.set_option(timeouts);
        _ws.read_message_max(RemoteConnection::MaxMessage);
        _ws.binary(true);
        auto self = this->shared_from_this();
        const std::string host = _url.Authority();
        _ws.async_handshake(host, _url.Target, [self](beast::error_code ec) {
            if (ec)
                return self->Fail(ec);
            self->_timer.cancel();
            auto connecting = ConnectionState::Connecting;
            // Set before the exchange below, so that a Close called from there takes the polite
            // path with a close frame.
            self->_open = true;
            // Moves to Open only from Connecting. A plain store could overwrite the Closed that
            // the main thread's Close wrote in the meantime and bring an ended session back.
            if (!self->_shared->State.compare_exchange_strong(connecting, ConnectionState::Open))
                return self->Close(); // closed from this side while connecting
            self->Read();
            if (!self->_writes.empty())
                self->WriteNext();
        });
    }

    void Read() {
        auto self = this->shared_from_this();
        // One call yields at most 65536 bytes and may stop in the middle of a message. The buffer
        // is a member because it must outlive the call, and one is enough because the next read
        // starts only after this piece has been copied.
        _ws.async_read_some(asio::buffer(_piece), [self](beast::error_code ec, size_t size) {
            if (ec)
                return self->Fail(ec);
            self->OnPiece(size);
        });
    }

    void OnPiece(size_t size) {
        // Checked before the copy, so _message never grows beyond the limit of 16 << 20, that is
        // 16777216 bytes. Returning without another Read ends the loop.
        if (_message.size() + size > RemoteConnection::MaxMessage)
            return Fail(websocket::error::message_too_big);
        _message.insert(_message.end(), _piece.begin(), _piece.begin() + static_cast<ptrdiff_t>(size));
        // A message of 100000 bytes needs at least two pieces; only the last one gets here, and
        // the swap leaves _message empty for the next message.
        if (_ws.is_message_done()) {
            std::vector<uint8_t> bytes;
            bytes.swap(_message);
            Deliver(bytes);
        }
        Read();
    }

    void Deliver(const std::vector<uint8_t>& bytes) {
        try {
            // Decoding happens before the lock is taken, so the main thread's Poll waits only for
            // the push. A message that throws here is logged and dropped, and reading goes on.
            auto message = Core::Net::Wire::Decode(bytes);
            if (message) {
                std::lock_guard lock(_shared->Lock);
                _shared->Inbox.push_back(std::move(message));
            }
        } catch (const std::exception& e) {
            Engine::Log::Warn(std::string("[Taluma] Zła wiadomość z serwera: ") + e.what());
        }
    }

    // One message at a time, in order; the handler keeps its bytes alive until it is done.
    void WriteNext() {
        // The WebSocket stream allows one write at a time, so _writing keeps a second from
        // starting; the finished write calls back here for the next message.
        if (!_open || _closing || _failed || _writing || _writes.empty())
            return;
        auto bytes = std::move(_writes.front());
        _writes.pop_front();
        _writing = true;
        auto self = this->shared_from_this();
        _ws.async_write(asio::buffer(*bytes), [self, bytes](beast::error_code ec, size_t) {
            self->_writing = false;
            if (ec) {
                if (!self->_shared->Cancelled.load())
                    self->_shared->SetError(Friendly(ec, false), true);
                return;
            }
            self->WriteNext();
        });
    }

    // The end of the session from the worker's side: the reason first, then the state.
    void Fail(beast::error_code ec) {
        // Teardown aborts the other pending operations, and their handlers come here too; only the
        // first failure may choose the text.
        if (_failed)
            return;
        _failed = true;
        if (!_shared->Cancelled.load()) {
            // A close by the server keeps an error that is already set, while a loss or a failed
            // connect replaces it.
            if (ec == websocket::error::closed)
                _shared->SetError(T("Serwer zamknął połączenie.").str(), true);
            else if (_open)
                _shared->SetError(T("Utracono połączenie z serwerem.").str(), false);
            else
                _shared->SetError(Friendly(ec, _timedOut), false);
        }
        _shared->OutboxComplete.store(true);
        _shared->State.store(ConnectionState::Closed);
        Teardown();
    }

    // May run more than once, for instance after a time-out and again from Fail. With the socket
    // closed the pending handlers finish with errors and let go of the session, which leaves
    // Io.run without work so that it can return.
    void Teardown() {
        _timer.cancel();
        _resolver.cancel();
        beast::error_code ignored;
        // The overloads taking an error code do not throw, which matters because the socket may
        // not be connected yet or may be closed already.
        beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).socket().close(ignored);
        _writes.clear(); // those not yet handed to the socket
    }

    std::shared_ptr<Shared> _shared;
    ServerUrl _url;
    TransportOptions _options;
    tcp::resolver _resolver;
    asio::steady_timer _timer;
    Socket _ws;
    std::array<uint8_t, 65536> _piece{};
    std::vector<uint8_t> _message;
    std::deque<std::shared_ptr<std::vector<uint8_t>>> _writes;
    // Plain bools suffice for these flags: once the session is started, only handlers on the I/O
    // thread touch them.
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _failed = false;
    bool _timedOut = false;
};

} // namespace

// The session that posted work reaches, whatever its stream; set on the I/O thread before
// it runs any post, and only used there.
struct RemoteConnection::SessionHandle {
    struct {
        std::function<void()> Close;
        std::function<void(std::shared_ptr<std::vector<uint8_t>>)> Write;
    } Work;
};

// Returns without waiting for the network. Even the address is parsed on the worker, so a bad one
// shows up as Error and a Closed state, not as an exception from here.
RemoteConnection::RemoteConnection(std::string url, const TransportOptions& options)
    : _url(std::move(url)), _shared(std::make_shared<Shared>()) {
    auto handle = std::make_shared<SessionHandle>();
    _handle = handle;
    // Captures copies and not this, so the thread can go on after the connection object is
    // destroyed.
    _worker = std::thread([shared = _shared, handle, url = _url, options] {
        // Declared outside the try block so that the context outlives Io.run, during which the TLS
        // stream uses it.
        std::optional<asio::ssl::context> tls;
        const auto parsed = ServerUrl::Parse(url);
        try {
            if (!parsed)
                throw std::runtime_error("Invalid server address: " + url);
            if (parsed->Secure) {
                tls.emplace(asio::ssl::context::tls_client);
                tls->set_default_verify_paths();
                if (!options.TrustFile.empty())
                    tls->load_verify_file(options.TrustFile);
                auto session = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
                    shared, *parsed, options, &*tls);
                // Filled before Io.run, which is what executes posted work, so a Send or Close
                // posted early still finds its target.
                handle->Work = {[session] { session->Close(); }, [session](auto b) { session->Write(b); }};
                session->Start();
            } else {
                auto session =
                    std::make_shared<Session<beast::tcp_stream>>(shared, *parsed, options, nullptr);
                handle->Work = {[session] { session->Close(); }, [session](auto b) { session->Write(b); }};
                session->Start();
            }
            // Blocks for the whole session and returns once no operation is pending.
            shared->Io.run();
        } catch (const std::exception& e) {
            if (!shared->Cancelled.load())
                shared->SetError(e.what(), false);
        }
        // Releases the session. A post left unrun in Io holds the handle, and through it the
        // session would hold Shared, which owns Io: a ring that would never be freed.
        handle->Work = {};
        shared->OutboxComplete.store(true);
        shared->State.store(ConnectionState::Closed);
        shared->Finished.store(true);
    });
}

RemoteConnection::~RemoteConnection() {
    try {
        Close();
        // Joining is chosen only when the worker has made its last store, so the wait is
        // negligible; otherwise the thread is left to end with its own shares.
        if (_shared->Finished.load())
            _worker.join();
        else
            _worker.detach();
    } catch (...) {
        // Posting the close fails only for want of memory, joining only on a broken thread. The
        // worker holds its own share of the state, so it may be left to end on its own.
        if (_worker.joinable())
            _worker.detach();
    }
}

ConnectionState RemoteConnection::Status() const {
    return _shared->State.load();
}

std::optional<std::string> RemoteConnection::Error() const {
    return _shared->GetError();
}

void RemoteConnection::Send(const Core::Net::NetMessage& message) {
    if (_shared->State.load() == ConnectionState::Closed || _shared->OutboxComplete.load())
        return;
    std::shared_ptr<std::vector<uint8_t>> bytes;
    try {
        // Encoded on the caller's thread, so the message need not outlive this call. One that
        // cannot be encoded is dropped without a report.
        bytes = std::make_shared<std::vector<uint8_t>>(Core::Net::Wire::Encode(message));
    } catch (const std::exception&) {
        return;
    }
    // Posts run in the order they were made, which keeps the messages in order; the handle is
    // copied because this object may be gone by then.
    asio::post(_shared->Io, [handle = _handle, bytes] {
        if (handle->Work.Write)
            handle->Work.Write(bytes);
    });
}

// Hands over ownership of everything received so far, oldest first. It does not look at the state,
// so messages that arrived before a close can still be fetched.
std::vector<std::unique_ptr<Core::Net::NetMessage>> RemoteConnection::Poll() {
    std::vector<std::unique_ptr<Core::Net::NetMessage>> out;
    std::lock_guard lock(_shared->Lock);
    out.reserve(_shared->Inbox.size());
    for (auto& m : _shared->Inbox)
        out.push_back(std::move(m));
    _shared->Inbox.clear();
    return out;
}

void RemoteConnection::Close() {
    if (_shared->State.load() == ConnectionState::Closed)
        return;
    // Set before the state, so that the failures this close provokes on the worker do not leave an
    // error text.
    _shared->Cancelled.store(true);
    _shared->OutboxComplete.store(true);
    _shared->State.store(ConnectionState::Closed);
    asio::post(_shared->Io, [handle = _handle] {
        if (handle->Work.Close)
            handle->Work.Close();
    });
}

ConnectionFactory RemoteConnection::Factory(const TransportOptions& options) {
    // The options are copied into the factory, so it can be kept and called repeatedly; each call
    // starts a new connection at once.
    return [options](const std::string& url) { return std::make_unique<RemoteConnection>(url, options); };
}

} // namespace Taluma::Game::Net
