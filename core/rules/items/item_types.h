// The enumerations of items and the owned-item record that travels inside a character.
#pragma once

#include "core/rules/values.h"

namespace Taluma::Core::Items {

// Fixes the numbers that item code computes with and defines the record it fills. Several
// enumerations index arrays or are walked by counting from zero, so their values must stay gapless
// and agree with the Count constant beside them; the IsValid overloads test a raw number against
// that range. An ItemState names its base by id and holds its own rolled Affix list.
enum class WeaponPath : int32_t { Sabre = 0, Heavy = 1, Blades = 2, Firearm = 3, Alchemy = 4, Occult = 5 };
TALUMA_WIRE_ENUM(WeaponPath, "Taluma.Core.Items")
inline constexpr int PathCount = 6;

// Slots 0 to 6 carry the same numbers as the item kinds; kind Ring, 7, has two slots, 7 and 8.
enum class EquipSlot : int32_t {
    Weapon = 0,
    Offhand = 1,
    Head = 2,
    Body = 3,
    Hands = 4,
    Feet = 5,
    Amulet = 6,
    Ring1 = 7,
    Ring2 = 8
};
TALUMA_WIRE_ENUM(EquipSlot, "Taluma.Core.Items")
inline constexpr int SlotCount = 9;

enum class ItemKind : int32_t {
    Weapon = 0,
    Offhand = 1,
    Head = 2,
    Body = 3,
    Hands = 4,
    Feet = 5,
    Amulet = 6,
    Ring = 7
};
TALUMA_WIRE_ENUM(ItemKind, "Taluma.Core.Items")
inline constexpr int KindCount = 8;

enum class Rarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
TALUMA_WIRE_ENUM(Rarity, "Taluma.Core.Items")
inline constexpr int RarityCount = 5;

enum class Stat : int32_t {
    Strength = 0,
    Dexterity = 1,
    Precision = 2,
    Intelligence = 3,
    Vitality = 4,
    Luck = 5
};
inline constexpr int StatCount = 6;

// Order matters: resistances and damage kinds each run physical, fire, acid, frost, shock, occult,
// and other code reaches them by adding 0 to 5 to the first. A kind inserted in the middle
// renumbers all that follow.
enum class AffixKind : int32_t {
    AtkPct,
    Hp,
    Defense,
    CritRating,
    CritMult,
    AttackSpeed,
    CooldownPct,
    StartZeal,
    ResistPhysical,
    ResistFire,
    ResistAcid,
    ResistFrost,
    ResistShock,
    ResistOccult,
    DamagePhysical,
    DamageFire,
    DamageAcid,
    DamageFrost,
    DamageShock,
    DamageOccult,
    EliteDamage,
    StatusPower,
    Penetration,
    Dodge,
    HpRegen,
    PotionPct,
    Strength,
    Dexterity,
    Precision,
    Intelligence,
    Vitality,
    Luck
};
TALUMA_WIRE_ENUM(AffixKind, "Taluma.Core.Items")
inline constexpr int AffixKindCount = 32;

// True for values that index the five-entry rarity tables; the wire accepts any number.
constexpr bool IsValid(Rarity r) {
    return static_cast<int32_t>(r) >= 0 && static_cast<int32_t>(r) < RarityCount;
}
constexpr bool IsValid(AffixKind k) {
    return static_cast<int32_t>(k) >= 0 && static_cast<int32_t>(k) < AffixKindCount;
}
constexpr bool IsValid(EquipSlot s) {
    return static_cast<int32_t>(s) >= 0 && static_cast<int32_t>(s) < SlotCount;
}

struct Affix {
    AffixKind Kind = AffixKind::AtkPct;
    // The rolled amount itself, not the roll factor; Quality divides it by the level's average to
    // get the factor back.
    double Value = 0;

    TALUMA_WIRE(Affix, "Taluma.Core.Items", Kind, Value)
    friend bool operator==(const Affix&, const Affix&) = default;
};

// One owned item, worn or carried.
struct ItemState {
    int32_t Uid = 0;
    Text Base;
    int32_t Level = 1;
    // The type is qualified because the member of the same name hides it inside the struct.
    Items::Rarity Rarity = Items::Rarity::Common;
    List<Affix> Affixes = List<Affix>::Empty();
    int32_t Upgrade = 0;
    int32_t UpgradeFails = 0;
    bool Bound = false;
    // Id of the legendary effect that Loot::Create draws for a Legendary item; NameOf prefers its
    // name to the base's.
    Text Effect;
    bool Locked = false;
    int32_t TransmuteSlot = -1;
    int32_t Transmutes = 0;
    List<Affix> Offer = List<Affix>::Empty();

    TALUMA_WIRE(ItemState, "Taluma.Core.Items", Uid, Base, Level, Rarity, Affixes, Upgrade, UpgradeFails,
                Bound, Effect, Locked, TransmuteSlot, Transmutes, Offer)
    friend bool operator==(const ItemState&, const ItemState&) = default;
};

} // namespace Taluma::Core::Items
