// Held-prop motion: recorded tracks of a blade in the hand, by animator state, and the sums that
// carry them from the rig they were recorded on to another; and the spinning, bobbing seal.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/animator.h"

namespace Taluma::Game::Combat {

class PropMotion {
public:
    struct Track {
        std::string State;
        // Recorded with the track, not read at run time.
        float Length = 0;
        bool Loop = false;
        // The prop's rotation and position in the hand's space, one per sample.
        std::vector<glm::quat> Rot;
        std::vector<glm::vec3> Pos;
    };

    // Recorded with the asset, not read at run time.
    float Fps = 30;
    // Rest rotation of the recording rig's right hand relative to its root.
    glm::quat HandRest{1, 0, 0, 0};
    std::vector<Track> Tracks;

    // From the prop's recorded axes to the held item model's: -90 degrees about x.
    static const glm::quat ItemInProp;

    // The track of an animator state hash (the later of two with one state wins), or null.
    const Track* Find(uint32_t stateHash) const;
    // The pose at a normalised time (looping tracks wrap, others clamp).
    static std::pair<glm::quat, glm::vec3> Sample(const Track& track, float t);
    // The prop's rotation in a still hold: the first track that does not turn.
    glm::quat Grip() const;
    // From this rig's hand rest pose to the recording rig's; identity without a humanoid hand.
    glm::quat ToSource(const Engine::Scene::Animator* animator) const;
    // A bone's rest rotation relative to the animator's own node.
    static glm::quat RestRotation(const Engine::Scene::Animator& animator, const Engine::Scene::Node& bone);
    // World position and rotation of a prop held by the hand at a sampled hand-space pose.
    static std::pair<glm::vec3, glm::quat> Place(const Engine::Scene::Node& hand, const glm::quat& correction,
                                                 const glm::quat& rotation, const glm::vec3& position);
    // Drops the caches (after the tracks were replaced).
    void Reload();

private:
    mutable std::optional<std::unordered_map<uint32_t, size_t>> _byHash;
    mutable std::optional<glm::quat> _grip;
};

// Spins a decorative seal about its vertical axis and bobs it, each copy out of phase.
class SealSpin : public Engine::Scene::ComponentOf<SealSpin> {
public:
    float DegreesPerSecond = 40;
    float Bob = 0.06f;
    // Radians per second.
    float BobSpeed = 1.6f;

    // Takes the rest position and phase from where the node stands; called once it is placed.
    void Begin();
    // Poses the node for the scene's running time in seconds.
    void Tick(float sceneTime);

    float Phase() const { return _phase; }

private:
    glm::vec3 _rest{0};
    float _phase = 0;
};

} // namespace Taluma::Game::Combat
