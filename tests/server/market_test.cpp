// The market between clients: listing, buying, racing, paying sellers and taking items back.
#include "core/rules/items/inventory.h"
#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {
namespace {

namespace Inv = Core::Items::Inventory;

// Follows one listing from the bag to the buyer and the gold back to the seller. The seller gets
// 94 of 100, and the same share makes 470 of 500 in a later test.
TEST(Market, OneListsAtAHundredAnotherBuysTheSellerGainsNinetyFour) {
    World w;
    Client seller(w);
    seller.Play("seller_one", Trader("Sprzedawca", 1000, 3));
    Client buyer(w);
    buyer.Play("buyer_one", Trader("Kupiec", 500, 0));
    // Read before listing, because the item leaves the bag once it is on offer.
    const int32_t uid = seller.Me.Inventory[0].Uid;

    auto listed = List(seller, uid, 100);
    ASSERT_NE(listed, nullptr) << int(seller.Error);
    ASSERT_EQ(listed->Mine.size(), 1u);
    EXPECT_EQ(listed->MaxListings, Core::Game::Market::MaxListings);
    EXPECT_EQ(Inv::Find(*listed->Character, uid), nullptr) << "the item left the bag";
    const int64_t id = listed->Mine[0].Id;

    auto page = Search(buyer);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Listings.size(), 1u);
    EXPECT_EQ(page->Listings[0].Id, id);
    EXPECT_TRUE(Search(seller)->Listings.empty()) << "nobody finds their own offers";

    // Both refusals are tried while the offer is open; after the sale they would meet ListingGone
    // instead.
    EXPECT_EQ(Buy(seller, id, 100), nullptr);
    EXPECT_EQ(seller.Error, ErrorCode::OwnListing);
    // A buyer names the price it saw. Naming 90 for an offer at 100 is refused, not bought at
    // either price.
    EXPECT_EQ(Buy(buyer, id, 90), nullptr);
    EXPECT_EQ(buyer.Error, ErrorCode::PriceChanged);

    auto bought = Buy(buyer, id, 100);
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(bought->Item);
    EXPECT_EQ(bought->Character->Gold, 400);
    // Looked up by the uid in the answer and not by the seller's, since each hero numbers its
    // items with its own counter.
    EXPECT_NE(Inv::Find(*bought->Character, bought->Item->Uid), nullptr);

    // The seller asked for nothing: this message is sent to it because of the buyer's purchase.
    // Its gold goes from 1000 to 1094.
    auto sold = seller.Take<MarketSoldMsg>();
    ASSERT_NE(sold, nullptr) << "a seller in the world is paid at once";
    EXPECT_EQ(sold->Gold, 94);
    EXPECT_EQ(sold->Character->Gold, 1094);
    ASSERT_EQ(sold->Sold.size(), 1u);
    // Never twice: opening later collects nothing more.
    auto open = seller.Ask<MarketStatusMsg>(MarketOpenMsg());
    ASSERT_NE(open, nullptr);
    // The sale was already paid by the message above, so nothing is left to collect, yet it still
    // shows among the sold.
    EXPECT_EQ(open->Collected, 0);
    EXPECT_EQ(open->Character->Gold, 1094);
    EXPECT_TRUE(open->Mine.empty());
    EXPECT_EQ(open->Sold.size(), 1u);
}

// The race is two purchases handled one after the other: the second finds the offer already sold,
// though its price is right and its buyer has the gold.
TEST(Market, TwoBuyersRaceAndOneWins) {
    World w;
    Client seller(w);
    seller.Play("race_seller", Trader("Handlarz", 0, 1));
    Client a(w);
    a.Play("race_a", Trader("Pierwsza", 500, 0));
    Client b(w);
    b.Play("race_b", Trader("Druga", 500, 0));
    auto listed = List(seller, seller.Me.Inventory[0].Uid, 200);
    ASSERT_NE(listed, nullptr);
    const int64_t id = listed->Mine[0].Id;
    ASSERT_NE(Buy(a, id, 200), nullptr);
    EXPECT_EQ(Buy(b, id, 200), nullptr);
    EXPECT_EQ(b.Error, ErrorCode::ListingGone);
    // The refused buyer's gold is checked both as the client knows it and as it is stored, so a
    // charge on either side would show.
    EXPECT_EQ(b.Latest().Gold, 500);
    EXPECT_EQ(w.Server->Store().LoadCharacter(b.Me.Id)->Gold, 500);
}

// Each buyer fails for one reason only: the first has 50 gold for a price of 100, the second has
// 5000 gold but no room in the bag.
TEST(Market, RefusalsOfBuyingChangeNothing) {
    World w;
    Client seller(w);
    seller.Play("poor_seller", Trader("Sklepikarz", 0, 2));
    Client poor(w);
    poor.Play("poor_buyer", Trader("Biedak", 50, 0));
    Client full(w);
    full.Play("full_buyer", Trader("Zbieracz", 5000, Inv::Capacity(false)));
    auto listed = List(seller, seller.Me.Inventory[0].Uid, 100);
    ASSERT_NE(listed, nullptr);
    const int64_t id = listed->Mine[0].Id;
    EXPECT_EQ(Buy(poor, id, 100), nullptr);
    EXPECT_EQ(poor.Error, ErrorCode::NotEnoughGold);
    EXPECT_EQ(Buy(full, id, 100), nullptr);
    EXPECT_EQ(full.Error, ErrorCode::BagFull);
    // No listing has this id, as the test makes just one.
    EXPECT_EQ(Buy(full, id + 100, 100), nullptr);
    EXPECT_EQ(full.Error, ErrorCode::ListingGone);
    // After three refusals the offer must still be open for someone else to buy.
    EXPECT_EQ(w.Server->Store().Listing(id)->State, Core::Game::ListingState::Open);

    EXPECT_EQ(List(seller, 9999, 100), nullptr);
    EXPECT_EQ(seller.Error, ErrorCode::ItemNotFound);
    // The item is the seller's own and still in the bag, so the price of 9 is the only thing left
    // to refuse.
    EXPECT_EQ(List(seller, seller.Me.Inventory[1].Uid, 9), nullptr);
    EXPECT_EQ(seller.Error, ErrorCode::BadRequest);
}

// Payment waits for a moment when the hero can take it: after the fight in the first half, on
// opening the market in the second.
TEST(Market, SellersInAFightOrAwayArePaidLater) {
    World w;
    Client seller(w);
    auto trader = Trader("Wojownik", 0, 2);
    seller.Play("fighting_seller", trader);
    Client buyer(w);
    buyer.Play("patient_buyer", Trader("Klient", 1000, 0));
    auto listed = List(seller, seller.Me.Inventory[0].Uid, 100);
    ASSERT_NE(listed, nullptr);
    StartStageMsg s;
    s.Stage = 1;
    ASSERT_NE(seller.Ask<CombatStartMsg>(s), nullptr);
    // The purchase itself does not wait for the seller; only the payment does.
    ASSERT_NE(Buy(buyer, listed->Mine[0].Id, 100), nullptr);
    EXPECT_EQ(seller.Count<MarketSoldMsg>(), 0) << "not during the fight";
    ASSERT_NE(seller.Ask<CombatEndMsg>(LeaveCombatMsg()), nullptr);
    auto sold = seller.Take<MarketSoldMsg>();
    ASSERT_NE(sold, nullptr) << "paid right after the fight";
    EXPECT_EQ(sold->Gold, 94);

    // Away: paid on opening.
    auto second = List(seller, seller.Latest().Inventory[0].Uid, 500);
    ASSERT_NE(second, nullptr);
    // Leaving must come before the purchase, or the seller would be paid at once and have nothing
    // to collect later.
    ASSERT_NE(seller.Ask<CharactersMsg>(LeaveWorldMsg()), nullptr);
    ASSERT_NE(Buy(buyer, second->Mine[0].Id, 500), nullptr);
    EnterWorldMsg e;
    e.CharacterId = seller.Me.Id;
    ASSERT_NE(seller.Ask<CharacterMsg>(e), nullptr);
    auto open = seller.Ask<MarketStatusMsg>(MarketOpenMsg());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Collected, 470);
    // The hero began with no gold, so 94 from the first sale and 470 from the second make 564,
    // each paid exactly once.
    EXPECT_EQ(open->Character->Gold, 94 + 470);
}

TEST(Market, WithdrawnAndExpiredItemsComeBack) {
    World w;
    Client seller(w);
    seller.Play("taking_back", Trader("Rozmyślna", 0, 2));
    const int32_t first = seller.Me.Inventory[0].Uid;
    auto listed = List(seller, first, 300);
    ASSERT_NE(listed, nullptr);
    // Asking for the price the offer already has is a bad request; only the change from 300 to 250
    // is accepted.
    RepriceListingMsg reprice;
    reprice.Id = listed->Mine[0].Id;
    reprice.Price = 300;
    EXPECT_EQ(seller.Refusal(reprice), ErrorCode::BadRequest);
    reprice.Price = 250;
    auto repriced = seller.Ask<MarketStatusMsg>(reprice);
    ASSERT_NE(repriced, nullptr);
    EXPECT_EQ(repriced->Mine[0].Price, 250);

    WithdrawListingMsg withdraw;
    withdraw.Id = listed->Mine[0].Id;
    auto back = seller.Ask<MarketStatusMsg>(withdraw);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Returned, 1);
    EXPECT_TRUE(back->Mine.empty());
    EXPECT_EQ(Inv::BagCount(*back->Character), 2);
    // Withdrawing a second time must not hand the item over again.
    EXPECT_EQ(seller.Refusal(withdraw), ErrorCode::ListingGone);

    auto again = List(seller, back->Character->Inventory[0].Uid, 500);
    ASSERT_NE(again, nullptr);
    // Moves the clock by exactly one listing time, so the offer has to be gone at the very moment
    // it ends and not a tick later.
    w.NowMs += Core::Game::Market::ListingMs;
    Client buyer(w);
    buyer.Play("late_buyer", Trader("Spóźniony", 1000, 0));
    // The seller has not opened the market since the offer ran out, so the buyer must be refused
    // by the time alone.
    EXPECT_EQ(Buy(buyer, again->Mine[0].Id, 500), nullptr);
    EXPECT_EQ(buyer.Error, ErrorCode::ListingGone);
    auto open = seller.Ask<MarketStatusMsg>(MarketOpenMsg());
    ASSERT_NE(open, nullptr);
    // Opening the market is what brings the expired item back, and the bag holds both rings again.
    EXPECT_EQ(open->Returned, 1);
    EXPECT_EQ(Inv::BagCount(*open->Character), 2);
}

// Two sellers make 25 offers, 20 and 5, to fill one page and leave a short second one. The first
// seller has 21 rings so that one is left over to be refused.
TEST(Market, SearchPagesByTwentyWithTiesById) {
    auto options = World::FastOptions();
    options.Premium = true; // twenty places a seller
    World w(Storage::InMemory(), options);
    std::vector<std::unique_ptr<Client>> sellers;
    for (int s = 0; s < 2; ++s) {
        sellers.push_back(std::make_unique<Client>(w));
        auto& seller = *sellers.back();
        seller.Play("many_offers_" + std::to_string(s),
                    Trader(s == 0 ? "Hurtownik" : "Drobny", 0, 21, 5 + s));
        // A copy, so the indexes below hold while listing empties the real bag.
        const auto bag = seller.Me.Inventory;
        const int count = s == 0 ? Core::Game::Market::PremiumMaxListings : 5;
        // Alternating prices give 13 offers at 100 and 12 at 200, so page 0 ends with seven of the
        // 200s and a run of equal prices crosses onto page 1.
        for (int i = 0; i < count; ++i)
            ASSERT_NE(List(seller, bag[i].Uid, i % 2 == 0 ? 100 : 200), nullptr) << int(seller.Error);
        if (s == 0) {
            EXPECT_EQ(List(seller, bag.back().Uid, 100), nullptr);
            EXPECT_EQ(seller.Error, ErrorCode::TooManyListings);
        }
    }
    Client buyer(w);
    buyer.Play("browsing", Trader("Bogacz", 100000, 0));
    auto first = Search(buyer, 0);
    auto second = Search(buyer, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Listings.size(), 20u);
    EXPECT_TRUE(first->More);
    EXPECT_EQ(second->Listings.size(), 5u);
    EXPECT_FALSE(second->More);
    // Joined into one list so that the order is also checked between the last row of one page and
    // the first of the next.
    std::vector<MarketListing> all(first->Listings.begin(), first->Listings.end());
    all.insert(all.end(), second->Listings.begin(), second->Listings.end());
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_TRUE(all[i - 1].Price < all[i].Price ||
                    (all[i - 1].Price == all[i].Price && all[i - 1].Id < all[i].Id));
    // A page past the end is still answered, with no rows; a negative page is refused.
    EXPECT_TRUE(Search(buyer, 2)->Listings.empty());
    EXPECT_EQ(Search(buyer, -1), nullptr);
    EXPECT_EQ(buyer.Error, ErrorCode::BadRequest);
}

} // namespace
} // namespace Taluma::Server::Testing

namespace Taluma::Server::Testing {
namespace {

// Checks the server's judgement against the same Gains rule run here on the returned offers.
TEST(Market, BetterAndGainJudgeTheOffersForTheHero) {
    World w;
    Client seller(w);
    auto stock = Trader("Jubiler", 0, 6, 21);
    // Levels 2, 5, 8, 11, 14 and 17 spread the rings out so that their gains can differ. They are
    // set before Play, which is when the server gets the hero.
    for (size_t i = 0; i < stock.Inventory.size(); ++i)
        stock.Inventory[i].Level = 2 + static_cast<int32_t>(i) * 3;
    seller.Play("ring_seller", stock);
    for (const auto& item : stock.Inventory)
        ASSERT_NE(List(seller, item.Uid, 100), nullptr);

    Client buyer(w);
    auto hero = Trader("Wybredna", 1000, 0);
    // Gives the buyer gear of its own for the offers to be weighed against.
    Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Firearm);
    buyer.Play("choosy_buyer", hero);

    MarketSearchMsg gain;
    gain.Sort = Core::Game::MarketSort::Gain;
    auto byGain = buyer.Ask<MarketPageMsg>(gain);
    ASSERT_NE(byGain, nullptr) << int(buyer.Error);
    // Sorting by gain alone drops nothing: offers that would not help the hero are still listed,
    // only later.
    ASSERT_EQ(byGain->Listings.size(), stock.Inventory.size());
    std::vector<Core::Items::ItemState> items;
    for (const auto& l : byGain->Listings)
        items.push_back(*l.Item);
    // Worked out in the order the server returned, so gains that never rise from one row to the
    // next prove the sort.
    const auto gains = Core::Game::Market::Gains(buyer.Me, items);
    for (size_t i = 1; i < gains.size(); ++i)
        EXPECT_GE(gains[i - 1], gains[i]) << "the largest gain first";

    MarketSearchMsg better;
    better.Better = true;
    auto only = buyer.Ask<MarketPageMsg>(better);
    ASSERT_NE(only, nullptr);
    // Expects one offer for each gain above zero. A gain of exactly zero does not count as better,
    // and all six offers fit on one page, so none is missed.
    size_t improving = 0;
    for (const double g : gains)
        improving += g > 0;
    EXPECT_EQ(only->Listings.size(), improving);
}

} // namespace
} // namespace Taluma::Server::Testing
