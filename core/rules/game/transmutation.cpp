// Transmutation of an item's fixed affix slot.
#include "core/rules/game/transmutation.h"

#include <algorithm>

#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Game::Transmutation {

namespace {

// Lets a hero pay gold to exchange one affix of an item for one of several rolled offers.
// Transmute checks the request, takes the gold, binds the slot and stores the offers on the item;
// Pick then puts in the chosen offer or keeps the old affix, and clears the offers. Stored offers
// block another Transmute, so the two steps alternate. TransmuteSlot ties them together: -1 means
// no slot is bound yet, and once set it limits later transmutations to the same slot.
double OneDecimal(double v) {
    return Num::RoundHalfEven(v * 10) / 10;
}

// The sign is tested before the cast, which would turn a negative slot into a huge index.
bool ValidSlot(const ItemState& item, int32_t slot) {
    return slot >= 0 && static_cast<size_t>(slot) < item.Affixes.size();
}

} // namespace

bool Unlocked(const CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

// The price grows in a straight line with the number done: the first costs gold * Kills, the third
// that times 1 + 2 * Step. A negative count is taken as 0.
int64_t Cost(int32_t itemLevel, int32_t done) {
    const double gold = static_cast<double>(IdleChest::MonsterGold(std::max(1, itemLevel)));
    const double rise = static_cast<double>(std::max(0, done)) * Step + 1;
    return Num::RoundLong(gold * Kills * rise);
}

int64_t Cost(const ItemState& item) {
    return Cost(item.Level, item.Transmutes);
}

bool Transmutable(const ItemState* item) {
    return item != nullptr && !item->Affixes.empty() && Items::ItemDB::Get(item->Base) != nullptr;
}

bool Pending(const ItemState* item) {
    return item != nullptr && !item->Offer.empty();
}

bool MayChange(const ItemState& item, int32_t affix) {
    return ValidSlot(item, affix) && (item.TransmuteSlot < 0 || item.TransmuteSlot == affix);
}

// The order decides which error is reported when several apply, and the null test must come before
// the item is read.
ErrorCode CanTransmute(const CharacterState& c, const ItemState* item, int32_t affix) {
    if (!Unlocked(c))
        return ErrorCode::TransmuteLocked;
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    if (!Transmutable(item))
        return ErrorCode::NothingToTransmute;
    if (!ValidSlot(*item, affix))
        return ErrorCode::BadRequest;
    if (!MayChange(*item, affix))
        return ErrorCode::WrongAffix;
    if (!item->Offer.empty())
        return ErrorCode::OfferPending;
    if (c.Gold < Cost(*item))
        return ErrorCode::NotEnoughGold;
    return ErrorCode::None;
}

ErrorCode Transmute(CharacterState& c, int32_t uid, int32_t affix, Rng& rng) {
    ItemState* item = Items::Inventory::Find(c, uid);
    const ErrorCode code = CanTransmute(c, item, affix);
    if (code != ErrorCode::None)
        return code;
    // Paid before Transmutes rises, so the price taken is the one CanTransmute compared with the
    // hero's gold.
    c.Gold -= Cost(*item);
    item->TransmuteSlot = affix;
    item->Transmutes += 1;
    std::vector<Affix> offers = Roll(rng, *item);
    item->Offer = List<Affix>(std::move(offers));
    Chronicle::Transmuted(c);
    return ErrorCode::None;
}

std::vector<const AffixDef*> Pool(const ItemState& item) {
    const Items::ItemBase* base = Items::ItemDB::Get(item.Base);
    if (base == nullptr)
        return {};
    std::vector<const AffixDef*> pool = Items::AffixDB::For(base->Kind);
    // Removes every affix kind already on the item, including the one in the slot being changed,
    // so an offer cannot repeat any of them.
    std::erase_if(pool, [&](const AffixDef* d) {
        return std::ranges::any_of(item.Affixes, [&](const Affix& a) { return a.Kind == d->Kind; });
    });
    return pool;
}

std::pair<double, double> Rolls(const ItemState& item) {
    // A rarity below Uncommon uses Uncommon's range and one above Legendary uses Legendary's,
    // which also bounds the index.
    const int r = std::clamp(static_cast<int>(item.Rarity), static_cast<int>(Items::Rarity::Uncommon),
                             static_cast<int>(Items::Rarity::Legendary));
    return {Items::ItemBalance::RollMin[r], Items::ItemBalance::RollMax[r]};
}

// Uses the same factors and minimum level as Roll, with both ends rounded to one decimal.
std::pair<double, double> Range(const ItemState& item, const AffixDef& d) {
    const double avg = d.Average(std::max(1, item.Level));
    const auto [low, high] = Rolls(item);
    return {OneDecimal(avg * low), OneDecimal(avg * high)};
}

std::vector<Affix> Roll(Rng& rng, const ItemState& item) {
    std::vector<const AffixDef*> pool = Pool(item);
    const auto [low, high] = Rolls(item);
    const int32_t l = std::max(1, item.Level);
    std::vector<Affix> offers;
    // An empty pool ends the loop, so the result may hold fewer than Offers.
    for (int n = 0; n < Offers && !pool.empty(); ++n) {
        offers.push_back(Items::AffixDB::Draw(rng, pool, low, high, l));
    }
    return offers;
}

ErrorCode CanPick(const CharacterState&, const ItemState* item, int32_t choice) {
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    if (item->Offer.empty())
        return ErrorCode::NoOffer;
    // Choices count from 1 and 0 keeps the old affix, so with three offers 0 to 3 are valid.
    if (choice < 0 || static_cast<size_t>(choice) > item->Offer.size())
        return ErrorCode::BadRequest;
    // Pick indexes Affixes with the stored slot, so an unbound or outdated one is refused here.
    if (!ValidSlot(*item, item->TransmuteSlot))
        return ErrorCode::BadRequest;
    return ErrorCode::None;
}

ErrorCode Pick(CharacterState& c, int32_t uid, int32_t choice) {
    ItemState* item = Items::Inventory::Find(c, uid);
    const ErrorCode code = CanPick(c, item, choice);
    if (code != ErrorCode::None)
        return code;
    if (choice > 0)
        item->Affixes[static_cast<size_t>(item->TransmuteSlot)] =
            item->Offer[static_cast<size_t>(choice - 1)];
    // Offers are dropped for choice 0 as well, which frees the item for the next Transmute.
    item->Offer = List<Affix>::Empty();
    return ErrorCode::None;
}

// Shows the item as Pick would leave it, working on a copy. An invalid choice or slot gives no
// error, just unchanged affixes without offers.
ItemState WithChoice(const ItemState& item, int32_t choice) {
    ItemState copy = item;
    copy.Offer = List<Affix>::Empty();
    if (choice > 0 && static_cast<size_t>(choice) <= item.Offer.size() && ValidSlot(copy, item.TransmuteSlot))
        copy.Affixes[static_cast<size_t>(item.TransmuteSlot)] = item.Offer[static_cast<size_t>(choice - 1)];
    return copy;
}

void Clean(ItemState& item) {
    item.Offer.MarkPresent();
    // A slot that no longer fits the affixes is reset to unbound. This must come before the next
    // test, because offers without a slot have nowhere to go and are dropped.
    if (item.TransmuteSlot < -1 || (item.TransmuteSlot >= 0 && !ValidSlot(item, item.TransmuteSlot)))
        item.TransmuteSlot = -1;
    if (item.TransmuteSlot == -1)
        item.Offer = List<Affix>::Empty();
    item.Transmutes = std::max(0, item.Transmutes);
}

} // namespace Taluma::Core::Game::Transmutation
