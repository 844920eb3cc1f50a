// GL state in a few calls, for code that must not see GL headers. The 2D and 3D renderers
// set what they need before drawing; nothing here remembers a previous renderer's state.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/image.h"

namespace Taluma::Engine::Render {

enum class Blend : std::uint8_t {
    Off,
    Alpha,         // src × a + dst × (1 − a); alpha accumulates for transparent targets
    Premultiplied, // src + dst × (1 − a)
    Additive,      // src × a + dst
};

enum class Cull : std::uint8_t { Off, Back, Front };

namespace Gpu {

// Draws into the window's framebuffer, in the given pixel rectangle (from the top left).
void BindScreen(glm::ivec2 windowPixels, PixelRect viewport);
void Viewport(int x, int y, int width, int height); // GL convention: from the lower left
// The window's framebuffer as drawn so far, top row first; read before the picture is presented.
Image ReadScreen(glm::ivec2 windowPixels);
void Clear(glm::vec4 color, bool depth = true);
void SetBlend(Blend blend);
void SetDepth(bool test, bool write);
void SetCull(Cull cull);
// Scissor in the bound target's pixels from the lower left; a zero size turns it off.
void SetScissor(int x, int y, int width, int height);

// Waits until everything issued so far is drawn (timing a frame on a renderer that draws
// after the calls return).
void Finish();
// The renderer and version strings of the current context ("llvmpipe (LLVM 15...) · OpenGL ES 3.2...").
std::string RendererName();

// Draw calls issued since the last reset, counted by every draw helper of the engine.
std::int64_t DrawCalls();
void ResetDrawCalls();
void CountDrawCall();

} // namespace Gpu
} // namespace Taluma::Engine::Render
