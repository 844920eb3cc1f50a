// A market search from bytes in to the page out, over 100 to 100,000 open offers of every kind
// and rarity, for each filter the market page can ask.
#include <benchmark/benchmark.h>
#include <map>
#include <random>

#include "bench/server/bench_session.h"
#include "core/net/messages.h"
#include "core/net/wire.h"
#include "core/rules/game/market.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"
#include "server/game_server.h"

namespace {

using namespace Taluma::Core::Net;
using Taluma::Core::Game::MarketListing;
using Taluma::Core::Game::MarketSort;
using Taluma::Server::Storage;

struct Market : Taluma::Bench::ServerSession {
    explicit Market(int offers) : ServerSession("market_bench") {
        Taluma::Core::Game::CharacterState hero;
        hero.Name = "Kupiec";
        hero.HighestStage = Taluma::Core::Game::Market::UnlockStage;
        hero.Level = 15;
        Taluma::Core::Items::Inventory::GiveStarterKit(hero, Taluma::Core::Items::WeaponPath::Firearm);
        EnterWorldMsg e;
        e.CharacterId = Server.StoreCharacter(Server.Store().AccountByUser("market_bench")->Id, hero);
        Send(e);

        std::mt19937 gen(5);
        Taluma::Core::Rng rng(5, 1);
        auto& store = Server.Store();
        Storage::Transaction tx(store);
        for (int i = 0; i < offers; ++i) {
            MarketListing l;
            l.SellerId = 100000 + i / 10;
            l.Seller = "Sprzedawca";
            const auto kind =
                static_cast<Taluma::Core::Items::ItemKind>(gen() % Taluma::Core::Items::KindCount);
            const auto rarity =
                static_cast<Taluma::Core::Items::Rarity>(gen() % Taluma::Core::Items::RarityCount);
            l.Item = Taluma::Core::Items::Loot::Create(rng, 1 + static_cast<int32_t>(gen() % 40), rarity,
                                                       kind, -1, false);
            l.Price = 10 + static_cast<int64_t>(gen() % 100000);
            l.ListedMs = Now - static_cast<int64_t>(gen() % 86400000);
            l.ExpiresMs = l.ListedMs + Taluma::Core::Game::Market::ListingMs;
            store.SaveListing(l);
        }
        tx.Commit();
    }
    // Hands the message in and counts the bytes of the replies, which are not decoded.
    template <class M>
    size_t Send(M m) {
        Hand(m);
        size_t bytes = 0;
        for (auto& o : Server.TakeOutgoing())
            bytes += o.Bytes.size();
        return bytes;
    }
};

// One market a size, made once for every filter.
Market& MarketOf(int offers) {
    static std::map<int, std::unique_ptr<Market>> made;
    auto& m = made[offers];
    if (!m)
        m = std::make_unique<Market>(offers);
    return *m;
}

MarketSearchMsg Filter(int which) {
    MarketSearchMsg m;
    switch (which) {
    case 1: // one kind
        m.Kind = static_cast<int32_t>(Taluma::Core::Items::ItemKind::Ring);
        break;
    case 2: // legendary only
        m.MinRarity = Taluma::Core::Items::Rarity::Legendary;
        break;
    case 3: // one kind from epic up, the newest first
        m.Kind = static_cast<int32_t>(Taluma::Core::Items::ItemKind::Body);
        m.MinRarity = Taluma::Core::Items::Rarity::Epic;
        m.Sort = MarketSort::Newest;
        break;
    case 4: // the newest of all
        m.Sort = MarketSort::Newest;
        break;
    case 5: // better for me, the cheapest first
        m.Better = true;
        break;
    case 6: // the biggest gain first
        m.Sort = MarketSort::Gain;
        break;
    case 7: // a later page of everything
        m.Page = 5;
        break;
    default: // everything, the cheapest first
        break;
    }
    return m;
}

const char* const FilterNames[] = {"all",    "kind",   "legendary", "kind_epic_newest",
                                   "newest", "better", "gain",      "page5"};

void ServerMarketSearch(benchmark::State& state) {
    auto& market = MarketOf(static_cast<int>(state.range(0)));
    const auto filter = Filter(static_cast<int>(state.range(1)));
    state.SetLabel(FilterNames[state.range(1)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(market.Send(filter));
}
BENCHMARK(ServerMarketSearch)
    ->ArgsProduct({{100, 1000, 10000, 100000}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMicrosecond);

void ServerPriceCheck(benchmark::State& state) {
    auto& market = MarketOf(static_cast<int>(state.range(0)));
    MarketPriceCheckMsg m;
    m.ListingId = state.range(0) / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(market.Send(m));
}
BENCHMARK(ServerPriceCheck)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
