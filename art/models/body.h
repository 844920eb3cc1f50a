// The humanoid body: trunk, limbs, hands, boots and a head with a face, painted by what the
// figure wears under its outer pieces.
#pragma once

#include "art/models/sculpt.h"

namespace Taluma::Art::Models {

enum class Hair { Bald, Short, Swept, Bun, Long, Braid };

// The colours of what is worn next to the body, and of the body itself.
struct Dress {
    Paint Torso = P(0x6b5d4f, Zone::Body);
    Paint Sleeves = P(0x6b5d4f, Zone::Body);
    Paint Legs = P(0x3a3430, Zone::Legs);
    Paint Boots = P(0x2a1f18, Zone::Boots);
    // 0: bare hands in the skin colour.
    unsigned Gloves = 0;
    unsigned Hair = 0x3b2a1e;
    Models::Hair Style = Models::Hair::Short;
    bool Beard = false;
    bool Moustache = false;
    // Tall boots reach the knee; otherwise they stop above the ankle.
    bool TallBoots = false;
    // Trousers tucked wide at the thigh (riding breeches, a diver's suit).
    float Breeches = 0;
    // Bare head skin colour for masked or hooded figures still shows at the neck.
    bool Face = true;
};

void AddBody(Sculpt& s, const Dress& dress);

// The trunk's cross-sections, for pieces laid over it.
std::vector<Section> TrunkSections(const Sculpt& s);
// A point on the trunk's surface at a height, round from the front (0 degrees) towards the
// right (90), pushed out by a distance along the surface's outward direction.
glm::vec3 OnTrunk(const Sculpt& s, float height, float degrees, float out = 0);
// The same on any upright stack of sections (a machine's hull), lowest first.
glm::vec3 OnSections(const std::vector<Section>& sections, float height, float degrees, float out = 0);

} // namespace Taluma::Art::Models
