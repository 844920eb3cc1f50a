// The scene renderer's inner state, shared by the files of its passes: the GPU copies of meshes
// and pictures, the shadow maps, the surface shader's variants and the pictures of each size.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu_mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"
#include "engine/scene/effect_geometry.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/scene_shaders.h"
#include "engine/scene/shadow_math.h"

namespace Taluma::Engine::Scene {

// A depth texture with comparison, and its framebuffer.
struct ShadowMap {
    unsigned Texture = 0;
    unsigned Framebuffer = 0;
    int Size = 0;
    uint64_t Context = 0; // the GL context its names belong to

    void Ensure(int size);
    void Release();
};

// A caster a kept shadow map holds, as it stood when drawn.
struct KeptCaster {
    const MeshRenderer* Renderer = nullptr;
    std::weak_ptr<const Scene::Mesh> Mesh;
    uint64_t Version = 0;
    glm::mat4 Model{1};

    // The same renderer over the same mesh, unchanged, at the same place.
    bool Same(const KeptCaster& o) const {
        return Renderer == o.Renderer && !Mesh.owner_before(o.Mesh) && !o.Mesh.owner_before(Mesh) &&
               Version == o.Version && Model == o.Model;
    }
};

// The depth of a shadow slot's unmoving casters, drawn once and copied into the slot's map each
// frame before the moving ones: an arena stands still through a fight, its figures do not.
struct KeptShadow {
    ShadowMap Map;
    glm::mat4 ViewProjection{0};
    // Where the slot's map looked at the last drawing.
    glm::mat4 LastViewProjection{0};
    // What the map holds, in the order drawn; empty when it holds nothing yet.
    std::vector<KeptCaster> Casters;
    // The directional light's fit the slot keeps while the view stays inside it.
    DirectionalFit Fit;

    KeptShadow() = default;
    KeptShadow(const KeptShadow&) = delete;
    KeptShadow& operator=(const KeptShadow&) = delete;
    ~KeptShadow() { Map.Release(); }
};

// How long each caster has stood still: one that has not moved, changed its mesh or been skinned
// for StillAfter drawings goes into the kept maps; one that does any of it comes out at once.
struct StillCasters {
    static constexpr int StillAfter = 8;
    struct Track {
        const Scene::Mesh* Mesh = nullptr;
        uint64_t Version = 0;
        glm::mat4 Model{1};
        int Unchanged = 0;
        int Seen = 0;
    };
    std::unordered_map<const MeshRenderer*, Track> Tracks;
    int Drawing = 0;

    // Counts this drawing's casters, forgetting those no longer cast.
    void Update(const std::vector<DrawItem>& casters);
    bool Still(const DrawItem& item) const;
};

struct MeshEntry {
    std::weak_ptr<const Mesh> Source;
    uint64_t Version = 0;
    std::unique_ptr<Render::GpuMesh> Gpu;
    // A mesh whose lists disagree or whose indices point outside it is never handed to the GPU.
    bool Valid = false;
    // Its copy holds bones and weights.
    bool Skinned = false;
};

// Where a skin's vertex holds what the posing reads and what the passes read beside the pose.
struct SkinOffsets {
    int Position = 0;
    int Normal = 0;
    int Color = 0;
    int Uv = 0;
    int Dye = 0;
    int Bones = 0;
    int Weights = 0;
};

// A skinned renderer's vertices as posed this frame, with the vertex arrays that pose them and
// that draw them.
struct PosedSkin {
    // The mesh it reads and the change of it that was uploaded. Neither the addresses nor the GL
    // names tell a new mesh from a freed one: both come back, and the vertex arrays would then
    // still read the freed mesh's buffers.
    std::weak_ptr<const Scene::Mesh> From;
    uint64_t Version = 0;
    const Render::GpuMesh* Mesh = nullptr;
    unsigned MeshVertices = 0;
    unsigned MeshIndices = 0;
    int VertexCount = 0;
    int IndexCount = 0;
    unsigned Buffer = 0;
    unsigned Source = 0;
    unsigned Drawn = 0;
    uint64_t Context = 0;
    int Frame = -1;

    PosedSkin() = default;
    PosedSkin(const PosedSkin&) = delete;
    PosedSkin& operator=(const PosedSkin&) = delete;
    ~PosedSkin();
    void Build(const Render::GpuMesh& mesh, int stride, const SkinOffsets& at);
    void Release();
    // The posed triangles, by the mesh's indices.
    void Draw() const;
};

// What a pass draws of a renderer: its mesh, or a skin's pose of it this frame.
struct Shape {
    Render::GpuMesh* Mesh = nullptr;
    const PosedSkin* Posed = nullptr;

    explicit operator bool() const { return Mesh != nullptr; }
    void Draw() const {
        if (Posed) {
            Posed->Draw();
        } else {
            Mesh->Draw();
        }
    }
};

struct TextureEntry {
    std::weak_ptr<const Render::Image> Source;
    bool Repeat = true;
    std::shared_ptr<Render::Texture> Gpu;
};

// What a surface's drawing needs of the shader; each set of these is a program of its own.
namespace SurfaceNeeds {
inline constexpr uint32_t Outline = 1u << 1;
inline constexpr uint32_t Unlit = 1u << 2;
inline constexpr uint32_t Map = 1u << 3;
inline constexpr uint32_t MapSrgb = 1u << 4;
inline constexpr uint32_t Relief = 1u << 5;
inline constexpr uint32_t Dye = 1u << 6;
inline constexpr uint32_t Fog = 1u << 7;
inline constexpr uint32_t Additive = 1u << 8;
inline constexpr uint32_t Shadow0Hard = 1u << 9;
inline constexpr uint32_t Shadow0Soft = 1u << 10;
inline constexpr uint32_t Shadow1Hard = 1u << 11;
inline constexpr uint32_t Shadow1Soft = 1u << 12;
} // namespace SurfaceNeeds

struct SurfaceVariant {
    Render::ShaderProgram Program;
    // The frame whose shared values (view, ambient, fog, shadow maps) it was last given.
    int Frame = -1;
};

// The lights that reach one surface, directional ones first, then spots, then lamps, in the
// arrays the surface shader reads.
struct SurfaceLights {
    std::array<glm::vec4, MaxLights> Position{};
    std::array<glm::vec4, MaxLights> Direction{};
    std::array<glm::vec4, MaxLights> Color{};
    std::array<glm::vec4, MaxLights> Cone{};
    // Where the directional, spot and lamp runs end.
    glm::ivec3 Ends{0};
    // Where the lights of the two shadow slots stand in the arrays, -1 where they do not reach.
    glm::ivec2 Shadowed{-1};
};

struct SceneRenderer::Impl {
    Render::ShaderProgram Effect{Shaders::EffectVertex, Shaders::EffectFragment};
    Render::ShaderProgram Prefilter{Shaders::FullVertex, Shaders::BloomPrefilter};
    Render::ShaderProgram Down{Shaders::FullVertex, Shaders::BloomDown};
    Render::ShaderProgram Up{Shaders::FullVertex, Shaders::BloomUp};
    Render::ShaderProgram Composite{Shaders::FullVertex, Shaders::Composite};
    Render::ShaderProgram Smooth{Shaders::FullVertex, Shaders::EdgeSmooth};
    Render::GpuMesh Full{{{.Location = 0, .Components = 2, .Offset = 0}}, 8};
    Render::GpuMesh Effects;
    std::unordered_map<uint32_t, std::unique_ptr<SurfaceVariant>> Surfaces;
    // The shadow casters' program, which also lays the depth drawn before the surfaces.
    Render::ShaderProgram Shadow{Shaders::ShadowVertex, Shaders::ShadowFragment};
    std::unordered_map<const Mesh*, MeshEntry> Meshes;
    // The posing program and each skinned renderer's pose (skin_pass.cpp).
    std::unique_ptr<Render::ShaderProgram> Posing;
    std::unordered_map<const MeshRenderer*, PosedSkin> Poses;
    int SkinStride = 0;
    SkinOffsets SkinLayout;
    std::unordered_map<const Render::Image*, TextureEntry> Textures;
    std::array<ShadowMap, ShadowSlots> Shadows;
    std::array<glm::mat4, ShadowSlots> ShadowMatrices{glm::mat4(1), glm::mat4(1)};
    // The depth texture each slot's surfaces read this frame: its own map, or the kept one when
    // nothing moving falls in it.
    std::array<unsigned, ShadowSlots> ShadowTextures{};
    // Scratch lists of the shadow pass.
    std::vector<KeptCaster> StillNow;
    std::vector<const DrawItem*> Moving;
    std::vector<const DrawItem*> StillItems;
    // Which opaque surfaces had their depth drawn first this frame.
    std::vector<bool> DepthDrawn;
    // The order the opaque surfaces are shaded in, as indices into the list.
    std::vector<size_t> SurfaceOrder;
    // Pictures of one size; a portrait camera and the main camera each keep theirs.
    struct FrameTargets {
        std::unique_ptr<Render::RenderTarget> Hdr;
        std::unique_ptr<Render::RenderTarget> Ldr;
        std::vector<std::unique_ptr<Render::RenderTarget>> BloomDown;
        std::vector<std::unique_ptr<Render::RenderTarget>> BloomUp;
        std::array<KeptShadow, ShadowSlots> Kept;
        StillCasters Still;
        int LastUsed = 0;
    };
    std::map<std::pair<int, int>, FrameTargets> Sized;
    FrameTargets* T = nullptr;
    DrawList List;
    RenderStats Stats;
    std::vector<glm::mat4> Skin;
    EffectGeometry EffectBuffers;
    SurfaceLights Lit;
    const Environment* Env = nullptr;
    int Frame = 0;
    int ShadowSize = 1024;
    float ShadowReach = 30;
    const std::function<void(const char*)>* PassDone = nullptr;

    Impl();
    ~Impl();

    void Done(const char* pass) const {
        if (PassDone && *PassDone) {
            (*PassDone)(pass);
        }
    }

    Render::GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    // The renderer's bone matrices for the posing program.
    void SetBones(Render::ShaderProgram& p, const MeshRenderer& r, const glm::mat4& model);
    // The skin's vertices posed for this frame, posing them on the first ask; null for a still
    // mesh.
    const PosedSkin* Posed(const DrawItem& item, Render::GpuMesh& mesh);
    // The renderer's mesh with its pose; empty when the mesh is not drawn.
    Shape ShapeFor(const DrawItem& item);
    // Places the shape by the program's model matrix, and its normals when asked.
    void Place(Render::ShaderProgram& p, const DrawItem& item, const Shape& shape, bool normals);
    Render::Texture* TextureFor(const Material& material);
    void EnsureTargets(int width, int height);

    // Shadows (shadow_pass.cpp).
    void ShadowPass(const Camera& camera);
    void DrawCasters(const glm::mat4& viewProjection, const std::vector<const DrawItem*>& casters);

    // Surfaces (surface_pass.cpp).
    SurfaceVariant& SurfaceFor(uint32_t needs);
    uint32_t NeedsOf(const DrawItem& item, bool outline) const;
    void GatherLights(const DrawItem& item);
    // Whether the surface's depth is drawn before any surface is shaded: one that spans at least
    // this share of the picture's height.
    static constexpr int DepthFirstShare = 8;
    bool DepthFirst(const DrawItem& item) const;
    // The surface's depth alone.
    void DrawDepth(const DrawItem& item);
    // The item's faces as the surfaces draw them (culling, winding, depth bias), with the program
    // in use: the depth and the colour of a surface so fall on the same pixels.
    void DrawFaces(const DrawItem& item, const Shape& shape);
    void DrawSurface(const DrawItem& item);
    // One drawing of a surface with the lights in `Lit`.
    void DrawLit(const DrawItem& item, const Shape& shape, Render::Texture* map);
    void DrawOutline(const DrawItem& item);

    void DrawEffects();
    void SetEffectMaterial(const Material& m);

    // Full-picture passes (post_passes.cpp).
    void Bloom();
    void Finish(const Camera& camera, int width, int height, const std::function<void()>& bindOutput);

    void Draw(const World& world, const Camera& camera, int width, int height,
              const std::function<void()>& bindOutput);
};

} // namespace Taluma::Engine::Scene
