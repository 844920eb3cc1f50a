// The stat points card's decisions as plain functions: fitting the points set aside to what
// the character still has, the suggested spread, the one-point hint of each attribute and the
// summary of what the spread changes.
#pragma once

#include <array>
#include <string>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::StatPoints {

using Pending = std::array<int32_t, Core::Items::StatCount>;

int32_t Spent(const Pending& p);
// Takes points back, from Luck down to Strength, one per attribute a round, until no more
// are set aside than the character has.
void Fit(Pending& p, int32_t unspent);
// Each point left goes where the pattern says for the number already set aside: the primary
// attribute for 0-4 of every ten, Vitality for 5-7, Luck for 8, Dexterity for 9.
void Suggest(Pending& p, int32_t unspent, Core::Items::Stat primary);
// The attribute the held weapon leans on.
Core::Items::Stat Primary(const Core::Game::CharacterState& c);

// Names, fixed hints and icons by attribute.
std::string Name(int stat);
std::string FixedHint(int stat);
const char* Icon(int stat);
// What one more point in the attribute changes most, or its fixed hint when nothing moves.
std::string Hint(const Core::Game::CharacterState& c, int stat);
// The ledger values the spread moves, or the words for no spread and for a fight-only one.
std::string Summary(const Core::Game::CharacterState& c, const Pending& p);

} // namespace Taluma::Game::Shell::StatPoints
