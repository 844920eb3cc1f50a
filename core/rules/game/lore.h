// The lore: a journal page per region, each with the clue found in the region before it and
// the order's next letter, and the epithets of the named enemies.
#pragma once

#include <optional>
#include <string_view>

#include "core/rules/game/character_state.h"

namespace Taluma::Core::Game {

struct LorePage {
    int32_t Region = 1;             // 1..7
    const char* ClueText = nullptr; // Polish; none on the first page
    const char* LetterText = nullptr;

    std::optional<std::string_view> Clue() const;
    std::string_view Letter() const;
    // The region's name, in the current language.
    std::string_view Title() const;
};

namespace Lore {

inline constexpr int PageCount = 7;
// Bounds the content keeps: words of clue and letter together, characters of an epithet.
inline constexpr int MaxPageWords = 60;
inline constexpr int MaxEpithet = 100;

// Null for an index outside 0..6.
const LorePage* Page(int index);
// Pages open: one per region reached, 1..7.
int Unlocked(const CharacterState& c);
// None for an enemy without an epithet.
std::optional<std::string_view> Epithet(std::string_view enemyId);
std::string_view Signature();

} // namespace Lore

} // namespace Taluma::Core::Game
