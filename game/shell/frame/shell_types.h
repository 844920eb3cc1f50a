// Values that every screen of the shell shares: the tabs, the frame's sizes and times, the
// anchors and the ink colours of texts.
#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "game/kit/ui_skin.h"

namespace Taluma::Game::Shell {

using Kit::Color;

enum class ShellTab { Character = 0, Map = 1, City = 2 };

namespace Frame {
inline constexpr float W = 1080;            // canvas width
inline constexpr float TopRoom = 240;       // kept clear above a seated card for the top bar
inline constexpr float TabsRoom = 190;      // kept clear below it for the tab row
inline constexpr double ConfirmSeconds = 3; // a second tap inside this window acts
inline constexpr double FadeSeconds = 0.15; // pages fade in over this
inline constexpr double CardSeconds = 0.2;  // cards open over this

inline constexpr glm::vec2 Center{0.5f, 0.5f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};

// Dark brown ink of text printed on paper cards.
const Color& Ink();
// Rarity colours, Common to Legendary: for text on dark backgrounds, and on paper.
const Color& RarityLight(int rarity);
const Color& RarityInk(int rarity);
// The two colours of good and bad news, as hex for colour tags and as colours.
inline constexpr const char* GoodHex = "2f6e28";
inline constexpr const char* BadHex = "8a2420";
const Color& Good();
const Color& Bad();
// The dark backdrop behind the cards that are not overlays.
inline constexpr glm::vec4 CardBackdrop{0.02f, 0.015f, 0.02f, 0.82f};
} // namespace Frame

} // namespace Taluma::Game::Shell
