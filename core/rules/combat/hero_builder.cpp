// The hero builder: worn items, passives, mastery and aura into the fight's hero.
#include "core/rules/combat/hero_builder.h"

#include <algorithm>
#include <array>

#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

using Items::AffixKind;
using Items::EquipSlot;
using Items::Stat;
using Items::WeaponPath;

namespace Gear {

// Turns a saved character into the numbers a fight runs on. Affixes of worn items and passive
// nodes are added up in one array indexed by affix kind, and attributes, ratings and percentages
// are then read from it on top of the stored attributes. The weapon fixes the path, so it is
// settled before passives, mastery and skills are asked. Effects, ultimate and ranks come late
// because they build on what earlier steps left in the setup. The aura follows the lowest rarity
// worn and multiplies only hit points and attack.
int32_t AuraLevel(const Game::CharacterState& c) {
    int lowest = Items::RarityCount - 1;
    for (int slot = 0; slot < Items::SlotCount; ++slot) {
        const Items::ItemState* item = Items::Inventory::Worn(c, static_cast<EquipSlot>(slot));
        // One empty slot or unknown base cancels the aura, however rare the other items are.
        if (item == nullptr || Items::ItemDB::Get(item->Base) == nullptr)
            return 0;
        lowest = std::min(lowest, Items::ItemBalance::RarityIndex(item->Rarity));
    }
    if (lowest == static_cast<int>(Items::Rarity::Legendary))
        return 2;
    if (lowest == static_cast<int>(Items::Rarity::Epic))
        return 1;
    return 0;
}

} // namespace Gear

namespace HeroBuilder {

namespace {

using Sums = std::array<double, Affixes>;

double Sum(const Sums& sum, AffixKind k) {
    return sum[static_cast<size_t>(k)];
}

// Stored attribute plus its affix sum.
double Attr(const Game::CharacterState& c, const Sums& sum, Stat s) {
    // Relies on the attribute affix kinds following Strength in the same order as Stat; reordering
    // either enumeration would credit affixes to the wrong attribute.
    return static_cast<double>(Stats::Get(c, s)) +
           sum[static_cast<size_t>(AffixKind::Strength) + static_cast<size_t>(s)];
}

// Kinds index the array directly, so one outside the enumeration is skipped rather than written
// out of bounds.
void AddItemAffixes(const Items::ItemState& item, Sums& sum) {
    const Items::ItemBase* base = Items::ItemDB::Get(item.Base);
    for (const Items::Affix& a : item.Affixes)
        if (Items::IsValid(a.Kind))
            sum[static_cast<size_t>(a.Kind)] += Items::ItemBalance::AffixValue(item, base, a);
}

} // namespace

Stat PrimaryOf(WeaponPath p) {
    switch (p) {
    case WeaponPath::Sabre:
    case WeaponPath::Heavy:
        return Stat::Strength;
    case WeaponPath::Blades:
        return Stat::Dexterity;
    case WeaponPath::Firearm:
        return Stat::Precision;
    default:
        return Stat::Intelligence;
    }
}

int32_t SkillTicks(WeaponPath p) {
    switch (p) {
    case WeaponPath::Blades:
        return 8;
    case WeaponPath::Firearm:
        return 16;
    default:
        return 12;
    }
}

// The result climbs towards cap without reaching it, and a higher level needs more rating for the
// same share. With cap 0.35, r 80, a 30, b 5 and level 10 it is 0.35 × 80 / 160 = 0.175. The early
// return also keeps a negative r from bringing the divisor to zero.
double Curve(double cap, double r, double a, double b, int32_t level) {
    if (r <= 0)
        return 0;
    return cap * r / (r + a + b * level);
}

double StatTotal(const Game::CharacterState& c, Stat s) {
    double total = Stats::Get(c, s);
    const auto kind =
        static_cast<AffixKind>(static_cast<int32_t>(AffixKind::Strength) + static_cast<int32_t>(s));
    for (int slot = 0; slot < Items::SlotCount; ++slot) {
        const Items::ItemState* item = Items::Inventory::Worn(c, static_cast<EquipSlot>(slot));
        if (item == nullptr)
            continue;
        const Items::ItemBase* base = Items::ItemDB::Get(item->Base);
        for (const Items::Affix& a : item->Affixes)
            if (a.Kind == kind)
                total += Items::ItemBalance::AffixValue(*item, base, a);
    }
    return total;
}

HeroSetup From(const Game::CharacterState& c, bool withAura) {
    const int32_t level = c.Level;
    Sums sum{};

    // 1. Item affixes, slot by slot.
    for (int slot = 0; slot < Items::SlotCount; ++slot)
        if (const Items::ItemState* item = Items::Inventory::Worn(c, static_cast<EquipSlot>(slot)))
            AddItemAffixes(*item, sum);

    // 2. The weapon, or an unsaved service revolver in its place.
    const Items::ItemState* worn = Items::Inventory::Worn(c, EquipSlot::Weapon);
    const Items::ItemBase* weaponBase = worn ? Items::ItemDB::Get(worn->Base) : nullptr;
    Items::ItemState substitute;
    // The substitute is declared outside this block because worn points at it until the function
    // ends. The affixes are already summed by now, so a worn item that is no weapon still
    // contributes its own.
    if (weaponBase == nullptr || weaponBase->Kind != Items::ItemKind::Weapon) {
        substitute.Base = "revolver_service";
        worn = &substitute;
        weaponBase = Items::ItemDB::Get(substitute.Base);
    }
    const Items::ItemState& weapon = *worn;
    const auto path = static_cast<WeaponPath>(weaponBase->Path);
    const double blow = Items::ItemBalance::BlowDamage(weapon, weaponBase);

    // 3. The off hand.
    int32_t offhandPath = -1;
    Text offhandModel;
    if (const Items::ItemState* off = Items::Inventory::Worn(c, EquipSlot::Offhand)) {
        const Items::ItemBase* b = Items::ItemDB::Get(off->Base);
        // Without a valid off hand the path stays -1, which later rules out the ultimate.
        if (b != nullptr && b->Kind == Items::ItemKind::Offhand) {
            offhandPath = b->Path;
            offhandModel = b->Model;
        }
    }

    // 4. Passive affix nodes; attributes are read only from here on.
    Game::PassiveDB::AddAffixes(c, path, offhandPath, sum);

    // 6. Armour.
    double armour = 0;
    for (int slot = 0; slot < Items::SlotCount; ++slot)
        if (const Items::ItemState* item = Items::Inventory::Worn(c, static_cast<EquipSlot>(slot)))
            armour += Items::ItemBalance::Defense(*item, Items::ItemDB::Get(item->Base));

    // 7 and 8. Twist and aura.
    const int32_t twist = Game::Mastery::TwistLevel(Game::Mastery::Of(c, path));
    const int32_t aura = withAura ? Gear::AuraLevel(c) : 0;
    const double t = 1 + Gear::AuraStep * aura;

    // 9. The numbers.
    HeroSetup h;
    h.Name = c.Name;
    h.WeaponModel = weaponBase->Model;
    h.WeaponTier = weaponBase->Tier;
    h.Level = level;
    h.Path = static_cast<int32_t>(path);
    h.OffhandModel = offhandModel;
    // Level 10 with Vitality 20 and no affixes gives 240 + 280 = 520; aura 2 makes it 572. Flat
    // hit points sit inside the bracket, so the aura raises them too.
    h.MaxHp = t * ((Attr(c, sum, Stat::Vitality) * 12 + (level * 20 + 80)) + Sum(sum, AffixKind::Hp));
    // Measured against the weapon's base swing, not the hastened one: a Firearm with AttackTicks 8
    // gets 16 / 8 = 2.
    h.PowerScale = static_cast<double>(SkillTicks(path)) / weaponBase->AttackTicks;
    h.Aura = aura;
    // The attack percentage adds to the attribute's share instead of multiplying it: a primary of
    // 50 and 20 percent give 2 + 0.2 = 2.2 times the blow.
    h.Atk = t * (blow * ((Attr(c, sum, PrimaryOf(path)) * 0.02 + 1) + Sum(sum, AffixKind::AtkPct) / 100));
    h.Def = armour + ((Attr(c, sum, Stat::Vitality) + (2 * level + 5)) + 0.5 * Attr(c, sum, Stat::Strength)) +
            Sum(sum, AffixKind::Defense);
    h.CritChance = Stats::CritChance(2 * Attr(c, sum, Stat::Luck) + Sum(sum, AffixKind::CritRating), level);
    h.CritMultiplier = Sum(sum, AffixKind::CritMult) / 100 + 1.5;
    h.DodgeChance = Stats::DodgeChance(Attr(c, sum, Stat::Dexterity) + Sum(sum, AffixKind::Dodge), level);
    const double haste =
        Curve(0.35, Attr(c, sum, Stat::Dexterity) + Sum(sum, AffixKind::AttackSpeed), 30, 5, level);
    // Haste stays below 0.35, and short swings also meet the floor: 5 ticks at haste 0.34 come to
    // 3.3 and are lifted to 4.
    h.AttackTicks = std::max(4, Num::RoundInt((1 - haste) * weaponBase->AttackTicks));
    // A drum of 0 marks a weapon without one, and twist must not give it one; a drum of 6 with
    // twist 2 becomes 8.
    h.Drum = weaponBase->Drum > 0 ? weaponBase->Drum + twist : 0;
    h.WindupTicks = weaponBase->Drum > 0 ? 2 : 3;
    h.ReloadTicks = weaponBase->ReloadTicks;
    h.Penetration =
        Curve(0.4, Attr(c, sum, Stat::Precision) + Sum(sum, AffixKind::Penetration), 30, 5, level);
    h.StatusPower =
        Curve(1, Attr(c, sum, Stat::Intelligence) + Sum(sum, AffixKind::StatusPower), 40, 6, level);
    h.EliteBonus = Sum(sum, AffixKind::EliteDamage) / 100;
    h.CooldownReduction = std::min(0.3, Sum(sum, AffixKind::CooldownPct) / 100);
    h.StartZeal = Num::TruncInt(std::min(50.0, Sum(sum, AffixKind::StartZeal)));
    h.HpRegen = Sum(sum, AffixKind::HpRegen);
    h.PotionBonus = Sum(sum, AffixKind::PotionPct) / 100;
    h.Skills = Loadout::Resolve(c, path, offhandPath);
    h.Potions = {3, 1};
    if (path == WeaponPath::Blades) {
        h.WoundStacks = twist + 5;
        h.UltChargeScale = 1.5;
    }
    if (path == WeaponPath::Sabre)
        h.GardaTicks += 5 * twist;

    // 10. Special nodes and keystones of the weapon's tree.
    Game::PassiveDB::ApplySpecials(c, path, h);

    // 11. Legendary effects of the worn items, each once.
    Array<Text> effects = h.Effects;
    effects.MarkPresent();
    for (int slot = 0; slot < Items::SlotCount; ++slot) {
        const Items::ItemState* item = Items::Inventory::Worn(c, static_cast<EquipSlot>(slot));
        if (item == nullptr || Items::LegendaryDB::Get(item->Effect) == nullptr)
            continue;
        // The list begins with what the setup already holds, so an effect present there or on two
        // items enters once.
        if (std::find(effects.begin(), effects.end(), item->Effect) == effects.end())
            effects.push_back(item->Effect);
    }
    h.Effects = std::move(effects);

    // 12. The ultimate comes from the off hand alone.
    if (offhandPath >= 0) {
        const SkillDef* ult = SkillDB::UltimateOf(offhandPath);
        if (ult != nullptr && Game::Mastery::Unlocked(c, ult))
            h.Ultimate = ult->Id;
    }

    // 13. Ranks and automatic rules per slot; slot 4 is the ultimate.
    for (int k = 0; k < 5; ++k) {
        // Needs the skills and the ultimate to be final. A slot whose id finds no skill gets rank,
        // kind and argument 0.
        const Text& id = k < 4 ? h.Skills[k] : h.Ultimate;
        const SkillDef* s = SkillDB::Get(id);
        h.SkillRanks[k] = s ? Game::Mastery::Rank(c, s) : 0;
        std::optional<SkillRule> rule = s ? AutoRules::Of(c, s->Id) : std::nullopt;
        h.AutoKinds[k] = rule ? static_cast<int32_t>(rule->Kind) : 0;
        h.AutoArgs[k] = rule ? rule->Arg : 0;
    }

    // 14. Resistances (at most 0.6) and damage bonuses.
    for (int i = 0; i < DamageTypeCount; ++i) {
        // The resistance kinds must stand in damage type order for this index to fit. A sum of 75
        // is held at 0.6, while the damage bonus has no cap.
        h.Resist[i] = std::min(0.6, sum[static_cast<size_t>(AffixKind::ResistPhysical) + i] / 100);
        h.DamageBonus[i] = sum[static_cast<size_t>(AffixKind::DamagePhysical) + i] / 100;
    }
    return h;
}

} // namespace HeroBuilder

} // namespace Taluma::Core::Combat
