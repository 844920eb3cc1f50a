// The interface's batched 2D renderer. Coordinates are canvas units with the origin at the
// lower left and y up. Everything drawn between Begin and End goes into as few draw calls as
// the textures allow: up to four images and one distance field share a call, and clips and masks
// travel in the vertices, so changing them does not break the batch; a fifth image, a second
// distance field or a new mask does.
// Between Begin and End the batch only builds its lists; End hands them to the GPU, the
// vertices of all its calls in one upload.
//
//   batch.Begin(canvasSize);          // into the bound target (screen or RenderTarget)
//   batch.PushClip(rect, softness);   // nested clips intersect
//   batch.Add(texture, Shade::Image, vertices, indices);
//   batch.PopClip();
//   batch.End();
//
// Colours are linear floats and may exceed 1 (an HDR target keeps them; an 8-bit one clamps).
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace Taluma::Engine::Render {

class ShaderProgram;
class GpuMesh;

enum class Shade : std::uint8_t { // travels in the vertex, so mixing shades keeps one batch
    Image,                        // texture colour × tint
    DistanceField,                // one-channel distance field (text): coverage × tint
};

// An axis-aligned rectangle in canvas units: min corner and max corner.
struct Rect2 {
    glm::vec2 Min{0, 0};
    glm::vec2 Max{0, 0};
    glm::vec2 Size() const { return Max - Min; }
    bool Contains(glm::vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x <= Max.x && p.y <= Max.y; }
    Rect2 Intersect(const Rect2& o) const;
};

struct Vertex2D {
    glm::vec2 Position; // canvas units
    glm::vec2 Uv;
    glm::vec4 Color;
    // For distance fields: the edge value (0.5 is the glyph's outline; lower grows it) and
    // extra softness in field units. Ignored for images.
    glm::vec2 Edge{0.5f, 0.0f};
};

class Batch2D {
public:
    Batch2D();
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    void Begin(glm::vec2 canvasSize);
    // Draws what was added, in the order it came.
    void End();

    // Geometry of one texture; indices refer to the given vertices. A null texture is white.
    void Add(const Texture* texture, Shade shade, std::span<const Vertex2D> vertices,
             std::span<const std::uint16_t> indices);
    // A quad with corners in the order top left, top right, bottom right, bottom left.
    void Quad(const Texture* texture, Shade shade, const glm::vec2 (&corners)[4], glm::vec4 uv,
              glm::vec4 color, glm::vec2 edge = {0.5f, 0.0f});

    // Everything added is cut to the rectangle, faded over `softness` units inside its edges.
    void PushClip(const Rect2& rect, glm::vec2 softness = {0, 0});
    void PopClip();
    // Everything added is multiplied by the alpha of the mask sprite laid over the rectangle
    // (uv as in Sprite::Uv). A nested mask replaces the outer one.
    void PushMask(const Texture* texture, const Rect2& rect, glm::vec4 uv);
    void PopMask();

    // Draw calls of the last End().
    int LastDrawCalls() const { return _lastDrawCalls; }
    const Texture& White() const { return *_white; }

private:
    struct GpuVertex;
    struct Clip {
        Rect2 Rect;
        glm::vec2 Softness;
    };
    struct Mask {
        const Render::Texture* Texture;
        Rect2 Rect;
        glm::vec4 Uv;
    };
    // One draw call's share of the lists: its indices, the vertices they name, and the textures
    // it binds.
    struct Call {
        std::size_t First = 0;
        std::size_t Count = 0;
        std::size_t Low = 0;
        std::size_t High = 0;
        std::array<const Texture*, 4> Textures{};
        const Texture* Field = nullptr;
        const Texture* Mask = nullptr;
        // Some of its geometry is plain colour, which reads no texture.
        bool Plain = false;
        // Some of its geometry lies under a mask.
        bool Masked = false;
        // Its images cover a large share of the canvas, so a variant of its own pays.
        bool Large = false;
        std::size_t FirstPiece = 0;
        std::size_t Pieces = 0;
    };
    // What one Add put in: its indices, the box of its vertices, and how it is shaded.
    struct Piece {
        std::size_t First = 0;
        std::size_t Count = 0;
        Rect2 Box;
        bool Text = false;
        bool Masked = false;
    };
    // Closes the call being filled; the next geometry starts another.
    void Cut();
    // The image slot that holds the texture, taking a free one or starting another call.
    int SlotFor(const Texture* texture);
    // The program built for what the call holds: its images, text and mask.
    ShaderProgram& ProgramFor(const Call& call);
    // The calls as drawn, into _draws and _drawnIndices: a call whose images cover much of the
    // canvas draws the text that nothing after it overlaps in a call of its own after them.
    void Plan();
    // Nothing of the geometry would show.
    bool Unseen(std::span<const Vertex2D> vertices) const;

    static constexpr int Slots = 4;
    static constexpr int PlainSlot = Slots;
    // By images (0 to Slots), plain colour, text and mask.
    std::array<std::unique_ptr<ShaderProgram>, (Slots + 1) * 8> _programs;
    std::unique_ptr<GpuMesh> _mesh;
    std::unique_ptr<Texture> _white;
    std::vector<GpuVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Call> _calls;
    std::vector<Piece> _pieces;
    std::vector<Call> _draws;
    std::vector<std::uint32_t> _drawnIndices;
    std::vector<bool> _late;
    std::vector<Rect2> _kept;
    std::size_t _callStart = 0;       // first index of the call being filled
    std::size_t _callVertexStart = 0; // and its first vertex
    std::size_t _callPiece = 0;       // and its first piece
    std::vector<Clip> _clips;
    std::vector<Mask> _masks;
    // The share of the canvas a call's images must cover for its text to be drawn apart.
    static constexpr float SplitShare = 0.125f;
    static constexpr int FieldUnit = Slots;
    static constexpr int MaskUnit = Slots + 1;
    std::array<const Texture*, Slots> _textures{};
    const Texture* _field = nullptr;
    const Texture* _maskTexture = nullptr;
    bool _plain = false;
    bool _masked = false;
    glm::vec2 _canvas{1, 1};
    int _lastDrawCalls = 0;
};

} // namespace Taluma::Engine::Render
