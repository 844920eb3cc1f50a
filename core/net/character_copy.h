// Independent copies of a character or an item, for trying a change without touching the real one.
#pragma once

#include <optional>

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net::CharacterCopy {

// Every field of a record is a value (texts, arrays and lists own their contents), so a copy
// equals the original in every wire field and shares nothing with it; null stays null.
inline Game::CharacterState Of(const Game::CharacterState& character) {
    return character;
}
inline std::optional<Game::CharacterState> Of(const Game::CharacterState* character) {
    return character ? std::optional(*character) : std::nullopt;
}
inline Items::ItemState Of(const Items::ItemState& item) {
    return item;
}
inline std::optional<Items::ItemState> Of(const Items::ItemState* item) {
    return item ? std::optional(*item) : std::nullopt;
}

} // namespace Taluma::Core::Net::CharacterCopy
