// Where the game's portrait picture goes inside a window, and the screen's safe area.
#pragma once

#include <glm/vec2.hpp>

namespace Taluma::Engine {

// A rectangle in pixels from the top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Insets of the part of the picture that notches and rounded corners leave free, in pixels.
struct SafeInsets {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

// The game is laid out for 9:16 up to about 9:21 (tall phones). A window wider than 9:16 gets
// bars left and right; one taller than 9:21 gets bars above and below. Centred.
PixelRect FitPortrait(glm::ivec2 windowPixels);

inline constexpr float WidestAspect = 9.0f / 16.0f;
inline constexpr float TallestAspect = 9.0f / 21.0f;

} // namespace Taluma::Engine
