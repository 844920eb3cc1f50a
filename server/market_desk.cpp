// The market's service: listing, withdrawing, repricing, collecting, searching and buying.
#include <algorithm>

#include "core/rules/game/market.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/inventory.h"
#include "server/connection.h"

namespace Taluma::Server {

using namespace Core::Net;
using Core::Game::CharacterState;
using Core::Game::ListingState;
namespace Market = Core::Game::Market;

// Runs inside the caller's transaction: sold offers pay their proceeds, and withdrawn or
// expired ones come back while the bag has room.
void GameServer::Collect(CharacterState& ch, bool premium, bool takeBack, int64_t& gold, int32_t& returned,
                         std::vector<MarketListing>& sold) {
    // Read once, so all listings of this run are judged at the same instant.
    const int64_t now = Now();
    // Each l is a copy, so a change lasts only through SaveListing. ch and the totals change
    // before the caller commits; callers therefore pass a copy of the character and drop it on
    // failure.
    for (auto l : _store->ListingsOf(ch.Id)) {
        if (l.State == ListingState::Sold) {
            const int64_t paid = Market::Proceeds(l.Price);
            ch.Gold += paid;
            gold += paid;
            // No longer Sold, so the next run does not pay it a second time.
            l.State = ListingState::Done;
            _store->SaveListing(l);
            sold.push_back(l);
        } else if (takeBack && (l.State == ListingState::Withdrawn || Market::Expired(l, now))) {
            if (l.Item) {
                // Asked again for each item, as each one received fills the bag. With one free
                // place and two expired offers, the first comes back and the second keeps its
                // state for a later run. The loop goes on, because sold offers further down still
                // have to be paid.
                if (!Market::Room(ch, premium))
                    continue;
                Market::Receive(ch, *l.Item);
                ++returned;
            }
            l.State = ListingState::Done;
            _store->SaveListing(l);
        }
    }
}

// Serves both the plain opening of the market, where change is null and every cast below yields
// null, and the three changes to an offer. All work is done on the copy next, so an early return
// or a storage failure leaves the connection's character as it was.
ErrorCode GameServer::MarketStatus(Conn& c, int32_t requestId, const Request* change) {
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    const bool premium = account->Premium;
    CharacterState next = *c.Character;
    const int32_t self = next.Id;
    if (!Market::Unlocked(next))
        return ErrorCode::MarketLocked;
    Core::Game::Quests::Ensure(next, Today());
    const int64_t now = Now();
    std::optional<MarketListing> changed;
    if (auto* x = dynamic_cast<const ListItemMsg*>(change)) {
        const auto mine = _store->ListingsOf(self);
        // Counted before the new offer exists, so CanList judges the places already taken.
        const int held = Market::PlacesHeld(mine, self);
        if (const auto code = Market::CanList(next, x->Uid, x->Price, premium, held); code != ErrorCode::None)
            return code;
        MarketListing l;
        l.SellerId = self;
        l.Seller = next.Name;
        // The item leaves the copied character here and lives on in the listing. Both are saved in
        // the one transaction below, so the item is neither lost nor doubled if saving fails.
        l.Item = Market::Take(next, x->Uid);
        l.Price = x->Price;
        l.ListedMs = now;
        l.ExpiresMs = now + Market::ListingMs;
        l.State = ListingState::Open;
        changed = l;
    } else if (auto* x = dynamic_cast<const WithdrawListingMsg*>(change)) {
        auto l = _store->Listing(x->Id);
        if (!l || l->SellerId != self || l->State != ListingState::Open)
            return ErrorCode::ListingGone;
        // Only marked here. Collect, in the same transaction, hands the item back and closes the
        // offer; with a full bag it stays Withdrawn until a later opening.
        l->State = ListingState::Withdrawn;
        changed = l;
    } else if (auto* x = dynamic_cast<const RepriceListingMsg*>(change)) {
        auto l = _store->Listing(x->Id);
        const auto code = Market::CanReprice(l ? &*l : nullptr, self, x->Price, now);
        if (code != ErrorCode::None)
            return code;
        // ListedMs and ExpiresMs stay as they were, so a new price does not prolong the offer.
        l->Price = x->Price;
        changed = l;
    }
    MarketStatusMsg status;
    std::vector<MarketListing> sold;
    {
        // The offer lists are read before the commit, so that nothing after it can fail.
        Storage::Transaction tx(*_store);
        // Saved before Collect runs, because Collect reads the listings from the store and would
        // otherwise miss an offer withdrawn just now.
        if (changed)
            _store->SaveListing(*changed);
        Collect(next, premium, true, status.Collected, status.Returned, sold);
        _store->SaveCharacter(next);
        for (auto& l : _store->ListingsOf(self))
            status.Mine.push_back(std::move(l));
        for (auto& l : _store->SalesOf(self, now - Market::HistoryMs))
            status.Sold.push_back(std::move(l));
        tx.Commit();
    }
    // Taken over only after the commit, so memory never runs ahead of the store.
    c.Character = std::move(next);
    status.RequestId = requestId;
    status.Character = c.Character;
    status.MaxListings = Market::MaxListingsFor(premium);
    status.ServerTimeMs = now;
    Send(c, status);
    return ErrorCode::None;
}

// Answers in one of two ways: plain searches are sorted and paged by the store, while Better and
// the Gain sort need each item judged against the character and are sorted and paged here in
// memory.
ErrorCode GameServer::Search(Conn& c, const MarketSearchMsg& m) {
    if (!Market::Unlocked(*c.Character))
        return ErrorCode::MarketLocked;
    if (m.Page < 0 || (m.Sort != Core::Game::MarketSort::Cheapest &&
                       m.Sort != Core::Game::MarketSort::Newest && m.Sort != Core::Game::MarketSort::Gain))
        return ErrorCode::BadRequest;
    ListingFilter filter;
    filter.Kind = m.Kind;
    filter.MinRarity = static_cast<int32_t>(m.MinRarity);
    filter.MinLevel = m.MinLevel;
    filter.MaxLevel = m.MaxLevel;
    filter.NotSeller = c.Character->Id;
    filter.LiveAtMs = Now();
    // Widened before the multiplication, so a very high page number does not overflow an int.
    const auto from = static_cast<int64_t>(m.Page) * Market::PageSize;
    MarketPageMsg page;
    page.RequestId = m.RequestId;
    if (!m.Better && m.Sort != Core::Game::MarketSort::Gain) {
        // One row past the page tells whether another page follows.
        auto found = _store->FindListings(filter,
                                          m.Sort == Core::Game::MarketSort::Cheapest ? ListingOrder::Cheapest
                                                                                     : ListingOrder::Newest,
                                          from, Market::PageSize + 1);
        page.More = found.size() > static_cast<size_t>(Market::PageSize);
        if (page.More)
            found.pop_back();
        for (auto& l : found)
            page.Listings.push_back(std::move(l));
        Send(c, page);
        return ErrorCode::None;
    }
    // Judging an item costs a hero build, so only the newest offers are judged.
    auto found = _store->FindListings(filter, ListingOrder::Latest, 0, Market::BetterScan);
    const auto byId = [](const MarketListing& a, const MarketListing& b) { return a.Id < b.Id; };
    std::vector<Core::Items::ItemState> items;
    items.reserve(found.size());
    for (const auto& l : found)
        items.push_back(*l.Item);
    const std::vector<double> gains = Market::Gains(*c.Character, items);
    std::vector<std::pair<MarketListing, double>> judged;
    // gains runs parallel to found but may be shorter. An offer without a gain is dropped when
    // only better ones are wanted, and otherwise counts as 0.
    for (size_t i = 0; i < found.size(); ++i)
        if (!m.Better || (i < gains.size() && gains[i] > 0))
            judged.emplace_back(std::move(found[i]), i < gains.size() ? gains[i] : 0.0);
    if (m.Sort == Core::Game::MarketSort::Gain)
        std::stable_sort(judged.begin(), judged.end(), [&](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : byId(a.first, b.first);
        });
    // The judged listings were moved out of found, so it is emptied and refilled in the judged
    // order.
    found.clear();
    for (auto& [l, g] : judged)
        found.push_back(std::move(l));
    // The scan came in Latest order, so the asked order is made here. Equal prices or times fall
    // back to the lower id, which keeps the order fixed from one page request to the next.
    if (m.Sort == Core::Game::MarketSort::Cheapest)
        std::sort(found.begin(), found.end(), [&](const MarketListing& a, const MarketListing& b) {
            return a.Price != b.Price ? a.Price < b.Price : byId(a, b);
        });
    else if (m.Sort == Core::Game::MarketSort::Newest)
        std::sort(found.begin(), found.end(), [&](const MarketListing& a, const MarketListing& b) {
            return a.ListedMs != b.ListedMs ? a.ListedMs > b.ListedMs : byId(a, b);
        });
    // A page past the end comes out empty. If PageSize were 20 with 45 offers judged, page 1 would
    // hold 20 to 39 and report more, since 45 > 40; page 2 would hold 40 to 44 and report none.
    for (int64_t i = from; i < from + Market::PageSize && i < static_cast<int64_t>(found.size()); ++i)
        page.Listings.push_back(found[static_cast<size_t>(i)]);
    page.More = static_cast<int64_t>(found.size()) > from + Market::PageSize;
    Send(c, page);
    return ErrorCode::None;
}

// Checks everything against a copy of the buyer, commits the trade, replies, and only then tries
// to pay the seller.
ErrorCode GameServer::Buy(Conn& c, const BuyListingMsg& m) {
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    CharacterState next = *c.Character;
    if (!Market::Unlocked(next))
        return ErrorCode::MarketLocked;
    Core::Game::Quests::Ensure(next, Today());
    const int64_t now = Now();
    auto l = _store->Listing(m.Id);
    if (!l || !l->Item || !Market::Live(*l, now))
        return ErrorCode::ListingGone;
    if (l->SellerId == next.Id)
        return ErrorCode::OwnListing;
    // The buyer sends the price it was shown, so a reprice in between refuses the purchase instead
    // of charging another sum.
    if (l->Price != m.Price)
        return ErrorCode::PriceChanged;
    if (next.Gold < l->Price)
        return ErrorCode::NotEnoughGold;
    if (!Market::Room(next, account->Premium))
        return ErrorCode::BagFull;
    next.Gold -= l->Price;
    // The uid of the item in the buyer's bag, kept to find it again for the reply.
    const int32_t uid = Market::Receive(next, *l->Item);
    l->State = ListingState::Sold;
    l->SoldMs = now;
    l->BuyerId = next.Id;
    {
        // The buyer and the listing change together or not at all.
        Storage::Transaction tx(*_store);
        _store->SaveListing(*l);
        _store->SaveCharacter(next);
        tx.Commit();
    }
    c.Character = std::move(next);
    MarketBoughtMsg bought;
    bought.RequestId = m.RequestId;
    bought.Character = c.Character;
    if (const auto* mine = Core::Items::Inventory::Find(*c.Character, uid))
        bought.Item = *mine;
    Send(c, bought);
    // The trade is already committed and answered, so a storage failure while paying the seller
    // must not reach the buyer as an error.
    try {
        PaySeller(l->SellerId);
    } catch (const StorageError&) {
        // Collected when the seller next opens the market.
    }
    return ErrorCode::None;
}

// Pays a seller who is in play right away, in a transaction of its own; the listing stays Sold
// until some run of Collect has paid it.
void GameServer::PaySeller(int32_t sellerId) {
    Conn* s = InPlay(sellerId, 0);
    if (!s)
        return; // paid when the seller next opens the market
    if (s->Fight) {
        // During a fight neither the character nor the listings are touched; the flag records that
        // sales are waiting.
        s->SalesWaiting = true;
        return;
    }
    const auto account = AccountOf(*s);
    CharacterState next = *s->Character;
    Core::Game::Quests::Ensure(next, Today());
    MarketSoldMsg msg;
    std::vector<MarketListing> sold;
    int32_t returned = 0;
    try {
        Storage::Transaction tx(*_store);
        // With takeBack false only sold offers are settled, so returned stays 0, and premium,
        // which matters only for bag room, has no effect.
        Collect(next, account && account->Premium, false, msg.Gold, returned, sold);
        // Nothing to pay: the transaction is left uncommitted and the copy is dropped, so the
        // connection's character stays unchanged.
        if (sold.empty())
            return;
        _store->SaveCharacter(next);
        tx.Commit();
    } catch (const StorageError&) {
        return; // still waiting; collected on the next opening
    }
    s->Character = std::move(next);
    msg.Character = s->Character;
    for (auto& l : sold)
        msg.Sold.push_back(std::move(l));
    Send(*s, msg);
}

ErrorCode GameServer::PriceCheck(Conn& c, const MarketPriceCheckMsg& m) {
    if (!Market::Unlocked(*c.Character))
        return ErrorCode::MarketLocked;
    std::optional<Core::Items::ItemState> item;
    // A Uid other than 0 means an item of the character's own; 0 means the item of the listing
    // named by ListingId.
    if (m.Uid != 0) {
        const auto* own = Core::Items::Inventory::Find(*c.Character, m.Uid);
        if (!own)
            return ErrorCode::ItemNotFound;
        item = *own;
    } else {
        const auto l = _store->Listing(m.ListingId);
        if (!l || !l->Item)
            return ErrorCode::ListingGone;
        item = l->Item;
    }
    // The same figures as the market rules' price check over every listing, read from the
    // similar rows alone.
    const int64_t now = Now();
    MarketPricesMsg prices;
    // An item of kind -1 is not looked up, and the reply goes out with its default figures.
    if (const int kind = Market::KindOf(&*item); kind != -1) {
        PriceFilter f;
        f.Kind = kind;
        f.Rarity = static_cast<int32_t>(item->Rarity);
        // Widened to 64 bits first, so a level near the int limits does not overflow. If
        // SimilarLevels were 3, a level 10 item would give bounds of 7 and 13.
        f.MinLevel = int64_t{item->Level} - Market::SimilarLevels;
        f.MaxLevel = int64_t{item->Level} + Market::SimilarLevels;
        // Keeps the listing being priced out of its own comparison.
        f.ExceptId = m.ListingId;
        auto sold = _store->SalePrices(f, now - Market::HistoryMs);
        prices.SoldCount = static_cast<int32_t>(sold.size());
        prices.SoldMedian = Market::Median(sold);
        prices.Cheapest = _store->CheapestOffer(f, now, c.Character->Id);
    }
    prices.RequestId = m.RequestId;
    Send(c, prices);
    return ErrorCode::None;
}

} // namespace Taluma::Server
