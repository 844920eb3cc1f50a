// The parts that enemy figures of every region share.
#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

void AddEyesOver(Sculpt& into, const Sculpt& s, const Paint& paint, glm::vec3 radii, float depth,
                 float scale) {
    float h = s.K * s.S.Build.HeadSize;
    glm::vec3 hp = s.J(HumanBone::Head);
    into.Add(Symmetric(Ball(hp + glm::vec3(0.032f, 0.073f, depth) * h, radii * h * scale, paint, 3, 6)),
             {HumanBone::Head});
}

} // namespace Taluma::Art::Models
