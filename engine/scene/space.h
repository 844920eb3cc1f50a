// Conventions of 3D space: left-handed (x right, y up, z away), models face +z, Euler angles in
// degrees applied as R = Ry * Rx * Rz, so a positive yaw turns +z towards +x and a positive pitch
// looks down.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Taluma::Engine::Scene {

inline constexpr glm::vec3 Right{1, 0, 0};
inline constexpr glm::vec3 Up{0, 1, 0};
inline constexpr glm::vec3 Forward{0, 0, 1};

// Euler angles (pitch about x, yaw about y, roll about z) in degrees.
glm::quat Euler(float pitch, float yaw, float roll);
glm::quat Euler(const glm::vec3& degrees);
// The Euler angles of a rotation, each in [0, 360), such that Euler(ToEuler(q)) == q.
glm::vec3 ToEuler(const glm::quat& rotation);
// A rotation about an axis by degrees.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// The rotation whose forward (+z) points along the direction and whose up is as near as it can be
// to the given up; identity for a zero direction.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Up);
// The shortest rotation taking one direction onto another.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// The yaw in degrees of a rotation's forward on the ground plane, in (-180, 180].
float YawOf(const glm::quat& rotation);

// An axis-aligned box.
struct Bounds {
    glm::vec3 Min{0};
    glm::vec3 Max{0};
    bool Empty = true;

    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // The box around this one carried by a transform.
    Bounds Transformed(const glm::mat4& matrix) const;
};

// A local placement: position, rotation and scale.
glm::mat4 Compose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

} // namespace Taluma::Engine::Scene
