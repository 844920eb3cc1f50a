// The item card's texts and comparison, from characters built for each case.
#include <gtest/gtest.h>

#include "core/rules/items/affix_db.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "game/shell/hero/item_card_text.h"
#include "tests/game/shell/hero/hero_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Shell;
using Core::Items::Affix;
using Core::Items::AffixKind;
using Core::Items::EquipSlot;
using Core::Items::Rarity;
using Testing::Hunter;
using Testing::Own;
namespace Inv = Core::Items::Inventory;

namespace {

// Checks what the item card says about an item: its head and base lines, its trait rows, the
// comparison with what is worn, and which buttons it offers. Most cases start from Hunter(), add
// items with Own and pass them on by uid; the button cases need no character, since Plan decides
// from a struct of flags alone. Item expects a uid that this character owns. Its reference points
// into the character's own storage, so it should not be kept across a later Own, which may move
// the items.
const Core::Items::ItemState& Item(const Core::Game::CharacterState& c, int32_t uid) {
    return *Inv::Find(c, uid);
}

} // namespace

TEST(ItemCardText, HeadBaseAndTraits) {
    auto c = Hunter();
    const int32_t hat = Own(c, "bowler", Rarity::Common, 12);
    const auto plain = Item(c, hat); // a copy: more items follow
    EXPECT_EQ(ItemCardText::KindLine(plain, EquipSlot::Head, false), "Zwykły · poziom 12 · głowa");
    // The slot word follows the argument and not the item: the same bowler reads as an off-hand
    // piece here. The last flag adds the word for worn.
    EXPECT_EQ(ItemCardText::KindLine(plain, EquipSlot::Offhand, true),
              "Zwykły · poziom 12 · druga ręka · noszony");
    EXPECT_EQ(ItemCardText::Named(nullptr), "pusty");
    EXPECT_EQ(ItemCardText::Named(&plain), "<color=#5b4a36>Melonik</color>");
    // Defence for armour, nothing for a ring.
    EXPECT_EQ(ItemCardText::BaseLine(plain, Core::Items::ItemDB::Get("bowler")).rfind("Obrona ", 0), 0u);
    const int32_t ring = Own(c, "signet", Rarity::Common, 1);
    EXPECT_EQ(ItemCardText::BaseLine(Item(c, ring), Core::Items::ItemDB::Get("signet")), "");
    const auto rows = ItemCardText::Traits(plain, Core::Items::ItemDB::Get("bowler"), {});
    // An item with no affixes still gets one row, marked Plain and with nothing lit, so the card's
    // trait list is not left blank.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Plain);
    EXPECT_EQ(rows[0].Text, "<color=#7a6a58>Zwykły: bez dodatkowych cech</color>");
    EXPECT_EQ(rows[0].Lit, 0);

    // Transmuted, idle and unknown traits; at most four rows.
    auto& rich = *Inv::Find(c, Own(c, "bowler", Rarity::Epic, 12));
    // Six affixes go in, one of them with a kind cast from 999, and exactly four rows must come
    // out.
    rich.Affixes = {Affix{AffixKind::Hp, 40},        Affix{static_cast<AffixKind>(999), 1},
                    Affix{AffixKind::DamageFire, 8}, Affix{AffixKind::Dodge, 3},
                    Affix{AffixKind::HpRegen, 1},    Affix{AffixKind::PotionPct, 5}};
    // TransmuteSlot is an index into Affixes, so 0 marks the Hp affix, which is also the first
    // row.
    rich.TransmuteSlot = 0;
    Core::Combat::HeroSetup hero; // no skill deals fire
    const auto traits = ItemCardText::Traits(rich, Core::Items::ItemDB::Get("bowler"), hero);
    ASSERT_EQ(traits.size(), 4u);
    EXPECT_EQ(traits[0].Reason, "przemieniana u Alchemika");
    EXPECT_TRUE(traits[0].Teal);
    EXPECT_TRUE(traits[1].Idle);
    EXPECT_EQ(traits[1].Reason.rfind("nie działa: ", 0), 0u) << traits[1].Reason;
    // Rows for real affixes light between one and four marks; zero is what the plain row above
    // has.
    for (const auto& t : traits) {
        EXPECT_GE(t.Lit, 1);
        EXPECT_LE(t.Lit, 4);
    }
    // A waiting offer changes the reason on the same row while TransmuteSlot stays as it was, so
    // the offer takes precedence over the general wording.
    rich.Offer = {Affix{AffixKind::Hp, 50}};
    EXPECT_EQ(ItemCardText::Traits(rich, Core::Items::ItemDB::Get("bowler"), hero)[0].Reason,
              "przemieniana: czeka propozycja u Alchemika");
}

TEST(ItemCardText, ComparisonCases) {
    auto c = Hunter();
    const int32_t high = Own(c, "bowler", Rarity::Rare, 25);
    // Too high a level still shows the panel, but only with the requirement in its head and no
    // rows of differences.
    const auto tooHigh = ItemCardText::Compare(c, c, Item(c, high), false, std::nullopt, true);
    EXPECT_TRUE(tooHigh.Shown);
    EXPECT_EQ(tooHigh.Head, "<color=#8a2420>Wymaga poziomu 25</color>");
    EXPECT_TRUE(tooHigh.Rows.empty());
    const int32_t hat = Own(c, "bowler", Rarity::Rare, 20);
    const auto cmp = ItemCardText::Compare(c, c, Item(c, hat), false, std::nullopt, true);
    ASSERT_TRUE(cmp.With);
    // Only the start of the head is compared, because the figure after it depends on the whole
    // character's gear.
    EXPECT_EQ(cmp.Head.rfind("Po założeniu · Moc ", 0), 0u) << cmp.Head;
    EXPECT_FALSE(cmp.Rows.empty());
    EXPECT_LE(cmp.Rows.size(), 9u);
    EXPECT_FALSE(ItemCardText::Compare(c, c, Item(c, hat), true, std::nullopt, true).Shown); // worn
    EXPECT_FALSE(
        ItemCardText::Compare(c, c, Item(c, hat), false, std::nullopt, false).Shown); // foreign, no compare
    // With nothing worn the line speaks of an empty slot, but once the second argument is true and
    // no item is given first, it is empty.
    EXPECT_EQ(ItemCardText::ReplacedLine(nullptr, false, false, true, nullptr), "Na pusty slot");
    EXPECT_EQ(ItemCardText::ReplacedLine(nullptr, true, false, true, nullptr), "");
    const auto& coat = *Inv::Worn(c, EquipSlot::Body);
    EXPECT_EQ(ItemCardText::ReplacedLine(nullptr, false, false, true, &coat),
              "Zamiast: " + ItemCardText::Named(&coat) + "  <u>pokaż</u>");
    // Setting the third argument keeps the worn item's name and drops the link that would show it.
    EXPECT_EQ(ItemCardText::ReplacedLine(nullptr, false, true, true, &coat),
              "Zamiast: " + ItemCardText::Named(&coat));
    // An item in the first argument wins over the worn one: the line then names what is being
    // compared with and offers the way back.
    EXPECT_EQ(ItemCardText::ReplacedLine(&Item(c, hat), true, false, true, nullptr),
              "Porównujesz z: " + ItemCardText::Named(&Item(c, hat)) + "  <u>wróć</u>");
}

TEST(ItemCardText, AnotherPathsWeaponSaysSo) {
    auto c = Hunter();
    const int32_t sabre = Own(c, "sabre_cavalry", Rarity::Rare, 20);
    c.Equipped[1] = 0; // the holster would not go with a sabre
    const auto cmp = ItemCardText::Compare(c, c, Item(c, sabre), false, std::nullopt, true);
    ASSERT_TRUE(cmp.With);
    bool said = false;
    // Every note is searched for the sentence, so the test holds wherever it stands and whatever
    // other notes come with it.
    for (const auto& note : cmp.Notes)
        said = said || note.find("Inna ścieżka: szabla i puklerz.") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST(ItemCardText, ButtonsByCase) {
    using In = ItemCardText::ButtonsIn;
    In bag;
    bag.Online = true;
    bag.Salvage = 7;
    auto b = ItemCardText::Plan(bag);
    EXPECT_TRUE(b.Primary && b.Secondary && b.Lock && !b.Hint);
    EXPECT_EQ(b.PrimaryWord, "Załóż");
    EXPECT_EQ(b.SecondaryWord, "Rozbierz +7");
    // The same input is changed step by step. Salvage is still 7, yet the lock replaces the pay in
    // the button's word and turns the button off; the level requirement turns off the primary one.
    bag.Locked = true;
    bag.LevelTooLow = true;
    b = ItemCardText::Plan(bag);
    EXPECT_FALSE(b.PrimaryOn);
    EXPECT_EQ(b.SecondaryWord, "Zablokowany");
    EXPECT_FALSE(b.SecondaryOn);

    In worn;
    worn.Online = true;
    worn.Worn = true;
    worn.WeaponSlot = true;
    worn.ForgeOpen = true;
    b = ItemCardText::Plan(worn);
    EXPECT_TRUE(b.Primary);
    EXPECT_FALSE(b.Secondary); // the weapon is only replaced
    // ForgeOpen stays set from the weapon case, yet the primary button goes during a fight outside
    // the weapon slot, and taking the item off is what remains.
    worn.WeaponSlot = false;
    worn.OverFight = true;
    b = ItemCardText::Plan(worn);
    EXPECT_FALSE(b.Primary);
    EXPECT_EQ(b.SecondaryWord, "Zdejmij");

    // A default input counts as offline, which is why the other cases set Online themselves. It
    // gives the hint and no buttons.
    In offline;
    b = ItemCardText::Plan(offline);
    EXPECT_TRUE(b.Hint);
    EXPECT_FALSE(b.Primary || b.Secondary || b.Lock || b.Sell);

    In foreign;
    foreign.Foreign = true;
    foreign.Online = true;
    foreign.Word = "Kup";
    foreign.Confirm = "Na pewno?";
    foreign.Pending = true;
    b = ItemCardText::Plan(foreign);
    // With a confirmation text and a pending request both set, the question stands in place of
    // "Kup" and cannot be pressed.
    EXPECT_EQ(b.PrimaryWord, "Na pewno?");
    EXPECT_FALSE(b.PrimaryOn);
    EXPECT_FALSE(b.Secondary || b.Lock || b.Sell);
}
