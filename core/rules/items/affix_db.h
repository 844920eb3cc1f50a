// The affix kinds' definitions: name, percentage or points, the average at an item level, and
// the item kinds that may carry each.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/items/item_types.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Items {

struct AffixDef {
    AffixKind Kind = AffixKind::AtkPct;
    std::string NamePl;
    bool Percent = false;
    double (*AverageAt)(int32_t level) = nullptr;
    std::vector<ItemKind> Kinds;

    std::string_view Name() const;
    double Average(int32_t level) const { return AverageAt(level); }
    bool Carries(ItemKind k) const;
};

namespace AffixDB {

// Null for a kind outside the table (the wire takes any number).
const AffixDef* Get(AffixKind k);

// The definitions an item kind may carry, by ascending kind. A new list: loot and
// transmutation remove entries from it.
std::vector<const AffixDef*> For(ItemKind kind);

// One affix drawn out of the pool (which definition, then where its value falls between the low and
// high shares of its average at the level), to one decimal. The pool must not be empty.
Affix Draw(Rng& rng, std::vector<const AffixDef*>& pool, double low, double high, int32_t level);

// The union of kind groups in reading order, each kind once.
std::vector<ItemKind> Of(std::initializer_list<std::span<const ItemKind>> groups);

inline constexpr ItemKind Weapon[] = {ItemKind::Weapon};
inline constexpr ItemKind Armor[] = {ItemKind::Head, ItemKind::Body, ItemKind::Hands, ItemKind::Feet,
                                     ItemKind::Offhand};
inline constexpr ItemKind Jewel[] = {ItemKind::Amulet, ItemKind::Ring};
inline constexpr ItemKind Any[] = {ItemKind::Weapon, ItemKind::Offhand, ItemKind::Head,   ItemKind::Body,
                                   ItemKind::Hands,  ItemKind::Feet,    ItemKind::Amulet, ItemKind::Ring};

} // namespace AffixDB

} // namespace Taluma::Core::Items
