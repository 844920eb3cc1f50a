// The hero screens' bench: the shell's bare canvas and context with the online service signed
// in to the stand-in server in memory and playing a prepared character, or the offline one.
#pragma once

#include <memory>

#include "core/net/edit_messages.h"
#include "game/service/local_game.h"
#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/shell/hero/hero_fixture.h"
#include "tests/game/shell/shell_fixture.h"
#include "tests/server/server_harness.h"

namespace Taluma::Game::Shell::Testing {

class HeroScreens : public Taluma::Testing::ShellFixture {
protected:
    Server::Testing::World World;
    std::shared_ptr<NetTest::FakeClock> NetClock = std::make_shared<NetTest::FakeClock>();
    Service::Testing::ServerLink* Link = nullptr;
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<Service::ServerGame> Online;
    std::unique_ptr<Service::LocalGame> Offline;

    // Signs in as a new guest and plays c, stored on the server for that account.
    void PlayOnline(Core::Game::CharacterState c) {
        Client = std::make_unique<Net::NetClient>(
            "ws://127.0.0.1:7780/ws",
            [this](const std::string& u) {
                auto link = std::make_unique<Service::Testing::ServerLink>(World, u);
                Link = link.get();
                return link;
            },
            NetClock);
        Online = std::make_unique<Service::ServerGame>(*Client, Settings.get(), Secrets.get());
        Client->Connect();
        Pump();
        std::string why;
        Online->Create("Józef", false, Core::Items::WeaponPath::Firearm,
                       [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_TRUE(Online->Character()) << why;
        const auto account = World.Server->Store().AccountByUser(*Online->Account());
        ASSERT_TRUE(account);
        c.Name = "Józef";
        const int32_t id = World.Server->StoreCharacter(account->Id, std::move(c));
        Online->Enter(id, [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_EQ(Online->Character()->Id, id) << why;
        Service = Online.get();
        Ctx.Server = [this] { return Online.get(); };
    }
    void PlayOffline() {
        Offline = Service::LocalGame::Load();
        Service = Offline.get();
    }
    // Frames of the request client: replies land.
    void Pump(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            NetClock->Advance(0.02);
            if (Client)
                Client->Update();
        }
    }
    template <class T>
    int Sent() const {
        return Link ? Link->Count<T>() : 0;
    }
    // A mid-game firearm hero: level 24, stage 30 won, a few items in the bag.
    static Core::Game::CharacterState MidGame() {
        auto c = Hunter(Core::Items::WeaponPath::Firearm, 24, 30);
        c.Gold = 5000;
        c.Materials = 300;
        return c;
    }
};

} // namespace Taluma::Game::Shell::Testing
