// The decisions of the skill card apart from its widgets: stepping a rule's kind and number,
// whether an edited rule goes out, where a slot press moves the skill, and the card's texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Game::Shell::SkillCardRules {

using Core::Combat::AutoRuleKind;
using Core::Combat::SkillDef;

// The order a press on the rule plate steps through; after the last comes the first.
inline constexpr std::array<AutoRuleKind, 8> Order = {
    AutoRuleKind::Smart,       AutoRuleKind::Always,       AutoRuleKind::EnemiesAtLeast,
    AutoRuleKind::HpBelow,     AutoRuleKind::EnemyCasting, AutoRuleKind::EliteOrBoss,
    AutoRuleKind::ZealAtLeast, AutoRuleKind::Never,
};

struct RuleEdit {
    AutoRuleKind Kind = AutoRuleKind::Smart;
    int32_t Arg = 0;
    friend bool operator==(const RuleEdit&, const RuleEdit&) = default;
};

// The stored rule of the skill; Smart with 0 when none is stored.
RuleEdit Stored(const Core::Game::CharacterState& c, std::string_view skill);
// The number a kind starts with when the plate steps onto it.
int32_t ArgWhenChosen(AutoRuleKind kind);
// The next kind in Order with its starting number.
RuleEdit NextKind(const RuleEdit& rule);
// The kind has a number the card can step.
bool HasNumber(AutoRuleKind kind);
// The number after a − (d = −1) or + (d = +1) press, clamped; none when the kind has no number.
// A ten-step never goes below 10, though the rules accept less.
std::optional<int32_t> StepArg(const RuleEdit& rule, int d);
// The edited rule goes out on closing: the skill is unlocked and the rule differs from the stored one.
bool ShouldSave(const Core::Game::CharacterState& c, const SkillDef& skill, const RuleEdit& rule);

// What a press on slot button `slot` does with the resolved loadout.
struct Placement {
    enum class Kind { Refuse, Nothing, Send } What = Kind::Nothing;
    std::vector<std::string> Skills; // the loadout to send
};
// loadout: the four resolved skill ids (empty for an empty slot) of `path`.
Placement Place(const std::vector<std::string>& loadout, const SkillDef& skill, Core::Items::WeaponPath path,
                int slot);

// The slot a skill sits in, or -1.
int SlotOf(const std::vector<std::string>& loadout, std::string_view skill);

// Texts of the upper part.
std::string SubLine(const SkillDef& skill);
std::string RankText(const Core::Game::CharacterState& c, const SkillDef& skill);
std::string LockedText(const Core::Game::CharacterState& c, const SkillDef& skill);
std::string HintText(AutoRuleKind kind);

// Vertical placement of the lower block, from the card's top. The rows are those shown, in
// the order slot, rule, locked.
struct CardLayout {
    float RankY = 0;         // centre of the rank text
    float LowerY = 0;        // the lower block's anchor
    std::vector<float> RowY; // centre of each shown row inside the lower block
    float DoneY = 0;         // centre of the Done button inside the lower block
    float Height = 0;        // the card's height
};
CardLayout Lay(float effectsHeight, float rankHeight, bool slotRow, bool ruleRow, bool lockRow);

} // namespace Taluma::Game::Shell::SkillCardRules
