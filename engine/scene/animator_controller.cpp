// State and parameter lookup.
#include "engine/scene/animator_controller.h"

namespace Taluma::Engine::Scene {

// Identifies states by a hash of their name, finds states and parameters by linear search, and
// records rest rotations for a rig. Lookups return the first match or -1, which callers must test
// before indexing.
uint32_t StateHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

int AnimatorController::FindState(uint32_t hash) const {
    for (size_t i = 0; i < States.size(); ++i) {
        if (StateHash(States[i].Name) == hash) {
            return int(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < Parameters.size(); ++i) {
        if (Parameters[i].Name == name) {
            return int(i);
        }
    }
    return -1;
}

void Avatar::CaptureRest(const Node& root) {
    for (const Node* child : root.Children()) {
        // Rotations are keyed by name alone, so among nodes sharing a name the last one visited
        // wins.
        child->Walk(true, [&](const Node& n) { RestRotations[n.Name] = n.LocalRotation(); });
    }
}

} // namespace Taluma::Engine::Scene
