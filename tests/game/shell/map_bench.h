// A bench for the map's screens: the shell test bench signed in to the stand-in server with a
// prepared hero, and a navigation that routes the reward hops between the map tab, the top bar
// and the reward card as the shell's face does.
#pragma once

#include <memory>

#include "core/rules/game/idle_chest.h"
#include "core/rules/items/inventory.h"
#include "game/shell/map/chest_card.h"
#include "game/shell/map/map_tab.h"
#include "game/shell/map/quests_view.h"
#include "game/shell/map/rift_view.h"
#include "game/shell/map/top_bar.h"
#include "tests/game/service/online_client.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Testing {

class RewardNav : public FakeNavigation {
public:
    Game::Shell::MapTab* Map = nullptr;
    Game::Shell::TopBar* Top = nullptr;
    Game::Shell::ChestCard* Card = nullptr;
    Game::Shell::RiftView* Rift = nullptr;
    Game::Shell::QuestsView* Quests = nullptr;
    Engine::Ui::NodeHandle Origin;

    void SetClaimInFlight(bool on) override { InFlight = on; }
    void HoldTop() override {
        FakeNavigation::HoldTop();
        Top->Hold();
    }
    void ReleaseTop() override {
        FakeNavigation::ReleaseTop();
        Top->Unhold();
    }
    void ShowReward(const Game::Service::ChestReward& r) override {
        FakeNavigation::ShowReward(r);
        Card->Show(r);
    }
    void ClaimChest() override { Map->Claim(false); }
    void ClaimFastLoot() override { Map->Claim(true); }
    void OfferFastLoot() override { Card->Offer(); }
    void TakeReward(const Game::Service::ChestReward& r) override {
        Engine::Ui::Node* from = r.Quest ? Origin.Get() : r.Fast ? Map->FastLootButton() : Map->ChestIcon();
        Top->TakeReward(r, from);
        if (!r.Quest)
            Map->EndChestClaim(0.45);
    }
    void ShowRift() override {
        FakeNavigation::ShowRift();
        if (Rift)
            Rift->Open();
    }
    void ShowQuests() override {
        FakeNavigation::ShowQuests();
        if (Quests)
            Quests->Open();
    }
    void CloseRift() override {
        if (Rift)
            Rift->Close();
    }
    void CloseQuests() override {
        if (Quests)
            Quests->Close();
    }
    void SetRewardOrigin(Engine::Ui::Node* origin) override {
        Origin = origin ? origin->Handle() : Engine::Ui::NodeHandle{};
    }
    // What a tab switch does to a claim in flight: the card, the flyers and the hold go.
    void Open(Game::Shell::ShellTab tab) override {
        FakeNavigation::Open(tab);
        Card->Close();
        Top->DropFlyers();
        Map->DropChestClaim();
        InFlight = false;
    }
};

class MapBench : public ShellFixture, protected OnlineClient {
protected:
    Server::Testing::World World;
    RewardNav Routes;

    void SetUp() override {
        ShellFixture::SetUp();
        Ctx.Nav = &Routes;
        NetClock->Utc = World.NowMs;
    }
    void TearDown() override {
        Disconnect();
        ShellFixture::TearDown();
    }

    // A hero of the stand-in server at that highest stage, its chest filling for minutes.
    static Core::Game::CharacterState Hero(int32_t highest, int64_t nowMs, int minutes = 0) {
        Core::Game::CharacterState hero;
        hero.Name = "Bronisława";
        hero.HighestStage = highest;
        hero.Level = std::max(1, highest / 2);
        for (int32_t s = 0; s < highest; ++s)
            hero.StageStars.push_back(s % 3 + 1);
        Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Firearm);
        if (highest > 0)
            Core::Game::IdleChest::Start(hero, nowMs - minutes * Core::Game::IdleChest::MsPerMinute);
        return hero;
    }
    // Signs a guest in and enters the prepared hero.
    void SignIn(Core::Game::CharacterState hero) {
        Connect(World, Settings.get(), Secrets.get());
        ASSERT_EQ(CreateHero("Zygmunt", false), "");
        const auto account = World.Server->Store().AccountByUser(*Online->Account());
        ASSERT_TRUE(account);
        std::string why;
        Online->Enter(World.Server->StoreCharacter(account->Id, std::move(hero)),
                      [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_TRUE(why.empty()) << why;
        Service = Online.get();
    }
};

} // namespace Taluma::Testing
