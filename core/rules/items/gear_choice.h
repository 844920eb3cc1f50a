// Choosing gear by power: the slot an item goes to, whether it is better, equipping the best
// set, the upgrades that equipping carries over, the gains of bag items and the ones that are
// safe to salvage. Every trial runs on a copy of the character; only EquipBest changes the
// character it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Core::Items::Gear {

using Game::CharacterState;

// A ring goes to the first free finger, else to the first.
EquipSlot SlotFor(const CharacterState& c, const ItemBase& b);
bool BothFingersTaken(const CharacterState& c, const ItemBase& b);

// The hero the character would field with the item (already owned) worn in a slot; none when
// the equip is refused.
std::optional<Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item, EquipSlot slot);
// The same, choosing the slot; with both rings worn, the finger where the hero is stronger.
std::optional<Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item, EquipSlot* chosen);

// Better when it raises power above the current power times BetterBy.
bool IsBetter(const CharacterState& c, const ItemState& item, EquipSlot& slot);
bool IsBetter(const CharacterState& c, const ItemState& item);
// The same against the current power already known, giving the trial's power as well: judging
// many items against one set of gear builds the current hero once.
bool IsBetter(const CharacterState& c, const ItemState& item, double current, EquipSlot& slot, double& power);

struct Carried {
    int32_t Upgrade = 0; // the level carried over; 0 = none
    Forge::Cost Cost;
    bool Paid = false; // the character can pay the fee, so the forge carries it
};
// What wearing the item in the slot would take over from the item worn there.
Carried CarriedUpgrade(const CharacterState& c, const ItemState& item, EquipSlot slot);
// What EquipBest would spend on carried upgrades.
Forge::Cost EquipBestCost(const CharacterState& c);
// Equips the best item one at a time, each pass judged against the gear of the last; returns
// the (uid, slot) pairs in the order equipped.
std::vector<std::pair<int32_t, EquipSlot>> EquipBest(CharacterState& c);
// Power with each better bag item over the current power, in inventory order.
std::vector<std::pair<int32_t, double>> Gains(const CharacterState& c);
// The best gain of each item kind (the two rings share one).
std::set<int32_t> BestCandidates(const CharacterState& c,
                                 const std::vector<std::pair<int32_t, double>>* gains);
// Bag items that lose nothing by being salvaged.
std::vector<int32_t> Worse(const CharacterState& c, Rarity upTo);

} // namespace Taluma::Core::Items::Gear
