// The shadow maps: the depth of every caster seen from the shadowed directional and spot light.
#include <GLES3/gl3.h>
#include <algorithm>
#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/scene/renderer_state.h"
#include "engine/scene/shadow_math.h"

namespace Taluma::Engine::Scene {

namespace Gpu = Render::Gpu;

// Does nothing while size and context are unchanged, so it can be called for each drawing. When it
// does build, it leaves the default framebuffer bound, and the caller must bind this map's own
// before drawing.
void ShadowMap::Ensure(int size) {
    const uint64_t context = Window::ContextSerial();
    if (size == Size && context == Context) {
        return;
    }
    // Must come before Context is overwritten, since Release compares it with the current context
    // to decide whether the old names may be deleted.
    Release();
    Size = size;
    Context = context;
    glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering together with the comparison mode makes one texture read compare four
    // texels and blend the results, which the shadow lookup in SurfaceFragment counts on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A read gives 1 where the point is no deeper than the stored depth, that is, where it is lit.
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
    // Names of a context that has closed mean other objects, or none, in the current one.
    if (Context == Window::ContextSerial()) {
        if (Framebuffer) {
            glDeleteFramebuffers(1, &Framebuffer);
        }
        if (Texture) {
            glDeleteTextures(1, &Texture);
        }
    }
    Framebuffer = Texture = 0;
    Size = 0;
    Context = 0;
}

// Counts for how many drawings in a row each caster has kept its mesh, mesh version and model
// matrix. It must run once a drawing, before Still is asked, as a second call would count the same
// drawing twice.
void StillCasters::Update(const std::vector<DrawItem>& casters) {
    ++Drawing;
    for (const DrawItem& item : casters) {
        const MeshRenderer& r = *item.Renderer;
        auto [at, added] = Tracks.try_emplace(&r);
        Track& t = at->second;
        // A skinned caster never counts as the same, because its bones can move while its mesh and
        // model stay as they are.
        const bool same = !added && !r.Skinned() && t.Mesh == r.Mesh.get() && t.Version == r.Mesh->Version &&
                          t.Model == item.Model;
        t.Unchanged = same ? t.Unchanged + 1 : 0;
        t.Mesh = r.Mesh.get();
        t.Version = r.Mesh->Version;
        t.Model = item.Model;
        t.Seen = Drawing;
    }
    // A caster missing from this drawing is forgotten, so it starts again from 0 if it returns,
    // and no entry outlives its renderer by more than a drawing.
    std::erase_if(Tracks, [&](const auto& e) { return e.second.Seen != Drawing; });
}

bool StillCasters::Still(const DrawItem& item) const {
    if (item.Renderer->Skinned()) {
        return false;
    }
    auto at = Tracks.find(item.Renderer);
    return at != Tracks.end() && at->second.Unchanged >= StillAfter;
}

// Draws into whatever framebuffer and viewport are bound and does not clear, so the caller can add
// moving casters on top of depths already there.
void SceneRenderer::Impl::DrawCasters(const glm::mat4& viewProjection,
                                      const std::vector<const DrawItem*>& casters) {
    Gpu::SetBlend(Render::Blend::Off);
    Gpu::SetDepth(true, true);
    // Both faces, pushed back a little, so thin pieces cast and lit faces do not shade themselves.
    Gpu::SetCull(Render::Cull::Off);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    Shadow.Use();
    Shadow.Set("uViewProj", viewProjection);
    for (const DrawItem* item : casters) {
        const MeshRenderer& r = *item->Renderer;
        const Shape shape = ShapeFor(*item);
        if (!shape) {
            continue;
        }
        // Posing a skin may use another program.
        Shadow.Use();
        Place(Shadow, *item, shape, false);
        shape.Draw();
        Stats.Triangles += int(r.Mesh->TriangleCount());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Each slot with a light gets its matrix, then its visible casters are split into still ones,
// drawn into a kept map only when something about them changes, and moving ones, drawn every time
// over a copy of that map. A light that has just moved has all its casters in the moving list;
// from the next drawing at the same place, those that have stood long enough go over to the kept
// map.
void SceneRenderer::Impl::ShadowPass(const Camera& camera) {
    Stats.ShadowMaps = 0;
    Stats.KeptShadowsDrawn = 0;
    T->Still.Update(List.Casters);
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        ShadowMap& map = Shadows[size_t(slot)];
        ShadowTextures[size_t(slot)] = map.Texture;
        int li = List.ShadowLight[size_t(slot)];
        if (li < 0) {
            continue;
        }
        const LightItem& light = List.Lights[size_t(li)];
        KeptShadow& kept = T->Kept[size_t(slot)];
        map.Ensure(ShadowSize);
        // Taken again because Ensure may just have made a new texture.
        ShadowTextures[size_t(slot)] = map.Texture;
        glm::mat4 vp;
        if (light.Light->Type == LightType::Directional) {
            // The map stays where it was while the view keeps inside it, as a shaking camera does.
            DirectionalFit fresh = FitDirectional(List, camera.Near, camera.Far, camera.FieldOfView,
                                                  light.Direction, map.Size, ShadowReach);
            // A fit that was never filled has a radius of 0, which StillServes refuses, so the
            // first drawing takes the fresh one.
            if (!StillServes(kept.Fit, fresh, map.Size)) {
                kept.Fit = fresh;
            }
            vp = kept.Fit.ViewProjection();
        } else {
            vp = SpotShadow(light.Position, light.Direction, light.Light->SpotAngle, light.Light->Range);
        }
        // A map that moved since the last drawing is drawn whole, so a moving view costs no more
        // than before; the unmoving casters are kept once it has stood for a drawing.
        const bool steady = vp == kept.LastViewProjection;
        kept.LastViewProjection = vp;
        ShadowMatrices[size_t(slot)] = vp;
        Frustum seen = Frustum::FromMatrix(vp);
        StillNow.clear();
        Moving.clear();
        StillItems.clear();
        for (const DrawItem& item : List.Casters) {
            const MeshRenderer& r = *item.Renderer;
            // A skin's box is measured from its posed bones, as the view's culling takes it.
            if (!seen.Sees(item.Box)) {
                continue;
            }
            if (steady && T->Still.Still(item)) {
                StillNow.push_back(
                    {.Renderer = &r, .Mesh = r.Mesh, .Version = r.Mesh->Version, .Model = item.Model});
                // These point into List.Casters, which must not change before the slot is drawn.
                StillItems.push_back(&item);
            } else {
                Moving.push_back(&item);
            }
        }
        if (StillNow.empty()) {
            // Without still casters the kept map's texture is given back, so a view in motion
            // holds no second map.
            kept.Map.Release();
            kept.Casters.clear();
        } else {
            // The lists are compared in order, so a caster added, dropped, changed or merely
            // listed elsewhere makes the kept map be drawn again.
            const bool holds = kept.Map.Size == map.Size && kept.ViewProjection == vp &&
                               std::ranges::equal(kept.Casters, StillNow,
                                                  [](const auto& a, const auto& b) { return a.Same(b); });
            if (!holds) {
                kept.Map.Ensure(map.Size);
                glBindFramebuffer(GL_FRAMEBUFFER, kept.Map.Framebuffer);
                glViewport(0, 0, map.Size, map.Size);
                // Set before the clear, because glClear leaves the depth untouched while depth
                // writes are masked.
                Gpu::SetDepth(true, true);
                glClear(GL_DEPTH_BUFFER_BIT);
                DrawCasters(vp, StillItems);
                kept.Casters = StillNow;
                kept.ViewProjection = vp;
                ++Stats.KeptShadowsDrawn;
            }
        }
        ++Stats.ShadowMaps;
        // With nothing moving, the surfaces read the kept map itself, which spares the copy.
        if (!StillNow.empty() && Moving.empty()) {
            ShadowTextures[size_t(slot)] = kept.Map.Texture;
            continue;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, map.Framebuffer);
        glViewport(0, 0, map.Size, map.Size);
        if (StillNow.empty()) {
            Gpu::SetDepth(true, true);
            glClear(GL_DEPTH_BUFFER_BIT);
        } else {
            // The same depths as drawing them here: the nearest of all casters wins either way.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.Map.Framebuffer);
            // A depth blit needs the same depth format on both sides and the nearest filter; both
            // maps come from Ensure with the same size, so they match.
            glBlitFramebuffer(0, 0, map.Size, map.Size, 0, 0, map.Size, map.Size, GL_DEPTH_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, map.Framebuffer);
        }
        DrawCasters(vp, Moving);
    }
}

} // namespace Taluma::Engine::Scene
