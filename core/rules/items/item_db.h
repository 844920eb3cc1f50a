// The item bases: the static definition of every item type, and the table of all thirty.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/items/item_types.h"

namespace Taluma::Core::Items {

struct ItemBase {
    std::string Id;
    std::string NamePl; // Polish source of the display name
    ItemKind Kind = ItemKind::Weapon;
    int32_t Path = -1; // WeaponPath of a weapon or path-bound offhand; -1 = any path
    int32_t MinLevel = 1;
    int32_t AttackTicks = 12; // weapons only, as are the three below
    int32_t Drum = 6;         // 0 = a melee weapon
    int32_t ReloadTicks = 15;
    double DamageFactor = 1.0;
    double ArmorShare = 0.0; // share of the level's armour; 0 = none
    std::string Model;
    int32_t Tier = 0; // variant of the model within its family, by rising MinLevel

    // The display name in the current language.
    std::string_view Name() const;
};

namespace ItemDB {

inline constexpr std::string_view Revolver = "revolver";
inline constexpr std::string_view Carbine = "carbine";
inline constexpr std::string_view SabreModel = "sabre";
inline constexpr std::string_view Broadsword = "broadsword";
inline constexpr std::string_view Razor = "razor";
inline constexpr std::string_view Dagger = "dagger";
inline constexpr double MeleeFactor = 1.1;
inline constexpr double BladeFactor = 0.9;

inline constexpr WeaponPath PlayablePaths[3] = {WeaponPath::Firearm, WeaponPath::Sabre, WeaponPath::Blades};

// Every base in table order, weapons first. Built once; safe to read from any thread.
std::span<const ItemBase> Bases();

// The base of an id; null for an empty or unknown id. Points into the static table.
const ItemBase* Get(std::string_view id);

bool Playable(const ItemBase& b);

// Ring1 for Ring and for any value outside Weapon..Amulet.
EquipSlot SlotOf(ItemKind k);

inline constexpr int AnyPath = -2;

// The bases that may drop at a level, newest first: one per path for path-bound bases, two
// path-less ones. Loot picks from this list by index, so its order is a rule.
std::vector<const ItemBase*> Droppable(ItemKind kind, int32_t level, int32_t path);

} // namespace ItemDB

// The item number formulas. Each product is a separate double operation in the order written.
namespace ItemBalance {

inline constexpr double RarityMult[RarityCount] = {1.0, 1.08, 1.16, 1.26, 1.36};
inline constexpr int AffixCount[RarityCount] = {0, 1, 2, 3, 3};
inline constexpr double RollMin[RarityCount] = {0.0, 0.7, 0.8, 0.9, 1.0};
inline constexpr double RollMax[RarityCount] = {0.0, 1.0, 1.1, 1.2, 1.3};
inline constexpr double UpgradeStep = 0.05;

// Index into the five-entry rarity tables. A rarity from outside (the wire takes any number)
// is clamped, so a bad value reads as the nearest real rarity and never leaves the table.
constexpr int RarityIndex(Rarity r) {
    const auto v = static_cast<int32_t>(r);
    return v < 0 ? 0 : (v >= RarityCount ? RarityCount - 1 : v);
}

double WeaponDamage(int32_t level);
double ArmorDefense(int32_t level);
double Implicit(const ItemState& i);
bool HasImplicit(const ItemBase* b);
double BlowDamage(const ItemState& i, const ItemBase* b);
double Defense(const ItemState& i, const ItemBase* b);
double AffixValue(const ItemState& i, const ItemBase* b, const Affix& a);

} // namespace ItemBalance

} // namespace Taluma::Core::Items
