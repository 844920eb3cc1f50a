// The city screens' bench: the shell's test canvas and context, bound to a server game that
// talks to the stand-in server in memory; prepared characters are stored on the signed-in
// account and entered. A second player can join the same world for the market.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/shell/city/city_items.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Game::Shell::Testing {

// One player: a request client over the in-memory link and the server game above it.
struct Player {
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<Service::ServerGame> Game;
    Service::Testing::ServerLink* Link = nullptr;
    int NeedCharacter = 0, Ready = 0;
    std::vector<Engine::Subscription> Subs;

    Player(Server::Testing::World& world, Engine::Settings* settings, Engine::ProtectedStorage* secrets) {
        Client = std::make_unique<Net::NetClient>(
            "ws://127.0.0.1:7780/ws",
            [this, &world](const std::string& u) {
                auto link = std::make_unique<Service::Testing::ServerLink>(world, u);
                Link = link.get();
                return link;
            },
            Clock);
        Game = std::make_unique<Service::ServerGame>(*Client, settings, secrets);
        Subs.push_back(Game->NeedCharacter.Subscribe([this] { ++NeedCharacter; }));
        Subs.push_back(Game->Ready.Subscribe([this] { ++Ready; }));
        Client->Connect();
    }
    void Pump(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            Clock->Advance(0.02);
            Client->Update();
        }
    }
    // Signs in as a new guest and enters a prepared character stored on that account.
    void Enter(Server::Testing::World& world, Core::Game::CharacterState c) {
        Pump(8);
        ASSERT_EQ(NeedCharacter, 1);
        const auto account = world.Server->Store().AccountByUser(Game->Account().value_or(""));
        ASSERT_TRUE(account);
        const int32_t id = world.Server->StoreCharacter(account->Id, std::move(c));
        std::string why;
        Game->Enter(id, [&](const std::string& w) { why = w; });
        Pump(8);
        ASSERT_EQ(Ready, 1) << why;
    }
};

class CityFixture : public Taluma::Testing::ShellFixture {
protected:
    std::unique_ptr<Server::Testing::World> World;
    std::unique_ptr<Player> Me;

    void SetUp() override {
        ShellFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Me.reset();
        World.reset();
        ShellFixture::TearDown();
    }
    // A fresh world whose draws start from the seed.
    void Reset(uint64_t seed = 7) {
        Me.reset();
        auto o = Server::Testing::World::FastOptions();
        o.Seed = seed;
        World = std::make_unique<Server::Testing::World>(Server::Storage::InMemory(), o);
        Me = std::make_unique<Player>(*World, Settings.get(), Secrets.get());
        Service = Me->Game.get();
        Ctx.Server = [this] { return Me ? Me->Game.get() : nullptr; };
    }
    void Play(Core::Game::CharacterState c) { Me->Enter(*World, std::move(c)); }
    // Replies land, then the canvas steps.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Me->Pump(1);
            Step();
        }
    }
    const Core::Game::CharacterState& Now() const { return *Me->Game->Character(); }
};

} // namespace Taluma::Game::Shell::Testing
