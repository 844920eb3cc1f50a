// Making a received or loaded character safe to run the rules on.
#pragma once

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Game::CharacterFit {

// The wire and the local save accept any array length, null and any enumeration value, while
// the rules index fixed arrays by slot, path, attribute and rarity. Pads every fixed array
// that is null or short with the values a new character has (longer ones keep their extra
// entries, which no rule reads) and returns whether the character is usable: false when its
// level is outside 1..100, an item's rarity is not one of the five, or the rift medal is not
// 0..3. The rules check their indexes anyway; a caller refuses a character that is unusable.
bool Pad(CharacterState& c);

} // namespace Taluma::Core::Game::CharacterFit
