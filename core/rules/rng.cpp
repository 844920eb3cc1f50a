// Bounded draws of the rules' generator.
#include "core/rules/rng.h"

#include <stdexcept>

namespace Taluma::Core {

int Rng::Next(int maxExclusive) {
    if (maxExclusive <= 0)
        throw std::out_of_range("maxExclusive");
    const auto bound = static_cast<uint32_t>(maxExclusive);
    const uint32_t threshold = (0u - bound) % bound;
    uint32_t r = NextUInt();
    while (r < threshold)
        r = NextUInt();
    return static_cast<int>(r % bound);
}

int Rng::Range(int min, int max) {
    if (min >= max)
        return min;
    // 32-bit signed arithmetic that wraps, done in unsigned to stay defined.
    const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u);
    return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(Next(span)));
}

} // namespace Taluma::Core
