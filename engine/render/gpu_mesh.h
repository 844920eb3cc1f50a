// Vertex and index buffers with their attribute layout, drawn in one call.
//
//   GpuMesh mesh({{.Location = 0, .Components = 3, .Offset = 0},
//                 {.Location = 1, .Components = 2, .Offset = 12}}, 20);
//   mesh.Upload(vertexBytes, indices);
//   program.Use(); mesh.Draw();
//
// Attributes are floats, except those marked Integer (read as ivec/uvec) or Normalized
// unsigned bytes (colours, bone weights). Uploading again replaces the contents; a mesh made
// with Stream = true expects to be refilled every frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Taluma::Engine::Render {

enum class AttributeType : std::uint8_t { Float, UnsignedByteNormalized, UnsignedByte };

struct VertexAttribute {
    int Location = 0;
    int Components = 4;
    int Offset = 0; // bytes from the start of the vertex
    AttributeType Type = AttributeType::Float;
};

enum class Primitive : std::uint8_t { Triangles, Lines, Points };

class GpuMesh {
public:
    GpuMesh(const std::vector<VertexAttribute>& layout, int stride, bool stream = false);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(std::span<const std::uint8_t> vertices, std::span<const std::uint32_t> indices);
    template <typename Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
        Upload(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(vertices.data()),
                                             vertices.size_bytes()),
               indices);
    }

    // Draws indices [first, first + count); count < 0 draws to the end.
    void Draw(Primitive primitive = Primitive::Triangles, int first = 0, int count = -1) const;
    // The same, telling the driver that those indices name only vertices [low, high]: it then
    // need not read the indices to find what to fetch.
    void DrawRange(Primitive primitive, int first, int count, int low, int high) const;
    int IndexCount() const { return _indexCount; }
    int VertexCount() const { return _vertexCount; }
    // The GL names of its buffers, for a vertex array that reads them beside others.
    std::uint32_t VertexBuffer() const { return _vbo; }
    std::uint32_t IndexBuffer() const { return _ibo; }

private:
    std::uint32_t _vao = 0;
    std::uint32_t _vbo = 0;
    std::uint32_t _ibo = 0;
    std::uint64_t _context = 0; // the GL context it was made in: only there are its names deleted
    int _stride;
    bool _stream;
    int _indexCount = 0;
    int _vertexCount = 0;
};

} // namespace Taluma::Engine::Render
