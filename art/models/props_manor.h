// What the house of the manor carries: rapiers plain and fine, the parrying dagger, a silver tray,
// the majordomo's staff of office, a medium's crystal and a lady's fan. Grip at the origin;
// blades along +z, long staves upright along y.
#pragma once

#include "art/models/kit.h"

namespace Taluma::Art::Models::Props {

// A long, thin thrusting blade with a cup guard; a fine one has a swept hilt of rings and a gilded
// pommel.
Mesh Rapier(unsigned blade, unsigned guard, unsigned grip, bool fine);
// A short dagger with a wide guard for the off hand.
Mesh ParryingDagger(unsigned blade, unsigned guard);
// A round silver tray held by its rim, its face along +y.
Mesh SilverTray(unsigned silver);
// A tall staff of office with a gilded knob and tassels, upright.
Mesh OfficeStaff(unsigned wood, unsigned gold);
// A crystal ball on a small stand, held before the hand; its light is MistWisp at (0, 0.02, 0.1).
Mesh CrystalStand(unsigned brass);
// A folded fan with its guards and tassel.
Mesh Fan(unsigned paper, unsigned sticks);

} // namespace Taluma::Art::Models::Props
