// The market's decisions apart from drawing: its word tables and stored filters, the chip
// widths, the time and number texts shared by its three tabs, the notes and lines of the
// rows, the card texts, the order of the sell list and the notices after each reply.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/net/market_messages.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Game::Shell::MarketText {

using Core::Game::CharacterState;
using Core::Game::MarketListing;
using Core::Items::ItemState;
using Core::Net::MarketPricesMsg;
using Core::Net::MarketSoldMsg;
using Core::Net::MarketStatusMsg;

inline constexpr const char* BetterKey = "taluma.market.better";
inline constexpr const char* RarityKey = "taluma.market.rarity";
inline constexpr const char* SortKey = "taluma.market.sort";
inline constexpr const char* KindKey = "taluma.market.kind";

std::vector<std::string> KindNames(); // 9 chip words, "Wszystko" first
std::vector<std::string> KindWords(); // 8 lower-case kind words by item kind
std::vector<std::string> RarityFrom();
std::vector<std::string> SortWords();

// The filters as the stored values give them, each clamped; a stored sort by gain reads as
// cheapest while the better filter is off.
struct Filters {
    int Kind = -1;
    int MinRarity = 0;
    int Order = 0;
    bool OnlyBetter = true;
};
Filters ReadFilters(int better, int rarity, int sort, int kind);
Filters StoredFilters();
// How many sort orders the pick list offers: gain only together with the better filter.
int SortChoices(bool onlyBetter);

// A chip's cell: 214 for a word of 8 characters or more, else 170.
float ChipCell(const std::string& word);

std::string Left(int64_t ms);
std::string Ago(int64_t ms);
std::string Pct(double v);
std::string Things(int64_t n);
std::string KindWord(const ItemState* item);
std::string SoldWords(const MarketPricesMsg* prices, bool bold);
// The item's name with its upgrade.
std::string NameOf(const ItemState& item);
// "{0} · poziom {1} · {2}" with the rarity name, the level and a third word.
std::string Line(const ItemState& item, const std::string& third);

// Buy tab.
std::string BuyNote(const CharacterState& c, const ItemState& item, double gain);
std::string BuyEmpty(bool loading, bool onlyBetter, int kind);
struct BuyCard {
    std::string Lines;   // seller and time left
    std::string Warning; // a line break and the reason the button is greyed, or empty
    bool Gold = false;
    bool Room = false;
    std::string Word, Confirm;
};
BuyCard BuyCardOf(const CharacterState& c, const MarketListing& l, int64_t nowMs, bool premium);
// The fuller lines once the similar prices answered.
std::string BuyCardPrices(const BuyCard& card, const MarketListing& l, const MarketPricesMsg& prices);

// Sell tab: the bag items that are not worn and of a known base; those that may be offered
// first, then rarest, highest level, newest.
std::vector<const ItemState*> SellCandidates(const CharacterState& c);
std::string SellNote(Core::Game::ErrorCode code, bool better);

// Mine tab and the head line.
int Held(const MarketStatusMsg* s);
int MaxListings(const MarketStatusMsg* s);
int Waiting(const MarketStatusMsg* s, int64_t nowMs);
std::string HeadLine(int tab, const MarketStatusMsg* s, int64_t nowMs);
std::string MineNote(const MarketListing& l, int64_t nowMs);
std::string SoldNote(const MarketListing& l);
std::string MineEmpty(const MarketStatusMsg* s);
std::string FullWords(int waiting);

// What a status reply reports: a toast and its sound, or a refusal, or nothing.
struct Report {
    std::string Toast;
    std::string Sound;
    std::string Deny;
};
Report Collected(const MarketStatusMsg& s, bool announce, int waitingNow);
std::string Withdrawn(const ItemState& item, int returned);
std::string Listed(const ItemState& item, int64_t price);
std::string Repriced(const ItemState& item, int64_t price);
// The pushed sale's toast; empty for no sale.
std::string SoldNotice(const MarketSoldMsg& m);

} // namespace Taluma::Game::Shell::MarketText
