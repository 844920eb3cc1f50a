// The kits' warm-up.
#include "art/arena/kit_warmup.h"

#include <atomic>

#include "art/arena/arena_kits.h"

namespace Taluma::Art::Arena {

std::unique_ptr<Engine::Warmup> WarmKits(const std::vector<std::string>& first) {
    // The exchange hands back the old value, so of several callers, even on different threads,
    // just one sees false and goes on; nothing here sets the flag back.
    static std::atomic<bool> started{false};
    if (started.exchange(true)) {
        return nullptr;
    }
    const auto ids = KitIds();
    return std::make_unique<Engine::Warmup>("arena kit",
                                            Engine::Warmup::Ordered(first, {ids.begin(), ids.end()}),
                                            [](std::string_view id) { KitById(id); });
}

} // namespace Taluma::Art::Arena
