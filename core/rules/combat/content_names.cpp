// The shown names of skills, enemies, their moves and phases: the Polish source through the
// text lookup.
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/skill_def.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {

std::string SkillDef::Name() const {
    return Loc::T(PolishName);
}

std::string EnemyDef::Name() const {
    return Loc::T(PolishName);
}

std::string IntentDef::Name() const {
    return Loc::T(Key);
}

std::string PhaseDef::Name() const {
    return Loc::T(Key);
}

} // namespace Taluma::Core::Combat
