// The market's searches and price checks read the database's columns and indexes, yet answer
// exactly as a walk over every listing with the market rules would: the same rows, order, pages.
#include <algorithm>
#include <random>

#include "core/rules/items/inventory.h"
#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {
namespace {

using Core::Game::ListingState;
using Core::Game::MarketSort;
namespace Market = Core::Game::Market;

// The answer of a search worked out over every listing: open offers from the newest back,
// matched by the rules, the newest judged for the hero, sorted and cut into a page.
MarketPageMsg Reference(const std::vector<MarketListing>& all, const MarketSearchMsg& m,
                        const CharacterState& me, int64_t now) {
    // Only the stored state is tested here. An offer past its expiry can still be Open, so the
    // clock goes to Matches below.
    std::vector<MarketListing> open;
    for (const auto& l : all)
        if (l.State == ListingState::Open)
            open.push_back(l);
    // Newest first, and the higher id first among equal times: the cut to BetterScan keeps the
    // front of this list, so this order decides which offers are judged at all.
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) {
        return a.ListedMs != b.ListedMs ? a.ListedMs > b.ListedMs : a.Id > b.Id;
    });
    std::vector<MarketListing> found;
    for (const auto& l : open)
        if (Market::Matches(m, l, me.Id, now))
            found.push_back(l);
    // The Gain sort needs judging even when Better is off. Matches beyond BetterScan are dropped
    // before any gain is worked out, so an old offer cannot appear however good it is.
    if (m.Better || m.Sort == MarketSort::Gain) {
        if (found.size() > static_cast<size_t>(Market::BetterScan))
            found.resize(Market::BetterScan);
        // Relies on Matches having refused listings without an item, which Crowd does store; the
        // dereference below needs one.
        std::vector<Core::Items::ItemState> items;
        for (const auto& l : found)
            items.push_back(*l.Item);
        const auto gains = Market::Gains(me, items);
        std::vector<std::pair<MarketListing, double>> judged;
        // gains[i] belongs to found[i], so the two are paired before filtering or sorting can
        // shift either.
        for (size_t i = 0; i < found.size(); ++i)
            if (!m.Better || gains[i] > 0)
                judged.emplace_back(found[i], gains[i]);
        // Ties go to the lower id, the reverse of the scan order above: gains 5, 7, 5 for ids 1,
        // 2, 3 come out as 2, 1, 3.
        if (m.Sort == MarketSort::Gain)
            std::stable_sort(judged.begin(), judged.end(), [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first.Id < b.first.Id;
            });
        found.clear();
        for (auto& [l, g] : judged)
            found.push_back(l);
    }
    // Under the Gain sort neither branch runs and the judged order stands.
    if (m.Sort == MarketSort::Cheapest)
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.Price != b.Price ? a.Price < b.Price : a.Id < b.Id;
        });
    else if (m.Sort == MarketSort::Newest)
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.ListedMs != b.ListedMs ? a.ListedMs > b.ListedMs : a.Id < b.Id;
        });
    MarketPageMsg page;
    // At 20 a page and 25 matches, page 0 holds rows 0 to 19 with More set (25 > 20), and page 1
    // holds rows 20 to 24 with More clear, as 25 > 40 fails.
    const size_t from = static_cast<size_t>(m.Page) * Market::PageSize;
    for (size_t i = from; i < from + Market::PageSize && i < found.size(); ++i)
        page.Listings.push_back(found[i]);
    page.More = found.size() > from + Market::PageSize;
    return page;
}

// Comparing ids in order checks both which offers a page holds and how they are sorted.
std::vector<int64_t> Ids(const MarketPageMsg& p) {
    std::vector<int64_t> out;
    for (const auto& l : p.Listings)
        out.push_back(l.Id);
    return out;
}

// A crowded market of every kind, rarity and state, with ties in price and time, offers of the
// searching hero, expired ones, and a few whose item is missing or of an unknown base.
struct Crowd {
    // Members are built in the order declared, so the world exists before the client that joins
    // it.
    World W;
    Client Me{W};
    // Mirrors what the store was given, ids included; Reference reads this in place of the
    // database, so the two must not drift apart.
    std::vector<MarketListing> All;
    std::mt19937 Gen{20261230};

    explicit Crowd(int count) {
        auto hero = Trader("Szperacz", 1000, 0);
        // Trader is asked for no items here, so the bag item priced in the second test has to come
        // from this kit.
        Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Firearm);
        Me.Play("searching_hero", hero);
        Core::Rng rng(9, 1);
        const int64_t now = W.NowMs;
        auto& store = W.Server->Store();
        for (int i = 0; i < count; ++i) {
            MarketListing l;
            // About one listing in ten is the searching hero's own, which a search must leave out;
            // the others share forty seller ids.
            l.SellerId = Gen() % 10 == 0 ? Me.Me.Id : 1000 + static_cast<int32_t>(Gen() % 40);
            l.Seller = "Kupiec";
            const auto kind = static_cast<Core::Items::ItemKind>(Gen() % Core::Items::KindCount);
            const auto rarity = static_cast<Core::Items::Rarity>(Gen() % Core::Items::RarityCount);
            auto item =
                Core::Items::Loot::Create(rng, 1 + static_cast<int32_t>(Gen() % 30), rarity, kind, -1, false);
            if (Gen() % 50 == 0)
                item.Base = "no_such_base";
            if (Gen() % 60 != 0)
                l.Item = item;
            // Forty prices from 10 to 205 over hundreds of listings, so the tie rules are put to
            // work.
            l.Price = 10 + static_cast<int64_t>(Gen() % 40) * 5;          // many equal prices
            l.ListedMs = now - static_cast<int64_t>(Gen() % 100) * 60000; // many equal times
            // One in eight ended a millisecond ago while its state may still say Open, so
            // filtering by state alone would show too much.
            l.ExpiresMs = Gen() % 8 == 0 ? now - 1 : l.ListedMs + Market::ListingMs;
            switch (Gen() % 6) {
            case 0:
                l.State = ListingState::Sold;
                l.SoldMs = now - static_cast<int64_t>(Gen() % 20) * 86400000;
                break;
            // Done listings come both with a sale time and with zero, so the price checks meet
            // each form.
            case 1:
                l.State = ListingState::Done;
                l.SoldMs = Gen() % 2 ? 0 : now - static_cast<int64_t>(Gen() % 20) * 86400000;
                break;
            case 2:
                l.State = ListingState::Withdrawn;
                break;
            default:
                l.State = ListingState::Open;
            }
            // The store gives the id, and it must be set before the copy into All, since answers
            // are compared by id.
            l.Id = store.SaveListing(l);
            All.push_back(l);
        }
    }
};

TEST(MarketSearch, AnswersAsAWalkOverEveryListing) {
    Crowd crowd(700);
    std::mt19937 gen(77);
    int compared = 0;
    int nonEmpty = 0;
    for (int round = 0; round < 240; ++round) {
        MarketSearchMsg m;
        const int kind = static_cast<int>(gen() % 11) - 2; // -2 and -1 ask for every kind
        m.Kind = kind == 9 ? 99 : kind;
        // Runs from -1 to 5, so some rounds ask for a minimum below the first rarity.
        m.MinRarity = static_cast<Core::Items::Rarity>(static_cast<int>(gen() % 7) - 1);
        // The bounds are drawn apart, so a round may ask for levels 20 to 5; the server must treat
        // such a range as the rules do.
        m.MinLevel = gen() % 3 == 0 ? static_cast<int32_t>(gen() % 25) : 0;
        m.MaxLevel = gen() % 3 == 0 ? static_cast<int32_t>(gen() % 35) : 0;
        m.Sort = static_cast<MarketSort>(gen() % 3);
        m.Better = gen() % 4 == 0;
        // Three rounds in four ask for page 0 or 1; the rest go up to page 11, where results have
        // often run out and an empty page is the right answer.
        m.Page = static_cast<int32_t>(gen() % 4 == 0 ? gen() % 12 : gen() % 2);
        const auto want = Reference(crowd.All, m, crowd.Me.Me, crowd.W.NowMs);
        const auto got = crowd.Me.Ask<MarketPageMsg>(m);
        ASSERT_NE(got, nullptr) << int(crowd.Me.Error);
        EXPECT_EQ(Ids(*got), Ids(want))
            << "round " << round << " kind " << m.Kind << " rarity " << int(m.MinRarity) << " levels "
            << m.MinLevel << ".." << m.MaxLevel << " sort " << int(m.Sort) << " better " << m.Better
            << " page " << m.Page;
        EXPECT_EQ(got->More, want.More) << "round " << round;
        // Equal ids do not prove the item was read back whole, so the first one's base is compared
        // too. The guard keeps front() off an empty page when the ids already differ.
        if (!want.Listings.empty() && !got->Listings.empty()) {
            EXPECT_EQ(got->Listings.front().Item->Base, want.Listings.front().Item->Base);
        }
        ++compared;
        nonEmpty += !want.Listings.empty();
    }
    // Two empty pages always agree, so more than 80 of the 240 rounds must find something for the
    // comparison to mean much.
    EXPECT_GT(nonEmpty, compared / 3) << "many searches find offers";
}

TEST(MarketSearch, PriceChecksAnswerAsTheRulesOverEveryListing) {
    Crowd crowd(700);
    std::mt19937 gen(78);
    int priced = 0;
    for (int round = 0; round < 150; ++round) {
        const auto& l = crowd.All[gen() % crowd.All.size()];
        MarketPriceCheckMsg m;
        m.ListingId = l.Id;
        const auto got = crowd.Me.Ask<MarketPricesMsg>(m);
        // A listing stored without its item has nothing to price, and the server must refuse it
        // rather than answer zeros.
        if (!l.Item) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(crowd.Me.Error, ErrorCode::ListingGone);
            continue;
        }
        ASSERT_NE(got, nullptr) << int(crowd.Me.Error);
        const auto want = Market::Prices(*l.Item, crowd.All, crowd.W.NowMs, l.Id, crowd.Me.Me.Id);
        EXPECT_EQ(got->SoldCount, want.SoldCount) << "listing " << l.Id;
        EXPECT_EQ(got->SoldMedian, want.SoldMedian) << "listing " << l.Id;
        EXPECT_EQ(got->Cheapest, want.Cheapest) << "listing " << l.Id;
        // Counts rounds with both a past sale and a current offer, since matching zeros would
        // prove little.
        priced += want.SoldCount > 0 && want.Cheapest > 0;
    }
    // A bag item, which no listing is, against everything.
    const auto& own = crowd.Me.Me.Inventory.front();
    MarketPriceCheckMsg m;
    m.Uid = own.Uid;
    const auto got = crowd.Me.Ask<MarketPricesMsg>(m);
    ASSERT_NE(got, nullptr);
    // A bag item has no listing id of its own, so 0 is passed where the loop passed the listing's.
    const auto want = Market::Prices(own, crowd.All, crowd.W.NowMs, 0, crowd.Me.Me.Id);
    EXPECT_EQ(got->SoldCount, want.SoldCount);
    EXPECT_EQ(got->SoldMedian, want.SoldMedian);
    EXPECT_EQ(got->Cheapest, want.Cheapest);
    EXPECT_GT(priced, 10) << "the checks met both sales and offers";
}

} // namespace
} // namespace Taluma::Server::Testing
