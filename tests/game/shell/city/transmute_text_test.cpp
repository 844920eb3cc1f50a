// The transmutation tab's lists, trait texts, proposals, notes and trait pool.
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/item_insight.h"
#include "game/shell/city/transmute_text.h"
#include "tests/game/shell/city/city_items.h"

namespace Taluma::Game::Shell::Testing {
namespace {

namespace Tm = Core::Game::Transmutation;
using namespace TransmuteText;

// Takes the item by value, so the caller's copy stays without an offer. The result is bound to its
// first trait and has two offers waiting.
ItemState Offered(ItemState i) {
    i.TransmuteSlot = 0;
    i.Offer.push_back(Affix{AffixKind::Luck, 4});
    i.Offer.push_back(Affix{AffixKind::Vitality, 4});
    return i;
}

TEST(TransmuteText, ListsAndFallbackPickPreferWaitingOffers) {
    CharacterState c = Hero();
    Give(c, WithAffix(Item(1, "signet", 5, Rarity::Rare), AffixKind::Hp, 40), int(EquipSlot::Ring1));
    Give(c, Item(2, "bowler", 5, Rarity::Legendary)); // no traits: not listed
    Give(c, WithAffix(Item(3, "bowler", 5, Rarity::Epic), AffixKind::Hp, 40));
    Give(c, WithAffix(Item(4, "bowler", 9, Rarity::Rare), AffixKind::Hp, 40));
    Give(c, WithAffix(Item(5, "bowler", 9, Rarity::Rare), AffixKind::Hp, 40));
    Give(c, Offered(WithAffix(Item(6, "bowler", 1, Rarity::Uncommon), AffixKind::Hp, 40)));
    const Lists l = Shelves(c);
    ASSERT_EQ(l.Worn.size(), 1u);
    std::vector<int32_t> bag;
    for (const auto* i : l.Bag)
        bag.push_back(i->Uid);
    // Item 6 leads because of its waiting offer, despite the lowest rarity and level. Then rarity
    // decides, so epic 3 precedes the rares, and the equal pair 5 and 4 goes by the higher Uid
    // first.
    EXPECT_EQ(bag, (std::vector<int32_t>{6, 3, 5, 4}));
    // A waiting offer in the bag beats the worn ring; with no offer, as in the last check, the
    // worn item comes first, and empty lists give 0.
    EXPECT_EQ(FallbackPick(l), 6);
    EXPECT_EQ(FallbackPick(Lists{}), 0);
    EXPECT_EQ(FallbackPick(Lists{{l.Worn[0]}, {l.Bag[1]}}), 1);
}

TEST(TransmuteText, TraitTextsAndNotes) {
    const ItemState ring = WithAffix(WithAffix(Item(1, "signet", 5, Rarity::Rare, 2), AffixKind::Hp, 40.4),
                                     AffixKind::CritMult, 7.25);
    const auto* base = Core::Items::ItemDB::Get("signet");
    // Jewels grow five percent a step: 40.4 × 1.1 = 44.44, shown whole.
    EXPECT_EQ(Trait(ring, base, ring.Affixes[0]),
              "+44 " + std::string(Core::Items::AffixDB::Get(AffixKind::Hp)->Name()));
    // 7.25 × 1.1 = 7.975, which rounds to 8 at one decimal, and the trailing zero is not shown.
    EXPECT_EQ(Trait(ring, base, ring.Affixes[1]).rfind("+8%", 0), 0u) << Trait(ring, base, ring.Affixes[1]);
    // A kind with no definition gives an empty text, so callers need no check of their own.
    EXPECT_EQ(Trait(ring, base, Affix{static_cast<AffixKind>(99), 1}), "");
    EXPECT_EQ(OfferNote(0).Text, "Moc bez zmian");
    EXPECT_EQ(OfferNote(12).Text, "+12 Mocy");
    EXPECT_EQ(OfferNote(12).Tone, 1);
    // The sign is the typographic minus U+2212, not the ASCII hyphen, so a plain "-3" would not
    // match.
    EXPECT_EQ(OfferNote(-3).Text, "\u22123 Mocy");
    EXPECT_EQ(OfferNote(-3).Tone, -1);

    ItemState free = ring;
    // The hint follows the item's state: unbound, it warns that the first transmutation binds;
    // bound, it counts attempts, where 2 done makes this the third; a waiting offer replaces both.
    EXPECT_EQ(Hint(free), "Pierwsza przemiana wiąże przedmiot z wybraną cechą na dobre.");
    free.TransmuteSlot = 1;
    free.Transmutes = 2;
    EXPECT_EQ(Hint(free), "Próba 3: każda kolejna na tym przedmiocie drożeje.");
    EXPECT_EQ(Hint(Offered(ring)), "Propozycja poczeka, jeśli wyjdziesz.");
}

TEST(TransmuteText, IdleTraitIsProposedOnABagItem) {
    CharacterState c = Hero();
    Give(c, Item(1, "revolver_service", 1), int(EquipSlot::Weapon));
    const auto hero = Core::Combat::HeroBuilder::From(c);
    AffixKind idle = AffixKind::AtkPct;
    bool found = false;
    // The element is searched for, not fixed, so the test does not depend on which damage the
    // revolver deals. Without the assertion after the loop, a failed search would leave AtkPct in
    // place and test something else.
    for (AffixKind k : {AffixKind::DamageFire, AffixKind::DamageAcid, AffixKind::DamageFrost,
                        AffixKind::DamageShock, AffixKind::DamageOccult})
        if (!found && Core::Items::ItemInsight::Idle(hero, Affix{k, 5})) {
            idle = k;
            found = true;
        }
    ASSERT_TRUE(found);
    const ItemState ring =
        WithAffix(WithAffix(Item(2, "signet", 5, Rarity::Rare), AffixKind::Hp, 10), idle, 5);
    // The result is an index into Affixes: Hp sits at 0 and the idle trait at 1. The value -1
    // means there is none to propose.
    EXPECT_EQ(IdleTrait(hero, ring), 1);
    EXPECT_EQ(DefaultAffix(c, ring, false, hero), 1);
    EXPECT_EQ(IdleTrait(hero, Offered(ring)), -1);
    // A bound slot is always the proposal; a bag item's waiting offer proposes the first.
    ItemState bound = ring;
    bound.TransmuteSlot = 0;
    // The idle trait still sits at index 1, so getting 0 shows that the bound slot goes first.
    EXPECT_EQ(DefaultAffix(c, bound, false, hero), 0);
    // Choices count the offers from one, unlike the trait indexes above.
    EXPECT_EQ(BestChoice(c, Offered(ring), false), 1);
}

TEST(TransmuteText, PoolOfFiveIsThreeAndTwo) {
    ItemState ring = Item(1, "signet", 10, Rarity::Rare);
    // Fill the ring with traits until five kinds are left to roll.
    for (const auto* d : Tm::Pool(ring)) {
        // The loop walks the pool as it was at the start, while this call works it out again with
        // the traits added so far. Checking before each push stops the loop as soon as five are
        // left.
        if (Tm::Pool(ring).size() <= 5)
            break;
        ring.Affixes.push_back(Affix{d->Kind, 1});
    }
    ASSERT_EQ(Tm::Pool(ring).size(), 5u);
    const Pool p = PoolOf(ring);
    EXPECT_EQ(p.Title, "Możliwe cechy: 5");
    ASSERT_EQ(p.Lines.size(), 5u);
    EXPECT_EQ(p.PerColumn, 3);
    EXPECT_FLOAT_EQ(p.PlateHeight, 434);
    EXPECT_FLOAT_EQ(p.Lines[2].X, -230);
    EXPECT_FLOAT_EQ(p.Lines[3].X, 230);
    EXPECT_FLOAT_EQ(p.Lines[3].Y, -24);
    EXPECT_FLOAT_EQ(p.Lines[4].Y, -72);
    // The order is strict, so two equal lines would fail here as well as unsorted ones.
    for (size_t i = 1; i < p.Lines.size(); ++i)
        EXPECT_LT(p.Lines[i - 1].Text, p.Lines[i].Text);
    EXPECT_NE(p.Lines[0].Text.find(" <alpha=#C0>+"), std::string::npos);
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
