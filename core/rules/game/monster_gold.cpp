// The gold of one monster of a level.
#include <cmath>

#include "core/rules/game/idle_chest.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Game {

int64_t IdleChest::MonsterGold(int monsterLevel) {
    return Num::RoundLong(3 + 0.8 * std::pow(static_cast<double>(monsterLevel), 1.1));
}

} // namespace Taluma::Core::Game
