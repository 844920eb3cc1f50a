// The surfaces: each drawn by the shader variant that has only the paths it takes, lit by the
// lights that reach it; a large surface of few triangles in bands of the picture, each lit by the
// lights that reach that band.
#include <GLES3/gl3.h>
#include <string>

#include "engine/render/gpu.h"
#include "engine/scene/color_space.h"
#include "engine/scene/light_bands.h"
#include "engine/scene/renderer_state.h"

namespace Taluma::Engine::Scene {

namespace Gpu = Render::Gpu;

namespace {

std::string Defines(uint32_t needs) {
    namespace N = SurfaceNeeds;
    std::string d;
    const std::pair<uint32_t, const char*> flags[] = {
        {N::Outline, "OUTLINE"}, {N::Unlit, "UNLIT"}, {N::Map, "MAP"}, {N::MapSrgb, "MAP_SRGB"},
        {N::Relief, "RELIEF"},   {N::Dye, "DYE"},     {N::Fog, "FOG"}, {N::Additive, "ADDITIVE"},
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

// A surface of at most this many triangles is drawn again for each band of the picture it is cut
// into; a merged arena piece of thousands is not, its vertices would cost more than its lights.
constexpr size_t BandedTriangles = 64;
// Rows a band is a whole number of, and the most bands a surface is cut into: each is a draw.
constexpr int BandRows = 32;
constexpr size_t MostBands = 4;

// The lights of `all` that are in the band, in the same order; a lamp or spot left out would
// have added nothing to any of its pixels.
SurfaceLights Only(const SurfaceLights& all, uint32_t lamps) {
    SurfaceLights s = all;
    s.Shadowed = glm::ivec2(-1);
    int n = 0;
    for (int run = 0, i = 0; run < 3; ++run) {
        for (; i < all.Ends[run]; ++i) {
            if (run > 0 && !(lamps & (1u << (i - all.Ends.x)))) {
                continue;
            }
            s.Position[size_t(n)] = all.Position[size_t(i)];
            s.Direction[size_t(n)] = all.Direction[size_t(i)];
            s.Color[size_t(n)] = all.Color[size_t(i)];
            s.Cone[size_t(n)] = all.Cone[size_t(i)];
            for (int slot = 0; slot < ShadowSlots; ++slot) {
                if (all.Shadowed[slot] == i) {
                    s.Shadowed[slot] = n;
                }
            }
            ++n;
        }
        s.Ends[run] = n;
    }
    return s;
}

// The bands of the picture a surface is drawn in, each with the lamps and spots of `lit` that
// reach it; none when it is drawn whole.
std::vector<LightBand> Bands(const DrawItem& item, const SurfaceLights& lit, const glm::mat4& viewProjection,
                             int height) {
    const Mesh& mesh = *item.Renderer->Mesh;
    if (mesh.TriangleCount() > BandedTriangles || lit.Ends.z == lit.Ends.x) {
        return {};
    }
    const glm::ivec2 rows = RowsOf(item.Box, viewProjection, height);
    // A small surface gains less than its extra draws cost.
    if (rows.y - rows.x < height / 4) {
        return {};
    }
    std::array<glm::ivec2, MaxLights> reach{};
    const int count = lit.Ends.z - lit.Ends.x;
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(lit.Ends.x) + size_t(i);
        const glm::vec3 at(lit.Position[k]);
        Bounds within = ReachWithin(at, lit.Direction[k].w, item.Box);
        if (int(lit.Position[k].w) == int(LightType::Spot) && !within.Empty) {
            const Bounds cone = ConeBox(at, glm::vec3(lit.Direction[k]), lit.Cone[k].x, lit.Direction[k].w);
            within.Min = glm::max(within.Min, cone.Min);
            within.Max = glm::min(within.Max, cone.Max);
            within.Empty = glm::any(glm::greaterThan(within.Min, within.Max));
        }
        reach[size_t(i)] = RowsOf(within, viewProjection, height);
    }
    return LightBands(rows, std::span<const glm::ivec2>(reach.data(), size_t(count)), BandRows, MostBands);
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
    uint32_t needs = 0;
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
            const glm::vec3 axis = glm::normalize(l.Direction);
            const float outer = std::cos(glm::radians(l.Light->SpotAngle * 0.5f));
            // A spot adds nothing outside its cone, so a surface wholly outside it goes without.
            if (l.Light->Type == LightType::Spot &&
                !ConeMeets(l.Position, axis, outer, l.Light->Range, item.Box)) {
                continue;
            }
            s.Position[size_t(n)] = glm::vec4(l.Position, float(int(l.Light->Type)));
            s.Direction[size_t(n)] = glm::vec4(axis, l.Light->Range);
            s.Color[size_t(n)] = glm::vec4(ToLinear(l.Light->Color) * l.Light->Intensity, 0);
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

void SceneRenderer::Impl::DrawFaces(const DrawItem& item, const Shape& shape) {
    const Material& m = *item.Renderer->Material;
    Gpu::SetCull(m.TwoSided ? Render::Cull::Off : Render::Cull::Back);
    // Fronts are clockwise on screen; a mirrored node turns them round.
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    if (m.DepthBias != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -m.DepthBias);
    }
    shape.Draw();
    if (m.DepthBias != 0) {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

bool SceneRenderer::Impl::DepthFirst(const DrawItem& item) const {
    // A surface of a few rows hides little and is hidden by little: it keeps its draw call and
    // writes its depth as it is shaded. A skin is shaded before the rest, writing its depth.
    if (item.Renderer->Skinned()) {
        return false;
    }
    const glm::ivec2 rows = RowsOf(item.Box, List.Projection * List.View, T->Hdr->Height());
    return rows.y - rows.x >= T->Hdr->Height() / DepthFirstShare;
}

void SceneRenderer::Impl::DrawDepth(const DrawItem& item) {
    const Shape shape = ShapeFor(item);
    if (!shape) {
        return;
    }
    Shadow.Use();
    Shadow.Set("uViewProj", List.Projection * List.View);
    Place(Shadow, item, shape, false);
    DrawFaces(item, shape);
}

void SceneRenderer::Impl::DrawSurface(const DrawItem& item) {
    const MeshRenderer& r = *item.Renderer;
    const Material& m = *r.Material;
    const Shape shape = ShapeFor(item);
    if (!shape) {
        return;
    }
    Render::Texture* map = TextureFor(m);
    GatherLights(item);
    const std::vector<LightBand> bands =
        m.Unlit ? std::vector<LightBand>{} : Bands(item, Lit, List.Projection * List.View, T->Hdr->Height());
    if (bands.size() < 2) {
        DrawLit(item, shape, map);
        return;
    }
    const SurfaceLights all = Lit;
    for (const LightBand& band : bands) {
        Lit = Only(all, band.Lights);
        Gpu::SetScissor(0, band.Rows.x, T->Hdr->Width(), band.Rows.y - band.Rows.x);
        DrawLit(item, shape, map);
    }
    Gpu::SetScissor(0, 0, 0, 0);
}

void SceneRenderer::Impl::DrawLit(const DrawItem& item, const Shape& shape, Render::Texture* map) {
    const MeshRenderer& r = *item.Renderer;
    const Material& m = *r.Material;
    Render::ShaderProgram& p = SurfaceFor(NeedsOf(item, false)).Program;
    p.Use();
    Place(p, item, shape, true);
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
    DrawFaces(item, shape);
    Stats.Triangles += int(r.Mesh->TriangleCount());
}

void SceneRenderer::Impl::DrawOutline(const DrawItem& item) {
    const MeshRenderer& r = *item.Renderer;
    const Shape shape = ShapeFor(item);
    if (!shape) {
        return;
    }
    Render::ShaderProgram& p = SurfaceFor(NeedsOf(item, true)).Program;
    p.Use();
    Place(p, item, shape, true);
    p.Set("uOutline", r.OutlineWidth);
    p.Set("uOutlineColor", ToLinear(r.OutlineColor));
    // The pushed-out hull's back faces, so only the rim beyond the silhouette shows.
    Gpu::SetCull(Render::Cull::Front);
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    shape.Draw();
    Stats.Triangles += int(r.Mesh->TriangleCount());
}

} // namespace Taluma::Engine::Scene
