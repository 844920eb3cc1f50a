// The scene renderer: the GPU copies of meshes and pictures, the effects, and a drawing's order
// of passes (shadows, surfaces, outlines, blended surfaces, effects, the full-picture passes).
#include "engine/scene/scene_renderer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <functional>

#include "engine/platform/log.h"
#include "engine/render/gpu.h"
#include "engine/scene/color_space.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/renderer_state.h"
#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

using Render::Blend;
using Render::GpuMesh;
using Render::RenderTarget;
using Render::ShaderProgram;
using Render::TextureFormat;
namespace Gpu = Render::Gpu;

namespace {

// What every surface's vertex holds; a skin's adds its bones and weights, which a still mesh
// would carry for nothing.
struct StillVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec4 Color;
    glm::vec2 Uv;
    glm::vec4 Dye;
};

// The still part comes first, so an offset taken within StillVertex is also right within this
// struct. SurfaceLayout and SkinLayout both count on that; a field put before it would shift what
// the shaders read.
struct SkinVertex {
    StillVertex Still;
    glm::vec4 Bones;
    glm::vec4 Weights;
};

// Locations 0 to 4 are alike for both kinds of mesh and only the stride differs, so a caller must
// pair the layout with the size of the matching vertex struct.
std::vector<Render::VertexAttribute> SurfaceLayout(bool skinned) {
    std::vector<Render::VertexAttribute> layout = {
        {.Location = 0, .Components = 3, .Offset = offsetof(StillVertex, Position)},
        {.Location = 1, .Components = 3, .Offset = offsetof(StillVertex, Normal)},
        {.Location = 2, .Components = 4, .Offset = offsetof(StillVertex, Color)},
        {.Location = 3, .Components = 2, .Offset = offsetof(StillVertex, Uv)},
        {.Location = 4, .Components = 4, .Offset = offsetof(StillVertex, Dye)}};
    if (skinned) {
        layout.push_back({.Location = 5, .Components = 4, .Offset = offsetof(SkinVertex, Bones)});
        layout.push_back({.Location = 6, .Components = 4, .Offset = offsetof(SkinVertex, Weights)});
    }
    return layout;
}

// Only Positions must reach index i. A shorter list falls back per vertex: normal up, colour
// white, uv and dye zero. Colours turn linear here, once at upload, so the stored copy is already
// linear.
StillVertex Still(const Mesh& m, size_t i) {
    return {.Position = m.Positions[i],
            .Normal = i < m.Normals.size() ? m.Normals[i] : glm::vec3(0, 1, 0),
            .Color = i < m.Colors.size() ? ToLinear(m.Colors[i]) : glm::vec4(1),
            .Uv = i < m.Uvs.size() ? m.Uvs[i] : glm::vec2(0),
            .Dye = i < m.DyeZones.size() ? m.DyeZones[i] : glm::vec4(0)};
}

std::vector<Render::VertexAttribute> EffectLayout() {
    return {{.Location = 0, .Components = 3, .Offset = offsetof(EffectVertex, Position)},
            {.Location = 1, .Components = 2, .Offset = offsetof(EffectVertex, Uv)},
            {.Location = 2, .Components = 4, .Offset = offsetof(EffectVertex, Color)}};
}

} // namespace

SceneRenderer::Impl::Impl() : Effects(EffectLayout(), sizeof(EffectVertex), true) {
    SkinStride = int(sizeof(SkinVertex));
    SkinLayout = {.Position = int(offsetof(StillVertex, Position)),
                  .Normal = int(offsetof(StillVertex, Normal)),
                  .Color = int(offsetof(StillVertex, Color)),
                  .Uv = int(offsetof(StillVertex, Uv)),
                  .Dye = int(offsetof(StillVertex, Dye)),
                  .Bones = int(offsetof(SkinVertex, Bones)),
                  .Weights = int(offsetof(SkinVertex, Weights))};
    // One triangle covers the whole picture: its long edge runs from (3, -1) to (-1, 3) along x +
    // y = 2 and so just touches the corner (1, 1) of the clip square. What sticks out is clipped,
    // and there is no diagonal seam as two triangles would have.
    const glm::vec2 tri[] = {{-1, -1}, {3, -1}, {-1, 3}};
    const uint32_t idx[] = {0, 1, 2};
    Full.Upload(std::span<const glm::vec2>(tri), std::span<const uint32_t>(idx));
}

// ShadowMap has no destructor of its own, unlike KeptShadow, so the slots' GL names must be
// released by hand, while the context still lives.
SceneRenderer::Impl::~Impl() {
    for (auto& s : Shadows) {
        s.Release();
    }
}

// Finds or refreshes the GPU copy, keyed by the mesh's address. An address can come back after a
// free, so the weak pointer must still lead to this very mesh and the version must match before
// the copy is reused. The mesh must not be null; a null result means it is not to be drawn.
GpuMesh* SceneRenderer::Impl::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    auto& e = Meshes[mesh.get()];
    // A mesh found wanting stays judged until it changes, so it is checked and reported once.
    const bool judged = e.Source.lock() == mesh && e.Version == mesh->Version && (e.Gpu || !e.Valid);
    if (!judged) {
        const Mesh& m = *mesh;
        // Source and version are noted before the check, so a mesh that fails matches them at the
        // next call and gives null again without a second warning.
        e.Source = mesh;
        e.Version = m.Version;
        std::string problem = m.Validate();
        // SetBones uploads exactly MaxBones matrices, so a mesh with more bones would name slots
        // that are never filled.
        if (problem.empty() && m.BindPoses.size() > size_t(Shaders::MaxBones)) {
            problem = std::to_string(m.BindPoses.size()) + " bones, more than the " +
                      std::to_string(Shaders::MaxBones) + " a skin may have";
        }
        e.Valid = problem.empty();
        if (!e.Valid) {
            Log::Warn("Not drawing the mesh \"" + m.Name + "\": " + problem);
            return nullptr;
        }
        // Only a skinned renderer over a skinned mesh reads the bones (`MeshRenderer::Skinned`).
        const bool skinned = m.Skinned();
        // The vertex layout is fixed when a GpuMesh is made, so only a change between still and
        // skinned needs a new one. A new version of the same kind is uploaded into the copy
        // already there.
        if (!e.Gpu || e.Skinned != skinned) {
            e.Gpu = std::make_unique<GpuMesh>(SurfaceLayout(skinned),
                                              int(skinned ? sizeof(SkinVertex) : sizeof(StillVertex)));
            e.Skinned = skinned;
        }
        const std::span<const uint32_t> indices(m.Indices);
        if (skinned) {
            std::vector<SkinVertex> v(m.Positions.size());
            for (size_t i = 0; i < v.size(); ++i) {
                // A vertex without bone data gets bone 0 at weight 1, so its weights still sum to
                // one; all-zero weights would collapse it to a point.
                v[i] = {.Still = Still(m, i),
                        .Bones = i < m.BoneIndices.size() ? glm::vec4(m.BoneIndices[i]) : glm::vec4(0),
                        .Weights = i < m.BoneWeights.size() ? m.BoneWeights[i] : glm::vec4(1, 0, 0, 0)};
            }
            e.Gpu->Upload(std::span<const SkinVertex>(v), indices);
        } else {
            std::vector<StillVertex> v(m.Positions.size());
            for (size_t i = 0; i < v.size(); ++i) {
                v[i] = Still(m, i);
            }
            e.Gpu->Upload(std::span<const StillVertex>(v), indices);
        }
    }
    return e.Valid ? e.Gpu.get() : nullptr;
}

// `Skin` is scratch shared between calls. If the renderer gives 20 matrices, slots 0 to 19 keep
// them and the later ones, up to MaxBones, take the model matrix.
void SceneRenderer::Impl::SetBones(ShaderProgram& p, const MeshRenderer& r, const glm::mat4& model) {
    r.SkinMatrices(Skin);
    // Every slot a vertex may name is filled: bones missing from the list hold the mesh in place.
    Skin.resize(size_t(Shaders::MaxBones), model);
    p.Set("uBones", std::span<const glm::mat4>(Skin));
}

// Null means the material is drawn without a map. The entry is keyed by the image alone and so
// holds one wrap mode: a material that asks for the other one has the texture made again.
Render::Texture* SceneRenderer::Impl::TextureFor(const Material& material) {
    const auto& image = material.BaseMap;
    if (!image || image->Empty()) {
        return nullptr;
    }
    auto& e = Textures[image.get()];
    if (!e.Gpu || e.Source.lock() != image || e.Repeat != material.BaseMapRepeat) {
        e.Gpu = Render::Texture::FromImage(
            *image,
            Render::TextureOptions{.Linear = true, .Repeat = material.BaseMapRepeat, .Mipmaps = true});
        e.Source = image;
        e.Repeat = material.BaseMapRepeat;
    }
    return e.Gpu.get();
}

// Picks the targets for this size into `T`, making them on first use. `Frame` counts drawings, not
// screen refreshes, so two cameras use up the 300 twice as fast. A size last used at drawing 10
// goes at drawing 311.
void SceneRenderer::Impl::EnsureTargets(int width, int height) {
    // Sizes not drawn for a while give their memory back.
    std::erase_if(Sized, [&](const auto& e) { return Frame - e.second.LastUsed > 300; });
    // A map keeps its entries in place, so `T` holds good through the drawing even as other sizes
    // come and go. LastUsed is set at once, or a new entry with its 0 would look long unused at
    // the next call.
    T = &Sized[{width, height}];
    T->LastUsed = Frame;
    // Hdr stands for the whole set: the targets below are made together with it and not checked
    // one by one.
    if (T->Hdr) {
        return;
    }
    T->Hdr = std::make_unique<RenderTarget>(width, height,
                                            Render::RenderTargetOptions{.Color = TextureFormat::Rgba16F});
    T->Ldr = std::make_unique<RenderTarget>(width, height, Render::RenderTargetOptions{.Depth = false});
    int w = width, h = height;
    // Halves until five levels exist or a side is down to 8. A picture of 100 by 50 gets 50x25,
    // 25x12 and 12x6, then stops because 6 is not above 8; one with a side of 8 or less gets no
    // levels at all.
    for (int level = 0; level < 5 && w > 8 && h > 8; ++level) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        auto options = Render::RenderTargetOptions{.Color = TextureFormat::Rgba16F, .Depth = false};
        T->BloomDown.push_back(std::make_unique<RenderTarget>(w, h, options));
        T->BloomUp.push_back(std::make_unique<RenderTarget>(w, h, options));
    }
}

// Needs the Effect program in use. Uniforms outlive a batch, so switches are written for both on
// and off; otherwise a batch would inherit the fog or emission of the one before.
void SceneRenderer::Impl::SetEffectMaterial(const Material& m) {
    Effect.Set("uBaseColor", ToLinear(m.BaseColor));
    Effect.Set("uEmission", m.Emission ? ToLinear(m.EmissionColor) : glm::vec3(0));
    Effect.Set("uFog", m.Fog ? 1 : 0);
    Effect.Set("uAdditive", m.Blend == BlendMode::Additive ? 1 : 0);
    Render::Texture* map = TextureFor(m);
    Effect.Set("uHasMap", map ? 1 : 0);
    if (map) {
        map->Bind(0);
        Effect.Set("uMapSrgb", m.BaseMapSrgb ? 1 : 0);
    }
    // Blended effects test the depth but do not write it, so they hide behind solid surfaces
    // without cutting holes in the effects drawn after them.
    switch (m.Blend) {
    case BlendMode::Opaque:
        Gpu::SetBlend(Blend::Off);
        Gpu::SetDepth(true, true);
        break;
    case BlendMode::Alpha:
        Gpu::SetBlend(Blend::Alpha);
        Gpu::SetDepth(true, false);
        break;
    case BlendMode::Additive:
        Gpu::SetBlend(Blend::Additive);
        Gpu::SetDepth(true, false);
        break;
    }
}

void SceneRenderer::Impl::DrawEffects() {
    auto batches = EffectBuffers.Build(List);
    if (batches.empty()) {
        return;
    }
    Effect.Use();
    const Environment& env = *Env;
    Effect.Set("uViewProj", List.Projection * List.View);
    Effect.Set("uEye", List.Eye);
    Effect.Set("uFogColor", glm::vec4(ToLinear(env.Fog.Color), env.Fog.Enabled ? 1.0f : 0.0f));
    Effect.Set("uFogRange", glm::vec2(env.Fog.Start, env.Fog.End));
    Effect.Set("uBaseMap", 0);
    Gpu::SetCull(Render::Cull::Off);
    for (const auto& batch : batches) {
        SetEffectMaterial(*batch.Material);
        // The batches share one vertex and one index list, and each uploads its own slice. Indices
        // therefore count from the batch's first vertex: with FirstVertex 40, index 0 means vertex
        // 40 of the shared list.
        Effects.Upload(
            std::span<const EffectVertex>(EffectBuffers.Vertices.data() + batch.FirstVertex,
                                          batch.VertexCount),
            std::span<const uint32_t>(EffectBuffers.Indices.data() + batch.FirstIndex, batch.IndexCount));
        Effects.Draw();
        Stats.Triangles += int(batch.IndexCount / 3);
    }
}

void SceneRenderer::Impl::Draw(const World& world, const Camera& camera, int width, int height,
                               const std::function<void()>& bindOutput) {
    // Leaves before anything is touched, so the last list and stats stay as they were. A height of
    // 0 would otherwise reach the division for the aspect ratio.
    if (width <= 0 || height <= 0 || !camera.Owner()) {
        return;
    }
    Gpu::ResetDrawCalls();
    Stats = {};
    Env = &world.Environment;
    List.Build(world, camera, float(width) / float(height));
    Stats.Lights = int(List.Lights.size());
    // `T` also holds the kept shadow maps of this size, so it must be chosen before the shadow
    // pass.
    EnsureTargets(width, height);
    Done("lists");
    ShadowPass(camera);
    Done("shadows");

    // Surfaces into the linear HDR picture.
    T->Hdr->Bind();
    // The HDR picture is linear, so the background is converted before it is cleared to. Any clear
    // mode but Color starts from transparent black.
    glm::vec4 clear = camera.Clear == ClearMode::Color ? ToLinear(camera.Background) : glm::vec4(0);
    Gpu::Clear(clear, true);
    Gpu::SetBlend(Blend::Off);
    Gpu::SetDepth(true, true);
    // Unit 0 belongs to the base map, so slot 0 goes to unit 1 and the next slot to unit 2. They
    // are bound once for the surfaces that follow.
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        glActiveTexture(GLenum(GL_TEXTURE1 + slot));
        glBindTexture(GL_TEXTURE_2D, ShadowTextures[size_t(slot)]);
    }
    // Unit 0 is made active again so that a later bind to the active unit does not replace a
    // shadow map.
    glActiveTexture(GL_TEXTURE0);
    // The depth of every opaque surface first, then the surfaces shaded against it: a software
    // renderer tests the depth before it shades, so a hidden pixel (a floor under the figures and
    // the walls, a wall behind its own cornice) costs its depth and not its lights. The nearest
    // depth wins either way, and a pixel's colour is still the last surface drawn at that depth.
    DepthDrawn.assign(List.Opaque.size(), false);
    // The mask is global state: it must be opened again after this loop, or the shading below
    // would write no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (size_t i = 0; i < List.Opaque.size(); ++i) {
        if (DepthFirst(List.Opaque[i])) {
            DrawDepth(List.Opaque[i]);
            DepthDrawn[i] = true;
        }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The skins first, nearest first, writing their depth as they are shaded: what they hide is
    // drawn after them and costs its depth alone, as it would behind a depth drawn first.
    SurfaceOrder.clear();
    for (size_t i = 0; i < List.Opaque.size(); ++i) {
        if (List.Opaque[i].Renderer->Skinned()) {
            SurfaceOrder.push_back(i);
        }
    }
    // Only skins are in the order so far, so the sort leaves the still meshes to be appended in
    // list order. For a wall, a figure at 9, a floor and a figure at 4 (indices 0 to 3) the order
    // becomes 3, 1, 0, 2.
    std::stable_sort(SurfaceOrder.begin(), SurfaceOrder.end(),
                     [&](size_t a, size_t b) { return List.Opaque[a].Distance < List.Opaque[b].Distance; });
    for (size_t i = 0; i < List.Opaque.size(); ++i) {
        if (!List.Opaque[i].Renderer->Skinned()) {
            SurfaceOrder.push_back(i);
        }
    }
    for (size_t i : SurfaceOrder) {
        // A surface whose depth is already laid only tests against it. This works because
        // DrawDepth and DrawSurface must give the same depth for the same pixel.
        Gpu::SetDepth(true, !DepthDrawn[i]);
        DrawSurface(List.Opaque[i]);
    }
    // The last surface may have left depth writing off, so it is set again before the outlines.
    Gpu::SetDepth(true, true);
    Done("surfaces");
    // Outlines wait until all opaque surfaces are in the depth, so they are tested against the
    // finished scene and not against whatever happened to be drawn earlier.
    for (const DrawItem& item : List.Opaque) {
        if (item.Renderer->OutlineWidth > 0) {
            DrawOutline(item);
        }
    }
    Done("outlines");
    // Drawn in the list's order, since blending depends on it. With depth writing off, one blended
    // surface does not block another that comes later.
    for (const DrawItem& item : List.Transparent) {
        Gpu::SetBlend(item.Renderer->Material->Blend == BlendMode::Additive ? Blend::Additive : Blend::Alpha);
        Gpu::SetDepth(true, false);
        DrawSurface(item);
    }
    Done("transparent");
    // Surfaces set the winding for each item, so the default is put back for the passes that
    // follow.
    glFrontFace(GL_CCW);
    DrawEffects();
    Done("effects");
    Finish(camera, width, height, bindOutput);
    // Read only after Finish, so the count since the reset at the top takes in the full-picture
    // passes too.
    Stats.DrawCalls = int(Gpu::DrawCalls());

    // The GPU copies of what was freed go at once: an arena left behind takes its merged meshes'
    // buffers with it.
    ++Frame;
    std::erase_if(Meshes, [](const auto& e) { return e.second.Source.expired(); });
    std::erase_if(Textures, [](const auto& e) { return e.second.Source.expired(); });
    // A pose not asked for lately belongs to a renderer that is gone or no longer drawn.
    std::erase_if(Poses, [&](const auto& e) { return Frame - e.second.Frame > 8; });
    Stats.Meshes = int(Meshes.size());
    Stats.Textures = int(Textures.size());
}

SceneRenderer::SceneRenderer() : _impl(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(const World& world, const Camera& camera) {
    if (!camera.Target) {
        return;
    }
    RenderTo(world, camera, camera.Target->Target());
}

// The public settings are copied in at each call, so a change takes effect with the next drawing.
// The lambda holds the target and camera by reference, which is enough because it is used only
// while Draw runs.
void SceneRenderer::RenderTo(const World& world, const Camera& camera, Render::RenderTarget& target) {
    _impl->ShadowSize = ShadowMapSize;
    _impl->ShadowReach = ShadowDistance;
    _impl->PassDone = &PassDone;
    _impl->Draw(world, camera, target.Width(), target.Height(), [&] {
        target.Bind();
        // The background goes in as given, not made linear, because this is the finished 8-bit
        // output and not the HDR picture. With another clear mode nothing is cleared here.
        if (camera.Clear == ClearMode::Color) {
            Gpu::Clear(camera.Background, false);
        }
    });
}

// The viewport's size alone sets the aspect ratio and the size of the working targets; the
// window's size serves only to place the result on the screen.
void SceneRenderer::RenderToScreen(const World& world, const Camera& camera, glm::ivec2 windowPixels,
                                   PixelRect viewport) {
    _impl->ShadowSize = ShadowMapSize;
    _impl->ShadowReach = ShadowDistance;
    _impl->PassDone = &PassDone;
    _impl->Draw(world, camera, viewport.Width, viewport.Height,
                [&] { Gpu::BindScreen(windowPixels, viewport); });
}

void SceneRenderer::RenderCameras(const World& world, glm::ivec2 windowPixels, PixelRect viewport) {
    std::vector<const Camera*> cameras;
    for (const Node* root : world.Roots()) {
        root->Walk(false, [&](const Node& n) {
            if (const auto* c = n.Get<Camera>(); c && c->Enabled) {
                cameras.push_back(c);
            }
        });
    }
    // Cameras of equal Depth keep the order in which the walk met them: depths 1, 0, 1 for A, B, C
    // give B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    // Each camera is a full drawing of its own, so the list and stats left afterwards are those of
    // the last one drawn.
    for (const Camera* c : cameras) {
        if (c->Target) {
            Render(world, *c);
        } else {
            RenderToScreen(world, *c, windowPixels, viewport);
        }
    }
}

// The reference leads to the renderer's own list, which the next drawing rebuilds; copy what must
// last longer.
const DrawList& SceneRenderer::LastList() const {
    return _impl->List;
}

RenderStats SceneRenderer::Stats() const {
    return _impl->Stats;
}

} // namespace Taluma::Engine::Scene
