// The game's window and its GL ES 3 context. The game has one at a time; where several are open,
// the one opened last is drawn into, and closing it hands the drawing back to the one before.
//
//   auto window = Window::Open({.Headless = true, .Width = 540, .Height = 960});
//   window->Pump(queue);     // system events into input events
//   ... draw into window->Viewport() ...
//   window->Present();
//
// Headless mode uses the offscreen video driver: a real GL ES context with no display, whose
// pictures are taken from render targets. Opening throws PlatformError with a plain message
// when there is no display or no GL ES 3.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace Taluma::Engine {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title = "Taluma";
    bool Headless = false;
    // Window size in points; 0 fits a 9:16 window to the desktop's usable height.
    int Width = 0;
    int Height = 0;
    bool VSync = true;
};

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Headless() const { return _headless; }
    // Drawable size in pixels (larger than the point size on high-DPI screens).
    glm::ivec2 PixelSize() const;
    // Where the game's picture goes: FitPortrait of the pixel size.
    PixelRect Viewport() const { return FitPortrait(PixelSize()); }
    bool Minimised() const { return _minimised; }

    // Safe-area insets of the picture in pixels; a set fake wins over the system's.
    SafeInsets SafeArea() const;
    void FakeSafeArea(std::optional<SafeInsets> insets) { _fakeSafe = insets; }

    // Turns pending system events into input events, appended to the queue. Pointer
    // positions are window pixels. Starting text input shows the phone's keyboard.
    void Pump(InputQueue& queue);
    void StartTextInput();
    void StopTextInput();

    void Present();

    // The GL context now current: a serial that each window's context takes anew, 0 while
    // none is open. Whatever keeps GL objects notes it, so that nothing made in a context that
    // has closed is drawn with or deleted in a later one, where its names mean another object.
    static std::uint64_t ContextSerial();
    // Whether the context that took this serial is still open, current or not.
    static bool ContextOpen(std::uint64_t serial);

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _headless = false;
    bool _minimised = false;
    std::optional<SafeInsets> _fakeSafe;
};

} // namespace Taluma::Engine
