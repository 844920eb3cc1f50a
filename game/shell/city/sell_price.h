// The sell form's decisions apart from drawing: reading the typed price, the −10 % and +10 %
// steps, the proceeds line, the warnings, when a price needs a second tap, the send button's
// word and look, and the item's traits as the form lists them.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/market_messages.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::SellPrice {

using Core::Items::ItemState;
using Core::Net::MarketPricesMsg;

// The whole text as a 64-bit whole number (spaces around, an optional sign, digits); any
// other text, or one out of range, is 0.
int64_t Parse(std::string_view typed);
bool InRange(int64_t price);

// One step of about ten percent up (dir +1) or down (-1), kept within the market's bounds; an
// empty or unreadable price starts from the suggested one, else from 100.
int64_t Step(int64_t price, int dir, const MarketPricesMsg* known);

// Epic and legendary items with no similar sale or offer known (or none asked yet).
bool FirstOfItsKind(Core::Items::Rarity rarity, const MarketPricesMsg* known);
// A price below half of the similar ones, or a first of its kind, is sent on a second tap.
bool Asks(int64_t price, Core::Items::Rarity rarity, const MarketPricesMsg* known);

std::string Proceeds(int64_t price);
std::string PricesText(const MarketPricesMsg* known);
// The warning under the price, and whether it shows.
struct Warning {
    std::string Text;
    bool Shown = false;
};
Warning WarningOf(int64_t price, Core::Items::Rarity rarity, const MarketPricesMsg* known, bool confirming);
std::string SendWord(bool confirming, int64_t price, bool repricing);
bool SendOn(int64_t price, bool busy, bool repricing, int64_t current);

std::string Traits(const ItemState& item);
std::string KindLine(const ItemState& item);

} // namespace Taluma::Game::Shell::SellPrice
