// GL state helpers.
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <stdexcept>
#include <string>

namespace Taluma::Engine::Render::Gpu {
namespace {
std::int64_t drawCalls = 0;
}

void BindScreen(glm::ivec2 window, PixelRect v) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(v.X, window.y - v.Y - v.Height, v.Width, v.Height);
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
    return std::string(name ? name : "?") + " \xC2\xB7 " + (version ? version : "?");
}

void Clear(glm::vec4 c, bool depth) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depth) {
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
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Premultiplied:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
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

void CheckError(const char* where) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        throw std::runtime_error(std::string("GL error ") + std::to_string(error) + " in " + where);
    }
}

} // namespace Taluma::Engine::Render::Gpu
