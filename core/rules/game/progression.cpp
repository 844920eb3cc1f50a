// The level curve.
#include "core/rules/game/progression.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"

namespace Taluma::Core::Game::Progression {

// Derives experience needs from one power curve for monsters and one for minutes, and applies
// gained experience to a hero.
int64_t MonsterXp(int monsterLevel) {
    return Num::RoundLong(10 * std::pow(static_cast<double>(monsterLevel), 1.25));
}

double MinutesPerLevel(int level) {
    return TBase + TCoef * std::pow(static_cast<double>(level), TExp);
}

int64_t XpToNext(int level) {
    if (level <= 0 || level >= MaxLevel)
        return 0;
    // Level 1 takes 0.32 minutes, so 3.2 kills at 10 experience each, which makes 32.
    const double kills = MinutesPerLevel(level) * KillsPerMinute;
    return Num::RoundLong(kills * static_cast<double>(MonsterXp(level)));
}

int AddXp(CharacterState& c, int64_t xp, int levelCap) {
    if (xp <= 0)
        return 0;
    const int cap = std::min(levelCap, MaxLevel);
    c.Xp += xp;
    int gained = 0;
    while (c.Level < cap) {
        const int64_t need = XpToNext(c.Level);
        if (c.Xp < need)
            break;
        // Only the need is taken off, so the rest carries over and one large gain can pass several
        // levels.
        c.Xp -= need;
        c.Level += 1;
        c.UnspentPoints += GameRules::StatPointsPerLevel;
        ++gained;
    }
    if (c.Level >= cap)
        c.Xp = 0;
    return gained;
}

} // namespace Taluma::Core::Game::Progression
