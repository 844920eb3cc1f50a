// The real request client and the server game over the stand-in server in memory, on a
// hand-driven network clock: a fixture mixes it in to sign a guest in, create a hero and let
// the server's replies land as the game's frames do.
//
//   class MyTest : public ServiceFixture, protected Testing::OnlineClient {};
//   Connect(World, Settings.get(), Secrets.get());
//   ASSERT_EQ(CreateHero("Zygmunt", false), "");
#pragma once

#include <memory>
#include <string>

#include "core/rules/items/item_types.h"
#include "game/net/net_client.h"
#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"

namespace Taluma::Testing {

class OnlineClient {
protected:
    std::shared_ptr<NetTest::FakeClock> NetClock = std::make_shared<NetTest::FakeClock>();
    std::unique_ptr<Game::Net::NetClient> Client;
    std::unique_ptr<Game::Service::ServerGame> Online;
    // The client's connection to the server; a reconnection makes a new one.
    Game::Service::Testing::ServerLink* Link = nullptr;

    // A new client and its service, connected to the world's server as a new guest.
    Game::Service::ServerGame& Connect(Server::Testing::World& world, Engine::Settings* settings,
                                       Engine::ProtectedStorage* secrets) {
        Client = std::make_unique<Game::Net::NetClient>(
            "ws://127.0.0.1:7780/ws",
            [this, &world](const std::string& u) {
                auto link = std::make_unique<Game::Service::Testing::ServerLink>(world, u);
                Link = link.get();
                return link;
            },
            NetClock);
        Online = std::make_unique<Game::Service::ServerGame>(*Client, settings, secrets);
        Client->Connect();
        Pump();
        return *Online;
    }
    // A new firearm hero of that name on the signed-in account; the refusal's text, empty when
    // the server took it.
    std::string CreateHero(const std::string& name, bool female) {
        std::string why;
        Online->Create(name, female, Core::Items::WeaponPath::Firearm,
                       [&](const std::string& w) { why = w; });
        Pump();
        return why;
    }
    // Network frames: the server's replies land, as the flow's network update delivers them
    // before the shell's.
    void Pump(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            NetClock->Advance(0.02);
            if (Client)
                Client->Update();
        }
    }
    // The service, then its client: both go before the server they speak to.
    void Disconnect() {
        Online.reset();
        Client.reset();
    }
};

} // namespace Taluma::Testing
