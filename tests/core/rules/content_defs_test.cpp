// Fresh content records carry the defaults the fight relies on.
#include <gtest/gtest.h>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/skill_def.h"
#include "core/text/loc.h"

using namespace Taluma::Core::Combat;

// Checks the values that content records start with, when a skill counts as acting on its user
// alone, and how names follow the chosen language. The first two tests work on fresh local
// records, while the last reads the shared skill and enemy tables. That last one also switches the
// global language, which has to be set back before it ends.
TEST(ContentDefs, FreshRecordsHaveTheirDefaults) {
    IntentDef intent;
    EXPECT_EQ(intent.Kind, IntentKind::None);
    EXPECT_EQ(intent.Multiplier, 1);
    EXPECT_EQ(intent.Weight, 1);
    // No status is -1 because 0 is a real one, as the SelfOnly test shows.
    EXPECT_EQ(intent.Status, -1);

    PhaseDef phase;
    EXPECT_EQ(phase.MaxTicks, 200);
    EXPECT_EQ(phase.OverheatDamage, 1.5);

    EnemyDef enemy;
    EXPECT_EQ(enemy.AttackTicks, 20);
    EXPECT_EQ(enemy.WindupTicks, 4);
    EXPECT_EQ(enemy.Reward, 1);
    EXPECT_FALSE(enemy.DeathBurst.has_value());

    SkillDef skill;
    EXPECT_EQ(skill.CastTicks, 3);
    EXPECT_EQ(skill.RecoverTicks, 2);
    EXPECT_EQ(skill.Status, -1);
    EXPECT_EQ(skill.ShieldDamage, 1);
}

TEST(ContentDefs, SelfOnlyNeedsNoEnemyInReach) {
    // Each later copy starts from this guard and changes one field, so a false answer can come
    // from that field alone.
    SkillDef guard{.Id = "g", .Target = SkillTarget::Self, .GuardTicks = 12};
    EXPECT_TRUE(guard.SelfOnly());
    SkillDef stun = guard;
    stun.StunTicks = 1;
    EXPECT_FALSE(stun.SelfOnly());
    SkillDef interrupt = guard;
    interrupt.Interrupts = true;
    EXPECT_FALSE(interrupt.SelfOnly());
    SkillDef status = guard;
    status.Status = 0;
    EXPECT_FALSE(status.SelfOnly());
    SkillDef hit = guard;
    hit.Multiplier = 0.1;
    EXPECT_FALSE(hit.SelfOnly());
}

TEST(ContentDefs, NamesFollowTheLanguage) {
    using namespace Taluma::Core;
    const SkillDef& hex = SkillDB::HexShot();
    const EnemyDef& rat = *EnemyDB::Get("rat");
    // Intents and phases are picked by position, so reordering them in the enemy table breaks
    // these lines.
    const IntentDef& curse = EnemyDB::Get("acolyte")->Intents[1];
    const PhaseDef& dive = EnemyDB::Get("sewer_mother")->Phases[0];
    EXPECT_EQ(hex.Name(), "Przeklęty Strzał");
    EXPECT_EQ(rat.Name(), "Szczur z Kanałów");
    EXPECT_EQ(curse.Name(), "Klątwa Mgły");
    EXPECT_EQ(dive.Name(), "Zanurzenie");

    // In English a name comes from the English table, or stays Polish where it has none.
    Loc::SetLanguage(Language::English);
    // The expected names are looked up here, so a new translation needs no change to this test.
    // The same references are asked again, which means Name must read the language at each call.
    const auto& en = Loc::EnglishTable();
    auto english = [&](const std::string& pl) {
        auto it = en.find(pl);
        return it == en.end() ? pl : it->second;
    };
    EXPECT_EQ(hex.Name(), english(hex.PolishName));
    EXPECT_EQ(rat.Name(), english(rat.PolishName));
    EXPECT_EQ(curse.Name(), english(curse.Key));
    EXPECT_EQ(dive.Name(), english(dive.Key));
    // The language is shared by the whole process; left in English, it would change the names
    // later tests see.
    Loc::SetLanguage(Language::Polish);

    SkillDef renamed;
    renamed.SetName("Cięcie");
    EXPECT_EQ(renamed.Name(), "Cięcie");
}
