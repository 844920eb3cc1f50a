// Transmutation: paying to reroll one fixed affix slot of an item into two offers of other
// kinds, then picking one of them or keeping the old affix.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Game::Transmutation {

using Items::Affix;
using Items::AffixDef;
using Items::ItemState;

inline constexpr int UnlockStage = 40;
inline constexpr double Kills = 80.0; // the price is that many monsters' gold
inline constexpr double Step = 0.25;  // price rise per transmutation done
inline constexpr int Offers = 2;

bool Unlocked(const CharacterState& c);
int64_t Cost(int32_t itemLevel, int32_t done);
int64_t Cost(const ItemState& item);
bool Transmutable(const ItemState* item);
bool Pending(const ItemState* item);
bool MayChange(const ItemState& item, int32_t affix);
ErrorCode CanTransmute(const CharacterState& c, const ItemState* item, int32_t affix);
// Pays, fixes the slot on the first time, and leaves up to two offers waiting. An empty pool
// leaves none: the gold is spent all the same.
ErrorCode Transmute(CharacterState& c, int32_t uid, int32_t affix, Rng& rng);
std::vector<Affix> Roll(Rng& rng, const ItemState& item);
// The affix kinds that may be offered: the base's pool without any kind the item has.
std::vector<const AffixDef*> Pool(const ItemState& item);
// The roll bounds of the item's rarity; a common item uses the uncommon ones.
std::pair<double, double> Rolls(const ItemState& item);
std::pair<double, double> Range(const ItemState& item, const AffixDef& d);
// choice counts the offers from 1; 0 keeps the current affix.
ErrorCode CanPick(const CharacterState& c, const ItemState* item, int32_t choice);
ErrorCode Pick(CharacterState& c, int32_t uid, int32_t choice);
// The item as it would be after a pick; the item itself is untouched.
ItemState WithChoice(const ItemState& item, int32_t choice);
// Puts an item's transmutation fields right.
void Clean(ItemState& item);

} // namespace Taluma::Core::Game::Transmutation
