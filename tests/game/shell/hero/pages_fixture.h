// The skills, tree and wardrobe pages on the shell's bench, bound to the online service over the
// stand-in server in memory (or to the offline service), with a mid-game hero prepared on the
// server and the shell's hero model in a scene of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/avatar/character_avatar.h"
#include "game/service/local_game.h"
#include "game/service/server_game.h"
#include "game/shell/frame/shell_view.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/shell/hero/hero_pages_fixture.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Game::Shell::Testing {

using Core::Game::CharacterState;
using Service::Testing::ServerLink;

class PagesTest : public Taluma::Testing::ShellFixture {
protected:
    static Server::Options Shop() {
        auto o = Server::Testing::World::FastOptions();
        o.Shop = true;
        o.StartDiamonds = 1000;
        return o;
    }
    Server::Testing::World World{Server::Storage::InMemory(), Shop()};
    std::shared_ptr<NetTest::FakeClock> NetClock = std::make_shared<NetTest::FakeClock>();
    ServerLink* Link = nullptr;
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<Service::ServerGame> Online;
    std::unique_ptr<Service::LocalGame> Offline;
    Engine::Scene::World Scene;
    CharacterAvatar* Avatar = nullptr;
    std::vector<ShellView*> Views;

    void SetUp() override {
        ShellFixture::SetUp();
        auto& node = Scene.Create("Hero");
        Avatar = &node.Add<CharacterAvatar>();
        Avatar->Catalog = &Outfits();
        Ctx.Avatar = [this] { return Avatar; };
        Ctx.Outfits = &Outfits();
    }
    void TearDown() override {
        Views.clear();
        Service = nullptr;
        Online.reset();
        Client.reset();
        Offline.reset();
        ShellFixture::TearDown();
    }

    // Signs a guest in, stores the hero on the account (after `account` changed it) and enters.
    void GoOnline(CharacterState hero, const std::function<void(Server::Account&)>& account = {}) {
        Client = std::make_unique<Net::NetClient>(
            "ws://127.0.0.1:7780/ws",
            [this](const std::string& u) {
                auto link = std::make_unique<ServerLink>(World, u);
                Link = link.get();
                return link;
            },
            NetClock);
        Online = std::make_unique<Service::ServerGame>(*Client, Settings.get(), Secrets.get());
        Client->Connect();
        Pump();
        auto a = World.Server->Store().AccountByUser(Online->Account().value_or(""));
        ASSERT_TRUE(a);
        if (account) {
            account(*a);
            World.Server->Store().SaveAccount(*a);
        }
        const int32_t id = World.Server->StoreCharacter(a->Id, std::move(hero));
        std::string why;
        Online->Enter(id, [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_TRUE(Online->Character()) << why;
        Service = Online.get();
        Avatar->Show(*Online->Character());
    }
    void GoOffline() {
        Offline = Service::LocalGame::Load([] { return int64_t{1'800'000'000'000}; });
        Service = Offline.get();
        Avatar->Show(*Offline->Character());
    }
    // The server's replies reach the service.
    void Pump(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            NetClock->Advance(0.02);
            if (Client)
                Client->Update();
        }
    }
    // One frame as the shell runs it: replies, the views' ticks, the canvas.
    void Frame(double dt = 1.0 / 60) {
        Pump(1);
        for (ShellView* v : Views)
            v->Tick(dt);
        Step(dt);
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
    const CharacterState& Hero() const { return *Service->Character(); }
    template <class M>
    int Sent() const {
        return Link ? Link->Count<M>() : 0;
    }
};

// A mid-game hero: level 30, firearm mastery 30, sabre 14, a buckler in the off hand.
inline CharacterState MidGame() {
    auto c = Hero(30, 14, 6);
    c.Name = "Bronisława";
    c.Female = true;
    c.Level = 30;
    c.HighestStage = 45;
    c.Gold = 250000;
    Wear(c, "revolver_service", Core::Items::EquipSlot::Weapon);
    Wear(c, "buckler", Core::Items::EquipSlot::Offhand);
    return c;
}

} // namespace Taluma::Game::Shell::Testing
