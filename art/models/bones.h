// A body of bare bones on the humanoid skeleton: skull, spine, rib cage, pelvis and thin limbs,
// for the dead that walk and for the spirits' bony hands.
#pragma once

#include "art/models/sculpt.h"

namespace Taluma::Art::Models {

struct BoneLook {
    unsigned Bone = 0xd8ccae;
    // The eyes' light, laid into the glow sculpt; 0 for dark sockets.
    bool EyeGlow = true;
    bool Legs = true;
    bool Arms = true;
    // Girth of the bones against a man's (a giant's are thicker).
    float Girth = 1;
};

void AddBones(Sculpt& s, Sculpt& glow, const BoneLook& look);
// A skull on the head bone (also under a hood or helmet).
void AddSkull(Sculpt& s, Sculpt& glow, const BoneLook& look);
// A hand of bones at the right wrist, mirrored to the left; long fingers for a spirit's claws.
void AddBoneHands(Sculpt& s, unsigned bone, float fingers = 1);

} // namespace Taluma::Art::Models
