// Prepared traders: heroes past the market's stage with gold and a bag of plain items.
#pragma once

#include "core/rules/game/market.h"
#include "core/rules/items/loot.h"
#include "core/rules/rng.h"
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {

// Builds a hero in memory for a test to hand to Client::Play; List, Search and Buy then each send
// one request as that client and return null when the server refuses, leaving the code in
// Client::Error.
inline CharacterState Trader(const std::string& name, int64_t gold, int items, uint64_t seed = 3) {
    CharacterState c;
    c.Name = name;
    c.HighestStage = Core::Game::Market::UnlockStage;
    c.Level = 12;
    c.Gold = gold;
    // A fixed seed gives the same rings on each run; sellers that need different stock pass
    // different seeds.
    Core::Rng rng(seed, 1);
    for (int i = 0; i < items; ++i) {
        auto item = Core::Items::Loot::Create(rng, 10, Core::Items::Rarity::Rare, Core::Items::ItemKind::Ring,
                                              -1, false);
        // Taking uids from the hero's own counter keeps them distinct in the bag and leaves the
        // counter past the last one.
        item.Uid = c.NextItemUid++;
        c.Inventory.push_back(item);
    }
    return c;
}

inline std::shared_ptr<MarketStatusMsg> List(Client& c, int32_t uid, int64_t price) {
    ListItemMsg m;
    m.Uid = uid;
    m.Price = price;
    return c.Ask<MarketStatusMsg>(m);
}

inline std::shared_ptr<MarketPageMsg> Search(Client& c, int page = 0,
                                             Core::Game::MarketSort sort = Core::Game::MarketSort::Cheapest) {
    MarketSearchMsg m;
    m.Page = page;
    m.Sort = sort;
    return c.Ask<MarketPageMsg>(m);
}

inline std::shared_ptr<MarketBoughtMsg> Buy(Client& c, int64_t id, int64_t price) {
    BuyListingMsg m;
    m.Id = id;
    m.Price = price;
    return c.Ask<MarketBoughtMsg>(m);
}

} // namespace Taluma::Server::Testing
