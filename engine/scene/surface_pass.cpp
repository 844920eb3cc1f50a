// The surfaces: each drawn by the shader variant that has only the paths it takes, lit by the
// lights that reach it.
#include <GLES3/gl3.h>
#include <string>

#include "engine/render/gpu.h"
#include "engine/scene/color_space.h"
#include "engine/scene/renderer_state.h"

namespace Taluma::Engine::Scene {

namespace Gpu = Render::Gpu;

namespace {

std::string Defines(uint32_t needs) {
    namespace N = SurfaceNeeds;
    std::string d;
    const std::pair<uint32_t, const char*> flags[] = {
        {N::Skinned, "SKINNED"}, {N::Outline, "OUTLINE"},  {N::Unlit, "UNLIT"},
        {N::Map, "MAP"},         {N::MapSrgb, "MAP_SRGB"}, {N::Relief, "RELIEF"},
        {N::Dye, "DYE"},         {N::Fog, "FOG"},          {N::Additive, "ADDITIVE"},
    };
    for (const auto& [flag, name] : flags) {
        if (needs & flag) {
            d += std::string("#define ") + name + "\n";
        }
    }
    if (needs & (N::Shadow0Hard | N::Shadow0Soft)) {
        d += needs & N::Shadow0Soft ? "#define SHADOW0 2\n" : "#define SHADOW0 1\n";
    }
    if (needs & (N::Shadow1Hard | N::Shadow1Soft)) {
        d += needs & N::Shadow1Soft ? "#define SHADOW1 2\n" : "#define SHADOW1 1\n";
    }
    return d + "#line 1\n";
}

} // namespace

SurfaceVariant& SceneRenderer::Impl::SurfaceFor(uint32_t needs) {
    auto& slot = Surfaces[needs];
    if (!slot) {
        const std::string defines = Defines(needs);
        slot = std::make_unique<SurfaceVariant>(SurfaceVariant{
            Render::ShaderProgram(defines + Shaders::SurfaceVertex, defines + Shaders::SurfaceFragment)});
    }
    SurfaceVariant& v = *slot;
    if (v.Frame != Frame) {
        // What every surface of this frame shares.
        v.Frame = Frame;
        Render::ShaderProgram& p = v.Program;
        const Environment& env = *Env;
        p.Set("uViewProj", List.Projection * List.View);
        p.Set("uEye", List.Eye);
        p.Set("uFogColor", ToLinear(env.Fog.Color));
        p.Set("uFogRange", glm::vec2(env.Fog.Start, env.Fog.End));
        p.Set("uAmbSky", ToLinear(env.AmbientSky));
        p.Set("uAmbEquator", ToLinear(env.AmbientEquator));
        p.Set("uAmbGround", ToLinear(env.AmbientGround));
        p.Set("uBaseMap", 0);
        p.Set("uShadow0", 1);
        p.Set("uShadow1", 2);
        p.Set("uShadowMat", std::span<const glm::mat4>(ShadowMatrices));
        glm::vec4 info(0);
        for (int slot = 0; slot < ShadowSlots; ++slot) {
            const int li = List.ShadowLight[size_t(slot)];
            if (li >= 0 && Shadows[size_t(slot)].Texture) {
                info[slot] = std::clamp(List.Lights[size_t(li)].Light->ShadowStrength, 0.0f, 1.0f);
                info[slot + 2] = 1.0f / float(Shadows[size_t(slot)].Size);
            }
        }
        p.Set("uShadowInfo", info);
    }
    return v;
}

uint32_t SceneRenderer::Impl::NeedsOf(const DrawItem& item, bool outline) const {
    namespace N = SurfaceNeeds;
    const MeshRenderer& r = *item.Renderer;
    const Material& m = *r.Material;
    uint32_t needs = r.Skinned() ? N::Skinned : 0;
    const bool fog = m.Fog && Env->Fog.Enabled;
    if (fog) {
        needs |= N::Fog;
    }
    if (outline) {
        return needs | N::Outline;
    }
    if (m.Blend == BlendMode::Additive && fog) {
        needs |= N::Additive;
    }
    if (m.BaseMap && !m.BaseMap->Empty()) {
        needs |= N::Map;
        if (m.BaseMapSrgb) {
            needs |= N::MapSrgb;
        }
        if (m.Relief > 0 && !m.Unlit) {
            needs |= N::Relief;
        }
    }
    for (const glm::vec4& dye : r.Properties.Dyes) {
        if (dye.a > 0) {
            needs |= N::Dye;
            break;
        }
    }
    if (m.Unlit) {
        return needs | N::Unlit;
    }
    // A shadow is looked up only where its light reaches and the surface takes shadows.
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        const int li = List.ShadowLight[size_t(slot)];
        if (li < 0 || Lit.Shadowed[slot] < 0 || !r.ReceiveShadows || !Shadows[size_t(slot)].Texture ||
            List.Lights[size_t(li)].Light->ShadowStrength <= 0) {
            continue;
        }
        const bool soft = List.Lights[size_t(li)].Light->Shadows == Shadows::Soft;
        if (slot == 0) {
            needs |= soft ? N::Shadow0Soft : N::Shadow0Hard;
        } else {
            needs |= soft ? N::Shadow1Soft : N::Shadow1Hard;
        }
    }
    return needs;
}

void SceneRenderer::Impl::GatherLights(const DrawItem& item) {
    SurfaceLights& s = Lit;
    s.Shadowed = glm::ivec2(-1);
    const uint32_t layer = 1u << (item.Renderer->Owner()->Layer & 31);
    int n = 0;
    const LightType order[] = {LightType::Directional, LightType::Spot, LightType::Point};
    for (int run = 0; run < 3; ++run) {
        for (size_t i = 0; i < List.Lights.size(); ++i) {
            const LightItem& l = List.Lights[i];
            if (l.Light->Type != order[run] || !(l.Light->CullingMask & layer) || !Reaches(l, item.Box)) {
                continue;
            }
            s.Position[size_t(n)] = glm::vec4(l.Position, float(int(l.Light->Type)));
            s.Direction[size_t(n)] = glm::vec4(glm::normalize(l.Direction), l.Light->Range);
            s.Color[size_t(n)] = glm::vec4(ToLinear(l.Light->Color) * l.Light->Intensity, 0);
            const float outer = std::cos(glm::radians(l.Light->SpotAngle * 0.5f));
            const float inner =
                std::cos(glm::radians(std::min(l.Light->InnerSpotAngle, l.Light->SpotAngle) * 0.5f));
            s.Cone[size_t(n)] = glm::vec4(outer, inner, 0, 0);
            if (l.Shadow >= 0) {
                s.Shadowed[l.Shadow] = n;
            }
            ++n;
        }
        s.Ends[run] = n;
    }
}

void SceneRenderer::Impl::DrawSurface(const DrawItem& item) {
    const MeshRenderer& r = *item.Renderer;
    const Material& m = *r.Material;
    Render::GpuMesh* mesh = MeshFor(r.Mesh);
    if (!mesh) {
        return;
    }
    Render::Texture* map = TextureFor(m);
    GatherLights(item);
    Render::ShaderProgram& p = SurfaceFor(NeedsOf(item, false)).Program;
    p.Use();
    SetSkin(p, r, item.Model);
    if (!r.Skinned()) {
        p.Set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(glm::mat3(item.Model)))));
    }
    p.Set("uTiling", glm::vec4(m.Tiling, m.Offset));
    p.Set("uBaseColor", ToLinear(m.BaseColor));
    p.Set("uTint", ToLinear(r.Properties.Tint));
    glm::vec3 emission =
        r.Properties.HasEmission ? r.Properties.Emission : (m.Emission ? m.EmissionColor : glm::vec3(0));
    p.Set("uEmission", ToLinear(emission));
    std::array<glm::vec4, 4> dyes;
    for (size_t i = 0; i < dyes.size(); ++i) {
        dyes[i] = ToLinear(r.Properties.Dyes[i]);
    }
    p.Set("uDyes", std::span<const glm::vec4>(dyes));
    p.Set("uSmoothness", m.Smoothness);
    p.Set("uMetallic", m.Metallic);
    p.Set("uRelief", m.Relief);
    if (!m.Unlit) {
        p.Set("uLightEnds", Lit.Ends);
        p.Set("uShadowLight", Lit.Shadowed);
        const auto count = size_t(Lit.Ends.z);
        if (count > 0) {
            p.Set("uLightPos", std::span<const glm::vec4>(Lit.Position.data(), count));
            p.Set("uLightDir", std::span<const glm::vec4>(Lit.Direction.data(), count));
            p.Set("uLightColor", std::span<const glm::vec4>(Lit.Color.data(), count));
            p.Set("uLightCone", std::span<const glm::vec4>(Lit.Cone.data(), count));
        }
    }
    if (map) {
        map->Bind(0);
    }
    if (m.TwoSided) {
        Gpu::SetCull(Render::Cull::Off);
    } else {
        Gpu::SetCull(Render::Cull::Back);
    }
    // Fronts are clockwise on screen; a mirrored node turns them round.
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    if (m.DepthBias != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -m.DepthBias);
    }
    mesh->Draw();
    if (m.DepthBias != 0) {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    Stats.Triangles += int(r.Mesh->TriangleCount());
}

void SceneRenderer::Impl::DrawOutline(const DrawItem& item) {
    const MeshRenderer& r = *item.Renderer;
    Render::GpuMesh* mesh = MeshFor(r.Mesh);
    if (!mesh) {
        return;
    }
    Render::ShaderProgram& p = SurfaceFor(NeedsOf(item, true)).Program;
    p.Use();
    SetSkin(p, r, item.Model);
    if (!r.Skinned()) {
        p.Set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(glm::mat3(item.Model)))));
    }
    p.Set("uOutline", r.OutlineWidth);
    p.Set("uOutlineColor", ToLinear(r.OutlineColor));
    // The pushed-out hull's back faces, so only the rim beyond the silhouette shows.
    Gpu::SetCull(Render::Cull::Front);
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    mesh->Draw();
    Stats.Triangles += int(r.Mesh->TriangleCount());
}

} // namespace Taluma::Engine::Scene
