// Tells presses of the back key from the keyboard's own repeat while it is held.
//
// The X11 backend takes a key's release followed within 2 ms by a press of the same key for
// auto-repeat: it swallows the release and flags the press as a repeat. Two quick presses sent
// by a program, or queued behind a busy display server, arrive that way, so dropping every
// flagged press loses every other one. No keyboard repeats that soon after the key went down
// (repeat delays start at a few hundred milliseconds), so the first flagged press within
// QuickRepeatMs of the last press is a press of its own; later ones are the key held down.
#pragma once

#include <cstdint>

namespace Taluma::Engine {

class BackKey {
public:
    static constexpr std::uint32_t QuickRepeatMs = 100;

    // A key-down of the back key at a time in milliseconds, flagged as a repeat by the system or
    // not; true when it is a press.
    bool Down(std::uint32_t ms, bool repeat);

private:
    std::uint32_t _downAt = 0;
    bool _pressed = false;
    bool _held = false;
};

} // namespace Taluma::Engine
