// Values that vary: a random range, a curve over 0..1 and a colour gradient over 0..1.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace Taluma::Engine::Scene {

// A small, fast generator for effects (never for rules): xorshift32 with a non-zero state.
class EffectRandom {
public:
    explicit EffectRandom(uint32_t seed = 1) : _state(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // In [0, 1).
    float Value() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    uint32_t _state;
};

struct MinMax {
    float Min = 0;
    float Max = 0;
    MinMax() = default;
    MinMax(float value) : Min(value), Max(value) {}
    MinMax(float min, float max) : Min(min), Max(max) {}
    float Pick(EffectRandom& r) const { return Min == Max ? Min : r.Range(Min, Max); }
};

// Piecewise linear over keys (t, value) sorted by t; empty is 1 everywhere.
struct Curve {
    struct Point {
        float T;
        float Value;
    };
    std::vector<Point> Points;
    float At(float t) const;
    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
};

// Piecewise linear colour over keys (t, rgba) sorted by t; empty is white everywhere.
struct Gradient {
    struct Point {
        float T;
        glm::vec4 Color;
    };
    std::vector<Point> Points;
    glm::vec4 At(float t) const;
    static Gradient Fade(const glm::vec4& from, const glm::vec4& to) { return {{{0, from}, {1, to}}}; }
};

} // namespace Taluma::Engine::Scene
