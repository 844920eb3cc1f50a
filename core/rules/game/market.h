// The market's rules: when it opens, places and tax, the states of an offer, what may be
// offered or repriced, how an offer answers a search, and the prices of similar items.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/net/market_messages.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Game::Market {

using Items::ItemState;
using Net::MarketPricesMsg;
using Net::MarketSearchMsg;

inline constexpr int UnlockStage = 10;
inline constexpr int TaxPercent = 6;
inline constexpr int64_t MinPrice = 10;
inline constexpr int64_t MaxPrice = 1000000000;
inline constexpr int ListingHours = 48;
inline constexpr int64_t ListingMs = 172800000;
inline constexpr int MaxListings = 10;
inline constexpr int PremiumMaxListings = 20;
inline constexpr int SimilarLevels = 3;
inline constexpr int HistoryDays = 14;
inline constexpr int64_t HistoryMs = 1209600000;
inline constexpr int PageSize = 20;
inline constexpr int BetterScan = 200;
inline constexpr double LowPriceShare = 0.5;

bool Unlocked(const CharacterState& c);
int MaxListingsFor(bool premium);
int64_t Tax(int64_t price);
int64_t Proceeds(int64_t price);
bool Expired(const MarketListing& l, int64_t nowMs);
bool Live(const MarketListing& l, int64_t nowMs);
// Waits for its seller to collect the gold or the item.
bool Waiting(const MarketListing& l, int64_t nowMs);
// Open (live or expired) and withdrawn offers hold one of the seller's places.
bool HoldsPlace(const MarketListing& l);
int PlacesHeld(std::span<const MarketListing> listings, int32_t sellerId);
ErrorCode CanList(const CharacterState& c, int32_t uid, int64_t price, bool premium, int held);
ErrorCode CanReprice(const MarketListing* l, int32_t sellerId, int64_t price, int64_t nowMs);
// The sell form's check of a bag item; neither the lock, the price nor the places.
ErrorCode CanOffer(const CharacterState& c, const ItemState* item);
// Removes the item from the inventory and returns it.
std::optional<ItemState> Take(CharacterState& c, int32_t uid);
bool Room(const CharacterState& c, bool premium);
// Adds a copy of a bought or previewed item under a new uid, unlocked; no room check.
int32_t Receive(CharacterState& c, const ItemState& item);
int KindOf(const ItemState* item);
bool Similar(const ItemState* a, const ItemState* b);
// How much better each listed item, judged alone, would make the hero: power with it over the
// current power, 0 for an item that is not better.
std::vector<double> Gains(const CharacterState& c, std::span<const ItemState> items);
bool Matches(const MarketSearchMsg& f, const MarketListing& l, int32_t characterId, int64_t nowMs);
// Recent sale prices and the cheapest live offer of items similar to one, skipping the listing
// exceptId and the asker's own offers.
MarketPricesMsg Prices(const ItemState& item, std::span<const MarketListing> listings, int64_t nowMs,
                       int64_t exceptId, int32_t askerId);
// The lower middle of the prices, which it sorts.
int64_t Median(std::vector<int64_t>& prices);
int64_t Suggested(const MarketPricesMsg* p);
bool LowPrice(int64_t price, const MarketPricesMsg* p);
bool Unpriced(const MarketPricesMsg* p);

} // namespace Taluma::Core::Game::Market
