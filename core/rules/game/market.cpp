// The market's rules over listings and the times passed in.
#include "core/rules/game/market.h"

#include <algorithm>
#include <limits>

#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Core::Game::Market {

namespace {

// What keeps a carried item off the market, in the order the refusals are given: bound to its
// owner, locked by them, or already offered in a trade.
ErrorCode Blocked(const ItemState& item) {
    // The first reason found is the one reported: an item both bound and locked answers ItemBound.
    if (item.Bound)
        return ErrorCode::ItemBound;
    if (item.Locked)
        return ErrorCode::ItemLocked;
    if (!item.Offer.empty())
        return ErrorCode::OfferPending;
    return ErrorCode::None;
}

} // namespace

bool Unlocked(const CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

int MaxListingsFor(bool premium) {
    return premium ? PremiumMaxListings : MaxListings;
}

int64_t Tax(int64_t price) {
    // Multiplying before dividing keeps the division from cutting the price short. The result is
    // rounded down, and a price so low that this gives 0 still pays 1.
    return std::max<int64_t>(1, price * TaxPercent / 100);
}

int64_t Proceeds(int64_t price) {
    // Taken from Tax() rather than computed by its own percentage, so tax and proceeds add up to
    // the price exactly, whatever the rounding.
    return price - Tax(price);
}

// Expiry is read from the clock while the state stays Open. At nowMs equal to ExpiresMs a listing
// is already expired, and Live() uses the opposite test, so an open listing is always exactly one
// of the two.
bool Expired(const MarketListing& l, int64_t nowMs) {
    return l.State == ListingState::Open && nowMs >= l.ExpiresMs;
}

bool Live(const MarketListing& l, int64_t nowMs) {
    return l.State == ListingState::Open && nowMs < l.ExpiresMs;
}

bool Waiting(const MarketListing& l, int64_t nowMs) {
    return l.State == ListingState::Sold || l.State == ListingState::Withdrawn || Expired(l, nowMs);
}

// Takes no time, so an open listing past its end still occupies one of the seller's places. A sold
// one does not, although Waiting() still reports it.
bool HoldsPlace(const MarketListing& l) {
    return l.State == ListingState::Open || l.State == ListingState::Withdrawn;
}

int PlacesHeld(std::span<const MarketListing> listings, int32_t sellerId) {
    return static_cast<int>(std::ranges::count_if(
        listings, [&](const MarketListing& l) { return l.SellerId == sellerId && HoldsPlace(l); }));
}

// The order of the checks decides which error is given when several apply. The item must be found
// before its base and its blocks can be read. The caller supplies held, counted the way
// PlacesHeld() does.
ErrorCode CanList(const CharacterState& c, int32_t uid, int64_t price, bool premium, int held) {
    if (!Unlocked(c))
        return ErrorCode::MarketLocked;
    if (price < MinPrice || price > MaxPrice)
        return ErrorCode::BadRequest;
    const ItemState* item = Items::Inventory::Find(c, uid);
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    if (Items::Inventory::IsWorn(c, uid))
        return ErrorCode::WrongSlot;
    if (Items::ItemDB::Get(item->Base) == nullptr)
        return ErrorCode::BadRequest;
    if (ErrorCode why = Blocked(*item); why != ErrorCode::None)
        return why;
    // The new listing needs a place of its own, so one below the limit passes and the limit itself
    // does not.
    if (held >= MaxListingsFor(premium))
        return ErrorCode::TooManyListings;
    return ErrorCode::None;
}

ErrorCode CanReprice(const MarketListing* l, int32_t sellerId, int64_t price, int64_t nowMs) {
    // A missing, foreign, closed or expired listing all give the same answer. Repeating the
    // current price is refused below as a bad request.
    if (l == nullptr || l->SellerId != sellerId || l->State != ListingState::Open || nowMs >= l->ExpiresMs)
        return ErrorCode::ListingGone;
    if (price < MinPrice || price > MaxPrice || price == l->Price)
        return ErrorCode::BadRequest;
    return ErrorCode::None;
}

ErrorCode CanOffer(const CharacterState& c, const ItemState* item) {
    if (item == nullptr)
        return ErrorCode::ItemNotFound;
    if (Items::Inventory::IsWorn(c, item->Uid))
        return ErrorCode::WrongSlot;
    return Blocked(*item);
}

// Takes the item out of the inventory and hands it over. It does not look at worn, bound or
// locked; CanList() and CanOffer() do, so they have to be asked first.
std::optional<ItemState> Take(CharacterState& c, int32_t uid) {
    if (uid <= 0)
        return std::nullopt;
    const auto it = std::ranges::find_if(c.Inventory, [&](const ItemState& i) { return i.Uid == uid; });
    if (it == c.Inventory.end())
        return std::nullopt;
    // Moved out before the erase, which destroys the element and invalidates the iterator.
    ItemState item = std::move(*it);
    c.Inventory.erase(it);
    return item;
}

bool Room(const CharacterState& c, bool premium) {
    return Items::Inventory::BagCount(c) < Items::Inventory::Capacity(premium);
}

// The item gets a new uid from the receiver's own counter, since its old one may already be in use
// there. Only the uid and the lock change. Space is not checked here; Room() answers that.
int32_t Receive(CharacterState& c, const ItemState& item) {
    ItemState copy = item;
    copy.Uid = c.NextItemUid;
    c.NextItemUid += 1;
    copy.Locked = false;
    c.Inventory.push_back(copy);
    return copy.Uid;
}

int KindOf(const ItemState* item) {
    if (item == nullptr)
        return -1;
    const Items::ItemBase* b = Items::ItemDB::Get(item->Base);
    return b == nullptr ? -1 : static_cast<int>(b->Kind);
}

bool Similar(const ItemState* a, const ItemState* b) {
    // Testing only a for -1 is enough: the kinds must be equal below, which rules out an unknown
    // b.
    if (a == nullptr || b == nullptr || KindOf(a) == -1)
        return false;
    // Widened to 64 bits so that the subtraction cannot overflow for extreme levels.
    const int64_t gap = static_cast<int64_t>(a->Level) - b->Level;
    return KindOf(a) == KindOf(b) && a->Rarity == b->Rarity && gap <= SimilarLevels && gap >= -SimilarLevels;
}

bool Matches(const MarketSearchMsg& f, const MarketListing& l, int32_t characterId, int64_t nowMs) {
    if (l.State != ListingState::Open || nowMs >= l.ExpiresMs || l.SellerId == characterId)
        return false;
    const ItemState* item = l.Item ? &*l.Item : nullptr;
    // A listing without an item has kind -1 and leaves here, before item is read through.
    const int kind = KindOf(item);
    if (kind == -1)
        return false;
    // Kind 0 is a real filter and a negative one means any kind; for the level bounds 0 or less
    // means no bound.
    if (f.Kind >= 0 && f.Kind != kind)
        return false;
    if (item->Rarity < f.MinRarity)
        return false;
    if (f.MinLevel > 0 && item->Level < f.MinLevel)
        return false;
    if (f.MaxLevel > 0 && item->Level > f.MaxLevel)
        return false;
    return true;
}

MarketPricesMsg Prices(const ItemState& item, std::span<const MarketListing> listings, int64_t nowMs,
                       int64_t exceptId, int32_t askerId) {
    std::vector<int64_t> sold;
    int64_t cheapest = 0;
    bool anyLive = false;
    for (const MarketListing& l : listings) {
        // The listing named by exceptId is left out of both the sales and the open offers.
        if (l.Id == exceptId || !l.Item || !Similar(&item, &*l.Item))
            continue;
        // Sales are tested first, so a listing with a recent sale goes to the median and not to
        // the cheapest price. The asker's own listings are left out only among the open ones, and
        // an askerId of 0 leaves out nobody.
        if (l.SoldMs > 0 && nowMs - l.SoldMs <= HistoryMs) {
            sold.push_back(l.Price);
        } else if (l.State == ListingState::Open && nowMs < l.ExpiresMs &&
                   (askerId == 0 || l.SellerId != askerId)) {
            // anyLive marks the first live price; comparing with the starting 0 alone would leave
            // cheapest at 0.
            if (!anyLive || l.Price < cheapest)
                cheapest = l.Price;
            anyLive = true;
        }
    }
    MarketPricesMsg p;
    p.SoldCount = static_cast<int32_t>(sold.size());
    p.SoldMedian = Median(sold);
    p.Cheapest = cheapest;
    return p;
}

// Sorts the caller's vector in place and takes the lower middle, so the result is a price really
// paid: 30, 10, 40, 20 gives index 1, which is 20, not 25.
int64_t Median(std::vector<int64_t>& prices) {
    if (prices.empty())
        return 0;
    std::ranges::sort(prices);
    return prices[(prices.size() - 1) / 2];
}

int64_t Suggested(const MarketPricesMsg* p) {
    if (p == nullptr)
        return 0;
    // Real sales outrank asking prices; with neither the answer is 0, which LowPrice() treats as
    // no reference and never warns about.
    return p->SoldMedian > 0 ? p->SoldMedian : p->Cheapest;
}

bool LowPrice(int64_t price, const MarketPricesMsg* p) {
    if (p == nullptr)
        return false;
    const int64_t reference = p->SoldMedian > 0 ? p->SoldMedian : p->Cheapest;
    if (reference <= 0)
        return false;
    return static_cast<double>(reference) * LowPriceShare > static_cast<double>(price);
}

bool Unpriced(const MarketPricesMsg* p) {
    // Missing price data is not the same as no prices: null answers false.
    return p != nullptr && p->SoldCount == 0 && p->Cheapest == 0;
}

} // namespace Taluma::Core::Game::Market
