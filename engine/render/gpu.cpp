// GL state helpers.
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <string>
#include <vector>

namespace Taluma::Engine::Render::Gpu {
namespace {
// Thin wrappers over GL state calls, plus one running count. Nothing set here is put back
// afterwards, except that ReadScreen rebinds the framebuffer it found, so a renderer sets blend,
// depth, cull and scissor before it draws. The count below is the only state kept on this side of
// GL: CountDrawCall raises it, and it runs on until ResetDrawCalls.
std::int64_t drawCalls = 0;
}

void BindScreen(glm::ivec2 window, PixelRect v) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts y from the bottom edge. In a window 800 high, Y = 100 and Height = 200 give 800 -
    // 100 - 200 = 500.
    glViewport(v.X, window.y - v.Y - v.Height, v.Width, v.Height);
}

Image ReadScreen(glm::ivec2 windowPixels) {
    Image image(windowPixels.x, windowPixels.y);
    if (image.Empty()) {
        return image;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Keeps rows packed as raw expects. An alignment of 8 would pad a row 3 pixels wide from 12
    // bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t row = static_cast<std::size_t>(windowPixels.x) * 4;
    std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(windowPixels.y));
    glReadPixels(0, 0, windowPixels.x, windowPixels.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL's rows run from the bottom; the picture's from the top.
    auto bytes = image.Bytes();
    for (int y = 0; y < windowPixels.y; ++y) {
        // With 3 rows, y = 0 takes GL's row 2 and y = 2 takes row 0.
        const auto from = static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(windowPixels.y - 1 - y));
        std::copy_n(raw.begin() + from, row,
                    bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    // A window's alpha means nothing once shown.
    for (std::size_t i = 3; i < bytes.size(); i += 4) {
        bytes[i] = 255;
    }
    return image;
}

void Viewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}

void Finish() {
    glFinish();
}

std::string RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString can return null, which std::string must not be built from.
    return std::string(name ? name : "?") + " \xC2\xB7 " + (version ? version : "?");
}

void Clear(glm::vec4 c, bool depth) {
    // glClear is cut to the scissor rectangle. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depth) {
        // glClear skips depth while the depth mask is off, as SetDepth may have left it. Depth
        // writes stay on afterwards.
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Off) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    switch (blend) {
    case Blend::Alpha:
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 × 0.5 =
        // 0.75, where GL_SRC_ALPHA would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Premultiplied:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        // The factors 0 and 1 leave the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case Blend::Off:
        break;
    }
}

void SetDepth(bool test, bool write) {
    if (test) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // GL writes no depth while the test is disabled, whatever this mask says.
    glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void SetCull(Cull cull) {
    if (cull == Cull::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
}

void SetScissor(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

std::int64_t DrawCalls() {
    return drawCalls;
}
void ResetDrawCalls() {
    drawCalls = 0;
}
void CountDrawCall() {
    ++drawCalls;
}

} // namespace Taluma::Engine::Render::Gpu
