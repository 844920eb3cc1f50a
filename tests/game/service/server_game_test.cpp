// The online service against the stand-in server's own logic: signing in, the account kept on
// the device (and its secrets kept out of the settings file), characters and operations.
#include <regex>

#include "game/service/locked_words.h"
#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service {
namespace {

using namespace Core::Net;
using Testing::ServerLink;

constexpr const char* Url = "ws://127.0.0.1:7780/ws";

class ServerGameTest : public Testing::ServiceFixture {
protected:
    Server::Testing::World World;
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    ServerLink* Link = nullptr;
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<ServerGame> Game;
    int Ready = 0, NeedCharacter = 0, Choose = 0, Changed = 0;
    std::vector<std::string> Failed;
    std::vector<Engine::Subscription> Subs;

    // A new start of the game: a new client and service over the same device settings.
    void Start(const std::string& url = Url) {
        Subs.clear();
        Game.reset();
        Client = std::make_unique<Net::NetClient>(
            url,
            [this](const std::string& u) {
                auto link = std::make_unique<ServerLink>(World, u);
                Link = link.get();
                return link;
            },
            Clock);
        Game = std::make_unique<ServerGame>(*Client, Settings.get(), Secrets.get());
        Subs.push_back(Game->Ready.Subscribe([this] { ++Ready; }));
        Subs.push_back(Game->NeedCharacter.Subscribe([this] { ++NeedCharacter; }));
        Subs.push_back(Game->Choose.Subscribe([this] { ++Choose; }));
        Subs.push_back(Game->Changed.Subscribe([this] { ++Changed; }));
        Subs.push_back(Game->Failed.Subscribe([this](const std::string& why) { Failed.push_back(why); }));
        Client->Connect();
    }
    void Pump(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            Clock->Advance(0.02);
            Client->Update();
        }
    }
    std::string Keyed(const std::string& key, const std::string& url = Url) const { return key + "@" + url; }
    std::string Secret(const std::string& key) const {
        auto it = Keyring.Secrets.find(key);
        return it == Keyring.Secrets.end() ? "" : it->second;
    }
    // Signed in with a character of the given name entered.
    void Play(const std::string& name = "Józef") {
        Start();
        Pump();
        ASSERT_EQ(NeedCharacter, 1) << (Failed.empty() ? "" : Failed.back());
        std::string why;
        Game->Create(name, false, WeaponPath::Firearm, [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_EQ(Ready, 1) << why;
    }
};

TEST_F(ServerGameTest, AFirstStartRegistersAGuestAndStoresItOnlyOnceAccepted) {
    Start();
    // Step frame by frame: nothing is stored while the registration waits for its answer.
    for (int i = 0; i < 10 && NeedCharacter == 0; ++i) {
        Clock->Advance(0.02);
        Client->Update();
        if (Link->Count<RegisterMsg>() && NeedCharacter == 0 && Game->Awaiting()) {
            EXPECT_EQ(Game->Account(), "");
            EXPECT_EQ(Secret(Keyed(ServerGame::PassKey)), "");
        }
    }
    ASSERT_EQ(NeedCharacter, 1);
    EXPECT_EQ(Link->Count<RegisterMsg>(), 1);
    const std::string user = Game->Account().value_or("");
    EXPECT_TRUE(std::regex_match(user, std::regex("gosc_[0-9]{6}"))) << user;
    const std::string password = Secret(Keyed(ServerGame::PassKey));
    EXPECT_TRUE(std::regex_match(password, std::regex("[0-9a-f]{32}"))) << password;
    EXPECT_FALSE(Secret(Keyed(ServerGame::TokenKey)).empty());
    // No secret in the settings file.
    const std::string file = SettingsFile();
    EXPECT_NE(file.find(user), std::string::npos);
    EXPECT_EQ(file.find(password), std::string::npos);
    EXPECT_EQ(file.find(Secret(Keyed(ServerGame::TokenKey))), std::string::npos);
    EXPECT_EQ(file.find(ServerGame::PassKey), std::string::npos);
    EXPECT_EQ(file.find(ServerGame::TokenKey), std::string::npos);
}

TEST_F(ServerGameTest, ARestartResumesByTokenAndAnExpiredTokenLogsIn) {
    Play();
    const int32_t id = Game->Character()->Id;
    const std::string user = *Game->Account();
    Ready = 0;
    Start();
    Pump();
    EXPECT_EQ(Ready, 1);
    EXPECT_EQ(Link->Count<ResumeMsg>(), 1);
    EXPECT_EQ(Link->Count<LoginMsg>(), 0);
    EXPECT_EQ(Game->Character()->Id, id); // the last played character, entered by itself
    // The server no longer knows the token: it is emptied, and the stored account logs in.
    Keyring.Secrets[Keyed(ServerGame::TokenKey)] = "stale-token";
    Ready = 0;
    Start();
    Pump();
    EXPECT_EQ(Ready, 1);
    EXPECT_EQ(Link->Count<LoginMsg>(), 1);
    EXPECT_EQ(Link->Count<RegisterMsg>(), 0);
    EXPECT_EQ(*Game->Account(), user);
    EXPECT_NE(Secret(Keyed(ServerGame::TokenKey)), "stale-token");
}

TEST_F(ServerGameTest, WrongCredentialsLeadToANewGuest) {
    Play();
    const std::string user = *Game->Account();
    Keyring.Secrets[Keyed(ServerGame::TokenKey)] = "stale-token";
    Keyring.Secrets[Keyed(ServerGame::PassKey)] = "not-the-password";
    Start();
    Pump();
    EXPECT_EQ(Link->Count<RegisterMsg>(), 1);
    EXPECT_EQ(NeedCharacter, 2);
    EXPECT_NE(*Game->Account(), user);
    EXPECT_NE(Secret(Keyed(ServerGame::PassKey)), "not-the-password");
}

TEST_F(ServerGameTest, PlainSecretsMoveIntoProtectedStorageAndOldOnesAreCopiedOnce) {
    Play();
    const std::string user = *Game->Account();
    const std::string password = Secret(Keyed(ServerGame::PassKey));
    // As an old install left them: unkeyed, and in the clear.
    Keyring.Secrets.clear();
    Settings->Delete(Keyed(ServerGame::UserKey));
    Settings->SetString(ServerGame::UserKey, user);
    Settings->SetString(ServerGame::PassKey, password);
    Settings->SetString(ServerGame::TokenKey, "old-token");
    Settings->Save();
    Ready = 0;
    Start();
    Pump();
    EXPECT_EQ(Ready, 1) << (Failed.empty() ? "" : Failed.back());
    EXPECT_EQ(*Game->Account(), user);
    EXPECT_EQ(Secret(Keyed(ServerGame::PassKey)), password);
    EXPECT_EQ(SettingsFile().find(password), std::string::npos);
    EXPECT_EQ(SettingsFile().find("old-token"), std::string::npos);
    EXPECT_EQ(Secret(ServerGame::PassKey), "");
    // Another server address finds the old user name but no secret of it: a new guest there.
    Start("ws://127.0.0.1:7781/ws");
    Pump();
    EXPECT_EQ(Link->Count<LoginMsg>(), 0);
    EXPECT_EQ(Link->Count<RegisterMsg>(), 1);
    EXPECT_EQ(Secret(Keyed(ServerGame::PassKey, "ws://127.0.0.1:7781/ws")).size(), 32u);
    EXPECT_EQ(Secret(Keyed(ServerGame::PassKey)), password); // the first address keeps its own
}

TEST_F(ServerGameTest, UnreadableSecretsFailInsteadOfReplacingTheAccount) {
    Play();
    const std::string user = *Game->Account();
    Keyring.Reachable = false;
    Start();
    Pump();
    ASSERT_EQ(Failed.size(), 1u);
    EXPECT_EQ(Link->Count<RegisterMsg>(), 0);
    EXPECT_EQ(*Game->Account(), user);
}

TEST_F(ServerGameTest, QueriesAreNeutralBeforeACharacterIsEntered) {
    Start();
    EXPECT_FALSE(Game->Character());
    EXPECT_FALSE(Game->ChestUnlocked());
    EXPECT_FALSE(Game->RiftUnlocked());
    EXPECT_FALSE(Game->QuestsUnlocked());
    EXPECT_FALSE(Game->MarketUnlocked());
    EXPECT_EQ(Game->FastLootLeft(), 0);
    EXPECT_EQ(Game->PeekChest(), Core::Game::ChestContents{});
    bool speed = true;
    EXPECT_FALSE(Game->CanStart(1, speed));
    EXPECT_FALSE(speed);
    EXPECT_EQ(Game->Path(), WeaponPath::Firearm);
    const auto rift = Game->RiftToday();
    const auto expected = Core::Combat::Rift::Of(Game->Today(), 0, 1);
    EXPECT_EQ(rift.Tier, expected.Tier);
    EXPECT_EQ(rift.Curse, expected.Curse);
    // Not connected yet: refused at once as busy.
    std::string why;
    Game->EquipBest(nullptr, [&](const std::string& w) { why = w; });
    EXPECT_EQ(why, "Serwer jest zajęty albo połączenie zostało przerwane.");
}

TEST_F(ServerGameTest, OperationsAnswerInALaterFrameAndRefusalsChangeNothing) {
    Play();
    const auto before = Game->Character();
    // The chest of a new hero is locked: the server's code becomes the shell's words.
    std::string why;
    bool returned = false;
    Game->ClaimChest(false, nullptr, [&](const std::string& w) {
        why = w;
        EXPECT_TRUE(returned);
    });
    returned = true;
    EXPECT_TRUE(why.empty());
    Pump();
    EXPECT_EQ(why, LockedWords::ChestLockedWords());
    EXPECT_EQ(Game->Character(), before);
    // No usable weapon of the path: refused without a request.
    why.clear();
    const auto sent = Link->Sent.size();
    Game->SetPath(WeaponPath::Blades, [&](const std::string& w) { why = w; });
    EXPECT_EQ(why, "Nie masz jeszcze brzytwy ani sztyletu. Wypadną z łupu.");
    Game->SetPath(Game->Path(), [&](const std::string& w) { why = "called: " + w; });
    EXPECT_EQ(Link->Sent.size(), sent);
    // A change is taken whole: a new character, Changed before done.
    const int changedBefore = Changed;
    bool done = false;
    Game->SetAutoSalvage(1, [&](const std::string& w) { why = w; });
    Game->EquipBest(
        [&] {
            done = true;
            EXPECT_GT(Changed, changedBefore);
        },
        [&](const std::string&) { done = true; });
    Pump();
    EXPECT_TRUE(done);
    EXPECT_NE(Game->Character(), before);
    EXPECT_EQ(Game->Character()->AutoSalvage, 1);
}

TEST_F(ServerGameTest, LeaveOffersTheChoiceAgainUntilACharacterIsEntered) {
    Play();
    const int32_t id = Game->Character()->Id;
    Game->Leave(nullptr);
    Pump();
    EXPECT_EQ(Choose, 1);
    ASSERT_EQ(Game->Characters().size(), 1u);
    EXPECT_TRUE(Game->CanMakeMore());
    // A reconnection offers the choice instead of entering the last character.
    Ready = 0;
    Client->Close();
    Client->Connect();
    Pump();
    EXPECT_EQ(Choose, 2);
    EXPECT_EQ(Ready, 0);
    Game->Enter(id, nullptr);
    Pump();
    EXPECT_EQ(Ready, 1);
    EXPECT_EQ(Game->LastPlayed(), id);
}

TEST_F(ServerGameTest, DeletingTheAccountForgetsItAndStartsANewGuest) {
    Play();
    const std::string user = *Game->Account();
    bool done = false;
    Game->DeleteAccount([&] { done = true; }, nullptr);
    Pump();
    EXPECT_TRUE(done);
    EXPECT_EQ(NeedCharacter, 2);
    EXPECT_NE(*Game->Account(), user);
    EXPECT_EQ(Game->LastPlayed(), 0);
}

TEST_F(ServerGameTest, GoogleLinksThisAccountOrMovesTheDeviceToItsOwn) {
    World.Server->GoogleVerifier = [](const std::string& token) {
        return std::optional<std::string>("sub-" + token);
    };
    Play();
    const std::string first = *Game->Account();
    std::optional<bool> moved;
    bool other = false;
    std::string why;
    auto refused = [&](const std::string& w) { why = w; };
    const int changed = Changed;
    Game->SignInWithGoogle(
        "a", false, [&](const bool& m) { moved = m; }, [&] { other = true; }, refused);
    Pump();
    ASSERT_EQ(moved, false) << why;
    EXPECT_TRUE(Game->Google());
    EXPECT_GT(Changed, changed);
    // Another guest on this device: the Google account already has characters elsewhere.
    Keyring.Secrets.clear();
    Settings->Delete(Keyed(ServerGame::UserKey));
    Start();
    Pump();
    ASSERT_EQ(NeedCharacter, 2);
    moved.reset();
    Game->SignInWithGoogle(
        "a", false, [&](const bool& m) { moved = m; }, [&] { other = true; }, refused);
    Pump();
    EXPECT_TRUE(other);
    EXPECT_FALSE(moved);
    Ready = 0;
    Game->SignInWithGoogle(
        "a", true,
        [&](const bool& m) {
            moved = m;
            EXPECT_EQ(Ready, 0);
        },
        nullptr, refused);
    Pump();
    EXPECT_EQ(moved, true);
    EXPECT_EQ(Ready, 1);
    EXPECT_EQ(*Game->Account(), first);
    EXPECT_EQ(Secret(Keyed(ServerGame::PassKey)), "");
    // Refusals of the shop are the server's.
    Game->BuyOutfit("diver", nullptr, refused);
    Pump();
    EXPECT_EQ(why, "Sklep jest jeszcze zamknięty.");
}

} // namespace
} // namespace Taluma::Game::Service
