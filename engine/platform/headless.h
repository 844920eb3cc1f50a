// A headless run: a window with no display, a hand-driven clock and a queue of input, so a
// test or a capture tool steps frames exactly and draws only those it wants to keep.
//
//   HeadlessRun run({.Width = 540, .Height = 960});
//   run.Queue({.Kind = InputKind::PointerDown, .Position = {270, 480}});
//   run.Step(1.0 / 60);        // input, update, late update, end of frame: no drawing
//   run.StepFor(2.0);          // two seconds at 60 frames a second
//   run.Loop().Draw();         // then capture the target it drew into
#pragma once

#include <memory>

#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"

namespace Taluma::Engine {

class HeadlessRun {
public:
    explicit HeadlessRun(WindowOptions options = {}) : _loop(_clock) {
        options.Headless = true;
        _window = Window::Open(options);
    }

    Engine::Window& Window() { return *_window; }
    ManualClock& Clock() { return _clock; }
    FrameLoop& Loop() { return _loop; }

    // Input for the next step.
    void Queue(InputEvent event) { _input.push_back(std::move(event)); }

    // Advances the clock by dt and steps one frame with the queued input.
    FrameTime Step(double dt) {
        _clock.Advance(dt);
        const FrameTime t = _loop.Step(_input);
        _input.clear();
        return t;
    }

    void StepFor(double seconds, double dt = FrameLoop::MinFrameSeconds) {
        for (double done = 0; done + 1e-9 < seconds; done += dt) {
            Step(dt);
        }
    }

private:
    ManualClock _clock;
    FrameLoop _loop;
    std::unique_ptr<Engine::Window> _window;
    InputQueue _input;
};

} // namespace Taluma::Engine
