// The worm skeleton: a chain of bones from the tail through a middle to a head with a two-lipped
// mouth, its body laid along the chain, and the clips every worm shares.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/models/creature.h"

namespace Taluma::Art::Models {

// How a worm is built; lengths in world units, lying along z with its head to +z.
struct WormShape {
    // Bones ahead of the middle (the last carries the head) and behind it.
    int Fore = 4, Aft = 3;
    float Length = 0.9f;
    // Half-thickness of the body where it is thickest; the middle lies this high.
    float Girth = 0.09f;
    // How far the front stands raised at rest, in degrees over the whole fore chain (a worm that
    // rears out of the water stands near 90); the head tips forward by a little over half of it.
    float Rise = 20;
    // How wide the body sways from side to side as it crawls, in degrees a bone.
    float Sway = 12;
};

struct WormBones {
    int Middle = 0;
    // From the middle forward; the last is the head.
    std::vector<int> Fore;
    // From the middle back; the last is the tail's tip.
    std::vector<int> Aft;
    int Head = 0, Upper = 0, Lower = 0;
};

// One point of the spine at rest, tail first, with the bone that carries it, the share of the
// length from tail (0) to mouth (1), the way the spine runs there and the way its back faces.
struct SpinePoint {
    glm::vec3 At;
    int Bone;
    float U;
    glm::vec3 Along{0, 0, 1};
    glm::vec3 Up{0, 1, 0};
};

// Bones named "Middle" (the root), "Fore1".."ForeN" (the last is the head), "Aft1".."AftM",
// "MouthUpper" and "MouthLower".
Rig MakeWormRig(const WormShape& shape, WormBones& bones);
// The spine from the tail's tip to the mouth through every joint, each stretch between two
// joints cut into the given number of steps.
std::vector<SpinePoint> WormSpine(const Rig& rig, const WormBones& bones, int steps = 2);
// The mouth's frame at rest: at the tip of the head, x to the right, y up the back of the head and
// z out of the mouth.
glm::mat4 MouthFrame(const Rig& rig, const WormBones& bones);

// How the body is painted: its back, a paler belly below the given height (against the radius,
// -1 .. 1 from belly to back), a stripe down each flank between two heights, and alternate rings
// darkened by a factor.
struct WormCoat {
    unsigned Back = 0x2a3220, Belly = 0x5a5a38;
    float BellyBelow = -0.35f;
    unsigned Stripe = 0;
    float StripeFrom = 0, StripeTo = 0.3f;
    int Rings = 12;
    float RingShade = 0.8f;
};

// Idle, Run (a wave running down the body), Attack (coils and lunges, biting at 0.35 s), Attack02
// (rears high and latches on at 0.55 s), Taunt (rears with the mouth gaping, peak at 0.6 s), Hit and
// Death (writhes and flops on its side).
std::vector<BeastClip> WormClips(const WormShape& shape, const WormBones& bones);

// The body as one smooth tube along the spine, its half-thickness given by radius(u) from tail (0)
// to mouth (1); skinned softly so that it bends as one.
Mesh WormBody(const Rig& rig, const WormBones& bones, const std::function<float(float)>& radius,
              const WormCoat& coat, int sides = 14);

// A worm figure: the rig of the shape, the body the callback lays over it, the shared clips (which
// tweak may change) kept on the ground by the whole body.
std::shared_ptr<const BeastFigure>
MakeWorm(const std::string& key, const WormShape& shape,
         const std::function<void(Mesh&, const Rig&, const WormBones&)>& body,
         const std::function<void(std::vector<BeastClip>&, const WormBones&)>& tweak = {});

} // namespace Taluma::Art::Models
