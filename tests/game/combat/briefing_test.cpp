// The briefing card's content and its threat list, over small hand-made enemies and over every
// campaign stage.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_brief.h"
#include "core/text/loc.h"
#include "game/combat/briefing.h"
#include "game/combat/threat_warnings.h"

using namespace Taluma;
using namespace Taluma::Core::Combat;
using namespace Taluma::Game::Combat;
namespace Loc = Taluma::Core::Texts::Loc;
namespace Items = Taluma::Core::Items;
namespace Hud = Taluma::Game::Hud;
using Taluma::Core::Array;
using Taluma::Core::List;

namespace {

// The UTF-8 bytes of a no-break space. Names and counts are joined with it so that a wave line
// breaks between enemies and not inside a name.
const std::string NoBreak = "\xC2\xA0";

// Hand-made enemies under their own ids, registered once.
void Enemies() {
    // The lambda runs when the function is first called, and later calls find the static already
    // set. Several tests can therefore call this in any order without registering the same ids
    // twice.
    static bool done = [] {
        EnemyDef a{.Id = "bt_a", .PolishName = "Szczur"};
        EnemyDef b{.Id = "bt_b", .PolishName = "Wielki Szczur", .Rank = EnemyRank::Elite};
        EnemyDef boss{.Id = "bt_boss", .PolishName = "Matka Roju", .Rank = EnemyRank::Boss};
        // The boss has one phase that submerges and one that raises a shield, so it gives two
        // different phase warnings besides the one for its move.
        PhaseDef dive{.Below = 0.6, .Key = "Nurkowanie", .Submerge = true};
        PhaseDef shell{.Below = 0.4, .Key = "Pancerz", .Shield = 0.2};
        boss.Phases = {dive, shell};
        IntentDef slam{.Kind = IntentKind::Heavy, .Multiplier = 2, .Key = "Uderzenie"};
        boss.Intents = {slam};
        // Regeneration and a curse on the same enemy: two warnings that belong at different places
        // in the threat list.
        EnemyDef healer{.Id = "bt_healer", .PolishName = "Znachor", .Regen = 0.01};
        IntentDef curse{.Kind = IntentKind::Cast, .Multiplier = 1, .Key = "Klątwa"};
        healer.Intents = {curse};
        // Both a shield and a hardness are set, which is what the hard armour warning is about.
        EnemyDef armoured{.Id = "bt_armour", .PolishName = "Pancernik", .Shield = 0.5, .ShieldHardness = 0.5};
        for (EnemyDef* d : {&a, &b, &boss, &healer, &armoured}) {
            EnemyDB::Register(*d);
        }
        return true;
    }();
    (void)done;
}

// Builds a stage from lists of enemy ids, one inner list for each wave. Region 2 and index 15 are
// what the card prints as "2-15".
StageDef Stage(const std::vector<std::vector<std::string>>& waves) {
    StageDef st;
    st.Region = 2;
    st.Index = 15;
    st.Waves = List<WaveSetup>::Empty();
    for (auto& w : waves) {
        WaveSetup ws;
        for (auto& id : w) {
            ws.Enemies.push_back(Core::Text(id));
        }
        st.Waves.push_back(ws);
    }
    return st;
}

TEST(Briefing, WaveLinesNameEachEnemyOnceCountedAndColoured) {
    Enemies();
    WaveSetup w;
    // The rat stands three times, not side by side, and is counted as 3 at its first place. The
    // elite gets its colour, and an id that is not registered is shown as it is written.
    w.Enemies = {"bt_a", "bt_a", "bt_b", "bt_a", "no_such"};
    EXPECT_EQ(Briefing::WaveLine(w),
              "3\xC3\x97" + NoBreak + "Szczur, <color=#f0d58c>Wielki" + NoBreak + "Szczur</color>, no_such");
    CombatSetup setup;
    setup.Stage = Stage({{"bt_boss"}});
    setup.Stage.Boss = true;
    auto card = Briefing::Card(setup, nullptr, 2);
    EXPECT_EQ(card->Stage.str(), "2-15");
    EXPECT_EQ(card->Waves.at(0).str(), "<color=#ff8a70>Matka" + NoBreak + "Roju</color>");
    // Without a forecast the chance is -1, which cannot be mistaken for a real chance of 0.
    EXPECT_FLOAT_EQ(card->WinChance, -1);
    EXPECT_EQ(card->Tag.str(), "Boss");
    setup.Stage.RiftDay = 3;
    EXPECT_TRUE(Briefing::Card(setup, nullptr, 0)->Epithet.IsNull());
}

TEST(Briefing, ChipsLootNotesAndAdvice) {
    Hud::HudIntro c;
    StageBrief b;
    // The values stand in damage-type order. Chips run from the largest share down, and 0.1 is the
    // smallest that shows: index 0 appears as 10%, while 0.0999 at index 2 is left out although it
    // would round to the same text.
    b.Incoming = {0.1, 0.35, 0.0999, 0.35, 0, 0.2};
    // The same limit of 0.1 holds on both sides: -0.1 and -0.5 count as weak, 0.1 as strong, and
    // 0.0999 as neither.
    b.Resist = {-0.1, 0.1, 0.0999, -0.5, 0, 0};
    b.ItemChance = 0.25;
    b.LegendaryIn = 1;
    b.FirstClear = true;
    StageForecast f{.WinChance = 0.625};
    Briefing::Complete(c, b, &f, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> incoming;
    for (auto& chip : c.Incoming) {
        incoming.push_back(chip.Text.str());
    }
    // Equal shares keep the damage-type order; 0.0999 shows nothing; 62.5 % rounds to even.
    EXPECT_EQ(incoming, (std::vector<std::string>{"ogień 35%", "mróz 35%", "okultyzm 20%", "fizyczne 10%"}));
    EXPECT_EQ(c.Weak.size(), 2u);
    EXPECT_EQ(c.Strong.size(), 1u);
    EXPECT_EQ(c.Loot.str(), "Przedmiot: szansa 25%");
    // No floor on the item's rarity is set in this brief, which the card marks with -1.
    EXPECT_EQ(c.LootRarity, -1);
    EXPECT_EQ(c.LootNote.str(),
              "Legendarny pewny przy tym bossie\nZa pierwsze przejście: podwójne XP i drugi przedmiot");
    EXPECT_FLOAT_EQ(c.WinChance, 0.625f);
    // The card keeps the raw 0.625 and the rounding happens in Percent. The two values belong
    // together: rounding halves up would turn 62.5 into 63, and rounding them down would turn 63.5
    // into 63.
    EXPECT_EQ(Briefing::Percent(0.625), 62);
    EXPECT_EQ(Briefing::Percent(0.635), 64);
    // The version goes up by one with each Complete on the same card. It is 1 here and 3 after the
    // third call below.
    EXPECT_EQ(c.Version, 1);

    // A certain item is described by its rarity instead of a percentage. The trophy flag makes it
    // a weapon of the hero's path, here Rare or better.
    b.ItemChance = 1;
    b.ItemFloor = Items::Rarity::Rare;
    b.Trophy = true;
    // Both causes of the loot note are switched off on a card that already has one, so the old
    // two-line note must be replaced by null.
    b.LegendaryIn = 0;
    b.FirstClear = false;
    // The skill to take gives the advice its icon, and the advice text carries a coloured part.
    b.Swap = SkillSwap{.In = "skill_kneecap", .PolishInstead = "zamiast X", .PolishWhy = "bo tak"};
    Briefing::Complete(c, b, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.Loot.str(), "Broń twojej ścieżki: Rzadka lub lepsza");
    EXPECT_TRUE(c.LootNote.IsNull());
    EXPECT_NE(c.Advice.str().find("<color=#f0d58c>"), std::string::npos);
    EXPECT_EQ(c.AdviceIcon.str(), "skill_kneecap");
    // Without the trophy flag the text is the plain item with its rarity. Removing the swap must
    // also clear the advice left by the call before.
    b.ItemFloor = Items::Rarity::Epic;
    b.Trophy = false;
    b.Swap.reset();
    Briefing::Complete(c, b, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.Loot.str(), "Przedmiot Epicki");
    EXPECT_TRUE(c.Advice.IsNull());
    EXPECT_EQ(c.Version, 3);
}

// Takes the title of each threat, which is the text inside its first colour tag:
// "<color=#f0d58c>Pancerz</color>" gives "Pancerz". The tests compare titles first, since the
// advice after them depends on the hero.
std::vector<std::string> Titles(const Hud::HudIntro& c) {
    std::vector<std::string> out;
    for (auto& t : c.Threats) {
        const std::string& s = t.Text.str();
        size_t from = s.find('>') + 1;
        out.push_back(s.substr(from, s.find("</color>") - from));
    }
    return out;
}

TEST(ThreatWarnings, OrderAndOncePerFeature) {
    Enemies();
    HeroSetup hero;
    hero.Path = int(Items::WeaponPath::Firearm);
    hero.Skills = Array<Core::Text>::Empty();
    // Enemies repeat both inside a wave and between the two waves, so a warning written once per
    // enemy instead of once per feature would show up as a double title.
    StageDef st = Stage({{"bt_healer", "bt_armour", "bt_armour"}, {"bt_boss", "bt_healer", "bt_boss"}});
    Hud::HudIntro c;
    ThreatWarnings::Warn(c, st, hero);
    // The submerge first, then the hard armour (once, met first) and the shield phase in the order
    // of the entries, the boss's move, the regeneration after it, then the minion's move.
    EXPECT_EQ(Titles(c), (std::vector<std::string>{"Nurkowanie", "Twardy pancerz", "Pancerz", "Uderzenie",
                                                   "Regeneracja", "Klątwa"}));
    EXPECT_NE(c.Threats[1].Text.str().find("zwykłe ciosy tępi"), std::string::npos);
    EXPECT_NE(c.Threats[4].Text.str().find("tamują ją ogień"), std::string::npos);
    // The path stays the firearm and only the wound stacks change, so it is the hero's wounds that
    // pick the other advice against regeneration, here at index 4.
    hero.WoundStacks = 2;
    ThreatWarnings::Warn(c, st, hero);
    EXPECT_NE(c.Threats[4].Text.str().find("każdy cios brzytwy"), std::string::npos);
    // Nothing dangerous: an empty list.
    ThreatWarnings::Warn(c, Stage({{"bt_a", "bt_b"}}), hero);
    EXPECT_TRUE(c.Threats.empty());
}

// Each dangerous move gets the advice of its first matching row, with or without a skill that
// interrupts; a later interrupting skill wins only when it hits all enemies.
TEST(ThreatWarnings, MoveAdviceRowsAndTheInterruptingSkill) {
    static bool registered = [] {
        EnemyDef e{.Id = "bt_moves", .PolishName = "Kapłan"};
        // The order of these moves is the order of the expected titles and advice below, which are
        // compared by index. Most moves set one telling field, such as Guard, Raise or Leech, so
        // that each leads to its own row of advice; a new move here shifts the indices after it.
        e.Intents = {
            {.Kind = IntentKind::Buff, .Key = "Zasłona", .Guard = 20},
            {.Kind = IntentKind::Cast, .Key = "Lament", .Unavoidable = true},
            {.Kind = IntentKind::Cast, .Key = "Wskrzeszenie", .Raise = 1},
            {.Kind = IntentKind::Buff, .Key = "Więź", .Bound = true},
            {.Kind = IntentKind::Cast, .Key = "Wyssanie", .DrainZeal = 10},
            {.Kind = IntentKind::Buff, .Key = "Osłona", .Amount = 5},
            {.Kind = IntentKind::Cast, .Key = "Klątwa"},
            {.Kind = IntentKind::Heavy, .Key = "Ukąszenie", .Leech = 0.5},
            {.Kind = IntentKind::Heavy, .Key = "Grzmot", .Status = int(StatusKind::Stun)},
            {.Kind = IntentKind::Heavy, .Key = "Cios"},
            {.Kind = IntentKind::Heal, .Key = "Łata", .Amount = 5},
        };
        // The burst at death is not among the intents, yet it gets a warning of its own, the
        // twelfth and last.
        e.DeathBurst = IntentDef{.Kind = IntentKind::Heavy, .Key = "Wybuch"};
        EnemyDB::Register(e);
        return true;
    }();
    (void)registered;
    // The skills are picked from the real table by what they do, so the test does not depend on
    // their ids. It needs two different interrupting skills that do not hit all enemies and one
    // that does.
    const SkillDef* single = nullptr;
    const SkillDef* single2 = nullptr;
    const SkillDef* all = nullptr;
    for (const SkillDef* s : SkillDB::All()) {
        if (s->Interrupts && s->Target == SkillTarget::All) {
            // Keeps the first match, as the two single ones do.
            all = all ? all : s;
        } else if (s->Interrupts && !single) {
            single = s;
        } else if (s->Interrupts && !single2) {
            single2 = s;
        }
    }
    ASSERT_TRUE(single && single2 && all);
    // Cuts each threat down to its advice, the part after the first "): ". What stands before it
    // is the title and the text in brackets.
    auto advice = [](const Hud::HudIntro& c) {
        std::vector<std::string> out;
        for (auto& t : c.Threats) {
            out.push_back(t.Text.str().substr(t.Text.str().find("): ") + 3));
        }
        return out;
    };
    HeroSetup hero;
    hero.Path = int(Items::WeaponPath::Sabre);
    hero.Skills = Array<Core::Text>::Empty();
    Hud::HudIntro c;
    StageDef st = Stage({{"bt_moves"}});
    ThreatWarnings::Warn(c, st, hero);
    EXPECT_EQ(Titles(c),
              (std::vector<std::string>{"Zasłona", "Lament", "Wskrzeszenie", "Więź", "Wyssanie", "Osłona",
                                        "Klątwa", "Ukąszenie", "Grzmot", "Cios", "Łata", "Wybuch"}));
    // Three heavy blows show the order of the rows: the one that leeches and the one that stuns
    // get a dodge with its reason, and the blow without extras gets the bare dodge. If the plain
    // row came first, it would catch all three.
    EXPECT_EQ(advice(c),
              (std::vector<std::string>{
                  "bij innych, aż opadnie", "Unik nie pomoże, weź w Umiejętnościach coś, co przerywa",
                  "zabij go pierwszego", "zabij go, a padną z nim", "zrób Unik: zabiera Zapał",
                  "tarczę zbijesz ciosami", "zrób Unik", "zrób Unik, bo ją leczy",
                  "zrób Unik, inaczej ogłuszy", "zrób Unik", "przerwij", "zrób Unik, gdy pęka"}));
    // An icon is not a must: the first warning has one, while the second, whose advice names no
    // skill the hero owns, has a null one.
    EXPECT_EQ(c.Threats[0].Icon, Core::Text("crossed_sabres"));
    EXPECT_EQ(c.Threats[0].Kind, Hud::IntentKind::Buff);
    EXPECT_TRUE(c.Threats[1].Icon.IsNull());
    EXPECT_EQ(c.Threats[7].Kind, Hud::IntentKind::Heavy);
    EXPECT_EQ(c.Threats[10].Kind, Hud::IntentKind::Heal);

    // With an interrupting skill the advice names it; the shield buff then falls to the last row.
    for (auto [skills, cutter] : std::vector<std::pair<std::vector<const SkillDef*>, const SkillDef*>>{
             {{single, all}, all}, {{all, single}, all}, {{single, single2}, single}}) {
        // The three pairs cover the choice. A skill that hits all enemies wins over an earlier
        // single one, it also stays when it comes first, and between two single ones the earlier
        // stays.
        hero.Skills = Array<Core::Text>::Empty();
        for (const SkillDef* s : skills) {
            hero.Skills.push_back(Core::Text(s->Id));
        }
        ThreatWarnings::Warn(c, st, hero);
        // The name is read in the current language, the same one the warnings are written in, so
        // the expected endings match.
        const std::string n = cutter->Name();
        std::vector<std::string> got = advice(c);
        // The checks below read fixed places in the list, so a list of another length ends the
        // test here instead of being read out of range.
        ASSERT_EQ(got.size(), 12u);
        EXPECT_EQ(got[0], "bij innych albo rozbij: " + n);
        EXPECT_EQ(got[1], "Unik nie pomoże, przerwij: " + n);
        EXPECT_EQ(got[2], "zabij go pierwszego albo przerwij");
        EXPECT_EQ(got[4], "przerwij albo zrób Unik: zabiera Zapał");
        EXPECT_EQ(got[5], "przerwij");
        EXPECT_EQ(got[6], "przerwij albo zrób Unik");
    }
    // A wounding hero without an interrupting skill: the guard bleeds through.
    hero.Skills = Array<Core::Text>::Empty();
    // One stack is enough to change the advice for the guard. With none and no interrupting skill,
    // the same row told the hero to wait until the guard drops.
    hero.WoundStacks = 1;
    ThreatWarnings::Warn(c, st, hero);
    EXPECT_EQ(advice(c)[0], "bij innych, rany krwawią przez nią");
}

// Every stage's card, for the reference hero of each path, in both languages: every placeholder
// filled, every colour tag closed, every text in the English table.
TEST(Briefing, EveryCampaignCardReadsWhole) {
    // Other tests may already have left untranslated texts on this record, so it is compared with
    // its state before the loops and not with an empty one.
    auto before = Loc::Missing();
    for (auto language : {Core::Texts::Language::Polish, Core::Texts::Language::English}) {
        Loc::SetLanguage(language);
        // Two languages, 120 stages and three paths make 720 cards, so the messages below carry
        // the stage number and the text itself.
        for (int stage = 1; stage <= 120; ++stage) {
            for (auto path :
                 {Items::WeaponPath::Sabre, Items::WeaponPath::Blades, Items::WeaponPath::Firearm}) {
                CombatSetup setup;
                setup.Stage = Campaign::Stage(stage);
                setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, path);
                auto card = Briefing::Card(setup, nullptr, 0);
                Core::Game::CharacterState ch =
                    HeroBuilder::ReferenceCharacter(setup.Stage.PlayerLevel, path);
                StageBrief b = StageBrief::Of(ch, setup.Stage, setup.Hero);
                // The card gets its loot, note and advice from this call, so the texts are
                // collected after it. The swap, the note and the advice may each be absent for a
                // given stage.
                Briefing::Complete(*card, b, nullptr, nullptr, nullptr, &setup.Stage, &setup.Hero);
                std::vector<std::string> texts{card->Region.str(), card->Loot.str(), card->LootNote.str(),
                                               card->Advice.str()};
                for (auto& w : card->Waves) {
                    texts.push_back(w.str());
                }
                for (auto& t : card->Threats) {
                    texts.push_back(t.Text.str());
                }
                for (const std::string& t : texts) {
                    // A brace left in the finished text means that a placeholder of the template
                    // was not filled.
                    EXPECT_EQ(t.find('{'), std::string::npos) << stage << ": " << t;
                    size_t open = 0, close = 0;
                    // Searching on from one past the last match finds the next tag. The number of
                    // opening tags must equal the number of closing ones.
                    for (size_t at = t.find("<color="); at != std::string::npos;
                         at = t.find("<color=", at + 1)) {
                        ++open;
                    }
                    for (size_t at = t.find("</color>"); at != std::string::npos;
                         at = t.find("</color>", at + 1)) {
                        ++close;
                    }
                    EXPECT_EQ(open, close) << stage << ": " << t;
                }
            }
        }
    }
    // The record of missing texts is compared after both languages have run; the language is put
    // back first, as it is shared with the other tests.
    Loc::SetLanguage(Core::Texts::Language::Polish);
    EXPECT_EQ(Loc::Missing(), before);
}

} // namespace
