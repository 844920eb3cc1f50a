// Skill descriptions generated from a skill's numbers and the hero's mastery rank in it: the
// effect lines, the short line and the cost line, in the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/skill_def.h"

namespace Taluma::Core::Combat::SkillText {

// The status as the object of "applies" and in its short form; a value outside the
// enumeration reads as a curse.
std::string StatusPut(StatusKind kind);
std::string StatusShort(StatusKind kind);
// " (fire)" and the like; empty for physical damage and unknown types.
std::string DamageName(DamageType type);
std::string Number(double v, std::string_view format);
// Ticks of 100 ms as seconds: 15 ticks read "1,5 s" in Polish.
std::string Seconds(int32_t ticks);
// The status word, with " ×<stacks>" when the skill puts on two or more stacks.
std::string Stacked(std::string_view status, const SkillDef& s);

// The damage factor, self-shield and self-heal are shown multiplied by 1 + rank.
std::vector<std::string> Effects(const SkillDef& s, double rank);
// At most two fragments joined by " · ", the first capitalised; empty when none applies.
std::string Brief(const SkillDef& s, double rank);
std::string Cost(const SkillDef& s);

} // namespace Taluma::Core::Combat::SkillText
