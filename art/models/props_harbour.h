// The tools and weapons of the sewer and harbour folk: hooks, poles, pins, a lid for a shield, a
// harpoon gun and a witch's staff. Grip at the origin; held ends along +z, long poles upright along y.
#pragma once

#include "art/models/kit.h"

namespace Taluma::Art::Models::Props {

// A sewer-man's long pole with a spike and a hook at its head, carried upright.
Mesh BoatHook(unsigned wood, unsigned iron);
// A docker's hand hook: a wooden cross-grip in the fist and a steel hook curving forward.
Mesh CargoHook(unsigned steel, unsigned wood);
// A short curved cutlass with a shell guard.
Mesh Cutlass(unsigned blade, unsigned hilt);
// A barrel lid of planks in an iron hoop, its face along +y as a buckler's.
Mesh LidShield(unsigned wood, unsigned iron);
// A ship's belaying pin used as a club.
Mesh BelayingPin(unsigned wood, unsigned band);
// A whaler's harpoon gun: stock, barrel and the barbed harpoon standing out of its mouth, which
// is at (0, 0.05, 0.72).
Mesh HarpoonGun(unsigned wood, unsigned iron, unsigned brass);
// A crooked staff hung with knotted cords and charms, a small lantern of fog at its head; upright.
Mesh WitchStaff(unsigned wood, unsigned cord, unsigned glow);
// A long rifle with a telescope sight along its barrel, whose mouth is at (0, 0.05, 0.86).
Mesh LongRifle(unsigned wood, unsigned steel, unsigned brass);

} // namespace Taluma::Art::Models::Props
