// The game's own fight content: the skill and enemy tables and the enemy strength curves.
#include "core/rules/combat/fight_tables.h"

#include <stdexcept>

namespace Taluma::Core::Combat {

namespace {

// The enemy curves come from the reference hero of each level; until that balance is in the
// rules core, a fight over the game's tables cannot size its enemies.
double Unbalanced(int) {
    throw std::logic_error("enemy strength curves are not built yet");
}

} // namespace

const FightTables& FightTables::Game() {
    static const FightTables tables{
        .Skill = &SkillDB::Get,
        .Enemy = &EnemyDB::Get,
        .EnemyHp = &Unbalanced,
        .EnemyDps = &Unbalanced,
        .EnemyDefence = &Unbalanced,
    };
    return tables;
}

} // namespace Taluma::Core::Combat
