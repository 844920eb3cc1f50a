// Choosing gear by the power of the hero it makes.
#include "core/rules/items/gear_choice.h"

#include <algorithm>
#include <map>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/inventory.h"

namespace Taluma::Core::Items::Gear {

namespace {

// Ranks gear by building the hero an item would make and comparing Power, rather than by scoring
// the item itself. Judge is the shared test: it drops items that are ruled out beforehand, has
// WithItem equip a copy of the character, and weighs the result against the current power.
// EquipBest, Gains and Worse measure that current power before looping over the inventory. It
// holds only while the worn gear stays the same, so EquipBest measures it again on each pass.
double CurrentPower(const CharacterState& c) {
    return Power(c, Combat::HeroBuilder::From(c));
}

// Whether the item's path rules it out before any trial.
bool OffPath(const CharacterState& c, const ItemBase& b) {
    // Cast to a plain number because ItemBase stores its path as an int32_t, where a negative
    // value means no path.
    const auto held = static_cast<int32_t>(Game::Mastery::Held(c));
    // An offhand of another path still gets a trial while the offhand slot is empty; once
    // something is worn there it is ruled out. A weapon of another path is ruled out either way.
    if (b.Kind == ItemKind::Offhand && b.Path != held)
        return Inventory::WornUid(c, EquipSlot::Offhand) != 0;
    return b.Kind == ItemKind::Weapon && b.Path != held;
}

// IsBetter with the power of the trial, so callers need not build the hero twice.
bool Judge(const CharacterState& c, const ItemState& item, double current, EquipSlot& slot, double& power) {
    // Both outputs are set before any early return, so callers can read them after a false result.
    slot = EquipSlot::Weapon;
    power = 0;
    const ItemBase* b = ItemDB::Get(item.Base);
    if (b == nullptr || item.Level > c.Level || Inventory::IsWorn(c, item.Uid) || OffPath(c, *b))
        return false;
    const std::optional<Combat::HeroSetup> setup = WithItem(c, item, &slot);
    if (!setup)
        return false;
    // Power is filled in even when the answer is false, so a non-zero power does not by itself
    // mean the item is better.
    power = Power(c, *setup);
    return power > current * BetterBy;
}

} // namespace

EquipSlot SlotFor(const CharacterState& c, const ItemBase& b) {
    if (b.Kind != ItemKind::Ring)
        return ItemDB::SlotOf(b.Kind);
    if (Inventory::WornUid(c, EquipSlot::Ring1) == 0)
        return EquipSlot::Ring1;
    if (Inventory::WornUid(c, EquipSlot::Ring2) == 0)
        return EquipSlot::Ring2;
    // With both fingers taken this is only a default: WithItem tries both fingers itself, while
    // Worse uses it to pick the ring whose upgrade level it compares.
    return EquipSlot::Ring1;
}

bool BothFingersTaken(const CharacterState& c, const ItemBase& b) {
    return b.Kind == ItemKind::Ring && Inventory::WornUid(c, EquipSlot::Ring1) != 0 &&
           Inventory::WornUid(c, EquipSlot::Ring2) != 0;
}

std::optional<Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item, EquipSlot slot) {
    // Equip runs on the copy and looks the item up by uid, so the item must already be in c's
    // inventory. Equip may also move the replaced item's upgrade level across and charge the fee,
    // so the trial hero includes that gain.
    CharacterState copy = c;
    if (Inventory::Equip(copy, item.Uid, slot) != Game::ErrorCode::None)
        return std::nullopt;
    return Combat::HeroBuilder::From(copy);
}

std::optional<Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item, EquipSlot* chosen) {
    EquipSlot unused;
    EquipSlot& slot = chosen != nullptr ? *chosen : unused;
    slot = EquipSlot::Weapon;
    const ItemBase* b = ItemDB::Get(item.Base);
    if (b == nullptr)
        return std::nullopt;
    slot = SlotFor(c, *b);
    if (!BothFingersTaken(c, *b))
        return WithItem(c, item, slot);
    // Each finger gets its own copy of c, so the second trial does not see the ring placed by the
    // first.
    std::optional<Combat::HeroSetup> first = WithItem(c, item, EquipSlot::Ring1);
    std::optional<Combat::HeroSetup> second = WithItem(c, item, EquipSlot::Ring2);
    if (first && second) {
        // Strictly greater, so equal power goes to the first finger. If only one trial succeeds,
        // that one decides; if both fail, the result is empty and slot reads Ring2.
        const bool secondStronger = Power(c, *second) > Power(c, *first);
        slot = secondStronger ? EquipSlot::Ring2 : EquipSlot::Ring1;
        return secondStronger ? second : first;
    }
    if (first) {
        slot = EquipSlot::Ring1;
        return first;
    }
    slot = EquipSlot::Ring2;
    return second;
}

// Builds the current hero on every call; loops over many items should use the overload that takes
// the current power.
bool IsBetter(const CharacterState& c, const ItemState& item, EquipSlot& slot) {
    double power = 0;
    return Judge(c, item, CurrentPower(c), slot, power);
}

bool IsBetter(const CharacterState& c, const ItemState& item) {
    EquipSlot slot;
    return IsBetter(c, item, slot);
}

bool IsBetter(const CharacterState& c, const ItemState& item, double current, EquipSlot& slot,
              double& power) {
    return Judge(c, item, current, slot, power);
}

Carried CarriedUpgrade(const CharacterState& c, const ItemState& item, EquipSlot slot) {
    Carried result;
    const ItemState* worn = Inventory::Worn(c, slot);
    // There is something to carry only when the worn item is a different one with a strictly
    // higher upgrade: worn 5 over 2 carries, 3 over 3 does not. The early returns leave Upgrade at
    // 0.
    if (worn == nullptr || worn->Uid == item.Uid || item.Upgrade >= worn->Upgrade || !Forge::Unlocked(c))
        return result;
    const ItemBase* itemBase = ItemDB::Get(item.Base);
    const ItemBase* wornBase = ItemDB::Get(worn->Base);
    if (itemBase == nullptr || wornBase == nullptr || itemBase->Kind != wornBase->Kind ||
        !Forge::Upgradable(&item, itemBase))
        return result;
    result.Cost = Forge::TransferCost(*worn, item);
    result.Paid = Forge::CanTransfer(c, worn, &item) == Game::ErrorCode::None;
    // The full level of the worn item, not the difference: worn 5 over 2 gives 5. It is set even
    // when Paid is false, so callers must check both.
    result.Upgrade = worn->Upgrade;
    return result;
}

Forge::Cost EquipBestCost(const CharacterState& c) {
    // Plays the whole equip sequence on a copy and takes the difference, because which fees fall
    // due depends on the order in which items are equipped.
    CharacterState copy = c;
    EquipBest(copy);
    return Forge::Cost{c.Materials - copy.Materials, c.Gold - copy.Gold};
}

std::vector<std::pair<int32_t, EquipSlot>> EquipBest(CharacterState& c) {
    std::vector<std::pair<int32_t, EquipSlot>> equipped;
    // Each pass equips at most one item, so this bounds the loop even if the choices kept
    // displacing each other. Normally it ends earlier, when no item is better.
    const size_t passes = c.Inventory.size() + 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        // Measured anew on each pass, since the last equip changed the hero the remaining items
        // are judged against.
        const double current = CurrentPower(c);
        const double bar = current * BetterBy;
        int32_t bestUid = 0;
        EquipSlot bestSlot = EquipSlot::Weapon;
        double bestPower = 0;
        bool found = false;
        for (const ItemState& item : c.Inventory) {
            EquipSlot slot;
            double power = 0;
            // The trial's power is the power with the item in the slot IsBetter chose.
            if (!Judge(c, item, current, slot, power))
                continue;
            // Equal power keeps the item that comes first in the inventory.
            if (power > bar && (!found || power > bestPower)) {
                found = true;
                bestUid = item.Uid;
                bestSlot = slot;
                bestPower = power;
            }
        }
        // Equip waits until the scan is over because it changes the character being iterated. Only
        // the uid and slot are kept from the scan, not a pointer to the item. A refusal ends the
        // run.
        if (!found || Inventory::Equip(c, bestUid, bestSlot) != Game::ErrorCode::None)
            break;
        equipped.emplace_back(bestUid, bestSlot);
    }
    return equipped;
}

std::vector<std::pair<int32_t, double>> Gains(const CharacterState& c) {
    std::vector<std::pair<int32_t, double>> gains;
    const double current = CurrentPower(c);
    // Gains are ratios to the current power, so without a positive one there is nothing to divide
    // by.
    if (current <= 0)
        return gains;
    for (const ItemState& item : c.Inventory) {
        EquipSlot slot;
        double power = 0;
        if (!Judge(c, item, current, slot, power))
            continue;
        // A ratio, not a difference: power 120 against a current 100 gives 1.2.
        const double gain = power / current;
        const auto known = std::ranges::find_if(gains, [&](const auto& g) { return g.first == item.Uid; });
        if (known != gains.end())
            known->second = gain;
        else
            gains.emplace_back(item.Uid, gain);
    }
    return gains;
}

std::set<int32_t> BestCandidates(const CharacterState& c,
                                 const std::vector<std::pair<int32_t, double>>* gains) {
    // Declared outside the branch because gains points at it for the rest of the function.
    std::vector<std::pair<int32_t, double>> own;
    if (gains == nullptr) {
        own = Gains(c);
        gains = &own;
    }
    std::map<ItemKind, std::pair<int32_t, double>> best;
    for (const auto& [uid, gain] : *gains) {
        const ItemState* item = Inventory::Find(c, uid);
        const ItemBase* b = item != nullptr ? ItemDB::Get(item->Base) : nullptr;
        if (b == nullptr)
            continue;
        const auto it = best.find(b->Kind);
        // Strictly greater, so the earlier entry of a kind wins a tie. Uids that c no longer owns
        // were skipped above.
        if (it == best.end() || gain > it->second.second)
            best[b->Kind] = {uid, gain};
    }
    std::set<int32_t> uids;
    for (const auto& entry : best)
        uids.insert(entry.second.first);
    return uids;
}

std::vector<int32_t> Worse(const CharacterState& c, Rarity upTo) {
    std::vector<int32_t> uids;
    const auto held = static_cast<int32_t>(Game::Mastery::Held(c));
    const double current = CurrentPower(c);
    for (const ItemState& item : c.Inventory) {
        const ItemBase* b = ItemDB::Get(item.Base);
        // An item above the character's level is kept, since Judge would turn it down for its
        // level and not for its strength.
        if (b == nullptr || item.Locked || item.Rarity > upTo || item.Level > c.Level ||
            Inventory::IsWorn(c, item.Uid))
            continue;
        if ((b->Kind == ItemKind::Weapon || b->Kind == ItemKind::Offhand) && b->Path != held)
            continue;
        const EquipSlot slotFor = SlotFor(c, *b);
        // An empty slot keeps the item. For rings SlotFor returns a free finger if there is one,
        // so a ring is listed only when both fingers are taken.
        if (Inventory::WornUid(c, slotFor) == 0)
            continue;
        const ItemState* worn = Inventory::Worn(c, slotFor);
        // A higher upgrade than the worn item's is kept even if the item is weaker: with 2 worn,
        // an item at 4 stays and one at 2 goes on to the power test.
        if (item.Upgrade > 0 && (worn == nullptr || worn->Upgrade < item.Upgrade))
            continue;
        EquipSlot slot;
        double power = 0;
        if (Judge(c, item, current, slot, power))
            continue;
        uids.push_back(item.Uid);
    }
    return uids;
}

} // namespace Taluma::Core::Items::Gear
