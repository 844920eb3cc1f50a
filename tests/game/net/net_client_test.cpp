// The request client over an in-memory connection and a hand-driven clock.
#include <gtest/gtest.h>

#include "core/net/wire.h"
#include "core/text/loc.h"
#include "game/net/google_sign_in.h"
#include "game/net/net_client.h"
#include "tests/game/net/fake_connection.h"

using namespace NetTest;
using namespace Taluma::Core::Net;
using Taluma::Core::Game::ErrorCode;
using Phase = NetClient::Phase;

// Runs the request client one frame at a time against a scripted server. The client asks the
// factory for a connection on Connect and owns it, while the fixture keeps a plain pointer in
// order to feed it replies and look at what was sent. A typical test calls Ready to pass the
// handshake, pushes messages or moves the clock, and then calls Update, which is where the client
// reads its messages and notices timeouts. Counters subscribed to Opened and Closed show that each
// session change is announced once.
class NetClientTest : public ::testing::Test {
protected:
    void SetUp() override { GoogleSignIn::Reset(); }
    void TearDown() override { GoogleSignIn::Reset(); }

    // Declared before the client because members are built in order and the client's constructor
    // takes it.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // These pointers own nothing. One may dangle once the client has replaced its connection, so
    // tests work with the newest.
    std::vector<FakeConnection*> made;
    NetClient client{"ws://game.test/ws",
                     [this](const std::string& url) {
                         auto c = std::make_unique<FakeConnection>(url);
                         made.push_back(c.get());
                         return c;
                     },
                     clock};
    int opened = 0;
    int closed = 0;
    Taluma::Engine::Subscription onOpened = client.Opened.Subscribe([this] { ++opened; });
    Taluma::Engine::Subscription onClosed = client.Closed.Subscribe([this] { ++closed; });

    // Needs an earlier Connect, as the list is empty until then.
    FakeConnection& conn() { return *made.back(); }

    // Frames half a second apart.
    void Run(double seconds) {
        // Run(5) makes ten frames; the tiny margin keeps rounding from adding another.
        for (double t = 0; t < seconds - 1e-9; t += 0.5) {
            // The clock moves first, so the update sees the time at the end of the frame.
            clock->Advance(0.5);
            client.Update();
        }
    }

    // The server's greeting, with its clock one minute ahead.
    WelcomeMsg Welcome() const {
        WelcomeMsg welcome;
        welcome.WorldName = "Portowa";
        welcome.ShopOpen = true;
        welcome.GoogleClientId = "client-123";
        // The offset comes out as exactly 60,000 ms because the tests do not move the clock
        // between making the greeting and reading it.
        welcome.ServerTimeMs = clock->Utc + 60'000;
        return welcome;
    }

    // Connected, greeted and ready, with the server's clock one minute ahead.
    void Ready() {
        // Needs two updates: the first sees the open connection and sends the hello, the second
        // reads the greeting. Calling this again starts a fresh session on a new connection.
        client.Connect();
        conn().State = ConnectionState::Open;
        client.Update();
        conn().Push(Welcome());
        client.Update();
    }
};

TEST_F(NetClientTest, HandshakeMakesTheSessionReady) {
    client.Connect();
    EXPECT_EQ(client.State(), Phase::Connecting);
    client.Update();
    EXPECT_TRUE(conn().Sent.empty()); // still connecting: no hello yet
    conn().State = ConnectionState::Open;
    client.Update();
    // A second update with no greeting yet must not repeat the hello, hence the count of one
    // below.
    client.Update();
    ASSERT_EQ(conn().Sent.size(), 1u);
    auto* hello = conn().Last<HelloMsg>();
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Fingerprint, Wire::Fingerprint());
    EXPECT_EQ(hello->Build, NetClient::Build());
    // The expected name ties this test to a Linux build.
    EXPECT_EQ(hello->Platform, "Linux");
    EXPECT_EQ(hello->Language, std::string(Taluma::Core::Texts::Loc::Code()));

    conn().Push(Welcome());
    client.Update();
    EXPECT_EQ(client.State(), Phase::Ready);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(client.WorldName(), "Portowa");
    EXPECT_TRUE(client.ShopOpen());
    EXPECT_EQ(client.ClockOffsetMs(), 60'000);
    EXPECT_EQ(client.ServerNowMs(), clock->Utc + 60'000);
    EXPECT_EQ(GoogleSignIn::ClientId(), "client-123");
}

TEST_F(NetClientTest, AskBeforeReadyFailsAtOnce) {
    std::optional<ErrorCode> failed;
    client.Ask<CharactersMsg>(LeaveWorldMsg{}, nullptr, [&](ErrorCode c) { failed = c; });
    // The failure callback runs inside Ask, so a screen hears of it without waiting for an update.
    // The same holds below while the connection is still being made.
    EXPECT_EQ(failed, ErrorCode::ServerBusy);
    client.Connect();
    failed.reset();
    client.Ask<CharactersMsg>(LeaveWorldMsg{}, nullptr, [&](ErrorCode c) { failed = c; });
    EXPECT_EQ(failed, ErrorCode::ServerBusy);
    EXPECT_TRUE(conn().Sent.empty());
}

TEST_F(NetClientTest, RepliesMatchTheirRequests) {
    Ready();
    std::vector<std::string> seen;
    client.Ask<CharactersMsg>(
        LeaveWorldMsg{}, [&](CharactersMsg& m) { seen.push_back("chars " + std::to_string(m.RequestId)); },
        [&](ErrorCode c) { seen.push_back("fail " + std::to_string(static_cast<int>(c))); });
    // Request ids start at 1 and rise with each Ask, so the three requests here are 1, 2 and 3,
    // and the replies below are built to match.
    ASSERT_NE(conn().Last<LeaveWorldMsg>(), nullptr);
    EXPECT_EQ(conn().Last<LeaveWorldMsg>()->RequestId, 1);
    client.Ask<CharacterMsg>(
        EquipMsg{}, [&](CharacterMsg&) { seen.push_back("char"); },
        [&](ErrorCode c) { seen.push_back("fail " + std::to_string(static_cast<int>(c))); });
    client.Ask<AuthOkMsg>(
        LoginMsg{}, [&](AuthOkMsg&) { seen.push_back("auth"); },
        [&](ErrorCode c) { seen.push_back("fail " + std::to_string(static_cast<int>(c))); });
    EXPECT_TRUE(client.Awaiting());
    clock->Advance(2);
    // Counted from when the requests were made, all of them before the two-second step.
    EXPECT_DOUBLE_EQ(client.AwaitingFor(), 2);

    CharactersMsg chars;
    chars.RequestId = 1;
    ErrorMsg refused;
    refused.RequestId = 2;
    refused.Code = ErrorCode::ItemLocked;
    CharacterMsg wrong; // the wrong type for the login
    wrong.RequestId = 3;
    ErrorMsg stray; // not pending: dropped
    stray.RequestId = 99;
    conn().Push(chars);
    conn().Push(refused);
    conn().Push(wrong);
    conn().Push(stray);
    conn().Push(chars); // answered already: dropped
    client.Update();
    // Item locked is code 35 as a number. The login got a reply of the wrong type, which fails it
    // with code 1 instead of leaving it waiting. The last two messages leave no trace.
    EXPECT_EQ(seen, (std::vector<std::string>{"chars 1", "fail 35", "fail 1"}));
    EXPECT_FALSE(client.Awaiting());
    EXPECT_EQ(client.AwaitingFor(), 0);
}

TEST_F(NetClientTest, PushesGoToTheirHandlerAndCharactersMoveTheClock) {
    Ready();
    int wardrobes = 0;
    std::vector<int64_t> gold;
    client.On<WardrobeMsg>([&](WardrobeMsg&) { ++wardrobes; });
    client.On<MarketSoldMsg>([&](MarketSoldMsg&) { gold.push_back(-1); });
    // One handler per message type: had the first one stayed, the list would also contain -1.
    client.On<MarketSoldMsg>([&](MarketSoldMsg& m) { gold.push_back(m.Gold); }); // replaces
    int characters = 0;
    client.On<CharacterMsg>([&](CharacterMsg&) { ++characters; });

    MarketSoldMsg sold;
    sold.Gold = 70;
    CharacterMsg pushed;
    // A pushed character carries the server's time too, so the offset goes from the greeting's
    // 60,000 to 5,000 ms.
    pushed.ServerTimeMs = clock->Utc + 5'000;
    conn().Push(WardrobeMsg{});
    conn().Push(sold);
    conn().Push(pushed);
    conn().Push(CombatEventsMsg{}); // nobody listens: dropped
    client.Update();
    EXPECT_EQ(wardrobes, 1);
    EXPECT_EQ(gold, std::vector<int64_t>{70});
    EXPECT_EQ(characters, 1);
    EXPECT_EQ(client.ClockOffsetMs(), 5'000);
}

TEST_F(NetClientTest, PingsAndTheOffsetFromALatePong) {
    Ready();
    Run(5);
    // Exactly five seconds is not yet enough: the last message sent is still the hello. The frame
    // at 5.5 s sends the ping.
    EXPECT_EQ(conn().Last<PingMsg>(), nullptr);
    Run(0.5);
    auto* ping = conn().Last<PingMsg>();
    ASSERT_NE(ping, nullptr);
    // The ping carries the local clock without the server offset, which lets the pong be used to
    // measure the round trip.
    EXPECT_EQ(ping->ClientTimeMs, clock->Utc);
    EXPECT_FALSE(client.Awaiting()); // a ping alone is not awaited

    const int64_t offset = client.ClockOffsetMs();
    PongMsg pong;
    pong.RequestId = ping->RequestId;
    pong.ClientTimeMs = ping->ClientTimeMs;
    pong.ServerTimeMs = 0; // no server time: nothing changes
    conn().Push(pong);
    client.Update();
    EXPECT_EQ(client.ClockOffsetMs(), offset);

    Run(5.5);
    ping = conn().Last<PingMsg>();
    ASSERT_NE(ping, nullptr);
    // The pong takes 300 ms. Half of that is taken as its way back, so the server's clock now
    // reads 1,000,000 + 150, and the offset is that minus the local time.
    clock->Advance(0.3);
    pong.RequestId = ping->RequestId;
    pong.ClientTimeMs = ping->ClientTimeMs;
    pong.ServerTimeMs = 1'000'000;
    conn().Push(pong);
    client.Update();
    EXPECT_EQ(client.ClockOffsetMs(), 1'000'150 - clock->Utc);
}

TEST_F(NetClientTest, SilenceFailsPendingBeforeOneClosed) {
    Ready();
    std::vector<std::string> order;
    auto noteClosed = client.Closed.Subscribe([&] { order.push_back("closed"); });
    client.Ask<CharacterMsg>(EquipMsg{}, nullptr, [&](ErrorCode c) {
        EXPECT_EQ(c, ErrorCode::ServerBusy);
        order.push_back("equip");
    });
    client.Ask<CharacterMsg>(UnequipMsg{}, nullptr, [&](ErrorCode) { order.push_back("unequip"); });
    // The limit is more than 12 s without a message: at 12 the session still stands, and the frame
    // at 12.5 ends it.
    Run(12);
    EXPECT_EQ(client.State(), Phase::Ready); // pings went out unanswered
    Run(0.5);
    EXPECT_EQ(client.State(), Phase::Closed);
    EXPECT_EQ(client.Error(), "Utracono połączenie z serwerem.");
    // Requests fail in the order they were asked, and before Closed is raised, so a Closed handler
    // finds none of them still waiting.
    EXPECT_EQ(order, (std::vector<std::string>{"equip", "unequip", "closed"}));
    EXPECT_EQ(closed, 1);
    clock->Advance(20);
    client.Update();
    // Later updates of a closed client do not announce the end again.
    EXPECT_EQ(closed, 1);
}

TEST_F(NetClientTest, NoWelcomeWithinTheLimit) {
    client.Connect();
    conn().State = ConnectionState::Open;
    // The same limit of 12 s applies to the greeting, counted here from Connect. An open
    // connection alone does not make the session ready.
    Run(12);
    EXPECT_EQ(client.State(), Phase::Connecting);
    Run(0.5);
    EXPECT_EQ(client.State(), Phase::Closed);
    EXPECT_EQ(client.Error(), "Serwer nie odpowiada.");
}

TEST_F(NetClientTest, AfterStandingStillThePingGoesOutAtOnce) {
    Ready();
    // A single step of 14 s passes the 12 s limit, but the client made no update meanwhile and
    // cannot blame the server. It keeps the session and asks with a ping instead.
    clock->Advance(14); // suspended: more than the silence limit without an update
    client.Update();
    EXPECT_EQ(client.State(), Phase::Ready);
    EXPECT_NE(conn().Last<PingMsg>(), nullptr);
}

TEST_F(NetClientTest, Kicks) {
    const std::tuple<KickReason, bool, const char*> cases[] = {
        {KickReason::UpdateRequired, true,
         "Jest nowa wersja gry. Zaktualizuj ją w Google Play, żeby grać dalej."},
        {KickReason::ServerShutdown, false, "Serwer jest wyłączany. Spróbuj za chwilę."},
        {KickReason::LoggedInElsewhere, false, "Zalogowano na tej postaci z innego urządzenia."},
        {KickReason::Banned, false, "Konto jest zablokowane."},
        {KickReason::AccountDeleted, false, "To konto zostało usunięte."},
        {KickReason::ProtocolError, false, "Rozłączono z serwerem."},
        {static_cast<KickReason>(42), false, "Rozłączono z serwerem."},
    };
    for (const auto& [reason, update, text] : cases) {
        // One client goes through every case. The first sets UpdateRequired, so the later cases
        // also prove that a new session clears it.
        Ready();
        KickedMsg kick;
        kick.Reason = reason;
        // The server's own text must not be shown: the message is chosen by the reason alone, and
        // an unknown one such as 42 reads like a protocol error.
        kick.Text = "ignored";
        conn().Push(kick);
        client.Update();
        EXPECT_TRUE(client.Kicked());
        EXPECT_EQ(client.UpdateRequired(), update);
        EXPECT_EQ(client.Error(), text);
        EXPECT_EQ(client.State(), Phase::Closed);
    }
    EXPECT_EQ(closed, 7);
}

TEST_F(NetClientTest, ALastKickIsReadBeforeTheConnectionsEnd) {
    Ready();
    // The connection ends right after a poll, with the kick still to be read.
    conn().CloseAfterPoll = true;
    // The connection has ended when this returns, yet the client still counts as ready: the end is
    // taken up no sooner than the next update.
    client.Update();
    EXPECT_EQ(client.State(), Phase::Ready);
    KickedMsg kick;
    kick.Reason = KickReason::LoggedInElsewhere;
    conn().Push(kick);
    // Messages are handled before the connection's state, so the player sees the reason for the
    // kick instead of a general lost connection. Both together raise Closed once.
    client.Update();
    EXPECT_TRUE(client.Kicked());
    EXPECT_EQ(client.Error(), "Zalogowano na tej postaci z innego urządzenia.");
    EXPECT_EQ(closed, 1);
}

TEST_F(NetClientTest, TheConnectionsEndAndItsReason) {
    Ready();
    conn().State = ConnectionState::Closed;
    conn().Reason = "Serwer zamknął połączenie.";
    client.Update();
    EXPECT_EQ(client.Error(), "Serwer zamknął połączenie.");
    // The new connection has no reason set, which brings up the general text.
    Ready();
    conn().State = ConnectionState::Closed;
    client.Update();
    EXPECT_EQ(client.Error(), "Połączenie przerwane.");
    EXPECT_EQ(closed, 2);
}

TEST_F(NetClientTest, CloseAndReconnectDropPendingQuietly) {
    Ready();
    int failures = 0;
    client.Ask<CharacterMsg>(EquipMsg{}, nullptr, [&](ErrorCode) { ++failures; });
    client.Close();
    EXPECT_EQ(client.State(), Phase::Closed);
    // An end that the game itself asked for is not announced, and the waiting request is dropped
    // without calling its failure handler.
    EXPECT_EQ(closed, 0);
    Ready();
    client.Ask<CharacterMsg>(EquipMsg{}, nullptr, [&](ErrorCode) { ++failures; });
    EXPECT_EQ(conn().Last<EquipMsg>()->RequestId, 2); // ids go on across sessions
    // Connecting over a live session drops its requests just as quietly as Close does.
    client.Connect();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(client.Awaiting());
}

TEST_F(NetClientTest, CallbacksReEnter) {
    Ready();
    // A reply asks again; the next reply arrives in the same batch.
    std::vector<int> got;
    client.Ask<CharactersMsg>(LeaveWorldMsg{}, [&](CharactersMsg& m) {
        got.push_back(m.RequestId);
        // Runs while the client is still working through its batch. This request gets id 2, which
        // the second queued reply already carries, so it must be registered before that reply is
        // looked at.
        client.Ask<CharactersMsg>(LeaveWorldMsg{},
                                  [&](CharactersMsg& again) { got.push_back(again.RequestId); });
    });
    CharactersMsg first;
    first.RequestId = 1;
    CharactersMsg second;
    second.RequestId = 2;
    conn().Push(first);
    conn().Push(second);
    client.Update();
    EXPECT_EQ(got, (std::vector<int>{1, 2}));

    // Going down connects again from inside the update; the old batch is not taken into the
    // new session.
    auto reconnect = client.Closed.Subscribe([&] { client.Connect(); });
    KickedMsg kick;
    conn().Push(kick);
    // If the rest of the old batch were still handled after the reconnect, this greeting would
    // make the new session ready although its own server had said nothing.
    conn().Push(WelcomeMsg{});
    // Kept for its address alone, since the client may have freed the object by the end of the
    // update.
    FakeConnection* old = &conn();
    client.Update();
    EXPECT_NE(&conn(), old);
    EXPECT_EQ(client.State(), Phase::Connecting);
    EXPECT_FALSE(client.Kicked()); // the new session starts clean
}

TEST(NetClientBuild, ParsesTheBuildsNumber) {
    // Spaces around the number are ignored, but the whole text must be a number: "12x" gives the
    // fallback 1, not 12.
    const std::pair<const char*, int> cases[] = {{"42", 42}, {" 7\n", 7}, {"", 1}, {"abc", 1}, {"12x", 1}};
    for (const auto& [text, build] : cases)
        EXPECT_EQ(NetClient::ParseBuild(text), build) << text;
    EXPECT_GE(NetClient::Build(), 1);
}
