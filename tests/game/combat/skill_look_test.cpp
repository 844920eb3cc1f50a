// Skill looks: hand-made ones, derivation from damage and traits, and enemy impacts.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_def.h"
#include "game/combat/skill_look.h"

using namespace Taluma::Core::Combat;
using Taluma::Core::Text;
using Taluma::Game::Combat::SkillLook;

namespace {
// Sets id, damage type and multiplier and leaves the other traits at their SkillDef defaults, so a
// test switches on by hand just the traits whose effect it checks.
SkillDef Skill(const char* id, DamageType type, double multiplier) {
    SkillDef s;
    s.Id = id;
    s.Damage = type;
    s.Multiplier = multiplier;
    return s;
}
} // namespace

TEST(SkillLook, FreshAndBasicLooks) {
    SkillLook fresh;
    EXPECT_EQ(fresh.Muzzle, "muzzle");
    EXPECT_EQ(fresh.Impact, "hit_bullet");
    EXPECT_TRUE(fresh.Area.IsNull());
    EXPECT_TRUE(fresh.Swing.IsNull());
    EXPECT_EQ(fresh.Arc, "slash");
    EXPECT_TRUE(fresh.Announce);
    // A null skill is valid input and yields the shared Basic() object itself, which is why
    // addresses are compared here. It is not the same as a default-constructed look: Announce is
    // true on a fresh one and false on this one.
    const SkillLook& basic = SkillLook::Of(nullptr);
    EXPECT_EQ(&basic, &SkillLook::Basic());
    EXPECT_FALSE(basic.Announce);
    EXPECT_EQ(basic.ShotSound, "gunshot");
}

// Two sources meet in one look. The damage type gives the impact, the hit sound and the tracer
// colour, while the 2.5 multiplier gives the wider tracer, the stronger recoil and the Cleave
// swing.
TEST(SkillLook, HeavyFireSkillTakesTheFireAndCleaveLook) {
    SkillDef s = Skill("test_fire_heavy", DamageType::Fire, 2.5);
    const SkillLook& l = SkillLook::Of(&s);
    EXPECT_EQ(l.Muzzle, "muzzle_big");
    EXPECT_EQ(l.Impact, "hit_fire");
    EXPECT_EQ(l.HitSound, "fire_hit");
    EXPECT_EQ(l.Tracer, glm::vec4(1, 0.55f, 0.2f, 1));
    EXPECT_FLOAT_EQ(l.TracerWidth, 0.08f);
    EXPECT_EQ(l.ShotSound, "gunshot_heavy");
    EXPECT_FLOAT_EQ(l.Recoil, 1.4f);
    EXPECT_FLOAT_EQ(l.Shake, 0.25f);
    EXPECT_EQ(l.Swing, "Cleave");
    EXPECT_EQ(l.Arc, "slash_heavy");
    EXPECT_EQ(l.SwingSound, "swing_heavy");
    // Cached: the same object comes back.
    EXPECT_EQ(&SkillLook::Of(&s), &l);
}

TEST(SkillLook, DerivationRules) {
    // A multiplier of exactly 2 already counts as heavy, with the same tracer width and recoil as
    // 2.5 above. The shot sound still comes from the occult damage, which takes precedence over
    // the heavy gunshot.
    SkillDef occult = Skill("test_occult_heavy", DamageType::Occult, 2);
    // Derive is called directly here, so the result comes from the rules alone and not from a
    // hand-made look or the cache behind Of.
    SkillLook l = SkillLook::Derive(occult);
    EXPECT_EQ(l.ShotSound, "occult_shot");
    EXPECT_FLOAT_EQ(l.TracerWidth, 0.08f);
    EXPECT_FLOAT_EQ(l.Recoil, 1.4f);

    // A multiplier of 0 means the skill strikes nothing, so the muzzle, impact, shot and hit
    // fields must all be null. The shield then decides the form: Block with one, Parry without.
    SkillDef guard = Skill("test_guard", DamageType::Physical, 0);
    guard.SelfShield = 0.2;
    l = SkillLook::Derive(guard);
    EXPECT_TRUE(l.Muzzle.IsNull() && l.Impact.IsNull() && l.ShotSound.IsNull() && l.HitSound.IsNull());
    EXPECT_EQ(l.Swing, "Block");
    EXPECT_TRUE(l.Arc.IsNull());
    EXPECT_EQ(l.SwingSound, "parry");
    guard.SelfShield = 0;
    // Same id, changed trait, different answer: Derive must read the skill's current fields rather
    // than remember a result by id.
    EXPECT_EQ(SkillLook::Derive(guard).Swing, "Parry");

    SkillDef frost = Skill("test_frost_status", DamageType::Physical, 1);
    // The status outranks the physical damage type when the impact is chosen. Status is held as a
    // plain integer, hence the cast.
    frost.Status = int32_t(StatusKind::Frost);
    l = SkillLook::Derive(frost);
    EXPECT_EQ(l.Impact, "hit_frost");
    EXPECT_EQ(l.HitSound, "frost_hit");

    // The blade form: the first matching trait wins.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*setup)(SkillDef&);
        const char* swing;
        Text arc;
        Text cut;
    };
    // Except for the last, the rows also set a trait of lower rank, so they prove the order and
    // not just the mapping. In the guard row a multiplier of 3 would give Cleave on its own, yet
    // GardaBonus is looked at first and gives Thrust.
    const Case cases[] = {
        {"hits", [](SkillDef& s) { s.Hits = 3, s.Target = SkillTarget::All; }, "Whirl", "slash_heavy",
         "hit_blade"},
        {"all", [](SkillDef& s) { s.Target = SkillTarget::All, s.Pierce = 0.5; }, "Sweep", "slash_heavy",
         "hit_blade"},
        {"pierce", [](SkillDef& s) { s.Pierce = 0.5, s.Interrupts = true; }, "Lunge", Text::Null(),
         "hit_blade"},
        {"stun", [](SkillDef& s) { s.StunTicks = 2, s.GardaBonus = 1; }, "Shove", Text::Null(), "blunt"},
        {"guard", [](SkillDef& s) { s.GardaBonus = 1, s.Multiplier = 3; }, "Thrust", Text::Null(),
         "hit_blade"},
        {"heavy", [](SkillDef& s) { s.Multiplier = 2; }, "Cleave", "slash_heavy", "hit_blade"},
    };
    for (const Case& c : cases) {
        // A new skill per row keeps traits from leaking into the next one. Its multiplier of 1
        // stays below heavy unless the row raises it.
        SkillDef s = Skill(c.name, DamageType::Physical, 1);
        c.setup(s);
        l = SkillLook::Derive(s);
        EXPECT_EQ(l.Swing, c.swing) << c.name;
        EXPECT_EQ(l.Arc, c.arc) << c.name;
        EXPECT_EQ(l.Cut, c.cut) << c.name;
    }
    // With no trait set and a multiplier of 1 no blade form matches, and the swing stays null
    // instead of falling back to a default.
    EXPECT_TRUE(SkillLook::Derive(Skill("plain", DamageType::Physical, 1)).Swing.IsNull());
}

TEST(SkillLook, HandMadeLooksWinOverDerivation) {
    // The table's own dead-eye shot would derive a plain heavy look; its own look is kept.
    const SkillLook& dead = SkillLook::Of(&SkillDB::DeadEye());
    EXPECT_EQ(dead.Impact, "hit_crit");
    EXPECT_EQ(dead.Tracer, glm::vec4(0.45f, 1, 0.92f, 1));
    EXPECT_FLOAT_EQ(dead.Recoil, 1.8f);
    // The id alone ties this skill to its hand-made look. Fire at multiplier 3 would otherwise
    // derive a big muzzle and a fire impact, as in the heavy fire test.
    SkillDef smoke = Skill("skill_smoke_grenade", DamageType::Fire, 3);
    const SkillLook& grenade = SkillLook::Of(&smoke);
    EXPECT_TRUE(grenade.Thrown);
    EXPECT_TRUE(grenade.Muzzle.IsNull());
    EXPECT_EQ(grenade.Area, "smoke_bomb");
    EXPECT_EQ(grenade.StartSound, "throw");
    EXPECT_EQ(SkillLook::Of(&SkillDB::ShadowStep()).SelfFx, "shadow_step");
    EXPECT_TRUE(SkillLook::Of(&SkillDB::ShadowStep()).SwingSound.IsNull());
    EXPECT_EQ(SkillLook::Of(&SkillDB::KnifeStorm()).CutSound, "knife_hit");
}

// The effect follows the damage type, and for physical blows also the attacker. The sound ranks
// differ: a heavy acid blow from a creature sounds blunt_heavy, but a heavy physical one from a
// creature still sounds like a bite.
TEST(SkillLook, EnemyImpacts) {
    struct Case {
        DamageType type;
        bool creature, heavy;
        const char *fx, *sound;
    };
    const Case cases[] = {
        {DamageType::Fire, false, false, "hit_fire", "fire_hit"},
        {DamageType::Acid, true, true, "hit_acid", "blunt_heavy"},
        {DamageType::Acid, true, false, "hit_acid", "bite"},
        {DamageType::Frost, false, true, "hit_frost", "frost_hit"},
        {DamageType::Shock, false, false, "hit_shock", "occult_hit"},
        {DamageType::Occult, true, false, "hit_curse", "occult_hit"},
        {DamageType::Physical, true, true, "claw", "bite"},
        {DamageType::Physical, false, true, "blunt_heavy", "blunt_heavy"},
        {DamageType::Physical, false, false, "blunt", "blunt"},
    };
    for (const Case& c : cases) {
        auto [fx, sound] = SkillLook::EnemyImpact(c.type, c.creature, c.heavy);
        EXPECT_EQ(fx, c.fx);
        EXPECT_EQ(sound, c.sound);
    }
}
