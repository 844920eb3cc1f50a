// Loadouts and automatic skill rules: checks in order, the skills resolved for a fight, and
// the repair of saved rules.
#include <gtest/gtest.h>

#include "core/rules/combat/loadout.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;
using Game::ErrorCode;
using Items::WeaponPath;

namespace {

// A sabre hero with an occult firearm in the off hand: mastery 15 in sabre, 12 in firearm.
Game::CharacterState Hero() {
    Game::CharacterState c;
    // The index is the WeaponPath value: 0 is Sabre, 2 Blades and 3 Firearm. The cases below rely
    // on these numbers, since they decide which skills answer SkillLocked.
    c.PathMastery = {15, 1, 1, 12, 1, 1};
    return c;
}

// An empty string becomes an empty Text, not a null one. Set accepts it as an empty slot, but
// stores and returns such slots as null, so an expected result with empty slots cannot be built
// with this helper.
Array<Text> Skills(std::initializer_list<const char*> ids) {
    Array<Text> a;
    for (const char* id : ids)
        a.push_back(Text(id));
    return a;
}

} // namespace

TEST(Loadout, DefaultIsTheFirstFourOfThePool) {
    EXPECT_EQ(Loadout::Default(WeaponPath::Sabre),
              Skills({"skill_slash", "skill_parry", "skill_sweep", "skill_shield_bash"}));
    // A path without skills to offer still gives four slots, all null. Code that walks a loadout
    // can therefore count on the length but must test each entry.
    Array<Text> none = Loadout::Default(WeaponPath::Heavy);
    ASSERT_EQ(none.size(), 4u);
    for (const Text& t : none)
        EXPECT_TRUE(t.IsNull());
}

TEST(Loadout, SetChecksEachSlotInOrder) {
    struct Case {
        std::vector<const char*> Ids;
        WeaponPath Path;
        ErrorCode Code;
    };
    // A loadout needs exactly four entries with at least one skill among them, and no skill twice.
    // skill_hex_shot is refused in the first slot but accepted in the fourth, the one open to an
    // off-hand skill. skill_bulwark is a valid choice that mastery 15 does not open yet, hence
    // SkillLocked rather than BadRequest.
    const Case cases[] = {
        {{"skill_slash", "", "", ""}, WeaponPath::Sabre, ErrorCode::None},
        {{"", "", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_slash", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_slash", "", "", ""}, WeaponPath::Heavy, ErrorCode::BadRequest},
        {{"skill_nope", "", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_iron_guard", "", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_slash", "skill_slash", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_hex_shot", "", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
        {{"skill_slash", "", "", "skill_hex_shot"}, WeaponPath::Sabre, ErrorCode::None},
        {{"skill_bulwark", "", "", ""}, WeaponPath::Sabre, ErrorCode::SkillLocked},
        // The first failing slot decides.
        {{"skill_bulwark", "skill_nope", "", ""}, WeaponPath::Sabre, ErrorCode::SkillLocked},
        {{"skill_nope", "skill_bulwark", "", ""}, WeaponPath::Sabre, ErrorCode::BadRequest},
    };
    for (const Case& k : cases) {
        // Each case starts from a new hero, so a loadout stored by an accepted case cannot affect
        // the next one.
        Game::CharacterState c = Hero();
        Array<Text> ids;
        for (const char* id : k.Ids)
            ids.push_back(Text(id));
        // The copy is compared after a refusal: Set must finish its checks before it writes, and a
        // failure at a later slot must not leave the earlier ones stored.
        const Game::CharacterState before = c;
        EXPECT_EQ(Loadout::Set(c, k.Path, ids), k.Code) << k.Ids[0];
        if (k.Code != ErrorCode::None) {
            EXPECT_EQ(c, before) << k.Ids[0];
        }
    }
    Game::CharacterState c = Hero();
    EXPECT_EQ(Loadout::Set(c, WeaponPath::Sabre, Array<Text>::Null()), ErrorCode::BadRequest);
    // The first slot may be empty as long as another one holds a skill.
    EXPECT_EQ(Loadout::Set(c, WeaponPath::Sabre, Skills({"", "skill_parry", "", ""})), ErrorCode::None);
    // A second Set for the same path replaces the stored entry as a whole. The list stays at one
    // loadout for path 0, and skill_parry from the call before is gone from slot 1.
    EXPECT_EQ(Loadout::Set(c, WeaponPath::Sabre, Skills({"skill_riposte", "", "", ""})), ErrorCode::None);
    ASSERT_EQ(c.Loadouts.size(), 1u);
    EXPECT_EQ(c.Loadouts[0].Path, 0);
    ASSERT_EQ(c.Loadouts[0].Skills.size(), 4u);
    EXPECT_EQ(c.Loadouts[0].Skills[0], "skill_riposte");
    // The empty string passed in is stored as a null Text, so readers need a single test for an
    // empty slot.
    EXPECT_TRUE(c.Loadouts[0].Skills[1].IsNull());
}

TEST(Loadout, ResolveFiltersAndRefills) {
    Game::CharacterState c = Hero();
    // Nothing stored: the pool's first unlocked skills.
    EXPECT_EQ(Loadout::Resolve(c, WeaponPath::Sabre, 3),
              Skills({"skill_slash", "skill_parry", "skill_sweep", "skill_shield_bash"}));
    // A repeated skill, a locked one, an off-hand skill outside the last slot and one inside it.
    c.Loadouts.push_back(PathLoadout{
        .Path = 0, .Skills = Skills({"skill_riposte", "skill_riposte", "skill_hex_shot", "skill_hex_shot"})});
    // The last argument is the path of the off hand, 3 for Firearm and -1 for none. Slot 0 keeps
    // skill_riposte, slot 1 loses the repeat and slot 2 loses the misplaced skill_hex_shot. The
    // gaps take skill_slash and skill_parry, the first skills of the pool not yet used, and slot 3
    // keeps its skill_hex_shot.
    EXPECT_EQ(Loadout::Resolve(c, WeaponPath::Sabre, 3),
              Skills({"skill_riposte", "skill_slash", "skill_parry", "skill_hex_shot"}));
    // Without that off hand, the last slot is refilled too.
    EXPECT_EQ(Loadout::Resolve(c, WeaponPath::Sabre, -1),
              Skills({"skill_riposte", "skill_slash", "skill_parry", "skill_sweep"}));
    // Mastery can be too low for a stored skill. Resolve then treats the slot as empty and fills
    // it from the pool, where Set would have refused with SkillLocked.
    c.Loadouts[0].Skills = Skills({"skill_bulwark", "", "", ""});
    EXPECT_EQ(Loadout::Resolve(c, WeaponPath::Sabre, -1)[0], "skill_slash");

    // Fewer unlocked skills than slots leave slots empty.
    Game::CharacterState fresh;
    // A default hero has just one Blades skill open. The refill stops there and leaves three null
    // slots, without repeating the skill or offering a locked one.
    Array<Text> few = Loadout::Resolve(fresh, WeaponPath::Blades, -1);
    EXPECT_EQ(few[0], "skill_rip_open");
    EXPECT_TRUE(few[1].IsNull() && few[2].IsNull() && few[3].IsNull());
    // With no Occult skill open, the result is four null slots. The loop may walk the returned
    // temporary directly, because a range-for keeps it alive until the loop ends.
    for (const Text& t : Loadout::Resolve(fresh, WeaponPath::Occult, -1))
        EXPECT_TRUE(t.IsNull());
}

TEST(AutoRules, SetChecksKindSkillAndRange) {
    struct Case {
        const char* Skill;
        int Kind, Arg;
        ErrorCode Code;
    };
    // The allowed argument depends on the kind: kind 3 takes 10 to 90 with both ends included, and
    // kind 1 takes nothing but 0. Kinds -1 and 8 lie outside the list. The lock is tested before
    // the argument: skill_bulwark with 99 answers SkillLocked, although 99 is out of range for
    // kind 3.
    const Case cases[] = {
        {"skill_slash", 3, 9, ErrorCode::BadRequest},
        {"skill_slash", 3, 10, ErrorCode::None},
        {"skill_slash", 3, 90, ErrorCode::None},
        {"skill_slash", 3, 91, ErrorCode::BadRequest},
        {"skill_slash", 1, 1, ErrorCode::BadRequest},
        {"skill_slash", 1, 0, ErrorCode::None},
        {"skill_slash", 8, 0, ErrorCode::BadRequest},
        {"skill_slash", -1, 0, ErrorCode::BadRequest},
        {"skill_nope", 1, 0, ErrorCode::BadRequest},
        {"skill_bulwark", 1, 0, ErrorCode::SkillLocked},
        {"skill_bulwark", 3, 99, ErrorCode::SkillLocked},
        {"skill_dead_eye", 1, 0, ErrorCode::None},
        {"skill_knife_storm", 1, 0, ErrorCode::SkillLocked},
        {"skill_slash", 2, 5, ErrorCode::None},
        {"skill_slash", 6, 100, ErrorCode::None},
        {"skill_slash", 6, 0, ErrorCode::BadRequest},
    };
    for (const Case& k : cases) {
        Game::CharacterState c = Hero();
        const Game::CharacterState before = c;
        // The cast lets the table carry kinds that the enum does not have, as a received message
        // could. Set must check the number itself before using it.
        EXPECT_EQ(AutoRules::Set(c, k.Skill, static_cast<AutoRuleKind>(k.Kind), k.Arg), k.Code)
            << k.Skill << " " << k.Kind << " " << k.Arg;
        if (k.Code != ErrorCode::None) {
            EXPECT_EQ(c, before);
        }
    }
}

TEST(AutoRules, OneRulePerSkillAndSmartStoresNone) {
    Game::CharacterState c = Hero();
    // A stored rule with an empty skill name belongs to no skill. It is planted here to show that
    // it does not survive the calls to Set below.
    c.SkillRules.push_back(SkillRule{.Skill = Text(""), .Kind = AutoRuleKind::Always});
    c.SkillRules.push_back(SkillRule{.Skill = "skill_parry", .Kind = AutoRuleKind::Never});
    ASSERT_EQ(AutoRules::Set(c, "skill_slash", AutoRuleKind::HpBelow, 50), ErrorCode::None);
    ASSERT_EQ(AutoRules::Set(c, "skill_slash", AutoRuleKind::Always, 0), ErrorCode::None);
    // Two rules went in beforehand and two calls of Set followed, yet two remain: the one for
    // skill_parry and one for skill_slash. The second call replaced HpBelow with Always, and the
    // nameless rule was dropped.
    ASSERT_EQ(c.SkillRules.size(), 2u);
    EXPECT_EQ(AutoRules::Of(c, "skill_slash")->Kind, AutoRuleKind::Always);
    // Smart is what a skill without a rule does, so choosing it deletes the stored rule instead of
    // adding one. Of then returns no value, and the rule for skill_parry is the one left.
    ASSERT_EQ(AutoRules::Set(c, "skill_slash", AutoRuleKind::Smart, 0), ErrorCode::None);
    EXPECT_FALSE(AutoRules::Of(c, "skill_slash").has_value());
    EXPECT_EQ(c.SkillRules.size(), 1u);
    EXPECT_FALSE(AutoRules::Of(c, "").has_value());
}

TEST(AutoRules, OfTakesTheFirstAndCleanKeepsTheFirstValid) {
    Game::CharacterState c = Hero();
    // A null pointer gives a null Text, which is not the same as an empty one. Kinds pass as plain
    // numbers, so that rules Set would never store can be built.
    auto rule = [](const char* skill, int kind, int arg) {
        return SkillRule{
            .Skill = skill ? Text(skill) : Text(), .Kind = static_cast<AutoRuleKind>(kind), .Arg = arg};
    };
    // Two of the eight survive. Dropped are the null skill, skill_slash with 5 (below the 10 that
    // kind 3 needs), the second valid rule for skill_slash, the unknown skill, and skill_parry
    // with kind 0 and with the unknown kind 12. The survivors keep their order.
    c.SkillRules = {rule(nullptr, 1, 0),        rule("skill_slash", 3, 5), rule("skill_slash", 3, 40),
                    rule("skill_slash", 1, 0),  rule("skill_nope", 1, 0),  rule("skill_parry", 0, 0),
                    rule("skill_parry", 12, 0), rule("skill_sweep", 2, 3)};
    // Of does not validate: it returns the first rule of that name, here the one with the bad
    // argument 5. Saved rules therefore need Clean first, after which the same lookup would find
    // 40.
    EXPECT_EQ(AutoRules::Of(c, "skill_slash")->Arg, 5);
    AutoRules::Clean(c);
    EXPECT_EQ(c.SkillRules, (List<SkillRule>{rule("skill_slash", 3, 40), rule("skill_sweep", 2, 3)}));
}
