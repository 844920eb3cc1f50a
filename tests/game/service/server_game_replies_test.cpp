// The online service against replies the stand-in server never sends: taken names in a row,
// and a character the rules could not use.
#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service {
namespace {

using namespace Core::Net;

class ServerRepliesTest : public Testing::ServiceFixture {
protected:
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    NetTest::FakeConnection* Conn = nullptr;
    Net::NetClient Client{"ws://game.test/ws",
                          [this](const std::string& url) {
                              auto c = std::make_unique<NetTest::FakeConnection>(url);
                              Conn = c.get();
                              return c;
                          },
                          Clock};
    std::unique_ptr<ServerGame> Game;
    std::vector<std::string> Failed;
    Engine::Subscription OnFailed;

    void Open() {
        Game = std::make_unique<ServerGame>(Client, Settings.get(), Secrets.get());
        OnFailed = Game->Failed.Subscribe([this](const std::string& why) { Failed.push_back(why); });
        Client.Connect();
        Conn->State = Net::ConnectionState::Open;
        Client.Update();
        Conn->Push(WelcomeMsg{});
        Client.Update();
    }
    // Answers the last request sent with a refusal.
    void Refuse(ErrorCode code) {
        auto* request = dynamic_cast<Request*>(Conn->Sent.back().get());
        ASSERT_NE(request, nullptr);
        ErrorMsg e;
        e.RequestId = request->RequestId;
        e.Code = code;
        Conn->Push(e);
        Client.Update();
    }
};

TEST_F(ServerRepliesTest, FourTakenGuestNamesInARowFail) {
    Open();
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) {
        auto* reg = Conn->Last<RegisterMsg>();
        ASSERT_NE(reg, nullptr) << i;
        names.insert(reg->User.str());
        EXPECT_TRUE(Failed.empty());
        Refuse(ErrorCode::UserTaken);
    }
    EXPECT_EQ(Failed, std::vector<std::string>{"To konto już istnieje."});
    const auto tries = std::count_if(Conn->Sent.begin(), Conn->Sent.end(), [](const auto& m) {
        return dynamic_cast<RegisterMsg*>(m.get()) != nullptr;
    });
    EXPECT_EQ(tries, 4); // no fifth try
    EXPECT_GE(names.size(), 2u);
    EXPECT_EQ(Game->Account(), "");
}

TEST_F(ServerRepliesTest, AnUnusableOrMissingCharacterIsABadRequest) {
    Open();
    AuthOkMsg ok;
    ok.RequestId = dynamic_cast<Request*>(Conn->Sent.back().get())->RequestId;
    ok.Token = "t";
    ok.Characters.push_back({.Id = 4, .Name = "Ala"});
    Conn->Push(ok);
    Client.Update();
    auto* enter = Conn->Last<EnterWorldMsg>();
    ASSERT_NE(enter, nullptr);
    CharacterMsg reply;
    reply.RequestId = enter->RequestId;
    reply.Character = CharacterState{};
    reply.Character->Level = 0; // outside what the rules take
    Conn->Push(reply);
    Client.Update();
    EXPECT_FALSE(Game->Character());
    EXPECT_EQ(Failed, std::vector<std::string>{Refusals::Say(ErrorCode::BadRequest)});
    // Replies that may come without a character still call done.
    std::string why;
    bool done = false;
    Game->MarketOpen([&](const MarketStatusMsg&) { done = true; }, [&](const std::string& w) { why = w; });
    MarketStatusMsg status;
    status.RequestId = dynamic_cast<Request*>(Conn->Sent.back().get())->RequestId;
    Conn->Push(status);
    Client.Update();
    EXPECT_TRUE(done) << why;
}

TEST_F(ServerRepliesTest, PushesAfterTheServiceIsGoneReachNothing) {
    Open();
    Game.reset();
    WardrobeMsg wardrobe;
    wardrobe.Diamonds = 5;
    Conn->Push(wardrobe);
    Conn->Push(MarketSoldMsg{});
    EXPECT_NO_THROW(Client.Update());
}

} // namespace
} // namespace Taluma::Game::Service
