// Transmutation: the fixed slot, offers of other kinds within their range, picks and repairs.
#include <gtest/gtest.h>

#include "core/rules/game/idle_chest.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;
using Items::Affix;
using Items::AffixKind;
using Items::ItemState;

namespace {

// Exercises replacing one affix of an item with a rolled alternative, paid for in gold. Transmute
// charges the cost, fixes the slot and leaves two offers on the item; Pick then settles the choice
// and ends the offer, and WithChoice previews it without touching the item. Clean repairs stored
// offer data that does not fit the item. The tests start from this character, which is just far
// enough to unlock the feature and has ample gold.
CharacterState Alchemist() {
    CharacterState c;
    c.HighestStage = 40;
    c.Gold = 1'000'000;
    return c;
}

// Adds a level 20 item under the next free uid and returns that uid, so that tests can find the
// item again through the inventory.
int32_t Own(CharacterState& c, const char* base, Items::Rarity rarity, std::initializer_list<Affix> affixes) {
    ItemState i;
    i.Uid = c.NextItemUid++;
    i.Base = base;
    i.Level = 20;
    i.Rarity = rarity;
    i.Affixes = affixes;
    c.Inventory.push_back(i);
    return i.Uid;
}

} // namespace

TEST(Transmutation, Costs) {
    CharacterState c;
    c.HighestStage = 39;
    EXPECT_FALSE(Transmutation::Unlocked(c));
    c.HighestStage = 40;
    EXPECT_TRUE(Transmutation::Unlocked(c));
    const int64_t gold = IdleChest::MonsterGold(20);
    // The price is 80 times the monster gold for the level, plus 20 for each earlier
    // transmutation: two of them give 120. Negative counts are read as 0, and level 0 as 1.
    EXPECT_EQ(Transmutation::Cost(20, 0), gold * 80);
    EXPECT_EQ(Transmutation::Cost(20, 2), gold * 120);
    EXPECT_EQ(Transmutation::Cost(20, -3), Transmutation::Cost(20, 0));
    EXPECT_EQ(Transmutation::Cost(0, 0), Transmutation::Cost(1, 0));
    ItemState common;
    common.Level = 10;
    const auto range = Transmutation::Range(common, *Items::AffixDB::Get(AffixKind::Hp));
    // The lowest roll is 70% of the highest: 48 * 0.7 = 33.6.
    EXPECT_DOUBLE_EQ(range.first, 33.6);
    EXPECT_DOUBLE_EQ(range.second, 48.0);
}

TEST(Transmutation, OffersOtherKindsOnTheFixedSlot) {
    CharacterState c = Alchemist();
    const int32_t uid =
        Own(c, "sabre_officer", Items::Rarity::Rare, {{AffixKind::AtkPct, 5}, {AffixKind::CritMult, 9}});
    Rng rng(4, 4);
    EXPECT_EQ(Transmutation::Transmute(c, uid, 1, rng), ErrorCode::None);
    const ItemState& item = *Items::Inventory::Find(c, uid);
    EXPECT_EQ(item.TransmuteSlot, 1);
    EXPECT_EQ(item.Transmutes, 1);
    EXPECT_EQ(c.Gold, 1'000'000 - Transmutation::Cost(20, 0));
    EXPECT_EQ(c.Chronicle.Transmutes, 1);
    ASSERT_EQ(item.Offer.size(), 2u);
    EXPECT_NE(item.Offer[0].Kind, item.Offer[1].Kind);
    for (const Affix& offer : item.Offer) {
        EXPECT_NE(offer.Kind, AffixKind::AtkPct);
        EXPECT_NE(offer.Kind, AffixKind::CritMult);
        const auto [low, high] = Transmutation::Range(item, *Items::AffixDB::Get(offer.Kind));
        EXPECT_GE(offer.Value, low);
        EXPECT_LE(offer.Value, high);
    }
    const CharacterState pending = c;
    // The slot is compared before the pending offer, so slot 0 reports the wrong affix even though
    // an offer is open. Neither refusal takes gold or changes the character.
    EXPECT_EQ(Transmutation::Transmute(c, uid, 1, rng), ErrorCode::OfferPending);
    EXPECT_EQ(Transmutation::Transmute(c, uid, 0, rng), ErrorCode::WrongAffix);
    EXPECT_EQ(c, pending);

    // Choices count from 1, so 2 means Offer[1]. The preview treats the out-of-range 3 like 0,
    // whereas Pick rejects it.
    const ItemState preview = Transmutation::WithChoice(item, 2);
    EXPECT_EQ(preview.Affixes[1], item.Offer[1]);
    EXPECT_TRUE(preview.Offer.empty());
    EXPECT_EQ(item.Affixes[1].Kind, AffixKind::CritMult);
    EXPECT_EQ(Transmutation::WithChoice(item, 3), Transmutation::WithChoice(item, 0));

    EXPECT_EQ(Transmutation::Pick(c, uid, 3), ErrorCode::BadRequest);
    // Copied first, because item refers to the entry in the inventory and a successful pick
    // removes its offer.
    const Affix second = item.Offer[1];
    EXPECT_EQ(Transmutation::Pick(c, uid, 2), ErrorCode::None);
    EXPECT_EQ(Items::Inventory::Find(c, uid)->Affixes[1], second);
    EXPECT_EQ(Transmutation::Pick(c, uid, 0), ErrorCode::NoOffer);
    EXPECT_EQ(Transmutation::Pick(c, 99, 0), ErrorCode::ItemNotFound);
}

TEST(Transmutation, RefusalsInOrder) {
    CharacterState c = Alchemist();
    const int32_t bare = Own(c, "signet", Items::Rarity::Common, {});
    // Differs from the next ring only in its base id, yet is refused like the item without
    // affixes.
    const int32_t lost = Own(c, "lost_ring", Items::Rarity::Rare, {{AffixKind::Luck, 3}});
    const int32_t ring = Own(c, "signet", Items::Rarity::Rare, {{AffixKind::Luck, 3}});
    // Both copies are made after the items are added, so the same uids exist in each. The poor one
    // is a single coin short.
    CharacterState locked = c;
    locked.HighestStage = 39;
    CharacterState poor = c;
    poor.Gold = Transmutation::Cost(20, 0) - 1;
    struct Case {
        CharacterState* C;
        int32_t Uid;
        int32_t Affix;
        ErrorCode Code;
    };
    // Some cases break two rules at once to fix the order of checks: the locked character also
    // names an unknown item, and still gets TransmuteLocked.
    Case cases[] = {
        {&locked, 99, 0, ErrorCode::TransmuteLocked}, {&c, 99, 0, ErrorCode::ItemNotFound},
        {&c, bare, 0, ErrorCode::NothingToTransmute}, {&c, lost, 0, ErrorCode::NothingToTransmute},
        {&c, ring, 1, ErrorCode::BadRequest},         {&c, ring, -1, ErrorCode::BadRequest},
        {&poor, ring, 0, ErrorCode::NotEnoughGold},
    };
    for (Case& k : cases) {
        const CharacterState before = *k.C;
        Rng rng(1, 1);
        EXPECT_EQ(Transmutation::Transmute(*k.C, k.Uid, k.Affix, rng), k.Code);
        // A refusal must leave the whole character as it was.
        EXPECT_EQ(*k.C, before);
    }
}

TEST(Transmutation, Clean) {
    ItemState i;
    i.Affixes = {{AffixKind::Hp, 1}, {AffixKind::Luck, 2}};
    i.Offer = {{AffixKind::Dodge, 3}};
    // Slot 5 does not exist among two affixes, so the slot goes back to -1 and the offer tied to
    // it is dropped. The negative counter becomes 0.
    i.TransmuteSlot = 5;
    i.Transmutes = -2;
    Transmutation::Clean(i);
    EXPECT_EQ(i.TransmuteSlot, -1);
    EXPECT_TRUE(i.Offer.empty());
    EXPECT_EQ(i.Transmutes, 0);
    i.Offer = {{AffixKind::Dodge, 3}};
    // Slot 1 is valid, so this time the offer survives.
    i.TransmuteSlot = 1;
    Transmutation::Clean(i);
    EXPECT_EQ(i.Offer.size(), 1u);
    // A null offer list is replaced by an empty one.
    i.Offer = List<Affix>::Null();
    Transmutation::Clean(i);
    EXPECT_FALSE(i.Offer.IsNull());
}
