// The hero screens' shared words and comparisons, in both languages.
#include <gtest/gtest.h>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"
#include "core/text/loc.h"
#include "game/shell/hero/hero_texts.h"
#include "tests/game/shell/hero/hero_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Shell;
using Core::Game::CharacterState;
using Core::Game::PassiveKind;
using Core::Items::Rarity;
using Core::Items::WeaponPath;
using Testing::Hunter;
using Testing::Own;

namespace {

// Pins the wording and the small calculations the hero screens share, feeding fixed inputs to
// HeroText and comparing whole strings or counts. Polish is the resting language, and it is global
// state. A test therefore makes its Polish checks first and then declares an English local, which
// switches the language for the rest of that scope. The destructor puts Polish back even when the
// scope is left early, so the next test starts from the language it expects.
struct English {
    English() { Core::Loc::SetLanguage(Core::Language::English); }
    ~English() { Core::Loc::SetLanguage(Core::Language::Polish); }
};

// Returns the first node of the kind in the table's order. A kind with no node throws, which fails
// the test by name instead of letting it go on with a meaningless reference.
const Core::Game::PassiveNode& NodeOf(PassiveKind kind) {
    for (const auto& n : Core::Game::PassiveDB::All())
        if (n.Kind == kind)
            return n;
    throw std::runtime_error("no node of that kind");
}

} // namespace

TEST(HeroText, SecondsDropAZeroTenthAndTakeTheLanguagesMark) {
    // The argument is in tenths of a second: 4 gives 0.4, 15 gives 1.5, and 20 loses its zero
    // tenth and reads 2.
    EXPECT_EQ(HeroText::Seconds(4), "0,4 s");
    EXPECT_EQ(HeroText::Seconds(15), "1,5 s");
    EXPECT_EQ(HeroText::Seconds(20), "2 s");
    English en;
    EXPECT_EQ(HeroText::Seconds(4), "0.4 s");
}

TEST(HeroText, PathWordsFollowTheLanguage) {
    EXPECT_EQ(HeroText::PathNames()[0], "Szabla i puklerz");
    EXPECT_EQ(HeroText::PathShort()[2], "Brzytwy");
    EXPECT_EQ(HeroText::PathOf()[3], "broni palnej");
    // An index outside the paths gives an empty string, so PathName can take a number that names
    // no path.
    EXPECT_EQ(HeroText::PathName(9), "");
    English en;
    EXPECT_EQ(HeroText::PathNames()[2], "Razors and daggers");
    EXPECT_EQ(HeroText::PathShort()[3], "Firearms");
    EXPECT_EQ(HeroText::PathOf()[1], "Heavy weapon");
}

TEST(HeroText, RuleTextsByKindWithSmartForAnythingElse) {
    struct Case {
        int Kind;
        int Arg;
        const char* Full;
        const char* Brief;
    };
    // Arg matters only in the rows for kinds 2, 3 and 6, where it appears in the text. Kinds 8 and
    // -1 lie just outside the known range on either side and must read exactly like kind 0.
    const Case cases[] = {
        {0, 0, "auto wybiera samo", "auto"},      {1, 0, "zawsze, gdy gotowa", "zawsze"},
        {2, 3, "od 3 wrogów", "wrogów 3+"},       {3, 40, "zdrowie poniżej 40%", "zdr. <40%"},
        {4, 0, "gdy wróg rzuca czar", "na czar"}, {5, 0, "na elitę i bossa", "elita, boss"},
        {6, 50, "Zapał od 50", "zapał 50+"},      {7, 0, "tylko ręcznie", "ręcznie"},
        {8, 0, "auto wybiera samo", "auto"},      {-1, 0, "auto wybiera samo", "auto"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroText::RuleText(c.Kind, c.Arg, false), c.Full) << c.Kind;
        EXPECT_EQ(HeroText::RuleText(c.Kind, c.Arg, true), c.Brief) << c.Kind;
    }
    English en;
    EXPECT_EQ(HeroText::RuleText(3, 40, false), "health below 40%");
}

TEST(HeroText, NodeEffectsByKind) {
    // Divided by the second argument, the amounts expected here are 0.4 s, 5%, 8% and 10%; for
    // example 3 x 0.4 s gives the 1.2 s.
    EXPECT_EQ(HeroText::NodeEffect(NodeOf(PassiveKind::Garda), 3, 20), "Garda dłuższa o 1,2 s");
    EXPECT_EQ(HeroText::NodeEffect(NodeOf(PassiveKind::Reload), 3, 20), "Przeładowanie krótsze o 15%");
    EXPECT_EQ(HeroText::NodeEffect(NodeOf(PassiveKind::Counter), 5, 20), "Kontra mocniejsza o 40%");
    EXPECT_EQ(HeroText::NodeEffect(NodeOf(PassiveKind::Wound), 2, 20), "Otwarte rany mocniejsze o 20%");
    const auto& keystone = NodeOf(PassiveKind::Keystone);
    EXPECT_EQ(HeroText::NodeEffect(keystone, 1, 20), keystone.Text());
    const auto& affix = NodeOf(PassiveKind::Affix);
    const std::string line = HeroText::NodeEffect(affix, 2, 30);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rolled amount is left open and only the shape of the line is held.
    EXPECT_EQ(line.rfind('+', 0), 0u) << line;
    EXPECT_NE(line.find(' '), std::string::npos);
    // The icon name swaps the first two characters of the node's Id for "node_", so the rest of an
    // affix node's Id must match its picture's name.
    EXPECT_EQ(HeroText::NodeIcon(affix), "node_" + affix.Id.substr(2));
}

TEST(HeroText, MasteryLineNamesTheUnlockedSkills) {
    EXPECT_FALSE(HeroText::MasteryLine(nullptr));
    Game::Service::StageReward r;
    r.MasteryPath = WeaponPath::Sabre;
    r.Mastery = 14;
    EXPECT_FALSE(HeroText::MasteryLine(&r)); // no gain
    r.MasteryGained = 1;
    EXPECT_EQ(*HeroText::MasteryLine(&r), "Maestria szabli: 14");
    // One unlocked skill takes the singular wording, two take the plural and are joined with a
    // comma.
    r.Unlocked = {"Cięcie"};
    EXPECT_EQ(*HeroText::MasteryLine(&r),
              "Maestria szabli: 14 · <color=#f0d58c>nowa umiejętność: Cięcie</color>");
    r.Unlocked = {"Cięcie", "Parada"};
    EXPECT_EQ(*HeroText::MasteryLine(&r),
              "Maestria szabli: 14 · <color=#f0d58c>nowe umiejętności: Cięcie, Parada</color>");
    English en;
    // The path, the mastery and the gain carry over from above; only the skills are emptied, so
    // the English line ends after the number.
    r.Unlocked.clear();
    EXPECT_EQ(*HeroText::MasteryLine(&r), "Sabre mastery: 14");
}

TEST(HeroText, BetterCountIsOnlineOnlyAndSkipsWornItems) {
    CharacterState c = Hunter();
    EXPECT_EQ(HeroText::BetterCount(c, true), 0); // the starter kit is worn
    Own(c, "revolver_officer", Rarity::Epic, 20);
    Own(c, "revolver_officer", Rarity::Legendary, 21); // above the hero's level
    // Of the two revolvers only the level 20 one counts: the better rarity of the other does not
    // help while its level is out of reach.
    EXPECT_EQ(HeroText::BetterCount(c, true), 1);
    EXPECT_EQ(HeroText::BetterCount(c, false), 0);
}

TEST(HeroText, SalvagePayCountsOnlyOwnedItems) {
    CharacterState c = Hunter();
    const int32_t a = Own(c, "bowler", Rarity::Rare, 10);
    const int32_t b = Own(c, "bowler", Rarity::Uncommon, 5);
    EXPECT_EQ(HeroText::SalvagePay(c, {}), 0);
    EXPECT_EQ(HeroText::SalvagePay(c, {999}), 0);
    // Looked up by uid only after both items are in, because adding an item may move the ones
    // already stored.
    const auto* ia = Core::Items::Inventory::Find(c, a);
    const auto* ib = Core::Items::Inventory::Find(c, b);
    // The unknown uid sits between two real ones to show that it is skipped and does not end the
    // sum.
    EXPECT_EQ(HeroText::SalvagePay(c, {a, 999, b}),
              Core::Items::Loot::SalvageValue(*ia) + Core::Items::Loot::SalvageValue(*ib));
    EXPECT_EQ(
        HeroText::WorseSalvaged(2, 5),
        "Rozebrano 2: +5 materiałów. Zablokowane, Epickie, z wyższym poziomem i z innej ścieżki zostały.");
}

TEST(HeroText, OffhandPathOfTheWornOffhand) {
    CharacterState c = Hunter();
    EXPECT_EQ(HeroText::OffhandPath(c), static_cast<int>(WeaponPath::Firearm)); // the starter holster
    // Equipped holds item uids by slot: index 1 is the off hand and 0 means that nothing is worn
    // there.
    c.Equipped[1] = 0;
    EXPECT_EQ(HeroText::OffhandPath(c), -1);
    const int32_t buckler = Own(c, "buckler", Rarity::Common, 1);
    c.Equipped[1] = buckler;
    EXPECT_EQ(HeroText::OffhandPath(c), static_cast<int>(WeaponPath::Sabre));
}
