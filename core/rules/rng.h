// The one random generator of the rules: PCG32 (XSH-RR, 64-bit state, 32-bit output).
#pragma once

#include <cstdint>

namespace Taluma::Core {

class Rng {
public:
    static constexpr uint64_t Multiplier = 6364136223846793005ULL;

    // Equal to the reference seeding: state 0, one step, add the seed, one step.
    Rng(uint64_t seed, uint64_t stream)
        : _state((stream * 2 + 1 + seed) * Multiplier + (stream * 2 + 1)), _inc(stream * 2 + 1) {}

    uint32_t NextUInt() {
        const uint64_t old = _state;
        _state = old * Multiplier + _inc;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rot = static_cast<uint32_t>(old >> 59);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }

    // Uniform in [0, maxExclusive); rejected outputs each consume a step. Throws
    // std::out_of_range naming "maxExclusive" for a bound of 0 or less.
    int Next(int maxExclusive);

    // Uniform in [min, max], both included; min >= max returns min without drawing.
    int Range(int min, int max);

    // Uniform in [0, 1): one step.
    double Value() { return NextUInt() * (1.0 / 4294967296.0); }

    // True with probability p; always one step, even when p settles the answer.
    bool Chance(double p) { return Value() < p; }

private:
    uint64_t _state;
    uint64_t _inc;
};

} // namespace Taluma::Core
