// The look-ahead limiter: a sliding minimum of the gains the coming frames need, an envelope
// that falls at once and recovers slowly, and a moving mean that turns each fall into a ramp.
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Engine::Audio {

Limiter::Limiter(int rate)
    : _releaseKeep(static_cast<float>(std::exp(-1.0 / (Release * std::max(1, rate))))) {
    _heldNeed.fill(1);
    _recent.fill(1);
}

void Limiter::Run(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t f = 0; f < frames; ++f) {
        const float l = stereo[2 * f], r = stereo[2 * f + 1];
        const float peak = std::max(std::abs(l), std::abs(r));
        const float need = peak > Ceiling ? Ceiling / peak : 1.0f; // NaN needs nothing: the clamp takes it

        // The smallest need over this frame and the LookAhead before it. The frames that left
        // the window go first, so a long run of rising needs (a loud note dying away) never
        // holds more than Window of them.
        while (_wedgeCount > 0 && _wedge[_wedgeFront].Frame + LookAhead < _frame) {
            _wedgeFront = (_wedgeFront + 1) % Window;
            --_wedgeCount;
        }
        while (_wedgeCount > 0 && _wedge[(_wedgeFront + _wedgeCount - 1) % Window].Gain >= need)
            --_wedgeCount;
        _wedge[(_wedgeFront + _wedgeCount) % Window] = {_frame, need};
        ++_wedgeCount;
        const float lowest = _wedge[_wedgeFront].Gain;

        // Kept as the distance under 1, which shrinks by a factor each frame: near 1 a float
        // envelope would stop short of it.
        _reduction = std::max(1 - lowest, _reduction * _releaseKeep);
        if (_reduction < 1e-4f)
            _reduction = 0; // within 0.001 dB: exactly 1 again, so a quiet mix passes untouched
        const float envelope = 1 - _reduction;
        // Each envelope value is at most the need of every frame within LookAhead before it,
        // so their mean over LookAhead frames is at most the need of the frame leaving now.
        const std::size_t slot = _frame % Held;
        _recentSum += static_cast<double>(envelope) - _recent[slot];
        _below += (envelope < 1 ? 1 : 0) - (_recent[slot] < 1 ? 1 : 0);
        _recent[slot] = envelope;
        if (_below == 0)
            _recentSum = static_cast<double>(Held); // no drift left over from the sums of a long fight
        _gain = std::min(static_cast<float>(_recentSum / static_cast<double>(Held)), _heldNeed[slot]);

        const float outL = _held[2 * slot], outR = _held[2 * slot + 1];
        _held[2 * slot] = l;
        _held[2 * slot + 1] = r;
        _heldNeed[slot] = need;
        stereo[2 * f] = outL * _gain;
        stereo[2 * f + 1] = outR * _gain;
        ++_frame;
    }
}

} // namespace Taluma::Engine::Audio
