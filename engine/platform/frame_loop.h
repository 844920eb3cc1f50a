// The frame: input, update, late update, deferred destruction, draw.
//
// Stepping a frame and drawing it are separate calls, so headless runs and tests step many
// frames and draw only those they capture:
//
//   FrameLoop loop(clock);
//   auto s = loop.OnUpdate.Subscribe([](const FrameTime& t) { ... });
//   loop.Step(queue);   // input, update, late update, end of frame
//   loop.Draw();        // draw handlers
//
// Run() is the game's loop over a window: at most 60 frames a second, nothing drawn while
// the window is minimised.
#pragma once

#include <cstdint>

#include "engine/platform/clock.h"
#include "engine/platform/event.h"
#include "engine/platform/input.h"

namespace Taluma::Engine {

class Window;

struct FrameTime {
    double Now = 0;       // the clock's time at the start of the frame
    double RealDelta = 0; // seconds since the last frame, for interface animation and audio
    double Delta = 0;     // RealDelta × TimeScale, at most MaxDelta
    std::int64_t Frame = 0;
};

class FrameLoop {
public:
    static constexpr double MaxDelta = 1.0 / 3.0;
    static constexpr double MinFrameSeconds = 1.0 / 60.0;

    explicit FrameLoop(IClock& clock);

    // Scales Delta (not RealDelta); 0 pauses the game's own time.
    double TimeScale = 1.0;

    Event<const InputQueue&, const FrameTime&> OnInput;
    Event<const FrameTime&> OnUpdate;
    Event<const FrameTime&> OnLateUpdate;
    // Deferred destruction: what was detached during the frame is freed here.
    Event<const FrameTime&> OnEndOfFrame;
    Event<const FrameTime&> OnDraw;
    // Lifecycle notices, raised during input; settings flush on Pause and Quit.
    Event<> OnPause;
    Event<> OnResume;
    Event<> OnQuit;

    // One frame without drawing; the time comes from the clock.
    FrameTime Step(const InputQueue& input);
    void Draw();
    const FrameTime& Last() const { return _last; }

    // Pumps the window, steps and draws until a quit notice or RequestQuit().
    void Run(Window& window);
    void RequestQuit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

private:
    IClock& _clock;
    FrameTime _last;
    bool _started = false;
    bool _quit = false;
};

} // namespace Taluma::Engine
