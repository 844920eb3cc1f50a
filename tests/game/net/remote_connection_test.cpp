// The transport against a WebSocket server that is not ours, on loopback ports, with
// certificates made for the test.
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "engine/platform/log.h"
#include "game/net/net_client.h"
#include "game/net/remote_connection.h"
#include "tests/game/net/ws_peer.h"

using namespace NetTest;
using namespace Taluma::Game::Net;
using namespace Taluma::Core::Net;

namespace {

// Waits (for real: this is a real socket) until the condition holds or ten seconds pass.
template <class F>
bool WaitFor(F condition, double seconds = 10) {
    // The steady clock keeps the limit right even if the system time is changed during a test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is run again every 5 ms and may do work of its own; callers poll or update
    // inside it. It runs at least once, even with no time allowed.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Collects messages over as many polls as it takes. The result can be shorter than count if the
// connection closes or time runs out, and longer if the last batch brings more, so callers check
// the size first.
std::vector<std::unique_ptr<NetMessage>> Receive(RemoteConnection& c, size_t count) {
    std::vector<std::unique_ptr<NetMessage>> got;
    WaitFor([&] {
        for (auto& m : c.Poll())
            got.push_back(std::move(m));
        return got.size() >= count || c.Status() == ConnectionState::Closed;
    });
    return got;
}

std::string Url(const WsPeer& peer, const char* scheme = "ws", const char* host = "127.0.0.1") {
    return std::string(scheme) + "://" + host + ":" + std::to_string(peer.Port) + "/ws";
}

PingMsg Ping(int64_t ms) {
    PingMsg ping;
    ping.ClientTimeMs = ms;
    return ping;
}

} // namespace

TEST(RemoteConnection, TalksToAForeignServer) {
    WsPeer peer({"echo"});
    ASSERT_GT(peer.Port, 0);
    RemoteConnection c(Url(peer));
    // The constructor does not wait for the connection; the work goes on in the background.
    EXPECT_EQ(c.Status(), ConnectionState::Connecting);
    c.Send(Ping(1)); // queued while connecting, sent once open
    ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Open; }));
    c.Send(Ping(2));

    // A message of 200,000 bytes comes back in pieces and is decoded once, after the last.
    ResumeMsg big;
    // The message adds 10 bytes around the token: 199,990 + 10 = 200,000.
    big.Token = std::string(199'990, 'x');
    ASSERT_EQ(Wire::Encode(big).size(), 200'000u);
    c.Send(big);
    const auto got = Receive(c, 3);
    ASSERT_EQ(got.size(), 3u);
    // Messages must arrive in the order sent, the one queued before opening first. A wrong type
    // makes the cast throw, which fails the test.
    EXPECT_EQ(dynamic_cast<PingMsg&>(*got[0]).ClientTimeMs, 1);
    EXPECT_EQ(dynamic_cast<PingMsg&>(*got[1]).ClientTimeMs, 2);
    EXPECT_EQ(dynamic_cast<ResumeMsg&>(*got[2]).Token.size(), 199'990u);

    c.Close();
    // Closed as soon as Close returns, while the peer still receives a proper closing frame. An
    // end we chose leaves no error.
    EXPECT_EQ(c.Status(), ConnectionState::Closed);
    EXPECT_EQ(peer.Line(), "CLOSE 1000 bye");
    EXPECT_FALSE(c.Error().has_value());
    c.Send(Ping(3)); // after the end: nothing, and no failure
}

TEST(RemoteConnection, ABadFrameIsDroppedAndTheNextDelivered) {
    std::vector<std::string> warnings;
    std::mutex lock;
    Taluma::Engine::Log::SetListener([&](Taluma::Engine::Log::Level, std::string_view m) {
        // The warning may come from the connection's own thread, so the list is guarded.
        std::lock_guard g(lock);
        warnings.emplace_back(m);
    });
    WsPeer peer({"garbage"});
    RemoteConnection c(Url(peer));
    ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Open; }));
    c.Send(Ping(5));
    const auto got = Receive(c, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(dynamic_cast<PingMsg&>(*got[0]).ClientTimeMs, 5);
    EXPECT_EQ(c.Status(), ConnectionState::Open);
    // With the listener gone, the list can be read below without the lock.
    Taluma::Engine::Log::SetListener(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "[Taluma] Zła wiadomość z serwera: Wire: unknown type id 70");
}

TEST(RemoteConnection, AnswersTheServersPing) {
    WsPeer peer({"ping"});
    RemoteConnection c(Url(peer));
    // Nothing has been polled yet, so the pong does not depend on the game asking for messages.
    EXPECT_EQ(peer.Line(), "PONG");
    c.Send(Ping(9));
    EXPECT_EQ(Receive(c, 1).size(), 1u);
}

TEST(RemoteConnection, AMessageOverTheLimitEndsTheConnection) {
    WsPeer peer({"echo"});
    RemoteConnection c(Url(peer));
    ResumeMsg huge; // the writer has no limit; the peer sends it back in pieces
    // The text alone reaches the limit and the bytes around it go over, so the echo is refused
    // while it is coming in.
    huge.Token = std::string(RemoteConnection::MaxMessage, 'x');
    c.Send(huge);
    ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }, 30));
    EXPECT_EQ(c.Error(), "Utracono połączenie z serwerem.");
    // No part of the oversized message may be delivered.
    EXPECT_TRUE(c.Poll().empty());
}

TEST(RemoteConnection, DestroyedWhileConnecting) {
    // Nothing answers at this address; the worker gives up on its own after the connection
    // object is gone, and must touch nothing of it.
    {
        RemoteConnection c("ws://10.255.255.1:9/ws", TransportOptions{.ConnectTimeout = 0.2});
        c.Send(PingMsg{});
    }
    // Twice the 0.2 s connect timeout, so the worker finishes during the test. Nothing is
    // compared: a worker using the destroyed object would show as a crash or in a memory checker.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

TEST(RemoteConnection, TheServerCloses) {
    WsPeer peer({"close"});
    RemoteConnection c(Url(peer));
    c.Send(Ping(1));
    ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
    EXPECT_EQ(c.Error(), "Serwer zamknął połączenie.");
    // The answer echoes the server's status, as the WebSocket library does on its own.
    EXPECT_EQ(peer.Line(), "CLOSE 1000 ");
}

TEST(RemoteConnection, FailuresToConnect) {
    {
        // A port nobody listens on.
        RemoteConnection c("ws://127.0.0.1:1/ws");
        ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
        EXPECT_EQ(c.Error(), "Nie można połączyć z serwerem.");
    }
    {
        // Accepted, but the handshake never completes.
        WsPeer silent({"silent"});
        // A short timeout keeps the test quick. The wait ends with its own text, unlike a refused
        // connection above.
        RemoteConnection c(Url(silent), TransportOptions{.ConnectTimeout = 0.5});
        ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
        EXPECT_EQ(c.Error(), "Serwer nie odpowiada.");
    }
    {
        // Closed while connecting: at once, with no reason.
        WsPeer silent({"silent"});
        RemoteConnection c(Url(silent));
        c.Close();
        EXPECT_EQ(c.Status(), ConnectionState::Closed);
        // Gives the background work time to report; a late result must not put an error on a
        // connection that was already closed.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(c.Error().has_value());
    }
    {
        // A scheme other than ws or wss does not throw from the constructor. It ends the
        // connection with an error, so callers handle it like any other failure.
        RemoteConnection c("http://example.test/");
        ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
        EXPECT_EQ(c.Error(), "Invalid server address: http://example.test/");
    }
}

// Makes a certificate authority and two server certificates signed by it, once for all tests of
// the class. One is for localhost, the other for a different host, so each refusal below has a
// single cause: an unknown authority or a wrong name.
class SecureConnection : public ::testing::Test {
protected:
    // Runs the command line made of these pieces; true when it succeeded.
    static bool Run(std::initializer_list<std::string_view> pieces) {
        std::string command;
        for (std::string_view piece : pieces)
            command += piece;
        return std::system(command.c_str()) == 0;
    }
    static void SetUpTestSuite() {
        // The process id keeps test runs going on at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("taluma-tls-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::string d = dir.string();
        const std::string quiet = " >/dev/null 2>&1";
        ok = Run({"openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=TestCA -keyout ", d,
                  "/ca.key -out ", d, "/ca.pem", quiet});
        for (const auto& [name, cn] : {std::pair{"good", "localhost"}, std::pair{"other", "other.test"}}) {
            const std::string base = d + "/" + name;
            // After the first failed command the later ones are skipped, and ok stays false.
            ok = ok && Run({"openssl req -newkey rsa:2048 -nodes -subj /CN=", cn, " -keyout ", base,
                            ".key -out ", base, ".csr", quiet});
            // The host goes into the subject alternative name, which is where TLS clients look for
            // it, and the file must be closed before openssl reads it below.
            std::FILE* ext = std::fopen((base + ".ext").c_str(), "w");
            std::fprintf(ext, "subjectAltName=DNS:%s\n", cn);
            std::fclose(ext);
            ok = ok &&
                 Run({"openssl x509 -req -in ", base, ".csr -CA ", d, "/ca.pem -CAkey ", d,
                      "/ca.key -CAcreateserial -days 2 -extfile ", base, ".ext -out ", base, ".pem", quiet});
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    static std::string File(const char* name) { return (dir / name).string(); }

    static inline std::filesystem::path dir;
    // False until the setup has succeeded. Each test asserts it first, so a missing openssl shows
    // as a setup failure and not as a refused connection.
    static inline bool ok = false;
};

TEST_F(SecureConnection, ATrustedCertificateForTheHostConnects) {
    ASSERT_TRUE(ok);
    WsPeer peer({"echo", "--cert", File("good.pem"), "--key", File("good.key")});
    RemoteConnection c(Url(peer, "wss", "localhost"), TransportOptions{.TrustFile = File("ca.pem")});
    c.Send(Ping(4));
    const auto got = Receive(c, 1);
    // Prints the connection's own error when nothing arrived, which tells a refused certificate
    // from a lost message.
    ASSERT_EQ(got.size(), 1u) << c.Error().value_or("");
    EXPECT_EQ(dynamic_cast<PingMsg&>(*got[0]).ClientTimeMs, 4);
}

TEST_F(SecureConnection, AnUntrustedCertificateOrAnotherHostDoesNot) {
    ASSERT_TRUE(ok);
    {
        WsPeer peer({"echo", "--cert", File("good.pem"), "--key", File("good.key")});
        // The same certificate as in the test above, but without the trust file the test's
        // authority is unknown.
        RemoteConnection c(Url(peer, "wss", "localhost"));
        ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
        EXPECT_EQ(c.Error(), "Nie można połączyć z serwerem.");
    }
    {
        WsPeer peer({"echo", "--cert", File("other.pem"), "--key", File("other.key")});
        // Here the authority is trusted, so the refusal comes from the name: the certificate is
        // for other.test and the address says localhost.
        RemoteConnection c(Url(peer, "wss", "localhost"), TransportOptions{.TrustFile = File("ca.pem")});
        ASSERT_TRUE(WaitFor([&] { return c.Status() == ConnectionState::Closed; }));
        EXPECT_EQ(c.Error(), "Nie można połączyć z serwerem.");
    }
}

TEST(RemoteConnection, ASessionWithAServerWrittenApart) {
    // The peer builds its welcome and pongs by hand, so both ends agree on the bytes.
    WsPeer peer({"session"});
    // No factory or clock is passed, so the client runs on its own defaults over a real socket.
    NetClient client(Url(peer));
    int opened = 0;
    auto onOpened = client.Opened.Subscribe([&] { ++opened; });
    client.Connect();
    ASSERT_TRUE(WaitFor([&] {
        // The client moves only when updated, so the wait itself has to do it.
        client.Update();
        return client.State() != NetClient::Phase::Connecting;
    }));
    EXPECT_EQ(client.State(), NetClient::Phase::Ready);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(client.WorldName(), "Portowa");
    EXPECT_TRUE(client.ShopOpen());

    std::optional<int64_t> serverMs;
    PingMsg ping;
    // A value no clock would give, so getting 77 back shows that the peer read the field and
    // returned it.
    ping.ClientTimeMs = 77;
    client.Ask<PongMsg>(ping, [&](PongMsg& pong) {
        EXPECT_EQ(pong.ClientTimeMs, 77);
        serverMs = pong.ServerTimeMs;
    });
    ASSERT_TRUE(WaitFor([&] {
        client.Update();
        return serverMs.has_value();
    }));
    EXPECT_GT(*serverMs, 0);
    client.Close();
    // Closing the client ends the socket with the same normal status as closing the connection
    // directly.
    EXPECT_EQ(peer.Line(), "CLOSE 1000 bye");
}
