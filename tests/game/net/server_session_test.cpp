// The request client over the real transport against our own stand-in server: the handshake
// (the fingerprints agree), an account, a character and entering the world.
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include "core/net/messages.h"
#include "game/net/net_client.h"
#include "tests/game/net/ws_peer.h"

#ifdef TALUMA_SERVER

using namespace NetTest;
using namespace Taluma::Core::Net;
using namespace Taluma::Game::Net;
using Taluma::Core::Game::ErrorCode;

namespace {

// Runs the client by hand: calls Update about every 5 ms until done holds, and gives up with false
// after ten seconds. done is tested before the clock, so a condition that already holds returns
// true without an Update.
template <class F>
bool Until(NetClient& client, F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

TEST(ServerSession, SignsUpCreatesAndEnters) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // data.
    const auto dir =
        std::filesystem::temp_directory_path() / ("taluma-net-server-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string url;
    {
        // Port 0 lets the system pick a free port, so the address is known only from the line the
        // server prints. The inner block ends the server before its data directory is removed.
        ChildProcess server({TALUMA_SERVER, "--listen", "127.0.0.1:0", "--data-dir", dir.string()});
        const std::string line = server.Line(20);
        ASSERT_TRUE(line.starts_with("listening on ")) << line;
        // "listening on " is 13 characters long; the rest of the line is the address for the
        // client.
        url = line.substr(13);

        NetClient client(url);
        client.Connect();
        // Waits for the end of Connecting, not for Ready, so a failed connection stops the wait at
        // once and the next check prints its error.
        ASSERT_TRUE(Until(client, [&] { return client.State() != NetClient::Phase::Connecting; }));
        ASSERT_EQ(client.State(), NetClient::Phase::Ready) << client.Error().value_or("");

        // One failure slot serves all three requests. It is not reset in between, because a
        // refusal ends the test at the next ASSERT.
        std::optional<ErrorCode> failed;
        auto fail = [&](ErrorCode c) { failed = c; };
        RegisterMsg reg;
        reg.User = "guest" + std::to_string(getpid());
        reg.Password = "a-long-enough-password-1";
        std::optional<AuthOkMsg> auth;
        client.Ask<AuthOkMsg>(
            reg, [&](AuthOkMsg& m) { auth = std::move(m); }, fail);
        ASSERT_TRUE(Until(client, [&] { return auth || failed; }));
        // Until returned true, so with auth empty failed must be set, and reading it for the
        // message is valid.
        ASSERT_TRUE(auth) << static_cast<int>(*failed);
        EXPECT_FALSE(auth->Token.IsNullOrEmpty());

        CreateCharacterMsg create;
        create.Name = "Józefina";
        create.Female = true;
        std::optional<CharacterCreatedMsg> created;
        client.Ask<CharacterCreatedMsg>(
            create, [&](CharacterCreatedMsg& m) { created = std::move(m); }, fail);
        ASSERT_TRUE(Until(client, [&] { return created || failed; }));
        ASSERT_TRUE(created) << static_cast<int>(*failed);
        EXPECT_EQ(created->Character.Name, "Józefina");

        EnterWorldMsg enter;
        enter.CharacterId = created->Character.Id;
        std::optional<CharacterMsg> entered;
        client.Ask<CharacterMsg>(
            enter, [&](CharacterMsg& m) { entered = std::move(m); }, fail);
        ASSERT_TRUE(Until(client, [&] { return entered || failed; }));
        // A reply may arrive without a character; failed is then empty, and -1 is printed instead.
        ASSERT_TRUE(entered && entered->Character) << (failed ? static_cast<int>(*failed) : -1);
        EXPECT_EQ(entered->Character->Name, "Józefina");
        EXPECT_EQ(entered->Character->Id, created->Character.Id);
        EXPECT_GT(entered->ServerTimeMs, 0);
        client.Close();
    }
    std::filesystem::remove_all(dir);
}

#endif
