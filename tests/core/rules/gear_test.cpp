// Choosing gear by power, and the two comments on an affix.
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/market.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_insight.h"
#include "core/rules/items/loot.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;
using Game::CharacterState;

namespace {

// Checks how gear is compared, worn and priced for one hunter, who starts with a firearm kit
// already on. Extra items are added to the bag by uid, and a changed Equipped entry sets up each
// case. Questions about an item leave the character alone, while EquipBest wears items and pays
// for the upgrades they take over. The market tests ask the same question for items the hunter
// does not own, and the last one repeats that work item by item to compare the results.
CharacterState Hunter(int level = 20) {
    CharacterState c;
    c.Level = level;
    c.HighestStage = 30;
    Inventory::GiveStarterKit(c, WeaponPath::Firearm);
    return c;
}

// Puts the item in the bag without wearing it; a test that needs it worn stores the returned uid
// in Equipped.
int32_t Own(CharacterState& c, const char* base, Rarity rarity = Rarity::Common, int level = 1) {
    ItemState i;
    i.Uid = c.NextItemUid++;
    i.Base = base;
    i.Rarity = rarity;
    i.Level = level;
    c.Inventory.push_back(i);
    return i.Uid;
}

// The uid must exist, as the result is dereferenced unchecked. Ask again after adding items rather
// than keeping the reference, since the inventory may move them.
const ItemState& Item(const CharacterState& c, int32_t uid) {
    return *Inventory::Find(c, uid);
}

} // namespace

TEST(Gear, RingsGoToAFreeFinger) {
    CharacterState c = Hunter();
    const ItemBase& signet = *ItemDB::Get("signet");
    const int32_t a = Own(c, "signet");
    const int32_t b = Own(c, "signet");
    EXPECT_EQ(Gear::SlotFor(c, signet), EquipSlot::Ring1);
    // Entries 7 and 8 are the two fingers. With only the second taken, the free first one is
    // offered.
    c.Equipped[8] = b;
    EXPECT_EQ(Gear::SlotFor(c, signet), EquipSlot::Ring1);
    c.Equipped[8] = 0;
    c.Equipped[7] = a;
    EXPECT_EQ(Gear::SlotFor(c, signet), EquipSlot::Ring2);
    EXPECT_FALSE(Gear::BothFingersTaken(c, signet));
    c.Equipped[8] = b;
    EXPECT_TRUE(Gear::BothFingersTaken(c, signet));
    EXPECT_FALSE(Gear::BothFingersTaken(c, *ItemDB::Get("cameo")));
    // Two equal rings: the first finger wins the tie.
    const int32_t third = Own(c, "signet");
    // Starts on a slot no ring can take, so the check below shows that WithItem wrote it.
    EquipSlot slot = EquipSlot::Head;
    EXPECT_TRUE(Gear::WithItem(c, Item(c, third), &slot).has_value());
    EXPECT_EQ(slot, EquipSlot::Ring1);
}

TEST(Gear, WhatCountsAsBetter) {
    CharacterState c = Hunter();
    const int32_t strong = Own(c, "revolver_officer", Rarity::Epic, 20);
    // One level above the hunter's 20, so it cannot be worn however strong it is.
    const int32_t tooHigh = Own(c, "revolver_officer", Rarity::Legendary, 21);
    const int32_t sabre = Own(c, "sabre_officer", Rarity::Legendary, 20);
    const int32_t buckler = Own(c, "buckler", Rarity::Legendary, 20);
    EquipSlot slot;
    EXPECT_TRUE(Gear::IsBetter(c, Item(c, strong), slot));
    EXPECT_EQ(slot, EquipSlot::Weapon);
    EXPECT_FALSE(Gear::IsBetter(c, Item(c, tooHigh)));
    // Best rarity at the right level, but a weapon of another path.
    EXPECT_FALSE(Gear::IsBetter(c, Item(c, sabre)));
    EXPECT_FALSE(Gear::IsBetter(c, Item(c, buckler))); // another path's offhand over a worn one
    EXPECT_FALSE(Gear::IsBetter(c, Item(c, 1)));       // worn
    // Empties the offhand, which changes the answer for the same buckler.
    c.Equipped[1] = 0;
    EXPECT_TRUE(Gear::IsBetter(c, Item(c, buckler))); // into an empty offhand slot it is judged
    const auto gains = Gear::Gains(c);
    ASSERT_FALSE(gains.empty());
    // Gains lists only items that pass the threshold, so a small improvement does not appear at
    // all.
    for (const auto& [uid, gain] : gains)
        EXPECT_GT(gain, Gear::BetterBy) << uid;
    const std::set<int32_t> best = Gear::BestCandidates(c, &gains);
    EXPECT_TRUE(best.contains(strong));
    EXPECT_FALSE(best.contains(tooHigh));
}

TEST(Gear, EquipBestWearsTheStrongestSetAndPaysWhatItCarries) {
    CharacterState c = Hunter();
    const CharacterState before = c;
    // The starter kit is already the best set here: nothing is changed and nothing is charged.
    EXPECT_TRUE(Gear::EquipBest(c).empty());
    EXPECT_EQ(c, before);
    const Forge::Cost none = Gear::EquipBestCost(c);
    EXPECT_EQ(none.Materials, 0);
    EXPECT_EQ(none.Gold, 0);

    // Uid 3 relies on the order in which GiveStarterKit hands out its items.
    Inventory::Find(c, 3)->Upgrade = 4; // the worn coat
    c.Materials = 1000;
    c.Gold = 100000;
    const int32_t weapon = Own(c, "revolver_officer", Rarity::Epic, 20);
    const int32_t coat = Own(c, "leather_vest", Rarity::Rare, 20);
    const int32_t ring = Own(c, "band_brass", Rarity::Rare, 20);
    // Own adds no affixes, so the ring is given one that raises attack and has a reason to be
    // chosen.
    Inventory::Find(c, ring)->Affixes = {{AffixKind::AtkPct, 9}};
    // The new coat takes over the +4 of the worn one, for a price. The worn weapon has no levels,
    // so its replacement carries none.
    const Gear::Carried carried = Gear::CarriedUpgrade(c, Item(c, coat), EquipSlot::Body);
    EXPECT_EQ(carried.Upgrade, 4);
    EXPECT_TRUE(carried.Paid);
    EXPECT_EQ(Gear::CarriedUpgrade(c, Item(c, weapon), EquipSlot::Weapon).Upgrade, 0);
    // Asked before EquipBest, as afterwards there is nothing left to change and the cost would be
    // zero.
    const Forge::Cost cost = Gear::EquipBestCost(c);
    EXPECT_EQ(c.Materials, 1000); // the cost is found on a copy
    const auto done = Gear::EquipBest(c);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(c.Equipped[0], weapon);
    EXPECT_EQ(c.Equipped[3], coat);
    EXPECT_EQ(c.Equipped[7], ring);
    EXPECT_EQ(Item(c, coat).Upgrade, 4);
    EXPECT_EQ(c.Materials, 1000 - cost.Materials);
    EXPECT_EQ(c.Gold, 100000 - cost.Gold);
    // Without this the two purse checks above would also pass if nothing had been charged.
    EXPECT_GT(cost.Materials, 0);
    // A second call finds nothing better, so repeating it costs nothing.
    EXPECT_TRUE(Gear::EquipBest(c).empty());
}

TEST(Gear, WorseListsOnlyWhatLosesNothing) {
    CharacterState c = Hunter();
    const int32_t plain = Own(c, "bowler");
    // A rare hat of level 20 goes on, which makes the plain one already in the bag worse.
    c.Equipped[2] = Own(c, "bowler", Rarity::Rare, 20);
    const int32_t worse = Own(c, "bowler");
    const int32_t locked = Own(c, "bowler");
    Inventory::Find(c, locked)->Locked = true;
    const int32_t epic = Own(c, "bowler", Rarity::Epic);
    const int32_t upgraded = Own(c, "bowler");
    Inventory::Find(c, upgraded)->Upgrade = 2;
    // Nothing is worn on the hands, so there is nothing for the gloves to be worse than.
    const int32_t noSlot = Own(c, "work_gloves");
    const int32_t otherPath = Own(c, "sabre_cavalry");
    const int32_t tooHigh = Own(c, "bowler", Rarity::Common, 25);
    // The rarity is a ceiling: the epic hat stays out. So do the locked, the upgraded, the other
    // path's and the too high items, each of which would lose something.
    const std::vector<int32_t> list = Gear::Worse(c, Rarity::Rare);
    EXPECT_EQ(list, (std::vector<int32_t>{plain, worse}));
    (void)epic;
    (void)noSlot;
    (void)otherPath;
    (void)tooHigh;
}

TEST(ItemInsight, QualityAndIdleElements) {
    ItemState rare;
    rare.Rarity = Rarity::Rare;
    rare.Level = 10;
    const double avg = AffixDB::Get(AffixKind::Hp)->Average(10); // 48
    // A rare affix runs from 0.8 to 1.1 of the average, and quality is the place within that
    // range: 0.95 is (0.95 - 0.8) / 0.3 = 0.5. Values outside are held to 0 and 1.
    EXPECT_NEAR(ItemInsight::Quality(rare, {AffixKind::Hp, avg * 0.8}), 0, 1e-9);
    EXPECT_DOUBLE_EQ(ItemInsight::Quality(rare, {AffixKind::Hp, avg * 1.1}), 1);
    EXPECT_NEAR(ItemInsight::Quality(rare, {AffixKind::Hp, avg * 0.95}), 0.5, 1e-9);
    EXPECT_EQ(ItemInsight::Quality(rare, {AffixKind::Hp, avg * 2}), 1);
    EXPECT_EQ(ItemInsight::Quality(rare, {AffixKind::Hp, 0}), 0);
    ItemState common = rare;
    common.Rarity = Rarity::Common;
    // A common item gets full quality even for a value of 0, and so does an unknown affix kind
    // below.
    EXPECT_EQ(ItemInsight::Quality(common, {AffixKind::Hp, 0}), 1);
    EXPECT_EQ(ItemInsight::Quality(rare, {static_cast<AffixKind>(40), 0}), 1);

    Combat::HeroSetup hero;
    // Physical damage is not reported as idle even for a hero with no skills set, and health is no
    // element at all.
    EXPECT_FALSE(ItemInsight::Idle(hero, {AffixKind::DamagePhysical, 5}).has_value());
    EXPECT_FALSE(ItemInsight::Idle(hero, {AffixKind::Hp, 5}).has_value());
    const auto idle = ItemInsight::Idle(hero, {AffixKind::DamageFire, 5});
    ASSERT_TRUE(idle.has_value());
    EXPECT_EQ(*idle, "żadna umiejętność w zestawie nie zadaje ognia");
    // A skill of the set that deals the element silences the warning.
    for (const Combat::SkillDef* s : Combat::SkillDB::All())
        if (s->Multiplier > 0 && s->Damage == Combat::DamageType::Occult) {
            // Any of the hero's skill places will do; the first occult skill that deals damage is
            // enough.
            hero.Skills[2] = s->Id;
            break;
        }
    EXPECT_FALSE(ItemInsight::Idle(hero, {AffixKind::DamageOccult, 5}).has_value());
}

TEST(Market, GainsJudgeEachListedItemAlone) {
    CharacterState c = Hunter();
    ItemState strong;
    strong.Base = "revolver_officer";
    strong.Rarity = Rarity::Epic;
    strong.Level = 20;
    // Differs from the uids in the hunter's bag, as a listed item belongs to somebody else.
    strong.Uid = 900;
    ItemState weak;
    weak.Base = "bowler";
    ItemState lost;
    lost.Base = "lost_base";
    const ItemState items[] = {strong, weak, lost};
    // The copy is what Gains must leave as it was.
    const CharacterState before = c; // NOLINT(performance-unnecessary-copy-initialization)
    const std::vector<double> gains = Game::Market::Gains(c, items);
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_GT(gains[0], Gear::BetterBy);
    // An item with an unknown base still keeps its place in the result, with a gain of 0, so
    // results line up with the items by index.
    EXPECT_EQ(gains[2], 0);
    EXPECT_EQ(c, before);
}

TEST(Market, GainsOfManyItemsAreEachItemJudgedAlone) {
    // Both fingers are ringed, so a ring is tried on either; the items span every kind, rarity
    // and level around the hunter's.
    CharacterState c = Hunter(18);
    c.Equipped[7] = Own(c, "signet");
    c.Equipped[8] = Own(c, "cameo");
    // A fixed seed gives the same 160 items each run, so the counts at the end are stable.
    Rng rng(11, 5);
    std::vector<ItemState> items;
    for (int i = 0; i < 160; ++i)
        items.push_back(
            Loot::Create(rng, 8 + i % 14, static_cast<Rarity>(i % RarityCount), std::nullopt, -1, false));
    const std::vector<double> gains = Game::Market::Gains(c, items);
    ASSERT_EQ(gains.size(), items.size());
    // The divisor for each gain: a result of 1.2 would mean a hunter 20 percent stronger than now.
    const double current = Gear::Power(c, Combat::HeroBuilder::From(c));
    int better = 0;
    int betterRings = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // A fresh copy for each item, because Receive adds to the inventory and earlier items must
        // not influence later ones.
        CharacterState alone = c;
        const ItemState& item = Item(alone, Game::Market::Receive(alone, items[i]));
        EquipSlot slot;
        // Stays 0 when the item is no improvement; otherwise it becomes the ratio of new power to
        // current power.
        double expected = 0;
        if (Gear::IsBetter(alone, item, slot))
            expected = Gear::Power(alone, *Gear::WithItem(alone, item, slot)) / current;
        // Exact equality on doubles: any shortcut Gains takes over many items must still give the
        // very same number as this slow way.
        EXPECT_EQ(gains[i], expected) << "item " << i << " " << item.Base.str();
        better += expected > 0;
        betterRings += expected > 0 && ItemDB::Get(item.Base)->Kind == ItemKind::Ring;
    }
    // These three keep the loop meaningful: some items must help, some must not, and at least one
    // ring must be an improvement so that the choice of finger is exercised.
    EXPECT_GT(better, 0);
    EXPECT_LT(better, static_cast<int>(items.size()));
    EXPECT_GT(betterRings, 0);
}
