// Two comments on one affix of an item: how good its roll is, and whether the hero's skills
// can use its element.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/rules/combat/combat_records.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Items::ItemInsight {

// Where the value lies within the roll range of the item's rarity, 0..1; 1 when that cannot
// be said (a common item, an unknown kind).
double Quality(const ItemState& item, const Affix& a);
// A warning when no skill of the set, nor the ultimate, deals the affix's element; none for
// other affixes and for physical damage.
std::optional<std::string> Idle(const Combat::HeroSetup& hero, const Affix& a);
std::string_view ElementGenitive(Combat::DamageType type);

} // namespace Taluma::Core::Items::ItemInsight
