// The socket side over loopback: the executable's ready line, one server a folder and a port,
// the handshake on "/ws" and a stop signal that kicks everybody; and the listener's limits, a
// kick for a message too long whatever its length and a time limit on the upgrade.
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

    Process(const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            return;
        Pid = fork();
        if (Pid == 0) {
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

// A listener on a free loopback port, with a clock the test moves by hand.
struct Served {
    std::atomic<int64_t> NowMs{1'800'000'000'000};
    GameServer Server{Storage::InMemory(), [this] { return NowMs.load(); }, World::FastOptions()};
    Listener Socket{Server, "127.0.0.1", 0, [this] { return NowMs.load(); }, LimitMs};
    std::thread Serving{[this] { Socket.Run(); }};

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

} // namespace
} // namespace Taluma::Server::Testing
