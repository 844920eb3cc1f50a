// The game's own fight content: the skill and enemy tables and the enemy strength curves.
#include "core/rules/combat/fight_tables.h"

#include "core/rules/combat/reference_hero.h"

namespace Taluma::Core::Combat {

const FightTables& FightTables::Game() {
    static const FightTables tables{
        .Skill = &SkillDB::Get,
        .Enemy = &EnemyDB::Get,
        .EnemyHp = &CombatBalance::EnemyHp,
        .EnemyDps = &CombatBalance::EnemyDps,
        .EnemyDefence = &CombatBalance::EnemyDef,
    };
    return tables;
}

} // namespace Taluma::Core::Combat
