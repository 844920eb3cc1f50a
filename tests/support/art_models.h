// Fills the game's model catalogues from the art, as the game and the tools do at start; once for
// the whole test binary, so a catalogue a test holds stays the same one.
#pragma once

#include "art/models/catalogs.h"

namespace Taluma::Testing {

inline void UseArtModels() {
    static const bool filled = (Game::UseModels(Art::Models::Catalogs()), true);
    (void)filled;
}

} // namespace Taluma::Testing
