// The enemies' warm-up.
#include "art/models/enemy_warmup.h"

#include <atomic>

#include "art/models/enemies.h"

namespace Taluma::Art::Models {

// Hands the engine's warm-up the ordered enemy keys and a callback that makes one figure; the
// atomic exchange lets a single caller through even when threads race.
std::unique_ptr<Engine::Warmup> WarmEnemies(const std::vector<std::string>& first) {
    static std::atomic<bool> started{false};
    if (started.exchange(true)) {
        return nullptr;
    }
    return std::make_unique<Engine::Warmup>("enemy figure", Engine::Warmup::Ordered(first, EnemyKeys()),
                                            [](std::string_view key) { MakeEnemy(key); });
}

} // namespace Taluma::Art::Models
