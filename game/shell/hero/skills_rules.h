// The decisions of the skills page apart from its widgets: the next-unlock hint, the five slot
// cards of a path and the skills its list shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::SkillsRules {

using Core::Combat::SkillDef;
using Core::Game::CharacterState;
using Core::Items::WeaponPath;

inline constexpr float RowWidth = 972;
inline constexpr float RowHeight = 120;
inline constexpr float RowGap = 8;
inline constexpr int Cards = 5;
inline constexpr int UltimateCard = 4;

// The words of the path's mastery twist; none for a path without one.
std::optional<std::string> TwistName(WeaponPath path);
// What the path's mastery opens next, and why it grows slowly or not at all.
std::string Hint(const CharacterState& c, WeaponPath path, WeaponPath held);

// One slot card as drawn.
struct SlotState {
    const SkillDef* Skill = nullptr; // the skill shown (a locked ultimate included)
    bool Locked = false;             // the ultimate's path is below its mastery
    std::string Rule;                // the label under the card
    bool RuleSet = false;            // a usable skill with a stored rule: drawn in gold
    bool Cost = false;               // the cost badge shows
    // The skill a tap opens: none for an empty slot or a locked ultimate.
    const SkillDef* Opens() const { return Locked ? nullptr : Skill; }
};
// Four loadout slots of the path, then the ultimate of the off-hand's path.
std::vector<SlotState> Slots(const CharacterState& c, WeaponPath path, int offhand);

// The path's skills, then on the held path's page the off-hand path's skills.
std::vector<const SkillDef*> Listed(WeaponPath path, WeaponPath held, int offhand);
float ListHeight(int rows);
// The rank shown on a row: "+{0:0}%", not looked up.
std::string RankWord(double rank);

} // namespace Taluma::Game::Shell::SkillsRules
