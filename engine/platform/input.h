// Input as plain events: pointers (mouse and touch alike), wheel, keys, text and the app's
// lifecycle notices. The window fills a queue from the system; tests fill it by hand.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Taluma::Engine {

enum class InputKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel, // a touch taken away by the system
    Wheel,
    Back,  // Escape, or the phone's back button
    Key,   // editing keys, for text input
    Text,  // typed characters, UTF-8
    Pause, // the app goes to the background or is minimised
    Resume,
    Quit,
};

enum class Key : std::uint8_t {
    None,
    Left,
    Right,
    Home,
    End,
    Backspace,
    Delete,
    Enter,
    SelectAll,
    Copy,
    Paste,
    Cut
};

// The mouse is pointer 0; touches get their own ids from 1.
inline constexpr int MousePointer = 0;

struct InputEvent {
    InputKind Kind = InputKind::PointerMove;
    int Pointer = MousePointer;
    glm::vec2 Position{0, 0}; // window pixels from the top left
    glm::vec2 Wheel{0, 0};    // notches; positive y scrolls up
    Engine::Key Key = Engine::Key::None;
    bool Shift = false;
    std::string Text;
};

using InputQueue = std::vector<InputEvent>;

} // namespace Taluma::Engine
