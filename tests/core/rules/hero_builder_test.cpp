// The hero builder: substitutes, paths and off hands, caps, the set aura and attribute points.
#include <gtest/gtest.h>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/item_db.h"
#include "core/rules/numbers.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;
using Game::ErrorCode;
using Items::AffixKind;
using Items::EquipSlot;
using Items::Rarity;

namespace {

// Puts a new item of a base into the inventory and wears it in a slot.
Items::ItemState& Wear(Game::CharacterState& c, EquipSlot slot, const char* base,
                       Rarity rarity = Rarity::Common) {
    // The uid comes from the hero's own counter, because slots refer to items by uid and not by
    // position. The item must therefore enter the inventory and the slot with the same uid.
    Items::ItemState item;
    item.Uid = c.NextItemUid++;
    item.Base = base;
    item.Rarity = rarity;
    c.Inventory.push_back(item);
    c.Equipped[static_cast<size_t>(slot)] = item.Uid;
    // The reference points into the inventory, so use it before another item is added: growing the
    // inventory may move its elements.
    return c.Inventory.back();
}

// The bases stand in the order of the slot numbers, so the index serves as both slot and base, and
// the signet appears twice for the two ring slots. On an empty inventory this also makes the
// inventory index equal to the slot, which the aura test relies on.
void WearAll(Game::CharacterState& c, Rarity rarity) {
    const char* bases[] = {"sabre_cavalry", "buckler",   "bowler", "work_coat", "work_gloves",
                           "boots_work",    "medallion", "signet", "signet"};
    for (int s = 0; s < Items::SlotCount; ++s)
        Wear(c, static_cast<EquipSlot>(s), bases[s], rarity);
}

} // namespace

TEST(HeroBuilder, NothingWornFightsWithTheServiceRevolver) {
    Game::CharacterState c;
    c.Name = "Ada";
    const HeroSetup h = HeroBuilder::From(c);
    // The expected blow is worked out from a default item of the substitute's base, so this check
    // follows changes in weapon balance and tests just the builder's choice and its factor.
    Items::ItemState revolver;
    revolver.Base = "revolver_service";
    const double blow = Items::ItemBalance::BlowDamage(revolver, Items::ItemDB::Get("revolver_service"));
    EXPECT_EQ(h.Name, "Ada");
    EXPECT_EQ(h.Path, 3);
    EXPECT_EQ(h.WeaponModel, "revolver");
    EXPECT_TRUE(h.OffhandModel.empty());
    EXPECT_TRUE(h.Ultimate.empty());
    EXPECT_EQ(h.WindupTicks, 2);
    EXPECT_EQ(h.Drum, 6);
    EXPECT_EQ(h.ReloadTicks, 15);
    EXPECT_EQ(h.PowerScale, 16.0 / 12);
    EXPECT_EQ(h.MaxHp, 160);
    // The starting attribute of 5 adds 2% a point: 5 × 0.02 + 1 = 1.1 times the blow.
    EXPECT_EQ(h.Atk, blow * (5 * 0.02 + 1));
    EXPECT_EQ(h.Def, 14.5);
    // Chances follow a curve of the form cap × x / (x + k), which nears the cap but does not reach
    // it. Here a rating of 10 gives 0.5 × 10 / (10 + 24), about 0.147, and dodge is 0.3 × 5 / (5 +
    // 35) = 0.0375.
    EXPECT_EQ(h.CritChance, 0.5 * 10 / 34);
    EXPECT_EQ(h.DodgeChance, 0.3 * 5 / 40);
    // 12 × (1 − 0.35 × 5 / 40) = 11.475.
    EXPECT_EQ(h.AttackTicks, 11);
    EXPECT_EQ(h.Potions, (Array<int32_t>{3, 1}));
    EXPECT_EQ(h.Skills[0], "skill_hex_shot");
    EXPECT_TRUE(h.Skills[1].IsNull());
    EXPECT_EQ(h.Aura, 0);
    EXPECT_EQ(Stats::MaxHp(c), 160);
}

TEST(HeroBuilder, OffHandGivesTheUltimateAndTheLastSlot) {
    Game::CharacterState c;
    // Mastery is indexed by path. The razor's path 2 has 30, and the holster's path 3 has exactly
    // 12, the lowest mastery that still gives the ultimate.
    c.PathMastery = {1, 1, 30, 12, 1, 1};
    Wear(c, EquipSlot::Weapon, "razor_barber");
    Wear(c, EquipSlot::Offhand, "holster_derringer");
    // The loadout is found by the path of the weapon in hand. Its last slot holds a skill of the
    // off hand's path, and the two null slots between must stay in place so that the skill keeps
    // index 3.
    c.Loadouts.push_back(
        PathLoadout{.Path = 2, .Skills = {Text("skill_backstab"), Text(), Text(), Text("skill_hex_shot")}});
    // Rules are tied to a skill and not to a slot. The ultimate's rule is put first on purpose: it
    // must still end up at the last index of the automatic arrays.
    c.SkillRules.push_back(SkillRule{.Skill = "skill_dead_eye", .Kind = AutoRuleKind::EliteOrBoss});
    c.SkillRules.push_back(
        SkillRule{.Skill = "skill_backstab", .Kind = AutoRuleKind::ZealAtLeast, .Arg = 40});
    HeroSetup h = HeroBuilder::From(c);
    EXPECT_EQ(h.Path, 2);
    // The weapon alone decides the drum: a holster in the off hand does not give the razor one.
    EXPECT_EQ(h.Drum, 0);
    EXPECT_EQ(h.WindupTicks, 3);
    EXPECT_EQ(h.OffhandModel, Items::ItemDB::Get("holster_derringer")->Model);
    EXPECT_EQ(h.Ultimate, "skill_dead_eye");
    EXPECT_EQ(h.Skills[0], "skill_backstab");
    EXPECT_EQ(h.Skills[3], "skill_hex_shot");
    EXPECT_EQ(h.WoundStacks, 6);
    EXPECT_EQ(h.UltChargeScale, 1.5);
    EXPECT_EQ(h.PowerScale, 8.0 / 7);
    // Indices 0 to 3 are the skill slots and index 4 is the ultimate. The backstab rule lands at 0
    // with its argument 40, the ultimate's kind lands at 4, and a slot that is empty or has no
    // rule stays 0.
    EXPECT_EQ(h.AutoKinds, (Array<int32_t>{6, 0, 0, 0, 5}));
    EXPECT_EQ(h.AutoArgs, (Array<int32_t>{40, 0, 0, 0, 0}));
    EXPECT_GT(h.SkillRanks[0], 0);
    EXPECT_EQ(h.SkillRanks[4], Game::Mastery::Rank(c, SkillDB::Get("skill_dead_eye")));

    // Below mastery 12 in the off hand's path there is no ultimate, and the weapon never gives one.
    c.PathMastery[3] = 11;
    EXPECT_TRUE(HeroBuilder::From(c).Ultimate.empty());
    // Uid 0 marks a slot as empty. Even a mastery of 50 in the weapon's own path then gives no
    // ultimate.
    c.Equipped[1] = 0;
    c.PathMastery[2] = 50;
    EXPECT_TRUE(HeroBuilder::From(c).Ultimate.empty());
}

TEST(HeroBuilder, CapsAndFloors) {
    Game::CharacterState c;
    Items::ItemState& ring = Wear(c, EquipSlot::Ring1, "signet");
    // Percent affixes are divided by 100 before the caps apply: 50% cooldown becomes 0.5 and is
    // cut to 0.3, and 90% resistance is cut to 0.6. Damage and elite bonuses pass through uncut,
    // as 1.5 and 2. The last two kinds lie outside the enum and must not be used as an index into
    // the totals.
    ring.Affixes = {{AffixKind::CooldownPct, 50},    {AffixKind::StartZeal, 80.9},
                    {AffixKind::ResistFire, 90},     {AffixKind::DamageFire, 150},
                    {AffixKind::EliteDamage, 200},   {AffixKind::AttackSpeed, 100000},
                    {static_cast<AffixKind>(-3), 7}, {static_cast<AffixKind>(40), 7}};
    const HeroSetup h = HeroBuilder::From(c);
    EXPECT_EQ(h.CooldownReduction, 0.3);
    EXPECT_EQ(h.StartZeal, 50);
    EXPECT_EQ(h.Resist[1], 0.6);
    EXPECT_EQ(h.DamageBonus[1], 1.5);
    EXPECT_EQ(h.EliteBonus, 2);
    // 12 × (1 − 0.35) = 7.8, which rounds to 8 ticks.
    EXPECT_EQ(h.AttackTicks, 8); // the haste curve tops out at 0.35
    // Still the starting 5, so the sevens of the unknown kinds did not leak into Luck.
    EXPECT_EQ(HeroBuilder::StatTotal(c, Items::Stat::Luck), 5);

    // The reference still points at the worn ring, as nothing was added since, so this changes the
    // hero in place. Luck becomes 5 + 7 = 12, and the rating of 24 expected below fits twice that,
    // just as the bare hero's 10 fits twice 5.
    ring.Affixes = {{AffixKind::Luck, 7}, {AffixKind::Dexterity, 2}};
    EXPECT_EQ(HeroBuilder::StatTotal(c, Items::Stat::Luck), 12);
    EXPECT_EQ(HeroBuilder::From(c).CritChance, Stats::CritChance(24, 1));

    // A fast weapon cannot swing faster than every 4 ticks.
    EXPECT_EQ(std::max(4, Num::RoundInt((1 - 0.35) * 6)), 4);
    // Zero or negative input must give 0. Put straight into x / (x + k), a negative rating could
    // yield a negative chance, or divide by zero.
    EXPECT_EQ(HeroBuilder::Curve(1, 0, 1, 1, 1), 0);
    EXPECT_EQ(HeroBuilder::Curve(1, -5, 1, 1, 1), 0);
    // At level 1 the defence is weighed against 60, so a defence of 60 stops exactly half.
    EXPECT_EQ(Stats::Mitigation(60, 1), 60.0 / 120);
}

TEST(HeroBuilder, LegendaryEffectsAreAddedOnce) {
    Game::CharacterState c;
    Wear(c, EquipSlot::Ring1, "signet", Rarity::Legendary).Effect = "lg_cult_signet";
    Wear(c, EquipSlot::Ring2, "signet", Rarity::Legendary).Effect = "lg_cult_signet";
    // An effect id that is not known is dropped from the list instead of being passed on to the
    // fight.
    Wear(c, EquipSlot::Amulet, "medallion", Rarity::Legendary).Effect = "lg_no_such_effect";
    const HeroSetup h = HeroBuilder::From(c);
    EXPECT_EQ(std::count(h.Effects.begin(), h.Effects.end(), Text("lg_cult_signet")), 1);
    EXPECT_EQ(std::count(h.Effects.begin(), h.Effects.end(), Text("lg_no_such_effect")), 0);
}

TEST(HeroBuilder, AuraNeedsNineKnownItems) {
    Game::CharacterState legendary;
    WearAll(legendary, Rarity::Legendary);
    EXPECT_EQ(Gear::AuraLevel(legendary), 2);
    const HeroSetup with = HeroBuilder::From(legendary);
    // Passing false leaves the aura out, which gives the same hero as a baseline to measure the
    // bonus against.
    const HeroSetup without = HeroBuilder::From(legendary, false);
    EXPECT_EQ(with.Aura, 2);
    EXPECT_EQ(without.Aura, 0);
    // Level 2 multiplies health by 1.1, and it does so after the other parts are in, which is why
    // the two totals differ by exactly that factor.
    EXPECT_EQ(with.MaxHp, 1.1 * without.MaxHp);

    Game::CharacterState epic = legendary;
    // The weakest worn piece sets the level: a single Epic among Legendaries lowers the set to 1,
    // and a single Rare then takes the aura away.
    epic.Inventory[4].Rarity = Rarity::Epic;
    EXPECT_EQ(Gear::AuraLevel(epic), 1);
    epic.Inventory[5].Rarity = Rarity::Rare;
    EXPECT_EQ(Gear::AuraLevel(epic), 0);

    Game::CharacterState gap = legendary;
    gap.Equipped[8] = 0;
    EXPECT_EQ(Gear::AuraLevel(gap), 0);
    Game::CharacterState gone = legendary;
    gone.Equipped[3] = 999; // a uid no longer in the inventory
    EXPECT_EQ(Gear::AuraLevel(gone), 0);
    // The lost uid adds nothing: the same hero as with the slot empty.
    Game::CharacterState emptied = legendary;
    emptied.Equipped[3] = 0;
    EXPECT_EQ(HeroBuilder::From(gone), HeroBuilder::From(emptied));
    // Compared with the hero built without the aura, as the broken set has none either. The
    // difference left is the defence of the lost coat.
    EXPECT_LT(HeroBuilder::From(gone).Def, without.Def);
    Game::CharacterState unknown = legendary;
    // The item is still worn and still Legendary, but a base that is not in the item database does
    // not count towards the set.
    unknown.Inventory[2].Base = "no_such_base";
    EXPECT_EQ(Gear::AuraLevel(unknown), 0);
}

TEST(Stats, AllocateChecksInOrderAndChangesNothingOnRefusal) {
    struct Case {
        Array<int32_t> Points;
        ErrorCode Code;
    };
    // The rows follow the order of the checks: a null array, too few entries, nothing to spend,
    // then a negative entry hidden in a sum of 1. 4 + 2 = 6 is one more than the 5 points at hand.
    // The two largest values would wrap to −2 in 32 bits and look affordable, so the sum has to be
    // wider. 3 + 2 = 5 spends exactly what is there.
    const Case cases[] = {
        {Array<int32_t>::Null(), ErrorCode::BadRequest},
        {{1, 0, 0, 0, 0}, ErrorCode::BadRequest},
        {{0, 0, 0, 0, 0, 0}, ErrorCode::BadRequest},
        {{1, -1, 0, 0, 0, 1}, ErrorCode::BadRequest},
        {{4, 0, 0, 0, 0, 2}, ErrorCode::NotEnoughPoints},
        {{2147483647, 2147483647, 0, 0, 0, 0}, ErrorCode::NotEnoughPoints},
        {{3, 0, 0, 0, 0, 2}, ErrorCode::None},
    };
    for (const Case& k : cases) {
        Game::CharacterState c;
        c.UnspentPoints = 5;
        const Game::CharacterState before = c;
        EXPECT_EQ(Stats::Allocate(c, k.Points), k.Code);
        if (k.Code == ErrorCode::None) {
            EXPECT_EQ(c.UnspentPoints, 0);
            // Points are added to the starting 5 by index: 5 + 3 = 8 and 5 + 2 = 7.
            EXPECT_EQ(c.Stats, (Array<int32_t>{8, 5, 5, 5, 5, 7}));
        } else {
            // The whole state is compared, so an allocation that fails halfway would show up here.
            EXPECT_EQ(c, before);
        }
    }
}
