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

// The locations must agree with the attribute list in the Batch2D constructor. aPos is also passed
// on unprojected as vCanvas, so that the fragment stage can test clip and mask in canvas units.
// The slot arrives as a float and int() cuts towards zero, so adding 0.5 makes 2.9999 give 3 and
// not 2.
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
// The call's one distance field: text reads it alone, so its taps pay for no choice of slot.
uniform sampler2D uField;
uniform sampler2D uMask;
out vec4 outColor;
// Up to four images share a draw call; the slot is the same over a triangle, and slot 4 is plain
// colour. Each call is drawn by a variant built for what it holds (SLOTS images, PLAIN colour,
// FIELD text, MASK masked geometry): a
// software renderer runs every branch of a shader at every pixel, so a read the call cannot take
// would cost each of its pixels.
#if SLOTS > 0 || PLAIN
vec4 Sample(vec2 uv, vec2 dx, vec2 dy) {
#if PLAIN
    if (vSlot == 4) return vec4(1.0);
#endif
#if SLOTS == 0
    return vec4(1.0);
#elif SLOTS > 1
    if (vSlot == 0) return textureGrad(uTex0, uv, dx, dy);
#if SLOTS > 2
    if (vSlot == 1) return textureGrad(uTex1, uv, dx, dy);
#if SLOTS > 3
    if (vSlot == 2) return textureGrad(uTex2, uv, dx, dy);
    return textureGrad(uTex3, uv, dx, dy);
#else
    return textureGrad(uTex2, uv, dx, dy);
#endif
#else
    return textureGrad(uTex1, uv, dx, dy);
#endif
#else
    return textureGrad(uTex0, uv, dx, dy);
#endif
}
#endif
#if FIELD
float Field(vec2 uv, vec2 dx, vec2 dy) {
    return textureGrad(uField, uv, dx, dy).r;
}

vec4 Text(vec2 du, vec2 dv, float d, float w) {
    // Distance field: 0.5 on the outline; the ramp is about a pixel wide on screen.
    float a = smoothstep(vEdge.x - w, vEdge.x + w, d);
    // Drawn far smaller than its field, one sample a pixel can fall between the texels of
    // a thin stroke (the bar of a "+" vanishes): four more across the pixel keep its share.
    vec2 size = vec2(textureSize(uField, 0));
    if (max(length(du * size), length(dv * size)) > 3.0) {
        const vec2 taps[4] = vec2[4](vec2(-0.125, -0.375), vec2(0.375, -0.125), vec2(0.125, 0.375),
                                     vec2(-0.375, 0.125));
        for (int i = 0; i < 4; ++i) {
            vec2 uv = vUv + du * taps[i].x + dv * taps[i].y;
            a += smoothstep(vEdge.x - w, vEdge.x + w, Field(uv, dFdx(uv), dFdy(uv)));
        }
        a *= 0.2;
    }
    return vec4(vColor.rgb, vColor.a * a);
}
#endif
void main() {
    vec4 c;
    // The gradients are taken outside the branches.
    vec2 du = dFdx(vUv);
    vec2 dv = dFdy(vUv);
#if FIELD
    float d = Field(vUv, du, dv);
    float w = max(fwidth(d) * 0.7, 1.0 / 255.0) + vEdge.y;
#endif
#if FIELD && (SLOTS > 0 || PLAIN)
    if (vFlags.x > 0.5) {
        c = Text(du, dv, d, w);
    } else {
        c = Sample(vUv, du, dv) * vColor;
    }
#elif FIELD
    c = Text(du, dv, d, w);
#else
    c = Sample(vUv, du, dv) * vColor;
#endif
    vec2 inside = min(vCanvas - vClip.xy, vClip.zw - vCanvas);
    vec2 fade = clamp(inside / max(vSoft, vec2(0.001)), 0.0, 1.0);
    c.a *= fade.x * fade.y;
#if MASK
    if (vFlags.y > 0.5) {
        vec2 t = (vCanvas - vMaskRect.xy) / max(vMaskRect.zw - vMaskRect.xy, vec2(0.001));
        vec2 uv = vec2(mix(vMaskUv.x, vMaskUv.z, t.x), mix(vMaskUv.w, vMaskUv.y, t.y));
        float within = step(0.0, t.x) * step(t.x, 1.0) * step(0.0, t.y) * step(t.y, 1.0);
        c.a *= texture(uMask, uv).a * within;
    }
#endif
    outColor = c;
}
)";

// Stands for "no limit": the clip used when none is pushed reaches this far each way, and bounding
// boxes start inverted from it so that the first vertex sets both corners.
constexpr float Far = 1.0e9f;

} // namespace

Rect2 Rect2::Intersect(const Rect2& o) const {
    Rect2 r{glm::max(Min, o.Min), glm::min(Max, o.Max)};
    // Rectangles that do not meet would come out inverted. For x ranges 0 to 10 and 20 to 30, Min
    // is 20 and Max 10; raising Max to 20 leaves a width of zero, in which the shader's fade is 0.
    r.Max = glm::max(r.Max, r.Min);
    return r;
}

// A field added or moved here must change in three more places: the constructor's attribute list,
// the shader's inputs, and Add, which fills the struct by position.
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

// Needs a current GL context, since the mesh and the white texture are made here. The programs are
// not: ProgramFor builds each when a draw first asks for it.
Batch2D::Batch2D() {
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

// Defined here and not in the header, where GpuMesh and ShaderProgram are only declared:
// unique_ptr needs the complete types to delete them.
Batch2D::~Batch2D() = default;

ShaderProgram& Batch2D::ProgramFor(const Call& call) {
    // A small call takes the program that draws anything, which the start has built anyway:
    // each variant costs its compiling on its first drawing.
    const auto images =
        call.Large ? std::ranges::count_if(call.Textures, [](const Texture* t) { return t != nullptr; })
                   : std::ptrdiff_t{Slots};
    const bool plain = !call.Large || call.Plain;
    const bool field = !call.Large || call.Field != nullptr;
    const bool masked = !call.Large || call.Masked;
    // The four choices pack into one index, images first and then one bit each. Two images with
    // plain colour, no text and a mask give ((2 * 2 + 1) * 2 + 0) * 2 + 1 = 21. The program for
    // small calls has 4 images and every bit set, which is 39, the last of the 40 entries.
    auto& program = _programs[static_cast<std::size_t>(
        ((images * 2 + (plain ? 1 : 0)) * 2 + (field ? 1 : 0)) * 2 + (masked ? 1 : 0))];
    if (!program) {
        const auto flag = [](bool on) { return on ? "1\n" : "0\n"; };
        // The closing #line restarts the numbering, so that line numbers in the shader compiler's
        // messages count from FragmentSource and not from the defines.
        const std::string defines = "#define SLOTS " + std::to_string(images) + "\n#define PLAIN " +
                                    flag(plain) + "#define FIELD " + flag(field) + "#define MASK " +
                                    flag(masked) + "#line 1\n";
        program = std::make_unique<ShaderProgram>(VertexSource, defines + FragmentSource);
        for (int i = 0; i < images; ++i) {
            program->Set("uTex" + std::to_string(i), i);
        }
        program->Set("uField", FieldUnit);
        program->Set("uMask", MaskUnit);
    }
    return *program;
}

// Must open each frame: End leaves the lists filled, so without this the old geometry would be
// drawn again. Clips and masks go too, so a push left without its pop does not reach the next
// frame.
void Batch2D::Begin(glm::vec2 canvasSize) {
    // At least one unit each way, because the projection divides by the canvas size.
    _canvas = glm::max(canvasSize, glm::vec2(1));
    _vertices.clear();
    _indices.clear();
    _calls.clear();
    _pieces.clear();
    _callPiece = 0;
    _callStart = 0;
    _callVertexStart = 0;
    _clips.clear();
    _masks.clear();
    _textures.fill(nullptr);
    _field = nullptr;
    _maskTexture = nullptr;
    _plain = false;
    _masked = false;
}

void Batch2D::End() {
    // The call still being filled is not in _calls yet; without this cut, whatever came after the
    // last one would not be drawn.
    Cut();
    Plan();
    // Stored before the early return, so an empty frame reports 0 and not the count of the frame
    // before.
    _lastDrawCalls = static_cast<int>(_draws.size());
    if (_draws.empty()) {
        return;
    }
    Gpu::SetScissor(0, 0, 0, 0); // clips travel in the vertices; a scissor left on would cut them
    Gpu::SetBlend(Blend::Alpha);
    // Depth plays no part: all vertices lie at z = 0, and the order of the indices alone decides
    // what covers what.
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Cull::Off);
    const glm::mat4 projection = glm::ortho(0.0f, _canvas.x, 0.0f, _canvas.y, -1.0f, 1.0f);
    // The indices are those Plan has put in drawing order, while the vertices stay where Add
    // placed them; the indices are absolute, so moving a piece moves no vertex.
    _mesh->Upload(std::span<const GpuVertex>(_vertices), std::span<const std::uint32_t>(_drawnIndices));
    const ShaderProgram* current = nullptr;
    for (const Call& call : _draws) {
        ShaderProgram& program = ProgramFor(call);
        // The projection is the same for the whole frame, so neighbouring calls that share a
        // program set it once.
        if (&program != current) {
            program.Set("uProjection", projection);
            current = &program;
        }
        // Empty slots get the white texture, because a small call's program has all the samplers
        // however few images the call holds.
        for (int i = 0; i < Slots; ++i) {
            const Texture* t = call.Textures[static_cast<std::size_t>(i)];
            (t != nullptr ? t : _white.get())->Bind(i);
        }
        (call.Field != nullptr ? call.Field : _white.get())->Bind(FieldUnit);
        (call.Mask != nullptr ? call.Mask : _white.get())->Bind(MaskUnit);
        // Both halves of a split call carry the vertex range of the whole call; it may be wider
        // than a half needs, but it holds every index drawn.
        _mesh->DrawRange(Primitive::Triangles, static_cast<int>(call.First), static_cast<int>(call.Count),
                         static_cast<int>(call.Low), static_cast<int>(call.High));
    }
}

void Batch2D::Plan() {
    _draws.clear();
    _drawnIndices.clear();
    // Each index is copied exactly once, into the early or the late part, so this size is exact.
    _drawnIndices.reserve(_indices.size());
    const auto append = [&](const Piece& piece) {
        _drawnIndices.insert(_drawnIndices.end(), _indices.begin() + static_cast<std::ptrdiff_t>(piece.First),
                             _indices.begin() + static_cast<std::ptrdiff_t>(piece.First + piece.Count));
    };
    // Boxes within a unit of each other may share a pixel.
    const auto overlap = [](const Rect2& a, const Rect2& b) {
        // With one box ending at x = 10, another starting at 10.5 overlaps it on that axis (10.5 <
        // 11), and one starting at 11 does not. Both axes must overlap.
        return a.Min.x < b.Max.x + 1 && b.Min.x < a.Max.x + 1 && a.Min.y < b.Max.y + 1 &&
               b.Min.y < a.Max.y + 1;
    };
    for (const Call& call : _calls) {
        const auto pieces = std::span<const Piece>(_pieces).subspan(call.FirstPiece, call.Pieces);
        // Text that nothing drawn after it in the call overlaps may go last, and the images it
        // leaves are drawn by a variant that reads no distance field. Blending gives each pixel
        // the same result as long as what overlaps keeps its order.
        _late.assign(pieces.size(), false);
        _kept.clear();
        float imageArea = 0;
        bool anyLate = false;
        // Walks backwards, because whether text may wait depends on what comes after it. For text
        // A, image B over A, then text C: C finds nothing kept and goes late, B is kept, and A
        // meets B's box and must stay.
        for (std::size_t i = pieces.size(); i-- > 0;) {
            const Piece& piece = pieces[i];
            if (piece.Text &&
                std::ranges::none_of(_kept, [&](const Rect2& r) { return overlap(r, piece.Box); })) {
                _late[i] = true;
                anyLate = true;
                continue;
            }
            // Kept text is recorded as well as images, so that earlier text beneath it is held
            // back too. Late text need not be: the late pieces are later copied in their first
            // order.
            _kept.push_back(piece.Box);
            if (!piece.Text) {
                // A measure of shading work and not of coverage: overlapping images count twice,
                // and parts that are clipped or off the canvas count in full.
                imageArea += piece.Box.Size().x * piece.Box.Size().y;
            }
        }
        // An extra call pays where the images are a large share of the canvas (a fight's HUD);
        // below it the field's reads are cheaper than the call.
        const bool large = imageArea >= _canvas.x * _canvas.y * SplitShare;
        // On a canvas of 540 by 960 the images must add up to 518400 * 0.125 = 64800 square units.
        // A call of text alone has an image area of 0, so it is never split.
        const bool split = anyLate && large;
        Call early = call;
        early.Large = large;
        early.First = _drawnIndices.size();
        if (split) {
            // Field and mask start off and come back only if a kept piece uses them, so one
            // overlapped text is enough to keep the field in this variant.
            early.Field = nullptr;
            early.Masked = false;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (!_late[i]) {
                    append(pieces[i]);
                    early.Field = pieces[i].Text ? call.Field : early.Field;
                    early.Masked = early.Masked || pieces[i].Masked;
                }
            }
        } else {
            for (const Piece& piece : pieces) {
                append(piece);
            }
        }
        early.Count = _drawnIndices.size() - early.First;
        if (early.Count > 0) {
            _draws.push_back(early);
        }
        if (!split) {
            continue;
        }
        Call late = call;
        // Marked large whatever its size, so that ProgramFor picks the variant for text alone;
        // with the textures emptied and Plain off, its index is 2, or 3 under a mask.
        late.Large = true;
        late.First = _drawnIndices.size();
        late.Textures.fill(nullptr);
        late.Plain = false;
        late.Masked = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (_late[i]) {
                append(pieces[i]);
                late.Masked = late.Masked || pieces[i].Masked;
            }
        }
        late.Count = _drawnIndices.size() - late.First;
        _draws.push_back(late);
    }
}

void Batch2D::Cut() {
    // Also guards the arithmetic below: a call with indices has vertices, so High, the last vertex
    // and not one past it, cannot wrap below zero.
    if (_indices.size() == _callStart) {
        return;
    }
    _calls.push_back({.First = _callStart,
                      .Count = _indices.size() - _callStart,
                      .Low = _callVertexStart,
                      .High = _vertices.size() - 1,
                      .Textures = _textures,
                      .Field = _field,
                      .Mask = _maskTexture,
                      .Plain = _plain,
                      .Masked = _masked,
                      .FirstPiece = _callPiece,
                      .Pieces = _pieces.size() - _callPiece});
    _callPiece = _pieces.size();
    _callStart = _indices.size();
    _callVertexStart = _vertices.size();
    // The mask texture is left as it is. Add compares it only once the new call holds something,
    // and _masked tells whether the call uses it.
    _textures.fill(nullptr);
    _field = nullptr;
    _plain = false;
    _masked = false;
}

void Batch2D::Add(const Texture* texture, Shade shade, std::span<const Vertex2D> vertices,
                  std::span<const std::uint16_t> indices) {
    // An index past the given vertices would name another's geometry, or none.
    if (vertices.empty() || indices.empty() || std::ranges::max(indices) >= vertices.size() ||
        Unseen(vertices)) {
        return;
    }
    if (texture == nullptr) {
        texture = _white.get();
    }
    const Mask* mask = _masks.empty() ? nullptr : &_masks.back();
    const Texture* maskTexture = mask != nullptr ? mask->Texture : nullptr;
    // Comes before any slot or field is chosen, since Cut clears both and the choice would be
    // lost.
    if (_indices.size() != _callStart && mask != nullptr && maskTexture != _maskTexture) {
        Cut();
    }
    // Text keeps slot 0 but does not use it: the shader sees the flag and reads uField instead.
    int slot = 0;
    if (shade == Shade::DistanceField) {
        if (_field != nullptr && _field != texture) {
            Cut();
        }
        _field = texture;
    } else if (texture == _white.get()) {
        // Plain colour reads no texture: the white texel is 1 in every channel.
        slot = PlainSlot;
        _plain = true;
    } else {
        slot = SlotFor(texture);
    }
    // Must follow the choice of slot or field. Either may cut, and a mask noted earlier would go
    // to the call being closed and have its _masked flag cleared for the new one.
    if (mask != nullptr) {
        _maskTexture = maskTexture;
        _masked = true;
    }
    Clip clip{{{-Far, -Far}, {Far, Far}}, {0, 0}};
    if (!_clips.empty()) {
        clip = _clips.back();
    }
    const glm::vec4 clipRect{clip.Rect.Min, clip.Rect.Max};
    const glm::vec4 maskRect = mask != nullptr ? glm::vec4(mask->Rect.Min, mask->Rect.Max) : glm::vec4(0);
    const glm::vec4 maskUv = mask != nullptr ? mask->Uv : glm::vec4(0);
    const glm::vec2 flags{shade == Shade::DistanceField ? 1.0f : 0.0f, mask != nullptr ? 1.0f : 0.0f};
    Rect2 box{{Far, Far}, {-Far, -Far}};
    for (const Vertex2D& v : vertices) {
        box.Min = glm::min(box.Min, v.Position);
        box.Max = glm::max(box.Max, v.Position);
    }
    // Recorded after every possible cut, so the piece belongs to the new call, and before its
    // indices are appended, so First points at the first of them.
    _pieces.push_back({.First = _indices.size(),
                       .Count = indices.size(),
                       .Box = box,
                       .Text = shade == Shade::DistanceField,
                       .Masked = mask != nullptr});
    // Turns the caller's indices into absolute ones: with 8 vertices already stored, a quad's 0,
    // 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11. One Add is bound to 16-bit indices, but the
    // frame's total is not.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Vertex2D& v : vertices) {
        _vertices.push_back({v.Position, v.Uv, v.Color, v.Edge, flags, clipRect, clip.Softness, maskRect,
                             maskUv, static_cast<float>(slot)});
    }
    for (std::uint16_t i : indices) {
        _indices.push_back(base + i);
    }
}

int Batch2D::SlotFor(const Texture* texture) {
    for (int i = 0; i < Slots; ++i) {
        if (_textures[static_cast<std::size_t>(i)] == texture) {
            return i;
        }
    }
    for (int i = 0; i < Slots; ++i) {
        if (_textures[static_cast<std::size_t>(i)] == nullptr) {
            // Only the pointer is kept, so the texture must live until End has bound it.
            _textures[static_cast<std::size_t>(i)] = texture;
            return i;
        }
    }
    // With A, B, C and D in slots 0 to 3, a fifth texture E closes the call and takes slot 0 of
    // the next. Searching for a match before a free slot keeps a texture from taking two.
    Cut();
    _textures[0] = texture;
    return 0;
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
        // One vertex with some alpha keeps the whole piece, as the colour blends across its
        // triangles.
        clear = clear && v.Color.a <= 0;
    }
    const auto outside = [&](const Rect2& r) {
        // Compares the bounding box only, so it may let through geometry that shows nothing.
        // Touching an edge counts as seen.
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
    // Both triangles share the diagonal from top left to bottom right. Their winding does not
    // matter, as End turns culling off, so mirrored corners draw too.
    static constexpr std::uint16_t Indices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, shade, v, Indices);
}

void Batch2D::PushClip(const Rect2& rect, glm::vec2 softness) {
    if (_clips.empty()) {
        _clips.push_back({rect, softness});
    } else {
        const Clip& outer = _clips.back();
        // The stack holds clips already intersected, so Add needs only the top one. Softness takes
        // the larger value on each axis: (8, 0) inside (0, 4) gives (8, 4).
        _clips.push_back({outer.Rect.Intersect(rect), glm::max(outer.Softness, softness)});
    }
}

void Batch2D::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

void Batch2D::PushMask(const Texture* texture, const Rect2& rect, glm::vec4 uv) {
    // A null texture leaves a plain cut to the rectangle: white has alpha 1 inside, and the shader
    // gives 0 outside.
    _masks.push_back({texture != nullptr ? texture : _white.get(), rect, uv});
}

void Batch2D::PopMask() {
    // A pop too many is ignored. The outer mask then applies again, and if its texture differs,
    // the next visible Add starts another call.
    if (!_masks.empty()) {
        _masks.pop_back();
    }
}

} // namespace Taluma::Engine::Render
