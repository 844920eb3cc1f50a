// The frame loop and the game's main loop over a window.
#include "engine/platform/frame_loop.h"

#include <algorithm>

#include "engine/platform/window.h"

namespace Taluma::Engine {

// Turns clock readings into frame times and raises the loop's events from them in a fixed order.
// Run repeats pump, step, draw and sleep until _quit is set, by a Quit event in Step or by
// RequestQuit. The clock is held by reference and must outlive the loop.
FrameLoop::FrameLoop(IClock& clock) : _clock(clock) {}

FrameTime FrameLoop::Step(const InputQueue& input) {
    const double now = _clock.Now();
    FrameTime t;
    t.Now = now;
    t.RealDelta = _started ? std::max(0.0, now - _last.Now) : 0.0;
    // After a 2 s stall at TimeScale 1, Delta is 1/3 while RealDelta stays 2; a negative scale
    // counts as 0.
    t.Delta = std::min(t.RealDelta * std::max(0.0, TimeScale), MaxDelta);
    t.Frame = _started ? _last.Frame + 1 : 0;
    _started = true;
    _last = t;

    for (const InputEvent& e : input) {
        switch (e.Kind) {
        case InputKind::Pause:
            OnPause.Raise();
            break;
        case InputKind::Resume:
            OnResume.Raise();
            break;
        case InputKind::Quit:
            OnQuit.Raise();
            _quit = true;
            break;
        default:
            break;
        }
    }
    OnInput.Raise(input, t);
    OnUpdate.Raise(t);
    OnLateUpdate.Raise(t);
    OnEndOfFrame.Raise(t);
    return t;
}

void FrameLoop::Draw() {
    OnDraw.Raise(_last);
}

void FrameLoop::Run(Window& window) {
    InputQueue queue;
    double next = _clock.Now();
    while (!_quit) {
        queue.clear();
        window.Pump(queue);
        Step(queue);
        if (_quit) {
            break;
        }
        if (!window.Minimised()) {
            Draw();
            window.Present();
        }
        // Deadlines move by a fixed step, so a late wake-up shortens the next wait. The lower
        // bound limits that catching up to one frame after a long stall.
        next = std::max(next + MinFrameSeconds, _clock.Now() - MinFrameSeconds);
        _clock.SleepUntil(next);
    }
}

} // namespace Taluma::Engine
