// The flow end to end without a display: start-up online and offline, the loop of briefing,
// fight, result and next stage on both drivers, lost connections and kicks, and the back key.
#include <gtest/gtest.h>
#include <regex>

#include "core/rules/combat/reference_hero.h"
#include "engine/platform/log.h"
#include "game/flow/remote_combat.h"
#include "game/service/local_save.h"
#include "game/service/safe_prefs.h"
#include "game/service/server_game.h"
#include "tests/game/flow/flow_fixture.h"

namespace Taluma::Game::Flow {
namespace {

using namespace Core::Net;
using Testing::CuttableLink;
using Testing::FakeShell;

constexpr const char* Url = "ws://127.0.0.1:7780/ws";

class FlowTest : public Service::Testing::ServiceFixture {
protected:
    Server::Testing::World Hub;
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    CuttableLink* Link = nullptr;
    int Links = 0;
    Testing::PresenterRig Rig;
    FakeShell Shell;
    int64_t LocalNow = 20000LL * 86'400'000 + 10 * 3600 * 1000;
    int Quits = 0;
    std::unique_ptr<GameFlow> Flow;

    void Make(bool online) {
        FlowParts p;
        p.Combat = &Rig.Runner;
        p.Shell = &Shell;
        p.ServerUrl = Url;
        p.Online = online;
        p.Settings = Settings.get();
        p.Secrets = Secrets.get();
        p.Connect = [this](const std::string& u) {
            auto link = std::make_unique<CuttableLink>(Hub, u);
            Link = link.get();
            ++Links;
            return link;
        };
        p.NetClock = Clock;
        p.LocalClock = [this] { return LocalNow; };
        p.Seeds = [] { return uint64_t{4242}; };
        p.Quit = [this] { ++Quits; };
        Flow = std::make_unique<GameFlow>(std::move(p));
        Flow->Start();
    }
    // One frame in the game's order: the flow (network, shell, back key), the local driver,
    // the presenter, then the result filling.
    void Frame(double dt = 0.1, int backs = 0) {
        Hub.Advance(static_cast<int64_t>(dt * 1000));
        Clock->Advance(dt);
        Flow->Update(dt, backs);
        Rig.Runner.Update(dt);
        Rig.Presenter.Tick(static_cast<float>(dt));
        Flow->LateUpdate();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    template <class P>
    bool Until(P done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Online, signed in as a new guest with a new hunter, on the map.
    void SignIn() {
        Make(true);
        ASSERT_TRUE(Until([&] { return Shell.GateView.Box == "create"; }, 20)) << Shell.GateView.Text;
        std::string why;
        Shell.GateView.MakeCharacter("Józef", false, WeaponPath::Firearm,
                                     [&](const std::string& w) { why = w; });
        ASSERT_TRUE(Until([&] { return Shell.Bound != nullptr && Shell.Shown; }, 20)) << why;
    }
    const Hud::HudState& State() { return Rig.Presenter.State(); }
    // The experience the last briefing promised.
    int64_t BriefedXp = -1;
    // Briefing, fight and filled result of a stage.
    void Play(int32_t stage) {
        Flow->Enter(stage);
        ASSERT_TRUE(Flow->ShowingCombat());
        ASSERT_TRUE(State().Intro);
        BriefedXp = State().Intro->Xp;
        Flow->Fight();
        ASSERT_TRUE(Until([&] { return State().Result && !State().Result->Next.empty(); })) << "no result";
    }
};

TEST_F(FlowTest, OnlineTheLoopRunsFromBriefingThroughFightAndResultToTheNextStage) {
    std::string logged;
    Engine::Log::SetListener(
        [&](Engine::Log::Level, std::string_view m) { logged += std::string(m) + "\n"; });
    SignIn();
    EXPECT_TRUE(std::regex_match(*Flow->Game()->Account(), std::regex("gosc_[0-9]{6}")));
    EXPECT_EQ(Shell.MapStage, 0);
    Play(1);
    const auto& r = *State().Result;
    ASSERT_TRUE(r.Won);
    EXPECT_GT(r.Xp, 0);
    EXPECT_EQ(r.Xp, BriefedXp) << "the first clear pays what the briefing said";
    EXPECT_EQ(r.Next, "Mapa"); // stage 1 never offers the next
    ASSERT_TRUE(r.Report);
    EXPECT_GT(r.Report->DealtTotal, 0);
    EXPECT_NE(r.Report->Facts.str().find("zabici"), std::string::npos);
    EXPECT_EQ(r.Report->Facts.str().substr(0, 1), "K"); // crits first, upper-cased
    Flow->Next();
    EXPECT_FALSE(Flow->ShowingCombat());
    EXPECT_EQ(Shell.MapStage, 2);
    EXPECT_EQ(Shell.Celebrated, (std::vector<int32_t>{2}));
    Play(2);
    ASSERT_TRUE(State().Result->Won);
    EXPECT_EQ(State().Result->Next, "Dalej: 1-3");
    Flow->Next();
    EXPECT_TRUE(Flow->ShowingCombat());
    EXPECT_EQ(Flow->Stage(), 3);
    EXPECT_TRUE(State().Intro);
    EXPECT_FALSE(State().Result);
    // Back on the briefing goes to the map, centred on the stage.
    Frame(0.1, true);
    EXPECT_FALSE(Flow->ShowingCombat());
    EXPECT_EQ(Shell.MapStage, 3);
    // No secret went to the log or the settings file.
    Engine::Log::SetListener(nullptr);
    ASSERT_FALSE(Keyring.Secrets.empty());
    Settings->Save();
    for (const auto& [key, secret] : Keyring.Secrets) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << key;
        EXPECT_EQ(SettingsFile().find(secret), std::string::npos) << key;
    }
}

TEST_F(FlowTest, OfflineTheLoopRunsOnTheLocalHunterAndAWinOpensAndCelebrates) {
    Make(false);
    EXPECT_EQ(Flow->Net(), nullptr);
    EXPECT_EQ(Links, 0);
    ASSERT_TRUE(Shell.Bound);
    EXPECT_FALSE(Shell.Bound->Online());
    EXPECT_FALSE(Shell.GateView.Visible());
    Play(1);
    ASSERT_TRUE(State().Result->Won);
    EXPECT_EQ(Rig.Runner.Seed, 4242u);
    EXPECT_GT(State().Result->Xp, 0);
    EXPECT_EQ(State().Result->Xp, BriefedXp) << "the first clear pays what the briefing said";
    Flow->Next();
    EXPECT_EQ(Shell.MapStage, 2);
    EXPECT_EQ(Shell.Celebrated, (std::vector<int32_t>{2}));
    Play(2);
    ASSERT_TRUE(State().Result->Won);
    EXPECT_EQ(State().Result->Next, "Dalej: 1-3");
    Flow->Next();
    EXPECT_EQ(Flow->Stage(), 3);
    EXPECT_TRUE(State().Intro);
    // Offline there is no elixir line and no boost at all.
    EXPECT_TRUE(State().Intro->Elixir.IsNull());
    EXPECT_FALSE(State().Intro->ElixirChoices);
    EXPECT_TRUE(State().Intro->Boosts.empty());
    // Winning an already cleared stage celebrates nothing.
    Flow->ToMap();
    Shell.Celebrated.clear();
    Play(1);
    EXPECT_EQ(State().Result->Xp, BriefedXp) << "a second clear too";
    Flow->ToMap();
    EXPECT_TRUE(Shell.Celebrated.empty());
    EXPECT_EQ(Shell.MapStage, 1);
}

TEST_F(FlowTest, ADropOnTheMapReconnectsOnceAndASecondDropShowsTheGate) {
    SignIn();
    const auto* character = Flow->Game()->Character().get();
    (void)character;
    Link->Cut();
    Frame();
    EXPECT_EQ(Shell.GateView.Box, "wait");
    EXPECT_EQ(Links, 2);
    ASSERT_TRUE(Until([&] { return !Shell.GateView.Visible(); }, 30));
    EXPECT_EQ(Link->Inner().Count<ResumeMsg>(), 1); // signed in again by token
    // Once back, a later drop reconnects again; one during the reconnect does not.
    Link->Cut();
    Frame();
    EXPECT_EQ(Links, 3);
    Link->Cut();
    Frame();
    EXPECT_EQ(Shell.GateView.Box, "fail");
    EXPECT_EQ(Shell.GateView.Text, "Połączenie przerwane.");
    EXPECT_FALSE(Shell.GateView.Update);
    EXPECT_EQ(Links, 3);
    Shell.GateView.Retry();
    ASSERT_TRUE(Until([&] { return !Shell.GateView.Visible(); }, 30));
    EXPECT_EQ(Links, 4);
}

TEST_F(FlowTest, ADropInAFightShowsTheGateAndAfterARetryANewFightRunsNormally) {
    SignIn();
    Flow->Enter(1);
    Flow->Fight();
    Frames(30);
    ASSERT_TRUE(Flow->InFight());
    Link->Cut();
    Frame();
    EXPECT_FALSE(Flow->ShowingCombat());
    EXPECT_FALSE(Flow->InFight());
    EXPECT_EQ(Shell.GateView.Box, "fail");
    EXPECT_EQ(Links, 1); // no reconnect by itself
    Shell.GateView.Retry();
    ASSERT_TRUE(Until([&] { return !Shell.GateView.Visible() && Shell.Shown; }, 30));
    Play(1);
    EXPECT_TRUE(State().Result->Won);
}

TEST_F(FlowTest, AKickShowsTheGateWithoutAReconnect) {
    SignIn();
    // The same account plays its hunter on another device.
    Net::NetClient other(
        Url, [this](const std::string& u) { return std::make_unique<Service::Testing::ServerLink>(Hub, u); },
        Clock);
    Service::ServerGame second(other, Settings.get(), Secrets.get());
    other.Connect();
    for (int i = 0; i < 10; ++i) {
        Frame();
        other.Update();
    }
    ASSERT_TRUE(second.Character());
    EXPECT_EQ(Shell.GateView.Box, "fail");
    EXPECT_EQ(Shell.GateView.Text, Net::NetClient::KickText(KickReason::LoggedInElsewhere));
    EXPECT_EQ(Links, 1);
}

TEST_F(FlowTest, ALostConnectionWhileOfflineIsIgnored) {
    SignIn();
    Shell.GateView.Offline = nullptr;
    Flow->PlayOffline();
    ASSERT_FALSE(Flow->Game()->Online());
    Link->Cut();
    Frames(3);
    EXPECT_FALSE(Shell.GateView.Visible());
    EXPECT_EQ(Links, 1);
}

TEST_F(FlowTest, TheBackKeyGoesGateShellReportPanelsThenTheQuitToast) {
    Make(false);
    // On the map: one press warns, a second within 2 s quits, a later one warns again.
    Frame(0.1, true);
    EXPECT_EQ(Shell.Toasts.size(), 1u);
    EXPECT_EQ(Quits, 0);
    Frame(2.5, true);
    EXPECT_EQ(Shell.Toasts.size(), 2u);
    Frame(1.0, true);
    EXPECT_EQ(Quits, 1);
    // Both presses of a double press may land in one slow frame.
    Frame(2.5, 2);
    EXPECT_EQ(Shell.Toasts.size(), 3u);
    EXPECT_EQ(Quits, 2);
    // What the shell closes is its own.
    Shell.BackTaken = 1;
    Frame(5.0, true);
    EXPECT_EQ(Shell.Toasts.size(), 3u);
    // A briefing goes back to the map; during a fight without a HUD nothing happens.
    Flow->Enter(1);
    Frame(0.1, true);
    EXPECT_FALSE(Flow->ShowingCombat());
    Flow->Enter(1);
    Flow->Fight();
    Frames(3);
    Frame(0.1, true);
    EXPECT_TRUE(Flow->ShowingCombat());
    EXPECT_TRUE(Flow->InFight());
}

TEST_F(FlowTest, AnotherCharacterDoesNotOpenTheMapOnTheLastOnesStage) {
    SignIn();
    Play(1);
    Flow->Next();
    Play(2);
    Flow->ToMap();
    EXPECT_EQ(Shell.MapStage, 3);
    // Make a second hunter and go over to it.
    Flow->ChangeCharacter();
    ASSERT_TRUE(Until([&] { return Shell.GateView.Box == "choose"; }, 20));
    Shell.GateView.MakeNew();
    ASSERT_EQ(Shell.GateView.Box, "create");
    Shell.GateView.MakeCharacter("Bronek", true, WeaponPath::Sabre, nullptr);
    ASSERT_TRUE(Until([&] { return !Shell.GateView.Visible(); }, 20));
    EXPECT_EQ(Flow->Stage(), 0);
    EXPECT_EQ(Shell.MapStage, 0);
}

TEST_F(FlowTest, ARiftLeftOfflineSpendsItsTryAndGoesBackToTheRiftPage) {
    Core::Game::CharacterState c;
    c.Level = 30;
    c.HighestStage = 40;
    c.Chest.FillingSinceMs = LocalNow;
    Service::SafePrefs::SetString(Service::LocalGame::Key, Service::LocalSave::Write(c, WeaponPath::Firearm));
    Make(false);
    const int tries = Flow->Game()->RiftStatus()->TriesLeft;
    Flow->EnterRift();
    EXPECT_TRUE(Flow->InFight());
    EXPECT_TRUE(Flow->RiftRun());
    Frames(50);
    Flow->ToMap();
    EXPECT_FALSE(Flow->ShowingCombat());
    EXPECT_EQ(Shell.Opened.back(), "rift");
    EXPECT_EQ(Shell.MapStage, 0);
    EXPECT_EQ(Flow->Game()->RiftStatus()->TriesLeft, tries - 1);
    EXPECT_FALSE(State().Result);
}

TEST_F(FlowTest, ALockedRiftIsRefusedWithItsWords) {
    Make(false);
    Flow->EnterRift();
    EXPECT_FALSE(Flow->ShowingCombat());
    ASSERT_EQ(Shell.Denials.size(), 1u);
    EXPECT_NE(Shell.Denials[0].find("Wyrwa"), std::string::npos);
}

} // namespace
} // namespace Taluma::Game::Flow

namespace Taluma::Game::Flow {
namespace {

namespace Alchemy = Core::Game::Alchemy;

// Online with a prepared hunter of this account.
class BriefingTest : public FlowTest {
protected:
    void Prepared(int64_t gold) {
        if (!Flow)
            SignIn();
        auto c = Core::Combat::HeroBuilder::ReferenceCharacter(24, WeaponPath::Firearm);
        c.Name = "Bronek";
        c.HighestStage = 25;
        c.StageStars = Core::Array<int32_t>(25, 3);
        c.Gold = gold;
        c.UnspentPoints = 4;
        const auto account = Hub.Server->Store().AccountByUser(*Flow->Game()->Account());
        ASSERT_TRUE(account);
        const int32_t id = Hub.Server->StoreCharacter(account->Id, std::move(c));
        Flow->Server()->Enter(id, nullptr);
        ASSERT_TRUE(Until([&] { return Flow->Game()->Character()->Id == id; }, 20));
    }
    const Core::Game::ElixirDef& First() const { return Alchemy::All()[0]; }
};

TEST_F(BriefingTest, TheListStaysOpenWithoutGoldAndWithGoldBrewsChoosesAndCloses) {
    Prepared(0);
    Flow->Enter(22);
    ASSERT_TRUE(State().Intro);
    Flow->Boost("elixir_list");
    ASSERT_TRUE(State().Intro->ElixirChoices);
    EXPECT_FALSE(State().Intro->ElixirChoices->empty());
    EXPECT_FALSE(State().Intro->ElixirWithout.empty());
    const std::string id = First().Id;
    Flow->Boost("elixir:" + id);
    Frames(3);
    EXPECT_FALSE(Flow->Drinking());
    EXPECT_TRUE(State().Intro->ElixirChoices) << "the list stays open";
    // Enough gold: brewed by the server, chosen, and the list closes.
    Flow->ToMap();
    Prepared(10'000'000);
    Flow->Enter(22);
    Flow->Boost("elixir_list");
    Flow->Boost("elixir:" + id);
    ASSERT_TRUE(Until([&] { return Flow->Drinking().has_value(); }, 20));
    EXPECT_EQ(*Flow->Drinking(), id);
    EXPECT_FALSE(State().Intro->ElixirChoices);
    EXPECT_EQ(Alchemy::Stock(*Flow->Game()->Character(), id), 1);
    EXPECT_FALSE(State().Intro->Elixir.IsNull());
    EXPECT_EQ(State().Intro->ElixirButton, "Odstaw");
    // The fight takes the elixir in.
    EXPECT_EQ(Flow->HeroForFight().Elixir, id);
    // Another stage drops the choice; back on the first it is not taken again by itself.
    Flow->Enter(23);
    EXPECT_FALSE(Flow->Drinking());
    Flow->ToMap();
    Flow->Enter(22);
    EXPECT_FALSE(Flow->Drinking());
}

TEST_F(BriefingTest, AtMostThreeBoostsAndTheirPressesOpenTheirScreens) {
    Prepared(0);
    Flow->Enter(25);
    ASSERT_TRUE(State().Intro);
    const auto& boosts = State().Intro->Boosts;
    EXPECT_LE(boosts.size(), GameFlow::MaxBoosts);
    Flow->Boost("stats");
    EXPECT_FALSE(Flow->ShowingCombat());
    EXPECT_EQ(Shell.Opened.back(), "stats");
    Flow->Enter(25);
    Flow->Boost("tree");
    EXPECT_EQ(Shell.Opened.back(), "tree" + std::to_string(static_cast<int>(WeaponPath::Firearm)));
    Flow->Enter(25);
    Flow->Boost("smith");
    EXPECT_EQ(Shell.Opened.back().rfind("forge", 0), 0u);
    EXPECT_NE(Shell.Opened.back(), "forge0");
    Flow->Boost("nonsense");
}

} // namespace
} // namespace Taluma::Game::Flow
