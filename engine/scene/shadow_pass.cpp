// The shadow maps: the depth of every caster seen from the shadowed directional and spot light.
#include <GLES3/gl3.h>
#include <stdexcept>

#include "engine/render/gpu.h"
#include "engine/scene/renderer_state.h"
#include "engine/scene/shadow_math.h"

namespace Taluma::Engine::Scene {

namespace Gpu = Render::Gpu;

void ShadowMap::Ensure(int size) {
    if (size == Size) {
        return;
    }
    Release();
    Size = size;
    glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Texture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("shadow map framebuffer is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Release() {
    if (Framebuffer) {
        glDeleteFramebuffers(1, &Framebuffer);
    }
    if (Texture) {
        glDeleteTextures(1, &Texture);
    }
    Framebuffer = Texture = 0;
    Size = 0;
}

void SceneRenderer::Impl::ShadowPass(const Camera& camera) {
    Stats.ShadowMaps = 0;
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        int li = List.ShadowLight[size_t(slot)];
        if (li < 0) {
            continue;
        }
        const LightItem& light = List.Lights[size_t(li)];
        ShadowMap& map = Shadows[size_t(slot)];
        map.Ensure(ShadowSize);
        glm::mat4 vp =
            light.Light->Type == LightType::Directional
                ? DirectionalShadow(List, camera.Near, camera.Far, camera.FieldOfView, light.Direction,
                                    map.Size, ShadowReach)
                : SpotShadow(light.Position, light.Direction, light.Light->SpotAngle, light.Light->Range);
        ShadowMatrices[size_t(slot)] = vp;
        Frustum seen = Frustum::FromMatrix(vp);
        glBindFramebuffer(GL_FRAMEBUFFER, map.Framebuffer);
        glViewport(0, 0, map.Size, map.Size);
        Gpu::SetBlend(Render::Blend::Off);
        Gpu::SetDepth(true, true);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Both faces, pushed back a little, so thin pieces cast and lit faces do not shade themselves.
        Gpu::SetCull(Render::Cull::Off);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 4.0f);
        for (auto& program : Shadow) {
            program->Set("uViewProj", vp);
        }
        for (const DrawItem& item : List.Casters) {
            const MeshRenderer& r = *item.Renderer;
            if (!r.Skinned() && !seen.Sees(item.Box)) {
                continue;
            }
            Render::GpuMesh* mesh = MeshFor(r.Mesh);
            if (!mesh) {
                continue;
            }
            Render::ShaderProgram& p = *Shadow[r.Skinned() ? 1 : 0];
            p.Use();
            SetSkin(p, r, item.Model);
            mesh->Draw();
            Stats.Triangles += int(r.Mesh->TriangleCount());
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++Stats.ShadowMaps;
    }
}

} // namespace Taluma::Engine::Scene
