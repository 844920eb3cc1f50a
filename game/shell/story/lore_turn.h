// The lore atlas's page turning as plain state: which page shows, whether the arrows show, what
// the main button reads and does, where an automatic run of newly opened pages starts, and the
// stored mark of pages already shown to a character.
#pragma once

#include <cstdint>
#include <string>

#include "core/rules/game/character_state.h"

namespace Taluma::Game::Shell {

namespace LoreMarks {
inline constexpr double PageDelay = 0.45; // seconds after the map shows until pending pages open
// "taluma.atlas.seen.{world}.{id}": pages already shown by themselves to that character.
std::string SeenKey(const Core::Game::CharacterState& c);
bool Pending(int32_t seen, const Core::Game::CharacterState& c);
// "I" to "X", the decimal number beyond.
std::string Roman(int32_t index);
} // namespace LoreMarks

class LoreTurn {
public:
    // Browsing from the last open page.
    void Browse(int32_t open);
    // An automatic run from the first page not yet seen to the last open one.
    void Run(int32_t seen, int32_t open);
    void Open(int32_t index, int32_t chainTo, int32_t open);

    // The new index within the open pages; false when it stays (no redraw, no sound).
    bool Turn(int32_t step);
    // The main button: true when it turned a page on, false when the card should close.
    bool Done();

    int32_t Index() const { return _index; }
    int32_t ChainTo() const { return _chainTo; }
    bool PrevShown() const { return _index > 0; }
    bool NextShown() const { return _index < _open - 1; }
    // "Następna strona" within a run, else "Dalej".
    std::string MainWord() const;
    void SetOpen(int32_t open) { _open = open < 1 ? 1 : open; }

private:
    int32_t _index = 0;
    int32_t _chainTo = -1;
    int32_t _open = 1;
};

} // namespace Taluma::Game::Shell
