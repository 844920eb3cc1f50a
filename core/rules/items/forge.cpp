// The smith's rules.
#include "core/rules/items/forge.h"

#include <algorithm>

#include "core/rules/items/inventory.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Items::Forge {

// Prices and carries out upgrade attempts and transfers, and works out the salvage refund.
// CanUpgrade and CanTransfer hold the rules and change nothing; Upgrade and Transfer run them
// first and touch the character only on None. Transfer costs and refunds are sums of the per-step
// prices, so a change to Materials or Gold moves them too.
bool Unlocked(const CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

int64_t Materials(int32_t to, int32_t itemLevel) {
    // Step 5 on a level 20 item costs 10 × 3 = 30.
    const double factor = static_cast<double>(itemLevel) / 10 + 1;
    return Num::RoundLong(static_cast<double>(to + to) * factor);
}

int64_t Gold(int32_t to, int32_t itemLevel) {
    // Grows with the square of the step: step 5 at level 20 costs 250 × 5 = 1250.
    const double steps = static_cast<double>(to) * GoldPerLevel * static_cast<double>(to);
    const double factor = static_cast<double>(itemLevel) / 5 + 1;
    return Num::RoundLong(steps * factor);
}

double Chance(int32_t to, int32_t fails) {
    // Guards the index to - 1 below.
    if (to < 1 || to > MaxUpgrade)
        return 0;
    // Step 10 starts at 0.6; three failures make it 0.9, and from the fourth on it is capped at 1.
    return std::min(1.0, Chances[to - 1] + static_cast<double>(std::max(0, fails)) * PityStep);
}

bool Upgradable(const ItemState* item, const ItemBase* b) {
    if (item == nullptr || b == nullptr)
        return false;
    return b->Kind == ItemKind::Weapon || b->ArmorShare > 0 || !item->Affixes.empty();
}

ErrorCode CanUpgrade(const CharacterState& c, const ItemState* item) {
    // The order decides which error is reported, and the null check must precede the first use of
    // the item.
    if (!Unlocked(c))
        return ErrorCode::ForgeLocked;
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    if (!Upgradable(item, ItemDB::Get(item->Base)))
        return ErrorCode::NothingToUpgrade;
    if (item->Upgrade >= MaxUpgrade)
        return ErrorCode::MaxUpgrade;
    if (c.Materials < Materials(item->Upgrade + 1, item->Level))
        return ErrorCode::NotEnoughMaterials;
    if (c.Gold < Gold(item->Upgrade + 1, item->Level))
        return ErrorCode::NotEnoughGold;
    return ErrorCode::None;
}

ErrorCode Upgrade(CharacterState& c, int32_t uid, Rng& rng, bool& success) {
    success = false;
    ItemState* item = Inventory::Find(c, uid);
    // Find's result goes in unchecked, since CanUpgrade turns null into ItemNotFound.
    const ErrorCode code = CanUpgrade(c, item);
    if (code != ErrorCode::None)
        return code;
    const int32_t to = item->Upgrade + 1;
    c.Materials -= Materials(to, item->Level);
    const double chance = Chance(to, item->UpgradeFails);
    const double roll = rng.Value();
    success = roll < chance;
    if (success) {
        item->Upgrade = to;
        // CanUpgrade has already required this gold, even though a failed attempt does not spend
        // it.
        c.Gold -= Gold(to, item->Level);
        item->UpgradeFails = 0;
    } else {
        item->UpgradeFails += 1;
    }
    return ErrorCode::None;
}

Cost TransferCost(const ItemState& from, const ItemState& to) {
    int64_t materials = 0;
    int64_t gold = 0;
    // Levels that travel may hold any number; only the steps 1..MaxUpgrade exist, and an
    // unbounded range would run for billions of steps or overflow the counter.
    const int32_t first = std::max(1, std::min(to.Upgrade, MaxUpgrade) + 1);
    // Moving level 8 onto an item at level 5 sums steps 6, 7 and 8.
    const int32_t last = std::min(from.Upgrade, MaxUpgrade);
    for (int32_t s = first; s <= last; ++s) {
        materials += Materials(s, to.Level);
        gold += Gold(s, to.Level);
    }
    Cost cost;
    // A transfer costs at least one material, while the gold may round to 0.
    cost.Materials = std::max<int64_t>(1, Num::RoundLong(TransferFee * static_cast<double>(materials)));
    cost.Gold = Num::RoundLong(TransferFee * static_cast<double>(gold));
    return cost;
}

ErrorCode CanTransfer(const CharacterState& c, const ItemState* from, const ItemState* to) {
    if (!Unlocked(c))
        return ErrorCode::ForgeLocked;
    // The same item on both sides is refused, as Transfer would end by setting its level to 0.
    if (from == nullptr || to == nullptr || from == to)
        return ErrorCode::ItemNotFound;
    const ItemBase* fromBase = ItemDB::Get(from->Base);
    const ItemBase* toBase = ItemDB::Get(to->Base);
    if (fromBase == nullptr || toBase == nullptr || fromBase->Kind != toBase->Kind)
        return ErrorCode::WrongSlot;
    if (!Upgradable(to, toBase))
        return ErrorCode::NothingToUpgrade;
    if (to->Upgrade >= from->Upgrade)
        return ErrorCode::BadRequest;
    const Cost cost = TransferCost(*from, *to);
    if (c.Materials < cost.Materials)
        return ErrorCode::NotEnoughMaterials;
    if (c.Gold < cost.Gold)
        return ErrorCode::NotEnoughGold;
    return ErrorCode::None;
}

ErrorCode Transfer(CharacterState& c, int32_t fromUid, int32_t toUid) {
    ItemState* from = Inventory::Find(c, fromUid);
    ItemState* to = Inventory::Find(c, toUid);
    const ErrorCode code = CanTransfer(c, from, to);
    if (code != ErrorCode::None)
        return code;
    // Priced before the levels below change, because the cost depends on both.
    const Cost cost = TransferCost(*from, *to);
    c.Materials -= cost.Materials;
    c.Gold -= cost.Gold;
    to->Upgrade = from->Upgrade;
    to->UpgradeFails = 0;
    from->Upgrade = 0;
    from->UpgradeFails = 0;
    return ErrorCode::None;
}

int64_t SalvageRefund(const ItemState& item) {
    int64_t sum = 0;
    // Level 3 on a level 10 item sums 4 + 8 + 12 = 24 materials and refunds 12.
    const int32_t steps = std::min(MaxUpgrade, item.Upgrade);
    for (int32_t s = 1; s <= steps; ++s)
        sum += Materials(s, item.Level);
    return Num::RoundLong(SalvageRefundShare * static_cast<double>(sum));
}

} // namespace Taluma::Core::Items::Forge
