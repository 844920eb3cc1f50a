// The handshake, protocol faults, pings and signing in.
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

TEST(Session, HelloIsAnsweredOnceAndPingsThereafter) {
    World w;
    Client c(w);
    c.Hello();
    PingMsg p;
    p.ClientTimeMs = 42;
    auto pong = c.Ask<PongMsg>(p);
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->ClientTimeMs, 42);
    // The clock moves only when a test moves it, so the server's time matches exactly.
    EXPECT_EQ(pong->ServerTimeMs, w.NowMs);
    // A second hello is a fault of the peer.
    HelloMsg again;
    // The fingerprint is the right one, so the kick can only be for greeting twice.
    again.Fingerprint = Wire::Fingerprint();
    c.Tell(again);
    ASSERT_NE(c.Kick(), nullptr);
    EXPECT_TRUE(c.Closed());
}

TEST(Session, FaultsEndTheSessionWithTheirReason) {
    // Each case drives a new client into one fault; Name tells in a failure which one it was.
    struct Case {
        const char* Name;
        std::function<void(Client&)> Act;
        KickReason Reason;
    };
    const std::vector<Case> cases = {
        {"other schema",
         [](Client& c) {
             HelloMsg h;
             // Flipping one bit gives a fingerprint that is sure to differ from the real one.
             h.Fingerprint = Wire::Fingerprint() ^ 1;
             c.Tell(h);
         },
         KickReason::UpdateRequired},
        {"request before hello", [](Client& c) { c.Tell(PingMsg()); }, KickReason::ProtocolError},
        {"undecodable",
         [](Client& c) {
             c.Raw({0xff, 0x13, 0x37});
         },
         KickReason::ProtocolError},
        {"empty", [](Client& c) { c.Raw({}); }, KickReason::ProtocolError},
        {"server-only type",
         [](Client& c) {
             // Greeting first matters here and in the next case: otherwise the kick would come for
             // the missing hello, with the same reason, and prove nothing about the message
             // itself.
             c.Hello();
             c.Tell(WelcomeMsg());
         },
         KickReason::ProtocolError},
        {"over 64 KiB",
         [](Client& c) {
             c.Hello();
             RegisterMsg r;
             // 70000 characters are more than the 65536 bytes of 64 KiB, before the rest of the
             // message is added.
             r.User = std::string(70000, 'a');
             c.Tell(r);
         },
         KickReason::ProtocolError},
    };
    for (const auto& k : cases) {
        // A fault ends the session, so each case needs a world and a connection of its own.
        World w;
        Client c(w);
        k.Act(c);
        auto kick = c.Kick();
        ASSERT_NE(kick, nullptr) << k.Name;
        EXPECT_EQ(kick->Reason, k.Reason) << k.Name;
        EXPECT_TRUE(c.Closed()) << k.Name;
        // Nothing more is heard from a closed session.
        const size_t heard = c.Inbox().size();
        // Tell also pumps, so an answer to this ping would already be in the inbox when the sizes
        // are compared.
        c.Tell(PingMsg());
        EXPECT_EQ(c.Inbox().size(), heard) << k.Name;
    }
}

TEST(Session, TooEarlyRequestsAreRefusedInOrder) {
    World w;
    Client c(w);
    c.Hello();
    EXPECT_EQ(c.Refusal(EquipBestMsg()), ErrorCode::NotLoggedIn);
    // The empty name is not what gets reported: signing in is checked before the content of the
    // request.
    EXPECT_EQ(c.Refusal(CreateCharacterMsg()), ErrorCode::NotLoggedIn);
    RegisterMsg r;
    r.User = "early_bird";
    r.Password = "12345678";
    // Registering signs the client in at once, so the next refusals are about the character and no
    // longer about the account.
    ASSERT_NE(c.Ask<AuthOkMsg>(r), nullptr);
    EXPECT_EQ(c.Refusal(ChestClaimMsg()), ErrorCode::NoCharacter);
    EXPECT_EQ(c.Refusal(MarketOpenMsg()), ErrorCode::NoCharacter);
    EXPECT_EQ(c.Refusal(LeaveWorldMsg()), ErrorCode::NoCharacter);
}

TEST(Session, RegisterLoginAndResume) {
    World w;
    {
        Client c(w);
        c.Hello();
        RegisterMsg bad;
        bad.User = "żółw";
        // This password is long enough, so the two refusals that follow are for the user name:
        // first for its letters, then for its length.
        bad.Password = "12345678";
        EXPECT_EQ(c.Refusal(bad), ErrorCode::UserInvalid);
        bad.User = "ab";
        EXPECT_EQ(c.Refusal(bad), ErrorCode::UserInvalid);
        bad.User = "gosc_123456";
        // Seven characters are refused, while the eight of 12345678 are accepted elsewhere in
        // these tests.
        bad.Password = "1234567";
        EXPECT_EQ(c.Refusal(bad), ErrorCode::PasswordInvalid);
        // The same name was refused a moment ago for its password; this works only if that attempt
        // did not take the name.
        c.Join("gosc_123456");
        RegisterMsg twice;
        // User names that differ only in case are the same name.
        twice.User = "GOSC_123456";
        twice.Password = "another-password";
        EXPECT_EQ(c.Refusal(twice), ErrorCode::UserTaken);
    }
    Client c(w);
    c.Hello();
    LoginMsg login;
    login.User = "gosc_123456";
    login.Password = "password-gosc_123456";
    auto ok = c.Ask<AuthOkMsg>(login);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->User, "gosc_123456");
    EXPECT_EQ(ok->Token.size(), 64u);

    ResumeMsg resume;
    resume.Token = ok->Token;
    // A token can be resumed on a connection that is already signed in.
    EXPECT_NE(c.Ask<AuthOkMsg>(resume), nullptr);
    resume.Token = std::string(64, '0');
    EXPECT_EQ(c.Refusal(resume), ErrorCode::SessionExpired);
}

TEST(Session, GuessingPasswordsIsSlowedWithoutLosingTheAccount) {
    World w;
    Client owner(w);
    owner.Join("patient_owner");
    Client c(w);
    c.Hello();
    LoginMsg guess;
    guess.User = "patient_owner";
    guess.Password = "not-the-password";
    // Each of the first LoginTries guesses is told that it is wrong; only the one after them is
    // told to wait.
    for (int i = 0; i < GameServer::LoginTries; ++i)
        EXPECT_EQ(c.Refusal(guess), ErrorCode::WrongCredentials);
    // Now even the right password waits: the client must not replace its account over this.
    guess.Password = "password-patient_owner";
    EXPECT_EQ(c.Refusal(guess), ErrorCode::TooManyAttempts);
    // The clock is set without a tick, so the wait has to be worked out from the time when the
    // next login arrives. The extra millisecond steps past the edge of the window.
    w.NowMs += GameServer::LoginWindowMs + 1;
    EXPECT_NE(c.Ask<AuthOkMsg>(guess), nullptr);
}

TEST(Session, GoogleSignInNeedsAVerifier) {
    World w;
    Client c(w);
    c.Join("phone_one");
    GoogleSignInMsg g;
    g.IdToken = "token-of-anna";
    EXPECT_EQ(c.Refusal(g), ErrorCode::GoogleFailed);

    // This stands in for the real check and turns a token into a Google identity: the prefix is
    // nine characters long, so token-of-anna gives anna. A token without the prefix gives nothing,
    // which the server answers with GoogleFailed.
    w.Server->GoogleVerifier = [](const std::string& t) -> std::optional<std::string> {
        if (t.rfind("token-of-", 0) != 0)
            return std::nullopt;
        return t.substr(9);
    };
    auto linked = c.Ask<AuthOkMsg>(g);
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(linked->Google);
    EXPECT_EQ(linked->User, "phone_one");

    Client other(w);
    other.Join("phone_two");
    EXPECT_EQ(other.Refusal(g), ErrorCode::GoogleOtherAccount);
    // Without Switch, a Google identity linked to another account is an error. With it, the
    // session leaves phone_two and goes on as phone_one.
    g.Switch = true;
    auto moved = other.Ask<AuthOkMsg>(g);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->User, "phone_one");

    Client third(w);
    third.Join("phone_three");
    GoogleSignInMsg mine;
    mine.IdToken = "token-of-bob";
    ASSERT_NE(third.Ask<AuthOkMsg>(mine), nullptr);
    GoogleSignInMsg another;
    // Nobody has linked carl, but this account already has bob, and a second identity does not
    // replace the first.
    another.IdToken = "token-of-carl";
    EXPECT_EQ(third.Refusal(another), ErrorCode::GoogleLinkedElsewhere);
    // The token is verified before the link is looked at, so a bad one gives GoogleFailed even on
    // an account that is already linked.
    another.IdToken = "forged";
    EXPECT_EQ(third.Refusal(another), ErrorCode::GoogleFailed);
}

TEST(Session, TestsCanRefuseAndHoldReplies) {
    World w;
    Client c(w);
    c.Hello();
    RegisterMsg r;
    r.User = "refused_once";
    r.Password = "12345678";
    w.Server->RefuseNext<RegisterMsg>(ErrorCode::ServerBusy);
    EXPECT_EQ(c.Refusal(r), ErrorCode::ServerBusy);
    // The refusal holds for one request only and left no account behind, so the same name can
    // still be registered.
    EXPECT_NE(c.Ask<AuthOkMsg>(r), nullptr);

    w.Server->HoldReplies(true);
    PingMsg p;
    p.RequestId = 99;
    // Tell is used because Ask would report a failure when no reply comes at once.
    c.Tell(p);
    EXPECT_EQ(c.Count<PongMsg>(), 0);
    w.Server->HoldReplies(false);
    // Releasing the replies does not deliver them; they reach the inbox with this Pump.
    w.Pump();
    EXPECT_EQ(c.Count<PongMsg>(), 1);
}

} // namespace
} // namespace Taluma::Server::Testing
