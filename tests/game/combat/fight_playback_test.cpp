// Whole simulated fights played through the presenter: on each path, in each region and against
// each boss, at both speeds. At the end the HUD's health and plates are the simulation's own.
#include <cmath>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "tests/game/combat/fight_fixture.h"

using namespace Taluma;
using namespace Taluma::Core::Combat;
namespace Items = Taluma::Core::Items;

namespace {

class FightPlayback : public Testing::FightTest {
protected:
    // Runs the stage to its end (or its limit) the way the local runner does, one tick per frame.
    void Fight(int stage, Items::WeaponPath path, float speed) {
        SCOPED_TRACE("stage " + std::to_string(stage) + " path " + std::to_string(int(path)) + " speed " +
                     std::to_string(speed));
        CombatSetup setup;
        setup.Stage = Campaign::Stage(stage);
        setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, path);
        Scene->Build(std::to_string(setup.Stage.Region) + "-" + std::to_string(setup.Stage.Index));
        CombatSim sim(setup, 1000u + uint64_t(stage));
        auto& p = P();
        auto sub = p.Command.Subscribe([&](CombatCommand c) { sim.Command(c); });
        p.Speed = speed;
        p.Begin(setup, true);
        std::vector<CombatEvent> events;
        HeroFrame last = sim.Frame();
        float dt = 0.1f / speed;
        while (sim.Outcome == CombatOutcome::Running && sim.Tick < setup.Stage.LimitTicks + 50) {
            sim.Step();
            sim.TakeEvents(events);
            const HeroFrame* frame = sim.TakeFrame();
            if (frame) {
                last = *frame;
            }
            p.Apply(sim.Tick, &events, frame);
            Scene->Frame(dt);
            // The player dodges now and then, as a hand would.
            if (sim.Tick % 37 == 0) {
                Hud.DodgePressed.Raise();
            }
        }
        for (int i = 0; i < 40; ++i) {
            Scene->Frame(dt);
        }
        EXPECT_NE(sim.Outcome, CombatOutcome::Running);
        EXPECT_TRUE(p.Ended);
        ASSERT_NE(p.State().Result, nullptr);
        EXPECT_EQ(p.State().Result->Won, sim.Outcome == CombatOutcome::Won);
        EXPECT_EQ(p.State().Result->Stars, sim.Stars);
        EXPECT_FLOAT_EQ(p.State().Hp, float(last.Hp));
        std::vector<int> alive;
        for (const auto& u : sim.Enemies()) {
            if (!u.Dead) {
                alive.push_back(u.Id);
            }
        }
        ASSERT_EQ(p.State().Enemies.size(), alive.size());
        for (const auto& plate : p.State().Enemies) {
            const CombatSim::Unit* u = sim.Enemy(plate.Id);
            ASSERT_NE(u, nullptr);
            EXPECT_NEAR(plate.Hp, u->Dying ? 0 : u->Hp, 1.0) << plate.Name.str();
        }
        // Everything the fight started has ended or is owned by what is still on the field.
        EXPECT_EQ(p.Effects()->MissileCount(), 0u);
        p.Rest();
        Scene->Frame(dt);
        EXPECT_EQ(p.Pending(), 0u);
        EXPECT_EQ(p.EnemyCount() + p.DyingCount(), 0u);
    }
};

constexpr Items::WeaponPath Paths[] = {Items::WeaponPath::Sabre, Items::WeaponPath::Blades,
                                       Items::WeaponPath::Firearm};

TEST_F(FightPlayback, AFightInEachRegionOnEachPath) {
    for (int region = 1; region <= 6; ++region) {
        for (Items::WeaponPath path : Paths) {
            int stage = (region - 1) * Campaign::StagesPerRegion + 7;
            Fight(stage, path, region % 2 ? 1.0f : 2.0f);
        }
    }
}

TEST_F(FightPlayback, EachBossAtBothSpeeds) {
    for (int region = 1; region <= 6; ++region) {
        int stage = region * Campaign::StagesPerRegion;
        for (float speed : {1.0f, 2.0f}) {
            Fight(stage, Paths[size_t(region + int(speed)) % 3], speed);
        }
    }
}

} // namespace
