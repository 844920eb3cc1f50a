// A figure's mesh being put together over a skeleton: every part added is skinned to the bones
// it moves with.
#pragma once

#include <initializer_list>

#include "art/models/kit.h"
#include "art/models/skeleton.h"

namespace Taluma::Art::Models {

struct Sculpt {
    explicit Sculpt(const Skeleton& skeleton) : S(skeleton), K(skeleton.Build.Height / 1.8f) {}

    const Skeleton& S;
    // Scale of the build against a 1.8 man; part sizes are given for him and multiplied by it.
    float K;
    Mesh M;

    glm::vec3 J(HumanBone b) const { return S.At(b); }
    // Adds a part, skinned to the nearest of the bones.
    void Add(const Mesh& part, std::initializer_list<HumanBone> bones, float sharpness = 6);
    // Adds a part and its reflection across the figure's middle, swapping left bones for right.
    void AddPair(const Mesh& rightPart, std::initializer_list<HumanBone> rightBones, float sharpness = 6);
};

// The bone on the other side (a right arm bone for a left one); the middle bones are their own.
HumanBone Opposite(HumanBone b);

} // namespace Taluma::Art::Models
