// The last stage of the mix before the device: a look-ahead peak limiter. The sum is held back
// by LookAhead frames, so the gain can come down smoothly before a peak arrives and no sample
// leaves above Ceiling. Below the ceiling it is exact: the gain stays at 1 and the frames come
// out as they went in, only later, so a normal fight is never pumped. After a peak the gain
// returns with a time constant of Release seconds.
//
// Fixed storage: running it never allocates, frees or waits.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Taluma::Engine::Audio {

class Limiter {
public:
    static constexpr int LookAhead = 96;     // 2 ms at 48 kHz
    static constexpr float Ceiling = 0.891f; // -1 dB of full scale
    static constexpr double Release = 0.08;  // seconds

    explicit Limiter(int rate);

    // Limits interleaved stereo frames in place, each LookAhead frames late.
    void Run(std::span<float> stereo);
    // The gain applied to the frame last given out (1 when nothing is being limited).
    float Gain() const { return _gain; }

private:
    static constexpr std::size_t Held = LookAhead;
    static constexpr std::size_t Window = LookAhead + 1;
    struct Need {
        std::uint64_t Frame;
        float Gain;
    };

    float _releaseKeep; // of the envelope's reduction, each frame
    // Frames held back, with the gain each one needs, in a ring by frame number.
    std::array<float, 2 * Held> _held{};
    std::array<float, Held> _heldNeed{};
    // The smallest need among the last Window frames: a queue of rising needs.
    std::array<Need, Window> _wedge{};
    std::size_t _wedgeFront = 0, _wedgeCount = 0;
    // The envelope (instant down, slow back up) and the mean of its last LookAhead values,
    // which ramps each fall over the look-ahead.
    std::array<float, Held> _recent{};
    double _recentSum = static_cast<double>(Held);
    int _below = 0;       // how many of _recent are under 1
    float _reduction = 0; // 1 less the envelope
    float _gain = 1;
    std::uint64_t _frame = 0;
};

} // namespace Taluma::Engine::Audio
