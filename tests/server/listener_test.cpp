// The socket side over loopback: the executable's ready line, one server a folder and a port,
// the handshake on "/ws" and a stop signal that kicks everybody; and the listener's limits, a
// kick for a message too long whatever its length, a time limit on the upgrade, a bound on
// the replies a socket leaves untaken, accepts that outlive a lack of descriptors, and password
// work that holds no other socket.
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <malloc.h>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/rules/items/inventory.h"
#include "server/ws_listener.h"
#include "tests/server/server_harness.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

using Taluma::Testing::TempFolder;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = beast::websocket;
using tcp = asio::ip::tcp;

// A started server process with its standard output and error.
struct Process {
    pid_t Pid = -1;
    int Out = -1;
    int Err = -1;

    // maxFiles, when given, is the child's limit of open descriptors.
    explicit Process(const std::vector<std::string>& args, rlim_t maxFiles = 0) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            return;
        Pid = fork();
        if (Pid == 0) {
            if (maxFiles > 0) {
                const rlimit limit{maxFiles, maxFiles};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            dup2(out[1], 1);
            dup2(err[1], 2);
            std::vector<char*> argv;
            std::string bin = TALUMA_SERVER_BIN;
            argv.push_back(bin.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(bin.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        Out = out[0];
        Err = err[0];
    }
    ~Process() {
        if (Pid > 0 && !Reaped) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        close(Out);
        close(Err);
    }
    // What the stream says within the time, up to a newline.
    static std::string Line(int fd, int ms) {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char ch;
            if (read(fd, &ch, 1) != 1)
                break;
            if (ch == '\n')
                break;
            line += ch;
        }
        return line;
    }
    int Wait() {
        int status = 0;
        waitpid(Pid, &status, 0);
        Reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Reaped = false;
};

int PortOf(const std::string& ready) {
    std::smatch m;
    static const std::regex shape(R"(^listening on ws://127\.0\.0\.1:(\d+)/ws$)");
    return std::regex_match(ready, m, shape) ? std::stoi(m[1]) : -1;
}

std::unique_ptr<NetMessage> ReadOne(ws::stream<tcp::socket>& s) {
    beast::flat_buffer b;
    s.read(b);
    const auto d = b.cdata();
    return Wire::Decode(std::span(static_cast<const uint8_t*>(d.data()), d.size()));
}

void Write(ws::stream<tcp::socket>& s, const NetMessage& m) {
    const auto bytes = Wire::Encode(m);
    s.write(asio::buffer(bytes));
}

// A client past the upgrade and the hello.
void Greet(ws::stream<tcp::socket>& s, const tcp::endpoint& at) {
    s.next_layer().connect(at);
    s.handshake("127.0.0.1", "/ws");
    s.binary(true);
    HelloMsg hello;
    hello.Fingerprint = Wire::Fingerprint();
    Write(s, hello);
    auto welcome = ReadOne(s);
    ASSERT_NE(dynamic_cast<WelcomeMsg*>(welcome.get()), nullptr);
}

// True when the peer ends the socket within the time: end of stream or a reset.
bool EndsWithin(tcp::socket& s, int ms) {
    pollfd p{s.native_handle(), POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return false;
    char byte = 0;
    return recv(s.native_handle(), &byte, 1, MSG_DONTWAIT) <= 0;
}

TEST(Listener, ServesTheGameOnLoopbackAndStopsOnASignal) {
    TempFolder folder("taluma-listener");
    Process server({"--listen", "127.0.0.1:0", "--data-dir", folder.Path.string()});
    const std::string ready = Process::Line(server.Out, 10000);
    const int port = PortOf(ready);
    ASSERT_GT(port, 0) << ready;

    // The same folder is in use; the same port is taken.
    {
        Process second({"--listen", "127.0.0.1:0", "--data-dir", folder.Path.string()});
        EXPECT_NE(Process::Line(second.Err, 10000).find("in use"), std::string::npos);
        EXPECT_EQ(second.Wait(), 1);
        TempFolder other("taluma-listener-2");
        Process third({"--listen", "127.0.0.1:" + std::to_string(port), "--data-dir", other.Path.string()});
        EXPECT_NE(Process::Line(third.Err, 10000).find("cannot listen"), std::string::npos);
        EXPECT_EQ(third.Wait(), 1);
    }

    asio::io_context io;
    ws::stream<tcp::socket> s(io);
    Greet(s, tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)));
    PingMsg ping;
    ping.RequestId = 7;
    ping.ClientTimeMs = 123;
    Write(s, ping);
    auto pong = ReadOne(s);
    auto* p = dynamic_cast<PongMsg*>(pong.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RequestId, 7);
    EXPECT_EQ(p->ClientTimeMs, 123);

    kill(server.Pid, SIGTERM);
    auto kick = ReadOne(s);
    auto* k = dynamic_cast<KickedMsg*>(kick.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Reason, KickReason::ServerShutdown);
    EXPECT_EQ(server.Wait(), 0);
}

constexpr int64_t LimitMs = 5000;

// A listener on a free loopback port, with a clock the test moves by hand. prepare sees the
// server before it serves.
struct Served {
    std::atomic<int64_t> NowMs{1'800'000'000'000};
    GameServer Server{Storage::InMemory(), [this] { return NowMs.load(); }, World::FastOptions()};
    Listener Socket;
    std::thread Serving;

    explicit Served(Backlog backlog = {}, const std::function<void(GameServer&)>& prepare = {})
        : Socket(
              Server, "127.0.0.1", 0, [this] { return NowMs.load(); }, LimitMs, backlog) {
        if (prepare)
            prepare(Server);
        Serving = std::thread([this] { Socket.Run(); });
    }
    ~Served() {
        Socket.Stop();
        Serving.join();
    }
    tcp::endpoint At() const { return {asio::ip::make_address("127.0.0.1"), Socket.Port()}; }
};

TEST(Listener, KicksAMessageTooLongWhateverItsLength) {
    Served served;
    asio::io_context io;
    for (const size_t size :
         {GameServer::MaxMessage + 1, size_t{1} << 20, (size_t{1} << 20) + 1, size_t{3} << 20}) {
        SCOPED_TRACE(size);
        ws::stream<tcp::socket> s(io);
        Greet(s, served.At());
        // One frame, so that its header tells the whole length at once.
        s.auto_fragment(false);
        const std::vector<uint8_t> huge(size, 0xAB);
        s.write(asio::buffer(huge));
        auto kick = ReadOne(s);
        auto* k = dynamic_cast<KickedMsg*>(kick.get());
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Reason, KickReason::ProtocolError);
        beast::flat_buffer rest;
        beast::error_code ec;
        s.read(rest, ec);
        EXPECT_EQ(ec, ws::error::closed) << ec.message();
    }
}

TEST(Listener, ClosesAnUnfinishedUpgradeAfterTheTimeLimit) {
    Served served;
    asio::io_context io;
    tcp::socket silent(io);
    silent.connect(served.At());
    tcp::socket halfway(io);
    halfway.connect(served.At());
    const std::string start = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    asio::write(halfway, asio::buffer(start));
    // Sockets are taken in order, so once this one is through, the two above were taken too.
    ws::stream<tcp::socket> player(io);
    Greet(player, served.At());

    EXPECT_FALSE(EndsWithin(silent, 300));
    EXPECT_FALSE(EndsWithin(halfway, 0));
    served.NowMs += LimitMs - 1;
    EXPECT_FALSE(EndsWithin(silent, 300));
    served.NowMs += 1;
    EXPECT_TRUE(EndsWithin(silent, 5000));
    EXPECT_TRUE(EndsWithin(halfway, 5000));

    // A finished upgrade has no time limit.
    PingMsg ping;
    ping.RequestId = 3;
    Write(player, ping);
    auto pong = ReadOne(player);
    ASSERT_NE(dynamic_cast<PongMsg*>(pong.get()), nullptr);
}

// Reads fail after this long instead of hanging the test.
void ReadTimeout(tcp::socket& s, int seconds) {
    const timeval t{seconds, 0};
    setsockopt(s.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
}

// The next message of type T, past the pushes before it.
template <class T>
std::unique_ptr<T> ReadUntil(ws::stream<tcp::socket>& s) {
    for (int i = 0; i < 100; ++i) {
        auto m = ReadOne(s);
        if (dynamic_cast<T*>(m.get()))
            return std::unique_ptr<T>(static_cast<T*>(m.release()));
    }
    return nullptr;
}

// One masked binary frame as a client sends it, to be written by hand without blocking.
std::string Frame(const std::vector<uint8_t>& payload) {
    std::string f(1, static_cast<char>(0x82));
    const size_t n = payload.size();
    if (n < 126) {
        f += static_cast<char>(0x80 | n);
    } else {
        f += static_cast<char>(0x80 | 126);
        f += static_cast<char>(n >> 8);
        f += static_cast<char>(n & 0xff);
    }
    const uint8_t mask[4] = {0x1b, 0x2d, 0x3f, 0x41};
    f.append(reinterpret_cast<const char*>(mask), 4);
    for (size_t i = 0; i < n; ++i)
        f += static_cast<char>(payload[i] ^ mask[i % 4]);
    return f;
}

// True when the socket reaches its end within the time, whatever it still had to read.
bool DrainsToEnd(tcp::socket& s, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::vector<char> chunk(1 << 16);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{s.native_handle(), POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        if (recv(s.native_handle(), chunk.data(), chunk.size(), MSG_DONTWAIT) <= 0)
            return true;
    }
    return false;
}

TEST(Listener, ASocketThatNeverReadsIsNotReadAndPastItsCapClosed) {
    struct Case {
        const char* Name;
        Backlog Limits;
        bool Closed;
    };
    const Case cases[] = {
        {"held while its replies wait", {.PauseBytes = 64 << 10, .MaxBytes = 1 << 20}, false},
        {"closed past the cap", {.PauseBytes = 256 << 10, .MaxBytes = 256 << 10}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Served served(c.Limits);
        asio::io_context io;
        ws::stream<tcp::socket> s(io);
        // Small socket buffers, so that the server's own queue soon takes the replies.
        s.next_layer().open(tcp::v4());
        s.next_layer().set_option(asio::socket_base::receive_buffer_size(8192));
        s.next_layer().set_option(asio::socket_base::send_buffer_size(8192));
        ReadTimeout(s.next_layer(), 10);
        Greet(s, served.At());
        RegisterMsg r;
        r.User = "never_reads";
        r.Password = "password-never_reads";
        Write(s, r);
        ASSERT_NE(ReadUntil<AuthOkMsg>(s), nullptr);
        CreateCharacterMsg create;
        create.Name = "Bez Czytania";
        Write(s, create);
        const auto made = ReadUntil<CharacterCreatedMsg>(s);
        ASSERT_NE(made, nullptr);
        EnterWorldMsg enter;
        enter.CharacterId = made->Character.Id;
        Write(s, enter);
        const auto in = ReadUntil<CharacterMsg>(s);
        ASSERT_NE(in, nullptr);
        LockItemMsg lock;
        lock.Uid = Core::Items::Inventory::WornUid(*in->Character, Core::Items::EquipSlot::Weapon);

        // Each edit is answered with the whole character: unbounded, this flood holds 50 MB.
        const size_t heapBefore = mallinfo2().uordblks;
        const int fd = s.next_layer().native_handle();
        constexpr int Flood = 50'000;
        int sent = 0;
        std::string pending;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            if (pending.empty()) {
                if (sent == Flood)
                    break;
                lock.Locked = !lock.Locked;
                lock.RequestId = ++sent;
                pending = Frame(Wire::Encode(lock));
            }
            const ssize_t n = send(fd, pending.data(), pending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                pending.erase(0, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                break; // closed by the server
            // Held, the socket is no longer read from; past the cap it is closed once the server
            // has answered what it took, which a slow build may take a while to do.
            pollfd p{fd, POLLOUT, 0};
            const int ready = poll(&p, 1, 2000);
            if (ready > 0 && (p.revents & (POLLERR | POLLHUP)))
                break;
            if (ready <= 0 && (!c.Closed || std::chrono::steady_clock::now() > giveUp))
                break;
        }
        EXPECT_LT(sent, Flood) << "the server read on while its replies piled up";
        const size_t heapAfter = mallinfo2().uordblks;
        EXPECT_LT(heapAfter, heapBefore + (16u << 20)) << (heapAfter - heapBefore) / 1024 << " KiB";

        // Everybody else is served meanwhile.
        ws::stream<tcp::socket> other(io);
        Greet(other, served.At());
        Write(other, PingMsg());
        EXPECT_NE(ReadUntil<PongMsg>(other), nullptr);

        if (c.Closed) {
            EXPECT_TRUE(DrainsToEnd(s.next_layer(), 10000));
        } else {
            // Once the client reads, the server answers on.
            int answered = 0;
            for (int i = 0; i < 200; ++i)
                answered += ReadUntil<CharacterMsg>(s) != nullptr;
            EXPECT_EQ(answered, 200);
        }
    }
}

TEST(Listener, TakesSocketsAgainOnceDescriptorsAreFree) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks need descriptors the server has run out of";
#endif
    TempFolder folder("taluma-descriptors");
    Process server({"--listen", "127.0.0.1:0", "--data-dir", folder.Path.string()}, 48);
    const int port = PortOf(Process::Line(server.Out, 10000));
    ASSERT_GT(port, 0);
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));

    // More sockets than the server has descriptors: the kernel completes them all, the server
    // takes what it can.
    asio::io_context io;
    std::vector<std::unique_ptr<tcp::socket>> crowd;
    for (int i = 0; i < 80; ++i) {
        crowd.push_back(std::make_unique<tcp::socket>(io));
        crowd.back()->connect(at);
    }
    std::string line;
    for (int i = 0; i < 10 && line.find("cannot take a new connection") == std::string::npos; ++i)
        line = Process::Line(server.Out, 10000);
    ASSERT_NE(line.find("cannot take a new connection"), std::string::npos) << line;

    crowd.clear();
    ws::stream<tcp::socket> s(io);
    s.next_layer().open(tcp::v4());
    ReadTimeout(s.next_layer(), 10);
    Greet(s, at);
    PingMsg ping;
    ping.RequestId = 5;
    Write(s, ping);
    EXPECT_NE(ReadUntil<PongMsg>(s), nullptr);
    // Said once, however many accepts failed before the descriptors came back.
    EXPECT_NE(Process::Line(server.Out, 10000).find("taking new connections again"), std::string::npos);
}

TEST(Listener, PasswordWorkOnThePoolHoldsNoOtherSocket) {
    std::promise<void> release;
    const auto released = release.get_future().share();
    WorkPool pool(1);
    struct Release {
        std::promise<void>& Promise;
        bool Done = false;
        void operator()() {
            if (!std::exchange(Done, true))
                Promise.set_value();
        }
        ~Release() { (*this)(); }
    } letGo{release};
    Served served({}, [&](GameServer& s) {
        s.Offload = pool.Runner();
        s.Hashing.Hash = [hash = s.Hashing.Hash, released](std::string_view p) {
            released.wait();
            return hash(p);
        };
    });

    asio::io_context io;
    ws::stream<tcp::socket> joining(io);
    joining.next_layer().open(tcp::v4());
    ReadTimeout(joining.next_layer(), 10);
    Greet(joining, served.At());
    RegisterMsg r;
    r.RequestId = 1;
    r.User = "pooled_joiner";
    r.Password = "password-pooled_joiner";
    Write(joining, r);
    PingMsg ping;
    ping.RequestId = 2;
    Write(joining, ping);

    ws::stream<tcp::socket> other(io);
    other.next_layer().open(tcp::v4());
    ReadTimeout(other.next_layer(), 10);
    Greet(other, served.At());
    Write(other, ping);
    EXPECT_NE(ReadUntil<PongMsg>(other), nullptr) << "held by another socket's hashing";

    letGo();
    auto first = ReadOne(joining);
    auto* ok = dynamic_cast<AuthOkMsg*>(first.get());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->RequestId, 1);
    auto second = ReadOne(joining);
    auto* pong = dynamic_cast<PongMsg*>(second.get());
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->RequestId, 2);
}

} // namespace
} // namespace Taluma::Server::Testing
