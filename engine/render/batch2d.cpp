// The batched 2D renderer: one program, one streaming mesh filled once a frame, a draw call
// for each change of textures.
#include "engine/render/batch2d.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/gpu.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_program.h"

namespace Taluma::Engine::Render {
namespace {

const char* VertexSource = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
layout(location = 4) in vec2 aFlags;
layout(location = 5) in vec4 aClip;
layout(location = 6) in vec2 aSoft;
layout(location = 7) in vec4 aMaskRect;
layout(location = 8) in vec4 aMaskUv;
layout(location = 9) in float aSlot;
uniform mat4 uProjection;
out vec2 vCanvas;
out vec2 vUv;
out vec4 vColor;
out vec2 vEdge;
out vec2 vFlags;
out vec4 vClip;
out vec2 vSoft;
out vec4 vMaskRect;
out vec4 vMaskUv;
flat out int vSlot;
void main() {
    vSlot = int(aSlot + 0.5);
    vCanvas = aPos; vUv = aUv; vColor = aColor; vEdge = aEdge; vFlags = aFlags;
    vClip = aClip; vSoft = aSoft; vMaskRect = aMaskRect; vMaskUv = aMaskUv;
    gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

const char* FragmentSource = R"(
in vec2 vCanvas;
in vec2 vUv;
in vec4 vColor;
in vec2 vEdge;
in vec2 vFlags;
in vec4 vClip;
in vec2 vSoft;
in vec4 vMaskRect;
in vec4 vMaskUv;
flat in int vSlot;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform sampler2D uTex3;
uniform sampler2D uMask;
out vec4 outColor;
// Up to four textures share a draw call; the slot is the same over a triangle, and the
// gradients are taken outside the branch.
vec4 Sample(vec2 uv) {
    vec2 dx = dFdx(uv);
    vec2 dy = dFdy(uv);
    if (vSlot == 0) return textureGrad(uTex0, uv, dx, dy);
    if (vSlot == 1) return textureGrad(uTex1, uv, dx, dy);
    if (vSlot == 2) return textureGrad(uTex2, uv, dx, dy);
    return textureGrad(uTex3, uv, dx, dy);
}
float FieldTexels(vec2 du, vec2 dv) {
    vec2 size;
    if (vSlot == 0) size = vec2(textureSize(uTex0, 0));
    else if (vSlot == 1) size = vec2(textureSize(uTex1, 0));
    else if (vSlot == 2) size = vec2(textureSize(uTex2, 0));
    else size = vec2(textureSize(uTex3, 0));
    return max(length(du * size), length(dv * size));
}
void main() {
    vec4 c;
    vec4 texel = Sample(vUv);
    vec2 du = dFdx(vUv);
    vec2 dv = dFdy(vUv);
    if (vFlags.x > 0.5) {
        // Distance field: 0.5 on the outline; the ramp is about a pixel wide on screen.
        float d = texel.r;
        float w = max(fwidth(d) * 0.7, 1.0 / 255.0) + vEdge.y;
        float a = smoothstep(vEdge.x - w, vEdge.x + w, d);
        // Drawn far smaller than its field, one sample a pixel can fall between the texels of
        // a thin stroke (the bar of a "+" vanishes): four more across the pixel keep its share.
        if (FieldTexels(du, dv) > 3.0) {
            a += smoothstep(vEdge.x - w, vEdge.x + w, Sample(vUv + du * -0.125 + dv * -0.375).r);
            a += smoothstep(vEdge.x - w, vEdge.x + w, Sample(vUv + du * 0.375 + dv * -0.125).r);
            a += smoothstep(vEdge.x - w, vEdge.x + w, Sample(vUv + du * 0.125 + dv * 0.375).r);
            a += smoothstep(vEdge.x - w, vEdge.x + w, Sample(vUv + du * -0.375 + dv * 0.125).r);
            a *= 0.2;
        }
        c = vec4(vColor.rgb, vColor.a * a);
    } else {
        c = texel * vColor;
    }
    vec2 inside = min(vCanvas - vClip.xy, vClip.zw - vCanvas);
    vec2 fade = clamp(inside / max(vSoft, vec2(0.001)), 0.0, 1.0);
    c.a *= fade.x * fade.y;
    if (vFlags.y > 0.5) {
        vec2 t = (vCanvas - vMaskRect.xy) / max(vMaskRect.zw - vMaskRect.xy, vec2(0.001));
        vec2 uv = vec2(mix(vMaskUv.x, vMaskUv.z, t.x), mix(vMaskUv.w, vMaskUv.y, t.y));
        float within = step(0.0, t.x) * step(t.x, 1.0) * step(0.0, t.y) * step(t.y, 1.0);
        c.a *= texture(uMask, uv).a * within;
    }
    outColor = c;
}
)";

constexpr float Far = 1.0e9f;

} // namespace

Rect2 Rect2::Intersect(const Rect2& o) const {
    Rect2 r{glm::max(Min, o.Min), glm::min(Max, o.Max)};
    r.Max = glm::max(r.Max, r.Min);
    return r;
}

struct Batch2D::GpuVertex {
    glm::vec2 Position;
    glm::vec2 Uv;
    glm::vec4 Color;
    glm::vec2 Edge;
    glm::vec2 Flags;
    glm::vec4 Clip;
    glm::vec2 Soft;
    glm::vec4 MaskRect;
    glm::vec4 MaskUv;
    float Slot;
};

Batch2D::Batch2D() {
    _program = std::make_unique<ShaderProgram>(VertexSource, FragmentSource);
    for (int i = 0; i < Slots; ++i) {
        _program->Set("uTex" + std::to_string(i), i);
    }
    _program->Set("uMask", Slots);
    const auto f = [](int location, int components, std::size_t offset) {
        return VertexAttribute{
            .Location = location, .Components = components, .Offset = static_cast<int>(offset)};
    };
    _mesh = std::make_unique<GpuMesh>(
        std::vector<VertexAttribute>{
            f(0, 2, offsetof(GpuVertex, Position)), f(1, 2, offsetof(GpuVertex, Uv)),
            f(2, 4, offsetof(GpuVertex, Color)), f(3, 2, offsetof(GpuVertex, Edge)),
            f(4, 2, offsetof(GpuVertex, Flags)), f(5, 4, offsetof(GpuVertex, Clip)),
            f(6, 2, offsetof(GpuVertex, Soft)), f(7, 4, offsetof(GpuVertex, MaskRect)),
            f(8, 4, offsetof(GpuVertex, MaskUv)), f(9, 1, offsetof(GpuVertex, Slot))},
        static_cast<int>(sizeof(GpuVertex)), true);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(1, 1, TextureFormat::Rgba8, TextureOptions{.Linear = false}, white);
}

Batch2D::~Batch2D() = default;

void Batch2D::Begin(glm::vec2 canvasSize) {
    _canvas = glm::max(canvasSize, glm::vec2(1));
    _vertices.clear();
    _indices.clear();
    _calls.clear();
    _callStart = 0;
    _clips.clear();
    _masks.clear();
    _textures.fill(nullptr);
    _maskTexture = nullptr;
}

void Batch2D::End() {
    Cut();
    _lastDrawCalls = static_cast<int>(_calls.size());
    if (_calls.empty()) {
        return;
    }
    Gpu::SetScissor(0, 0, 0, 0); // clips travel in the vertices; a scissor left on would cut them
    Gpu::SetBlend(Blend::Alpha);
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Cull::Off);
    _program->Set("uProjection", glm::ortho(0.0f, _canvas.x, 0.0f, _canvas.y, -1.0f, 1.0f));
    _program->Use();
    _mesh->Upload(std::span<const GpuVertex>(_vertices), std::span<const std::uint32_t>(_indices));
    for (const Call& call : _calls) {
        for (int i = 0; i < Slots; ++i) {
            const Texture* t = call.Textures[static_cast<std::size_t>(i)];
            (t != nullptr ? t : _white.get())->Bind(i);
        }
        (call.Mask != nullptr ? call.Mask : _white.get())->Bind(Slots);
        _mesh->Draw(Primitive::Triangles, static_cast<int>(call.First), static_cast<int>(call.Count));
    }
}

void Batch2D::Cut() {
    if (_indices.size() == _callStart) {
        return;
    }
    _calls.push_back({.First = _callStart,
                      .Count = _indices.size() - _callStart,
                      .Textures = _textures,
                      .Mask = _maskTexture});
    _callStart = _indices.size();
    _textures.fill(nullptr);
}

void Batch2D::Add(const Texture* texture, Shade shade, std::span<const Vertex2D> vertices,
                  std::span<const std::uint16_t> indices) {
    if (vertices.empty() || indices.empty() || Unseen(vertices)) {
        return;
    }
    if (texture == nullptr) {
        texture = _white.get();
    }
    const Mask* mask = _masks.empty() ? nullptr : &_masks.back();
    const Texture* maskTexture = mask != nullptr ? mask->Texture : nullptr;
    if (_indices.size() != _callStart && mask != nullptr && maskTexture != _maskTexture) {
        Cut();
    }
    int slot = -1;
    for (int i = 0; i < Slots && slot < 0; ++i) {
        if (_textures[static_cast<std::size_t>(i)] == texture) {
            slot = i;
        }
    }
    if (slot < 0) {
        for (int i = 0; i < Slots && slot < 0; ++i) {
            if (_textures[static_cast<std::size_t>(i)] == nullptr) {
                slot = i;
            }
        }
        if (slot < 0) {
            Cut();
            slot = 0;
        }
        _textures[static_cast<std::size_t>(slot)] = texture;
    }
    if (mask != nullptr) {
        _maskTexture = maskTexture;
    }
    Clip clip{{{-Far, -Far}, {Far, Far}}, {0, 0}};
    if (!_clips.empty()) {
        clip = _clips.back();
    }
    const glm::vec4 clipRect{clip.Rect.Min, clip.Rect.Max};
    const glm::vec4 maskRect = mask != nullptr ? glm::vec4(mask->Rect.Min, mask->Rect.Max) : glm::vec4(0);
    const glm::vec4 maskUv = mask != nullptr ? mask->Uv : glm::vec4(0);
    const glm::vec2 flags{shade == Shade::DistanceField ? 1.0f : 0.0f, mask != nullptr ? 1.0f : 0.0f};
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Vertex2D& v : vertices) {
        _vertices.push_back({v.Position, v.Uv, v.Color, v.Edge, flags, clipRect, clip.Softness, maskRect,
                             maskUv, static_cast<float>(slot)});
    }
    for (std::uint16_t i : indices) {
        _indices.push_back(base + i);
    }
}

bool Batch2D::Unseen(std::span<const Vertex2D> vertices) const {
    // What is wholly transparent, or lies wholly outside the picture, the clip or the mask, would
    // leave every pixel as it was; a long list of such (a scrolled-away map, faded-out panels)
    // costs the GPU's vertex work for nothing.
    glm::vec2 low{Far, Far};
    glm::vec2 high{-Far, -Far};
    bool clear = true;
    for (const Vertex2D& v : vertices) {
        low = glm::min(low, v.Position);
        high = glm::max(high, v.Position);
        clear = clear && v.Color.a <= 0;
    }
    const auto outside = [&](const Rect2& r) {
        return high.x < r.Min.x || high.y < r.Min.y || low.x > r.Max.x || low.y > r.Max.y;
    };
    return clear || outside({{0, 0}, _canvas}) || (!_clips.empty() && outside(_clips.back().Rect)) ||
           (!_masks.empty() && outside(_masks.back().Rect));
}

void Batch2D::Quad(const Texture* texture, Shade shade, const glm::vec2 (&c)[4], glm::vec4 uv,
                   glm::vec4 color, glm::vec2 edge) {
    const Vertex2D v[4] = {{c[0], {uv.x, uv.y}, color, edge},
                           {c[1], {uv.z, uv.y}, color, edge},
                           {c[2], {uv.z, uv.w}, color, edge},
                           {c[3], {uv.x, uv.w}, color, edge}};
    static constexpr std::uint16_t Indices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, shade, v, Indices);
}

void Batch2D::PushClip(const Rect2& rect, glm::vec2 softness) {
    if (_clips.empty()) {
        _clips.push_back({rect, softness});
    } else {
        const Clip& outer = _clips.back();
        _clips.push_back({outer.Rect.Intersect(rect), glm::max(outer.Softness, softness)});
    }
}

void Batch2D::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

void Batch2D::PushMask(const Texture* texture, const Rect2& rect, glm::vec4 uv) {
    _masks.push_back({texture != nullptr ? texture : _white.get(), rect, uv});
}

void Batch2D::PopMask() {
    if (!_masks.empty()) {
        _masks.pop_back();
    }
}

} // namespace Taluma::Engine::Render
