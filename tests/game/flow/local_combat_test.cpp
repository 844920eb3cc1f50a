// The local runner's pacing against frame time, its one end, its speed command, and the
// offline driver's settlements.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "game/flow/local_fights.h"
#include "game/service/local_save.h"
#include "game/service/safe_prefs.h"
#include "tests/game/flow/flow_fixture.h"

namespace Taluma::Game::Flow {
namespace {

using Core::Combat::CombatCommand;
using Core::Combat::CombatCommandKind;
using Core::Combat::CombatOutcome;
using Testing::PresenterRig;

TEST(LocalCombatTest, AFrameStepsOneTickPerTenthOfASecondTimesTheSpeed) {
    struct Case {
        int Speed;
        double Frame;
        int Ticks;
    };
    for (const Case c : {Case{1, 0.25, 2}, Case{2, 0.25, 5}, Case{1, 0.05, 0}, Case{2, 0.05, 1}}) {
        PresenterRig rig;
        rig.Runner.Standalone = false;
        rig.Runner.Begin(3, true);
        // Set after Begin, because Begin can itself write the speed: with false as its second
        // argument it puts it back to 1.
        rig.Runner.Speed = c.Speed;
        rig.Runner.Update(c.Frame);
        EXPECT_EQ(rig.Runner.Sim()->Tick, c.Ticks) << c.Speed << " " << c.Frame;
    }
    // What a frame leaves over goes into the next: 0.25 then 0.05 make three ticks.
    PresenterRig rig;
    rig.Runner.Begin(3, true);
    rig.Runner.Update(0.25);
    rig.Runner.Update(0.05);
    EXPECT_EQ(rig.Runner.Sim()->Tick, 3);
}

TEST(LocalCombatTest, TheOutcomeRaisesEndedOnceAndLaterFramesStepNothing) {
    PresenterRig rig;
    int ended = 0;
    auto sub = rig.Runner.Ended.Subscribe([&](const Core::Combat::CombatSim&) { ++ended; });
    rig.Runner.Begin(1, true);
    // The bound keeps a fight that never ends from hanging the test. At 10 ticks a second, 5000
    // frames of a third of a second are about 16,600 ticks, and the assertion after the loop tells
    // an ended fight from an exhausted bound.
    for (int i = 0; i < 5000 && rig.Runner.Sim()->Outcome == CombatOutcome::Running; ++i)
        rig.Runner.Update(1.0 / 3.0);
    ASSERT_NE(rig.Runner.Sim()->Outcome, CombatOutcome::Running);
    const int tick = rig.Runner.Sim()->Tick;
    EXPECT_EQ(ended, 1);
    // These two seconds would be 20 ticks if the fight still ran, so an unchanged tick shows that
    // the runner stops stepping once there is an outcome.
    rig.Runner.Update(1.0);
    rig.Runner.Update(1.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rig.Runner.Sim()->Tick, tick);
    EXPECT_GT(rig.Runner.Log().Ticks, 0);
    EXPECT_TRUE(rig.Presenter.Ended);
}

TEST(LocalCombatTest, SpeedPressesSetTheRunnersSpeedAndNeverReachTheSimulation) {
    PresenterRig rig;
    rig.Runner.Begin(3, true);
    // Only 2 gives double speed. The order matters: 0 is pressed while the speed is 2, so the 1
    // that follows shows that an odd argument resets the speed and is not merely ignored.
    for (const auto& [arg, speed] :
         {std::pair{2, 2}, std::pair{1, 1}, std::pair{3, 1}, std::pair{2, 2}, std::pair{0, 1}}) {
        rig.Presenter.Command.Raise(CombatCommand{.Kind = CombatCommandKind::Speed, .Arg = arg});
        EXPECT_EQ(rig.Runner.Speed, speed) << arg;
        EXPECT_EQ(rig.Presenter.Speed, static_cast<float>(speed));
    }
    // A fight that may not be sped up starts at 1.
    rig.Runner.Speed = 2;
    rig.Runner.Begin(3, false);
    EXPECT_EQ(rig.Runner.Speed, 1);
}

TEST(LocalCombatTest, TheModelFightIsStageTensEliteWithItsThreeWaves) {
    const auto d = LocalCombat::ModelFight();
    EXPECT_EQ(d.Stage, 10);
    EXPECT_TRUE(d.Elite);
    EXPECT_EQ(d.ParTicks, 450);
    EXPECT_EQ(d.LimitTicks, 1800);
    // Fatal, because the next line indexes the third wave.
    ASSERT_EQ(d.Waves.size(), 3u);
    EXPECT_EQ(d.Waves[2].Enemies, (Core::List<Core::Text>{"giant_rat", "acolyte"}));
    PresenterRig rig;
    const auto setup = rig.Runner.Setup(0);
    EXPECT_EQ(setup.Stage, d);
    EXPECT_EQ(setup.Hero.Path, static_cast<int32_t>(Core::Items::WeaponPath::Firearm));
}

class LocalFightsTest : public Service::Testing::ServiceFixture {
protected:
    // Ten hours into day 20000, in milliseconds. The LL suffix makes the product 64-bit, as 20000
    // times 86,400,000 is about 1.7 trillion and would overflow an int.
    int64_t Now = 20000LL * 86'400'000 + 10 * 3600 * 1000;
    PresenterRig Rig;
    std::unique_ptr<Service::LocalGame> Game;
    std::unique_ptr<LocalFights> Fights;
    std::vector<FightResult> Results;
    // Members are destroyed in reverse order, so the subscription goes before the results its
    // handler writes to, and the driver goes before the game and the runner it was built on. Keep
    // this order when adding members.
    Engine::Subscription OnEnded;

    void SetUp() override {
        ServiceFixture::SetUp();
        Rig.Runner.Standalone = false;
    }
    // Builds the game from the saved string, so Store has to run first. The clock reads Now at
    // each call, and the fixed seed of 77 makes the fights repeatable.
    void Load() {
        Game = Service::LocalGame::Load([this] { return Now; });
        Fights = std::make_unique<LocalFights>(Rig.Runner, *Game, [] { return 77u; });
        OnEnded = Fights->Ended.Subscribe([this](const FightResult& r) { Results.push_back(r); });
    }
    // Writes a save directly under the key the game loads from, which lets a test start at any
    // progress without playing up to it. The chest has been filling for one hour by the fixture's
    // clock.
    void Store(int32_t highest, int32_t level) {
        Core::Game::CharacterState c;
        c.Level = level;
        c.HighestStage = highest;
        c.Chest.FillingSinceMs = Now - 3600 * 1000;
        Service::SafePrefs::SetString(Service::LocalGame::Key,
                                      Service::LocalSave::Write(c, WeaponPath::Firearm));
    }
    // Takes its level from the loaded character, so Load must have run. Fifty times the reference
    // health lets the hero outlast fights that a test needs to win or to keep running.
    HeroSetup Strong() const {
        auto hero = Core::Combat::HeroBuilder::Reference(Game->Character()->Level, WeaponPath::Firearm);
        hero.MaxHp *= 50;
        return hero;
    }
    // Stops at an outcome, when there is no simulation, or after the given number of frames.
    // Callers therefore check Results to learn whether the fight really ended.
    void Run(int frames = 20000) {
        for (int i = 0; i < frames && Rig.Runner.Sim() && Rig.Runner.Sim()->Outcome == CombatOutcome::Running;
             ++i)
            Rig.Runner.Update(1.0 / 3.0);
    }
};

TEST_F(LocalFightsTest, AFirstClearPaysDoubleKillExperienceAndOpensTheNextStage) {
    // With stage 4 as the highest cleared, stage 5 is the next one and its win counts as a first
    // clear.
    Store(4, 6);
    Load();
    const int64_t goldBefore = Game->Character()->Gold;
    Fights->Begin(5, Strong(), true, nullptr);
    EXPECT_EQ(Rig.Runner.Seed, 77u);
    Run();
    ASSERT_EQ(Results.size(), 1u);
    const auto& r = Results[0];
    ASSERT_TRUE(r.Won);
    ASSERT_TRUE(r.Reward);
    EXPECT_TRUE(r.Reward->NewStage);
    EXPECT_GT(r.Stars, 0);
    EXPECT_FALSE(r.Rift);
    EXPECT_FALSE(r.Unsaved);
    EXPECT_TRUE(r.NewOutfits.empty());
    EXPECT_TRUE(r.Reward->Loot.empty());
    // The expected experience is rebuilt from the simulation's own kill list, which is still there
    // after the end. The true passed to StageXp marks the first clear.
    int64_t kills = 0;
    for (const auto& k : Rig.Runner.Sim()->Kills)
        kills += Core::Combat::Campaign::KillXp(*k.Def, k.Level);
    EXPECT_EQ(r.Reward->Xp, Core::Combat::Campaign::StageXp(kills, true));
    EXPECT_EQ(Game->Character()->HighestStage, 5);
    EXPECT_EQ(Game->Character()->Gold, goldBefore + r.Reward->Gold);
}

TEST_F(LocalFightsTest, ALeftRiftSpendsItsTryPaysItsKillsAndRaisesNothing) {
    Store(40, 30);
    Load();
    // Read before the rift begins, because the try is taken at the start and not at the
    // settlement.
    const int tries = Game->RiftStatus()->TriesLeft;
    const int64_t xp = Game->Character()->Xp;
    Fights->BeginRift(Strong(), [](const std::string& why) { FAIL() << why; });
    ASSERT_TRUE(Rig.Runner.Sim());
    EXPECT_EQ(Rig.Runner.Speed, 1);
    EXPECT_EQ(Game->RiftStatus()->TriesLeft, tries - 1); // taken at the start
    // Frames of 0.1 s step one tick each, so the loop stops close to the first kill, with the
    // fight still running. Had it ended by itself, Stop would have nothing left to settle.
    for (int i = 0; i < 2000 && Rig.Runner.Sim()->Kills.empty(); ++i)
        Rig.Runner.Update(0.1);
    ASSERT_FALSE(Rig.Runner.Sim()->Kills.empty());
    ASSERT_EQ(Rig.Runner.Sim()->Outcome, CombatOutcome::Running);
    Fights->Stop();
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(Rig.Runner.Sim(), nullptr);
    EXPECT_GT(Game->Character()->Xp, xp);
    EXPECT_EQ(Game->RiftStatus()->TriesLeft, tries - 1);
    // Stopping again settles nothing twice.
    const int64_t paid = Game->Character()->Xp;
    Fights->Stop();
    EXPECT_EQ(Game->Character()->Xp, paid);
}

// Whether the rift was won is left open: a rift played to its end has a reward here either way,
// and its stars stay 0.
TEST_F(LocalFightsTest, ARiftFoughtToItsEndHasItsResultAndAReward) {
    Store(40, 30);
    Load();
    Fights->BeginRift(Strong(), nullptr);
    Run();
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].Rift);
    EXPECT_TRUE(Results[0].Reward);
    EXPECT_EQ(Results[0].Stars, 0);
}

TEST_F(LocalFightsTest, ALockedRiftOrOneWithoutTriesIsRefusedAndStartsNothing) {
    Store(3, 2);
    Load();
    std::string why;
    // The refusal is called before BeginRift returns, so the text can be checked with no frame in
    // between.
    Fights->BeginRift(Strong(), [&](const std::string& w) { why = w; });
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(Rig.Runner.Sim(), nullptr);
    // A null refusal is allowed.
    Fights->BeginRift(Strong(), nullptr);
    EXPECT_EQ(Rig.Runner.Sim(), nullptr);
}

} // namespace
} // namespace Taluma::Game::Flow
