// The server driver against the stand-in server in memory: one start at a time, the stored
// speed, forwarded presses, batches of the shown fight only, leaving, and the results.
#include <gtest/gtest.h>

#include "core/rules/combat/reference_hero.h"
#include "game/flow/remote_combat.h"
#include "game/service/safe_prefs.h"
#include "game/service/server_game.h"
#include "tests/game/flow/flow_fixture.h"

namespace Taluma::Game::Flow {
namespace {

using namespace Core::Net;
using Core::Combat::CombatCommand;
using Core::Combat::CombatCommandKind;
using Core::Game::CharacterState;

// Only handed on to the link factory below, which builds a link to the server in memory.
constexpr const char* Url = "ws://127.0.0.1:7780/ws";

// Tests act through Fights and then call Pump, which carries messages between the driver and the
// server; what comes back shows up in Results, Refusals and the presenter. Link counts the
// messages sent. Members are destroyed in reverse order, so the subscription and the driver go
// before the client, and the client before the server that its link refers to.
class RemoteCombatTest : public Service::Testing::ServiceFixture {
protected:
    Server::Testing::World Hub;
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    // Not owned: the client holds the link, and the factory sets this pointer whenever it makes
    // one.
    Service::Testing::ServerLink* Link = nullptr;
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<Service::ServerGame> Game;
    Testing::PresenterRig Rig;
    std::unique_ptr<RemoteCombat> Fights;
    std::vector<FightResult> Results;
    std::vector<std::string> Refusals;
    Engine::Subscription OnEnded;

    // The driver and its subscription exist before the connection opens. Connecting and creating
    // the character each need frames to be answered, and every test starts with that new character
    // entered.
    void SetUp() override {
        ServiceFixture::SetUp();
        Client = std::make_unique<Net::NetClient>(
            Url,
            [this](const std::string& u) {
                auto link = std::make_unique<Service::Testing::ServerLink>(Hub, u);
                Link = link.get();
                return link;
            },
            Clock);
        Game = std::make_unique<Service::ServerGame>(*Client, Settings.get(), Secrets.get());
        Fights = std::make_unique<RemoteCombat>(*Client, *Game, Rig.Presenter);
        OnEnded = Fights->Ended.Subscribe([this](const FightResult& r) { Results.push_back(r); });
        Client->Connect();
        Pump(5);
        std::string why;
        Game->Create("Józef", false, WeaponPath::Firearm, [&](const std::string& w) { why = w; });
        Pump(5);
        ASSERT_TRUE(Game->Character()) << why;
    }
    // Frames of 0.1 s, with the server's clock moving alike.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The server moves first, so that what it sends can be taken by the client's update in
            // the same frame and then shown by the presenter. Both clocks advance by the same 100
            // ms; moving only one would let them drift apart.
            Hub.Advance(100);
            Clock->Advance(0.1);
            Client->Update();
            Rig.Presenter.Tick(0.1f);
        }
    }
    // Counts results since the start of the test, not since the call, so a second fight has to ask
    // for 2. The bound of 20000 frames is 2000 s of game time.
    bool RunToEnd(size_t results = 1) {
        for (int i = 0; i < 20000 && Results.size() < results; ++i)
            Pump(1);
        return Results.size() >= results;
    }
    // Plays a prepared character of this account instead.
    void Play(CharacterState c) {
        // The character is put straight into the server's store and then entered like any other. A
        // fatal assertion in here leaves only this helper, not the test that called it.
        const auto account = Hub.Server->Store().AccountByUser(*Game->Account());
        ASSERT_TRUE(account);
        const int32_t id = Hub.Server->StoreCharacter(account->Id, std::move(c));
        Game->Enter(id, [](const std::string& why) { FAIL() << why; });
        Pump(3);
        ASSERT_EQ(Game->Character()->Id, id);
    }
    static CharacterState Cleared(int32_t highest, int32_t level) {
        auto c = Core::Combat::HeroBuilder::ReferenceCharacter(level, WeaponPath::Firearm);
        c.Name = "Bronek";
        c.HighestStage = highest;
        // One entry for each cleared stage, so the length has to match HighestStage: 25 stages
        // give 25 entries of three stars.
        c.StageStars = Core::Array<int32_t>(static_cast<size_t>(highest), 3);
        return c;
    }
    // A level 1 hunter with nothing on, far past its strength.
    static CharacterState Weak(int32_t highest) {
        CharacterState c;
        c.Name = "Chudy";
        c.HighestStage = highest;
        c.StageStars = Core::Array<int32_t>(static_cast<size_t>(highest), 1);
        return c;
    }
    // Collects the texts instead of failing at once, so a test can either expect a refusal or
    // check that there was none.
    Refused Refuse() {
        return [this](const std::string& why) { Refusals.push_back(why); };
    }
};

TEST_F(RemoteCombatTest, TwoQuickStartsSendOneAndTheWonFightEndsWithItsReward) {
    // No frame runs between the two calls, so the first start is still unanswered and it is the
    // driver that holds the second back. The id is nonzero while a fight is shown and returns to 0
    // at its end.
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Fights->Begin(1, Game->Hero(), true, Refuse());
    EXPECT_EQ(Link->Count<StartStageMsg>(), 1);
    Pump(1);
    EXPECT_NE(Fights->FightId(), 0);
    EXPECT_TRUE(Rig.Presenter.Started);
    // A start while the fight still plays is ignored too.
    Fights->Begin(1, Game->Hero(), true, Refuse());
    EXPECT_EQ(Link->Count<StartStageMsg>(), 1);
    ASSERT_TRUE(RunToEnd());
    const auto& r = Results[0];
    ASSERT_TRUE(r.Won);
    ASSERT_TRUE(r.Reward);
    EXPECT_GT(r.Stars, 0);
    EXPECT_GT(r.Reward->Xp, 0);
    EXPECT_TRUE(r.Reward->NewStage);
    EXPECT_EQ(r.Reward->Items, static_cast<int32_t>(r.Reward->Loot.size()));
    EXPECT_EQ(Fights->FightId(), 0);
    EXPECT_GT(Fights->Log().Ticks, 0);
    EXPECT_GT(Fights->Log().Kills, 0);
    EXPECT_EQ(Game->Character()->HighestStage, 1); // the end's character was taken
    EXPECT_TRUE(Refusals.empty());
}

TEST_F(RemoteCombatTest, TheStoredDoubleSpeedReturnsRightAfterTheStartButNotInTheRift) {
    Play(Cleared(25, 30));
    // Stored before Begin, since the driver applies it when the fight starts. It also tells the
    // server, which accounts for the single command message counted below.
    Service::SafePrefs::SetInt(RemoteCombat::SpeedKey, 2);
    Fights->Begin(3, Game->Hero(), true, Refuse());
    Pump(1);
    ASSERT_NE(Fights->FightId(), 0);
    EXPECT_EQ(Rig.Presenter.Speed, 2.0f);
    ASSERT_EQ(Link->Count<CombatCommandMsg>(), 1);
    // The stage has to finish first, because a start made while a fight plays is ignored.
    ASSERT_TRUE(RunToEnd());

    Fights->BeginRift(Game->Hero(), Refuse());
    Pump(1);
    ASSERT_NE(Fights->FightId(), 0) << (Refusals.empty() ? "" : Refusals.back());
    EXPECT_EQ(Rig.Presenter.Speed, 1.0f);
    // Still 1: the rift's start sends no speed command, although 2 is what was stored.
    EXPECT_EQ(Link->Count<CombatCommandMsg>(), 1);
    // In the rift a press for 2 stays at 1 and is stored so, yet goes to the server as pressed.
    Rig.Presenter.Command.Raise(CombatCommand{.Kind = CombatCommandKind::Speed, .Arg = 2});
    EXPECT_EQ(Rig.Presenter.Speed, 1.0f);
    EXPECT_EQ(Service::SafePrefs::GetInt(RemoteCombat::SpeedKey, 0), 1);
    EXPECT_EQ(Link->Count<CombatCommandMsg>(), 2);
}

TEST_F(RemoteCombatTest, ALostStageHasNoRewardAndALostRiftThatPaidHasOne) {
    // Stage 20 is already cleared by this character and so open to it, but at level 1 the fight is
    // lost.
    Play(Weak(20));
    Fights->Begin(20, Game->Hero(), true, Refuse());
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(Results[0].Won);
    EXPECT_FALSE(Results[0].Reward);
    EXPECT_FALSE(Results[0].Rift);

    Fights->BeginRift(Game->Hero(), Refuse());
    ASSERT_TRUE(RunToEnd(2)) << (Refusals.empty() ? "" : Refusals.back());
    const auto& rift = Results[1];
    EXPECT_FALSE(rift.Won);
    ASSERT_TRUE(rift.Rift);
    // Holds whether or not the weak hunter killed anything: a lost rift pays exactly when there
    // were kills. The log now belongs to the rift, the last fight shown.
    EXPECT_EQ(rift.Reward.has_value(), Fights->Log().Kills > 0);
}

TEST_F(RemoteCombatTest, LeavingAPlayingFightDropsItsBatchesAndItsEndStillEndsIt) {
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Pump(20);
    ASSERT_NE(Fights->FightId(), 0);
    // Taken before leaving, so the check below can show that later batches no longer advance the
    // log by more than one tick.
    const int fightTicks = Fights->Log().Ticks;
    Fights->Stop();
    EXPECT_EQ(Link->Count<LeaveCombatMsg>(), 1);
    // The server's answer to the leave arrives in this frame and raises the end as a loss.
    Pump(1);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].Won);
    EXPECT_EQ(Fights->FightId(), 0);
    EXPECT_LE(Fights->Log().Ticks, fightTicks + 1);
    // Nothing is left over: the next start is answered and shown.
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Pump(1);
    EXPECT_NE(Fights->FightId(), 0);
}

TEST_F(RemoteCombatTest, AStartAbandonedBeforeItsAnswerIsLeftUnseenAndTheNextStartWorks) {
    Fights->Begin(1, Game->Hero(), true, Refuse());
    // Cleared so that it can only become true again if the abandoned fight were shown after all.
    Rig.Presenter.Started = false;
    Fights->Stop();
    Pump(3);
    EXPECT_EQ(Link->Count<LeaveCombatMsg>(), 1);
    EXPECT_FALSE(Rig.Presenter.Started);
    EXPECT_EQ(Fights->FightId(), 0);
    // Unlike leaving a fight that already plays, giving up an unanswered start raises no result.
    EXPECT_TRUE(Results.empty());
    Fights->Begin(1, Game->Hero(), true, Refuse());
    EXPECT_EQ(Link->Count<StartStageMsg>(), 2);
    Pump(1);
    EXPECT_NE(Fights->FightId(), 0);
    EXPECT_TRUE(Rig.Presenter.Started);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Results[0].Won);
}

TEST_F(RemoteCombatTest, AStartAskedWhileAnAbandonedOneIsUnansweredIsSentOnceThatIsLeft) {
    // Back from a fight whose start is still on its way, and straight into the next: the new
    // start must not be lost behind the old one's answer.
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Fights->Stop();
    Rig.Presenter.Started = false;
    Fights->Begin(1, Game->Hero(), true, Refuse());
    // The new start is held back while the old one is unanswered. In the frames that follow, the
    // old fight is answered and left, and only then does the second start message go out.
    EXPECT_EQ(Link->Count<StartStageMsg>(), 1);
    Pump(3);
    EXPECT_EQ(Link->Count<LeaveCombatMsg>(), 1);
    EXPECT_EQ(Link->Count<StartStageMsg>(), 2);
    EXPECT_NE(Fights->FightId(), 0);
    EXPECT_TRUE(Rig.Presenter.Started);
    EXPECT_TRUE(Refusals.empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Results[0].Won);

    // A start asked and then itself stopped before the old answer came is never sent.
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Fights->Stop();
    Fights->Begin(1, Game->Hero(), true, Refuse());
    Fights->Stop();
    Pump(3);
    // The count runs over the whole test: two starts from the first part and one from here. The
    // second Begin was withdrawn while it waited, so it adds none.
    EXPECT_EQ(Link->Count<StartStageMsg>(), 3);
    EXPECT_EQ(Fights->FightId(), 0);
    EXPECT_FALSE(Fights->Starting());
}

TEST_F(RemoteCombatTest, ARefusedStartGivesTheTextAndRaisesNothing) {
    // The new character has cleared nothing, so stage 50 is out of its reach. The server decides
    // this, so the text comes only with the frames that follow.
    Fights->Begin(50, Game->Hero(), true, Refuse());
    Pump(2);
    ASSERT_EQ(Refusals.size(), 1u);
    EXPECT_FALSE(Refusals[0].empty());
    // A refusal frees the driver for the next start; if it still counted as starting, this one
    // would be ignored and no second text would come.
    Fights->BeginRift(Game->Hero(), Refuse());
    Pump(2);
    ASSERT_EQ(Refusals.size(), 2u);
    EXPECT_EQ(Fights->FightId(), 0);
    EXPECT_FALSE(Fights->Starting());
    EXPECT_TRUE(Results.empty());
}

} // namespace
} // namespace Taluma::Game::Flow
