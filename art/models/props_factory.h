// The tools and weapons of the factory district: a sledgehammer, a stoker's shovel, a monkey
// wrench, a guard's truncheon, a fire lance and a heretic's coil staff. Grip at the origin; held
// ends along +z, long hafts upright along y.
#pragma once

#include "art/models/kit.h"

namespace Taluma::Art::Models::Props {

// A forge sledgehammer, its haft upright in the fist and the head above it.
Mesh Sledgehammer(unsigned wood, unsigned iron);
// A coal shovel, upright, its blade above the hand.
Mesh StokerShovel(unsigned wood, unsigned iron);
// A monkey wrench as long as a forearm, jaws forward.
Mesh MonkeyWrench(unsigned iron, unsigned brass);
// An iron truncheon banded in brass.
Mesh Truncheon(unsigned iron, unsigned brass);
// A fire lance: a brass nozzle on a pipe with a pistol grip and a fuel hose; its mouth is at
// (0, 0.04, 0.7).
Mesh FireLance(unsigned brass, unsigned iron, unsigned glow);
inline constexpr glm::vec3 FireLanceMouth{0, 0.04f, 0.7f};
// A staff wound with copper coils round a glowing stone at its head, upright.
Mesh CoilStaff(unsigned iron, unsigned copper, unsigned glow);

} // namespace Taluma::Art::Models::Props
