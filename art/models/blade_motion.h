// The held blade's recorded motion, baked from the humanoid clips: for every blow a blade makes,
// how the blade turns in the hand through the swing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/avatar/prop_motion.h"

namespace Taluma::Art::Models {

// The animator states whose swing the blade follows, in the motion's track order.
const std::vector<std::string>& BladeStates();

// Baked once, on the first ask, on the grown man's skeleton (every figure's bones rest alike,
// so the tracks carry to women, ghouls and children unchanged).
std::shared_ptr<const Game::Combat::PropMotion> BladeMotion();

} // namespace Taluma::Art::Models
