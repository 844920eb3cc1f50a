// Riveted plate, pipes, gauges and furnace grates: the pieces the factory's automata are built of
// and its people carry, laid over the humanoid skeleton.
#pragma once

#include <initializer_list>
#include <vector>

#include "art/models/sculpt.h"

namespace Taluma::Art::Models::Machine {

// A plated limb from a to b: a rounded box tapering from half-widths ra to rb (across and through
// scaled by flat), skinned to its bones, with a ring of rivets at each end when rivets is set.
void Limb(Sculpt& s, glm::vec3 a, glm::vec3 b, float ra, float rb, const Paint& plate,
          std::initializer_list<HumanBone> bones, float flat = 0.85f, unsigned rivets = 0);
// Rivet heads round an upright ellipse (half-widths rx, rz) at a centre, from degrees from..to
// (0 at the front, 90 at the figure's right).
void RivetRing(Sculpt& s, glm::vec3 centre, float rx, float rz, int count, float size, unsigned metal,
               std::initializer_list<HumanBone> bones, float from = -180, float to = 180);
// A pipe through the points.
void Pipe(Sculpt& s, const std::vector<glm::vec3>& points, float radius, const Paint& paint,
          std::initializer_list<HumanBone> bones, float sharpness = 6);
// A round pressure gauge facing along the turn given (degrees; {0,0,0} faces +z): a brass bezel,
// a glowing face and a dark needle.
void Gauge(Sculpt& s, glm::vec3 at, glm::vec3 degrees, float radius, unsigned bezel, unsigned face,
           std::initializer_list<HumanBone> bones);
// A furnace window facing +z: a glowing bed behind iron bars in a frame of half-size w by h.
void Grate(Sculpt& s, glm::vec3 at, float w, float h, unsigned iron, unsigned fire, int bars,
           std::initializer_list<HumanBone> bones);
// A smokestack standing up from its foot: a lathed pipe of a height with a flared cap and embers
// glowing in its mouth.
void Stack(Sculpt& s, glm::vec3 foot, float radius, float height, unsigned iron, unsigned ember,
           std::initializer_list<HumanBone> bones);
// An iron hand: a palm block, three jointed fingers and a thumb, hanging from the wrist.
void ClawHand(Sculpt& s, HumanBone hand, float size, const Paint& iron, const Paint& joint);
// A heavy boot of plate under the ankle, its sole on the ground.
void PlateFoot(Sculpt& s, HumanBone foot, float width, float length, const Paint& plate, unsigned trim,
               float outward = 0);

} // namespace Taluma::Art::Models::Machine
