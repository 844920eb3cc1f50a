// The scene renderer's passes: shadows, surfaces, effects and the full-picture passes.
#include "engine/scene/scene_renderer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/platform/log.h"
#include "engine/render/gpu.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"
#include "engine/scene/color_space.h"
#include "engine/scene/effect_geometry.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_shaders.h"
#include "engine/scene/shadow_math.h"
#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

using Render::Blend;
using Render::GpuMesh;
using Render::RenderTarget;
using Render::ShaderProgram;
using Render::TextureFormat;
namespace Gpu = Render::Gpu;

namespace {

struct SurfaceVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec4 Color;
    glm::vec2 Uv;
    glm::vec4 Dye;
    glm::vec4 Bones;
    glm::vec4 Weights;
};

std::vector<Render::VertexAttribute> SurfaceLayout() {
    return {{.Location = 0, .Components = 3, .Offset = offsetof(SurfaceVertex, Position)},
            {.Location = 1, .Components = 3, .Offset = offsetof(SurfaceVertex, Normal)},
            {.Location = 2, .Components = 4, .Offset = offsetof(SurfaceVertex, Color)},
            {.Location = 3, .Components = 2, .Offset = offsetof(SurfaceVertex, Uv)},
            {.Location = 4, .Components = 4, .Offset = offsetof(SurfaceVertex, Dye)},
            {.Location = 5, .Components = 4, .Offset = offsetof(SurfaceVertex, Bones)},
            {.Location = 6, .Components = 4, .Offset = offsetof(SurfaceVertex, Weights)}};
}

std::vector<Render::VertexAttribute> EffectLayout() {
    return {{.Location = 0, .Components = 3, .Offset = offsetof(EffectVertex, Position)},
            {.Location = 1, .Components = 2, .Offset = offsetof(EffectVertex, Uv)},
            {.Location = 2, .Components = 4, .Offset = offsetof(EffectVertex, Color)}};
}

// A depth texture with comparison, and its framebuffer.
struct ShadowMap {
    GLuint Texture = 0;
    GLuint Framebuffer = 0;
    int Size = 0;

    void Ensure(int size) {
        if (size == Size) {
            return;
        }
        Release();
        Size = size;
        glGenTextures(1, &Texture);
        glBindTexture(GL_TEXTURE_2D, Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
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
    void Release() {
        if (Framebuffer) {
            glDeleteFramebuffers(1, &Framebuffer);
        }
        if (Texture) {
            glDeleteTextures(1, &Texture);
        }
        Framebuffer = Texture = 0;
        Size = 0;
    }
};

struct MeshEntry {
    std::weak_ptr<const Mesh> Source;
    uint64_t Version = 0;
    std::unique_ptr<GpuMesh> Gpu;
    // A mesh whose lists disagree or whose indices point outside it is never handed to the GPU.
    bool Valid = false;
};

struct TextureEntry {
    std::weak_ptr<const Render::Image> Source;
    bool Repeat = true;
    std::shared_ptr<Render::Texture> Gpu;
};

} // namespace

struct SceneRenderer::Impl {
    ShaderProgram Surface{Shaders::SurfaceVertex, Shaders::SurfaceFragment};
    ShaderProgram Shadow{Shaders::ShadowVertex, Shaders::ShadowFragment};
    ShaderProgram Effect{Shaders::EffectVertex, Shaders::EffectFragment};
    ShaderProgram Prefilter{Shaders::FullVertex, Shaders::BloomPrefilter};
    ShaderProgram Down{Shaders::FullVertex, Shaders::BloomDown};
    ShaderProgram Up{Shaders::FullVertex, Shaders::BloomUp};
    ShaderProgram Composite{Shaders::FullVertex, Shaders::Composite};
    ShaderProgram Smooth{Shaders::FullVertex, Shaders::EdgeSmooth};
    GpuMesh Full{{{.Location = 0, .Components = 2, .Offset = 0}}, 8};
    GpuMesh Effects{EffectLayout(), sizeof(EffectVertex), true};
    std::unordered_map<const Mesh*, MeshEntry> Meshes;
    std::unordered_map<const Render::Image*, TextureEntry> Textures;
    std::array<ShadowMap, ShadowSlots> Shadows;
    std::array<glm::mat4, ShadowSlots> ShadowMatrices{glm::mat4(1), glm::mat4(1)};
    // Pictures of one size; a portrait camera and the main camera each keep theirs.
    struct FrameTargets {
        std::unique_ptr<RenderTarget> Hdr;
        std::unique_ptr<RenderTarget> Ldr;
        std::vector<std::unique_ptr<RenderTarget>> BloomDown;
        std::vector<std::unique_ptr<RenderTarget>> BloomUp;
        int LastUsed = 0;
    };
    std::map<std::pair<int, int>, FrameTargets> Sized;
    FrameTargets* T = nullptr;
    DrawList List;
    RenderStats Stats;
    std::vector<glm::mat4> Skin;
    EffectGeometry EffectBuffers;
    int Frame = 0;
    int ShadowSize = 1024;
    float ShadowReach = 30;
    const std::function<void(const char*)>* PassDone = nullptr;

    void Done(const char* pass) const {
        if (PassDone && *PassDone) {
            (*PassDone)(pass);
        }
    }

    Impl() {
        const glm::vec2 tri[] = {{-1, -1}, {3, -1}, {-1, 3}};
        const uint32_t idx[] = {0, 1, 2};
        Full.Upload(std::span<const glm::vec2>(tri), std::span<const uint32_t>(idx));
    }
    ~Impl() {
        for (auto& s : Shadows) {
            s.Release();
        }
    }

    GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    void SetSkin(ShaderProgram& p, const MeshRenderer& r, const glm::mat4& model);
    Render::Texture* TextureFor(const Material& material);
    void EnsureTargets(int width, int height);
    void ShadowPass(const Camera& camera);
    void SetFrame(ShaderProgram& p, const Environment& env);
    void DrawSurface(const DrawItem& item, const Environment& env);
    void DrawOutline(const DrawItem& item);
    void DrawEffects(const Camera& camera, const Environment& env);
    void SetEffectMaterial(const Material& m, const Environment& env);
    void Bloom();
    void Draw(const World& world, const Camera& camera, int width, int height,
              const std::function<void()>& bindOutput);
};

GpuMesh* SceneRenderer::Impl::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    auto& e = Meshes[mesh.get()];
    // A mesh found wanting stays judged until it changes, so it is checked and reported once.
    const bool judged = e.Source.lock() == mesh && e.Version == mesh->Version && (e.Gpu || !e.Valid);
    if (!judged) {
        const Mesh& m = *mesh;
        e.Source = mesh;
        e.Version = m.Version;
        std::string problem = m.Validate();
        if (problem.empty() && m.BindPoses.size() > size_t(Shaders::MaxBones)) {
            problem = std::to_string(m.BindPoses.size()) + " bones, more than the " +
                      std::to_string(Shaders::MaxBones) + " a skin may have";
        }
        e.Valid = problem.empty();
        if (!e.Valid) {
            Log::Warn("Not drawing the mesh \"" + m.Name + "\": " + problem);
            return nullptr;
        }
        std::vector<SurfaceVertex> v(m.Positions.size());
        for (size_t i = 0; i < v.size(); ++i) {
            v[i].Position = m.Positions[i];
            v[i].Normal = i < m.Normals.size() ? m.Normals[i] : glm::vec3(0, 1, 0);
            v[i].Color = i < m.Colors.size() ? ToLinear(m.Colors[i]) : glm::vec4(1);
            v[i].Uv = i < m.Uvs.size() ? m.Uvs[i] : glm::vec2(0);
            v[i].Dye = i < m.DyeZones.size() ? m.DyeZones[i] : glm::vec4(0);
            v[i].Bones = i < m.BoneIndices.size() ? glm::vec4(m.BoneIndices[i]) : glm::vec4(0);
            v[i].Weights = i < m.BoneWeights.size() ? m.BoneWeights[i] : glm::vec4(1, 0, 0, 0);
        }
        if (!e.Gpu) {
            e.Gpu = std::make_unique<GpuMesh>(SurfaceLayout(), int(sizeof(SurfaceVertex)));
        }
        e.Gpu->Upload(std::span<const SurfaceVertex>(v), std::span<const uint32_t>(m.Indices));
    }
    return e.Valid ? e.Gpu.get() : nullptr;
}

void SceneRenderer::Impl::SetSkin(ShaderProgram& p, const MeshRenderer& r, const glm::mat4& model) {
    if (!r.Skinned()) {
        p.Set("uSkinned", 0);
        p.Set("uModel", model);
        return;
    }
    r.SkinMatrices(Skin);
    // Every slot a vertex may name is filled: bones missing from the list hold the mesh in place.
    Skin.resize(size_t(Shaders::MaxBones), model);
    p.Set("uSkinned", 1);
    p.Set("uBones", std::span<const glm::mat4>(Skin));
}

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

void SceneRenderer::Impl::EnsureTargets(int width, int height) {
    // Sizes not drawn for a while give their memory back.
    std::erase_if(Sized, [&](const auto& e) { return Frame - e.second.LastUsed > 300; });
    T = &Sized[{width, height}];
    T->LastUsed = Frame;
    if (T->Hdr) {
        return;
    }
    T->Hdr = std::make_unique<RenderTarget>(width, height,
                                            Render::RenderTargetOptions{.Color = TextureFormat::Rgba16F});
    T->Ldr = std::make_unique<RenderTarget>(width, height, Render::RenderTargetOptions{.Depth = false});
    int w = width, h = height;
    for (int level = 0; level < 5 && w > 8 && h > 8; ++level) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        auto options = Render::RenderTargetOptions{.Color = TextureFormat::Rgba16F, .Depth = false};
        T->BloomDown.push_back(std::make_unique<RenderTarget>(w, h, options));
        T->BloomUp.push_back(std::make_unique<RenderTarget>(w, h, options));
    }
}

void SceneRenderer::Impl::SetFrame(ShaderProgram& p, const Environment& env) {
    p.Set("uViewProj", List.Projection * List.View);
    p.Set("uEye", List.Eye);
    p.Set("uFogColor", glm::vec4(ToLinear(env.Fog.Color), env.Fog.Enabled ? 1.0f : 0.0f));
    p.Set("uFogRange", glm::vec2(env.Fog.Start, env.Fog.End));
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
        Gpu::SetBlend(Blend::Off);
        Gpu::SetDepth(true, true);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Both faces, pushed back a little, so thin pieces cast and lit faces do not shade themselves.
        Gpu::SetCull(Render::Cull::Off);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 4.0f);
        Shadow.Use();
        Shadow.Set("uViewProj", vp);
        for (const DrawItem& item : List.Casters) {
            const MeshRenderer& r = *item.Renderer;
            if (!r.Skinned() && !seen.Sees(r.Mesh->Bounds.Transformed(item.Model))) {
                continue;
            }
            GpuMesh* mesh = MeshFor(r.Mesh);
            if (!mesh) {
                continue;
            }
            SetSkin(Shadow, r, item.Model);
            mesh->Draw();
            Stats.Triangles += int(r.Mesh->TriangleCount());
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++Stats.ShadowMaps;
    }
}

void SceneRenderer::Impl::DrawSurface(const DrawItem& item, const Environment& env) {
    (void)env;
    const MeshRenderer& r = *item.Renderer;
    const Material& m = *r.Material;
    ShaderProgram& p = Surface;
    GpuMesh* mesh = MeshFor(r.Mesh);
    if (!mesh) {
        return;
    }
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
    p.Set("uUnlit", m.Unlit ? 1 : 0);
    p.Set("uFog", m.Fog ? 1 : 0);
    p.Set("uReceiveShadows", r.ReceiveShadows ? 1 : 0);
    int bits = 0;
    const uint32_t layer = 1u << (r.Owner()->Layer & 31);
    for (size_t i = 0; i < List.Lights.size(); ++i) {
        if (List.Lights[i].Light->CullingMask & layer) {
            bits |= 1 << i;
        }
    }
    p.Set("uLightBits", bits);
    p.Set("uAdditive", m.Blend == BlendMode::Additive ? 1 : 0);
    Render::Texture* map = TextureFor(m);
    p.Set("uHasMap", map ? 1 : 0);
    p.Set("uRelief", map ? m.Relief : 0.0f);
    if (map) {
        map->Bind(0);
        p.Set("uMapSrgb", m.BaseMapSrgb ? 1 : 0);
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
    GpuMesh* mesh = MeshFor(r.Mesh);
    if (!mesh) {
        return;
    }
    ShaderProgram& p = Surface;
    SetSkin(p, r, item.Model);
    if (!r.Skinned()) {
        p.Set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(glm::mat3(item.Model)))));
    }
    p.Set("uOutline", r.OutlineWidth);
    p.Set("uOutlineColor", glm::vec4(ToLinear(r.OutlineColor), 1));
    p.Set("uFog", r.Material->Fog ? 1 : 0);
    p.Set("uAdditive", 0);
    // The pushed-out hull's back faces, so only the rim beyond the silhouette shows.
    Gpu::SetCull(Render::Cull::Front);
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    mesh->Draw();
    Stats.Triangles += int(r.Mesh->TriangleCount());
    p.Set("uOutline", 0.0f);
    p.Set("uOutlineColor", glm::vec4(0));
}

void SceneRenderer::Impl::SetEffectMaterial(const Material& m, const Environment& env) {
    (void)env;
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

void SceneRenderer::Impl::DrawEffects(const Camera& camera, const Environment& env) {
    (void)camera;
    auto batches = EffectBuffers.Build(List);
    if (batches.empty()) {
        return;
    }
    Effect.Use();
    SetFrame(Effect, env);
    Effect.Set("uBaseMap", 0);
    Gpu::SetCull(Render::Cull::Off);
    for (const auto& batch : batches) {
        SetEffectMaterial(*batch.Material, env);
        Effects.Upload(
            std::span<const EffectVertex>(EffectBuffers.Vertices.data() + batch.FirstVertex,
                                          batch.VertexCount),
            std::span<const uint32_t>(EffectBuffers.Indices.data() + batch.FirstIndex, batch.IndexCount));
        Effects.Draw();
        Stats.Triangles += int(batch.IndexCount / 3);
    }
}

void SceneRenderer::Impl::Bloom() {
    if (T->BloomDown.empty()) {
        return;
    }
    Gpu::SetBlend(Blend::Off);
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Render::Cull::Off);
    T->BloomDown[0]->Bind();
    Prefilter.Use();
    T->Hdr->Color()->Bind(0);
    Prefilter.Set("uSource", 0);
    Prefilter.Set("uTexel", glm::vec2(1.0f / float(T->Hdr->Width()), 1.0f / float(T->Hdr->Height())));
    Prefilter.Set("uThreshold", std::max(List.Post.BloomThreshold, 0.01f));
    Full.Draw();
    Down.Use();
    Down.Set("uSource", 0);
    for (size_t i = 1; i < T->BloomDown.size(); ++i) {
        T->BloomDown[i]->Bind();
        T->BloomDown[i - 1]->Color()->Bind(0);
        Down.Set("uTexel", glm::vec2(1.0f / float(T->BloomDown[i - 1]->Width()),
                                     1.0f / float(T->BloomDown[i - 1]->Height())));
        Full.Draw();
    }
    Up.Use();
    Up.Set("uSource", 0);
    Up.Set("uSmaller", 1);
    Up.Set("uScatter", std::clamp(List.Post.BloomScatter, 0.0f, 1.0f) * 1.4f);
    size_t last = T->BloomDown.size() - 1;
    for (size_t i = last; i-- > 0;) {
        RenderTarget& smaller = i + 1 == last ? *T->BloomDown[last] : *T->BloomUp[i + 1];
        T->BloomUp[i]->Bind();
        T->BloomDown[i]->Color()->Bind(0);
        smaller.Color()->Bind(1);
        Up.Set("uTexel", glm::vec2(1.0f / float(smaller.Width()), 1.0f / float(smaller.Height())));
        Full.Draw();
    }
}

void SceneRenderer::Impl::Draw(const World& world, const Camera& camera, int width, int height,
                               const std::function<void()>& bindOutput) {
    if (width <= 0 || height <= 0 || !camera.Owner()) {
        return;
    }
    Gpu::ResetDrawCalls();
    Stats = {};
    const Environment& env = world.Environment;
    List.Build(world, camera, float(width) / float(height));
    Stats.Lights = int(List.Lights.size());
    EnsureTargets(width, height);
    Done("lists");
    ShadowPass(camera);
    Done("shadows");

    // Surfaces into the linear HDR picture.
    T->Hdr->Bind();
    glm::vec4 clear = camera.Clear == ClearMode::Color ? ToLinear(camera.Background) : glm::vec4(0);
    Gpu::Clear(clear, true);
    Gpu::SetBlend(Blend::Off);
    Gpu::SetDepth(true, true);
    Surface.Use();
    SetFrame(Surface, env);
    Surface.Set("uAmbSky", ToLinear(env.AmbientSky));
    Surface.Set("uAmbEquator", ToLinear(env.AmbientEquator));
    Surface.Set("uAmbGround", ToLinear(env.AmbientGround));
    Surface.Set("uBaseMap", 0);
    Surface.Set("uShadow0", 1);
    Surface.Set("uShadow1", 2);
    std::array<glm::vec4, MaxLights> pos{}, dir{}, color{}, cone{};
    for (size_t i = 0; i < List.Lights.size(); ++i) {
        const LightItem& l = List.Lights[i];
        pos[i] = glm::vec4(l.Position, float(int(l.Light->Type)));
        dir[i] = glm::vec4(glm::normalize(l.Direction), l.Light->Range);
        color[i] = glm::vec4(ToLinear(l.Light->Color) * l.Light->Intensity, float(l.Shadow + 1));
        float outer = std::cos(glm::radians(l.Light->SpotAngle * 0.5f));
        float inner = std::cos(glm::radians(std::min(l.Light->InnerSpotAngle, l.Light->SpotAngle) * 0.5f));
        cone[i] = glm::vec4(outer, inner, 0, 0);
    }
    Surface.Set("uLightCount", int(List.Lights.size()));
    Surface.Set("uLightPos", std::span<const glm::vec4>(pos));
    Surface.Set("uLightDir", std::span<const glm::vec4>(dir));
    Surface.Set("uLightColor", std::span<const glm::vec4>(color));
    Surface.Set("uLightCone", std::span<const glm::vec4>(cone));
    glm::vec4 info(0);
    glm::vec2 soft(0);
    glm::ivec2 shadowLight(-1);
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        int li = List.ShadowLight[size_t(slot)];
        glActiveTexture(GLenum(GL_TEXTURE1 + slot));
        glBindTexture(GL_TEXTURE_2D, Shadows[size_t(slot)].Texture);
        if (li < 0 || !Shadows[size_t(slot)].Texture) {
            continue;
        }
        shadowLight[slot] = li;
        const Light& light = *List.Lights[size_t(li)].Light;
        info[slot] = std::clamp(light.ShadowStrength, 0.0f, 1.0f);
        info[slot + 2] = 1.0f / float(Shadows[size_t(slot)].Size);
        soft[slot] = light.Shadows == Shadows::Soft ? 1.0f : 0.0f;
    }
    glActiveTexture(GL_TEXTURE0);
    Surface.Set("uShadowMat", std::span<const glm::mat4>(ShadowMatrices));
    Surface.Set("uShadowInfo", info);
    Surface.Set("uShadowSoft", soft);
    Surface.Set("uShadowLight", shadowLight);
    Surface.Set("uMirrored", 0);
    Surface.Set("uOutline", 0.0f);
    Surface.Set("uOutlineColor", glm::vec4(0));
    for (const DrawItem& item : List.Opaque) {
        DrawSurface(item, env);
    }
    Done("surfaces");
    for (const DrawItem& item : List.Opaque) {
        if (item.Renderer->OutlineWidth > 0) {
            DrawOutline(item);
        }
    }
    Done("outlines");
    for (const DrawItem& item : List.Transparent) {
        Gpu::SetBlend(item.Renderer->Material->Blend == BlendMode::Additive ? Blend::Additive : Blend::Alpha);
        Gpu::SetDepth(true, false);
        DrawSurface(item, env);
    }
    Done("transparent");
    glFrontFace(GL_CCW);
    DrawEffects(camera, env);
    Done("effects");

    // Full-picture passes.
    bool post = camera.PostProcessing;
    if (post) {
        Bloom();
        Done("bloom");
    }
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Render::Cull::Off);
    bool smooth = camera.AntiAliasing;
    if (smooth) {
        T->Ldr->Bind();
        Gpu::SetBlend(Blend::Off);
    } else {
        bindOutput();
        Gpu::SetBlend(camera.Clear == ClearMode::Color ? Blend::Off : Blend::Alpha);
    }
    Composite.Use();
    T->Hdr->Color()->Bind(0);
    Composite.Set("uScene", 0);
    Composite.Set("uPost", post && !T->BloomUp.empty() ? 1 : 0);
    if (post && !T->BloomUp.empty()) {
        (T->BloomUp.size() > 1 ? T->BloomUp[0] : T->BloomDown[0])->Color()->Bind(1);
        const PostProfile& pp = List.Post;
        Composite.Set("uBloom", 1);
        Composite.Set("uBloomIntensity", pp.BloomIntensity);
        Composite.Set("uBloomTint", ToLinear(pp.BloomTint));
        Composite.Set("uExposure", pp.Exposure);
        Composite.Set("uContrast", pp.Contrast);
        Composite.Set("uSaturation", pp.Saturation);
        Composite.Set("uFilter", ToLinear(pp.ColorFilter));
        Composite.Set("uLift", pp.Lift);
        Composite.Set("uVignette",
                      glm::vec3(pp.VignetteIntensity, pp.VignetteSmoothness, float(width) / float(height)));
        Composite.Set("uVignetteColor", pp.VignetteColor);
    }
    Full.Draw();
    Done("composite");
    if (smooth) {
        bindOutput();
        Gpu::SetBlend(camera.Clear == ClearMode::Color ? Blend::Off : Blend::Alpha);
        Smooth.Use();
        T->Ldr->Color()->Bind(0);
        Smooth.Set("uSource", 0);
        Smooth.Set("uTexel", glm::vec2(1.0f / float(width), 1.0f / float(height)));
        Full.Draw();
        Done("smoothing");
    }
    Gpu::SetBlend(Blend::Off);
    Stats.DrawCalls = int(Gpu::DrawCalls());

    // The GPU copies of what was freed go at once: an arena left behind takes its merged meshes'
    // buffers with it.
    ++Frame;
    std::erase_if(Meshes, [](const auto& e) { return e.second.Source.expired(); });
    std::erase_if(Textures, [](const auto& e) { return e.second.Source.expired(); });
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

void SceneRenderer::RenderTo(const World& world, const Camera& camera, Render::RenderTarget& target) {
    _impl->ShadowSize = ShadowMapSize;
    _impl->ShadowReach = ShadowDistance;
    _impl->PassDone = &PassDone;
    _impl->Draw(world, camera, target.Width(), target.Height(), [&] {
        target.Bind();
        if (camera.Clear == ClearMode::Color) {
            Gpu::Clear(camera.Background, false);
        }
    });
}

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
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    for (const Camera* c : cameras) {
        if (c->Target) {
            Render(world, *c);
        } else {
            RenderToScreen(world, *c, windowPixels, viewport);
        }
    }
}

const DrawList& SceneRenderer::LastList() const {
    return _impl->List;
}

RenderStats SceneRenderer::Stats() const {
    return _impl->Stats;
}

} // namespace Taluma::Engine::Scene
