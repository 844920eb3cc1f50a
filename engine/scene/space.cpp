// Rotations and boxes in the scene's left-handed space.
#include "engine/scene/space.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Taluma::Engine::Scene {

// Builds rotations from angles and directions, reads angles back out of them, and grows or
// transforms axis-aligned boxes. Euler composes three AngleAxis turns, roll first and yaw last,
// and ToEuler undoes that product, so the order in one must match the matrix entries read in the
// other. The functions keep no state. AngleAxis normalises its axis, which therefore must not be
// zero.
glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Up) * AngleAxis(pitch, Right) * AngleAxis(roll, Forward);
}

glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        // fmod keeps the sign of its input, so -90 becomes 270 here. A tiny negative such as -1e-9
        // rounds up to exactly 360, which the return turns into 0 to keep the range half-open.
        d += 360.0f;
    }
    return d >= 360.0f ? 0.0f : d;
}

glm::vec3 ToEuler(const glm::quat& q) {
    // With R = Ry Rx Rz the matrix entry (row 1, column 2) is -sin(pitch).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry just past 1, where asin would give NaN.
    float s = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(s);
    float yaw;
    float roll;
    if (std::abs(s) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // This also catches a zero up vector, whose cross product vanishes as well.
    if (glm::dot(r, r) < 1e-12f) {
        // Up is parallel to forward: any side serves; keep world x as the right-hand side when it can.
        r = glm::cross(std::abs(f.z) < 0.9f ? Forward : Up, f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    float lf = glm::length(from);
    float lt = glm::length(to);
    if (lf < 1e-9f || lt < 1e-9f) {
        return glm::quat(1, 0, 0, 0);
    }
    glm::vec3 a = from / lf;
    glm::vec3 b = to / lt;
    float d = glm::dot(a, b);
    // Opposite directions leave 1 + d and the cross product near zero, so nothing could be
    // normalised; any axis perpendicular to a serves for the half turn.
    if (d < -0.999999f) {
        glm::vec3 axis = glm::cross(Right, a);
        if (glm::dot(axis, axis) < 1e-9f) {
            axis = glm::cross(Up, a);
        }
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    glm::vec3 c = glm::cross(a, b);
    // The parts are 1 + cos and sin of the full angle, which normalise to the half angle: at 90
    // degrees w is 1 / sqrt(2), the cosine of 45.
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

float YawOf(const glm::quat& rotation) {
    glm::vec3 f = rotation * Forward;
    if (f.x * f.x + f.z * f.z < 1e-12f) {
        return 0;
    }
    return glm::degrees(std::atan2(f.x, f.z));
}

void Bounds::Encapsulate(const glm::vec3& point) {
    if (Empty) {
        // The first point replaces the zero corners; taking min and max with them would stretch
        // the box to the origin.
        Min = Max = point;
        Empty = false;
        return;
    }
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (!other.Empty) {
        Encapsulate(other.Min);
        Encapsulate(other.Max);
    }
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (Empty) {
        return out;
    }
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 gives Max.x, Min.y, Max.z. All eight are needed, since
        // a rotation can make any of them the outermost.
        glm::vec3 c{(i & 1) ? Max.x : Min.x, (i & 2) ? Max.y : Min.y, (i & 4) ? Max.z : Min.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(c, 1)));
    }
    return out;
}

glm::mat4 Compose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, along the local axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1);
    return m;
}

} // namespace Taluma::Engine::Scene
