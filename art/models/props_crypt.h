// The weapons and tools of the necropolis: rusted blades, the reaper's scythe, the warden's
// halberd, staves topped with skulls, a censer of fog and a book of names. Grip at the origin;
// blades along +z, long poles upright along y.
#pragma once

#include "art/models/kit.h"

namespace Taluma::Art::Models::Props {

// A straight arming sword, its edge notched and eaten by rust.
Mesh RustySword(unsigned blade, unsigned rust, unsigned hilt);
// A long snath held upright with its curved blade swinging out forward at the top.
Mesh Scythe(unsigned wood, unsigned blade);
// A halberd held upright: axe, spike and hook at the head of a long shaft.
Mesh Halberd(unsigned wood, unsigned iron, unsigned brass);
// A crooked staff, upright, with a skull held in iron prongs at its head.
Mesh SkullStaff(unsigned wood, unsigned bone);
// The glowing heart of a staff's or censer's head, as a prop of its own light: a ball of mist
// centred at the point given.
Mesh MistWisp(const glm::vec3& at, float size);
// A censer hanging from its chain below the hand, pierced to let the fog out.
Mesh Censer(unsigned brass, unsigned chain);
// A heavy book held shut in the hand, clasped in brass.
Mesh Book(unsigned leather, unsigned brass);

} // namespace Taluma::Art::Models::Props
