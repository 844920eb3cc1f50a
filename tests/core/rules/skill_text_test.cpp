// Skill texts built from the skill numbers: effect lines, short lines and cost lines.
#include <gtest/gtest.h>

#include "core/rules/combat/skill_text.h"
#include "core/text/loc.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;

using Lines = std::vector<std::string>;

// Checks the Polish texts that SkillText derives from a skill's numbers. Effects gives a list of
// full lines, Brief one short line whose parts are joined by a middle dot, and Cost the price and
// cooldown. Table skills cover the usual wording, while skills built by hand reach combinations
// and fallbacks. The expected strings need Polish to be the current language, which is shared
// state that the last test changes and restores.
TEST(SkillText, EffectsAndBriefOfTableSkills) {
    struct Case {
        const SkillDef& Skill;
        // A fractional bonus on the skill's strength: 0.1 turns the multiplier 2.4 into 2.4 * 1.1
        // = 2.64.
        double Rank;
        Lines Effects;
        // The short line leaves things out: no expected text here has more than two parts. The
        // smoke grenade drops its stun and Under Armour its ignored defence, though both appear in
        // the full list.
        std::string Brief;
    };
    // Numbers use a decimal comma and lose trailing zeros, so 3 is shown as "×3" and not "×3,0".
    const Case cases[] = {
        {SkillDB::HexShot(),
         0.1,
         {"Obrażenia ×2,64 ataku (okultyzm)", "Nakłada klątwę na 6 s"},
         "Obrażenia ×2,64 (okultyzm) · klątwa na 6 s"},
        {SkillDB::HexShot(),
         0,
         {"Obrażenia ×2,4 ataku (okultyzm)", "Nakłada klątwę na 6 s"},
         "Obrażenia ×2,4 (okultyzm) · klątwa na 6 s"},
        {SkillDB::FanTheHammer(),
         0,
         {"Obrażenia 6 ciosów po ×0,55 ataku", "Niszczy tarcze ×1,25 szybciej", "Przeładowuje bęben"},
         "Obrażenia 6 × 0,55 · przeładowuje bęben"},
        {SkillDB::ExplosiveRound(),
         0,
         {"Obrażenia obszarowe ×1,3 ataku (ogień)", "Nakłada podpalenie na 4 s"},
         "Obrażenia obszarowe ×1,3 (ogień) · podpalenie na 4 s"},
        {SkillDB::Kneecap(),
         0,
         {"Obrażenia ×1,6 ataku", "Nakłada mróz ×2 na 5 s"},
         "Obrażenia ×1,6 · mróz ×2 na 5 s"},
        {SkillDB::SmokeGrenade(),
         0,
         {"Obrażenia obszarowe ×0,3 ataku", "Przerywa czar wroga", "Ogłusza na 1 s"},
         "Obrażenia obszarowe ×0,3 · przerywa czar"},
        {SkillDB::QuickReload(),
         0,
         {"+35% szybkości ataku na 6 s", "Przeładowuje bęben"},
         "+35% szybkości na 6 s · przeładowuje bęben"},
        {SkillDB::Execution(),
         0,
         {"Obrażenia ×2,2 ataku", "×2 przeciw wrogom poniżej 30% zdrowia"},
         "Obrażenia ×2,2 · ×2 poniżej 30% zdrowia"},
        {SkillDB::DeadEye(),
         0,
         {"Obrażenia obszarowe ×3,5 ataku, zawsze krytyczne"},
         "Obrażenia obszarowe ×3,5"},
        {SkillDB::Backstab(), 0, {"Obrażenia ×3 ataku, zawsze krytyczne"}, "Obrażenia ×3 · zawsze krytyczne"},
        {SkillDB::Parry(), 0, {"Garda 1,2 s: odbija każdy cios"}, "Garda 1,2 s · odbija każdy cios"},
        {SkillDB::ShadowStep(),
         0,
         {"Unik 1,2 s: każdy cios chybia", "+25% ataku na 3 s"},
         "Unik 1,2 s · +25% ataku na 3 s"},
        {SkillDB::Bulwark(), 0.5, {"Tarcza na 33% zdrowia"}, "Tarcza 33% zdrowia"},
        {SkillDB::RipOpen(),
         0,
         {"Obrażenia ×1,5 ataku",
          "Otwiera rany: ×0,8 ataku za każdą kumulację krwawienia celu, a krwawienie się kończy"},
         "Obrażenia ×1,5 · otwiera rany ×0,8"},
        {SkillDB::ArteryCut(),
         0,
         {"Obrażenia ×2,6 ataku", "+25% za każdą kumulację krwawienia na celu"},
         "Obrażenia ×2,6 · +25% za ranę"},
        {SkillDB::Riposte(),
         0,
         {"Obrażenia ×1,6 ataku", "×2 przy aktywnej Gardzie"},
         "Obrażenia ×1,6 · ×2 przy Gardzie"},
        {SkillDB::KnifeStorm(),
         0,
         {"Obrażenia obszarowe 3 ciosów po ×2 ataku", "Nakłada krwawienie każdym ciosem na 5 s"},
         "Obrażenia obszarowe 3 × 2 · krwawienie na 5 s"},
        {SkillDB::UnderArmour(),
         0,
         {"Obrażenia ×3,4 ataku", "Niszczy tarcze ×6 szybciej", "Ignoruje 50% obrony"},
         "Obrażenia ×3,4 · tarcze ×6"},
    };
    for (const Case& c : cases) {
        // The skill id is added to the failure message because all cases share these two checks.
        EXPECT_EQ(SkillText::Effects(c.Skill, c.Rank), c.Effects) << c.Skill.Id;
        EXPECT_EQ(SkillText::Brief(c.Skill, c.Rank), c.Brief) << c.Skill.Id;
    }
}

TEST(SkillText, BuiltSkillsShowTheirEdges) {
    // Both buffs: speed first in the full list, attack first in the short line.
    SkillDef buffs{
        .Target = SkillTarget::Self, .BuffTicks = 40, .BuffAtk = 0.2, .BuffSpeed = 0.1, .ZealGain = 15};
    EXPECT_EQ(SkillText::Effects(buffs, 0),
              (Lines{"+10% szybkości ataku na 4 s", "+20% ataku na 4 s", "+15 Zapału"}));
    // With two buffs already shown, the Zeal gain is left to the full list.
    EXPECT_EQ(SkillText::Brief(buffs, 0), "+20% ataku na 4 s · +10% szybkości na 4 s");

    // The stun is set first but printed after the status, so the order of lines comes from the
    // text builder and not from the fields. Ten ticks make a second: 15 ticks read as 1,5 s and 60
    // as 6 s.
    SkillDef stacks{.StunTicks = 15,
                    .Status = static_cast<int32_t>(StatusKind::Shock),
                    .StatusTicks = 60,
                    .StatusStacks = 3,
                    .SelfHeal = 0.1};
    // Rank raises healing as well, 0.1 * 1.2 = 12%, but leaves the durations and the stack count
    // alone.
    EXPECT_EQ(SkillText::Effects(stacks, 0.2),
              (Lines{"Nakłada iskrę ×3 na 6 s", "Ogłusza na 1,5 s", "Leczy 12% zdrowia"}));
    // The short line names the status without a verb, in another grammatical case, and starts with
    // a capital letter. Healing is omitted.
    EXPECT_EQ(SkillText::Brief(stacks, 0), "Iskra ×3 na 6 s · ogłusza na 1,5 s");

    EXPECT_EQ(SkillText::Brief(SkillDef{}, 0), "");
    EXPECT_TRUE(SkillText::Effects(SkillDef{}, 0).empty());

    // A status number outside the known kinds falls back to the curse wording instead of failing.
    SkillDef unknown{.Status = 99, .StatusTicks = 10};
    EXPECT_EQ(SkillText::Brief(unknown, 0), "Klątwa na 1 s");
    EXPECT_EQ(SkillText::DamageName(DamageType::Physical), "");
    // An unknown damage type gives no suffix, just like physical damage. A real suffix brings its
    // own leading space and brackets, so it can be appended directly to a line.
    EXPECT_EQ(SkillText::DamageName(static_cast<DamageType>(17)), "");
    EXPECT_EQ(SkillText::DamageName(DamageType::Fire), " (ogień)");
}

TEST(SkillText, CostAndSeconds) {
    EXPECT_EQ(SkillText::Cost(SkillDB::HexShot()), "Zapał 20 · odnowienie 6 s");
    EXPECT_EQ(SkillText::Cost(SkillDB::PiercingShot()), "Zapał 30 · odnowienie 4,5 s");
    // An ultimate charges through damage dealt, so its text shows neither Zeal nor a cooldown.
    EXPECT_EQ(SkillText::Cost(SkillDB::DeadEye()), "Ładuje się zadawanymi obrażeniami");
    EXPECT_EQ(SkillText::Seconds(15), "1,5 s");
    Loc::SetLanguage(Language::English);
    EXPECT_EQ(SkillText::Seconds(15), "1.5 s");
    // Without this reset, later tests in the same process would compare Polish texts against
    // English ones.
    Loc::SetLanguage(Language::Polish);
}
