// The player market: the own listings, searching, buying and price checks.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net {

struct MarketOpenMsg : Request {
    TALUMA_WIRE(MarketOpenMsg, "Taluma.Core.Net")
};

struct ListItemMsg : Request {
    int64_t Price = 0;
    int32_t Uid = 0;

    TALUMA_WIRE(ListItemMsg, "Taluma.Core.Net", Price, Uid)
};

struct WithdrawListingMsg : Request {
    int64_t Id = 0;

    TALUMA_WIRE(WithdrawListingMsg, "Taluma.Core.Net", Id)
};

struct RepriceListingMsg : Request {
    int64_t Id = 0;
    int64_t Price = 0;

    TALUMA_WIRE(RepriceListingMsg, "Taluma.Core.Net", Id, Price)
};

// The answer to opening the market and to every change of the own listings.
struct MarketStatusMsg : Reply {
    std::optional<Game::CharacterState> Character;
    int64_t Collected = 0;
    int32_t MaxListings = 0;
    List<Game::MarketListing> Mine = List<Game::MarketListing>::Empty();
    int32_t Returned = 0;
    int64_t ServerTimeMs = 0;
    List<Game::MarketListing> Sold = List<Game::MarketListing>::Empty();

    TALUMA_WIRE(MarketStatusMsg, "Taluma.Core.Net", Character, Collected, MaxListings, Mine, Returned,
                ServerTimeMs, Sold)
};

// The market's search filter; level bounds of 0 mean none.
struct MarketSearchMsg : Request {
    // Only items better than the worn ones.
    bool Better = false;
    // An item kind, or -1 for all kinds.
    int32_t Kind = -1;
    int32_t MaxLevel = 0;
    int32_t MinLevel = 0;
    Core::Items::Rarity MinRarity = Core::Items::Rarity::Common;
    int32_t Page = 0;
    Game::MarketSort Sort = Game::MarketSort::Cheapest;

    TALUMA_WIRE(MarketSearchMsg, "Taluma.Core.Net", Better, Kind, MaxLevel, MinLevel, MinRarity, Page, Sort)
};

struct MarketPageMsg : Reply {
    List<Game::MarketListing> Listings = List<Game::MarketListing>::Empty();
    // A further page exists.
    bool More = false;

    TALUMA_WIRE(MarketPageMsg, "Taluma.Core.Net", Listings, More)
};

struct BuyListingMsg : Request {
    int64_t Id = 0;
    // The price the buyer saw.
    int64_t Price = 0;

    TALUMA_WIRE(BuyListingMsg, "Taluma.Core.Net", Id, Price)
};

struct MarketBoughtMsg : Reply {
    std::optional<Game::CharacterState> Character;
    std::optional<Core::Items::ItemState> Item;

    TALUMA_WIRE(MarketBoughtMsg, "Taluma.Core.Net", Character, Item)
};

struct MarketPriceCheckMsg : Request {
    int64_t ListingId = 0;
    int32_t Uid = 0;

    TALUMA_WIRE(MarketPriceCheckMsg, "Taluma.Core.Net", ListingId, Uid)
};

struct MarketPricesMsg : Reply {
    int64_t Cheapest = 0;
    int32_t SoldCount = 0;
    int64_t SoldMedian = 0;

    TALUMA_WIRE(MarketPricesMsg, "Taluma.Core.Net", Cheapest, SoldCount, SoldMedian)
};

// Sent unasked when listings of the player have sold.
struct MarketSoldMsg : NetMessage {
    std::optional<Game::CharacterState> Character;
    int64_t Gold = 0;
    List<Game::MarketListing> Sold = List<Game::MarketListing>::Empty();

    TALUMA_WIRE(MarketSoldMsg, "Taluma.Core.Net", Character, Gold, Sold)
};

} // namespace Taluma::Core::Net
