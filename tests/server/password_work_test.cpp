// Password hashing away from the session thread: other sockets and fights go on meanwhile,
// each socket's answers keep their order, and the sign-in limits hold for checks in flight.
#include <deque>

#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

// Holds the password work until the test lets it run, as a slow hash on a pool would.
struct HeldWork {
    std::deque<std::function<void()>> Jobs;
    int Hashes = 0;

    void Attach(GameServer& s) {
        s.Offload = [this](std::function<void()> job) { Jobs.push_back(std::move(job)); };
        s.Hashing.Hash = [this, hash = s.Hashing.Hash](std::string_view p) {
            ++Hashes;
            return hash(p);
        };
        s.Hashing.Check = [this, check = s.Hashing.Check](std::string_view h, std::string_view p) {
            ++Hashes;
            return check(h, p);
        };
    }
    void RunAll(World& w) {
        while (!Jobs.empty()) {
            auto job = std::move(Jobs.front());
            Jobs.pop_front();
            job();
        }
        w.Pump();
    }
};

template <class M>
M WithId(M m, int32_t id) {
    m.RequestId = id;
    return m;
}

// The replies among a connection's messages, as request ids in the order they came.
std::vector<int32_t> Answered(Client& c) {
    std::vector<int32_t> ids;
    for (const auto& m : c.Inbox())
        if (const auto* r = dynamic_cast<const Reply*>(m.get()))
            ids.push_back(r->RequestId);
    return ids;
}

TEST(PasswordWork, HoldsOnlyItsOwnSocketAndKeepsItsOrder) {
    World w;
    Client fighter(w);
    fighter.Join("steady_fighter", "Bogna");
    StartStageMsg stage;
    stage.Stage = 1;
    ASSERT_NE(fighter.Ask<CombatStartMsg>(stage), nullptr);
    HeldWork work;
    work.Attach(*w.Server);

    Client joining(w);
    joining.Hello();
    RegisterMsg r;
    r.User = "slow_joiner";
    r.Password = "password-slow_joiner";
    joining.Tell(WithId(r, 1));
    joining.Tell(WithId(PingMsg(), 2)); // sent ahead: answered after the sign-in
    EXPECT_EQ(work.Jobs.size(), 1u);
    EXPECT_EQ(work.Hashes, 0) << "the session thread hashed";
    EXPECT_TRUE(Answered(joining).empty());
    EXPECT_TRUE(w.Server->Waiting(joining.Id));

    // Meanwhile the fight steps and another socket is answered.
    const int before = fighter.Count<CombatEventsMsg>();
    w.Advance(1000);
    EXPECT_EQ(fighter.Count<CombatEventsMsg>(), before + 10);
    Client other(w);
    other.Hello();
    EXPECT_NE(other.Ask<PongMsg>(PingMsg()), nullptr);

    work.RunAll(w);
    EXPECT_EQ(work.Hashes, 1);
    EXPECT_EQ(Answered(joining), (std::vector<int32_t>{1, 2}));
    EXPECT_NE(joining.Take<AuthOkMsg>(), nullptr);
    EXPECT_FALSE(w.Server->Waiting(joining.Id));
    EXPECT_TRUE(w.Server->Store().AccountByUser("slow_joiner"));
}

TEST(PasswordWork, TriesInFlightCountAgainstTheName) {
    World w;
    Client owner(w);
    owner.Join("sprayed_owner");
    HeldWork work;
    work.Attach(*w.Server);

    LoginMsg guess;
    guess.User = "Sprayed_Owner"; // the limit is per name, whatever its letter case
    guess.Password = "not-the-password";
    std::vector<std::unique_ptr<Client>> guessers;
    for (int i = 0; i < GameServer::LoginTries; ++i) {
        guessers.push_back(std::make_unique<Client>(w));
        guessers.back()->Hello();
        guessers.back()->Tell(WithId(guess, 1));
    }
    EXPECT_EQ(work.Jobs.size(), size_t(GameServer::LoginTries));
    // No check has finished, yet the name has had its tries: even the right password waits.
    Client late(w);
    late.Hello();
    guess.Password = "password-sprayed_owner";
    EXPECT_EQ(late.Refusal(guess), ErrorCode::TooManyAttempts);
    EXPECT_EQ(work.Jobs.size(), size_t(GameServer::LoginTries));

    work.RunAll(w);
    for (auto& g : guessers) {
        auto e = g->Take<ErrorMsg>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Code, ErrorCode::WrongCredentials);
    }
    w.NowMs += GameServer::LoginWindowMs + 1;
    late.Tell(WithId(guess, 9));
    work.RunAll(w);
    EXPECT_NE(late.Take<AuthOkMsg>(), nullptr);
}

TEST(PasswordWork, ASocketThatGoesMeanwhileGetsNothingStored) {
    World w;
    HeldWork work;
    work.Attach(*w.Server);
    RegisterMsg r;
    r.Password = "password-of-nobody";

    Client gone(w);
    gone.Hello();
    r.User = "gone_joiner";
    gone.Tell(WithId(r, 1));
    w.Server->Disconnect(gone.Id);

    // One that sends too much ahead is kicked as any flood is, and its answer is dropped.
    Client flood(w);
    flood.Hello();
    r.User = "flood_joiner";
    flood.Tell(WithId(r, 1));
    for (size_t i = 0; i <= GameServer::MaxAhead; ++i)
        flood.Tell(WithId(PingMsg(), static_cast<int32_t>(i + 2)));
    const auto kick = flood.Kick();
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->Reason, KickReason::ProtocolError);

    work.RunAll(w);
    EXPECT_EQ(work.Hashes, 0) << "work was paid for a socket that had gone";
    EXPECT_FALSE(w.Server->Store().AccountByUser("gone_joiner"));
    EXPECT_FALSE(w.Server->Store().AccountByUser("flood_joiner"));
    EXPECT_TRUE(Answered(flood).empty());
}

// Sockets that ask and leave at once cannot pile work up: past the bound a sign-in is answered
// busy, without counting against its name, until the waiting work is taken.
TEST(PasswordWork, WorkWaitingIsBounded) {
    World w;
    Client owner(w);
    owner.Join("crowded_owner");
    HeldWork work;
    work.Attach(*w.Server);
    RegisterMsg r;
    r.Password = "password-of-a-crowd";
    for (size_t i = 0; i < GameServer::MaxOffThread; ++i) {
        Client churn(w);
        churn.Hello();
        r.User = "crowd_" + std::to_string(i);
        churn.Tell(WithId(r, 1));
        w.Server->Disconnect(churn.Id);
    }
    EXPECT_EQ(work.Jobs.size(), GameServer::MaxOffThread);

    Client late(w);
    late.Hello();
    r.User = "late_joiner";
    EXPECT_EQ(late.Refusal(r), ErrorCode::ServerBusy);
    LoginMsg login;
    login.User = "crowded_owner";
    login.Password = "password-crowded_owner";
    for (int i = 0; i < GameServer::LoginTries; ++i)
        EXPECT_EQ(late.Refusal(login), ErrorCode::ServerBusy);
    EXPECT_EQ(work.Jobs.size(), GameServer::MaxOffThread);

    work.RunAll(w);
    EXPECT_EQ(work.Hashes, 0);
    late.Tell(WithId(login, 7));
    work.RunAll(w);
    EXPECT_NE(late.Take<AuthOkMsg>(), nullptr);
}

} // namespace
} // namespace Taluma::Server::Testing
