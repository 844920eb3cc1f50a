// The lagging trail behind a bar's value: it jumps up with the value, and after a fall waits
// 0.35 s before it follows at its rate (bars per second).
#pragma once

#include <algorithm>

namespace Taluma::Game::Hud {

inline void StepTrail(float value, float dt, float rate, float& trail, float& hold) {
    if (value >= trail) {
        trail = value;
        hold = 0;
        return;
    }
    hold += dt;
    if (hold > 0.35f) {
        trail = std::max(value, trail - rate * dt);
    }
}

} // namespace Taluma::Game::Hud
