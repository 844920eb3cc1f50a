// The hero's sheet: its lines, their text, comparisons, meanings and sources.
#include <cmath>
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/hero_sheet.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;

namespace {

// Returns null for a key that has no line, which the tests use to check that a line is absent. The
// pointer leads into the sheet passed in, so that sheet has to outlive it.
const SheetLine* Line(const std::vector<SheetLine>& sheet, std::string_view key) {
    for (const SheetLine& l : sheet)
        if (l.Key == key)
            return &l;
    return nullptr;
}

// A percent line with one decimal; its own value is 0 because the formatting tests pass the number
// separately.
SheetLine Crit() {
    return SheetLine{"crit", "Kryt", SheetGroup::Main, 0, "%", 1, false};
}

} // namespace

TEST(HeroSheet, LinesAndPathLines) {
    Combat::HeroSetup gun;
    gun.Drum = 6;
    gun.Resist = Array<double>{0.1}; // short: the rest read as 0
    const auto sheet = HeroSheet::Of(gun);
    // The last term is the path's own line, here the drum, which comes at the end. A hero without
    // wounds or garda gets no line for them, rather than a line showing 0.
    EXPECT_EQ(sheet.size(), 14u + 12u + 1u);
    EXPECT_EQ(sheet.back().Key, "drum");
    // Shares are turned into percent for the sheet: 0.1 is shown as 10.
    EXPECT_DOUBLE_EQ(Line(sheet, "res0")->Value, 10);
    EXPECT_EQ(Line(sheet, "res5")->Value, 0);
    // Tempo is given in seconds, so a smaller number is the improvement and the line has to say
    // so.
    EXPECT_TRUE(Line(sheet, "tempo")->LowerIsBetter);
    EXPECT_DOUBLE_EQ(Line(sheet, "tempo")->Value, 1.2);
    EXPECT_EQ(Line(sheet, "wounds"), nullptr);
    EXPECT_EQ(Line(sheet, "garda"), nullptr);

    Combat::HeroSetup sabre;
    sabre.Drum = 0;
    sabre.GardaTicks = 25;
    // The sabre has no drum line of its own. A line that only the first hero has must still be
    // reported, last and with 0 as its new value, or losing it would go unseen.
    const auto changes = HeroSheet::Compare(gun, sabre);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().Before.Key, "drum");
    EXPECT_EQ(changes.back().After.Value, 0);
}

TEST(HeroSheet, ChangesShowOnlyWhenTheFormatWould) {
    Combat::HeroSetup a;
    Combat::HeroSetup b = a;
    // Both changes vanish in rounding: 0.0004 is 0.04%, shown as 0,0%, and 0.4 health is less than
    // half a point.
    b.CritChance = 0.0004;
    b.MaxHp = a.MaxHp + 0.4;
    EXPECT_TRUE(HeroSheet::Compare(a, b).empty());
    // Now both can be seen: 0.1% fills the one decimal, and half a point of health rounds up to
    // the next whole number.
    b.CritChance = 0.001;
    b.MaxHp = a.MaxHp + 0.5;
    const auto changes = HeroSheet::Compare(a, b);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].After.Key, "hp");
    EXPECT_EQ(changes[1].After.Key, "crit");
    // The health line has no decimals, yet the fine form keeps the half, so a change that shows is
    // not written as a bare zero.
    EXPECT_EQ(HeroSheet::SignedFine(changes[0]), "+0,5");

    SheetChange tempo{SheetLine{"tempo", "", SheetGroup::Main, 1.2, " s", 1, true},
                      SheetLine{"tempo", "", SheetGroup::Main, 1.1, " s", 1, true}};
    // The value falls from 1.2 to 1.1, which is better only because the line is marked as
    // lower-is-better. Health falling from 100 to 90 below is worse.
    EXPECT_TRUE(tempo.Better());
    SheetChange hp{SheetLine{"hp", "", SheetGroup::Main, 100, "", 0, false},
                   SheetLine{"hp", "", SheetGroup::Main, 90, "", 0, false}};
    EXPECT_FALSE(hp.Better());
    // Negative numbers use the real minus sign, U+2212, and not the hyphen, so a text typed with a
    // hyphen will not match.
    EXPECT_EQ(HeroSheet::Signed(hp), "\u221210");
    hp.After.Value = 103;
    // A whole difference is written without decimals even in the fine form.
    EXPECT_EQ(HeroSheet::SignedFine(hp), "+3");
}

TEST(HeroSheet, NumbersInBothLanguages) {
    const SheetLine crit = Crit();
    const SheetLine hp{"hp", "", SheetGroup::Main, 0, "", 0, false};
    // 12.25 is exact in binary, so this is a true half and rounds up to 12,3. The next double
    // below it must give 12,2, which rules out adding a small correction before rounding.
    EXPECT_EQ(HeroSheet::Format(12.25, crit), "12,3%");
    EXPECT_EQ(HeroSheet::Format(std::nextafter(12.25, 0.0), crit), "12,2%");
    EXPECT_EQ(HeroSheet::Format(-3, hp), "\u22123");
    // The thousands are grouped with a space in Polish and with a comma in English.
    EXPECT_EQ(HeroSheet::Format(12345.5, hp), "12 346");
    EXPECT_EQ(HeroSheet::Signed(1.5, crit), "+1,5%");
    // The language is shared state. The English texts are gathered first and Polish is set back
    // before they are checked, so the checks and later tests run in the usual language.
    Loc::SetLanguage(Language::English);
    const std::string english = HeroSheet::Format(12.25, crit);
    const std::string grouped = HeroSheet::Format(12345.5, hp);
    const std::string meaning =
        HeroSheet::Meaning(SheetLine{"res2", "", SheetGroup::Resist, 0, "%", 1, false});
    Loc::SetLanguage(Language::Polish);
    EXPECT_EQ(english, "12.3%");
    EXPECT_EQ(grouped, "12,346");
    EXPECT_EQ(meaning, "Resistance to acid: this much less damage of that kind (60% at most).");
}

TEST(HeroSheet, MeaningsAndWhereNumbersComeFrom) {
    EXPECT_EQ(HeroSheet::Meaning(SheetLine{"hp", "Zdrowie"}),
              "Zdrowie: ile obrażeń bohater przyjmie, zanim padnie.");
    // The text for dmg0 does not use the line's name, here just x. The text for dmg1 begins with
    // the name it is given, and an unknown key has nothing but its name.
    EXPECT_EQ(HeroSheet::Meaning(SheetLine{"dmg0", "x"}),
              "Obrażenia fizyczne: o tyle mocniej biją zwykłe ciosy i umiejętności fizyczne.");
    EXPECT_EQ(
        HeroSheet::Meaning(SheetLine{"dmg1", "Obrażenia od ognia"}),
        "Obrażenia od ognia: o tyle mocniej biją umiejętności tego żywiołu (zwykłe ciosy są fizyczne).");
    EXPECT_EQ(HeroSheet::Meaning(SheetLine{"odd", "Dziwne"}), "Dziwne");
    // No source text for the path lines, and none for malformed keys: res6 is one past the last
    // resistance, and dmg has no number. They must give an empty result rather than read past a
    // table.
    for (const char* key : {"drum", "wounds", "garda", "res6", "dmg", "nonsense"})
        EXPECT_FALSE(HeroSheet::WhereFrom(key, WeaponPath::Firearm).has_value()) << key;
    EXPECT_EQ(*HeroSheet::WhereFrom("def", WeaponPath::Heavy),
              "Ta cecha bywa na drugiej ręce, głowie, tułowiu, dłoniach i stopach.");
    // Health also has a sentence naming a node in the tree, added after the list of slots. The
    // defence of the Heavy path above has the slots alone.
    EXPECT_EQ(*HeroSheet::WhereFrom("hp", WeaponPath::Sabre),
              "Ta cecha bywa na drugiej ręce, głowie, tułowiu, dłoniach, stopach, amulecie i pierścieniach. "
              "W drzewku: „Twarda sztuka”.");
    EXPECT_EQ(*HeroSheet::WhereFrom("dmg0", WeaponPath::Heavy),
              "Ta cecha bywa na broni, amulecie i pierścieniach.");
}

TEST(HeroSheet, SourcesAddUpToEachLine) {
    Game::CharacterState c;
    // Level, attributes, item levels, rarity, upgrades and affixes are all raised, so the split is
    // tested with several parts at work and not with zeros.
    c.Level = 30;
    c.HighestStage = 40;
    c.PathMastery[3] = 100;
    c.Stats[2] = 25;
    Inventory::GiveStarterKit(c, WeaponPath::Firearm);
    for (size_t i = 0; i < c.Inventory.size(); ++i) {
        c.Inventory[i].Level = 30;
        c.Inventory[i].Rarity = Rarity::Epic;
        c.Inventory[i].Upgrade = 5;
        c.Inventory[i].Affixes = {{AffixKind::Hp, 60}, {AffixKind::CritRating, 12}};
    }
    Game::PassiveDB::SpendReference(c, WeaponPath::Firearm);
    const SheetSources sources = HeroSheet::Sources(c, nullptr);
    const Combat::HeroSetup full = Combat::HeroBuilder::From(c);
    for (const SheetLine& line : HeroSheet::Of(full)) {
        const SheetSources::Parts* parts = sources.Of(line.Key);
        // Stops here on a missing entry, because the pointer is followed right after.
        ASSERT_NE(parts, nullptr) << line.Key;
        double sum = 0;
        for (double p : *parts)
            sum += p;
        // The parts must add up to the number the player reads and not to the raw one. With one
        // decimal the scale is 10, so 12.34 is compared as 12.3. The small tolerance covers only
        // the error of adding doubles.
        const double scale = std::pow(10.0, line.Decimals);
        EXPECT_NEAR(sum, std::round(line.Value * scale) / scale, 1e-9) << line.Key;
    }
    const SheetSources::Parts& hp = *sources.Of("hp");
    // The small negative bound allows for rounding error in a part that may come out as 0.
    EXPECT_GT(hp[SheetSources::Stats], -1e-9);
    EXPECT_GT(hp[SheetSources::Items], 0);
    EXPECT_GT(hp[SheetSources::Tree], 0);
    EXPECT_EQ(sources.Of("nothing"), nullptr);
    ASSERT_NE(sources.Of(SheetSources::Moc), nullptr);
    EXPECT_EQ(SheetSources::Names().size(), 6u);
    // The last of the six parts. It is worked out from the rest, as its text says.
    EXPECT_EQ(SheetSources::Meanings()[5], "Aura: pełny zestaw Epickich daje 5% Ataku i Zdrowia, pełny "
                                           "zestaw Legendarnych 10%. Liczona od całej "
                                           "reszty.");

    // Nothing spent, nothing in the tree: those parts are 0 on every line.
    Game::CharacterState plain;
    plain.Level = 10;
    Inventory::GiveStarterKit(plain, WeaponPath::Sabre);
    const SheetSources bare = HeroSheet::Sources(plain, nullptr);
    for (const SheetLine& line : HeroSheet::Of(Combat::HeroBuilder::From(plain))) {
        // Exactly 0, not nearly: the attributes a hero starts with are not counted as spent
        // points. The kit fills three of the nine slots, so there is no aura either.
        EXPECT_EQ((*bare.Of(line.Key))[SheetSources::Stats], 0) << line.Key;
        EXPECT_EQ((*bare.Of(line.Key))[SheetSources::Tree], 0) << line.Key;
        EXPECT_EQ((*bare.Of(line.Key))[SheetSources::Aura], 0) << line.Key;
    }
}
