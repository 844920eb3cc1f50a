// The presenter driven by hand-made event batches: arrival, area shots, the result, commands,
// clean restarts and events it cannot show.
#include <functional>
#include <gtest/gtest.h>

#include "art/models/figure.h"
#include "art/models/outfits.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/rift.h"
#include "core/rules/combat/skill_def.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/ui/ui_tree.h"
#include "game/avatar/hero_view.h"
#include "game/avatar/unit_animator.h"
#include "game/combat/skill_look.h"
#include "game/hud/combat_hud.h"
#include "tests/game/combat/fight_fixture.h"

using namespace Taluma;
using namespace Taluma::Core::Combat;
using Taluma::Game::Combat::CombatPresenter;
namespace Items = Taluma::Core::Items;

namespace {

// What a to d hold depends on the kind. A Spawn has its health in a and its slot in c, a Hit has
// its damage in a and the health left in b, and an Intent has its kind in a with tick counts in b
// and c. The text carries a key, such as an enemy's or a skill's.
CombatEvent Ev(CombatEventKind kind, int tick, int source, int target, int a = 0, int b = 0, int c = 0,
               int d = 0, int flags = 0, Core::Text text = Core::Text()) {
    return {kind, tick, source, target, a, b, c, d, flags, std::move(text)};
}

CombatSetup StageSetup(int stage, Items::WeaponPath path) {
    CombatSetup s;
    s.Stage = Campaign::Stage(stage);
    s.Hero = HeroBuilder::Reference(s.Stage.Level, path);
    return s;
}

// Events and time are driven apart: Play hands over a batch without moving the scene's clock, and
// Run moves the clock without new events. A test can therefore look at the state right after a
// batch, or let scheduled effects come due first.
class Presenter : public Testing::FightTest {
protected:
    // A test may call this several times on the same scene; Begin has to drop what the last fight
    // left. The speed is set first, so the fight begins at the speed under test.
    void Start(int stage, Items::WeaponPath path, float speed = 1) {
        CombatSetup s = StageSetup(stage, path);
        Scene->Build(std::to_string(s.Stage.Region) + "-" + std::to_string(s.Stage.Index));
        P().Speed = speed;
        P().Begin(s, true);
    }
    void Play(int tick, const std::vector<CombatEvent>& events) { P().Apply(tick, &events, nullptr); }
    void Run(float seconds, float step = 0.02f) {
        // The small margin keeps rounding in the summed steps from adding a frame: 0.3 s at 0.02 s
        // is 15 frames, even if t ends a hair below 0.3.
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            Scene->Frame(step);
        }
    }
    // Gives null for an id with no plate. The pointer leads into the presenter's own list, so look
    // the plate up again after each batch instead of keeping it.
    const Game::Hud::HudEnemy* Plate(int id) const {
        for (const auto& e : Scene->Presenter().State().Enemies) {
            if (e.Id == id) {
                return &e;
            }
        }
        return nullptr;
    }
    // Looks at the latest sound alone. It gives -1 when nothing was heard or another key came
    // last, which no expected volume matches, so call it right after the batch that should make
    // the sound.
    float Volume(std::string_view key) const {
        return Sounds.Calls.empty() || Sounds.Calls.back().Key != key ? -1 : Sounds.Calls.back().Volume;
    }
    // Three rats of the first wave on slots 0, 1 and 2.
    void Wave(int tick = 0) {
        // Ids 1, 2 and 3 take slots 0, 1 and 2, and each starts with 100 health. Other tests rely
        // on this pairing, for example when they expect enemy 3 on the right.
        Play(tick, {Ev(CombatEventKind::WaveStart, tick, 0, 0, 0, 3),
                    Ev(CombatEventKind::Spawn, tick, 0, 1, 100, 0, 0, 0, 0, "rat"),
                    Ev(CombatEventKind::Spawn, tick, 0, 2, 100, 0, 1, 0, 0, "rat"),
                    Ev(CombatEventKind::Spawn, tick, 0, 3, 100, 0, 2, 0, 0, "rat")});
    }
};

TEST_F(Presenter, WaveRunsInByItsSlotsWithPlatesHiddenUntilArrival) {
    for (float speed : {1.0f, 2.0f}) {
        Start(1, Items::WeaponPath::Firearm, speed);
        Wave();
        ASSERT_EQ(P().EnemyCount(), 3u);
        // Arrival times 0.75, 0.87 and 0.99 s at speed 1, halved at speed 2.
        const float arrive[] = {0.75f, 0.87f, 0.99f};
        float t = 0;
        // The clock t runs on from one enemy to the next, so each is checked 0.03 s either side of
        // its own arrival. At speed 2 the second is due at 0.435 s: hidden near 0.405 s, shown by
        // about 0.465 s.
        for (int id = 1; id <= 3; ++id) {
            float due = arrive[id - 1] / speed;
            for (; t < due - 0.03f; t += 0.01f) {
                Scene->Frame(0.01f);
            }
            EXPECT_FALSE(Plate(id)->Visible) << "speed " << speed << " enemy " << id << " at " << t;
            for (; t < due + 0.03f; t += 0.01f) {
                Scene->Frame(0.01f);
            }
            EXPECT_TRUE(Plate(id)->Visible) << "speed " << speed << " enemy " << id << " at " << t;
        }
        EXPECT_EQ(Shown("dust"), 3);
    }
}

TEST_F(Presenter, AUnitRaisedAsItsWaveRunsInShowsItsPlateOnceItStands) {
    Start(1, Items::WeaponPath::Firearm);
    Play(0, {Ev(CombatEventKind::WaveStart, 0, 0, 0, 0, 3),
             Ev(CombatEventKind::Spawn, 0, 0, 1, 100, 0, 0, 0, 0, "rat"),
             Ev(CombatEventKind::Spawn, 0, 0, 2, 100, 0, 1, 0, 0, "rat"),
             Ev(CombatEventKind::Bound, 0, 1, 2, 0, 0, 0, 0, 1)});
    // Enemy 2 is spawned and raised in one batch, so its walk-in is replaced before a frame has
    // run. The two waits add up to 1.8 s, well past the walk-in times of both slots.
    Run(0.3f);
    EXPECT_FALSE(Plate(2)->Visible) << "still rising";
    Run(1.5f);
    EXPECT_TRUE(Plate(1)->Visible);
    EXPECT_TRUE(Plate(2)->Visible) << "the rise took over the walk-in";
}

TEST_F(Presenter, AreaShotOnThreeEnemiesShowsItsGunEffectsOnce) {
    Start(1, Items::WeaponPath::Firearm);
    Wave();
    // The last rat arrives at 0.99 s, so after 1.2 s the whole wave stands in place. Other tests
    // wait the same time before they strike.
    Run(1.2f);
    const SkillDef* skill = SkillDB::Get("skill_explosive_round");
    ASSERT_NE(skill, nullptr);
    const auto& look = Game::Combat::SkillLook::Of(skill);
    ASSERT_FALSE(look.Area.IsNullOrEmpty());
    // Counts are taken just before the shot and compared as differences, so effects already on the
    // field do not matter.
    size_t streaks = P().Effects()->StreakCount();
    int muzzles = Shown(look.Muzzle.str()), blasts = Shown(look.Area.str()),
        impacts = Shown(look.Impact.str());
    Sounds.Calls.clear();
    std::vector<CombatEvent> hits;
    for (int id = 1; id <= 3; ++id) {
        hits.push_back(Ev(CombatEventKind::Hit, 20, 0, id, 30, 70, 0, 0, 0, "skill_explosive_round"));
    }
    // Three hits with the same tick, source and skill are one shot. The muzzle flash, tracer,
    // blast and shot sound belong to the shot and come once; the impact belongs to each enemy
    // struck and comes three times.
    Play(20, hits);
    EXPECT_EQ(Shown(look.Muzzle.str()) - muzzles, 1);
    EXPECT_EQ(P().Effects()->StreakCount() - streaks, 1u);
    EXPECT_EQ(Shown(look.Area.str()) - blasts, 1);
    EXPECT_EQ(Shown(look.Impact.str()) - impacts, 3);
    EXPECT_EQ(Sounds.Count(look.ShotSound.str()), 1);
    // The next fight's first area shot on the same tick is shown again.
    Start(1, Items::WeaponPath::Firearm);
    // Tick and skill are the same as in the fight before, so a presenter that still remembered
    // that shot would show no muzzle flash here and the difference would be 0.
    Wave(20);
    muzzles = Shown(look.Muzzle.str());
    Play(20, {Ev(CombatEventKind::Hit, 20, 0, 1, 30, 70, 0, 0, 0, "skill_explosive_round")});
    EXPECT_EQ(Shown(look.Muzzle.str()) - muzzles, 1);
}

TEST_F(Presenter, ResultStarsTimeAndHints) {
    struct Case {
        bool Won;
        int Stars;
        int Tick;
        bool InTime, NoPotions;
    };
    // Par of a normal stage: 450 ticks.
    const Case cases[] = {{true, 3, 400, true, true},
                          {true, 2, 450, true, false},
                          {true, 2, 451, false, true},
                          {true, 1, 600, false, false},
                          {false, 0, 300, false, false}};
    // No potion is drunk in these fights, so NoPotions has to follow from the stars: one for the
    // win, one for time, one for no potions. Two stars at tick 450 are used up by win and time;
    // two at 451 leave one for potions. The loss must stay last, because the hint checks below
    // read its result.
    for (const Case& c : cases) {
        Start(2, Items::WeaponPath::Sabre);
        // A stall of real time must not change what is judged on ticks.
        Run(0.5f);
        Play(c.Tick, {Ev(CombatEventKind::End, c.Tick, 0, 0, c.Won ? 1 : 2, c.Stars)});
        const auto& r = *P().State().Result;
        EXPECT_EQ(r.InTime, c.InTime) << c.Tick;
        EXPECT_EQ(r.NoPotions, c.NoPotions) << c.Tick;
        EXPECT_FLOAT_EQ(r.Seconds, float(c.Tick) / 10);
        EXPECT_TRUE(P().Ended);
    }
    // The loss above had tonics left and no named move: the tonic hint only.
    const auto& lost = *P().State().Result;
    ASSERT_EQ(lost.Hints.size(), 1u);
    EXPECT_NE(lost.Hints[0].str().find("Toniki"), std::string::npos);
}

TEST_F(Presenter, LossHintNamesTheMoveThatDidMostDamageButNotHeat) {
    Start(2, Items::WeaponPath::Sabre);
    const IntentDef* named = nullptr;
    std::string enemy;
    // Takes the first move with a key from the enemy data, so the test does not depend on a
    // particular enemy or move name.
    for (const auto& [id, def] : EnemyDB::All()) {
        for (const IntentDef& i : def->Intents) {
            if (!named && !i.Key.empty()) {
                named = &i;
                enemy = id;
            }
        }
    }
    ASSERT_NE(named, nullptr);
    const IntentDef& move = *named;
    Play(0, {Ev(CombatEventKind::WaveStart, 0, 0, 0, 0, 3),
             Ev(CombatEventKind::Spawn, 0, 0, 1, 500, 0, 0, 0, 0, enemy)});
    Play(5, {Ev(CombatEventKind::Intent, 5, 1, 0, int(move.Kind), 10, 10, 0, 0, move.Key)});
    // 60 from the move, 40 as damage over time while it still winds the move up.
    Play(15, {Ev(CombatEventKind::Hit, 15, 1, 0, 60, 100),
              Ev(CombatEventKind::Hit, 16, 1, 0, 40, 60, 0, 0, HitFlags::Dot)});
    // Two empty potion slots rule out the tonic hint, which leaves one hint to check. The move's
    // share is 60 of all 100 damage taken: the 40 from heat count in the total but are not
    // credited to the move, though it was being wound up then.
    auto frame = HeroFrame{};
    frame.Potions = Core::Array<int32_t>(2, 0);
    P().Apply(16, nullptr, &frame);
    Play(20, {Ev(CombatEventKind::End, 20, 0, 0, 2, 0)});
    const auto& hints = P().State().Result->Hints;
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_NE(hints[0].str().find(move.Name()), std::string::npos);
    EXPECT_NE(hints[0].str().find("60%"), std::string::npos) << hints[0].str();
}

TEST_F(Presenter, RiftResultCarriesItsMedalAndLimits) {
    Start(1, Items::WeaponPath::Firearm);
    // This Begin comes straight on top of the one in Start, with no Rest between. The day marks
    // the stage as a rift, and the unknown modifier must leave the curse null without stopping the
    // fight from starting.
    CombatSetup s = StageSetup(1, Items::WeaponPath::Firearm);
    s.Stage.RiftDay = 7;
    s.Stage.ParTicks = 600;
    s.Stage.Modifiers = {"no_such_rule"};
    P().Begin(s, false);
    ASSERT_NE(P().State().Rift, nullptr);
    EXPECT_EQ(P().State().Rift->Curse, nullptr);
    // The run is lost at tick 900, which is 90 s, so the medal is 0; the gold limit is still
    // filled in, turned from ticks into seconds.
    Play(900, {Ev(CombatEventKind::End, 900, 0, 0, 2, 0)});
    const auto& r = *P().State().Result;
    EXPECT_FLOAT_EQ(r.Seconds, 90);
    ASSERT_NE(r.Rift, nullptr);
    EXPECT_EQ(r.Rift->Medal, 0);
    EXPECT_FLOAT_EQ(r.Rift->GoldSeconds, float(Rift::Threshold(RiftMedal::Gold, 600)) / 10);
}

TEST_F(Presenter, BeginOrRestInMidVolleyLeavesNothingBehind) {
    for (bool rest : {false, true}) {
        Start(1, Items::WeaponPath::Blades);
        Wave();
        Run(1.2f);
        Play(20, {Ev(CombatEventKind::Skill, 20, 0, 1, 0, 6, 8, 0, 0, "skill_knife_throw"),
                  Ev(CombatEventKind::Status, 20, 0, 0, int(StatusKind::Stun), 30),
                  Ev(CombatEventKind::Attack, 20, 0, 2, 1, 4, 6),
                  Ev(CombatEventKind::Intent, 20, 2, 0, int(IntentKind::Cast), 12, 12, 0, 0, "x")});
        // Makes sure the batch really left something scheduled; otherwise the zero checks below
        // would pass without proving anything.
        ASSERT_GT(P().Pending(), 0u);
        if (rest) {
            P().Rest();
            EXPECT_EQ(P().State().Result, nullptr);
            EXPECT_EQ(P().State().Intro, nullptr);
            EXPECT_EQ(P().State().Boss, nullptr);
        } else {
            P().Begin(StageSetup(1, Items::WeaponPath::Blades), true);
        }
        EXPECT_EQ(P().Pending(), 0u);
        EXPECT_EQ(P().Effects()->LiveCount(), 0u);
        EXPECT_EQ(P().Effects()->StreakCount(), 0u);
        EXPECT_EQ(P().EnemyCount(), 0u);
        EXPECT_TRUE(P().State().Enemies.empty());
        EXPECT_TRUE(P().State().HeroStatuses.empty());
        // Two seconds are 20 ticks at speed 1, longer than the 12-tick cast and the volley.
        // Anything still queued from the old fight would have come due by now and shown a knife or
        // an effect.
        Run(2);
        if (rest) {
            EXPECT_EQ(P().Effects()->LiveCount(), 0u);
        }
        EXPECT_EQ(P().Effects()->MissileCount(), 0u);
        EXPECT_EQ(Shown("knife"), 0);
        for (int id = 1; id <= 3; ++id) {
            EXPECT_EQ(P().EnemyUnit(id), nullptr);
        }
    }
}

TEST_F(Presenter, EventsItCannotShowAreSkipped) {
    Start(1, Items::WeaponPath::Firearm);
    Wave();
    // A frame with no cooldowns, a single potion slot and a maximum health of zero, to check that
    // the presenter reads by the length of each array and not by a fixed count.
    HeroFrame shortFrame;
    shortFrame.MaxHp = 0;
    shortFrame.Cooldowns = Core::Array<int32_t>::Empty();
    shortFrame.Potions = Core::Array<int32_t>(1, 2);
    std::vector<CombatEvent> odd = {
        Ev(CombatEventKind(40), 1, 0, 0),
        Ev(CombatEventKind::Spawn, 1, 0, 1, 999, 0, 9, 0, 0, "rat"), // a repeated id
        Ev(CombatEventKind::Spawn, 1, 0, 9, 50, 0, -7, 0, 5, "no_such_enemy"),
        Ev(CombatEventKind::Hit, 1, 0, 77, 10, 0),
        Ev(CombatEventKind::Status, 1, 0, 1, 99, 10),
        Ev(CombatEventKind::Status, 1, 0, 0, -3, 10),
        Ev(CombatEventKind::Intent, 1, 3, 0, 42, -5, -5, 0, 0, Core::Text::Null()),
        Ev(CombatEventKind::Skill, 1, 0, 0, 11, 3, 3, 0, 0, "no_such_skill"),
        Ev(CombatEventKind::Death, 1, 0, 55, 0),
        Ev(CombatEventKind::Phase, 1, 2, 0, 0, 5, 0, 0, 9)};
    P().Apply(1, &odd, &shortFrame);
    Run(1.5f);
    // Three rats and the unknown enemy make four. The repeated id neither adds a unit nor replaces
    // the first one's 100 health with 999, the unknown enemy goes by its key, a zero maximum is
    // shown as 1, and the absent second potion slot counts as 0.
    EXPECT_EQ(P().EnemyCount(), 4u);
    EXPECT_FLOAT_EQ(Plate(1)->MaxHp, 100);
    EXPECT_EQ(Plate(9)->Name.str(), "no_such_enemy");
    EXPECT_FLOAT_EQ(P().State().MaxHp, 1);
    EXPECT_EQ(P().State().PotionCounts[1], 0);
}

TEST_F(Presenter, PressesBecomeCommandsWhileTheFightRuns) {
    // This test has its own HUD, world and scene, with just effects and sound as art. The HUD and
    // the world are declared before the scene that refers to them, so they are destroyed after it.
    Engine::Ui::UiTree ui;
    Game::Hud::CombatHud hud(ui);
    Game::Combat::CombatSceneArt art;
    art.Fx = &Art.Fx;
    art.Sound = &Sounds;
    Engine::Scene::World world;
    Game::Combat::CombatScene scene(world, art, &hud);
    CombatPresenter& p = scene.Presenter();
    std::vector<CombatCommand> sent;
    auto sub = p.Command.Subscribe([&](CombatCommand c) { sent.push_back(c); });
    p.Begin(StageSetup(60, Items::WeaponPath::Firearm), false);
    p.Apply(0, nullptr, nullptr);
    Game::Hud::HudState& s = p.State();
    ASSERT_FALSE(s.Skills[0].Icon.IsNullOrEmpty());
    // The state is written by hand, which holds because no hero frame is applied after this that
    // would overwrite it.
    s.Zeal = 100;
    s.PotionCounts[0] = 2;
    hud.SkillPressed.Raise(0); // armed, cool, affordable
    s.Skills[1].Cooldown = 2;
    hud.SkillPressed.Raise(1);   // cooling: refused
    hud.UltimatePressed.Raise(); // not charged: refused
    hud.PotionPressed.Raise(0);
    hud.DodgePressed.Raise();
    hud.DodgePressed.Raise(); // cooling: ignored without a sound
    hud.AutoToggled.Raise();
    hud.EnemyPressed.Raise(5); // not on the field
    hud.SpeedPressed.Raise();  // speed-up not allowed here
    std::vector<CombatCommand> want = {{CombatCommandKind::Skill, 0},
                                       {CombatCommandKind::Potion, 0},
                                       {CombatCommandKind::Dodge, 0},
                                       {CombatCommandKind::Auto, 0}};
    // The exact list also shows that refused and ignored presses send nothing: the cooling skill,
    // the uncharged ultimate, the second dodge, the absent enemy and the speed button leave no
    // entry.
    EXPECT_EQ(sent, want);
    EXPECT_EQ(Sounds.Count("deny"), 3);
    EXPECT_EQ(Sounds.Count("dodge"), 1);
    p.Apply(5, nullptr, nullptr);
    std::vector<CombatEvent> end = {Ev(CombatEventKind::End, 5, 0, 0, 1, 1)};
    p.Apply(5, &end, nullptr);
    hud.AutoToggled.Raise();
    // After the End event the press sends no command, so the count stays at four. The first press
    // turned Auto off and this one turns it back on.
    EXPECT_EQ(sent.size(), want.size());
    EXPECT_TRUE(s.Auto); // the flip still happens
}

TEST_F(Presenter, AFullHerosFractionalMaximumIsNotShownBelowItsHealth) {
    Start(1, Items::WeaponPath::Sabre);
    HeroFrame f;
    f.Hp = 924;
    f.MaxHp = 923;
    P().Apply(1, nullptr, &f);
    // Health above the reported maximum lifts the shown maximum to 924 for that frame. The lift is
    // not remembered: with 500 health the next frame shows 923 again.
    EXPECT_FLOAT_EQ(P().State().Hp, 924);
    EXPECT_FLOAT_EQ(P().State().MaxHp, 924);
    f.Hp = 500;
    P().Apply(2, nullptr, &f);
    EXPECT_FLOAT_EQ(P().State().MaxHp, 923);
}

TEST_F(Presenter, FrameCopiesTheHerosGaugesAndTheGuardKeepsItsLongestTime) {
    Start(1, Items::WeaponPath::Sabre);
    HeroFrame f;
    f.Hp = 40;
    f.MaxHp = 120;
    f.Ult = 500;
    // Frame times are in ticks and the state is in seconds, so 12 becomes 1.2 and a cooldown of 25
    // becomes 2.5; an ultimate of 500 becomes half a charge. While a reload runs the ammunition is
    // shown as 0, although the frame still says 3.
    f.ReloadLeft = 12;
    f.Drum = 6;
    f.Ammo = 3;
    f.Cooldowns = Core::Array<int32_t>{10, 0, 25, 0};
    f.Garda = true;
    f.GardaLeft = 30;
    P().Apply(1, nullptr, &f);
    const auto& s = P().State();
    EXPECT_FLOAT_EQ(s.Hp, 40);
    EXPECT_EQ(s.Ammo, 0);
    EXPECT_FLOAT_EQ(s.Reload, 1.2f);
    EXPECT_FLOAT_EQ(s.Ultimate.Charge, 0.5f);
    EXPECT_FLOAT_EQ(s.Skills[2].Cooldown, 2.5f);
    EXPECT_FLOAT_EQ(s.GardaMax, 3);
    // The longest time seen is kept as the full length: 20 ticks leave it at 3 s, while 35 ticks
    // raise it to 3.5 s. The reference s sees each change, as it points at the live state.
    f.GardaLeft = 20;
    P().Apply(2, nullptr, &f);
    EXPECT_FLOAT_EQ(s.GardaMax, 3);
    f.GardaLeft = 35;
    P().Apply(3, nullptr, &f);
    EXPECT_FLOAT_EQ(s.GardaMax, 3.5f);
}

TEST_F(Presenter, HeavyWindUpDrivesCastBarDangerAndWarning) {
    Start(1, Items::WeaponPath::Firearm);
    Wave();
    Run(1.2f);
    // The playback clock has fractions of a tick and the cast drops them. With 20 ticks to a full
    // bar, less than one tick is under 0.05, which the tolerance below allows for.
    float now = P().SimTicks();
    int tick = int(now);
    Play(tick, {Ev(CombatEventKind::Intent, tick, 1, 0, int(IntentKind::Heavy), 20, 20, 0, 0, "x")});
    Scene->Frame(0);
    EXPECT_NEAR(Plate(1)->Cast, 0.02f + 0.0f, 0.03f);
    // 14 ticks later 6 remain: bar 0.7, lands in 0.6 s, danger 0.5.
    P().Apply(tick + 14, nullptr, nullptr);
    // A frame of zero length refreshes the plates without moving the clock, so the values match
    // tick + 14 exactly.
    Scene->Frame(0);
    EXPECT_NEAR(Plate(1)->Cast, 0.7f, 0.01f);
    EXPECT_NEAR(Plate(1)->LandsIn, 0.6f, 0.01f);
    EXPECT_NEAR(P().State().Danger, 0.5f, 0.01f);
    EXPECT_EQ(Sounds.Count("warning"), 1);
}

TEST_F(Presenter, GunnersShotShowsOnceWhenItsBlowLands) {
    // A gun-carrying humanoid: the hunter's figure with a gun in its hand.
    Engine::Scene::World templates;
    Engine::Scene::Node& holder = templates.Create("holder");
    // The figures hang under an inactive node, so the templates themselves do not show.
    holder.SetActive(false);
    Engine::Scene::Node& man = Taluma::Art::Models::Spawn(
        templates, *Taluma::Art::Models::OutfitFigure("hunter", false), "gunman", &holder);
    Engine::Scene::Node& gun = templates.Create("Gun", man.FindDeep("RightHandSocket"));
    templates.Create("Muzzle", &gun).SetLocalPosition({0, 0, 0.3f});
    // The entry stays registered after this test. It has no Intents, so a search through EnemyDB
    // for a named move, as in the loss hint test, cannot pick it.
    EnemyDef def{.Id = "pt_gunman", .PolishName = "Strzelec", .Model = "pt_gunman", .Ranged = true};
    EnemyDB::Register(def);
    Scene->Stage().Models.push_back({"pt_gunman", &man, nullptr, 1});
    Start(1, Items::WeaponPath::Sabre);
    Play(0, {Ev(CombatEventKind::Spawn, 0, 0, 1, 100, 0, 1, 0, 0, "pt_gunman")});
    Run(0.2f);
    const auto& basic = Game::Combat::SkillLook::Basic();
    // The blow is due 5 ticks after the attack, or 0.5 s. Without hitFirst, 0.6 s pass and
    // playback reaches the blow before the hit arrives; with it, the hit comes before a single
    // frame has run. Either way the shot must be heard once, not once for the swing and again for
    // the hit.
    for (bool hitFirst : {false, true}) {
        Sounds.Calls.clear();
        int t = int(P().SimTicks());
        Play(t, {Ev(CombatEventKind::Attack, t, 1, 0, 1, 5, 8)});
        if (!hitFirst) {
            Run(0.6f);
        }
        // The hit, and the next move announced in the same tick.
        Play(t + 5, {Ev(CombatEventKind::Hit, t + 5, 1, 0, 5, 95),
                     Ev(CombatEventKind::Intent, t + 5, 1, 0, int(IntentKind::Attack), 20, 20)});
        Run(1);
        EXPECT_EQ(Sounds.Count(basic.ShotSound.str()), 1) << hitFirst;
    }
}

TEST_F(Presenter, BladeBlowsMeetTheirTickThenTheAnimatorRunsAtThePlaybackSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        Start(1, Items::WeaponPath::Sabre, speed);
        Wave();
        Run(1.2f);
        Engine::Scene::Animator* anim = P().Hero()->Anim();
        ASSERT_NE(anim, nullptr);
        EXPECT_FLOAT_EQ(anim->Rate, speed);
        auto cue = Game::Combat::UnitAnimator::Blow(anim, "Thrust");
        ASSERT_TRUE(cue.Ok());
        float lead = std::max(P().TickSec(), 0.05f);
        // The clip starts at most 0.5 s before its impact and is sped up to land within the lead,
        // up to 2.4 times. With an impact at 0.6 s and a lead of 0.1 s, it starts at 0.1 s;
        // covering 0.5 s in 0.1 s would need a rate of 5, so 2.4 is used.
        float start = std::max(0.0f, cue.Impact - std::max(lead, 0.5f));
        float rate = std::min((cue.Impact - start) / lead, 2.4f);
        int t = int(P().SimTicks());
        Play(t, {Ev(CombatEventKind::Attack, t, 0, 1, 5, 1, 2)}); // a counter landing next tick
        EXPECT_NEAR(anim->Rate, rate, 1e-4f) << speed;
        Run(lead + 0.02f, 0.01f);
        EXPECT_FLOAT_EQ(anim->Rate, speed);
    }
    // The last fight ran at speed 2, so a rate of 1 shows that Rest also takes the animator off
    // the playback speed.
    P().Rest();
    Scene->Frame(0.02f);
    EXPECT_FLOAT_EQ(P().Hero()->Anim()->Rate, 1);
}

TEST_F(Presenter, TheHerosBladeTurnsInTheHandThroughEachBlow) {
    for (Items::WeaponPath path : {Items::WeaponPath::Sabre, Items::WeaponPath::Blades}) {
        Start(1, path);
        Run(0.4f);
        Game::Combat::HeroView* hero = P().Hero();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->Grip(), nullptr);
        Engine::Scene::Animator* anim = hero->Anim();
        Engine::Scene::Node* hand = anim->Bone(Engine::Scene::HumanBone::RightHand);
        ASSERT_NE(hand, nullptr);
        // In the stance the hand alone holds the blade.
        EXPECT_FALSE(hero->Grip()->Live());
        EXPECT_FLOAT_EQ(hero->Grip()->Weight(), 0);
        // After 0.28 s the cut is far enough along for the grip to have full weight. The frames
        // leave the wrist's turn on the bone and the zero step below poses it afresh, so the
        // turned rotation must be copied before that step.
        Game::Combat::UnitAnimator::Play(anim, "Cut2", 0, 0);
        Run(0.28f, 0.01f);
        EXPECT_TRUE(hero->Grip()->Live());
        EXPECT_FLOAT_EQ(hero->Grip()->Weight(), 1);
        const glm::quat turned = hand->LocalRotation();
        // The animator's own pose of the same moment, without the wrist's turn.
        World.Step(0);
        const glm::quat posed = hand->LocalRotation();
        // The angle between two rotations is twice the arc cosine of their dot product. A
        // quaternion and its negative are the same rotation, hence the absolute value, and the cap
        // at 1 keeps rounding from giving acos a value it cannot take. A dot of 0.99 is about 16
        // degrees.
        const float degrees = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(turned, posed)))));
        EXPECT_GT(degrees, 15) << int(path);
    }
}

TEST_F(Presenter, AnEnemysBladeTurnsInTheHandAndAnUprightStaffKeepsItsHold) {
    // Two armed men on the hunter's figure: one holds a blade laid along the hand, the other a
    // staff standing up out of it.
    Engine::Scene::World templates;
    Engine::Scene::Node& holder = templates.Create("holder");
    holder.SetActive(false);
    // Reach is the weapon's extent along the axes of the hand socket, and Turns says whether the
    // wrist is expected to turn it during a cut.
    struct Armed {
        const char* Key;
        glm::vec3 Reach;
        bool Turns;
    };
    const Armed armed[] = {{"pt_swordsman", {0.04f, 0.06f, 0.8f}, true},
                           {"pt_staffman", {0.04f, 1.6f, 0.1f}, false}};
    for (const Armed& a : armed) {
        Engine::Scene::Node& man = Taluma::Art::Models::Spawn(
            templates, *Taluma::Art::Models::OutfitFigure("hunter", false), a.Key, &holder);
        auto mesh = std::make_shared<Engine::Scene::Mesh>();
        // Two opposite corners are enough to give the weapon its extent: centred across x and y
        // and reaching forward from the hand in z. The blade spans 0.8 along z, the staff 1.6
        // along y, and that direction is what sets the two men apart.
        mesh->Positions = {-a.Reach * glm::vec3(0.5f, 0.5f, 0), a.Reach * glm::vec3(0.5f, 0.5f, 1)};
        templates.Create("Weapon", man.FindDeep("RightHandSocket")).Add<Engine::Scene::MeshRenderer>().Mesh =
            mesh;
        EnemyDB::Register(EnemyDef{.Id = a.Key, .PolishName = "Zbrojny", .Model = a.Key});
        Scene->Stage().Models.push_back({a.Key, &man, nullptr, 1});
    }
    Start(1, Items::WeaponPath::Sabre);
    Play(0, {Ev(CombatEventKind::Spawn, 0, 0, 1, 100, 0, 0, 0, 0, armed[0].Key),
             Ev(CombatEventKind::Spawn, 0, 0, 2, 100, 0, 2, 0, 0, armed[1].Key)});
    Run(0.4f);
    // Ids follow the spawn order above, so id 1 is the swordsman and id 2 the staffman.
    for (int id : {1, 2}) {
        const Armed& a = armed[id - 1];
        SCOPED_TRACE(a.Key);
        Engine::Scene::Animator* anim = P().EnemyUnit(id)->Anim();
        ASSERT_NE(anim, nullptr);
        Engine::Scene::Node* hand = anim->Bone(Engine::Scene::HumanBone::RightHand);
        ASSERT_NE(hand, nullptr);
        Game::Combat::UnitAnimator::Play(anim, "Cut2", 0, 0);
        Run(0.28f, 0.01f);
        const glm::quat turned = hand->LocalRotation();
        // The animator's own pose of the same moment, without the wrist's turn.
        World.Step(0);
        const glm::quat posed = hand->LocalRotation();
        const float degrees = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(turned, posed)))));
        if (a.Turns) {
            EXPECT_GT(degrees, 15);
        } else {
            EXPECT_LT(degrees, 1);
        }
    }
}

TEST_F(Presenter, DodgesAlternateWhenNeutralAndGoAwayFromAnAttacker) {
    Start(1, Items::WeaponPath::Firearm);
    Wave();
    Run(1.2f);
    Engine::Scene::Node* hero = P().Hero()->Root();
    // Samples the hero's x after 0.15 s, while he is still out to the side. The cooldown is then
    // cleared by hand, since no frame arrives to count it down, and a second lets him return
    // before the next press.
    auto dodgeSide = [&] {
        Hud.DodgePressed.Raise();
        Run(0.15f, 0.01f);
        float x = hero->Position().x;
        P().State().DodgeCooldown = 0;
        Run(1);
        return x;
    };
    EXPECT_LT(dodgeSide(), -1.0f);
    EXPECT_GT(dodgeSide(), 1.0f);
    EXPECT_LT(dodgeSide(), -1.0f);
    // Enemy 3 stands on the right (slot 2) and strikes: the hero steps left.
    int t = int(P().SimTicks());
    // After left, right, left the next neutral dodge would go right. A step to the left here
    // therefore comes from the attacker's side and not from the alternation.
    Play(t, {Ev(CombatEventKind::Attack, t, 3, 0, 1, 8, 8)});
    EXPECT_LT(dodgeSide(), -1.0f);
}

} // namespace

// Copies of a keyed effect that still show, anywhere in the scene.
static int Showing(const Engine::Scene::World& world, const Game::Combat::CombatFx& fx,
                   std::string_view key) {
    const auto* entry = fx.GetVfx(Core::Text(std::string(key)));
    // An unknown key fails the test here; a plain 0 would satisfy the checks that an effect has
    // ended.
    if (!entry) {
        ADD_FAILURE() << "no effect " << key;
        return 0;
    }
    int n = 0;
    // The lambda calls itself, so it needs a named std::function. Unlike Shown, which looks at the
    // top level, this walk also finds effects attached to units; it stops at an inactive node, so
    // idle pooled copies are not counted.
    std::function<void(const Engine::Scene::Node&)> walk = [&](const Engine::Scene::Node& node) {
        if (!node.ActiveSelf()) {
            return;
        }
        n += node.Name == entry->Model->Name ? 1 : 0;
        for (const Engine::Scene::Node* child : node.Children()) {
            walk(*child);
        }
    };
    for (const Engine::Scene::Node* root : world.Roots()) {
        walk(*root);
    }
    return n;
}

TEST_F(Presenter, EffectsOnAnEnemyAreNeverDoubledAndEndWithIt) {
    Start(1, Items::WeaponPath::Firearm);
    Wave();
    Run(1.2f);
    // A repeated overheat or swelling keeps one effect; a cool-down or the burst ends it.
    Play(20, {Ev(CombatEventKind::Phase, 20, 1, 0, 0, 50, 0, 0, 4),
              Ev(CombatEventKind::Phase, 21, 1, 0, 0, 50, 0, 0, 4),
              Ev(CombatEventKind::Dying, 20, 0, 2, 0, 30), Ev(CombatEventKind::Dying, 21, 0, 2, 0, 30),
              Ev(CombatEventKind::Status, 20, 0, 3, int(StatusKind::Stun), 40),
              Ev(CombatEventKind::Status, 21, 0, 3, int(StatusKind::Stun), 40)});
    Run(0.3f); // the replaced stars fade out
    // Each effect was asked for twice in the batch, so a count of 2 would mean that the repeat
    // started a second copy beside the first.
    EXPECT_EQ(Showing(World, Art.Fx, "overheat"), 1);
    EXPECT_EQ(Showing(World, Art.Fx, "swell"), 1);
    EXPECT_EQ(Showing(World, Art.Fx, "stun"), 1);
    // The stunned rat dies long before its stun would run out: its stars go with it.
    Play(22, {Ev(CombatEventKind::Phase, 22, 1, 0, 0, 0, 0, 0, 5), Ev(CombatEventKind::Death, 22, 0, 2),
              Ev(CombatEventKind::Death, 22, 0, 3)});
    // The stun was set for 40 ticks, about 4 s, so after 0.6 s it can be gone just because its
    // owner died. The overheat ends in another way: rat 1 lives on and its Phase event with flag 5
    // puts it out, which is why one enemy remains.
    Run(0.6f);
    EXPECT_EQ(Showing(World, Art.Fx, "overheat"), 0);
    EXPECT_EQ(Showing(World, Art.Fx, "swell"), 0);
    EXPECT_EQ(Showing(World, Art.Fx, "stun"), 0);
    EXPECT_EQ(P().EnemyCount(), 1u);
}

TEST_F(Presenter, GuardExtendsParriesSparkAndInterruptsBreakTheGuardFirst) {
    Start(1, Items::WeaponPath::Sabre);
    Wave();
    Run(1.2f);
    // The amount is in ticks and the plate in seconds, so 30 is shown as 3 and the later 50 as 5.
    Play(20, {Ev(CombatEventKind::Guard, 20, 0, 1, 30)});
    EXPECT_FLOAT_EQ(Plate(1)->Guard, 3);
    // A second guard while it is up only extends the numbers: still one guard effect.
    Play(21, {Ev(CombatEventKind::Guard, 21, 0, 1, 50)});
    EXPECT_FLOAT_EQ(Plate(1)->Guard, 5);
    EXPECT_FLOAT_EQ(Plate(1)->GuardMax, 5);
    EXPECT_EQ(Showing(World, Art.Fx, "guard"), 1);
    // A plain parry is heard softer than a riposte, and each throws its spark.
    Play(22, {Ev(CombatEventKind::Parry, 22, 0, 1)});
    EXPECT_FLOAT_EQ(Volume("parry"), 0.75f);
    Play(22, {Ev(CombatEventKind::Parry, 22, 0, 1, 0, 0, 0, 0, 1)});
    EXPECT_FLOAT_EQ(Volume("parry"), 1);
    // No frame has run since the two parries, so both sparks still show and can be counted
    // together.
    EXPECT_EQ(Shown("parry_spark"), 2);
    // An interrupt breaks a raised guard and leaves the announced move; without one it clears it.
    Play(31, {Ev(CombatEventKind::Intent, 31, 1, 0, int(IntentKind::Cast), 20, 20, 0, 0, "x"),
              Ev(CombatEventKind::Interrupt, 31, 0, 1)});
    EXPECT_EQ(Sounds.Count("guard_break"), 1);
    EXPECT_EQ(Sounds.Count("interrupt"), 0);
    EXPECT_EQ(Plate(1)->Intent, Game::Hud::IntentKind::Cast);
    // The order within the batch matters: the guard is lowered to 0 first, so the interrupt finds
    // none to break and clears the cast announced at tick 31.
    Play(32, {Ev(CombatEventKind::Guard, 32, 0, 1, 0), Ev(CombatEventKind::Interrupt, 32, 0, 1)});
    EXPECT_FLOAT_EQ(Plate(1)->Guard, 0);
    EXPECT_EQ(Sounds.Count("interrupt"), 1);
    EXPECT_EQ(Plate(1)->Intent, Game::Hud::IntentKind::None);
    EXPECT_FALSE(Plate(1)->GuardCast);
    // Gives the guard's effect time to fade before it is counted, as a stopped effect may still
    // show for a moment.
    Run(0.5f);
    EXPECT_EQ(Showing(World, Art.Fx, "guard"), 0);
}
