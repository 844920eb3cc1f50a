// Fog amount by distance.
#include "engine/scene/environment.h"

#include <glm/common.hpp>

namespace Taluma::Engine::Scene {

// Linear fog, with a hard step at Start when End is not beyond it, which avoids dividing by zero;
// from 10 to 40, distance 25 gives 0.5.
float Fog::Amount(float distance) const {
    if (!Enabled) {
        return 0;
    }
    if (End <= Start) {
        return distance >= Start ? 1.0f : 0.0f;
    }
    return glm::clamp((distance - Start) / (End - Start), 0.0f, 1.0f);
}

} // namespace Taluma::Engine::Scene
