// Hand-held things: the weapons of the hero's table and the enemies' clubs, staves and knives.
// Each is modelled with its grip at the origin and its length along +z, as a hand socket holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/kit.h"

namespace Taluma::Art::Models::Props {

// A lathed shape turned from its y axis onto +z, as grips and barrels run.
Mesh Along(const std::vector<glm::vec2>& profile, const Paint& paint, int sides = 10);

Mesh Cudgel(unsigned wood);
Mesh Knuckles(unsigned metal);
// A staff topped with the cult's circled eye.
Mesh EyeStaff(unsigned wood, unsigned metal, unsigned glow);
Mesh RitualKnife(unsigned blade, unsigned hilt);

} // namespace Taluma::Art::Models::Props
