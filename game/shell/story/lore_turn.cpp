// The lore atlas's page turning.
#include "game/shell/story/lore_turn.h"

#include <algorithm>
#include <array>

#include "core/rules/game/lore.h"
#include "core/text/loc.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell {

namespace LoreMarks {

std::string SeenKey(const Core::Game::CharacterState& c) {
    return "taluma.atlas.seen." + std::to_string(c.WorldId) + "." + std::to_string(c.Id);
}

// seen is a count of pages, not an index: 3 seen of 4 unlocked is pending, 4 of 4 is not.
bool Pending(int32_t seen, const Core::Game::CharacterState& c) {
    return seen < Core::Game::Lore::Unlocked(c);
}

std::string Roman(int32_t index) {
    static constexpr std::array<const char*, 10> Numerals = {"I",  "II",  "III",  "IV", "V",
                                                             "VI", "VII", "VIII", "IX", "X"};
    // The index counts from 0: 0 gives "I", 9 gives "X" and 10 gives "11".
    if (index >= 0 && static_cast<size_t>(index) < Numerals.size())
        return Numerals[static_cast<size_t>(index)];
    return std::to_string(index + 1);
}

} // namespace LoreMarks

void LoreTurn::Browse(int32_t open) {
    Open(open - 1, -1, open);
}

void LoreTurn::Run(int32_t seen, int32_t open) {
    // A count of seen pages is also the index of the first unseen one: seen 2 of open 5 starts at
    // index 2 and runs to 4. The inner max keeps the clamp's bounds in order when open is 0.
    Open(std::clamp(seen, 0, std::max(0, open - 1)), open - 1, open);
}

void LoreTurn::Open(int32_t index, int32_t chainTo, int32_t open) {
    // Must come first: it raises _open to at least 1, which keeps the clamp below valid.
    SetOpen(open);
    _index = std::clamp(index, 0, _open - 1);
    _chainTo = chainTo;
}

bool LoreTurn::Turn(int32_t step) {
    const int32_t next = std::clamp(_index + step, 0, _open - 1);
    if (next == _index)
        return false;
    _index = next;
    return true;
}

bool LoreTurn::Done() {
    if (_index < _chainTo)
        return Turn(1);
    return false;
}

std::string LoreTurn::MainWord() const {
    return std::string(Core::Texts::Loc::T(_index < _chainTo ? "Następna strona" : "Dalej"));
}

} // namespace Taluma::Game::Shell
