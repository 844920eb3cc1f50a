// The content a fight reads: skill and enemy lookups and the enemy strength curves. The game
// passes its own tables; tests pass small hand-made ones.
#pragma once

#include <string_view>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/skill_def.h"

namespace Taluma::Core::Combat {

struct FightTables {
    const SkillDef* (*Skill)(std::string_view id) = nullptr;
    const EnemyDef* (*Enemy)(std::string_view id) = nullptr;
    // Hit points, damage per second and defence of an enemy of a level at scale 1.
    double (*EnemyHp)(int level) = nullptr;
    double (*EnemyDps)(int level) = nullptr;
    double (*EnemyDefence)(int level) = nullptr;

    // The game's skill and enemy tables and its combat balance.
    static const FightTables& Game();
};

} // namespace Taluma::Core::Combat
