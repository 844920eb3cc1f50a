// The reference character of a level and path, built from fixed rules.
#include "core/rules/combat/reference_hero.h"

#include <algorithm>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Core::Combat::HeroBuilder {

namespace {

using Items::AffixKind;
using Items::ItemKind;

// Builds a character from level and path alone, so the same input gives the same hero for
// balancing. Attributes come from the balance curves, items from a fixed table of slots with two
// affixes each, and skills from sets chosen by level. The skill set is picked after level, mastery
// and passives are in place, since it depends on what the character has unlocked. Reference then
// sends the result through the same builder as a saved character.
struct RefSlot {
    ItemKind Kind;
    bool PathBound;
    // Affix kinds; Primary stands for the path's primary attribute.
    int First, Second;
};

// Affix kinds serve as array indices, so a negative number cannot be mistaken for one.
constexpr int Primary = -1;

// Slot order; each item carries two affixes.
constexpr RefSlot Slots[Items::SlotCount] = {
    {ItemKind::Weapon, true, static_cast<int>(AffixKind::AtkPct), static_cast<int>(AffixKind::CritRating)},
    {ItemKind::Offhand, true, static_cast<int>(AffixKind::Hp), static_cast<int>(AffixKind::StartZeal)},
    {ItemKind::Head, false, static_cast<int>(AffixKind::Hp), static_cast<int>(AffixKind::CooldownPct)},
    {ItemKind::Body, false, static_cast<int>(AffixKind::Hp), static_cast<int>(AffixKind::PotionPct)},
    {ItemKind::Hands, false, static_cast<int>(AffixKind::Hp), static_cast<int>(AffixKind::CritRating)},
    {ItemKind::Feet, false, static_cast<int>(AffixKind::Hp), static_cast<int>(AffixKind::Dodge)},
    {ItemKind::Amulet, false, Primary, static_cast<int>(AffixKind::CritRating)},
    {ItemKind::Ring, false, static_cast<int>(AffixKind::Vitality), static_cast<int>(AffixKind::Hp)},
    {ItemKind::Ring, false, Primary, static_cast<int>(AffixKind::CritMult)},
};

Items::Affix RefAffix(int kind, Items::Stat primary, int32_t level) {
    const auto k =
        kind == Primary
            ? static_cast<AffixKind>(static_cast<int>(AffixKind::Strength) + static_cast<int>(primary))
            : static_cast<AffixKind>(kind);
    const Items::AffixDef* def = Items::AffixDB::Get(k);
    // Takes 95 percent of the average roll for the level, so an average of 20 gives 19; a kind
    // without a definition gives 0.
    return Items::Affix{.Kind = k, .Value = def ? def->Average(level) * 0.95 : 0};
}

bool Unlocked(const Game::CharacterState& c, std::string_view skill) {
    return Game::Mastery::Unlocked(c, SkillDB::Get(skill));
}

// The reference skill set of the path at this level, or none.
const SkillSet* ChosenSet(const Game::CharacterState& c, int32_t level, Items::WeaponPath path) {
    // Tested from the highest level down, and a missing unlock falls through to an earlier set. At
    // level 35 the Necropolis set applies if skill_kneecap is unlocked, otherwise the Factories
    // set is tried.
    if (path == Items::WeaponPath::Firearm) {
        if (level >= ManorLevel && Unlocked(c, "skill_kneecap"))
            return &ManorFirearm;
        if (level >= NecropolisLevel && Unlocked(c, "skill_kneecap"))
            return &NecropolisFirearm;
        if (level >= FactoriesLevel && Unlocked(c, "skill_explosive_round"))
            return &FactoriesFirearm;
        if (Unlocked(c, PiercingShot))
            return &DocksFirearm;
    } else if (path == Items::WeaponPath::Blades) {
        if (level >= ManorLevel && Unlocked(c, BladeFrenzy))
            return &ManorBlades;
        // Needs no unlock: Resolve replaces a skill of this set that is still locked.
        if (level >= FactoriesLevel)
            return &FactoriesBlades;
        if (Unlocked(c, UnderArmour))
            return &DocksBlades;
    }
    // Without a set no loadout is stored, and Resolve starts from the path's default skills.
    return nullptr;
}

} // namespace

int32_t RefUpgrade(int32_t level, bool weapon) {
    // Level 28 gives 2 steps, so +2 for the weapon and 2 × 6 / 3 = +4 for armour. Below 27 the
    // difference is zero or negative and is held at 0.
    return std::max(0, std::min(RefWeaponUpgrade, level - 26)) * (weapon ? 3 : 6) / 3;
}

Game::CharacterState ReferenceCharacter(int32_t level, Items::WeaponPath path) {
    Game::CharacterState c;
    c.Name = "Ref";
    c.Level = level;
    const auto pathIndex = static_cast<size_t>(path);
    if (pathIndex < c.PathMastery.size())
        c.PathMastery[pathIndex] = Game::Mastery::AtLevel(level);
    Game::PassiveDB::SpendReference(c, path);

    const Items::Stat primary = PrimaryOf(path);
    // PrimaryOf does not return Vitality for any path, so the next assignment cannot overwrite
    // this one.
    c.Stats[static_cast<size_t>(primary)] = static_cast<int32_t>(CombatBalance::RefPrimary(level));
    c.Stats[static_cast<size_t>(Items::Stat::Vitality)] =
        static_cast<int32_t>(CombatBalance::RefVitality(level));
    c.UnspentPoints = 0;

    for (int slot = 0; slot < Items::SlotCount; ++slot) {
        const RefSlot& s = Slots[slot];
        const auto bases =
            Items::ItemDB::Droppable(s.Kind, level, s.PathBound ? static_cast<int32_t>(path) : -1);
        // The slot stays empty; for a missing weapon the hero builder puts in its service
        // revolver.
        if (bases.empty())
            continue;
        Items::ItemState item;
        // Equipped refers to items by this number, so the two rings need different ones even when
        // they share a base.
        item.Uid = c.NextItemUid++;
        item.Base = bases.front()->Id;
        item.Level = level;
        // Rare lies below Epic, so the reference hero gets no aura bonus.
        item.Rarity = Items::Rarity::Rare;
        item.Affixes = {RefAffix(s.First, primary, level), RefAffix(s.Second, primary, level)};
        const bool upgraded =
            s.Kind != ItemKind::Offhand && s.Kind != ItemKind::Amulet && s.Kind != ItemKind::Ring;
        if (upgraded && Items::Forge::Upgradable(&item, bases.front()))
            item.Upgrade = RefUpgrade(level, s.Kind == ItemKind::Weapon);
        c.Inventory.push_back(item);
        c.Equipped[slot] = item.Uid;
    }

    if (const SkillSet* set = ChosenSet(c, level, path)) {
        PathLoadout loadout{.Path = static_cast<int32_t>(path)};
        for (size_t i = 0; i < set->size(); ++i)
            loadout.Skills[i] = (*set)[i];
        // Stored without the checks of Loadout::Set; Resolve tests the skills again when the hero
        // is built.
        c.Loadouts.push_back(loadout);
    }
    return c;
}

HeroSetup Reference(int32_t level, Items::WeaponPath path) {
    return From(ReferenceCharacter(level, path));
}

} // namespace Taluma::Core::Combat::HeroBuilder
