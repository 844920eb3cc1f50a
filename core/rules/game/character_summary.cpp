// The short form of a hero for the character list.
#include "core/rules/game/character_state.h"
#include "core/rules/game/mastery.h"

namespace Taluma::Core::Game {

CharacterSummary CharacterSummary::Of(const CharacterState& c) {
    CharacterSummary s;
    s.Id = c.Id;
    s.WorldId = c.WorldId;
    s.Name = c.Name;
    s.Level = c.Level;
    s.Female = c.Female;
    s.Outfit = c.Outfit;
    s.OutfitColors = c.OutfitColors; // a value copy; null stays null
    s.HighestStage = c.HighestStage;
    s.Path = Mastery::Held(c);
    return s;
}

} // namespace Taluma::Core::Game
