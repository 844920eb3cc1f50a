// Which skills a path's mastery opens, and the rank bonus it gives them.
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"

namespace Taluma::Core::Game::Mastery {

int UnlockOf(const Combat::SkillDef& s) {
    return s.Ultimate ? UltimateUnlock : s.Unlock;
}

bool Unlocked(const CharacterState& c, const Combat::SkillDef* s) {
    return s != nullptr && Of(c, s->Path) >= UnlockOf(*s);
}

double Rank(const CharacterState& c, const Combat::SkillDef* s) {
    return s == nullptr ? 0 : Rank(Of(c, s->Path), UnlockOf(*s));
}

} // namespace Taluma::Core::Game::Mastery
