// Kit lookups and the check made when a kit is registered.
#include "game/arena/arena_kit.h"

namespace Taluma::Game::Arena {

// The pointer leads into Moods, so it is valid only until that list changes.
const ArenaMood* ArenaKit::Mood(std::string_view name) const {
    for (const auto& m : Moods) {
        if (m.Name == name) {
            return &m;
        }
    }
    return nullptr;
}

std::string ArenaKit::Check() const {
    const std::vector<Piece>* lists[] = {&Sides,     &EndCaps,       &Props, &StreetLights, &WallLights,
                                         &Landmarks, &BossLandmarks, &Ribs,  &Edge,         &Moored,
                                         &Quayside,  &Skyline,       &Graves};
    // This pass over all lists must come first: the width test below uses each side piece and its
    // component without a null check.
    for (const auto* list : lists) {
        for (Piece p : *list) {
            if (!p || !p->Get<ArenaPiece>()) {
                return Id + ": a piece without its piece component";
            }
        }
    }
    for (Piece p : Sides) {
        // Written as a negated "greater than" so that a NaN width is turned down too.
        if (!(p->Get<ArenaPiece>()->Width > 0.05f)) {
            return Id + ": side piece " + p->Name + " is too narrow to line a row";
        }
    }
    return {};
}

} // namespace Taluma::Game::Arena
