// The market's rules: tax, places, what may be listed or repriced, searches and prices.
#include <gtest/gtest.h>

#include "core/rules/game/market.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;
using Items::ItemState;

namespace {

// A fixed time in milliseconds. The market functions take the time as an argument, so the tests
// can step to the exact moment of expiry.
constexpr int64_t Now = 1'800'000'000'000;

ItemState Item(const char* base, int level = 20, Items::Rarity rarity = Items::Rarity::Rare) {
    ItemState i;
    i.Base = base;
    i.Level = level;
    i.Rarity = rarity;
    return i;
}

MarketListing Listing(int64_t id, int32_t seller, int64_t price, std::optional<ItemState> item,
                      ListingState state = ListingState::Open) {
    MarketListing l;
    l.Id = id;
    l.SellerId = seller;
    l.Price = price;
    l.Item = std::move(item);
    l.State = state;
    // A listing lives for one second from Now, so Now falls inside its life and Now + 1000 is the
    // first moment it has expired.
    l.ExpiresMs = Now + 1000;
    return l;
}

} // namespace

TEST(Market, TaxAndStates) {
    // The tax is six per cent, not rounded up: 17 gives 1.02 and pays 1, and 34 gives 2.04 and
    // pays 2. A price of 10 gives 0.6 and still pays 1. Tax and proceeds add up to the price, so
    // no coin is lost.
    const std::pair<int64_t, int64_t> tax[] = {{10, 1}, {16, 1},  {17, 1},
                                               {34, 2}, {100, 6}, {1'000'000'000, 60'000'000}};
    for (auto [price, t] : tax) {
        EXPECT_EQ(Market::Tax(price), t) << price;
        EXPECT_EQ(Market::Proceeds(price), price - t);
    }
    MarketListing l = Listing(1, 5, 100, Item("signet"));
    EXPECT_TRUE(Market::Live(l, Now));
    EXPECT_FALSE(Market::Waiting(l, Now));
    EXPECT_TRUE(Market::Expired(l, Now + 1000));
    // An open listing that runs out is not closed by itself: its state remains Open, and from then
    // on it waits for its seller.
    EXPECT_TRUE(Market::Waiting(l, Now + 1000));
    const MarketListing listings[] = {l, Listing(2, 5, 1, {}, ListingState::Withdrawn),
                                      Listing(3, 5, 1, {}, ListingState::Sold),
                                      Listing(4, 5, 1, {}, ListingState::Done), Listing(5, 6, 1, {})};
    // Of the four listings of seller 5, two take up a place. The fifth belongs to seller 6. A sold
    // listing still waits for its seller, while a Done one no longer does.
    EXPECT_EQ(Market::PlacesHeld(listings, 5), 2);
    EXPECT_TRUE(Market::Waiting(listings[2], Now));
    EXPECT_FALSE(Market::Waiting(listings[3], Now));
}

TEST(Market, ListingRefusalsInOrder) {
    CharacterState c;
    c.HighestStage = 10;
    Items::Inventory::GiveStarterKit(c, Items::WeaponPath::Firearm); // uids 1..3, worn
    // Takes the item by value, numbers it from the character's own counter and returns that
    // number. It must run after the starter kit, whose worn items are uids 1 to 3.
    auto own = [&](ItemState i) {
        i.Uid = c.NextItemUid++;
        c.Inventory.push_back(i);
        return i.Uid;
    };
    const int32_t ring = own(Item("signet"));
    const int32_t lost = own(Item("lost_base"));
    ItemState b = Item("signet");
    b.Bound = true;
    // Bound and locked at once, to show that ItemBound is reported first. The next item is locked
    // with a pending offer and answers ItemLocked. Only the third, with nothing but the offer,
    // reaches OfferPending.
    b.Locked = true;
    const int32_t bound = own(b);
    ItemState l = Item("signet");
    l.Locked = true;
    l.Offer = {{Items::AffixKind::Hp, 3}};
    const int32_t locked = own(l);
    ItemState o = Item("signet");
    o.Offer = {{Items::AffixKind::Hp, 3}};
    const int32_t offered = own(o);
    CharacterState early = c;
    early.HighestStage = 9;
    // The item, the price and the number of listings are all wrong here as well, but a hero below
    // stage 10 hears MarketLocked before anything else.
    EXPECT_EQ(Market::CanList(early, 99, 5, false, 99), ErrorCode::MarketLocked);
    // Prices from 10 to 1'000'000'000 are allowed, both ends included. The last number is how many
    // places are already held: with 9 a tenth listing passes, with 10 it is refused.
    const std::tuple<int32_t, int64_t, int, ErrorCode> cases[] = {
        {ring, 9, 0, ErrorCode::BadRequest},        {ring, 1'000'000'001, 0, ErrorCode::BadRequest},
        {99, 10, 0, ErrorCode::ItemNotFound},       {1, 10, 0, ErrorCode::WrongSlot},
        {lost, 10, 0, ErrorCode::BadRequest},       {bound, 10, 0, ErrorCode::ItemBound},
        {locked, 10, 0, ErrorCode::ItemLocked},     {offered, 10, 0, ErrorCode::OfferPending},
        {ring, 10, 10, ErrorCode::TooManyListings}, {ring, 10, 9, ErrorCode::None},
        {ring, 1'000'000'000, 0, ErrorCode::None},
    };
    for (auto [uid, price, held, code] : cases)
        EXPECT_EQ(Market::CanList(c, uid, price, false, held), code) << uid << " " << price;
    // The flag raises the limit from 10 places to 20, so 19 held still leaves room for one.
    EXPECT_EQ(Market::CanList(c, ring, 10, true, 19), ErrorCode::None);
    EXPECT_EQ(Market::CanList(c, ring, 10, true, 20), ErrorCode::TooManyListings);

    EXPECT_EQ(Market::CanOffer(c, nullptr), ErrorCode::ItemNotFound);
    EXPECT_EQ(Market::CanOffer(c, Items::Inventory::Find(c, 1)), ErrorCode::WrongSlot);
    EXPECT_EQ(Market::CanOffer(c, Items::Inventory::Find(c, bound)), ErrorCode::ItemBound);
    EXPECT_EQ(Market::CanOffer(c, Items::Inventory::Find(c, locked)), ErrorCode::ItemLocked);
    // CanOffer does not look at the stage: the hero who may not list yet may still offer an item.
    EXPECT_EQ(Market::CanOffer(early, Items::Inventory::Find(early, ring)), ErrorCode::None);

    // Take removes the item from the inventory and hands it over with its uid. The second call
    // finds nothing and returns no value, so an item cannot leave twice.
    const auto taken = Market::Take(c, ring);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Uid, ring);
    EXPECT_EQ(Items::Inventory::Find(c, ring), nullptr);
    EXPECT_FALSE(Market::Take(c, ring).has_value());
    ItemState bought = *taken;
    bought.Locked = true;
    // A received item gets a new uid from the receiver's counter, because uids are counted per
    // character and the old one could clash. The lock set above is cleared on the way.
    const int32_t uid = Market::Receive(c, bought);
    EXPECT_EQ(uid, c.NextItemUid - 1);
    EXPECT_FALSE(Items::Inventory::Find(c, uid)->Locked);
    EXPECT_TRUE(Market::Room(c, false));
}

TEST(Market, Repricing) {
    const MarketListing l = Listing(1, 5, 100, Item("signet"));
    // An unchanged price is refused just like one below the minimum of 10. Another seller, an
    // expired listing and a null one all answer ListingGone.
    EXPECT_EQ(Market::CanReprice(&l, 5, 100, Now), ErrorCode::BadRequest);
    EXPECT_EQ(Market::CanReprice(&l, 5, 9, Now), ErrorCode::BadRequest);
    EXPECT_EQ(Market::CanReprice(&l, 5, 120, Now), ErrorCode::None);
    EXPECT_EQ(Market::CanReprice(&l, 6, 120, Now), ErrorCode::ListingGone);
    EXPECT_EQ(Market::CanReprice(&l, 5, 120, Now + 1000), ErrorCode::ListingGone);
    EXPECT_EQ(Market::CanReprice(nullptr, 5, 120, Now), ErrorCode::ListingGone);
}

TEST(Market, SearchesAndSimilarity) {
    const ItemState a = Item("signet", 20);
    const ItemState near = Item("band_brass", 22);
    const ItemState far = Item("signet", 24);
    // Similar items need not share a base: signet and band_brass match at two levels apart, while
    // two signets four levels apart do not.
    EXPECT_TRUE(Market::Similar(&a, &near));
    EXPECT_FALSE(Market::Similar(&a, &far));
    const ItemState odd = Item("lost_base");
    // An unknown base has no kind, shown as -1, so such an item is not similar even to itself and
    // stays out of price comparisons.
    EXPECT_FALSE(Market::Similar(&odd, &odd));
    EXPECT_EQ(Market::KindOf(&odd), -1);

    Net::MarketSearchMsg f;
    const MarketListing l = Listing(1, 5, 100, Item("cameo", 30, Items::Rarity::Epic));
    // A default search matches each live listing that holds an item, except the searcher's own:
    // viewer 5 is the seller and does not see it.
    EXPECT_TRUE(Market::Matches(f, l, 7, Now));
    EXPECT_FALSE(Market::Matches(f, l, 5, Now));
    EXPECT_FALSE(Market::Matches(f, l, 7, Now + 1000));
    EXPECT_FALSE(Market::Matches(f, Listing(2, 5, 100, std::nullopt), 7, Now));
    // The filters build on one message. Each is first set to miss and then moved just far enough
    // to fit the level 30 Epic amulet. The final match, with MinLevel and MaxLevel both at 30,
    // shows that the level bounds are inclusive.
    f.Kind = static_cast<int>(Items::ItemKind::Ring);
    EXPECT_FALSE(Market::Matches(f, l, 7, Now));
    f.Kind = static_cast<int>(Items::ItemKind::Amulet);
    f.MinRarity = Items::Rarity::Legendary;
    EXPECT_FALSE(Market::Matches(f, l, 7, Now));
    f.MinRarity = Items::Rarity::Epic;
    f.MinLevel = 31;
    EXPECT_FALSE(Market::Matches(f, l, 7, Now));
    f.MinLevel = 30;
    f.MaxLevel = 29;
    EXPECT_FALSE(Market::Matches(f, l, 7, Now));
    f.MaxLevel = 30;
    EXPECT_TRUE(Market::Matches(f, l, 7, Now));
}

TEST(Market, PricesOfSimilarItems) {
    std::vector<int64_t> prices{100, 300, 200, 400};
    // An even count takes the lower of the two middle values: 100, 200, 300, 400 gives 200, not
    // the mean of 250. An empty list gives 0.
    EXPECT_EQ(Market::Median(prices), 200);
    std::vector<int64_t> none;
    EXPECT_EQ(Market::Median(none), 0);

    const ItemState item = Item("signet");
    std::vector<MarketListing> listings;
    // Adds a finished sale by seller 8, with ago as its age in milliseconds. Its id follows from
    // the size of the list, so the sales have to be added first.
    auto sold = [&](int64_t price, int64_t ago) {
        MarketListing l =
            Listing(static_cast<int64_t>(listings.size()) + 1, 8, price, item, ListingState::Done);
        l.SoldMs = Now - ago;
        listings.push_back(l);
    };
    sold(300, Market::HistoryMs);                 // exactly fourteen days: counts
    sold(900, Market::HistoryMs + 1);             // older: does not
    listings.push_back(Listing(10, 7, 50, item)); // the asker's own offer
    listings.push_back(Listing(11, 8, 500, item));
    listings.push_back(Listing(12, 8, 40, item)); // skipped by id
    listings.push_back(Listing(13, 8, 20, Item("cameo")));
    // Listing 12 is skipped by id and 7 is the asker. Only the sale at 300 is recent enough to
    // count. Of the open offers, 50 is the asker's own, 40 is skipped and 20 is for a cameo, which
    // leaves 500 as the cheapest. For asker 0 the offer of 50 counts again.
    const Net::MarketPricesMsg p = Market::Prices(item, listings, Now, 12, 7);
    EXPECT_EQ(p.SoldCount, 1);
    EXPECT_EQ(p.SoldMedian, 300);
    EXPECT_EQ(p.Cheapest, 500);
    EXPECT_EQ(p.RequestId, 0);
    EXPECT_EQ(Market::Prices(item, listings, Now, 12, 0).Cheapest, 50);

    Net::MarketPricesMsg offer;
    offer.Cheapest = 500;
    // Without past sales, the cheapest open offer is the suggestion. A price counts as low below
    // half of it: 249 is under 250, while 250 itself is not. With no figures at all nothing is
    // low, and a null message suggests 0.
    EXPECT_EQ(Market::Suggested(&offer), 500);
    EXPECT_TRUE(Market::LowPrice(249, &offer));
    EXPECT_FALSE(Market::LowPrice(250, &offer));
    EXPECT_FALSE(Market::Unpriced(&offer));
    Net::MarketPricesMsg empty;
    EXPECT_TRUE(Market::Unpriced(&empty));
    EXPECT_FALSE(Market::LowPrice(1, &empty));
    EXPECT_EQ(Market::Suggested(nullptr), 0);
}
