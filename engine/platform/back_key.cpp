// The back key's presses apart from its auto-repeat.
#include "engine/platform/back_key.h"

namespace Taluma::Engine {

bool BackKey::Down(std::uint32_t ms, bool repeat) {
    // Millisecond stamps wrap after 49 days; the unsigned difference still measures the gap.
    if (repeat && (_held || !_pressed || ms - _downAt >= QuickRepeatMs)) {
        _held = true;
        return false;
    }
    _downAt = ms;
    _pressed = true;
    _held = false;
    return true;
}

} // namespace Taluma::Engine
